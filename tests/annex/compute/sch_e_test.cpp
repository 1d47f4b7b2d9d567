// Schedule E worked by hand from the 1992 form and instructions: rental and royalty properties
// (with the three further property groups), partnerships and S corporations, estates and trusts,
// REMICs, farm rental, and the total handed to Form 1040 line 18.
#include "tests/annex/compute/compute_fixture.h"

namespace {

class ScheduleE : public SchComputeTest {};

TEST_F(ScheduleE, WorkedSchedule) {
  fixture_fill(
      sch_e_data,
      {
          // A: a rented house. Expenses 4,000 (insurance, mortgage interest, taxes), depreciation 3,000.
          {"se_amounts.l3[0]", "12000"},
          {"se_amounts.l9[0]", "1000"},
          {"se_amounts.l12[0]", "2500"},
          {"se_amounts.l16[0]", "500"},
          {"se_amounts.l20[0]", "3000"},
          // B: royalties 1,000, other expenses 1,500: a royalty loss of 500.
          {"se_amounts.l4[1]", "1000"},
          {"se_amounts.l18[1][1]", "1500"},
          // C: rents 6,000, repairs 9,000; 2,500 of the rental loss allowed, entered with its sign.
          {"se_amounts.l3[2]", "6000"},
          {"se_amounts.l14[2]", "9000"},
          {"se_amounts.l23[2]", "-2500"},
          // Part II rows A to C.
          {"se_l27_amounts[0].passive_income", "4000"},
          {"se_l27_amounts[0].passive_loss", "500"},
          {"se_l27_amounts[1].nonpassive_loss", "1000"},
          {"se_l27_amounts[1].sec179", "300"},
          {"se_l27_amounts[4].nonpassive_income", "2000"},
          // Part III rows A and B.
          {"se_l32_amounts[0].passive_income", "3000"},
          {"se_l32_amounts[0].passive_loss", "1000"},
          {"se_l32_amounts[2].nonpassive_income", "500"},
          {"se_l32_amounts[2].nonpassive_loss", "200"},
          // Part IV and line 39.
          {"se_l37_taxable", "700"},
          {"se_l37_income", "300"},
          {"se_l37_excess", "99999"},
          {"se_l39", "-400"},
      });
  sch_compute_e();
  expect_slots(
      sch_e_data,
      {
          {"se_l19_a", 4000},
          {"se_l19_b", 1500},
          {"se_l19_c", 9000},
          {"se_l21[0]", 7000},
          {"se_l21[1]", 1500},
          {"se_l21[2]", 9000},
          {"se_l22[0]", 5000},
          {"se_l22[1]", -500},
          {"se_l22[2]", -3000},
          {"se_l3_total", 18000},
          {"se_l4_total", 1000},
          {"se_l12_total", 2500},
          {"se_l19_total", 14500},
          {"se_l20_total", 3000},
          // Line 24: income; line 25: the royalty loss of B and the deductible rental loss of C.
          {"se_l24", 5000},
          {"se_l25", 3000},
          {"se_l26", 2000},
          {"se_l28a_h", 4000},
          {"se_l28a_k", 2000},
          {"se_l28b_g", 500},
          {"se_l28b_i", 1000},
          {"se_l28b_j", 300},
          {"se_l29", 6000},
          {"se_l30", 1800},
          {"se_l31", 4200},
          {"se_l33a_d", 3000},
          {"se_l33a_f", 500},
          {"se_l33b_c", 1000},
          {"se_l33b_e", 200},
          {"se_l34", 3500},
          {"se_l35", 1200},
          {"se_l36", 2300},
          {"se_l38", 1000},
          {"se_l40", 9100},
          {"se_rental_expenses", 17500},
          {"se_cash_expenditures", 14500},
      });
  EXPECT_EQ(text(form_return.sch_e_net_income), amount_text(9100));
  EXPECT_EQ(text(form_return.sch_e_l3_total), amount_text(18000));
  EXPECT_EQ(text(form_return.sch_e_flag), "1");
}

TEST_F(ScheduleE, PropertyIncomeAndLoss) {
  struct Case {
    const char* label;
    FixtureSlots entries;
    Expected lines;
    // clang-format off
    } cases[] = {
        {"rents 12,000, expenses 4,000, depreciation 3,000",
         {{"se_amounts.l3[0]", "12000"}, {"se_amounts.l5[0]", "1000"}, {"se_amounts.l18[3][0]", "3000"},
          {"se_amounts.l20[0]", "3000"}},
         {{"se_l19_a", 4000}, {"se_l21[0]", 7000}, {"se_l22[0]", 5000}, {"se_l24", 5000}, {"se_l25", 0},
          {"se_l26", 5000}, {"se_l3_total", 12000}, {"se_l19_total", 4000}, {"se_l20_total", 3000},
          {"se_rental_expenses", 7000}, {"se_cash_expenditures", 4000}, {"se_l40", 5000}}},
        {"a rental loss enters only through line 23",
         {{"se_amounts.l3[0]", "6000"}, {"se_amounts.l17[0]", "9000"}},
         {{"se_l22[0]", -3000}, {"se_l24", 0}, {"se_l25", 0}, {"se_l26", 0}}},
        {"line 23 of 2,500",
         {{"se_amounts.l3[0]", "6000"}, {"se_amounts.l17[0]", "9000"}, {"se_amounts.l23[0]", "2500"}},
         {{"se_l22[0]", -3000}, {"se_l24", 0}, {"se_l25", 2500}, {"se_l26", -2500}, {"se_l40", -2500}}},
        {"line 23 of -2,500",
         {{"se_amounts.l3[0]", "6000"}, {"se_amounts.l17[0]", "9000"}, {"se_amounts.l23[0]", "-2500"}},
         {{"se_l25", 2500}, {"se_l26", -2500}}},
        {"a royalty loss",
         {{"se_amounts.l4[1]", "1000"}, {"se_amounts.l6[1]", "1500"}},
         {{"se_l22[1]", -500}, {"se_l24", 0}, {"se_l25", 500}, {"se_l26", -500}, {"se_l4_total", 1000}}},
        // Its loss is line 22; as a rental loss it reaches line 25 only through line 23.
        {"expenses with no rents and no royalties",
         {{"se_amounts.l7[2]", "800"}, {"se_amounts.l20[2]", "200"}},
         {{"se_l19_c", 800}, {"se_l21[2]", 1000}, {"se_l22[2]", -1000}, {"se_l24", 0}, {"se_l25", 0},
          {"se_l26", 0}, {"se_rental_expenses", 1000}, {"se_cash_expenditures", 800}}},
        {"expenses with no income and line 23",
         {{"se_amounts.l7[0]", "800"}, {"se_amounts.l23[0]", "600"}},
         {{"se_l22[0]", -800}, {"se_l24", 0}, {"se_l25", 600}, {"se_l26", -600}, {"se_l40", -600}}},
        {"rents and royalties on one property: the royalty figure stands",
         {{"se_amounts.l3[1]", "5000"}, {"se_amounts.l4[1]", "2000"}, {"se_amounts.l8[1]", "1000"}},
         {{"se_l22[1]", 1000}, {"se_l24", 1000}, {"se_l3_total", 5000}, {"se_l4_total", 2000}}},
        {"every expense line counts in line 19",
         {{"se_amounts.l5[1]", "1"}, {"se_amounts.l6[1]", "2"}, {"se_amounts.l7[1]", "4"},
          {"se_amounts.l8[1]", "8"}, {"se_amounts.l9[1]", "16"}, {"se_amounts.l10[1]", "32"},
          {"se_amounts.l11[1]", "64"}, {"se_amounts.l12[1]", "128"}, {"se_amounts.l13[1]", "256"},
          {"se_amounts.l14[1]", "512"}, {"se_amounts.l15[1]", "1024"}, {"se_amounts.l16[1]", "2048"},
          {"se_amounts.l17[1]", "4096"}, {"se_amounts.l18[0][1]", "8192"}, {"se_amounts.l18[1][1]", "16384"},
          {"se_amounts.l18[2][1]", "32768"}, {"se_amounts.l18[3][1]", "65536"}},
         {{"se_l19_b", 131071}, {"se_l12_total", 128}, {"se_l19_total", 131071}}},
    };
  // clang-format on
  for (const Case& c : cases) {
    // Has to come before the fill, which sets only the slots a case names. Without it the amounts
    // of the previous case would still count in this one.
    tax_reset_return();
    fixture_fill(sch_e_data, c.entries);
    sch_compute_e();
    expect_slots(sch_e_data, c.lines, c.label);
    EXPECT_EQ(text(form_return.sch_e_flag), "1") << c.label;
    EXPECT_EQ(text(form_return.sch_e_net_income), text(sch_e_data.se_l40)) << c.label;
  }
}

TEST_F(ScheduleE, FurtherPropertyGroupsCountInTheTotalsButNotInLines24To26) {
  // A stored part may hold properties in the groups that no page shows.
  fixture_fill(sch_e_data, {
                               {"se_amounts.l3[0]", "12000"},
                               {"se_amounts.l9[0]", "4000"},
                               {"se_amounts.l20[0]", "3000"},
                               {"se_groups[0].amounts.l3[0]", "10000"},
                               {"se_groups[0].amounts.l17[0]", "1500"},
                               {"se_groups[0].amounts.l18[2][0]", "500"},
                               {"se_groups[0].amounts.l20[0]", "1000"},
                               {"se_groups[0].amounts.l12[0]", "0"},
                               {"se_groups[1].amounts.l3[1]", "2000"},
                               {"se_groups[1].amounts.l14[1]", "5000"},
                               {"se_groups[1].amounts.l23[1]", "3000"},
                               {"se_groups[2].amounts.l4[2]", "800"},
                               {"se_groups[2].amounts.l12[2]", "100"},
                           });
  sch_compute_e();
  expect_slots(sch_e_data, {
                               {"se_groups[0].l19[0]", 2000},
                               {"se_groups[0].l21[0]", 3000},
                               {"se_groups[0].l22[0]", 7000},
                               {"se_groups[1].l19[1]", 5000},
                               {"se_groups[1].l21[1]", 5000},
                               {"se_groups[1].l22[1]", -3000},
                               {"se_groups[2].l19[2]", 100},
                               {"se_groups[2].l21[2]", 100},
                               {"se_groups[2].l22[2]", 700},
                               {"se_groups[1].l19[0]", 0},
                               {"se_groups[2].l22[0]", 0},
                               {"se_l3_total", 24000},
                               {"se_l4_total", 800},
                               {"se_l12_total", 100},
                               {"se_l19_total", 11100},
                               {"se_l20_total", 4000},
                               {"se_rental_expenses", 15100},
                               {"se_cash_expenditures", 11100},
                               // Lines 24 to 26 come from the page's three properties only.
                               {"se_l22[0]", 5000},
                               {"se_l24", 5000},
                               {"se_l25", 0},
                               {"se_l26", 5000},
                               {"se_l40", 5000},
                           });
  EXPECT_EQ(text(form_return.sch_e_net_income), amount_text(5000));
  // The return thus carries two figures of different scope: this total covers the groups as well,
  // while the net income above covers the page's properties.
  EXPECT_EQ(text(form_return.sch_e_l3_total), amount_text(24000));

  // A further group alone makes the schedule print.
  tax_reset_return();
  fixture_fill(sch_e_data, {{"se_groups[2].amounts.l5[1]", "50"}});
  sch_compute_e();
  EXPECT_EQ(text(form_return.sch_e_flag), "1");
  // Exactly 50 also shows that the reset cleared the entries above, which had brought this total
  // to 15,100.
  EXPECT_EQ(text(sch_e_data.se_rental_expenses), amount_text(50));
}

TEST_F(ScheduleE, LaterPartsAlone) {
  struct Case {
    const char* label;
    FixtureSlots entries;
    long line40;
    // clang-format off
    } cases[] = {
        {"partnership passive income and nonpassive loss",
         {{"se_l27_amounts[0].passive_income", "4000"}, {"se_l27_amounts[0].nonpassive_loss", "1000"}}, 3000},
        {"S corporation section 179 deduction", {{"se_l27_amounts[3].sec179", "600"}}, -600},
        {"estate passive deduction", {{"se_l32_amounts[1].passive_loss", "250"}}, -250},
        {"REMIC taxable income", {{"se_l37_taxable", "1100"}}, 1100},
        {"farm rental income", {{"se_l39", "900"}}, 900},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(sch_e_data, c.entries);
    sch_compute_e();
    EXPECT_EQ(text(sch_e_data.se_l40), amount_text(c.line40)) << c.label;
    EXPECT_EQ(text(form_return.sch_e_net_income), amount_text(c.line40)) << c.label;
    // Form 1040 line 18 carries the figure: the schedule must print with it.
    EXPECT_EQ(text(form_return.sch_e_flag), "1") << c.label;
    EXPECT_EQ(text(sch_e_data.se_l26), amount_text(0)) << c.label;
  }
  // A deductible rental loss alone: no rents, royalties or expenses, yet line 26 and Form 1040
  // line 18 carry it, so the schedule prints.
  tax_reset_return();
  fixture_fill(sch_e_data, {{"se_amounts.l23[1]", "1800"}});
  sch_compute_e();
  expect_slots(sch_e_data, {{"se_l25", 1800},
                            {"se_l26", -1800},
                            {"se_l40", -1800},
                            {"se_l3_total", 0},
                            {"se_rental_expenses", 0}});
  EXPECT_EQ(text(form_return.sch_e_flag), "1");
  tax_reset_return();
  fixture_fill(sch_e_data, {{"se_l27_amounts[0].passive_income", "4000"},
                            {"se_l27_amounts[0].nonpassive_loss", "1000"}});
  sch_compute_e();
  expect_slots(sch_e_data, {{"se_l29", 4000}, {"se_l30", 1000}, {"se_l31", 3000}});
}

// Computing an empty schedule must overwrite what an earlier computation left behind, in the
// schedule and in the return alike, and must leave the entry slots empty.
TEST_F(ScheduleE, EmptyScheduleAfterAFullOne) {
  fixture_fill(
      sch_e_data,
      {{"se_amounts.l3[0]", "12000"}, {"se_groups[1].amounts.l4[0]", "300"}, {"se_l39", "50"}});
  sch_compute_e();
  // An ASSERT, because the closing check for "0" would prove nothing had the flag never been set.
  ASSERT_EQ(text(form_return.sch_e_flag), "1");

  sch_e_data = SchPartE{};
  sch_compute_e();
  // Walks the descriptor table instead of a list of names, so a slot added to the table is checked
  // as well.
  for (const SlotDesc* s = SCH_PART_E_DESC.slots; s < SCH_PART_E_DESC.slots + SCH_PART_E_DESC.count;
       ++s) {
    // Every computed slot shows 0 (the slots from the line 3 total up to the extra groups, and
    // lines 19 to 22 of each group); every entry stays empty.
    constexpr std::size_t totals = offsetof(SchPartE, se_l3_total);
    constexpr std::size_t groups = offsetof(SchPartE, se_groups);
    // The remainder is the slot's position inside its own group, so one comparison serves all the
    // groups. This relies on the layout: in SchPartE the entries come before se_l3_total and the
    // groups come last, and in SchEGroup the computed lines start at l19 with no entry after them.
    // A member placed elsewhere would be expected to hold the wrong text.
    const bool computed = (s->offset >= totals && s->offset < groups) ||
                          (s->offset >= groups &&
                           (s->offset - groups) % sizeof(SchEGroup) >= offsetof(SchEGroup, l19));
    if (s->kind == SLOT_UNUSED) continue;
    // Zero and empty are different texts here. A computation that wrote 0 into an untouched entry
    // would fail this check, although the amounts would be equal.
    const std::string want = computed ? amount_text(0) : std::string();
    EXPECT_EQ(fixture_text(sch_e_data, s->name), want) << s->name;
  }
  EXPECT_EQ(text(form_return.sch_e_net_income), amount_text(0));
  EXPECT_EQ(text(form_return.sch_e_l3_total), amount_text(0));
  EXPECT_EQ(text(form_return.sch_e_flag), "0");
}

}  // namespace
