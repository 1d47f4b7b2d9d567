// In-process test harness: the PC layer in test mode (no terminal, keys from a queue), with
// helpers to queue keys by name and to read the screen as the user sees it.
//
//   TEST(Menu, Quit) {
//     tst_reset();                          // fresh 80 x 25 adapter, empty key queue, no faults
//     tst_keys("q{Enter}");                 // text and named keys; see tst_keys
//     bool ran_dry = tst_run([] { run_menu(); });   // true: it asked for a key after the last one
//     EXPECT_TRUE(tst_has("Quit"));
//     EXPECT_EQ(tst_attr(10, 5), 0x70);
//   }
//
// Coordinates are 1-based (column, row), as on the screens. Screen texts are the raw code page
// 437 bytes of video memory (a frame corner is "\xDA").
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/pc.h"

// Thrown by the harness when the code under test reads a key and none is queued.
struct KeysExhausted {};
// Thrown when the code under test ends the program (pc_exit, or Ctrl-Break at a key read).
struct ProgramExit {
  int status;
};

// pc_test_reset, with the two throwing handlers installed.
void tst_reset();
// tst_reset, then the screen as a program sets it up: video, shadow buffer, base window, the
// load rectangle.
void tst_screen_start();

// Queue keys. Plain characters stand for themselves; a name in braces is one key:
//   {Enter} {Esc} {Tab} {Backspace} {Space} {F1}..{F10} {Up} {Down} {Left} {Right}
//   {PgUp} {PgDn} {Home} {End} {Ins} {Del} {Alt+X} (any letter or digit) {Ctrl+C} (any letter) {{ (a '{')
// A count may follow the name: {Down*3}.
void tst_keys(const std::string& script);
void tst_text(const std::string& text);                // ordinary characters only, no names
void tst_key(const std::string& name, int count = 1);  // one named key ("F10", "Alt+F", "Enter")
int tst_scan(const std::string& name);                 // scan code of an extended key name, -1 none
int tst_keys_left();

// Runs fn. Returns true when it stopped because the keys ran out (KeysExhausted was caught),
// false when it returned. A ProgramExit is not caught here.
bool tst_run(const std::function<void()>& fn);
// Runs fn and returns the exit status it ended with, or -1 when it returned or ran out of keys.
int tst_run_exit(const std::function<void()>& fn);

// ---- The screen ------------------------------------------------------------------------------
std::vector<std::string> tst_screen();             // 25 strings of 80 characters
std::string tst_screen_text();                     // the 25 rows, each ended by a newline
std::string tst_line(int row);                     // one row, 80 characters
std::string tst_text_at(int col, int row, int n);  // n characters from (col, row)
bool tst_find(const std::string& text, int* col = nullptr, int* row = nullptr);  // first match
bool tst_has(const std::string& text);
uint8_t tst_attr(int col, int row);
// 1 when every cell of the n from (col, row) has attribute attr.
bool tst_attr_run(int col, int row, int n, uint8_t attr);
struct TstCursor {
  int col, row;
  bool visible;
};
TstCursor tst_cursor();
// The screen as text for failure messages: row numbers, the 25 rows, control bytes shown as '.'.
std::string tst_dump();

// ---- Files -------------------------------------------------------------------------------------
// A scratch folder: made empty under the system's temporary folder and made the current
// directory for the life of the object; the previous current directory comes back after.
struct TstScratch {
  TstScratch();
  ~TstScratch();
  TstScratch(const TstScratch&) = delete;
  TstScratch& operator=(const TstScratch&) = delete;
  std::string path;
  std::string previous;
};
// A whole file, empty when missing: as text, or as the bytes of a record image.
std::string tst_read_file(const std::string& name);
std::vector<unsigned char> tst_read_bytes(const std::string& name);
// Writes the bytes over the file (made when missing); true when all were written.
bool tst_write_file(const std::string& name, std::string_view bytes);
bool tst_write_file(const std::string& name, const std::vector<unsigned char>& bytes);
std::vector<std::string> tst_hidden_files();  // names in the folder beginning with '.', sorted
// A help file's bytes: the page width and height, then the pages, each filled out with blanks.
std::string tst_help_file(int width, int height, const char* const* pages, int n);
std::string tst_spool();  // the printer spool lpt1.prn (any case), after a printer flush

// The ways the printer refuses a byte: a forced status (PC_LPT_IO_ERROR, PC_LPT_PAPER_OUT), or
// forced -1 and a spool that fail makes unusable and mend puts right.
struct TstPrinterFault {
  const char* what;
  int forced;
  void (*fail)();
  void (*mend)();
};
extern const TstPrinterFault TST_PRINTER_FAULTS[4];
