// The summary report on F1: the Form 1040 totals with the Schedule A and B figures, freshly
// recomputed, shown over the page until a key is pressed.
#include "forms/form_engine.h"
#include "records/records.h"
#include "taxcalc/taxcalc.h"

namespace {

// The value is a pointer into form_return, not a copy, so these constant tables show whatever the
// slots hold when the report is written. Rows count from 1 within the body window, which opens at
// screen row 2, so row 3 is screen row 4.
struct ReportLine {
  int16_t row;
  const char* label;
  const char* value;   // a computed slot of the return
};

const ReturnBlock& R = form_return;

const ReportLine LEFT[] = {
    {3, "Total Income..............", R.f1040_l23},
    {4, "Total Adjustments.........", R.f1040_l30},
    {5, "Adjusted Gross Income.....", R.agi},
    {6, "Deductions................", R.f1040_l34},
    {7, "Exemption Amount..........", R.f1040_l36},
    {8, "Taxable Income............", R.f1040_l37},
    {9, "Exempt Interest Income....", R.f1040_l8b_net},
    {10, "Taxable Amount SS.........", R.f1040_l21b},
    {12, "INCOME TAX................", R.f1040_l38},
    {13, "Total Tax Before Credits..", R.f1040_l40},
    {14, "Nonrefundable Credits.....", R.f1040_l45},
    {15, "TOTAL TAX.................", R.f1040_l53},
    {16, "Total Payments............", R.f1040_payments_no_eic},
    {17, "Earned Income Credit......", R.f1040_eic_report},
    {18, "Capital gain amt at 28%...", R.sch_d_gain_28},
    {20, "AMOUNT OWED...............", R.f1040_l64},
    {21, "REFUND DUE................", R.f1040_l61},
};
// Rows 16 to 19 stay unused because the Schedule B heading is written at row 18.
const ReportLine RIGHT[] = {
    {3, "Allowable medical........", R.sa_l4},
    {4, "Taxes paid...............", R.sa_l8},
    {5, "Interest paid............", R.sa_l12},
    {6, "Charitable contributions.", R.sa_l16},
    {7, "Casualty, theft deduction", R.sa_l17_total},
    {8, "Moving expenses..........", R.sa_l18_total},
    {9, "Allowable job expenses...", R.sa_l24},
    {10, "Misc itemized deductions.", R.sa_l25_total},
    {12, "Total Itemized Deductions", R.sa_l26},
    {13, "Deductions reduced by....", R.f1040_itemized_reduction},
    {14, "Your Standard Deduction..", R.f1040_std_deduction},
    {15, "Exemption reduced by.....", R.f1040_exemption_reduction},
    {20, "Taxable Interest Income..", R.sb_l2},
    {21, "Taxable Dividend Income..", R.sb_l6},
};

struct ReportBlock {
  const ReportLine* lines;
  int count;
  int16_t label_col, value_col;
};
// The left labels have 26 characters from column 2 and end at 27, the right ones 25 from column 42
// and end at 66, so each value starts after one blank column.
const ReportBlock BLOCKS[] = {
    {LEFT, sizeof LEFT / sizeof LEFT[0], 2, 29},
    {RIGHT, sizeof RIGHT / sizeof RIGHT[0], 42, 68},
};

}  // namespace

// Lets write_body fill the body window, whose handle it gets, then waits for one key. The body
// covers screen rows 2 to 22, so row 21 of the tables is its last line and the key line at row 24
// stays clear of it.
void form_report_window(void (*write_body)(int16_t body)) {
  uint8_t normal = win_state.normal_attr;
  int16_t key_line = win_open(1, 24, 80, 1, WIN_SINGLE_FRAME, "", normal, normal);
  win_print_in(key_line, 10, 1, "<<                PRESS ANY KEY TO EXIT                >>");
  int16_t body = win_open(1, 2, 80, 21, WIN_NO_FRAME, "", normal, normal);
  write_body(body);
  win_activate(key_line);
  // Activated last, the body is the current window during the wait.
  win_activate(body);
  win_cursor_style(CURSOR_HIDDEN);
  win_wait_key();
  win_cursor_style(CURSOR_NORMAL);
  // The windows close in the reverse order of their opening.
  win_close(body);
  win_close(key_line);
}

namespace {

void write_1040_report(int16_t body) {
  win_print_in(body, 9, 1, "1992 FEDERAL INCOME TAX REPORT");
  win_print_in(body, 52, 1, "SCHEDULE A DEDUCTIONS");
  win_print_in(body, 52, 18, "SCHEDULE B REPORT");
  for (const ReportBlock& b : BLOCKS)
    for (int i = 0; i < b.count; i++) {
      win_print_in(body, b.label_col, b.lines[i].row, b.lines[i].label);
      win_print_in(body, b.value_col, b.lines[i].row, b.lines[i].value);
    }
}

}  // namespace

void form_show_report() {
  // The writer only copies slots, so without this step it could show totals from before the latest
  // entries.
  tax_recompute_all();
  form_report_window(write_1040_report);
}
