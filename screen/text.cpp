// Text output into the current window, clearing, scrolling and the cursor.
#include <cstring>

#include "platform/pc.h"
#include "screen/screen.h"
#include "screen/screen_internal.h"

namespace {

// Writes character and attribute pairs into the interior of the current window and keeps its
// cursor record in step. Callers give window coordinates from 1; view_cell turns them into cells
// of the drawing target, so the same code serves the screen and off-screen images. Longer output
// goes through win_put_text, which wraps and scrolls, while scrolling copies whole rows and blanks
// the freed ones. The cursor lives twice, in the window record and in the BIOS, and the BIOS one
// is touched only while win_state.screen_live is set.
int16_t view_width() { return int16_t(win_state.view_right - win_state.view_left + 1); }
int16_t view_height() { return int16_t(win_state.view_bottom - win_state.view_top + 1); }
WindowRecord& current() { return win_table[win_state.current_window]; }

// Interior cell (col, row) of the current window.
uint8_t* view_cell(int16_t col, int16_t row) {
  return win_cell(int16_t(win_state.view_left + col - 1), int16_t(win_state.view_top + row - 1));
}

void blank_row(int16_t row, uint8_t attr) {
  uint8_t* cell = view_cell(1, row);
  for (int i = 0; i < view_width(); ++i) {
    cell[2 * i] = ' ';
    cell[2 * i + 1] = attr;
  }
}

// The limit must not exceed WIN_BAR_MAX, the size of the buffer without its end mark. A count
// wider than the row wraps like other text.
void write_blanks(int16_t col, int16_t row, int16_t n, int limit) {
  if (n <= 0) return;
  if (n > limit) n = int16_t(limit);
  char blanks[WIN_BAR_MAX + 1];
  std::memset(blanks, ' ', size_t(n));
  blanks[n] = 0;
  win_put_text(&col, &row, blanks);
}

}  // namespace

// Lays the text out in runs, one per row, and hands back the position behind it. In a window 10
// wide, 12 characters from column 8 give runs of 3 and 9 and end at column 10 of the next row.
void win_put_text(int16_t* col_io, int16_t* row_io, const char* text) {
  int16_t width = view_width(), height = view_height();
  int16_t col = *col_io, row = *row_io;
  // However far below the window the row lies, it becomes the last row after a scroll of one line.
  if (row > height) {
    row = height;
    win_scroll_up(1);
  }
  if (col > width) col = width;
  if (col < 1) col = 1;
  if (row < 1) row = 1;

  uint8_t cells[2 * WIN_TEXT_MAX];
  int len = 0;
  // Characters beyond WIN_TEXT_MAX are dropped.
  for (; text[len] != 0 && len < WIN_TEXT_MAX; ++len) {
    uint8_t ch = uint8_t(text[len]);
    uint8_t attr = win_state.draw_attr;
    if (win_state.hot_letters && ch >= 'A' && ch <= 'Z') attr |= WIN_BRIGHT;
    cells[2 * len] = ch;
    cells[2 * len + 1] = attr;
  }

  int done = 0, runs = 0, last_run = 0;
  int16_t at_row = row, at_col = col;
  // The body runs at least once, so an empty text still counts as one run and the end position
  // comes out as the start.
  do {
    int room = width - at_col + 1;
    int run = len - done < room ? len - done : room;
    // The scroll waits until another run has to be written, so text that exactly fills the last
    // row does not push the window up.
    if (runs > 0 && at_row > height) {
      win_scroll_up(1);
      at_row = height;
    }
    win_blit(cells + 2 * done, view_cell(at_col, at_row), int16_t(2 * run));
    done += run;
    last_run = run;
    ++runs;
    at_col = 1;
    ++at_row;
  } while (done < len);

  int16_t out_row = int16_t(row + runs - 1);
  int16_t out_col = runs > 1 ? int16_t(last_run + 1) : int16_t(col + len);
  // Text that ends in the last column continues at column 1 below, except on the last row, where
  // the column stays one past the edge.
  if (out_col > width && out_row < height) {
    out_col = 1;
    ++out_row;
  }
  *col_io = out_col;
  *row_io = out_row;
}

void win_print_at(int16_t col, int16_t row, const char* text) {
  win_put_text(&col, &row, text);
  win_gotoxy(col, row);
}

void win_print(const char* text) {
  int16_t col, row;
  if (win_state.screen_live) {
    win_where(&col, &row);
  } else {
    // The BIOS cursor stays put while drawing off-screen: go on from the recorded one.
    col = current().cursor_col;
    row = current().cursor_row;
  }
  win_print_at(col, row, text);
}

void win_clear_eol(int16_t col, int16_t row) {
  if (col > view_width() || row > view_height()) return;
  if (col < 1) col = 1;
  if (row < 1) row = 1;
  uint8_t saved = win_state.draw_attr;
  int16_t hot = win_state.hot_letters;
  // Blanks take the window's own attribute, not the drawing colour of the moment, which is put
  // back afterwards.
  win_state.draw_attr = current().attr;
  win_state.hot_letters = 0;
  write_blanks(col, row, int16_t(view_width() - col + 1), WIN_EOL_MAX);
  win_state.hot_letters = hot;
  win_state.draw_attr = saved;
}

void win_clear() {
  // Scrolling by more than the height leaves no row to copy, so all rows are blanked.
  win_scroll_up(int16_t(view_height() + 1));
  win_gotoxy(1, 1);
}

void win_scroll_up(int16_t n) {
  if (n < 1) return;
  int16_t width = view_width(), height = view_height();
  // Copying runs from the top down, so a row is read before it is overwritten. With height 10 and
  // n 3, rows 4 to 10 move to 1 to 7 and rows 8 to 10 are blanked.
  if (n < height)
    for (int16_t r = int16_t(n + 1); r <= height; ++r)
      win_blit(view_cell(1, r), view_cell(1, int16_t(r - n)), int16_t(2 * width));
  int16_t first_free = n < height ? int16_t(height - n + 1) : 1;
  for (int16_t r = first_free; r <= height; ++r) blank_row(r, current().attr);
  WindowRecord& w = current();
  // The cursor travels with its text: for n 3, row 5 becomes 2, but row 3 has scrolled away and
  // gives (1, 1).
  if (w.cursor_row > n) {
    w.cursor_row = int16_t(w.cursor_row - n);
  } else {
    w.cursor_col = 1;
    w.cursor_row = 1;
  }
  win_restore_cursor();
}

void win_scroll_down(int16_t n) {
  if (n < 1) return;
  int16_t width = view_width(), height = view_height();
  // Here copying runs from the bottom up, for the same reason as in win_scroll_up.
  if (n < height)
    for (int16_t r = int16_t(height - n); r >= 1; --r)
      win_blit(view_cell(1, r), view_cell(1, int16_t(r + n)), int16_t(2 * width));
  int16_t last_free = n < height ? n : height;
  for (int16_t r = 1; r <= last_free; ++r) blank_row(r, current().attr);
  WindowRecord& w = current();
  // The cursor moves down with the text but stops at the last row, keeping its column.
  if (w.cursor_row + n <= height)
    w.cursor_row = int16_t(w.cursor_row + n);
  else
    w.cursor_row = height;
  win_restore_cursor();
}

// The record keeps the position as given, even outside the window; only the BIOS cursor is held
// inside. Off-screen, just the record changes.
void win_gotoxy(int16_t col, int16_t row) {
  current().cursor_col = col;
  current().cursor_row = row;
  if (!win_state.screen_live) return;
  int16_t x = int16_t(win_state.view_left + col - 1), y = int16_t(win_state.view_top + row - 1);
  if (x < win_state.view_left) x = win_state.view_left;
  if (x > win_state.view_right) x = win_state.view_right;
  if (y < win_state.view_top) y = win_state.view_top;
  if (y > win_state.view_bottom) y = win_state.view_bottom;
  // The BIOS counts rows and columns from 0.
  pc_bios_set_cursor(win_state.screen_page, int16_t(y - 1), int16_t(x - 1));
}

// Reads the BIOS cursor, so it gives the clamped position rather than the recorded one. BIOS
// column 9 with view_left 5 is window column 6.
void win_where(int16_t* col, int16_t* row) {
  int16_t r = 0, c = 0;
  pc_bios_get_cursor(win_state.screen_page, &r, &c);
  *col = int16_t(c + 1 - win_state.view_left + 1);
  *row = int16_t(r + 1 - win_state.view_top + 1);
}

void win_get_cursor_shape(int16_t* start, int16_t* end) {
  uint8_t s = 0, e = 0;
  pc_bios_get_cursor_shape(&s, &e);
  *start = s;
  *end = e;
}

void win_set_cursor_shape(int16_t start, int16_t end) {
  // Off-screen the shape is only recorded; win_restore_cursor can apply it later.
  if (win_state.screen_live) pc_bios_set_cursor_shape(uint8_t(start), uint8_t(end));
  current().cursor_start = start;
  current().cursor_end = end;
}

void win_cursor_style(int16_t style) {
  // Mode 7 is the monochrome text mode, whose taller characters need other cursor lines.
  bool mono = win_state.screen_mode == 7;
  switch (style) {
    case CURSOR_HIDDEN: win_set_cursor_shape(0x10, 0); break;
    case CURSOR_NORMAL: win_set_cursor_shape(mono ? 11 : 6, mono ? 12 : 7); break;
    case CURSOR_BLOCK: win_set_cursor_shape(0, mono ? 14 : 7); break;
    default: break;
  }
}

// Sends the recorded position and shape again through the normal setters, so it changes nothing in
// the record.
void win_restore_cursor() {
  WindowRecord& w = current();
  win_gotoxy(w.cursor_col, w.cursor_row);
  win_set_cursor_shape(w.cursor_start, w.cursor_end);
}

void win_fill_bar(int16_t col, int16_t row, int16_t n, uint8_t attr) {
  uint8_t saved = win_state.draw_attr;
  win_state.draw_attr = attr;
  write_blanks(col, row, n, WIN_BAR_MAX);
  win_state.draw_attr = saved;
}

void win_blank_field(int16_t col, int16_t row, int16_t n) {
  // The colour stays set on purpose of the interface: text written next into the field appears in
  // it.
  win_state.draw_attr = uint8_t(win_state.normal_attr | WIN_BRIGHT);
  write_blanks(col, row, n, WIN_BAR_MAX);
}
