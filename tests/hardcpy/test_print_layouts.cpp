// The layout tables as data: every field on a slot of its record, widths that fit, line feeds
// per page as the forms have them, no line wider than the paper or the line buffer.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "hardcpy/print.h"
#include "records/records.h"

namespace {
// One layout with the line buffer size and the line feeds expected of it; the number of entries in
// line_feeds is also the expected number of pages.
struct LayoutCase {
  const PrintLayout* layout;
  std::size_t line_size;
  std::vector<int> line_feeds;  // per page, every optional block printed
};

// clang-format off
const LayoutCase LAYOUTS[] = {
    {&PRINT_LAYOUT_1040, PRINT_LINE_SIZE, {59, 52}},
    {&PRINT_LAYOUT_SCH_A, PRINT_LINE_SIZE, {57}},
    {&PRINT_LAYOUT_SCH_B, PRINT_LINE_SIZE, {47}},
    {&PRINT_LAYOUT_EIC, PRINT_LINE_SIZE, {54, 55}},
    {&PRINT_LAYOUT_2106, PRINT_LINE_SIZE, {50, 62}},
    {&PRINT_LAYOUT_2441, PRINT_LINE_SIZE_2441, {54, 25 + 4 + 2 + 2 + 5}},
    {&PRINT_LAYOUT_3903, PRINT_LINE_SIZE, {51}},
    {&PRINT_LAYOUT_4684, PRINT_LINE_SIZE, {39}},
    {&PRINT_LAYOUT_SCH_C, PRINT_LINE_SIZE, {61, 14}},
    {&PRINT_LAYOUT_SCH_D, PRINT_LINE_SIZE, {60, 59}},
    {&PRINT_LAYOUT_SCH_E, PRINT_LINE_SIZE, {59, 50}},
};
// clang-format on

// Count slots printed narrower than they can hold: small counts the computation writes in
// 11-byte slots (Form 1040 lines 6a/6b, 6e and 33a).
bool narrow_count_slot(const PrintItem& item) {
  // The slots are wider than the printed width on purpose, so the check that a field does not cut
  // its text passes over them.
  constexpr int counts[] = {offsetof(ReturnBlock, f1040_l6ab_count),
                            offsetof(ReturnBlock, f1040_l6e),
                            offsetof(ReturnBlock, f1040_l33a_count)};
  if (item.rec != RET_PART_BLOCK) return false;
  for (int offset : counts)
    if (item.offset == offset) return true;
  return false;
}

// Columns a field can fill at most, and bytes with its codes.
std::size_t field_columns(const PrintItem& item) {
  // An upper bound that holds for short and long texts alike. A raw item prints at most the slot
  // without its NUL.
  std::size_t slot = print_slot_size(item.rec, item.offset);
  if (item.op == PRINT_RAW) return slot - 1;
  std::size_t w = static_cast<std::size_t>(item.width);
  // Width 11 is the amount format, which fills 10 columns whatever the slot size.
  if (w == 11) return 10;
  std::size_t text = slot - 1 < w ? slot - 1 : w;
  // A short text is padded to width - 1, while a long one may take the full width. Slot 20 with
  // width 19 gives 19 columns; slot 3 with width 4 holds 2 characters but is padded to 3.
  return text > w - 1 ? text : w - 1;
}

TEST(PrintLayouts, FieldsSitOnSlotsAndFitThem) {
  for (const LayoutCase& c : LAYOUTS) {
    for (std::size_t i = 0; i < c.layout->count; ++i) {
      const PrintItem& item = c.layout->items[i];
      if (item.op != PRINT_FIELD && item.op != PRINT_RAW && item.op != PRINT_IF_ABOVE_0) continue;
      std::size_t slot = print_slot_size(item.rec, item.offset);
      // Size 0 means that no slot starts at the offset. The test has to stop here, as slot - 1
      // below would wrap around to a huge number.
      ASSERT_GT(slot, 0u) << c.layout->name << " item " << i << ": offset " << item.offset
                          << " starts no slot";
      if (item.op != PRINT_FIELD) continue;
      ASSERT_GE(item.width, 2) << c.layout->name << " item " << i;
      if (item.width == 11) {
        // Amounts show 10 columns, so a slot above 11 bytes could hold more than is printed.
        EXPECT_LE(slot, 11u) << c.layout->name << " amount at " << item.offset;
      } else if (!narrow_count_slot(item)) {
        EXPECT_GE(static_cast<std::size_t>(item.width), slot - 1)
            << c.layout->name << " field at " << item.offset << " cuts its text";
      }
    }
  }
}

// Conditions are not evaluated, so the lines of optional blocks all count. Line feeds are booked
// only when a form feed comes, which is why the last item has to be one.
TEST(PrintLayouts, LineFeedsPerPageAndEveryPageEjected) {
  for (const LayoutCase& c : LAYOUTS) {
    std::vector<int> pages;
    int lf = 0;
    for (std::size_t i = 0; i < c.layout->count; ++i) {
      if (c.layout->items[i].op == PRINT_LF) ++lf;
      if (c.layout->items[i].op == PRINT_FF) {
        pages.push_back(lf);
        lf = 0;
      }
    }
    EXPECT_EQ(c.layout->items[c.layout->count - 1].op, PRINT_FF) << c.layout->name;
    EXPECT_EQ(pages, c.line_feeds) << c.layout->name;
  }
}

TEST(PrintLayouts, LinesFitThePaperAndTheLineBuffer) {
  for (const LayoutCase& c : LAYOUTS) {
    std::size_t columns = 0, bytes = 0;
    for (std::size_t i = 0; i < c.layout->count; ++i) {
      const PrintItem& item = c.layout->items[i];
      switch (item.op) {
        case PRINT_TEXT:
        case PRINT_BOLD:
          for (const char* s = item.text; *s; ++s) {
            // A control character inside a text would end the line or start a printer code. The
            // cast keeps bytes from 128 up from comparing as negative.
            ASSERT_GE(static_cast<unsigned char>(*s), 32) << c.layout->name << " item " << i;
            // Braces mark underlined spans in the golden notation, so a printed one would be
            // ambiguous.
            ASSERT_TRUE(*s != '{' && *s != '}') << c.layout->name << " item " << i;
          }
          columns += std::string(item.text).size();
          // Bold adds two codes of two bytes each, ESC E and ESC F, which take buffer space but no
          // columns.
          bytes += std::string(item.text).size() + (item.op == PRINT_BOLD ? 4 : 0);
          break;
        case PRINT_FIELD:
          columns += field_columns(item);
          // The underline codes around a field, ESC - 1 and ESC - 0, take three bytes each.
          bytes += field_columns(item) + 6;
          break;
        case PRINT_RAW:
          columns += field_columns(item);
          bytes += field_columns(item);
          break;
        case PRINT_LEADER:
          columns += 15;
          bytes += 15;
          break;
        case PRINT_LF:
        case PRINT_FF:
          EXPECT_LE(columns, 80u) << c.layout->name << " line ending at item " << i;
          // Strictly below the buffer size, while the columns may reach 80 exactly. Both counts
          // then start again for the next line.
          EXPECT_LT(bytes, c.line_size) << c.layout->name << " line ending at item " << i;
          columns = bytes = 0;
          break;
        default: break;
      }
    }
  }
}

// A bold item has to stand alone between line ends, so that its line renders as "B:" and not "?:".
// The index check comes first because the next item is read after it.
TEST(PrintLayouts, BoldItemsAreWholeLines) {
  for (const LayoutCase& c : LAYOUTS) {
    for (std::size_t i = 0; i < c.layout->count; ++i) {
      if (c.layout->items[i].op != PRINT_BOLD) continue;
      ASSERT_LT(i + 1, c.layout->count);
      EXPECT_EQ(c.layout->items[i + 1].op, PRINT_LF) << c.layout->name << " item " << i;
      EXPECT_TRUE(i == 0 || c.layout->items[i - 1].op == PRINT_LF ||
                  c.layout->items[i - 1].op == PRINT_FF)
          << c.layout->name << " item " << i;
    }
  }
}
}  // namespace
