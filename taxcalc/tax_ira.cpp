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

// The spousal IRA (joint returns): the working spouse's limit plus 250, but never more than that
// spouse's compensation (the lesser of 2,250 or the compensation).
static float spousal_limit(const TaxStatus& st, float earned, float spouse_earned) {
    if (!st.joint) return 0;
    float spousal = 0;
    bool any = false;
    if (spouse_earned < 250 && w.yours > 0) {
        spousal = w.yours + 250;
        if (spousal > earned) spousal = earned;
        if (spousal > 2250) spousal = 2250;
        any = true;
    }
    if (earned < 250 && w.spouse > 0) {
        spousal = w.spouse + 250;
        if (spousal > spouse_earned) spousal = spouse_earned;
        if (spousal > 2250) spousal = 2250;
        any = true;
    }
    return any ? spousal : 0;
}

void tax_compute_ira() {
    ReturnBlock& rb = form_return;
    const TaxStatus st = tax_read_status(rb, form_box_marked);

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
        w.spousal = spousal_limit(st, earned, spouse_earned);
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
            // 20% of the room, raised to the next multiple of $10 (the room is whole dollars,
            // so the figure has at most one decimal and an exact multiple stays as it is).
            const double fifth = (double(room) * 2000.0) / 10000.0;
            int32_t limit = static_cast<int32_t>(std::ceil(fifth / 10.0)) * 10;
            if (limit < 200) limit = 200;
            const float lim = static_cast<float>(limit);
            w.yours = earned < lim ? earned : lim;
            w.spouse = spouse_earned < lim ? spouse_earned : lim;
            w.spousal = spousal_limit(st, earned, spouse_earned);
        }
    }

    tax_put(rb.ira_compensation, w.compensation);
    tax_put(rb.ira_max_you, w.yours);
    tax_put(rb.ira_max_spouse, w.spouse);
    tax_put(rb.ira_max_spousal, w.spousal);
    tax_put(rb.ira_threshold, w.threshold);
    tax_put(rb.ira_agi, w.modified_agi);
}
