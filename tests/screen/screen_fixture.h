// A fresh adapter and library state for each screen test, and readers of the screen.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc.h"
#include "screen/screen.h"
#include "tests/support/harness.h"

inline std::string screen_line(int row) { return tst_line(row); }
// The n characters from (col, row), screen coordinates from 1.
inline std::string screen_text(int col, int row, int n) { return tst_text_at(col, row, n); }
inline std::vector<std::string> screen_lines() { return tst_screen(); }

// Screens seen each time a key was awaited with an empty queue (the read then gives Esc).
inline std::vector<std::vector<std::string>>& seen_screens() {
  static std::vector<std::vector<std::string>> screens;
  return screens;
}
inline void capture_screen() { seen_screens().push_back(screen_lines()); }

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { start(false); }
  void start(bool mode7) {
    pc_test_reset();
    if (mode7) pc_test_force_mode7(1);
    win_test_fail_alloc_after(-1);
    seen_screens().clear();
    win_video_init();
    win_shadow_buffer();
    win_init_base();
    win_load_rect();
  }
  // Each key wait with an empty queue records the screen and answers Esc.
  void capture_waits() { pc_test_on_keys_exhausted(capture_screen); }
};
