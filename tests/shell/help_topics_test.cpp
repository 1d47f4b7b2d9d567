// The help topics of the main program, as the user sees them in the help viewer.
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "popups/help.h"
#include "shell/help_topics.h"
#include "tests/support/harness.h"

namespace {

class HelpTopics : public ::testing::Test {
 protected:
  void SetUp() override {
    tst_screen_start();
    help_set_defaults();
    help_busy = 0;
  }
};

TEST_F(HelpTopics, HelpPagesAndCloses) {
  TstScratch scratch;
  const char* pages[] = {"PAGE ONE", "PAGE TWO"};
  tst_write_file("forms.hlp", tst_help_file(40, 4, pages, 2));
  std::string before = tst_line(2);
  tst_keys("{PgDn}a");
  EXPECT_TRUE(tst_run(help_forms));
  EXPECT_EQ(tst_text_at(2, 2, 8), "PAGE TWO");
  EXPECT_TRUE(tst_has("Forms Information     <ESC> to Exit"));
  SetUp();
  tst_keys("{PgDn}{PgUp}{PgUp}");
  EXPECT_TRUE(tst_run(help_forms));
  EXPECT_EQ(tst_text_at(2, 2, 8), "PAGE ONE");
  SetUp();
  tst_keys("{Esc}");
  EXPECT_FALSE(tst_run(help_forms));
  EXPECT_EQ(tst_line(2), before);
  EXPECT_EQ(help_busy, 0);
}

TEST_F(HelpTopics, HelpMissingFileIsNamedInAWarning) {
  TstScratch scratch;
  tst_keys("");
  EXPECT_TRUE(tst_run(help_calculator));
  EXPECT_TRUE(tst_has("The help file calc.hlp is not found")) << tst_dump();
  EXPECT_TRUE(tst_has("Press any key to continue."));
  EXPECT_TRUE(tst_has(" Warning: "));
  // Centred: 40 x 5 from (20, 10).
  EXPECT_EQ(tst_text_at(20, 10, 35), "The help file calc.hlp is not found");
  EXPECT_EQ(tst_text_at(20, 12, 26), "Press any key to continue.");
  EXPECT_EQ(pc_test_bells(), 0);
}

TEST_F(HelpTopics, HelpLineHelpWithoutAPageShowsNothing) {
  TstScratch scratch;
  help_request.first_page = 0;
  std::string before = tst_dump();
  EXPECT_FALSE(tst_run(help_lines_1040));
  EXPECT_EQ(tst_dump(), before);
}

// Under the name of a help file, what is not a regular file (a FIFO that nobody writes, a device,
// a folder) gets the box of a missing file, at once.
TEST_F(HelpTopics, HelpNameThatIsNoRegularFileIsShownAsNotFound) {
  struct {
    const char* what;
    int (*make)();
    // clang-format off
    } cases[] = {
        {"fifo", [] { return mkfifo("keys.hlp", 0644); }},
        {"device", [] { return symlink("/dev/zero", "keys.hlp"); }},
        {"folder", [] { return mkdir("keys.hlp", 0755); }},
    };
  // clang-format on
  for (const auto& c : cases) {
    TstScratch scratch;
    SetUp();
    ASSERT_EQ(c.make(), 0) << c.what;
    EXPECT_TRUE(tst_run(help_keys)) << c.what;  // waits for the key of the box
    EXPECT_EQ(tst_text_at(20, 10, 35), "The help file keys.hlp is not found")
        << c.what << tst_dump();
    EXPECT_EQ(help_busy, 0);
  }
}

TEST_F(HelpTopics, HelpFileShorterThanAPageIsNotRead) {
  TstScratch scratch;
  tst_write_file("income.hlp", std::string("\x28\x00\x05\x00", 4) + "short");
  EXPECT_TRUE(tst_run(help_income));
  EXPECT_TRUE(tst_has("The help file income.hlp is not found")) << tst_dump();
}

}  // namespace
