// print_field: stripping, justification by width, underline codes, reads bounded by the slot.
#include <gtest/gtest.h>

#include <string>

#include "hardcpy/print.h"

namespace {
// Six code bytes surround the body. The "-" is no hex digit, so it ends the \x1b escape.
std::string underlined(const std::string& body) { return "\x1b-1" + body + "\x1b-0"; }

struct FieldCase {
  const char* what;
  std::string stored;  // the slot's bytes (a NUL is added behind them when they leave room)
  std::size_t slot_size;
  int width;
  std::string body;
};

TEST(PrintField, BodiesByWidth) {
  // clang-format off
  const FieldCase cases[] = {
      {"four-digit amount", "1234", 11, 11, "      1234"},
      {"empty amount", "", 11, 11, "          "},
      {"amount of fill characters", "__________", 11, 11, "          "},
      {"ten-character amount unchanged", "1234567890", 11, 11, "1234567890"},
      {"right-justified amount as stored", "      -512", 11, 11, "      -512"},
      {"negative amount without blanks", "-512", 11, 11, "      -512"},
      {"amount-like type in a 10-byte slot", "PRIZE", 10, 11, "     PRIZE"},
      {"three-letter name, width 19", "Bob", 20, 19, "Bob               "},
      {"18-character name, width 19", "Abcdefghijklmnopqr", 20, 19, "Abcdefghijklmnopqr"},
      {"19-character name, width 19", "Abcdefghijklmnopqrs", 20, 19, "Abcdefghijklmnopqrs"},
      {"name cut to the width", "Abcdefghijklmnopqrs", 20, 14, "Abcdefghijklmn"},
      {"marked box", "X", 2, 2, "X"},
      {"empty box", "", 2, 2, " "},
      {"fill dropped inside a text", "__ab_", 6, 6, "ab   "},
      {"empty text, width 51", "", 51, 51, std::string(50, ' ')},
      {"width wider than the slot reads only the slot", "12", 3, 4, "12 "},
      {"full slot without NUL is read no further", "123", 3, 4, "123"},
  };
  // clang-format on
  for (const FieldCase& c : cases) {
    // The slot's bytes are followed by a neighbour that must never be printed.
    std::string bytes = c.stored;
    if (bytes.size() < c.slot_size) bytes.push_back('\0');
    bytes.resize(c.slot_size, '\0');
    bytes += "NEIGHBOUR";
    EXPECT_EQ(print_field(bytes.c_str(), c.slot_size, static_cast<std::int16_t>(c.width)),
              underlined(c.body))
        << c.what;
  }
}

TEST(PrintField, LeavesTheStoredTextAlone) {
  char slot[11] = "42";
  EXPECT_EQ(print_field(slot, sizeof slot, 11), underlined("        42"));
  EXPECT_STREQ(slot, "42");
  EXPECT_EQ(print_field(slot, sizeof slot, 6), underlined("42   "));
}
}  // namespace
