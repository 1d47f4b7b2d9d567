// Inside the PC layer: the shared adapter segment and the pieces the layer's files share.
// Only platform/ and its own tests include this header.
#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/pc.h"

enum { PC_KEY_QUEUE = 4096, PC_ADAPTER_MAGIC = 0x50434144 };

// The display adapter of a session: one per session, shared by the programs through a memory
// segment (or in process memory in test mode and when no segment can be made).
struct PcAdapter {
  uint32_t magic;
  uint32_t size;
  uint8_t cells[PC_VIDEO_BYTES];  // video memory
  uint8_t shown[PC_VIDEO_BYTES];  // what the terminal shows now
  int32_t shown_valid;            // 0: the terminal's contents are unknown; repaint everything
  int16_t mode;
  int16_t page;
  uint8_t cursor_row, cursor_col;  // BIOS cursor, 0-based
  uint8_t cursor_start, cursor_end;
  int32_t term_row, term_col;   // the terminal's cursor, 0-based; -1 unknown
  int32_t term_style;           // the terminal's current rendition (pc_style_of); -1 unknown
  int32_t term_cursor;          // cursor as shown: -1 unknown, PC_CURSOR_*
  int32_t bells;                // bells to ring with the next refresh
  int32_t owner_pid;            // the program that owns the terminal, 0 none
  int32_t colour;               // 1 when the terminal shows colours
  uint32_t key_head, key_tail;  // type-ahead queue of PC key bytes, complete keys only
  uint8_t keys[PC_KEY_QUEUE];
  uint8_t ext_pending;  // the last byte read was the 0 of an extended key
  int32_t child_ended;  // the last child ended through the layer after its refresh
};

extern PcAdapter* pc_adapter;  // never null once any routine of the layer ran

// Makes sure an adapter exists (in process memory when nothing else was set up).
PcAdapter* pc_adapter_get();
void pc_adapter_blank(PcAdapter* a, int mode);  // blank cells in 07h, cursor top left, normal shape
void pc_adapter_fresh(PcAdapter* a, int mode, int colour);  // a new adapter: blank, nothing shown
PcAdapter* pc_adapter_process(int mode, int colour);        // the fresh adapter in process memory

// ---- Shared segment (pc_segment.cpp) ----------------------------------------------------------
// The session's adapter: the segment the parent left, else a fresh one in mode and colour that
// the children inherit (in process memory when no segment can be made).
PcAdapter* pc_segment_open(int mode, int colour);

// ---- Key queue ------------------------------------------------------------------------------
int pc_queue_room();
void pc_queue_push(const uint8_t* key, int n);  // a complete key: 1 byte, or 0 and a scan code
int pc_queue_pop(uint8_t* c);                   // 1 when a byte was taken

// ---- Code page 437 and renditions ------------------------------------------------------------
extern const uint16_t pc_cp437_unicode[256];
int pc_cp437_to_utf8(uint8_t c, char out[4]);  // number of bytes (1 to 3)
int pc_unicode_to_cp437(uint32_t u);           // 80h-FFh or an ASCII byte 20h-7Eh; -1 none

enum { PC_CURSOR_HIDDEN = 0, PC_CURSOR_UNDERLINE = 1, PC_CURSOR_BLOCK = 2 };
int pc_cursor_kind(uint8_t start, uint8_t end, int mode);

// A rendition as a small number: colour attr & 7Fh, or in mono a set of PC_MONO_* bits.
enum { PC_MONO_BOLD = 1, PC_MONO_UNDERLINE = 2, PC_MONO_REVERSE = 4, PC_MONO_BLANK = 8 };
int pc_style_of(uint8_t attr, int mono);
// Appends the SGR sequence that takes the terminal from style `from` (-1 unknown) to `to`.
int pc_sgr(int from, int to, int mono, char* out);

// Renders the difference between a->cells and a->shown (everything when a->shown_valid is 0)
// into out, updates a->shown and the terminal state, and returns the number of bytes.
// out must hold PC_RENDER_MAX bytes.
enum { PC_RENDER_MAX = 64 * 1024 };
size_t pc_render(PcAdapter* a, char* out);

// ---- Key decoder ----------------------------------------------------------------------------
// Decodes terminal input into PC keys. Returns the number of input bytes used (0: the bytes
// begin an unfinished sequence and more input is needed; with timed_out the sequence is resolved
// instead: a lone Esc is Esc, anything else unfinished is dropped). *key_len receives 0 (bytes
// dropped), 1 (an ordinary key) or 2 (0 and a scan code).
int pc_decode_key(const uint8_t* in, int n, int timed_out, uint8_t key[2], int* key_len);

// ---- Terminal capabilities, terminfo and locale (pc_terminfo.cpp) ---------------------------
// The capabilities the layer uses, one row each:
//   CAP(id, name, kind, index, fallback, names, named)
// name is its terminfo name ("" none); index its place in a compiled terminfo entry, among the
// numbers for PC_AS_NUMBER and among the strings otherwise (-1: never read). A terminal whose TERM
// matches one of names (shell patterns, blank-separated) gets named; else its entry's value where
// it has an entry ("" or 0 where the entry lacks it); else the fallback. Numbers are written as
// decimal text. The screen itself is drawn with ANSI sequences (cursor moves, SGR, erase), which
// every terminal that is not refused takes.
// clang-format off
#define PC_CAPS(CAP) \
  /*  id           name      kind          index  fallback                names                                 named */ \
  CAP(COLOURS,     "colors", PC_AS_NUMBER, 13,    "0",                    "",                                   "")              \
  CAP(MONO,        "",       PC_AS_NUMBER, -1,    "0",                    "dumb vt52 vt100 vt102 vt220 vt320 ?*-m *mono*", "1")   \
  CAP(CUP,         "cup",    PC_AS_ANSI,   10,    "\x1b[%i%p1%d;%p2%dH",  "dumb",                               "")              \
  CAP(SMACS,       "smacs",  PC_AS_SEQ,    25,    "",                     "",                                   "")              \
  CAP(RMACS,       "rmacs",  PC_AS_SEQ,    38,    "",                     "",                                   "")              \
  CAP(ACSC,        "acsc",   PC_AS_MAP,    146,   "",                     "",                                   "")              \
  CAP(ENACS,       "enacs",  PC_AS_SEQ,    155,   "",                     "",                                   "")              \
  CAP(CIVIS,       "civis",  PC_AS_SEQ,    -1,    "\x1b[?25l",            "",                                   "")              \
  CAP(CNORM,       "cnorm",  PC_AS_SEQ,    -1,    "\x1b[?25h",            "",                                   "")              \
  CAP(UNDERLINE,   "Ss 4",   PC_AS_SEQ,    -1,    "\x1b[4 q",             "linux",                              "\x1b[?2c")      \
  CAP(BLOCK,       "Ss 2",   PC_AS_SEQ,    -1,    "\x1b[2 q",             "linux",                              "\x1b[?6c")      \
  CAP(SHAPE_CNORM, "",       PC_AS_NUMBER, -1,    "0",                    "linux",                              "1")             \
  CAP(SE,          "Se",     PC_AS_SEQ,    -1,    "\x1b[0 q",             "linux",                              "\x1b[?0c")      \
  CAP(SMCUP,       "smcup",  PC_AS_SEQ,    -1,    "\x1b[?1049h",          "linux",                              "")              \
  CAP(RMCUP,       "rmcup",  PC_AS_SEQ,    -1,    "\x1b[?1049l",          "linux",                              "\x1b[H\x1b[2J")
// clang-format on
// COLOURS: max_colors, 8 or more shows colours. MONO: a terminal without an entry that shows no
// colours by its name. CUP: only its form is looked at (PC_AS_ANSI: 1 when it begins ESC [);
// without it the screen is refused. SMACS, RMACS, ENACS, ACSC: the line-drawing set on, off,
// made available (some terminals need it first) and its letters, kept whole or not at all.
// UNDERLINE, BLOCK: the cursor's shapes, followed by CNORM when the cursor was hidden, or after
// every shape with SHAPE_CNORM. SE, RMCUP: the shape and the screen given back at the end;
// SMCUP: the alternate screen (the Linux console has none, and is cleared at the end instead).

enum PcCapKind { PC_AS_NUMBER, PC_AS_ANSI, PC_AS_SEQ, PC_AS_MAP };
struct PcCapRow {
  const char* name;
  PcCapKind kind;
  int index;
  const char* fallback;
  const char* names;
  const char* named;
};
#define PC_CAP_ID(id, ...) PC_CAP_##id,
enum PcCap { PC_CAPS(PC_CAP_ID) PC_CAP_COUNT };
#define PC_CAP_ROW(id, ...) {__VA_ARGS__},
inline constexpr PcCapRow PC_CAP_ROWS[PC_CAP_COUNT] = {PC_CAPS(PC_CAP_ROW)};

// What a terminal can do, filled from the rows.
enum { PC_CAP_SEQ = 9 };  // longest sequence kept, with its NUL
struct PcTermcaps {
  int number[PC_CAP_COUNT];            // the PC_AS_NUMBER and PC_AS_ANSI rows
  char seq[PC_CAP_COUNT][PC_CAP_SEQ];  // the PC_AS_SEQ rows without padding; "" absent or longer
  char acsc[128];  // the PC_AS_MAP row: line-drawing letter -> the terminal's byte, 0 none
  int ascii;       // the locale has no UTF-8: the line-drawing set and the nearest ASCII
};
// The terminal of this program, filled once at start; the refresh reads only it.
extern PcTermcaps pc_termcaps;

// Fills caps for a terminal name from its compiled entry (TERMINFO, ~/.terminfo, TERMINFO_DIRS,
// the system folders) and the rows: 1 when it has an entry. A null name gets the fallbacks.
int pc_terminfo_read(const char* term, PcTermcaps* caps);
// Why a terminal cannot show the screen (TERM unset, empty, dumb, or an entry without cursor
// addressing), as one line for standard error; null when it can. An unknown name is let through.
const char* pc_terminal_refusal(const char* term);
// 1 when the terminal of TERM shows colours: by its entry (found), else by its name; never with
// NO_COLOR set.
int pc_terminal_has_colour(const PcTermcaps* caps, int found);
// 1 when the locale's character set is UTF-8, decided as a C program does (setlocale of LC_CTYPE
// from the environment, then nl_langinfo); the program's own locale is left as it was.
int pc_locale_utf8();

// ---- Terminal (pc_terminal.cpp) -------------------------------------------------------------
void pc_term_write(const char* bytes, size_t n);  // to the terminal, or the test capture
int pc_term_pump(int wait_ms);  // reads terminal input into the queue; 1 when bytes came
int pc_term_active();           // 1 when this program draws on a terminal
void pc_term_before_child();    // refresh, keys typed so far into the queue
void pc_term_after_child();     // raw mode back, refresh
void pc_term_child_end();       // a child's last act: what it drew is on the terminal

// ---- Printer and files ----------------------------------------------------------------------
void pc_printer_reset();  // nothing buffered, the spool closed, no failure kept
// Resolves a valid 8.3 name to the name on the disk (found without regard to case; the name as
// given when nothing matches). 0 when the name is not a valid 8.3 name.
int pc_resolve_name(const char* name, char out[13]);
long long pc_disk_free_bytes();

// ---- Test hooks (pc_test_hooks.cpp): what the layer asks of them ------------------------------
extern int pc_test_mode;        // 1 after pc_test_reset: no terminal, the adapter in process memory
void pc_test_keys_ran_out();    // a key read found the queue empty: the handler, or the test fails
void pc_test_exit(int status);  // pc_exit: the handler, or the process ends
void pc_test_count_bell();
void pc_test_capture(const char* bytes, size_t n);  // what the refresh sends
int pc_test_write_fails();                          // 1: this write is the one to fail (once)
int pc_test_create_fails();                         // 1: this create is the one to fail (once)
int pc_test_rename_fails();                         // 1: this rename is the one to fail
long long pc_test_disk_free();                      // the free space forced, -1 none
int pc_test_printer_status();                       // the printer status forced, -1 none
void pc_test_count_sync();
void pc_test_count_folder_read();
