// Video set-up, batches and the window manager, seen through video memory.
#include <cstring>

#include "screen_fixture.h"

namespace {

class Video : public ScreenTest {};

// The fixture has already run the video set-up by the time a test body starts, so these checks
// read the state left by win_video_init and the calls after it. The colour case comes first
// because start(true) then resets everything for mode 7.
TEST_F(Video, ColourAndMonochromeSetUp) {
  EXPECT_EQ(win_state.screen_mode, 3);
  EXPECT_EQ(win_state.normal_attr, 0x07);
  EXPECT_EQ(win_state.highlight_attr, 0x70);
  EXPECT_EQ(win_state.draw_attr, 0x07);
  EXPECT_EQ(win_state.screen_buffer, pc_video_memory());
  EXPECT_EQ(win_state.screen_rows, 25);
  EXPECT_EQ(win_state.screen_cols, 80);
  EXPECT_EQ(win_state.snow_wait, 0);
  EXPECT_EQ(win_state.screen_live, 1);
  EXPECT_EQ(win_state.view_right, 80);
  EXPECT_EQ(win_state.view_bottom, 25);
  // The stack starts as the identity. Slots up to window_depth hold the open windows from bottom
  // to top, and the slots above hold the free ids, so the first window opened gets id 1.
  for (int i = 0; i < WIN_TABLE_SIZE; ++i) EXPECT_EQ(win_state.window_stack[i], i);

  start(true);
  EXPECT_EQ(win_state.screen_mode, 7);
  EXPECT_EQ(win_state.screen_buffer, pc_video_memory());
  EXPECT_EQ(win_state.normal_attr, 0x07);
  EXPECT_EQ(win_state.highlight_attr, 0x70);
  // Cursor lines depend on the mode: normal is 11 to 12 here but starts at 6 in mode 3, and block
  // ends at 14 instead of 7.
  win_cursor_style(CURSOR_NORMAL);
  EXPECT_EQ(win_table[0].cursor_start, 11);
  EXPECT_EQ(win_table[0].cursor_end, 12);
  win_cursor_style(CURSOR_BLOCK);
  EXPECT_EQ(win_table[0].cursor_end, 14);
}

// Each 40-column mode goes to the 80-column mode two above it, 0 to 2 and 1 to 3. Set-up has to
// run again after the mode change, since it is what reads the mode and switches it.
TEST_F(Video, FortyColumnModesAreSwitched) {
  pc_bios_set_mode(0);
  win_video_init();
  EXPECT_EQ(win_state.screen_mode, 2);
  pc_bios_set_mode(1);
  win_video_init();
  EXPECT_EQ(win_state.screen_mode, 3);
}

TEST_F(Video, BatchShowsEverythingAtTheClose) {
  win_batch(1);
  win_batch(1);  // no nesting: ignored
  win_print_at(1, 1, "hidden until the close");
  // Video memory is still blank here because an open batch sends the output to a separate buffer.
  // Closing the batch copies that buffer to the screen, frees it and points screen_buffer back at
  // video memory.
  EXPECT_EQ(screen_text(1, 1, 6), "      ");
  win_batch(0);
  EXPECT_EQ(screen_text(1, 1, 22), "hidden until the close");
  EXPECT_EQ(win_state.screen_buffer, pc_video_memory());
  EXPECT_EQ(win_state.screen_live, 1);
  int col, row, visible;
  pc_test_cursor(&col, &row, &visible);
  EXPECT_EQ(col, 23);  // the cursor comes back with the close
  EXPECT_EQ(row, 1);
  win_batch(0);  // none under way: nothing
  EXPECT_EQ(win_state.screen_buffer, pc_video_memory());
  EXPECT_EQ(win_test_blocks_held(), 0);
}

// When the buffer can't be allocated, text goes straight to video memory, but the batch still
// counts as open: the BIOS cursor waits for the close. Six characters from column 5 then leave it
// on column 11.
TEST_F(Video, BatchWithoutMemoryDrawsStraightOn) {
  win_test_fail_alloc_after(0);
  win_batch(1);
  win_print_at(5, 3, "direct");
  EXPECT_EQ(screen_text(5, 3, 6), "direct");
  int col, row, visible;
  pc_test_cursor(&col, &row, &visible);
  EXPECT_EQ(row, 1);  // the BIOS cursor stayed put
  win_batch(0);
  pc_test_cursor(&col, &row, &visible);
  EXPECT_EQ(col, 11);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(win_state.screen_live, 1);
}

class Windows : public ScreenTest {
 protected:
  // Positions and sizes describe the interior, so the frame lies one cell outside on every side.
  // The two attributes differ, frame 0x07 and interior 0x70, so a test can tell which one was used
  // where.
  int16_t open_box(int16_t col, int16_t row, int16_t w, int16_t h, const char* title = "") {
    return win_open(col, row, w, h, WIN_SINGLE_FRAME, title, 0x07, 0x70);
  }
};

// A window that runs over an edge is shifted back first and is cut only if it is larger than the
// screen. A frame costs one cell per side: in the first row, column 70 with width 20 would end on
// 89, so the right edge becomes 79 and the left 60. Without a frame the limit is 80 by 25 itself,
// so 75 with width 10 starts on 71.
TEST_F(Windows, OpenClampsToTheScreen) {
  struct Case {
    int16_t col, row, w, h;
    bool framed;
    int16_t left, top, right, bottom;
    // clang-format off
  } cases[] = {
      {70, 5, 20, 4, true, 60, 5, 79, 8},     // right frame on column 80
      {2, 5, 77, 4, true, 2, 5, 78, 8},       // right frame on 79: not moved
      {18, 20, 48, 11, true, 18, 14, 65, 24}, // bottom frame on row 25
      {1, 1, 5, 2, true, 2, 2, 6, 3},
      {1, 1, 80, 3, true, 2, 2, 79, 4},       // cut to 78
      {0, 0, 90, 30, false, 1, 1, 80, 25},
      {75, 24, 10, 5, false, 71, 21, 80, 25},
  };
  // clang-format on
  for (auto& c : cases) {
    // A fresh state for each row keeps the id at 1 and stops earlier windows from filling the
    // table.
    start(false);
    int16_t id =
        win_open(c.col, c.row, c.w, c.h, c.framed ? WIN_SINGLE_FRAME : WIN_NO_FRAME, "", 7, 7);
    ASSERT_EQ(id, 1);
    const WindowRecord& w = win_table[id];
    EXPECT_EQ(w.left, c.left) << c.col;
    EXPECT_EQ(w.top, c.top) << c.col;
    EXPECT_EQ(w.right, c.right) << c.col;
    EXPECT_EQ(w.bottom, c.bottom) << c.col;
    EXPECT_EQ(w.framed, c.framed ? 1 : 0);
  }
}

TEST_F(Windows, FrameTitleAndClearedInterior) {
  win_print_at(1, 1, "under the box");
  int16_t id = open_box(3, 2, 10, 2, "TITLE");
  EXPECT_EQ(screen_text(2, 1, 12), "\xDATITLE\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(screen_text(2, 2, 12), "\xB3          \xB3");
  EXPECT_EQ(screen_text(2, 4, 12), "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
  EXPECT_EQ(tst_attr(2, 1), 0x07);
  EXPECT_EQ(tst_attr(3, 2), 0x70);
  EXPECT_EQ(win_state.current_window, id);
  EXPECT_EQ(win_state.window_depth, 1);
  EXPECT_EQ(win_state.draw_attr, 0x70);
  // A covered window keeps its contents in an image block, while the top window lives in video
  // memory and has none. With a single box open, that makes the base window's image the one block
  // held, and closing the box frees it.
  EXPECT_EQ(win_table[0].image != nullptr, true);
  EXPECT_EQ(win_table[id].image, nullptr);
  int col, row, visible;
  pc_test_cursor(&col, &row, &visible);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(row, 2);
  EXPECT_TRUE(visible);
  win_close_top();
  EXPECT_EQ(screen_text(1, 1, 13), "under the box");
  EXPECT_EQ(win_state.window_depth, 0);
  EXPECT_EQ(win_test_blocks_held(), 0);

  open_box(3, 10, 5, 2, "SIXSIX");  // longer than the interior: not written
  EXPECT_EQ(screen_text(2, 9, 7), "\xDA\xC4\xC4\xC4\xC4\xC4\xBF");
  open_box(3, 14, 5, 2, "FIVE5");  // exactly the width: written
  // The literal is split because a hex escape takes in every hex digit that follows, and the F of
  // FIVE5 would be read as part of \xDA.
  EXPECT_EQ(screen_text(2, 13, 7),
            "\xDA"
            "FIVE5\xBF");
}

TEST_F(Windows, TwentyWindowsAtMost) {
  for (int i = 1; i <= MAX_WINDOWS; ++i) ASSERT_EQ(open_box(int16_t(2 + i), int16_t(2), 5, 2), i);
  auto before = screen_lines();
  EXPECT_EQ(open_box(40, 10, 10, 5), -1);
  EXPECT_EQ(screen_lines(), before);
  EXPECT_EQ(win_state.window_depth, MAX_WINDOWS);
}

TEST_F(Windows, ClosedIdsAreGivenOutAgainLastInFirstOut) {
  win_print_at(1, 5, "base text under A");
  int16_t a = open_box(1, 5, 20, 3);
  win_print_at(1, 1, "AAAA");
  int16_t b = open_box(30, 10, 10, 3);
  win_print_at(1, 1, "BBBB");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  // Closing a covered window leaves the top one current and repaints what lay beneath. Id 1
  // becomes the first free slot of the stack, so the next open returns 1 and not 3.
  win_close(a);
  EXPECT_EQ(win_state.current_window, b);
  EXPECT_EQ(screen_text(1, 5, 17), "base text under A");
  EXPECT_EQ(screen_text(30, 10, 4), "BBBB");
  EXPECT_EQ(open_box(5, 18, 5, 2), 1);

  start(false);
  open_box(1, 5, 20, 3);
  b = open_box(30, 10, 10, 3);
  win_close(b);
  EXPECT_EQ(open_box(5, 18, 5, 2), 2);
}

TEST_F(Windows, ActivateRaisesACoveredWindow) {
  int16_t a = open_box(5, 5, 20, 5);
  win_print_at(2, 2, "window A");
  win_gotoxy(4, 3);
  int16_t b = open_box(10, 6, 20, 5);
  win_print_at(1, 1, "window B");
  EXPECT_EQ(screen_text(6, 6, 4), "win\xB3");  // B's frame covers the rest of A's text
  auto before = screen_lines();
  // Three calls that must change nothing: the base window can't be raised, b is on top already,
  // and 7 isn't open.
  win_activate(0);
  win_activate(b);
  win_activate(7);
  EXPECT_EQ(screen_lines(), before);
  EXPECT_EQ(win_state.current_window, b);

  // Raising swaps the roles of the images: a gives its image up to the screen and b receives one.
  // A's interior ends on column 24, so its frame on 25 closes the 20 characters read from column
  // 6.
  win_activate(a);
  EXPECT_EQ(win_state.current_window, a);
  EXPECT_EQ(screen_text(6, 6, 8), "window A");
  EXPECT_EQ(screen_text(6, 8, 20), std::string(19, ' ') + "\xB3");  // A covers B's left part
  EXPECT_EQ(win_table[a].image, nullptr);
  EXPECT_NE(win_table[b].image, nullptr);
  EXPECT_EQ(win_state.window_stack[win_state.window_depth], a);
  int col, row, visible;
  pc_test_cursor(&col, &row, &visible);
  EXPECT_EQ(col, 8);  // A's cursor is back at (4, 3) of its interior
  EXPECT_EQ(row, 7);
  win_close_top();
  EXPECT_EQ(win_state.current_window, b);
  EXPECT_EQ(screen_text(10, 6, 8), "window B");
}

TEST_F(Windows, PrintIntoACoveredWindowChangesItsImageOnly) {
  int16_t a = open_box(5, 5, 30, 5);
  open_box(5, 5, 30, 5);
  auto before = screen_lines();
  // Both boxes cover the same cells, so a stray write would show at once. The text runs from
  // column 2 for 13 characters, which puts a's recorded cursor on 15 while the visible cursor
  // stays with the top window.
  win_print_in(a, 2, 3, "written under");
  EXPECT_EQ(screen_lines(), before);
  int col, row, visible;
  pc_test_cursor(&col, &row, &visible);
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, 5);
  EXPECT_EQ(win_table[a].cursor_col, 15);  // recorded in the covered window's record
  EXPECT_EQ(win_state.screen_live, 1);
  EXPECT_EQ(win_state.screen_buffer, pc_video_memory());
  win_activate(a);
  EXPECT_EQ(screen_text(6, 7, 13), "written under");
  win_print_in(9, 1, 1, "not open");  // nothing
  win_print_in(a, 1, 1, "top");       // the top window: straight to the screen
  EXPECT_EQ(screen_text(5, 5, 3), "top");
}

TEST_F(Windows, MovesStopAtTheScreenEdge) {
  win_print_at(1, 1, "base");
  int16_t id = open_box(10, 4, 10, 3);  // frame on row 3
  win_print_at(1, 1, "moving");
  win_gotoxy(3, 2);
  // Only two of the five rows are possible, since the frame must stay on the screen: top goes from
  // 4 to 2. The cursor at (3, 2) of the interior then lands on screen column 12, row 3.
  win_move_up(id, 5);
  EXPECT_EQ(win_table[id].top, 2);  // frame on row 1
  EXPECT_EQ(screen_text(10, 2, 6), "moving");
  EXPECT_EQ(screen_text(9, 1, 1), "\xDA");
  EXPECT_EQ(screen_text(9, 5, 1), "\xC0");  // bottom frame; the old rows below come from the base
  EXPECT_EQ(screen_text(9, 6, 12), std::string(12, ' '));
  int col, row, visible;
  pc_test_cursor(&col, &row, &visible);
  EXPECT_EQ(col, 12);  // the cursor travels with the window
  EXPECT_EQ(row, 3);
  win_move_up(id, 1);
  EXPECT_EQ(win_table[id].top, 2);
  win_move_right(id, 100);
  EXPECT_EQ(win_table[id].right, 79);
  win_move_down(id, 100);
  EXPECT_EQ(win_table[id].bottom, 24);
  win_move_left(id, 100);
  EXPECT_EQ(win_table[id].left, 2);
  EXPECT_EQ(screen_text(2, 22, 6), "moving");
  EXPECT_EQ(screen_text(1, 1, 4), "base");
  win_move_left(0, 3);  // the base window does not move
  EXPECT_EQ(win_table[0].left, 1);
  EXPECT_EQ(win_test_blocks_held(), 1);  // the base window's image
}

TEST_F(Windows, ACoveredWindowMovesUnderTheTopOne) {
  int16_t a = open_box(5, 5, 10, 2);
  win_print_at(1, 1, "AAAAAAAAAA");
  open_box(30, 5, 10, 2);
  win_print_at(1, 1, "BBBBBBBBBB");
  // A's interior now spans columns 25 to 34, but B's frame starts on 29, so four letters remain
  // visible. The move repaints from the bottom layer up, which also blanks A's old place.
  win_move_right(a, 20);  // now partly under B
  EXPECT_EQ(win_table[a].left, 25);
  EXPECT_EQ(screen_text(25, 5, 5), "AAAA\xB3");  // B's frame on column 29
  EXPECT_EQ(screen_text(30, 5, 10), "BBBBBBBBBB");
  EXPECT_EQ(screen_text(5, 5, 10), std::string(10, ' '));
  win_close(a);
  EXPECT_EQ(screen_text(25, 5, 4), "    ");
  EXPECT_EQ(screen_text(30, 5, 10), "BBBBBBBBBB");
}

TEST_F(Windows, ClosingTheMiddleOfThreeKeepsTheLayers) {
  int16_t a = open_box(5, 5, 20, 5);
  win_print_at(1, 1, "AAAAAAAAAAAAAAAAAAAA");
  int16_t b = open_box(10, 6, 20, 5);
  win_print_at(1, 1, "BBBBBBBBBBBBBBBBBBBB");
  int16_t c = open_box(15, 7, 20, 5);
  win_print_at(1, 1, "CCCCCCCCCCCCCCCCCCCC");
  auto with_all = screen_lines();
  win_close(0);
  win_close(12);  // not open
  EXPECT_EQ(screen_lines(), with_all);
  // The stack goes from 0, a, b, c to 0, a, c, b: the windows above close the gap, and the closed
  // id drops just past the new depth of 2.
  win_close(b);
  EXPECT_EQ(win_state.current_window, c);
  EXPECT_EQ(win_state.window_depth, 2);
  EXPECT_EQ(win_stack_index(b), -1);
  EXPECT_EQ(win_state.window_stack[3], b);                   // the first free id
  EXPECT_EQ(screen_text(5, 5, 20), "AAAAAAAAAAAAAAAAAAAA");  // A's row, B's frame gone
  EXPECT_EQ(screen_text(10, 6, 4), "    ");
  EXPECT_EQ(screen_text(15, 7, 20), "CCCCCCCCCCCCCCCCCCCC");
  win_close_top();
  EXPECT_EQ(win_state.current_window, a);
  EXPECT_EQ(win_table[a].image, nullptr);
  win_print_at(1, 2, "top again");
  EXPECT_EQ(screen_text(5, 6, 9), "top again");
}

TEST_F(Windows, PrintIntoTheCoveredBaseWindow) {
  open_box(10, 10, 20, 3);
  // The base window is window 0 and can be printed into like the others. Its image takes the text
  // while the box is open, and the close brings that image to the screen.
  win_print_in(0, 1, 25, "status line");
  EXPECT_EQ(screen_text(1, 25, 11), std::string(11, ' '));
  win_close_top();
  EXPECT_EQ(screen_text(1, 25, 11), "status line");
}

TEST_F(Windows, CenteredOpen) {
  int16_t id = win_open_centered(60, 20, WIN_SINGLE_FRAME, "", 7, 7);
  EXPECT_EQ(win_table[id].left, 10);  // 40 - 30
  EXPECT_EQ(win_table[id].top, 2);    // 12 - 10
}

TEST_F(Windows, RepaintWithoutMemoryStillRebuildsTheScreen) {
  win_print_at(1, 1, "base");
  open_box(1, 1, 10, 3);
  // The failure is armed only after the box is open, so the base window's image exists and just
  // the repaint has to do without memory. The box was shifted to (2, 2), which put its frame over
  // "base" on row 1, so the text can only come back from that image.
  win_test_fail_alloc_after(0);
  win_close_top();
  EXPECT_EQ(screen_text(1, 1, 4), "base");
  EXPECT_EQ(screen_text(1, 2, 12), std::string(12, ' '));
}

}  // namespace
