// The screen tables of the sub-forms and worksheets, checked as data: counts and end records, the
// status line, positions on the screen, colour sets, and every value at the start of a slot wide
// enough for its field.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "forms/subform_pages.h"
#include "tests/support/record_fixture.h"

namespace {

struct Page {
  const char* name;
  const FieldDef* table;
  int records;  // status line included, end record not
};

// clang-format off
const Page PAGES[] = {
    {"Sch A 0", form_sch_a_page0, 12},     {"Sch A 1", form_sch_a_page1, 16},
    {"Sch A 2", form_sch_a_page2, 24},     {"Sch B 0", form_sch_b_page0, 21},
    {"Sch B 1", form_sch_b_page1, 17},     {"Sch B 2", form_sch_b_page2, 18},
    {"dependent", ws_dependent_page, 16},  {"social security", ws_social_security_page, 22},
    {"se health", ws_se_health_page, 13},  {"IRA 0", ws_ira_page0, 23},
    {"IRA 1", ws_ira_page1, 18},           {"EIC 0", form_sch_eic_page0, 27},
    {"EIC 1", form_sch_eic_page1, 31},     {"EIC 2", form_sch_eic_page2, 11},
    {"EIC 3", form_sch_eic_page3, 25},     {"EIC 4", form_sch_eic_page4, 15},
    {"EIC 5", form_sch_eic_page5, 15},     {"2106 0", form_2106_page0, 28},
    {"2106 1", form_2106_page1, 24},       {"2106 2", form_2106_page2, 41},
    {"2106 3", form_2106_page3, 35},       {"2106 4", form_2106_page4, 34},
    {"2441 0", form_2441_page0, 23},       {"2441 1", form_2441_page1, 20},
    {"2441 2", form_2441_page2, 23},       {"2441 3", form_2441_page3, 22},
    {"3903 0", form_3903_page0, 21},       {"3903 1", form_3903_page1, 22},
    {"3903 2", form_3903_page2, 16},       {"4684 0", form_4684_page0, 32},
    {"4684 1", form_4684_page1, 42},       {"4684 2", form_4684_page2, 12},
};
// clang-format on

// The colour set of a record, by the letter the lists use.
std::string set_of(const FieldDef& f) {
  struct Set {
    const char* name;
    int16_t fg, bg, vfg, vbg;
  };
  // clang-format off
  static const Set SETS[] = {{"O", FD_O}, {"B", FD_B}, {"C", FD_C}, {"CB", FD_CB},
                             {"W", FD_W}, {"P", FD_P}, {"S", FD_S}};
  // clang-format on
  for (const Set& s : SETS)
    if (f.label_fg == s.fg && f.label_bg == s.bg && f.value_fg == s.vfg && f.value_bg == s.vbg)
      return s.name;
  return "?";
}

// The record a value points into, and the slot there; false when it lies in none.
struct SlotHit {
  const RecordDesc* desc;
  const SlotDesc* slot;
  std::size_t offset;
};
bool find_slot(const char* p, SlotHit* hit) {
  struct Rec {
    const void* base;
    const RecordDesc* desc;
  };
  // clang-format off
  const Rec recs[] = {
      {&form_return, &RETURN_BLOCK_DESC},       {&form_section_2106, &SECTION_2106_DESC},
      {&form_section_2441, &SECTION_2441_DESC}, {&form_section_3903, &SECTION_3903_DESC},
      {&form_section_4684, &SECTION_4684_DESC},
  };
  // clang-format on
  for (const Rec& r : recs) {
    const char* base = static_cast<const char*>(r.base);
    if (p >= base && p < base + r.desc->size) {
      hit->desc = r.desc;
      hit->offset = std::size_t(p - base);
      hit->slot = fixture_slot_at(*r.desc, hit->offset);
      return true;
    }
  }
  return false;
}

TEST(SubformPages, EveryTableHasItsCountAndEndRecord) {
  int total = 0;
  for (const Page& p : PAGES) {
    EXPECT_EQ(form_table_count(p.table), p.records) << p.name;
    total += p.records;
  }
  EXPECT_EQ(total, 719);
}

TEST(SubformPages, EveryTableClosesWithTheSubFormStatusLine) {
  EXPECT_STREQ(form_key_help_sub, "<F1>Report <Esc>Exit Alt+(F)orm(C)alc(H)elp ");
  for (const Page& p : PAGES) {
    const FieldDef* s = p.table + p.records - 3;
    SCOPED_TRACE(p.name);
    EXPECT_EQ(s[0].col, 1);
    EXPECT_EQ(s[0].row, 25);
    EXPECT_STREQ(s[0].label, "");
    EXPECT_EQ(s[0].value, form_key_help_sub);
    EXPECT_EQ(s[0].width, 45);
    EXPECT_EQ(s[1].col, 49);
    EXPECT_STREQ(s[1].label, "FILE:");
    EXPECT_EQ(s[1].value, ret_file_name);
    EXPECT_EQ(s[1].width, 12);
    EXPECT_EQ(s[2].col, 68);
    EXPECT_STREQ(s[2].label, "FORM:");
    EXPECT_EQ(s[2].value, form_name);
    EXPECT_EQ(s[2].width, 6);
    for (int i = 0; i < 3; i++) {
      EXPECT_EQ(s[i].row, 25);
      EXPECT_EQ(set_of(s[i]), "S");
    }
  }
}

TEST(SubformPages, RecordsLieOnRowsOneToTwentyFourWithinEightyColumns) {
  for (const Page& p : PAGES) {
    for (int i = 0; i < p.records - 3; i++) {
      const FieldDef& f = p.table[i];
      SCOPED_TRACE(std::string(p.name) + " [" + std::to_string(i) + "] " + f.label);
      EXPECT_GE(f.row, 1);
      EXPECT_LE(f.row, 24);
      EXPECT_GE(f.col, 1);
      EXPECT_LE(f.col + int(std::strlen(f.label)) - 1, 80);
      if (f.width) {
        EXPECT_LE(f.col + int(std::strlen(f.label)) + f.width, 80);
      }
      EXPECT_NE(set_of(f), "S");
    }
  }
}

TEST(SubformPages, ColourSetsAsListed) {
  std::map<std::string, int> count;
  for (const Page& p : PAGES)
    for (int i = 0; i < p.records; i++) count[set_of(p.table[i])]++;
  EXPECT_EQ(count["O"], 405);
  EXPECT_EQ(count["C"], 107);
  EXPECT_EQ(count["W"], 73);
  EXPECT_EQ(count["B"], 37);
  EXPECT_EQ(count["CB"], 1);
  EXPECT_EQ(count["S"], 96);
  EXPECT_EQ(count["?"], 0);
}

TEST(SubformPages, ValuesStartASlotThatHoldsTheirWidth) {
  // clang-format off
  const char* boxes[] = {ws_dependent_dont_show, ws_social_security_dont_show,
                         ws_se_health_dont_show};
  // clang-format on
  for (const Page& p : PAGES) {
    for (int i = 0; i < p.records - 3; i++) {
      const FieldDef& f = p.table[i];
      SCOPED_TRACE(std::string(p.name) + " [" + std::to_string(i) + "] " + f.label);
      if (f.width == 0) {
        EXPECT_EQ(f.value, form_empty_text);
        continue;
      }
      bool box = false;
      for (const char* b : boxes) box = box || f.value == b;
      if (box) {
        EXPECT_EQ(f.width, 1);
        EXPECT_LE(f.width + 1, WS_DONT_SHOW_SIZE);
        continue;
      }
      SlotHit hit{};
      ASSERT_TRUE(find_slot(f.value, &hit));
      ASSERT_NE(hit.slot, nullptr);
      EXPECT_EQ(hit.slot->offset, hit.offset) << hit.desc->name;
      EXPECT_LE(f.width + 1, hit.slot->size) << hit.slot->name;
    }
  }
}

// A few records whose facts the Parts single out.
TEST(SubformPages, RecordsTheOtherRoutinesRelyOn) {
  // Schedule A: the Alt-F map sends index 1 to Form 4684 and index 5 to Form 3903.
  EXPECT_EQ(form_sch_a_page2[1].value, form_return.sa_l17);
  EXPECT_TRUE(form_is_computed(&form_sch_a_page2[1]));
  EXPECT_EQ(form_sch_a_page2[5].value, form_return.sa_l18);
  EXPECT_STREQ(form_sch_a_page2[5].label, "(Press ALT F for 3903) ");
  EXPECT_EQ(set_of(form_sch_a_page2[5]), "CB");
  // The second row of line 20 is computed; the payer names are edited 38 wide in 51 bytes.
  EXPECT_EQ(form_sch_a_page2[13].value, form_return.sa_l20_row2_type);
  EXPECT_TRUE(form_is_computed(&form_sch_a_page2[13]));
  EXPECT_TRUE(form_is_computed(&form_sch_a_page2[14]));
  EXPECT_EQ(form_sch_b_page0[6].width, 38);
  EXPECT_EQ(sizeof form_return.sb_l1_payer1_name, 51u);
  // Schedule EIC names the qualifying child's tests once.
  EXPECT_STREQ(form_sch_eic_page0[10].label,
               "A QUALIFYING CHILD is a child who meets ALL the following:");
  // The foreign account questions name the 1992 tax year.
  EXPECT_STREQ(form_sch_b_page2[1].label,
               "During 1992, did you have an interest in or a signature");
  EXPECT_STREQ(form_sch_b_page2[10].label,
               "trust that existed during 1992, whether or not you have");
  // The last field of the first three worksheets is its don't-show box.
  EXPECT_EQ(ws_dependent_page[11].value, ws_dependent_dont_show);
  EXPECT_EQ(ws_social_security_page[18].value, ws_social_security_dont_show);
  EXPECT_EQ(ws_se_health_page[9].value, ws_se_health_dont_show);
  // The IRA deductions are Form 1040 lines 24a and 24b.
  EXPECT_EQ(ws_ira_page1[13].value, form_return.f1040_l24a);
  EXPECT_EQ(ws_ira_page1[14].value, form_return.f1040_l24b);
  // Computed fields: the wages (line 4) and the AGI on EIC page 3, the AGI on Form 2441 page 2,
  // line 4 of Form 4684.
  EXPECT_EQ(form_sch_eic_page3[4].value, form_return.eic_l4);
  EXPECT_TRUE(form_is_computed(&form_sch_eic_page3[4]));
  EXPECT_EQ(form_sch_eic_page3[16].value, form_return.agi);
  EXPECT_TRUE(form_is_computed(&form_sch_eic_page3[16]));
  EXPECT_EQ(form_2441_page2[13].value, form_return.agi);
  EXPECT_TRUE(form_is_computed(&form_2441_page2[13]));
  for (int i = 12; i <= 15; i++) EXPECT_TRUE(form_is_computed(&form_4684_page1[i])) << i;
  // Slots that two pages share.
  EXPECT_EQ(form_2106_page3[27].value, form_2106_page4[27].value);
  EXPECT_EQ(form_2106_page3[28].value, form_2106_page4[28].value);
  EXPECT_EQ(form_2441_page2[5].value, form_2441_page3[16].value);
  EXPECT_EQ(form_sch_eic_page2[4].value, form_sch_eic_page3[7].value);
  EXPECT_EQ(form_sch_eic_page2[7].value, form_sch_eic_page4[10].value);
  // The identification lines that the drivers prefill.
  EXPECT_EQ(form_sch_eic_page0[1].value, form_return.eic_name);
  EXPECT_EQ(form_sch_eic_page0[2].value, form_return.eic_ssn);
  EXPECT_EQ(form_2106_page0[1].value, form_section_2106.f2106_name);
  EXPECT_EQ(form_2441_page0[2].value, form_section_2441.f2441_name);
  EXPECT_EQ(form_3903_page0[1].value, form_section_3903.f3903_name);
  EXPECT_EQ(form_4684_page0[0].value, form_section_4684.f4684_name);
  EXPECT_EQ(form_4684_page0[1].value, form_section_4684.f4684_id);
}

}  // namespace
