// The hand-off: sch.tmp and annex, the Schedule D recalculation, prt.tmp and hardcpy. The test
// child stands in for both programs and logs what it was handed.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "popups/calculator.h"
#include "shell/active_forms.h"
#include "shell/dialogs.h"
#include "shell/handoff.h"
#include "shell/shell.h"
#include "shell/subforms.h"
#include "tests/shell/shell_fixture.h"

using namespace shell_test;

class HandoffTest : public ShellTest {
 protected:
  // The interview has asked for Schedule C from page 2, field 11.
  void request_sch_c() {
    fixture_fill(form_return,
                 {{"request_code", "97"}, {"resume_page", "2"}, {"resume_field", "11"}});
    form_page = 0;
    form_resume_field = 0;
  }
};

TEST_F(HandoffTest, SchedulesRunHandsTheRecordOverAndTakesItBack) {
  INSTALL_CHILD("annex.chd");
  write_text("testchild.cfg",
             "log\nset sch_c_flag 1\nset sch_c_net_profit 1500\nset resume_page 4\nset "
             "resume_field 3\nhand_back\n");
  request_sch_c();
  menu_schedules_run();

  auto runs = child_runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NE(runs[0].find("run annex.exe args=0 sch=4299 req=97 page=2 field=11"), std::string::npos)
      << runs[0];
  EXPECT_TRUE(exists("annex.exe"));
  EXPECT_FALSE(exists("annex.chd"));
  EXPECT_STREQ(form_return.sch_c_flag, "1");
  EXPECT_STREQ(form_return.sch_c_net_profit, "1500");
  EXPECT_EQ(form_page, 4);
  EXPECT_EQ(form_resume_field, 3);

  // A second run: the rename finds no .chd file and annex.exe runs again.
  menu_schedules_run();
  EXPECT_EQ(child_runs().size(), 2u);
  EXPECT_TRUE(exists("annex.exe"));
}

TEST_F(HandoffTest, ResumePositionReadBackIsClamped) {
  INSTALL_CHILD("annex.chd");
  struct Case {
    const char* page;
    const char* field;
    int want_page;
    bool field_zero;
  };
  // clang-format off
  const Case cases[] = {{"9", "3", 0, false}, {"-1", "2", 0, false}, {"3", "999", 3, false},
                        {"99999999999", "99999999999", 0, false},
                        {"3", "-5", 3, true}, {"x", "y", 0, true}};
  // clang-format on
  for (const Case& c : cases) {
    write_text("testchild.cfg", std::string("set resume_page ") + c.page + "\nset resume_field " +
                                    c.field + "\nhand_back\n");
    request_sch_c();
    menu_schedules_run();
    EXPECT_EQ(form_page, c.want_page) << c.page;
    int16_t count = form_table_count(form_1040_pages[form_page]);
    EXPECT_GE(form_resume_field, 0) << c.field;
    EXPECT_LT(form_resume_field, count > 0 ? count : 1) << c.field;
    if (c.field_zero) {
      EXPECT_EQ(form_resume_field, 0) << c.field;
    }
  }
}

// A child that hands back no whole record, or none at all, changes nothing and is reported.
TEST_F(HandoffTest, AChildThatLeavesABadExchangeFileChangesNothing) {
  INSTALL_CHILD("annex.chd");
  for (const char* cfg :
       {"set sch_c_flag 1\nsize 4000\nhand_back\n", "set sch_c_flag 1\nsize 5000\nhand_back\n",
        "set sch_c_flag 1\nwrite schc.$$N 830 c\n", "del_sch\n"}) {
    write_text("testchild.cfg", cfg);
    request_sch_c();
    const auto before = fixture_bytes(form_return);
    record_waits();
    menu_schedules_run();
    EXPECT_EQ(fixture_bytes(form_return), before) << cfg;
    EXPECT_EQ(form_page, 2);
    EXPECT_EQ(form_resume_field, 11);
    ASSERT_EQ(seen_waits().size(), 1u) << cfg;
    const std::string& seen = seen_waits()[0].screen;
    EXPECT_NE(seen.find("The schedules program ended without returning the return."),
              std::string::npos)
        << seen;
    EXPECT_NE(seen.find("Your return is as it was before."), std::string::npos) << seen;
    EXPECT_GT(seen_waits()[0].bells, 0) << cfg;
    EXPECT_FALSE(exists("schc.x") || exists("schc.$$N") || exists("sch.$$N")) << cfg;
  }
}

// A hand-back committed with its part in place, whose record is then found damaged, is refused
// whole: the part file is the old one again (or none, as before), beside the old record.
TEST_F(HandoffTest, ARefusedHandBackLeavesThePartAsItWas) {
  INSTALL_CHILD("annex.chd");
  struct Case {
    const char* what;
    bool old_part;
    const char* damage;
    size_t old_size;  // a damaged old part is put back as it was too
  };
  // clang-format off
  const Case cases[] = {
      {"short record", true, "write sch.$$N 100 z", SCH_PART_C_SIZE},
      {"long record", true, "write sch.$$N 5000 z", SCH_PART_C_SIZE},
      {"no part before", false, "write sch.$$N 100 z", 0},
      {"short old part", true, "write sch.$$N 100 z", 100},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string old_part(c.old_size, 'o');
    std::remove("schc.x");
    if (c.old_part) write_text("schc.x", old_part);
    write_text("testchild.cfg",
               std::string("set sch_c_flag 1\nset sch_c_net_profit 20009\nhand_back\n") +
                   "write schc.x 830 n\n" + c.damage + "\n");
    reset_return();
    if (c.old_part) fixture_fill(form_return, {{"sch_c_flag", "1"}, {"sch_c_net_profit", "20000"}});
    request_sch_c();
    const auto before = fixture_bytes(form_return);
    record_waits();
    menu_schedules_run();
    EXPECT_EQ(fixture_bytes(form_return), before);
    ASSERT_EQ(seen_waits().size(), 1u);
    EXPECT_NE(seen_waits()[0].screen.find("Your return is as it was before."), std::string::npos);
    EXPECT_EQ(exists("schc.x"), c.old_part);
    if (c.old_part) {
      EXPECT_EQ(read_text("schc.x"), old_part);
    }
    EXPECT_FALSE(exists("schc.$$N") || exists("sch.$$N"));
    EXPECT_TRUE(tst_hidden_files().empty());
  }
}

// A part that cannot be put back after a refused hand-back is reported before the refusal.
TEST_F(HandoffTest, APartThatCannotBePutBackIsReported) {
  INSTALL_CHILD("annex.chd");
  write_text("schc.x", std::string(SCH_PART_C_SIZE, 'o'));
  write_text("testchild.cfg", "hand_back\nwrite schc.x 830 n\nwrite sch.$$N 100 z\n");
  reset_return();
  request_sch_c();
  record_waits();
  pc_test_fail_write_after(2);  // sch.tmp for the child, then the part put back
  menu_schedules_run();
  ASSERT_EQ(seen_waits().size(), 2u);
  EXPECT_NE(seen_waits()[0].screen.find("Disk error. Error opening file."), std::string::npos);
  EXPECT_NE(seen_waits()[1].screen.find("Your return is as it was before."), std::string::npos);
  EXPECT_TRUE(tst_hidden_files().empty());
}

TEST_F(HandoffTest, AMissingChildShowsItsErrorCodeInABellBox) {
  request_sch_c();
  const auto before = fixture_bytes(form_return);
  const int bells = pc_test_bells();
  bool seen = false;
  static bool* seen_ptr;
  seen_ptr = &seen;
  // The box waits for a key: look at the screen then.
  pc_test_on_keys_exhausted(
      [] { *seen_ptr = screen_has("Error Code: 2") && screen_has("SWITCHING"); });
  menu_schedules_run();
  EXPECT_TRUE(seen);
  EXPECT_GT(pc_test_bells(), bells);
  EXPECT_FALSE(screen_has("Error Code"));
  EXPECT_FALSE(screen_has("SWITCHING"));
  EXPECT_EQ(fixture_bytes(form_return), before);
  EXPECT_EQ(form_page, 2);
  EXPECT_EQ(form_resume_field, 11);
}

TEST_F(HandoffTest, NoChildRunsWhenTheExchangeFileCannotBeWritten) {
  INSTALL_CHILD("annex.chd");
  struct Fault {
    const char* what;
    const char* box;
    void (*arm)();
  };
  // clang-format off
  const Fault faults[] = {
      {"create", "Disk error. Error opening file.", [] { pc_test_fail_next_create(); }},
      {"write", "Disk error. Error opening file.", [] { pc_test_fail_write_after(1); }},
      {"space", "Insufficient disk space.  Data may be lost.", [] { pc_test_force_disk_free(4298); }},
  };
  // clang-format on
  for (const Fault& f : faults) {
    request_sch_c();
    f.arm();
    static const char* box_text;
    static bool seen;
    box_text = f.box;
    seen = false;
    pc_test_on_keys_exhausted([] { seen = screen_has(box_text); });
    menu_schedules_run();
    pc_test_fail_write_after(-1);
    pc_test_force_disk_free(-1);
    EXPECT_TRUE(seen) << f.what;
    EXPECT_TRUE(child_runs().empty()) << f.what;
    EXPECT_EQ(form_page, 2) << f.what;
  }
}

TEST_F(HandoffTest, ScheduleDRecalculationRunsOnlyForAnExistingScheduleD) {
  INSTALL_CHILD("annex.chd");
  write_text("testchild.cfg", "log\nhand_back\n");
  struct Case {
    bool part_file;
    FixtureSlots slots;
    bool runs;
  };
  // clang-format off
  const Case cases[] = {
      {false, {{"sch_d_long_gain", "500"}}, false},   // a dropped Schedule D stays dropped
      // Short-term only: its carryovers still follow Form 1040 line 35.
      {true, {}, true},
      {true, {{"sch_d_long_gain", "0"}}, true},
      {true, {{"sch_d_long_gain", "500"}}, true},
      {true, {{"f4684_st_amount", "200"}}, true},
      {true, {{"f4684_lt_amount", "300"}}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::memset(&form_return, 0, sizeof form_return);
    fixture_fill(form_return, c.slots);
    std::remove("schd.x");
    if (c.part_file) write_bytes("schd.x", SCH_PART_D_SIZE, 'd');
    EXPECT_EQ(menu_needs_recalc_sch_d(), c.runs ? 1 : 0);
  }

  form_page = 5;
  form_field_index = 7;
  menu_recalc_sch_d();
  auto runs = child_runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NE(runs[0].find("req=123 page=5 field=7"), std::string::npos) << runs[0];
  EXPECT_EQ(form_page, 5);
  EXPECT_EQ(form_field_index, 7);
}

// Leaving Form 4684 or deleting it recalculates a Schedule D in use at once, so that its gain
// leaves line 13 and the total income before the next save; the child here recalculates line 13
// to 0, as the schedules program does for a Schedule D that only held the Form 4684 row.
TEST_F(HandoffTest, Form4684ReachesLine13AtOnce) {
  INSTALL_CHILD("annex.chd");
  struct Case {
    const char* what;
    bool sch_d;
    void (*act)();
    bool recomputes;  // the return itself recomputed afterwards (else the next page does it)
  };
  // clang-format off
  const Case cases[] = {
      {"deleted", true, [] { pc_test_queue_text("4684p\r"); menu_active_forms(); }, true},
      {"changed and left", true,
       [] {
         form_set_text(form_section_4684.f4684_l3_a, "10000");   // no gain any more
         pc_test_queue_text("\x1b");
         form_run_4684(0);
       },
       false},
      {"deleted, no Schedule D", false,
       [] { pc_test_queue_text("4684p\r"); menu_active_forms(); }, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_return();
    std::remove("testchild.log");
    std::remove("schd.x");
    write_text("testchild.cfg", "log\nset sch_d_net_gain 0\nhand_back\n");
    if (c.sch_d) write_bytes("schd.x", SCH_PART_D_SIZE, 'd');
    fixture_fill(form_return, {{"filing_single", "x"}, {"f1040_l7", "30000"}});
    fixture_fill(form_section_4684,
                 {{"f4684_a_lt", "X"}, {"f4684_l2_a", "10000"}, {"f4684_l3_a", "12000"}});
    form_active_4684 = 1;
    tax_recompute_all();
    form_set_text(form_return.sch_d_net_gain, "      2000");  // as the last recalculation left it
    tax_recompute_all();
    ASSERT_EQ(util_slot_amount(form_return.f1040_l23), 32000);
    form_page = 4;

    c.act();
    auto runs = child_runs();
    ASSERT_EQ(runs.size(), c.sch_d ? 1u : 0u);
    EXPECT_TRUE(form_slot_blank(form_return.f4684_lt_text)) << form_return.f4684_lt_text;
    EXPECT_TRUE(form_slot_blank(form_return.f4684_lt_amount));
    EXPECT_EQ(form_page, 4);
    if (!c.sch_d) continue;
    EXPECT_NE(runs[0].find("req=123 page=4"), std::string::npos) << runs[0];
    if (!c.recomputes) tax_recompute_all();  // what the next page or F1 shows
    EXPECT_EQ(util_slot_amount(form_return.f1040_l23), 30000);
  }
}

TEST_F(HandoffTest, PrintRunHandsAWholePrtTmpToHardcpy) {
  INSTALL_CHILD("hardcpy.chd");
  // The child copies prt.tmp to handed.bin before deleting it, which is the only way to inspect
  // the content after the run.
  write_text("testchild.cfg", "log\nkeep_prt handed.bin\ndel_prt\n");
  fixture_fill(form_return, {{"first_name", "ANN"}, {"ssn", "123-45-6789"}});
  std::snprintf(form_return.file_name, sizeof form_return.file_name, "%s", "ANN.X92");
  form_active_3903 = 1;
  form_page = 3;
  form_field_index = 4;
  EXPECT_EQ(menu_print_return(), 0);

  auto runs = child_runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NE(runs[0].find("run hardcpy.exe args=0"), std::string::npos) << runs[0];
  EXPECT_NE(runs[0].find("prt=4997"), std::string::npos) << runs[0];
  auto handed = file_bytes("handed.bin");
  ASSERT_EQ(handed.size(), 4997u);
  // The return stands unchanged inside prt.tmp, starting at byte 429.
  EXPECT_EQ(std::memcmp(&handed[429], &form_return, RETURN_BLOCK_SIZE), 0);
  EXPECT_STREQ(form_return.file_name, "ANN.X92");
  EXPECT_EQ(form_page, 3);
  EXPECT_EQ(form_field_index, 4);
  EXPECT_FALSE(screen_has("PRINT WORKING"));
}

TEST_F(HandoffTest, NothingIsPrintedWhenThePrinterIsNotReady) {
  INSTALL_CHILD("hardcpy.chd");
  pc_test_force_printer_status(PC_LPT_IO_ERROR);
  static bool seen;
  seen = false;
  pc_test_on_keys_exhausted([] { seen = seen || screen_has("Printer not responding"); });
  EXPECT_EQ(menu_print_return(), 0);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(child_runs().empty());
  EXPECT_FALSE(exists("prt.tmp"));
}

// A calculator form feed that the printer refused is dropped: the next print from the command menu
// finds the printer as it is now, runs, and its spool holds nothing of the refused page.
TEST_F(HandoffTest, AFormFeedRefusedByThePrinterIsNotCarriedIntoTheNextPrint) {
  INSTALL_CHILD("hardcpy.chd");
  write_text("testchild.cfg", "log\ndel_prt\n");
  for (const TstPrinterFault& c : TST_PRINTER_FAULTS) {
    // A fresh machine and an empty spool for each case.
    pc_test_reset();
    win_video_init();
    win_shadow_buffer();
    win_init_base();
    win_load_rect();
    std::remove("lpt1.prn");
    std::remove("testchild.log");
    c.fail();
    pc_test_force_printer_status(c.forced);
    pc_test_queue_text(
        "n\r"
        "\r"
        "p\r"
        "\x1b");  // no tape; a form feed; Esc
    calc_run();
    pc_test_force_printer_status(-1);
    c.mend();
    note_waits();
    EXPECT_EQ(menu_print_return(), 0) << c.what;
    EXPECT_FALSE(waited_on("Printer")) << c.what;
    EXPECT_EQ(child_runs().size(), 1u) << c.what;
    EXPECT_EQ(read_text("lpt1.prn"), "") << c.what;
    pc_test_on_keys_exhausted(keys_out);
  }
}

// A printer that fails during the run: hardcpy ends without deleting prt.tmp, and the user is told.
TEST_F(HandoffTest, APrintRunThatLeavesPrtTmpIsReported) {
  INSTALL_CHILD("hardcpy.chd");
  struct Case {
    const char* cfg;
    bool reported;
  };
  const Case cases[] = {{"log\n", true}, {"log\ndel_prt\n", false}};
  for (const Case& c : cases) {
    write_text("testchild.cfg", c.cfg);
    static bool seen;
    seen = false;
    pc_test_on_keys_exhausted([] { seen = seen || screen_has("Printer not responding"); });
    EXPECT_EQ(menu_print_return(), 0) << c.cfg;
    EXPECT_EQ(seen, c.reported) << c.cfg;
    EXPECT_FALSE(screen_has("Printer not responding")) << c.cfg;  // closed by the key
    EXPECT_FALSE(screen_has("PRINT WORKING")) << c.cfg;
  }
  EXPECT_EQ(child_runs().size(), 2u);
}

TEST_F(HandoffTest, HardcpyStartsOnlyOnAPrtTmpWrittenWhole) {
  INSTALL_CHILD("hardcpy.chd");
  write_bytes("prt.tmp", 100, 'o');  // left from an earlier run
  pc_test_fail_write_after(1);
  pc_test_on_keys_exhausted([] {});
  EXPECT_EQ(menu_print_return(), 0);
  pc_test_fail_write_after(-1);
  EXPECT_TRUE(child_runs().empty());
  EXPECT_FALSE(exists("prt.tmp"));
}

TEST_F(HandoffTest, RunBoxesStandWhereTheyBelong) {
  // No child program is there: its error box waits for a key over the run's box.
  struct Line {
    int col, row;
    const char* text;
  };
  struct Case {
    const char* what;
    void (*run)();
    Line lines[2];
  };
  // clang-format off
  const Case cases[] = {
      {"schedules", [] { menu_schedules_run(); },
       {{11, 13, "...............SWITCHING"}, {0, 0, nullptr}}},
      {"print", [] { menu_print_return(); },
       {{11, 13, "..............PRINT WORKING"}, {11, 14, "(To abort, turn off printer)"}}},
      {"recalculation", [] {
         write_bytes("schd.x", SCH_PART_D_SIZE, 'd');
         menu_recalc_sch_d();
       }, {{0, 0, nullptr}, {0, 0, nullptr}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    request_sch_c();
    record_waits();
    c.run();
    ASSERT_EQ(seen_waits().size(), 1u) << c.what;
    const SeenWait& w = seen_waits()[0];
    EXPECT_NE(w.screen.find("Error Code: 2"), std::string::npos) << c.what << "\n" << w.screen;
    if (!c.lines[0].text) {  // the recalculation shows no box of its own
      EXPECT_EQ(w.screen.find("SWITCHING"), std::string::npos) << w.screen;
      continue;
    }
    for (const Line& l : c.lines) {
      if (!l.text) continue;
      EXPECT_EQ(snapshot_at(w.screen, l.col, l.row, std::strlen(l.text)), l.text) << c.what << "\n"
                                                                                  << w.screen;
      EXPECT_EQ(w.attr(l.col, l.row), WIN_HIGHLIGHT_ATTR) << c.what;
    }
    EXPECT_EQ(snapshot_at(w.screen, 9, 11, 1), "\xDA") << c.what;
    EXPECT_EQ(w.attr(9, 11), WIN_NORMAL_ATTR) << c.what;
    EXPECT_FALSE(screen_has(c.lines[0].text)) << c.what;  // closed after the run
  }
}

// annex itself, killed at the entry of each of its file changes (a write cut in half, a rename,
// a delete) while it hands the return back: whatever the moment, the main program holds the new
// schedule together with the figures annex computed from it, or both old ones and a report; no
// staged file is left behind. Then a run that got to its end.
TEST_F(HandoffTest, AnnexKilledAtAnyFileChangeLeavesTheScheduleAndItsFiguresTogether) {
  INSTALL_CHILD("annex.chd", "annexkill");
  struct Case {
    const char* what;
    const char* part;
    std::vector<unsigned char> old_part;
    FixtureSlots old_return;
    void (*run)();
    double (*figure)();                                        // in the return
    double (*part_figure)(const std::vector<unsigned char>&);  // in the part file
    double old_figure, new_figure;
  };
  // clang-format off
  const Case cases[] = {
      {"schedules run", "schc.x",
       fixture_bytes(fixture_record<SchPartC>({{"sc_l1", "4000"}, {"sc_l31", "4000"}})),
       {{"sch_c_flag", "1"}, {"sch_c_net_profit", "4000"}},
       [] {
         fixture_fill(form_return, {{"request_code", "97"}, {"resume_page", "2"}, {"resume_field", "11"}});
         menu_schedules_run();
       },
       [] { return double(util_slot_amount(form_return.sch_c_net_profit)); },
       [](const std::vector<unsigned char>& b) {
         SchPartC c{};
         std::memcpy(&c, b.data(), std::min(b.size(), sizeof c));
         return double(util_slot_amount(c.sc_l31));
       },
       4000, 9000},
      {"Schedule D recalculation", "schd.x",
       fixture_bytes(fixture_record<SchPartD>({{"sd_l1d_4684.kind", "BOAT"}, {"sd_l1d_4684_gain", "2000"}})),
       {{"sch_d_flag", "1"}, {"sch_d_net_gain", "2000"}, {"f4684_st_text", "BOAT"},
        {"f4684_st_amount", "5000"}},
       [] {
         form_page = 2;
         form_field_index = 11;
         menu_recalc_sch_d();
       },
       [] { return double(util_slot_amount(form_return.sch_d_net_gain)); },
       [](const std::vector<unsigned char>& b) {
         SchPartD d{};
         std::memcpy(&d, b.data(), std::min(b.size(), sizeof d));
         return double(util_slot_amount(d.sd_l1d_4684_gain));
       },
       2000, 5000},
  };
  // clang-format on
  const char* const staged[] = {"sch.$$N", "schc.$$N", "schd.$$N"};
  for (const Case& c : cases) {
    bool ended = false, seen_new = false;
    for (int n = 1; !ended; n++) {
      const std::string at = std::string(c.what) + ", killed at change " + std::to_string(n);
      std::memset(&form_return, 0, sizeof form_return);
      fixture_fill(form_return, c.old_return);
      ASSERT_TRUE(tst_write_file(c.part, c.old_part));
      write_text("annexkill.cfg", std::to_string(n));
      std::remove("annexkill.log");
      record_waits();
      c.run();
      ended = exists("annexkill.log");

      bool reported = false;
      for (const SeenWait& w : seen_waits())
        reported = reported ||
                   w.screen.find("The schedules program ended without returning the return.") !=
                       std::string::npos;
      const double figure = c.figure();
      const auto part = file_bytes(c.part);
      const bool is_new = figure == c.new_figure;
      EXPECT_TRUE(is_new || figure == c.old_figure) << at << ": " << figure;
      if (is_new) {
        EXPECT_EQ(c.part_figure(part), c.new_figure) << at;
      } else {
        EXPECT_EQ(part, c.old_part) << at;
      }
      EXPECT_EQ(reported, !is_new) << at;
      EXPECT_FALSE(seen_new && !is_new) << at;  // once handed back, a later kill changes nothing
      seen_new = seen_new || is_new;
      if (ended) {
        EXPECT_TRUE(is_new) << at;
      }
      EXPECT_EQ(form_page, 2) << at;
      for (const char* name : staged) EXPECT_FALSE(exists(name)) << at << ": " << name;
      EXPECT_TRUE(tst_hidden_files().empty()) << at;
      EXPECT_FALSE(screen_has("ended without returning")) << at;  // closed by the key
      ASSERT_LT(n, 200) << c.what << ": the run never got to its end";
    }
  }
}

// What a start, a save and a print cost in syncs to disk and readings of the whole folder, the
// schedules program's own included (annexkill counts them as it ends): only the saved return is
// synced, the file and then the folder after its rename; each batch of lookups (the start's
// clean-up, each side of a child run, the child's hand-back, the save) reads the folder at most
// once. Saving and printing run the Schedule D recalculation first: three readings.
TEST_F(HandoffTest, WritesCostWhatTheyMust) {
  INSTALL_CHILD("annex.chd", "annexkill");
  INSTALL_CHILD("hardcpy.chd");
  write_text("testchild.cfg", "del_prt\n");
  struct Case {
    const char* what;
    void (*run)();
    int syncs, folder_reads;
  };
  // clang-format off
  const Case cases[] = {
      {"start", [] { menu_clean_up_files(); }, 0, 1},
      // and one for the dialog's look for the name, one for the save's
      {"save as a new file", [] { pc_test_queue_text("smith\r"); menu_save_return(); }, 2, 5},
      {"save over the old file", [] { pc_test_queue_text("smith\ry"); menu_save_return(); }, 2, 3},
      // and one for the spool's first open, one on each side of the print program
      {"print", [] { menu_print_return(); }, 0, 6},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* f : {"schc.x", "schd.x", "sche.x"}) std::remove(f);
    ASSERT_TRUE(tst_write_file("schc.x", fixture_bytes(fixture_record<SchPartC>({}))));
    ASSERT_TRUE(tst_write_file("schd.x", fixture_bytes(fixture_record<SchPartD>({}))));
    ASSERT_TRUE(tst_write_file("sche.x", fixture_bytes(fixture_record<SchPartE>({}))));
    std::remove("annexkill.log");
    const int syncs = pc_test_syncs(), reads = pc_test_folder_reads();
    c.run();
    int child_syncs = 0, child_reads = 0;
    std::string log = read_text("annexkill.log");
    if (!log.empty()) {
      ASSERT_EQ(std::sscanf(log.c_str(), "ended after %*d changes, %d syncs, %d folder reads",
                            &child_syncs, &child_reads),
                2)
          << log;
    }
    EXPECT_EQ(log.empty(), std::string(c.what) == "start");
    EXPECT_LE(pc_test_syncs() - syncs + child_syncs, c.syncs) << log;
    EXPECT_LE(pc_test_folder_reads() - reads + child_reads, c.folder_reads) << log;
  }
  EXPECT_EQ(file_bytes("SMITH.X92").size(), 15749u - 830 - 269 - 726 - 774);
}
