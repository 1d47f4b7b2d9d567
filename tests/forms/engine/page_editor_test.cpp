// The page editor through the screen: drawing, entry, the amount and date checks, every box of
// the editor and of the field rules, the keys, the maps and Alt-P.
#include "tests/forms/engine/engine_fixture.h"
#include "forms/subform_pages.h"
#include "tests/forms/page_check.h"

namespace {

std::string pad(const std::string& s, size_t n) {
  return s + std::string(n > s.size() ? n - s.size() : 0, ' ');
}
int value_col(const FieldDef& f) { return f.col + static_cast<int>(std::strlen(f.label)) + 1; }

// A small page with the fields the Form 1040 pages do not have.
// clang-format off
const FieldDef TEST_PAGE[] = {
    {1, 1, "Medical ", form_return.sa_l1, 10, FD_O},                    // [0]
    {1, 2, "Job ", form_return.sa_l20_row1, 10, FD_O},                  // [1]
    {1, 3, "Child ", form_return.eic_l1_child1_name1, 19, FD_O},        // [2]
    {1, 4, "Placed ", form_section_2106.f2106_l12_v1, 8, FD_O},         // [3]
    {1, 5, "Relation ", form_return.eic_l1_child1_relation, 8, FD_O},   // [4]
    {1, 6, "A ST ", form_section_4684.f4684_a_st, 1, FD_O},             // [5]
    {1, 7, "A LT ", form_section_4684.f4684_a_lt, 1, FD_O},             // [6]
    {1, 8, "Percent ", form_section_2106.f2106_l33_v1, 9, FD_O},        // [7]
    {1, 9, "Note", form_empty_text, 0, FD_O},                           // [8]
    {1, 10, "Line 13 ", form_return.sch_d_net_gain, 10, FD_C},          // [9]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};
// clang-format on

// Runs a page of Form 1040 from a field (mode 1) with the keys; the result, -1 when it ran dry.
int run_1040(int page, int field, const std::string& keys) {
  form_page = static_cast<int16_t>(page);
  form_resume_field = static_cast<int16_t>(field);
  tst_keys(keys);
  return run_page(form_1040_pages[page], 1);
}
int run_test_page(int field, const std::string& keys) {
  form_resume_field = static_cast<int16_t>(field);
  tst_keys(keys);
  return run_page(TEST_PAGE, 1);
}

// The text of a box line: box interior (col, row), line at (c, r) of the box.
std::string box_text(int col, int row, int c, int r, size_t n) {
  return tst_text_at(col + c - 1, row + r - 1, static_cast<int>(n));
}

}  // namespace

using PageEditor = EngineTest;

TEST_F(PageEditor, DrawsPageTwoAsTheUserSeesIt) {
  form_page = 2;
  std::strcpy(form_return.wages_from_2106, "       500");
  EXPECT_EQ(run_page(form_1040_page2, 0), -1);
  const FieldDef& l7 = form_1040_page2[1];
  const FieldDef& l8a = form_1040_page2[6];
  // The first field is being edited: a bar in black on light grey, the fill removed.
  EXPECT_EQ(tst_line(3), pad(std::string(l7.label), 80));
  EXPECT_TRUE(tst_attr_run(value_col(l7), 3, 10, 0x70));
  EXPECT_EQ(tst_cursor().col, value_col(l7));
  EXPECT_EQ(tst_cursor().row, 3);
  // Other fields show the fill in the bright normal attribute; the slot keeps it.
  EXPECT_EQ(tst_line(6), pad(std::string(l8a.label) + " __________", 80));
  EXPECT_TRUE(tst_attr_run(value_col(l8a), 6, 10, 0x0F));
  EXPECT_STREQ(form_return.f1040_l8a, "__________");
  EXPECT_TRUE(tst_attr_run(1, 6, static_cast<int>(std::strlen(l8a.label)), 0x0F));  // heading
  EXPECT_TRUE(tst_attr_run(1, 7, 5, 0x20));  // ordinary label: black on green
  EXPECT_EQ(tst_line(1).substr(0, 6), "INCOME");
  // The two bands in black on light grey, with the wages added from Forms 2441 and 2106.
  EXPECT_EQ(tst_text_at(4, 4, 11), std::string(11, ' '));
  EXPECT_TRUE(tst_attr_run(4, 4, 10, 0x70));
  EXPECT_EQ(tst_text_at(5, 5, 10), "       500");
  EXPECT_EQ(form_return.wages_from_2441[0], 0);  // no fill in a band
  // The status line.
  std::string status = tst_line(25);
  EXPECT_EQ(status.substr(0, 46), " <Esc><F1>Report Alt+(F)orm(H)elp(M)enu(C)alc ");
  EXPECT_EQ(status.substr(48, 13), "FILE: NEW.X92");
  EXPECT_EQ(status.substr(67, 10), "FORM: 1040");
  EXPECT_TRUE(tst_attr_run(1, 25, 45, 0x02));
}

// The longest file name, eight characters and the extension, keeps a blank before "FORM:".
TEST_F(PageEditor, StatusLineKeepsABlankAfterTheLongestFileName) {
  std::strcpy(ret_file_name, "ABCDEFGH.X92");
  std::strcpy(form_name, "wrksht");
  form_page = 2;
  EXPECT_EQ(run_page(form_1040_page2, 0), -1);
  EXPECT_EQ(tst_line(25).substr(48), "FILE: ABCDEFGH.X92 FORM: wrksht ");
}

TEST_F(PageEditor, MonochromeUsesNormalAndHighlight) {
  pc_test_force_mode7(1);
  win_video_init();
  win_init_base();
  win_load_rect();
  form_page = 2;
  EXPECT_EQ(run_page(form_1040_page2, 0), -1);
  EXPECT_TRUE(tst_attr_run(1, 7, 5, 0x07));
  EXPECT_TRUE(tst_attr_run(value_col(form_1040_page2[1]), 3, 10, 0x70));
  EXPECT_TRUE(tst_attr_run(1, 25, 45, 0x70));
}

// Every colour set of the tables: the label, the value and the edit bar, in colour and monochrome.
namespace {
char set_values[9][10];
// clang-format off
const FieldDef COLOUR_PAGE[] = {
    {1, 1, "Ord", set_values[0], 4, FD_O},  {1, 2, "Hdg", set_values[1], 4, FD_B},
    {1, 3, "Cmp", set_values[2], 4, FD_C},  {1, 4, "CmB", set_values[3], 4, FD_CB},
    {1, 5, "Wks", set_values[4], 4, FD_W},  {1, 6, "Pre", set_values[5], 4, FD_P},
    {1, 7, "Bnd", set_values[6], 9, FD_S},  {1, 8, "Nbd", set_values[7], 9, FD_N},
    {1, 9, "Top", set_values[8], 4, FD_T},  FD_END,
};
// clang-format on
struct SetColours {
  const char* set;
  uint8_t label, edit;            // colour mode; a band's label is its bar
  uint8_t mono_label, mono_edit;  // monochrome
};
// clang-format off
const SetColours SET_COLOURS[] = {
    {"O", 0x20, 0x70, 0x07, 0x70},  {"B", 0x0F, 0x30, 0x0F, 0x70}, {"C", 0x30, 0x70, 0x07, 0x70},
    {"CB", 0x0F, 0x30, 0x0F, 0x70}, {"W", 0x70, 0x70, 0x07, 0x70}, {"P", 0x20, 0x07, 0x07, 0x70},
    {"S", 0x02, 0, 0x70, 0},        {"N", 0x70, 0, 0x70, 0},       {"T", 0x02, 0x70, 0x07, 0x70},
};
// clang-format on
}  // namespace

TEST_F(PageEditor, ColourSetsInColourAndMonochrome) {
  for (int mono = 0; mono < 2; mono++) {
    for (int edited = 0; edited < 9; edited++) {
      engine_reset();
      if (mono) {
        pc_test_force_mode7(1);
        win_video_init();
        win_init_base();
        win_load_rect();
      }
      std::memset(set_values, 0, sizeof set_values);
      std::strcpy(set_values[6], "band");
      std::strcpy(set_values[7], "wages");
      form_resume_field = static_cast<int16_t>(edited);
      EXPECT_EQ(run_page(COLOUR_PAGE, 1), -1);
      const SetColours& c = SET_COLOURS[edited];
      int band = form_is_band(&COLOUR_PAGE[edited]);
      if (band) {
        // The cursor never stops on a band: the first field after the two bands is edited.
        EXPECT_EQ(form_field_index, 8) << c.set;
        uint8_t bar = mono ? c.mono_label : c.label;
        EXPECT_TRUE(tst_attr_run(1, edited + 1, 9, bar)) << c.set << " mono " << mono;
        EXPECT_EQ(tst_text_at(1, edited + 1, 10), edited == 6 ? "Bnd band  " : "Nbd wages ");
        EXPECT_EQ(set_values[edited][0], edited == 6 ? 'b' : 'w');  // no fill in a band
        continue;
      }
      EXPECT_EQ(form_field_index, edited) << c.set;
      for (int i = 0; i < 9; i++) {
        if (form_is_band(&COLOUR_PAGE[i])) continue;
        const SetColours& o = SET_COLOURS[i];
        EXPECT_TRUE(tst_attr_run(1, i + 1, 3, mono ? o.mono_label : o.label))
            << o.set << " label, mono " << mono;
        if (i == edited) {
          EXPECT_TRUE(tst_attr_run(5, i + 1, 4, mono ? o.mono_edit : o.edit))
              << o.set << " edit bar, mono " << mono;
          EXPECT_EQ(tst_text_at(5, i + 1, 4), "    ") << o.set;  // the fill taken away
        } else {
          EXPECT_TRUE(tst_attr_run(5, i + 1, 4, 0x0F)) << o.set << " value, mono " << mono;
          EXPECT_EQ(tst_text_at(5, i + 1, 4), "____") << o.set;
        }
      }
    }
  }
}

TEST_F(PageEditor, AmountsAreRoundedAndRightJustified) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"1234.56", "      1235"},   {"-12.6", "       -13"},      {"-12.4", "       -12"}, {"", ""},
      {"999999999", " 999999999"}, {"-999999999", "-999999999"}, {"  42  ", "        42"}};
  for (const Case& c : cases) {
    engine_reset();
    EXPECT_EQ(run_1040(2, 1, std::string(c.typed) + "{Enter}"), -1);
    EXPECT_STREQ(form_return.f1040_l7, c.stored) << c.typed;
    EXPECT_EQ(form_field_index, 6) << c.typed;  // the cursor went on to line 8a
    if (c.stored[0]) {
      EXPECT_EQ(tst_text_at(value_col(form_1040_page2[1]), 3, 10), c.stored);
    }
  }
}

// The number a text begins with is taken, up to the first blank; the rest is dropped, and the
// field shows what was taken.
TEST_F(PageEditor, TypingOverAFigureTakesTheNumberItBeginsWith) {
  struct Case {
    const char* before;
    const char* typed;
    const char* stored;  // null: the number box, the text kept
  } cases[] = {{"       600", "2600", "      2600"},
               {"      1234", "5", "         5"},
               {"", "12 -5", "        12"},
               {"", "1 000", "         1"},
               {"", "  -7.5  3", "        -8"},
               {"      1234", "-", nullptr},
               {"", "12abc", nullptr},
               {"", "48,250", nullptr},
               {"", "1.2.3 4", nullptr},
               {"", "12-5 4", nullptr},
               {"", ". 5", nullptr},
               {"", "1000000000 5", nullptr}};
  for (const Case& c : cases) {
    engine_reset();
    std::strcpy(form_return.f1040_l7, c.before);
    EXPECT_EQ(run_1040(2, 1, std::string(c.typed) + "{Enter}"), -1) << c.typed;
    if (c.stored) {
      EXPECT_STREQ(form_return.f1040_l7, c.stored) << c.before << " + " << c.typed;
      EXPECT_EQ(tst_text_at(value_col(form_1040_page2[1]), 3, 10), c.stored) << c.typed;
      EXPECT_EQ(form_field_index, 6) << c.typed;
      EXPECT_FALSE(tst_has("Not a valid number.")) << c.typed;
    } else {
      EXPECT_TRUE(tst_has("Not a valid number.")) << c.before << " + " << c.typed;
    }
  }
}

// The first key of an edit decides. A typed character (a blank too) clears the figure and starts
// the new one; an editing or moving key first edits the figure in place, as overtype always did:
// then 20000 typed from the field's start runs into the old 10000.
TEST_F(PageEditor, AFigureTypedOverAFigureReplacesIt) {
  struct Case {
    const char* before;
    const char* keys;
    const char* stored;  // null: the number box
  } cases[] = {{"     10000", "20000", "     20000"},
               {"     28000", "31000", "     31000"},
               {"      1234", "5", "         5"},
               {"    -28000", "-3", "        -3"},
               {"     10000", " 7", "         7"},
               {"__________", "75", "        75"},
               {"     10000", "{Home}20000", nullptr},
               {"     10000", "{Left}20000", nullptr},
               {"     10000", "{Right*5}2", "     20000"},
               {"     10000", "{End}{Backspace}5", "     10005"},
               {"     10000", "{Del*5}{Right}5", "     15000"},
               {"     10000", "{Ins}9", "     10000"},  // full field: the bell, nothing typed
               {"     10000", "{Ins}{Ins}20000", nullptr}};
  for (const Case& c : cases) {
    engine_reset();
    std::strcpy(form_return.f1040_l7, c.before);
    EXPECT_EQ(run_1040(2, 1, std::string(c.keys) + "{Enter}"), -1) << c.keys;
    if (c.stored) {
      EXPECT_STREQ(form_return.f1040_l7, c.stored) << c.before << " + " << c.keys;
      EXPECT_EQ(tst_text_at(value_col(form_1040_page2[1]), 3, 10), c.stored) << c.keys;
      EXPECT_FALSE(tst_has("Not a valid number.")) << c.keys;
    } else {
      EXPECT_TRUE(tst_has("Not a valid number.")) << c.before << " + " << c.keys;
      EXPECT_STREQ(form_return.f1040_l7, "2000010000") << c.keys;
    }
  }
  // On the screen the old figure goes with the first key; the cursor stands behind the new one.
  engine_reset();
  std::strcpy(form_return.f1040_l7, "     10000");
  run_1040(2, 1, "2");
  const int col = value_col(form_1040_page2[1]);
  EXPECT_EQ(tst_text_at(col, 3, 10), "2         ");
  EXPECT_TRUE(tst_attr_run(col, 3, 10, 0x70));
  EXPECT_EQ(tst_cursor().col, col + 1);
  // A figure pasted with Alt-P is a figure like any other.
  engine_reset();
  std::strcpy(calc_result, "     10000");
  EXPECT_EQ(run_1040(2, 1, "{Alt+P}20000{Enter}"), -1);
  EXPECT_STREQ(form_return.f1040_l7, "     20000");
}

// Text, date and box fields keep overtype: what is typed replaces the characters under it only.
TEST_F(PageEditor, TextDateAndBoxFieldsKeepOvertype) {
  struct Case {
    int field;
    char* slot;
    const char* before;
    const char* keys;
    const char* stored;
  } cases[] = {{2, form_return.eic_l1_child1_name1, "ANNABEL", "MA", "MANABEL"},
               {3, form_section_2106.f2106_l12_v1, "12/31/91", "03", "03/31/91"},
               {4, form_return.eic_l1_child1_relation, "SONNY", "DA", "DANNY"},
               {7, form_section_2106.f2106_l33_v1, "50.00", "7", "  70.0000"},
               {5, form_section_4684.f4684_a_st, "x", "X", "X"}};
  for (const Case& c : cases) {
    engine_reset();
    std::strcpy(c.slot, c.before);
    EXPECT_EQ(run_test_page(c.field, std::string(c.keys) + "{Enter}"), -1) << c.before;
    EXPECT_STREQ(c.slot, c.stored) << c.before << " + " << c.keys;
  }
}

// After an edit whose rule recomputes, the computed fields of the page show the new figures at
// once: Schedule EIC line 5 cleared, then line 6 left, shows line 7 and the credits recomputed.
TEST_F(PageEditor, ComputedFieldsShowTheFiguresOfTheLastRecompute) {
  std::strcpy(form_return.eic_l1_child1_name1, "ANN");
  std::strcpy(form_return.f1040_l7, "      5000");  // line 4
  std::strcpy(form_return.eic_l2, "      1000");
  std::strcpy(form_return.eic_l7, "      6000");  // as the last recompute left it
  form_resume_field = 8;                          // line 5
  EXPECT_EQ(run_page(form_sch_eic_page3, 1), -1);
  EXPECT_EQ(tst_stale_computed_field(form_sch_eic_page3), "");
  tst_keys("{Del*10}{Enter}{Enter}");  // line 5 cleared, line 6 left as it is
  form_resume_field = 8;
  EXPECT_EQ(run_page(form_sch_eic_page3, 1), -1);
  EXPECT_EQ(util_slot_amount(form_return.eic_l7), 5000);
  EXPECT_FALSE(form_slot_blank(form_return.eic_l8));
  EXPECT_EQ(tst_stale_computed_field(form_sch_eic_page3), "") << tst_dump();
}

TEST_F(PageEditor, NumberBoxStepsBackAndKeepsTheText) {
  for (const char* bad : {"1,234", "1000000000", "9999999999", "12-5", "1.2.3", "5e3", "-"}) {
    engine_reset();
    int bells = pc_test_bells();
    EXPECT_EQ(run_1040(2, 1, std::string(bad) + "{Enter}"), -1) << bad;
    EXPECT_EQ(box_text(5, 5, 2, 2, 19), "Not a valid number.") << bad;
    EXPECT_EQ(box_text(5, 5, 3, 4, 17), "< PRESS ANY KEY >");
    EXPECT_EQ(tst_attr(4, 4), 0x70);  // frame in the field attribute
    EXPECT_EQ(pc_test_bells(), bells + 1);
    EXPECT_FALSE(tst_cursor().visible);
    // A key closes it (an extended key whole); Enter then comes back to the same field with the
    // text unchanged.
    engine_reset();
    EXPECT_EQ(run_1040(2, 1, std::string(bad) + "{Enter}{F4}"), -1);
    EXPECT_FALSE(tst_has("Not a valid number."));
    EXPECT_EQ(form_field_index, 1);
    EXPECT_STREQ(form_return.f1040_l7, bad);
  }
}

TEST_F(PageEditor, EscSkipsEveryCheck) {
  EXPECT_EQ(run_1040(2, 1, "1,2{Esc}"), FC_ESC);
  EXPECT_STREQ(form_return.f1040_l7, "1,2");
  EXPECT_FALSE(tst_has("Not a valid number."));
  EXPECT_EQ(form_field_index, 1);
}

TEST_F(PageEditor, DateCheckOnlyOnDateFields) {
  EXPECT_EQ(run_test_page(3, "12/31{Enter}"), -1);
  EXPECT_EQ(box_text(30, 4, 2, 2, 34), "Invalid date: number-number-number");
  EXPECT_EQ(box_text(30, 4, 2, 3, 34), "          or: number/number/number");
  EXPECT_EQ(box_text(30, 4, 6, 4, 24), "       < PRESS ANY KEY >");
  engine_reset();
  EXPECT_EQ(run_test_page(3, "12/31{Enter}{Enter}"), -1);
  EXPECT_EQ(form_field_index, 3);
  engine_reset();
  EXPECT_EQ(run_test_page(3, "12/31/92{Enter}"), -1);
  EXPECT_EQ(form_field_index, 4);
  engine_reset();
  EXPECT_EQ(run_test_page(3, "{Enter}"), -1);  // an empty date passes
  EXPECT_EQ(form_field_index, 4);
  // The relationship column of Schedule EIC is text.
  engine_reset();
  EXPECT_EQ(run_test_page(4, "son{Enter}"), -1);
  EXPECT_FALSE(tst_has("Invalid date"));
  EXPECT_EQ(form_field_index, 5);
  EXPECT_STREQ(form_return.eic_l1_child1_relation, "son");
}

// Every box of the field rules: shown where and as the table says, closed by a key.
struct RuleBoxCase {
  const char* name;
  int page;  // -1: the test page
  int field;
  const char* typed;
  void (*setup)();
  int col, row;  // box interior, where win_open puts it
  int width, height;
  int line_c, line_r;  // one line of it
  const char* line;
  bool refuses;
  bool bell;
};

// clang-format off
const RuleBoxCase RULE_BOXES[] = {
    {"yes and no", 0, 12, "x", [] { std::strcpy(form_return.f1040_campaign_you_no, "x"); },
     41, 4, 24, 4, 2, 2, "You entered yes AND no", true, true},
    {"two statuses", 0, 17, "x", [] { std::strcpy(form_return.filing_head, "X"); },
     15, 16, 33, 4, 2, 2, "You entered TWO filing statuses", true, true},
    {"spouse exemption", 1, 3, "x", [] { std::strcpy(form_return.filing_single, "x"); },
     18, 4, 36, 5, 2, 3, "if your filing status is single.  ", true, true},
    {"bad box", 1, 1, "-", nullptr,
     18, 4, 30, 5, 2, 2, "Please enter  X (or x) only.", true, true},
    {"bad ssn", 0, 5, "123-456-789", nullptr,
     5, 5, 27, 4, 2, 1, "  Not a valid SS number.", true, true},
    {"dependent", 4, 5, "x", [] { std::strcpy(form_return.f1040_l6a, "x"); },
     15, 7, 41, 7, 2, 5, "box or change the EXEMPTIONS box at 6a", true, true},
    {"medical", -1, 0, "5000", nullptr,
     18, 2, 33, 6, 2, 2, "ALLOWABLE DEDUCTION for medical", false, false},
    {"job expenses", -1, 1, "800", nullptr,
     18, 2, 38, 7, 2, 2, "ALLOWABLE DEDUCTION for most job", false, false},
    {"eic status", -1, 2, "ANN", [] { std::strcpy(form_return.filing_separate, "x"); },
     18, 2, 42, 7, 2, 5, "see if you qualify as head of household.", false, true},
    {"capital loss", 2, 13, "-1500", [] { std::strcpy(form_return.sch_d_net_gain, "     -2000"); },
     18, 14, 48, 11, 2, 8, "Any excess may be carried over to 1993.", true, true},
    {"two methods", -1, 6, "x", [] { std::strcpy(form_section_4684.f4684_a_st, "x"); },
     41, 4, 24, 4, 2, 2, "You entered TWO methods", true, true},
    {"bad percentage", -1, 7, "-1000", nullptr,
     5, 5, 20, 4, 2, 2, "Not a valid number.", true, true},
    {"bad date", -1, 3, "12/31", nullptr,
     30, 4, 36, 4, 2, 3, "          or: number/number/number", true, true},
};
// clang-format on

TEST_F(PageEditor, EveryRuleBoxIsShownAndClosed) {
  for (const RuleBoxCase& c : RULE_BOXES) {
    for (int closed = 0; closed < 2; closed++) {
      engine_reset();
      if (c.setup) c.setup();
      int bells = pc_test_bells();
      std::string keys = std::string(c.typed) + "{Enter}" + (closed ? "{F4}" : "");
      int r = c.page < 0 ? run_test_page(c.field, keys) : run_1040(c.page, c.field, keys);
      EXPECT_EQ(r, -1) << c.name;
      std::string line = box_text(c.col, c.row, c.line_c, c.line_r, std::strlen(c.line));
      if (!closed) {
        EXPECT_EQ(line, c.line) << c.name << "\n" << tst_dump();
        EXPECT_EQ(tst_text_at(c.col - 1, c.row - 1, 1), "\xDA") << c.name;
        EXPECT_EQ(tst_text_at(c.col + c.width, c.row + c.height, 1), "\xD9") << c.name;
        EXPECT_EQ(pc_test_bells() > bells, c.bell) << c.name;
        EXPECT_FALSE(tst_cursor().visible) << c.name;
      } else {
        EXPECT_NE(line, c.line) << c.name << ": still open";
        // Refused, Enter brings the cursor to the same field; else it moved on.
        int expect = c.field;
        if (!c.refuses) {
          const FieldDef* t = c.page < 0 ? TEST_PAGE : form_1040_pages[c.page];
          expect = c.field + 1;
          while (!form_is_visitable(&t[expect])) expect++;
        }
        EXPECT_EQ(form_field_index, expect) << c.name;
        EXPECT_TRUE(tst_cursor().visible) << c.name;
      }
    }
  }
}

TEST_F(PageEditor, SpouseExemptionAllowedWhenFilingSeparately) {
  std::strcpy(form_return.filing_separate, "x");
  EXPECT_EQ(run_1040(1, 3, "x{Enter}"), -1);
  EXPECT_FALSE(tst_has("Can't claim exemption"));
  EXPECT_EQ(form_field_index, 6);
}

TEST_F(PageEditor, PercentageIsFormattedInNine) {
  EXPECT_EQ(run_test_page(7, ".5{Enter}"), -1);
  EXPECT_STREQ(form_section_2106.f2106_l33_v1, "   0.5000");
  EXPECT_EQ(tst_text_at(10, 8, 9), "   0.5000");
}

// A rule on a computed field shows its box and the cursor moves on, never back onto the field.
TEST_F(PageEditor, RuleOnAComputedFieldMovesOn) {
  std::strcpy(form_return.sch_d_net_gain, "     -4000");
  EXPECT_EQ(run_1040(2, 12, "{Enter}"), -1);
  EXPECT_TRUE(tst_has("Your capital loss exceeds the maximum allowed."));
  engine_reset();
  std::strcpy(form_return.sch_d_net_gain, "     -4000");
  EXPECT_EQ(run_1040(2, 12, "{Enter}{Enter}"), -1);
  EXPECT_EQ(form_field_index, 13);
  engine_reset();
  std::strcpy(form_return.sch_d_net_gain, "     -4000");
  EXPECT_EQ(run_1040(2, 12, "{Up}{Enter}"), -1);
  EXPECT_EQ(form_field_index, 11);
}

// The medical box with the health insurance box over it, when the recomputation leaves some.
namespace {
void add_health_insurance() { std::strcpy(form_return.ws_seh_not_deducted, "       350"); }
PageRuleAction medical_rules[32];
FieldRuleCode medical_rule(char*, int16_t, int16_t) { return RULE_INFO_MEDICAL; }
}  // namespace

TEST_F(PageEditor, MedicalBoxWithHealthInsuranceBox) {
  int n = 0;
  for (const PageRuleAction* a = FORM_MAIN_EDITOR.rules; a->code; a++) {
    medical_rules[n] = *a;
    if (a->code == RULE_INFO_MEDICAL) medical_rules[n].before = add_health_insurance;
    n++;
  }
  medical_rules[n] = PageRuleAction{};
  PageEditorSetup setup = FORM_MAIN_EDITOR;
  setup.rules = medical_rules;
  setup.check_field = medical_rule;
  std::strcpy(form_return.sa_l4, "      1234");
  tst_keys("5000{Enter}");
  int bells = pc_test_bells();
  EXPECT_TRUE(tst_run([&] { form_page_editor(&setup, TEST_PAGE, 0); }));
  EXPECT_EQ(box_text(18, 2, 12, 5, 10), "      1234");
  EXPECT_EQ(pc_test_bells(), bells);  // the medical box is silent
  // One key later the health insurance box stands over it, with its bell.
  engine_reset();
  std::strcpy(form_return.sa_l4, "      1234");
  tst_keys("5000{Enter}{Enter}");
  bells = pc_test_bells();
  EXPECT_TRUE(tst_run([&] { form_page_editor(&setup, TEST_PAGE, 0); }));
  EXPECT_EQ(box_text(9, 9, 2, 7, 51), "allowed as a deduction on the 1040.  The amount is:");
  EXPECT_EQ(box_text(9, 9, 12, 9, 10), "       350");
  EXPECT_EQ(pc_test_bells(), bells + 1);
  EXPECT_EQ(box_text(18, 2, 2, 2, 20), "ALLOWABLE DEDUCTION ");  // the medical box still there
  // A key closes both.
  engine_reset();
  std::strcpy(form_return.sa_l4, "      1234");
  tst_keys("5000{Enter}{Enter}{Enter}");
  EXPECT_TRUE(tst_run([&] { form_page_editor(&setup, TEST_PAGE, 0); }));
  EXPECT_FALSE(tst_has("ALLOWABLE DEDUCTION"));
  EXPECT_FALSE(tst_has("You have self-employed"));
  EXPECT_EQ(form_field_index, 1);
}

TEST_F(PageEditor, KeysThatLeaveThePage) {
  struct Case {
    const char* keys;
    int result;
  } cases[] = {{"{F1}", FC_REPORT},   {"{Alt+C}", FC_CALC},      {"{Alt+M}", FC_MENU},
               {"{Esc}", FC_ESC},     {"{PgUp}", FC_PGUP},       {"{PgDn}", FC_PGDN},
               {"{Alt+F}", FC_ALT_F}, {"{Alt+H}", FC_HELP_TOPIC}};
  for (const Case& c : cases) {
    engine_reset();
    EXPECT_EQ(run_1040(2, 1, std::string("12") + c.keys), c.result) << c.keys;
    EXPECT_EQ(form_field_index, 1) << c.keys;
    if (c.result != FC_ESC) {
      EXPECT_STREQ(form_return.f1040_l7, "        12") << c.keys;
    }
  }
  EXPECT_EQ(help_request.first_page, 1);
  engine_reset();
  EXPECT_EQ(run_1040(0, 3, "{Alt+H}"), FC_HELP_MENU);
  // The checks come first: the box, then the key takes effect, the cursor kept on the field.
  engine_reset();
  EXPECT_EQ(run_1040(1, 1, "-{F1}{Enter}"), FC_REPORT);
  EXPECT_EQ(form_field_index, 1);
  // Up after a box that refuses the field: the field is edited again.
  engine_reset();
  EXPECT_EQ(run_1040(2, 7, "1,2{Up}{Enter}"), -1);
  EXPECT_EQ(form_field_index, 7);
}

// A field a box refuses keeps the cursor whichever key left it: a key that opens something over
// the page (the report, calculator, menu, a form, help) returns with the cursor on the field, and
// a key that would move it off (to another field or page) edits the field again.
TEST_F(PageEditor, ARefusedFieldKeepsTheCursorWhicheverKeyLeftIt) {
  struct Key {
    const char* key;
    bool returns;
  };
  const Key keys[] = {{"{F1}", true},    {"{Alt+C}", true},  {"{Alt+M}", true}, {"{Alt+F}", true},
                      {"{Alt+H}", true}, {"{Enter}", false}, {"{Down}", false}, {"{Up}", false},
                      {"{PgUp}", false}, {"{PgDn}", false}};
  for (const RuleBoxCase& c : RULE_BOXES) {
    if (!c.refuses) continue;
    for (const Key& k : keys) {
      engine_reset();
      if (c.setup) c.setup();
      const std::string typed = std::string(c.typed) + k.key + "{Space}";  // a key closes the box
      const int result =
          c.page < 0 ? run_test_page(c.field, typed) : run_1040(c.page, c.field, typed);
      const FieldDef& f = (c.page < 0 ? TEST_PAGE : form_1040_pages[c.page])[c.field];
      EXPECT_EQ(result >= 0, k.returns) << c.name << " " << k.key;
      EXPECT_EQ(form_field_index, c.field) << c.name << " " << k.key;
      EXPECT_NE(std::string(f.value).find(c.typed), std::string::npos) << c.name << " " << k.key;
      if (!k.returns) {
        EXPECT_EQ(tst_cursor().row, f.row) << c.name << " " << k.key;
        EXPECT_EQ(tst_cursor().col, value_col(f)) << c.name << " " << k.key << "\n" << tst_dump();
      }
    }
  }
}

TEST_F(PageEditor, MovingPastTheEnds) {
  form_page = 2;
  tst_keys("{Down}");
  EXPECT_EQ(run_page(form_1040_page2, 4), FC_DOWN);
  EXPECT_EQ(form_field_index, 23);  // one beyond the end record (22 records)
  engine_reset();
  form_page = 2;
  tst_keys("{Up}");
  EXPECT_EQ(run_page(form_1040_page2, 0), FC_UP);
  EXPECT_EQ(form_field_index, -1);
  engine_reset();
  EXPECT_EQ(run_1040(2, 1, "{Enter}{Enter}{Up}"), -1);
  EXPECT_EQ(form_field_index, 6);  // line 7 -> 8a (bands and labels skipped) -> 8b -> back to 8a
  engine_reset();
  EXPECT_EQ(run_1040(2, 1, "{F4}"), -1);
  EXPECT_EQ(form_field_index, 1);
}

TEST_F(PageEditor, ComputedFieldsRefuseTyping) {
  std::strcpy(form_return.filing_single, "x");
  std::strcpy(form_return.f1040_l54, "       250");  // a refund of 250
  EXPECT_EQ(run_1040(6, 11, "99{Del}{Enter}"), -1);
  EXPECT_STREQ(form_return.f1040_l62, "       250");
  EXPECT_EQ(form_field_index, 12);
}

TEST_F(PageEditor, StartFieldIsAlwaysAFieldOfThePage) {
  struct Case {
    int mode;
    int start;
    int expect;
  } cases[] = {{0, 0, 1},   {1, 500, 1},  {1, -7, 1},  {1, 3, 6}, {1, 22, 1},
               {1, 18, 18}, {2, 1000, 1}, {2, 12, 12}, {4, 0, 18}};
  for (const Case& c : cases) {
    engine_reset();
    form_page = 2;
    form_resume_field = static_cast<int16_t>(c.start);
    form_sub_resume_field = static_cast<int16_t>(c.start);
    EXPECT_EQ(run_page(form_1040_page2, static_cast<int16_t>(c.mode)), -1);
    EXPECT_EQ(form_field_index, c.expect) << "mode " << c.mode << " start " << c.start;
  }
  // The last field of page 4 (mode 4), the Deductions heading as the first.
  engine_reset();
  form_page = 4;
  EXPECT_EQ(run_page(form_1040_page4, 4), -1);
  EXPECT_EQ(form_field_index, 16);
  engine_reset();
  form_page = 4;
  EXPECT_EQ(run_page(form_1040_page4, 0), -1);
  EXPECT_EQ(form_field_index, 0);
  EXPECT_STREQ(form_empty_text, "");  // stripped for the edit
}

TEST_F(PageEditor, TableWithoutEndRecord) {
  static FieldDef no_end[FORM_MAX_RECORDS];
  for (auto& f : no_end) f = FieldDef{1, 1, "x", form_empty_text, 0, FD_O};
  EXPECT_EQ(run_page(no_end, 0), FC_NO_END_RECORD);
}

TEST_F(PageEditor, AltPPastesIntoEditableAmountsOnly) {
  std::strcpy(calc_result, "   1234.50");
  EXPECT_EQ(run_1040(2, 1, "{Alt+P}{Enter}"), -1);
  EXPECT_STREQ(form_return.f1040_l7, "      1235");
  // Not into a text field, nor a computed amount.
  engine_reset();
  std::strcpy(calc_result, "   1234.50");
  EXPECT_EQ(run_1040(6, 15, "{Alt+P}{Enter}"), -1);
  EXPECT_STREQ(form_return.f1040_occupation, "");
  engine_reset();
  std::strcpy(calc_result, "   1234.50");
  std::strcpy(form_return.filing_single, "x");
  std::strcpy(form_return.f1040_l54, "         7");  // a refund of 7
  EXPECT_EQ(run_1040(6, 11, "{Alt+P}{Enter}"), -1);
  EXPECT_STREQ(form_return.f1040_l62, "         7");
  // Never more than the field's width.
  engine_reset();
  std::strcpy(calc_result, "12345678901");
  EXPECT_EQ(run_1040(2, 1, "{Alt+P}{Esc}"), FC_ESC);
  EXPECT_STREQ(form_return.f1040_l7, "");
}

// Alt-F and Alt-H act on the field just edited, even after a box refused it.
TEST_F(PageEditor, MapsUseTheEditedField) {
  EXPECT_EQ(run_1040(2, 6, "1,2{Alt+F}{Enter}"), FC_SCH_B_INTEREST);
  EXPECT_EQ(form_field_index, 6);
  engine_reset();
  EXPECT_EQ(run_1040(2, 6, "1,2{Alt+H}{Enter}"), FC_HELP_TOPIC);
  EXPECT_EQ(help_request.first_page, 2);
  engine_reset();
  EXPECT_EQ(run_1040(4, 0, "{Alt+F}"), FC_SCH_A);
  engine_reset();
  form_sch_a_marker = 'A';
  EXPECT_EQ(run_1040(2, 6, "{Alt+F}"), FC_FORM_2106);
  // The payments of page 6 have line help too.
  struct Help {
    int field, page;
  } helps[] = {{1, 17}, {4, 17}, {5, 17}, {7, 18}, {9, 18}};
  for (const Help& h : helps) {
    engine_reset();
    EXPECT_EQ(run_1040(6, h.field, "{Alt+H}"), FC_HELP_TOPIC) << h.field;
    EXPECT_EQ(help_request.first_page, h.page) << h.field;
  }
  engine_reset();
  EXPECT_EQ(run_1040(6, 11, "{Alt+H}"), FC_HELP_MENU);
}

TEST(PageMaps, AltFAndAltHTables) {
  struct F {
    int page, index, code;
  } fs[] = {{2, 6, FC_SCH_B_INTEREST}, {2, 8, FC_SCH_B_DIVIDENDS}, {2, 11, FC_SCH_C},
            {2, 12, FC_SCH_D},         {3, 1, FC_SCH_E},           {3, 9, FC_IRA_WORKSHEET},
            {4, 0, FC_SCH_A},          {5, 4, FC_FORM_2441},       {6, 5, FC_SCH_EIC},
            {2, 1, FC_ALT_F},          {0, 0, FC_ALT_F},           {6, 6, FC_ALT_F}};
  form_sch_a_marker = ' ';
  for (const F& f : fs) {
    form_page = static_cast<int16_t>(f.page);
    EXPECT_EQ(form_alt_f_code(static_cast<int16_t>(f.index)), f.code) << f.page << "/" << f.index;
  }
  form_sch_a_marker = 'A';
  form_page = 2;
  EXPECT_EQ(form_alt_f_code(1), FC_FORM_4684);
  EXPECT_EQ(form_alt_f_code(5), FC_FORM_3903);
  EXPECT_EQ(form_alt_f_code(6), FC_FORM_2106);
  form_sch_a_marker = ' ';
  struct H {
    int page, first, last, help;
  } hs[] = {{2, 1, 1, 1},   {2, 6, 8, 2},    {2, 9, 11, 3},   {2, 12, 14, 4},  {2, 15, 16, 5},
            {2, 17, 18, 6}, {3, 1, 1, 6},    {3, 3, 4, 6},    {3, 5, 5, 7},    {3, 6, 7, 8},
            {3, 9, 12, 9},  {3, 13, 15, 10}, {4, 11, 11, 14}, {4, 12, 15, 15}, {4, 16, 17, 16},
            {5, 1, 2, 11},  {5, 4, 4, 12},   {5, 6, 6, 12},   {5, 8, 12, 13},  {6, 1, 1, 17},
            {6, 4, 5, 17},  {6, 7, 9, 18}};
  int listed = 0;
  for (const H& h : hs) {
    form_page = static_cast<int16_t>(h.page);
    for (int i = h.first; i <= h.last; i++, listed++)
      EXPECT_EQ(form_alt_h_page(static_cast<int16_t>(i)), h.help);
  }
  int found = 0;
  for (int p = 0; p < 7; p++) {
    form_page = static_cast<int16_t>(p);
    for (int i = 0; i < 50; i++)
      if (form_alt_h_page(static_cast<int16_t>(i)) >= 0) found++;
  }
  EXPECT_EQ(found, listed);  // nothing else has line help (pages 0 and 1 none)
}

// The automatic worksheets: a code that replaces the ending key, except for the keys it keeps.
TEST_F(PageEditor, WorksheetCodesAndTheEndingKey) {
  EXPECT_EQ(run_1040(4, 5, "x{Enter}"), FC_AUTO_WS_DEPENDENT);
  engine_reset();
  EXPECT_EQ(run_1040(4, 5, "x{Up}"), -1);
  EXPECT_EQ(form_field_index, 4);
  engine_reset();
  EXPECT_EQ(run_1040(4, 5, "x{F1}"), FC_AUTO_WS_DEPENDENT);
  engine_reset();
  std::strcpy(ws_dependent_dont_show, "X");
  EXPECT_EQ(run_1040(4, 5, "x{Enter}"), -1);
  // Social security benefits: 102, also on F1.
  engine_reset();
  EXPECT_EQ(run_1040(3, 5, "9000{F1}"), FC_AUTO_WS_SOCIAL_SECURITY);
  EXPECT_STREQ(form_return.f1040_l21a, "      9000");
  engine_reset();
  EXPECT_EQ(run_1040(3, 5, "0{Enter}"), -1);
  // Business income: 101, but F1 and the Alt keys keep their meaning.
  struct Case {
    const char* keys;
    int result;
  } cases[] = {{"{Enter}", FC_AUTO_WS_SE_HEALTH},
               {"{Down}", FC_AUTO_WS_SE_HEALTH},
               {"{PgDn}", FC_AUTO_WS_SE_HEALTH},
               {"{F1}", FC_REPORT},
               {"{Alt+C}", FC_CALC},
               {"{Alt+M}", FC_MENU},
               {"{Alt+F}", FC_SCH_C},
               {"{Alt+H}", FC_HELP_TOPIC}};
  for (const Case& c : cases) {
    engine_reset();
    std::strcpy(form_return.sch_c_net_profit, "      5000");  // line 12 as Schedule C gives it
    EXPECT_EQ(run_1040(2, 11, c.keys), c.result) << c.keys;
  }
}

TEST_F(PageEditor, PaymentsRedrawRefundAndAmountOwed) {
  std::strcpy(form_return.filing_single, "x");
  std::strcpy(form_return.f1040_l7, "     20000");
  EXPECT_EQ(run_1040(6, 1, "9000{Enter}"), -1);
  EXPECT_EQ(tst_text_at(45, 15, 10), pad(form_return.f1040_l62, 10));
  EXPECT_EQ(tst_text_at(45, 17, 10), pad(form_return.f1040_l64, 10));
  EXPECT_TRUE(tst_attr_run(45, 15, 10, 0x0F));
}

// ---- Current figures -------------------------------------------------------------------------

namespace {

// What the summary report would show for a slot: the return recomputed once more must leave it as
// it is.
std::string fresh_text(const char* slot) {
  std::string now = slot;
  tax_recompute_all();
  return now == slot ? "" : "holds [" + now + "], a recompute gives [" + std::string(slot) + "]";
}

struct FiguresCase {
  const char* what;
  const FieldDef* page;
  int16_t page_number;  // form_page for a Form 1040 page
  void (*arrange)();
  int16_t field;     // where the cursor starts (mode 1)
  const char* keys;  // "" : the page is only drawn
  const char* slot;  // a computed slot of the page
  long want;         // its figure afterwards; -1: some figure above 0
};

void expect_current(const FiguresCase& c) {
  SCOPED_TRACE(c.what);
  engine_reset();
  c.arrange();
  form_page = c.page_number;
  form_resume_field = c.field;
  tst_keys(c.keys);
  EXPECT_EQ(run_page(c.page, 1), -1);
  if (c.want >= 0)
    EXPECT_EQ(util_slot_amount(c.slot, 11), c.want) << c.slot;
  else
    EXPECT_GT(util_slot_amount(c.slot, 11), 0) << c.slot;
  EXPECT_EQ(tst_stale_computed_field(c.page), "") << tst_dump();
  EXPECT_EQ(fresh_text(c.slot), "");
}

}  // namespace

// An edit that the editor and the rules accept recomputes the return, whatever the field, and the
// page's computed fields show the result before the next key.
TEST_F(PageEditor, EveryAcceptedEditShowsCurrentFiguresAtOnce) {
  // clang-format off
  const FiguresCase cases[] = {
      {"Schedule EIC line 5 cleared: line 7", form_sch_eic_page3, 0,
       [] {
         form_active_eic = 1;
         std::strcpy(form_return.eic_l1_child1_name1, "ANN");
         std::strcpy(form_return.f1040_l7, "     10000");  // line 4
         std::strcpy(form_return.eic_l2, "      1000");
       },
       8, "{Del*10}{Enter}", form_return.eic_l7, 10000},
      {"Form 3903 line 1: line 3", form_3903_page0, 0,
       [] {
         form_active_3903 = 1;
         std::strcpy(form_section_3903.f3903_l2, "        10");
       },
       3, "50{Enter}", form_section_3903.f3903_l3, 40},
      {"Form 2106 line 2: line 6", form_2106_page0, 0,
       [] { form_active_2106 = 1; },
       13, "300{Enter}", form_section_2106.f2106_l6_a, 300},
      {"Form 1040 line 63: the refund", form_1040_page6, 6,
       [] {
         std::strcpy(form_return.filing_single, "x");
         std::strcpy(form_return.f1040_l7, "     20000");
         std::strcpy(form_return.f1040_l54, "      9000");
         tax_recompute_all();
         std::strcpy(form_return.f1040_l54, "     10000");   // as a load leaves it
       },
       12, "500{Enter}", form_return.f1040_l62, -1},
  };
  // clang-format on
  for (const FiguresCase& c : cases) {
    if (c.want >= 0) {
      expect_current(c);
      continue;
    }
    // The refund of line 62 moves down by the amount applied to 1993 (as F1 gives it).
    engine_reset();
    c.arrange();
    std::strcpy(form_return.f1040_l63, "");
    tax_recompute_all();
    FiguresCase known = c;
    known.want = util_slot_amount(c.slot, 11) - 500;
    ASSERT_GT(known.want, 0);
    expect_current(known);
  }
}

// Every page is drawn after a recompute: figures typed elsewhere (or loaded) show at once.
TEST_F(PageEditor, EveryPageIsDrawnAfterARecompute) {
  // clang-format off
  const FiguresCase cases[] = {
      {"line 7 changed on page 2: page 6 owes", form_1040_page6, 6,
       [] {
         std::strcpy(form_return.filing_single, "x");
         std::strcpy(form_return.f1040_l7, "     20000");
         std::strcpy(form_return.f1040_l54, "      5000");
         tax_recompute_all();
         std::strcpy(form_return.f1040_l7, "     40000");
       },
       1, "", form_return.f1040_l64, -1},
      {"Schedule EIC line 4 takes line 7", form_sch_eic_page3, 0,
       [] {
         form_active_eic = 1;
         std::strcpy(form_return.eic_l1_child1_name1, "ANN");
         std::strcpy(form_return.f1040_l7, "      9000");
       },
       4, "", form_return.eic_l7, 9000},
      {"Form 3903 line 3", form_3903_page0, 0,
       [] {
         form_active_3903 = 1;
         std::strcpy(form_section_3903.f3903_l1, "        50");
         std::strcpy(form_section_3903.f3903_l2, "        20");
       },
       3, "", form_section_3903.f3903_l3, 30},
  };
  // clang-format on
  for (const FiguresCase& c : cases) expect_current(c);
}
