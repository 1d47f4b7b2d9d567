// Costs of the screen library on the PC layer: bytes sent to the terminal by a refresh after a
// typed character and after a whole-screen change, and CPU per handled key.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "platform/pc.h"
#include "screen/screen.h"

namespace {

void start_screen() {
  pc_test_reset();
  win_video_init();
  win_shadow_buffer();
  win_init_base();
  win_load_rect();
}

size_t sent_bytes() {
  size_t n = 0;
  pc_test_output(&n);
  return n;
}

// A form-like screen: a framed window full of text.
int16_t draw_page() {
  int16_t id = win_open(2, 2, 78, 23, WIN_SINGLE_FRAME, "FORM 1040", 0x07, 0x07);
  for (int16_t r = 1; r <= 23; ++r) {
    char line[80];
    std::snprintf(line, sizeof line, "Line %2d  wages, salaries, tips ........... %10d", r,
                  r * 1234);
    win_print_at(1, r, line);
  }
  return id;
}

void BM_TypeOneCharacter(benchmark::State& state) {
  start_screen();
  draw_page();
  pc_refresh();
  size_t bytes = 0, count = 0, most = 0;
  char c = 'a';
  for (auto _ : state) {
    pc_test_clear_output();
    win_state.draw_attr = 0x0F;
    char text[2] = {c, 0};
    win_print_at(int16_t(50 + (count % 10)), 5, text);
    pc_refresh();
    bytes += sent_bytes();
    if (sent_bytes() > most) most = sent_bytes();
    ++count;
    c = c == 'z' ? 'a' : char(c + 1);
  }
  state.counters["bytes_per_char"] = double(bytes) / double(count);
  state.counters["most_bytes_per_char"] = double(most);
}
BENCHMARK(BM_TypeOneCharacter);

void BM_WholeScreenChange(benchmark::State& state) {
  start_screen();
  pc_refresh();
  pc_test_clear_output();
  draw_page();
  pc_refresh();
  double full = double(sent_bytes());  // the page over a blank screen
  size_t bytes = 0, count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    start_screen();
    draw_page();
    pc_refresh();
    state.ResumeTiming();
    pc_test_clear_output();
    // A different page over it: every line's figures and title change, the frame stays.
    win_close_top();
    int16_t id = win_open(2, 2, 78, 23, WIN_SINGLE_FRAME, "SCHEDULE A", 0x07, 0x07);
    for (int16_t r = 1; r <= 23; ++r) {
      char line[80];
      std::snprintf(line, sizeof line, "Line %2d  medical and dental expenses ..... %10d", r,
                    r * 777);
      win_print_at(1, r, line);
    }
    (void)id;
    pc_refresh();
    bytes += sent_bytes();
    ++count;
  }
  // The same final screen painted in full: a fresh adapter's first refresh.
  uint8_t cells[PC_VIDEO_BYTES];
  std::memcpy(cells, pc_video_memory(), sizeof cells);
  pc_test_reset();
  std::memcpy(pc_video_memory(), cells, sizeof cells);
  pc_refresh();
  state.counters["changed_bytes"] = double(bytes) / double(count);
  state.counters["full_repaint_bytes"] = double(sent_bytes());
  state.counters["page_over_blank_bytes"] = full;
}
BENCHMARK(BM_WholeScreenChange);

void BM_HandleKeyAndRefresh(benchmark::State& state) {
  start_screen();
  draw_page();
  pc_refresh();
  int16_t col = 1;
  for (auto _ : state) {
    pc_test_queue_text("7");
    int16_t key = win_wait_key();
    char text[2] = {char(key), 0};
    win_print_at(int16_t(40 + col), 8, text);
    col = int16_t(col % 10 + 1);
    pc_refresh();
    pc_test_clear_output();
  }
}
BENCHMARK(BM_HandleKeyAndRefresh);

// clang-format off
const MenuItem MENU[] = {{"Load a file ", nullptr, 1}, {"Save a file ", nullptr, 2},
                         {"Forms menu  ", nullptr, 3}, {"Quit        ", nullptr, 4},
                         {"", nullptr, 0}};
// clang-format on

void BM_MenuDownThenChoose(benchmark::State& state) {
  start_screen();
  draw_page();
  pc_refresh();
  for (auto _ : state) {
    pc_test_queue_ext(KEY_DOWN);
    pc_test_queue_text("\r");
    benchmark::DoNotOptimize(win_menu_run(MENU, 30, 8, 0x07, 0x70));
    pc_refresh();
    pc_test_clear_output();
  }
}
BENCHMARK(BM_MenuDownThenChoose);

}  // namespace

BENCHMARK_MAIN();
