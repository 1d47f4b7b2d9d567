// Amounts written and read back through the slot library: the whole-dollar text of every figure the
// computations write, and the reading of the texts they meet.
#include <gtest/gtest.h>

#include <cstring>

#include "records/slots.h"
#include "util/util.h"

namespace {

TEST(AmountText, FiguresAreWholeDollarsRightJustifiedInTen) {
  struct Case {
    float value;
    const char* text;
    // clang-format off
    } cases[] = {
        {0, "         0"},          {1, "         1"},          {-1, "        -1"},
        {12.49f, "        12"},     {12.5f, "        13"},     {-12.5f, "       -13"},
        {0.494f, "         0"},     {100.494f, "       101"},  {-99999, "    -99999"},
        {123456792.0f, " 123456792"}, {999999936.0f, " 999999936"}, {-999999936.0f, "-999999936"},
        {1e9f, " 999999999"},       {-3e12f, "-999999999"},
    };
  // clang-format on
  for (const Case& c : cases) {
    char slot[11];
    std::memset(slot, 'z', sizeof slot);
    ASSERT_EQ(util_set_figure(slot, c.value), 1) << c.value;
    EXPECT_STREQ(slot, c.text) << c.value;
    char back[11];
    std::memcpy(back, slot, sizeof back);
    EXPECT_EQ(util_slot_amount(back), double(util_round_dollars(c.value))) << c.value;
  }
}

TEST(AmountText, ATenDigitNegativeDoesNotFitASmallerSlot) {
  char slot[10] = "keep";
  EXPECT_EQ(util_set_amount(slot, -999999999), 0);
  EXPECT_STREQ(slot, "keep");
}

TEST(AmountText, ReadingStopsWhereTheNumberEnds) {
  struct Case {
    const char* text;
    double value;
    // clang-format off
    } cases[] = {
        {"", 0},           {"         0", 0}, {"      1200", 1200}, {"     -5000", -5000},
        {"12.75", 12.75},  {"  -0.5", -0.5},  {"__________", 0},    {"-", 0},
        {"   ", 0},        {"12abc", 12},     {"+40", 40},          {"1e5", 1},
        {"5   ", 5},       {"\t7", 7},        {"12.5.3", 12.5},     {"0x10", 0},
    };
  // clang-format on
  for (const Case& c : cases) {
    char slot[11] = {};
    std::strncpy(slot, c.text, sizeof slot - 1);
    EXPECT_EQ(util_slot_amount(slot), c.value) << "[" << c.text << "]";
  }
  char full[11];
  std::memset(full, '9', sizeof full);  // no NUL: read no further than the slot
  EXPECT_EQ(util_slot_amount(full), 99999999999.0);
}

}  // namespace

namespace {

TEST(ControlNumber, DecimalTextClampedToAShort) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"97", 97}, {"  123", 123},         {"-5", -5},
               {"+7", 7},  {"12abc", 12},          {"", 0},
               {"abc", 0}, {"99999999999", 32767}, {"-99999999", -32767}};
  for (const Case& c : cases) {
    char slot[11] = {};
    std::strncpy(slot, c.text, sizeof slot - 1);
    EXPECT_EQ(form_slot_control(slot), c.value) << "[" << c.text << "]";
  }
  char full[11];
  std::memset(full, '9', sizeof full);  // no NUL: read no further than the slot
  EXPECT_EQ(form_slot_control(full), 32767);
}

}  // namespace
