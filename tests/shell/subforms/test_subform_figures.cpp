// Each sub-form and worksheet filled in through its screen and left: its figures reach Form 1040.
#include "tests/shell/subforms/subform_fixture.h"

using namespace subform_test;

namespace {

class Figures : public SubformTest {
 protected:
  // The keys of one field: its text, then Down to the next.
  static void type(const char* text, int downs = 1) {
    keys(text);
    for (int i = 0; i < downs; i++) ext(KEY_DOWN);
  }
  static void down(int n) {
    for (int i = 0; i < n; i++) ext(KEY_DOWN);
  }
  static double amount(const char* slot, size_t size) { return util_slot_amount(slot, size); }
};
#define AMOUNT(slot) amount(slot, sizeof slot)

TEST_F(Figures, ScheduleAItemizedDeductionsBecomeLine34) {
  form_set_box(form_return.filing_single, 1);
  util_set_amount(form_return.f1040_l7, 40000);
  down(1);          // line 1
  type("9000");     // line 5, state and local income taxes
  type("1200.60");  // line 6, real estate taxes, rounded
  esc();
  EXPECT_EQ(form_run_sch_a(0, 0), FC_ESC);
  EXPECT_STREQ(form_return.sa_l5, "      9000");
  EXPECT_STREQ(form_return.sa_l6, "      1201");
  EXPECT_EQ(AMOUNT(form_return.sa_l26), 10201);
  EXPECT_EQ(AMOUNT(form_return.f1040_l34), 10201);
  EXPECT_EQ(AMOUNT(form_return.f1040_l35), 40000 - 10201);
}

TEST_F(Figures, ScheduleBInterestBecomesLine8a) {
  down(2);
  type("FIRST BANK");
  type("500");
  esc();
  form_run_sch_b(0);
  EXPECT_STREQ(form_return.sb_l1_payer1_name, "FIRST BANK");
  EXPECT_EQ(AMOUNT(form_return.sb_l4), 500);
  EXPECT_EQ(AMOUNT(form_return.f1040_l8a), 500);
  EXPECT_EQ(AMOUNT(form_return.f1040_l23), 500);
  // Entered at its dividends page: page 1.
  restart();
  type("FUND");
  type("300");
  esc();
  form_run_sch_b(1);
  EXPECT_EQ(AMOUNT(form_return.f1040_l9), 300);
}

TEST_F(Figures, EmployeeExpensesOfForm2106GoToScheduleALine19) {
  down(4);       // name, number, occupation, line 1 (computed)
  type("1000");  // line 2, parking and tolls
  esc();
  form_run_2106(0);
  EXPECT_EQ(AMOUNT(form_section_2106.f2106_l11), 1000);
  EXPECT_EQ(AMOUNT(form_return.sa_l19), 1000);
}

TEST_F(Figures, MovingExpensesOfForm3903GoToScheduleALine18) {
  util_set_amount(form_return.f1040_l7, 30000);
  down(2);       // name, number
  type("50");    // line 1, miles to the new workplace
  type("5", 2);  // line 2, miles to the old one; line 3 is computed
  type("2000");  // line 4, transportation of household goods
  esc();
  form_run_3903(0);
  EXPECT_EQ(AMOUNT(form_section_3903.f3903_l19), 2000);
  EXPECT_EQ(AMOUNT(form_return.sa_l18), 2000);
  EXPECT_EQ(AMOUNT(form_return.sa_l26), 2000);
}

TEST_F(Figures, ACasualtyLossOfForm4684GoesToScheduleALine17) {
  util_set_amount(form_return.f1040_l7, 20000);
  tax_recompute_all();
  ASSERT_EQ(AMOUNT(form_return.agi), 20000);
  type("5000", 4);  // line 2, property A
  type("1000", 8);  // line 3
  type("8000", 4);  // line 5
  type("2000");     // line 6
  esc();
  form_run_4684(1);
  EXPECT_EQ(AMOUNT(form_section_4684.f4684_l18), 1900);
  EXPECT_EQ(AMOUNT(form_return.sa_l17), 1900);
}

TEST_F(Figures, TheChildCareCreditOfForm2441IsLine41) {
  form_set_box(form_return.filing_single, 1);
  util_set_amount(form_return.f1040_l7, 20000);
  tax_recompute_all();
  type("1");        // line 3, qualifying persons
  type("2000", 5);  // line 4, expenses
  type("20000");    // line 9, earned income
  esc();
  form_run_2441(2);
  EXPECT_GT(AMOUNT(form_section_2441.f2441_l16), 0);
  EXPECT_STREQ(form_return.f1040_l41, form_section_2441.f2441_l16);
}

TEST_F(Figures, TheEarnedIncomeCreditIsAPayment) {
  form_set_box(form_return.filing_single, 1);
  util_set_amount(form_return.f1040_l7, 10000);
  keys("AMY");  // page 1, the first child
  ext(KEY_PGDN);
  ext(KEY_PGDN);
  esc();  // page 3 shows line 4, the wages of line 7, at once
  form_run_sch_eic(1);
  EXPECT_EQ(AMOUNT(form_return.eic_l4), 10000);
  EXPECT_GT(AMOUNT(form_return.eic_l20), 0);
  EXPECT_EQ(AMOUNT(form_return.f1040_l60), AMOUNT(form_return.eic_l20));
}

// Schedule EIC line 4 is the wages of Form 1040 line 7 at every recompute. A couple with two
// children and health insurance premiums whose wages of 14,000, once the schedule has worked with
// them, are retyped as 9,000 gets the credit on 9,000 (1,384 of Table A and 451 of Table B), as
// when 9,000 was typed from the start; line 4 is a computed line: typing on it changes nothing.
TEST_F(Figures, TheEarnedIncomeCreditFollowsTheWagesRetyped) {
  for (const char* wages : {"14000{Enter}{Up}9000{Enter}", "9000{Enter}"}) {
    restart();
    fixture_fill(form_return, {{"filing_joint", "x"},
                               {"f1040_l6a", "x"},
                               {"f1040_l6b", "x"},
                               {"eic_l1_child1_name1", "AMY"},
                               {"eic_l1_child2_name1", "BEN"},
                               {"eic_l3", "600"}});
    form_active_eic = 1;
    form_page = 2;
    form_resume_field = 1;  // line 7
    tst_keys(wages);
    EXPECT_FALSE(run_until_keys_out([] { form_edit_page(form_1040_page2, 1); })) << wages;
    tst_keys("5000{Enter}");  // on line 4, the first field of page 3
    EXPECT_FALSE(run_until_keys_out([] { form_run_sch_eic(3); })) << wages;
    const FieldDef& line4 = form_sch_eic_page3[4];
    EXPECT_EQ(screen_at(value_col(line4), line4.row, 10), "      9000") << wages << "\n"
                                                                        << tst_dump();
    EXPECT_STREQ(form_return.eic_l4, "      9000") << wages;
    EXPECT_EQ(AMOUNT(form_return.eic_l7), 9000) << wages;
    EXPECT_EQ(AMOUNT(form_return.eic_l20), 1835) << wages;
    EXPECT_EQ(AMOUNT(form_return.f1040_l56), 1835) << wages;
    EXPECT_EQ(AMOUNT(form_return.f1040_l62), 1835) << wages;  // the refund
  }
}

TEST_F(Figures, TheIraWorksheetsDeductionsAreLines24aAnd24b) {
  util_set_amount(form_return.f1040_l7, 30000);
  form_set_text(form_return.ira_under_70, "y");
  down(6);
  type("2000");  // your IRA deduction
  esc();
  ws_run_ira_deduction(1);
  EXPECT_EQ(AMOUNT(form_return.f1040_l24a), 2000);
  EXPECT_EQ(AMOUNT(form_return.f1040_l30), 2000);
  EXPECT_EQ(AMOUNT(form_return.agi), 28000);
  EXPECT_EQ(AMOUNT(form_return.ira_compensation), 30000);
}

// A couple covered by a plan at work, 7,000 below the threshold: the second page shows your limit
// and the spousal limit phased out alike (20% and 22.5% of the room, raised to the next $10).
TEST_F(Figures, TheIraWorksheetShowsTheSpousalLimitPhasedOut) {
  form_set_box(form_return.filing_joint, 1);
  util_set_amount(form_return.f1040_l7, 43000);
  form_set_text(form_return.ira_under_70, "y");
  tax_recompute_all();  // as Form 1040 left it: adjusted gross income 43,000
  type("y");            // covered by a plan at work
  type("30000");        // your earned income
  EXPECT_FALSE(run_until_keys_out([] { ws_run_ira_deduction(1); }));
  struct Shown {
    int index;
    const char* text;
  } shown[] = {{6, "      1400"}, {7, "         0"}, {8, "      1580"}};
  for (const Shown& f : shown) {
    const FieldDef& d = ws_ira_page1[f.index];
    EXPECT_EQ(screen_at(value_col(d), d.row, 10), f.text) << d.label << "\n" << screen_text();
  }
}

TEST_F(Figures, TheSocialSecurityWorksheetsExclusionsCountAsIncome) {
  form_set_box(form_return.filing_single, 1);
  util_set_amount(form_return.f1040_l7, 20000);
  util_set_amount(form_return.f1040_l21a, 10000);
  down(3);
  type("10000");  // Code Sec 911 exclusion
  esc();
  ws_run_social_security();
  // 20,000 + 10,000 + half of 10,000 is 10,000 above the base of 25,000.
  EXPECT_EQ(AMOUNT(form_return.f1040_l21b), 5000);
}

TEST_F(Figures, SelfEmployedHealthInsuranceIsLine26) {
  util_set_amount(form_return.sch_c_net_profit, 10000);
  keys("1000\r\r");  // the premiums, then past the don't-show box
  ws_run_se_health_insurance();
  EXPECT_EQ(AMOUNT(form_return.f1040_l26), 250);
  EXPECT_EQ(AMOUNT(form_return.ws_seh_not_deducted), 750);
}

TEST_F(Figures, TheDependentWorksheetsIncomeSetsTheStandardDeduction) {
  form_set_box(form_return.filing_single, 1);
  form_set_box(form_return.f1040_l33b, 1);
  type("2000");  // disability income
  esc();
  ws_run_dependent_std_deduction();
  EXPECT_EQ(AMOUNT(form_return.f1040_std_deduction), 2000);
  EXPECT_EQ(AMOUNT(form_return.f1040_l34), 2000);
}

}  // namespace
