// The schedule pages as the user sees them: drawing, typing, the editor's and the rules' boxes,
// page turns, the keys of the page loop and the reports.
#include "tests/annex/program/annex_fixture.h"
#include "tests/forms/page_check.h"

namespace {

struct PagesTest : AnnexTest {
  void SetUp() override {
    AnnexTest::SetUp();
    fixture_fill(form_return, {{"file_name", "SAMPLE.X92"},
                               {"first_name", "PAT Q"},
                               {"last_name", "SAMPLE"},
                               {"ssn", "123-45-6789"}});
  }
};

std::string pad(const std::string& s, size_t n) { return s + std::string(n - s.size(), ' '); }

}  // namespace

TEST_F(PagesTest, PageC1IsDrawnWithTheReturnsNameAndTheStatusLine) {
  EXPECT_EQ(run_session(REQUEST_SCH_C, ""), -1);
  EXPECT_EQ(tst_line(1),
            pad(" SCHEDULE C     PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION      1992 * 09", 80));
  EXPECT_EQ(tst_text_at(1, 3, 40), " Name on 1040 PAT Q               SAMPLE");
  EXPECT_EQ(tst_text_at(59, 3, 15), "SSN 123-45-6789");
  // An empty field shows its fill.
  EXPECT_EQ(tst_text_at(1, 5, 44), " A.  Main Business Activity: _______________");
  EXPECT_EQ(std::string(sch_c_data.sc_a_business), std::string(15, '_'));
  std::string status = tst_line(25);
  EXPECT_EQ(status.substr(1, 44), "<Esc>Exit   <F1>Report    ALT+(F)orm (C)alc ");
  EXPECT_EQ(status.substr(46, 11), "FORM: Sch C");
  EXPECT_EQ(status.substr(59, 16), "FILE: SAMPLE.X92");
  EXPECT_TRUE(tst_attr_run(1, 25, 44, 0x02));  // the band's colours
  EXPECT_TRUE(cursor_on(record_of(sch_page_c1, sch_c_data.sc_first_name)));
  // A name already in the schedule is kept.
  annex_reset();
  fixture_fill(form_return, {{"first_name", "PAT Q"}});
  fixture_fill(sch_c_data, {{"sc_first_name", "PATRICIA"}});
  run_session(REQUEST_SCH_C, "");
  EXPECT_STREQ(sch_c_data.sc_first_name, "PATRICIA");
}

TEST_F(PagesTest, AmountTypedOnPageC2IsRoundedAndTheSessionEndsWithEsc) {
  EXPECT_EQ(run_session(REQUEST_SCH_C, "{PgDn}1234.56{Enter}{Esc}"), SCH_EXIT_EDITED);
  EXPECT_STREQ(sch_c_data.sc_l1, "      1235");
  EXPECT_EQ(tst_text_at(value_col(*record_of(sch_page_c2, sch_c_data.sc_l1)), 6, 10), "      1235");
  // A text that is no number: the number box, and the cursor comes back to the field.
  annex_reset();
  run_session(REQUEST_SCH_C, "{PgDn}1,234{Enter}");
  EXPECT_EQ(tst_text_at(6, 6, 19), "Not a valid number.");
  annex_reset();
  run_session(REQUEST_SCH_C, "{PgDn}1,234{Enter}{Space}");
  EXPECT_FALSE(tst_has("Not a valid number."));
  EXPECT_TRUE(cursor_on(record_of(sch_page_c2, sch_c_data.sc_l1)));
  EXPECT_STREQ(sch_c_data.sc_l1, "1,234");
  // The number the text begins with, up to the first blank.
  annex_reset();
  std::strcpy(sch_c_data.sc_l1, "       600");
  run_session(REQUEST_SCH_C, "{PgDn}2600{Enter}");
  EXPECT_STREQ(sch_c_data.sc_l1, "      2600");
  EXPECT_FALSE(tst_has("Not a valid number."));
}

// A figure typed over a figure replaces it: the amounts and the line 48 percentage; an editing
// or moving key first edits it in place, and a date keeps overtype.
TEST_F(PagesTest, AFigureTypedOverAFigureReplacesIt) {
  struct Case {
    int16_t request;
    const char* to_field;  // keys from the first page to the field
    char* slot;
    const char* before;
    const char* keys;
    const char* stored;
    // clang-format off
  } cases[] = {
      {REQUEST_SCH_C, "{PgDn}", sch_c_data.sc_l1, "     28000", "31000", "     31000"},
      {REQUEST_SCH_C, "{PgDn}", sch_c_data.sc_l1, "     28000", "{Right*5}3", "     38000"},
      {REQUEST_SCH_D, "{PgDn*8}{Enter}{Enter}", sch_d_data.sd_l48, "12.5000", "5", " 5.0000"},
      {REQUEST_SCH_D, "{PgDn*8}{Enter}{Enter}", sch_d_data.sd_l48, "12.5000", "{Right*3}7",
       "12.7000"},
      {REQUEST_SCH_D, "{PgDn}{Enter}", sch_d_data.sd_l1a[0].acquired, "01/15/91", "03",
       "03/15/91"},
  };
  // clang-format on
  for (const Case& c : cases) {
    annex_reset();
    std::strcpy(c.slot, c.before);
    run_session(c.request, std::string(c.to_field) + c.keys + "{Enter}");
    EXPECT_STREQ(c.slot, c.stored) << c.before << " + " << c.keys << "\n" << tst_dump();
    EXPECT_FALSE(tst_has("Not a valid number.")) << c.keys;
  }
}

// Keys that move from the first field of a page to the field of the slot.
std::string downs_to(const FieldDef* table, const char* slot) {
  int n = 0;
  for (const FieldDef* f = table; f->col && f->value != slot; f++) n += form_is_visitable(f);
  return "{Down*" + std::to_string(n) + "}";
}

// A refused figure keeps the cursor whichever key left it: the report, the calculator and the
// page keys of the loop come back to it, the keys that move edit it again (line 6, after the
// computed line 5).
TEST_F(PagesTest, ARefusedFieldKeepsTheCursorWhicheverKeyLeftIt) {
  struct Case {
    const char* key;
    const char* after;  // what closes the report or the calculator
  };
  const Case cases[] = {{"{F1}", "{Space}"}, {"{Alt+C}", "n{Enter}{Esc}"},
                        {"{F4}", ""},        {"{Alt+N}", ""},
                        {"{Alt+T}", ""},     {"{Enter}", ""},
                        {"{Down}", ""},      {"{Up}", ""},
                        {"{PgUp}", ""},      {"{PgDn}", ""}};
  for (const Case& c : cases) {
    annex_reset();
    run_session(REQUEST_SCH_C, "{PgDn}" + downs_to(sch_page_c2, sch_c_data.sc_l6) + "1,234" +
                                   c.key + "{Space}" + c.after);
    EXPECT_FALSE(tst_has("Not a valid number.")) << c.key;
    EXPECT_TRUE(tst_has(" PART I   INCOME")) << c.key << "\n" << tst_dump();
    EXPECT_TRUE(cursor_on(record_of(sch_page_c2, sch_c_data.sc_l6))) << c.key << "\n" << tst_dump();
    EXPECT_STREQ(sch_c_data.sc_l6, "1,234") << c.key;
  }
}

// Every edit of an amount recomputes the schedule and the page shows it at once; every page is
// drawn from figures of the last edit (utilities typed on page C3, then page C4).
TEST_F(PagesTest, PagesShowTheFiguresOfTheLastEdit) {
  run_session(REQUEST_SCH_C, "{PgDn}1000{Enter}");
  EXPECT_EQ(util_slot_amount(sch_c_data.sc_l3), 1000);
  EXPECT_EQ(tst_stale_computed_field(sch_page_c2), "") << tst_dump();

  annex_reset();
  fixture_fill(sch_c_data, {{"sc_l1", "20000"}, {"sc_l8", "13000"}});
  sch_compute_c();
  run_session(REQUEST_SCH_C,
              "{PgDn}{PgDn}" + downs_to(sch_page_c3, sch_c_data.sc_l25) + "500{Enter}{PgDn}");
  EXPECT_EQ(util_slot_amount(sch_c_data.sc_l28), 13500);
  EXPECT_EQ(tst_stale_computed_field(sch_page_c4), "") << tst_dump();
  EXPECT_TRUE(tst_has("     13500")) << tst_dump();
  EXPECT_TRUE(tst_has("      6500")) << tst_dump();  // line 31
}

// A page is drawn from the figures as they are now, even when the field left was text, which
// recomputes nothing: a part whose totals are stale (as a file of an earlier run may hold them)
// shows current ones.
TEST_F(PagesTest, EveryPageIsDrawnAfterARecompute) {
  fixture_fill(sch_c_data, {{"sc_l1", "20000"}, {"sc_l3", "1"}, {"sc_l7", "1"}});
  run_session(REQUEST_SCH_C, "{PgDn}");
  EXPECT_EQ(tst_stale_computed_field(sch_page_c2), "") << tst_dump();
  EXPECT_EQ(util_slot_amount(sch_c_data.sc_l7), 20000);
}

// The yes-and-no box after marking both boxes of question I; Enter stays on the box just marked.
TEST_F(PagesTest, YesAndNoBoxStepsBackToTheBoxJustMarked) {
  fixture_fill(sch_c_data, {{"sc_i_yes", "x"}});
  run_session(REQUEST_SCH_C, "{Enter*18}x{Enter}");
  EXPECT_EQ(tst_text_at(42, 5, 22), "You entered yes AND no");
  EXPECT_EQ(tst_text_at(44, 6, 17), "< PRESS ANY KEY >");
  EXPECT_FALSE(tst_cursor().visible);
  annex_reset();
  fixture_fill(sch_c_data, {{"sc_i_yes", "x"}});
  run_session(REQUEST_SCH_C, "{Enter*18}x{Enter}{Space}");
  EXPECT_FALSE(tst_has("You entered yes AND no"));
  EXPECT_TRUE(cursor_on(record_of(sch_page_c1, sch_c_data.sc_i_no)));
  EXPECT_STREQ(sch_c_data.sc_i_no, "x");
}

// "Other" marked as the accounting method and as the inventory method: one box each, no
// conflict, and the cursor moves on.
TEST_F(PagesTest, OtherMethodOnLinesFAndGIsTwoBoxes) {
  run_session(REQUEST_SCH_C, "{Enter*10}x{Enter}{Enter}{Enter}x{Enter}");
  EXPECT_FALSE(tst_has("You entered TWO methods")) << tst_dump();
  EXPECT_TRUE(cursor_on(record_of(sch_page_c1, sch_c_data.sc_g_na)));
  EXPECT_STREQ(sch_c_data.sc_f_other, "x");
  EXPECT_STREQ(sch_c_data.sc_g_other, "x");
  EXPECT_EQ(tst_text_at(value_col(*record_of(sch_page_c1, sch_c_data.sc_f_other)), 11, 1), "x");
  EXPECT_EQ(tst_text_at(value_col(*record_of(sch_page_c1, sch_c_data.sc_g_other)), 14, 1), "x");
}

// A percentage its 7-character form refuses (negative or above 99.9999): the bell, "00.0000" and
// the cursor back on line 48; an accepted one moves on.
TEST_F(PagesTest, RefusedPercentageBringsTheCursorBack) {
  const FieldDef* l48 = record_of(sch_page_d9, sch_d_data.sd_l48);
  const char* refused[] = {"-5", "150"};
  for (const char* typed : refused) {
    annex_reset();
    run_session(REQUEST_SCH_D, std::string("{PgDn*8}{Enter}{Enter}") + typed + "{Enter}");
    EXPECT_EQ(pc_test_bells(), 1) << typed;
    EXPECT_EQ(tst_text_at(value_col(*l48), 8, 7), "00.0000") << typed << "\n" << tst_dump();
    EXPECT_TRUE(cursor_on(l48)) << typed;
  }
  annex_reset();
  run_session(REQUEST_SCH_D, "{PgDn*8}{Enter}{Enter}12.5{Enter}");
  EXPECT_EQ(tst_text_at(value_col(*l48), 8, 7), "12.5000");
  EXPECT_TRUE(cursor_on(record_of(sch_page_d9, sch_d_data.sd_l49)));
}

// The captions of Schedule D name the lines of the 1992 form, as its print does.
TEST_F(PagesTest, ScheduleDCaptionsNameThe1992Lines) {
  struct Case {
    int pages_on;  // PgDn from page D1
    int row;
    const char* text;
    // clang-format off
  } cases[] = {
      {0, 18, "        the total of lines 1c and 9c, column(d), attach a statement"},
      {3, 20, "  9b Amounts from Sch D-1 ln 9b"},
      {3, 22, "  9c Total col(d),9a & 9b"},
      {5, 3, "   20 If line 19 is loss, enter smaller of:"},
      {5, 7, "  Use this part to figure your tax only if both lines 18 & 19 are gains and:"},
  };
  // clang-format on
  for (const Case& c : cases) {
    annex_reset();
    run_session(REQUEST_SCH_D, "{PgDn*" + std::to_string(c.pages_on) + "}");
    EXPECT_EQ(tst_text_at(1, c.row, static_cast<int>(std::strlen(c.text))), c.text) << tst_dump();
  }
}

TEST_F(PagesTest, DateSoldWithOneSeparatorGivesTheDateBox) {
  run_session(REQUEST_SCH_D, "{PgDn}{Enter}{Enter}12/31{Enter}");
  EXPECT_EQ(tst_text_at(31, 5, 34), "Invalid date: number-number-number");
  EXPECT_EQ(tst_text_at(31, 6, 34), "          or: number/number/number");
  annex_reset();
  run_session(REQUEST_SCH_D, "{PgDn}{Enter}{Enter}12/31{Enter}{Space}");
  EXPECT_FALSE(tst_has("Invalid date"));
  EXPECT_TRUE(cursor_on(record_of(sch_page_d2, sch_d_data.sd_l1a[0].sold)));
}

TEST_F(PagesTest, LongTermDatesInPartIInformAndTheCursorMovesOn) {
  run_session(REQUEST_SCH_D, "{PgDn}{Enter}03/15/91{Enter}03/16/92{Enter}");
  EXPECT_EQ(tst_text_at(16, 5, 48), "Dates entered indicate long term holding period.");
  EXPECT_EQ(tst_text_at(16, 6, 45), "   Enter long term gains & losses in Part II.");
  annex_reset();
  run_session(REQUEST_SCH_D, "{PgDn}{Enter}03/15/91{Enter}03/16/92{Enter}{Space}");
  EXPECT_FALSE(tst_has("long term holding"));
  EXPECT_TRUE(cursor_on(record_of(sch_page_d2, sch_d_data.sd_l1a[0].price)));
  EXPECT_STREQ(sch_d_data.sd_l1a[0].sold, "03/16/92");
}

TEST_F(PagesTest, PageTurnsWrapForwardAndStopAtTheFirstPage) {
  // PgUp on C1 stays on C1 and enters it at its last field.
  run_session(REQUEST_SCH_C, "{PgUp}");
  EXPECT_EQ(sch_page, 0);
  EXPECT_TRUE(cursor_on(record_of(sch_page_c1, sch_c_data.sc_l_first)));
  // Up on the first field of C2 goes to the last field of C1.
  annex_reset();
  run_session(REQUEST_SCH_C, "{PgDn}{Up}");
  EXPECT_EQ(sch_page, 0);
  EXPECT_TRUE(cursor_on(record_of(sch_page_c1, sch_c_data.sc_l_first)));
  // Four pages on, C5; Enter past its last field goes to C1.
  annex_reset();
  run_session(REQUEST_SCH_C, "{PgDn*4}");
  EXPECT_EQ(sch_page, 4);
  EXPECT_TRUE(tst_has(" PART III COST OF GOODS SOLD"));
  EXPECT_TRUE(cursor_on(record_of(sch_page_c5, sch_c_data.sc_first_name)));
  annex_reset();
  run_session(REQUEST_SCH_C, "{PgDn*4}{Enter*11}");
  EXPECT_EQ(sch_page, 0);
  EXPECT_TRUE(tst_has("PROFIT (OR LOSS) FROM BUSINESS"));
  EXPECT_TRUE(cursor_on(record_of(sch_page_c1, sch_c_data.sc_first_name)));
  // Schedules D and E wrap after their last pages.
  annex_reset();
  run_session(REQUEST_SCH_D, "{PgDn*9}");
  EXPECT_EQ(sch_page, 0);
  EXPECT_EQ(tst_line(25).substr(46, 11), "FORM: Sch D");
  annex_reset();
  run_session(REQUEST_SCH_E, "{PgDn*7}");
  EXPECT_EQ(sch_page, 7);
  EXPECT_TRUE(tst_has("  PART IV - INCOME OR LOSS FROM REMICs"));
}

// F4, Alt-N and Alt-T enter the page again at the same field; Alt-F, Alt-H and Alt-M are no
// commands here and the field is edited again.
TEST_F(PagesTest, KeysThatKeepTheField) {
  const char* keys[] = {"{F4}", "{Alt+N}", "{Alt+T}", "{Alt+F}", "{Alt+H}", "{Alt+M}"};
  for (const char* k : keys) {
    annex_reset();
    fixture_fill(form_return, {{"first_name", "PAT Q"}});
    run_session(REQUEST_SCH_C, std::string("{Enter}") + k);
    EXPECT_TRUE(cursor_on(record_of(sch_page_c1, sch_c_data.sc_last_name))) << k;
    EXPECT_EQ(sch_page, 0) << k;
  }
  annex_reset();
  run_session(REQUEST_SCH_C, "{Enter}{F4}");
  EXPECT_EQ(sch_resume_field, 3);
}

TEST_F(PagesTest, AltPPastesTheCalculatorResultIntoAnAmountOnly) {
  std::strcpy(calc_result, "1234.50");
  EXPECT_EQ(run_session(REQUEST_SCH_C, "{Alt+P}{PgDn}{Alt+P}{Enter}{Esc}"), SCH_EXIT_EDITED);
  EXPECT_STREQ(sch_c_data.sc_first_name, "PAT Q");
  EXPECT_STREQ(sch_c_data.sc_l1, "      1235");
}

TEST_F(PagesTest, ReportShowsTheFiguresAndTheCursorComesBack) {
  fixture_fill(sch_c_data, {{"sc_l1", "5000"}, {"sc_l30", "250"}});
  fixture_fill(form_return, {{"f1040_l23", "41000"}});
  run_session(REQUEST_SCH_C, "{Enter}{F1}");
  EXPECT_EQ(tst_text_at(2, 2, 30), "1992 FEDERAL INCOME TAX REPORT");
  EXPECT_EQ(tst_text_at(42, 2, 21), "SCH C BUSINESS REPORT");
  EXPECT_EQ(tst_text_at(42, 4, 36), "Gross Sales...............      5000");
  EXPECT_EQ(tst_text_at(42, 18, 36), "Home Office Expenses......       250");
  EXPECT_EQ(tst_text_at(2, 4, 26), "Total Income..............");
  EXPECT_EQ(tst_text_at(2, 21, 26), "AMOUNT OWED...............");
  EXPECT_TRUE(tst_has("<<                PRESS ANY KEY TO EXIT                >>"));
  EXPECT_FALSE(tst_cursor().visible);
  annex_reset();
  run_session(REQUEST_SCH_C, "{Enter}{F1}{Esc}");
  EXPECT_FALSE(tst_has("FEDERAL INCOME TAX REPORT"));
  EXPECT_TRUE(cursor_on(record_of(sch_page_c1, sch_c_data.sc_last_name)));

  struct Title {
    int16_t request;
    int col;
    const char* title;
    const char* first_label;
  };
  // clang-format off
  const Title titles[] = {{REQUEST_SCH_D, 52, "SCH D CAPITAL GAINS", "Net Short Term............"},
                          {REQUEST_SCH_E, 42, "SCH E SUPPLEMENTAL REPORT", "Rental & Royalty Income..."}};
  // clang-format on
  for (const Title& t : titles) {
    annex_reset();
    run_session(t.request, "{F1}");
    EXPECT_EQ(tst_text_at(t.col, 2, static_cast<int>(std::strlen(t.title))), t.title);
    EXPECT_EQ(tst_text_at(42, 4, 26), t.first_label);
  }
}

// The Form 4684 short-term row on page D3: computed fields under their heading.
TEST_F(PagesTest, Form4684RowStandsOnPageD3) {
  fixture_fill(form_return, {{"f4684_st_text", "BOAT"}, {"f4684_st_amount", "1200"}});
  run_session(REQUEST_SCH_D, "{PgDn*2}");
  EXPECT_EQ(tst_text_at(1, 7, 36), "   RESERVED FOR FORM 4684 TRANSFERS:");
  EXPECT_EQ(tst_text_at(3, 8, 4), "BOAT");
  EXPECT_EQ(tst_text_at(67, 8, 10), "      1200");
  // Visited but read-only: typing changes nothing.
  annex_reset();
  fixture_fill(form_return, {{"f4684_st_text", "BOAT"}});
  run_session(REQUEST_SCH_D, "{PgDn*2}{Enter*14}ZZ{Del}");
  EXPECT_EQ(sch_page_d3[sch_field_index].value, sch_d_data.sd_l1d_4684.kind);
  EXPECT_STREQ(sch_d_data.sd_l1d_4684.kind, "BOAT");
  EXPECT_EQ(tst_text_at(3, 8, 4), "BOAT");
}

// The boxes of the rules that no test above opens: their lines where the user sees them, one
// bell, and where the cursor is after a key (back on the field, or moved on).
TEST_F(PagesTest, RuleBoxesOnTheScreen) {
  struct Line {
    int col, row;
    const char* text;
  };
  struct Case {
    const char* label;
    int16_t request;
    FixtureSlots e_entries;  // Schedule E entries before the run
    const char* keys;        // the last Enter opens the box
    std::vector<Line> lines;
    const FieldDef* table;
    const char* cursor_after;  // the field the cursor is on after one more key
    // clang-format off
  } cases[] = {
      {"SS number on E1", REQUEST_SCH_E, {{"se_ssn", "123-45-678"}}, "{Enter}{Enter}",
       {{8, 5, "Not a valid SS number."}, {6, 6, "000-00-000 or 000/00/0000"}, {8, 8, "< PRESS ANY KEY >"}},
       sch_page_e1, sch_e_data.se_ssn},
      {"two accounting methods on C1", REQUEST_SCH_C, {}, "{Enter*8}x{Enter}x{Enter}",
       {{42, 5, "You entered TWO methods"}, {44, 6, "< PRESS ANY KEY >"}},
       sch_page_c1, sch_c_data.sc_f_accrual},
      {"short-term dates on a line 9a row", REQUEST_SCH_D, {}, "{PgDn*3}{Enter}01/10/92{Enter}03/05/92{Enter}",
       {{16, 5, "Dates entered indicate short term holding period."},
        {16, 6, "   Enter short term gains & losses in Part I."},
        {20, 7, "              < PRESS ANY KEY >"}},
       sch_page_d4, sch_d_data.sd_l9a[0].price},
      {"at risk all and some on E5", REQUEST_SCH_E, {{"se_l27[0].at_risk", "x"}},
       "{PgDn*4}{Enter*7}X{Enter}",
       {{42, 5, "You entered TWO methods"}, {44, 6, "< PRESS ANY KEY >"}},
       sch_page_e5, sch_e_data.se_l27[0].not_at_risk},
  };
  // clang-format on
  for (const Case& c : cases) {
    annex_reset();
    fixture_fill(form_return, {{"first_name", "PAT"}});
    fixture_fill(sch_e_data, c.e_entries);
    int bells = pc_test_bells();
    run_session(c.request, c.keys);
    for (const Line& l : c.lines)
      EXPECT_EQ(tst_text_at(l.col, l.row, static_cast<int>(std::strlen(l.text))), l.text)
          << c.label;
    EXPECT_EQ(pc_test_bells() - bells, 1) << c.label;
    EXPECT_FALSE(tst_cursor().visible) << c.label;

    annex_reset();
    fixture_fill(form_return, {{"first_name", "PAT"}});
    fixture_fill(sch_e_data, c.e_entries);
    run_session(c.request, std::string(c.keys) + "{Space}");
    EXPECT_FALSE(tst_has(c.lines[0].text)) << c.label;
    EXPECT_TRUE(cursor_on(record_of(c.table, c.cursor_after))) << c.label;
  }
}
