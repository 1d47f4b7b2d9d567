// Schedule C, profit or loss from business: cost of goods sold, gross income, expenses and the
// net profit or loss handed to Form 1040 line 12.
#include "annex/sch_compute.h"

#include "records/records.h"
#include "taxcalc/tax_amounts.h"
#include "util/util.h"

void sch_compute_c() {
  SchPartC& c = sch_c_data;
  ReturnBlock& rb = form_return;
  form_set_text(rb.sch_c_flag, "0");

  // Part III, cost of goods sold.
  float l38 = tax_amt(c.sc_l33);
  l38 = l38 + tax_amt(c.sc_l34);
  l38 = l38 + tax_amt(c.sc_l35);
  l38 = l38 + tax_amt(c.sc_l36);
  l38 = l38 + tax_amt(c.sc_l37);
  const float l40 = tax_not_below_zero(l38 - tax_amt(c.sc_l39));

  // Part I, income.
  const float l1 = tax_amt(c.sc_l1);
  const float l6 = tax_amt(c.sc_l6);
  const float l3 = l1 - tax_amt(c.sc_l2);
  const float l5 = l3 - l40;
  const float l7 = l5 + l6;

  // Part II, expenses. Meals and entertainment enter at 80%, through line 24d.
  const float l24b = tax_amt(c.sc_l24b);
  const float l24c = static_cast<float>(l24b * 0.20);
  const float l24d = l24b - l24c;
  float l27b = tax_amt(c.sc_l27a_amount1);
  l27b = l27b + tax_amt(c.sc_l27a_amount2);
  l27b = l27b + tax_amt(c.sc_l27a_amount3);
  l27b = l27b + tax_amt(c.sc_l27a_amount4);

  const float l12 = tax_amt(c.sc_l12);
  const float l13 = tax_amt(c.sc_l13);
  // clang-format off
  const float expenses[] = {
      tax_amt(c.sc_l8),   tax_amt(c.sc_l21),  tax_amt(c.sc_l9),   tax_amt(c.sc_l22),  tax_amt(c.sc_l23),  tax_amt(c.sc_l10),
      tax_amt(c.sc_l11),  tax_amt(c.sc_l24a), l12,            l13,            l24d,           tax_amt(c.sc_l14),
      tax_amt(c.sc_l15),  tax_amt(c.sc_l25),  tax_amt(c.sc_l16a), tax_amt(c.sc_l26),  tax_amt(c.sc_l16b), l27b,
      tax_amt(c.sc_l17),  tax_amt(c.sc_l18),  tax_amt(c.sc_l19),  tax_amt(c.sc_l20a), tax_amt(c.sc_l20b),
  };
  // clang-format on
  float l28 = 0;
  for (float e : expenses) l28 = l28 + e;

  // Expenses without depreciation and depletion (report figure).
  const float cash = tax_not_below_zero(l28 - l13 - l12);
  const float l29 = l7 - l28;
  const float l31 = l29 - tax_amt(c.sc_l30);

  // Printed whenever it has income, expenses or inventory, and whenever it hands Form 1040 a
  // profit or loss (returns or home-office expenses alone give one).
  const bool print = l1 > 0 || l6 > 0 || l28 > 0 || l40 > 0 || util_round_dollars(l31) != 0;
  if (print) form_set_text(rb.sch_c_flag, "1");

  util_set_figure(c.sc_l38, l38);
  util_set_figure(c.sc_l40, l40);
  util_set_figure(c.sc_l3, l3);
  util_set_figure(c.sc_l5, l5);
  util_set_figure(c.sc_l7, l7);
  util_set_figure(c.sc_l24c, l24c);
  util_set_figure(c.sc_l24d, l24d);
  util_set_figure(c.sc_l27b, l27b);
  util_set_figure(c.sc_l28, l28);
  util_set_figure(c.sc_l29, l29);
  util_set_figure(c.sc_cash_expenditures, cash);
  util_set_figure(c.sc_l31, l31);
  form_copy_slot(rb.sch_c_net_profit, c.sc_l31);
}
