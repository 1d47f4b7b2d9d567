// Schedule EIC: the basic credit (Table A), the health insurance credit (Table B) and the extra
// credit for a child born in 1992 (Table C), each on earned income and, from an adjusted gross
// income of 11,850 on, also on that income.
#include "taxcalc/tax_internal.h"

namespace {
// Lines 7 to 19 keep the values of the last computation in which the credit applied.
struct EicValues {
  float l7, l8, l10, l11, l12, l13, l14, l16, l17, l18, l19;
};
EicValues w;
}  // namespace

void tax_reset_eic_values() { w = EicValues{}; }

static constexpr float EIC_AGI_TEST = 11850;

static int32_t eic_table(float x, double rate, double phase_rate) {
  const float m = tax_table_mid_50(x);
  const float base = static_cast<float>(m < 7520 ? rate * m : rate * 7520);
  float phase = static_cast<float>((m - 11840) * phase_rate);
  if (phase < 0) phase = 0;
  float credit = base - phase;
  if (x == 0) credit = 0;
  if (credit < 0) credit = 0;
  return util_round_dollars(credit);
}

int32_t tax_eic_table_a(float income, int16_t children) {
  if (children < 1) return eic_table(income, 0, 0);
  if (children == 1) return eic_table(income, 0.176, 0.1257);
  return eic_table(income, 0.184, 0.1314);
}

int32_t tax_eic_table_b(float income) { return eic_table(income, 0.06, 0.04285); }

int32_t tax_eic_table_c(float income) { return eic_table(income, 0.05, 0.0357); }

// The whole text of a year-of-birth slot is "1992".
template <std::size_t N>
static bool born_1992(const char (&slot)[N]) {
  return form_slot_length(slot) == 4 && slot[0] == '1' && slot[1] == '9' && slot[2] == '9' &&
         slot[3] == '2';
}

void tax_compute_sch_eic() {
  ReturnBlock& rb = form_return;
  tax_print_eic = 0;
  form_copy_slot(rb.eic_l4, rb.f1040_l7);  // line 4 is the wages of Form 1040 line 7

  const bool named1 = !form_slot_blank(rb.eic_l1_child1_name1);
  const bool named2 = !form_slot_blank(rb.eic_l1_child2_name1);
  const bool applies = (named1 || named2) && !util_is_checked(rb.filing_separate);
  float l20 = 0;
  if (applies) {
    w.l7 = static_cast<float>(static_cast<double>(tax_amt(rb.eic_l4)) + tax_amt(rb.eic_l2) +
                              tax_amt(rb.eic_l6));
    const int16_t children = named1 && named2 ? 2 : 1;
    const float agi = tax_amt(rb.agi);
    const bool agi_test = agi >= EIC_AGI_TEST;

    w.l8 = static_cast<float>(tax_eic_table_a(w.l7, children));
    if (agi_test) {
      w.l10 = static_cast<float>(tax_eic_table_a(agi, children));
      w.l11 = w.l8 <= w.l10 ? w.l8 : w.l10;
    } else {
      w.l10 = 0;
      w.l11 = w.l8;
    }

    w.l12 = static_cast<float>(tax_eic_table_b(w.l7));
    if (agi_test) {
      w.l13 = static_cast<float>(tax_eic_table_b(agi));
      w.l14 = w.l13 == 0 ? 0 : (w.l12 <= w.l13 ? w.l12 : w.l13);
    } else {
      w.l13 = 0;
      w.l14 = w.l12;
    }
    const float l15 = tax_amt(rb.eic_l3);
    w.l16 = l15 == 0 ? 0 : (w.l14 <= l15 ? w.l14 : l15);

    if ((born_1992(rb.eic_l1_child1_birth_year) || born_1992(rb.eic_l1_child2_birth_year)) &&
        !util_is_checked(rb.eic_child_care_box)) {
      w.l17 = static_cast<float>(tax_eic_table_c(w.l7));
      if (agi_test) {
        w.l18 = static_cast<float>(tax_eic_table_c(agi));
        w.l19 = w.l18 < w.l17 ? w.l18 : w.l17;
      } else {
        w.l18 = 0;
        w.l19 = w.l17;
      }
    } else {
      w.l17 = w.l18 = w.l19 = 0;
    }
    l20 = static_cast<float>(static_cast<double>(w.l11) + w.l16 + w.l19);
  }
  if (l20 > 0) tax_print_eic = 1;

  tax_put(rb.eic_l7, w.l7);
  tax_put(rb.eic_l8, w.l8);
  tax_put(rb.eic_l10, w.l10);
  tax_put(rb.eic_l11, w.l11);
  tax_put(rb.eic_l12, w.l12);
  tax_put(rb.eic_l13, w.l13);
  tax_put(rb.eic_l14, w.l14);
  tax_put(rb.eic_l16, w.l16);
  tax_put(rb.eic_l17, w.l17);
  tax_put(rb.eic_l18, w.l18);
  tax_put(rb.eic_l19, w.l19);
  tax_put(rb.eic_l20, l20);
  form_copy_slot(rb.f1040_l56, rb.eic_l20);
}
