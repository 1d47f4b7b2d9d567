// The Form 1040 tables as data: counts, end records, positions, slots, colour sets.
#include <map>
#include <tuple>

#include "tests/forms/engine/engine_fixture.h"

namespace {

// Counts leave out the end record, so they also serve as its index: page 0 has records 0 to 29 and
// its end record at 30. The loops below run on these numbers, and the last three records of a page
// are taken as its status line, so a record added to a table needs its count raised here.
const int PAGE_COUNTS[FORM_1040_PAGE_COUNT] = {30, 43, 22, 19, 20, 18, 26};

// The slot descriptor a value points at, searched in the records a page may point into.
struct SlotHit {
  // Callers must check this for null before using it; slot_of gives null with offset -1 when the
  // address lies in none of its records.
  const SlotDesc* slot;
  long offset;
};
// Works on addresses, not on text: the record whose memory holds the pointer is found first, then
// the slot within it. The returned offset is the pointer's own, so a caller can compare it with
// slot->offset and notice a pointer into the middle of a slot.
SlotHit slot_of(const char* value) {
  struct Rec {
    const void* base;
    const RecordDesc* desc;
  };
  // clang-format off
  const Rec recs[] = {{&form_return, &RETURN_BLOCK_DESC},
                      {&form_section_2106, &SECTION_2106_DESC},
                      {&form_section_2441, &SECTION_2441_DESC},
                      {&form_section_3903, &SECTION_3903_DESC},
                      {&form_section_4684, &SECTION_4684_DESC}};
  // clang-format on
  for (const Rec& r : recs) {
    const char* base = static_cast<const char*>(r.base);
    // Half-open range: the address just past a record does not count as part of it, as another
    // object may start there.
    if (value >= base && value < base + r.desc->size) {
      long off = value - base;
      return {fixture_slot_at(*r.desc, off), off};
    }
  }
  return {nullptr, -1};
}

// Values that are no slot of a record: the engine's and the shell's own texts.
bool engine_text(const char* v, size_t* size) {
  // Each text is matched by its start address and carries its full buffer size. A pointer into the
  // middle of one is not matched and goes on to slot_of.
  struct T {
    const char* p;
    size_t n;
  };
  // clang-format off
  const T texts[] = {{form_empty_text, FORM_EMPTY_TEXT_SIZE},
                     {form_key_help_1040, FORM_KEY_HELP_SIZE},
                     {form_key_help_sub, FORM_KEY_HELP_SIZE},
                     {ret_file_name, RET_FILE_NAME_SIZE},
                     {form_name, FORM_NAME_SIZE}};
  // clang-format on
  for (const T& t : texts)
    if (v == t.p) {
      *size = t.n;
      return true;
    }
  // Here *size is left as it was, so the caller may use it only after a true result.
  return false;
}

std::string where(int page, int i) {
  return "page " + std::to_string(page) + " [" + std::to_string(i) + "]";
}

}  // namespace

TEST(Form1040Tables, EachHasItsCountAndEndRecord) {
  for (int p = 0; p < FORM_1040_PAGE_COUNT; p++) {
    EXPECT_EQ(form_table_count(form_1040_pages[p]), PAGE_COUNTS[p]) << "page " << p;
    // The end record is marked by column 0, which no real record may use; the next test holds them
    // to column 1 or more.
    EXPECT_EQ(form_1040_pages[p][PAGE_COUNTS[p]].col, 0) << "page " << p;
  }
  // Pins the order of the page array at both ends, since the counts are matched to pages by index
  // alone.
  EXPECT_EQ(form_1040_pages[0], form_1040_page0);
  EXPECT_EQ(form_1040_pages[6], form_1040_page6);
}

TEST(Form1040Tables, RecordsLieOnTheScreenAndStatusLineOnRow25) {
  for (int p = 0; p < FORM_1040_PAGE_COUNT; p++) {
    const FieldDef* t = form_1040_pages[p];
    int n = PAGE_COUNTS[p];
    for (int i = 0; i < n; i++) {
      const FieldDef& f = t[i];
      // With 30 records on page 0, these are indexes 27, 28 and 29.
      bool status = i >= n - 3;
      EXPECT_GE(f.col, 1) << where(p, i);
      // The equality tests both ways: an ordinary record must be on rows 1 to 24, and a status
      // record must not be.
      EXPECT_EQ(f.row >= 1 && f.row <= 24, !status) << where(p, i);
      if (status) {
        EXPECT_EQ(f.row, 25) << where(p, i);
      }
      int label_end = f.col + static_cast<int>(std::strlen(f.label)) - 1;
      EXPECT_LE(label_end, 80) << where(p, i);
      if (f.width && !form_is_band(&f)) {
        // Allows one column between label and value: "FORM:" at column 68 ends at 72, and its
        // 6-wide value takes 74 to 79.
        int value_end = f.col + static_cast<int>(std::strlen(f.label)) + f.width;
        EXPECT_LE(value_end, 80) << where(p, i);
      }
      // A band's width is counted from its own column, with no label length added: column 1 and
      // width 45 end at column 45.
      if (form_is_band(&f)) {
        EXPECT_LE(f.col + f.width - 1, 80) << where(p, i);
      }
    }
  }
}

TEST(Form1040Tables, ValuesPointAtSlotStartsAndFitTheirSlots) {
  for (int p = 0; p < FORM_1040_PAGE_COUNT; p++) {
    const FieldDef* t = form_1040_pages[p];
    for (int i = 0; i < PAGE_COUNTS[p]; i++) {
      const FieldDef& f = t[i];
      ASSERT_NE(f.value, nullptr) << where(p, i);
      size_t size = 0;
      if (engine_text(f.value, &size)) {
        // The extra 1 is room for the terminating NUL.
        EXPECT_LE(static_cast<size_t>(f.width) + 1, size) << where(p, i);
        continue;
      }
      SlotHit hit = slot_of(f.value);
      // An assertion that ends the test, because the lines after it dereference the slot.
      ASSERT_NE(hit.slot, nullptr) << where(p, i) << " points outside every record";
      EXPECT_EQ(hit.slot->offset, hit.offset)
          << where(p, i) << " not at the start of " << hit.slot->name;
      EXPECT_LE(f.width + 1, hit.slot->size) << where(p, i) << " " << hit.slot->name;
      // Label-only records have width 0 and share form_empty_text, so they have already left
      // through the branch above.
      EXPECT_NE(f.width, 0) << where(p, i) << " a label-only record points at a slot";
    }
  }
}

TEST(Form1040Tables, ColourSetsAndSharedEmptyText) {
  // (label_fg, label_bg, value_fg, value_bg) -> records on the seven pages
  std::map<std::tuple<int, int, int, int>, int> sets;
  int shown_empty = 0;
  for (int p = 0; p < FORM_1040_PAGE_COUNT; p++)
    for (int i = 0; i < PAGE_COUNTS[p]; i++) {
      const FieldDef& f = form_1040_pages[p][i];
      sets[{f.label_fg, f.label_bg, f.value_fg, f.value_bg}]++;
      // Width 0 is the usual use of the shared empty text; the single record that shows it with a
      // width is the first one on page 4.
      if (f.value == form_empty_text && f.width) {
        shown_empty++;
        EXPECT_EQ(p, 4);
        EXPECT_EQ(i, 0);
        EXPECT_EQ(f.width, 1);
      }
    }
  EXPECT_EQ(shown_empty, 1);
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments. A
  // set that no record uses reads as 0 here, because the map's operator[] inserts it.
  EXPECT_EQ((sets[{2, 0, 0, 7}]), 1);   // T
  EXPECT_EQ((sets[{3, 0, 0, 7}]), 2);   // N
  EXPECT_EQ((sets[{0, 2, 7, 0}]), 6);   // P
  EXPECT_EQ((sets[{0, 3, 0, 3}]), 4);   // CB: lines 12, 13, refund, amount owed
  EXPECT_EQ((sets[{0, 3, 0, 7}]), 3);   // C: lines 18, 41, 56
  EXPECT_EQ((sets[{3, 0, 2, 0}]), 21);  // S: three per page
}

TEST(Form1040Tables, SpotChecksOfLabelsPositionsAndSlots) {
  const FieldDef& wages = form_1040_page2[1];
  EXPECT_STREQ(wages.label, "7   Wages, salaries, tips, etc...................................?");
  // On char pointers EXPECT_EQ compares addresses, so this checks which slot the record is bound
  // to; the labels use EXPECT_STREQ to compare text.
  EXPECT_EQ(wages.value, form_return.f1040_l7);
  EXPECT_EQ(wages.col, 1);
  EXPECT_EQ(wages.row, 3);
  EXPECT_STREQ(form_1040_page0[24].label, "] Head of household: name of child if not dependent  ");
  // The 1992 form's line number, as the transfer copy prints it.
  EXPECT_STREQ(form_1040_page1[2].label, "] Yourself (dependent check box line 33b)");
  EXPECT_EQ(form_1040_page0[24].value, form_return.f1040_head_child_name);
  EXPECT_EQ(form_1040_page0[24].width, 19);
  EXPECT_STREQ(form_1040_page6[11].label, "  YOU HAVE A REFUND DUE YOU FOR............");
  EXPECT_EQ(form_1040_page6[11].value, form_return.f1040_l62);
  EXPECT_EQ(form_1040_page6[13].value, form_return.f1040_l64);
  EXPECT_EQ(form_1040_page2[12].value, form_return.sch_d_net_gain);
  EXPECT_EQ(form_1040_page3[1].value, form_return.sch_e_net_income);
  EXPECT_EQ(form_1040_page5[4].value, form_return.f1040_l41);
  EXPECT_EQ(form_1040_page6[5].value, form_return.eic_l20);
  EXPECT_EQ(form_1040_page2[2].value, form_return.wages_from_2441);
  EXPECT_EQ(form_1040_page2[4].value, form_return.wages_from_2106);
  // The status line of every page.
  for (int p = 0; p < FORM_1040_PAGE_COUNT; p++) {
    const FieldDef* s = &form_1040_pages[p][PAGE_COUNTS[p] - 3];
    EXPECT_EQ(s[0].value, form_key_help_1040);
    EXPECT_EQ(s[0].width, 45);
    EXPECT_STREQ(s[1].label, "FILE:");
    EXPECT_EQ(s[1].value, ret_file_name);
    EXPECT_EQ(s[1].col, 49);
    EXPECT_STREQ(s[2].label, "FORM:");
    EXPECT_EQ(s[2].value, form_name);
    EXPECT_EQ(s[2].col, 68);
    EXPECT_EQ(s[2].width, 6);
  }
  EXPECT_STREQ(form_key_help_1040, "<Esc><F1>Report Alt+(F)orm(H)elp(M)enu(C)alc ");
  EXPECT_STREQ(form_key_help_sub, "<F1>Report <Esc>Exit Alt+(F)orm(C)alc(H)elp ");
  // Six shown characters, the width of the FORM: field, plus the NUL.
  EXPECT_EQ(sizeof form_name, 7u);
}

TEST(Form1040Tables, TableHelpers) {
  // With column 1 in every record there is no end record to find, and the count must come back as
  // -1 instead of running past FORM_MAX_RECORDS.
  FieldDef no_end[FORM_MAX_RECORDS] = {};
  for (auto& f : no_end) f.col = 1;
  EXPECT_EQ(form_table_count(no_end), -1);
  FieldDef band = {1, 25, "", form_key_help_1040, 45, FD_S};
  FieldDef label = {1, 1, "X", form_empty_text, 0, FD_O};
  // A record in the FD_C colours can still be visited; what the two refused records show is that a
  // band and a width of 0 cannot.
  FieldDef calc = {1, 1, "X", form_return.f1040_l62, 10, FD_C};
  EXPECT_FALSE(form_is_visitable(&band));
  EXPECT_FALSE(form_is_visitable(&label));
  EXPECT_TRUE(form_is_visitable(&calc));
  // Out-of-range pages go to 0 from either side, not to the nearest page: 9 becomes 0, not 6. The
  // last valid index, 6, stays.
  form_page = 9;
  form_clamp_page();
  EXPECT_EQ(form_page, 0);
  form_page = -1;
  form_clamp_page();
  EXPECT_EQ(form_page, 0);
  form_page = 6;
  form_clamp_page();
  EXPECT_EQ(form_page, 6);
}

// The width-8 date rule is data: the two Form 2106 dates are in it, the Schedule EIC
// relationship columns (also 8 wide) are not, and every entry is a date slot of its record.
TEST(Form1040Tables, DateFieldsAreData) {
  int n = 0;
  // The list ends with a null pointer, and n keeps its length for the comparison at the end.
  for (char* const* d = FORM_DATE_FIELDS; *d; d++, n++) {
    SlotHit hit = slot_of(*d);
    ASSERT_NE(hit.slot, nullptr);
    EXPECT_EQ(hit.slot->offset, hit.offset);
    EXPECT_EQ(hit.slot->kind, SLOT_DATE) << hit.slot->name;
    // Eight characters and the NUL.
    EXPECT_EQ(hit.slot->size, 9);
  }
  EXPECT_EQ(n, 2);
  for (char* const* d = FORM_DATE_FIELDS; *d; d++) {
    EXPECT_NE(*d, form_return.eic_l1_child1_relation);
    EXPECT_NE(*d, form_return.eic_l1_child2_relation);
  }
  // Every 8-wide date slot of the main program's records is in the list.
  // clang-format off
  const RecordDesc* descs[] = {&RETURN_BLOCK_DESC, &SECTION_2106_DESC, &SECTION_2441_DESC,
                               &SECTION_3903_DESC, &SECTION_4684_DESC};
  // clang-format on
  int dates = 0;
  // The reverse direction: the loop above showed that each entry is a date slot of size 9, so
  // equal counts mean none is left out, as long as the list names no slot twice.
  for (const RecordDesc* d : descs)
    for (size_t i = 0; i < d->count; i++)
      if (d->slots[i].kind == SLOT_DATE && d->slots[i].size == 9) dates++;
  EXPECT_EQ(dates, n);
}
