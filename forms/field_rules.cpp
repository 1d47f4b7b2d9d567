// The field rules of the main program: after every field left (except with Esc) the page editor asks
// here, by the slot the field edits, whether to show a box, open a worksheet or recompute.
#include "forms/form_engine.h"
#include "records/records.h"
#include "records/slots.h"
#include "forms/subform_pages.h"
#include "screen/screen.h"
#include "util/util.h"
#include "taxcalc/taxcalc.h"

namespace {

ReturnBlock& R = form_return;
FormSection2106& F2106 = form_section_2106;
FormSection4684& F4684 = form_section_4684;

int in_list(const char* text, const char* const* list) {
  for (; *list; list++)
    if (*list == text) return 1;
  return 0;
}

int marked(const char* box) { return util_is_checked(box); }

// A box text is valid when it begins with nothing, a blank, 'X' or 'x'.
int valid_box(const char* box) {
  return box[0] == 0 || box[0] == ' ' || box[0] == 'X' || box[0] == 'x';
}

// The figure of an edited text (the line editor leaves it NUL-ended within this bound), and of a
// slot, bounded by the slot.
constexpr size_t TEXT_BOUND = 160;
float figure(const char* text) { return static_cast<float>(util_parse_amount(text, TEXT_BOUND)); }
template <size_t N>
float slot_figure(const char (&slot)[N]) {
  return static_cast<float>(util_slot_amount(slot));
}

// Writes an amount field back as whole dollars right-justified in 10 (its slot holds 11 bytes).
void round_back(char* text) {
  if (text[0]) util_set_figure(text, 11, figure(text));
}

// The boxes of Form 1040, Schedule B and Schedule EIC, and their yes/no pairs.
// clang-format off
const char* const MAIN_BOXES[] = {
    R.f1040_campaign_you_yes, R.f1040_campaign_you_no, R.f1040_campaign_spouse_yes,
    R.f1040_campaign_spouse_no, R.sb_l11a_yes, R.sb_l11a_no, R.sb_l12_yes, R.sb_l12_no,
    R.f1040_preparer_self_employed, R.eic_child_care_box, R.f1040_l6a, R.f1040_l6b, nullptr};
// clang-format on
// clang-format off
const char* const MAIN_PAIRS[][2] = {
    {R.f1040_campaign_you_yes, R.f1040_campaign_you_no},
    {R.f1040_campaign_spouse_yes, R.f1040_campaign_spouse_no},
    {R.sb_l11a_yes, R.sb_l11a_no},
    {R.sb_l12_yes, R.sb_l12_no},
};
// clang-format on

// The yes/no boxes of Form 2106.
// clang-format off
const char* const F2106_BOXES[] = {
    F2106.f2106_l19_yes, F2106.f2106_l19_no, F2106.f2106_l20_yes, F2106.f2106_l20_no,
    F2106.f2106_l20_na, F2106.f2106_l21a_yes, F2106.f2106_l21a_no, F2106.f2106_l21b_yes,
    F2106.f2106_l21b_no, nullptr};
// clang-format on

// The short-term and long-term boxes of the four Form 4684 properties.
// clang-format off
const char* const F4684_TERMS[][2] = {
    {F4684.f4684_a_st, F4684.f4684_a_lt},
    {F4684.f4684_b_st, F4684.f4684_b_lt},
    {F4684.f4684_c_st, F4684.f4684_c_lt},
    {F4684.f4684_d_st, F4684.f4684_d_lt},
};
// clang-format on

// The five filing status boxes.
// clang-format off
const char* const STATUSES[] = {R.filing_single, R.filing_joint, R.filing_separate, R.filing_head,
                                R.filing_widow, nullptr};
// clang-format on

// The social security numbers.
// clang-format off
const char* const SSNS[] = {R.ssn, R.f1040_spouse_ssn, R.f1040_l6c_dep1_ssn,
                            R.f1040_l6c_dep2_ssn, R.f1040_l6c_dep3_ssn, R.f1040_l6c_dep4_ssn,
                            R.f1040_l6c_dep5_ssn, R.f1040_l6c_dep6_ssn, nullptr};
// clang-format on

// The payments, which recompute the return and redraw the refund and the amount owed.
// clang-format off
const char* const PAYMENTS[] = {R.f1040_l54, R.f1040_l55, R.f1040_l57, R.f1040_l58, R.f1040_l59,
                                nullptr};
// clang-format on

// The fields that recompute the form they belong to.
// clang-format off
const char* const IRA_FIELDS[] = {R.ira_under_70, R.ira_covered, R.ira_earned,
                                  R.ira_spouse_earned, nullptr};
// clang-format on
const char* const EIC_FIELDS[] = {R.eic_l6, R.eic_l3, nullptr};
// The fields of each form section whose edit runs its computation (by the registry's rows).
struct SectionFields {
  const char* const* fields;
  void (*compute)();
};
#define SECTION_FIELDS_ROW(id, ...) {form_##id##_recompute_fields, tax_compute_##id},
const SectionFields SECTION_FIELDS[] = {RET_SECTIONS(SECTION_FIELDS_ROW)};
#undef SECTION_FIELDS_ROW

void redraw_amount(int16_t col, int16_t row, const char* text) {
  uint8_t saved = win_state.draw_attr;
  win_blank_field(col, row, 10);
  win_print_at(col, row, text);
  win_state.draw_attr = saved;
}

}  // namespace

FieldRuleCode form_check_field(char* text, int16_t, int16_t) {
  // A capital loss beyond the limit (lines 13 and 14 together).
  if (text == R.sch_d_net_gain || text == R.f1040_l14) {
    float limit = marked(R.filing_separate) ? -1500.0f : -3000.0f;
    if (figure(text) < 0 && slot_figure(R.sch_d_net_gain) + slot_figure(R.f1040_l14) < limit)
      return RULE_INFO_CAPITAL_LOSS;
  }
  // No earned income credit when married filing separately.
  if (text == R.eic_l1_child1_name1 && marked(R.filing_separate)) return RULE_INFO_EIC_STATUS;
  // A payment: the refund and the amount owed again.
  if (in_list(text, PAYMENTS)) {
    tax_recompute_all();
    redraw_amount(45, 15, R.f1040_l62);
    redraw_amount(45, 17, R.f1040_l64);
  }
  // A box of Form 1040, Schedule B or EIC: a valid mark, and never both boxes of a yes/no pair.
  if (in_list(text, MAIN_BOXES)) {
    if (!valid_box(text)) return RULE_BAD_BOX;
    for (const auto& pair : MAIN_PAIRS)
      if (marked(pair[0]) && marked(pair[1])) return RULE_YES_AND_NO;
  }
  // A yes/no box of Form 2106: a valid mark, and one answer at most to each question.
  if (in_list(text, F2106_BOXES)) {
    if (!valid_box(text)) return RULE_BAD_BOX;
    int line20 =
        marked(F2106.f2106_l20_yes) + marked(F2106.f2106_l20_no) + marked(F2106.f2106_l20_na);
    if ((marked(F2106.f2106_l19_yes) && marked(F2106.f2106_l19_no)) ||
        (marked(F2106.f2106_l21a_yes) && marked(F2106.f2106_l21a_no)) || line20 >= 2 ||
        (marked(F2106.f2106_l21b_yes) && marked(F2106.f2106_l21b_no)))
      return RULE_YES_AND_NO;
  }
  // The term boxes of a Form 4684 property: a valid mark, and never both terms.
  for (const auto& pair : F4684_TERMS) {
    if (text != pair[0] && text != pair[1]) continue;
    if (!valid_box(text)) return RULE_BAD_BOX;
    if (marked(pair[0]) && marked(pair[1])) return RULE_TWO_METHODS;
  }
  // One filing status only.
  if (in_list(text, STATUSES)) {
    if (!valid_box(text)) return RULE_BAD_BOX;
    if (marked(text))
      for (const char* const* s = STATUSES; *s; s++)
        if (*s != text && marked(*s)) return RULE_TWO_STATUSES;
  }
  // The spouse's exemption, refused for a single person (a married person filing separately
  // may claim it when the spouse had no income).
  if (text == R.f1040_l6b && marked(text) && marked(R.filing_single)) return RULE_SPOUSE_EXEMPTION;
  // A social security number: its form checked.
  if (in_list(text, SSNS) && util_check_ssn(text)) return RULE_BAD_SSN;
  // Medical expenses: rounded, then the allowable deduction.
  if (text == R.sa_l1 && figure(text) > 0) {
    round_back(text);
    return RULE_INFO_MEDICAL;
  }
  // Job expenses: rounded, then the allowable deduction.
  if (text == R.sa_l20_row1 && slot_figure(R.sa_l20_row1) + slot_figure(R.sa_l19) > 0) {
    round_back(text);
    return RULE_INFO_JOB_EXPENSES;
  }
  // Someone can claim you as a dependent: the exemption box, or the worksheet.
  if (text == R.f1040_l33b && marked(text)) {
    if (marked(R.f1040_l6a)) return RULE_INFO_DEPENDENT;
    if (!marked(ws_dependent_dont_show)) return FC_AUTO_WS_DEPENDENT;
  }
  // Business income: the self-employed health insurance worksheet.
  if (text == R.f1040_l12 && figure(text) > 0 && !marked(ws_se_health_dont_show))
    return FC_AUTO_WS_SE_HEALTH;
  // Social security benefits: rounded, then their worksheet.
  if (text == R.f1040_l21a && figure(text) > 0 && !marked(ws_social_security_dont_show)) {
    round_back(text);
    return FC_AUTO_WS_SOCIAL_SECURITY;
  }
  // A field of a form: the form recomputed. A Form 2106 line 33 rate below 0 is refused, any
  // other is written back in the rate format.
  if (in_list(text, IRA_FIELDS)) tax_compute_ira();
  if (in_list(text, EIC_FIELDS)) tax_compute_sch_eic();
  if ((text == F2106.f2106_l33_v1 || text == F2106.f2106_l33_v2) && text[0]) {
    float rate = figure(text);
    if (rate < 0) return RULE_BAD_NUMBER;
    util_format_rate9(rate, text, sizeof F2106.f2106_l33_v1);
    if (text == F2106.f2106_l33_v2) tax_compute_2106();
  }
  for (const SectionFields& s : SECTION_FIELDS)
    if (in_list(text, s.fields)) s.compute();
  return RULE_REDRAW;
}
