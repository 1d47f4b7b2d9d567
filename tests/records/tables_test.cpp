// The descriptor tables: contiguous, complete, named, and where the other code looks slots up.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "records/records.h"
#include "tests/support/record_fixture.h"

namespace {

// The expected shape of one record. Rows count each table entry, while slots leave out the unused
// ones: SCH_PART_E_DESC has 451 rows and 449 slots, the two missing being unused_1889 and
// unused_1933.
struct TableCase {
  const RecordDesc* desc;
  std::size_t size;
  std::size_t rows;
  std::size_t slots;
  // An empty prefix matches any name, since comparing zero characters finds no difference.
  const char* prefix;  // every slot name not reserved_/unused_ starts with one of these
};

// clang-format off
const TableCase TABLES[] = {
    {&RETURN_BLOCK_DESC, 4299, 395, 395, ""},
    {&SECTION_2106_DESC, 830, 81, 81, "f2106_"},
    {&SECTION_2441_DESC, 774, 54, 54, "f2441_"},
    {&SECTION_3903_DESC, 269, 26, 26, "f3903_"},
    {&SECTION_4684_DESC, 726, 61, 60, "f4684_"},
    {&SCH_PART_C_DESC, 830, 79, 78, "sc_"},
    {&SCH_PART_D_DESC, 2261, 205, 205, "sd_"},
    {&SCH_PART_E_DESC, 5331, 451, 449, "se_"},
    {&RETURN_HEADER_DESC, 429, 39, 39, ""},
};
// clang-format on

bool starts_with(const char* s, const char* p) { return std::strncmp(s, p, std::strlen(p)) == 0; }

// Walks each table with a running offset. If each row starts where the one before ended, has a
// size above zero, and the sum equals the record size, there can be no gap and no overlap. A slot
// inserted or widened in the middle therefore shows up at the next row.
TEST(RecordTables, EachTableCoversItsRecordSlotBySlot) {
  for (const TableCase& t : TABLES) {
    SCOPED_TRACE(t.desc->name);
    EXPECT_EQ(t.desc->size, t.size);
    EXPECT_EQ(t.desc->count, t.rows);
    std::size_t next = 0, slots = 0;
    std::set<std::string> names;
    for (std::size_t i = 0; i < t.desc->count; ++i) {
      const SlotDesc& s = t.desc->slots[i];
      // A wrong offset would make the rows after it fail too, so this check ends the whole test,
      // including the tables not yet reached.
      ASSERT_EQ(s.offset, next) << s.name;
      ASSERT_GT(s.size, 0u) << s.name;
      next += s.size;
      // The insert reports false for a name already in the set. Names must be unique within a
      // table, or a search by name could only find one of the two slots.
      EXPECT_TRUE(names.insert(s.name).second) << "twice: " << s.name;
      if (s.kind != SLOT_UNUSED) ++slots;
      // Placeholder names carry their own offset, such as reserved_128 at byte 128. Moving such a
      // slot means renaming it.
      std::string reserved = "reserved_" + std::to_string(s.offset);
      std::string unused = "unused_" + std::to_string(s.offset);
      // A reserved slot may also have a proper name, as se_groups[0].desc[0] does. It then falls
      // through to the last branch and must carry the prefix of its record like an ordinary slot.
      if (s.kind == SLOT_RESERVED && starts_with(s.name, "reserved_")) {
        EXPECT_EQ(s.name, reserved);
      } else if (s.kind == SLOT_UNUSED) {
        EXPECT_EQ(s.name, unused);
      } else {
        EXPECT_FALSE(starts_with(s.name, "reserved_") || starts_with(s.name, "unused_")) << s.name;
        EXPECT_TRUE(starts_with(s.name, t.prefix)) << s.name;
      }
      // Compares addresses, not contents: the search has to return this very row of the table.
      EXPECT_EQ(fixture_find(*t.desc, s.name), &s);
      // Asks for the last byte of the slot, not the first, so a search that matches only exact
      // starts, or that ends one byte early, fails here.
      EXPECT_EQ(fixture_slot_at(*t.desc, s.offset + s.size - 1u), &s);
    }
    EXPECT_EQ(next, t.size);
    EXPECT_EQ(slots, t.slots);
    // The record size is the first offset outside the record, so no slot may answer for it.
    EXPECT_EQ(fixture_slot_at(*t.desc, t.size), nullptr);
    EXPECT_EQ(fixture_find(*t.desc, "no_such_slot"), nullptr);
  }
}

// The first 144 bytes form the control region. It holds 36 of the 55 reserved slots, which leaves
// 19 for the rest of the block.
TEST(RecordTables, ReturnBlockRegions) {
  std::size_t control_reserved = 0, reserved = 0;
  for (std::size_t i = 0; i < RETURN_BLOCK_DESC.count; ++i) {
    const SlotDesc& s = RETURN_BLOCK_DESC.slots[i];
    if (s.kind != SLOT_RESERVED) continue;
    ++reserved;
    if (s.offset < 144) ++control_reserved;
  }
  EXPECT_EQ(control_reserved, 36u);
  EXPECT_EQ(reserved, 55u);
  // Byte 143 belongs to the slot that starts at 142, and byte 144 starts a new one, so no slot
  // straddles the border.
  EXPECT_EQ(fixture_slot_at(RETURN_BLOCK_DESC, 143)->offset, 142);
  EXPECT_EQ(fixture_slot_at(RETURN_BLOCK_DESC, 144)->offset, 144);
}

// Slots that the computations, the print program and the hand-off address by their offset.
struct Named {
  const RecordDesc* desc;
  // Counted in bytes from the start of the record. Some rows write it as a sum of the start of a
  // group and the place within it: 447 + 41 is the basis column of the transaction row at 447.
  unsigned offset;
  unsigned size;
  const char* name;
  // The kind is checked as well as the place, because a slot can have the right bytes and name and
  // still be listed as a number instead of an amount.
  SlotKind kind;
};

// clang-format off
const Named NAMED[] = {
    {&RETURN_BLOCK_DESC, 0, 13, "file_name", SLOT_TEXT},
    {&RETURN_BLOCK_DESC, 13, 11, "request_code", SLOT_NUMBER},
    {&RETURN_BLOCK_DESC, 35, 11, "resume_page", SLOT_NUMBER},
    {&RETURN_BLOCK_DESC, 46, 11, "resume_field", SLOT_NUMBER},
    {&RETURN_BLOCK_DESC, 57, 2, "sch_c_flag", SLOT_NUMBER},
    {&RETURN_BLOCK_DESC, 105, 2, "f4684_print_flag", SLOT_NUMBER},
    {&RETURN_BLOCK_DESC, 161, 19, "first_name", SLOT_TEXT},
    {&RETURN_BLOCK_DESC, 199, 12, "ssn", SLOT_TEXT},
    {&RETURN_BLOCK_DESC, 411, 2, "filing_widow", SLOT_BOX},
    {&RETURN_BLOCK_DESC, 712, 11, "f1040_l38e", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 723, 11, "f1040_l7", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 1172, 11, "f1040_l56", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 1483, 2, "ira_under_70", SLOT_TEXT},
    {&RETURN_BLOCK_DESC, 1520, 11, "sch_d_long_gain", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 1734, 11, "sa_l19", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 1975, 51, "sb_l1_payer1_name", SLOT_TEXT},
    {&RETURN_BLOCK_DESC, 2677, 38, "eic_name", SLOT_TEXT},
    {&RETURN_BLOCK_DESC, 3009, 11, "eic_l4", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 3031, 11, "sch_c_net_profit", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 3097, 11, "sch_d_net_gain", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 3119, 12, "f4684_st_text", SLOT_TEXT},
    {&RETURN_BLOCK_DESC, 3154, 11, "f4684_lt_amount", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 3165, 11, "sch_e_net_income", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 3284, 4, "f1040_text_600", SLOT_TEXT},
    {&RETURN_BLOCK_DESC, 3310, 11, "wages_from_2441", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 3332, 11, "wages_from_2106", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 3373, 2, "f1040_l34_box", SLOT_BOX},
    {&RETURN_BLOCK_DESC, 3441, 11, "agi", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 3705, 11, "f1040_l6ab_count", SLOT_NUMBER},
    {&RETURN_BLOCK_DESC, 3947, 11, "sch_d_gain_28", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 4244, 11, "eic_l20", SLOT_AMOUNT},
    {&RETURN_BLOCK_DESC, 4288, 11, "f1040_l7_printed", SLOT_AMOUNT},
    {&SECTION_2106_DESC, 128, 13, "reserved_128", SLOT_RESERVED},
    {&SECTION_2106_DESC, 427, 10, "f2106_l33_v1", SLOT_NUMBER},
    {&SECTION_2106_DESC, 535, 11, "f2106_l11", SLOT_AMOUNT},
    {&SECTION_2106_DESC, 819, 11, "f2106_excess_reimbursement", SLOT_AMOUNT},
    {&SECTION_2441_DESC, 478, 11, "f2441_l1_p1_amount", SLOT_AMOUNT},
    {&SECTION_2441_DESC, 708, 11, "f2441_l16", SLOT_AMOUNT},
    {&SECTION_2441_DESC, 763, 11, "reserved_763", SLOT_RESERVED},
    {&SECTION_3903_DESC, 258, 11, "f3903_l19", SLOT_AMOUNT},
    {&SECTION_4684_DESC, 262, 2, "reserved_262", SLOT_RESERVED},
    {&SECTION_4684_DESC, 616, 11, "f4684_l10", SLOT_AMOUNT},
    {&SECTION_4684_DESC, 627, 11, "unused_627", SLOT_UNUSED},
    {&SECTION_4684_DESC, 638, 11, "f4684_l11", SLOT_AMOUNT},
    {&SECTION_4684_DESC, 715, 11, "f4684_l18", SLOT_AMOUNT},
    {&SCH_PART_C_DESC, 242, 12, "sc_ssn", SLOT_TEXT},
    {&SCH_PART_C_DESC, 254, 2, "sc_f_cash", SLOT_BOX},
    {&SCH_PART_C_DESC, 258, 2, "sc_f_other", SLOT_BOX},
    {&SCH_PART_C_DESC, 283, 2, "sc_g_other", SLOT_BOX},
    {&SCH_PART_C_DESC, 511, 11, "unused_511", SLOT_UNUSED},
    {&SCH_PART_C_DESC, 808, 11, "sc_l31", SLOT_AMOUNT},
    {&SCH_PART_D_DESC, 135, 12, "sd_l1a[0].kind", SLOT_TEXT},
    {&SCH_PART_D_DESC, 447 + 41, 11, "sd_l1a[6].basis", SLOT_AMOUNT},
    {&SCH_PART_D_DESC, 967, 12, "sd_l1d_4684.kind", SLOT_TEXT},
    {&SCH_PART_D_DESC, 1123 + 12, 9, "sd_l9d_4684.acquired", SLOT_DATE},
    {&SCH_PART_D_DESC, 1351, 8, "sd_l48", SLOT_NUMBER},
    {&SCH_PART_D_DESC, 1491, 11, "sd_l1a_loss[6]", SLOT_AMOUNT},
    {&SCH_PART_D_DESC, 1788, 11, "sd_l1d_4684_gain", SLOT_AMOUNT},
    {&SCH_PART_D_DESC, 1854, 11, "sd_l9d_4684_gain", SLOT_AMOUNT},
    {&SCH_PART_D_DESC, 1942, 11, "sd_l18", SLOT_AMOUNT},
    {&SCH_PART_D_DESC, 2008, 11, "sd_l26", SLOT_AMOUNT},
    {&SCH_PART_D_DESC, 2250, 11, "sd_l9b_gain", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 266, 29, "se_l27[0].name", SLOT_TEXT},
    {&SCH_PART_E_DESC, 462 + 47, 2, "se_l27[4].not_at_risk", SLOT_BOX},
    {&SCH_PART_E_DESC, 511, 11, "se_amounts.l3[0]", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 1105 + 22, 11, "se_amounts.l18[3][2]", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 1171 + 22, 11, "se_amounts.l23[2]", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 1424 + 44, 11, "se_l27_amounts[4].nonpassive_income", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 1756 + 33, 11, "se_l32_amounts[2].nonpassive_income", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 1889, 11, "unused_1889", SLOT_UNUSED},
    {&SCH_PART_E_DESC, 1900, 11, "se_l3_total", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 1933, 11, "unused_1933", SLOT_UNUSED},
    {&SCH_PART_E_DESC, 1944, 11, "se_l19_c", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 2296, 11, "se_cash_expenditures", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 2307, 40, "se_groups[0].desc[0]", SLOT_RESERVED},
    {&SCH_PART_E_DESC, 2307 + 120, 2, "se_groups[0].l2_yes[0]", SLOT_BOX},
    {&SCH_PART_E_DESC, 2307 + 216, 11, "se_groups[0].amounts.l3[0]", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 2307 + 535, 11, "se_groups[0].amounts.l12[2]", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 3315 + 832, 11, "se_groups[1].amounts.l18[3][2]", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 4323 + 865, 11, "se_groups[2].amounts.l20[2]", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 4323 + 909, 11, "se_groups[2].l19[0]", SLOT_AMOUNT},
    {&SCH_PART_E_DESC, 4323 + 997, 11, "se_groups[2].l22[2]", SLOT_AMOUNT},
    {&RETURN_HEADER_DESC, 0, 11, "block_pos", SLOT_NUMBER},
    {&RETURN_HEADER_DESC, 11, 11, "sch_c_pos", SLOT_NUMBER},
    {&RETURN_HEADER_DESC, 44, 11, "sch_d_pos", SLOT_NUMBER},
    {&RETURN_HEADER_DESC, 66, 11, "sch_e_pos", SLOT_NUMBER},
    {&RETURN_HEADER_DESC, 143, 11, "f2106_pos", SLOT_NUMBER},
    {&RETURN_HEADER_DESC, 165, 11, "f2441_pos", SLOT_NUMBER},
    {&RETURN_HEADER_DESC, 176, 11, "f3903_pos", SLOT_NUMBER},
    {&RETURN_HEADER_DESC, 242, 11, "f4684_pos", SLOT_NUMBER},
};
// clang-format on

TEST(RecordTables, SlotsAtTheirOffsets) {
  for (const Named& n : NAMED) {
    // The search returns the slot that contains the byte, so a hit alone proves little. Only the
    // comparison of offsets below shows that the slot begins there and was not merely crossed.
    const SlotDesc* s = fixture_slot_at(*n.desc, n.offset);
    // The lines below read through the pointer, so a missing slot must end the test here.
    ASSERT_NE(s, nullptr) << n.desc->name << " " << n.offset;
    EXPECT_EQ(s->offset, n.offset) << n.desc->name << " " << n.name;
    EXPECT_EQ(s->size, n.size) << n.desc->name << " " << n.name;
    EXPECT_STREQ(s->name, n.name) << n.desc->name << " " << n.offset;
    EXPECT_EQ(s->kind, n.kind) << n.desc->name << " " << n.name;
  }
}

// The twenty rows follow one another at steps of 52 bytes, the last starting at 1123. All have the
// same five columns, so code can reach a cell by adding the column's place to the start of the
// row.
TEST(RecordTables, ScheduleDTransactionRows) {
  // clang-format off
  const unsigned rows[] = {135, 187, 239, 291, 343, 395, 447, 499, 551, 603,
                           655, 707, 759, 811, 863, 915, 967, 1019, 1071, 1123};
  // clang-format on
  const char* columns[] = {"kind", "acquired", "sold", "price", "basis"};
  // Running sums of the column widths 12, 9, 9, 11 and 11. The last column starts at 41 and ends
  // at 52, which is where the next row begins.
  const unsigned at[] = {0, 12, 21, 30, 41};
  for (unsigned r : rows)
    for (int c = 0; c < 5; ++c) {
      const SlotDesc* s = fixture_slot_at(SCH_PART_D_DESC, r + at[c]);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->offset, r + at[c]);
      // Takes the part after the last point, so "sd_l1a[6].basis" gives "basis" whatever the row
      // is called. A name without a point gives null, which the next check catches before the
      // pointer is used.
      const char* dot = std::strrchr(s->name, '.');
      ASSERT_NE(dot, nullptr) << s->name;
      EXPECT_STREQ(dot + 1, columns[c]) << r;
    }
  EXPECT_EQ(sizeof(SchDRow), SCH_D_ROW_SIZE);
  // Seven rows of 52 bytes are 364, so the second set starts at 135 + 364 = 499. The constant has
  // to agree with the structure, or arithmetic on rows would drift from the members.
  EXPECT_EQ(offsetof(SchPartD, sd_l9a[0]) - offsetof(SchPartD, sd_l1a[0]), 7 * SCH_D_ROW_SIZE);
}

// The visible amounts and those inside a group share one type, so a place within the amounts means
// the same line in both. Only the start differs: 511 for the visible block, 216 bytes into a group
// for the others.
TEST(RecordTables, ScheduleEGroupsHaveTheShapeOfTheVisibleBlock) {
  EXPECT_EQ(sizeof(SchEGroup), 1008u);
  // The groups start at 2307, 3315 and 4323, each 1008 bytes after the one before. The third ends
  // at 5331, the size of the whole record.
  EXPECT_EQ(offsetof(SchPartE, se_groups[1]), 3315u);
  EXPECT_EQ(offsetof(SchPartE, se_groups[2]), 4323u);
  EXPECT_EQ(offsetof(SchEGroup, amounts), 216u);
  // That is 693 bytes. Inside a group the amounts run from 216 to 909, exactly where
  // se_groups[2].l19[0] is expected in the table above.
  EXPECT_EQ(sizeof(SchEAmounts), 1204u - 511u);
  EXPECT_EQ(offsetof(SchPartE, se_amounts), 511u);
}

}  // namespace
