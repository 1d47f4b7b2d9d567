// The reports on F1: the main Form 1040 figures, recomputed with the schedule just edited, beside
// a summary of that schedule, shown over the page until a key is pressed.
#include "annex/annex.h"

namespace {

// A report runs one way: an entry point picks a fixed block, the shared routine recomputes the
// figures and leaves the block in a file-level pointer, and the window code calls back to print
// from it. The line tables are bound to slots of the global schedule parts, so a report shows what
// the last recompute left there.
const SchPartC& C = sch_c_data;
const SchPartD& D = sch_d_data;
const SchPartE& E = sch_e_data;

// clang-format off
const ReportLine SCH_C[] = {
    form_report_line(3, "Gross Sales...............", C.sc_l1),
    form_report_line(4, "Returns/Allowances........", C.sc_l2),
    form_report_line(5, "Cost of Goods Sold........", C.sc_l40),
    form_report_line(7, "GROSS PROFIT..............", C.sc_l5),
    form_report_line(9, "Other Income..............", C.sc_l6),
    form_report_line(11, "GROSS INCOME..............", C.sc_l7),
    form_report_line(14, "TOTAL EXPENSES............", C.sc_l28),
    form_report_line(16, "Actual Cash Expenditures..", C.sc_cash_expenditures),
    form_report_line(17, "Home Office Expenses......", C.sc_l30),
    form_report_line(19, "NET PROFIT OR LOSS........", C.sc_l31),
    {0, nullptr, nullptr, 0},
};
// clang-format on
// clang-format off
const ReportLine SCH_D[] = {
    form_report_line(3, "Net Short Term............", D.sd_l8),
    form_report_line(5, "Net Long Term.............", D.sd_l18),
    form_report_line(8, "NET GAIN OR LOSS..........", D.sd_l19),
    form_report_line(9, "Short term loss carryover.", D.sd_l38),
    form_report_line(10, "Long term loss carryover..", D.sd_l45),
    {0, nullptr, nullptr, 0},
};
// clang-format on
// clang-format off
const ReportLine SCH_E[] = {
    form_report_line(3, "Rental & Royalty Income...", E.se_l24),
    form_report_line(4, "Rental & Royalty Losses...", E.se_l25),
    form_report_line(5, "Rental & Royalty Expenses.", E.se_rental_expenses),
    form_report_line(6, "Actual Cash Expenditures..", E.se_cash_expenditures),
    form_report_line(8, "NET RENTAL & ROYALTY......", E.se_l26),
    form_report_line(11, "NET PARTNERSHIP/S-CORP....", E.se_l31),
    form_report_line(13, "NET ESTATE/TRUST..........", E.se_l36),
    form_report_line(15, "NET REMIC.................", E.se_l38),
    form_report_line(20, "TOTAL NET SCHEDULE E......", E.se_l40),
    {0, nullptr, nullptr, 0},
};
// clang-format on

struct ScheduleBlock {
  const char* title;
  // Moves the title alone; the lines below it start at column 42 for every block.
  int16_t title_col;
  // No count goes with the table: the row of zeros and null pointers ends it, so a new line
  // belongs before that row.
  const ReportLine* lines;
};
const ScheduleBlock BLOCK_C = {"SCH C BUSINESS REPORT", 42, SCH_C};
const ScheduleBlock BLOCK_D = {"SCH D CAPITAL GAINS", 52, SCH_D};
const ScheduleBlock BLOCK_E = {"SCH E SUPPLEMENTAL REPORT", 42, SCH_E};

// The window's callback receives only the body window, so the block reaches it through this
// pointer, which must be set before the window opens.
const ScheduleBlock* report_block;

void write_schedule_report(int16_t body) {
  win_print_in(body, 2, 1, "1992 FEDERAL INCOME TAX REPORT");
  form_report_lines(body, FORM_REPORT_1040, 2, 29);
  win_print_in(body, report_block->title_col, 1, report_block->title);
  // The schedule labels are 26 characters long: from column 42 they end at 67, and the figures
  // follow at 68.
  form_report_lines(body, report_block->lines, 42, 68);
}

void show_report(const ScheduleBlock& block) {
  // The page loop recomputes only the schedule before drawing a page; without this the Form 1040
  // half could lag behind the last edit.
  sch_recompute_all();
  report_block = &block;
  form_report_window(write_schedule_report);
}

}  // namespace

// The schedule table holds report functions without arguments, hence one wrapper for each block.
void sch_show_report_c() { show_report(BLOCK_C); }
void sch_show_report_d() { show_report(BLOCK_D); }
void sch_show_report_e() { show_report(BLOCK_E); }
