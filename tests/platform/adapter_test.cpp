// The adapter in test mode: video memory, BIOS cursor and mode, the key queue, console output,
// and the harness helpers built on them.
#include <gtest/gtest.h>
#include <cstring>
#include "platform/pc.h"
#include "tests/support/harness.h"

TEST(Adapter, FreshAdapterIsBlankInMode3WithNormalCursor) {
  tst_reset();
  // Starting from -1 makes a call that stores nothing fail the checks.
  int16_t mode = -1, page = -1;
  pc_bios_get_mode(&mode, &page);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(page, 0);
  // The harness counts rows and columns from 1 and takes the column first, so tst_attr(80, 25) is
  // the bottom right cell.
  for (int r = 1; r <= 25; r++) EXPECT_EQ(tst_line(r), std::string(80, ' '));
  EXPECT_TRUE(tst_attr_run(1, 1, 80, 0x07));
  EXPECT_EQ(tst_attr(80, 25), 0x07);
  uint8_t s, e;
  pc_bios_get_cursor_shape(&s, &e);
  EXPECT_EQ(s, 6);
  EXPECT_EQ(e, 7);
  TstCursor c = tst_cursor();
  EXPECT_EQ(c.col, 1);
  EXPECT_EQ(c.row, 1);
  EXPECT_TRUE(c.visible);
  EXPECT_EQ(pc_bios_has_ega(), 1);
  uint8_t* vm = pc_video_memory();
  EXPECT_EQ(pc_bios_shadow_buffer(vm), vm);
}

TEST(Adapter, VideoMemoryIsThePcLayout) {
  tst_reset();
  uint8_t* vm = pc_video_memory();
  const char* text = "Load";
  for (int i = 0; i < 4; i++) {
    // Each cell is two bytes, character then attribute. Column 5 of row 2 starts at (80 + 4) * 2 =
    // 168, with its attribute at 169.
    vm[((2 - 1) * 80 + (5 - 1) + i) * 2] = static_cast<uint8_t>(text[i]);
    vm[((2 - 1) * 80 + (5 - 1) + i) * 2 + 1] = 0x70;
  }
  EXPECT_EQ(tst_text_at(5, 2, 4), "Load");
  EXPECT_TRUE(tst_attr_run(5, 2, 4, 0x70));
  // "Load" fills columns 5 to 8; the cell behind it must keep the normal attribute.
  EXPECT_EQ(tst_attr(9, 2), 0x07);
  int col = 0, row = 0;
  EXPECT_TRUE(tst_find("Load", &col, &row));
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, 2);
  EXPECT_FALSE(tst_has("Save"));
}

TEST(Adapter, Mode7AndSetModeClear) {
  tst_reset();
  pc_test_force_mode7(1);
  int16_t mode, page;
  pc_bios_get_mode(&mode, &page);
  EXPECT_EQ(mode, 7);
  uint8_t s, e;
  pc_bios_get_cursor_shape(&s, &e);
  EXPECT_EQ(s, 11);
  EXPECT_EQ(e, 12);
  // The character and the moved cursor are there so that the effect of setting the mode can be
  // seen: the screen is blank again and the cursor is back in column 1.
  pc_video_memory()[0] = 'X';
  pc_bios_set_cursor(0, 4, 9);
  pc_bios_set_mode(3);
  pc_bios_get_mode(&mode, &page);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(tst_line(1), std::string(80, ' '));
  EXPECT_EQ(tst_cursor().col, 1);
}

TEST(Adapter, CursorPositionAndShape) {
  tst_reset();
  // The BIOS calls count from 0 and take the row first, so 24, 79 is column 80 of row 25 in the
  // harness.
  pc_bios_set_cursor(0, 24, 79);
  int16_t row, col;
  pc_bios_get_cursor(0, &row, &col);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(col, 79);
  EXPECT_EQ(tst_cursor().col, 80);
  EXPECT_EQ(tst_cursor().row, 25);
  struct {
    // The cursor is hidden when the start line lies below the end line, as in 5, 3, or when bit
    // 20h is set in the start, as in 20h, 20h, where the two are equal.
    uint8_t start, end;
    bool visible;
  } shapes[] = {{0x10, 0, false}, {0x20, 0x20, false}, {6, 7, true}, {0, 7, true}, {5, 3, false}};
  for (auto& sh : shapes) {
    pc_bios_set_cursor_shape(sh.start, sh.end);
    EXPECT_EQ(tst_cursor().visible, sh.visible) << int(sh.start) << "," << int(sh.end);
  }
}

TEST(Keys, QueueGivesBytesAndExtendedKeysInOrder) {
  tst_reset();
  tst_keys("ab{Enter}{F10}{Alt+X}{Down*2}{{");
  // Bytes are counted, not keys. Extended keys take two, a 0 and the scan code: a, b and Enter
  // give 3, F10 and Alt+X 4, Down twice 4, and "{{" a single brace, 12 in all.
  EXPECT_EQ(tst_keys_left(), 12);
  EXPECT_EQ(pc_dos_key_waiting(), 1);
  const uint8_t want[] = {'a', 'b', 0x0D, 0, 0x44, 0, 0x2D, 0, 0x50, 0, 0x50, '{'};
  for (uint8_t w : want) EXPECT_EQ(pc_dos_getch(), w);
  EXPECT_EQ(tst_keys_left(), 0);
  EXPECT_EQ(pc_dos_key_waiting(), 0);
  EXPECT_TRUE(tst_run([] { pc_dos_getch(); }));
}

TEST(Keys, RunStopsWhenKeysRunOut) {
  tst_reset();
  tst_text("xy");
  int seen = 0;
  // The loop has no exit of its own. The third read finds the queue empty and ends the run before
  // the count goes up, so seen stays 2. A body that returns by itself gives false.
  EXPECT_TRUE(tst_run([&] {
    for (;;) {
      pc_dos_getch();
      seen++;
    }
  }));
  EXPECT_EQ(seen, 2);
  EXPECT_FALSE(tst_run([] {}));
}

TEST(Keys, CtrlCIsCtrlBreakButNotAsAScanCode) {
  tst_reset();
  pc_test_queue_ext(0x03);  // an extended key whose scan code is 03h is no Ctrl-C
  tst_key("Ctrl+C");
  // The first two reads deliver the extended key as 0 and 3. The third takes the real Ctrl+C,
  // which ends the program with status 130 before the failure line is reached.
  EXPECT_EQ(tst_run_exit([] {
              EXPECT_EQ(pc_dos_getch(), 0);
              EXPECT_EQ(pc_dos_getch(), 3);
              pc_dos_getch();
              ADD_FAILURE() << "Ctrl-C did not end the program";
            }),
            130);
}

TEST(Keys, NamesKnownToTheHarness) {
  EXPECT_EQ(tst_scan("F1"), 0x3B);
  EXPECT_EQ(tst_scan("PgDn"), 0x51);
  EXPECT_EQ(tst_scan("Alt+A"), 0x1E);
  EXPECT_EQ(tst_scan("Alt+m"), 0x32);
  // Enter is a known key, but it sends the plain byte 0Dh and so has no scan code here; it gives
  // -1 just as an unknown name does.
  EXPECT_EQ(tst_scan("Enter"), -1);
  EXPECT_EQ(tst_scan("Nope"), -1);
}

// Console output of a text, byte by byte.
static void teletype(const char* text) {
  while (*text) pc_dos_putch(static_cast<uint8_t>(*text++));
}

TEST(Console, TeletypeWritesAtTheCursorKeepingAttributes) {
  tst_reset();
  pc_video_memory()[1] = 0x70;
  // The backspace only moves the cursor, so C overwrites B. On the next row the tab goes from
  // column 2 to column 9, where y lands, leaving the cursor in column 10.
  teletype("AB\bC\r\nx\ty");
  EXPECT_EQ(tst_text_at(1, 1, 3), "AC ");
  EXPECT_EQ(tst_attr(1, 1), 0x70);
  EXPECT_EQ(tst_text_at(1, 2, 10), "x       y ");
  EXPECT_EQ(tst_cursor().col, 10);
  EXPECT_EQ(tst_cursor().row, 2);
  EXPECT_EQ(pc_test_bells(), 0);
  pc_dos_putch(7);
  EXPECT_EQ(pc_test_bells(), 1);
  EXPECT_EQ(tst_text_at(1, 1, 3), "AC ");  // the bell writes nothing
}

TEST(Console, TeletypeWrapsAndScrollsAtTheBottom) {
  tst_reset();
  pc_bios_set_cursor(0, 24, 78);
  teletype("top");
  // "to" filled row 25 to its end, the line scrolled, "p" stands on the new last row
  EXPECT_EQ(tst_text_at(79, 24, 2), "to");
  EXPECT_EQ(tst_text_at(1, 25, 2), "p ");
  EXPECT_EQ(tst_cursor().row, 25);
  teletype("\n");
  EXPECT_EQ(tst_text_at(1, 24, 1), "p");
  EXPECT_EQ(tst_line(25), std::string(80, ' '));
}
