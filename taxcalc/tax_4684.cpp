// Form 4684 Section A, casualties and thefts of personal-use property: four properties, the $100
// floor, the net gain (split short and long term for Schedule D) or the loss above 10% of the
// adjusted gross income.
#include "taxcalc/tax_internal.h"

namespace {
struct Property {
  bool st, lt;
  float basis, reimbursement, before, after;
};
struct PropertyResult {
  float gain, decrease, smaller, loss;
};
}  // namespace

static PropertyResult compute_property(const Property& p) {
  PropertyResult r;
  r.gain = tax_not_below_zero(p.reimbursement - p.basis);
  r.decrease = p.before - p.after;
  r.smaller = p.basis <= r.decrease ? p.basis : r.decrease;
  r.loss = tax_not_below_zero(r.smaller - p.reimbursement);
  return r;
}

// A Schedule D row of the gain: its text and amount, or neither when the part is 0.
template <std::size_t N, std::size_t M>
static void put_sch_d_row(char (&text)[N], char (&amount)[M], float part) {
  if (part != 0) {
    form_set_text(text, "F4684 Sec A");
    tax_put(amount, part);
    tax_4684_gain = 1;
    tax_print_4684 = 1;
  } else {
    form_clear_slot(text);
    form_clear_slot(amount);
  }
}

// The net gain of line 15 split into its short- and long-term parts by the properties' gains.
static void split_gain(const Property (&p)[4], const PropertyResult (&r)[4], float l15,
                       ReturnBlock& rb) {
  double st_sum = 0, lt_sum = 0;
  for (int i = 0; i < 4; ++i) {
    if (p[i].st) st_sum += r[i].gain;
    if (p[i].lt) lt_sum += r[i].gain;
  }
  const float S = static_cast<float>(st_sum), L = static_cast<float>(lt_sum);
  float share = 0;
  if (S == 0) share = 0;
  if (S != 0 && S < L) share = static_cast<float>(S / (static_cast<double>(L) + S));
  if (L != 0 && L < S) share = static_cast<float>(1 - L / (static_cast<double>(L) + S));
  if (L == 0) share = 1;
  if (S == L) share = 0.5f;
  const float short_part = static_cast<float>(static_cast<double>(share) * l15);
  const float long_part = l15 - short_part;
  put_sch_d_row(rb.f4684_st_text, rb.f4684_st_amount, short_part);
  put_sch_d_row(rb.f4684_lt_text, rb.f4684_lt_amount, long_part);
}

void tax_compute_4684() {
  FormSection4684& s = form_section_4684;
  ReturnBlock& rb = form_return;
  tax_print_4684 = 0;
  tax_4684_gain = 0;

  // clang-format off
  const Property p[4] = {
      {util_is_checked(s.f4684_a_st) != 0, util_is_checked(s.f4684_a_lt) != 0, tax_amt(s.f4684_l2_a),
       tax_amt(s.f4684_l3_a), tax_amt(s.f4684_l5_a), tax_amt(s.f4684_l6_a)},
      {util_is_checked(s.f4684_b_st) != 0, util_is_checked(s.f4684_b_lt) != 0, tax_amt(s.f4684_l2_b),
       tax_amt(s.f4684_l3_b), tax_amt(s.f4684_l5_b), tax_amt(s.f4684_l6_b)},
      {util_is_checked(s.f4684_c_st) != 0, util_is_checked(s.f4684_c_lt) != 0, tax_amt(s.f4684_l2_c),
       tax_amt(s.f4684_l3_c), tax_amt(s.f4684_l5_c), tax_amt(s.f4684_l6_c)},
      {util_is_checked(s.f4684_d_st) != 0, util_is_checked(s.f4684_d_lt) != 0, tax_amt(s.f4684_l2_d),
       tax_amt(s.f4684_l3_d), tax_amt(s.f4684_l5_d), tax_amt(s.f4684_l6_d)},
  };
  // clang-format on
  PropertyResult r[4];
  for (int i = 0; i < 4; ++i) r[i] = compute_property(p[i]);

  const float l10 =
      static_cast<float>(static_cast<double>(r[0].loss) + r[1].loss + r[2].loss + r[3].loss);
  const float l11 = l10 < 100 ? l10 : 100.0f;
  const float l12 = l10 - l11;
  const float l13 = l12;
  const float l14 =
      static_cast<float>(static_cast<double>(r[0].gain) + r[1].gain + r[2].gain + r[3].gain);
  const float l15 = tax_not_below_zero(l14 - l13);

  if (l15 > 0) {
    split_gain(p, r, l15, rb);
  } else {
    // No gain: the Schedule D rows lose their text with their amount.
    put_sch_d_row(rb.f4684_st_text, rb.f4684_st_amount, 0);
    put_sch_d_row(rb.f4684_lt_text, rb.f4684_lt_amount, 0);
  }

  const float l16 = l14 < l13 ? l13 - l14 : 0.0f;
  // 10% of the adjusted gross income, never below zero.
  const float l17 = tax_not_below_zero(static_cast<float>(tax_amt(rb.agi) * 0.1));
  const float l18 = tax_not_below_zero(l16 - l17);
  if (l18 > 0) tax_print_4684 = 1;

  tax_put(s.f4684_l4_a, r[0].gain);
  tax_put(s.f4684_l4_b, r[1].gain);
  tax_put(s.f4684_l4_c, r[2].gain);
  tax_put(s.f4684_l4_d, r[3].gain);
  tax_put(s.f4684_l7_a, r[0].decrease);
  tax_put(s.f4684_l7_b, r[1].decrease);
  tax_put(s.f4684_l7_c, r[2].decrease);
  tax_put(s.f4684_l7_d, r[3].decrease);
  tax_put(s.f4684_l8_a, r[0].smaller);
  tax_put(s.f4684_l8_b, r[1].smaller);
  tax_put(s.f4684_l8_c, r[2].smaller);
  tax_put(s.f4684_l8_d, r[3].smaller);
  tax_put(s.f4684_l9_a, r[0].loss);
  tax_put(s.f4684_l9_b, r[1].loss);
  tax_put(s.f4684_l9_c, r[2].loss);
  tax_put(s.f4684_l9_d, r[3].loss);
  tax_put(s.f4684_l10, l10);
  tax_put(s.f4684_l11, l11);
  tax_put(s.f4684_l12, l12);
  tax_put(s.f4684_l13, l13);
  tax_put(s.f4684_l14, l14);
  tax_put(s.f4684_l15, l15);
  tax_put(s.f4684_l16, l16);
  tax_put(s.f4684_l17, l17);
  tax_put(s.f4684_l18, l18);
  tax_put(rb.sa_l17, l18);
}
