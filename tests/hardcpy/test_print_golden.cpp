// Whole print runs against the golden pages: every form, every slot at its place and width.
#include <gtest/gtest.h>

#include <cstddef>

#include "tests/hardcpy/print_run.h"

namespace {
void expect_golden(const PrintRunResult& r, const char* golden) {
  ASSERT_EQ(r.run.error, "");
  std::vector<std::string> want = golden_read(golden_dir() + golden);
  ASSERT_FALSE(want.empty()) << golden;
  std::size_t n = want.size() > r.lines.size() ? want.size() : r.lines.size();
  int shown = 0;
  for (std::size_t i = 0; i < n && shown < 10; ++i) {
    std::string got = i < r.lines.size() ? r.lines[i] : "<none>";
    std::string exp = i < want.size() ? want[i] : "<none>";
    if (got != exp) {
      ADD_FAILURE() << golden << " printed line " << i + 1 << "\n  want: " << exp
                    << "\n  got:  " << got;
      ++shown;
    }
  }
}

TEST(PrintGolden, EverySlotNamesItsOffset) {
  TstScratch scratch;
  PrtFixture f = fixture_all(offset_text);
  // Itemized deductions above the standard deduction.
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, f1040_std_deduction), "0");
  // Each slot prints its own offset, so a field taken from the wrong slot or cut to a wrong width
  // shows up in the golden text.
  PrintRunResult r = print_run_fixture(f);
  EXPECT_EQ(r.status, PRINT_EXIT_DONE);
  EXPECT_FALSE(r.prt_left);
  EXPECT_TRUE(r.run.no_skip_first);
  EXPECT_EQ(r.run.no_skip_codes, 1);
  expect_golden(r, "offsets.txt");
  // Form 1040, A, B, C, D, E, 2441, 4684, EIC, 2106, 3903; every page ejected.
  EXPECT_EQ(r.run.pages.size(), 2u + 1 + 1 + 2 + 2 + 2 + 2 + 1 + 2 + 2 + 1);
  for (const PrintedPage& p : r.run.pages) EXPECT_TRUE(p.form_feed);
}

TEST(PrintGolden, FlaggedFormsWithEmptyRecordsPrintBlank) {
  TstScratch scratch;
  PrtFixture f;
  prt_flag_all(f);
  expect_golden(print_run_fixture(f), "blank.txt");
}

// Shares blank.txt with the test above: a slot full of fill characters has to print exactly like
// an empty one.
TEST(PrintGolden, FieldFillPrintsAsEmpty) {
  TstScratch scratch;
  PrtFixture f = fixture_all(fill_text);
  expect_golden(print_run_fixture(f), "blank.txt");
}
}  // namespace
