// The field rules of the main program, by the slot the edited text lies in.
#include "tests/forms/engine/engine_fixture.h"

namespace {

// One row of the rule table: the return is filled from setup, then the rules are asked as if the
// cursor had just left the slot named by edited. That name is looked up among the slots of the
// return, so fields in the sections of Forms 2106 and 4684 can't be rows here and have tests of
// their own.
struct RuleCase {
  const char* name;
  FixtureSlots setup;  // slots of the return before the edit
  const char* edited;  // the slot left
  int code;
};

}  // namespace

using FieldRules = EngineTest;

TEST_F(FieldRules, CodesOfTheChain) {
  // clang-format off
  const RuleCase cases[] = {
      {"13 and 14 beyond -3000", {{"sch_d_net_gain", "-2000"}, {"f1040_l14", "-1500"}}, "f1040_l14", RULE_INFO_CAPITAL_LOSS},
      {"13 alone beyond -1500 filing separately", {{"sch_d_net_gain", "-1600"}, {"filing_separate", "x"}}, "sch_d_net_gain", RULE_INFO_CAPITAL_LOSS},
      {"13 at -1600 single", {{"sch_d_net_gain", "-1600"}}, "sch_d_net_gain", RULE_REDRAW},
      {"positive 13 never", {{"sch_d_net_gain", "5000"}, {"f1040_l14", "-9000"}}, "sch_d_net_gain", RULE_REDRAW},
      {"EIC child while filing separately", {{"filing_separate", "X"}, {"eic_l1_child1_name1", "AL"}}, "eic_l1_child1_name1", RULE_INFO_EIC_STATUS},
      {"EIC child otherwise", {{"eic_l1_child1_name1", "AL"}}, "eic_l1_child1_name1", RULE_REDRAW},
      {"bad box", {{"f1040_l6a", "-"}}, "f1040_l6a", RULE_BAD_BOX},
      {"blank box", {{"f1040_l6a", " "}}, "f1040_l6a", RULE_REDRAW},
      {"yes and no of another pair", {{"f1040_campaign_spouse_yes", "x"}, {"f1040_campaign_spouse_no", "X"}}, "f1040_l6a", RULE_YES_AND_NO},
      {"Schedule B yes and no", {{"sb_l12_yes", "x"}, {"sb_l12_no", "x"}}, "sb_l12_no", RULE_YES_AND_NO},
      {"two statuses", {{"filing_single", "x"}, {"filing_head", "x"}}, "filing_single", RULE_TWO_STATUSES},
      {"one status", {{"filing_single", "x"}}, "filing_single", RULE_REDRAW},
      {"unmarked status with another marked", {{"filing_head", "x"}}, "filing_single", RULE_REDRAW},
      {"bad status box", {{"filing_joint", "y"}}, "filing_joint", RULE_BAD_BOX},
      {"spouse while single", {{"filing_single", "x"}, {"f1040_l6b", "x"}}, "f1040_l6b", RULE_SPOUSE_EXEMPTION},
      {"spouse while joint", {{"filing_joint", "x"}, {"f1040_l6b", "x"}}, "f1040_l6b", RULE_REDRAW},
      {"spouse while filing separately", {{"filing_separate", "x"}, {"f1040_l6b", "x"}}, "f1040_l6b", RULE_REDRAW},
      {"bad ssn", {{"f1040_l6c_dep4_ssn", "123-456-789"}}, "f1040_l6c_dep4_ssn", RULE_BAD_SSN},
      {"good ssn", {{"ssn", "123/45/6789"}}, "ssn", RULE_REDRAW},
      {"empty ssn", {}, "f1040_spouse_ssn", RULE_REDRAW},
      {"medical", {{"sa_l1", "   100"}}, "sa_l1", RULE_INFO_MEDICAL},
      {"no medical", {{"sa_l1", "0"}}, "sa_l1", RULE_REDRAW},
      {"job expenses with line 19", {{"sa_l19", "50"}}, "sa_l20_row1", RULE_INFO_JOB_EXPENSES},
      {"no job expenses", {}, "sa_l20_row1", RULE_REDRAW},
      {"dependent with 6a", {{"f1040_l33b", "x"}, {"f1040_l6a", "x"}}, "f1040_l33b", RULE_INFO_DEPENDENT},
      {"dependent worksheet", {{"f1040_l33b", "x"}}, "f1040_l33b", FC_AUTO_WS_DEPENDENT},
      {"business income", {{"f1040_l12", "10"}}, "f1040_l12", FC_AUTO_WS_SE_HEALTH},
      {"business loss", {{"f1040_l12", "-10"}}, "f1040_l12", RULE_REDRAW},
      {"social security", {{"f1040_l21a", "9000"}}, "f1040_l21a", FC_AUTO_WS_SOCIAL_SECURITY},
      {"no social security", {}, "f1040_l21a", RULE_REDRAW},
      {"payment", {{"f1040_l54", "100"}}, "f1040_l54", RULE_REDRAW},
      {"other field", {{"f1040_l7", "100"}}, "f1040_l7", RULE_REDRAW},
  };
  // clang-format on
  for (const RuleCase& c : cases) {
    // Marks from one row would change the next: a filing_single left at x would turn a later row
    // with filing_head into two statuses.
    engine_reset();
    fixture_fill(form_return, c.setup);
    const SlotDesc* d = fixture_find(RETURN_BLOCK_DESC, c.edited);
    // Stops the test on a misspelt slot name, before the descriptor is dereferenced below.
    ASSERT_NE(d, nullptr) << c.name;
    // The rules tell fields apart by address, so the text must be the slot inside form_return
    // itself; a copy of it would match no field.
    char* text = reinterpret_cast<char*>(&form_return) + d->offset;
    // The slot's size counts the closing zero byte, the width does not: a slot of 11 bytes is
    // passed as width 10.
    EXPECT_EQ(form_check_field(text, static_cast<int16_t>(d->size - 1), 0), c.code) << c.name;
  }
}

TEST_F(FieldRules, WorksheetsStopWhenTheirBoxIsMarked) {
  std::strcpy(form_return.f1040_l21a, "      9000");
  EXPECT_EQ(form_check_field(form_return.f1040_l21a, 10, 5), FC_AUTO_WS_SOCIAL_SECURITY);
  // The same call again: having offered the worksheet once does not switch it off, only the mark
  // set next does.
  EXPECT_EQ(form_check_field(form_return.f1040_l21a, 10, 5), FC_AUTO_WS_SOCIAL_SECURITY);
  std::strcpy(ws_social_security_dont_show, "x");
  EXPECT_EQ(form_check_field(form_return.f1040_l21a, 10, 5), RULE_REDRAW);
  std::strcpy(form_return.f1040_l12, "      9000");
  // The capital X counts as a mark just as the small x does in the two other boxes.
  std::strcpy(ws_se_health_dont_show, "X");
  EXPECT_EQ(form_check_field(form_return.f1040_l12, 10, 11), RULE_REDRAW);
  std::strcpy(form_return.f1040_l33b, "x");
  std::strcpy(ws_dependent_dont_show, "x");
  EXPECT_EQ(form_check_field(form_return.f1040_l33b, 1, 5), RULE_REDRAW);
}

TEST_F(FieldRules, RoundsTheAmountsItAnswersFor) {
  std::strcpy(form_return.sa_l1, "99.5");
  EXPECT_EQ(form_check_field(form_return.sa_l1, 10, 0), RULE_INFO_MEDICAL);
  EXPECT_STREQ(form_return.sa_l1, "       100");
  std::strcpy(form_return.f1040_l21a, "12.4");
  EXPECT_EQ(form_check_field(form_return.f1040_l21a, 10, 5), FC_AUTO_WS_SOCIAL_SECURITY);
  EXPECT_STREQ(form_return.f1040_l21a, "        12");
}

TEST_F(FieldRules, Form2106BoxesAndPercentages) {
  FormSection2106& f = form_section_2106;
  std::strcpy(f.f2106_l20_yes, "x");
  std::strcpy(f.f2106_l20_na, "x");
  EXPECT_EQ(form_check_field(f.f2106_l19_yes, 1, 0), RULE_YES_AND_NO);
  std::strcpy(f.f2106_l20_na, "");
  EXPECT_EQ(form_check_field(f.f2106_l19_yes, 1, 0), RULE_REDRAW);
  std::strcpy(f.f2106_l21b_no, "?");
  EXPECT_EQ(form_check_field(f.f2106_l21b_no, 1, 0), RULE_BAD_BOX);
  std::strcpy(f.f2106_l21b_no, "");

  std::strcpy(f.f2106_l33_v1, ".5");
  EXPECT_EQ(form_check_field(f.f2106_l33_v1, 9, 0), RULE_REDRAW);
  // Four decimals, right-justified in nine: .5 gives six characters after three blanks, and
  // 12.34567 below is rounded to 12.3457 after two.
  EXPECT_STREQ(f.f2106_l33_v1, "   0.5000");
  std::strcpy(f.f2106_l33_v2, "12.34567");
  EXPECT_EQ(form_check_field(f.f2106_l33_v2, 9, 0), RULE_REDRAW);
  EXPECT_STREQ(f.f2106_l33_v2, "  12.3457");
  // Above the formatter's limit: the bell and a row of zeros, within the slot.
  int bells = pc_test_bells();
  // With four decimals this figure would need 14 characters, five more than the field has.
  std::strcpy(f.f2106_l33_v1, "123456789");
  EXPECT_EQ(form_check_field(f.f2106_l33_v1, 9, 0), RULE_REDRAW);
  EXPECT_STREQ(f.f2106_l33_v1, "0000.0000");
  // Compared with the count taken just before, so only a bell rung by this one call satisfies it.
  EXPECT_EQ(pc_test_bells(), bells + 1);
  // A negative percentage is refused with the number box, the text kept.
  std::strcpy(f.f2106_l33_v1, "-1000");
  EXPECT_EQ(form_check_field(f.f2106_l33_v1, 9, 0), RULE_BAD_NUMBER);
  EXPECT_STREQ(f.f2106_l33_v1, "-1000");
  // Empty stays empty.
  f.f2106_l33_v1[0] = 0;
  EXPECT_EQ(form_check_field(f.f2106_l33_v1, 9, 0), RULE_REDRAW);
  EXPECT_STREQ(f.f2106_l33_v1, "");
}

TEST_F(FieldRules, Form4684TermsPerProperty) {
  FormSection4684& f = form_section_4684;
  std::strcpy(f.f4684_b_st, "x");
  std::strcpy(f.f4684_b_lt, "x");
  EXPECT_EQ(form_check_field(f.f4684_b_lt, 1, 0), RULE_TWO_METHODS);
  std::strcpy(f.f4684_b_lt, "");
  std::strcpy(f.f4684_a_st, "x");
  std::strcpy(f.f4684_a_lt, "x");
  // Property a now has both boxes marked, yet leaving a box of b passes: only the pair of the
  // property being left is compared, unlike the yes and no pairs of Form 2106.
  EXPECT_EQ(form_check_field(f.f4684_b_st, 1, 0), RULE_REDRAW);
  std::strcpy(f.f4684_c_st, "z");
  EXPECT_EQ(form_check_field(f.f4684_c_st, 1, 0), RULE_BAD_BOX);
}

// Which form a field recomputes: the records that change when the field is left, from an empty
// return (the computation writes its results), and none for a field without such a rule.
namespace {
// Copies by value of the five records a rule may write to, so that a change in any slot shows
// without naming the slot.
struct Records {
  ReturnBlock r;
  FormSection2106 f2106;
  FormSection2441 f2441;
  FormSection3903 f3903;
  FormSection4684 f4684;
};
Records snapshot() {
  // The initialisers follow the order of the members of Records; a new record has to be added at
  // the same place in both.
  return {form_return, form_section_2106, form_section_2441, form_section_3903, form_section_4684};
}
template <typename T>
bool same(const T& a, const T& b) {
  // Compares every byte, also those behind a slot's closing zero, so leftovers of a longer text
  // count as a change even when the visible text is equal.
  return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

TEST_F(FieldRules, SingleFormRecomputations) {
  // One bit for each record, so that a set of changed records fits in one int.
  enum { RB = 1, S2106 = 2, S2441 = 4, S3903 = 8, S4684 = 16 };
  struct Case {
    const char* name;
    char* slot;
    // The records that must change, not the one the slot lies in: agi is a slot of the return, but
    // leaving it must change the section of Form 2441.
    int changed;
    // clang-format off
  } cases[] = {
      {"IRA under 70", form_return.ira_under_70, RB},
      {"IRA spouse earned", form_return.ira_spouse_earned, RB},
      {"EIC line 6", form_return.eic_l6, RB},
      {"EIC health insurance", form_return.eic_l3, RB},
      {"2106 line 22 box", form_section_2106.f2106_l22_box, S2106},
      {"2106 line 31 b", form_section_2106.f2106_l31_v2, S2106},
      {"2441 line 4", form_section_2441.f2441_l4, S2441},
      {"2441 AGI", form_return.agi, S2441},
      {"2441 line 25 box", form_section_2441.f2441_l25_box, S2441},
      {"3903 line 11", form_section_3903.f3903_l11, S3903},
      {"4684 line 6 d", form_section_4684.f4684_l6_d, S4684},
      {"line 7", form_return.f1040_l7, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    engine_reset();
    std::strcpy(form_return.ira_under_70, "Y");  // the IRA worksheet computes only then
    std::strcpy(form_return.ira_earned, "2000");
    // Taken after the two IRA slots are set, so the set-up itself is not counted as a change.
    Records before = snapshot();
    EXPECT_EQ(form_check_field(c.slot, 10, 0), RULE_REDRAW) << c.name;
    Records after = snapshot();
    int changed = (same(before.r, after.r) ? 0 : RB) |
                  (same(before.f2106, after.f2106) ? 0 : S2106) |
                  (same(before.f2441, after.f2441) ? 0 : S2441) |
                  (same(before.f3903, after.f3903) ? 0 : S3903) |
                  (same(before.f4684, after.f4684) ? 0 : S4684);
    // Every expected record must have changed; further ones are left to the next check. With S2441
    // (4) expected and 5 found, 5 & 4 is 4 and passes.
    EXPECT_EQ(changed & c.changed, c.changed) << c.name;
    // Takes out the expected bits and RB, since a recomputation may also write to the return. For
    // S2441, 5 leaves 0, but 12 leaves 8, meaning Form 3903 was touched as well, and fails.
    EXPECT_EQ(changed & ~(c.changed | RB), 0) << c.name;  // no other form's section
  }
}
