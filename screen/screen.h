// The screen and window library: video state, windows, text output, keys, menus, pickers and
// message boxes. Everything the interactive programs draw goes through here into video memory.
//
// ==== Message boxes =============================================================================
// Every box of the system is a static BoxDef passed to win_box. The routine follows the one
// convention of every box:
//   1. BOX_BELL_BEFORE: the bell rings before the box opens.
//   2. The box opens (win_open) at its interior col, row, width, height with the single-line
//      frame and its title; frame in frame_attr (0: normal_attr), cleared in text_attr
//      (0: highlight_attr). BOX_BELL_OPENED rings here.
//   3. Each line is written with win_print_in at its (col, row) of the box, in text_attr.
//      BOX_BELL_AFTER rings here.
//   4. The box is raised; BOX_HIDE_CURSOR hides the cursor (BOX_KEEP_CURSOR leaves it alone).
//   5. BOX_WAIT_CLOSE: one whole key is read (an extended key with its scan code); the normal
//      cursor is set (BOX_HIDE_CURSOR only) and the box is closed. BOX_WAIT_OPEN: the same, but
//      the box stays open for the caller to close. BOX_NO_WAIT: no key; the box stays open
//      (progress boxes, prompts that run the line editor inside the box).
// Result: the key read, as win_wait_key gives it (an ordinary character code, or WIN_EXT(scan)
// for an extended key), 0 for BOX_NO_WAIT; *id (when id is not null) gets the box's window id.
// The lines end at the first one with a null text (at most BOX_MAX_LINES). A box whose text is
// known only at run time: copy the static BoxDef and fill in the line's text (or the frame_attr)
// before the call. With MAX_WINDOWS open, nothing is shown, no key is read, *id is -1.
//
//   const BoxDef BOX_BAD_NAME = {20, 8, 44, 4, "", BOX_BELL_BEFORE, BOX_WAIT_CLOSE,
//                                BOX_HIDE_CURSOR, 0, 0,
//                                {{2, 2, "Bad File Name. Try Again."},
//                                 {2, 3, "        <PRESS ANY KEY>            "}}};
//   win_box(&BOX_BAD_NAME);
//   int16_t id;  win_box(&BOX_SWITCHING, &id);  ...work...  win_close(id);
//
// ==== Bar menu ==================================================================================
// win_menu_run runs a table of MenuItems ended by an item with the empty label "". Capital
// letters, digits and punctuation of the labels are hot keys (a typed letter is made a capital;
// of the items holding the character, the lowest on the screen is chosen). Enter chooses the
// bar; Up and Down wrap; Esc gives 0. A chosen item without handler ends the menu with its
// value; with a handler, the handler runs (it closes its own windows), the menu comes back to the
// top, and a non-zero result ends the menu with it; 0 keeps the menu open.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/pc_keys.h"
#include "util/amount.h"
#include "util/util.h"

// ---- Video set-up and screen state ---------------------------------------------------------
enum { MAX_WINDOWS = 20, WIN_TABLE_SIZE = MAX_WINDOWS + 1 };
enum { WIN_NORMAL_ATTR = 0x07, WIN_HIGHLIGHT_ATTR = 0x70, WIN_BRIGHT = 0x08 };

struct ScreenState {
  uint8_t* screen_buffer;  // drawing target: video memory, an off-screen copy or a window image
  int16_t screen_rows;
  int16_t screen_cols;
  int16_t view_top;  // interior of the current window in target coordinates
  int16_t view_bottom;
  int16_t view_left;
  int16_t view_right;
  int16_t screen_mode;  // BIOS video mode: 2, 3 or 7
  int16_t screen_page;
  int16_t snow_wait;  // always 0 here: no adapter shows snow
  uint8_t draw_attr;
  uint8_t highlight_attr;
  uint8_t normal_attr;
  int16_t hot_letters;  // 1: capitals written with the intensity bit added
  int16_t current_window;
  int16_t window_depth;  // windows open above the base window
  int16_t window_stack[WIN_TABLE_SIZE];
  int16_t screen_live;  // 1 while drawing goes to the real screen
};
extern ScreenState win_state;

void win_video_init();
void win_get_video_mode(int16_t* mode, int16_t* page);
void win_set_video_mode(int16_t mode);
int16_t win_has_ega();
void win_shadow_buffer();
void win_load_rect();
void win_blit(const uint8_t* source, uint8_t* destination, int16_t byte_count);
void win_batch(int16_t on);  // 1 draws off-screen, 0 shows the result; no nesting

// ---- Window manager ------------------------------------------------------------------------
// Six characters: top-left, top-right, bottom-left, bottom-right, horizontal, vertical; "" none.
typedef const char* FrameChars;
extern const char WIN_SINGLE_FRAME[];  // DA BF C0 D9 C4 B3
extern const char WIN_NO_FRAME[];      // ""

struct WindowRecord {
  int16_t framed;
  int16_t cursor_col;  // window-relative, from 1, not clamped
  int16_t cursor_row;
  uint8_t attr;  // clears, line-end clears and blank lines of scrolling
  int16_t cursor_start;
  int16_t cursor_end;
  int16_t top;  // interior, screen coordinates from 1
  int16_t bottom;
  int16_t left;
  int16_t right;
  uint8_t* image;  // saved cells of a covered window (frame included); null on top
};
extern WindowRecord win_table[WIN_TABLE_SIZE];

void win_init_base();
// Interior col, row, width, height (clamped to the screen). Returns the id, or -1 when
// MAX_WINDOWS windows are open (nothing drawn). The new window is on top, cleared, with the
// normal cursor at (1, 1).
int16_t win_open(int16_t col, int16_t row, int16_t width, int16_t height, FrameChars frame,
                 const char* title, uint8_t frame_attr, uint8_t text_attr);
int16_t win_open_centered(int16_t width, int16_t height, FrameChars frame, const char* title,
                          uint8_t frame_attr, uint8_t text_attr);
void win_close(int16_t id);  // any open window but the base window
void win_close_top();
void win_activate(int16_t id);  // raise an open window
void win_repaint_all();
void win_print_in(int16_t id, int16_t col, int16_t row, const char* text);  // covered: its image
void win_move_up(int16_t id, int16_t n);
void win_move_down(int16_t id, int16_t n);
void win_move_left(int16_t id, int16_t n);
void win_move_right(int16_t id, int16_t n);
// Internal steps, usable by tests.
void win_save_image();
void win_paint_image(int16_t id);
int16_t win_stack_index(int16_t id);  // stack position, or -1 when not open
void win_draw_frame(int16_t x, int16_t y, int16_t width, int16_t height, FrameChars frame,
                    const char* title, uint8_t attr);
void win_retarget(int16_t id);  // toggle drawing into a covered window's image

// ---- Text output, cursor and scrolling (coordinates relative to the current window) -------
enum { WIN_TEXT_MAX = 499, WIN_BAR_MAX = 499, WIN_EOL_MAX = 255 };
enum { CURSOR_HIDDEN = 0, CURSOR_NORMAL = 1, CURSOR_BLOCK = 2 };
void win_put_text(int16_t* col, int16_t* row, const char* text);  // wraps, scrolls
void win_print_at(int16_t col, int16_t row, const char* text);    // cursor left behind the text
void win_print(const char* text);                                 // at the cursor
void win_clear_eol(int16_t col, int16_t row);
void win_clear();
void win_scroll_up(int16_t n);
void win_scroll_down(int16_t n);
void win_gotoxy(int16_t col, int16_t row);
void win_where(int16_t* col, int16_t* row);
void win_get_cursor_shape(int16_t* start, int16_t* end);
void win_set_cursor_shape(int16_t start, int16_t end);
void win_cursor_style(int16_t style);
void win_restore_cursor();
void win_fill_bar(int16_t col, int16_t row, int16_t n, uint8_t attr);
void win_blank_field(int16_t col, int16_t row, int16_t n);  // leaves draw_attr bright normal

// ---- Keys ----------------------------------------------------------------------------------
// A whole key as one number: an ordinary key is its character code (1 to 255), an extended key
// WIN_EXT(scan) (the codes of platform/pc_keys.h).
constexpr int16_t WIN_EXT(int scan) { return int16_t(0x100 | (scan & 0xFF)); }
// Reads one whole key: key gets the character, and for an extended key (key 0) scan gets the
// scan code; scan is not written for an ordinary key.
void win_read_key(char* key, char* scan);
int16_t win_wait_key();     // one whole key, as above
int16_t win_key_waiting();  // 1 when a whole key is waiting

// ---- Bar menu and pickers ------------------------------------------------------------------
struct MenuItem {
  const char* label;     // "" ends the table
  int16_t (*handler)();  // or null
  int16_t value;         // result when there is no handler
};
int16_t win_menu_run(const MenuItem* table, int16_t col, int16_t row, uint8_t normal,
                     uint8_t highlight);
// Entries ended by a null pointer; runs in the current window. Index on Enter, -1 on Esc.
int16_t win_pick_list(const char* const* list);
// Lists the files matching pattern in the current window. 1 when memory ran out (nothing
// shown), else 0. Enter: chosen gets the name padded to 12; Esc: the empty text; no match:
// chosen untouched. chosen must hold WIN_PICK_NAME_SIZE bytes.
enum { WIN_PICK_NAME_SIZE = 13 };
int16_t win_pick_file(const char* pattern, char* chosen);

// ---- Message boxes (see the top of this header) --------------------------------------------
enum BoxBell : int16_t { BOX_SILENT = 0, BOX_BELL_BEFORE, BOX_BELL_OPENED, BOX_BELL_AFTER };
enum BoxWait : int16_t { BOX_WAIT_CLOSE = 0, BOX_WAIT_OPEN, BOX_NO_WAIT };
enum BoxCursor : int16_t { BOX_HIDE_CURSOR = 0, BOX_KEEP_CURSOR };
enum { BOX_MAX_LINES = 12 };
struct BoxLine {
  int16_t col;  // column in the box, usually 2
  int16_t row;
  const char* text;  // null ends the lines
};
struct BoxDef {
  int16_t col, row, width, height;  // interior
  const char* title;                // "" or null: no title
  BoxBell bell;
  BoxWait wait;
  BoxCursor cursor;
  uint8_t frame_attr;  // 0: normal_attr
  uint8_t text_attr;   // 0: highlight_attr
  BoxLine lines[BOX_MAX_LINES];
};
int16_t win_box(const BoxDef* box, int16_t* id = nullptr);
// Puts the cursor right behind the text of the box's last line (where a prompt's input is typed);
// the box is the current window.
void win_box_cursor_behind_last_line(const BoxDef* box);

extern const BoxDef BOX_PAPER_OUT;    // lpt_ready
extern const BoxDef BOX_PRINTER_OFF;  // lpt_ready
extern const BoxDef BOX_DISK_SPACE;
extern const BoxDef BOX_DISK_ERROR;
void util_disk_space_box();
void util_disk_error_box();
// Starts a print (what an earlier print left behind or failed on is not held against it), reads
// the status once; shows the out-of-paper box, then the not-responding box, as the bits say; 1 when
// ready, else 0 (after the boxes).
int16_t lpt_ready();
// The same, with one more line under the message of each box (what the caller does about it).
int16_t lpt_ready_note(const char* note);

// ---- Test hooks ----------------------------------------------------------------------------
// Every block the library allocates (window images, off-screen copies, the file list) goes
// through one allocator: a test can make the Nth allocation from now fail (-1: off) and count
// the blocks still held.
void win_test_fail_alloc_after(int n);
int win_test_blocks_held();
