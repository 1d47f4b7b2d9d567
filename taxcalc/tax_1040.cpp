// Form 1040 with Schedules A and B and the social security, self-employed health insurance and
// dependent standard deduction worksheets: from the income lines to the refund or amount owed.
//
// Every figure is read at the start of the pass; every result is written at its end, so a slot that
// is both read and written (lines 8a and 9) is read as it was before the pass.
#include <cstdio>
#include <cstring>

#include "taxcalc/tax_internal.h"

// The main program reads a box by its first character.
static int16_t first_character_marked(const char* slot, std::size_t) {
  return util_is_checked(slot);
}
const Tax1040Options TAX_1040_MAIN = {first_character_marked, 0, 1, 0};

// Each pass overwrites both values, whichever ReturnBlock it runs on, so they describe the latest
// pass and not form_return in particular.
float tax_w_business_income = 0;
float tax_w_farm_income = 0;

void tax_reset_1040_values() {
  tax_w_business_income = 0;
  tax_w_farm_income = 0;
}

// A count written with a printf format, bounded by the slot.
template <std::size_t N>
static void put_count_format(char (&slot)[N], const char* format, float count) {
  char text[32];
  std::snprintf(text, sizeof text, format, static_cast<double>(count));
  form_set_text(slot, text);
}

// A count written as the plain digits of its whole-dollar value.
template <std::size_t N>
static void put_count_digits(char (&slot)[N], float count) {
  char text[16];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(util_round_dollars(count)));
  form_set_text(slot, text);
}

// Lines 8a and 9 follow a Schedule B line (4 or 10): they take its figure while it is above 0,
// and also while they still hold the copy of its previous figure (so that emptying Schedule B
// takes its amount off the line); an amount typed with Schedule B not in use stays.
template <std::size_t N, std::size_t M>
static void follow_sch_b(char (&line)[N], const char (&sch_b_line)[M], float line_before,
                         float sch_b_before) {
  float now = tax_amt(sch_b_line);
  if (now > 0) {
    form_copy_slot(line, sch_b_line);
  } else if (sch_b_before > 0 && line_before == sch_b_before) {
    form_clear_slot(line);
  }
}

// ---- Figures by filing status --------------------------------------------------------------
struct SsBaseRow {
  uint8_t statuses;
  float base;  // the social security worksheet's base amount
};
// Married filing separately takes 0 or 25,000 by the worksheet's boxes (below).
// clang-format off
static const SsBaseRow SS_BASE[] = {
    {0, 25000}, {TAX_SINGLE, 25000}, {TAX_HEAD | TAX_WIDOW, 25000}, {TAX_JOINT, 32000}};
// clang-format on

struct StdDeductionRow {
  uint8_t statuses;
  float basic;    // also the dependent's limit
  float per_box;  // for each box of line 33a
};
// clang-format off
static const StdDeductionRow STD_DEDUCTION[] = {
    {0, 3600, 900}, {TAX_SINGLE, 3600, 900}, {TAX_JOINT | TAX_WIDOW, 6000, 700},
    {TAX_SEPARATE, 3000, 700}, {TAX_HEAD, 5250, 900}};
// clang-format on

struct AdditionalRow {
  uint8_t statuses;
  float per_box;  // the dependent's additional amount for each box of line 33a
};
// clang-format off
static const AdditionalRow DEPENDENT_ADDITIONAL[] = {
    {0, 900}, {TAX_SINGLE | TAX_HEAD, 900}, {TAX_JOINT | TAX_SEPARATE | TAX_WIDOW, 700}};
// clang-format on

struct ExemptionRow {
  uint8_t statuses;
  float threshold, step, range;  // the phase-out of the exemptions
};
// clang-format off
static const ExemptionRow EXEMPTION_PHASE_OUT[] = {
    {0, 105250, 2500, 122500},          {TAX_SEPARATE, 78950, 1250, 61250},
    {TAX_SINGLE, 105250, 2500, 122500}, {TAX_HEAD, 131550, 2500, 122500},
    {TAX_JOINT | TAX_WIDOW, 157900, 2500, 122500}};
// clang-format on

// ---- The working record of one pass ---------------------------------------------------------
namespace {
struct Pass {
  ReturnBlock& rb;
  const Tax1040Options& opt;
  TaxStatus st;
  bool box(const char* slot, std::size_t size) const { return opt.box_marked(slot, size) != 0; }

  // Schedule B lines 4 and 10 as the previous pass left them (lines 8a and 9 may hold their copy).
  float sb_l4_before{}, sb_l10_before{};
  // Schedules A and B
  float medical{}, sa_l8{}, sa_l11{}, sa_l12{}, sa_l16{}, sa_l18{}, gambling{}, sa_l25{}, sa_l17{};
  float sb_l2{}, sb_l4{}, sb_l6{}, sb_l7{}, sb_l8{}, sb_l9{}, sb_l10{};
  // Income
  float business{}, farm{}, se_tax{}, boxes{}, l6e{}, l7{}, l7_printed{}, first_sum{};
  // Adjustments, social security, adjusted gross income
  float l25{}, not_deducted{}, l26{}, l30{};
  float ss_half{}, ss_other{}, ss_base{}, ss_sum{}, ss_half_excess{}, l21b{}, l23{}, agi{},
      l8b_net{};
  // Deductions and exemptions
  float floor_medical{}, sa_l1_printed{}, sa_l4{}, floor_job{}, sa_l21{}, sa_l24{}, itemized{};
  float itemized_reduction{}, n{}, std_ded{}, l34{}, l35{}, exemptions{}, ex_reduction{}, l37{};
  bool itemize{};
  // Tax, credits, other taxes, payments
  float l38{}, l39a{}, l39b{}, l39{}, l40{}, l44a{}, l44b{}, l44c{}, l44d{}, l44{}, l45{}, l46{};
  float l49a{}, l49b{}, l49c{}, l49{}, l53{}, eic{}, payments{}, l60{}, l64{}, l61{}, l62{};
  bool box_table{}, box_rates{}, box_sch_d{};
};
}  // namespace
#define TAX_BOX(s) p.box(p.rb.s, sizeof p.rb.s)

static void schedules_a_b(Pass& p) {
  const ReturnBlock& rb = p.rb;
  p.sb_l4_before = tax_amt(rb.sb_l4);
  p.sb_l10_before = tax_amt(rb.sb_l10);

  p.medical = tax_amt(rb.sa_l1);
  p.sa_l8 = tax_sum({tax_amt(rb.sa_l5), tax_amt(rb.sa_l6), tax_amt(rb.sa_l7)});
  p.sa_l11 = tax_amt(rb.sa_l11);
  p.sa_l12 = tax_sum({tax_amt(rb.sa_l9a), tax_amt(rb.sa_l9b), tax_amt(rb.sa_l10), p.sa_l11});
  p.sa_l16 = tax_sum({tax_amt(rb.sa_l13), tax_amt(rb.sa_l14), tax_amt(rb.sa_l15)});
  p.sa_l18 = tax_amt(rb.sa_l18);
  p.gambling = tax_amt(rb.sa_l25_gambling);
  p.sa_l25 = tax_sum({tax_amt(rb.sa_l25_other), p.gambling});
  p.sa_l17 = tax_amt(rb.sa_l17);

  p.sb_l2 = tax_sum({tax_amt(rb.sb_l1_seller), tax_amt(rb.sb_l1_payer1), tax_amt(rb.sb_l1_payer2),
                     tax_amt(rb.sb_l1_payer3), tax_amt(rb.sb_l1_payer4), tax_amt(rb.sb_l1_payer5)});
  p.sb_l4 = tax_not_below_zero(p.sb_l2 - tax_amt(rb.sb_l3));
  p.sb_l6 = tax_sum({tax_amt(rb.sb_l5_payer1), tax_amt(rb.sb_l5_payer2), tax_amt(rb.sb_l5_payer3),
                     tax_amt(rb.sb_l5_payer4), tax_amt(rb.sb_l5_payer5)});
  p.sb_l7 = tax_amt(rb.sb_l7);
  p.sb_l8 = tax_amt(rb.sb_l8);
  p.sb_l9 = p.sb_l7 + p.sb_l8;
  p.sb_l10 = tax_not_below_zero(tax_sum({p.sb_l6, -p.sb_l7, -p.sb_l8}));
}

// Business, farm and self-employment tax, the exemption count and the total income.
static void income(Pass& p) {
  const ReturnBlock& rb = p.rb;
  p.business = tax_amt(rb.sch_c_net_profit);
  p.farm = tax_amt(rb.f1040_l19);
  p.se_tax = tax_amt(rb.f1040_l47);
  tax_w_business_income = p.business;
  tax_w_farm_income = p.farm;

  p.boxes = static_cast<float>((TAX_BOX(f1040_l6a) ? 1 : 0) + (TAX_BOX(f1040_l6b) ? 1 : 0));
  p.l6e = tax_sum({tax_amt(rb.f1040_l6c_lived), tax_amt(rb.f1040_l6c_not_lived),
                   tax_amt(rb.f1040_l6c_other), p.boxes});

  p.l7 = tax_amt(rb.f1040_l7);
  const float from_2441 = tax_amt(rb.wages_from_2441);
  const float from_2106 = tax_amt(rb.wages_from_2106);
  p.l7_printed = tax_sum({p.l7, from_2441, from_2106});
  p.first_sum = tax_sum(
      {p.l7, from_2441, from_2106, tax_amt(rb.f1040_l8a), tax_amt(rb.f1040_l9),
       tax_amt(rb.f1040_l10), tax_amt(rb.f1040_l11), p.business, tax_amt(rb.sch_d_net_gain),
       tax_amt(rb.f1040_l14), tax_amt(rb.f1040_l15), tax_amt(rb.f1040_l16b), tax_amt(rb.f1040_l17b),
       tax_amt(rb.sch_e_net_income), p.farm, tax_amt(rb.f1040_l20), tax_amt(rb.f1040_l22)});
}

static void adjustments(Pass& p) {
  const ReturnBlock& rb = p.rb;
  p.l25 = static_cast<float>(util_round_dollars(static_cast<float>(p.se_tax * 0.5)));
  p.not_deducted = 0;
  p.l26 = 0;
  if (p.business > 0) {
    const float premiums = tax_amt(rb.ws_seh_premiums);
    const float quarter =
        static_cast<float>(util_round_dollars(static_cast<float>(premiums * 0.25)));
    const float business_whole = static_cast<float>(util_round_dollars(p.business));
    p.l26 = quarter <= business_whole ? quarter : business_whole;
    p.not_deducted = tax_not_below_zero(static_cast<float>(util_round_dollars(premiums)) - p.l26);
  }
  p.l30 = tax_sum({tax_amt(rb.f1040_l24a), tax_amt(rb.f1040_l24b), p.l25, p.l26,
                   tax_amt(rb.f1040_l27), tax_amt(rb.f1040_l28), tax_amt(rb.f1040_l29)});
}

// The taxable social security benefits and the adjusted gross income.
static void social_security_and_agi(Pass& p) {
  const ReturnBlock& rb = p.rb;
  const float l21a = tax_amt(rb.f1040_l21a);
  const float l8b = tax_amt(rb.f1040_l8b);
  p.ss_half = static_cast<float>(l21a / 2.0);
  p.ss_other = static_cast<float>(
      static_cast<double>(p.first_sum - p.l30) + util_round_dollars(tax_amt(rb.ws_ss_sec135)) +
      util_round_dollars(tax_amt(rb.ws_ss_sec911)) + util_round_dollars(tax_amt(rb.ws_ss_sec931)) +
      util_round_dollars(tax_amt(rb.ws_ss_sec933)) + util_round_dollars(l8b));
  p.ss_base = tax_by_status(p.st, SS_BASE).base;
  if (p.st.separate && TAX_BOX(ws_ss_spouse_yes)) p.ss_base = 0;
  if (p.st.separate && TAX_BOX(ws_ss_spouse_no)) p.ss_base = 25000;
  p.ss_sum = p.ss_other + p.ss_half;
  p.ss_half_excess = static_cast<float>((static_cast<double>(p.ss_sum) - p.ss_base) / 2.0);
  p.l21b = 0;
  if (p.ss_sum - p.ss_base > 0) {
    const float h = static_cast<float>((static_cast<double>(p.ss_sum) - p.ss_base) * 0.5);
    const float b = static_cast<float>(util_round_dollars(static_cast<float>(l21a * 0.5)));
    p.l21b = h <= b ? static_cast<float>(util_round_dollars(h)) : b;
  }
  p.l23 = p.first_sum + p.l21b;
  p.agi = p.l23 - p.l30;
  p.l8b_net = tax_not_below_zero(l8b);
}

// Schedule A's medical and job expense floors and the total itemized deductions with their
// limitation.
static void itemized_deductions(Pass& p) {
  const ReturnBlock& rb = p.rb;
  const float agi = p.agi;
  p.floor_medical =
      agi > 0 ? static_cast<float>(util_round_dollars(static_cast<float>(agi * 0.075))) : 0;
  p.sa_l1_printed = p.not_deducted + p.medical;
  p.sa_l4 = tax_not_below_zero(p.sa_l1_printed - p.floor_medical);
  p.floor_job =
      agi > 0 ? static_cast<float>(util_round_dollars(static_cast<float>(agi * 0.02))) : 0;
  const float row3 = p.opt.sa_l20_row3 ? tax_amt(rb.sa_l20_row3) : 0.0f;
  p.sa_l21 = tax_sum({tax_amt(rb.sa_l19), tax_amt(rb.sa_l20_row1), tax_amt(rb.sa_l20_row2), row3});
  p.sa_l24 = tax_not_below_zero(p.sa_l21 - p.floor_job);

  p.itemized =
      tax_sum({p.sa_l4, p.sa_l8, p.sa_l12, p.sa_l16, p.sa_l18, p.sa_l24, p.sa_l25, p.sa_l17});
  const float limit_threshold = p.st.separate ? 52625.0f : 105250.0f;
  p.itemized_reduction = 0;
  if (agi > limit_threshold) {
    const float excluded = tax_sum({p.sa_l4, p.sa_l11, p.sa_l17, p.gambling});
    const float rest = p.itemized - excluded;
    if (rest > 0) {
      const float a = static_cast<float>(rest * 0.8);
      const float b = static_cast<float>((agi - limit_threshold) * 0.03);
      p.itemized_reduction = a <= b ? a : b;
      if (p.itemized_reduction > 0)
        p.itemized = p.itemized - static_cast<float>(util_round_dollars(p.itemized_reduction));
    }
  }
}

// The standard deduction (the dependent's limit included), the deduction taken and line 35.
static void deduction(Pass& p) {
  const ReturnBlock& rb = p.rb;
  const int n33a = (TAX_BOX(f1040_l33a_you_65) ? 1 : 0) + (TAX_BOX(f1040_l33a_you_blind) ? 1 : 0) +
                   (TAX_BOX(f1040_l33a_spouse_65) ? 1 : 0) +
                   (TAX_BOX(f1040_l33a_spouse_blind) ? 1 : 0);
  p.n = static_cast<float>(n33a);
  const StdDeductionRow& row = tax_by_status(p.st, STD_DEDUCTION);
  p.std_ded =
      static_cast<float>(static_cast<double>(row.basic) + static_cast<double>(row.per_box) * p.n);
  if (TAX_BOX(f1040_l33b)) {
    const float earned = static_cast<float>(
        static_cast<double>(util_round_dollars(p.l7) + util_round_dollars(p.business)) - p.l25 +
        util_round_dollars(p.farm) + util_round_dollars(tax_amt(rb.ws_dep_disability)) +
        util_round_dollars(tax_amt(rb.ws_dep_parsonage)) +
        util_round_dollars(tax_amt(rb.ws_dep_meals_lodging)) +
        util_round_dollars(tax_amt(rb.ws_dep_military)));
    const float larger = earned >= 600 ? earned : 600.0f;
    const float small = larger <= row.basic ? larger : row.basic;
    const float per_box = tax_by_status(p.st, DEPENDENT_ADDITIONAL).per_box;
    p.std_ded = small + static_cast<float>(static_cast<double>(per_box) * p.n);
  }
  if (TAX_BOX(f1040_l33c)) p.std_ded = 0;

  if (p.std_ded >= p.itemized) {
    p.l34 = p.std_ded;
    p.itemize = false;
    // The forms whose result is a Schedule A line do not print; Form 4684 still prints a gain
    // it passes to Schedule D.
    if (p.opt.write_print_flags) {
      for (int i = RET_FIRST_SECTION; i < RET_FIRST_SCHEDULE; i++)
        if (RETURN_FILE_PARTS[i].on_sch_a) tax_print_flag(static_cast<ReturnFilePart>(i)) = 0;
      tax_print_4684 = tax_4684_gain ? 1 : 0;
    }
  } else {
    p.l34 = p.itemized;
    p.itemize = true;
  }
  p.l35 = p.agi - static_cast<float>(util_round_dollars(p.l34));
}

static void exemptions_and_taxable_income(Pass& p) {
  p.exemptions = static_cast<float>(p.l6e * 2300.0);
  const ExemptionRow& row = tax_by_status(p.st, EXEMPTION_PHASE_OUT);
  p.ex_reduction = 0;
  if (p.agi > row.threshold) {
    if (p.agi - row.threshold > row.range) {
      p.ex_reduction = p.exemptions;  // the whole amount is phased out
      p.exemptions = 0;
    } else {
      const float steps = util_round_up(static_cast<float>((p.agi - row.threshold) / row.step));
      const float percentage = static_cast<float>(steps * 0.02);
      p.ex_reduction = p.exemptions * percentage;
      p.exemptions = p.exemptions - p.ex_reduction;
    }
  }
  p.l37 = tax_not_below_zero(p.l35 - p.exemptions);
}

// The tax (Tax Table, rate schedules or the 28% maximum rate), credits and other taxes.
static void tax_and_credits(Pass& p) {
  ReturnBlock& rb = p.rb;
  p.l38 = static_cast<float>(tax_income_tax_on(rb, p.l37));
  form_clear_slot(rb.sch_d_gain_28);
  const float d = tax_sch_d_max_rate_on(rb, p.l37);
  p.box_table = p.l37 < 100000;
  p.box_rates = !p.box_table && p.l37 > 99999;
  p.box_sch_d = false;
  if (d > 0 && d < p.l38) {
    p.box_table = false, p.box_rates = false, p.box_sch_d = true;
    p.l38 = d;
  }
  if (p.l38 < 0) p.l38 = 0;

  p.l39a = tax_amt(rb.f1040_l39a);
  p.l39b = tax_amt(rb.f1040_l39b);
  p.l39 = p.l39a + p.l39b;
  p.l40 = p.l38 + p.l39;

  p.l44a = tax_amt(rb.f1040_l44a), p.l44b = tax_amt(rb.f1040_l44b);
  p.l44c = tax_amt(rb.f1040_l44c), p.l44d = tax_amt(rb.f1040_l44d);
  p.l44 = tax_sum({p.l44a, p.l44b, p.l44c, p.l44d});
  p.l45 = tax_sum({tax_amt(rb.f1040_l41), tax_amt(rb.f1040_l42), tax_amt(rb.f1040_l43), p.l44});
  p.l46 = tax_not_below_zero(p.l40 - p.l45);

  p.l49a = tax_amt(rb.f1040_l49a), p.l49b = tax_amt(rb.f1040_l49b), p.l49c = tax_amt(rb.f1040_l49c);
  p.l49 = tax_sum({p.l49a, p.l49b, p.l49c});
  p.l53 = tax_sum({p.l46, p.se_tax, tax_amt(rb.f1040_l48), p.l49a, p.l49b, p.l49c,
                   tax_amt(rb.f1040_l50), tax_amt(rb.f1040_l51), tax_amt(rb.f1040_l52)});
}

static void payments(Pass& p) {
  const ReturnBlock& rb = p.rb;
  p.eic = tax_amt(rb.f1040_l56);
  p.payments = tax_sum({tax_amt(rb.f1040_l54), tax_amt(rb.f1040_l55), tax_amt(rb.f1040_l57),
                        tax_amt(rb.f1040_l58), tax_amt(rb.f1040_l59)});
  p.l60 = p.payments + p.eic;
  // The estimated tax penalty (line 65) is part of the amount owed, or reduces the overpayment.
  // A negative entry is no penalty.
  const float penalty = tax_not_below_zero(tax_amt(rb.f1040_l65));
  p.l64 = tax_not_below_zero(tax_sum({p.l53, -p.payments, -p.eic, penalty}));
  p.l61 = tax_not_below_zero(tax_sum({p.eic, p.payments, -p.l53, -penalty}));
  p.l62 = tax_not_below_zero(p.l61 - tax_amt(rb.f1040_l63));
}

// ---- Results, written at the end of the pass ------------------------------------------------
static void put_income_results(Pass& p) {
  ReturnBlock& rb = p.rb;
  tax_put(rb.sb_l2, p.sb_l2);
  tax_put(rb.sb_l4, p.sb_l4);
  tax_put(rb.sb_l6, p.sb_l6);
  tax_put(rb.sb_l9, p.sb_l9);
  tax_put(rb.sb_l10, p.sb_l10);
  tax_put(rb.f1040_l7_printed, p.l7_printed);
  tax_put(rb.f1040_l12, p.business);
  tax_put(rb.f1040_l19_printed, p.farm);
  tax_put(rb.f1040_l47_printed, p.se_tax);
  tax_put(rb.f1040_l23, p.l23);
  tax_put(rb.f1040_l25, p.l25);
  tax_put(rb.f1040_l26, p.l26);
  tax_put(rb.ws_seh_not_deducted, p.not_deducted);
  tax_put(rb.f1040_l30, p.l30);
  tax_put(rb.ws_ss_half_benefits, p.ss_half);
  tax_put(rb.ws_ss_other_income, p.ss_other);
  tax_put(rb.ws_ss_base, p.ss_base);
  tax_put(rb.ws_ss_income_plus_half, p.ss_sum);
  tax_put(rb.ws_ss_half_excess, p.ss_half_excess);
  tax_put(rb.f1040_l21b, p.l21b);
  tax_put(rb.agi, p.agi);
  tax_put(rb.f1040_l8b_net, p.l8b_net);
}

static void put_deduction_results(Pass& p) {
  ReturnBlock& rb = p.rb;
  tax_put(rb.sa_l8, p.sa_l8);
  tax_put(rb.sa_l12, p.sa_l12);
  tax_put(rb.sa_l16, p.sa_l16);
  tax_put(rb.sa_l17_total, p.sa_l17);
  tax_put(rb.sa_l18_total, p.sa_l18);
  tax_put(rb.sa_l25_total, p.sa_l25);
  tax_put(rb.sa_l1_printed, p.sa_l1_printed);
  tax_put(rb.sa_l3, p.floor_medical);
  tax_put(rb.sa_l4, p.sa_l4);
  tax_put(rb.sa_l21, p.sa_l21);
  tax_put(rb.sa_l23, p.floor_job);
  tax_put(rb.sa_l24, p.sa_l24);
  tax_put(rb.sa_l26, p.itemized);
  tax_put(rb.f1040_itemized_reduction, p.itemized_reduction);
  if (p.opt.plain_counts) {
    put_count_digits(rb.f1040_l6ab_count, p.boxes);
    put_count_digits(rb.f1040_l6e, p.l6e);
  } else {
    put_count_format(rb.f1040_l6ab_count, "%1.0f", p.boxes);
    put_count_format(rb.f1040_l6e, "%2.0f", p.l6e);
  }
  put_count_digits(rb.f1040_l33a_count, p.n);
  tax_put(rb.f1040_std_deduction, p.std_ded);
  tax_put(rb.f1040_l34, p.l34);
  tax_put_box(rb.f1040_l34_box, p.itemize);
  tax_put(rb.f1040_l35, p.l35);
  tax_put(rb.f1040_l36, p.exemptions);
  tax_put(rb.f1040_exemption_reduction, p.ex_reduction);
  tax_put(rb.f1040_l37, p.l37);
}

static void put_tax_results(Pass& p) {
  ReturnBlock& rb = p.rb;
  tax_put(rb.f1040_l38, p.l38);
  tax_put_box(rb.f1040_l38a_box, p.box_table);
  tax_put_box(rb.f1040_l38b_box, p.box_rates);
  tax_put_box(rb.f1040_l38c_box, p.box_sch_d);
  tax_put(rb.f1040_l39, p.l39);
  tax_put_box(rb.f1040_l39a_box, p.l39a > 0);
  tax_put_box(rb.f1040_l39b_box, p.l39b > 0);
  tax_put(rb.f1040_l40, p.l40);
  tax_put(rb.f1040_l44, p.l44);
  tax_put_box(rb.f1040_l44a_box, p.l44a > 0);
  tax_put_box(rb.f1040_l44b_box, p.l44b > 0);
  tax_put_box(rb.f1040_l44c_box, p.l44c > 0);
  tax_put_box(rb.f1040_l44d_box, p.l44d > 0);
  tax_put(rb.f1040_l45, p.l45);
  tax_put(rb.f1040_l46, p.l46);
  tax_put(rb.f1040_l49, p.l49);
  tax_put_box(rb.f1040_l49a_box, p.l49a > 0);
  tax_put_box(rb.f1040_l49b_box, p.l49b > 0);
  tax_put_box(rb.f1040_l49c_box, p.l49c > 0);
  tax_put(rb.f1040_l53, p.l53);
  tax_put(rb.f1040_eic_report, p.eic);
  tax_put(rb.f1040_payments_no_eic, p.payments);
  tax_put(rb.f1040_l60, p.l60);
  tax_put(rb.f1040_l64, p.l64);
  tax_put(rb.f1040_l61, p.l61);
  tax_put(rb.f1040_l62, p.l62);

  if (p.opt.write_print_flags) {
    for (int i = RET_FIRST_SECTION; i < RET_FIRST_SCHEDULE; i++) {
      const ReturnFilePartDesc& r = RETURN_FILE_PARTS[i];
      form_set_text(reinterpret_cast<char*>(&rb) + r.print_flag, r.print_flag_size,
                    tax_print_flag(static_cast<ReturnFilePart>(i)) ? "1" : "0");
    }
    form_set_text(rb.eic_print_flag, tax_print_eic ? "1" : "0");
  }
  form_set_text(rb.f1040_text_600, "600");
}
#undef TAX_BOX

void tax_compute_1040_on(ReturnBlock& rb, const Tax1040Options& opt) {
  Pass p{rb, opt, tax_read_status(rb, opt.box_marked)};
  schedules_a_b(p);
  income(p);
  adjustments(p);
  social_security_and_agi(p);
  itemized_deductions(p);
  deduction(p);
  exemptions_and_taxable_income(p);
  tax_and_credits(p);
  payments(p);
  put_income_results(p);
  put_deduction_results(p);
  put_tax_results(p);
  follow_sch_b(rb.f1040_l8a, rb.sb_l4, tax_amt(rb.f1040_l8a), p.sb_l4_before);
  follow_sch_b(rb.f1040_l9, rb.sb_l10, tax_amt(rb.f1040_l9), p.sb_l10_before);
}

void tax_compute_1040() { tax_compute_1040_on(form_return, TAX_1040_MAIN); }
