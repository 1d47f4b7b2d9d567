// The PC layer: what the programs would ask of DOS, the BIOS, video memory and the printer port.
// Everything above this header calls these routines exactly where a PC program calls the PC.
#pragma once
#include <cstdint>
#include <cstdio>

// ---- Start and end -------------------------------------------------------------------------
// Attach to the session's adapter (a child inherits its parent's), or create a fresh one.
// with_screen = 1: an interactive program; the first such program owns the terminal (raw mode,
// alternate screen) and gives it back at every end. with_screen = 0: files and printer only.
void pc_init(int with_screen);
// A terminal that cannot show the screen (TERM unset, empty, dumb, or no cursor addressing): one
// line on standard error naming the terminals that work, and the program ends with status 1, the
// terminal and the working folder untouched. pc_init(1) makes the same check; the main program
// makes it before it takes the folder's lock.
void pc_require_terminal();
// Bring the terminal up to date (diff refresh). Called by the layer before every key wait, before a
// child starts and at the end; callable by anyone.
void pc_refresh();
// End the program with a status, terminal restored when this program owns it.
[[noreturn]] void pc_exit(int status);
// Takes the lock of the current folder for this system: an advisory lock on the folder itself,
// which cannot be deleted or replaced while a program runs there (no lock file is written), held
// until the process and the child programs it started end, however they end. Called by the main
// program before anything else; the child programs run under it. 1 when taken; else 0, after one
// line on standard error naming the folder: in use by another program, or a folder that cannot be
// locked.
int pc_lock_folder();

// ---- Video (interrupt 10h and video memory) ------------------------------------------------
enum { PC_COLS = 80, PC_ROWS = 25, PC_VIDEO_BYTES = PC_COLS * PC_ROWS * 2 };
// Video memory: 80 x 25 cells, character then attribute. Segment B800h and B000h both map here.
uint8_t* pc_video_memory();
void pc_bios_get_mode(int16_t* mode, int16_t* page);  // function 0Fh
void pc_bios_set_mode(int16_t mode);                  // function 00h (clears the screen)
int16_t pc_bios_has_ega();                            // function 12h, BL = 10h: 1 when present
uint8_t* pc_bios_shadow_buffer(uint8_t* buffer);      // function FEh: returns the buffer to use
void pc_bios_set_cursor(int16_t page, int16_t row, int16_t col);    // 0-based, function 02h
void pc_bios_get_cursor(int16_t page, int16_t* row, int16_t* col);  // function 03h
void pc_bios_set_cursor_shape(uint8_t start, uint8_t end);          // function 01h
void pc_bios_get_cursor_shape(uint8_t* start, uint8_t* end);

// ---- Keyboard and console (interrupt 21h) --------------------------------------------------
// Function 08h: one byte of input without echo; blocks; an extended key gives 0, then its scan
// code on the next call. Ctrl-C here is Ctrl-Break: the program ends at once (status 130),
// terminal restored.
uint8_t pc_dos_getch();
// Function 0Bh: 1 when a complete key is waiting (queue or terminal), without blocking.
int pc_dos_key_waiting();
// Function 02h: one byte to the console, teletype-style at the BIOS cursor; BEL rings the bell.
void pc_dos_putch(uint8_t c);

// ---- Files and programs (interrupt 21h) ----------------------------------------------------
// Names are single 8.3 names in the current directory, matched without regard to case.
int pc_valid_dos_name(const char* name);  // 1 when a valid 8.3 name (no path)
// The marks a name may hold besides the ASCII letters and digits: any of them in a name that is
// opened, all but the last ('`') in a name the user types.
inline constexpr char PC_NAME_MARKS[] = "!#$%&'()-@^_{}~`";
inline constexpr unsigned PC_NAME_MARKS_TYPED = sizeof PC_NAME_MARKS - 2;
// 1 when c may stand in a name; typed = 1 for a name the user types.
int pc_name_char(unsigned char c, int typed);
// Open a file as fopen does (always binary; modes r, w, a, with + and x). An existing file is
// found without regard to case; a new one is created under the name as given. NULL (errno set)
// for a name that is not 8.3, and, without waiting, for anything that is not a regular file (a
// FIFO, a device, a folder). Not inherited by a child program.
FILE* pc_fopen(const char* name, const char* mode);
// Reads and writes of whole records go through these, so that tests can fail any one of them.
size_t pc_fread(void* buffer, size_t n, FILE* f);         // bytes read
size_t pc_fwrite(const void* buffer, size_t n, FILE* f);  // bytes written (short on failure)
int pc_fclose(FILE* f);                                   // 0 on success
// Function 56h: rename, never replacing an existing file. 0 on success, else a DOS error number.
int pc_dos_rename(const char* old_name, const char* new_name);
// Puts a finished file (a temporary file, or one under an 8.3 name) in place of another in one
// step: an existing file of that name, found without regard to case, is replaced. 0, or a DOS
// error number. The fault hook of rename applies. Nothing is synced (pc_sync_folder).
int pc_replace_file(const char* from_name, const char* to_name);
// Function 41h: delete. 0 on success, else a DOS error number (2 missing, 5 access denied).
int pc_dos_delete(const char* name);
// 1 when a regular file of that name exists (a directory is not a file).
int pc_file_exists(const char* name);
// Size of a file in bytes, -1 when missing.
long pc_file_size(const char* name);
// Make a written file's bytes durable (fsync of the file). 0 on success.
int pc_fflush_durable(FILE* f);
// Make the folder's names durable (fsync of the folder), after a rename that must survive a
// power cut. 0 on success.
int pc_sync_folder();

// The temporary file of a replacing write: a hidden name that no 8.3 name can be and no user's
// file of this system has, "." + the name it is written for + "." + PC_TEMP_UNIQUE letters and
// digits of its own. No 8.3 name reaches it and no search finds it.
enum { PC_TEMP_UNIQUE = 6, PC_TEMP_NAME_SIZE = 1 + 12 + 1 + PC_TEMP_UNIQUE + 1 };
// Creates a new temporary file for an 8.3 name, exclusively (a unique part that is taken is
// tried again with another), open for writing; its name in temp. NULL (errno set) when none can
// be created. Not inherited by a child program.
FILE* pc_create_temporary(const char* name, char temp[PC_TEMP_NAME_SIZE]);
// 1 when the name has the form of a temporary file.
int pc_temporary_name(const char* name);
// Deletes a temporary file: 0, or a DOS error number.
int pc_delete_temporary(const char* temp);
// Deletes every temporary file in the folder: those that a replacing write left when its program
// ended before the rename.
void pc_delete_temporaries();

// A batch of lookups: from pc_folder_batch_begin to its pc_folder_batch_end, a name that is not on
// the disk as given is looked up in one listing of the folder, taken at the first such lookup and
// kept up to date by this layer's own changes; a child program's run drops it (the next lookup
// takes another). Outside a batch each such lookup reads the folder. Batches nest.
void pc_folder_batch_begin();
void pc_folder_batch_end();
// A batch for the rest of a block.
struct PcFolderBatch {
  PcFolderBatch() { pc_folder_batch_begin(); }
  ~PcFolderBatch() { pc_folder_batch_end(); }
  PcFolderBatch(const PcFolderBatch&) = delete;
  PcFolderBatch& operator=(const PcFolderBatch&) = delete;
};

// Find first / find next (functions 4Eh, 4Fh): regular files with valid 8.3 names matching the DOS
// wildcard pattern without regard to case, in sorted order. The found name is as on the disk.
// Find first takes one sorted snapshot of the matches; find next walks it (a find next on an
// older search takes a new snapshot and goes on after the name it found).
struct PcFindData {
  char name[13];
  uint32_t size;
  int index;  // position in the sorted match list
  char pattern[13];
  uint32_t search;  // the snapshot walked
};
int pc_dos_find_first(const char* pattern, int attributes, PcFindData* found);  // 0 found, 18 none
int pc_dos_find_next(PcFindData* found);                                        // 0 found, 18 none
int16_t pc_dos_current_drive();                                                 // function 19h
// Function 36h: sectors per cluster, available clusters, bytes per sector as 16-bit registers,
// chosen so that their 32-bit product cannot wrap on a large disk. 0 on success.
int pc_dos_disk_free(uint16_t* sectors_per_cluster, uint16_t* clusters, uint16_t* bytes_per_sector);
// Function 4Bh: run ./NAME from the current directory with an empty command line and wait.
// 0 when it ran (its status is not looked at), else a DOS-like error number (2 missing file).
int pc_dos_exec(const char* name);
// Called first by a child program: when the program that started it (pc_dos_exec) ends, however
// it ends, this one ends at once (killed), and so lets the folder go; a parent already gone ends
// it here. Nothing happens in a program started otherwise.
void pc_end_with_parent();

// ---- Printer (interrupt 17h, printer 0 = spool file lpt1.prn) ------------------------------
enum { PC_LPT_READY = 0x90, PC_LPT_IO_ERROR = 0x08, PC_LPT_PAPER_OUT = 0x20 };
uint8_t pc_bios_printer_write(uint8_t c);  // function 00h: the status; a refused byte is dropped
uint8_t pc_bios_printer_status();          // function 02h
// Function 01h: the printer starts afresh for a new print: what an earlier one left goes out or is
// lost, its failure is forgotten, and the status is read as the printer is now.
uint8_t pc_bios_printer_init();
// What was printed reaches lpt1.prn at every key wait, before a child, at a status query and at
// the end; this writes it at once.
void pc_printer_flush();

// ---- Test hooks (in process, platform/pc_test_hooks.cpp) -----------------------------------
// A test runs without a terminal: the adapter lives in process memory and keys come from a queue.
void pc_test_reset();                               // fresh adapter, empty queue, no forced faults
void pc_test_queue_keys(const char* bytes, int n);  // raw PC key bytes (0, scan for extended)
void pc_test_queue_text(const char* text);          // ordinary characters
void pc_test_queue_ext(uint8_t scan);               // one extended key
int pc_test_keys_left();
void pc_test_cursor(int* col, int* row, int* visible);  // 1-based
void pc_test_force_mode7(int on);                       // 1: a fresh monochrome adapter (mode 7)
void pc_test_force_printer_status(int status);          // -1: real status
void pc_test_force_disk_free(long long bytes);          // -1: real free space
void pc_test_fail_write_after(int n);                   // the Nth pc_fwrite from now (1: the next)
                                                        // writes nothing and gives 0; once (-1 off)
void pc_test_fail_next_create();                        // the next create: 'w', 'a', a temporary
void pc_test_fail_next_rename();                        // the next rename gives error 5
void pc_test_fail_rename_after(int n);                  // the Nth rename from now (1: the next)
// When the key queue runs dry inside a test, the read does not block: it calls this handler
// (the default ends the test with a failure message). A handler that returns gives Esc.
void pc_test_on_keys_exhausted(void (*handler)());
// When the code under test calls pc_exit (or Ctrl-Break ends it) in a test, this handler is called
// with the status; it must not return (the harness throws). Without one the process exits.
void pc_test_on_exit(void (*handler)(int status));
int pc_test_bells();  // bells rung (BEL written) since the reset
// What the files of the layer cost since the reset: the syncs to disk (of a file or the folder)
// and the readings of the whole folder.
int pc_test_syncs();
int pc_test_folder_reads();
// In a test the refresh writes into memory instead of a terminal: the bytes sent since the reset
// or the last clear. The first refresh after a reset paints the whole screen.
const char* pc_test_output(size_t* n);
void pc_test_clear_output();
