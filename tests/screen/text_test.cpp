// Text output, wrapping, scrolling and the cursor.
#include "screen_fixture.h"

namespace {

class Text : public ScreenTest {
 protected:
  // An unframed window 10 wide and 4 high at screen (21, 6).
  void SetUp() override {
    ScreenTest::SetUp();
    win_open(21, 6, 10, 4, WIN_NO_FRAME, "", 0x07, 0x07);
  }
  std::string row(int r) { return screen_text(21, 5 + r, 10); }
};

TEST_F(Text, WrapsAndReturnsThePositionAfter) {
  int16_t col = 5, r = 2;
  win_put_text(&col, &r, "abc");
  EXPECT_EQ(col, 8);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(row(2), "    abc   ");

  col = 5, r = 2;
  win_put_text(&col, &r, "0123456789ABCDEFGHIJKLMNO");  // 25 characters
  EXPECT_EQ(row(2), "    012345");
  EXPECT_EQ(row(3), "6789ABCDEF");
  EXPECT_EQ(row(4), "GHIJKLMNO ");
  EXPECT_EQ(col, 10);
  EXPECT_EQ(r, 4);

  col = 5, r = 1;
  win_put_text(&col, &r, "123456");  // ends on the right edge
  EXPECT_EQ(col, 1);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(screen_text(31, 6, 1), " ");  // nothing outside the window
}

TEST_F(Text, WritesBelowTheWindowScrollLikeATerminal) {
  win_print_at(1, 1, "first");
  win_print_at(1, 4, "last");
  win_print_at(1, 9, "beyond");  // beyond the height: scrolls once, writes on the last row
  EXPECT_EQ(row(3), "last      ");
  EXPECT_EQ(row(4), "beyond    ");
  EXPECT_EQ(row(1), "          ");

  int16_t col = 1, r = 4;
  win_put_text(&col, &r, "0123456789abc");  // two rows from the last one
  EXPECT_EQ(row(3), "0123456789");
  EXPECT_EQ(row(4), "abc       ");
  EXPECT_EQ(r, 5);  // one past the height
  EXPECT_EQ(col, 4);
  win_print_at(col, r, "next");  // starts after another scroll, on the last row
  EXPECT_EQ(row(3), "abc       ");
  EXPECT_EQ(row(4), "   next   ");
}

TEST_F(Text, HotLetters) {
  win_state.draw_attr = 0x70;
  win_state.hot_letters = 1;
  win_print_at(1, 1, "Load a file");
  EXPECT_EQ(tst_attr(21, 6), 0x78);
  for (int c = 22; c <= 30; ++c) EXPECT_EQ(tst_attr(c, 6), 0x70) << c;
  win_state.hot_letters = 0;
  win_print_at(1, 2, "Load");
  EXPECT_EQ(tst_attr(21, 7), 0x70);
}

TEST_F(Text, ClearsAndBars) {
  win_print_at(1, 1, "xxxxxxxxxx");
  win_state.draw_attr = 0x70;
  win_clear_eol(11, 1);  // beyond the width: nothing
  EXPECT_EQ(row(1), "xxxxxxxxxx");
  win_clear_eol(4, 1);
  EXPECT_EQ(row(1), "xxx       ");
  EXPECT_EQ(tst_attr(25, 6), 0x07);      // the window's attribute
  EXPECT_EQ(win_state.draw_attr, 0x70);  // put back

  win_fill_bar(2, 2, 3, 0x70);
  EXPECT_EQ(tst_attr(22, 7), 0x70);
  EXPECT_EQ(tst_attr(25, 7), 0x07);
  EXPECT_EQ(win_state.draw_attr, 0x70);
  win_state.draw_attr = 0x07;
  win_blank_field(1, 3, 4);
  EXPECT_EQ(tst_attr(21, 8), 0x0F);
  EXPECT_EQ(win_state.draw_attr, 0x0F);  // left so
}

TEST_F(Text, Scrolling) {
  for (int16_t r = 1; r <= 4; ++r) win_print_at(1, r, std::string(1, char('0' + r)).c_str());
  win_gotoxy(3, 4);
  win_scroll_up(0);
  EXPECT_EQ(row(1), "1         ");
  win_scroll_up(1);
  EXPECT_EQ(row(1), "2         ");
  EXPECT_EQ(row(4), "          ");
  EXPECT_EQ(win_table[1].cursor_row, 3);  // the cursor moves with the text
  win_scroll_down(2);
  EXPECT_EQ(row(1), "          ");
  EXPECT_EQ(row(3), "2         ");
  EXPECT_EQ(win_table[1].cursor_row, 4);  // cut to the last row
  win_scroll_up(4);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(row(r), "          ");
  EXPECT_EQ(win_table[1].cursor_row, 1);
  EXPECT_EQ(win_table[1].cursor_col, 1);
}

TEST_F(Text, CursorIsRecordedAndClampedOnScreen) {
  win_gotoxy(90, 40);
  EXPECT_EQ(win_table[1].cursor_col, 90);
  EXPECT_EQ(win_table[1].cursor_row, 40);
  int col, r, visible;
  pc_test_cursor(&col, &r, &visible);
  EXPECT_EQ(col, 30);
  EXPECT_EQ(r, 9);
  int16_t wc, wr;
  win_where(&wc, &wr);
  EXPECT_EQ(wc, 10);
  EXPECT_EQ(wr, 4);

  win_cursor_style(CURSOR_HIDDEN);
  pc_test_cursor(&col, &r, &visible);
  EXPECT_FALSE(visible);
  win_state.screen_live = 0;  // off-screen: recorded only
  win_gotoxy(1, 1);
  win_cursor_style(CURSOR_NORMAL);
  pc_test_cursor(&col, &r, &visible);
  EXPECT_EQ(col, 30);
  EXPECT_FALSE(visible);
  EXPECT_EQ(win_table[1].cursor_start, 6);
  win_state.screen_live = 1;
  win_restore_cursor();
  pc_test_cursor(&col, &r, &visible);
  EXPECT_EQ(col, 21);
  EXPECT_EQ(r, 6);
  EXPECT_TRUE(visible);

  win_print("ab");  // at the cursor
  win_print("cd");
  EXPECT_EQ(row(1), "abcd      ");
}

}  // namespace
