// The field rules: box conflicts, holding periods, the line 48 percentage, the SS number check,
// and the recomputation after every edit of a figure.
#include "tests/annex/program/annex_fixture.h"

namespace {

struct RulesTest : AnnexTest {};

FieldRuleCode check(char* field) { return sch_check_field(field, 10, 0); }

}  // namespace

TEST_F(RulesTest, ScheduleCBoxConflicts) {
  struct Case {
    FixtureSlots slots;
    FieldRuleCode code;
  };
  // clang-format off
  const Case cases[] = {
      {{{"sc_h_yes", "x"}, {"sc_h_no", "X"}}, RULE_YES_AND_NO},
      {{{"sc_i_yes", "x"}, {"sc_i_no", "x"}}, RULE_YES_AND_NO},
      {{{"sc_j_yes", "X"}, {"sc_j_no", "X"}}, RULE_YES_AND_NO},
      {{{"sc_j_yes", "X"}, {"sc_i_no", "X"}}, RULE_REDRAW},
      {{{"sc_f_cash", "x"}, {"sc_f_accrual", "x"}}, RULE_TWO_METHODS},
      {{{"sc_f_accrual", "x"}, {"sc_f_other", "x"}}, RULE_TWO_METHODS},
      {{{"sc_f_cash", "x"}, {"sc_g_cost", "x"}}, RULE_REDRAW},   // one box of F, one of G
      {{{"sc_g_cost", "x"}, {"sc_g_lower", "X"}}, RULE_TWO_METHODS},
      {{{"sc_g_lower", "x"}, {"sc_g_na", "x"}}, RULE_TWO_METHODS},
      {{{"sc_g_cost", "x"}, {"sc_g_other", "x"}}, RULE_TWO_METHODS},
      // G (3) has its own slot: "other" on both lines is one method each.
      {{{"sc_f_other", "x"}, {"sc_g_other", "x"}}, RULE_REDRAW},
      {{{"sc_g_cost", "x"}, {"sc_f_other", "x"}}, RULE_REDRAW},
      {{{"sc_h_yes", "y"}, {"sc_h_no", "x"}}, RULE_REDRAW},
  };
  // clang-format on
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    std::memset(&sch_c_data, 0, sizeof sch_c_data);
    fixture_fill(sch_c_data, cases[i].slots);
    // Reported after an edit of any field, here line 1 on page C2.
    EXPECT_EQ(check(sch_c_data.sc_l1), cases[i].code) << "case " << i;
  }
}

TEST_F(RulesTest, ScheduleDHoldingPeriods) {
  struct Case {
    const char* acquired;
    const char* sold;
    int16_t term;
  };
  // clang-format off
  const Case cases[] = {
      // Long term is more than a year: the anniversary is short term, the day after long term.
      {"03/15/91", "03/15/92", 1},
      {"03/15/91", "03/16/92", 2},
      {"03/15/91", "03/14/92", 1},
      {"02/29/88", "02/28/89", 1},
      {"02/29/88", "03/01/89", 2},
      {"03/15/91", "04/01/92", 2},
      {"03/15/91", "02/28/92", 1},
      {"01/10/92", "03/05/92", 1},
      {"12/31/89", "01/01/92", 2},
      {"", "03/15/92", 2},           // an empty date acquired is year 0
      {"________", "03/15/92", 2},   // so is a drawn, never edited one
      {"03-15-91", "3/16/92", 2},
      {"06/01/93", "06/01/92", 1},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(sch_holding_period(c.acquired, c.sold), c.term) << c.acquired << " " << c.sold;
}

TEST_F(RulesTest, ScheduleDDateSoldGivesTheHoldingBoxOfTheWrongPart) {
  struct Case {
    SchDRow* row;
    const char* acquired;
    const char* sold;
    FieldRuleCode code;
  };
  SchPartD& d = sch_d_data;
  // clang-format off
  const Case cases[] = {
      {&d.sd_l1a[0], "03/15/91", "03/16/92", RULE_LONG_TERM_DATES},
      {&d.sd_l1a[0], "03/15/91", "03/15/92", RULE_REDRAW},   // the anniversary: short term
      {&d.sd_l1a[6], "03/15/91", "03/14/92", RULE_REDRAW},
      {&d.sd_l9a[3], "03/15/91", "03/15/92", RULE_SHORT_TERM_DATES},
      // No date acquired (inherited, "various"): no holding period, no box.
      {&d.sd_l1a[2], "", "03/15/92", RULE_REDRAW},
      {&d.sd_l1d[0], "________", "03/15/92", RULE_REDRAW},
      {&d.sd_l9a[1], "", "03/15/92", RULE_REDRAW},
      {&d.sd_l1d[1], "01/02/90", "05/05/92", RULE_LONG_TERM_DATES},
      {&d.sd_l1d_4684, "01/02/90", "05/05/92", RULE_LONG_TERM_DATES},
      {&d.sd_l9a[0], "01/10/92", "03/05/92", RULE_SHORT_TERM_DATES},
      {&d.sd_l9a[0], "01/10/90", "03/05/92", RULE_REDRAW},
      {&d.sd_l9d[0], "01/10/92", "03/05/92", RULE_SHORT_TERM_DATES},
      {&d.sd_l9d_4684, "01/10/92", "03/05/92", RULE_SHORT_TERM_DATES},
      {&d.sd_l1a[0], "03/15/91", "", RULE_REDRAW},            // no date sold, no box
      {&d.sd_l1a[0], "03/15/91", "12/31", RULE_BAD_DATE},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::memset(&sch_d_data, 0, sizeof sch_d_data);
    form_set_text(c.row->acquired, c.acquired);
    form_set_text(c.row->sold, c.sold);
    EXPECT_EQ(sch_check_field(c.row->sold, 8, 0), c.code) << c.acquired << " " << c.sold;
    // The date acquired itself is no trigger of the holding check.
    EXPECT_EQ(sch_check_field(c.row->acquired, 8, 0), RULE_REDRAW);
  }
}

TEST_F(RulesTest, LineFortyEightIsReformattedToSevenCharacters) {
  struct Case {
    const char* typed;
    const char* stored;
    int bells;
    FieldRuleCode code;  // refused: back to the field
  };
  // clang-format off
  const Case cases[] = {
      {"12.5", "12.5000", 0, RULE_REDRAW},   {"7", " 7.0000", 0, RULE_REDRAW},
      {"99.9999", "99.9999", 0, RULE_REDRAW}, {"", " 0.0000", 0, RULE_REDRAW},
      {"0", " 0.0000", 0, RULE_REDRAW},
      {"150", "00.0000", 1, RULE_BAD_RATE},   {"-5", "00.0000", 1, RULE_BAD_RATE},
      {"-0.5", "00.0000", 1, RULE_BAD_RATE},  {"-10", "00.0000", 1, RULE_BAD_RATE},
  };
  // clang-format on
  for (const Case& c : cases) {
    int bells = pc_test_bells();
    form_set_text(sch_d_data.sd_l48, c.typed);
    EXPECT_EQ(sch_check_field(sch_d_data.sd_l48, 7, 0), c.code) << c.typed;
    EXPECT_STREQ(sch_d_data.sd_l48, c.stored) << c.typed;
    EXPECT_EQ(pc_test_bells() - bells, c.bells) << c.typed;
  }
}

TEST_F(RulesTest, FormatRateSevenStaysInItsBuffer) {
  char out[12];
  sch_format_rate7(1.5f, out, sizeof out);
  EXPECT_STREQ(out, " 1.5000");
  char small[4] = {'z', 'z', 'z', 'z'};
  sch_format_rate7(12.5f, small, sizeof small);
  EXPECT_STREQ(small, "12.");
  sch_format_rate7(-123456.0f, out, sizeof out);
  EXPECT_STREQ(out, "00.0000");
}

TEST_F(RulesTest, ScheduleEChecks) {
  struct Case {
    FixtureSlots slots;
    char* field;
    FieldRuleCode code;
  };
  SchPartE& e = sch_e_data;
  // clang-format off
  const Case cases[] = {
      {{{"se_ssn", "123-45-678"}}, e.se_ssn, RULE_BAD_SSN},
      {{{"se_ssn", "123-45-6789"}}, e.se_ssn, RULE_REDRAW},
      {{{"se_ssn", "123/45/6789"}}, e.se_ssn, RULE_REDRAW},
      {{{"se_ssn", "123-45-678"}}, e.se_name, RULE_REDRAW},   // only the SS number field is checked
      {{{"se_l2_yes[0]", "x"}, {"se_l2_no[0]", "x"}}, e.se_l1[0], RULE_YES_AND_NO},
      {{{"se_l2_yes[2]", "x"}, {"se_l2_no[2]", "X"}}, e.se_l1[0], RULE_YES_AND_NO},
      {{{"se_l2_yes[0]", "x"}, {"se_l2_no[1]", "x"}}, e.se_l1[0], RULE_REDRAW},
      {{{"se_groups[1].l2_yes[2]", "x"}, {"se_groups[1].l2_no[2]", "x"}}, e.se_l1[0], RULE_YES_AND_NO},
      {{{"se_l27[2].at_risk", "x"}, {"se_l27[2].not_at_risk", "x"}}, e.se_l27[0].name, RULE_TWO_METHODS},
      {{{"se_l27[2].at_risk", "x"}, {"se_l27[3].not_at_risk", "x"}}, e.se_l27[0].name, RULE_REDRAW},
      {{{"se_amounts.l3[0]", "500"}, {"se_amounts.l4[0]", "200"}}, e.se_l1[0], RULE_TWO_METHODS},
      {{{"se_amounts.l3[0]", "500"}, {"se_amounts.l4[1]", "200"}}, e.se_l1[0], RULE_REDRAW},
      {{{"se_amounts.l3[1]", "500"}, {"se_amounts.l4[1]", "-200"}}, e.se_l1[0], RULE_REDRAW},
      {{{"se_groups[2].amounts.l3[1]", "1"}, {"se_groups[2].amounts.l4[1]", "1"}}, e.se_l1[0],
       RULE_TWO_METHODS},
  };
  // clang-format on
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    std::memset(&sch_e_data, 0, sizeof sch_e_data);
    fixture_fill(sch_e_data, cases[i].slots);
    EXPECT_EQ(check(cases[i].field), cases[i].code) << "case " << i;
  }
}

// The rules compute nothing; the page editor recomputes the active schedule after every edit of
// an amount (box or date), whatever the field, and leaves Form 1040 to the report, the calculator
// and the exit.
TEST_F(RulesTest, EveryEditOfAFigureRecomputesTheActiveSchedule) {
  fixture_fill(sch_c_data, {{"sc_l1", "1000"}});
  check(sch_c_data.sc_l1);
  EXPECT_TRUE(form_slot_blank(sch_c_data.sc_l3)) << "the rules compute nothing";

  struct Case {
    int16_t request;
    const FieldDef* page;
    const char* keys;  // to the page
    const char* preset_slot;
    const char* preset;
    char* field;
    const char* typed;
    const char* result;  // slot name
    double figure;
    // clang-format off
  } cases[] = {
      {REQUEST_SCH_C, sch_page_c2, "{PgDn}", "sc_l2", "100", sch_c_data.sc_l1, "1000", "sc_l3", 900},
      {REQUEST_SCH_D, sch_page_d2, "{PgDn}", "sd_l1a[0].basis", "400", sch_d_data.sd_l1a[0].price,
       "1000", "sd_l1a_gain[0]", 600},
      {REQUEST_SCH_E, sch_page_e2, "{PgDn}", "se_amounts.l3[2]", "300",
       sch_e_data.se_amounts.l3[0], "700", "se_l3_total", 1000},
  };
  // clang-format on
  for (const Case& c : cases) {
    annex_reset();
    if (c.request == REQUEST_SCH_C) fixture_fill(sch_c_data, {{c.preset_slot, c.preset}});
    if (c.request == REQUEST_SCH_D) fixture_fill(sch_d_data, {{c.preset_slot, c.preset}});
    if (c.request == REQUEST_SCH_E) fixture_fill(sch_e_data, {{c.preset_slot, c.preset}});
    int downs = 0;
    for (const FieldDef* f = c.page; f->col && f->value != c.field; f++)
      downs += form_is_visitable(f);
    run_session(c.request,
                std::string(c.keys) + "{Down*" + std::to_string(downs) + "}" + c.typed + "{Enter}");
    std::string got = c.request == REQUEST_SCH_C   ? fixture_text(sch_c_data, c.result)
                      : c.request == REQUEST_SCH_D ? fixture_text(sch_d_data, c.result)
                                                   : fixture_text(sch_e_data, c.result);
    EXPECT_EQ(util_parse_amount(got.c_str(), got.size() + 1), c.figure) << c.result;
    EXPECT_TRUE(form_slot_blank(form_return.f1040_l23)) << "Form 1040 waits, " << c.result;
  }
}
