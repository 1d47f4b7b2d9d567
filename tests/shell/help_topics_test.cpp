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

// The help files that come with the programs, each page as the viewer shows it: the rows of the
// window joined, runs of blanks as one.
std::string installed_page(void (*topic)(), const char* file, int page) {
  const std::string bytes = tst_read_file(std::string(TAXDESK_RUN_DIR) + "/" + file);
  if (bytes.size() < 4) return "";
  tst_write_file(file, bytes);
  const int width = uint8_t(bytes[0]) | uint8_t(bytes[1]) << 8;
  const int height = uint8_t(bytes[2]) | uint8_t(bytes[3]) << 8;
  help_request.first_page = int16_t(page);  // the line help's page; a topic starts on page 1
  if (topic != help_lines_1040) tst_key("PgDn", page - 1);
  if (!tst_run(topic)) return "";
  std::string text;
  for (int r = 0; r < height; r++) text += tst_text_at(2, 2 + r, width) + " ";
  std::string joined;
  for (char c : text)
    if (c != ' ' || (!joined.empty() && joined.back() != ' ')) joined += c;
  return joined;
}

// What the help says of the 1992 rules is what the return is figured by: limits, years, lines and
// the boxes of the information returns the figures come from.
TEST_F(HelpTopics, HelpPagesSayThe1992Figures) {
  struct {
    void (*topic)();
    const char* file;
    int page;
    const char* says;
    // clang-format off
    } cases[] = {
        {help_lines_1040, "ln1040.hlp", 1,
         "The taxable part of dependent care benefits (Form 2441, line 26)"},
        {help_lines_1040, "ln1040.hlp", 2, "(box 1b of Form 1099-DIV)"},
        {help_lines_1040, "ln1040.hlp", 4, "(box 1c of Form 1099-DIV)"},
        {help_lines_1040, "ln1040.hlp", 9, "$0 married filing separately) and ends at $35,000"
                                           " ($50,000; $10,000)"},
        {help_lines_1040, "ln1040.hlp", 10, "(box 2 of Form 1099-INT, box 3 of Form 1099-OID)"},
        {help_lines_1040, "ln1040.hlp", 16, "(box 7 of Form W-2)"},
        {help_lines_1040, "ln1040.hlp", 18, "more than $3,441.00 of social security tax (6.2% of"
                                            " $55,500) or $1,887.90 of Medicare tax (1.45% of"
                                            " $130,200)"},
        {help_dependents, "depndnt.hlp", 1, "for every dependent born before 1992."},
        {help_dependents, "depndnt.hlp", 2, "or on a separate return when your spouse had no"
                                            " income and was not the dependent of another"},
    };
  // clang-format on
  for (const auto& c : cases) {
    TstScratch scratch;
    SetUp();
    const std::string page = installed_page(c.topic, c.file, c.page);
    EXPECT_TRUE(page.find(c.says) != std::string::npos)
        << c.file << " page " << c.page << " reads: " << page;
  }
}

TEST_F(HelpTopics, HelpFileShorterThanAPageIsNotRead) {
  TstScratch scratch;
  tst_write_file("income.hlp", std::string("\x28\x00\x05\x00", 4) + "short");
  EXPECT_TRUE(tst_run(help_income));
  EXPECT_TRUE(tst_has("The help file income.hlp is not found")) << tst_dump();
}

}  // namespace
