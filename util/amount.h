// The amount of a field, in one place: the check of a typed amount, the reader of a slot's
// figure, the rounding to whole dollars and the writer of a slot's figure.
//
//   util_is_amount_text(text)      the check of an amount field (page editors): every character a
//                                  blank, '-', '.' or a digit, and the number the text begins with
//                                  well formed: blanks, an optional '-', digits with at most one
//                                  '.' among them, up to the first blank behind it or the end.
//                                  What follows that blank is not looked at further: "2600   600"
//                                  reads 2600. "12-5", "1.2.3", "-", "." and "12abc" are not
//                                  amounts; "" is.
//   util_parse_amount(text, n)     the figure as the DOS atof reads it, C locale, on the first n
//                                  bytes (or to the NUL): blanks, an optional sign, digits with at
//                                  most one '.'; reading stops at the first other character; no
//                                  exponent, hex, "inf" or "nan". An empty text, a FIELD_FILL run
//                                  or a text that does not start with a number reads 0.
//   util_slot_amount(slot)         the same on a whole slot
//   util_round_dollars(x)          whole dollars: a fraction above 0.494 in size (tested on the
//                                  single-precision value) rounds away from zero. Results saturate
//                                  at +-999,999,999; a NaN gives 0.
//   util_set_amount(slot, dollars) decimal text right-justified in 10; the slot's bytes behind it
//                                  zeroed. 1 written, 0 refused when it does not fit (slot kept)
//   util_set_figure(slot, x)       util_round_dollars(x), then util_set_amount
#pragma once
#include <cstddef>
#include <cstdint>

int16_t util_is_amount_text(const char* text);

double util_parse_amount(const char* text, std::size_t n);
template <std::size_t N>
double util_slot_amount(const char (&slot)[N]) {
  return util_parse_amount(slot, N);
}
inline double util_slot_amount(const char* slot, std::size_t size) {
  return util_parse_amount(slot, size);
}

enum { UTIL_DOLLARS_MAX = 999999999 };
int32_t util_round_dollars(float x);

int16_t util_set_amount(char* slot, std::size_t size, int32_t dollars);
int16_t util_set_figure(char* slot, std::size_t size, float x);
template <std::size_t N>
int16_t util_set_amount(char (&slot)[N], int32_t dollars) {
  return util_set_amount(slot, N, dollars);
}
template <std::size_t N>
int16_t util_set_figure(char (&slot)[N], float x) {
  return util_set_figure(slot, N, x);
}
