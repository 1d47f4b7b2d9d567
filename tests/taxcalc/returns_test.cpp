// Test returns worked by hand from the 1992 Form 1040, its schedules, forms and instructions:
// each is filled by slot name, recomputed, and its key lines checked.
#include <cstring>
#include <vector>

#include "tests/taxcalc/tax_fixture.h"

namespace {

// One check on a recomputed return. The first character of value picks the comparison in run():
// '=' compares text, and everything else goes through a numeric parse.
struct Expect {
  // May also name a slot that was filled as input: the first return types "500" in f1040_l8a and
  // checks that it is still 500 after the recompute.
  const char* slot;   // a slot of the return or of a form section
  // Spaces after '=' count, so "= 1" and "=1" are different expectations, and a lone "=" expects
  // empty text. Text written without '=' goes through atol, so a plain "X" would be checked as the
  // amount 0; box marks therefore need "=X".
  const char* value;  // an amount ("1236") or, after '=', the exact text ("= 1")
};

// One row of the table below. Rows are brace-initialized by position, so the order of these
// members is part of the table's format: reordering them would silently move slot lists of the
// same type to another form.
struct TestReturn {
  // Only a label for failure messages, which tells apart the rows that share one test.
  const char* name;
  // Inputs for form_return. Schedule, worksheet, IRA and earned income credit slots (sa_, sb_,
  // ws_, ira_, eic_) go here too; just the four forms below have records of their own.
  FixtureSlots block;
  // An empty list also means that the form is inactive, because run() derives each active flag
  // from the list's size.
  FixtureSlots f2106, f2441, f3903, f4684;
  // Given explicitly, since the ira_ and eic_ inputs sit among the other slots of block and no
  // list size can show whether these two are active.
  int16_t ira, eic;
  std::vector<Expect> expect;
};

// The record that holds a slot name: the return first, then the four sections.
static std::string slot_text(const char* name) {
  // The first descriptor that knows the name wins, so a name present in both the return and a
  // section would be read from the return.
  if (fixture_find(RETURN_BLOCK_DESC, name)) return fixture_text(form_return, name);
  if (fixture_find(SECTION_2106_DESC, name)) return fixture_text(form_section_2106, name);
  if (fixture_find(SECTION_2441_DESC, name)) return fixture_text(form_section_2441, name);
  if (fixture_find(SECTION_3903_DESC, name)) return fixture_text(form_section_3903, name);
  if (fixture_find(SECTION_4684_DESC, name)) return fixture_text(form_section_4684, name);
  // Records a failure without stopping the test. It is needed even though "" is returned, because
  // an expectation of "=" would match that empty text and hide a misspelt slot name.
  ADD_FAILURE() << "no slot " << name;
  return "";
}

// Takes one row from inputs to checks on the global records. The order matters: reset, fill, set
// the active flags, recompute once, then compare.
static void run(const TestReturn& t) {
  // SetUp runs once for the whole table, not once per row, so without this reset the slots of one
  // return would carry over into the next.
  tax_reset_return();
  fixture_fill(form_return, t.block);
  fixture_fill(form_section_2106, t.f2106);
  fixture_fill(form_section_2441, t.f2441);
  fixture_fill(form_section_3903, t.f3903);
  fixture_fill(form_section_4684, t.f4684);
  // The child care return fills just f2441, for example, so form_active_2441 becomes 1 and the
  // other three flags 0. A form with no filled slots cannot be made active through the table.
  form_active_2106 = t.f2106.size() ? 1 : 0;
  form_active_2441 = t.f2441.size() ? 1 : 0;
  form_active_3903 = t.f3903.size() ? 1 : 0;
  form_active_4684 = t.f4684.size() ? 1 : 0;
  form_active_ira = t.ira;
  form_active_eic = t.eic;
  // Comes after the last input and flag, so that the slots checked below reflect the complete
  // return.
  tax_recompute_all();
  // The EXPECT macros do not abort, so one run reports every mismatch of this return and still
  // goes on to the next one.
  for (const Expect& e : t.expect) {
    std::string got = slot_text(e.slot);
    if (e.value[0] == '=') {
      // Skips the '=' marker and compares the rest exactly, padding included: "=     0.20" needs
      // its five spaces.
      EXPECT_EQ(got, std::string(e.value + 1)) << t.name << ": " << e.slot;
    } else {
      // The length passed includes the terminating zero that c_str() guarantees.
      double figure = util_parse_amount(got.c_str(), got.size() + 1);
      // Compares whole dollars. lround takes halves away from zero, so 10.5 counts as 11 and -10.5
      // as -11, while atol drops cents: an expected "21.75" would be compared as 21. Expected
      // amounts must therefore be written already rounded.
      EXPECT_EQ(std::lround(figure), std::atol(e.value))
          << t.name << ": " << e.slot << " [" << got << "]";
    }
  }
}

// Gives the suite its name and inherits the reset before and after the test, so the last row
// leaves nothing in the records for other suites.
class Returns : public TaxTest {};

// Expectations follow the chain of lines, so the first wrong one points to the step that broke. In
// the first return 30000 + 500 gives 30500; less 3600 and 2300 leaves 24600 taxable; the tax of
// 4107 against 4500 paid leaves 393. With two children the credit is the sum 1375 + 449 + 374 =
// 2198. In the phase-out return the deductions of 18000 lose 143, giving 17857, and the exemption
// of 2300 loses 92, giving 2208.
TEST_F(Returns, HandWorked1992Returns) {
  // clang-format off
  const TestReturn returns[] = {
      {"single, wages and interest typed on line 8a",
       {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l7", "30000"}, {"f1040_l8a", "500"},
        {"f1040_l54", "4500"}},
       {}, {}, {}, {}, 0, 0,
       {{"f1040_l23", "30500"}, {"agi", "30500"}, {"f1040_std_deduction", "3600"}, {"f1040_l34", "3600"},
        {"f1040_l34_box", "="}, {"f1040_l6ab_count", "=1"}, {"f1040_l6e", "= 1"}, {"f1040_l33a_count", "=0"},
        {"f1040_l36", "2300"}, {"f1040_l37", "24600"}, {"f1040_l38", "4107"}, {"f1040_l38a_box", "=X"},
        {"f1040_l38b_box", "="}, {"f1040_l53", "4107"}, {"f1040_l60", "4500"}, {"f1040_l61", "393"},
        {"f1040_l62", "393"}, {"f1040_l64", "0"}, {"f1040_l8a", "500"}, {"f1040_text_600", "=600"}}},

      {"joint, two children, Schedule B interest and dividends, itemized",
       {{"filing_joint", "X"}, {"f1040_l6a", "X"}, {"f1040_l6b", "X"}, {"f1040_l6c_lived", "2"},
        {"f1040_l7", "52000"}, {"sb_l1_payer1", "1200"}, {"sb_l1_payer2", "800"}, {"sb_l5_payer1", "1500"},
        {"sa_l5", "3000"}, {"sa_l6", "2500"}, {"sa_l9a", "7000"}, {"sa_l13", "1000"}, {"f1040_l54", "5000"}},
       {}, {}, {}, {}, 0, 0,
       {{"sb_l2", "2000"}, {"sb_l4", "2000"}, {"sb_l6", "1500"}, {"sb_l10", "1500"}, {"f1040_l8a", "2000"},
        {"f1040_l9", "1500"}, {"f1040_l23", "55500"}, {"agi", "55500"}, {"sa_l8", "5500"}, {"sa_l12", "7000"},
        {"sa_l16", "1000"}, {"sa_l3", "4163"}, {"sa_l23", "1110"}, {"sa_l26", "13500"}, {"f1040_l34", "13500"},
        {"f1040_l34_box", "=X"}, {"f1040_l35", "42000"}, {"f1040_l6ab_count", "=2"}, {"f1040_l6e", "= 4"},
        {"f1040_l36", "9200"}, {"f1040_l37", "32800"}, {"f1040_l38", "4924"}, {"f1040_l61", "76"}}},

      {"single, long-term gain taxed at 28%",
       {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l7", "70000"}, {"sch_d_net_gain", "10000"},
        {"sch_d_long_gain", "12000"}},
       {}, {}, {}, {}, 0, 0,
       {{"agi", "80000"}, {"f1040_l37", "74100"}, {"sch_d_gain_28", "10000"}, {"f1040_l38", "18333"},
        {"f1040_l38a_box", "="}, {"f1040_l38c_box", "=X"}, {"f1040_l64", "18333"}}},

      {"single, itemized deductions and exemptions phased out",
       {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l7", "110000"}, {"sa_l5", "6000"},
        {"sa_l9a", "10000"}, {"sa_l13", "2000"}},
       {}, {}, {}, {}, 0, 0,
       {{"f1040_itemized_reduction", "143"}, {"sa_l26", "17857"}, {"f1040_l35", "92143"},
        {"f1040_exemption_reduction", "92"}, {"f1040_l36", "2208"}, {"f1040_l37", "89935"},
        {"f1040_l38", "23531"}, {"f1040_l38a_box", "=X"}}},

      {"head of household, earned income credit with one child",
       {{"filing_head", "X"}, {"f1040_l6a", "X"}, {"f1040_l6c_lived", "1"}, {"f1040_l7", "7000"},
        {"f1040_l54", "300"}, {"eic_l1_child1_name1", "AMY"}},
       {}, {}, {}, {}, 0, 1,
       {{"eic_l4", "7000"}, {"eic_l7", "7000"}, {"eic_l8", "1236"}, {"eic_l10", "0"}, {"eic_l11", "1236"},
        {"eic_l12", "422"}, {"eic_l16", "0"}, {"eic_l19", "0"}, {"eic_l20", "1236"}, {"f1040_l56", "1236"},
        {"f1040_l37", "0"}, {"f1040_l38", "0"}, {"f1040_l60", "1536"}, {"f1040_l61", "1536"},
        {"f1040_eic_report", "1236"}, {"eic_print_flag", "=1"}}},

      {"joint, earned income credit with two children, health insurance, a child born in 1992",
       {{"filing_joint", "X"}, {"f1040_l6a", "X"}, {"f1040_l6b", "X"}, {"f1040_l6c_lived", "2"},
        {"f1040_l7", "7450"}, {"eic_l1_child1_name1", "BEN"}, {"eic_l1_child2_name1", "CORA"},
        {"eic_l1_child2_birth_year", "1992"}, {"eic_l3", "500"}},
       {}, {}, {}, {}, 0, 1,
       {{"eic_l8", "1375"}, {"eic_l11", "1375"}, {"eic_l12", "449"}, {"eic_l14", "449"}, {"eic_l16", "449"},
        {"eic_l17", "374"}, {"eic_l19", "374"}, {"eic_l20", "2198"}, {"f1040_l61", "2198"}}},

      {"joint, child care credit",
       {{"filing_joint", "X"}, {"f1040_l6a", "X"}, {"f1040_l6b", "X"}, {"f1040_l6c_lived", "1"},
        {"f1040_l7", "40000"}},
       {},
       {{"f2441_l3", "1"}, {"f2441_l1_p1_amount", "2000"}, {"f2441_l4", "2000"}, {"f2441_l9", "25000"},
        {"f2441_l10", "15000"}},
       {}, {}, 0, 0,
       {{"f2441_l2", "2000"}, {"f2441_l5", "2400"}, {"f2441_l7", "2400"}, {"f2441_l8", "2000"},
        {"f2441_l11", "2000"}, {"f2441_l13", "=     0.20"}, {"f2441_l14", "400"}, {"f2441_l16", "400"},
        {"f1040_l41", "400"}, {"f1040_l37", "27100"}, {"f1040_l38", "4069"}, {"f1040_l45", "400"},
        {"f1040_l46", "3669"}, {"f2441_print_flag", "=1"}}},

      {"single, moving expenses itemized",
       {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l7", "50000"}, {"sa_l5", "3000"}},
       {}, {},
       {{"f3903_l1", "60"}, {"f3903_l2", "10"}, {"f3903_l4", "2000"}, {"f3903_l5", "1000"}, {"f3903_l6", "500"},
        {"f3903_l9", "1200"}, {"f3903_l10", "800"}, {"f3903_l11", "500"}, {"f3903_l14", "2000"},
        {"f3903_l15", "1500"}},
       {}, 0, 0,
       {{"f3903_l3", "50"}, {"f3903_l7", "400"}, {"f3903_l8", "1400"}, {"f3903_l12", "400"}, {"f3903_l13", "2400"},
        {"f3903_l16", "1500"}, {"f3903_l17", "5000"}, {"f3903_l18", "3000"}, {"f3903_l19", "6400"},
        {"sa_l18", "6400"}, {"sa_l26", "9400"}, {"f1040_l37", "38300"}, {"f1040_l38", "7943"},
        {"f3903_print_flag", "=1"}}},

      {"single, casualty loss itemized",
       {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l7", "20000"}, {"sa_l5", "1000"}, {"sa_l9a", "2000"}},
       {}, {}, {},
       {{"f4684_l2_a", "5000"}, {"f4684_l3_a", "1000"}, {"f4684_l5_a", "8000"}, {"f4684_l6_a", "2000"}},
       0, 0,
       {{"f4684_l7_a", "6000"}, {"f4684_l8_a", "5000"}, {"f4684_l9_a", "4000"}, {"f4684_l11", "100"},
        {"f4684_l12", "3900"}, {"f4684_l16", "3900"}, {"f4684_l17", "2000"}, {"f4684_l18", "1900"},
        {"sa_l17", "1900"}, {"sa_l26", "4900"}, {"f1040_l37", "12800"}, {"f1040_l38", "1924"},
        {"f4684_print_flag", "=1"}}},

      {"single, IRA deduction limited by the phase-out",
       {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l7", "28000"}, {"ira_under_70", "y"},
        {"ira_covered", "y"}, {"ira_earned", "28000"}},
       {}, {}, {}, {}, 1, 0,
       {{"ira_compensation", "28000"}, {"ira_threshold", "35000"}, {"ira_agi", "28000"}, {"ira_max_you", "1400"},
        {"ira_max_spouse", "0"}, {"ira_max_spousal", "0"}}},

      {"single, IRA deduction taken: the modified AGI adds it back",
       {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l7", "28000"}, {"ira_under_70", "y"},
        {"ira_covered", "Y"}, {"ira_earned", "28000"}, {"f1040_l24a", "1400"}},
       {}, {}, {}, {}, 1, 0,
       {{"agi", "26600"}, {"f1040_l30", "1400"}, {"ira_agi", "28000"}, {"ira_max_you", "1400"}}},

      {"single, employee business expenses with the standard mileage rate",
       {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"f1040_l7", "40000"}, {"sa_l5", "2000"}},
       {{"f2106_l13_v1", "15000"}, {"f2106_l14_v1", "12000"}, {"f2106_l22_box", "X"}, {"f2106_l2", "200"},
        {"f2106_l3", "1000"}, {"f2106_l5", "1000"}},
       {}, {}, {}, 0, 0,
       {{"f2106_l15_v1", "=   0.8000"}, {"f2106_l22", "3360"}, {"f2106_l1", "3360"}, {"f2106_l6_a", "4560"},
        {"f2106_l9_b", "200"}, {"f2106_l10_b", "800"}, {"f2106_l11", "5360"}, {"sa_l19", "5360"},
        {"sa_l21", "5360"}, {"sa_l23", "800"}, {"sa_l24", "4560"}, {"sa_l26", "6560"}, {"f1040_l37", "31140"},
        {"f1040_l38", "5927"}, {"f2106_print_flag", "=1"}}},

      {"joint, pension and taxable social security benefits",
       {{"filing_joint", "X"}, {"f1040_l6a", "X"}, {"f1040_l6b", "X"}, {"f1040_l17b", "30000"},
        {"f1040_l21a", "12000"}},
       {}, {}, {}, {}, 0, 0,
       {{"ws_ss_half_benefits", "6000"}, {"ws_ss_other_income", "30000"}, {"ws_ss_base", "32000"},
        {"ws_ss_income_plus_half", "36000"}, {"ws_ss_half_excess", "2000"}, {"f1040_l21b", "2000"},
        {"f1040_l23", "32000"}, {"agi", "32000"}, {"f1040_l37", "21400"}, {"f1040_l38", "3214"}}},

      {"single dependent, 65 and blind, small wages",
       {{"filing_single", "X"}, {"f1040_l33a_you_65", "X"}, {"f1040_l33a_you_blind", "X"}, {"f1040_l33b", "X"},
        {"f1040_l7", "400"}},
       {}, {}, {}, {}, 0, 0,
       {{"f1040_std_deduction", "2400"}, {"f1040_l33a_count", "=2"}, {"f1040_l6e", "= 0"}, {"f1040_l37", "0"}}},

      {"single, self-employed health insurance and self-employment tax",
       {{"filing_single", "X"}, {"f1040_l6a", "X"}, {"sch_c_net_profit", "150"}, {"ws_seh_premiums", "1000"},
        {"f1040_l47", "21"}},
       {}, {}, {}, {}, 0, 0,
       {{"f1040_l12", "150"}, {"f1040_l26", "150"}, {"ws_seh_not_deducted", "850"}, {"sa_l1_printed", "850"},
        {"f1040_l25", "11"}, {"f1040_l30", "161"}, {"agi", "-11"}, {"f1040_l47_printed", "21"},
        {"f1040_l53", "21"}, {"f1040_l64", "21"}}},
  };
  // clang-format on
  for (const TestReturn& t : returns) run(t);
}

}  // namespace
