// Form 1040 with Schedules A and B and the social security, self-employed health insurance and
// dependent standard deduction worksheets: from the income lines to the refund or amount owed.
//
// Every figure is read at the start of the pass; every result is written at its end, so a slot that
// is both read and written (lines 8a and 9) is read as it was before the pass.
#include <cstdio>
#include <cstring>

#include "taxcalc/tax_internal.h"

// Carries one ReturnBlock through the return in a single pass of local floats: income,
// adjustments, taxable benefits, adjusted gross income, deductions, exemptions, tax, credits,
// payments. The stages must keep their order, because later ones use the locals of earlier ones:
// the benefits need the adjustments, and the deduction floors need the adjusted gross income.
// tax_compute_1040 runs the pass on form_return with this option set; another caller can change
// the box test, the third job expense row, the style of the counts and whether print flags are
// touched. The pass also shares state through globals: the two income values below and the
// tax_print_ flags.
const Tax1040Options TAX_1040_MAIN = {form_box_marked, 0, 1, 0};

// Each pass overwrites both values, whichever ReturnBlock it runs on, so they describe the latest
// pass and not form_return in particular.
float tax_w_business_income = 0;
float tax_w_farm_income = 0;

// Zeroes just the two carried income values; the slots of the return and the print flags stay as
// they are.
void tax_reset_1040_values() {
    tax_w_business_income = 0;
    tax_w_farm_income = 0;
}

// A count written with a printf format, bounded by the slot.
template <std::size_t N>
static void put_count_format(char (&slot)[N], const char* format, float count) {
    // Holds the formatted text before form_set_text sees it; snprintf cuts off anything longer
    // than 31 characters, so an absurd count cannot overrun it.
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

void tax_compute_1040_on(ReturnBlock& rb, const Tax1040Options& opt) {
    auto box = [&](const char* slot, std::size_t size) { return opt.box_marked(slot, size) != 0; };
// A macro, because sizeof must see the slot as an array; passed through a function as a pointer,
// the slot would lose its size. It is undefined again after the function.
#define TAX_BOX(s) box(rb.s, sizeof rb.s)
    const TaxStatus st = tax_read_status(rb, opt.box_marked);

    // Schedule B lines 4 and 10 as the previous pass left them (lines 8a and 9 may hold their copy).
    const float sb_l4_before = tax_amt(rb.sb_l4);
    // Has to be taken before the results are written, since tax_put overwrites this slot and
    // follow_sch_b needs the earlier figure.
    const float sb_l10_before = tax_amt(rb.sb_l10);

    // ---- Schedule A partial sums ----
    const float medical = tax_amt(rb.sa_l1);
    // Casting the first operand makes the whole left-to-right sum run in double, with one rounding
    // to float at the end. The longer sums below follow the same pattern; dropping the cast would
    // round after each addition.
    const float sa_l8 = static_cast<float>(static_cast<double>(tax_amt(rb.sa_l5)) + tax_amt(rb.sa_l6) +
                                           tax_amt(rb.sa_l7));
    // Kept in a variable of its own, as are gambling and sa_l17, because the limitation of
    // itemized deductions further down leaves these amounts out.
    const float sa_l11 = tax_amt(rb.sa_l11);
    const float sa_l12 = static_cast<float>(static_cast<double>(tax_amt(rb.sa_l9a)) + tax_amt(rb.sa_l9b) +
                                            tax_amt(rb.sa_l10) + sa_l11);
    const float sa_l16 = static_cast<float>(static_cast<double>(tax_amt(rb.sa_l13)) + tax_amt(rb.sa_l14) +
                                            tax_amt(rb.sa_l15));
    const float sa_l18 = tax_amt(rb.sa_l18);
    const float gambling = tax_amt(rb.sa_l25_gambling);
    const float sa_l25 = static_cast<float>(static_cast<double>(tax_amt(rb.sa_l25_other)) + gambling);
    const float sa_l17 = tax_amt(rb.sa_l17);

    // ---- Schedule B ----
    const float sb_l2 = static_cast<float>(
        static_cast<double>(tax_amt(rb.sb_l1_seller)) + tax_amt(rb.sb_l1_payer1) + tax_amt(rb.sb_l1_payer2) +
        tax_amt(rb.sb_l1_payer3) + tax_amt(rb.sb_l1_payer4) + tax_amt(rb.sb_l1_payer5));
    const float sb_l4 = tax_not_below_zero(sb_l2 - tax_amt(rb.sb_l3));
    const float sb_l6 = static_cast<float>(
        static_cast<double>(tax_amt(rb.sb_l5_payer1)) + tax_amt(rb.sb_l5_payer2) + tax_amt(rb.sb_l5_payer3) +
        tax_amt(rb.sb_l5_payer4) + tax_amt(rb.sb_l5_payer5));
    const float sb_l7 = tax_amt(rb.sb_l7);
    const float sb_l8 = tax_amt(rb.sb_l8);
    const float sb_l9 = sb_l7 + sb_l8;
    const float sb_l10 = tax_not_below_zero(static_cast<float>(static_cast<double>(sb_l6) - sb_l7 - sb_l8));

    // ---- Business, farm and self-employment tax ----
    const float business = tax_amt(rb.sch_c_net_profit);
    const float farm = tax_amt(rb.f1040_l19);
    const float se_tax = tax_amt(rb.f1040_l47);
    tax_w_business_income = business;
    tax_w_farm_income = farm;

    // ---- Exemption count ----
    const float boxes = static_cast<float>((TAX_BOX(f1040_l6a) ? 1 : 0) + (TAX_BOX(f1040_l6b) ? 1 : 0));
    const float l6e = static_cast<float>(static_cast<double>(tax_amt(rb.f1040_l6c_lived)) +
                                         tax_amt(rb.f1040_l6c_not_lived) + tax_amt(rb.f1040_l6c_other) + boxes);

    // ---- Total income ----
    const float l7 = tax_amt(rb.f1040_l7);
    const float from_2441 = tax_amt(rb.wages_from_2441);
    const float from_2106 = tax_amt(rb.wages_from_2106);
    // For the printed line only. first_sum adds the same three parts itself, and the dependent
    // worksheet uses l7 without the two additions.
    const float l7_printed = static_cast<float>(static_cast<double>(l7) + from_2441 + from_2106);
    // Total income before taxable benefits. Those depend on this sum, so they are worked out
    // afterwards and added in l23.
    const float first_sum = static_cast<float>(
        static_cast<double>(l7) + from_2441 + from_2106 + tax_amt(rb.f1040_l8a) + tax_amt(rb.f1040_l9) +
        tax_amt(rb.f1040_l10) + tax_amt(rb.f1040_l11) + business + tax_amt(rb.sch_d_net_gain) +
        tax_amt(rb.f1040_l14) + tax_amt(rb.f1040_l15) + tax_amt(rb.f1040_l16b) + tax_amt(rb.f1040_l17b) +
        tax_amt(rb.sch_e_net_income) + farm + tax_amt(rb.f1040_l20) + tax_amt(rb.f1040_l22));

    // ---- Adjustments ----
    const float l25 = static_cast<float>(util_round_dollars(static_cast<float>(se_tax * 0.5)));
    float not_deducted = 0;
    float l26 = 0;
    // A quarter of the premiums is deducted, but no more than the business profit; the rest moves
    // to medical expenses. Premiums of 2000 with a profit of 5000 give l26 = 500 and not_deducted
    // = 1500; with a profit of 300 they give 300 and 1700.
    if (business > 0) {
        const float premiums = tax_amt(rb.ws_seh_premiums);
        const float quarter = static_cast<float>(util_round_dollars(static_cast<float>(premiums * 0.25)));
        const float business_whole = static_cast<float>(util_round_dollars(business));
        l26 = quarter <= business_whole ? quarter : business_whole;
        not_deducted = tax_not_below_zero(static_cast<float>(util_round_dollars(premiums)) - l26);
    }
    const float l24a = tax_amt(rb.f1040_l24a);
    const float l24b = tax_amt(rb.f1040_l24b);
    const float l30 = static_cast<float>(static_cast<double>(l24a) + l24b + l25 + l26 + tax_amt(rb.f1040_l27) +
                                         tax_amt(rb.f1040_l28) + tax_amt(rb.f1040_l29));

    // ---- Taxable social security benefits ----
    const float l21a = tax_amt(rb.f1040_l21a);
    const float l8b = tax_amt(rb.f1040_l8b);
    const float ss_half = static_cast<float>(l21a / 2.0);
    const float ss_other = static_cast<float>(
        static_cast<double>(first_sum - l30) + util_round_dollars(tax_amt(rb.ws_ss_sec135)) +
        util_round_dollars(tax_amt(rb.ws_ss_sec911)) + util_round_dollars(tax_amt(rb.ws_ss_sec931)) +
        util_round_dollars(tax_amt(rb.ws_ss_sec933)) + util_round_dollars(l8b));
    // Single first: a return with no status, or married filing separately with neither box, keeps it.
    float ss_base = 25000;
    if (st.single) ss_base = 25000;
    if (st.head || st.widow) ss_base = 25000;
    if (st.joint) ss_base = 32000;
    // The two boxes are tested in turn, so with both marked the second test wins and the base is
    // 25000.
    if (st.separate && TAX_BOX(ws_ss_spouse_yes)) ss_base = 0;
    if (st.separate && TAX_BOX(ws_ss_spouse_no)) ss_base = 25000;
    const float ss_sum = ss_other + ss_half;
    // Goes to the worksheet unclamped, so it is negative when income is under the base: 20000
    // against 25000 gives -2500. The taxable amount has its own test below.
    const float ss_half_excess = static_cast<float>((static_cast<double>(ss_sum) - ss_base) / 2.0);
    float l21b = 0;
    // Taxable benefits are the smaller of half the excess and half the benefits. Joint, benefits
    // 10000, other income 30000: the sum is 35000, the excess over 32000 is 3000, so 1500 is
    // taxable. With other income of 60000, half the excess is 16500 and the cap of 5000 applies.
    if (ss_sum - ss_base > 0) {
        const float h = static_cast<float>((static_cast<double>(ss_sum) - ss_base) * 0.5);
        const float b = static_cast<float>(util_round_dollars(static_cast<float>(l21a * 0.5)));
        l21b = h <= b ? static_cast<float>(util_round_dollars(h)) : b;
    }
    const float l23 = first_sum + l21b;

    // ---- Adjusted gross income ----
    const float agi = l23 - l30;
    const float l8b_net = tax_not_below_zero(l8b);

    // ---- Schedule A: medical and job expenses ----
    const float floor_medical = agi > 0 ? static_cast<float>(util_round_dollars(static_cast<float>(agi * 0.075))) : 0;
    const float sa_l1_printed = not_deducted + medical;
    const float sa_l4 = tax_not_below_zero(sa_l1_printed - floor_medical);
    // A negative income gets a floor of 0; a percentage of it would be negative and would raise
    // the deduction when subtracted.
    const float floor_job = agi > 0 ? static_cast<float>(util_round_dollars(static_cast<float>(agi * 0.02))) : 0;
    double row3 = opt.sa_l20_row3 ? tax_amt(rb.sa_l20_row3) : 0.0;
    const float sa_l21 = static_cast<float>(static_cast<double>(tax_amt(rb.sa_l19)) + tax_amt(rb.sa_l20_row1) +
                                            tax_amt(rb.sa_l20_row2) + row3);
    const float sa_l24 = tax_not_below_zero(sa_l21 - floor_job);

    // ---- Total itemized deductions and their limitation ----
    float itemized = static_cast<float>(static_cast<double>(sa_l4) + sa_l8 + sa_l12 + sa_l16 + sa_l18 + sa_l24 +
                                        sa_l25 + sa_l17);
    const float limit_threshold = st.separate ? 52625.0f : 105250.0f;
    float itemized_reduction = 0;
    // Only the part outside excluded can be reduced, by the smaller of 80% of it and 3% of the
    // income above the threshold. Income 155250, itemized 20000, excluded 5000: 80% of 15000 is
    // 12000, 3% of 50000 is 1500, so 18500 remains. The reduction is rounded when subtracted but
    // stored unrounded.
    if (agi > limit_threshold) {
        const float excluded = static_cast<float>(static_cast<double>(sa_l4) + sa_l11 + sa_l17 + gambling);
        const float rest = itemized - excluded;
        if (rest > 0) {
            const float a = static_cast<float>(rest * 0.8);
            const float b = static_cast<float>((agi - limit_threshold) * 0.03);
            itemized_reduction = a <= b ? a : b;
            if (itemized_reduction > 0) itemized = itemized - static_cast<float>(util_round_dollars(itemized_reduction));
        }
    }

    // ---- Standard deduction ----
    const int n33a = (TAX_BOX(f1040_l33a_you_65) ? 1 : 0) + (TAX_BOX(f1040_l33a_you_blind) ? 1 : 0) +
                     (TAX_BOX(f1040_l33a_spouse_65) ? 1 : 0) + (TAX_BOX(f1040_l33a_spouse_blind) ? 1 : 0);
    const float n = static_cast<float>(n33a);
    // Single first: a return with no status marked takes the single figures.
    float std_ded = static_cast<float>(3600 + 900.0 * n);
    // These tests are not exclusive branches: a later match replaces an earlier figure. Joint with
    // two marked boxes gives 6000 + 2 * 700 = 7400.
    if (st.single) std_ded = static_cast<float>(3600 + 900.0 * n);
    if (st.joint || st.widow) std_ded = static_cast<float>(6000 + 700.0 * n);
    if (st.separate) std_ded = static_cast<float>(3000 + 700.0 * n);
    if (st.head) std_ded = static_cast<float>(5250 + 900.0 * n);
    // Replaces the figure above with one tied to earned income: at least 600, at most the basic
    // amount, with the age and blindness additions put on after the cap. Single, one box: earned
    // 400 gives 600 + 900 = 1500; earned 5000 gives 3600 + 900 = 4500.
    if (TAX_BOX(f1040_l33b)) {
        const float earned = static_cast<float>(
            static_cast<double>(util_round_dollars(l7) + util_round_dollars(business)) - l25 +
            util_round_dollars(farm) + util_round_dollars(tax_amt(rb.ws_dep_disability)) +
            util_round_dollars(tax_amt(rb.ws_dep_parsonage)) + util_round_dollars(tax_amt(rb.ws_dep_meals_lodging)) +
            util_round_dollars(tax_amt(rb.ws_dep_military)));
        const float larger = earned >= 600 ? earned : 600.0f;
        float basic = 3600;
        if (st.single) basic = 3600;
        if (st.joint || st.widow) basic = 6000;
        if (st.separate) basic = 3000;
        if (st.head) basic = 5250;
        const float small = larger <= basic ? larger : basic;
        float additional = static_cast<float>(900.0 * n);
        if (st.single || st.head) additional = static_cast<float>(900.0 * n);
        if (st.joint || st.separate || st.widow) additional = static_cast<float>(700.0 * n);
        std_ded = small + additional;
    }
    // Comes last so that it overrides both calculations above; any positive itemized total then
    // wins the comparison below.
    if (TAX_BOX(f1040_l33c)) std_ded = 0;

    // ---- Deduction ----
    float l34;
    bool itemize;
    // A tie takes the standard deduction. Itemizing leaves the print flags as they were set
    // elsewhere; this pass clears those of 2106 and 3903 only on the standard branch, where 4684
    // prints just for a gain.
    if (std_ded >= itemized) {
        l34 = std_ded;
        itemize = false;
        if (opt.write_print_flags) {
            tax_print_2106 = 0;
            tax_print_3903 = 0;
            tax_print_4684 = tax_4684_gain ? 1 : 0;
        }
    } else {
        l34 = itemized;
        itemize = true;
    }
    const float l35 = agi - static_cast<float>(util_round_dollars(l34));

    // ---- Exemptions and taxable income ----
    float exemptions = static_cast<float>(l6e * 2300.0);
    float ex_threshold = 105250, ex_step = 2500, ex_range = 122500;  // single when no status
    // The commas make the three assignments one statement under the if; with semicolons the last
    // two would run for every status.
    if (st.separate) ex_threshold = 78950, ex_step = 1250, ex_range = 61250;
    if (st.single) ex_threshold = 105250, ex_step = 2500, ex_range = 122500;
    if (st.head) ex_threshold = 131550, ex_step = 2500, ex_range = 122500;
    if (st.joint || st.widow) ex_threshold = 157900, ex_step = 2500, ex_range = 122500;
    float ex_reduction = 0;
    if (agi > ex_threshold) {
        // The range is 49 steps for every status (122500 / 2500, 61250 / 1250), so at its very end
        // 98% is lost, and beyond it everything. The amount is saved in ex_reduction before
        // exemptions is zeroed.
        if (agi - ex_threshold > ex_range) {
            ex_reduction = exemptions;  // the whole amount is phased out
            exemptions = 0;
        } else {
            // A started step counts in full. Single, income 110350, two exemptions: 5100 / 2500 =
            // 2.04 becomes 3 steps, or 6%; 4600 loses 276 and 4324 remains.
            const float steps = util_round_up(static_cast<float>((agi - ex_threshold) / ex_step));
            const float percentage = static_cast<float>(steps * 0.02);
            ex_reduction = exemptions * percentage;
            exemptions = exemptions - ex_reduction;
        }
    }
    const float l37 = tax_not_below_zero(l35 - exemptions);

    // ---- Tax ----
    float l38 = static_cast<float>(tax_income_tax_on(rb, l37));
    // Cleared ahead of the maximum rate call and not written again in this function, so a figure
    // from an earlier pass cannot linger. It is the one slot changed before the results section.
    form_clear_slot(rb.sch_d_gain_28);
    const float d = tax_sch_d_max_rate_on(rb, l37);
    bool box_table = false, box_rates = false, box_sch_d = false;
    if (l37 > 99999) box_table = false, box_rates = true, box_sch_d = false;
    // A value between 99999 and 100000, such as 99999.50, meets both tests; this one runs later,
    // so the table box is marked.
    if (l37 < 100000) box_table = true, box_rates = false, box_sch_d = false;
    // The boxes must be settled before the next line lowers l38 to d, after which d < l38 no
    // longer holds. A d of 0 or less means no alternative tax is taken.
    if (d > 0 && d < l38) box_table = false, box_rates = false, box_sch_d = true;
    if (d > 0 && d < l38) l38 = d;
    if (l38 < 0) l38 = 0;

    const float l39a = tax_amt(rb.f1040_l39a);
    const float l39b = tax_amt(rb.f1040_l39b);
    const float l39 = l39a + l39b;
    const float l40 = l38 + l39;

    // ---- Credits ----
    const float l44a = tax_amt(rb.f1040_l44a), l44b = tax_amt(rb.f1040_l44b);
    const float l44c = tax_amt(rb.f1040_l44c), l44d = tax_amt(rb.f1040_l44d);
    const float l44 = static_cast<float>(static_cast<double>(l44a) + l44b + l44c + l44d);
    const float l45 = static_cast<float>(static_cast<double>(tax_amt(rb.f1040_l41)) + tax_amt(rb.f1040_l42) +
                                         tax_amt(rb.f1040_l43) + l44);
    // Credits can bring the tax to 0 but not below; the other taxes are added afterwards in l53,
    // so unused credits do not offset them.
    const float l46 = tax_not_below_zero(l40 - l45);

    // ---- Other taxes ----
    const float l49a = tax_amt(rb.f1040_l49a), l49b = tax_amt(rb.f1040_l49b), l49c = tax_amt(rb.f1040_l49c);
    const float l49 = static_cast<float>(static_cast<double>(l49a) + l49b + l49c);
    const float l53 = static_cast<float>(static_cast<double>(l46) + se_tax + tax_amt(rb.f1040_l48) + l49a + l49b +
                                         l49c + tax_amt(rb.f1040_l50) + tax_amt(rb.f1040_l51) +
                                         tax_amt(rb.f1040_l52));

    // ---- Payments and the result ----
    const float eic = tax_amt(rb.f1040_l56);
    const float payments = static_cast<float>(static_cast<double>(tax_amt(rb.f1040_l54)) + tax_amt(rb.f1040_l55) +
                                              tax_amt(rb.f1040_l57) + tax_amt(rb.f1040_l58) +
                                              tax_amt(rb.f1040_l59));
    const float l60 = payments + eic;
    // The estimated tax penalty (line 65) is part of the amount owed, or reduces the overpayment.
    // A negative entry is no penalty.
    const float penalty = tax_not_below_zero(tax_amt(rb.f1040_l65));
    // This and l61 are the same difference with opposite signs, so at most one is above 0. Total
    // tax 5000, penalty 100, no eic: payments of 4800 leave 300 owed, payments of 5500 leave an
    // overpayment of 400.
    const float l64 = tax_not_below_zero(static_cast<float>(static_cast<double>(l53) - payments - eic + penalty));
    const float l61 = tax_not_below_zero(static_cast<float>(static_cast<double>(eic) + payments - l53 - penalty));
    const float l62 = tax_not_below_zero(l61 - tax_amt(rb.f1040_l63));

    // ---- Results ----
    tax_put(rb.sb_l2, sb_l2);
    tax_put(rb.sb_l4, sb_l4);
    tax_put(rb.sb_l6, sb_l6);
    tax_put(rb.sb_l9, sb_l9);
    tax_put(rb.sb_l10, sb_l10);
    tax_put(rb.f1040_l7_printed, l7_printed);
    tax_put(rb.f1040_l12, business);
    tax_put(rb.f1040_l19_printed, farm);
    tax_put(rb.f1040_l47_printed, se_tax);
    tax_put(rb.f1040_l23, l23);
    tax_put(rb.f1040_l25, l25);
    tax_put(rb.f1040_l26, l26);
    tax_put(rb.ws_seh_not_deducted, not_deducted);
    tax_put(rb.f1040_l30, l30);
    tax_put(rb.ws_ss_half_benefits, ss_half);
    tax_put(rb.ws_ss_other_income, ss_other);
    tax_put(rb.ws_ss_base, ss_base);
    tax_put(rb.ws_ss_income_plus_half, ss_sum);
    tax_put(rb.ws_ss_half_excess, ss_half_excess);
    tax_put(rb.f1040_l21b, l21b);
    tax_put(rb.agi, agi);
    tax_put(rb.f1040_l8b_net, l8b_net);

    tax_put(rb.sa_l8, sa_l8);
    tax_put(rb.sa_l12, sa_l12);
    tax_put(rb.sa_l16, sa_l16);
    tax_put(rb.sa_l17_total, sa_l17);
    tax_put(rb.sa_l18_total, sa_l18);
    tax_put(rb.sa_l25_total, sa_l25);
    tax_put(rb.sa_l1_printed, sa_l1_printed);
    tax_put(rb.sa_l3, floor_medical);
    tax_put(rb.sa_l4, sa_l4);
    tax_put(rb.sa_l21, sa_l21);
    tax_put(rb.sa_l23, floor_job);
    tax_put(rb.sa_l24, sa_l24);
    tax_put(rb.sa_l26, itemized);
    tax_put(rb.f1040_itemized_reduction, itemized_reduction);
    // The two styles differ for small counts: "%2.0f" pads 3 to " 3", while the digits form writes
    // "3" with no leading space.
    if (opt.plain_counts) {
        put_count_digits(rb.f1040_l6ab_count, boxes);
        put_count_digits(rb.f1040_l6e, l6e);
    } else {
        put_count_format(rb.f1040_l6ab_count, "%1.0f", boxes);
        put_count_format(rb.f1040_l6e, "%2.0f", l6e);
    }
    put_count_digits(rb.f1040_l33a_count, n);
    tax_put(rb.f1040_std_deduction, std_ded);
    tax_put(rb.f1040_l34, l34);
    tax_put_box(rb.f1040_l34_box, itemize);
    tax_put(rb.f1040_l35, l35);
    tax_put(rb.f1040_l36, exemptions);
    tax_put(rb.f1040_exemption_reduction, ex_reduction);
    tax_put(rb.f1040_l37, l37);

    tax_put(rb.f1040_l38, l38);
    tax_put_box(rb.f1040_l38a_box, box_table);
    tax_put_box(rb.f1040_l38b_box, box_rates);
    tax_put_box(rb.f1040_l38c_box, box_sch_d);
    tax_put(rb.f1040_l39, l39);
    tax_put_box(rb.f1040_l39a_box, l39a > 0);
    tax_put_box(rb.f1040_l39b_box, l39b > 0);
    tax_put(rb.f1040_l40, l40);
    tax_put(rb.f1040_l44, l44);
    tax_put_box(rb.f1040_l44a_box, l44a > 0);
    tax_put_box(rb.f1040_l44b_box, l44b > 0);
    tax_put_box(rb.f1040_l44c_box, l44c > 0);
    tax_put_box(rb.f1040_l44d_box, l44d > 0);
    tax_put(rb.f1040_l45, l45);
    tax_put(rb.f1040_l46, l46);
    tax_put(rb.f1040_l49, l49);
    tax_put_box(rb.f1040_l49a_box, l49a > 0);
    tax_put_box(rb.f1040_l49b_box, l49b > 0);
    tax_put_box(rb.f1040_l49c_box, l49c > 0);
    tax_put(rb.f1040_l53, l53);
    tax_put(rb.f1040_eic_report, eic);
    tax_put(rb.f1040_payments_no_eic, payments);
    tax_put(rb.f1040_l60, l60);
    tax_put(rb.f1040_l64, l64);
    tax_put(rb.f1040_l61, l61);
    tax_put(rb.f1040_l62, l62);

    // Copies the flag globals into the return as "1" or "0". It belongs after the choice of
    // deduction, which may have just changed three of them.
    if (opt.write_print_flags) {
        form_set_text(rb.f2106_print_flag, tax_print_2106 ? "1" : "0");
        form_set_text(rb.f3903_print_flag, tax_print_3903 ? "1" : "0");
        form_set_text(rb.f4684_print_flag, tax_print_4684 ? "1" : "0");
        form_set_text(rb.f2441_print_flag, tax_print_2441 ? "1" : "0");
        form_set_text(rb.eic_print_flag, tax_print_eic ? "1" : "0");
    }
    form_set_text(rb.f1040_text_600, "600");

    follow_sch_b(rb.f1040_l8a, rb.sb_l4, tax_amt(rb.f1040_l8a), sb_l4_before);
    follow_sch_b(rb.f1040_l9, rb.sb_l10, tax_amt(rb.f1040_l9), sb_l10_before);
#undef TAX_BOX
}

void tax_compute_1040() { tax_compute_1040_on(form_return, TAX_1040_MAIN); }
