// Records to files and back; short and hostile files; saved-return images from named slots.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "records/records.h"
#include "platform/pc.h"
#include "tests/support/harness.h"
#include "tests/support/record_fixture.h"

namespace {

// Each test works in a fresh folder of its own (the records' files live in the current folder).
class RecordFiles : public ::testing::Test {
 protected:
  // The reset runs before and after each test because injected faults can outlast a test body:
  // AFailedExchangeWriteLeavesNoFile asks for a failing write and ends without switching it off.
  void SetUp() override { pc_test_reset(); }
  void TearDown() override { pc_test_reset(); }
  // As a member it is built before SetUp and destroyed after TearDown, so the folder is there for
  // the whole body and plain names such as sch.tmp can be reused from test to test.
  TstScratch scratch_;
};

// Fills every slot of a record with text of the PC character set up to its last byte, and the unused runs
// with bytes that the cleaning would change, so that a round trip shows every byte.
void fill_all(void* record, const RecordDesc& desc) {
  // Slot offsets count bytes from the start of the record, hence the byte pointer.
  unsigned char* base = static_cast<unsigned char*>(record);
  for (std::size_t i = 0; i < desc.count; ++i) {
    const SlotDesc& s = desc.slots[i];
    // Text slots get 0xB0 to 0xBF where (i + k) is a multiple of 7, else 0x20 to 0x7E, so no
    // control byte, DEL or NUL that a load would alter. In slot 1, byte 0 is 0x20 + 1 = '!' and
    // byte 6 is 0xB0 + 6 = 0xB6. Adding i shifts the pattern from slot to slot, so text that lands
    // in a neighbouring slot shows.
    for (std::size_t k = 0; k < s.size; ++k)
      base[s.offset + k] = s.kind == SLOT_UNUSED ? static_cast<unsigned char>(0x01 + k)
                           : (i + k) % 7 == 0
                               ? static_cast<unsigned char>(0xB0 + k % 16)  // PC graphics
                               : static_cast<unsigned char>(0x20 + (i + k) % 95);
    // A load forces a NUL into the last byte of a text slot, so the source must already have one
    // there or the comparison would fail. Unused runs keep their pattern to the end, as they must
    // come back unchanged.
    if (s.kind != SLOT_UNUSED) base[s.offset + s.size - 1] = 0;
  }
}

// R needs a form_desc overload and must be plain bytes, since it is filled, preset and compared as
// raw memory. A failing ASSERT leaves just this function, so the caller goes on with the next
// record type, which writes rec.tmp anew.
template <class R>
void round_trip() {
  R out{}, in{};
  fill_all(&out, form_desc(out));
  // The target starts with a value other than the source's zeros, so a byte that the load never
  // writes shows up as a difference.
  std::memset(&in, 0x55, sizeof in);
  ASSERT_EQ(fixture_store_record("rec.tmp", out), 1);
  EXPECT_EQ(tst_read_bytes("rec.tmp").size(), sizeof(R));
  ASSERT_EQ(form_load_record("rec.tmp", in), 1);
  EXPECT_EQ(std::memcmp(&out, &in, sizeof(R)), 0) << form_desc(out).name;
}

TEST_F(RecordFiles, EachRecordGoesToAFileAndBackByteForByte) {
  round_trip<ReturnBlock>();
  round_trip<FormSection2106>();
  round_trip<FormSection2441>();
  round_trip<FormSection3903>();
  round_trip<FormSection4684>();
  round_trip<SchPartC>();
  round_trip<SchPartD>();
  round_trip<SchPartE>();
  round_trip<ReturnFileHeader>();
}

TEST_F(RecordFiles, AShortFileIsNoRecord) {
  // The record holds a known text beforehand, so each refused load can be seen to leave it alone.
  SchPartD part = fixture_record<SchPartD>({{"sd_name", "OLD"}});
  // One byte less than the record is the closest a file can come and still be refused. The result
  // 0 means the file opened but was too short, also when it is empty; -1 means it was not opened
  // at all.
  std::vector<unsigned char> bytes(SCH_PART_D_SIZE - 1, 'A');
  ASSERT_TRUE(tst_write_file("schd.x", bytes));
  EXPECT_EQ(form_load_record(SCH_D_FILE, part), 0);
  EXPECT_STREQ(part.sd_name, "OLD");
  ASSERT_TRUE(tst_write_file("schd.x", ""));
  EXPECT_EQ(form_load_record(SCH_D_FILE, part), 0);
  EXPECT_STREQ(part.sd_name, "OLD");
  EXPECT_EQ(form_load_record("none.x", part), -1);
  EXPECT_EQ(form_load_record("../schd.x", part), -1);  // not a name of the current folder

  // On an open stream: the first record reads, the second is short.
  ReturnBlock r{};
  // One whole record and the first 100 bytes of another: the second read starts where the first
  // ended and runs out of data.
  std::vector<unsigned char> two(RETURN_BLOCK_SIZE + 100, 'B');
  ASSERT_TRUE(tst_write_file("sch.tmp", two));
  FILE* f = pc_fopen("sch.tmp", "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(form_read_record(f, r), 1);
  // The first read filled the name with B's, so a new text is set here; it would be lost if the
  // short read copied its 100 bytes into the record.
  form_set_text(r.first_name, "KEPT");
  EXPECT_EQ(form_read_record(f, r), 0);
  EXPECT_STREQ(r.first_name, "KEPT");
  pc_fclose(f);
}

TEST_F(RecordFiles, HostileBytesAreCleanedOnRead) {
  // Every byte of the file a control byte, a DEL, or printable without any NUL.
  std::vector<unsigned char> bytes(RETURN_BLOCK_SIZE);
  // The three values repeat, so with no NUL anywhere a slot's text would run on into the next slot
  // unless the load ends it.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<unsigned char>(i % 3 == 0 ? 0x07 : i % 3 == 1 ? 0x7F : 'Q');
  ASSERT_TRUE(tst_write_file("sch.tmp", bytes));
  ReturnBlock r;
  ASSERT_EQ(form_load_record("sch.tmp", r), 1);
  for (std::size_t i = 0; i < RETURN_BLOCK_DESC.count; ++i) {
    const SlotDesc& s = RETURN_BLOCK_DESC.slots[i];
    const unsigned char* slot = reinterpret_cast<const unsigned char*>(&r) + s.offset;
    ASSERT_EQ(slot[s.size - 1], 0) << s.name;
    // The bell and DEL bytes must have become spaces, while the letters stay. The last byte is
    // left out because it was checked as the NUL just above.
    for (std::size_t k = 0; k + 1 < s.size; ++k)
      ASSERT_TRUE(slot[k] == ' ' || slot[k] == 'Q') << s.name << k;
  }
  EXPECT_DOUBLE_EQ(util_slot_amount(r.f1040_l7), 0);  // not a number
}

TEST_F(RecordFiles, AFailedWriteIsReported) {
  SchPartC c = fixture_record<SchPartC>({{"sc_a_business", "PLUMBER"}});
  // The store gives 0 when the file was created but the writing failed, and -1 when it could not
  // be created or the name has a folder in it. The write fault lasts until -1 switches it off; the
  // create fault needs no such call, as the last store succeeds without one.
  pc_test_fail_write_after(1);
  EXPECT_EQ(fixture_store_record(SCH_C_FILE, c), 0);
  pc_test_fail_write_after(-1);
  pc_test_fail_next_create();
  EXPECT_EQ(fixture_store_record(SCH_C_FILE, c), -1);
  EXPECT_EQ(fixture_store_record("a/b.x", c), -1);
  EXPECT_EQ(fixture_store_record(SCH_C_FILE, c), 1);
}

TEST_F(RecordFiles, ClearingLeavesNothingOfTheOldTaxpayerInTheFile) {
  ReturnBlock r = fixture_record<ReturnBlock>(
      {{"first_name", "JONATHAN"}, {"ssn", "123-45-6789"}, {"f1040_l7", "45000"}});
  form_clear_record(r);
  ASSERT_EQ(fixture_store_record("sch.tmp", r), 1);
  std::vector<unsigned char> bytes = tst_read_bytes("sch.tmp");
  ASSERT_EQ(bytes.size(), RETURN_BLOCK_SIZE);
  // Raw bytes are checked, not slot texts: a slot with just its first byte zeroed reads as empty,
  // yet "ONATHAN" would still be in the file.
  for (unsigned char b : bytes) ASSERT_EQ(b, 0);
}

TEST_F(RecordFiles, FixtureFillsByNameAndByOffset) {
  // A key is a slot's name or "@" and its byte offset. Amount slots are right-justified in ten
  // characters, so "30000" gets five spaces in front.
  ReturnBlock r = fixture_record<ReturnBlock>({{"first_name", "ANN B"},
                                               {"f1040_l7", "30000"},
                                               {"@3009", "-1200"},
                                               {"filing_single", "x"},
                                               {"@1564", "12"}});
  EXPECT_STREQ(r.first_name, "ANN B");
  EXPECT_STREQ(r.f1040_l7, "     30000");
  EXPECT_STREQ(r.eic_l4, "     -1200");
  EXPECT_STREQ(r.filing_single, "x");
  EXPECT_STREQ(r.sa_l7_type, "12");  // a text slot keeps the text as given
  EXPECT_EQ(fixture_text(r, "@3009"), "     -1200");
  // The dump gives offset, name and text of the filled slots in offset order, not in the order
  // they were set: 3009 was given before 363 and 1564 but comes last.
  EXPECT_EQ(fixture_dump(r),
            "161 first_name [ANN B]\n363 filing_single [x]\n723 f1040_l7 [     30000]\n"
            "1564 sa_l7_type [12]\n3009 eic_l4 [     -1200]\n");
  // Array elements and nested members are reached by their path, written as in C++.
  SchPartD d =
      fixture_record<SchPartD>({{"sd_l1a[2].price", "900"}, {"sd_l9d_4684.kind", "FORM 4684"}});
  EXPECT_STREQ(d.sd_l1a[2].price, "       900");
  EXPECT_STREQ(d.sd_l9d_4684.kind, "FORM 4684");
  EXPECT_EQ(fixture_find(SCH_PART_D_DESC, "@136"), nullptr);  // inside a slot
}

TEST_F(RecordFiles, ReturnImageWithNothingButTheRecord) {
  ReturnBlock r = fixture_record<ReturnBlock>({{"file_name", "SMITH.X92"}});
  std::vector<unsigned char> image = fixture_return_image({.block = &r});
  ASSERT_EQ(image.size(), static_cast<std::size_t>(RETURN_FILE_MIN_SIZE));
  ReturnFileHeader h;
  // The image is a plain byte vector, so the header is copied out to be read through its type.
  std::memcpy(&h, image.data(), sizeof h);
  EXPECT_STREQ(h.block_pos, "429");
  for (const char* p :
       {h.sch_c_pos, h.sch_d_pos, h.sch_e_pos, h.f2106_pos, h.f2441_pos, h.f3903_pos, h.f4684_pos})
    EXPECT_STREQ(p, SECTION_ABSENT);
  EXPECT_EQ(std::memcmp(image.data() + RETURN_BLOCK_POS, &r, sizeof r), 0);
}

TEST_F(RecordFiles, ReturnImageWithEverySectionAndPart) {
  // Zeroed records are enough to test positions; the two that are compared byte for byte further
  // down carry an amount.
  FormSection2106 a{};
  FormSection3903 b{};
  FormSection4684 c{};
  FormSection2441 d = fixture_record<FormSection2441>({{"f2441_l16", "480"}});
  SchPartC sc{};
  SchPartD sd{};
  SchPartE se = fixture_record<SchPartE>({{"se_groups[2].amounts.l3[1]", "700"}});
  std::vector<unsigned char> image = fixture_return_image({.f2106 = &a,
                                                           .f3903 = &b,
                                                           .f4684 = &c,
                                                           .f2441 = &d,
                                                           .sch_c = &sc,
                                                           .sch_d = &sd,
                                                           .sch_e = &se});
  ASSERT_EQ(image.size(), static_cast<std::size_t>(RETURN_FILE_MAX_SIZE));
  ReturnFileHeader h;
  std::memcpy(&h, image.data(), sizeof h);
  // Each position is the previous one plus that record's size. The block starts at 429 and takes
  // 4299 bytes, which gives 4728; Form 2106 takes 830, which gives 5558. Form 2441 comes after
  // 3903 and 4684, not in number order, so a change in any record's size moves all that follow it.
  EXPECT_STREQ(h.f2106_pos, "4728");
  EXPECT_STREQ(h.f3903_pos, "5558");
  EXPECT_STREQ(h.f4684_pos, "5827");
  EXPECT_STREQ(h.f2441_pos, "6553");
  EXPECT_STREQ(h.sch_c_pos, "7327");
  EXPECT_STREQ(h.sch_d_pos, "8157");
  EXPECT_STREQ(h.sch_e_pos, "10418");
  EXPECT_EQ(std::memcmp(image.data() + 6553, &d, sizeof d), 0);
  EXPECT_EQ(std::memcmp(image.data() + 10418, &se, sizeof se), 0);

  // Read back as the loader does: the header, the record, then each record at its position.
  ASSERT_TRUE(tst_write_file("prt.tmp", image));
  FILE* f = pc_fopen("prt.tmp", "rb");
  ASSERT_NE(f, nullptr);
  ReturnFileHeader rh;
  ReturnBlock rb;
  // The header and the record lie back to back, so these two reads need no seek; Schedule E is
  // then found through the position text in the header just read.
  ASSERT_EQ(form_read_record(f, rh), 1);
  ASSERT_EQ(form_read_record(f, rb), 1);
  ASSERT_EQ(std::fseek(f, std::atol(rh.sch_e_pos), SEEK_SET), 0);
  SchPartE re;
  ASSERT_EQ(form_read_record(f, re), 1);
  pc_fclose(f);
  EXPECT_STREQ(re.se_groups[2].amounts.l3[1], "       700");
  EXPECT_EQ(std::memcmp(&re, &se, sizeof se), 0);
}

// The one reader of a header position: 1 to 6 decimal digits ended by a NUL within the slot.
TEST(ReturnHeader, PositionText) {
  // A slot is cut when the bytes at hand end before its text is decided: "4728" with 4 bytes lacks
  // the NUL, with 5 it reads as 4728. Seven digits are already too many, so "1234567" with 7 bytes
  // is bad, not cut. Leading zeros count as digits, leading spaces do not.
  const struct {
    const char* text;
    std::size_t at_hand;  // bytes of the header at hand
    long position;
    // clang-format off
    } cases[] = {
        {"4728", 11, 4728},        {"90000", 11, 90000},     {"000429", 11, 429},
        {"", 11, RET_POS_BAD},     {" 4728", 11, RET_POS_BAD}, {"+4728", 11, RET_POS_BAD},
        {"-5", 11, RET_POS_BAD},   {"4728x", 11, RET_POS_BAD}, {"1234567", 11, RET_POS_BAD},
        {"4728", 4, RET_POS_CUT},  {"4728", 0, RET_POS_CUT}, {"4728", 5, 4728},
        {"1234567", 7, RET_POS_BAD},
    };
  // clang-format on
  for (const auto& c : cases) {
    // The zero fill supplies the NUL, since the copy below takes the characters alone.
    unsigned char slot[RETURN_HEADER_SLOT_SIZE] = {0};
    std::memcpy(slot, c.text, std::strlen(c.text));
    EXPECT_EQ(ret_header_position(slot, c.at_hand, 0), c.position)
        << '"' << c.text << "\" " << c.at_hand;
  }
}

// A header read against its file: each record by itself, and the whole file as a save writes it.
TEST(ReturnHeader, LayoutOfAFile) {
  const SchPartD d{};
  const SchPartE e{};
  // Without the form sections D starts at 4728 and E at 4728 + 2261 = 6989, so the case " 6989"
  // has the right number and fails for its leading space alone.
  const long D = RETURN_FILE_MIN_SIZE, E = D + static_cast<long>(SCH_PART_D_SIZE);
  const struct {
    const char* what;
    // Offset 0 is the block's own position slot. With a null text nothing is written over, and the
    // 0 is not used.
    std::size_t slot;  // header slot written over, with text
    const char* text;
    long cut;  // bytes cut from the end
    long block, sch_d, sch_e;
    int16_t whole;
    // clang-format off
    } cases[] = {
        {"as saved", 0, nullptr, 0, RETURN_BLOCK_POS, D, E, 1},
        {"E past the end", offsetof(ReturnFileHeader, sch_e_pos), "15000", 0, RETURN_BLOCK_POS, D, -1, 0},
        {"E not a number", offsetof(ReturnFileHeader, sch_e_pos), " 6989", 0, RETURN_BLOCK_POS, D, -1, 0},
        {"E inside the block", offsetof(ReturnFileHeader, sch_e_pos), "1000", 0, RETURN_BLOCK_POS, D, -1, 0},
        {"E cut short", 0, nullptr, 1, RETURN_BLOCK_POS, D, -1, 0},
        {"D absent, E after a gap", offsetof(ReturnFileHeader, sch_d_pos), SECTION_ABSENT, 0, RETURN_BLOCK_POS, -1, E, 0},
        {"the block elsewhere", 0, "99999", 0, -1, D, E, 0},
        {"the block absent", 0, SECTION_ABSENT, 0, -1, D, E, 0},
    };
  // clang-format on
  for (const auto& c : cases) {
    // Built anew for each case, because the case writes into it.
    std::vector<unsigned char> image = fixture_return_image({.sch_d = &d, .sch_e = &e});
    if (c.text) {
      std::memset(image.data() + c.slot, 0, RETURN_HEADER_SLOT_SIZE);
      std::memcpy(image.data() + c.slot, c.text, std::strlen(c.text));
    }
    ReturnFileLayout layout;
    // The cut shortens the length passed in, not the buffer: with one byte less, E no longer fits
    // and gets -1, while D before it keeps its position.
    ret_read_layout(image.data(), static_cast<long>(image.size()) - c.cut, &layout);
    EXPECT_EQ(layout.position[RET_PART_BLOCK], c.block) << c.what;
    EXPECT_EQ(layout.position[RET_PART_SCH_D], c.sch_d) << c.what;
    EXPECT_EQ(layout.position[RET_PART_SCH_E], c.sch_e) << c.what;
    for (int part : {RET_PART_2106, RET_PART_3903, RET_PART_4684, RET_PART_2441, RET_PART_SCH_C})
      EXPECT_EQ(layout.position[part], -1) << c.what << ' ' << part;
    // A file can have usable parts and still not be whole: with D marked absent, E is found at
    // 6989, but a gap is left where a save would have put E directly after the block.
    EXPECT_EQ(layout.whole, c.whole) << c.what;
  }
}

// sch.tmp, the ReturnBlock that the two interactive programs hand each other.
TEST_F(RecordFiles, ExchangeFileIsTheRecordAndIsReadBackOnlyWhole) {
  fixture_fill(form_return, {{"first_name", "ANN"}});
  ASSERT_EQ(ret_write_exchange("sch.tmp"), 1);
  EXPECT_EQ(tst_read_bytes("sch.tmp"), fixture_bytes(form_return));

  // An empty file, one byte less than the record's 4299, and one byte more: a longer file is
  // refused too, even though it begins with a complete record.
  for (size_t size : {size_t(0), size_t(4298), size_t(4300)}) {
    auto other = fixture_record<ReturnBlock>({{"first_name", "BOB"}});
    auto whole = fixture_bytes(other);
    std::vector<unsigned char> bytes(size, 'x');
    // An empty vector's data() may be null, which memcpy does not allow even for zero bytes. At
    // 4300 the last byte stays 'x'.
    if (size) std::memcpy(bytes.data(), whole.data(), std::min(size, whole.size()));
    ASSERT_TRUE(tst_write_file("sch.tmp", bytes));
    EXPECT_EQ(ret_read_exchange("sch.tmp"), 0) << size;
    EXPECT_STREQ(form_return.first_name, "ANN") << size;
  }
  auto other = fixture_record<ReturnBlock>({{"first_name", "BOB\x02"}});
  ASSERT_TRUE(tst_write_file("sch.tmp", fixture_bytes(other)));
  EXPECT_EQ(ret_read_exchange("sch.tmp"), 1);
  EXPECT_STREQ(form_return.first_name, "BOB ");  // cleaned
}

TEST_F(RecordFiles, AFailedExchangeWriteLeavesNoFile) {
  // An older file is already there, so the test shows that a failed write leaves neither the old
  // contents nor a partial record for the other program to read.
  ASSERT_TRUE(tst_write_file("sch.tmp", std::vector<unsigned char>(10, 'x')));
  pc_test_fail_write_after(1);
  EXPECT_EQ(ret_write_exchange("sch.tmp"), 0);
  EXPECT_NE(access("sch.tmp", F_OK), 0);
}

}  // namespace
