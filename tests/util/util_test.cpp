// Text checks, formatting, rounding and text cutting.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/pc.h"
#include "util/amount.h"
#include "util/util.h"

namespace {

// The expected value runs opposite to the other checks here: 0 accepts and 1 refuses. An empty
// text passes, and so does "123-45-6789x", since the character behind a complete number does not
// count against it. The blank form of underscores is refused.
TEST(UtilChecks, SocialSecurityNumbers) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"123-45-6789", 0},  {"123/45/6789", 0}, {"", 0},
      {"123-45-6789x", 0}, {"123-456-789", 1}, {"___________", 1},
      {"123-45-678", 1},   {"12a-45-6789", 1}, {"123 45 6789", 1},
  };
  for (auto& c : cases) EXPECT_EQ(util_check_ssn(c.text), c.expected) << c.text;
}

// Here 1 accepts. Only the shape is judged, not the calendar, so "99/99/99" passes. A one-digit
// year passes behind a two-digit month and day ("12/25/9") but not in "1/25/9" or "1/2/9", and a
// four-digit year is refused.
TEST(UtilChecks, Dates) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"12/31/92", 1}, {"12-31-92", 1}, {"1/2/92", 1},   {"1/25/92", 1},  {"12/5/92", 1},
      {" 1/ 2/92", 1}, {"12/25/9", 1},  {"99/99/99", 1}, {"", 1},         {"1/2/1992", 0},
      {"1/2/9a", 0},   {"12/31", 0},    {"1/2/9", 0},    {"1/25/9", 0},   {"1234/5/", 0},
      {"1//9999", 0},  {"12/31/9/", 0}, {"________", 0}, {"ab/cd/ef", 0},
  };
  // The quotes in the failure message make leading blanks and the empty text visible.
  for (auto& c : cases) EXPECT_EQ(util_check_date(c.text), c.expected) << '"' << c.text << '"';
}

// Either '/' or '-' ends a part, blanks are dropped, and a part keeps at most three characters:
// "1234/5/" gives "123", "5" and "". A fourth part, as in "5/6/7/8", is ignored.
TEST(UtilChecks, SplitDateBoundsItsParts) {
  struct Case {
    const char* text;
    const char* m;
    const char* d;
    const char* y;
  } cases[] = {
      {"12/31/92", "12", "31", "92"}, {" 1- 2-92", "1", "2", "92"}, {"1234/5/", "123", "5", ""},
      {"1//9999", "1", "", "999"},    {"5/6/7/8", "5", "6", "7"},   {"7", "7", "", ""},
  };
  for (auto& c : cases) {
    // Guard bytes behind each part catch any write beyond its room.
    char m[UTIL_DATE_PART_SIZE + 4], d[UTIL_DATE_PART_SIZE + 4], y[UTIL_DATE_PART_SIZE + 4];
    std::memset(m, '#', sizeof m);
    std::memset(d, '#', sizeof d);
    std::memset(y, '#', sizeof y);
    util_split_date(c.text, m, d, y);
    EXPECT_STREQ(m, c.m) << c.text;
    EXPECT_STREQ(d, c.d) << c.text;
    EXPECT_STREQ(y, c.y) << c.text;
    // The bytes below UTIL_DATE_PART_SIZE belong to the part itself, so the guard check starts
    // right behind them.
    for (int i = UTIL_DATE_PART_SIZE; i < UTIL_DATE_PART_SIZE + 4; ++i) {
      EXPECT_EQ(m[i], '#') << c.text;
      EXPECT_EQ(d[i], '#') << c.text;
      EXPECT_EQ(y[i], '#') << c.text;
    }
  }
  // An empty text and an unfilled date field must leave all three parts as they were, so a
  // caller's preset values survive. The parts are checked once after both calls, as a write by
  // either would show.
  char m[4] = "aa", d[4] = "bb", y[4] = "cc";
  util_split_date("", m, d, y);
  util_split_date("__/__/__", m, d, y);
  EXPECT_STREQ(m, "aa");
  EXPECT_STREQ(d, "bb");
  EXPECT_STREQ(y, "cc");
}

// Both character checks look at which characters occur, not at their order, and an empty text
// counts as numeric.
TEST(UtilChecks, NumericAndDateCharacters) {
  EXPECT_EQ(util_is_numeric_text(""), 1);
  EXPECT_EQ(util_is_numeric_text(" -12.5 "), 1);
  EXPECT_EQ(util_is_numeric_text("1 000"), 1);  // the loose form: characters only
  EXPECT_EQ(util_is_numeric_text("12/5"), 0);
  EXPECT_EQ(util_is_numeric_text("12a"), 0);
  EXPECT_EQ(util_is_date_text("12/5-92"), 1);
  EXPECT_EQ(util_is_date_text("12/5x"), 0);
  // Only the first character decides, in either case: "X " is checked, " X" is not.
  EXPECT_EQ(util_is_checked("x"), 1);
  EXPECT_EQ(util_is_checked("X "), 1);
  EXPECT_EQ(util_is_checked(" X"), 0);
  EXPECT_EQ(util_is_checked(""), 0);
}

// An amount field's text: numeric characters only, and the number it begins with well formed up
// to the first blank behind it (what follows is the rest of an older figure).
TEST(UtilChecks, AmountsAreTheNumberTheTextBeginsWith) {
  // clang-format off
  const char* good[] = {"",      "    ",      "0",          "1200",   "  -1200  ", "12.50", ".5",
                        "12.",   "-0.75",     "2600   600", "5     1234", "12 -5", "1 000", "1 2.3.4"};
  // clang-format on
  // clang-format off
  const char* bad[] = {"12-5", "1.2.3", "-", ".", "--5", "- 5", "5-", "1a", "+5", "1,000",
                       "1.2.3 4", "12 5a", "48,250", "12abc", "-."};
  // clang-format on
  for (const char* t : good) EXPECT_EQ(util_is_amount_text(t), 1) << '"' << t << '"';
  // "12 5a" belongs here although its leading number is well formed: the character check covers
  // the whole text, including what follows the first blank. That is why "12 -5" passes and "12 5a"
  // does not.
  for (const char* t : bad) EXPECT_EQ(util_is_amount_text(t), 0) << '"' << t << '"';
}

// The helpers pad in place, so the buffer needs room for the full width and the NUL. A text
// already as wide as the field, or wider, is left alone, never cut: nine digits pass through
// util_pad_left8 unchanged.
TEST(UtilPad, RightJustifies) {
  char t[16];
  std::strcpy(t, "123");
  util_pad_left10(t);
  EXPECT_STREQ(t, "       123");
  std::strcpy(t, "1234567890");
  util_pad_left10(t);
  EXPECT_STREQ(t, "1234567890");
  // Empty input is where the helpers differ: util_pad_left10 keeps it empty, while the 9 and 8
  // forms turn it into a full run of blanks.
  std::strcpy(t, "");
  util_pad_left10(t);
  EXPECT_STREQ(t, "");
  std::strcpy(t, "");
  util_pad_left9(t);
  EXPECT_STREQ(t, "         ");
  std::strcpy(t, "-5");
  util_pad_left9(t);
  EXPECT_STREQ(t, "       -5");
  std::strcpy(t, "");
  util_pad_left8(t);
  EXPECT_STREQ(t, "        ");
  std::strcpy(t, "123456789");
  util_pad_left8(t);
  EXPECT_STREQ(t, "123456789");
}

class UtilFormat : public ::testing::Test {
 protected:
  void SetUp() override { pc_test_reset(); }
};

// A figure too wide for its field comes out as zeros in the field's own layout, together with one
// bell. A NaN is treated the same way.
TEST_F(UtilFormat, MoneyAndRates) {
  struct Case {
    void (*format)(float, char*, size_t);
    float x;
    const char* expected;
    bool bell;
    // clang-format off
  } cases[] = {
      {util_format_money10, 0.0f, "      0.00", false},
      {util_format_money10, 1234.5f, "   1234.50", false},
      {util_format_money10, 9999999.99f, "0000000.00", true},   // the float is 10000000
      {util_format_money10, -999999.0f, "-999999.00", false},
      {util_format_money10, -12.5f, "    -12.50", false},
      {util_format_money10, -9999999.0f, "0000000.00", true},   // would need 11 characters
      {util_format_money10, -1e9f, "0000000.00", true},
      {util_format_money10, NAN, "0000000.00", true},
      {util_format_money9, 0.3f, "     0.30", false},
      {util_format_money9, 999999.0f, "999999.00", false},
      {util_format_money9, 999999.99f, "000000.00", true},
      {util_format_money9, 1000000.0f, "000000.00", true},
      {util_format_money9, -99999.99f, "-99999.99", false},
      {util_format_money9, -999999.0f, "000000.00", true},
      {util_format_rate10, 0.0765f, "    0.0765", false},
      {util_format_rate10, 100000.0f, "00000.0000", true},
      {util_format_rate9, 0.0765f, "   0.0765", false},
      {util_format_rate9, 1.25f, "   1.2500", false},
      {util_format_rate9, 10000.0f, "0000.0000", true},
      {util_format_rate9, -5000.0f, "0000.0000", true},
  };
  // clang-format on
  for (auto& c : cases) {
    char out[20];
    std::memset(out, '#', sizeof out);
    // The size is the field width plus the NUL: 10 for the nine-wide formats, 11 for the ten-wide
    // ones. The size also decides what fits, so a larger one here would change the expected
    // results.
    size_t size = c.format == util_format_money9 || c.format == util_format_rate9 ? 10 : 11;
    // The bell counter is cumulative over the cases, so each case compares the difference.
    int before = pc_test_bells();
    c.format(c.x, out, size);
    EXPECT_STREQ(out, c.expected) << c.x;
    EXPECT_EQ(pc_test_bells() - before, c.bell ? 1 : 0) << c.x;
    // Everything behind the stated size must still hold the fill, on the overflow path as well.
    EXPECT_EQ(std::string(out + size, sizeof out - size), std::string(sizeof out - size, '#'));
  }
}

// "-9999999.00" takes 11 characters and the NUL, so it fits these 12 bytes, while the table above
// expects zeros for the same value in 11.
TEST_F(UtilFormat, LargerBufferShowsTheLongNegative) {
  char out[12];
  util_format_money10(-9999999.0f, out, sizeof out);
  EXPECT_STREQ(out, "-9999999.00");
  char small[4];
  util_format_money10(1.0f, small, sizeof small);
  EXPECT_STREQ(small, "000");  // the zeros, cut to the buffer
}

// The limit is a fraction of 0.494, not one half, and float precision decides the near cases:
// 0.494f lies just below 0.494 and gives 0, while 100.494f is stored as about 100.494003 and gives
// 101. Infinities saturate.
TEST(UtilRound, Dollars) {
  struct Case {
    float x;
    int32_t expected;
  } cases[] = {
      {12.49f, 12},
      {12.50f, 13},
      {12.4945f, 13},
      {0.494f, 0},
      {100.494f, 101},
      {-12.49f, -12},
      {-12.50f, -13},
      {-0.6f, -1},
      {3.0f, 3},
      {0.0f, 0},
      {-0.0f, 0},
      {0.495f, 1},
      {-100.494f, -101},
      {123456.7f, 123457},
      {999999999.0f, 999999999},
      {1e12f, 999999999},
      {-1e12f, -999999999},
      {INFINITY, 999999999},
      {-INFINITY, -999999999},
      {NAN, 0},
      {16777216.0f, 16777216},
  };
  for (auto& c : cases) EXPECT_EQ(util_round_dollars(c.x), c.expected) << c.x;
}

// Even 0.0001 goes up to 1, whole values stay, and negatives move toward zero: -1.5 gives -1.
TEST(UtilRound, UpIsACeilingForAnyFraction) {
  struct Case {
    float x;
    float expected;
  } cases[] = {
      {2.005f, 3.0f},  {2.02f, 3.0f}, {4.0f, 4.0f},   {1.9f, 2.0f},
      {0.0001f, 1.0f}, {0.0f, 0.0f},  {-1.5f, -1.0f}, {2.0f, 2.0f},
  };
  for (auto& c : cases) EXPECT_EQ(util_round_up(c.x), c.expected) << c.x;
}

// The result is the zero-based position of the first match, or -1. An empty search text matches at
// 0.
TEST(UtilText, FindNocase) {
  EXPECT_EQ(util_find_nocase("new.x92", "NEW"), 0);
  EXPECT_EQ(util_find_nocase("NEW.X92", "x9"), 4);
  EXPECT_EQ(util_find_nocase("NE", "NEW"), -1);
  EXPECT_EQ(util_find_nocase("abc", "d"), -1);
  EXPECT_EQ(util_find_nocase("abc", ""), 0);
  // '[' and '{' differ by the same single bit as an upper and lower case letter, so folding by
  // that bit alone would wrongly match them.
  EXPECT_EQ(util_find_nocase("a[c", "A{C"), -1);  // only letters fold
}

// Taking moves characters: what lands in part is removed from text. The last argument is the room
// in part, NUL included.
TEST(UtilText, TakeLeftAndRight) {
  char text[16] = "ABCDEF", part[16];
  util_take_left(part, text, 3, sizeof part);
  EXPECT_STREQ(part, "ABC");
  EXPECT_STREQ(text, "DEF");
  std::strcpy(text, "ABCDEF");
  util_take_right(part, text, 2, sizeof part);
  EXPECT_STREQ(part, "EF");
  EXPECT_STREQ(text, "ABCD");

  // Asking for more than there is differs by side: the left form takes the whole text, the right
  // form takes nothing and leaves part empty.
  std::strcpy(text, "ABC");
  util_take_left(part, text, 10, sizeof part);
  EXPECT_STREQ(part, "ABC");
  EXPECT_STREQ(text, "");
  std::strcpy(text, "ABC");
  util_take_left(part, text, 0, sizeof part);
  EXPECT_STREQ(part, "");
  EXPECT_STREQ(text, "ABC");
  util_take_right(part, text, 4, sizeof part);
  EXPECT_STREQ(part, "");
  EXPECT_STREQ(text, "ABC");
  // A negative count must not touch the text either.
  util_take_right(part, text, -1, sizeof part);
  EXPECT_STREQ(text, "ABC");

  // Room for two characters and the NUL. From the left, a request for 5 moves just "AB" and the
  // rest stays in text, so no character is lost.
  char tiny[3];
  std::strcpy(text, "ABCDEF");
  util_take_left(tiny, text, 5, sizeof tiny);  // only what fits moves
  EXPECT_STREQ(tiny, "AB");
  EXPECT_STREQ(text, "CDEF");
  util_take_right(tiny, text, 3, sizeof tiny);  // cannot hold 3: nothing moves
  EXPECT_STREQ(tiny, "");
  EXPECT_STREQ(text, "CDEF");
}

TEST(UtilText, SubstringAndTrim) {
  char part[8] = "keep";
  // A negative start leaves the destination untouched, whereas a start behind the end, as with 9
  // below, empties it.
  util_substring("ABCDEF", part, -1, 2, sizeof part);
  EXPECT_STREQ(part, "keep");
  util_substring("ABCDEF", part, 2, 3, sizeof part);
  EXPECT_STREQ(part, "CDE");
  util_substring("ABCDEF", part, 4, 10, sizeof part);
  EXPECT_STREQ(part, "EF");
  util_substring("ABCDEF", part, 9, 2, sizeof part);
  EXPECT_STREQ(part, "");
  // Twelve characters are asked for, but eight bytes hold seven and the NUL.
  util_substring("ABCDEFGHIJKL", part, 0, 12, sizeof part);
  EXPECT_STREQ(part, "ABCDEFG");

  char t[16] = "   abc  ";
  util_trim_left(t);
  EXPECT_STREQ(t, "abc  ");
  util_trim_right(t);
  EXPECT_STREQ(t, "abc");
  // An empty text has no last character, so the backward scan must stop before it begins.
  char e[2] = "";
  util_trim_right(e);
  EXPECT_STREQ(e, "");
  // A text of blanks only trims down to nothing, with the scan ending at the NUL.
  char b[4] = "   ";
  util_trim_left(b);
  EXPECT_STREQ(b, "");
}

}  // namespace

// Both texts must end together: "4684" is a mere prefix of "4684p" and does not match, whichever
// of the two is longer.
TEST(UtilEqualNocase, WholeTextsFoldedOnly) {
  EXPECT_EQ(util_equal_nocase("4684P", "4684p"), 1);
  EXPECT_EQ(util_equal_nocase("sch d", "Sch D"), 1);
  EXPECT_EQ(util_equal_nocase("4684", "4684p"), 0);
  EXPECT_EQ(util_equal_nocase("PRT.TMP2", "prt.tmp"), 0);
  EXPECT_EQ(util_equal_nocase("", ""), 1);
}
