// The amount helpers of the computations (Form 1040, its forms and the schedules program's
// schedules): a slot read as a single-precision figure, a figure written as whole dollars, sums.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "records/slots.h"
#include "util/amount.h"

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
