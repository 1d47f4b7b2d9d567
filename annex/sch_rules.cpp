// The schedules program's field rules: run after every edit of a field, they check boxes, dates
// and the social security number (the page editor recomputes the schedule after them).
// A field is known by its slot; the checks of the boxes look at the boxes themselves, so a
// conflict is reported again after every edit until it is resolved.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "annex/annex.h"
#include "platform/pc.h"
#include "util/util.h"

namespace {

constexpr int RATE7_WIDTH = 7;

const SchPartC& C = sch_c_data;
const SchPartD& D = sch_d_data;
const SchPartE& E = sch_e_data;

// Each slot of a part holds at least two bytes; the checks read boxes and amounts bounded by
// their sizes.
struct Slot {
  const char* p;
  size_t size;
};
template <size_t N>
constexpr Slot S(const char (&slot)[N]) {
  return {slot, N};
}

int16_t marked(Slot s) { return sch_box_marked(s.p, s.size); }
double amount(Slot s) { return util_slot_amount(s.p, s.size); }

struct Pair {
  Slot a, b;
};

// ---- Schedule C ----
// clang-format off
const Pair C_YES_NO[] = {
    {S(C.sc_h_yes), S(C.sc_h_no)},
    {S(C.sc_i_yes), S(C.sc_i_no)},
    {S(C.sc_j_yes), S(C.sc_j_no)},
};
// clang-format on
const Slot C_METHODS[] = {S(C.sc_f_cash), S(C.sc_f_accrual), S(C.sc_f_other)};
const Slot C_VALUATION[] = {S(C.sc_g_cost), S(C.sc_g_lower), S(C.sc_g_other), S(C.sc_g_na)};

// ---- Schedule D ----
// The rows of Part I and of Part II, the Form 4684 rows included.
// clang-format off
const SchDRow* const D_PART_I[] = {&D.sd_l1a[0], &D.sd_l1a[1], &D.sd_l1a[2], &D.sd_l1a[3],
                                   &D.sd_l1a[4], &D.sd_l1a[5], &D.sd_l1a[6], &D.sd_l1d[0],
                                   &D.sd_l1d[1], &D.sd_l1d_4684, nullptr};
// clang-format on
// clang-format off
const SchDRow* const D_PART_II[] = {&D.sd_l9a[0], &D.sd_l9a[1], &D.sd_l9a[2], &D.sd_l9a[3],
                                    &D.sd_l9a[4], &D.sd_l9a[5], &D.sd_l9a[6], &D.sd_l9d[0],
                                    &D.sd_l9d[1], &D.sd_l9d_4684, nullptr};
// clang-format on

const SchDRow* row_of_sold(const char* value, const SchDRow* const* rows) {
  for (; *rows; rows++)
    if (value == (*rows)->sold) return *rows;
  return nullptr;
}

// ---- Schedule E ----
// The boxes and amounts of the three visible properties and of the nine in the extra groups.
// clang-format off
const Pair E_YES_NO[] = {
    {S(E.se_l2_yes[0]), S(E.se_l2_no[0])},
    {S(E.se_l2_yes[1]), S(E.se_l2_no[1])},
    {S(E.se_l2_yes[2]), S(E.se_l2_no[2])},
    {S(E.se_groups[0].l2_yes[0]), S(E.se_groups[0].l2_no[0])},
    {S(E.se_groups[0].l2_yes[1]), S(E.se_groups[0].l2_no[1])},
    {S(E.se_groups[0].l2_yes[2]), S(E.se_groups[0].l2_no[2])},
    {S(E.se_groups[1].l2_yes[0]), S(E.se_groups[1].l2_no[0])},
    {S(E.se_groups[1].l2_yes[1]), S(E.se_groups[1].l2_no[1])},
    {S(E.se_groups[1].l2_yes[2]), S(E.se_groups[1].l2_no[2])},
    {S(E.se_groups[2].l2_yes[0]), S(E.se_groups[2].l2_no[0])},
    {S(E.se_groups[2].l2_yes[1]), S(E.se_groups[2].l2_no[1])},
    {S(E.se_groups[2].l2_yes[2]), S(E.se_groups[2].l2_no[2])},
};
// clang-format on
// clang-format off
const Pair E_AT_RISK[] = {
    {S(E.se_l27[0].at_risk), S(E.se_l27[0].not_at_risk)},
    {S(E.se_l27[1].at_risk), S(E.se_l27[1].not_at_risk)},
    {S(E.se_l27[2].at_risk), S(E.se_l27[2].not_at_risk)},
    {S(E.se_l27[3].at_risk), S(E.se_l27[3].not_at_risk)},
    {S(E.se_l27[4].at_risk), S(E.se_l27[4].not_at_risk)},
};
// clang-format on
// clang-format off
const Pair E_RENTS_ROYALTIES[] = {
    {S(E.se_amounts.l3[0]), S(E.se_amounts.l4[0])},
    {S(E.se_amounts.l3[1]), S(E.se_amounts.l4[1])},
    {S(E.se_amounts.l3[2]), S(E.se_amounts.l4[2])},
    {S(E.se_groups[0].amounts.l3[0]), S(E.se_groups[0].amounts.l4[0])},
    {S(E.se_groups[0].amounts.l3[1]), S(E.se_groups[0].amounts.l4[1])},
    {S(E.se_groups[0].amounts.l3[2]), S(E.se_groups[0].amounts.l4[2])},
    {S(E.se_groups[1].amounts.l3[0]), S(E.se_groups[1].amounts.l4[0])},
    {S(E.se_groups[1].amounts.l3[1]), S(E.se_groups[1].amounts.l4[1])},
    {S(E.se_groups[1].amounts.l3[2]), S(E.se_groups[1].amounts.l4[2])},
    {S(E.se_groups[2].amounts.l3[0]), S(E.se_groups[2].amounts.l4[0])},
    {S(E.se_groups[2].amounts.l3[1]), S(E.se_groups[2].amounts.l4[1])},
    {S(E.se_groups[2].amounts.l3[2]), S(E.se_groups[2].amounts.l4[2])},
};
// clang-format on

int16_t any_pair_marked(const Pair* pairs, size_t n) {
  for (size_t i = 0; i < n; i++)
    if (marked(pairs[i].a) && marked(pairs[i].b)) return 1;
  return 0;
}
int16_t count_marked(const Slot* slots, size_t n) {
  int16_t k = 0;
  for (size_t i = 0; i < n; i++) k = static_cast<int16_t>(k + marked(slots[i]));
  return k;
}
template <class T, size_t N>
constexpr size_t count_of(const T (&)[N]) {
  return N;
}

// "%2.4f" right-justified in 7, from the lowest figure given to 99.9999; any other figure rings
// the bell and gives "00.0000". 1 when the figure was taken.
int16_t rate7_text(float x, float lowest, char* out, size_t size) {
  const UtilFixedFormat rate7 = {"%2.4f",          RATE7_WIDTH, double(lowest),
                                 double(99.9999f), "00.0000",   true};
  return util_format_fixed(x, rate7, out, size);
}

}  // namespace

FieldRuleCode sch_check_field(char* text, int16_t width, int16_t index) {
  (void)width;
  (void)index;
  const char* v = text;

  // Schedule C.
  if (any_pair_marked(C_YES_NO, count_of(C_YES_NO))) return RULE_YES_AND_NO;
  if (count_marked(C_METHODS, count_of(C_METHODS)) >= 2) return RULE_TWO_METHODS;
  if (count_marked(C_VALUATION, count_of(C_VALUATION)) >= 2) return RULE_TWO_METHODS;

  // Schedule D. The line 48 percentage lies between 0 and 99.9999.
  if (v == D.sd_l48 && !rate7_text(static_cast<float>(util_slot_amount(D.sd_l48)), 0.0f,
                                   sch_d_data.sd_l48, sizeof sch_d_data.sd_l48))
    return RULE_BAD_RATE;
  const SchDRow* row1 = row_of_sold(v, D_PART_I);
  const SchDRow* row2 = row1 ? nullptr : row_of_sold(v, D_PART_II);
  if (row1 || row2) {
    const SchDRow* row = row1 ? row1 : row2;
    if (!util_check_date(row->sold)) return RULE_BAD_DATE;
    // No date acquired (inherited property, "various"): no holding period to tell.
    if (!form_slot_blank(row->sold) && !form_slot_blank(row->acquired)) {
      int16_t term = sch_holding_period(row->acquired, row->sold);
      if (row1 && term == 2) return RULE_LONG_TERM_DATES;
      if (row2 && term == 1) return RULE_SHORT_TERM_DATES;
    }
  }

  // Schedule E.
  if (v == E.se_ssn && util_check_ssn(E.se_ssn)) return RULE_BAD_SSN;
  if (any_pair_marked(E_YES_NO, count_of(E_YES_NO))) return RULE_YES_AND_NO;
  if (any_pair_marked(E_AT_RISK, count_of(E_AT_RISK))) return RULE_TWO_METHODS;
  for (const Pair& p : E_RENTS_ROYALTIES)
    if (amount(p.a) > 0 && amount(p.b) > 0) return RULE_TWO_METHODS;

  return RULE_REDRAW;
}

int16_t sch_holding_period(const char* acquired, const char* sold) {
  char am[UTIL_DATE_PART_SIZE] = "", ad[UTIL_DATE_PART_SIZE] = "", ay[UTIL_DATE_PART_SIZE] = "";
  char sm[UTIL_DATE_PART_SIZE] = "", sd[UTIL_DATE_PART_SIZE] = "", sy[UTIL_DATE_PART_SIZE] = "";
  util_split_date(acquired, am, ad, ay);
  util_split_date(sold, sm, sd, sy);
  int years = util_date_part_value(sy) - util_date_part_value(ay);
  if (years > 1) return 2;
  if (years < 1) return 1;
  int months = util_date_part_value(sm) - util_date_part_value(am);
  if (months > 0) return 2;
  if (months < 0) return 1;
  // Long term is more than a year: the anniversary itself is short term.
  return util_date_part_value(sd) > util_date_part_value(ad) ? 2 : 1;
}

void sch_format_rate7(float x, char* out, size_t size) { rate7_text(x, -INFINITY, out, size); }
