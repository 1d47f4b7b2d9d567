// Start and end of the main program: the clean-up of temporary files and the child renames.
#include <string>
#include <vector>

#include "records/records.h"
#include "shell/dialogs.h"
#include "shell/return_file.h"
#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"

using namespace shell_test;

class MainTest : public ShellTest {};

TEST_F(MainTest, CleanUpRemovesTheTemporaryFilesAndRestsTheChildren) {
  // The working files, the staged names of a schedules run, and the temporary files of replacing
  // writes that never got to their rename, whatever they hold.
  // clang-format off
  const char* const temporary[] = {"sch.tmp",  "schc.x",   "schd.x",   "sche.x",
                                   "prt.tmp",  "sch.$$N",  "schc.$$N", "schd.$$N",
                                   "sche.$$N", ".SMITH.X92.a1B2c3", ".sch.$$N.Zz09aa",
                                   ".schd.x.000000", ".prt.tmp.QQQQQQ", ".A.bcdefg"};
  // clang-format on
  write_text(SCH_C_FILE, std::string(SCH_PART_C_SIZE, '\0'));
  ASSERT_EQ(ret_save("SAVED.X92", RET_RETURN_FILE), RET_SAVE_OK);
  const std::string saved = read_text("SAVED.X92");
  ASSERT_EQ(saved.size(), static_cast<size_t>(RETURN_FILE_MIN_SIZE) + SCH_PART_C_SIZE);
  for (const char* f : temporary) write_text(f, "x");
  // A user's files: any "*.$$$" whatever it holds (the start of a return or a whole one too), and
  // hidden files that are no temporary file of this system.
  struct {
    const char* name;
    std::string text;
  } users[] = {{"EMPTY.$$$", ""},
               {"TWO.$$$", "42"},
               {"HALF.$$$", saved.substr(0, saved.size() / 2)},
               {"HDR.$$$", saved.substr(0, RETURN_HEADER_SIZE)},
               {"BACKUP.$$$", saved},
               {"SCH.$$$", saved.substr(0, RETURN_BLOCK_SIZE)},
               {"schc.$$$", std::string(SCH_PART_C_SIZE, '\0')},
               {"NOTES.$$$", "my notes"},
               {"LONG.$$$", saved + std::string(RETURN_FILE_MAX_SIZE, '\0')},
               {"NOTES.$$1", "keep"},
               {".profile", "keep"},
               {".SMITH.X92.abc", "keep"},
               {".SMITH.X92.abcdefg", "keep"},
               {".SMITH.X92.ab-cde", "keep"},
               {".A B.X92.abcdef", "keep"},
               {"..X92.abcdef", "keep"}};
  for (const auto& u : users) write_text(u.name, u.text);
  write_text("annex.exe", "annex");
  write_text("hardcpy.exe", "hardcpy");
  menu_clean_up_files();
  for (const char* f : temporary) EXPECT_FALSE(exists(f)) << f;
  for (const auto& u : users) EXPECT_TRUE(exists(u.name) && read_text(u.name) == u.text) << u.name;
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

// The save killed at each of its file changes (its write cut in half, its rename): the return file
// is the old one or the new one whole, the load list shows it alone, and the kill leaves one hidden
// temporary file, which the next start removes; a user's files stay.
TEST_F(MainTest, ASaveKilledBeforeItsRenameLeavesAHiddenTemporaryThatTheStartRemoves) {
  INSTALL_CHILD("savekill.exe", "savekill");
  fixture_fill(form_return, {{"first_name", "OLD"}});
  ASSERT_EQ(ret_save("KEEP.X92", RET_RETURN_FILE), RET_SAVE_OK);
  const std::string old_file = read_text("KEEP.X92");
  // What the save writes: an empty return with its Schedule C.
  reset_return();
  const std::string part(SCH_PART_C_SIZE, 'c');
  write_text(SCH_C_FILE, part);
  ASSERT_EQ(ret_save("KEEP.X92", RET_RETURN_FILE), RET_SAVE_OK);
  const std::string new_file = read_text("KEEP.X92");
  ASSERT_NE(new_file, old_file);
  const struct {
    const char* name;
    const char* text;
  } users[] = {{"KEEP.$$$", "mine"}, {"NOTES.$$$", "my notes"}};
  for (const auto& u : users) write_text(u.name, u.text);

  bool ended = false;
  for (int n = 1; !ended; n++) {
    const std::string at = "killed at change " + std::to_string(n);
    write_text("KEEP.X92", old_file);
    write_text(SCH_C_FILE, part);
    write_text("savekill.cfg", std::to_string(n) + " KEEP.X92\n");
    std::remove("savekill.log");
    ASSERT_EQ(pc_dos_exec("savekill.exe"), 0) << at;
    ended = exists("savekill.log");
    const std::string file = read_text("KEEP.X92");
    EXPECT_TRUE(file == old_file || file == new_file) << at;
    const std::vector<std::string> left = tst_hidden_files();
    if (ended) {
      EXPECT_TRUE(file == new_file) << at;
      EXPECT_TRUE(left.empty()) << at;
      break;
    }
    ASSERT_EQ(left.size(), 1u) << at;
    EXPECT_EQ(left[0].rfind(".KEEP.X92.", 0), 0u) << at << ": " << left[0];
    note_waits();  // the load list, left with Esc
    menu_load_return();
    EXPECT_TRUE(waited_on("KEEP.X92") && !waited_on(".KEEP")) << at;
    EXPECT_EQ(util_count_files("*.X92"), 1) << at;

    menu_clean_up_files();
    EXPECT_TRUE(tst_hidden_files().empty()) << at;
    EXPECT_TRUE(read_text("KEEP.X92") == file) << at;
    for (const auto& u : users) EXPECT_EQ(read_text(u.name), u.text) << at << ": " << u.name;
    ASSERT_LT(n, 20) << "the save never got to its end";
  }
}
