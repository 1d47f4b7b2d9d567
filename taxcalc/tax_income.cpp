// The income tax: Tax Table brackets (their midpoints taxed by the rate schedules), the 1992 rate
// schedules and the 28% capital gain worksheet.
#include "taxcalc/tax_internal.h"

// Taxable income from which the rate schedules apply to the income itself.
static constexpr float TAX_TABLE_BOUND = 100000;

// A return with no status marked is taxed as single.
// clang-format off
static const TaxBrackets BRACKETS[] = {
    {0, 21450, 51900},
    {TAX_SINGLE, 21450, 51900},
    {TAX_JOINT | TAX_WIDOW, 35800, 86500},
    {TAX_SEPARATE, 17900, 43250},
    {TAX_HEAD, 28750, 74150},
};
// clang-format on

const TaxBrackets& tax_brackets(const TaxStatus& st) { return tax_by_status(st, BRACKETS); }

// The filing status is read from the given return on each call, so a changed status box takes
// effect at once.
static const TaxBrackets& bracket_limits(const ReturnBlock& rb) {
  return tax_brackets(tax_read_status(rb, TAX_1040_MAIN.box_marked));
}

// Later tests win where the ranges overlap: 4 gives 1, but 4.5 passes both of the first two tests
// and gives 13. Zero and negative income also give 1.
float tax_table_mid_under25(float x) {
  float m = 0;
  if (x < 5) m = 1;
  if (x > 4 && x < 15) m = 13;
  if (x > 14 && x < 25) m = 20;
  return m;
}

// Midpoint of the 25-dollar row: 1,030 has remainder 30, so it becomes 1,000 + 37.5 = 1,037.5.
float tax_table_mid_25(float x) {
  int32_t w = util_round_dollars(x);
  int32_t r = w % 100;
  double offset;
  if (r < 25)
    offset = 12.5;
  else if (r < 50)
    offset = 37.5;
  else if (r < 75)
    offset = 62.5;
  else
    offset = 87.5;
  return static_cast<float>(static_cast<double>(w - r) + offset);
}

// Midpoint of the 50-dollar row: 11,862 becomes 11,875. The earned income credit tables use it
// too.
float tax_table_mid_50(float x) {
  int32_t w = util_round_dollars(x);
  int32_t r = w % 100;
  int32_t offset = r < 50 ? 25 : 75;
  return static_cast<float>((w - r) + offset);
}

float tax_rate_brackets_on(const ReturnBlock& rb, float x) {
  const TaxBrackets& lim = bracket_limits(rb);
  float t31 = static_cast<float>((x - lim.top28) * TAX_RATE_31);
  if (!(t31 > 0)) t31 = 0;
  // a is the income above the first bracket and b the part above the second, so a - b is the
  // middle slice. For a single filer with 60,000 the slices are 21,450, 30,450 and 8,100.
  float a = x - lim.top15;
  if (!(a > 0)) a = 0;
  float b = x - lim.top28;
  if (!(b > 0)) b = 0;
  float t28 = static_cast<float>((a - b) * TAX_RATE_28);
  if (!(t28 > 0)) t28 = 0;
  float t15 = static_cast<float>((x - a) * TAX_RATE_15);
  return static_cast<float>(static_cast<double>(t31) + t28 + t15);
}

float tax_rate_brackets(float x) { return tax_rate_brackets_on(form_return, x); }

int32_t tax_income_tax_on(const ReturnBlock& rb, float x) {
  float m = 0;
  if (x < 25) m = tax_table_mid_under25(x);
  // The ranges overlap for fractions such as 24.5, where the later assignment wins. From 100,000
  // on, the income itself is taxed.
  if (x > 24 && x < 3000) m = tax_table_mid_25(x);
  if (x > 2999 && x < TAX_TABLE_BOUND) m = tax_table_mid_50(x);
  if (x >= TAX_TABLE_BOUND) m = x;
  return util_round_dollars(tax_rate_brackets_on(rb, m));
}

int32_t tax_income_tax(float x) { return tax_income_tax_on(form_return, x); }

float tax_sch_d_max_rate_on(ReturnBlock& rb, float t) {
  const TaxBrackets& lim = bracket_limits(rb);
  float line13 = tax_amt(rb.sch_d_net_gain);
  float long_gain = tax_amt(rb.sch_d_long_gain);
  // The 0 means that the worksheet does not apply, and sch_d_gain_28 is then left untouched.
  if (!(t > lim.top28 && line13 > 0 && long_gain > 0)) return 0;
  float x = line13 < long_gain ? t - line13 : t - long_gain;
  float y = t >= lim.top15 ? lim.top15 : t;
  // The base never drops below the top of the first bracket. For a single filer with 60,000 and
  // both gains at 50,000, x is 10,000, so the base is 21,450 and 38,550 is taxed at 28%.
  float base = y >= x ? y : x;
  float amount = t - base;
  tax_put(rb.sch_d_gain_28, amount);
  return static_cast<float>(amount * TAX_RATE_28 + tax_income_tax_on(rb, base));
}

float tax_sch_d_max_rate(float t) { return tax_sch_d_max_rate_on(form_return, t); }

// The caller supplies the test for a marked box. Several flags can be set together; nothing here
// picks one.
TaxStatus tax_read_status(const ReturnBlock& rb, int16_t (*box_marked)(const char*, std::size_t)) {
  TaxStatus st;
  st.single = box_marked(rb.filing_single, sizeof rb.filing_single) != 0;
  st.joint = box_marked(rb.filing_joint, sizeof rb.filing_joint) != 0;
  st.separate = box_marked(rb.filing_separate, sizeof rb.filing_separate) != 0;
  st.head = box_marked(rb.filing_head, sizeof rb.filing_head) != 0;
  st.widow = box_marked(rb.filing_widow, sizeof rb.filing_widow) != 0;
  return st;
}
