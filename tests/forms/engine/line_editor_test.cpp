// The line editor, through the screen as the user sees it.
#include "tests/forms/engine/engine_fixture.h"

namespace {

struct Edit {
  int key;
  std::string text;
};

// Edits text in a field at (5, 3) of the base window; with figure 1 the text is a figure, which a
// typed first key replaces.
Edit edit(const char* start, int width, const std::string& keys, int read_only = 0,
          int figure = 0) {
  char buf[64] = {};
  std::strcpy(buf, start);
  tst_keys(keys);
  Edit e{-1, ""};
  win_gotoxy(5, 3);
  const int16_t w = static_cast<int16_t>(width), ro = static_cast<int16_t>(read_only);
  tst_run([&] {
    e.key = figure ? form_edit_line_keys(buf, w, 0, 0x70, ro, FORM_LINE_END_KEYS, 1)
                   : form_edit_line(buf, w, 0, 0x70, ro);
  });
  e.text = buf;
  return e;
}
Edit edit_figure(const char* start, const std::string& keys) { return edit(start, 10, keys, 0, 1); }

}  // namespace

using LineEditor = EngineTest;

TEST_F(LineEditor, FillIsRemovedAndTypingReplacesIt) {
  Edit e = edit("__________", 10, "{Enter}");
  EXPECT_EQ(e.key, KEY_ENTER);
  EXPECT_EQ(e.text, "");
  e = edit("A_B", 10, "{Enter}");
  EXPECT_EQ(e.text, "AB");
  e = edit("____", 10, "1234.56{Enter}");
  EXPECT_EQ(e.text, "1234.56");
  EXPECT_EQ(tst_text_at(5, 3, 10), "1234.56   ");
  EXPECT_TRUE(tst_attr_run(5, 3, 10, 0x70));
}

TEST_F(LineEditor, OvertypeInsertDeleteAndBackspace) {
  EXPECT_EQ(edit("abcdef", 10, "XY{Enter}").text, "XYcdef");
  EXPECT_EQ(edit("abcdef", 10, "{Ins}XY{Enter}").text, "XYabcdef");
  EXPECT_EQ(edit("abcdef", 10, "{Del}{Del}{Enter}").text, "cdef");
  Edit e = edit("abcdef", 10, "{End}{Backspace}{Backspace}{Enter}");
  EXPECT_EQ(e.text, "abcd");
  EXPECT_EQ(tst_text_at(5, 3, 7), "abcd   ");
  EXPECT_EQ(edit("abcdef", 10, "{End}{Left}{Left}Z{Home}Y{Enter}").text, "YbcdZf");
  EXPECT_EQ(edit("abc", 10, "{Right}{Right}{Right}{Right}Q{Enter}").text, "abcQ");
  // In the middle: Del closes the gap on the screen, insert pushes the rest right.
  e = edit("abcdef", 10, "{Right}{Del}");
  EXPECT_EQ(tst_text_at(5, 3, 7), "acdef  ");
  EXPECT_EQ(tst_cursor().col, 6);
  e = edit("abcdef", 10, "{Right}{Ins}Z");
  EXPECT_EQ(tst_text_at(5, 3, 7), "aZbcdef");
  EXPECT_EQ(tst_cursor().col, 7);
}

TEST_F(LineEditor, FullFieldRingsTheBell) {
  int before = pc_test_bells();
  EXPECT_EQ(edit("abcde", 5, "{End}Z{Enter}").text, "abcde");
  EXPECT_EQ(pc_test_bells(), before + 1);
  EXPECT_EQ(edit("abcde", 5, "{Ins}Z{Enter}").text, "abcde");  // insert at the start, full field
  EXPECT_EQ(pc_test_bells(), before + 2);
}

TEST_F(LineEditor, TrailingBlanks) {
  // Blanks typed before the cursor stay; those after the cursor go at the next key.
  EXPECT_EQ(edit("", 10, "ab  {Enter}").text, "ab  ");
  EXPECT_EQ(edit("ab   ", 10, "{Right}{Enter}").text, "ab");
}

TEST_F(LineEditor, EndingKeys) {
  struct Case {
    const char* keys;
    int key;
  } cases[] = {{"{Esc}", KEY_ESC},     {"{Up}", KEY_UP},       {"{Down}", KEY_DOWN},
               {"{PgUp}", KEY_PGUP},   {"{PgDn}", KEY_PGDN},   {"{F1}", KEY_F1},
               {"{F4}", KEY_F4},       {"{Alt+M}", KEY_ALT_M}, {"{Alt+H}", KEY_ALT_H},
               {"{Alt+F}", KEY_ALT_F}, {"{Alt+C}", KEY_ALT_C}, {"{Alt+P}", KEY_ALT_P}};
  for (const Case& c : cases) {
    EXPECT_EQ(edit("ab", 10, std::string("x") + c.keys).key, c.key) << c.keys;
    EXPECT_EQ(edit("ab", 10, c.keys, 1).key, c.key) << c.keys << " read-only";
  }
  // Alt-N and Alt-T end the editing only where the caller's key set has them.
  EXPECT_EQ(edit("ab", 10, "{Alt+N}{Alt+T}{F2}{Tab}{Enter}").key, KEY_ENTER);
}

TEST_F(LineEditor, ReadOnlyRefusesTyping) {
  Edit e = edit("  1234", 10, "99{Del}{Backspace}{Ins}7{Enter}", 1);
  EXPECT_EQ(e.key, KEY_ENTER);
  EXPECT_EQ(e.text, "  1234");
  EXPECT_EQ(tst_text_at(5, 3, 10), "  1234    ");
}

TEST_F(LineEditor, WrapsOverTheWindowEdge) {
  char buf[32] = {};
  tst_keys("abcdef{Backspace}{Backspace}{Backspace}x{Enter}");
  win_gotoxy(77, 3);
  int key = -1;
  tst_run([&] { key = form_edit_line(buf, 20, 0, 0x70, 0); });
  EXPECT_EQ(key, KEY_ENTER);
  EXPECT_STREQ(buf, "abcx");
  EXPECT_EQ(tst_text_at(77, 3, 4), "abcx");
  EXPECT_EQ(tst_text_at(1, 4, 2), "  ");
}

// A key the editor does not list (Alt with a digit or a letter it has no use for, F2, F10, Tab,
// a control character, a byte from 128 up) leaves the edit as it was: the text, its trailing
// blanks, the cursor, and in a figure the first key still to come.
TEST_F(LineEditor, KeysItDoesNotListChangeNothing) {
  for (const char* other :
       {"{Alt+5}", "{Alt+1}", "{Alt+0}", "{Alt+Q}", "{F2}", "{F10}", "{Tab}", "{Ctrl+A}", "\x82"}) {
    const std::string k = other;
    EXPECT_EQ(edit("ABC", 10, "{End}" + k + "Z{Enter}").text, "ABCZ") << k;
    EXPECT_EQ(edit("ABC", 10, "{Right}" + k + "{Ins}Z{Enter}").text, "AZBC") << k;
    EXPECT_EQ(edit("ab   ", 10, k + "{Enter}").text, "ab   ") << k;
    edit("ABC", 10, "{End}" + k);
    EXPECT_EQ(tst_cursor().col, 8) << k;
    EXPECT_EQ(tst_text_at(5, 3, 10), "ABC       ") << k;
    EXPECT_EQ(edit_figure("     15000", "{End}{Backspace}" + k + "9{Enter}").text, "     15009")
        << k;
    EXPECT_EQ(edit_figure("     15000", k + "9{Enter}").text, "9") << k;
    EXPECT_EQ(edit_figure("     15000", k + k + "{Enter}").text, "     15000") << k;
  }
}
