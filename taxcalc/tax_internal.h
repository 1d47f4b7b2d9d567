// Slot reads and writes of the computations, and the working values that one computation reads
// from another. Private to the tax computation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "records/records.h"
#include "records/slots.h"
#include "util/util.h"
#include "taxcalc/taxcalc.h"

// An amount slot read as a single-precision figure (empty, FIELD_FILL or no number: 0).
template <std::size_t N>
inline float tax_amt(const char (&slot)[N]) {
    return static_cast<float>(util_slot_amount(slot));
}

// An amount written as whole dollars (util_round_dollars, saturating at +-999,999,999),
// right-justified in 10; every amount slot holds 11 bytes, so it always fits.
template <std::size_t N>
inline void tax_put(char (&slot)[N], float value) {
    static_assert(N >= 11, "an amount needs an 11-byte slot");
    util_set_figure(slot, value);
}

// The sum of single-precision figures, added left to right in double precision and rounded to
// single precision once.
inline float tax_sum(std::initializer_list<float> figures) {
    double sum = 0;
    for (float x : figures) sum += x;
    return static_cast<float>(sum);
}

// x, or 0 when x is not above 0.
inline float tax_not_below_zero(float x) { return x > 0 ? x : 0; }

template <std::size_t N>
inline void tax_put_box(char (&slot)[N], bool marked) {
    form_set_box(slot, marked ? 1 : 0);
}

// Business and farm income of the last Form 1040 pass (read by the IRA worksheet).
extern float tax_w_business_income;
extern float tax_w_farm_income;

// Reset of each computation's working values (tax_reset_working_values calls them all).
void tax_reset_1040_values();
void tax_reset_ira_values();
void tax_reset_2441_values();
void tax_reset_eic_values();
