// The same page editor with another program's data: its own cursor globals, rule callback, boxes,
// key results, width-8 rule and line-editor keys, and no maps (as the schedules program sets it up).
#include "tests/forms/engine/engine_fixture.h"

namespace {

// The editor reaches these through the pointers in OTHER, so the tests can read the cursor here
// after a run.
int16_t other_index, other_resume;
// Field width plus the NUL: 8 + 1, 8 + 1 and 10 + 1.
char amount8[9], sold[9], price[11];

// clang-format off
const BoxDef BOX_LONG = {15, 4, 50, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                         {{2, 2, "Dates entered indicate long term holding period."}, {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_NUMBER = {5, 5, 20, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                           {{2, 2, "Not a valid number."}, {0, 0, nullptr}}};
// clang-format on

FieldRuleCode other_rules(char* text, int16_t, int16_t) {
  if (text == sold && std::strcmp(text, "12/31/92") == 0) return RULE_LONG_TERM_DATES;
  return RULE_REDRAW;
}

// clang-format off
const PageRuleAction OTHER_RULES[] = {
    {RULE_BAD_NUMBER, &BOX_NUMBER, 1, 1, nullptr, nullptr, nullptr},
    {RULE_BAD_DATE, &BOX_NUMBER, 1, 0, nullptr, nullptr, nullptr},
    {RULE_LONG_TERM_DATES, &BOX_LONG, 0, 0, nullptr, nullptr, nullptr},
    {0, nullptr, 0, 0, nullptr, nullptr, nullptr},
};
// clang-format on

// clang-format off
const PageKey OTHER_KEYS[] = {
    {KEY_ESC, PK_RETURN, FC_ESC, nullptr},      {KEY_PGUP, PK_LEAVE, FC_PGUP, nullptr},
    {KEY_PGDN, PK_LEAVE, FC_PGDN, nullptr},     {KEY_ENTER, PK_NEXT, 0, nullptr},
    {KEY_DOWN, PK_NEXT, 0, nullptr},            {KEY_UP, PK_PREV, 0, nullptr},
    {KEY_F1, PK_RETURN, FC_REPORT, nullptr},    {KEY_F4, PK_RETURN, KEY_F4, nullptr},
    {KEY_ALT_C, PK_RETURN, FC_CALC, nullptr},   {KEY_ALT_N, PK_RETURN, KEY_ALT_N, nullptr},
    {KEY_ALT_T, PK_RETURN, KEY_ALT_T, nullptr}, {KEY_ALT_P, PK_PASTE, 0, nullptr},
    {0, PK_STAY, 0, nullptr},
};
// clang-format on

// clang-format off
const uint8_t OTHER_END_KEYS[] = {KEY_UP,    KEY_DOWN,  KEY_PGUP,  KEY_PGDN,  KEY_F1,
                                  KEY_F4,    KEY_ALT_M, KEY_ALT_H, KEY_ALT_F, KEY_ALT_C,
                                  KEY_ALT_P, KEY_ALT_N, KEY_ALT_T, 0};
// clang-format on

int16_t other_width8(const FieldDef* f) { return f->value == sold ? WIDTH8_DATE : WIDTH8_AMOUNT; }

// clang-format off
const PageEditorSetup OTHER = {&other_index, &other_resume, nullptr, other_rules, OTHER_RULES,
                              OTHER_KEYS,   other_width8,  OTHER_END_KEYS, nullptr, nullptr};
// clang-format on

// clang-format off
const FieldDef OTHER_PAGE[] = {
    {1, 2, "Amount ", amount8, 8, FD_O},   // [0]
    {1, 3, "Sold ", sold, 8, FD_O},        // [1]
    {1, 4, "Price ", price, 10, FD_O},     // [2]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};
// clang-format on

struct VariantTest : EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    other_index = other_resume = 0;
    amount8[0] = sold[0] = price[0] = 0;
    // Must follow the base set-up, which zeroes it. 99 is a marker that shows whether the editor
    // wrote to the wrong cursor.
    form_field_index = 99;
  }
  // Stays -1 when the keys run out before the editor returns. Field texts and cursor are kept from
  // one run to the next within a test.
  int run(int16_t mode, const std::string& keys) {
    tst_keys(keys);
    int r = -1;
    tst_run([&] { r = form_page_editor(&OTHER, OTHER_PAGE, mode); });
    return r;
  }
};

}  // namespace

TEST_F(VariantTest, OwnKeyResults) {
  EXPECT_EQ(run(0, "{Alt+N}"), KEY_ALT_N);
  EXPECT_EQ(run(0, "{Alt+T}"), KEY_ALT_T);
  EXPECT_EQ(run(0, "{F4}"), KEY_F4);
  EXPECT_EQ(run(0, "{F1}"), FC_REPORT);
  // Alt-F, Alt-H and Alt-M only put the cursor back into the field.
  EXPECT_EQ(run(0, "{Down}{Alt+F}{Alt+H}{Alt+M}"), -1);
  EXPECT_EQ(other_index, 1);
  EXPECT_EQ(form_field_index, 99);  // the main program's cursor is not touched
}

TEST_F(VariantTest, WidthEightAmountsAndDates) {
  EXPECT_EQ(run(0, "12.6{Enter}"), -1);
  EXPECT_STREQ(amount8, "      13");
  EXPECT_EQ(other_index, 1);
  EXPECT_EQ(run(1, "{Esc}"), FC_ESC);  // mode 1 from other_resume (0)
  other_resume = 1;
  EXPECT_EQ(run(1, "12/31{Enter}{Enter}"), -1);
  EXPECT_EQ(other_index, 1);  // the date box refused the field
  EXPECT_EQ(run(0, "1,5{Enter}"), -1);
  EXPECT_TRUE(tst_has("Not a valid number."));
}

// An 8-wide amount is a figure: typing replaces it; a date is overtyped.
TEST_F(VariantTest, AnEightWideAmountIsReplacedADateOvertyped) {
  std::strcpy(amount8, "    1234");
  std::strcpy(sold, "12/31/91");
  EXPECT_EQ(run(0, "5678{Enter}03{Enter}"), -1);
  EXPECT_STREQ(amount8, "    5678");
  EXPECT_STREQ(sold, "03/31/91");
}

TEST_F(VariantTest, InformingBoxLetsTheCursorMoveOn) {
  other_resume = 1;
  // With one Enter the box stays open and can be looked for; the next run adds the Enter that
  // closes it.
  EXPECT_EQ(run(1, "12/31/92{Enter}"), -1);
  EXPECT_TRUE(tst_has("Dates entered indicate long term holding period."));
  EXPECT_EQ(run(1, "12/31/92{Enter}{Enter}"), -1);
  EXPECT_EQ(other_index, 2);
  // No mode 2 of its own: it starts at the first field.
  EXPECT_EQ(run(2, ""), -1);
  EXPECT_EQ(other_index, 0);
}
