// The print run: which forms print, the loader's faults, the exit statuses, the mended lines.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>

#include "platform/pc.h"
#include "tests/hardcpy/print_run.h"

namespace {
// Form titles by which the tests find the pages.
const char* const TITLE_1040 = "Form 1040  Transfer Copy";
// The closing blank is part of the match, because count_lines looks for a plain substring: a line
// holding "SCHEDULE A&B" would not count, and one holding "SCHEDULE A  " would.
const char* const TITLE_SCH_A = "SCHEDULE A ";
const char* const TITLE_SCH_B = "SCHEDULE B ";

// Counts lines, not occurrences: each comparison adds 0 or 1, so a title standing twice on one
// line still counts once. An empty part would match every line.
int count_lines(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(part) != std::string::npos;
  return n;
}

// The baseline for the page counts in the other tests: a fixture with nothing set gives the two
// pages of Form 1040 and nothing else, so a form that prints shows up as pages beyond 2. The title
// must be on the very first line of the output (index 0).
TEST(PrintRun, EmptyReturnPrintsOnlyForm1040) {
  TstScratch scratch;
  PrintRunResult r = print_run_fixture(PrtFixture());
  ASSERT_EQ(r.run.error, "");
  EXPECT_EQ(r.status, PRINT_EXIT_DONE);
  EXPECT_FALSE(r.prt_left);
  // This has to stop the test on failure, since both pages are indexed right after it.
  ASSERT_EQ(r.run.pages.size(), 2u);
  EXPECT_EQ(r.run.pages[0].line_feeds, 59);
  EXPECT_EQ(r.run.pages[1].line_feeds, 52);
  EXPECT_EQ(find_line(r.lines, TITLE_1040), 0);
}

// Each flagged form prints only when its record is in the file, in its own place of the order.
TEST(PrintRun, FlagAndRecordBothNeeded) {
  const struct {
    const char* title;
    // Byte offset of the flag's text within ReturnBlock, as prt_set takes it.
    int flag;
    // The part that must be in the file besides the flag. RET_PART_BLOCK stands for a form without
    // a record of its own: what it needs is the return block itself.
    ReturnFilePart rec;
    // Pages the form adds to the two of Form 1040.
    std::size_t pages;
    // clang-format off
    } forms[] = {
        {"SCHEDULE C     PROFIT", offsetof(ReturnBlock, sch_c_flag), RET_PART_SCH_C, 2},
        {"SCHEDULE D            CAPITAL", offsetof(ReturnBlock, sch_d_flag), RET_PART_SCH_D, 2},
        {"SCHEDULE E         SUPPLEMENTAL", offsetof(ReturnBlock, sch_e_flag), RET_PART_SCH_E, 2},
        {"FORM 2441            CHILD", offsetof(ReturnBlock, f2441_print_flag), RET_PART_2441, 2},
        {"FORM 4684                  CASUALTIES", offsetof(ReturnBlock, f4684_print_flag), RET_PART_4684, 1},
        {"SCHEDULE EIC                EARNED", offsetof(ReturnBlock, eic_print_flag), RET_PART_BLOCK, 2},
        {"FORM 2106               EMPLOYEE", offsetof(ReturnBlock, f2106_print_flag), RET_PART_2106, 2},
        {"FORM 3903                    MOVING", offsetof(ReturnBlock, f3903_print_flag), RET_PART_3903, 1},
    };
  // clang-format on
  for (const auto& form : forms) {
    // All three runs of a row share this scratch, yet each is held to its own page count, so the
    // pages of one run must not show up in the next.
    TstScratch scratch;
    PrtFixture f;
    prt_set(f, RET_PART_BLOCK, form.flag, "1");
    f.present[form.rec] = true;
    PrintRunResult r = print_run_fixture(f);
    ASSERT_EQ(r.run.error, "") << form.title;
    // For FORM 4684 this is 2 + 1 = 3 pages, for the two-page forms 2 + 2 = 4.
    EXPECT_EQ(r.run.pages.size(), 2 + form.pages) << form.title;
    EXPECT_EQ(count_lines(r.lines, form.title), 1) << form.title;

    // For Schedule EIC the record is the return block, which also holds the flag and the data of
    // Form 1040. Taking it away would test something else, so this row ends here.
    if (form.rec == RET_PART_BLOCK) continue;
    f.present[form.rec] = false;  // a stale flag
    r = print_run_fixture(f);
    EXPECT_EQ(r.run.pages.size(), 2u) << form.title << " printed without its record";

    // The record comes back before the flag is cleared, so that the flag alone can account for the
    // missing pages in this run.
    f.present[form.rec] = true;
    prt_set(f, RET_PART_BLOCK, form.flag, "0");
    r = print_run_fixture(f);
    EXPECT_EQ(r.run.pages.size(), 2u) << form.title << " printed without its flag";
  }
}

// The print flag of Form 2106 is left unset on purpose. An amount in wages_from_2106 is enough to
// print the form as long as its record is present, which gives 2 + 2 = 4 pages.
TEST(PrintRun, Form2106PrintsWheneverWagesReferToIt) {
  TstScratch scratch;
  PrtFixture f;
  f.present[RET_PART_2106] = true;
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, wages_from_2106), "       250");
  PrintRunResult r = print_run_fixture(f);
  ASSERT_EQ(r.run.error, "");
  EXPECT_EQ(r.run.pages.size(), 4u);
  EXPECT_EQ(count_lines(r.lines, "FORM 2106               EMPLOYEE"), 1);
  // The wages line of Form 1040 must point to the form in the same run. WagesLeader covers the
  // other forms of this reference.
  EXPECT_NE(find_line(r.lines, "etc (attach Form(s) W-2) Ref: f2106... 7. "), -1);
}

// The dots before "7." on the wages line give way to a reference when part of the wages comes from
// Form 2441, Form 2106 or both. An empty field, a field of underscores and an amount of 0 all
// count as no amount and leave the plain dots.
TEST(PrintRun, WagesLeader) {
  const struct {
    const char* from_2441;
    const char* from_2106;
    // The leaders share one width, so the "7. {" behind them keeps its column whichever is chosen.
    const char* leader;
    // clang-format off
    } cases[] = {
        {"       100", "", "...<< DCB >>.. "},
        {"       100", "        50", " Ref:dcb+f2106 "},
        {"", "        50", " Ref: f2106... "},
        {"", "", ".............. "},
        {"__________", "         0", ".............. "},
    };
  // clang-format on
  for (const auto& c : cases) {
    TstScratch scratch;
    PrtFixture f;
    prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, wages_from_2441), c.from_2441);
    prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, wages_from_2106), c.from_2106);
    PrintRunResult r = print_run_fixture(f);
    // The leader is searched together with the text on both sides of it. Searching for the dots
    // alone could match another line or a leader of the wrong length.
    std::string want =
        std::string("  7   Wages, salaries, tips, etc (attach Form(s) W-2)") + c.leader + "7. {";
    EXPECT_NE(find_line(r.lines, want), -1) << c.leader;
  }
}

// Schedule A prints only when the itemized total is above the standard deduction: 3600 against
// 3600 does not print, 3601 does. Schedule B prints when interest or dividends reach 400. The two
// are judged separately, so 399 and 399 do not print it although they add up to 798.
TEST(PrintRun, SchedulesAAndBByTheirTotals) {
  const struct {
    const char* itemized;
    const char* standard;
    const char* interest;
    const char* dividends;
    bool sch_a, sch_b;
    // clang-format off
    } cases[] = {
        {"      3600", "      3600", "", "", false, false},
        {"      3601", "      3600", "", "", true, false},
        {"", "      3600", "       400", "", false, true},
        {"", "      3600", "", "       400", false, true},
        {"", "      3600", "       399", "       399", false, false},
    };
  // clang-format on
  for (const auto& c : cases) {
    TstScratch scratch;
    PrtFixture f;
    prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, sa_l26), c.itemized);
    prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, f1040_std_deduction), c.standard);
    prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, sb_l2), c.interest);
    prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, sb_l6), c.dividends);
    PrintRunResult r = print_run_fixture(f);
    ASSERT_EQ(r.run.error, "");
    // Comparing with exactly 1 means that a title printed twice fails a row that expects the
    // schedule.
    EXPECT_EQ(count_lines(r.lines, TITLE_SCH_A) == 1, c.sch_a) << c.itemized;
    EXPECT_EQ(count_lines(r.lines, TITLE_SCH_B) == 1, c.sch_b) << c.interest << "/" << c.dividends;
    // The bools add as 0 or 1, one page for each schedule: the row with 3601 gives 2 + 1 + 0 = 3.
    EXPECT_EQ(r.run.pages.size(), 2u + c.sch_a + c.sch_b);
    // Only without Schedule A is Schedule B the third page, index 2.
    if (c.sch_b && !c.sch_a) {
      // Schedule B right behind Form 1040, its title after three line feeds.
      const PrintedPage& b = r.run.pages[2];
      // Guards the indexes 0 to 3 used below.
      ASSERT_GE(b.lines.size(), 4u);
      // The joined text is empty only if each of the three lines is.
      EXPECT_EQ(b.lines[0].text + b.lines[1].text + b.lines[2].text, "");
      EXPECT_NE(b.lines[3].text.find("SCHEDULE B"), std::string::npos);
    }
  }
}

// Page 2 of Form 2441: the optional blocks, then a form feed.
TEST(PrintRun, Form2441SecondPage) {
  const struct {
    const char* what;
    const char* p3;
    const char* p4;
    const char* p5;
    const char* expenses_1991;
    // Line feeds expected on the second page. It has 25 without optional blocks, and each block
    // adds its own: 25 + 4 + 2 + 5 = 36 in the second row, 25 + 2 = 27 for provider 4 alone.
    int line_feeds;
    // clang-format off
    } cases[] = {
        {"no optional block", "", "", "", "", 25},
        {"providers 3 and 5 and the statement", "       300", "", "       500", "       120", 25 + 4 + 2 + 5},
        {"provider 4 alone", "", "       400", "", "", 25 + 2},
        {"amounts of 0, negative, fill", "         0", "      -400", "__________", "         0", 25},
    };
  // clang-format on
  for (const auto& c : cases) {
    TstScratch scratch;
    PrtFixture f;
    prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, f2441_print_flag), "1");
    f.present[RET_PART_2441] = true;
    prt_set(f, RET_PART_2441, offsetof(FormSection2441, f2441_l1_p3_amount), c.p3);
    prt_set(f, RET_PART_2441, offsetof(FormSection2441, f2441_l1_p4_amount), c.p4);
    prt_set(f, RET_PART_2441, offsetof(FormSection2441, f2441_l1_p5_amount), c.p5);
    prt_set(f, RET_PART_2441, offsetof(FormSection2441, f2441_l15_expenses), c.expenses_1991);
    prt_set(f, RET_PART_2441, offsetof(FormSection2441, f2441_l15_agi), "     18000");
    PrintRunResult r = print_run_fixture(f);
    ASSERT_EQ(r.run.error, "") << c.what;
    ASSERT_EQ(r.run.pages.size(), 4u) << c.what;
    // Index 3 is the second page of the form: two pages of Form 1040 and the first page of Form
    // 2441 come before it.
    const PrintedPage& p2 = r.run.pages[3];
    EXPECT_TRUE(p2.form_feed) << c.what;
    EXPECT_EQ(p2.line_feeds, c.line_feeds) << c.what;
    // Only this page is rendered, so a text found below cannot come from another page.
    std::vector<std::string> lines = printer_render(p2);
    bool heading = find_line(lines, "ADDITIONAL CARE PROVIDERS") != -1;
    // The heading goes with provider 3 and not with the block as a whole: provider 4 alone prints
    // without it. The std::string is needed because comparing the char pointers would compare
    // addresses, not texts.
    EXPECT_EQ(heading, std::string(c.p3) == "       300") << c.what;
    // Braces in the rendered line mark underlined text. The row with -400 must not print provider
    // 4 at all.
    EXPECT_EQ(find_line(lines, "{       400}") != -1, std::string(c.p4) == "       400") << c.what;
    if (std::string(c.expenses_1991) == "       120") {
      // The statement appends the stored texts as they are, without underline.
      EXPECT_NE(
          find_line(lines, "  Credit for 1991 expenses listed is based on 1991 AGI of      18000|"),
          -1);
      // The stored field is ten characters wide, so "of" is followed by one blank and then seven
      // more from "       120".
      EXPECT_NE(
          find_line(lines, "                    and expenses paid in 1992 for 1991 of        120|"),
          -1);
    }
  }
}

// One stored name is printed on both pages of the form, in a field one character narrower on the
// second. An extra blank after that field keeps SSN in the same column, which is why whole lines
// are compared.
TEST(PrintRun, Form2441NamePrintsWithBothWidthsFromOneSlot) {
  TstScratch scratch;
  PrtFixture f;
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, f2441_print_flag), "1");
  f.present[RET_PART_2441] = true;
  prt_set(f, RET_PART_2441, offsetof(FormSection2441, f2441_name), "ANN B CARER");
  PrintRunResult r = print_run_fixture(f);
  int p1 = find_line(r.lines, "  Name as on 1040  {ANN B CARER");
  // A failed search gives -1, which must not be used as an index below.
  ASSERT_NE(p1, -1);
  // The search starts behind the first hit; from the top it would find the same line again.
  int p2 = find_line(r.lines, "  Name as on 1040  {ANN B CARER", p1 + 1);
  ASSERT_NE(p2, -1);
  EXPECT_EQ(r.lines[p1],
            "    Name as on 1040  {ANN B CARER                          }    SSN  {           }|");
  EXPECT_EQ(r.lines[p2],
            "    Name as on 1040  {ANN B CARER                         }     SSN  {           }|");
}

// The mended lines of the issue.
TEST(PrintRun, MendedLines) {
  // One return is filled so that all the lines checked below appear in a single run. Schedule D
  // needs its flag and its record for that, Schedule EIC only its flag.
  TstScratch scratch;
  PrtFixture f;
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, filing_separate), "X");
  const char* spouse_name = "Abcdefghijklmnopqrs";  // 19 characters
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, f1040_separate_spouse_name), spouse_name);
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, f1040_year_begin), "01/01/");
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, f1040_year_end), "12/31/");
  // The end of the tax year is kept in two fields. The form prints its own "19" between them,
  // giving "{12/31/} 19{92}".
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, f1040_year_end_yy), "92");
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, f1040_l7), "      1111");
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, eic_l4), "      2222");
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, eic_print_flag), "1");
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, sch_d_flag), "1");
  f.present[RET_PART_SCH_D] = true;
  PrintRunResult r = print_run_fixture(f);
  ASSERT_EQ(r.run.error, "");  // no line past column 80
  EXPECT_NE(find_line(r.lines,
                      "  For year Jan 1-Dec 31,1992 or other tax year,beg {01/01/},1992, ending "
                      "{12/31/} 19{92}|"),
            -1);
  EXPECT_NE(find_line(r.lines, "(SS#above)   {Abcdefghijklmnopqrs}|"), -1);
  EXPECT_NE(find_line(r.lines, "  55  1992 est tax pymnts + amt from 1991 return.... 55.{"), -1);
  EXPECT_NE(find_line(r.lines,
                      "page 63 of 1040A booklet or pEIC-2 of 1040 booklet)...... 4.{      2222}|"),
            -1);
  EXPECT_EQ(count_lines(r.lines, "{      1111}"), 0);
  EXPECT_NE(find_line(r.lines, "  lines 1c and 9c, column(d), attach a statement"), -1);
  EXPECT_NE(find_line(r.lines, "A QUALIFYING CHILD is a child who meets ALL the following:"), -1);
  EXPECT_NE(find_line(r.lines, "Section B - Short-Term Capital Loss Carryover to 1993---"), -1);
  EXPECT_NE(
      find_line(r.lines, "  52  Total (add lines 49 through 51)....................... 52. {"), -1);
}

// No file is written before the run. The status is then the one for a return file that was not
// deleted, and not even a blank Form 1040 reaches the spool.
TEST(PrintRun, NoReturnFilePrintsNothing) {
  TstScratch scratch;
  PrintRunResult r = print_run_here();
  EXPECT_EQ(r.status, PRINT_EXIT_NOT_DELETED);
  EXPECT_EQ(r.spool, "");
}

// Damaged files: a part whose position lies outside the file or whose read comes up short is
// absent, and its form does not print; the rest prints.
TEST(PrintRun, DamagedPositionsMakeThatPartAbsent) {
  const struct {
    const char* what;
    // Offset of the position to overwrite in the file header, or -1 to leave the header as it is.
    int header_offset;
    const char* position;
    bool cut;
    // clang-format off
    } cases[] = {
        {"position past the end", offsetof(ReturnFileHeader, sch_e_pos), "15000", false},
        {"position not a number", offsetof(ReturnFileHeader, sch_e_pos), "abc", false},
        {"negative position", offsetof(ReturnFileHeader, sch_e_pos), "-5", false},
        {"record cut short", -1, "", true},
    };
  // clang-format on
  for (const auto& c : cases) {
    TstScratch scratch;
    PrtFixture f;
    prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, sch_d_flag), "1");
    prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, sch_e_flag), "1");
    f.present[RET_PART_SCH_D] = true;
    f.present[RET_PART_SCH_E] = true;
    // The two names tell the schedules apart in the output; the page count alone would not show
    // which of them was left out.
    prt_set(f, RET_PART_SCH_E, offsetof(SchPartE, se_name), "E NAME");
    prt_set(f, RET_PART_SCH_D, offsetof(SchPartD, sd_name), "D NAME");
    if (c.header_offset >= 0) f.header[c.header_offset] = c.position;
    // One missing byte at the end of the image is enough: the record of Schedule E comes up short
    // and counts as absent, while Schedule D, still complete, prints.
    if (c.cut) f.cut_to = static_cast<long>(prt_image(f).size()) - 1;
    PrintRunResult r = print_run_fixture(f);
    ASSERT_EQ(r.run.error, "") << c.what;
    EXPECT_EQ(r.status, PRINT_EXIT_DONE) << c.what;
    EXPECT_EQ(r.run.pages.size(), 4u) << c.what;  // Form 1040 and Schedule D
    EXPECT_NE(find_line(r.lines, "{D NAME"), -1) << c.what;
    EXPECT_EQ(find_line(r.lines, "{E NAME"), -1) << c.what;
  }
}

// The flags lie in the return block, so losing the block loses them too. Schedule C stays out
// although its record is intact, and the count is 2 pages instead of 4. The run still ends as
// done.
TEST(PrintRun, UnreadableReturnRecordPrintsABlankForm1040) {
  TstScratch scratch;
  PrtFixture f;
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, first_name), "JO");
  prt_set(f, RET_PART_BLOCK, offsetof(ReturnBlock, sch_c_flag), "1");
  f.present[RET_PART_SCH_C] = true;
  f.header[offsetof(ReturnFileHeader, block_pos)] = "99999";
  PrintRunResult r = print_run_fixture(f);
  ASSERT_EQ(r.run.error, "");
  EXPECT_EQ(r.run.pages.size(), 2u);
  EXPECT_EQ(find_line(r.lines, "{JO"), -1);
  EXPECT_EQ(r.status, PRINT_EXIT_DONE);
}

TEST(PrintRun, ShortHeaderLeavesEveryPartAbsent) {
  TstScratch scratch;
  // The length has to be given, since a string built from a literal would end at its first zero
  // byte.
  PrintRunResult r = print_run_image(std::string(100, '\0'));
  ASSERT_EQ(r.run.error, "");
  EXPECT_EQ(r.run.pages.size(), 2u);
  EXPECT_EQ(r.status, PRINT_EXIT_DONE);
  EXPECT_FALSE(r.prt_left);
}

TEST(PrintRun, UnwritableSpoolKeepsTheReturnFile) {
  TstScratch scratch;
  // A folder under the name of the spool file makes the spool impossible to open for writing.
  std::filesystem::create_directory("lpt1.prn");
  PrtFixture f;
  PrintRunResult r = print_run_fixture(f);
  EXPECT_EQ(r.status, PRINT_EXIT_SPOOL_FAILED);
  // Nothing was printed, so the return must still be there for another run.
  EXPECT_TRUE(r.prt_left);
}
}  // namespace

namespace {
// Calls print_main directly, with the printer status forced, so the steps are done here by hand:
// write the return file, reset, then force the fault. The reset must come first so that the fault
// is in force during the run.
TEST(PrintRun, PrinterReportingAFaultKeepsTheReturnFile) {
  const int faults[] = {PC_LPT_PAPER_OUT, PC_LPT_IO_ERROR};
  for (int fault : faults) {
    TstScratch scratch;
    tst_write_file("prt.tmp", prt_image(PrtFixture()));
    pc_test_reset();
    print_reset_return();
    pc_test_force_printer_status(fault);
    // A failure here does not end the test, so the forced status is still lifted on the next line
    // and cannot reach later tests.
    EXPECT_EQ(print_main(), PRINT_EXIT_SPOOL_FAILED) << fault;
    pc_test_force_printer_status(-1);
    EXPECT_TRUE(pc_file_exists("prt.tmp"));
  }
}
}  // namespace
