// Saved returns: the format, the safe save, the checked load, the drop and clear routines.
#include <cstddef>
#include <string>
#include <vector>

#include "shell/return_file.h"
#include "tests/shell/shell_fixture.h"

using namespace shell_test;

namespace {

// The slot is 11 bytes and the text ends at the first NUL or at the slot's end, so a full slot
// without a NUL gives 11 characters. The index is not checked against the file size, so callers
// pass a file that holds at least the whole header.
std::string header_slot(const std::vector<unsigned char>& file, int offset) {
  std::string s;
  for (int i = offset; i < offset + 11 && file[i]; i++) s += char(file[i]);
  return s;
}

// Header offsets in file order after the record: 2106, 3903, 4684, 2441, C, D, E.
const int POSITION_SLOTS[7] = {
    offsetof(ReturnFileHeader, f2106_pos), offsetof(ReturnFileHeader, f3903_pos),
    offsetof(ReturnFileHeader, f4684_pos), offsetof(ReturnFileHeader, f2441_pos),
    offsetof(ReturnFileHeader, sch_c_pos), offsetof(ReturnFileHeader, sch_d_pos),
    offsetof(ReturnFileHeader, sch_e_pos)};

// Everything a load may change, to compare before and after a refused load.
struct ReturnState {
  // The defaulted comparison goes member by member and compares the flag array element by element,
  // so a refused load that changes a single byte or flag makes two snapshots differ. A new piece
  // of state that a load can touch must be added here and in snapshot(), or the refusal tests will
  // not notice it.
  std::vector<unsigned char> block, s2106, s2441, s3903, s4684, header, c, d, e;
  int16_t flags[6];
  std::string name;
  bool operator==(const ReturnState&) const = default;
};
ReturnState snapshot() {
  ReturnState s;
  s.block = fixture_bytes(form_return);
  s.s2106 = fixture_bytes(form_section_2106);
  s.s2441 = fixture_bytes(form_section_2441);
  s.s3903 = fixture_bytes(form_section_3903);
  s.s4684 = fixture_bytes(form_section_4684);
  // The header buffer is included because a later save writes its bytes out again, so a refused
  // load must not leave its own header behind.
  s.header.assign(ret_header, ret_header + sizeof ret_header);
  s.c = tst_read_bytes("schc.x");
  s.d = tst_read_bytes("schd.x");
  s.e = tst_read_bytes("sche.x");
  // clang-format off
  int16_t flags[6] = {form_active_2106, form_active_2441, form_active_3903, form_active_4684,
                      form_active_eic, form_active_ira};
  // clang-format on
  std::memcpy(s.flags, flags, sizeof flags);
  s.name = form_return.file_name;
  return s;
}

// A return with every form in use and every schedule part file present.
void fill_everything() {
  // The texts differ from form to form, so a part read back from the wrong position shows up as
  // the wrong text.
  fixture_fill(form_return, {{"first_name", "ANN"}, {"last_name", "LEE"}, {"f1040_l7", "30000"}});
  fixture_fill(form_section_2106, {{"f2106_name", "ANN LEE"}});
  fixture_fill(form_section_3903, {{"@0", "MOVER"}});
  fixture_fill(form_section_4684, {{"@0", "CASUALTY"}});
  fixture_fill(form_section_2441, {{"@0", "CARE"}});
  // A section goes into the file only when its flag is set; filling the section alone would leave
  // its position at 90000.
  form_active_2106 = form_active_3903 = form_active_4684 = form_active_2441 = 1;
  // Schedule parts are saved from these files in the current folder, not from memory. The file's
  // presence is enough: no schedule flag is set in the return here.
  tst_write_file("schc.x", fixture_bytes(fixture_record<SchPartC>({{"@0", "CCC"}})));
  tst_write_file("schd.x", fixture_bytes(fixture_record<SchPartD>({{"@0", "DDD"}})));
  tst_write_file("sche.x", fixture_bytes(fixture_record<SchPartE>({{"@0", "EEE"}})));
}

}  // namespace

class ReturnFileTest : public ShellTest {};

TEST_F(ReturnFileTest, EmptyReturnIsHeaderAndRecordWithEveryPartAbsent) {
  ASSERT_EQ(ret_save("A.X92", RET_RETURN_FILE), RET_SAVE_OK);
  auto file = file_bytes("A.X92");
  // 4728 is the 429-byte header plus the 4299-byte return record, the smallest file a save
  // produces.
  ASSERT_EQ(file.size(), 4728u);
  EXPECT_EQ(header_slot(file, offsetof(ReturnFileHeader, block_pos)), "429");
  // 90000 marks an absent part. It lies far beyond the largest possible file of 15749 bytes, so it
  // cannot be mistaken for a real position.
  for (int slot : POSITION_SLOTS) EXPECT_EQ(header_slot(file, slot), "90000") << slot;
  EXPECT_STREQ(form_return.file_name, "A.X92");
}

TEST_F(ReturnFileTest, EverythingPresentGivesTheFullFileAndItsPositions) {
  fill_everything();
  ASSERT_EQ(ret_save("FULL.X92", RET_RETURN_FILE), RET_SAVE_OK);
  auto file = file_bytes("FULL.X92");
  // The parts follow the 4728 bytes without gaps: 830 (2106), 269 (3903), 726 (4684), 774 (2441),
  // 830 (C), 2261 (D) and 5331 (E) add up to 15749.
  ASSERT_EQ(file.size(), 15749u);
  const char* expected[7] = {"4728", "5558", "5827", "6553", "7327", "8157", "10418"};
  for (int i = 0; i < 7; i++) EXPECT_EQ(header_slot(file, POSITION_SLOTS[i]), expected[i]);
  // The text starts exactly at the position named in the header, which shows that the part's bytes
  // really lie there and that the header agrees with the layout.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[8157])), "DDD");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[10418])), "EEE");
  EXPECT_FALSE(exists("FULL.$$$"));
}

TEST_F(ReturnFileTest, PositionsFollowOnlyThePresentParts) {
  form_active_3903 = 1;
  write_bytes("sche.x", SCH_PART_E_SIZE, 'e');
  ASSERT_EQ(ret_save("B.X92", RET_RETURN_FILE), RET_SAVE_OK);
  auto file = file_bytes("B.X92");
  EXPECT_EQ(header_slot(file, offsetof(ReturnFileHeader, f3903_pos)), "4728");
  // Absent parts take no room: Form 3903 starts at 4728 and is 269 bytes long, so Schedule E
  // follows directly at 4997 although five parts between or before them are missing.
  EXPECT_EQ(header_slot(file, offsetof(ReturnFileHeader, sch_e_pos)), "4997");
  EXPECT_EQ(header_slot(file, offsetof(ReturnFileHeader, f2106_pos)), "90000");
  EXPECT_EQ(file.size(), 4728u + 269 + 5331);
}

TEST_F(ReturnFileTest, SavingToPrtTmpKeepsTheReturnsName) {
  // The name is set once, before the loop, so a pass that replaced it would fail at once and the
  // three spellings show that letter case does not matter.
  std::snprintf(form_return.file_name, sizeof form_return.file_name, "%s", "SMITH.X92");
  for (const char* name : {"prt.tmp", "PRT.TMP", "Prt.Tmp"}) {
    ASSERT_EQ(ret_save(name, RET_PRINT_FILE), RET_SAVE_OK);
    EXPECT_STREQ(form_return.file_name, "SMITH.X92");
  }
}

TEST_F(ReturnFileTest, SaveAndLoadBringEverythingBack) {
  fill_everything();
  ASSERT_EQ(ret_save("ROUND.X92", RET_RETURN_FILE), RET_SAVE_OK);
  // Taken after the save, because a successful save stores the file name in the return record, and
  // that record is part of the comparison.
  ReturnState saved = snapshot();
  reset_return();
  // With memory emptied and the part files gone, whatever the second snapshot finds can only have
  // come from ROUND.X92.
  for (const char* f : {"schc.x", "schd.x", "sche.x"}) std::remove(f);
  ASSERT_EQ(ret_load("ROUND.X92"), RET_LOAD_OK);
  ReturnState loaded = snapshot();
  EXPECT_EQ(loaded.block, saved.block);
  EXPECT_EQ(loaded.s2106, saved.s2106);
  EXPECT_EQ(loaded.s2441, saved.s2441);
  EXPECT_EQ(loaded.s3903, saved.s3903);
  EXPECT_EQ(loaded.s4684, saved.s4684);
  EXPECT_EQ(loaded.c, saved.c);
  EXPECT_EQ(loaded.d, saved.d);
  EXPECT_EQ(loaded.e, saved.e);
  // The sum is 4 only if all four sections are active again, given that a flag is 0 or 1.
  EXPECT_EQ(form_active_2106 + form_active_2441 + form_active_3903 + form_active_4684, 4);
  EXPECT_FALSE(exists("schc.$$$") || exists("schd.$$$") || exists("sche.$$$"));
}

// Every step of a save is failed in turn: the old file stays as it was, nothing is left behind,
// the return keeps its name, and the result is never success.
TEST_F(ReturnFileTest, AFailedSaveLeavesTheOldFileAsItWas) {
  fill_everything();
  ASSERT_EQ(ret_save("KEEP.X92", RET_RETURN_FILE), RET_SAVE_OK);
  const auto old_file = file_bytes("KEEP.X92");
  // The return now differs from what KEEP.X92 holds, so a failed save that still replaced the file
  // would change its bytes and be caught.
  fixture_fill(form_return, {{"f1040_l7", "99999"}});
  // The name differs from the save target, so storing KEEP.X92 in the return before the save has
  // succeeded would show.
  std::snprintf(form_return.file_name, sizeof form_return.file_name, "%s", "OTHER.X92");

  struct Fault {
    const char* what;
    void (*arm)();
  };
  // clang-format off
  const Fault faults[] = {
      {"first write", [] { pc_test_fail_write_after(1); }},
      {"create", [] { pc_test_fail_next_create(); }},
      {"rename", [] { pc_test_fail_next_rename(); }},
      {"full disk", [] { pc_test_force_disk_free(15748); }},
  };
  // clang-format on
  for (const Fault& fault : faults) {
    // The full-disk fault offers 15748 bytes, one fewer than this return needs, so it also fixes
    // the exact limit of the space test.
    fault.arm();
    EXPECT_NE(ret_save("KEEP.X92", RET_RETURN_FILE), RET_SAVE_OK) << fault.what;
    // The write and free-space settings are put back to -1 so that they do not carry over into the
    // next fault.
    pc_test_fail_write_after(-1);
    pc_test_force_disk_free(-1);
    EXPECT_EQ(file_bytes("KEEP.X92"), old_file) << fault.what;
    EXPECT_STREQ(form_return.file_name, "OTHER.X92") << fault.what;
    EXPECT_FALSE(exists("KEEP.$$$") || exists("KEEP.$$B")) << fault.what;
  }
}

TEST_F(ReturnFileTest, TheFreeSpaceTestCountsTheWholeFile) {
  // An empty return needs 4728 bytes, so 4727 is the largest amount of free space that must still
  // be refused.
  pc_test_force_disk_free(4727);
  EXPECT_EQ(ret_save("SPACE.X92", RET_RETURN_FILE), RET_SAVE_NO_SPACE);
  EXPECT_FALSE(exists("SPACE.X92"));
  pc_test_force_disk_free(1 << 20);
  EXPECT_EQ(ret_save("SPACE.X92", RET_RETURN_FILE), RET_SAVE_OK);
}

TEST_F(ReturnFileTest, AVanishedPartFailsTheSaveBeforeAnythingIsWritten) {
  // A Schedule D part takes 2261 bytes. The file exists, so the save counts the part as present,
  // but its content cannot be read in full.
  write_bytes("schd.x", 100, 'd');  // shorter than a Schedule D part
  EXPECT_EQ(ret_save("PART.X92", RET_RETURN_FILE), RET_SAVE_PART_FAILED);
  EXPECT_FALSE(exists("PART.X92"));
}

TEST_F(ReturnFileTest, ANameThatIsNoDosNameCannotBeCreated) {
  // A DOS name has at most one dot, and the second name points outside the current folder; both
  // are turned down with the same result as a failed create.
  EXPECT_EQ(ret_save("A.B.X92", RET_RETURN_FILE), RET_SAVE_CANNOT_CREATE);
  EXPECT_EQ(ret_save("../X.X92", RET_RETURN_FILE), RET_SAVE_CANNOT_CREATE);
}

// A damaged file is refused whole: the return, its sections, flags, header and part files stay.
TEST_F(ReturnFileTest, ADamagedFileIsRefusedAndChangesNothing) {
  auto good_block = fixture_record<ReturnBlock>({{"first_name", "BOB"}});
  auto section = fixture_record<FormSection2441>({{"@0", "CARE"}});
  const auto good = fixture_return_image({.block = &good_block, .f2441 = &section});
  // The damage below relies on this layout: the only section, Form 2441, starts at 4728 and the
  // file ends at 5502.
  ASSERT_EQ(good.size(), 4728u + 774);

  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  std::vector<Case> cases;
  // Each case starts from a fresh copy of the good image, so the damage of one case never mixes
  // with that of another.
  auto with = [&](const char* what, auto change) {
    std::vector<unsigned char> b = good;
    change(b);
    cases.push_back({what, b});
  };
  auto set_slot = [](std::vector<unsigned char>& b, int offset, const char* text) {
    // Clearing comes first so that no digits of a longer old text remain behind a shorter new one.
    // For the empty text the copy moves nothing and the clearing alone does the work.
    std::memset(&b[offset], 0, 11);
    std::memcpy(&b[offset], text, std::strlen(text));
  };
  with("empty", [](auto& b) { b.clear(); });
  with("short", [](auto& b) { b.resize(4727); });
  with("part cut off", [](auto& b) { b.resize(b.size() - 1); });
  // One byte more than the 15749 of a file with every part present.
  with("oversized", [](auto& b) { b.resize(15750, 'x'); });
  // The header accounts for 5502 bytes and the file now has 5503; a surplus of even one byte is
  // refused.
  with("trailing bytes", [](auto& b) { b.push_back('x'); });
  with("wrong position",
       [&](auto& b) { set_slot(b, offsetof(ReturnFileHeader, f2441_pos), "4729"); });
  with("block elsewhere",
       [&](auto& b) { set_slot(b, offsetof(ReturnFileHeader, block_pos), "430"); });
  // A parser that stops at the first non-digit would read 47 here, so the whole slot has to be
  // checked.
  with("position not a number",
       [&](auto& b) { set_slot(b, offsetof(ReturnFileHeader, f2441_pos), "47x8"); });
  // All 11 bytes are digits, so reading the slot as an ordinary C string would run on into the
  // next one.
  with("position without NUL",
       [&](auto& b) { std::memset(&b[offsetof(ReturnFileHeader, f2441_pos)], '4', 11); });
  with("empty position", [&](auto& b) { set_slot(b, offsetof(ReturnFileHeader, f2441_pos), ""); });
  // 5502 is the end of the file: the position follows on correctly from Form 2441, but no bytes
  // are there to read.
  with("part named but absent",
       [&](auto& b) { set_slot(b, offsetof(ReturnFileHeader, sch_c_pos), "5502"); });
  // Form 2106 is now the only part named. Its 830 bytes would run from 4728 to 5558, past the end
  // at 5502.
  with("parts out of order", [&](auto& b) {
    set_slot(b, offsetof(ReturnFileHeader, f2441_pos), "90000");
    set_slot(b, offsetof(ReturnFileHeader, f2106_pos), "4728");
  });

  // The return on screen: Schedule C in use, Form 3903 active, a name.
  fixture_fill(form_return, {{"first_name", "ANN"}, {"sch_c_flag", "1"}});
  std::snprintf(form_return.file_name, sizeof form_return.file_name, "%s", "ANN.X92");
  fixture_fill(form_section_3903, {{"@0", "MOVER"}});
  form_active_3903 = 1;
  write_bytes("schc.x", SCH_PART_C_SIZE, 'c');
  // One snapshot serves all cases, so a change made by an early refusal would keep failing the
  // later comparisons too.
  const ReturnState before = snapshot();

  for (const Case& c : cases) {
    ASSERT_TRUE(tst_write_file("BAD.X92", c.bytes));
    EXPECT_EQ(ret_load("BAD.X92"), RET_LOAD_NOT_RETURN) << c.what;
    EXPECT_TRUE(snapshot() == before) << c.what;
  }
  // A missing file has a result of its own, distinct from a file that was read and found damaged.
  EXPECT_EQ(ret_load("NONE.X92"), RET_LOAD_REFUSED);
  EXPECT_TRUE(snapshot() == before);

  // The undamaged image loads, which proves that the refusals above come from the damage and not
  // from the way the image is built.
  ASSERT_TRUE(tst_write_file("GOOD.X92", good));
  EXPECT_EQ(ret_load("GOOD.X92"), RET_LOAD_OK);
  EXPECT_STREQ(form_return.first_name, "BOB");
}

TEST_F(ReturnFileTest, LoadReplacesTheWholeReturn) {
  // On screen: Schedule C with its part file, Form 3903 in use.
  fixture_fill(form_return, {{"sch_c_flag", "1"}, {"sch_c_net_profit", "500"}});
  fixture_fill(form_section_3903, {{"@0", "MOVER"}});
  form_active_3903 = 1;
  write_bytes("schc.x", SCH_PART_C_SIZE, 'c');
  // The file: Form 2106 only.
  auto block = fixture_record<ReturnBlock>({{"first_name", "BOB"}});
  auto s2106 = fixture_record<FormSection2106>({{"f2106_name", "BOB"}});
  ASSERT_TRUE(tst_write_file("BOB.X92", fixture_return_image({.block = &block, .f2106 = &s2106})));

  ASSERT_EQ(ret_load("BOB.X92"), RET_LOAD_OK);
  // The file has no Schedule C part, so the old part file must go; left in place, it would be
  // written into Bob's next save.
  EXPECT_FALSE(exists("schc.x"));
  EXPECT_STREQ(form_return.sch_c_flag, "");
  EXPECT_EQ(form_active_2106, 1);
  EXPECT_EQ(form_active_3903, 0);
  EXPECT_STREQ(form_section_2106.f2106_name, "BOB");
  EXPECT_STREQ(form_section_3903.f3903_name, "");
}

TEST_F(ReturnFileTest, LoadCleansEverySlot) {
  auto block = fixture_record<ReturnBlock>({});
  // The literal is split because a hex escape takes in every hex digit that follows: \x01B would
  // be read as one escape. The load turns the control bytes 0x01 and 0x7F into spaces, and the
  // text keeps its length.
  std::memcpy(block.first_name,
              "A\x01"
              "B\x7f",
              4);
  std::memset(block.last_name, 'Z', sizeof block.last_name);  // no NUL
  ASSERT_TRUE(tst_write_file("DIRT.X92", fixture_return_image({.block = &block})));
  ASSERT_EQ(ret_load("DIRT.X92"), RET_LOAD_OK);
  EXPECT_STREQ(form_return.first_name, "A B ");
  // The load forces a NUL into the last byte of a full slot, at the cost of its last character, so
  // string functions stop inside the slot.
  EXPECT_EQ(form_return.last_name[sizeof form_return.last_name - 1], 0);
}

TEST_F(ReturnFileTest, LoadSetsTheEicAndIraFlagsWhenTheirInputsAreInUse) {
  struct Case {
    FixtureSlots slots;
    int eic, ira;
  };
  // clang-format off
  const Case cases[] = {
      {{}, 0, 0},
      {{{"eic_l4", "1200"}}, 1, 0},
      {{{"eic_name", "__________"}}, 0, 0},   // drawn, never typed
      {{{"ira_other_comp", "2000"}}, 0, 1},
      {{{"eic_l6", "1"}, {"ira_under_70", "y"}}, 1, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto block = fixture_record<ReturnBlock>(c.slots);
    ASSERT_TRUE(tst_write_file("F.X92", fixture_return_image({.block = &block})));
    // Both flags start at the opposite of the expected EIC value, so the load has to set or clear
    // that flag itself. For the IRA flag, the first row shows it cleared and the last row shows it
    // set.
    form_active_eic = form_active_ira = 1 - c.eic;
    ASSERT_EQ(ret_load("F.X92"), RET_LOAD_OK);
    EXPECT_EQ(form_active_eic, c.eic);
    EXPECT_EQ(form_active_ira, c.ira);
  }
}

TEST_F(ReturnFileTest, LoadWithoutRoomForThePartsChangesNothing) {
  auto block = fixture_record<ReturnBlock>({{"first_name", "BOB"}});
  auto part = fixture_record<SchPartE>({});
  ASSERT_TRUE(tst_write_file("E.X92", fixture_return_image({.block = &block, .sch_e = &part})));
  // Loading this file removes schc.x, so the file's survival of the refusal shows that the space
  // test comes before any old part is deleted.
  write_bytes("schc.x", SCH_PART_C_SIZE, 'c');
  const ReturnState before = snapshot();
  // One byte less than the Schedule E part needs when it is written out as sche.x.
  pc_test_force_disk_free(SCH_PART_E_SIZE - 1);
  EXPECT_EQ(ret_load("E.X92"), RET_LOAD_NO_SPACE);
  EXPECT_TRUE(snapshot() == before);
  pc_test_force_disk_free(-1);
  EXPECT_EQ(ret_load("E.X92"), RET_LOAD_OK);
  EXPECT_TRUE(exists("sche.x"));
  EXPECT_FALSE(exists("schc.x"));
}

TEST_F(ReturnFileTest, LoadResetsThePrintFlags) {
  tax_print_2106 = tax_print_4684 = 1;
  ASSERT_EQ(ret_save("P.X92", RET_RETURN_FILE), RET_SAVE_OK);
  ASSERT_EQ(ret_load("P.X92"), RET_LOAD_OK);
  EXPECT_EQ(tax_print_2106, 0);
  EXPECT_EQ(tax_print_4684, 0);
}

TEST_F(ReturnFileTest, DroppingAScheduleResetsItsSlots) {
  fixture_fill(form_return, {{"sch_d_flag", "1"},
                             {"sch_d_net_gain", "700"},
                             {"sch_d_long_gain", "300"},
                             {"sch_c_flag", "1"},
                             {"sch_c_net_profit", "5"},
                             {"sch_e_flag", "1"},
                             {"sch_e_net_income", "9"}});
  for (const char* f : {"schc.x", "schd.x", "sche.x"}) write_bytes(f, 10, 'x');
  ret_drop_sch_c();
  ret_drop_sch_d();
  ret_drop_sch_e();
  EXPECT_FALSE(exists("schc.x") || exists("schd.x") || exists("sche.x"));
  // A drop writes "0" into the flag, whereas a load leaves whatever the file's record holds, which
  // may be empty.
  EXPECT_STREQ(form_return.sch_c_flag, "0");
  EXPECT_STREQ(form_return.sch_d_flag, "0");
  EXPECT_STREQ(form_return.sch_e_flag, "0");
  EXPECT_STREQ(form_return.sch_c_net_profit, "");
  EXPECT_STREQ(form_return.sch_d_net_gain, "");
  EXPECT_STREQ(form_return.sch_e_net_income, "");
  // The long gain is an input that the drop keeps; the recalculation writes it back right-aligned
  // in ten characters, so "300" gains seven leading spaces.
  EXPECT_STREQ(form_return.sch_d_long_gain, "       300");  // the recalculation still runs
}

TEST_F(ReturnFileTest, ClearingASectionEmptiesOnlyItsInputs) {
  // Filling with x leaves no NUL anywhere, so a zero first byte afterwards can only come from the
  // clear routine.
  std::memset(&form_section_4684, 'x', sizeof form_section_4684);
  ret_clear_4684();
  const FormSection4684& s4684 = form_section_4684;
  for (const char* slot : {s4684.f4684_name, s4684.f4684_id, s4684.f4684_a_st, s4684.reserved_254,
                           s4684.reserved_262, s4684.f4684_l2_a, s4684.f4684_l6_d})
    EXPECT_EQ(slot[0], 0) << slot - reinterpret_cast<const char*>(&s4684);

  std::memset(&form_section_2106, 'x', sizeof form_section_2106);
  ret_clear_2106();
  EXPECT_EQ(form_section_2106.f2106_name[0], 0);
  EXPECT_EQ(form_section_2106.reserved_128[0], 0);  // the spare slot
  EXPECT_EQ(form_section_2106.f2106_l33_v2[0], 0);  // 437, the last input

  std::memset(&form_section_2441, 'x', sizeof form_section_2441);
  fixture_fill(form_return, {{"wages_from_2441", "100"}, {"f1040_l41", "50"}, {"first_name", "A"}});
  ret_clear_2441();
  // Unlike the two checks above, this one covers all 774 bytes, so no slot of Form 2441 may keep
  // an x.
  EXPECT_EQ(fixture_bytes(form_section_2441), std::vector<unsigned char>(SECTION_2441_SIZE, 0));
  // Clearing Form 2441 also empties the amounts it fed into the return; otherwise they would stay
  // in the tax computation without a form behind them.
  EXPECT_STREQ(form_return.wages_from_2441, "");
  EXPECT_STREQ(form_return.f1040_l41, "");

  ret_clear_all();
  EXPECT_EQ(fixture_bytes(form_return), std::vector<unsigned char>(RETURN_BLOCK_SIZE, 0));
}

TEST_F(ReturnFileTest, ASaveAfterALoadCarriesTheLoadedHeaderBytes) {
  // These two slots hold no position. A load keeps the header in memory and the next save starts
  // from it, so their text passes through to the new file while the positions are written for the
  // new layout.
  auto header = fixture_record<ReturnFileHeader>({{"reserved_22", "KEEP"}, {"reserved_418", "ME"}});
  auto block = fixture_record<ReturnBlock>({{"first_name", "BOB"}});
  ASSERT_TRUE(tst_write_file("IN.X92", fixture_return_image({.block = &block, .header = &header})));
  ASSERT_EQ(ret_load("IN.X92"), RET_LOAD_OK);
  ASSERT_EQ(ret_save("OUT.X92", RET_RETURN_FILE), RET_SAVE_OK);
  auto out = file_bytes("OUT.X92");
  EXPECT_EQ(header_slot(out, offsetof(ReturnFileHeader, reserved_22)), "KEEP");
  EXPECT_EQ(header_slot(out, offsetof(ReturnFileHeader, reserved_418)), "ME");
  EXPECT_EQ(header_slot(out, offsetof(ReturnFileHeader, block_pos)), "429");
}
