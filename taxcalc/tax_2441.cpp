// Form 2441, child and dependent care expenses: the exclusion of employer-provided benefits
// (Part III, the taxable part added to wages) and the credit (Part II) with the decimal table.
#include "taxcalc/tax_internal.h"

namespace {
float w_line13 = 0;  // the decimal keeps the value of the last computation that reached it

// The decimal of line 13 by the adjusted gross income: the first row whose limit the income does
// not pass; an income above the last limit takes the lowest.
struct Decimal2441 {
  float agi_up_to;
  float decimal;
};
// clang-format off
const Decimal2441 DECIMALS_2441[] = {
    {10000, 0.30f}, {12000, 0.29f}, {14000, 0.28f}, {16000, 0.27f}, {18000, 0.26f},
    {20000, 0.25f}, {22000, 0.24f}, {24000, 0.23f}, {26000, 0.22f}, {28000, 0.21f},
};
// clang-format on
constexpr float DECIMAL_2441_LOWEST = 0.20f;
}  // namespace

void tax_reset_2441_values() { w_line13 = 0; }

float tax_2441_decimal(float g) {
  // An adjusted gross income of 0 or less takes the highest rate.
  for (const Decimal2441& row : DECIMALS_2441)
    if (g <= row.agi_up_to) return row.decimal;
  return DECIMAL_2441_LOWEST;
}

void tax_compute_2441() {
  FormSection2441& s = form_section_2441;
  ReturnBlock& rb = form_return;
  tax_print_2441 = 0;
  const bool joint = util_is_checked(rb.filing_joint) != 0;

  // Part III.
  const float l17 = tax_amt(s.f2441_l17);
  const float l19 = tax_not_below_zero(l17 - tax_amt(s.f2441_l18));
  if (l17 > 0) {
    form_copy_slot(s.f2441_l20, s.f2441_l4);
    form_copy_slot(s.f2441_l22, s.f2441_l9);
    form_copy_slot(s.f2441_l23, s.f2441_l10);
  }
  const float l20 = tax_amt(s.f2441_l20);
  const float l22 = tax_amt(s.f2441_l22);
  const float l23 = tax_amt(s.f2441_l23);
  const float l21 = l19 < l20 ? l19 : l20;
  float l24;
  if (joint)  // a joint return counts the spouse's earned income, also when it is 0
    l24 = l22 < l23 ? l22 : l23;
  else if (l23 > 0)
    l24 = l22 < l23 ? l22 : l23;
  else
    l24 = l22;
  float l25 = util_is_checked(s.f2441_l25_box) ? 2500.0f : 5000.0f;
  if (l21 <= l25) l25 = l21;
  if (l24 <= l25) l25 = l24;
  const float l26 = tax_not_below_zero(l19 - l25);

  // Part II.
  const float l2 =
      static_cast<float>(static_cast<double>(tax_amt(s.f2441_l1_p1_amount)) +
                         tax_amt(s.f2441_l1_p2_amount) + tax_amt(s.f2441_l1_p3_amount) +
                         tax_amt(s.f2441_l1_p4_amount) + tax_amt(s.f2441_l1_p5_amount));
  const float persons = tax_amt(s.f2441_l3);
  float l5 = 0;
  if (persons == 1) l5 = 2400;
  if (persons > 1) l5 = 4800;
  const float l6 = l25;
  const float l7 = tax_not_below_zero(l5 - l6);
  float l8 = 0, l11 = 0, l14 = 0;
  if (l7 > 0) {
    const float l4 = tax_amt(s.f2441_l4);
    const float l9 = tax_amt(s.f2441_l9);
    const float l10 = tax_amt(s.f2441_l10);
    l8 = l4 <= l7 ? l4 : l7;
    float e;
    if (joint)
      e = l9 <= l10 ? l9 : l10;
    else if (l9 <= l10)
      e = l9;
    else
      e = l10 > 0 ? l10 : l9;
    l11 = l8 <= e ? l8 : e;
    w_line13 = tax_2441_decimal(tax_amt(rb.agi));
    l14 = static_cast<float>(static_cast<double>(l11) * w_line13);
  }
  const float agi_1991 = tax_amt(s.f2441_l15_agi);
  const float credit_1991 =
      agi_1991 > 0 ? static_cast<float>(static_cast<double>(tax_amt(s.f2441_l15_expenses)) *
                                        tax_2441_decimal(agi_1991))
                   : 0.0f;
  const float l16 = l14 + credit_1991;
  if (l16 > 0 || l26 > 0) tax_print_2441 = 1;

  tax_put(s.f2441_l2, l2);
  tax_put(s.f2441_l5, l5);
  tax_put(s.f2441_l6, l6);
  tax_put(s.f2441_l7, l7);
  tax_put(s.f2441_l8, l8);
  tax_put(s.f2441_l11, l11);
  tax_put(s.f2441_l14, l14);
  util_format_money9(w_line13, s.f2441_l13, sizeof s.f2441_l13);
  tax_put(s.f2441_l15, credit_1991);
  tax_put(s.f2441_l16, l16);
  tax_put(s.f2441_l19, l19);
  tax_put(s.f2441_l21, l21);
  tax_put(s.f2441_l24, l24);
  tax_put(s.f2441_l26, l26);

  form_copy_slot(rb.f1040_l41, s.f2441_l16);
  form_copy_slot(rb.wages_from_2441, s.f2441_l26);
}
