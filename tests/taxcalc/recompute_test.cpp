// The recompute driver and the Form 1040 rules that whole returns show: settling, lines 8a and 9,
// the reset of working values, limits and boxes, the penalty, saturation, and the options record of
// the schedules program's variant.
#include <cstring>

#include "tests/taxcalc/tax_fixture.h"

namespace {

// Runs the whole computation on the global records and checks what one form passes to another. A
// test fills slots, switches forms on through the form_active flags, and calls either
// tax_recompute_pass for a single pass or tax_recompute_all for the settled result. Amounts travel
// between forms through form_return, so a figure written late in one pass is seen by the earlier
// steps in the next. Some working values outlive a recompute and need tax_reset_working_values
// when another return takes over. The later tests use the same path for limits, boxes and the
// amount owed, and end with the options record passed to tax_compute_1040_on.
class Recompute : public TaxTest {};

TEST_F(Recompute, OnlyForm1040WithoutActiveForms) {
  fixture_fill(form_return, {{"filing_single", "X"}, {"f1040_l7", "20000"}});
  fixture_fill(form_section_3903, {{"f3903_l1", "100"}, {"f3903_l4", "3000"}});
  fixture_fill(form_section_2441, {{"f2441_l17", "1000"}});
  tax_recompute_all();
  EXPECT_EQ(text(form_section_3903.f3903_l19), "");
  EXPECT_EQ(text(form_section_2441.f2441_l19), "");
  EXPECT_EQ(text(form_return.sa_l18), "");
  EXPECT_EQ(amt(form_return.agi), 20000);
}

TEST_F(Recompute, ScheduleBReachesIncomeInOneRecompute) {
  fixture_fill(form_return,
               {{"filing_single", "X"}, {"f1040_l7", "20000"}, {"sb_l1_payer1", "500"}});
  // One pass alone still totals the old line 8a.
  tax_recompute_pass();
  EXPECT_EQ(amt(form_return.f1040_l8a), 500);
  EXPECT_EQ(amt(form_return.agi), 20000);
  tax_reset_return();
  fixture_fill(form_return,
               {{"filing_single", "X"}, {"f1040_l7", "20000"}, {"sb_l1_payer1", "500"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.agi), 20500);
  EXPECT_EQ(amt(form_return.f1040_l23), 20500);
}

TEST_F(Recompute, EicFollowsChangedWagesInOneRecompute) {
  fixture_fill(form_return, {{"filing_head", "X"},
                             {"f1040_l6a", "X"},
                             {"f1040_l7", "12000"},
                             {"eic_l4", "12000"},
                             {"eic_l1_child1_name1", "IDA"}});
  form_active_eic = 1;
  tax_recompute_all();
  ASSERT_EQ(amt(form_return.eic_l10), 1300);
  fixture_fill(form_return, {{"f1040_l7", "15000"}});
  tax_recompute_pass();
  // One pass: line 4 and the earned income lines take the new wages, line 9 shows the new
  // income, line 10 was worked out from the old one.
  EXPECT_EQ(text(form_return.eic_l4), "     15000");
  EXPECT_EQ(amt(form_return.eic_l7), 15000);
  EXPECT_EQ(amt(form_return.eic_l8), 923);
  EXPECT_EQ(amt(form_return.agi), 15000);
  EXPECT_EQ(amt(form_return.eic_l10), 1300);
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.eic_l10), 923);
  EXPECT_EQ(amt(form_return.eic_l11), 923);
  EXPECT_EQ(amt(form_return.f1040_l56), 923);
  EXPECT_EQ(amt(form_return.f1040_l60), 923);
}

TEST_F(Recompute, SettledReturnDoesNotChange) {
  fixture_fill(form_return, {{"filing_joint", "X"},
                             {"f1040_l6a", "X"},
                             {"f1040_l7", "9000"},
                             {"sb_l1_payer1", "400"},
                             {"eic_l1_child1_name1", "JO"}});
  fixture_fill(form_section_4684, {{"f4684_l2_a", "5000"}, {"f4684_l5_a", "5000"}});
  form_active_eic = form_active_4684 = 1;
  tax_recompute_all();
  const ReturnBlock settled = form_return;
  tax_recompute_pass();
  EXPECT_EQ(std::memcmp(&settled, &form_return, sizeof settled), 0);
}

// Lines 8a and 9 follow Schedule B while it is in use; an amount typed there otherwise stays.
TEST_F(Recompute, Lines8aAnd9FollowScheduleB) {
  fixture_fill(form_return, {{"filing_single", "X"},
                             {"f1040_l7", "20000"},
                             {"sb_l1_payer1", "500"},
                             {"sb_l5_payer1", "800"}});
  tax_recompute_all();
  ASSERT_EQ(amt(form_return.f1040_l8a), 500);
  ASSERT_EQ(amt(form_return.f1040_l9), 800);
  ASSERT_EQ(amt(form_return.f1040_l23), 21300);

  // Schedule B emptied: its amounts leave lines 8a and 9 and the income.
  fixture_fill(form_return, {{"sb_l1_payer1", ""}, {"sb_l5_payer1", ""}});
  tax_recompute_all();
  EXPECT_EQ(text(form_return.f1040_l8a), "");
  EXPECT_EQ(text(form_return.f1040_l9), "");
  EXPECT_EQ(amt(form_return.f1040_l23), 20000);

  // Interest excluded on line 3 leaves no taxable interest.
  fixture_fill(form_return, {{"sb_l1_payer1", "500"}});
  tax_recompute_all();
  fixture_fill(form_return, {{"sb_l3", "500"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.f1040_l8a), 0);
  EXPECT_EQ(amt(form_return.f1040_l23), 20000);
}

TEST_F(Recompute, AmountTypedOnLine8aWithoutScheduleBStays) {
  fixture_fill(
      form_return,
      {{"filing_single", "X"}, {"f1040_l7", "20000"}, {"f1040_l8a", "300"}, {"f1040_l9", "200"}});
  tax_recompute_all();
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.f1040_l8a), 300);
  EXPECT_EQ(amt(form_return.f1040_l9), 200);
  EXPECT_EQ(amt(form_return.f1040_l23), 20500);
}

TEST_F(Recompute, WorkingValuesResetForTheNextReturn) {
  fixture_fill(form_return, {{"filing_head", "X"},
                             {"f1040_l7", "7000"},
                             {"eic_l1_child1_name1", "KIM"},
                             {"sch_c_net_profit", "5000"}});
  fixture_fill(form_section_2106, {{"f2106_l3", "9000"}});
  form_active_eic = form_active_2106 = 1;
  tax_recompute_all();
  ASSERT_EQ(amt(form_return.eic_l8), 1236);
  ASSERT_EQ(text(form_return.f2106_print_flag), "1");

  // Within the return, lines 7 to 19 keep their values while the credit does not apply.
  fixture_fill(form_return, {{"filing_head", ""}, {"filing_separate", "X"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.eic_l8), 1236);
  EXPECT_EQ(amt(form_return.eic_l20), 0);

  // The next return (loaded or cleared): nothing of the last one reaches it. It has a Schedule
  // EIC too.
  tax_reset_return();
  fixture_fill(form_return, {{"filing_separate", "X"},
                             {"f1040_l7", "3000"},
                             {"eic_l1_child1_name1", "LEO"},
                             {"ira_under_70", "y"},
                             {"ira_covered", "n"}});
  form_active_eic = 1;
  tax_compute_ira();
  EXPECT_EQ(amt(form_return.ira_compensation), 3000);  // no business income of the last return
  form_active_ira = 1;
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.eic_l7), 0);
  EXPECT_EQ(amt(form_return.eic_l8), 0);
  EXPECT_EQ(amt(form_return.eic_l11), 0);
  EXPECT_EQ(text(form_return.f2106_print_flag), "0");
  EXPECT_EQ(text(form_return.eic_print_flag), "0");
}

// With the standard deduction Forms 2106 and 3903 print nothing, and Form 4684 prints only for a
// gain that goes to Schedule D.
TEST_F(Recompute, PrintFlagsWithTheStandardDeduction) {
  fixture_fill(form_return, {{"filing_single", "X"}, {"f1040_l7", "30000"}});
  fixture_fill(form_section_2106, {{"f2106_l3", "500"}});
  fixture_fill(form_section_3903, {{"f3903_l1", "100"}, {"f3903_l4", "400"}});
  fixture_fill(form_section_4684, {{"f4684_l2_a", "1000"}, {"f4684_l3_a", "1500"}});
  form_active_2106 = form_active_3903 = form_active_4684 = 1;
  tax_recompute_all();
  EXPECT_EQ(text(form_return.f1040_l34_box), "");
  EXPECT_EQ(text(form_return.f2106_print_flag), "0");
  EXPECT_EQ(text(form_return.f3903_print_flag), "0");
  EXPECT_EQ(text(form_return.f4684_print_flag), "1");
  EXPECT_EQ(amt(form_return.f4684_lt_amount), 250);

  fixture_fill(form_section_4684,
               {{"f4684_l2_a", "10000"}, {"f4684_l3_a", ""}, {"f4684_l5_a", "10000"}});
  fixture_fill(form_section_2106, {{"f2106_l3", "9000"}});
  tax_recompute_all();
  EXPECT_EQ(text(form_return.f1040_l34_box), "X");
  EXPECT_EQ(text(form_return.f2106_print_flag), "1");
  EXPECT_EQ(text(form_return.f3903_print_flag), "1");
  EXPECT_EQ(text(form_return.f4684_print_flag), "1");  // its loss is itemized now
  EXPECT_EQ(amt(form_return.sa_l17), 6900);
  EXPECT_EQ(text(form_return.f4684_lt_amount), "");
}

class Form1040 : public TaxTest {};

TEST_F(Form1040, NegativeAgiLeavesNoFloors) {
  fixture_fill(
      form_return,
      {{"filing_single", "X"}, {"sch_c_net_profit", "-5000"}, {"sa_l1", "500"}, {"sa_l19", "300"}});
  tax_recompute_all();
  EXPECT_EQ(text(form_return.agi), "     -5000");
  EXPECT_EQ(amt(form_return.sa_l3), 0);
  EXPECT_EQ(amt(form_return.sa_l4), 500);
  EXPECT_EQ(amt(form_return.sa_l23), 0);
  EXPECT_EQ(amt(form_return.sa_l24), 300);
  EXPECT_EQ(amt(form_return.f1040_l37), 0);
}

TEST_F(Form1040, BusinessLossLeavesNoHealthInsuranceDeduction) {
  fixture_fill(form_return, {{"filing_single", "X"},
                             {"sch_c_net_profit", "-2000"},
                             {"ws_seh_premiums", "1000"},
                             {"sa_l1", "500"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.f1040_l26), 0);
  EXPECT_EQ(amt(form_return.ws_seh_not_deducted), 0);
  EXPECT_EQ(amt(form_return.sa_l1_printed), 500);
}

// Single, taxable income 51,901 with a long-term gain of 1: the worksheet gives 0.28 + the tax on
// 51,900 (11,751), above the Tax Table's 11,751, so the tax and its box stay.
TEST_F(Form1040, CapitalGainWorksheetNotBelowTheTax) {
  fixture_fill(form_return, {{"filing_single", "X"},
                             {"f1040_l6a", "X"},
                             {"f1040_l7", "57800"},
                             {"sch_d_net_gain", "1"},
                             {"sch_d_long_gain", "1"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.f1040_l37), 51901);
  EXPECT_EQ(amt(form_return.sch_d_gain_28), 1);
  EXPECT_EQ(amt(form_return.f1040_l38), 11751);
  EXPECT_EQ(text(form_return.f1040_l38a_box), "X");
  EXPECT_EQ(text(form_return.f1040_l38c_box), "");
}

TEST_F(Form1040, StandardDeductionEqualToItemized) {
  fixture_fill(form_return, {{"filing_single", "X"}, {"f1040_l7", "20000"}, {"sa_l5", "3600"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.f1040_l34), 3600);
  EXPECT_EQ(text(form_return.f1040_l34_box), "");
  fixture_fill(form_return, {{"sa_l5", "3601"}});
  tax_recompute_all();
  EXPECT_EQ(text(form_return.f1040_l34_box), "X");
}

// 2% of the exemption amount for each 2,500 (1,250 married filing separately) or fraction thereof.
TEST_F(Form1040, ExemptionPhaseOut) {
  struct Case {
    const char *status, *wages;
    long exemptions, reduction;
    // clang-format off
    } cases[] = {
        {"filing_single", "105250", 2300, 0},
        {"filing_single", "105260", 2254, 46},    // an excess of 10 is one step
        {"filing_single", "110000", 2208, 92},    // 1.9 steps is 2
        {"filing_separate", "140200", 46, 2254},  // excess 61,250: 49 steps
        {"filing_separate", "140201", 0, 2300},   // above the range: all of it
        {"filing_joint", "160000", 2254, 46},
        {"filing_head", "131551", 2254, 46},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_return, {{c.status, "X"}, {"f1040_l6a", "X"}, {"f1040_l7", c.wages}});
    tax_recompute_all();
    EXPECT_EQ(amt(form_return.f1040_l36), c.exemptions) << c.status << " " << c.wages;
    EXPECT_EQ(amt(form_return.f1040_exemption_reduction), c.reduction)
        << c.status << " " << c.wages;
  }
}

TEST_F(Form1040, TaxTableAndRateScheduleBoxes) {
  // No exemption, standard deduction 3,600: taxable income 99,999 and 100,000.
  fixture_fill(form_return, {{"filing_single", "X"}, {"f1040_l7", "103599"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.f1040_l37), 99999);
  EXPECT_EQ(text(form_return.f1040_l38a_box), "X");
  EXPECT_EQ(text(form_return.f1040_l38b_box), "");
  fixture_fill(form_return, {{"f1040_l7", "103600"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.f1040_l38), 26655);
  EXPECT_EQ(text(form_return.f1040_l38a_box), "");
  EXPECT_EQ(text(form_return.f1040_l38b_box), "X");
}

TEST_F(Form1040, TwoStatusBoxesTheLaterTestWins) {
  fixture_fill(form_return, {{"filing_single", "X"}, {"filing_head", "X"}, {"f1040_l7", "20000"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.f1040_std_deduction), 5250);
}

TEST_F(Form1040, CreditAndOtherTaxBoxesFollowTheirAmounts) {
  fixture_fill(form_return, {{"filing_single", "X"},
                             {"f1040_l7", "30000"},
                             {"f1040_l44d", "50"},
                             {"f1040_l39a", "20"},
                             {"f1040_l49b", "10"}});
  tax_recompute_all();
  EXPECT_EQ(text(form_return.f1040_l44d_box), "X");
  EXPECT_EQ(text(form_return.f1040_l44a_box), "");
  EXPECT_EQ(text(form_return.f1040_l39a_box), "X");
  EXPECT_EQ(text(form_return.f1040_l49b_box), "X");
  EXPECT_EQ(amt(form_return.f1040_l44), 50);
  EXPECT_EQ(amt(form_return.f1040_l49), 10);
  fixture_fill(form_return, {{"f1040_l44d", "0"}});
  tax_recompute_all();
  EXPECT_EQ(text(form_return.f1040_l44d_box), "");
}

// Single, wages 10,000 and one exemption: taxable 4,100, tax 619.
TEST_F(Form1040, RefundAmountOwedAndThePenalty) {
  struct Case {
    const char *withheld, *applied, *penalty;
    long owed, overpaid, refunded;
    // clang-format off
    } cases[] = {
        {"1000", "", "", 0, 381, 381},     {"1000", "100", "", 0, 381, 281},
        {"1000", "500", "", 0, 381, 0},    {"519", "", "", 100, 0, 0},
        {"519", "", "40", 140, 0, 0},      // the penalty is part of the amount owed
        {"1000", "", "40", 0, 341, 341},   // or reduces the overpayment
        {"639", "", "50", 30, 0, 0},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_return, {{"filing_single", "X"},
                               {"f1040_l6a", "X"},
                               {"f1040_l7", "10000"},
                               {"f1040_l54", c.withheld},
                               {"f1040_l63", c.applied},
                               {"f1040_l65", c.penalty}});
    tax_recompute_all();
    ASSERT_EQ(amt(form_return.f1040_l53), 619);
    EXPECT_EQ(amt(form_return.f1040_l64), c.owed) << c.withheld << " " << c.penalty;
    EXPECT_EQ(amt(form_return.f1040_l61), c.overpaid) << c.withheld << " " << c.penalty;
    EXPECT_EQ(amt(form_return.f1040_l62), c.refunded) << c.withheld << " " << c.applied;
  }
}

TEST_F(Form1040, SocialSecurityBaseMarriedSeparateLivingTogether) {
  fixture_fill(form_return, {{"filing_separate", "X"},
                             {"ws_ss_spouse_yes", "X"},
                             {"f1040_l17b", "10000"},
                             {"f1040_l21a", "6000"}});
  tax_recompute_all();
  EXPECT_EQ(amt(form_return.ws_ss_base), 0);
  EXPECT_EQ(amt(form_return.f1040_l21b), 3000);
}

TEST_F(Form1040, AmountsSaturate) {
  fixture_fill(form_return,
               {{"filing_single", "X"}, {"f1040_l7", "999999999"}, {"f1040_l8a", "999999999"}});
  tax_recompute_all();
  EXPECT_EQ(text(form_return.f1040_l23), " 999999999");
  EXPECT_EQ(text(form_return.agi), " 999999999");
  EXPECT_EQ(text(form_return.f1040_l7_printed), " 999999999");
  EXPECT_GT(amt(form_return.f1040_l38), 0);
  tax_reset_return();
  fixture_fill(
      form_return,
      {{"filing_single", "X"}, {"sch_c_net_profit", "-999999999"}, {"f1040_l15", "-999999999"}});
  tax_recompute_all();
  EXPECT_EQ(text(form_return.agi), "-999999999");
  EXPECT_EQ(amt(form_return.f1040_l37), 0);
}

// The schedules program's variant: its box test, plain-digit counts, no print flags, Schedule A
// line 20 row 3 in line 21; the income tax and the amount owed as in the main program.
TEST_F(Form1040, SchedulesProgramOptions) {
  const Tax1040Options annex = {sch_box_marked, 1, 0, 1};
  // clang-format off
  const FixtureSlots slots = {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l6c_other", "1"},
                              {"f1040_l7", "64600"}, {"sa_l20_row3", "500"}, {"f2106_print_flag", "1"},
                              {"f1040_l54", "13046"}, {"f1040_l65", "40"}};
  // clang-format on
  fixture_fill(form_return, slots);
  tax_print_2106 = 1;
  tax_compute_1040_on(form_return, annex);
  EXPECT_EQ(text(form_return.f1040_l6ab_count), "1");
  EXPECT_EQ(text(form_return.f1040_l6e), "2");
  EXPECT_EQ(text(form_return.f2106_print_flag), "1");
  EXPECT_EQ(amt(form_return.sa_l21), 500);
  EXPECT_EQ(amt(form_return.f1040_l37), 56400);
  EXPECT_EQ(amt(form_return.f1040_l38), 13146);  // the Tax Table, on 56,425
  EXPECT_EQ(text(form_return.f1040_l38a_box), "X");
  EXPECT_EQ(amt(form_return.f1040_l64), 140);

  tax_reset_return();
  fixture_fill(form_return, slots);
  tax_print_2106 = 1;
  tax_compute_1040();
  EXPECT_EQ(text(form_return.f1040_l6e), " 2");
  EXPECT_EQ(text(form_return.f2106_print_flag), "0");
  EXPECT_EQ(amt(form_return.sa_l21), 0);
  EXPECT_EQ(amt(form_return.f1040_l38), 13146);
  EXPECT_EQ(amt(form_return.f1040_l64), 140);
}

}  // namespace
