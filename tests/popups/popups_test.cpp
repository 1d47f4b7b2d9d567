// The calculator and the help viewer, as the user sees them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/records.h"
#include "records/slots.h"
#include "screen/screen.h"
#include "popups/calculator.h"
#include "popups/help.h"
#include "tests/support/harness.h"

namespace {

class Popups : public ::testing::Test {
 protected:
  void SetUp() override {
    tst_screen_start();
    help_set_defaults();
    help_busy = 0;
    std::memset(calc_result, 0, CALC_RESULT_SIZE);
  }
  // The keypad opens at column 28, row 4: the TOTAL value at (37, 5), the entry at (37, 7).
  std::string total_row() { return tst_text_at(37, 5, 10); }
  std::string entry_row() { return tst_text_at(37, 7, 10); }
};

// ---- Calculator ----------------------------------------------------------------------------

// The tape turned on with the heading "H", "S" and the list name "L", then the keypad; and the
// heading the tape prints of them.
const std::string TAPE_HSL =
    "y{Enter}"
    "H{Enter}"
    "S{Enter}"
    "L{Enter}"
    "x";
const std::string TAPE_HSL_HEADING = std::string(39, ' ') + "\x1b-1H\x1b-0\n" +
                                     std::string(39, ' ') + "S\n" + "\n\n\n" + "\x1b-1L\x1b-0" +
                                     "\n";

TEST_F(Popups, CalculatorAddsAndKeepsTheResult) {
  tst_keys(
      "n{Enter}"
      "100{Enter}{Enter}");
  EXPECT_TRUE(tst_run(calc_run));
  EXPECT_EQ(total_row(), "    100.00") << tst_dump();
  EXPECT_EQ(std::string(calc_result), "    100.00");
  // The keypad as drawn: its top border and TOTAL row.
  EXPECT_EQ(tst_text_at(28, 4, 1), "\xC9");
  EXPECT_EQ(tst_text_at(28, 5, 7), "\xBA TOTAL");
}

TEST_F(Popups, CalculatorClosesOnEscAndLeavesTheFormUnderneath) {
  std::string before = tst_line(10);
  tst_keys(
      "n{Enter}"
      "25{Enter}{Enter}"
      "{Esc}");
  EXPECT_FALSE(tst_run(calc_run));
  EXPECT_EQ(tst_line(10), before);
  EXPECT_EQ(std::string(calc_result), "     25.00");
}

TEST_F(Popups, CalculatorSteps) {
  struct Case {
    const char* keys;
    const char* total;
    int bells;
    // clang-format off
    } cases[] = {
        {"20{Enter}{Enter}5{Enter}/{Enter}", "      4.00", 0},
        // A negative divisor divides; dividing by zero rings the bell and keeps the total.
        {"20{Enter}{Enter}-4{Enter}/{Enter}", "     -5.00", 0},
        {"20{Enter}{Enter}-3{Enter}/{Enter}", "     -6.67", 0},
        {"20{Enter}{Enter}0{Enter}/{Enter}", "     20.00", 1},
        {"20{Enter}{Enter}3{Enter}*{Enter}", "     60.00", 0},
        {"20{Enter}{Enter}30{Enter}-{Enter}", "    -10.00", 0},
        {"20{Enter}{Enter}{Enter}c{Enter}", "      0.00", 0},
        {"20{Enter}{Enter}{Enter}t{Enter}", "     20.00", 0},
        // Beyond the limit the bell rings and the total stays.
        {"9999999{Enter}{Enter}1{Enter}{Enter}", "9999999.00", 1},
        // A total whose text would not fit 10 characters is refused the same way, after any
        // operator.
        {"999999{Enter}-{Enter}1000{Enter}-{Enter}", "-999999.00", 1},
        {"9999999{Enter}{Enter}-1{Enter}-{Enter}", "9999999.00", 1},
        {"5000000{Enter}{Enter}0.5{Enter}/{Enter}", "5000000.00", 1},
        {"999999{Enter}-{Enter}0.5{Enter}/{Enter}", "-999999.00", 1},
        {"{F4}99999{Enter}{Enter}-1{Enter}-{Enter}", "99999.0000", 1},
        // A total the new precision cannot show: the bell, the row and calc_result as they were.
        {"5000000{Enter}{Enter}{F4}{Enter}t{Enter}", "5000000.00", 1},
    };
  // clang-format on
  for (const Case& c : cases) {
    SetUp();
    tst_keys(std::string("n{Enter}") + c.keys);
    EXPECT_TRUE(tst_run(calc_run));
    EXPECT_EQ(total_row(), c.total) << c.keys << "\n" << tst_dump();
    EXPECT_EQ(std::string(calc_result), c.total) << c.keys;
    EXPECT_EQ(pc_test_bells(), c.bells) << c.keys;
  }
}

TEST_F(Popups, CalculatorRejectsTextButUsesItsLeadingNumber) {
  tst_keys(
      "n{Enter}"
      "12abc{Enter}");
  EXPECT_TRUE(tst_run(calc_run));
  EXPECT_TRUE(tst_has("Not a valid number.")) << tst_dump();
  EXPECT_EQ(pc_test_bells(), 1);
  SetUp();
  tst_keys(
      "n{Enter}"
      "12abc{Enter}"
      "x");
  EXPECT_TRUE(tst_run(calc_run));
  EXPECT_FALSE(tst_has("Not a valid number."));
  EXPECT_EQ(entry_row(), "     12.00");
}

TEST_F(Popups, CalculatorFourDecimals) {
  tst_keys(
      "n{Enter}"
      "{F4}1.5{Enter}{Enter}");
  EXPECT_TRUE(tst_run(calc_run));
  EXPECT_EQ(total_row(), "    1.5000");
  EXPECT_EQ(tst_text_at(43, 19, 1), "4");
}

TEST_F(Popups, CalculatorEscInTheOperatorDropsTheStep) {
  tst_keys(
      "n{Enter}"
      "7{Enter}{Esc}");
  EXPECT_TRUE(tst_run(calc_run));
  EXPECT_EQ(total_row(), "          ");
  EXPECT_EQ(entry_row(), "      7.00");
}

TEST_F(Popups, CalculatorMovesUpToTheTopRow) {
  tst_keys(
      "n{Enter}"
      "{Enter}u{Enter}");
  EXPECT_TRUE(tst_run(calc_run));
  EXPECT_EQ(tst_text_at(28, 1, 1), "\xC9") << tst_dump();
  EXPECT_EQ(tst_text_at(28, 2, 7), "\xBA TOTAL");
}

TEST_F(Popups, CalculatorTapeGoesToThePrinter) {
  TstScratch scratch;
  tst_keys(
      "y{Enter}"
      "HEAD{Enter}"
      "SUB{Enter}"
      "LIST{Enter}"
      "x"
      "100{Enter}{Enter}"
      "{Esc}");
  EXPECT_FALSE(tst_run(calc_run)) << tst_dump();
  std::string expected = std::string(38, ' ') + "\x1b-1HEAD\x1b-0\n" + std::string(38, ' ') +
                         "SUB\n" + "\n\n\n" + "\x1b-1LIST\x1b-0" + "\n" + " +     100.00\n" +
                         "\n\f";
  EXPECT_EQ(tst_spool(), expected);
}

TEST_F(Popups, CalculatorTapeLinesOfEveryOperator) {
  TstScratch scratch;
  // 20 +, 3 *, 4 /, T, C, then P (a form feed) and Esc.
  tst_keys(TAPE_HSL +
           "20{Enter}{Enter}"
           "3{Enter}*{Enter}"
           "4{Enter}/{Enter}"
           "{Enter}t{Enter}"
           "{Enter}c{Enter}"
           "{Enter}p{Enter}"
           "{Esc}");
  EXPECT_FALSE(tst_run(calc_run)) << tst_dump();
  const std::string steps = std::string(" +      20.00\n") + " *       3.00\n" + "   ==========\n" +
                            "        60.00   subtotal" + "\n\n" + "   ==========\n" +
                            "        60.00   subtotal" + "\n" + " /       4.00\n" +
                            "   ==========\n" + "        15.00   subtotal" + "\n\n" +
                            "   __________\n" + "        15.00   TOTAL" + "\n\n\n" +
                            "   **********\n" + "         0.00   CLEAR" + "\n\n" + "\f";
  EXPECT_EQ(tst_spool(), TAPE_HSL_HEADING + steps + "\n\f");
  EXPECT_EQ(std::string(calc_result), "      0.00");
}

// A step the calculator refuses (a division by zero, a total beyond its row) is not on the tape.
TEST_F(Popups, CalculatorTapeLeavesOutRefusedSteps) {
  TstScratch scratch;
  tst_keys(TAPE_HSL +
           "20{Enter}{Enter}"
           "0{Enter}/{Enter}"
           "9999999{Enter}*{Enter}"
           "{Esc}");
  EXPECT_FALSE(tst_run(calc_run)) << tst_dump();
  EXPECT_EQ(pc_test_bells(), 2);
  EXPECT_EQ(tst_spool(), TAPE_HSL_HEADING + " +      20.00\n" + "\n\f");
  EXPECT_EQ(std::string(calc_result), "     20.00");
}

// A printer that is not ready when the tape starts: its box tells the user that the tape is now
// off (each box, when both faults are shown in turn), and nothing goes to the printer.
TEST_F(Popups, CalculatorTapeIsOffWhenThePrinterIsNotReady) {
  struct Box {
    const char* keys;
    int col;
    const char* first_line;
  };
  const Box paper_out = {"", 7, "Printer out of paper. Press any key,"};
  const Box not_responding = {"", 13, "Printer not responding. Press any key,"};
  struct Case {
    int status;
    Box boxes[2];
    int count;
  } cases[] = {
      {PC_LPT_IO_ERROR, {not_responding}, 1},
      {PC_LPT_PAPER_OUT, {paper_out}, 1},
      {PC_LPT_PAPER_OUT | PC_LPT_IO_ERROR, {paper_out, {"x", 13, not_responding.first_line}}, 2},
  };
  for (const Case& c : cases) {
    std::string keys = TAPE_HSL;
    for (int i = 0; i < c.count; ++i) {
      SetUp();
      TstScratch scratch;
      pc_test_force_printer_status(c.status);
      keys += c.boxes[i].keys;
      tst_keys(keys);
      EXPECT_TRUE(tst_run(calc_run));
      const int col = c.boxes[i].col;
      EXPECT_EQ(tst_text_at(col, 21, int(std::strlen(c.boxes[i].first_line))),
                c.boxes[i].first_line)
          << c.status << " " << i << tst_dump();
      EXPECT_EQ(tst_text_at(col, 22, 28), "check printer, and try again") << c.status << " " << i;
      EXPECT_EQ(tst_text_at(col, 23, 20), "The tape is now off.") << c.status << " " << i;
      EXPECT_TRUE(tst_attr_run(col, 23, 20, win_state.highlight_attr)) << c.status << " " << i;
      pc_test_force_printer_status(-1);
    }
    SetUp();
    TstScratch scratch;
    pc_test_force_printer_status(c.status);
    tst_keys(TAPE_HSL + (c.count == 2 ? "x" : "") +
             "x"
             "100{Enter}{Enter}"
             "{Esc}");
    EXPECT_FALSE(tst_run(calc_run)) << c.status << tst_dump();
    pc_test_force_printer_status(-1);
    EXPECT_EQ(tst_spool(), "") << c.status;
    EXPECT_EQ(std::string(calc_result), "    100.00") << c.status;
  }
}

TEST_F(Popups, CalculatorFeedsAPageWithoutTheTapeAndKeepsTheOperator) {
  TstScratch scratch;
  tst_keys(
      "n{Enter}"
      "5{Enter}p{Enter}");
  EXPECT_TRUE(tst_run(calc_run));
  EXPECT_EQ(tst_spool(), "\f");
  EXPECT_EQ(entry_row(), "          ");
  EXPECT_EQ(tst_text_at(49, 7, 1), "p");  // the operator stays
  EXPECT_EQ(total_row(), "          ");
}

// ---- Help viewer ---------------------------------------------------------------------------

TEST_F(Popups, HelpShowsTheLastPageForAPageBeyondIt) {
  TstScratch scratch;
  const char* pages[] = {"PAGE ONE", "PAGE TWO", "PAGE THREE"};
  tst_write_file("keys.hlp", tst_help_file(40, 5, pages, 3));
  std::strcpy(help_request.file_name, "keys.hlp");
  help_request.first_page = 5;
  tst_keys("{PgDn}");
  EXPECT_TRUE(tst_run(help_show));
  EXPECT_TRUE(tst_has("PAGE THREE")) << tst_dump();
  EXPECT_TRUE(tst_has("Esc: to exit "));
  // The window asked for (1, 1) stands at (2, 2) inside its frame.
  EXPECT_EQ(tst_text_at(2, 2, 10), "PAGE THREE");
}

// Left by an exception at its key wait (the window stays as the screen showed it), the viewer
// gives back its busy mark and the drawing attributes: help opens again.
TEST_F(Popups, HelpLeftByAnExceptionOpensAgain) {
  TstScratch scratch;
  const char* pages[] = {"PAGE ONE"};
  tst_write_file("keys.hlp", tst_help_file(40, 5, pages, 1));
  std::strcpy(help_request.file_name, "keys.hlp");
  help_request.first_page = 1;
  uint8_t attr = win_state.draw_attr;
  EXPECT_TRUE(tst_run(help_show));  // no key: the wait throws
  EXPECT_EQ(help_busy, 0);
  EXPECT_EQ(win_state.draw_attr, attr);
  tst_screen_start();
  tst_keys("{Esc}");
  EXPECT_FALSE(tst_run(help_show));
  EXPECT_TRUE(tst_keys_left() == 0);
}

}  // namespace

namespace {

// The schedules program's 4-decimal format: "%2.4f" right-justified in 7.
void format_rate7(float x, char* out, size_t size) { std::snprintf(out, size, "%7.4f", double(x)); }

TEST_F(Popups, CalculatorShorterFormatLeavesNoStaleDigits) {
  const CalcRateFormat main_format = calc_rate_format;
  calc_rate_format = {format_rate7, 99.9999, -9.9999};
  tst_keys(
      "n{Enter}"
      "12.5{Enter}{Enter}"
      "{F4}1.5{Enter}{Enter}");
  EXPECT_TRUE(tst_run(calc_run));
  EXPECT_EQ(total_row(), "14.0000   ") << tst_dump();
  // Its own limits: a total beyond 99.9999 is refused.
  SetUp();
  tst_keys(
      "n{Enter}"
      "{F4}60{Enter}{Enter}"
      "60{Enter}{Enter}");
  EXPECT_TRUE(tst_run(calc_run));
  calc_rate_format = main_format;
  EXPECT_EQ(total_row(), "60.0000   ") << tst_dump();
  EXPECT_EQ(pc_test_bells(), 1);
}

}  // namespace
