// Schedule E, supplemental income and loss: the rental and royalty properties of Part I (the three
// on the pages and the three further groups of three that a stored part may hold), partnerships
// and S corporations, estates and trusts, REMICs and the total handed to Form 1040 line 18.
#include "annex/sch_compute.h"

#include "taxcalc/tax_amounts.h"

#include <cmath>

#include "records/records.h"
#include "util/util.h"

namespace {

using Amount = char[11];

// One rental or royalty property: its entries (column col of a group's amounts) and its three
// computed slots.
struct Property {
  const SchEAmounts* amounts;
  int col;
  Amount* l19;
  Amount* l21;
  Amount* l22;
};

enum { PROPERTY_COUNT = 12 };

// The visible group's properties A to C first, then those of the three further groups.
void list_properties(SchPartE& e, Property (&p)[PROPERTY_COUNT]) {
  Amount* visible_l19[3] = {&e.se_l19_a, &e.se_l19_b, &e.se_l19_c};
  for (int k = 0; k < 3; ++k) p[k] = {&e.se_amounts, k, visible_l19[k], &e.se_l21[k], &e.se_l22[k]};
  for (int g = 0; g < 3; ++g) {
    SchEGroup& group = e.se_groups[g];
    for (int k = 0; k < 3; ++k)
      p[3 + 3 * g + k] = {&group.amounts, k, &group.l19[k], &group.l21[k], &group.l22[k]};
  }
}

// Lines 5 to 18 of a property, the four line 18 entries included.
float property_expenses(const SchEAmounts& a, int k) {
  // clang-format off
  const char(*const lines[])[11] = {a.l5,  a.l6,  a.l7,  a.l8,  a.l9,  a.l10, a.l11,
                                    a.l12, a.l13, a.l14, a.l15, a.l16, a.l17};
  // clang-format on
  float sum = 0;
  for (const auto* line : lines) sum = sum + tax_amt(line[k]);
  for (int entry = 0; entry < 4; ++entry) sum = sum + tax_amt(a.l18[entry][k]);
  return sum;
}


// The totals of Part I, and the sums of Parts II and III that decide whether the schedule prints.
struct PartOne {
  float l3_total = 0, l4_total = 0, l12_total = 0, l19_total = 0, l20_total = 0;
  float rental_expenses = 0, cash_expenditures = 0, l24 = 0, l25 = 0, l26 = 0;
};

// Part I: each property's lines 19, 21 and 22, and the totals.
PartOne part_one(SchPartE& e) {
  Property props[PROPERTY_COUNT];
  list_properties(e, props);
  PartOne t;
  for (int n = 0; n < PROPERTY_COUNT; ++n) {
    const Property& p = props[n];
    const SchEAmounts& a = *p.amounts;
    const float rents = tax_amt(a.l3[p.col]);
    const float royalties = tax_amt(a.l4[p.col]);
    t.l3_total = t.l3_total + rents;
    t.l4_total = t.l4_total + royalties;
    t.l12_total = t.l12_total + tax_amt(a.l12[p.col]);

    const float l19 = property_expenses(a, p.col);
    const float l20 = tax_amt(a.l20[p.col]);
    const float l21 = l19 + l20;
    t.l19_total = t.l19_total + l19;
    t.l20_total = t.l20_total + l20;
    t.rental_expenses = t.rental_expenses + l21;
    t.cash_expenditures = t.cash_expenditures + l19;

    // Royalties replace rents when a property has both (the field rules warn of it); a
    // property with neither has its expenses as its loss.
    float l22 = -l21;
    if (rents > 0) l22 = rents - l21;
    if (royalties > 0) l22 = royalties - l21;

    // Income, and losses as a positive figure: royalty losses, and the deductible rental
    // loss of line 23 whatever its sign; from the three properties of the page only.
    if (n < 3) {
      if (l22 > 0) t.l24 = t.l24 + l22;
      if (l22 < 0 && royalties > 0) t.l25 = t.l25 + -l22;
      t.l25 = t.l25 + std::fabs(tax_amt(a.l23[p.col]));
    }

    util_set_figure(*p.l19, l19);
    util_set_figure(*p.l21, l21);
    util_set_figure(*p.l22, l22);
  }
  t.l26 = t.l24 - t.l25;

  util_set_figure(e.se_l3_total, t.l3_total);
  util_set_figure(e.se_l4_total, t.l4_total);
  util_set_figure(e.se_l12_total, t.l12_total);
  util_set_figure(e.se_l19_total, t.l19_total);
  util_set_figure(e.se_l20_total, t.l20_total);
  util_set_figure(e.se_l24, t.l24);
  util_set_figure(e.se_l25, t.l25);
  util_set_figure(e.se_l26, t.l26);
  util_set_figure(e.se_rental_expenses, t.rental_expenses);
  util_set_figure(e.se_cash_expenditures, t.cash_expenditures);
  return t;
}

// Part II, partnerships and S corporations: line 31. Any entry not 0 sets any.
float part_two(SchPartE& e, bool& any) {
  float l28a_h = 0, l28a_k = 0, l28b_g = 0, l28b_i = 0, l28b_j = 0;
  for (const SchERow27Amounts& row : e.se_l27_amounts) {
    l28a_h = l28a_h + tax_amt(row.passive_income);
    l28a_k = l28a_k + tax_amt(row.nonpassive_income);
    l28b_g = l28b_g + tax_amt(row.passive_loss);
    l28b_i = l28b_i + tax_amt(row.nonpassive_loss);
    l28b_j = l28b_j + tax_amt(row.sec179);
  }
  const float l29 = l28a_h + l28a_k;
  float l30 = l28b_g + l28b_i;
  l30 = l30 + l28b_j;
  const float l31 = l29 - l30;
  for (float x : {l28a_h, l28a_k, l28b_g, l28b_i, l28b_j})
    if (x != 0) any = true;

  util_set_figure(e.se_l28a_h, l28a_h);
  util_set_figure(e.se_l28a_k, l28a_k);
  util_set_figure(e.se_l28b_g, l28b_g);
  util_set_figure(e.se_l28b_i, l28b_i);
  util_set_figure(e.se_l28b_j, l28b_j);
  util_set_figure(e.se_l29, l29);
  util_set_figure(e.se_l30, l30);
  util_set_figure(e.se_l31, l31);
  return l31;
}

// Part III, estates and trusts: line 36. Any entry not 0 sets any.
float part_three(SchPartE& e, bool& any) {
  float l33a_d = 0, l33a_f = 0, l33b_c = 0, l33b_e = 0;
  for (const SchERow32Amounts& row : e.se_l32_amounts) {
    l33a_d = l33a_d + tax_amt(row.passive_income);
    l33a_f = l33a_f + tax_amt(row.nonpassive_income);
    l33b_c = l33b_c + tax_amt(row.passive_loss);
    l33b_e = l33b_e + tax_amt(row.nonpassive_loss);
  }
  const float l34 = l33a_d + l33a_f;
  const float l35 = l33b_c + l33b_e;
  const float l36 = l34 - l35;
  for (float x : {l33a_d, l33a_f, l33b_c, l33b_e})
    if (x != 0) any = true;

  util_set_figure(e.se_l33a_d, l33a_d);
  util_set_figure(e.se_l33a_f, l33a_f);
  util_set_figure(e.se_l33b_c, l33b_c);
  util_set_figure(e.se_l33b_e, l33b_e);
  util_set_figure(e.se_l34, l34);
  util_set_figure(e.se_l35, l35);
  util_set_figure(e.se_l36, l36);
  return l36;
}

}  // namespace

void sch_compute_e() {
  SchPartE& e = sch_e_data;
  ReturnBlock& rb = form_return;
  form_set_text(rb.sch_e_flag, "0");

  bool any = false;
  const PartOne one = part_one(e);
  const float l31 = part_two(e, any);
  const float l36 = part_three(e, any);

  // ---- Parts IV and V ----
  const float l37_d = tax_amt(e.se_l37_taxable);
  const float l37_e = tax_amt(e.se_l37_income);
  const float l38 = l37_d + l37_e;
  const float l39 = tax_amt(e.se_l39);
  float l40 = one.l26 + l31;
  l40 = l40 + l36;
  l40 = l40 + l38;
  l40 = l40 + l39;
  util_set_figure(e.se_l38, l38);
  util_set_figure(e.se_l40, l40);

  // Printed with any Part I property, with any figure of Parts II to V, and whenever it hands
  // Form 1040 line 18 a figure (a deductible rental loss alone gives one).
  if (one.l3_total != 0 || one.l4_total != 0 || one.rental_expenses != 0 ||
      util_round_dollars(l40) != 0 || any || l37_d != 0 || l37_e != 0 || l39 != 0)
    form_set_text(rb.sch_e_flag, "1");

  form_copy_slot(rb.sch_e_net_income, e.se_l40);
  form_copy_slot(rb.sch_e_l3_total, e.se_l3_total);
}
