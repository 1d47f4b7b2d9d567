// The reports on F1: the main Form 1040 figures, recomputed with the schedule just edited, beside
// a summary of that schedule, shown over the page until a key is pressed.
#include <cstring>

#include "annex/annex.h"

namespace {

// Draws the F1 reports from tables that pair a screen row and a label with a slot of the live
// records. Each entry point hands its schedule's block to show_report, which recomputes the
// figures, leaves the block in report_block and opens the report window with write_schedule_report
// as the drawing callback. The callback prints the Form 1040 column on the left and the block's
// lines on the right, both through write_lines. The block must be stored before the window opens,
// because the callback receives nothing but the window's number.
struct ReportLine {
  int16_t row;
  const char* label;
  const char* slot;   // shown as stored
  size_t size;
};
// The slot's size is deduced from its array type, so a table entry keeps the right length when a
// record field is resized.
template <size_t N> constexpr ReportLine L(int16_t row, const char* label, const char (&slot)[N]) {
  return {row, label, slot, N};
}

// References to the global records: the tables below hold addresses, not figures, so a
// recalculation shows in the next report without rebuilding them.
const ReturnBlock& R = form_return;
const SchPartC& C = sch_c_data;
const SchPartD& D = sch_d_data;
const SchPartE& E = sch_e_data;

// The entry with a null label ends the table; write_lines has no other stop. Row numbers left out
// give blank lines: after row 10 comes row 12, so row 11 stays empty.
const ReportLine FORM_1040[] = {
    L(3, "Total Income..............", R.f1040_l23),
    L(4, "Total Adjustments.........", R.f1040_l30),
    L(5, "Adjusted Gross Income.....", R.agi),
    L(6, "Deductions................", R.f1040_l34),
    L(7, "Exemption Amount..........", R.f1040_l36),
    L(8, "Taxable Income............", R.f1040_l37),
    L(9, "Exempt Interest Income....", R.f1040_l8b_net),
    L(10, "Taxable Amount SS.........", R.f1040_l21b),
    L(12, "INCOME TAX................", R.f1040_l38),
    L(13, "Total Tax Before Credits..", R.f1040_l40),
    L(14, "Nonrefundable Credits.....", R.f1040_l45),
    L(15, "TOTAL TAX.................", R.f1040_l53),
    L(16, "Total Payments............", R.f1040_payments_no_eic),
    L(17, "Earned Income Credit......", R.f1040_eic_report),
    L(20, "AMOUNT OWED...............", R.f1040_l64),
    L(21, "REFUND DUE................", R.f1040_l61),
    {0, nullptr, nullptr, 0},
};

const ReportLine SCH_C[] = {
    L(3, "Gross Sales...............", C.sc_l1),
    L(4, "Returns/Allowances........", C.sc_l2),
    L(5, "Cost of Goods Sold........", C.sc_l40),
    L(7, "GROSS PROFIT..............", C.sc_l5),
    L(9, "Other Income..............", C.sc_l6),
    L(11, "GROSS INCOME..............", C.sc_l7),
    L(14, "TOTAL EXPENSES............", C.sc_l28),
    L(16, "Actual Cash Expenditures..", C.sc_cash_expenditures),
    L(17, "Home Office Expenses......", C.sc_l30),
    L(19, "NET PROFIT OR LOSS........", C.sc_l31),
    {0, nullptr, nullptr, 0},
};
const ReportLine SCH_D[] = {
    L(3, "Net Short Term............", D.sd_l8),
    L(5, "Net Long Term.............", D.sd_l18),
    L(8, "NET GAIN OR LOSS..........", D.sd_l19),
    L(9, "Short term loss carryover.", D.sd_l38),
    L(10, "Long term loss carryover..", D.sd_l45),
    {0, nullptr, nullptr, 0},
};
const ReportLine SCH_E[] = {
    L(3, "Rental & Royalty Income...", E.se_l24),
    L(4, "Rental & Royalty Losses...", E.se_l25),
    L(5, "Rental & Royalty Expenses.", E.se_rental_expenses),
    L(6, "Actual Cash Expenditures..", E.se_cash_expenditures),
    L(8, "NET RENTAL & ROYALTY......", E.se_l26),
    L(11, "NET PARTNERSHIP/S-CORP....", E.se_l31),
    L(13, "NET ESTATE/TRUST..........", E.se_l36),
    L(15, "NET REMIC.................", E.se_l38),
    L(20, "TOTAL NET SCHEDULE E......", E.se_l40),
    {0, nullptr, nullptr, 0},
};

struct ScheduleBlock {
  const char* title;
  int16_t title_col;
  const ReportLine* lines;
};
const ScheduleBlock BLOCK_C = {"SCH C BUSINESS REPORT", 42, SCH_C};
const ScheduleBlock BLOCK_D = {"SCH D CAPITAL GAINS", 52, SCH_D};
const ScheduleBlock BLOCK_E = {"SCH E SUPPLEMENTAL REPORT", 42, SCH_E};

// Labels at label_col, the slot's text (up to its NUL, never beyond the slot) at value_col.
void write_lines(int16_t window, const ReportLine* lines, int16_t label_col, int16_t value_col) {
  for (const ReportLine* l = lines; l->label; l++) {
    char text[64];
    size_t n = form_slot_length(l->slot, l->size);
    // A slot of 64 bytes or more is cut to 63, leaving room for the closing NUL.
    if (n >= sizeof text) n = sizeof text - 1;
    std::memcpy(text, l->slot, n);
    text[n] = 0;
    win_print_in(window, label_col, l->row, l->label);
    win_print_in(window, value_col, l->row, text);
  }
}

// Carries the chosen block from show_report to the drawing callback.
const ScheduleBlock* report_block;

void write_schedule_report(int16_t body) {
  win_print_in(body, 2, 1, "1992 FEDERAL INCOME TAX REPORT");
  // Labels are 26 characters wide: from column 2 they end at 27, one blank before the value at 29.
  // In the right half they run from 42 to 67, and the value follows directly at 68.
  write_lines(body, FORM_1040, 2, 29);
  win_print_in(body, report_block->title_col, 1, report_block->title);
  write_lines(body, report_block->lines, 42, 68);
}

void show_report(const ScheduleBlock& block) {
  // The page loop refreshes just the schedule before drawing a page, so the Form 1040 figures have
  // to be brought up to date here.
  sch_recompute_all();
  report_block = &block;
  form_report_window(write_schedule_report);
}

}  // namespace

void sch_show_report_c() { show_report(BLOCK_C); }
void sch_show_report_d() { show_report(BLOCK_D); }
void sch_show_report_e() { show_report(BLOCK_E); }
