// The IRA deduction worksheet: compensation, the largest deductible contributions for you, your
// spouse and a spousal IRA, with the phase-out for those covered by a retirement plan at work.
#include <cmath>

#include "taxcalc/tax_internal.h"

namespace {
struct IraValues {
  float compensation, yours, spouse, spousal, threshold, modified_agi;
};
IraValues w;
}  // namespace

void tax_reset_ira_values() { w = IraValues{}; }

static bool answer_is(const char* slot, char upper) {
  return slot[0] == upper || slot[0] == upper - 'A' + 'a';
}

// A limit phased out over the first 10,000 below the threshold: the full limit in the ratio of the
// room to 10,000, raised to the next multiple of $10 (the room is whole dollars, so a fraction is
// raised, not rounded away, and an exact multiple stays), at least 200.
static float phased_limit(float room, double full) {
  const double part = (double(room) * full) / 10000.0;
  int32_t limit = static_cast<int32_t>(std::ceil(part / 10.0)) * 10;
  if (limit < 200) limit = 200;
  return static_cast<float>(limit);
}

// The spousal IRA (joint returns), when one spouse earned less than 250 and the other has a limit:
// 2,250 (for those covered by a plan at work, phased out as their own limits are: room_limit), but
// never more than the working spouse's compensation.
static float spousal_limit(const TaxStatus& st, float earned, float spouse_earned,
                           float room_limit) {
  if (!st.joint) return 0;
  float spousal = 0;
  bool any = false;
  if (spouse_earned < 250 && w.yours > 0) {
    spousal = earned < room_limit ? earned : room_limit;
    any = true;
  }
  if (earned < 250 && w.spouse > 0) {
    spousal = spouse_earned < room_limit ? spouse_earned : room_limit;
    any = true;
  }
  return any ? spousal : 0;
}

void tax_compute_ira() {
  ReturnBlock& rb = form_return;
  const TaxStatus st = tax_read_status(rb, TAX_1040_MAIN.box_marked);

  const float l7 = tax_amt(rb.f1040_l7);
  const float other = tax_amt(rb.ira_other_comp);
  double comp = l7;
  if (tax_w_business_income > 0) comp += tax_w_business_income;
  if (tax_w_farm_income > 0) comp += tax_w_farm_income;
  if (other > 0) comp += other;
  w.compensation = static_cast<float>(comp);

  if (!answer_is(rb.ira_under_70, 'Y')) return;

  const float earned = tax_amt(rb.ira_earned);
  const float spouse_earned = tax_amt(rb.ira_spouse_earned);
  if (answer_is(rb.ira_covered, 'N')) {
    w.yours = earned < 2000 ? earned : 2000.0f;
    w.spouse = spouse_earned < 2000 ? spouse_earned : 2000.0f;
    w.spousal = spousal_limit(st, earned, spouse_earned, 2250.0f);
  } else if (answer_is(rb.ira_covered, 'Y')) {
    float threshold = 35000;  // single when no status is marked
    if (st.single || st.head) threshold = 35000;
    if (st.joint || st.widow) threshold = 50000;
    if (st.separate) threshold = 10000;
    w.threshold = threshold;
    // The adjusted gross income figured without the IRA deduction.
    const float l24a = tax_amt(rb.f1040_l24a);
    const float l24b = tax_amt(rb.f1040_l24b);
    double modified = tax_amt(rb.agi);
    if (l24a > 0) modified += l24a;
    if (l24b > 0) modified += l24b;
    w.modified_agi = static_cast<float>(modified);
    if (w.modified_agi >= threshold) {
      w.yours = 0;
      w.spouse = 0;
      w.spousal = 0;
    } else {
      float room = threshold - w.modified_agi;
      if (room > 10000) room = 10000;
      const float lim = phased_limit(room, 2000.0);  // 20% of the room
      w.yours = earned < lim ? earned : lim;
      w.spouse = spouse_earned < lim ? spouse_earned : lim;
      w.spousal = spousal_limit(st, earned, spouse_earned, phased_limit(room, 2250.0));  // 22.5%
    }
  }

  tax_put(rb.ira_compensation, w.compensation);
  tax_put(rb.ira_max_you, w.yours);
  tax_put(rb.ira_max_spouse, w.spouse);
  tax_put(rb.ira_max_spousal, w.spousal);
  tax_put(rb.ira_threshold, w.threshold);
  tax_put(rb.ira_agi, w.modified_agi);
}
