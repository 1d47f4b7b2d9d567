// The message-box routine, the library's boxes and the printer primitives.
#include <string>

#include "screen_fixture.h"

namespace {

class Boxes : public ScreenTest {};

// Text and a cursor position are set first, so that the test can tell a restored page from an
// empty one. The box itself can only be seen while it waits for a key, which is when the capture
// takes its picture.
TEST_F(Boxes, DiskSpaceBoxFollowsTheConvention) {
  win_print_at(1, 5, "the page under the box");
  win_gotoxy(4, 6);
  auto before = screen_lines();
  capture_waits();
  int bells = pc_test_bells();
  util_disk_space_box();
  EXPECT_EQ(pc_test_bells() - bells, 1);
  ASSERT_EQ(seen_screens().size(), 1u);
  const auto& seen = seen_screens()[0];
  // The literal is split because a hexadecimal escape takes as many hex digits as follow: the D of
  // DISK would otherwise become part of the escape. Rows and columns of a captured screen count
  // from 0, while window positions count from 1.
  EXPECT_EQ(seen[3].substr(14, 12),
            "\xDA"
            "DISK SPACE\xC4");
  EXPECT_EQ(seen[4].substr(16, 43), "Insufficient disk space.  Data may be lost.");
  EXPECT_EQ(seen[6].substr(16, 34), "    << PRESS ANY KEY TO CONTINUE>>");
  EXPECT_EQ(seen[7].substr(14, 1), "\xC0");
  EXPECT_EQ(screen_lines(), before);  // closed, the page back
  int col, row, visible;
  pc_test_cursor(&col, &row, &visible);
  EXPECT_TRUE(visible);
  EXPECT_EQ(col, 4);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(win_state.window_depth, 0);
}

// The hook takes no arguments and returns nothing, so what it sees is left in these variables for
// the test to read after the box has closed.
uint8_t seen_frame_attr, seen_text_attr;
int seen_visible;
void look_at_box() {
  seen_frame_attr = tst_attr(15, 4);
  seen_text_attr = tst_attr(17, 5);
  pc_test_cursor(nullptr, nullptr, &seen_visible);
}

TEST_F(Boxes, AttributesInColourAndMonochrome) {
  for (bool mono : {false, true}) {
    start(mono);
    // With no key queued, the hook runs while the box is still open and waiting, the only moment
    // its attributes can be read.
    pc_test_on_keys_exhausted(look_at_box);
    util_disk_error_box();
    EXPECT_EQ(seen_frame_attr, 0x07);
    EXPECT_EQ(seen_text_attr, 0x70);
    EXPECT_EQ(seen_visible, 0);  // hidden while waiting
  }
}

// An extended key arrives as a zero followed by a scan code. The box must take both, or the scan
// code would be left over and read as the next key; here only "z" may remain.
TEST_F(Boxes, AKeyIsTakenWhole) {
  pc_test_queue_ext(0x3B);  // F1
  pc_test_queue_text("z");
  EXPECT_EQ(win_box(&BOX_DISK_ERROR), WIN_EXT(0x3B));
  EXPECT_EQ(pc_test_keys_left(), 1);
  EXPECT_EQ(win_wait_key(), 'z');
  pc_test_queue_text("\r");
  EXPECT_EQ(win_box(&BOX_DISK_ERROR), KEY_ENTER);
  char key = 1, scan = 0;
  pc_test_queue_ext(KEY_DOWN);
  win_read_key(&key, &scan);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(scan, KEY_DOWN);
  scan = 9;
  pc_test_queue_text("a");
  win_read_key(&key, &scan);
  EXPECT_EQ(key, 'a');
  EXPECT_EQ(scan, 9);  // not written for an ordinary key
}

// clang-format off
const BoxDef PROGRESS = {10, 10, 30, 1, "", BOX_SILENT, BOX_NO_WAIT, BOX_KEEP_CURSOR, 0, 0,
                         {{2, 1, "..............PRINT WORKING"}}};
// clang-format on
// clang-format off
const BoxDef QUESTION = {20, 8, 44, 3, "", BOX_BELL_AFTER, BOX_WAIT_OPEN, BOX_KEEP_CURSOR, 0x0F, 0x07,
                         {{2, 2, "File Exists. Overwrite?<Y/N>"}}};
// clang-format on

TEST_F(Boxes, WaitKinds) {
  int16_t id = -1;
  int bells = pc_test_bells();
  // Without a wait the call returns at once and the window stays open, so the caller needs the id
  // to close it.
  EXPECT_EQ(win_box(&PROGRESS, &id), 0);  // no key read
  EXPECT_EQ(pc_test_bells(), bells);
  EXPECT_EQ(win_state.current_window, id);
  // Positions in a box count from 1, so column 2 of a box at column 10 is screen column 11.
  EXPECT_EQ(screen_text(11, 10, 28), "..............PRINT WORKING ");
  win_close(id);
  EXPECT_EQ(win_state.window_depth, 0);

  pc_test_queue_text("y");
  EXPECT_EQ(win_box(&QUESTION, &id), 'y');
  EXPECT_EQ(pc_test_bells(), bells + 1);
  EXPECT_EQ(win_state.current_window, id);  // still open for the caller
  // The frame lies one cell outside the given position: a box at 20, 8 has its corner at 19, 7.
  EXPECT_EQ(tst_attr(19, 7), 0x0F);
  EXPECT_EQ(tst_attr(21, 9), 0x07);
  int visible;
  pc_test_cursor(nullptr, nullptr, &visible);
  EXPECT_TRUE(visible);
  win_close(id);
}

TEST_F(Boxes, LineTextFilledInAtRunTime) {
  // clang-format off
  BoxDef box = {18, 2, 33, 6, "", BOX_SILENT, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                {{2, 2, "ALLOWABLE DEDUCTION for medical"}, {12, 5, nullptr}, {8, 6, "< PRESS ANY KEY >"}}};
  // clang-format on
  box.lines[1].text = "      1200";
  capture_waits();
  win_box(&box);
  ASSERT_EQ(seen_screens().size(), 1u);
  EXPECT_EQ(seen_screens()[0][5].substr(28, 10), "      1200");
  EXPECT_EQ(seen_screens()[0][6].substr(24, 17), "< PRESS ANY KEY >");
}

class Printer : public ScreenTest {
 protected:
  TstScratch scratch_;
};

TEST_F(Printer, ReadyGivesOneWithoutABox) {
  pc_test_force_printer_status(PC_LPT_READY);
  capture_waits();
  EXPECT_EQ(lpt_ready(), 1);
  EXPECT_TRUE(seen_screens().empty());
}

// The two faults are separate bits, and each one set brings its own box, the second only after the
// first has closed.
TEST_F(Printer, BothFaultsShowBothBoxesInTurn) {
  pc_test_force_printer_status(PC_LPT_PAPER_OUT | PC_LPT_IO_ERROR);
  capture_waits();
  int bells = pc_test_bells();
  EXPECT_EQ(lpt_ready(), 0);
  EXPECT_EQ(pc_test_bells(), bells);  // the printer boxes are silent
  ASSERT_EQ(seen_screens().size(), 2u);
  EXPECT_EQ(seen_screens()[0][20].substr(6, 36), "Printer out of paper. Press any key,");
  EXPECT_EQ(seen_screens()[0][21].substr(6, 28), "check printer, and try again");
  EXPECT_EQ(seen_screens()[0][22].substr(6, 36), std::string(36, ' '));  // no note of a caller
  EXPECT_EQ(seen_screens()[1][20].substr(12, 38), "Printer not responding. Press any key,");
  EXPECT_EQ(seen_screens()[1][20].substr(4, 6), "      ");  // the first box is gone
  EXPECT_EQ(win_state.window_depth, 0);

  seen_screens().clear();
  pc_test_force_printer_status(PC_LPT_IO_ERROR);
  EXPECT_EQ(lpt_ready(), 0);
  ASSERT_EQ(seen_screens().size(), 1u);
  EXPECT_EQ(seen_screens()[0][20].substr(12, 22), "Printer not responding");
}

TEST_F(Printer, SendsBytesAndFormatsTheTape) {
  lpt_send_text("AB\x1b-1");
  lpt_center_line("0123456789");
  lpt_center_line("01234567890");
  lpt_center_underlined("TAPE");
  // Centring works on 80 columns and rounds down: 10 characters get 35 blanks, 11 get 34. The
  // underline codes do not count, so TAPE gets 38.
  EXPECT_EQ(tst_spool(), "AB\x1b-1" + std::string(35, ' ') + "0123456789\n" + std::string(34, ' ') +
                             "01234567890\n" + std::string(38, ' ') + "\x1b-1TAPE\x1b-0\n");

  // The width includes the NUL, so 11 gives ten characters. The padding is also written back into
  // the caller's buffer, not just into the returned text.
  char amount[12] = "123";
  EXPECT_STREQ(lpt_underlined_field(amount, 11), "\x1b-1       123\x1b-0");
  EXPECT_STREQ(amount, "       123");
  char letters[8] = "AB";
  EXPECT_STREQ(lpt_underlined_field(letters, 6),
               "\x1b-1"
               "AB   \x1b-0");
  EXPECT_STREQ(letters, "AB   ");
  char empty[8] = "";
  EXPECT_STREQ(lpt_underlined_field(empty, 6), "\x1b-1     \x1b-0");
  EXPECT_STREQ(empty, "");
  // Ten blanks and a NUL would not fit in this 8-byte buffer, so for an empty field the padding
  // may appear only in the returned text.
  EXPECT_STREQ(lpt_underlined_field(empty, 11), "\x1b-1          \x1b-0");  // an empty amount
  EXPECT_STREQ(empty, "");
  char longer[12] = "ABCDEFGH";
  EXPECT_STREQ(lpt_underlined_field(longer, 6),
               "\x1b-1"
               "ABCDEFGH\x1b-0");  // not cut
}

}  // namespace
