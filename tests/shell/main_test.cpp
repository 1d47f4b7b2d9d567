// Start and end of the main program: the clean-up of temporary files and the child renames.
#include <string>

#include "records/records.h"
#include "shell/return_file.h"
#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"

using namespace shell_test;

class MainTest : public ShellTest {};

TEST_F(MainTest, CleanUpRemovesTheTemporaryFilesAndRestsTheChildren) {
  // The working files and the staged names of a schedules run and a load, whatever they hold.
  // clang-format off
  const char* const temporary[] = {"sch.tmp",  "schc.x",   "schd.x",   "sche.x",   "prt.tmp",
                                   "sch.$$$",  "schc.$$$", "schd.$$$", "sche.$$$", "sch.$$N",
                                   "schc.$$N", "schd.$$N", "sche.$$N"};
  // clang-format on
  // The temporary files of an interrupted save: a saved return cut anywhere, from the empty file
  // that the create leaves to the whole return.
  write_text(SCH_C_FILE, std::string(SCH_PART_C_SIZE, '\0'));
  ASSERT_EQ(ret_save("SAVED.X92", RET_RETURN_FILE), RET_SAVE_OK);
  const std::string saved = read_text("SAVED.X92");
  ASSERT_EQ(saved.size(), static_cast<size_t>(RETURN_FILE_MIN_SIZE) + SCH_PART_C_SIZE);
  for (const char* f : temporary) write_text(f, "x");
  struct {
    const char* name;
    size_t length;
  } cut[] = {{"SMITH.$$$", saved.size()},
             {"prt.$$$", 4728},
             {"a.$$$", 0},
             {"b.$$$", 1},
             {"c.$$$", 3},
             {"d.$$$", 4},
             {"e.$$$", 13},
             {"f.$$$", 429}};
  for (const auto& c : cut) write_text(c.name, saved.substr(0, c.length));
  // A user's files: no return's start, or more than a return holds.
  struct {
    const char* name;
    std::string text;
  } users[] = {{"NOTES.$$$", "my notes"},
               {"LIST.$$$", "429 items"},
               {"TWO.$$$", std::string("42", 2) + "x"},
               {"SLOT.$$$", saved.substr(0, 11) + "abc"},
               {"LONG.$$$", saved + std::string(RETURN_FILE_MAX_SIZE, '\0')},
               {"NOTES.$$1", "keep"}};
  for (const auto& u : users) write_text(u.name, u.text);
  write_text("annex.exe", "annex");
  write_text("hardcpy.exe", "hardcpy");
  menu_clean_up_files();
  for (const char* f : temporary) EXPECT_FALSE(exists(f)) << f;
  for (const auto& c : cut) EXPECT_FALSE(exists(c.name)) << c.name;
  for (const auto& u : users) EXPECT_TRUE(read_text(u.name) == u.text) << u.name;
  for (const char* f : {"annex.exe", "hardcpy.exe"}) EXPECT_FALSE(exists(f)) << f;
  EXPECT_EQ(read_text("annex.chd"), "annex");
  EXPECT_EQ(read_text("hardcpy.chd"), "hardcpy");
  EXPECT_EQ(read_text("SAVED.X92"), saved);
}

TEST_F(MainTest, BothChildNamesPresentStayAsTheyAre) {
  write_text("annex.exe", "new");
  write_text("annex.chd", "old");
  menu_clean_up_files();
  EXPECT_EQ(read_text("annex.exe"), "new");
  EXPECT_EQ(read_text("annex.chd"), "old");
}

TEST_F(MainTest, TheFirstPageShowsAfterTheCleanUpAndExitEndsWith121) {
  for (const char* f : {"sch.tmp", "schc.x", "schd.x", "sche.x"}) write_text(f, "x");
  write_text("annex.exe", "annex");
  static bool clean_at_first_page;
  static int waits_seen;
  clean_at_first_page = false;
  waits_seen = 0;
  // Every wait is answered with Esc: the first leaves the page, the second confirms.
  pc_test_on_keys_exhausted([] {
    if (waits_seen++ == 0)
      clean_at_first_page = !exists("sch.tmp") && !exists("schd.x") && exists("annex.chd") &&
                            screen_has("FORM:") && screen_has("1040");
  });
  EXPECT_EQ(menu_main(), 121);
  EXPECT_TRUE(clean_at_first_page);
  EXPECT_FALSE(exists("sch.tmp"));
}

TEST_F(MainTest, AScheduleRunComesBackToTheFieldItWasAskedFrom) {
  INSTALL_CHILD("annex.chd");
  write_text("testchild.cfg", "log\nset sch_c_flag 1\nhand_back\n");
  // Page 2 from its first field: Down to record 11 (line 12), Alt-F for Schedule C.
  form_page = 2;
  int first = 0;
  while (!form_is_visitable(&form_1040_page2[first])) first++;
  for (int i = first; i < 11; i++)
    if (form_is_visitable(&form_1040_page2[i])) pc_test_queue_ext(KEY_DOWN);
  pc_test_queue_ext(33);
  static int back_page, back_field, waits_seen;
  static std::string back_name;
  back_page = back_field = -1;
  waits_seen = 0;
  pc_test_on_keys_exhausted([] {
    if (waits_seen++ > 0) return;  // Esc leaves, Esc confirms
    back_page = form_page;
    back_field = form_field_index;
    back_name = form_name;
  });
  EXPECT_EQ(menu_main(), 121);
  auto runs = child_runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NE(runs[0].find("req=97 page=2 field=11"), std::string::npos) << runs[0];
  EXPECT_EQ(back_page, 2);
  EXPECT_EQ(back_field, 11);
  EXPECT_EQ(back_name, "1040");
  EXPECT_STREQ(form_return.sch_c_flag, "1");
  EXPECT_FALSE(exists("sch.tmp"));
  EXPECT_FALSE(exists("annex.exe"));
  EXPECT_TRUE(exists("annex.chd"));
}
