// The amount of a field: check, reader, rounding and writer.
#include "util/amount.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "util/util.h"

namespace {

// A plain range test is independent of the locale and takes negative char values, which
// std::isdigit does not.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_c_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A slot filled to its last byte has no NUL, so the size bounds the scan.
std::size_t text_length(const char* text, std::size_t size) {
  std::size_t n = 0;
  while (n < size && text[n] != '\0') ++n;
  return n;
}

}  // namespace

int16_t util_is_amount_text(const char* text) {
  // This covers the whole text; the loop below stops at the first blank behind the number.
  if (!util_is_numeric_text(text)) return 0;
  size_t i = 0;
  while (text[i] == ' ') ++i;
  if (text[i] == 0) return 1;
  if (text[i] == '-') ++i;
  int digits = 0, points = 0;
  for (; text[i] != 0 && text[i] != ' '; ++i) {
    if (text[i] == '.') {
      if (++points > 1) return 0;
    } else if (is_digit(text[i])) {
      ++digits;
    } else {
      return 0;
    }
  }
  // Without a digit, "-", "." and "-." would pass.
  return digits > 0 ? 1 : 0;
}

double util_parse_amount(const char* text, std::size_t n) {
  std::size_t len = text_length(text, n);
  std::size_t i = 0;
  while (i < len && is_c_space(text[i])) ++i;
  bool negative = false;
  if (i < len && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  std::size_t start = i;
  // Whole dollars, the common case, without the general conversion.
  {
    std::size_t j = i;
    // Eighteen digits always fit an int64_t. A longer run leaves a digit at j, and a '.' may start
    // a fraction; both go on to the general conversion.
    int64_t whole = 0;
    while (j < len && j - start < 18 && is_digit(text[j])) whole = whole * 10 + (text[j++] - '0');
    if (j > start && (j == len || (!is_digit(text[j]) && text[j] != '.')))
      return negative ? -double(whole) : double(whole);
  }
  std::size_t digits = 0;
  bool point = false;
  while (i < len) {
    if (is_digit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (digits == 0) return 0.0;
  double value = 0.0;
  // The sign was skipped above because from_chars accepts no '+'. A value out of range reads 0.
  auto result = std::from_chars(text + start, text + i, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return 0.0;
  return negative ? -value : value;
}

int32_t util_round_dollars(float x) {
  if (x == 0.0f || std::isnan(x)) return 0;
  // 999,999,999 is not a float: the nearest, 1e9, already lies beyond it.
  if (x >= float(UTIL_DOLLARS_MAX)) return UTIL_DOLLARS_MAX;
  if (x <= -float(UTIL_DOLLARS_MAX)) return -UTIL_DOLLARS_MAX;
  // Both limits are behind us, so the cast to int32_t below cannot overflow. The subtraction is
  // exact, and comparing as double keeps 0.494 from being rounded to a float first.
  float t = std::trunc(x);
  float f = x - t;
  int32_t whole = int32_t(t);
  if (x > 0.0f) return double(f) > 0.494 ? whole + 1 : whole;
  return double(f) < -0.494 ? whole - 1 : whole;
}

int16_t util_set_amount(char* slot, std::size_t size, int32_t dollars) {
  // Decimal digits from the right, then the sign, then blanks up to 10 characters.
  char text[16];
  std::size_t i = sizeof text - 1;
  text[i] = '\0';
  // Widening before the negation keeps the lowest int32_t, which has no positive counterpart, well
  // defined.
  uint32_t n = dollars < 0 ? uint32_t(-int64_t(dollars)) : uint32_t(dollars);
  do {
    text[--i] = char('0' + n % 10);
    n /= 10;
  } while (n != 0);
  if (dollars < 0) text[--i] = '-';
  while (sizeof text - 1 - i < 10) text[--i] = ' ';
  std::size_t len = sizeof text - 1 - i;
  // The NUL needs a byte too: a ten-character text requires a slot of at least 11. Nothing has
  // been written yet, so a refusal leaves the slot intact.
  if (size == 0 || len >= size) return 0;
  std::memcpy(slot, text + i, len);
  std::memset(slot + len, 0, size - len);
  return 1;
}

int16_t util_set_figure(char* slot, std::size_t size, float x) {
  return util_set_amount(slot, size, util_round_dollars(x));
}
