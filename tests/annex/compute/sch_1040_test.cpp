// The schedules program's Form 1040: the main program's computation with the schedules program's
// options, and the schedules' figures reaching it.
#include <cstring>

#include "tests/annex/compute/compute_fixture.h"

namespace {

class Sch1040 : public SchComputeTest {};

// A single return: wages, one exemption.
void single_return(const char* wages) {
  fixture_fill(form_return, {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l7", wages}});
}

// The slots where the two programs' results may differ.
bool differs_by_design(const SlotDesc& s) {
  // clang-format off
  static const char* const names[] = {"f1040_l6ab_count", "f1040_l6e", "eic_print_flag", "f2106_print_flag",
                                      "f2441_print_flag", "f3903_print_flag", "f4684_print_flag"};
  // clang-format on
  for (const char* n : names)
    if (std::strcmp(s.name, n) == 0) return true;
  return false;
}

TEST_F(Sch1040, SameComputationAsTheMainProgram) {
  fixture_fill(
      form_return,
      {
          {"filing_joint", "X"},      {"f1040_l6a", "X"},          {"f1040_l6b", "X"},
          {"f1040_l6c_lived", "1"},   {"f1040_l7", "48000"},       {"sb_l1_payer1", "900"},
          {"sb_l5_payer1", "400"},    {"f1040_l10", "300"},        {"sch_c_net_profit", "12000"},
          {"sch_d_net_gain", "4000"}, {"sch_d_long_gain", "4000"}, {"sch_e_net_income", "-1500"},
          {"f1040_l47", "1696"},      {"ws_seh_premiums", "1200"}, {"sa_l5", "2100"},
          {"sa_l9a", "7800"},         {"sa_l13", "1500"},          {"f1040_l24a", "2000"},
          {"f1040_l54", "5100"},      {"f1040_l58", "800"},        {"f1040_l65", "25"},
      });
  const ReturnBlock input = form_return;

  tax_compute_1040();
  const ReturnBlock main_result = form_return;
  form_return = input;
  sch_compute_1040();

  for (const SlotDesc* s = RETURN_BLOCK_DESC.slots;
       s < RETURN_BLOCK_DESC.slots + RETURN_BLOCK_DESC.count; ++s) {
    if (s->kind == SLOT_UNUSED || differs_by_design(*s)) continue;
    EXPECT_EQ(fixture_text(form_return, s->name), fixture_text(main_result, s->name)) << s->name;
  }
  // The counts as plain digits: three exemptions are "3" here, " 3" in the main program.
  EXPECT_EQ(text(form_return.f1040_l6e), "3");
  EXPECT_EQ(text(form_return.f1040_l6ab_count), "2");
  EXPECT_EQ(text(main_result.f1040_l6e), " 3");
}

TEST_F(Sch1040, TaxTableUnder100000) {
  // Taxable income 60,000: the Tax Table (midpoint 60,025) and its box, as in the main program.
  single_return("65900");
  sch_compute_1040();
  EXPECT_EQ(text(form_return.f1040_l37), amount_text(60000));
  EXPECT_EQ(text(form_return.f1040_l38), amount_text(14262));
  EXPECT_EQ(text(form_return.f1040_l38a_box), "X");
  EXPECT_EQ(text(form_return.f1040_l38b_box), "");

  // Joint, 100,000: the rate schedules on the income itself.
  tax_reset_return();
  fixture_fill(
      form_return,
      {{"filing_joint", "X"}, {"f1040_l6a", "X"}, {"f1040_l6b", "X"}, {"f1040_l7", "110600"}});
  sch_compute_1040();
  EXPECT_EQ(text(form_return.f1040_l37), amount_text(100000));
  EXPECT_EQ(text(form_return.f1040_l38), amount_text(23751));
  EXPECT_EQ(text(form_return.f1040_l38a_box), "");
  EXPECT_EQ(text(form_return.f1040_l38b_box), "X");

  struct Case {
    const char* status;
    float income;
    int32_t tax;
    // clang-format off
    } cases[] = {
        // 1992 Tax Table rows, and the rate schedules from 100,000 on.
        {"filing_single", 20, 3},         {"filing_single", 2990, 448},     {"filing_single", 49990, 11205},
        {"filing_single", 50000, 11219},  {"filing_single", 99999, 26647}, {"filing_joint", 99999, 23743},
        {"filing_joint", 100000, 23751},  {"filing_head", 60000, 13070},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_return, {{c.status, "X"}});
    EXPECT_EQ(sch_income_tax(c.income), c.tax) << c.status << " " << c.income;
    EXPECT_EQ(sch_income_tax(c.income), tax_income_tax(c.income)) << c.status << " " << c.income;
  }
}

TEST_F(Sch1040, PenaltyInTheAmountOwed) {
  // Taxable income 4,100: tax 619 (midpoint 4,125). Withheld 519: 100 owed, and the penalty of 40.
  single_return("10000");
  fixture_fill(form_return, {{"f1040_l54", "519"}, {"f1040_l65", "40"}});
  sch_compute_1040();
  EXPECT_EQ(text(form_return.f1040_l38), amount_text(619));
  EXPECT_EQ(text(form_return.f1040_l64), amount_text(140));
  EXPECT_EQ(text(form_return.f1040_l61), amount_text(0));

  // Withheld 719: 100 overpaid, less the penalty.
  fixture_fill(form_return, {{"f1040_l54", "719"}});
  sch_compute_1040();
  EXPECT_EQ(text(form_return.f1040_l64), amount_text(0));
  EXPECT_EQ(text(form_return.f1040_l61), amount_text(60));
}

TEST_F(Sch1040, PrintFlagsStayAsTheMainProgramLeftThem) {
  single_return("30000");
  fixture_fill(form_return, {{"eic_print_flag", "1"},
                             {"f2106_print_flag", "1"},
                             {"f2441_print_flag", "0"},
                             {"f3903_print_flag", "1"},
                             {"f4684_print_flag", "1"}});
  sch_compute_1040();
  EXPECT_EQ(text(form_return.eic_print_flag), "1");
  EXPECT_EQ(text(form_return.f2106_print_flag), "1");
  EXPECT_EQ(text(form_return.f2441_print_flag), "0");
  EXPECT_EQ(text(form_return.f3903_print_flag), "1");
  EXPECT_EQ(text(form_return.f4684_print_flag), "1");
}

TEST_F(Sch1040, ScheduleALine20Row3CountsHere) {
  single_return("30000");
  fixture_fill(form_return, {{"sa_l19", "1000"}, {"sa_l20_row3", "500"}});
  sch_compute_1040();
  EXPECT_EQ(text(form_return.sa_l21), amount_text(1500));
}

TEST_F(Sch1040, SchedulesReachTheReturn) {
  // Wages 40,000; Schedule C profit 20,000; Schedule D gains (9,000 net, 7,500 long term);
  // Schedule E rents 5,000 net.
  single_return("40000");
  fixture_fill(sch_c_data, {{"sc_l1", "30000"}, {"sc_l26", "10000"}});
  fill_sch_d_gains();
  fixture_fill(
      sch_e_data,
      {{"se_amounts.l3[0]", "12000"}, {"se_amounts.l9[0]", "4000"}, {"se_amounts.l20[0]", "3000"}});
  sch_compute_c();
  sch_compute_d();
  sch_compute_e();
  sch_compute_1040();
  EXPECT_EQ(text(form_return.f1040_l12), amount_text(20000));
  EXPECT_EQ(text(form_return.sch_d_net_gain), amount_text(9000));
  EXPECT_EQ(text(form_return.sch_e_net_income), amount_text(5000));
  EXPECT_EQ(text(form_return.f1040_l23), amount_text(74000));
  EXPECT_EQ(text(form_return.f1040_l37), amount_text(68100));
  // 28% worksheet: 7,500 at 28% and the tax on 60,600 (midpoint 60,625) 14,448: 16,548, below
  // the Tax Table's 16,773.
  EXPECT_EQ(text(form_return.f1040_l38), amount_text(16548));
  EXPECT_EQ(text(form_return.f1040_l38c_box), "X");
  EXPECT_EQ(text(form_return.sch_d_gain_28), amount_text(7500));

  // Schedule D on this taxable income: its line 29 is Form 1040's tax.
  sch_compute_d();
  expect_slots(sch_d_data, {{"sd_l21", 68100},
                            {"sd_l22", 7500},
                            {"sd_l23", 60600},
                            {"sd_l25", 60600},
                            {"sd_l26", 7500},
                            {"sd_l27", 14448},
                            {"sd_l28", 2100},
                            {"sd_l29", 16548}});
}

}  // namespace
