// The refresh: bytes sent for typing one character, for a change of the whole screen beside a
// full repaint of it, and the CPU cost of one key and its refresh.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include "platform/pc.h"
#include "platform/pc_internal.h"
#include "tests/support/harness.h"

// The benchmarks write character and attribute pairs straight into video memory, let pc_refresh
// send the difference, and read what reached the test output. Each starts from a reset. Where one
// keystroke is measured, the page is first refreshed outside the loop, so that its own bytes are
// not counted. Columns and rows are 1-based here, but 0-based for pc_bios_set_cursor.
static void put(int col, int row, const char* text, uint8_t attr) {
  uint8_t* vm = pc_video_memory();
  // Text past the last column is dropped; it would otherwise run on into the next row.
  for (int i = 0; text[i] && col + i <= PC_COLS; i++) {
    // With 80 columns, column 62 of row 5 is cell 4 * 80 + 61 = 381: character at byte 762,
    // attribute at 763.
    vm[((row - 1) * PC_COLS + col - 1 + i) * 2] = static_cast<uint8_t>(text[i]);
    vm[((row - 1) * PC_COLS + col - 1 + i) * 2 + 1] = attr;
  }
}

static size_t refresh_bytes() {
  // Emptied first, so that the count covers this one refresh.
  pc_test_clear_output();
  pc_refresh();
  size_t n;
  pc_test_output(&n);
  return n;
}

// A form page: a frame, labels in 07h, amount fields in 0Fh, a menu bar in 70h.
static void draw_page(int variant) {
  pc_bios_set_mode(3);
  put(1, 1, "\xDA", 0x07);
  for (int c = 2; c < 80; c++) put(c, 1, "\xC4", 0x07);
  put(80, 1, "\xBF", 0x07);
  // Written after the top border, whose line it partly overwrites.
  put(3, 1, variant ? " Schedule A - Itemized Deductions " : " Form 1040 - Income ", 0x07);
  for (int r = 2; r < 24; r++) {
    put(1, r, "\xB3", 0x07);
    put(80, r, "\xB3", 0x07);
    char label[80];
    std::snprintf(label, sizeof label,
                  variant ? "%2d  Medical and dental expenses line %d ....."
                          : "%2d  Wages, salaries, tips, etc. item %d .......",
                  r, r * 3);
    put(3, r, label, 0x07);
    std::snprintf(label, sizeof label, "%10d", variant ? r * 1234 : r * 77);
    put(62, r, label, 0x0F);
  }
  put(1, 24, "\xC0", 0x07);
  for (int c = 2; c < 80; c++) put(c, 24, "\xC4", 0x07);
  put(80, 24, "\xD9", 0x07);
  put(1, 25,
      variant ? " F1 Help  F2 Calc  Esc Back  PgDn Next page                                     "
              : " F1 Help  F2 Calc  F10 Menu  PgDn Next page                                     ",
      0x70);
}

static void BM_TypeOneCharacter(benchmark::State& state) {
  tst_reset();
  draw_page(0);
  pc_bios_set_cursor(0, 4, 61);
  refresh_bytes();
  size_t worst = 0;
  int col = 61;
  for (auto _ : state) {
    char c[2] = {static_cast<char>('0' + col % 10), 0};
    put(col + 1, 5, c, 0x0F);
    // Cursor columns 61 to 70 are the ten cells of row 5's amount field, which draw_page puts at
    // 1-based column 62.
    col = col >= 70 ? 61 : col + 1;
    pc_bios_set_cursor(0, 4, static_cast<int16_t>(col));
    size_t n = refresh_bytes();
    if (n > worst) worst = n;
  }
  state.counters["worst_bytes"] = static_cast<double>(worst);
  // The limit applies to the costliest single refresh, not to the average; exactly 32 bytes still
  // passes.
  if (worst > 32) state.SkipWithError("more than 32 bytes for one character");
}
BENCHMARK(BM_TypeOneCharacter);

static void BM_WholeScreenChange(benchmark::State& state) {
  tst_reset();
  size_t diff = 0, full = 0;
  for (auto _ : state) {
    draw_page(0);
    // Brings the terminal to the first page, so that diff counts only the step to the second.
    refresh_bytes();
    draw_page(1);
    diff = refresh_bytes();
    pc_adapter->shown_valid = 0;  // the same screen painted from nothing
    // Nothing is drawn since the previous refresh, so both counts are for the same final screen.
    full = refresh_bytes();
  }
  state.counters["diff_bytes"] = static_cast<double>(diff);
  state.counters["full_repaint_bytes"] = static_cast<double>(full);
}
BENCHMARK(BM_WholeScreenChange);

static void BM_OneKeyAndRefresh(benchmark::State& state) {
  tst_reset();
  draw_page(0);
  pc_bios_set_cursor(0, 4, 61);
  refresh_bytes();
  int col = 61;
  for (auto _ : state) {
    char key = static_cast<char>('0' + col % 10);
    // Queued before the read, so that pc_dos_getch finds a key waiting.
    pc_test_queue_keys(&key, 1);
    char c[2] = {static_cast<char>(pc_dos_getch()), 0};
    put(col + 1, 5, c, 0x0F);
    col = col >= 70 ? 61 : col + 1;
    pc_bios_set_cursor(0, 4, static_cast<int16_t>(col));
    pc_refresh();
    // Keeps the collected output from growing with the number of iterations.
    pc_test_clear_output();
  }
}
BENCHMARK(BM_OneKeyAndRefresh);

BENCHMARK_MAIN();
