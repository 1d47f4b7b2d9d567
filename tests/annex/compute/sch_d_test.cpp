// Schedule D worked by hand from the 1992 form and instructions: the transaction rows, short- and
// long-term totals, the $3,000 ($1,500) loss limit, the tax at the 28% maximum rate, the carryovers
// to 1993, and the figures handed to Form 1040.
#include "tests/annex/compute/compute_fixture.h"

namespace {

class ScheduleD : public SchComputeTest {};

// Part IV lines when it does not apply.
// clang-format off
const Expected NO_MAX_RATE = {
    {"sd_l21", 0},     {"sd_l22", EMPTY}, {"sd_l23", EMPTY}, {"sd_l24", 0}, {"sd_l25", 0},
    {"sd_l26", EMPTY}, {"sd_l27", EMPTY}, {"sd_l28", EMPTY}, {"sd_l29", 0},
};
// clang-format on

TEST_F(ScheduleD, GainsAtTheMaximumRate) {
  // Single, taxable income 60,000. Short term: a gain of 2,000 and a loss of 500. Long term: a
  // gain of 8,000, capital gain distributions of 500 and a carryover loss of 1,000 from 1991.
  fixture_fill(form_return,
               {{"filing_single", "X"}, {"f1040_l37", "60000"}, {"f1040_l35", "62300"}});
  fill_sch_d_gains();
  sch_compute_d();
  expect_slots(
      sch_d_data,
      {
          {"sd_l1a_gain[0]", 2000},
          {"sd_l1a_loss[0]", EMPTY},
          {"sd_l1a_loss[1]", 500},
          {"sd_l1a_gain[1]", EMPTY},
          {"sd_l1c", 6000},
          {"sd_l7_loss", 500},
          {"sd_l7_gain", 2000},
          {"sd_l8", 1500},
          {"sd_l9a_gain[0]", 8000},
          {"sd_l9c", 20000},
          {"sd_l17_loss", 1000},
          {"sd_l17_gain", 8500},
          {"sd_l18", 7500},
          {"sd_l19", 9000},
          {"sd_l20", 0},
          // Part IV: tax on 52,500 at the Tax Table midpoint 52,525, single: 3,217.50 + 8,526 + 193.75.
          {"sd_l21", 60000},
          {"sd_l22", 7500},
          {"sd_l23", 52500},
          {"sd_l24", 21450},
          {"sd_l25", 52500},
          {"sd_l26", 7500},
          {"sd_l27", 11937},
          {"sd_l28", 2100},
          {"sd_l29", 14037},
          // No loss: nothing carries over.
          {"sd_l30", 62300},
          {"sd_l31", 0},
          {"sd_l32", 62300},
          {"sd_l33", 0},
          {"sd_l34", 0},
          {"sd_l35", 7500},
          {"sd_l37", 7500},
          {"sd_l38", 0},
          {"sd_l39", 0},
          {"sd_l40", 1500},
          {"sd_l43", 0},
          {"sd_l44", 1500},
          {"sd_l45", 0},
          {"sd_l52", 0},
      });
  EXPECT_EQ(text(form_return.sch_d_net_gain), amount_text(9000));
  EXPECT_EQ(text(form_return.sch_d_long_gain), amount_text(7500));
  // The part taxed at 28% goes to the return in two slots, this one and sch_d_l26; both are empty
  // when Part IV does not apply.
  EXPECT_EQ(text(form_return.sch_d_gain_28), amount_text(7500));
  EXPECT_EQ(text(form_return.sch_d_l26), amount_text(7500));
  EXPECT_EQ(text(form_return.sch_d_flag), "1");
}

TEST_F(ScheduleD, MaximumRateByFilingStatus) {
  struct Case {
    // Kept apart from the taxable income so that a case can mark one status, two or none.
    FixtureSlots status;
    const char* taxable;
    Expected lines;
    // clang-format off
    } cases[] = {
        // Line 18 10,000, line 19 12,000, taxable 60,000: tax on 50,000 (midpoint 50,025) 11,219.
        {{{"filing_single", "X"}}, "60000",
         {{"sd_l21", 60000}, {"sd_l22", 10000}, {"sd_l23", 50000}, {"sd_l24", 21450}, {"sd_l25", 50000},
          {"sd_l26", 10000}, {"sd_l27", 11219}, {"sd_l28", 2800}, {"sd_l29", 14019}}},
        // Exactly at the threshold: not over it.
        {{{"filing_single", "x"}}, "51900",
         {{"sd_l21", 0}, {"sd_l22", EMPTY}, {"sd_l23", EMPTY}, {"sd_l24", 21450}, {"sd_l25", 0},
          {"sd_l26", EMPTY}, {"sd_l27", EMPTY}, {"sd_l28", EMPTY}, {"sd_l29", 0}}},
        // Joint, 100,000: line 25 the larger of 90,000 and 35,800; the rate schedules from 100,000 on.
        // Tax on 90,000 (midpoint 90,025): 5,370 + 14,196 + 1,092.75.
        {{{"filing_joint", "X"}}, "100000",
         {{"sd_l21", 100000}, {"sd_l23", 90000}, {"sd_l24", 35800}, {"sd_l25", 90000}, {"sd_l26", 10000},
          {"sd_l27", 20659}, {"sd_l28", 2800}, {"sd_l29", 23459}}},
        {{{"filing_widow", "X"}}, "86500", {{"sd_l21", 0}, {"sd_l24", 35800}}},
        // Separate, 50,000: line 23 40,000 above 17,900. Tax on 40,000 (midpoint 40,025):
        // 2,685 + 0.28 x 22,125 = 8,880.
        {{{"filing_separate", "X"}}, "50000",
         {{"sd_l21", 50000}, {"sd_l23", 40000}, {"sd_l24", 17900}, {"sd_l25", 40000}, {"sd_l26", 10000},
          {"sd_l27", 8880}, {"sd_l28", 2800}, {"sd_l29", 11680}}},
        // Single and head of household both marked: the later test, head of household, wins.
        {{{"filing_single", "X"}, {"filing_head", "X"}}, "74150", {{"sd_l21", 0}, {"sd_l24", 28750}}},
        {{{"filing_single", "X"}, {"filing_head", "X"}}, "74151", {{"sd_l21", 74151}, {"sd_l24", 28750}}},
        // No status marked: the single figures, as the income tax takes them.
        {{}, "51901", {{"sd_l21", 51901}, {"sd_l24", 21450}, {"sd_l22", 10000}, {"sd_l23", 41901},
                       {"sd_l25", 41901}, {"sd_l26", 10000}}},
    };
  // clang-format on
  for (const Case& c : cases) {
    // Without the reset the status boxes of earlier cases would stay marked, and a later case
    // would be figured with several statuses at once.
    tax_reset_return();
    fixture_fill(form_return, c.status);
    fixture_fill(form_return, {{"f1040_l37", c.taxable}});
    fixture_fill(sch_d_data, {{"sd_l2", "2000"}, {"sd_l10", "10000"}});
    sch_compute_d();
    expect_slots(sch_d_data, c.lines, c.taxable);
  }
}

TEST_F(ScheduleD, NoMaximumRateWithoutNetGains) {
  struct Case {
    const char* label;
    FixtureSlots entries;
    // clang-format off
    } cases[] = {
        {"net long-term loss", {{"sd_l2", "20000"}, {"sd_l16", "1000"}}},
        {"line 19 of 0", {{"sd_l6", "5000"}, {"sd_l10", "5000"}}},
        {"net loss", {{"sd_l6", "8000"}, {"sd_l10", "5000"}}},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    // 200,000 is far above the single threshold of 51,900, so the income cannot be what keeps Part
    // IV from applying.
    fixture_fill(form_return, {{"filing_single", "X"}, {"f1040_l37", "200000"}});
    fixture_fill(sch_d_data, c.entries);
    sch_compute_d();
    expect_slots(sch_d_data, NO_MAX_RATE, c.label);
    EXPECT_EQ(text(form_return.sch_d_l26), "") << c.label;
    EXPECT_EQ(text(form_return.sch_d_gain_28), "") << c.label;
  }
}

TEST_F(ScheduleD, LossLimitAndCarryovers) {
  struct Case {
    const char* label;
    FixtureSlots ret;
    FixtureSlots entries;
    long line13;
    Expected lines;
    // clang-format off
    } cases[] = {
        // Short-term loss 6,000, long-term gain 1,000: 3,000 allowed, 2,000 carried over short term.
        {"short-term carryover",
         {{"filing_single", "X"}, {"f1040_l35", "20000"}},
         {{"sd_l1a[0].price", "4000"}, {"sd_l1a[0].basis", "10000"},
          {"sd_l9a[0].price", "3000"}, {"sd_l9a[0].basis", "2000"}},
         -3000,
         {{"sd_l8", -6000}, {"sd_l18", 1000}, {"sd_l19", -5000}, {"sd_l20", 3000},
          {"sd_l30", 20000}, {"sd_l31", 3000}, {"sd_l32", 23000}, {"sd_l33", 3000}, {"sd_l34", 6000},
          {"sd_l35", 1000}, {"sd_l37", 4000}, {"sd_l38", 2000}, {"sd_l39", 0}, {"sd_l40", 0},
          {"sd_l43", 0}, {"sd_l44", 0}, {"sd_l45", 0}}},
        {"married filing separately: 1,500",
         {{"filing_separate", "X"}, {"f1040_l35", "20000"}},
         {{"sd_l1a[0].price", "4000"}, {"sd_l1a[0].basis", "10000"},
          {"sd_l9a[0].price", "3000"}, {"sd_l9a[0].basis", "2000"}},
         -1500,
         {{"sd_l20", 1500}, {"sd_l31", 1500}, {"sd_l32", 21500}, {"sd_l33", 1500}, {"sd_l37", 2500},
          {"sd_l38", 3500}, {"sd_l45", 0}}},
        // Line 35 a loss of 2,000: only 1,000 of the allowed loss is used up.
        {"taxable income below zero",
         {{"filing_single", "X"}, {"f1040_l35", "-2000"}},
         {{"sd_l1a[0].price", "4000"}, {"sd_l1a[0].basis", "10000"},
          {"sd_l9a[0].price", "3000"}, {"sd_l9a[0].basis", "2000"}},
         -3000,
         {{"sd_l30", -2000}, {"sd_l31", 3000}, {"sd_l32", 1000}, {"sd_l33", 1000}, {"sd_l37", 2000},
          {"sd_l38", 4000}}},
        // Long-term loss 10,000 and short-term gain 2,000: 3,000 allowed, 5,000 carried over long term.
        {"long-term carryover",
         {{"filing_joint", "X"}, {"f1040_l35", "30000"}},
         {{"sd_l1a[0].price", "3000"}, {"sd_l1a[0].basis", "1000"},
          {"sd_l9a[0].price", "2000"}, {"sd_l9a[0].basis", "12000"}},
         -3000,
         {{"sd_l8", 2000}, {"sd_l18", -10000}, {"sd_l19", -8000}, {"sd_l20", 3000},
          {"sd_l31", 3000}, {"sd_l32", 33000}, {"sd_l33", 3000}, {"sd_l34", 0}, {"sd_l35", 0},
          {"sd_l37", 3000}, {"sd_l38", 0}, {"sd_l39", 10000}, {"sd_l40", 2000}, {"sd_l43", 3000},
          {"sd_l44", 5000}, {"sd_l45", 5000}}},
        {"loss under the limit", {{"filing_single", "X"}, {"f1040_l35", "20000"}},
         {{"sd_l6", "1200"}}, -1200, {{"sd_l19", -1200}, {"sd_l20", 1200}, {"sd_l38", 0}}},
        {"loss under the limit, separate", {{"filing_separate", "X"}, {"f1040_l35", "20000"}},
         {{"sd_l6", "1200"}}, -1200, {{"sd_l19", -1200}, {"sd_l20", 1200}}},
        {"loss of 5,000, separate", {{"filing_separate", "X"}}, {{"sd_l6", "5000"}}, -1500, {{"sd_l20", 1500}}},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    fixture_fill(form_return, c.ret);
    fixture_fill(sch_d_data, c.entries);
    sch_compute_d();
    expect_slots(sch_d_data, c.lines, c.label);
    // A net loss also rules out the maximum rate, so Part IV must look the same in each of these
    // cases.
    expect_slots(sch_d_data, NO_MAX_RATE, c.label);
    EXPECT_EQ(text(form_return.sch_d_net_gain), amount_text(c.line13)) << c.label;
    EXPECT_EQ(text(form_return.sch_d_long_gain), text(sch_d_data.sd_l18)) << c.label;
    EXPECT_EQ(text(form_return.sch_d_flag), "1") << c.label;
  }
}

TEST_F(ScheduleD, TransactionRows) {
  struct Case {
    const char* price;
    const char* basis;
    // At most one of the two is an amount, and a loss is written without a minus sign. Equal price
    // and basis leave both columns empty instead of writing 0.
    long loss, gain;
    // clang-format off
    } cases[] = {
        {"5000", "3000", EMPTY, 2000}, {"3000", "5000", 2000, EMPTY}, {"4000", "4000", EMPTY, EMPTY},
        {"700", "", EMPTY, 700},       {"", "700", 700, EMPTY},       {"", "", EMPTY, EMPTY},
    };
  // clang-format on
  // The same rule on every row of the four lines.
  // clang-format off
  const char* rows[][3] = {
      {"sd_l1a[0]", "sd_l1a_loss[0]", "sd_l1a_gain[0]"}, {"sd_l1a[6]", "sd_l1a_loss[6]", "sd_l1a_gain[6]"},
      {"sd_l1d[1]", "sd_l1d_loss[1]", "sd_l1d_gain[1]"}, {"sd_l9a[3]", "sd_l9a_loss[3]", "sd_l9a_gain[3]"},
      {"sd_l9d[0]", "sd_l9d_loss[0]", "sd_l9d_gain[0]"},
  };
  // clang-format on
  for (const auto& row : rows) {
    for (const Case& c : cases) {
      // Clears the row filled by the case before, in particular when the next prefix names a
      // different row and would not overwrite it.
      tax_reset_return();
      // Builds names such as sd_l1a[0].price from the prefix. The strings must stay alive while
      // fixture_fill reads the pointers taken from them.
      const std::string price = std::string(row[0]) + ".price",
                        basis = std::string(row[0]) + ".basis";
      // An empty text counts as 0, so a price of 700 without a basis is a gain of 700, and a basis
      // of 700 without a price is a loss of 700.
      fixture_fill(sch_d_data, {{price.c_str(), c.price}, {basis.c_str(), c.basis}});
      sch_compute_d();
      const std::string label = std::string(row[0]) + " " + c.price + "/" + c.basis;
      expect_slots(sch_d_data, {{row[1], c.loss}, {row[2], c.gain}}, label);
    }
  }
  // Line 1c adds the sales prices of line 1a and 1b only; 9c likewise.
  tax_reset_return();
  fixture_fill(sch_d_data, {{"sd_l1a[0].price", "100"},
                            {"sd_l1a[6].price", "200"},
                            {"sd_l1b", "1000"},
                            {"sd_l1d[0].price", "5000"},
                            {"sd_l9a[2].price", "300"},
                            {"sd_l9b", "40"},
                            {"sd_l9d[1].price", "7000"}});
  sch_compute_d();
  expect_slots(sch_d_data,
               {{"sd_l1c", 1300}, {"sd_l9c", 340}, {"sd_l7_gain", 5300}, {"sd_l17_gain", 7300}});

  // Cents stay in the working figures: each row rounds alone, the total from the unrounded gains.
  tax_reset_return();
  fixture_fill(sch_d_data, {{"sd_l1a[0].price", "100.30"}, {"sd_l1a[1].price", "100.30"}});
  sch_compute_d();
  // Twice 100.30 is 200.60, written as 201, although the two rows show 100 each. Adding the
  // rounded rows would give 200.
  expect_slots(
      sch_d_data,
      {{"sd_l1a_gain[0]", 100}, {"sd_l1a_gain[1]", 100}, {"sd_l7_gain", 201}, {"sd_l8", 201}});
}

TEST_F(ScheduleD, EveryShortAndLongTermLineCounts) {
  // The short-term lines double from 10 to 2,560 and the long-term ones from 1 to 2,048, so the
  // difference in a wrong total points to the line left out, counted twice or put in the other
  // column. A price alone is a gain (5 and 2,048), and a basis alone is a loss (3).
  fixture_fill(sch_d_data, {
                               {"sd_l1b_loss", "10"},
                               {"sd_l1b_gain", "20"},
                               {"sd_l2", "40"},
                               {"sd_l3", "80"},
                               {"sd_l4_loss", "160"},
                               {"sd_l4_gain", "320"},
                               {"sd_l5_loss", "640"},
                               {"sd_l5_gain", "1280"},
                               {"sd_l6", "2560"},
                               {"sd_l1d[0].price", "5"},
                               {"sd_l1d[1].basis", "3"},
                               {"sd_l9b_loss", "1"},
                               {"sd_l9b_gain", "2"},
                               {"sd_l10", "4"},
                               {"sd_l11", "8"},
                               {"sd_l12_loss", "16"},
                               {"sd_l12_gain", "32"},
                               {"sd_l13_loss", "64"},
                               {"sd_l13_gain", "128"},
                               {"sd_l14", "256"},
                               {"sd_l15", "512"},
                               {"sd_l16", "1024"},
                               {"sd_l9d[0].price", "2048"},
                           });
  sch_compute_d();
  // The sums are spelled out term by term to keep each line traceable; they come to 3,373 and
  // 1,745 short term, 1,105 and 2,990 long term.
  expect_slots(sch_d_data, {
                               {"sd_l7_loss", 10 + 160 + 640 + 2560 + 3},
                               {"sd_l7_gain", 20 + 40 + 80 + 320 + 1280 + 5},
                               {"sd_l17_loss", 1 + 16 + 64 + 1024},
                               {"sd_l17_gain", 2 + 4 + 8 + 32 + 128 + 256 + 512 + 2048},
                               // Lines 1b and 9b are written back in the amount form, 0 when empty.
                               {"sd_l1b", 0},
                               {"sd_l1b_loss", 10},
                               {"sd_l9b", 0},
                               {"sd_l9b_gain", 2},
                           });
}

TEST_F(ScheduleD, EmptyScheduleAfterAFullOne) {
  // A full schedule first: nothing of it may reach the next computation.
  fixture_fill(form_return, {{"filing_single", "X"},
                             {"f1040_l37", "90000"},
                             {"f1040_l35", "3000"},
                             {"f1040_l22", "250"}});
  // With no basis the prices are gains of 9,000 and 30,000, and at a taxable income of 90,000 Part
  // IV applies, so the first run fills it.
  fixture_fill(sch_d_data,
               {{"sd_l1a[0].price", "9000"}, {"sd_l9a[0].price", "30000"}, {"sd_l50", "10"}});
  sch_compute_d();
  ASSERT_EQ(text(form_return.sch_d_flag), "1");
  // Makes sure Part IV held text before the clearing; otherwise finding it empty later would show
  // nothing.
  ASSERT_NE(text(sch_d_data.sd_l26), "");

  sch_d_data = SchPartD{};
  sch_compute_d();
  // The columns of the transaction rows must hold no text at all, while the totals checked further
  // down are written as 0.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(text(sch_d_data.sd_l1a_loss[i]), "");
    EXPECT_EQ(text(sch_d_data.sd_l1a_gain[i]), "");
    EXPECT_EQ(text(sch_d_data.sd_l9a_loss[i]), "");
    EXPECT_EQ(text(sch_d_data.sd_l9a_gain[i]), "");
  }
  expect_slots(sch_d_data, NO_MAX_RATE, "empty");
  expect_slots(sch_d_data,
               {
                   {"sd_l1d_loss[0]", EMPTY},
                   {"sd_l1d_gain[1]", EMPTY},
                   {"sd_l9d_loss[1]", EMPTY},
                   {"sd_l9d_gain[0]", EMPTY},
                   {"sd_l1c", 0},
                   {"sd_l7_loss", 0},
                   {"sd_l7_gain", 0},
                   {"sd_l8", 0},
                   {"sd_l9c", 0},
                   {"sd_l17_loss", 0},
                   {"sd_l17_gain", 0},
                   {"sd_l18", 0},
                   {"sd_l19", 0},
                   {"sd_l20", 0},
                   {"sd_l31", 0},
                   {"sd_l33", 0},
                   {"sd_l34", 0},
                   {"sd_l35", 0},
                   {"sd_l37", 0},
                   {"sd_l38", 0},
                   {"sd_l39", 0},
                   {"sd_l40", 0},
                   {"sd_l43", 0},
                   {"sd_l44", 0},
                   {"sd_l45", 0},
                   {"sd_l52", 0},
                   // Line 30 and 32 are Form 1040 line 35; line 49 is Form 1040 line 22.
                   {"sd_l30", 3000},
                   {"sd_l32", 3000},
                   {"sd_l49", 250},
               },
               "empty");
  // Overwrites the 39,000 left in form_return by the first run.
  EXPECT_EQ(text(form_return.sch_d_net_gain), amount_text(0));
  EXPECT_EQ(text(form_return.sch_d_long_gain), amount_text(0));
  EXPECT_EQ(text(form_return.sch_d_flag), "0");
}

TEST_F(ScheduleD, LineThirtyTwoIsNotBelowZero) {
  fixture_fill(form_return, {{"f1040_l35", "-4000"}});
  sch_compute_d();
  expect_slots(sch_d_data, {{"sd_l30", -4000}, {"sd_l32", 0}, {"sd_l33", 0}});
}

TEST_F(ScheduleD, Form4684Rows) {
  // The transfers as sch_run_session leaves them; a stale loss column is emptied.
  fixture_fill(sch_d_data, {{"sd_l1d_4684.kind", "CASUALTY"},
                            {"sd_l1d_4684_gain", "2000"},
                            {"sd_l1d_4684_loss", "999"},
                            {"sd_l1d_4684.price", "50000"},
                            {"sd_l9d_4684_gain", "700"},
                            {"sd_l9d_4684_loss", "5"}});
  sch_compute_d();
  expect_slots(sch_d_data, {{"sd_l7_gain", 2000},
                            {"sd_l8", 2000},
                            {"sd_l1d_4684_loss", EMPTY},
                            {"sd_l1d_4684_gain", 2000},
                            {"sd_l1c", 0},
                            {"sd_l17_gain", 700},
                            {"sd_l9d_4684_loss", EMPTY},
                            {"sd_l18", 700},
                            {"sd_l19", 2700}});
  EXPECT_EQ(text(sch_d_data.sd_l1d_4684.kind), "CASUALTY");
  EXPECT_EQ(text(form_return.sch_d_flag), "1");
}

TEST_F(ScheduleD, PrintFlag) {
  struct Case {
    const char* label;
    FixtureSlots entries;
    const char* flag;
    // clang-format off
    } cases[] = {
        {"a line 1a row", {{"sd_l1a[3].basis", "10"}}, "1"},
        {"a line 1d row", {{"sd_l1d[1].price", "10"}}, "1"},
        {"line 1b (f)", {{"sd_l1b_loss", "10"}}, "1"},
        {"line 2", {{"sd_l2", "10"}}, "1"},
        {"the installment note alone", {{"sd_l47", "25000"}}, "1"},
        {"line 1b (d) alone: no figure", {{"sd_l1b", "10000"}}, "0"},
        {"line 9b (d) alone: no figure", {{"sd_l9b", "10000"}}, "0"},
        {"line 48 alone", {{"sd_l48", "50.0000"}}, "0"},
        // Part II alone hands Form 1040 line 13 a figure: the schedule must print with it.
        {"a long-term gain alone", {{"sd_l9a[0].price", "8000"}, {"sd_l9a[0].basis", "2000"}}, "1"},
        {"capital gain distributions alone", {{"sd_l14", "300"}}, "1"},
        {"a long-term carryover alone", {{"sd_l16", "300"}}, "1"},
        {"bartering on line 50", {{"sd_l50", "100"}}, "1"},
    };
  // clang-format on
  for (const Case& c : cases) {
    tax_reset_return();
    // One line is filled at a time, a transaction row with its price or basis, so the flag can be
    // traced to that line.
    fixture_fill(sch_d_data, c.entries);
    sch_compute_d();
    EXPECT_EQ(text(form_return.sch_d_flag), c.flag) << c.label;
  }
  tax_reset_return();
  fixture_fill(sch_d_data, {{"sd_l14", "300"}});
  sch_compute_d();
  EXPECT_EQ(text(form_return.sch_d_net_gain), amount_text(300));
}

TEST_F(ScheduleD, BarteringAndEnteredLines) {
  // Lines 21, 30 and 49 stand as entry fields, but the computation rewrites them.
  fixture_fill(form_return, {{"f1040_l22", "1200"}, {"f1040_l35", "15000"}});
  // The three amounts are deliberately wrong, so that a value left standing would show. The
  // lower-case x tests that the box is rewritten as a capital.
  fixture_fill(sch_d_data,
               {{"sd_l21", "777"}, {"sd_l30", "888"}, {"sd_l49", "999"}, {"sd_l46_box", "x"}});
  sch_compute_d();
  expect_slots(sch_d_data, {{"sd_l21", 0}, {"sd_l30", 15000}, {"sd_l49", 1200}, {"sd_l52", 0}});
  EXPECT_EQ(text(sch_d_data.sd_l46_box), "X");
  EXPECT_EQ(text(form_return.sch_d_flag), "0");

  fixture_fill(sch_d_data, {{"sd_l50", "300"}, {"sd_l51", "200"}});
  sch_compute_d();
  expect_slots(sch_d_data, {{"sd_l49", 1200}, {"sd_l52", 1700}});
  EXPECT_EQ(text(form_return.sch_d_flag), "1");
}

}  // namespace
