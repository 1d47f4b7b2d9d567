// The summary report on F1: recomputed figures of a small return, its layout and its key.
#include "tests/forms/engine/engine_fixture.h"

namespace {

// Body window: interior from (1, 2) without a frame; report row r is screen row r + 1.
std::string left_value(int row) { return tst_text_at(29, row + 1, 10); }
std::string right_value(int row) { return tst_text_at(68, row + 1, 10); }

void small_return() {
  fixture_fill(form_return, {{"first_name", "ANN"},
                             {"last_name", "LEE"},
                             {"filing_single", "x"},
                             {"f1040_l6a", "x"},
                             {"f1040_l7", "30000"},
                             {"f1040_l8a", "250"},
                             {"f1040_l54", "4000"}});
}

}  // namespace

using Report = EngineTest;

TEST_F(Report, ShowsTheRecomputedFigures) {
  small_return();
  win_print_at(1, 1, "ROW ONE OF THE PAGE");
  EXPECT_TRUE(tst_run([] { form_show_report(); }));
  EXPECT_EQ(tst_text_at(9, 2, 30), "1992 FEDERAL INCOME TAX REPORT");
  EXPECT_EQ(tst_text_at(52, 2, 21), "SCHEDULE A DEDUCTIONS");
  EXPECT_EQ(tst_text_at(52, 19, 17), "SCHEDULE B REPORT");
  EXPECT_EQ(tst_text_at(2, 4, 26), "Total Income..............");
  EXPECT_EQ(tst_text_at(2, 22, 26), "REFUND DUE................");
  EXPECT_EQ(tst_text_at(42, 13, 25), "Total Itemized Deductions");
  EXPECT_EQ(tst_text_at(42, 22, 25), "Taxable Dividend Income..");
  const std::string key_line = "<<                PRESS ANY KEY TO EXIT                >>";
  EXPECT_EQ(tst_text_at(11, 24, static_cast<int>(key_line.size())), key_line);
  EXPECT_EQ(tst_text_at(1, 23, 1), "\xDA");  // the key line's frame, moved to column 1
  EXPECT_EQ(tst_text_at(1, 1, 19), "ROW ONE OF THE PAGE");
  EXPECT_FALSE(tst_cursor().visible);
  // Every figure is the text the recomputation has just written.
  EXPECT_EQ(left_value(3), "     30250");    // total income
  EXPECT_EQ(left_value(5), "     30250");    // adjusted gross income
  EXPECT_EQ(left_value(6), "      3600");    // standard deduction
  EXPECT_EQ(right_value(14), "      3600");  // standard deduction
  struct Fig {
    int row;
    bool left;
    const char* slot;
  } figs[] = {{7, true, form_return.f1040_l36},
              {8, true, form_return.f1040_l37},
              {12, true, form_return.f1040_l38},
              {15, true, form_return.f1040_l53},
              {16, true, form_return.f1040_payments_no_eic},
              {20, true, form_return.f1040_l64},
              {21, true, form_return.f1040_l61},
              {3, false, form_return.sa_l4},
              {12, false, form_return.sa_l26},
              {20, false, form_return.sb_l2},
              {21, false, form_return.sb_l6}};
  for (const Fig& f : figs) {
    std::string shown = f.left ? left_value(f.row) : right_value(f.row);
    std::string slot = f.slot;
    slot.resize(10, ' ');
    EXPECT_EQ(shown, slot) << "row " << f.row;
  }
  // At least one of the amount owed and the refund is 0.
  EXPECT_TRUE(util_slot_amount(form_return.f1040_l64) == 0 ||
              util_slot_amount(form_return.f1040_l61) == 0);
}

TEST_F(Report, AnyKeyClosesItAndThePageComesBack) {
  small_return();
  win_print_at(1, 12, "THE PAGE UNDER THE REPORT");
  tst_keys("{F1}");
  EXPECT_FALSE(tst_run([] { form_show_report(); }));
  EXPECT_EQ(tst_keys_left(), 0);  // the whole extended key was read
  EXPECT_EQ(tst_text_at(1, 12, 25), "THE PAGE UNDER THE REPORT");
  EXPECT_FALSE(tst_has("PRESS ANY KEY TO EXIT"));
  EXPECT_TRUE(tst_cursor().visible);
}
