// What the refresh sends: code page 437 as UTF-8, renditions, cursor shapes and the diff.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>
#include "platform/pc.h"
#include "platform/pc_internal.h"
#include "tests/support/harness.h"

static std::string sent() {
  size_t n;
  const char* p = pc_test_output(&n);
  return std::string(p, n);
}

// Refresh once (the full paint after a reset) and forget what it sent.
static void settle() {
  pc_refresh();
  pc_test_clear_output();
}

static void put(int col, int row, char c, uint8_t attr) {
  uint8_t* cell = pc_video_memory() + ((row - 1) * 80 + (col - 1)) * 2;
  cell[0] = static_cast<uint8_t>(c);
  cell[1] = attr;
}

static std::string utf8(uint8_t c) {
  char b[4];
  int n = pc_cp437_to_utf8(c, b);
  return std::string(b, n);
}

TEST(Cp437, TableHasEveryGlyph) {
  std::set<uint16_t> seen;
  for (int c = 1; c < 256; c++) seen.insert(pc_cp437_unicode[c]);
  EXPECT_EQ(seen.size(), 255u);  // 01h-FFh all distinct; 00h shows as a blank
  EXPECT_EQ(pc_cp437_unicode[0x00], 0x20);
  for (int c = 0x20; c < 0x7F; c++) EXPECT_EQ(pc_cp437_unicode[c], c);
  struct {
    int code;
    uint16_t u;
  } known[] = {{0x01, 0x263A}, {0x07, 0x2022}, {0x0D, 0x266A}, {0x10, 0x25BA}, {0x1B, 0x2190},
               {0x1F, 0x25BC}, {0x7F, 0x2302}, {0x80, 0x00C7}, {0x9E, 0x20A7}, {0xB3, 0x2502},
               {0xC4, 0x2500}, {0xC9, 0x2554}, {0xDA, 0x250C}, {0xD9, 0x2518}, {0xDB, 0x2588},
               {0xE1, 0x00DF}, {0xE6, 0x00B5}, {0xF9, 0x2219}, {0xFE, 0x25A0}, {0xFF, 0x00A0}};
  for (auto& k : known) EXPECT_EQ(pc_cp437_unicode[k.code], k.u) << std::hex << k.code;
}

TEST(Cp437, Utf8EncodingAndReverse) {
  EXPECT_EQ(utf8('A'), "A");
  EXPECT_EQ(utf8(0x00), " ");
  EXPECT_EQ(utf8(0x82), "\xC3\xA9");      // é
  EXPECT_EQ(utf8(0xC4), "\xE2\x94\x80");  // ─
  EXPECT_EQ(utf8(0x01), "\xE2\x98\xBA");  // ☺
  for (int c = 0x80; c < 0x100; c++) EXPECT_EQ(pc_unicode_to_cp437(pc_cp437_unicode[c]), c);
  EXPECT_EQ(pc_unicode_to_cp437('a'), 'a');
  EXPECT_EQ(pc_unicode_to_cp437(0x263A), -1);  // input never makes a control byte
  EXPECT_EQ(pc_unicode_to_cp437(0x20AC), -1);  // no euro sign in the page
}

TEST(Attributes, ColourSwapsRedAndBlueAndBrightIsAixterm) {
  struct {
    uint8_t attr;
    const char* sgr;
  } cases[] = {{0x07, "\x1b[0;37;40m"}, {0x70, "\x1b[0;30;47m"}, {0x0F, "\x1b[0;97;40m"},
               {0x1E, "\x1b[0;93;44m"}, {0x4C, "\x1b[0;91;41m"}, {0x31, "\x1b[0;34;46m"},
               {0x65, "\x1b[0;35;43m"}, {0x8A, "\x1b[0;92;40m"}};  // blink bit ignored
  for (auto& c : cases) {
    char out[64];
    int n = pc_sgr(-1, pc_style_of(c.attr, 0), 0, out);
    EXPECT_EQ(std::string(out, n), c.sgr) << std::hex << int(c.attr);
  }
  char out[64];
  int n = pc_sgr(pc_style_of(0x07, 0), pc_style_of(0x0F, 0), 0, out);
  EXPECT_EQ(std::string(out, n), "\x1b[97m");  // only what changed
  n = pc_sgr(pc_style_of(0x07, 0), pc_style_of(0x17, 0), 0, out);
  EXPECT_EQ(std::string(out, n), "\x1b[44m");
  EXPECT_EQ(pc_sgr(pc_style_of(0x07, 0), pc_style_of(0x07, 0), 0, out), 0);
}

TEST(Attributes, MonochromeRules) {
  struct {
    uint8_t attr;
    int style;
  } cases[] = {{0x70, PC_MONO_REVERSE},
               {0x78, PC_MONO_REVERSE | PC_MONO_BOLD},
               {0x0F, PC_MONO_BOLD},
               {0x01, PC_MONO_UNDERLINE},
               {0x09, PC_MONO_UNDERLINE | PC_MONO_BOLD},
               {0x00, PC_MONO_BLANK},
               {0x07, 0},
               {0x17, 0},
               {0x1F, PC_MONO_BOLD}};
  for (auto& c : cases) EXPECT_EQ(pc_style_of(c.attr, 1), c.style) << std::hex << int(c.attr);
  char out[64];
  int n = pc_sgr(0, PC_MONO_REVERSE | PC_MONO_BOLD, 1, out);
  EXPECT_EQ(std::string(out, n), "\x1b[1;7m");
  n = pc_sgr(PC_MONO_REVERSE | PC_MONO_BOLD, PC_MONO_UNDERLINE, 1, out);
  EXPECT_EQ(std::string(out, n), "\x1b[22;4;27m");
}

TEST(Attributes, CursorKinds) {
  struct {
    uint8_t start, end;
    int mode, kind;
  } cases[] = {{6, 7, 3, PC_CURSOR_UNDERLINE},    {0, 7, 3, PC_CURSOR_BLOCK},
               {4, 7, 3, PC_CURSOR_UNDERLINE},    {3, 7, 3, PC_CURSOR_BLOCK},
               {11, 12, 7, PC_CURSOR_UNDERLINE},  {0, 14, 7, PC_CURSOR_BLOCK},
               {6, 7, 7, PC_CURSOR_BLOCK},        {0x10, 0, 3, PC_CURSOR_HIDDEN},
               {0x20, 0x20, 3, PC_CURSOR_HIDDEN}, {0x26, 0x27, 7, PC_CURSOR_HIDDEN}};
  for (auto& c : cases)
    EXPECT_EQ(pc_cursor_kind(c.start, c.end, c.mode), c.kind) << int(c.start) << "," << int(c.end);
}

TEST(Refresh, FirstRefreshPaintsEverythingThenNothingUntilAChange) {
  tst_reset();
  pc_refresh();
  std::string all = sent();
  EXPECT_EQ(all.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_GE(all.size(), 2000u);
  pc_test_clear_output();
  pc_refresh();
  EXPECT_EQ(sent(), "");
}

TEST(Refresh, OneChangedCellSendsAMoveTheCellAndTheCursor) {
  tst_reset();
  settle();
  put(10, 5, 'X', 0x07);
  pc_refresh();
  EXPECT_EQ(sent(), "\x1b[5;10HX\x1b[H");
}

TEST(Refresh, TypingAtTheCursorSendsOnlyTheCharacter) {
  tst_reset();
  pc_bios_set_cursor(0, 4, 9);
  settle();
  put(10, 5, 'a', 0x07);
  pc_bios_set_cursor(0, 4, 10);
  pc_refresh();
  EXPECT_EQ(sent(), "a");
}

// Back on the same row: Backspace over a typed character is the short form on both moves; farther
// back a count while it is shorter than an address; the row's start a carriage return.
TEST(Refresh, MovesBackOnTheSameRowAreShort) {
  struct {
    int blank_col, cursor_col;  // 1-based, row 5; the cursor was at column 11
    const char* want;
  } cases[] = {{10, 10, "\b \b"},
               {8, 8, "\x1b[3D \b"},
               {2, 2, "\x1b[9D \b"},
               {10, 1, "\b \r"},
               {1, 1, "\r \r"}};
  for (auto& c : cases) {
    tst_reset();
    put(c.blank_col, 5, 'x', 0x07);
    pc_bios_set_cursor(0, 4, 10);
    settle();
    put(c.blank_col, 5, ' ', 0x07);
    pc_bios_set_cursor(0, 4, static_cast<int16_t>(c.cursor_col - 1));
    pc_refresh();
    EXPECT_EQ(sent(), c.want) << c.blank_col << "," << c.cursor_col;
  }
}

TEST(Refresh, AttributeChangesOnlyWhereTheyDiffer) {
  tst_reset();
  pc_bios_set_cursor_shape(0x20, 0);
  settle();
  put(1, 3, 'A', 0x70);
  put(2, 3, 'B', 0x70);
  put(3, 3, 'C', 0x07);
  pc_refresh();
  EXPECT_EQ(sent(), "\x1b[3H\x1b[30;47mAB\x1b[37;40mC");
  // a blank in another foreground on the same background needs no change
  pc_test_clear_output();
  put(4, 3, ' ', 0x0F);
  pc_refresh();
  EXPECT_EQ(sent(), " ");
}

TEST(Refresh, ShortGapsAreRewrittenLongOnesSkipped) {
  tst_reset();
  pc_bios_set_cursor_shape(0x20, 0);
  settle();
  put(1, 2, 'A', 0x07);
  put(3, 2, 'B', 0x07);   // one unchanged blank between: rewritten
  put(40, 2, 'C', 0x07);  // far on: a forward move
  pc_refresh();
  EXPECT_EQ(sent(), "\x1b[2HA B\x1b[36CC");
}

// The cursor's shape, and the cursor shown again after it was hidden; the Linux console has its
// own shapes and is shown the cursor after every one.
TEST(Refresh, CursorShapes) {
  struct {
    const char* term;  // null: the fallbacks
    const char *block, *underline;
  } cases[] = {{nullptr, "\x1b[5C\x1b[2 q\x1b[?25h", "\x1b[4 q"},
               {"linux", "\x1b[5C\x1b[?6c\x1b[?25h", "\x1b[?2c\x1b[?25h"}};
  for (auto& c : cases) {
    tst_reset();
    if (c.term) pc_terminfo_read(c.term, &pc_termcaps);
    settle();
    pc_bios_set_cursor_shape(0x20, 0);
    pc_refresh();
    EXPECT_EQ(sent(), "\x1b[?25l");
    pc_test_clear_output();
    pc_bios_set_cursor_shape(0, 7);
    pc_bios_set_cursor(0, 0, 5);
    pc_refresh();
    EXPECT_EQ(sent(), c.block);
    pc_test_clear_output();
    pc_bios_set_cursor_shape(6, 7);
    pc_refresh();
    EXPECT_EQ(sent(), c.underline);
  }
}

TEST(Refresh, BoxCharactersAndMode7) {
  tst_reset();
  pc_test_force_mode7(1);
  pc_bios_set_cursor_shape(0x20, 0);
  settle();
  put(1, 1, '\xC4', 0x70);
  put(2, 1, 'Q', 0x00);  // not shown in mode 7
  put(3, 1, 'u', 0x01);
  pc_refresh();
  EXPECT_EQ(sent(), "\x1b[H\x1b[7m\xE2\x94\x80\x1b[27m \x1b[4mu");
}

TEST(Refresh, BellRingsWithTheNextRefresh) {
  tst_reset();
  settle();
  pc_dos_putch(7);
  EXPECT_EQ(sent(), "");
  pc_refresh();
  EXPECT_EQ(sent(), "\x07");
}

TEST(Refresh, KeyWaitRefreshesFirst) {
  tst_reset();
  settle();
  put(1, 2, 'Z', 0x07);
  EXPECT_TRUE(tst_run([] { pc_dos_getch(); }));
  EXPECT_NE(sent().find('Z'), std::string::npos);
}

// A locale without UTF-8: line and box characters (single and double alike) go out in the
// terminal's line-drawing set, switched on and off around them; every other character outside
// ASCII as the nearest ASCII. No byte of 80h or above is ever sent.
TEST(Refresh, WithoutUtf8TheLineDrawingSetAndTheNearestAscii) {
  struct Case {
    bool line_set;    // the terminal has smacs, rmacs and acsc
    const char* row;  // what row 2 sends for the cells below
  } cases[] = {{true,
                "\x1b[2HA\x0elqk\x0f"
                "e\x0el\x0f"
                "C\x0ex\x0f"
                "o"},
               {false, "\x1b[2HA+-+e+C|o"}};
  const uint8_t cells[] = {'A', 0xDA, 0xC4, 0xBF, 0x82, 0xC9, 0x80, 0xBA, 0x01};
  for (const Case& c : cases) {
    tst_reset();
    pc_termcaps.ascii = 1;
    if (c.line_set) {
      std::strcpy(pc_termcaps.seq[PC_CAP_SMACS], "\x0e");
      std::strcpy(pc_termcaps.seq[PC_CAP_RMACS], "\x0f");
      std::strcpy(pc_termcaps.seq[PC_CAP_ENACS], "\x1b)0");
      for (char l : std::string("lqkxmjtuvwn")) pc_termcaps.acsc[static_cast<uint8_t>(l)] = l;
    }
    pc_bios_set_cursor_shape(0x20, 0);
    pc_refresh();  // the full paint makes the set available first
    EXPECT_EQ(sent().substr(11, 3) == "\x1b)0", c.line_set);
    pc_test_clear_output();
    for (int i = 0; i < 9; i++) put(1 + i, 2, static_cast<char>(cells[i]), 0x07);
    pc_refresh();
    EXPECT_EQ(sent(), c.row) << c.line_set;
    // A full paint of every code: ASCII bytes only, and the set is off at the end.
    for (int i = 0; i < 256; i++) put(1 + i % 80, 3 + i / 80, static_cast<char>(i), 0x07);
    pc_test_clear_output();
    pc_refresh();
    std::string all = sent();
    for (unsigned char b : all) EXPECT_LT(b, 0x80) << c.line_set;
    if (c.line_set) {
      EXPECT_EQ(all.rfind('\x0f') > all.rfind('\x0e'), true);
    }
  }
}

// A child draws on the screen its parent left (the shared adapter) and ends; the parent puts its
// own screen back. After a child that ended through the layer, whose last refresh is what the
// terminal shows, only the changed cells are sent, as by any other refresh; after one that was
// killed the terminal's contents are unknown and everything is painted.
TEST(Refresh, AfterAChildOnlyTheChangedCells) {
  struct {
    const char* name;
    bool child_draws, child_ends;
  } cases[] = {{"a child with a screen", true, true},
               {"a child without a screen (the print program)", false, true},
               {"a child killed", true, false}};
  for (auto& c : cases) {
    tst_reset();
    auto page = [](const char* title, uint8_t attr) {
      for (int row = 1; row <= 25; row++)
        for (int col = 1; col <= 80; col++) put(col, row, ' ', 0x07);
      for (int i = 0; title[i]; i++) put(1 + i, 1, title[i], 0x70);
      for (int row = 3; row <= 22; row++) {
        char text[81];
        std::snprintf(text, sizeof text, "%2d  %s line %d ..........", row, title, row - 2);
        for (int i = 0; text[i]; i++) put(2 + i, row, text[i], attr);
        put(70, row, '\xB3', 0x07);
      }
    };
    auto box = [](const char* text) {
      for (int row = 9; row <= 13; row++)
        for (int col = 9; col <= 37; col++)
          put(col, row,
              row == 9 || row == 13   ? '\xC4'
              : col == 9 || col == 37 ? '\xB3'
                                      : ' ',
              0x70);
      for (int i = 0; text[i]; i++) put(12 + i, 11, text[i], 0x70);
    };
    page("FORM 1040", 0x1F);
    settle();
    std::vector<uint8_t> parent(pc_video_memory(), pc_video_memory() + PC_VIDEO_BYTES);
    box("SWITCHING");
    pc_term_before_child();
    if (c.child_draws) {
      page("SCHEDULE C", 0x1E);
      pc_bios_set_cursor(0, 14, 40);
      pc_refresh();
      box("SWITCHING");  // its last screen; the killed child never sends it
      if (c.child_ends) pc_refresh();
    }
    if (c.child_ends) pc_term_child_end();
    pc_test_clear_output();
    // what a diff of the parent's screen against the child's needs
    static PcAdapter copy;
    copy = *pc_adapter;
    std::memcpy(copy.cells, parent.data(), PC_VIDEO_BYTES);
    copy.cursor_row = 2;
    copy.cursor_col = 5;
    static char out[PC_RENDER_MAX];
    size_t needed = pc_render(&copy, out);

    pc_term_after_child();
    std::memcpy(pc_video_memory(), parent.data(), PC_VIDEO_BYTES);
    pc_bios_set_cursor(0, 2, 5);
    pc_refresh();
    std::string all = sent();
    EXPECT_EQ(tst_line(1).substr(0, 9), "FORM 1040") << c.name;
    if (c.child_ends) {
      EXPECT_EQ(all.find("\x1b[2J"), std::string::npos) << c.name;
      EXPECT_LE(all.size(), needed * 12 / 10) << c.name << ": " << all.size() << " for " << needed;
    } else {
      EXPECT_EQ(all.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u) << c.name;
      EXPECT_GE(all.size(), 2000u) << c.name;
    }
  }
}
