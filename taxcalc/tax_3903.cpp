// Form 3903, moving expenses: 80% of meals, the dollar limits of Part II and the deduction.
#include "taxcalc/tax_internal.h"

static float at_most(float x, float limit) { return x <= limit ? x : limit; }

void tax_compute_3903() {
  FormSection3903& s = form_section_3903;
  tax_print_3903 = 0;
  const bool box = util_is_checked(s.f3903_part2_box) != 0;

  float l3 = tax_amt(s.f3903_l1) - tax_amt(s.f3903_l2);
  if (!(l3 > 0)) l3 = 0;
  const float l7 = static_cast<float>(tax_amt(s.f3903_l6) * 0.8);
  const float l8 = tax_amt(s.f3903_l5) + l7;
  const float l12 = static_cast<float>(tax_amt(s.f3903_l11) * 0.8);
  const float l13 =
      static_cast<float>(static_cast<double>(tax_amt(s.f3903_l9)) + tax_amt(s.f3903_l10) + l12);
  const float l16 = at_most(l13, box ? 750.0f : 1500.0f);
  const float l17 =
      static_cast<float>(static_cast<double>(tax_amt(s.f3903_l14)) + tax_amt(s.f3903_l15) + l16);
  const float l18 = at_most(l17, box ? 1500.0f : 3000.0f);
  // A new workplace less than 35 miles farther from the old home than the old one: no deduction.
  const float l19 =
      l3 >= 35 ? static_cast<float>(static_cast<double>(tax_amt(s.f3903_l4)) + l8 + l18) : 0.0f;
  if (l19 > 0) tax_print_3903 = 1;

  tax_put(s.f3903_l3, l3);
  tax_put(s.f3903_l7, l7);
  tax_put(s.f3903_l8, l8);
  tax_put(s.f3903_l12, l12);
  tax_put(s.f3903_l13, l13);
  tax_put(s.f3903_l16, l16);
  tax_put(s.f3903_l17, l17);
  tax_put(s.f3903_l18, l18);
  tax_put(s.f3903_l19, l19);
  form_copy_slot(form_return.sa_l18, s.f3903_l19);
}
