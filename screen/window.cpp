// The window manager: a stack of windows above the base window, covered windows kept as images.
#include <cstring>

#include "screen/screen.h"
#include "screen/screen_internal.h"

// Keeps overlapping text windows on one drawing target by saving a window's cells before another
// covers it. window_stack holds the open ids from the base at position 0 up to window_depth, with
// the free ids behind them. The top window lives on the target itself; covered windows keep an
// image, used for repainting and for printing into them while hidden. An image is taken through
// the view fields of win_state, so opening a window, raising one or moving the top one saves first
// and changes the view later.
WindowRecord win_table[WIN_TABLE_SIZE];
const char WIN_SINGLE_FRAME[] = "\xDA\xBF\xC0\xD9\xC4\xB3";
const char WIN_NO_FRAME[] = "";

namespace {

// The state of the real target, kept while win_retarget points drawing at a window's image. There
// is room for one redirection, so they do not nest.
struct Redirect {
  bool active;
  int16_t live, snow, current, rows, cols;
  int16_t top, bottom, left, right;
  uint8_t* buffer;
};
Redirect redirect;

// Outer rectangle of a window: the interior, widened by the frame.
struct Area {
  int16_t top, bottom, left, right;
};
Area outer_area(const WindowRecord& w) {
  int16_t f = w.framed ? 1 : 0;
  return Area{int16_t(w.top - f), int16_t(w.bottom + f), int16_t(w.left - f), int16_t(w.right + f)};
}

void put_cell(int16_t col, int16_t row, uint8_t ch, uint8_t attr) {
  // Cells off the target are dropped, so a frame may reach past the edge.
  if (col < 1 || row < 1 || col > win_state.screen_cols || row > win_state.screen_rows) return;
  uint8_t* cell = win_cell(col, row);
  cell[0] = ch;
  cell[1] = attr;
}

bool is_open(int16_t id) { return win_stack_index(id) >= 0; }

void free_image(int16_t id) {
  win_free(win_table[id].image);
  // Null marks that nothing is stored; win_save_image then allocates anew.
  win_table[id].image = nullptr;
}

// Moves the id at stack position index to position to, shifting the ids between.
void move_in_stack(int index, int to) {
  // With the stack 0 1 2 3, index 1 and to 3 give 0 2 3 1. index must not be above to.
  int16_t* stack = win_state.window_stack;
  int16_t id = stack[index];
  for (int i = index; i < to; ++i) stack[i] = stack[i + 1];
  stack[to] = id;
}

enum Direction { UP, DOWN, LEFT, RIGHT };

// Moves a window by at most the free room on that side, measured from the frame. With 25 rows and
// an outer bottom at 20, a move down by 9 becomes 5.
void move_window(int16_t id, int16_t n, Direction direction) {
  if (id <= 0 || !is_open(id) || n <= 0) return;
  bool top = id == win_state.current_window;
  WindowRecord& w = win_table[id];
  Area a = outer_area(w);
  int room = 0;
  switch (direction) {
    case UP: room = a.top - 1; break;
    case DOWN: room = win_state.screen_rows - a.bottom; break;
    case LEFT: room = a.left - 1; break;
    case RIGHT: room = win_state.screen_cols - a.right; break;
  }
  if (room <= 0) return;
  if (n > room) n = int16_t(room);
  // Must come before the record changes: the view still gives the old position, and
  // win_repaint_all then finds the image and paints it at the new one. For a covered window,
  // win_repaint_all saves the top itself.
  if (top) win_save_image();
  switch (direction) {
    case UP:
      w.top -= n;
      w.bottom -= n;
      break;
    case DOWN:
      w.top += n;
      w.bottom += n;
      break;
    case LEFT:
      w.left -= n;
      w.right -= n;
      break;
    case RIGHT:
      w.left += n;
      w.right += n;
      break;
  }
  win_repaint_all();
  if (top) {
    free_image(id);
    win_load_rect();
    win_restore_cursor();
  }
}

}  // namespace

uint8_t* win_cell(int16_t col, int16_t row) {
  // A cell takes two bytes, character then attribute. In an 80-column target, column 3 of row 2
  // lies at (80 + 2) * 2 = 164. The caller must stay within the target.
  return win_state.screen_buffer +
         (size_t(row - 1) * size_t(win_state.screen_cols) + size_t(col - 1)) * 2;
}

void win_init_base() {
  for (int i = 0; i < WIN_TABLE_SIZE; ++i) {
    // Images are freed before the base record is overwritten below, which would lose its pointer.
    free_image(int16_t(i));
    win_state.window_stack[i] = int16_t(i);
  }
  WindowRecord& base = win_table[0];
  base = WindowRecord{};
  base.framed = 0;
  win_where(&base.cursor_col, &base.cursor_row);
  win_get_cursor_shape(&base.cursor_start, &base.cursor_end);
  base.top = 1;
  // The base covers the whole target, so win_video_init must have set the size beforehand.
  base.bottom = win_state.screen_rows;
  base.left = 1;
  base.right = win_state.screen_cols;
  base.attr = win_state.normal_attr;
  redirect = Redirect{};
}

int16_t win_stack_index(int16_t id) {
  // Searches the open part alone: a closed id is still in the array behind window_depth, but gives
  // -1.
  for (int i = 0; i <= win_state.window_depth; ++i)
    if (win_state.window_stack[i] == id) return int16_t(i);
  return -1;
}

// Width and height measure the inside: x 5 and width 10 put the right edge at column 16. frame
// gives, by index, the corners top left, top right, bottom left and bottom right, then the
// horizontal and the vertical edge.
void win_draw_frame(int16_t x, int16_t y, int16_t width, int16_t height, FrameChars frame,
                    const char* title, uint8_t attr) {
  uint8_t saved = win_state.draw_attr;
  auto c = [&](int i) { return uint8_t(frame[i]); };
  put_cell(x, y, c(0), attr);
  for (int i = 1; i <= width; ++i) put_cell(int16_t(x + i), y, c(4), attr);
  put_cell(int16_t(x + width + 1), y, c(1), attr);
  // A title wider than the inside is left out whole, not cut.
  if (title != nullptr && std::strlen(title) <= size_t(width))
    for (int i = 0; title[i] != 0; ++i) put_cell(int16_t(x + 1 + i), y, uint8_t(title[i]), attr);
  for (int r = 1; r <= height; ++r) {
    put_cell(x, int16_t(y + r), c(5), attr);
    put_cell(int16_t(x + width + 1), int16_t(y + r), c(5), attr);
  }
  int16_t bottom = int16_t(y + height + 1);
  put_cell(x, bottom, c(2), attr);
  for (int i = 1; i <= width; ++i) put_cell(int16_t(x + i), bottom, c(4), attr);
  put_cell(int16_t(x + width + 1), bottom, c(3), attr);
  win_state.draw_attr = saved;
}

void win_save_image() {
  WindowRecord& w = win_table[win_state.current_window];
  int16_t f = w.framed ? 1 : 0;
  int16_t top = int16_t(win_state.view_top - f), left = int16_t(win_state.view_left - f);
  int16_t width = int16_t(win_state.view_right - win_state.view_left + 1 + 2 * f);
  int16_t height = int16_t(win_state.view_bottom - win_state.view_top + 1 + 2 * f);
  if (width <= 0 || height <= 0) return;
  // An existing image is refilled in place, which relies on an open window keeping its size. A
  // framed window of 10 by 5 takes 12 * 7 * 2 = 168 bytes.
  if (w.image == nullptr) w.image = static_cast<uint8_t*>(win_alloc(size_t(width) * height * 2));
  if (w.image == nullptr) return;  // cannot be restored when uncovered
  for (int r = 0; r < height; ++r)
    win_blit(win_cell(left, int16_t(top + r)), w.image + size_t(r) * width * 2, int16_t(width * 2));
}

void win_paint_image(int16_t id) {
  if (id < 0 || id >= WIN_TABLE_SIZE || !is_open(id)) return;
  const WindowRecord& w = win_table[id];
  if (w.image == nullptr) return;
  Area a = outer_area(w);
  int width = a.right - a.left + 1;
  for (int r = a.top; r <= a.bottom; ++r) {
    if (r < 1 || r > win_state.screen_rows) continue;
    // Cut the row to the target, should a window stand partly outside it.
    int from = a.left < 1 ? 1 - a.left : 0;
    // Outer columns -2 to 7 give width 10, from 3 and to 10, so the last 7 cells of each row land
    // in columns 1 to 7.
    int to = a.right > win_state.screen_cols ? width - (a.right - win_state.screen_cols) : width;
    if (to <= from) continue;
    win_blit(w.image + (size_t(r - a.top) * width + from) * 2,
             win_cell(int16_t(a.left + from), int16_t(r)), int16_t((to - from) * 2));
  }
}

// Returns the new id, or -1 when the stack is full. A rectangle that is too large or off the
// target is fitted, not refused.
int16_t win_open(int16_t col, int16_t row, int16_t width, int16_t height, FrameChars frame,
                 const char* title, uint8_t frame_attr, uint8_t text_attr) {
  if (win_state.window_depth >= MAX_WINDOWS) return -1;
  // win_draw_frame indexes six characters; with a shorter string the window opens unframed.
  bool framed = frame != nullptr && frame[0] != 0 && std::strlen(frame) >= 6;
  int16_t cols = win_state.screen_cols, rows = win_state.screen_rows;
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (!framed) {
    if (col < 1) col = 1;
    if (row < 1) row = 1;
    if (width > cols) width = cols;
    if (height > rows) height = rows;
    if (col + width - 1 > cols) col = int16_t(cols - width + 1);
    if (row + height - 1 > rows) row = int16_t(rows - height + 1);
  } else {
    if (col < 2) col = 2;
    if (row < 2) row = 2;
    // Size is cut before position, so the shift back cannot push col below 2: on 80 columns a
    // width of 100 becomes 78, and col becomes 2.
    if (width > cols - 2) width = int16_t(cols - 2);
    if (height > rows - 2) height = int16_t(rows - 2);
    if (col + width > cols) col = int16_t(cols - width);
    if (row + height > rows) row = int16_t(rows - height);
  }
  int16_t id = win_state.window_stack[win_state.window_depth + 1];
  // Has to run while current_window and the view still describe the window about to be covered.
  win_save_image();
  win_state.window_depth += 1;
  win_state.current_window = id;
  WindowRecord& w = win_table[id];
  free_image(id);
  w.framed = framed ? 1 : 0;
  win_state.view_top = 1;
  win_state.view_bottom = rows;
  win_state.view_left = 1;
  win_state.view_right = cols;
  if (framed)
    win_draw_frame(int16_t(col - 1), int16_t(row - 1), width, height, frame, title, frame_attr);
  win_state.draw_attr = text_attr;
  w.attr = text_attr;
  w.top = row;
  w.bottom = int16_t(row + height - 1);
  w.left = col;
  w.right = int16_t(col + width - 1);
  win_load_rect();
  win_cursor_style(CURSOR_NORMAL);
  win_clear();
  return id;
}

int16_t win_open_centered(int16_t width, int16_t height, FrameChars frame, const char* title,
                          uint8_t frame_attr, uint8_t text_attr) {
  // On 80 columns a width of 20 gives 40 - 10 = 30, so the inside spans 30 to 49.
  return win_open(int16_t(win_state.screen_cols / 2 - width / 2),
                  int16_t(win_state.screen_rows / 2 - height / 2), width, height, frame, title,
                  frame_attr, text_attr);
}

void win_repaint_all() {
  int16_t snow = win_state.snow_wait;
  uint8_t* buffer = win_state.screen_buffer;
  // The top's cells must be read off the target before lower windows are painted over them. An
  // image made by the caller is used as it is.
  if (win_table[win_state.current_window].image == nullptr) win_save_image();
  uint8_t* copy = static_cast<uint8_t*>(win_alloc(win_target_bytes()));
  // With the copy, the stack is built off screen and shown in one go; without memory it is painted
  // straight to the target.
  if (copy != nullptr) {
    std::memcpy(copy, buffer, win_target_bytes());
    win_state.screen_buffer = copy;
  }
  win_state.snow_wait = 0;
  // Bottom to top, so that higher windows overwrite lower ones.
  for (int i = 0; i <= win_state.window_depth; ++i) win_paint_image(win_state.window_stack[i]);
  win_state.snow_wait = snow;
  free_image(win_state.current_window);
  if (copy != nullptr) {
    win_state.screen_buffer = buffer;
    win_blit(copy, buffer, int16_t(win_target_bytes()));
    win_free(copy);
    win_restore_cursor();
  }
}

void win_close_top() {
  if (win_state.window_depth == 0) return;
  free_image(win_state.current_window);
  // The closed id now sits just behind window_depth, where win_open takes its next id.
  win_state.window_depth -= 1;
  win_state.current_window = win_state.window_stack[win_state.window_depth];
  win_load_rect();
  win_repaint_all();
}

void win_close(int16_t id) {
  if (id == 0) return;
  if (id == win_state.current_window) {
    win_close_top();
    return;
  }
  int index = win_stack_index(id);
  if (index <= 0) return;
  win_save_image();
  // With the closed id rotated to the top position, lowering window_depth cuts it off and leaves
  // the old top as the highest entry, so current_window stays right.
  move_in_stack(index, win_state.window_depth);
  free_image(id);
  win_state.window_depth -= 1;
  win_repaint_all();
}

void win_activate(int16_t id) {
  if (id == 0 || id == win_state.current_window) return;
  int index = win_stack_index(id);
  if (index <= 0) return;
  // The old top is saved before id is painted over it, and the image of id is freed after it has
  // been painted.
  win_save_image();
  move_in_stack(index, win_state.window_depth);
  win_paint_image(id);
  win_state.current_window = id;
  free_image(id);
  win_load_rect();
  win_restore_cursor();
}

void win_retarget(int16_t id) {
  // While a redirection runs, the next call ends it, whatever id it passes.
  if (redirect.active) {
    win_state.screen_live = redirect.live;
    win_state.screen_buffer = redirect.buffer;
    win_state.snow_wait = redirect.snow;
    win_state.current_window = redirect.current;
    win_state.view_top = redirect.top;
    win_state.view_bottom = redirect.bottom;
    win_state.view_left = redirect.left;
    win_state.view_right = redirect.right;
    win_state.screen_rows = redirect.rows;
    win_state.screen_cols = redirect.cols;
    redirect.active = false;
    return;
  }
  if (id < 0 || id >= WIN_TABLE_SIZE || win_table[id].image == nullptr) return;
  redirect = Redirect{true,
                      win_state.screen_live,
                      win_state.snow_wait,
                      win_state.current_window,
                      win_state.screen_rows,
                      win_state.screen_cols,
                      win_state.view_top,
                      win_state.view_bottom,
                      win_state.view_left,
                      win_state.view_right,
                      win_state.screen_buffer};
  const WindowRecord& w = win_table[id];
  int16_t f = w.framed ? 1 : 0;
  win_state.screen_live = 0;
  win_state.snow_wait = 0;
  win_state.current_window = id;
  win_state.screen_buffer = w.image;
  // The image becomes the target, and the view leaves out its frame: a framed inside of 10 by 5
  // gives 12 columns and 7 rows, with a view of columns 2 to 11 and rows 2 to 6.
  win_state.screen_rows = int16_t(w.bottom - w.top + 1 + 2 * f);
  win_state.screen_cols = int16_t(w.right - w.left + 1 + 2 * f);
  win_state.view_top = int16_t(1 + f);
  win_state.view_bottom = int16_t(win_state.screen_rows - f);
  win_state.view_left = int16_t(1 + f);
  win_state.view_right = int16_t(win_state.screen_cols - f);
}

void win_print_in(int16_t id, int16_t col, int16_t row, const char* text) {
  if (id == win_state.current_window) {
    win_print_at(col, row, text);
    return;
  }
  if (id < 0 || id >= WIN_TABLE_SIZE) return;
  // Checked first so that one win_retarget starts the redirection and the other ends it; none may
  // be running already.
  if (!is_open(id) || win_table[id].image == nullptr) return;
  win_retarget(id);
  win_print_at(col, row, text);
  win_retarget(id);
}

void win_move_up(int16_t id, int16_t n) { move_window(id, n, UP); }
void win_move_down(int16_t id, int16_t n) { move_window(id, n, DOWN); }
void win_move_left(int16_t id, int16_t n) { move_window(id, n, LEFT); }
void win_move_right(int16_t id, int16_t n) { move_window(id, n, RIGHT); }
