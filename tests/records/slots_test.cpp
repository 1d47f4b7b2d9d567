// The slot library: reading amounts, the blank test, bounded writes, boxes, clearing, cleaning.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "records/records.h"
#include "tests/support/record_fixture.h"

namespace {

// The text passes through an 11-byte slot, so a row can use at most ten characters; "-999999999"
// uses them all.
struct AmountCase {
  const char* text;
  double value;
};

// The reader skips leading blanks and tabs, takes one sign, digits and one point, and stops at the
// first character that does not belong. Exponents, hexadecimal and the words for infinity or
// not-a-number are not understood, so "1e5" gives 1 where strtod would give 100000. Text with no
// digit to read gives 0.
TEST(SlotAmount, ReadsAsTheDosConversionDoesInTheCLocale) {
  // clang-format off
  const AmountCase cases[] = {
      {"", 0},
      {"__________", 0},
      {"      1200", 1200},
      {"     -1200", -1200},
      {"+75", 75},
      {"12.50", 12.5},
      {".5", 0.5},
      {"5.", 5},
      {"  \t42", 42},
      {"12abc", 12},
      {"1 000", 1},
      {"12-5", 12},
      {"1.2.3", 1.2},
      {"12__", 12},
      {"-", 0},
      {".", 0},
      {"-.", 0},
      {"abc", 0},
      {"_12", 0},
      {"nan", 0},
      {"inf", 0},
      {"-inf", 0},
      {"INFINITY", 0},
      {"0x1A", 0},
      {"1e5", 1},
      {"2E3", 2},
      {"1,5", 1},
      {"--5", 0},
      {"+-5", 0},
      {"- 5", 0},
      {"999999999", 999999999},
      {"-999999999", -999999999},
  };
  // clang-format on
  for (const AmountCase& c : cases) {
    // The zeroed array keeps its eleventh byte as NUL, because strncpy copies ten at most and adds
    // none when the text fills them.
    char slot[11] = {};
    std::strncpy(slot, c.text, sizeof slot - 1);
    EXPECT_DOUBLE_EQ(util_slot_amount(slot), c.value) << '"' << c.text << '"';
  }
}

// With no NUL in the slot, the limit can only come from the array's own size. The second array
// lies directly behind the first, so a reader that ran on would return 12345678 instead of 1234.
TEST(SlotAmount, StopsAtTheEndOfASlotWithoutNul) {
  struct {
    char slot[4];
    char next[4];
  } r;
  std::memcpy(r.slot, "1234", 4);
  std::memcpy(r.next, "5678", 4);
  EXPECT_DOUBLE_EQ(util_slot_amount(r.slot), 1234);
  EXPECT_EQ(form_slot_length(r.slot), 4u);
  // The pointer form is told its width, and two bytes of "987" read as 98.
  EXPECT_DOUBLE_EQ(util_parse_amount("987", 2), 98);
}

// Blank means that nothing but the fill character stands before the first NUL or the end of the
// slot. A space is data here, so " " and "__ _" are not blank.
TEST(SlotBlank, NulOrFieldFillOnly) {
  const struct {
    const char* text;
    int blank;
    // clang-format off
    } cases[] = {
        {"", 1}, {"_", 1}, {"__________", 1}, {" ", 0}, {"_a", 0}, {"a_", 0}, {"__ _", 0}, {"0", 0},
    };
  // clang-format on
  for (const auto& c : cases) {
    char slot[11] = {};
    std::strncpy(slot, c.text, sizeof slot - 1);
    EXPECT_EQ(form_slot_blank(slot), c.blank) << '"' << c.text << '"';
  }
  char full[5];
  std::memset(full, FIELD_FILL, sizeof full);  // no NUL at all
  EXPECT_EQ(form_slot_blank(full), 1);
  // Changing only the last byte proves that the scan reaches the end of the slot and does not stop
  // one short.
  full[4] = 'A';
  EXPECT_EQ(form_slot_blank(full), 0);
  char after[3] = {'\0', 'J', 'O'};  // an emptied slot still holding old bytes
  EXPECT_EQ(form_slot_blank(after), 1);
}

// An amount takes ten characters and a NUL, padded on the left: 1200 gets six blanks, while
// -999999999 fills the width and gets none.
TEST(SlotWrites, AmountRightJustifiedInTen) {
  ReturnBlock r{};
  EXPECT_EQ(util_set_amount(r.f1040_l7, 1200), 1);
  EXPECT_STREQ(r.f1040_l7, "      1200");
  EXPECT_EQ(util_set_amount(r.f1040_l7, -5), 1);
  EXPECT_STREQ(r.f1040_l7, "        -5");
  EXPECT_EQ(util_set_amount(r.f1040_l7, 0), 1);
  EXPECT_STREQ(r.f1040_l7, "         0");
  EXPECT_EQ(util_set_amount(r.f1040_l7, -999999999), 1);
  EXPECT_STREQ(r.f1040_l7, "-999999999");
  // A figure is rounded to a whole number, and a half goes up in size: 1234.5 gives 1235, where
  // rounding to even would give 1234. -1234.49 is nearer to -1234.
  EXPECT_EQ(util_set_figure(r.f1040_l7, 1234.5f), 1);
  EXPECT_STREQ(r.f1040_l7, "      1235");
  EXPECT_EQ(util_set_figure(r.f1040_l7, -1234.49f), 1);
  EXPECT_STREQ(r.f1040_l7, "     -1234");
}

// The size check has to come before any write. A refused amount returns 0 and leaves the old "
// 1200" whole, not a shortened number that would still read as valid.
TEST(SlotWrites, AnAmountThatDoesNotFitIsRefusedAndTheSlotKept) {
  ReturnBlock r{};
  std::memset(r.f1040_l8a, 'Z', sizeof r.f1040_l8a);  // the neighbour, to see any overrun
  util_set_amount(r.f1040_l7, 1200);
  EXPECT_EQ(util_set_amount(r.f1040_l7, -1000000000), 0);  // 11 characters
  EXPECT_EQ(util_set_amount(r.f1040_l7, INT32_MIN), 0);
  EXPECT_STREQ(r.f1040_l7, "      1200");
  EXPECT_EQ(r.f1040_l8a[0], 'Z');
  // A slot narrower than 11: a short amount still fits, a longer one never becomes another number.
  EXPECT_EQ(util_set_amount(r.f2441_print_flag, 7), 0);  // "         7" needs 11 bytes
  EXPECT_EQ(r.f2441_print_flag[0], '\0');
  char wide[13] = {};
  // Ten is the least width, not the greatest: 11 characters and a NUL fit in 13 bytes, so the
  // number is written without padding.
  EXPECT_EQ(util_set_amount(wide, -1000000000), 1);
  EXPECT_STREQ(wide, "-1000000000");
}

// The result is 1 when the whole text fits and 0 when it is cut; a cut text is still stored and
// ends in NUL. Zeroing the rest matters because "JO" over "JONATHAN Q" would otherwise leave
// "NATHAN Q" behind the new end.
TEST(SlotWrites, TextIsCutToTheSlotAndZeroesWhatWasBehind) {
  ReturnBlock r{};
  std::memset(r.last_name, 'Z', sizeof r.last_name);
  EXPECT_EQ(form_set_text(r.first_name, "JONATHAN Q"), 1);
  EXPECT_EQ(form_set_text(r.first_name, "JO"), 1);
  EXPECT_STREQ(r.first_name, "JO");
  for (std::size_t i = 2; i < sizeof r.first_name; ++i) EXPECT_EQ(r.first_name[i], '\0') << i;
  EXPECT_EQ(form_set_text(r.first_name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 0);  // cut
  EXPECT_EQ(std::string(r.first_name), "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(r.last_name[0], 'Z');
  // The widest prefill of a section name (18 + 1 + 18) fits its 38-byte slot.
  FormSection2106 s{};
  EXPECT_EQ(form_set_text(s.f2106_name, "ABCDEFGHIJKLMNOPQR ABCDEFGHIJKLMNOPQR"), 1);
}

TEST(SlotWrites, CopyAndPointerForms) {
  ReturnBlock r{};
  form_set_text(r.ssn, "123-45-6789");
  EXPECT_EQ(form_copy_slot(r.eic_ssn, r.ssn), 1);
  EXPECT_STREQ(r.eic_ssn, "123-45-6789");
  // The flag slot has two bytes, so one character of the number and the NUL fit, and the copy
  // reports the cut with 0.
  EXPECT_EQ(form_copy_slot(r.sch_c_flag, r.ssn), 0);
  EXPECT_STREQ(r.sch_c_flag, "1");
  char* field = r.f1040_l9;  // a page field holds a pointer and a width
  // A plain pointer has lost the size of its array, so the caller passes the full width in bytes,
  // the NUL included.
  EXPECT_EQ(util_set_amount(field, 10 + 1, 77), 1);
  EXPECT_STREQ(r.f1040_l9, "        77");
  EXPECT_EQ(form_set_text(field, 3, "abc"), 0);
  EXPECT_STREQ(r.f1040_l9, "ab");
}

// The heading of a form from the return: "First Last" and the number, into blank slots only.
TEST(SlotWrites, AHeadingTakesTheNameAndNumberOfTheReturn) {
  // The rows below keep pointers into this string, so it must outlive them.
  const std::string fill(18, FIELD_FILL);
  const struct {
    const char* first;
    const char* last;
    const char* ssn;
    // The join decides what a lone last name is worth. With RET_NAME_FIRST_NEEDED a blank first
    // name leaves the heading empty although "LEE" is there; with RET_NAME_EITHER the heading
    // becomes "LEE". Slots full of fill count as blank on both sides, in the return and in the
    // heading.
    RetNameJoin join;
    const char* heading;  // the form's name slot before
    const char* name;
    const char* number;
    // clang-format off
    } cases[] = {
        {"ANN M", "LEE", "123-45-6789", RET_NAME_FIRST_NEEDED, "", "ANN M LEE", "123-45-6789"},
        {"ANN M", "LEE", "123-45-6789", RET_NAME_EITHER, "", "ANN M LEE", "123-45-6789"},
        {"ANN", fill.c_str(), "", RET_NAME_FIRST_NEEDED, "", "ANN", ""},
        {"", "LEE", "", RET_NAME_FIRST_NEEDED, "", "", ""},
        {fill.c_str(), "LEE", "", RET_NAME_EITHER, "", "LEE", ""},
        {fill.c_str(), fill.c_str(), fill.c_str(), RET_NAME_EITHER, "", "", ""},
        {"ANN", "LEE", "123-45-6789", RET_NAME_EITHER, fill.c_str(), "ANN LEE", "123-45-6789"},
        {"ANN", "LEE", "", RET_NAME_FIRST_NEEDED, "JOINT TRUST", "JOINT TRUST", ""},
    };
  // clang-format on
  const ReturnBlock saved = form_return;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.last + "/" + c.heading);
    // The prefill reads the global return, so each row starts from zeroes and later the saved copy
    // is put back for other tests.
    form_return = ReturnBlock{};
    form_set_text(form_return.first_name, c.first);
    form_set_text(form_return.last_name, c.last);
    form_set_text(form_return.ssn, c.ssn);
    FormSection2106 s{};
    form_set_text(s.f2106_name, c.heading);
    ret_prefill_heading(s.f2106_name, sizeof s.f2106_name, s.f2106_ssn, sizeof s.f2106_ssn, c.join);
    EXPECT_STREQ(s.f2106_name, c.name);
    EXPECT_STREQ(s.f2106_ssn, c.number);
  }
  // A heading without a name slot takes the number alone.
  form_set_text(form_return.first_name, "ANN");
  // The last row left the number empty, so it has to be set again here.
  form_set_text(form_return.ssn, "123-45-6789");
  SchPartC part{};
  ret_prefill_heading(nullptr, 0, part.sc_ssn, sizeof part.sc_ssn, RET_NAME_EITHER);
  EXPECT_STREQ(part.sc_ssn, "123-45-6789");
  form_return = saved;
}

// One test looks at the first character only, the other searches the slot: " x" is 0 for the first
// and 1 for the second.
TEST(SlotBoxes, FirstCharacterOrAnywhere) {
  const struct {
    const char* text;
    int first;
    int anywhere;
    // clang-format off
    } cases[] = {
        {"", 0, 0}, {"x", 1, 1}, {"X", 1, 1}, {" x", 0, 1}, {"_", 0, 0}, {"y", 0, 0}, {"ax", 0, 1},
    };
  // clang-format on
  for (const auto& c : cases) {
    char slot[4] = {};
    std::strncpy(slot, c.text, sizeof slot - 1);
    EXPECT_EQ(util_is_checked(slot), c.first) << c.text;
    EXPECT_EQ(sch_box_marked(slot), c.anywhere) << c.text;
  }
  struct {
    char box[2];
    char next[2];
  } r;
  std::memcpy(r.box, "ab", 2);  // no NUL: the test stays inside the slot
  std::memcpy(r.next, "xx", 2);
  EXPECT_EQ(sch_box_marked(r.box), 0);
  ReturnBlock b{};
  form_set_box(b.f1040_l38a_box, 1);
  EXPECT_STREQ(b.f1040_l38a_box, "X");
  form_set_box(b.f1040_l38a_box, 0);
  EXPECT_EQ(b.f1040_l38a_box[0], '\0');
  EXPECT_EQ(b.f1040_l38a_box[1], '\0');
}

TEST(SlotClear, ZeroesTheWholeSlotAndRecord) {
  ReturnBlock r{};
  form_set_text(r.first_name, "JONATHAN");
  form_clear_slot(r.first_name);
  for (char c : r.first_name) EXPECT_EQ(c, '\0');

  std::memset(&r, 'A', sizeof r);
  form_clear_record(r);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&r);
  for (std::size_t i = 0; i < sizeof r; ++i) ASSERT_EQ(p[i], 0) << i;

  // Bytes that are no slot are kept.
  FormSection4684 s;
  std::memset(&s, 'A', sizeof s);
  form_clear_record(s);
  EXPECT_EQ(std::string(s.unused_627, sizeof s.unused_627), std::string(11, 'A'));
  EXPECT_EQ(s.f4684_l10[0], '\0');
  EXPECT_EQ(s.f4684_l11[0], '\0');
}

// Bytes below a blank and 0x7F become blanks, while 0x80 and above are kept. The last byte of a
// slot becomes NUL even if that costs a character.
TEST(SlotClean, ControlBytesBecomeBlanksAndEverySlotEndsInNul) {
  ReturnBlock r{};
  std::memset(&r, 'A', sizeof r);  // no slot holds a NUL
  std::memcpy(r.first_name, "AN\x01\x1f\x7f\x80\xff", 7);
  r.first_name[7] = '\0';
  r.first_name[8] = '\x1b';  // behind the NUL
  r.f1040_l7[3] = '\n';
  form_clean_record(r);
  // The explicit length of nine makes the comparison go past the NUL and see that the byte behind
  // it was cleaned as well.
  EXPECT_EQ(std::string(r.first_name, 9), std::string("AN   \x80\xff\0 ", 9));
  EXPECT_STREQ(r.f1040_l7, "AAA AAAAAA");
  for (std::size_t i = 0; i < RETURN_BLOCK_DESC.count; ++i) {
    const SlotDesc& s = RETURN_BLOCK_DESC.slots[i];
    const char* slot = reinterpret_cast<const char*>(&r) + s.offset;
    EXPECT_EQ(slot[s.size - 1], '\0') << s.name;
    // A slot full of 'A' ends up one shorter than its size. The first name was ended by hand after
    // 7 characters, and 19 - 1 - 11 gives that 7.
    EXPECT_EQ(form_slot_length(slot, s.size),
              s.size - 1u - (s.offset == offsetof(ReturnBlock, first_name) ? 11u : 0u))
        << s.name;
  }

  SchPartE e;
  std::memset(&e, '\x01', sizeof e);
  form_clean_record(e);
  EXPECT_EQ(std::string(e.unused_1889, 11), std::string(11, '\x01'));  // kept as read
  EXPECT_STREQ(e.se_l3_total, "          ");
  EXPECT_STREQ(e.se_groups[2].amounts.l23[2], "          ");
}

}  // namespace
