// The bar menu, the list picker and the file picker, driven by queued keys.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "screen_fixture.h"
#include "tests/support/harness.h"

namespace {

// clang-format off
const MenuItem COMMAND_MENU[] = {
    {"Load a file ", nullptr, 1}, {"Save a file ", nullptr, 2}, {"Forms menu  ", nullptr, 3},
    {"Worksheets  ", nullptr, 4}, {"Active forms", nullptr, 5}, {"Print return", nullptr, 6},
    {"Quit        ", nullptr, 7}, {"", nullptr, 0},
};
// clang-format on

class Menu : public ScreenTest {
 protected:
  int16_t run(const char* keys, const MenuItem* table = COMMAND_MENU) {
    pc_test_queue_text(keys);
    return win_menu_run(table, 10, 5, 0x07, 0x70);
  }
};

TEST_F(Menu, HotKeys) {
  EXPECT_EQ(run("p"), 6);
  EXPECT_EQ(run("P"), 6);
  EXPECT_EQ(run("a"), 5);  // only "Active forms" holds a capital A
  EXPECT_EQ(run("x\x1b"), 0);
  EXPECT_EQ(run(" \r"), 1);  // the blank is no hot key
  // clang-format off
  const MenuItem forms[] = {
      {"Form 2106", nullptr, 1}, {"Form 2441", nullptr, 2}, {"Form 3903", nullptr, 3},
      {"Schedule A", nullptr, 4}, {"", nullptr, 0},
  };
  // clang-format on
  EXPECT_EQ(run("2", forms), 2);  // the lowest item that holds the digit
  EXPECT_EQ(run("0", forms), 3);
}

TEST_F(Menu, ArrowsWrapAndExtendedKeysAreNeverHotKeys) {
  pc_test_queue_ext(KEY_UP);
  EXPECT_EQ(run("\r"), 7);
  for (int i = 0; i < 7; ++i) pc_test_queue_ext(KEY_DOWN);
  EXPECT_EQ(run("\r"), 1);
  // Down's scan code is 'P' and PgDn's is 'Q': neither chooses "Print return" nor "Quit".
  pc_test_queue_ext(KEY_DOWN);
  pc_test_queue_ext(KEY_PGDN);
  EXPECT_EQ(run("\r"), 2);
  pc_test_queue_ext(KEY_DOWN);
  EXPECT_EQ(run("\x1b"), 0);  // Esc gives 0 after a move
  EXPECT_EQ(pc_test_keys_left(), 0);
}

TEST_F(Menu, DrawsItsBoxWithHotLettersAndClosesIt) {
  win_print_at(10, 5, "under the menu");
  capture_waits();
  EXPECT_EQ(win_menu_run(COMMAND_MENU, 10, 5, 0x07, 0x70), 0);
  ASSERT_EQ(seen_screens().size(), 1u);
  const auto& seen = seen_screens()[0];
  std::string top = "\xDA";
  top.append(12, '\xC4').append("\xBF");
  EXPECT_EQ(seen[3].substr(8, 14), top);
  EXPECT_EQ(seen[4].substr(9, 12), "Load a file ");
  EXPECT_EQ(seen[10].substr(9, 12), "Quit        ");
  EXPECT_EQ(screen_text(10, 5, 14), "under the menu");
  EXPECT_EQ(win_state.window_depth, 0);
  EXPECT_EQ(win_state.hot_letters, 0);
}

int handler_calls;
uint8_t attr_of_hot_letter_while_running;
int16_t handler_zero_queueing_q() {
  ++handler_calls;
  attr_of_hot_letter_while_running = tst_attr(10, 5);  // the "A" of "Active forms"
  pc_test_queue_text("Q");  // typed while the handler ran: thrown away by the menu
  return 0;
}
int16_t handler_five() { return 5; }

TEST_F(Menu, Handlers) {
  // clang-format off
  const MenuItem table[] = {{"Active forms", handler_zero_queueing_q, 0},
                            {"Quit", nullptr, 7}, {"Five", handler_five, 0}, {"", nullptr, 0}};
  // clang-format on
  handler_calls = 0;
  capture_waits();  // after the handler: the discarded Q, then the wait gives Esc
  EXPECT_EQ(run("A", table), 0);
  EXPECT_EQ(handler_calls, 1);
  EXPECT_EQ(attr_of_hot_letter_while_running, 0x70);  // chosen bar, no intensity
  ASSERT_EQ(seen_screens().size(), 1u);
  EXPECT_EQ(pc_test_keys_left(), 0);
  EXPECT_EQ(run("F", table), 5);
}

int16_t handler_zero_queueing_pgdn() {
  pc_test_queue_ext(KEY_PGDN);  // scan code 'Q': must go with its key, not choose "Quit"
  return 0;
}

TEST_F(Menu, AWaitingExtendedKeyIsThrownAwayWhole) {
  // clang-format off
  const MenuItem table[] = {{"Active forms", handler_zero_queueing_pgdn, 0},
                            {"Quit", nullptr, 7}, {"", nullptr, 0}};
  // clang-format on
  capture_waits();
  EXPECT_EQ(run("A", table), 0);
  ASSERT_EQ(seen_screens().size(), 1u);
  EXPECT_EQ(pc_test_keys_left(), 0);
}

uint8_t seen_attrs[4];
void look_at_menu_attrs() {
  seen_attrs[0] = tst_attr(10, 5);  // "L" of the selected "Load a file "
  seen_attrs[1] = tst_attr(11, 5);  // "o"
  seen_attrs[2] = tst_attr(10, 6);  // "S" of "Save a file "
  seen_attrs[3] = tst_attr(11, 6);  // "a"
}

TEST_F(Menu, CapitalsShineWhileTheMenuWaits) {
  pc_test_on_keys_exhausted(look_at_menu_attrs);
  EXPECT_EQ(win_menu_run(COMMAND_MENU, 10, 5, 0x07, 0x70), 0);
  EXPECT_EQ(seen_attrs[0], 0x78);
  EXPECT_EQ(seen_attrs[1], 0x70);
  EXPECT_EQ(seen_attrs[2], 0x0F);
  EXPECT_EQ(seen_attrs[3], 0x07);
}

// ---- List picker ---------------------------------------------------------------------------

class Picker : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    win_open(35, 2, 12, 5, WIN_SINGLE_FRAME, "", 0x07, 0x07);
  }
  std::string shown(int row) { return screen_text(35, 1 + row, 12); }
  int highlighted_row() {
    for (int r = 1; r <= 5; ++r)
      if (tst_attr(35, 1 + r) == 0x70) return r;
    return 0;
  }
};

const char* const NAMES[] = {"ABC.X92     ", "NEW.X92     ", "NEXT.X92    ", "ZED.X92     ",
                             nullptr};

TEST_F(Picker, TypeAhead) {
  struct Case {
    const char* keys;
    int expected;
  } cases[] = {
      {"n\r", 1},    {"ne\r", 1}, {"nex\r", 2}, {"nexq\r", 2}, {"nexqa\r", 0},
      {"NEXT\r", 2}, {"q\r", 0},  {"z\r", 3},   {"\x1b", -1},
  };
  for (auto& c : cases) {
    pc_test_queue_text(c.keys);
    EXPECT_EQ(win_pick_list(NAMES), c.expected) << c.keys;
  }
}

TEST_F(Picker, ArrowScanCodesAreNoTypeAhead) {
  const char* const list[] = {"ABC", "DEF", "PQR", "HIJ", nullptr};
  pc_test_queue_ext(KEY_DOWN);  // scan code 'P'
  pc_test_queue_text("\r");
  EXPECT_EQ(win_pick_list(list), 1);
  pc_test_queue_ext(KEY_DOWN);
  pc_test_queue_ext(KEY_DOWN);
  pc_test_queue_ext(KEY_UP);  // scan code 'H'
  pc_test_queue_text("\r");
  EXPECT_EQ(win_pick_list(list), 1);
}

TEST_F(Picker, NonPrintableKeyForgetsThePrefix) {
  pc_test_queue_text("ne");
  pc_test_queue_ext(KEY_DOWN);  // to NEXT, the prefix is forgotten
  pc_test_queue_text("z\r");    // a fresh one-letter search
  EXPECT_EQ(win_pick_list(NAMES), 3);
}

const char* const MANY[] = {"A0", "B1", "C2", "D3", "E4", "F5", "G6", "H7", "I8", "J9", nullptr};

TEST_F(Picker, ScrollsAndPages) {
  capture_waits();
  for (int i = 0; i < 5; ++i) pc_test_queue_ext(KEY_DOWN);
  EXPECT_EQ(win_pick_list(MANY), -1);
  EXPECT_EQ(shown(1), "B1          ");  // scrolled by one
  EXPECT_EQ(shown(5), "F5          ");
  EXPECT_EQ(highlighted_row(), 5);

  pc_test_queue_ext(KEY_DOWN);
  pc_test_queue_ext(KEY_DOWN);
  pc_test_queue_ext(KEY_PGDN);
  EXPECT_EQ(win_pick_list(MANY), -1);
  EXPECT_EQ(shown(1), "F5          ");  // a page on
  EXPECT_EQ(highlighted_row(), 3);

  pc_test_queue_ext(KEY_DOWN);
  pc_test_queue_ext(KEY_DOWN);
  pc_test_queue_ext(KEY_PGDN);
  pc_test_queue_ext(KEY_PGUP);
  pc_test_queue_text("\r");
  EXPECT_EQ(win_pick_list(MANY), 2);  // back on the first page, same row
  EXPECT_EQ(shown(1), "A0          ");

  pc_test_queue_ext(KEY_UP);                                 // on the first entry: nothing
  for (int i = 0; i < 12; ++i) pc_test_queue_ext(KEY_DOWN);  // stops on the last
  pc_test_queue_ext(KEY_UP);
  pc_test_queue_text("\r");
  EXPECT_EQ(win_pick_list(MANY), 8);

  pc_test_queue_ext(KEY_PGDN);
  pc_test_queue_ext(KEY_PGDN);
  pc_test_queue_ext(KEY_PGDN);  // first shown is the last entry: nothing more
  pc_test_queue_text("\r");
  EXPECT_EQ(win_pick_list(MANY), 9);
  EXPECT_EQ(shown(1), "J9          ");
}

TEST_F(Picker, TypeAheadOffThePageKeepsTheBarRow) {
  capture_waits();
  pc_test_queue_ext(KEY_DOWN);  // bar on row 2
  pc_test_queue_text("i");      // I8 lies beyond the page
  EXPECT_EQ(win_pick_list(MANY), -1);
  EXPECT_EQ(shown(1), "H7          ");
  EXPECT_EQ(shown(2), "I8          ");
  EXPECT_EQ(shown(4), "            ");
  EXPECT_EQ(highlighted_row(), 2);

  pc_test_queue_text("ja");  // JA finds nothing: J9 stays, the prefix is forgotten
  EXPECT_EQ(win_pick_list(MANY), -1);
  EXPECT_EQ(shown(1), "J9          ");
  EXPECT_EQ(highlighted_row(), 1);
  pc_test_queue_text("jaa");  // the second A starts afresh and jumps back to the top
  EXPECT_EQ(win_pick_list(MANY), -1);
  EXPECT_EQ(shown(1), "A0          ");
  EXPECT_EQ(highlighted_row(), 1);
}

TEST_F(Picker, PutsTheCursorShapeBack) {
  win_cursor_style(CURSOR_BLOCK);
  pc_test_queue_text("\r");
  win_pick_list(NAMES);
  EXPECT_EQ(win_table[win_state.current_window].cursor_start, 0);
  EXPECT_EQ(win_table[win_state.current_window].cursor_end, 7);
  EXPECT_EQ(win_state.draw_attr, 0x07);
}

// ---- File picker ---------------------------------------------------------------------------

class FilePicker : public Picker {
 protected:
  TstScratch scratch_;
};

TEST_F(FilePicker, NoMatchLeavesTheOutputAlone) {
  char chosen[WIN_PICK_NAME_SIZE] = "keep";
  auto before = screen_lines();
  EXPECT_EQ(win_pick_file("*.x92", chosen), 0);
  EXPECT_STREQ(chosen, "keep");
  EXPECT_EQ(screen_lines(), before);
}

TEST_F(FilePicker, ListsAndChooses) {
  tst_write_file("SMITH.X92", "");
  tst_write_file("jones.x92", "");
  tst_write_file("notes.txt", "");
  std::filesystem::create_directory("sub.x92");
  char chosen[WIN_PICK_NAME_SIZE] = "keep";
  int held = win_test_blocks_held();
  pc_test_queue_ext(KEY_DOWN);
  pc_test_queue_text("\r");
  EXPECT_EQ(win_pick_file("*.x92", chosen), 0);
  EXPECT_STREQ(chosen, "SMITH.X92   ");
  EXPECT_EQ(shown(1), "jones.x92   ");
  EXPECT_EQ(shown(3), "            ");
  pc_test_queue_text("\x1b");
  EXPECT_EQ(win_pick_file("*.x92", chosen), 0);
  EXPECT_STREQ(chosen, "");
  EXPECT_EQ(win_test_blocks_held(), held);
}

TEST_F(FilePicker, OutOfMemoryFreesWhatItTook) {
  tst_write_file("a.x92", "");
  tst_write_file("b.x92", "");
  tst_write_file("c.x92", "");
  char chosen[WIN_PICK_NAME_SIZE] = "keep";
  int held = win_test_blocks_held();
  auto before = screen_lines();
  for (int n = 0; n <= 3; ++n) {
    win_test_fail_alloc_after(n);
    EXPECT_EQ(win_pick_file("*.x92", chosen), 1) << n;
    EXPECT_EQ(win_test_blocks_held(), held) << n;
  }
  win_test_fail_alloc_after(-1);
  EXPECT_STREQ(chosen, "keep");
  EXPECT_EQ(screen_lines(), before);
}

// A test leaves the key wait by an exception: the name list goes all the same.
TEST_F(FilePicker, LeftByAnExceptionFreesTheList) {
  tst_write_file("a.x92", "");
  tst_write_file("b.x92", "");
  char chosen[WIN_PICK_NAME_SIZE] = "keep";
  int held = win_test_blocks_held();
  pc_test_on_keys_exhausted([] { throw KeysExhausted{}; });
  EXPECT_THROW(win_pick_file("*.x92", chosen), KeysExhausted);
  EXPECT_EQ(win_test_blocks_held(), held);
}

// Find first takes one snapshot that find next walks: 2,000 returns are listed at once, not after
// one folder read per name (the benchmark measures it; the bound here is loose enough for the
// sanitizer build).
TEST_F(FilePicker, TwoThousandReturnsAreListedAtOnce) {
  char name[16];
  for (int i = 0; i < 2000; ++i) {
    std::snprintf(name, sizeof name, "R%d.X92", i);
    tst_write_file(name, "");
  }
  char chosen[WIN_PICK_NAME_SIZE] = "keep";
  pc_test_queue_ext(KEY_PGDN);
  pc_test_queue_text("\r");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(win_pick_file("*.x92", chosen), 0);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                  start);
  EXPECT_LT(ms.count(), 2000);
  EXPECT_EQ(std::string(chosen).substr(0, 1), "R");
}

}  // namespace
