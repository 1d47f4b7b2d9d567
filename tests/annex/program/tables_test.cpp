// The 22 page tables as data: counts and end records, status lines, positions on the screen,
// slots of the right schedule part, widths, colour sets and a few records read one by one.
#include <set>

#include "tests/annex/program/annex_fixture.h"

namespace {

// One expected row per page table. records leaves out the three status records and the end record:
// C1 with 33 has its own records at 0 to 32, the status line at 33 to 35 and the end record at 36.
// A record added to a page table must be counted here too, or the status line is looked for at the
// wrong index.
struct PageInfo {
  const char* name;
  const FieldDef* table;
  int records;  // before the status line
  // Start of the schedule data the page edits; together with desc->size it bounds the addresses
  // that count as slots of that schedule.
  const void* part;
  const RecordDesc* desc;
};

// clang-format off
const PageInfo PAGES[SCH_PAGE_COUNT] = {
    {"C1", sch_page_c1, 33, &sch_c_data, &SCH_PART_C_DESC},
    {"C2", sch_page_c2, 11, &sch_c_data, &SCH_PART_C_DESC},
    {"C3", sch_page_c3, 35, &sch_c_data, &SCH_PART_C_DESC},
    {"C4", sch_page_c4, 34, &sch_c_data, &SCH_PART_C_DESC},
    {"C5", sch_page_c5, 12, &sch_c_data, &SCH_PART_C_DESC},
    {"D1", sch_page_d1, 10, &sch_d_data, &SCH_PART_D_DESC},
    {"D2", sch_page_d2, 57, &sch_d_data, &SCH_PART_D_DESC},
    {"D3", sch_page_d3, 36, &sch_d_data, &SCH_PART_D_DESC},
    {"D4", sch_page_d4, 57, &sch_d_data, &SCH_PART_D_DESC},
    {"D5", sch_page_d5, 37, &sch_d_data, &SCH_PART_D_DESC},
    {"D6", sch_page_d6, 19, &sch_d_data, &SCH_PART_D_DESC},
    {"D7", sch_page_d7, 13, &sch_d_data, &SCH_PART_D_DESC},
    {"D8", sch_page_d8, 14, &sch_d_data, &SCH_PART_D_DESC},
    {"D9", sch_page_d9, 14, &sch_d_data, &SCH_PART_D_DESC},
    {"E1", sch_page_e1, 19, &sch_e_data, &SCH_PART_E_DESC},
    {"E2", sch_page_e2, 38, &sch_e_data, &SCH_PART_E_DESC},
    {"E3", sch_page_e3, 38, &sch_e_data, &SCH_PART_E_DESC},
    {"E4", sch_page_e4, 17, &sch_e_data, &SCH_PART_E_DESC},
    {"E5", sch_page_e5, 37, &sch_e_data, &SCH_PART_E_DESC},
    {"E6", sch_page_e6, 36, &sch_e_data, &SCH_PART_E_DESC},
    {"E7", sch_page_e7, 30, &sch_e_data, &SCH_PART_E_DESC},
    {"E8", sch_page_e8, 13, &sch_e_data, &SCH_PART_E_DESC},
};
// clang-format on

bool is_set(const FieldDef& f, int a, int b, int c, int d) {
  // Argument order is label foreground, label background, value foreground, value background.
  return f.label_fg == a && f.label_bg == b && f.value_fg == c && f.value_bg == d;
}

// Names a record in a failure message by its index from 0, as in "D2 [4]".
std::string where(const PageInfo& p, int i) {
  return std::string(p.name) + " [" + std::to_string(i) + "]";
}

// Turns a value pointer into a byte offset within the page's schedule data, or -1 when it points
// elsewhere. The end is exclusive, so the address just past the data also gives -1.
long offset_in(const PageInfo& p, const char* value) {
  const char* base = static_cast<const char*>(p.part);
  if (value < base || value >= base + p.desc->size) return -1;
  return value - base;
}

}  // namespace

TEST(SchTables, CountsEndRecordsAndPageList) {
  for (int i = 0; i < SCH_PAGE_COUNT; i++) {
    const PageInfo& p = PAGES[i];
    // PAGES has to keep the order of sch_pages, because entry i of one is compared with entry i of
    // the other.
    EXPECT_EQ(sch_pages[i], p.table) << p.name;
    // The count includes the three status records but not the end record: C2 gives 11 + 3 = 14,
    // and index 14 is then the record with column 0.
    EXPECT_EQ(form_table_count(p.table), p.records + 3) << p.name;
    EXPECT_EQ(p.table[p.records + 3].col, 0) << p.name;
  }
  // The three schedules follow one another without a gap or overlap, and the last one ends exactly
  // at SCH_PAGE_COUNT.
  EXPECT_EQ(SCH_FIRST_PAGE_D, SCH_FIRST_PAGE_C + SCH_PAGES_C);
  EXPECT_EQ(SCH_FIRST_PAGE_E, SCH_FIRST_PAGE_D + SCH_PAGES_D);
  EXPECT_EQ(SCH_FIRST_PAGE_E + SCH_PAGES_E, SCH_PAGE_COUNT);
}

TEST(SchTables, StatusLineClosesEveryTable) {
  EXPECT_STREQ(sch_key_help, "<Esc>Exit   <F1>Report    ALT+(F)orm (C)alc ");
  for (const PageInfo& p : PAGES) {
    const FieldDef* s = p.table + p.records;
    // The help text is 44 characters long. The Schedule D pages give it a width of 40, which ends
    // just after "(C)".
    int help_width = p.name[0] == 'D' ? 40 : 44;
    // Labels are compared by content but values by address, so all the tables must point at the
    // same shared help, form name and file name texts.
    EXPECT_TRUE(s[0].col == 1 && s[0].row == 25 && std::string(s[0].label).empty() &&
                s[0].value == sch_key_help && s[0].width == help_width && is_set(s[0], 3, 0, 2, 0))
        << p.name;
    EXPECT_TRUE(s[1].col == 47 && s[1].row == 25 && std::string(s[1].label) == "FORM:" &&
                s[1].value == sch_form_name && s[1].width == 6 && is_set(s[1], 3, 0, 2, 0))
        << p.name;
    EXPECT_TRUE(s[2].col == 60 && s[2].row == 25 && std::string(s[2].label) == "FILE:" &&
                s[2].value == sch_file_name && s[2].width == 12 && is_set(s[2], 3, 0, 2, 0))
        << p.name;
  }
}

// Rows 1 to 24 before the status line; label and value end within column 80.
TEST(SchTables, RecordsFitTheScreen) {
  for (const PageInfo& p : PAGES)
    for (int i = 0; i < p.records; i++) {
      const FieldDef& f = p.table[i];
      int label_len = static_cast<int>(std::strlen(f.label));
      EXPECT_TRUE(f.row >= 1 && f.row <= 24) << where(p, i);
      EXPECT_GE(f.col, 1) << where(p, i);
      // The last column taken is col + length - 1: a label of 80 characters fits only from column
      // 1.
      EXPECT_LE(f.col + label_len - 1, 80) << where(p, i);
      if (f.width) {
        EXPECT_LE(value_col(f) + f.width - 1, 80) << where(p, i);
      }
    }
}

// A field's value is the first byte of a slot of its own schedule's part, and the slot holds the
// width and a NUL; a label-only record points at the shared empty text. Colour sets: input and
// text O, computed C or CB, headings B (Schedule D, text only).
TEST(SchTables, ValuesAreSlotsOfTheirScheduleAndColoursAreTheSets) {
  for (const PageInfo& p : PAGES)
    for (int i = 0; i < p.records; i++) {
      const FieldDef& f = p.table[i];
      // The label background tells computed (3) from the rest (2), and the value background
      // separates O from B and C from CB (7 against 3).
      bool o = is_set(f, 0, 2, 0, 7), b = is_set(f, 0, 2, 0, 3), c = is_set(f, 0, 3, 0, 7),
           cb = is_set(f, 0, 3, 0, 3);
      EXPECT_TRUE(o || b || c || cb) << where(p, i);
      if (f.width == 0) {
        EXPECT_EQ(f.value, sch_empty_text) << where(p, i);
        EXPECT_FALSE(c || cb) << where(p, i);
        if (b) {
          EXPECT_EQ(p.name[0], 'D') << where(p, i);
        }
        // A text-only record has no slot, so the offset and size checks below do not apply to it.
        continue;
      }
      EXPECT_FALSE(b) << where(p, i);
      long off = offset_in(p, f.value);
      // This stops the test instead of going on, since -1 cast to size_t below would become a huge
      // offset.
      ASSERT_GE(off, 0) << where(p, i) << ": value outside the part";
      const SlotDesc* s = fixture_slot_at(*p.desc, static_cast<size_t>(off));
      ASSERT_NE(s, nullptr) << where(p, i);
      // Being inside a slot is not enough: a value pointing a few bytes into one would find the
      // same slot but a different offset.
      EXPECT_EQ(s->offset, off) << where(p, i) << ": not the start of " << s->name;
      EXPECT_NE(s->kind, SLOT_UNUSED) << where(p, i);
      // The extra byte is for the NUL, so a date of width 8 needs a slot of at least 9 bytes.
      EXPECT_LE(f.width + 1, s->size) << where(p, i) << " " << s->name;
    }
}

// Width 8 is a date on the Schedule D pages, and every row date of Schedule D stands on a page.
TEST(SchTables, WidthEightFieldsAreTheScheduleDDates) {
  // Keyed by address, not by text, so a date shown on several pages counts once.
  std::set<const char*> dates_on_pages;
  for (const PageInfo& p : PAGES)
    for (int i = 0; i < p.records; i++) {
      const FieldDef& f = p.table[i];
      if (f.width != 8) continue;
      EXPECT_EQ(p.name[0], 'D') << where(p, i);
      EXPECT_TRUE(sch_is_date_field(f.value)) << where(p, i);
      dates_on_pages.insert(f.value);
    }
  int rows = 0;
  // The row list ends with a null pointer.
  for (SchDRow* const* r = SCH_DATE_ROWS; *r; r++, rows++) {
    EXPECT_TRUE(dates_on_pages.count((*r)->acquired));
    EXPECT_TRUE(dates_on_pages.count((*r)->sold));
  }
  EXPECT_EQ(rows, 20);
  // 20 rows with an acquired and a sold date each make 40 different slots.
  EXPECT_EQ(dates_on_pages.size(), 40u);
  // Standing in a date row does not make a field a date: the price beside the dates is refused.
  EXPECT_FALSE(sch_is_date_field(sch_d_data.sd_l1a[0].price));
}

TEST(SchTables, EveryPageHasAFieldToVisit) {
  for (const PageInfo& p : PAGES) {
    int visitable = 0;
    for (int i = 0; i < p.records; i++) visitable += form_is_visitable(&p.table[i]);
    EXPECT_GT(visitable, 0) << p.name;
    // The cursor must never stop on the status line, so its three records are not visitable.
    for (int i = p.records; i < p.records + 3; i++) EXPECT_FALSE(form_is_visitable(&p.table[i]));
  }
}

// Single records, blanks of the labels included.
TEST(SchTables, RecordsReadOneByOne) {
  struct Case {
    // page indexes PAGES from 0: 0 to 4 are C1 to C5, 5 to 13 are D1 to D9, 14 to 21 are E1 to E8.
    // index counts the records of that page, also from 0, so a record inserted earlier in a table
    // shifts the cases after it.
    int page, index, col, row;
    const char* label;
    long offset;  // -1: text only
    int width;
    int label_bg, value_bg;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 1, 1, " SCHEDULE C     PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION      1992 * 09", -1, 0, 2, 7},
      {0, 3, 34, 3, "", 223, 18, 2, 7},
      {0, 16, 1, 14, "     (3)Other", 283, 1, 2, 7},   // G (3), its own slot
      {0, 29, 1, 21, " K.  How many months was this business in operation in 1992?... [", 268, 2, 2, 7},
      {1, 6, 1, 12, " 3  Subtract line 2 from line 1............................... 3.", 720, 10, 3, 7},
      {2, 13, 38, 2, "| 21 Repairs & maintenance....", 335, 10, 2, 7},
      {3, 14, 38, 8, "|", -1, 0, 2, 7},
      {3, 17, 38, 8, "|", -1, 0, 2, 7},
      {4, 11, 1, 22, " 40  COST OF GOODS SOLD.  Line 39 from line 38. To p1,ln4...40.", 709, 10, 3, 7},
      {5, 0, 1, 1, "  SCHEDULE D            CAPITAL GAINS AND LOSSES                  1992 * 12A", -1, 0, 2, 3},
      {6, 4, 1, 5, " ", 135, 11, 2, 7},
      {6, 10, 66, 5, "", 1502, 10, 3, 7},
      {7, 17, 1, 7, "   RESERVED FOR FORM 4684 TRANSFERS:", -1, 0, 2, 3},
      {7, 18, 1, 8, " ", 967, 11, 3, 7},
      {9, 24, 66, 8, "", 1854, 10, 3, 7},
      {12, 5, 1, 8, "  38  ST LOSS CARRYOVER to 1993 (line 37 from 34, or -0-)... 38.", 2118, 10, 3, 3},
      {12, 13, 1, 19, "  45  LT LOSS CARRYOVER to 1993 (line 44 from 39, or -0-)... 45.", 2173, 10, 3, 3},
      {13, 5, 1, 8, "  48  Enter the percentage of valuation of note or other          ", 1351, 7, 2, 7},
      {13, 11, 1, 16, "    ", 63, 54, 2, 7},
      {14, 10, 1, 17, "                                                   A  YES [", 170, 1, 2, 7},
      {16, 30, 1, 19, "  19 Add lines 5 thru 18  19.", 1966, 10, 3, 7},
      {18, 31, 1, 19, "  E", 462, 28, 2, 7},
      {19, 28, 66, 13, "", 2109, 10, 3, 7},
      {21, 12, 1, 16, "  41 Gross farming and fishing income from PtII,III, ln 39... 41.", 1878, 10, 2, 7},
  };
  // clang-format on
  for (const Case& c : cases) {
    const PageInfo& p = PAGES[c.page];
    const FieldDef& f = p.table[c.index];
    std::string at = where(p, c.index);
    EXPECT_EQ(f.col, c.col) << at;
    EXPECT_EQ(f.row, c.row) << at;
    EXPECT_STREQ(f.label, c.label) << at;
    EXPECT_EQ(f.width, c.width) << at;
    EXPECT_EQ(f.label_bg, c.label_bg) << at;
    EXPECT_EQ(f.value_bg, c.value_bg) << at;
    // Text-only cases carry -1 and skip the slot comparison; their width of 0 is still checked.
    if (c.offset >= 0) {
      EXPECT_EQ(offset_in(p, f.value), c.offset) << at;
    }
  }
}

// A field shown on two pages or twice on a page is one slot.
TEST(SchTables, FieldsShownTwiceShareTheirSlot) {
  // Both pages are searched for the same slot address, so a copy of the field under another slot
  // would not be found.
  EXPECT_TRUE(record_of(sch_page_c1, sch_c_data.sc_ssn) &&
              record_of(sch_page_c5, sch_c_data.sc_ssn));
  EXPECT_TRUE(record_of(sch_page_c2, sch_c_data.sc_l40) &&
              record_of(sch_page_c5, sch_c_data.sc_l40));
  EXPECT_TRUE(record_of(sch_page_e1, sch_e_data.se_name) &&
              record_of(sch_page_e5, sch_e_data.se_name));
  EXPECT_TRUE(record_of(sch_page_d7, sch_d_data.sd_l33));
  int l33 = 0, l34 = 0;
  // Counts the records that point at each slot, as one successful search could not tell one
  // showing from two.
  for (const FieldDef* f = sch_page_d8; f->col; f++) {
    l33 += f->value == sch_d_data.sd_l33;
    l34 += f->value == sch_d_data.sd_l34;
  }
  EXPECT_EQ(l33, 2);  // lines 36 and 41
  EXPECT_EQ(l34, 2);  // lines 34 and 42
}

// On page C3 the left column is visited before the right one.
TEST(SchTables, PageC3VisitsTheLeftColumnFirst) {
  // Collects columns in table order, which stands for the order of visiting.
  std::vector<int> cols;
  for (const FieldDef* f = sch_page_c3; f->col; f++)
    if (form_is_visitable(f)) cols.push_back(f->col);
  // The loops below rely on this size: nine fields at column 1, then nine at column 38.
  ASSERT_EQ(cols.size(), 18u);
  for (size_t i = 0; i < 9; i++) EXPECT_EQ(cols[i], 1) << i;
  for (size_t i = 9; i < cols.size(); i++) EXPECT_EQ(cols[i], 38) << i;
}
