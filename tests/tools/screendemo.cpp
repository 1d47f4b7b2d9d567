// A small program on the screen library for the end-to-end tests: two framed windows over a base
// screen, a bar menu, a message box, the file picker and a window move. Quit writes the last
// chosen file name into DEMO.OUT and ends with status 0.
#include <cstdio>
#include <cstring>

#include "platform/pc.h"
#include "screen/screen.h"

namespace {

// The menu handlers take no arguments, so the window handles main gets from win_open are shared
// through these globals. -1 stands until then.
int16_t first_window = -1;
int16_t second_window = -1;
// Stays empty until a file is picked; quitting before that writes just a newline to DEMO.OUT.
char chosen[WIN_PICK_NAME_SIZE] = "";

// clang-format off
const BoxDef DEMO_BOX = {20, 10, 30, 4, "NOTE", BOX_BELL_BEFORE, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                         {{2, 2, "Demo message box."}, {2, 4, "      < PRESS ANY KEY >"}}};
// clang-format on
// clang-format off
const BoxDef NO_FILES_BOX = {16, 8, 17, 5, "", BOX_BELL_BEFORE, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                             {{2, 2, "No Files Available"}, {2, 3, " <PRESS ANY KEY>"}}};
// clang-format on

int16_t show_box() {
  win_box(&DEMO_BOX);
  return 0;
}

int16_t raise_first() {
  win_activate(first_window);
  return 0;
}

int16_t shift_right() {
  win_move_right(second_window, 10);
  return 0;
}

// Picks inside a temporary window, which is closed before anything else is shown. A failed pick
// keeps the earlier choice.
int16_t pick_file() {
  win_open(35, 2, 12, 10, WIN_SINGLE_FRAME, "", win_state.normal_attr, win_state.normal_attr);
  char name[WIN_PICK_NAME_SIZE] = "";
  int16_t failed = win_pick_file("*.x92", name);
  win_close_top();
  if (failed) return 0;
  // An empty name alone isn't enough for the box: if matching files exist, the code goes on and
  // chosen becomes empty.
  if (name[0] == 0 && util_count_files("*.x92") == 0) {
    win_box(&NO_FILES_BOX);
    return 0;
  }
  std::snprintf(chosen, sizeof chosen, "%s", name);
  util_trim_right(chosen);
  // The spaces after the label wipe the earlier name, so a shorter new one leaves no old letters
  // behind.
  win_print_in(second_window, 2, 4, "chosen:             ");
  win_print_in(second_window, 10, 4, chosen);
  return 0;
}

// clang-format off
const MenuItem DEMO_MENU[] = {
    {"Message box ", show_box, 0}, {"Window raise", raise_first, 0}, {"Shift right ", shift_right, 0},
    {"Pick a file ", pick_file, 0}, {"Quit        ", nullptr, 1},       {"", nullptr, 0},
};
// clang-format on

}  // namespace

int main() {
  pc_init(1);
  win_video_init();
  win_shadow_buffer();
  win_init_base();
  win_load_rect();
  win_clear();
  win_print_at(30, 1, "SCREEN DEMO");
  win_print_at(1, 25, "Keys: hot letters or arrows and Enter; Q quits");
  // win_print_at takes no window, so each window's text is printed right after its own win_open,
  // before the next one opens.
  first_window = win_open(5, 4, 30, 6, WIN_SINGLE_FRAME, "FIRST", win_state.normal_attr,
                          win_state.normal_attr);
  win_print_at(2, 2, "first window");
  second_window = win_open(20, 8, 30, 6, WIN_SINGLE_FRAME, "SECOND", win_state.normal_attr,
                           win_state.normal_attr);
  win_print_at(2, 2, "second window");
  while (win_menu_run(DEMO_MENU, 60, 14, win_state.normal_attr, win_state.highlight_attr) != 1) {
  }
  // If the file can't be opened the write is skipped, and the status is still 0.
  if (FILE* f = pc_fopen("DEMO.OUT", "wb")) {
    pc_fwrite(chosen, std::strlen(chosen), f);
    pc_fwrite("\n", 1, f);
    pc_fclose(f);
  }
  pc_exit(0);
}
