// Shared set-up of the shell tests: a scratch folder as the current directory, a fresh PC adapter
// and screen, an empty return, the test child installed as a child program, screen reading.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/form_engine.h"
#include "records/records.h"
#include "platform/pc.h"
#include "screen/screen.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/harness.h"
#include "tests/support/record_fixture.h"

namespace shell_test {


// The key handler of the harness: a test that has used up its keys stops with KeysExhausted.
inline void keys_out() { throw KeysExhausted{}; }

// The folder of the test tools, given by the build.
inline std::string tools_dir() { return TAXDESK_TEST_TOOLS; }

inline std::vector<unsigned char> file_bytes(const std::string& name) {
  return tst_read_bytes(name);
}
inline bool exists(const std::string& name) { return std::filesystem::exists(name); }
inline void write_text(const std::string& name, const std::string& text) {
  tst_write_file(name, text);
}
inline std::string read_text(const std::string& name) { return tst_read_file(name); }
inline void write_bytes(const std::string& name, size_t size, char c) {
  tst_write_file(name, std::string(size, c));
}

// The screen as the user sees it.
inline std::string screen_line(int row) { return tst_line(row); }
// The 25 rows, each ended by a newline.
inline std::string screen_text() { return tst_screen_text(); }
inline bool screen_has(const std::string& text) { return tst_has(text); }
// n characters of a screen_text() snapshot from (col, row), both from 1.
inline std::string snapshot_at(const std::string& screen, int col, int row, size_t n) {
  size_t at = size_t(row - 1) * 81 + size_t(col - 1);
  return at < screen.size() ? screen.substr(at, n) : std::string();
}

// What the user saw at a key wait: the screen, the bells rung so far and the cursor.
struct SeenWait {
  std::string screen;
  int bells;
  int cursor_col, cursor_row, cursor_visible;
  uint8_t attr(int col, int row) const { return attrs[size_t(row - 1) * 80 + size_t(col - 1)]; }
  std::vector<uint8_t> attrs;
};
inline std::vector<SeenWait>& seen_waits() {
  static std::vector<SeenWait> seen;
  return seen;
}
// Records every key wait that the test has not queued keys for (the layer answers it with Esc).
inline void record_waits() {
  seen_waits().clear();
  pc_test_on_keys_exhausted([] {
    SeenWait w;
    w.screen = screen_text();
    w.bells = pc_test_bells();
    pc_test_cursor(&w.cursor_col, &w.cursor_row, &w.cursor_visible);
    for (int row = 1; row <= 25; row++)
      for (int col = 1; col <= 80; col++) w.attrs.push_back(tst_attr(col, row));
    seen_waits().push_back(w);
  });
}

// Screens seen whenever the program waited for a key that the test had not queued; the layer
// answers such a wait with Esc.
inline std::vector<std::string>& waits() {
  static std::vector<std::string> seen;
  return seen;
}
inline void note_waits() {
  waits().clear();
  pc_test_on_keys_exhausted([] { waits().push_back(screen_text()); });
}
inline bool waited_on(const std::string& text) {
  for (const std::string& s : waits())
    if (s.find(text) != std::string::npos) return true;
  return false;
}

inline void queue_ext(uint8_t scan) { pc_test_queue_ext(scan); }
inline void queue_key(char c) { pc_test_queue_keys(&c, 1); }

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tst_screen_start();
    reset_return();
  }

  // An empty return and engine state, as at program start.
  static void reset_return() {
    form_reset_return();
    std::memset(ret_header, 0, sizeof ret_header);
  }

  // Installs a test child (testchild unless named) under a child program's resting name; without
  // it the test fails.
  void install_child(const char* resting_name, const char* tool = "testchild") {
    std::string source = tools_dir() + "/" + tool;
    if (!exists(source)) {
      ADD_FAILURE() << "test child not built: " << source;
      GTEST_SKIP();
    }
    std::filesystem::copy_file(source, resting_name,
                               std::filesystem::copy_options::overwrite_existing);
    chmod(resting_name, 0755);
  }
  // What the child logged, one line a run.
  std::vector<std::string> child_runs() {
    std::vector<std::string> lines;
    std::ifstream in("testchild.log");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TstScratch scratch_;
};

}  // namespace shell_test

// Installs the test child, or the named tool in its place; the test is skipped when it is not built.
#define INSTALL_CHILD(name, ...)                    \
  do {                                              \
    install_child(name __VA_OPT__(, ) __VA_ARGS__); \
    if (IsSkipped()) return;                        \
  } while (0)
