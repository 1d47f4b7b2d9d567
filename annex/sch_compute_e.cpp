// Schedule E, supplemental income and loss: the rental and royalty properties of Part I (the three
// on the pages and the three further groups of three that a stored part may hold), partnerships
// and S corporations, estates and trusts, REMICs and the total handed to Form 1040 line 18.
#include "annex/sch_compute.h"

#include <cmath>

#include "records/records.h"
#include "util/util.h"

namespace {

using Amount = char[11];

template <std::size_t N>
float amt(const char (&slot)[N]) {
    return static_cast<float>(util_slot_amount(slot));
}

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
    const char(*const lines[])[11] = {a.l5,  a.l6,  a.l7,  a.l8,  a.l9,  a.l10, a.l11,
                                      a.l12, a.l13, a.l14, a.l15, a.l16, a.l17};
    float sum = 0;
    for (const auto* line : lines) sum = sum + amt(line[k]);
    for (int entry = 0; entry < 4; ++entry) sum = sum + amt(a.l18[entry][k]);
    return sum;
}

}  // namespace

void sch_compute_e() {
    SchPartE& e = sch_e_data;
    ReturnBlock& rb = form_return;
    form_set_text(rb.sch_e_flag, "0");

    Property props[PROPERTY_COUNT];
    list_properties(e, props);

    // ---- Part I ----
    float l3_total = 0, l4_total = 0, l12_total = 0, l19_total = 0, l20_total = 0;
    float rental_expenses = 0, cash_expenditures = 0;
    float l24 = 0, l25 = 0;
    for (int n = 0; n < PROPERTY_COUNT; ++n) {
        const Property& p = props[n];
        const SchEAmounts& a = *p.amounts;
        const float rents = amt(a.l3[p.col]);
        const float royalties = amt(a.l4[p.col]);
        l3_total = l3_total + rents;
        l4_total = l4_total + royalties;
        l12_total = l12_total + amt(a.l12[p.col]);

        const float l19 = property_expenses(a, p.col);
        const float l20 = amt(a.l20[p.col]);
        const float l21 = l19 + l20;
        l19_total = l19_total + l19;
        l20_total = l20_total + l20;
        rental_expenses = rental_expenses + l21;
        cash_expenditures = cash_expenditures + l19;

        // Royalties replace rents when a property has both (the field rules warn of it); a
        // property with neither has its expenses as its loss.
        float l22 = -l21;
        if (rents > 0) l22 = rents - l21;
        if (royalties > 0) l22 = royalties - l21;

        // Income, and losses as a positive figure: royalty losses, and the deductible rental
        // loss of line 23 whatever its sign; from the three properties of the page only.
        if (n < 3) {
            if (l22 > 0) l24 = l24 + l22;
            if (l22 < 0 && royalties > 0) l25 = l25 + -l22;
            l25 = l25 + std::fabs(amt(a.l23[p.col]));
        }

        util_set_figure(*p.l19, l19);
        util_set_figure(*p.l21, l21);
        util_set_figure(*p.l22, l22);
    }
    const float l26 = l24 - l25;

    // ---- Part II, partnerships and S corporations ----
    float l28a_h = 0, l28a_k = 0, l28b_g = 0, l28b_i = 0, l28b_j = 0;
    for (const SchERow27Amounts& row : e.se_l27_amounts) {
        l28a_h = l28a_h + amt(row.passive_income);
        l28a_k = l28a_k + amt(row.nonpassive_income);
        l28b_g = l28b_g + amt(row.passive_loss);
        l28b_i = l28b_i + amt(row.nonpassive_loss);
        l28b_j = l28b_j + amt(row.sec179);
    }
    const float l29 = l28a_h + l28a_k;
    float l30 = l28b_g + l28b_i;
    l30 = l30 + l28b_j;
    const float l31 = l29 - l30;

    // ---- Part III, estates and trusts ----
    float l33a_d = 0, l33a_f = 0, l33b_c = 0, l33b_e = 0;
    for (const SchERow32Amounts& row : e.se_l32_amounts) {
        l33a_d = l33a_d + amt(row.passive_income);
        l33a_f = l33a_f + amt(row.nonpassive_income);
        l33b_c = l33b_c + amt(row.passive_loss);
        l33b_e = l33b_e + amt(row.nonpassive_loss);
    }
    const float l34 = l33a_d + l33a_f;
    const float l35 = l33b_c + l33b_e;
    const float l36 = l34 - l35;

    // ---- Parts IV and V ----
    const float l37_d = amt(e.se_l37_taxable);
    const float l37_e = amt(e.se_l37_income);
    const float l38 = l37_d + l37_e;
    const float l39 = amt(e.se_l39);
    float l40 = l26 + l31;
    l40 = l40 + l36;
    l40 = l40 + l38;
    l40 = l40 + l39;

    // Printed with any Part I property, with any figure of Parts II to V, and whenever it hands
    // Form 1040 line 18 a figure (a deductible rental loss alone gives one).
    bool print = l3_total != 0 || l4_total != 0 || rental_expenses != 0 || util_round_dollars(l40) != 0;
    const float later_parts[] = {l28a_h, l28a_k, l28b_g, l28b_i, l28b_j, l33a_d, l33a_f,
                                 l33b_c, l33b_e, l37_d,  l37_e,  l39};
    for (float x : later_parts)
        if (x != 0) print = true;
    if (print) form_set_text(rb.sch_e_flag, "1");

    // ---- Results ----
    util_set_figure(e.se_l3_total, l3_total);
    util_set_figure(e.se_l4_total, l4_total);
    util_set_figure(e.se_l12_total, l12_total);
    util_set_figure(e.se_l19_total, l19_total);
    util_set_figure(e.se_l20_total, l20_total);
    util_set_figure(e.se_l24, l24);
    util_set_figure(e.se_l25, l25);
    util_set_figure(e.se_l26, l26);
    util_set_figure(e.se_l28a_h, l28a_h);
    util_set_figure(e.se_l28a_k, l28a_k);
    util_set_figure(e.se_l28b_g, l28b_g);
    util_set_figure(e.se_l28b_i, l28b_i);
    util_set_figure(e.se_l28b_j, l28b_j);
    util_set_figure(e.se_l29, l29);
    util_set_figure(e.se_l30, l30);
    util_set_figure(e.se_l31, l31);
    util_set_figure(e.se_l33a_d, l33a_d);
    util_set_figure(e.se_l33a_f, l33a_f);
    util_set_figure(e.se_l33b_c, l33b_c);
    util_set_figure(e.se_l33b_e, l33b_e);
    util_set_figure(e.se_l34, l34);
    util_set_figure(e.se_l35, l35);
    util_set_figure(e.se_l36, l36);
    util_set_figure(e.se_l38, l38);
    util_set_figure(e.se_l40, l40);
    util_set_figure(e.se_rental_expenses, rental_expenses);
    util_set_figure(e.se_cash_expenditures, cash_expenditures);

    form_copy_slot(rb.sch_e_net_income, e.se_l40);
    form_copy_slot(rb.sch_e_l3_total, e.se_l3_total);
}
