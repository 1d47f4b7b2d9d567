// The income tax: Tax Table midpoints, rate schedules and the 28% capital gain worksheet.
#include "tests/taxcalc/tax_fixture.h"

namespace {

class IncomeTax : public TaxTest {};

TEST_F(IncomeTax, MidpointsOfTheTableBrackets) {
  struct Case {
    float income, value;
    // clang-format off
    } cases[] = {
        {0, 1},       {4, 1},       {5, 13},      {14, 13},     {15, 20},     {24, 20},
        {25, 37.5f},  {49, 37.5f},  {50, 62.5f},  {99, 87.5f},  {2999, 2987.5f},
    };
  // clang-format on
  for (const Case& c : cases) {
    float m = c.income < 25 ? tax_table_mid_under25(c.income) : tax_table_mid_25(c.income);
    EXPECT_FLOAT_EQ(m, c.value) << c.income;
  }
  EXPECT_FLOAT_EQ(tax_table_mid_50(3000), 3025);
  EXPECT_FLOAT_EQ(tax_table_mid_50(3049), 3025);
  EXPECT_FLOAT_EQ(tax_table_mid_50(3050), 3075);
  EXPECT_FLOAT_EQ(tax_table_mid_50(99999), 99975);
}

// Figures of the 1992 Tax Table and Tax Rate Schedules, worked by hand.
TEST_F(IncomeTax, TaxByStatus) {
  struct Row {
    const char* status;
    float income;
    int32_t tax;
    // clang-format off
    } rows[] = {
        {"filing_single", 0, 0},
        {"filing_single", 24, 3},
        {"filing_single", 2999, 448},        // 2,987.50 x 15%
        {"filing_single", 3000, 454},        // 3,025 x 15%
        {"filing_single", 24600, 4107},      // 3,217.50 + 3,175 x 28% on 24,625
        {"filing_single", 30000, 5619},      // 3,217.50 + 8,575 x 28% on 30,025
        {"filing_single", 60000, 14262},     // on 60,025, in the 31% bracket
        {"filing_single", 99999, 26647},     // the Tax Table still: on 99,975
        {"filing_single", 100000, 26655},    // 3,217.50 + 8,526 + 14,911 on the income itself
        {"filing_joint", 32800, 4924},       // 32,825 x 15%
        {"filing_joint", 90000, 20659},      // 5,370 + 14,196 + 1,092.75 on 90,025
        {"filing_separate", 20000, 3280},    // 2,685 + 2,125 x 28% on 20,025
        {"filing_head", 30000, 4670},        // 4,312.50 + 1,275 x 28% on 30,025
        {"filing_widow", 36000, 5433},       // 5,370 + 225 x 28% on 36,025
    };
  // clang-format on
  for (const Row& r : rows) {
    tax_reset_return();
    fixture_fill(form_return, {{r.status, "X"}});
    EXPECT_EQ(tax_income_tax(r.income), r.tax) << r.status << " " << r.income;
  }
}

TEST_F(IncomeTax, TwoStatusBoxesTheLaterTestWins) {
  // Single and head of household: the head of household limits (tested last) apply.
  fixture_fill(form_return, {{"filing_single", "X"}, {"filing_head", "x"}});
  EXPECT_EQ(tax_income_tax(30000), 4670);
  // No status at all is taxed as single.
  tax_reset_return();
  EXPECT_EQ(tax_income_tax(24600), 4107);
}

TEST_F(IncomeTax, RateSchedulesNotRounded) {
  fixture_fill(form_return, {{"filing_single", "X"}});
  EXPECT_FLOAT_EQ(tax_rate_brackets(100000), 26654.5f);
  EXPECT_FLOAT_EQ(tax_rate_brackets(20), 3.0f);
}

TEST_F(IncomeTax, CapitalGainWorksheet) {
  fixture_fill(form_return,
               {{"filing_single", "X"}, {"sch_d_net_gain", "8000"}, {"sch_d_long_gain", "10000"}});
  // x = 52,000, base 52,000, 8,000 at 28% = 2,240 + tax on 52,000 (11,782).
  EXPECT_FLOAT_EQ(tax_sch_d_max_rate(60000), 2240.0f + 11782.0f);
  EXPECT_EQ(amt(form_return.sch_d_gain_28), 8000);

  // Not above the 31% bracket, or a loss on line 13: no worksheet, nothing written.
  tax_reset_return();
  fixture_fill(form_return,
               {{"filing_single", "X"}, {"sch_d_net_gain", "8000"}, {"sch_d_long_gain", "10000"}});
  EXPECT_FLOAT_EQ(tax_sch_d_max_rate(51900), 0.0f);
  EXPECT_EQ(text(form_return.sch_d_gain_28), "");
  fixture_fill(form_return, {{"sch_d_net_gain", "-3000"}});
  EXPECT_FLOAT_EQ(tax_sch_d_max_rate(80000), 0.0f);
  EXPECT_EQ(text(form_return.sch_d_gain_28), "");
}

}  // namespace
