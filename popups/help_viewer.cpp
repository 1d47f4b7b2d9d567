// The help viewer: pages of a help file shown in a framed window, paged with PgUp and PgDn.
#include "popups/help.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/form_engine.h"
#include "platform/pc.h"
#include "screen/screen.h"

int16_t help_busy;

namespace {

enum { HELP_PAGE_WIDTH_MAX = 78, HELP_PAGE_HEIGHT_MAX = 23, HELP_HEADER_SIZE = 4 };

void help_not_found() {
  int16_t id = win_open_centered(40, 5, WIN_SINGLE_FRAME, " Warning: ", help_request.frame_attr,
                                 help_request.text_attr);
  win_clear();
  win_print_at(1, 1, "The help file ");
  win_print(help_request.file_name);
  win_print(" is not found");
  win_print_at(1, 3, "Press any key to continue.");
  win_wait_key();
  win_close(id);
}

// Writes the page's characters straight into the interior cells; attributes stay as cleared.
void help_draw_page(const uint8_t* page, int16_t width, int16_t height) {
  for (int16_t r = 0; r < height; ++r) {
    int16_t row = int16_t(win_state.view_top + r);
    if (row > win_state.view_bottom) break;
    for (int16_t c = 0; c < width; ++c) {
      int16_t col = int16_t(win_state.view_left + c);
      if (col > win_state.view_right) break;
      size_t cell = (size_t(row - 1) * size_t(win_state.screen_cols) + size_t(col - 1)) * 2;
      win_state.screen_buffer[cell] = page[size_t(r) * size_t(width) + size_t(c)];
    }
  }
}

// What a display holds, given back on every way out of it: the open help file, the page buffer,
// the drawing attributes and the busy mark.
struct HelpHold {
  FILE* file = nullptr;
  uint8_t* page = nullptr;
  uint8_t saved_attr = win_state.draw_attr;
  int16_t saved_hot = win_state.hot_letters;
  ~HelpHold() {
    if (file) pc_fclose(file);
    std::free(page);
    win_state.draw_attr = saved_attr;
    win_state.hot_letters = saved_hot;
    help_busy = 0;
  }
};

}  // namespace

void help_set_defaults() {
  std::memset(&help_request, 0, sizeof help_request);
  std::snprintf(help_request.title, sizeof help_request.title, "%s", "Esc: to exit ");
  help_request.first_page = 0;
  help_request.col = 1;
  help_request.row = 1;
  help_request.frame_attr = win_state.normal_attr;
  help_request.text_attr = win_state.normal_attr;
}

void help_show() {
  if (help_busy || help_request.first_page == 0) return;
  help_busy = 1;
  HelpHold hold;
  win_state.hot_letters = 0;
  long page = long(help_request.first_page) - 1;

  // Read only: a help file that cannot be written (read-only file or folder) is shown.
  hold.file = pc_fopen(help_request.file_name, "rb");
  FILE* f = hold.file;
  HelpFileHeader header{};
  long size = f ? pc_file_size(help_request.file_name) : -1;
  uint8_t head[HELP_HEADER_SIZE];
  int16_t usable =
      f && size >= HELP_HEADER_SIZE && pc_fread(head, HELP_HEADER_SIZE, f) == HELP_HEADER_SIZE;
  if (usable) {
    header.page_width = uint16_t(head[0] | (head[1] << 8));
    header.page_height = uint16_t(head[2] | (head[3] << 8));
    usable = header.page_width >= 1 && header.page_width <= HELP_PAGE_WIDTH_MAX &&
             header.page_height >= 1 && header.page_height <= HELP_PAGE_HEIGHT_MAX;
  }
  long page_bytes = usable ? long(header.page_width) * header.page_height : 0;
  long pages = usable ? (size - HELP_HEADER_SIZE) / page_bytes : 0;
  // A file without one whole page, or with an unusable header, is shown as not found.
  hold.page = pages > 0 ? static_cast<uint8_t*>(std::malloc(size_t(page_bytes))) : nullptr;
  uint8_t* buffer = hold.page;
  if (!buffer) {
    help_not_found();
  } else {
    if (page > pages - 1) page = pages - 1;
    if (page < 0) page = 0;
    win_batch(1);
    int16_t id = win_open(help_request.col, help_request.row, int16_t(header.page_width),
                          int16_t(header.page_height), WIN_SINGLE_FRAME, help_request.title,
                          help_request.frame_attr, help_request.text_attr);
    win_cursor_style(CURSOR_HIDDEN);
    win_batch(0);
    for (;;) {
      std::memset(buffer, ' ', size_t(page_bytes));
      if (std::fseek(f, HELP_HEADER_SIZE + page * page_bytes, SEEK_SET) == 0)
        pc_fread(buffer, size_t(page_bytes), f);
      help_draw_page(buffer, int16_t(header.page_width), int16_t(header.page_height));
      int16_t key = win_wait_key();
      if (key == KEY_ESC) break;
      if (key == WIN_EXT(KEY_PGUP)) --page;
      if (key == WIN_EXT(KEY_PGDN)) ++page;
      if (page > pages - 1) page = pages - 1;
      if (page < 0) page = 0;
    }
    win_close(id);
  }
}
