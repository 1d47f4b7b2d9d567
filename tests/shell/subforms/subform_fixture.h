// Shared set-up of the sub-form tests: a scratch folder as the current directory, a fresh PC
// adapter and screen, an empty return and engine state, keys, and the screen as the user sees it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "forms/form_engine.h"
#include "shell/subforms.h"
#include "platform/pc.h"
#include "screen/screen.h"
#include "popups/help.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/harness.h"
#include "tests/support/record_fixture.h"

namespace subform_test {


inline std::string screen_line(int row) { return tst_line(row); }
// The 25 rows, each ended by a newline.
inline std::string screen_text() { return tst_screen_text(); }
inline bool screen_has(const std::string& text) { return tst_has(text); }
// The text at (col, row) of the screen, n characters.
inline std::string screen_at(int col, int row, int n) { return tst_text_at(col, row, n); }

inline void keys(const char* text) { pc_test_queue_text(text); }
inline void key(char c) { pc_test_queue_keys(&c, 1); }
inline void esc() { key(KEY_ESC); }
inline void ext(uint8_t scan) { pc_test_queue_ext(scan); }

// Runs a driver until it returns (true) or until the queued keys run out (false, the screen
// then shows where the driver waits).
inline bool run_until_keys_out(const std::function<void()>& run) { return !tst_run(run); }

// Where the value of a record of a table is drawn.
inline int value_col(const FieldDef& f) { return f.col + int(std::strlen(f.label)) + 1; }

// The cursor on a field: at its start, or behind its text when the field refuses typing.
inline void expect_cursor_on(const FieldDef& f) {
  int col = 0, row = 0, visible = 0;
  pc_test_cursor(&col, &row, &visible);
  int at = value_col(f) + (form_is_computed(&f) ? int(std::strlen(f.value)) : 0);
  EXPECT_EQ(row, f.row) << f.label;
  EXPECT_EQ(col, at) << f.label;
}

// Every label of the page at its place, and every value of a field (its text or its fill) at
// the value position: the page as the table lists it.
inline void expect_page_shown(const FieldDef* table) {
  int n = form_table_count(table);
  for (int i = 0; i < n; i++) {
    const FieldDef& f = table[i];
    std::string label = f.label;
    if (f.col + int(label.size()) - 1 > 80) label = label.substr(0, size_t(81 - f.col));
    if (!label.empty()) {
      EXPECT_EQ(screen_at(f.col, f.row, int(label.size())), label) << "[" << i << "]";
    }
    if (f.width && !form_is_band(&f)) {
      std::string value(f.value, std::strlen(f.value));
      EXPECT_EQ(screen_at(value_col(f), f.row, int(value.size())), value) << "[" << i << "]";
    }
  }
}

class SubformTest : public ::testing::Test {
 protected:
  void SetUp() override { restart(); }

  // A fresh screen without keys, an empty return and engine state, as at program start.
  static void restart() {
    tst_screen_start();
    help_set_defaults();
    help_busy = 0;
    reset_return();
  }
  static void reset_return() {
    form_reset_return();
    std::memset(ws_dependent_dont_show, 0, sizeof ws_dependent_dont_show);
    std::memset(ws_social_security_dont_show, 0, sizeof ws_social_security_dont_show);
    std::memset(ws_se_health_dont_show, 0, sizeof ws_se_health_dont_show);
  }

  // A help file of one page of one line, so that a topic shows as that text.
  static void write_help_file(const char* name, const std::string& text) {
    const char* page = text.c_str();
    tst_write_file(name, tst_help_file(int(text.size()), 1, &page, 1));
  }

  TstScratch scratch_;
};

}  // namespace subform_test
