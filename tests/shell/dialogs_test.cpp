// The save and load dialogs: names, the boxes, what is written and what is refused.
#include <string>

#include "shell/dialogs.h"
#include "tests/shell/shell_fixture.h"

using namespace shell_test;

// Queues keystrokes, calls menu_save_return or menu_load_return directly and then compares the
// result with the boxes that were on screen while the dialog waited, the files in the current
// folder, and the globals form_return and ret_file_name. Keys, files and recording of the waits
// have to be set up before the call, because the dialog runs to its end inside it. The result
// alone does not tell whether a save took place: 1 comes back after a written file, but also after
// Esc and after the disk space box. For that reason the tests also look at the folder or at the
// remembered name.
class DialogsTest : public ShellTest {};

TEST_F(DialogsTest, SaveRefusesNewInAnyCase) {
  // The last name starts with blanks, so the reserved word has to be recognised after trimming,
  // not just in any mix of capitals.
  for (const char* name : {"NEW", "new", "nEw", "  new"}) {
    note_waits();
    pc_test_queue_text(name);
    pc_test_queue_text("\r");
    EXPECT_EQ(menu_save_return(), 0) << name;
    EXPECT_TRUE(waited_on("Can't Save File NEW.  Rename.")) << name;
    EXPECT_EQ(util_count_files("*.*"), 0) << name;
  }
}

TEST_F(DialogsTest, SaveRefusesNamesThatAreNoDosNames) {
  // An empty name and one of blanks only get the same box as names with a wildcard, a path
  // separator, a colon or an inner blank. A dot is refused too: the user types the base name and
  // the dialog adds the extension.
  for (const char* name : {"a.b", "a b", "a*", "a?", "a/b", "", "   ", "a\\b", "a:b"}) {
    note_waits();
    pc_test_queue_text(name);
    pc_test_queue_text("\r");
    EXPECT_EQ(menu_save_return(), 0) << name;
    EXPECT_TRUE(waited_on("Bad File Name. Try Again.")) << name;
    EXPECT_EQ(util_count_files("*.*"), 0) << name;
    // A refused name must not be remembered as the name of the current return.
    EXPECT_STREQ(ret_file_name, "") << name;
  }
}

TEST_F(DialogsTest, SaveTrimsTheNameAndWritesItInCapitals) {
  note_waits();
  // The leading blank goes, the letters become capitals and .X92 is added, which gives
  // SMI$-_1.X92. The signs $, - and _ are allowed in a name.
  pc_test_queue_text(" smi$-_1");
  pc_test_queue_text("\r");
  EXPECT_EQ(menu_save_return(), 1);
  EXPECT_TRUE(waits().empty());
  EXPECT_EQ(util_count_files("*.*"), 1);
  EXPECT_TRUE(exists("SMI$-_1.X92"));
  // The name is kept twice, in the global and inside the return record, and a save has to set
  // both.
  EXPECT_STREQ(ret_file_name, "SMI$-_1.X92");
  EXPECT_STREQ(form_return.file_name, "SMI$-_1.X92");
}

TEST_F(DialogsTest, SaveAsksBeforeOverwriting) {
  write_text("SMITH.X92", "old");
  note_waits();
  // The n after Return answers the overwrite question; declining gives 0 and leaves file and name
  // alone.
  pc_test_queue_text("smith\rn");
  EXPECT_EQ(menu_save_return(), 0);
  EXPECT_EQ(read_text("SMITH.X92"), "old");
  EXPECT_STREQ(ret_file_name, "");

  // The file kept by the first attempt is still there, so the question comes again and this time
  // gets a y.
  pc_test_queue_text("smith\ry");
  EXPECT_EQ(menu_save_return(), 1);
  // The size tells a newly written return from the three bytes of "old".
  EXPECT_EQ(file_bytes("SMITH.X92").size(), 4728u);
  EXPECT_STREQ(ret_file_name, "SMITH.X92");
}

// A user's file under the name that a save's temporary file once had is no obstacle and stays.
TEST_F(DialogsTest, SaveBesideAUsersFileOfTheSameBaseName) {
  for (const char* user : {"NOTES.$$$", "notes.$$$"}) {
    // The return saved in the round before has to go, or the dialog would ask about overwriting
    // and find no answer in the queue.
    std::remove("NOTES.X92");
    write_text(user, "my notes");
    note_waits();
    pc_test_queue_text("notes\r");
    EXPECT_EQ(menu_save_return(), 1) << user;
    EXPECT_TRUE(waits().empty()) << user;
    EXPECT_EQ(file_bytes("NOTES.X92").size(), 4728u) << user;
    EXPECT_STREQ(ret_file_name, "NOTES.X92") << user;
    EXPECT_EQ(read_text(user), "my notes") << user;
    EXPECT_TRUE(tst_hidden_files().empty()) << user;
    std::remove(user);
  }
}

TEST_F(DialogsTest, EscAtTheNameWritesNothing) {
  pc_test_queue_text("abc\x1b");
  // Esc drops the three letters already typed and gives 1, the same result as a completed save, so
  // the empty folder is the real check.
  EXPECT_EQ(menu_save_return(), 1);
  EXPECT_EQ(util_count_files("*.*"), 0);
  EXPECT_FALSE(screen_has("Name of file to save:"));
}

TEST_F(DialogsTest, SaveWithoutRoomShowsTheDiskBoxAndKeepsTheName) {
  // An earlier name is put in place to show that a save which fails does not replace it.
  std::snprintf(ret_file_name, sizeof ret_file_name, "%s", "OLD.X92");
  note_waits();
  // 4000 bytes are fewer than the 4728 that a saved return takes in the tests above.
  pc_test_force_disk_free(4000);
  pc_test_queue_text("smith\r");
  // Lack of room gives 1 although nothing was written, whereas a failed write gives 0.
  EXPECT_EQ(menu_save_return(), 1);
  EXPECT_TRUE(waited_on("Insufficient disk space.  Data may be lost."));
  EXPECT_FALSE(exists("SMITH.X92"));
  EXPECT_STREQ(ret_file_name, "OLD.X92");
}

TEST_F(DialogsTest, AFailedWriteShowsTheDiskErrorBoxAndKeepsTheOldFile) {
  write_text("SMITH.X92", "old");
  note_waits();
  pc_test_queue_text("smith\ry");
  pc_test_fail_write_after(1);
  EXPECT_EQ(menu_save_return(), 0);
  EXPECT_TRUE(waited_on("Disk error."));
  // The user had agreed to the overwrite, yet the old contents must survive when the new ones
  // cannot be written.
  EXPECT_EQ(read_text("SMITH.X92"), "old");
}

TEST_F(DialogsTest, LoadWithNoSavedReturnShowsTheNoFilesBox) {
  fixture_fill(form_return, {{"first_name", "ANN"}});
  note_waits();
  EXPECT_EQ(menu_load_return(), 0);
  EXPECT_TRUE(waited_on("No Files Available"));
  EXPECT_STREQ(form_return.first_name, "ANN");
}

TEST_F(DialogsTest, EscInTheListLoadsNothing) {
  for (const char* name : {"ANN.X92", "BOB.X92"}) {
    // Each return carries its own file name as first_name, so a load would show in the record
    // which file it came from.
    auto block = fixture_record<ReturnBlock>({{"first_name", name}});
    ASSERT_TRUE(tst_write_file(name, fixture_return_image({.block = &block})));
  }
  fixture_fill(form_return, {{"first_name", "CAY"}});
  note_waits();  // the list is left with Esc
  EXPECT_EQ(menu_load_return(), 1);
  ASSERT_EQ(waits().size(), 1u);
  // The list pads each name to 12 columns: seven characters and five blanks here.
  EXPECT_TRUE(waited_on("ANN.X92     ") && waited_on("BOB.X92     "));
  EXPECT_STREQ(form_return.first_name, "CAY");
}

TEST_F(DialogsTest, LoadTakesThePickedReturnAndItsName) {
  for (const char* name : {"ANN.X92", "BOB.X92"}) {
    auto block = fixture_record<ReturnBlock>({{"first_name", name}});
    ASSERT_TRUE(tst_write_file(name, fixture_return_image({.block = &block})));
  }
  // Any name other than 1040 will do here; it proves that the load itself goes back to the main
  // form.
  std::snprintf(form_name, sizeof form_name, "%s", "Sch A");
  // The letter selects BOB.X92, the second name, and Return loads it.
  pc_test_queue_text("b\r");
  EXPECT_EQ(menu_load_return(), 1);
  EXPECT_STREQ(form_return.first_name, "BOB.X92");
  EXPECT_STREQ(ret_file_name, "BOB.X92");
  EXPECT_STREQ(form_return.file_name, "BOB.X92");
  EXPECT_STREQ(form_name, "1040");
}

// A return saved before its last recompute (or by another program) is current once loaded: the
// payments page shows its refund at once.
TEST_F(DialogsTest, ALoadEndsWithARecompute) {
  auto block = fixture_record<ReturnBlock>(
      {{"filing_single", "x"}, {"f1040_l7", "     20000"}, {"f1040_l54", "      9000"}});
  ASSERT_TRUE(tst_write_file("ANN.X92", fixture_return_image({.block = &block})));
  pc_test_queue_text("\r");
  EXPECT_EQ(menu_load_return(), 1);
  // A copy is needed because the recompute below writes the slot again. Equal values mean that the
  // load left nothing to be worked out.
  const std::string loaded = form_return.f1040_l62;
  EXPECT_GT(util_slot_amount(form_return.f1040_l62), 0) << loaded;
  tax_recompute_all();
  EXPECT_EQ(loaded, form_return.f1040_l62);
}

// A return saved with Schedule EIC line 4 other than Form 1040 line 7 (wages retyped after the
// schedule had taken them) loads with line 4 and the credit worked out from line 7.
TEST_F(DialogsTest, ALoadedReturnTakesScheduleEicLine4FromLine7) {
  auto block = fixture_record<ReturnBlock>({{"filing_joint", "x"},
                                            {"f1040_l7", "9000"},
                                            {"agi", "9000"},
                                            {"eic_l4", "14000"},
                                            {"eic_l7", "14000"},
                                            {"eic_l20", "1455"},
                                            {"eic_l3", "600"},
                                            {"eic_l1_child1_name1", "AMY"},
                                            {"eic_l1_child2_name1", "BEN"}});
  ASSERT_TRUE(tst_write_file("ANN.X92", fixture_return_image({.block = &block})));
  pc_test_queue_text("\r");
  EXPECT_EQ(menu_load_return(), 1);
  // The test never sets this flag; the load has to derive it from the return.
  EXPECT_EQ(form_active_eic, 1);
  EXPECT_STREQ(form_return.eic_l4, "      9000");
  EXPECT_EQ(util_slot_amount(form_return.eic_l7), 9000);
  EXPECT_EQ(util_slot_amount(form_return.eic_l20), 1835);
  EXPECT_EQ(util_slot_amount(form_return.f1040_l56), 1835);
}

// A file that opens but is no return (a wrong header, cut short, empty) is refused with its own
// box; a staging file that cannot be written is a disk error. Either way the current return, its
// part files and its name stay.
TEST_F(DialogsTest, AFileThatIsNoReturnIsRefusedWithItsOwnBox) {
  SchPartC part{};
  std::vector<unsigned char> good = fixture_return_image({.sch_c = &part});
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    // The bytes are those of a good return in this case, so the refusal comes from the failed
    // creation alone.
    bool fail_create;
    const char* box;
    // clang-format off
  } cases[] = {
      {"wrong header", std::vector<unsigned char>(5000, 'x'), false, "Not a 1992 return file."},
      {"cut short", std::vector<unsigned char>(good.begin(), good.end() - 100), false,
       "Not a 1992 return file."},
      {"empty", {}, false, "Not a 1992 return file."},
      {"staging file not created", good, true, "Disk error. Error opening file."},
  };
  // clang-format on
  for (const Case& c : cases) {
    ASSERT_TRUE(tst_write_file("BAD.X92", c.bytes)) << c.what;
    fixture_fill(form_return, {{"first_name", "ANN"}, {"sch_c_flag", "1"}});
    // The part file is filled with a letter that the zeroed part in the image does not contain, so
    // a part taken over from BAD.X92 would show.
    write_bytes("schc.x", SCH_PART_C_SIZE, 'c');
    std::snprintf(ret_file_name, sizeof ret_file_name, "%s", "ANN.X92");
    const auto before = fixture_bytes(form_return);
    note_waits();
    pc_test_queue_text("\r");
    if (c.fail_create) pc_test_fail_next_create();
    EXPECT_EQ(menu_load_return(), 0) << c.what;
    EXPECT_TRUE(waited_on(c.box)) << c.what;
    // The general disk error text may appear only when the staging file failed; a file that is no
    // return must not be reported as a disk fault.
    EXPECT_EQ(waited_on("Disk error."), c.fail_create) << c.what;
    EXPECT_EQ(fixture_bytes(form_return), before) << c.what;
    EXPECT_EQ(file_bytes("schc.x"), std::vector<unsigned char>(SCH_PART_C_SIZE, 'c')) << c.what;
    EXPECT_STREQ(ret_file_name, "ANN.X92") << c.what;
  }
}

TEST_F(DialogsTest, BoxesStandWhereTheyBelongWithTheirBells) {
  struct Line {
    int col, row;
    const char* text;
  };
  struct Case {
    const char* what;
    void (*arrange)();  // files and queued keys before the dialog
    int16_t (*dialog)();
    int16_t result;
    // An entry without text is unused and skipped by the loop below.
    Line lines[2];
    int corner_col, corner_row;  // top-left frame corner, one cell outside the interior
    int bells;
    // The cursor shows where the dialog expects a name or Y/N, and is hidden where any key will
    // do.
    int cursor_visible;
  };
  // clang-format off
  const Case cases[] = {
      {"prompt", [] {}, menu_save_return, 1,
       {{21, 9, "Name of file to save:"}, {0, 0, nullptr}}, 19, 7, 0, 1},
      {"reserved", [] { pc_test_queue_text("new\r"); }, menu_save_return, 0,
       {{21, 9, "   Can't Save File NEW.  Rename.          "},
        {21, 10, "          <PRESS ANY KEY>                 "}}, 19, 7, 1, 0},
      {"overwrite", [] { write_text("SMITH.X92", "old"); pc_test_queue_text("smith\r"); },
       menu_save_return, 0, {{21, 9, "File Exists. Overwrite?<Y/N>"}, {0, 0, nullptr}}, 19, 7, 1,
       1},
      {"bad name", [] { pc_test_queue_text("a.b\r"); }, menu_save_return, 0,
       {{21, 9, "Bad File Name. Try Again."}, {21, 10, "        <PRESS ANY KEY>            "}},
       19, 7, 1, 0},
      {"no files", [] {}, menu_load_return, 0,
       {{17, 9, "No Files Available"}, {17, 10, " <PRESS ANY KEY>"}}, 15, 7, 0, 0},
      {"no return", [] { write_text("BAD.X92", "no return"); pc_test_queue_text("\r"); },
       menu_load_return, 0,
       {{17, 5, "Not a 1992 return file."}, {17, 7, "    << PRESS ANY KEY TO CONTINUE>>"}}, 15, 4,
       1, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Files of the case before would change the next one: SMITH.X92 from the overwrite case would
    // keep the "no files" box from appearing.
    for (const auto& entry : std::filesystem::directory_iterator("."))
      std::filesystem::remove(entry.path());
    pc_test_reset();
    win_video_init();
    win_shadow_buffer();
    win_init_base();
    win_load_rect();
    // This has to follow the clearing above, since it writes the files that the case needs.
    c.arrange();
    record_waits();
    EXPECT_EQ(c.dialog(), c.result) << c.what;
    // The queued keys lead just as far as the box under test, so there is one wait, taken with
    // that box on screen.
    ASSERT_EQ(seen_waits().size(), 1u) << c.what;
    const SeenWait& w = seen_waits()[0];
    for (const Line& l : c.lines) {
      if (!l.text) continue;
      EXPECT_EQ(snapshot_at(w.screen, l.col, l.row, std::strlen(l.text)), l.text) << c.what << "\n"
                                                                                  << w.screen;
      EXPECT_EQ(w.attr(l.col, l.row), WIN_HIGHLIGHT_ATTR) << c.what;
    }
    EXPECT_EQ(snapshot_at(w.screen, c.corner_col, c.corner_row, 1), "\xDA") << c.what;
    EXPECT_EQ(w.attr(c.corner_col, c.corner_row), WIN_NORMAL_ATTR) << c.what;
    EXPECT_EQ(w.bells, c.bells) << c.what;
    EXPECT_EQ(w.cursor_visible, c.cursor_visible) << c.what;
    if (c.dialog == menu_save_return && c.result == 1) {  // the name is typed behind the prompt
      // The prompt starts at column 21 and is 21 characters long, so typing starts at column 42.
      EXPECT_TRUE(w.cursor_col == 42 && w.cursor_row == 9) << w.cursor_col << "," << w.cursor_row;
    }
  }
}

TEST_F(DialogsTest, TheListOfSavedReturnsStandsInItsWindow) {
  auto block = fixture_record<ReturnBlock>({{"first_name", "ANN"}});
  ASSERT_TRUE(tst_write_file("ANN.X92", fixture_return_image({.block = &block})));
  record_waits();
  EXPECT_EQ(menu_load_return(), 1);
  ASSERT_EQ(seen_waits().size(), 1u);
  const SeenWait& w = seen_waits()[0];
  // The first name stands in the first cell inside the frame, one column and one row in from the
  // corner at (34, 1).
  EXPECT_EQ(snapshot_at(w.screen, 35, 2, 12), "ANN.X92     ") << w.screen;
  EXPECT_EQ(snapshot_at(w.screen, 34, 1, 1), "\xDA");
  // Between the corners lie 47 - 34 - 1 = 12 columns, the padded width of a name, and 22 - 1 - 1 =
  // 20 rows.
  EXPECT_EQ(snapshot_at(w.screen, 47, 22, 1), "\xD9");  // 12 wide, 20 high
  EXPECT_EQ(w.attr(34, 1), WIN_NORMAL_ATTR);
}
