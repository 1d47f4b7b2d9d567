// Form 2106, employee business expenses: two vehicles (business use, standard mileage or actual
// expenses with limited depreciation), the two expense columns, reimbursements and the excess
// reimbursement that counts as wages.

#include "taxcalc/tax_internal.h"

namespace {
// The date points straight into the form slot, so it is neither owned nor certain to end in a zero
// byte; date_size bounds each read. The figures are plain amounts, and applicable is used as a
// fraction, not as a percentage.
struct Vehicle {
  const char* date;
  std::size_t date_size;
  float total_miles, business_miles, commuting_miles;
  float gas, rentals, inclusion, employer_value, basis, sec179, applicable;
};

// The l fields carry the form's line numbers. p is the business share from 0 to 1, and write_pct
// tells the caller whether a percentage text was produced at all.
struct VehicleResult {
  bool write_pct;
  float p, personal_miles, l24c, l26, l27, l29, l32, l34, l35, l36, l37, l38;
};
}  // namespace

// Depreciation limit by the date placed in service; returns 1 when the vehicle has no limit
// (placed in service before June 19, 1984).
static int16_t depreciation_limit(const char* date, std::size_t size, float* limit, bool* dated) {
  *limit = 0;
  *dated = false;
  // Without a date the limit stays 0 and the vehicle still counts as limited, so the caller allows
  // it no depreciation.
  if (size == 0 || date[0] == '\0' || date[0] == FIELD_FILL) return 0;
  char text[16];
  std::size_t n = form_slot_length(date, size);
  // The copy is cut to 15 characters to leave room for the terminator that the split needs.
  if (n >= sizeof text) n = sizeof text - 1;
  for (std::size_t i = 0; i < n; ++i) text[i] = date[i];
  text[n] = '\0';
  char m[UTIL_DATE_PART_SIZE] = "", d[UTIL_DATE_PART_SIZE] = "", y[UTIL_DATE_PART_SIZE] = "";
  util_split_date(text, m, d, y);
  const int month = util_date_part_value(m), day = util_date_part_value(d),
            year = util_date_part_value(y);
  if (!(year > 0)) return 0;
  *dated = true;
  // Both flags look only at month and day; they mean something only next to the year tests below.
  const bool june19_84 = month > 6 || (month == 6 && day >= 19);
  const bool before_april3_85 = month < 4 || (month == 4 && day < 3);
  // Years are compared in two digits. June 18, 1984 returns 1 here, while June 19 gets 6,000. The
  // limit is still 0 on this return, so the caller must test the result before using it.
  if (year < 84 || (year == 84 && !june19_84)) return 1;
  if (year == 84)
    *limit = 6000;
  else if (year == 85)
    *limit = before_april3_85 ? 6200.0f : 4800.0f;
  else if (year == 86)
    *limit = 4800;
  else if (year >= 87 && year <= 89)
    *limit = 1475;
  else if (year == 90)
    *limit = 2550;
  else if (year == 91)
    *limit = 4300;
  else if (year == 92)
    *limit = 2760;
  return 0;
}

static VehicleResult compute_vehicle(const Vehicle& v, char* pct_slot, std::size_t pct_size) {
  VehicleResult r{};
  r.p = 0;
  // Requiring both mileages also keeps the division away from a zero total. Otherwise p stays 0
  // and the business share of every cost is 0.
  if (v.total_miles > 0 && v.business_miles > 0) {
    util_format_rate9(static_cast<float>(static_cast<double>(v.business_miles) / v.total_miles),
                      pct_slot, pct_size);
    r.write_pct = true;
    r.p = static_cast<float>(util_slot_amount(pct_slot, pct_size));
    // More business miles than total miles count as full business use.
    if (r.p > 1) r.p = 1;
  }
  r.personal_miles = tax_not_below_zero(static_cast<float>(static_cast<double>(v.total_miles) -
                                                           v.business_miles - v.commuting_miles));
  r.l32 = tax_not_below_zero(static_cast<float>(static_cast<double>(v.basis) * r.p - v.sec179));
  r.l34 = static_cast<float>(static_cast<double>(r.l32) * v.applicable);
  r.l35 = v.sec179 + r.l34;
  bool dated = false;
  float limit = 0;
  const int16_t unlimited = depreciation_limit(v.date, v.date_size, &limit, &dated);
  r.l36 = limit;
  // The yearly limit is scaled by business use too: 2,760 at 0.75 allows 2,070, which would cut
  // the 2,300 above.
  r.l37 = static_cast<float>(static_cast<double>(limit) * r.p);
  r.l38 = r.l35 <= r.l37 ? r.l35 : r.l37;
  // This has to follow the comparison, because a vehicle without a limit carries a limit of 0 and
  // would otherwise lose its depreciation.
  if (unlimited) r.l38 = r.l35;
  r.l24c = v.rentals - v.inclusion;
  r.l26 = static_cast<float>(static_cast<double>(v.gas) + v.employer_value + r.l24c);
  r.l27 = static_cast<float>(static_cast<double>(r.l26) * r.p);
  // Only the running costs were multiplied by p just before; l38 already holds the business share
  // and must not be scaled again.
  r.l29 = r.l27 + r.l38;
  return r;
}

void tax_compute_2106() {
  FormSection2106& s = form_section_2106;
  tax_print_2106 = 0;

  // clang-format off
  const Vehicle v1 = {s.f2106_l12_v1, sizeof s.f2106_l12_v1, tax_amt(s.f2106_l13_v1), tax_amt(s.f2106_l14_v1),
                      tax_amt(s.f2106_l17_v1), tax_amt(s.f2106_l23_v1), tax_amt(s.f2106_l24a_v1),
                      tax_amt(s.f2106_l24b_v1), tax_amt(s.f2106_l25_v1), tax_amt(s.f2106_l30_v1),
                      tax_amt(s.f2106_l31_v1), tax_amt(s.f2106_l33_v1)};
  // clang-format on
  // clang-format off
  const Vehicle v2 = {s.f2106_l12_v2, sizeof s.f2106_l12_v2, tax_amt(s.f2106_l13_v2), tax_amt(s.f2106_l14_v2),
                      tax_amt(s.f2106_l17_v2), tax_amt(s.f2106_l23_v2), tax_amt(s.f2106_l24a_v2),
                      tax_amt(s.f2106_l24b_v2), tax_amt(s.f2106_l25_v2), tax_amt(s.f2106_l30_v2),
                      tax_amt(s.f2106_l31_v2), tax_amt(s.f2106_l33_v2)};
  // clang-format on
  // The percentage text is formatted into a scratch slot and read back; line 15 is rewritten
  // only when both mileages are above 0.
  char pct1[sizeof s.f2106_l15_v1] = "", pct2[sizeof s.f2106_l15_v2] = "";
  const VehicleResult r1 = compute_vehicle(v1, pct1, sizeof pct1);
  const VehicleResult r2 = compute_vehicle(v2, pct2, sizeof pct2);

  // One box covers both vehicles: 10,000 and 2,000 business miles give 3,360.
  const float standard =
      util_is_checked(s.f2106_l22_box)
          ? static_cast<float>((static_cast<double>(v1.business_miles) + v2.business_miles) * 0.28)
          : 0.0f;
  // A standard amount above 0 replaces the actual expenses of both vehicles. A marked box without
  // business miles gives 0 and falls back to them.
  const float l1 = standard > 0 ? standard : r1.l29 + r2.l29;

  const float l6a = static_cast<float>(static_cast<double>(l1) + tax_amt(s.f2106_l2) +
                                       tax_amt(s.f2106_l3) + tax_amt(s.f2106_l4));
  const float l8a = l6a - tax_amt(s.f2106_l7_a);
  const float l6b = tax_amt(s.f2106_l5);
  const float l8b = tax_not_below_zero(l6b - tax_amt(s.f2106_l7_b));
  float l10a, excess;
  if (l8a >= 0) {
    l10a = l8a;
    excess = 0;
  } else {
    // Expenses of 3,000 against 3,500 reimbursed leave an excess of 500 and nothing in column A.
    excess = -l8a;
    l10a = 0;
  }
  // Column B loses 20%: 1,000 becomes 800.
  const float l9 = static_cast<float>(l8b * 0.2);
  const float l10b = l8b - l9;
  const float l11 = l10a + l10b;
  if (excess > 0 || l11 > 0) tax_print_2106 = 1;

  // Without a computed percentage the slot keeps whatever it held.
  if (r1.write_pct) form_set_text(s.f2106_l15_v1, pct1);
  if (r2.write_pct) form_set_text(s.f2106_l15_v2, pct2);
  tax_put(s.f2106_l18_v1, r1.personal_miles);
  tax_put(s.f2106_l18_v2, r2.personal_miles);
  tax_put(s.f2106_l22, standard);
  tax_put(s.f2106_l24c_v1, r1.l24c);
  tax_put(s.f2106_l24c_v2, r2.l24c);
  tax_put(s.f2106_l26_v1, r1.l26);
  tax_put(s.f2106_l26_v2, r2.l26);
  tax_put(s.f2106_l27_v1, r1.l27);
  tax_put(s.f2106_l27_v2, r2.l27);
  tax_put(s.f2106_l28_v1, r1.l38);
  tax_put(s.f2106_l28_v2, r2.l38);
  tax_put(s.f2106_l29_v1, r1.l29);
  tax_put(s.f2106_l29_v2, r2.l29);
  tax_put(s.f2106_l32_v1, r1.l32);
  tax_put(s.f2106_l32_v2, r2.l32);
  tax_put(s.f2106_l34_v1, r1.l34);
  tax_put(s.f2106_l34_v2, r2.l34);
  tax_put(s.f2106_l35_v1, r1.l35);
  tax_put(s.f2106_l35_v2, r2.l35);
  tax_put(s.f2106_l36_v1, r1.l36);
  tax_put(s.f2106_l36_v2, r2.l36);
  tax_put(s.f2106_l37_v1, r1.l37);
  tax_put(s.f2106_l37_v2, r2.l37);
  tax_put(s.f2106_l1, l1);
  tax_put(s.f2106_l6_a, l6a);
  tax_put(s.f2106_l6_b, l6b);
  tax_put(s.f2106_l8_a, l8a);
  tax_put(s.f2106_l8_b, l8b);
  tax_put(s.f2106_l9_b, l9);
  tax_put(s.f2106_l10_a, l10a);
  tax_put(s.f2106_l10_b, l10b);
  tax_put(s.f2106_l11, l11);
  tax_put(s.f2106_excess_reimbursement, excess);

  // The copies take the slots' text, so they must come after the tax_put calls above.
  form_copy_slot(form_return.wages_from_2106, s.f2106_excess_reimbursement);
  form_copy_slot(form_return.sa_l19, s.f2106_l11);
}
