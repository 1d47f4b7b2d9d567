// Text checks, formatting and rounding.
#include "util/util.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/pc.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_separator(char c) { return c == '/' || c == '-'; }
char fold(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Pattern letters: D = digit or blank, S = date separator.
bool matches(const char* text, const char* pattern) {
  // A text shorter than the pattern fails at its NUL, before anything beyond it is read.
  for (size_t i = 0; pattern[i] != 0; ++i) {
    char c = text[i];
    if (c == 0) return false;
    if (pattern[i] == 'D' && !(is_digit(c) || c == ' ')) return false;
    if (pattern[i] == 'S' && !is_separator(c)) return false;
  }
  return true;
}

bool all_in(const char* text, const char* allowed) {
  for (size_t i = 0; text[i] != 0; ++i)
    if (std::strchr(allowed, text[i]) == nullptr) return false;
  return true;
}

void pad_left(char* text, size_t width, bool pad_empty) {
  size_t len = std::strlen(text);
  if (len > width) return;
  if (len == 0 && !pad_empty) return;
  size_t shift = width - len;
  // The ranges can overlap, hence memmove; the NUL is not moved but set at text[width] last. In
  // width 10, "12.50" moves up five places behind five blanks.
  std::memmove(text + shift, text, len);
  std::memset(text, ' ', shift);
  text[width] = 0;
}


}  // namespace

void util_bell() { pc_dos_putch(7); }

int16_t util_check_ssn(const char* text) {
  if (text[0] == 0) return 0;
  static const char shape[] = "ddd-dd-dddd";
  for (size_t i = 0; shape[i] != 0; ++i) {
    char c = text[i];
    if (c == 0) return 1;
    if (shape[i] == 'd' ? !is_digit(c) : !is_separator(c)) return 1;
  }
  return 0;
}

int16_t util_date_part_value(const char* part) {
  int n = 0;
  for (size_t i = 0; is_digit(part[i]) && n < 10000; ++i) n = n * 10 + (part[i] - '0');
  return int16_t(n);
}

void util_split_date(const char* text, char* month, char* day, char* year) {
  // The three buffers are left untouched here, so a caller that reads them afterwards must fill
  // them first, as util_check_date does.
  if (text[0] == 0 || text[0] == FIELD_FILL) return;
  char* parts[3] = {month, day, year};
  size_t pos = 0;
  for (int p = 0; p < 3; ++p) {
    size_t n = 0;
    while (text[pos] != 0 && !is_separator(text[pos])) {
      // Blanks are dropped and characters past the third are skipped, but pos still moves on to
      // the separator: "1/ 5/98" gives "1", "5" and "98".
      if (text[pos] != ' ' && n < UTIL_DATE_PART_MAX) parts[p][n++] = text[pos];
      ++pos;
    }
    parts[p][n] = 0;
    if (is_separator(text[pos])) ++pos;
  }
}

int16_t util_check_date(const char* text) {
  size_t len = std::strlen(text);
  if (len == 0) return 1;
  int separators = 0;
  for (size_t i = 0; i < len; ++i)
    if (is_separator(text[i])) ++separators;
  if (separators != 2 || len < 6) return 0;
  if (len == 8) return matches(text, "DDSDDSDD") ? 1 : 0;
  char month[UTIL_DATE_PART_SIZE] = "", day[UTIL_DATE_PART_SIZE] = "",
       year[UTIL_DATE_PART_SIZE] = "";
  util_split_date(text, month, day, year);
  int m = util_date_part_value(month), d = util_date_part_value(day);
  // For other lengths the values of month and day choose the shape: 1/15/98 gives 1 and 15 and
  // must match DSDDSDD, while 12/5/98 goes to DDSDSDD.
  if (m <= 9 && d >= 10) return matches(text, "DSDDSDD") ? 1 : 0;
  if (m <= 9) return matches(text, "DSDSDD") ? 1 : 0;
  if (d <= 9) return matches(text, "DDSDSDD") ? 1 : 0;
  return 1;
}

int16_t util_is_numeric_text(const char* text) { return all_in(text, " -.0123456789") ? 1 : 0; }

int16_t util_is_date_text(const char* text) { return all_in(text, " -./0123456789") ? 1 : 0; }

int16_t util_is_checked(const char* text) { return (text[0] == 'x' || text[0] == 'X') ? 1 : 0; }

void util_pad_left10(char* text) {
  if (std::strlen(text) > 9) return;
  pad_left(text, 10, false);
}
void util_pad_left9(char* text) { pad_left(text, 9, true); }
void util_pad_left8(char* text) { pad_left(text, 8, true); }

int16_t util_format_fixed(float x, const UtilFixedFormat& f, char* out, size_t size) {
  if (size == 0) return 0;
  // f.width must be below 64, because pad_left puts the NUL at buffer[f.width].
  char buffer[64];
  bool taken = std::isfinite(x) && double(x) >= f.lower && double(x) <= f.upper;
  if (taken) {
    int n = std::snprintf(buffer, sizeof buffer, f.format, double(x));
    if (f.wider_refused) {
      taken = n >= 0 && size_t(n) <= f.width;
      if (taken) pad_left(buffer, f.width, true);
    } else {
      pad_left(buffer, f.width, true);
      // pad_left leaves a wider text as it is, and it may still be taken: -9999999 in money10
      // prints as the 11 characters -9999999.00, which need a size of 12 or more.
      taken = std::strlen(buffer) < size;
    }
  }
  if (!taken) {
    util_bell();
    std::snprintf(buffer, sizeof buffer, "%s", f.zeros);
  }
  std::snprintf(out, size, "%s", buffer);
  return taken ? 1 : 0;
}

// The zeros are as long as the field is wide, so a refused figure keeps the column. The format's
// own minimum is smaller and pad_left does the rest: 12.5 prints in 7 characters, then gets three
// more blanks.
static const UtilFixedFormat MONEY10 = {"%7.2f", 10, -9999999.99, 9999999.99, "0000000.00", false};
static const UtilFixedFormat MONEY9 = {"%6.2f", 9, -999999.99, 999999.99, "000000.00", false};
static const UtilFixedFormat RATE10 = {"%5.4f", 10, -99999.9999, 99999.9999, "00000.0000", false};
static const UtilFixedFormat RATE9 = {"%4.4f", 9, -9999.9999, 9999.9999, "0000.0000", false};

void util_format_money10(float x, char* out, size_t size) {
  util_format_fixed(x, MONEY10, out, size);
}
void util_format_money9(float x, char* out, size_t size) {
  util_format_fixed(x, MONEY9, out, size);
}
void util_format_rate10(float x, char* out, size_t size) {
  util_format_fixed(x, RATE10, out, size);
}
void util_format_rate9(float x, char* out, size_t size) { util_format_fixed(x, RATE9, out, size); }

float util_round_up(float x) {
  if (std::isnan(x)) return 0.0f;
  float t = std::trunc(x);
  float f = x - t;
  // For a negative x, f is zero or below, so -2.5 gives -2. An infinity makes f a NaN, which fails
  // the test, and comes back unchanged.
  return f > 0.0f ? t + 1.0f : t;
}

int16_t util_find_nocase(const char* text, const char* sought) {
  size_t text_len = std::strlen(text), sought_len = std::strlen(sought);
  if (sought_len > text_len) return -1;
  // Positions stop at 32767, the largest int16_t. An empty sought text is found at 0.
  for (size_t start = 0; start + sought_len <= text_len && start <= 32767; ++start) {
    size_t i = 0;
    while (i < sought_len && fold(text[start + i]) == fold(sought[i])) ++i;
    if (i == sought_len) return int16_t(start);
  }
  return -1;
}

void util_take_left(char* part, char* text, int16_t n, size_t part_size) {
  if (part_size == 0) return;
  part[0] = 0;
  if (n <= 0) return;
  size_t len = std::strlen(text);
  size_t k = size_t(n) < len ? size_t(n) : len;
  // Cut before copying, so that text loses only what part received: with part_size 3, taking 3
  // from ABCDE gives AB and leaves CDE.
  if (k > part_size - 1) k = part_size - 1;
  std::memcpy(part, text, k);
  part[k] = 0;
  std::memmove(text, text + k, len - k + 1);
}

void util_take_right(char* part, char* text, int16_t n, size_t part_size) {
  if (part_size == 0) return;
  part[0] = 0;
  size_t len = std::strlen(text);
  // Unlike util_take_left, this takes all n characters or none. The sign is tested first, as a
  // negative n cast to size_t would be huge.
  if (n <= 0 || len < size_t(n) || size_t(n) > part_size - 1) return;
  std::memcpy(part, text + len - size_t(n), size_t(n) + 1);
  text[len - size_t(n)] = 0;
}

void util_substring(const char* text, char* part, int16_t start, int16_t n, size_t part_size) {
  if (start < 0 || part_size == 0) return;
  part[0] = 0;
  size_t len = std::strlen(text);
  if (size_t(start) >= len || n <= 0) return;
  // Starts as what is left after start, then shrinks to n and to the room in part: start 4 and n 5
  // in ABCDEF give EF.
  size_t k = len - size_t(start);
  if (size_t(n) < k) k = size_t(n);
  if (k > part_size - 1) k = part_size - 1;
  std::memcpy(part, text + start, k);
  part[k] = 0;
}

void util_trim_left(char* text) {
  size_t i = 0;
  while (text[i] == ' ') ++i;
  if (i > 0) std::memmove(text, text + i, std::strlen(text + i) + 1);
}

void util_trim_right(char* text) {
  // The len test ends the loop on a text of blanks only, before text[-1] is read.
  size_t len = std::strlen(text);
  while (len > 0 && text[len - 1] == ' ') text[--len] = 0;
}

int16_t util_equal_nocase(const char* a, const char* b) {
  // With equal lengths only position 0 can be tried, so a find there means the whole texts match;
  // two empty texts are equal.
  return std::strlen(a) == std::strlen(b) && util_find_nocase(a, b) == 0;
}
