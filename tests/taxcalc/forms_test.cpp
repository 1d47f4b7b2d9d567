// Forms 2106, 2441, 3903 and 4684, Schedule EIC and the IRA worksheet, each computed alone on
// its section with the adjusted gross income set by hand.
#include <cstring>

#include "tests/taxcalc/tax_fixture.h"

namespace {

class Form2106 : public TaxTest {};

TEST_F(Form2106, BusinessUsePercentage) {
  fixture_fill(form_section_2106, {{"f2106_l13_v1", "15000"},
                                   {"f2106_l14_v1", "18000"},
                                   {"f2106_l23_v1", "1000"},
                                   {"f2106_l13_v2", "15000"},
                                   {"f2106_l14_v2", "12000"},
                                   {"f2106_l23_v2", "1000"}});
  tax_compute_2106();
  // Above 1 the text keeps the figure; the computation uses 1.
  EXPECT_EQ(text(form_section_2106.f2106_l15_v1), "   1.2000");
  EXPECT_EQ(amt(form_section_2106.f2106_l27_v1), 1000);
  EXPECT_EQ(text(form_section_2106.f2106_l15_v2), "   0.8000");
  EXPECT_EQ(amt(form_section_2106.f2106_l27_v2), 800);
  EXPECT_EQ(amt(form_section_2106.f2106_l1), 1800);

  // The percentage is used as its text shows it (four decimals: 77,780, not 77,778); without both
  // mileages it is 0 and line 15 keeps its text.
  tax_reset_return();
  fixture_fill(form_section_2106, {{"f2106_l13_v1", "9"},
                                   {"f2106_l14_v1", "7"},
                                   {"f2106_l23_v1", "100000"},
                                   {"f2106_l15_v2", "   0.5000"},
                                   {"f2106_l13_v2", "8000"},
                                   {"f2106_l23_v2", "1000"}});
  tax_compute_2106();
  EXPECT_EQ(text(form_section_2106.f2106_l15_v1), "   0.7778");
  EXPECT_EQ(amt(form_section_2106.f2106_l27_v1), 77780);
  EXPECT_EQ(text(form_section_2106.f2106_l15_v2), "   0.5000");
  EXPECT_EQ(amt(form_section_2106.f2106_l27_v2), 0);
}

TEST_F(Form2106, StandardMileageReplacesActualExpenses) {
  // The marked box switches to a rate per business mile, taken on both vehicles together: 10,000 +
  // 2,000 = 12,000 miles at 0.28 is 3,360. A small x counts as a mark.
  fixture_fill(form_section_2106, {{"f2106_l22_box", "x"},
                                   {"f2106_l13_v1", "12000"},
                                   {"f2106_l14_v1", "10000"},
                                   {"f2106_l14_v2", "2000"},
                                   {"f2106_l23_v1", "5000"}});
  tax_compute_2106();
  EXPECT_EQ(amt(form_section_2106.f2106_l22), 3360);
  EXPECT_EQ(amt(form_section_2106.f2106_l1), 3360);
}

// Line 35 of 10,000 (basis 50,000 used 100%, 20% applicable) against the limit of the year the
// vehicle was placed in service.
TEST_F(Form2106, DepreciationLimitByDatePlacedInService) {
  struct Case {
    const char* date;
    long limit, line38;
    // clang-format off
    } cases[] = {
        {"12/01/83", 0, 10000}, {"06/18/84", 0, 10000},  // before June 19, 1984: no limit
        {"06/19/84", 6000, 6000}, {"07/01/84", 6000, 6000}, {"04/02/85", 6200, 6200}, {"04/03/85", 4800, 4800},
        {"05/05/86", 4800, 4800}, {"01/01/88", 1475, 1475}, {"03/03/90", 2550, 2550}, {"03/03/91", 4300, 4300},
        {"10/10/92", 2760, 2760}, {"01/01/93", 0, 0},    {"", 0, 0},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_section_2106, {{"f2106_l12_v1", c.date},
                                     {"f2106_l13_v1", "100"},
                                     {"f2106_l14_v1", "100"},
                                     {"f2106_l30_v1", "50000"},
                                     {"f2106_l33_v1", "   0.2000"}});
    tax_compute_2106();
    // The depreciation before the limit does not depend on the date, so it is 10,000 even in the
    // row with an empty date. A failure here points to the percentages, not to the date ranges.
    EXPECT_EQ(amt(form_section_2106.f2106_l35_v1), 10000) << c.date;
    EXPECT_EQ(amt(form_section_2106.f2106_l36_v1), c.limit) << c.date;
    EXPECT_EQ(amt(form_section_2106.f2106_l28_v1), c.line38) << c.date;
  }
}

TEST_F(Form2106, ExcessReimbursementBecomesWages) {
  // Column a has 1,000 of expenses against 1,500 reimbursed; column b has 1,000 of expenses with
  // no reimbursement. The two columns must not offset each other: the excess of one becomes income
  // while the other still gives a deduction.
  fixture_fill(form_section_2106,
               {{"f2106_l3", "1000"}, {"f2106_l7_a", "1500"}, {"f2106_l5", "1000"}});
  tax_compute_2106();
  EXPECT_EQ(amt(form_section_2106.f2106_l8_a), -500);
  EXPECT_EQ(amt(form_section_2106.f2106_l10_a), 0);
  EXPECT_EQ(amt(form_section_2106.f2106_excess_reimbursement), 500);
  EXPECT_EQ(amt(form_return.wages_from_2106), 500);
  EXPECT_EQ(amt(form_section_2106.f2106_l9_b), 200);
  EXPECT_EQ(amt(form_return.sa_l19), 800);
  EXPECT_EQ(tax_print_2106, 1);
}

class Form2441 : public TaxTest {};

TEST_F(Form2441, EmployerBenefits) {
  fixture_fill(form_return, {{"filing_joint", "X"}});
  fixture_fill(
      form_section_2441,
      {{"f2441_l17", "6000"}, {"f2441_l4", "4000"}, {"f2441_l9", "30000"}, {"f2441_l10", "30000"}});
  tax_compute_2441();
  EXPECT_EQ(amt(form_section_2441.f2441_l20), 4000);  // copied from line 4
  EXPECT_EQ(amt(form_section_2441.f2441_l21), 4000);
  EXPECT_EQ(amt(form_section_2441.f2441_l6), 4000);
  // Benefits above the exclusion are taxable: 6,000 - 4,000 = 2,000, passed on to the wages of the
  // return.
  EXPECT_EQ(amt(form_section_2441.f2441_l26), 2000);
  EXPECT_EQ(amt(form_return.wages_from_2441), 2000);

  tax_reset_return();
  // With this box marked the exclusion stops at 2,500, although benefits and expenses are both
  // 3,000. The remaining 500 is taxable.
  fixture_fill(form_section_2441, {{"f2441_l25_box", "X"},
                                   {"f2441_l17", "3000"},
                                   {"f2441_l4", "3000"},
                                   {"f2441_l9", "30000"},
                                   {"f2441_l10", "30000"}});
  tax_compute_2441();
  EXPECT_EQ(amt(form_section_2441.f2441_l6), 2500);
  EXPECT_EQ(amt(form_section_2441.f2441_l26), 500);
}

TEST_F(Form2441, CreditOnePerson) {
  fixture_fill(form_return, {{"filing_single", "X"}, {"agi", "11000"}});
  fixture_fill(form_section_2441, {{"f2441_l3", "1"}, {"f2441_l4", "2000"}, {"f2441_l9", "20000"}});
  tax_compute_2441();
  EXPECT_EQ(amt(form_section_2441.f2441_l5), 2400);
  EXPECT_EQ(amt(form_section_2441.f2441_l7), 2400);
  EXPECT_EQ(amt(form_section_2441.f2441_l8), 2000);
  EXPECT_EQ(amt(form_section_2441.f2441_l11), 2000);  // no spouse's income on a single return
  EXPECT_EQ(text(form_section_2441.f2441_l13), "     0.29");
  EXPECT_EQ(amt(form_section_2441.f2441_l14), 580);
  EXPECT_EQ(amt(form_return.f1040_l41), 580);

  // Benefits of 2,400 use up the limit of one person: no credit, and line 13 keeps its decimal.
  fixture_fill(form_return, {{"agi", "30000"}});
  fixture_fill(form_section_2441,
               {{"f2441_l17", "2400"}, {"f2441_l4", "3000"}, {"f2441_l10", "20000"}});
  tax_compute_2441();
  EXPECT_EQ(amt(form_section_2441.f2441_l7), 0);
  EXPECT_EQ(amt(form_section_2441.f2441_l14), 0);
  EXPECT_EQ(text(form_section_2441.f2441_l13), "     0.29");
}

TEST_F(Form2441, JointReturnCountsSpouseEarnedIncomeOfZero) {
  fixture_fill(form_return, {{"filing_joint", "X"}, {"agi", "20000"}});
  fixture_fill(
      form_section_2441,
      {{"f2441_l3", "1"}, {"f2441_l4", "2000"}, {"f2441_l9", "20000"}, {"f2441_l17", "1000"}});
  tax_compute_2441();
  EXPECT_EQ(amt(form_section_2441.f2441_l11), 0);
  EXPECT_EQ(amt(form_section_2441.f2441_l14), 0);
  // Part III: the spouse's earned income of 0 limits the exclusion too.
  EXPECT_EQ(amt(form_section_2441.f2441_l24), 0);
  // Nothing can be excluded, so the whole 1,000 of benefits is taxable.
  EXPECT_EQ(amt(form_section_2441.f2441_l26), 1000);
}

TEST_F(Form2441, DecimalTable) {
  struct Case {
    float agi, decimal;
  } cases[] = {{-500, 0.30f},  {0, 0.30f},     {10000, 0.30f}, {10001, 0.29f}, {12001, 0.28f},
               {16000, 0.27f}, {20000, 0.25f}, {26001, 0.21f}, {28000, 0.21f}, {28001, 0.20f}};
  // The decimal falls by 0.01 for each 2,000, or part of it, above 10,000. So 10,001 is already
  // one step (0.29), 20,000 is five (0.25), and 28,000 is nine (0.21). Above 28,000 it is 0.20,
  // and at zero or below it is 0.30.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(tax_2441_decimal(c.agi), c.decimal) << c.agi;
}

TEST_F(Form2441, CreditFor1991Expenses) {
  fixture_fill(form_section_2441, {{"f2441_l15_expenses", "1000"}, {"f2441_l15_agi", "15000"}});
  tax_compute_2441();
  EXPECT_EQ(amt(form_section_2441.f2441_l15), 270);
  EXPECT_EQ(amt(form_section_2441.f2441_l16), 270);
  // An income of 0 for the earlier year gives no credit, although the table itself returns 0.30
  // for 0. The current year's income is treated differently: see the test with an income of
  // -2,000.
  fixture_fill(form_section_2441, {{"f2441_l15_agi", "0"}});
  tax_compute_2441();
  EXPECT_EQ(amt(form_section_2441.f2441_l15), 0);
}

TEST_F(Form2441, AgiOfZeroOrLessTakesThirtyPercent) {
  fixture_fill(form_return, {{"filing_single", "X"}, {"agi", "-2000"}});
  fixture_fill(form_section_2441, {{"f2441_l3", "2"}, {"f2441_l4", "3000"}, {"f2441_l9", "5000"}});
  tax_compute_2441();
  EXPECT_EQ(text(form_section_2441.f2441_l13), "     0.30");
  EXPECT_EQ(amt(form_section_2441.f2441_l14), 900);
}

class Form3903 : public TaxTest {};

TEST_F(Form3903, LimitsWithAndWithoutThePartIIBox) {
  // The same amounts are run with the box empty and marked, so that the differences below come
  // from the box alone.
  for (const char* box : {"", "X"}) {
    tax_reset_return();
    fixture_fill(form_section_3903, {{"f3903_part2_box", box},
                                     {"f3903_l1", "100"},
                                     {"f3903_l9", "1200"},
                                     {"f3903_l10", "800"},
                                     {"f3903_l11", "500"},
                                     {"f3903_l14", "2000"},
                                     {"f3903_l15", "1500"}});
    tax_compute_3903();
    const bool marked = box[0] != '\0';
    EXPECT_EQ(amt(form_section_3903.f3903_l13), 2400);
    EXPECT_EQ(amt(form_section_3903.f3903_l16), marked ? 750 : 1500);
    EXPECT_EQ(amt(form_section_3903.f3903_l17), marked ? 4250 : 5000);
    EXPECT_EQ(amt(form_section_3903.f3903_l18), marked ? 1500 : 3000);
  }
}

// A new workplace less than 35 miles farther from the old home: no deduction.
TEST_F(Form3903, DistanceTest) {
  struct Case {
    const char *to_new, *to_old;
    long line3, line19;
  } cases[] = {{"30", "10", 20, 0}, {"44", "10", 34, 0}, {"45", "10", 35, 3000}, {"", "", 0, 0}};
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_section_3903,
                 {{"f3903_l1", c.to_new}, {"f3903_l2", c.to_old}, {"f3903_l4", "3000"}});
    tax_compute_3903();
    EXPECT_EQ(amt(form_section_3903.f3903_l3), c.line3);
    EXPECT_EQ(amt(form_section_3903.f3903_l19), c.line19) << c.to_new;
    // The deduction must reach Schedule A as 0 when the test fails, and the form is marked for
    // printing only when there is something to deduct.
    EXPECT_EQ(amt(form_return.sa_l18), c.line19);
    EXPECT_EQ(tax_print_3903, c.line19 > 0 ? 1 : 0);
  }
}

class Form4684 : public TaxTest {};

TEST_F(Form4684, SmallLossTakenByTheFloor) {
  fixture_fill(form_return, {{"agi", "20000"}});
  // The loss is the drop in value, 500 - 420 = 80, which is less than the basis of 500.
  fixture_fill(form_section_4684,
               {{"f4684_l2_a", "500"}, {"f4684_l5_a", "500"}, {"f4684_l6_a", "420"}});
  tax_compute_4684();
  EXPECT_EQ(amt(form_section_4684.f4684_l10), 80);
  EXPECT_EQ(amt(form_section_4684.f4684_l11), 80);
  EXPECT_EQ(amt(form_section_4684.f4684_l12), 0);
  EXPECT_EQ(amt(form_section_4684.f4684_l18), 0);
  EXPECT_EQ(tax_print_4684, 0);
}

TEST_F(Form4684, GainSplitByHoldingPeriod) {
  // Property A and B: term boxes, cost or other basis, reimbursement (a gain when above the basis).
  struct Case {
    const char *a_st, *a_lt, *a_basis, *a_reimb, *b_st, *b_lt, *b_basis, *b_reimb;
    // These are compared as text, right-aligned in ten characters, so that an empty row is told
    // apart from a row showing 0. In the second case the gains are 1,000 and 3,000, and the
    // short-term share is 1,000 / 4,000.
    const char *st_amount, *lt_amount;
    // clang-format off
    } cases[] = {
        {"", "X", "10000", "12000", "", "", "", "", "", "      2000"},                  // long term only
        {"X", "", "5000", "6000", "", "X", "5000", "8000", "      1000", "      3000"},  // share 0.25
        {"", "", "10000", "12000", "", "", "", "", "      1000", "      1000"},          // no box: half each
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_section_4684, {{"f4684_a_st", c.a_st},
                                     {"f4684_a_lt", c.a_lt},
                                     {"f4684_l2_a", c.a_basis},
                                     {"f4684_l3_a", c.a_reimb},
                                     {"f4684_b_st", c.b_st},
                                     {"f4684_b_lt", c.b_lt},
                                     {"f4684_l2_b", c.b_basis},
                                     {"f4684_l3_b", c.b_reimb}});
    tax_compute_4684();
    EXPECT_EQ(text(form_return.f4684_st_amount), c.st_amount) << c.a_reimb << c.b_reimb;
    EXPECT_EQ(text(form_return.f4684_lt_amount), c.lt_amount) << c.a_reimb << c.b_reimb;
    if (c.lt_amount[0]) {
      EXPECT_EQ(text(form_return.f4684_lt_text), "F4684 Sec A");
    }
    EXPECT_EQ(tax_4684_gain, 1);
    EXPECT_EQ(tax_print_4684, 1);
  }
}

TEST_F(Form4684, EmptiedFormLeavesNothingBehind) {
  fixture_fill(form_section_4684,
               {{"f4684_a_lt", "X"}, {"f4684_l2_a", "10000"}, {"f4684_l3_a", "12000"}});
  tax_compute_4684();
  // Without this gain in place first, the empty results checked below would prove nothing.
  ASSERT_EQ(amt(form_return.f4684_lt_amount), 2000);
  // Only the form is emptied. The return still holds the 2,000 from the first computation, so the
  // second one must clear it; calling tax_reset_return here would hide a failure to do so.
  form_section_4684 = FormSection4684{};
  tax_compute_4684();
  EXPECT_EQ(text(form_return.f4684_st_amount), "");
  EXPECT_EQ(text(form_return.f4684_lt_amount), "");
  EXPECT_EQ(amt(form_return.sa_l17), 0);
  EXPECT_EQ(tax_4684_gain, 0);
}

// A Schedule D row whose gain is gone loses its text with its amount: the schedules program copies
// both into the row.
TEST_F(Form4684, ARowWithoutGainHasNoText) {
  struct Case {
    const char* what;
    FixtureSlots after;  // Form 4684 after a gain of 1,000 short and 3,000 long term
    const char *st_text, *lt_text;
    // clang-format off
    } cases[] = {
        {"emptied", {}, "", ""},
        {"long term only", {{"f4684_a_lt", "X"}, {"f4684_l2_a", "5000"}, {"f4684_l3_a", "6000"}}, "",
         "F4684 Sec A"},
        {"short term only", {{"f4684_a_st", "X"}, {"f4684_l2_a", "5000"}, {"f4684_l3_a", "6000"}},
         "F4684 Sec A", ""},
        {"no gain", {{"f4684_a_lt", "X"}, {"f4684_l2_a", "5000"}, {"f4684_l3_a", "5000"}}, "", ""},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_section_4684, {{"f4684_a_st", "X"},
                                     {"f4684_l2_a", "5000"},
                                     {"f4684_l3_a", "6000"},
                                     {"f4684_b_lt", "X"},
                                     {"f4684_l2_b", "5000"},
                                     {"f4684_l3_b", "8000"}});
    tax_compute_4684();
    // Both rows have to be filled before the form changes, otherwise an empty text afterwards
    // would not show that it was removed.
    ASSERT_EQ(text(form_return.f4684_st_text), "F4684 Sec A");
    ASSERT_EQ(text(form_return.f4684_lt_text), "F4684 Sec A");
    form_section_4684 = FormSection4684{};
    // The new entries go into an emptied form, while the return keeps both rows from before. In
    // the "no gain" case the reimbursement equals the basis of 5,000, and the row must become
    // empty, not show 0.
    fixture_fill(form_section_4684, c.after);
    tax_compute_4684();
    EXPECT_EQ(text(form_return.f4684_st_text), c.st_text) << c.what;
    EXPECT_EQ(text(form_return.f4684_lt_text), c.lt_text) << c.what;
    // Amount and text must agree: both are present or both are empty.
    EXPECT_EQ(text(form_return.f4684_st_amount).empty(), c.st_text[0] == 0) << c.what;
    EXPECT_EQ(text(form_return.f4684_lt_amount).empty(), c.lt_text[0] == 0) << c.what;
  }
}

TEST_F(Form4684, TenPercentOfNegativeAgiIsZero) {
  fixture_fill(form_return, {{"agi", "-5000"}});
  // The loss of 3,000 less the floor of 100 leaves 2,900. Ten percent of -5,000 taken as it is
  // would be -500, and subtracting that would raise the deduction to 3,400.
  fixture_fill(form_section_4684, {{"f4684_l2_a", "3000"}, {"f4684_l5_a", "3000"}});
  tax_compute_4684();
  EXPECT_EQ(amt(form_section_4684.f4684_l16), 2900);
  EXPECT_EQ(amt(form_section_4684.f4684_l17), 0);
  EXPECT_EQ(amt(form_section_4684.f4684_l18), 2900);
  EXPECT_EQ(amt(form_return.sa_l17), 2900);
}

class ScheduleEic : public TaxTest {};

TEST_F(ScheduleEic, Tables) {
  EXPECT_EQ(tax_eic_table_a(7000, 1), 1236);
  EXPECT_EQ(tax_eic_table_a(7450, 2), 1375);
  EXPECT_EQ(tax_eic_table_a(0, 1), 0);  // although the bracket midpoint is 25
  EXPECT_EQ(tax_eic_table_b(0), 0);
  EXPECT_EQ(tax_eic_table_c(0), 0);
  EXPECT_EQ(tax_eic_table_a(22400, 1), 0);  // the phase-out exceeds the base
  EXPECT_EQ(tax_eic_table_a(7000, 0), 0);
  EXPECT_EQ(tax_eic_table_a(12000, 1), 1300);  // 1,323.52 less 185 x 0.1257
  // The midpoint 15,025 is 3,185 into the phase-out: 1,323.52 less 3,185 x 0.1257 (400.35) leaves
  // 923.17.
  EXPECT_EQ(tax_eic_table_a(15000, 1), 923);
}

// Line 4 is the wages of Form 1040 line 7 at every computation, whatever it held before and
// whether or not the credit applies.
TEST_F(ScheduleEic, Line4IsTheWagesOfForm1040Line7) {
  struct Case {
    const char* what;
    FixtureSlots slots;
    const char* line4;
    long line7;
  };
  // clang-format off
  const Case cases[] = {
      {"another figure", {{"eic_l1_child1_name1", "AMY"}, {"eic_l4", "14000"}, {"f1040_l7", "9000"}},
       "      9000", 9000},
      {"line 7 empty", {{"eic_l1_child1_name1", "AMY"}, {"eic_l4", "14000"}}, "", 0},
      {"no credit", {{"filing_separate", "X"}, {"eic_l1_child1_name1", "AMY"}, {"eic_l4", "14000"},
                     {"f1040_l7", "9000"}}, "      9000", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_return, c.slots);
    tax_compute_sch_eic();
    EXPECT_EQ(text(form_return.eic_l4), c.line4) << c.what;
    EXPECT_EQ(amt(form_return.eic_l7), c.line7) << c.what;
  }
}

TEST_F(ScheduleEic, CreditDoesNotApply) {
  // Married filing separately, or no child named (a drawn empty row is no name).
  fixture_fill(form_return,
               {{"filing_separate", "X"}, {"eic_l1_child1_name1", "DAN"}, {"f1040_l7", "7000"}});
  tax_compute_sch_eic();
  // With a named child and 7,000 of wages the credit would be 1,236, so the 0 comes from the
  // filing status.
  EXPECT_EQ(amt(form_return.eic_l20), 0);
  EXPECT_EQ(amt(form_return.f1040_l56), 0);
  EXPECT_EQ(tax_print_eic, 0);
  tax_reset_return();
  fixture_fill(form_return, {{"eic_l1_child1_name1", "___________________"}, {"f1040_l7", "7000"}});
  tax_compute_sch_eic();
  EXPECT_EQ(amt(form_return.eic_l20), 0);
}

TEST_F(ScheduleEic, DrawnEmptySecondRowIsNoSecondChild) {
  fixture_fill(form_return, {{"eic_l1_child1_name1", "ELLA"},
                             {"eic_l1_child2_name1", "___________________"},
                             {"f1040_l7", "7450"}});
  tax_compute_sch_eic();
  // The expected figure is the one for a single child; counting the row of underscores as a second
  // child would give 1,375.
  EXPECT_EQ(amt(form_return.eic_l8), tax_eic_table_a(7450, 1));
}

TEST_F(ScheduleEic, ChildBorn1992AndTheChildCareBox) {
  // The credit for a child born in 1992 is 5% of the midpoint 7,475, or 373.75, shown as 374. The
  // child care box rules it out, and emptying the box on the same return must bring it back.
  fixture_fill(form_return, {{"eic_l1_child1_name1", "FAY"},
                             {"eic_l1_child2_name1", "GUS"},
                             {"eic_l1_child2_birth_year", "1992"},
                             {"f1040_l7", "7450"},
                             {"eic_child_care_box", "X"}});
  tax_compute_sch_eic();
  EXPECT_EQ(amt(form_return.eic_l17), 0);
  EXPECT_EQ(amt(form_return.eic_l19), 0);
  fixture_fill(form_return, {{"eic_child_care_box", ""}});
  tax_compute_sch_eic();
  EXPECT_EQ(amt(form_return.eic_l17), 374);
  EXPECT_EQ(amt(form_return.eic_l19), 374);
}

TEST_F(ScheduleEic, AgiTestAt11850) {
  fixture_fill(form_return, {{"eic_l1_child1_name1", "HAL"},
                             {"f1040_l7", "7000"},
                             {"eic_l3", "1000"},
                             {"eic_l1_child1_birth_year", "1992"},
                             {"agi", "11849"}});
  tax_compute_sch_eic();
  EXPECT_EQ(amt(form_return.eic_l10), 0);
  EXPECT_EQ(amt(form_return.eic_l13), 0);
  EXPECT_EQ(amt(form_return.eic_l18), 0);
  EXPECT_EQ(amt(form_return.eic_l11), 1236);
  fixture_fill(form_return, {{"agi", "15000"}});
  tax_compute_sch_eic();
  EXPECT_EQ(amt(form_return.eic_l10), 923);
  EXPECT_EQ(amt(form_return.eic_l11), 923);
  EXPECT_EQ(amt(form_return.eic_l13), tax_eic_table_b(15000));
  EXPECT_EQ(amt(form_return.eic_l18), tax_eic_table_c(15000));
}

class IraWorksheet : public TaxTest {};

TEST_F(IraWorksheet, NotCoveredWithSpousalIra) {
  // The spousal limit is the lesser of 2,250 or the working spouse's compensation; below 250 of
  // your own earned income it rests on the spouse's limit.
  struct Case {
    const char *earned, *spouse_earned;
    // Your own and the spouse's limits are each the compensation, at most 2,000. The spousal limit
    // is worked out separately, so 2,100 earned gives 2,000 for yourself but 2,100 as the spousal
    // limit.
    long yours, spouse, spousal;
    // clang-format off
    } cases[] = {
        {"1500", "", 1500, 0, 1500},   {"2100", "", 2000, 0, 2100},       {"30000", "", 2000, 0, 2250},
        {"100", "30000", 100, 2000, 2250}, {"100", "1200", 100, 1200, 1200},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    // The answers are given here in capital and small letters, and both must be understood.
    fixture_fill(form_return, {{"filing_joint", "X"},
                               {"ira_under_70", "Y"},
                               {"ira_covered", "n"},
                               {"ira_earned", c.earned},
                               {"ira_spouse_earned", c.spouse_earned}});
    tax_compute_ira();
    EXPECT_EQ(amt(form_return.ira_max_you), c.yours) << c.earned << " " << c.spouse_earned;
    EXPECT_EQ(amt(form_return.ira_max_spouse), c.spouse) << c.earned << " " << c.spouse_earned;
    EXPECT_EQ(amt(form_return.ira_max_spousal), c.spousal) << c.earned << " " << c.spouse_earned;
  }
}

// Not covered: the threshold and the income of the last covered computation stay; any other
// answer recomputes only the compensation.
TEST_F(IraWorksheet, LastValuesKeptWhereNotRecomputed) {
  // The room up to the threshold is 35,000 - 28,000 = 7,000, and 20% of it gives the 1,400
  // asserted below.
  fixture_fill(form_return, {{"filing_single", "X"},
                             {"agi", "28000"},
                             {"f1040_l7", "28000"},
                             {"ira_under_70", "y"},
                             {"ira_covered", "y"},
                             {"ira_earned", "28000"}});
  tax_compute_ira();
  ASSERT_EQ(amt(form_return.ira_max_you), 1400);
  // The lower income would give the full 2,000 if the limit were worked out again. With an answer
  // that is neither yes nor no it stays at 1,400, and the compensation alone follows the wages of
  // 9,000.
  fixture_fill(form_return, {{"agi", "20000"}, {"f1040_l7", "9000"}, {"ira_covered", "?"}});
  tax_compute_ira();
  EXPECT_EQ(amt(form_return.ira_compensation), 9000);
  EXPECT_EQ(amt(form_return.ira_max_you), 1400);
  EXPECT_EQ(amt(form_return.ira_agi), 28000);
  fixture_fill(form_return, {{"ira_covered", "n"}, {"ira_earned", "1500"}});
  tax_compute_ira();
  EXPECT_EQ(amt(form_return.ira_max_you), 1500);
  // The limit above is new, taken from the 1,500 earned, but these two lines still show the
  // figures of the covered computation and have no part in that limit.
  EXPECT_EQ(amt(form_return.ira_threshold), 35000);
  EXPECT_EQ(amt(form_return.ira_agi), 28000);
}

TEST_F(IraWorksheet, PhaseOutLimits) {
  struct Case {
    const char *status, *agi, *l24a;
    // The limit is 20% of the threshold less the modified income, raised to the next 10 and then
    // to at least 200. The floor of 200 needs some room: at exactly 10,000 in the separate case
    // the room is 0 and so is the limit.
    long threshold, modified, yours;
    // clang-format off
    } cases[] = {
        {"filing_single", "28000", "", 35000, 28000, 1400},
        {"filing_single", "34990", "", 35000, 34990, 200},     // limit 2, raised to 10, then 200
        {"filing_single", "27223", "", 35000, 27223, 1560},    // 1,555.40 raised to 1,560
        // The 20% figure itself is raised to the next $10: a fraction is not rounded away.
        {"filing_single", "27249", "", 35000, 27249, 1560},    // room 7,751: 1,550.20 gives 1,560
        {"filing_single", "27248", "", 35000, 27248, 1560},    // 1,550.40
        {"filing_single", "27250", "", 35000, 27250, 1550},    // exactly 1,550
        {"filing_single", "27200", "", 35000, 27200, 1560},    // 1,560 exactly stays
        {"filing_separate", "10000", "", 10000, 10000, 0},
        {"filing_joint", "40000", "", 50000, 40000, 2000},
        {"filing_head", "29000", "1000", 35000, 30000, 1000},   // the deduction taken is added back
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    // The status field holds the name of the slot to mark, so each row chooses its filing box.
    // Earnings of 50,000 keep the compensation from limiting any row.
    fixture_fill(form_return, {{c.status, "X"},
                               {"agi", c.agi},
                               {"f1040_l24a", c.l24a},
                               {"ira_under_70", "y"},
                               {"ira_covered", "y"},
                               {"ira_earned", "50000"}});
    tax_compute_ira();
    EXPECT_EQ(amt(form_return.ira_threshold), c.threshold) << c.status << c.agi;
    EXPECT_EQ(amt(form_return.ira_agi), c.modified) << c.status << c.agi;
    EXPECT_EQ(amt(form_return.ira_max_you), c.yours) << c.status << c.agi;
  }
}

// Covered by a plan at work, the spousal limit is phased out in the same ratio as your own: 22.5%
// of the room, raised to the next $10, at least 200, at most the working spouse's compensation.
TEST_F(IraWorksheet, SpousalLimitPhasedOutWhenCovered) {
  struct Case {
    const char *covered, *agi, *earned, *spouse_earned;
    // The threshold on this joint return is 50,000. For 41,000 the room is 9,000: 20% gives 1,800
    // and 22.5% gives 2,025, raised to 2,030, and both are then held to the 1,500 earned. The
    // order matters, since the floor and the rounding come before the cap.
    long yours, spouse, spousal;
    // clang-format off
    } cases[] = {
        {"y", "30000", "30000", "", 2000, 0, 2250},     // below the phase-out: the whole 2,250
        {"y", "43000", "30000", "", 1400, 0, 1580},     // room 7,000: 1,575 raised to 1,580
        {"y", "42223", "30000", "", 1560, 0, 1750},     // room 7,777: 1,749.83 raised to 1,750
        {"y", "43000", "", "30000", 0, 1400, 1580},     // the spouse is the one who works
        {"y", "49500", "30000", "", 200, 0, 200},       // room 500: 112.50, then the 200 floor
        {"y", "49990", "30000", "", 200, 0, 200},       // room 10
        {"y", "50000", "30000", "", 0, 0, 0},           // at the end of the phase-out
        {"y", "60000", "30000", "", 0, 0, 0},           // above it
        {"y", "41000", "1500", "", 1500, 0, 1500},      // 2,030 held to the compensation
        {"y", "30000", "2100", "", 2000, 0, 2100},
        {"n", "60000", "30000", "", 2000, 0, 2250},     // not covered: no phase-out
        {"n", "60000", "1500", "", 1500, 0, 1500},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_return, {{"filing_joint", "X"},
                               {"agi", c.agi},
                               {"ira_under_70", "y"},
                               {"ira_covered", c.covered},
                               {"ira_earned", c.earned},
                               {"ira_spouse_earned", c.spouse_earned}});
    tax_compute_ira();
    const std::string what =
        std::string(c.covered) + " " + c.agi + " " + c.earned + "/" + c.spouse_earned;
    EXPECT_EQ(amt(form_return.ira_max_you), c.yours) << what;
    EXPECT_EQ(amt(form_return.ira_max_spouse), c.spouse) << what;
    EXPECT_EQ(amt(form_return.ira_max_spousal), c.spousal) << what;
  }
}

TEST_F(IraWorksheet, AnswerNoChangesNothing) {
  // The limit of 123 is a value the worksheet would not arrive at from these entries, so any
  // recomputation would replace it. The other answers are filled in to show that the first one
  // alone stops the work.
  fixture_fill(form_return, {{"ira_under_70", "n"},
                             {"ira_covered", "y"},
                             {"ira_earned", "5000"},
                             {"f1040_l7", "5000"},
                             {"ira_max_you", "123"}});
  const ReturnBlock before = form_return;
  tax_compute_ira();
  // Comparing the whole block also catches a change to a line that no check names, such as the
  // compensation or the threshold.
  EXPECT_EQ(std::memcmp(&before, &form_return, sizeof before), 0);
}

}  // namespace
