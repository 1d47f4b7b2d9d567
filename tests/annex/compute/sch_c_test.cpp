// Schedule C worked by hand from the 1992 form: cost of goods sold, meals at 80%, the expense
// total, the net profit or loss and what Form 1040 line 12 receives.
#include "tests/annex/compute/compute_fixture.h"

namespace {

// Fills slots of sch_c_data with text entries, runs sch_compute_c and compares the text it writes
// back, both in the schedule and in form_return, where the net profit and the print flag go. Both
// records are global: the fixture resets them around each test, and the table of cases resets them
// again for each case. Expected figures are whole dollars, compared as right-justified text, so
// padding and sign are checked along with the value.
class ScheduleC : public SchComputeTest {};

// clang-format off
const Expected EMPTY_C = {
    {"sc_l38", 0}, {"sc_l40", 0},  {"sc_l3", 0},  {"sc_l5", 0},  {"sc_l7", 0},
    {"sc_l24c", 0}, {"sc_l24d", 0}, {"sc_l27b", 0}, {"sc_l28", 0}, {"sc_l29", 0},
    {"sc_cash_expenditures", 0}, {"sc_l31", 0},
};
// clang-format on

TEST_F(ScheduleC, WorkedSchedules) {
  // The first case traced: costs of 60,000 less closing inventory of 12,000 give 48,000; 118,000
  // less that, plus 500, is 70,500; less expenses of 38,100 and the home office's 1,200, it leaves
  // 31,200.
  struct Case {
    const char* label;
    FixtureSlots entries;
    // A partial list: a slot not named here is not compared in that case.
    Expected lines;
    const char* flag;
    // clang-format off
    } cases[] = {
        {"retail store with inventory, a profit",
         {{"sc_l1", "120000"}, {"sc_l2", "2000"}, {"sc_l6", "500"},
          {"sc_l33", "10000"}, {"sc_l34", "40000"}, {"sc_l35", "5000"}, {"sc_l36", "3000"}, {"sc_l37", "2000"},
          {"sc_l39", "12000"},
          {"sc_l8", "1200"}, {"sc_l9", "300"}, {"sc_l10", "2500"}, {"sc_l13", "4000"}, {"sc_l15", "1100"},
          {"sc_l16b", "600"}, {"sc_l17", "800"}, {"sc_l18", "450"}, {"sc_l20b", "6000"}, {"sc_l21", "700"},
          {"sc_l22", "900"}, {"sc_l23", "650"}, {"sc_l24a", "1300"}, {"sc_l24b", "1000"}, {"sc_l25", "1400"},
          {"sc_l26", "15000"}, {"sc_l27a_amount1", "250"}, {"sc_l27a_amount4", "150"}, {"sc_l30", "1200"}},
         {{"sc_l38", 60000}, {"sc_l40", 48000}, {"sc_l3", 118000}, {"sc_l5", 70000}, {"sc_l7", 70500},
          {"sc_l24c", 200}, {"sc_l24d", 800}, {"sc_l27b", 400}, {"sc_l28", 38100}, {"sc_l29", 32400},
          {"sc_cash_expenditures", 34100}, {"sc_l31", 31200}},
         "1"},
        {"service business, a loss; cash expenditures without depreciation and depletion",
         {{"sc_l1", "3000"}, {"sc_l12", "500"}, {"sc_l13", "2000"}, {"sc_l22", "2500"}, {"sc_l30", "500"}},
         {{"sc_l40", 0}, {"sc_l3", 3000}, {"sc_l7", 3000}, {"sc_l28", 5000}, {"sc_cash_expenditures", 2500},
          {"sc_l29", -2000}, {"sc_l31", -2500}},
         "1"},
        {"closing inventory above the costs: no negative cost of goods sold",
         {{"sc_l1", "5000"}, {"sc_l33", "1000"}, {"sc_l34", "500"}, {"sc_l39", "4000"}},
         {{"sc_l38", 1500}, {"sc_l40", 0}, {"sc_l5", 5000}, {"sc_l31", 5000}},
         "1"},
        {"meals work in cents: 20% of 1,001 is kept unrounded until written",
         {{"sc_l24b", "1001"}},
         {{"sc_l24c", 200}, {"sc_l24d", 801}, {"sc_l28", 801}, {"sc_l31", -801}},
         "1"},
        {"cents in the entries round once, at the end",
         {{"sc_l1", "1000.30"}, {"sc_l6", "0.30"}},
         {{"sc_l3", 1000}, {"sc_l7", 1001}, {"sc_l31", 1001}},
         "1"},
        {"returns alone: a loss on Form 1040, so the schedule prints",
         {{"sc_l2", "400"}},
         {{"sc_l3", -400}, {"sc_l31", -400}},
         "1"},
        {"home-office expenses alone: a loss on Form 1040, so the schedule prints",
         {{"sc_l30", "300"}},
         {{"sc_l28", 0}, {"sc_l29", 0}, {"sc_l31", -300}},
         "1"},
        {"inventory that nets to zero: nothing to print",
         {{"sc_l33", "5000"}, {"sc_l39", "5000"}},
         {{"sc_l38", 5000}, {"sc_l40", 0}, {"sc_l31", 0}},
         "0"},
        {"fill characters and text that is no number read 0",
         {{"sc_l1", "__________"}, {"sc_l8", "abc"}, {"sc_l9", "  -"}},
         EMPTY_C,
         "0"},
    };
  // clang-format on
  for (const Case& c : cases) {
    // SetUp runs once for the whole table, so without this reset a case would still hold the
    // entries of the case before it.
    tax_reset_return();
    fixture_fill(sch_c_data, c.entries);
    sch_compute_c();
    // In the cents case 1,000.30 and 0.30 give 1,000.60, written as 1001; rounding each entry
    // first would give 1000.
    expect_slots(sch_c_data, c.lines, c.label);
    EXPECT_EQ(text(form_return.sch_c_flag), c.flag) << c.label;
    EXPECT_EQ(text(form_return.sch_c_net_profit), text(sch_c_data.sc_l31)) << c.label;
  }
}

TEST_F(ScheduleC, EmptyPartWritesZeroEverywhere) {
  // A profitable schedule first: nothing of it may survive into the next computation.
  fixture_fill(sch_c_data, {{"sc_l1", "50000"}, {"sc_l26", "9000"}, {"sc_l24b", "700"}});
  sch_compute_c();
  // Stops the test here if the first run set no flag, since the "0" expected below would then
  // prove nothing.
  ASSERT_EQ(text(form_return.sch_c_flag), "1");

  // Clears the schedule but not form_return, which still holds the flag "1" and the first profit,
  // so the second run has to overwrite both.
  sch_c_data = SchPartC{};
  sch_compute_c();
  expect_slots(sch_c_data, EMPTY_C, "empty");
  EXPECT_EQ(text(form_return.sch_c_flag), "0");
  EXPECT_EQ(text(form_return.sch_c_net_profit), "         0");
}

TEST_F(ScheduleC, NetLossReachesForm1040WithItsSign) {
  // Meals of 1,000 count at 80%: 12,000 - 20,000 - 800 = -8,800.
  fixture_fill(sch_c_data, {{"sc_l1", "12000"}, {"sc_l26", "20000"}, {"sc_l24b", "1000"}});
  sch_compute_c();
  EXPECT_EQ(text(sch_c_data.sc_l31), "     -8800");
  EXPECT_EQ(text(form_return.sch_c_net_profit), "     -8800");
}

TEST_F(ScheduleC, FiguresBeyondTheAmountRangeSaturate) {
  // Ten-digit entries: every result still fits its 10 characters.
  form_set_text(sch_c_data.sc_l2, "9999999999");
  form_set_text(sch_c_data.sc_l34, "9999999999");
  form_set_text(sch_c_data.sc_l35, "9999999999");
  sch_compute_c();
  // Nine digits are the limit on both sides, because the minus sign takes the tenth character; a
  // positive figure has a blank there.
  EXPECT_EQ(text(sch_c_data.sc_l3), "-999999999");
  EXPECT_EQ(text(sch_c_data.sc_l38), " 999999999");
  EXPECT_EQ(text(sch_c_data.sc_l40), " 999999999");
  EXPECT_EQ(text(sch_c_data.sc_l31), "-999999999");
  EXPECT_EQ(text(form_return.sch_c_net_profit), "-999999999");
}

TEST_F(ScheduleC, OtherSlotsAreLeftAlone) {
  fixture_fill(sch_c_data, {{"sc_c_name", "ACME"}, {"sc_l1", "100"}});
  // These slots share form_return with the flag and net profit that Schedule C writes, but belong
  // to other schedules.
  fixture_fill(form_return, {{"sch_d_flag", "1"}, {"sch_e_net_income", "500"}});
  sch_compute_c();
  EXPECT_EQ(text(sch_c_data.sc_c_name), "ACME");
  EXPECT_EQ(text(sch_c_data.sc_l1), "       100");
  EXPECT_EQ(text(form_return.sch_d_flag), "1");
  EXPECT_EQ(text(form_return.sch_e_net_income), "       500");
}

}  // namespace
