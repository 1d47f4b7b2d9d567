// The summary report on F1: the Form 1040 totals with the Schedule A and B figures, freshly
// recomputed, shown over the page until a key is pressed.
#include <cstring>

#include "forms/form_engine.h"
#include "records/records.h"
#include "taxcalc/taxcalc.h"

namespace {

// A const view of the live return: the tables below point at its slots and cannot write through
// it. Their text is read at print time, so the tables need no rebuilding after a recomputation.
const ReturnBlock& R = form_return;

}  // namespace

// clang-format off
const ReportLine FORM_REPORT_1040[] = {
    form_report_line(3, "Total Income..............", R.f1040_l23),
    form_report_line(4, "Total Adjustments.........", R.f1040_l30),
    form_report_line(5, "Adjusted Gross Income.....", R.agi),
    form_report_line(6, "Deductions................", R.f1040_l34),
    form_report_line(7, "Exemption Amount..........", R.f1040_l36),
    form_report_line(8, "Taxable Income............", R.f1040_l37),
    form_report_line(9, "Exempt Interest Income....", R.f1040_l8b_net),
    form_report_line(10, "Taxable Amount SS.........", R.f1040_l21b),
    form_report_line(12, "INCOME TAX................", R.f1040_l38),
    form_report_line(13, "Total Tax Before Credits..", R.f1040_l40),
    form_report_line(14, "Nonrefundable Credits.....", R.f1040_l45),
    form_report_line(15, "TOTAL TAX.................", R.f1040_l53),
    form_report_line(16, "Total Payments............", R.f1040_payments_no_eic),
    form_report_line(17, "Earned Income Credit......", R.f1040_eic_report),
    form_report_line(20, "AMOUNT OWED...............", R.f1040_l64),
    form_report_line(21, "REFUND DUE................", R.f1040_l61),
    {0, nullptr, nullptr, 0},
};
// clang-format on

namespace {

// clang-format off
const ReportLine GAIN_28[] = {
    form_report_line(18, "Capital gain amt at 28%...", R.sch_d_gain_28),
    {0, nullptr, nullptr, 0},
};
// clang-format on
// clang-format off
const ReportLine RIGHT[] = {
    form_report_line(3, "Allowable medical........", R.sa_l4),
    form_report_line(4, "Taxes paid...............", R.sa_l8),
    form_report_line(5, "Interest paid............", R.sa_l12),
    form_report_line(6, "Charitable contributions.", R.sa_l16),
    form_report_line(7, "Casualty, theft deduction", R.sa_l17_total),
    form_report_line(8, "Moving expenses..........", R.sa_l18_total),
    form_report_line(9, "Allowable job expenses...", R.sa_l24),
    form_report_line(10, "Misc itemized deductions.", R.sa_l25_total),
    form_report_line(12, "Total Itemized Deductions", R.sa_l26),
    form_report_line(13, "Deductions reduced by....", R.f1040_itemized_reduction),
    form_report_line(14, "Your Standard Deduction..", R.f1040_std_deduction),
    form_report_line(15, "Exemption reduced by.....", R.f1040_exemption_reduction),
    form_report_line(20, "Taxable Interest Income..", R.sb_l2),
    form_report_line(21, "Taxable Dividend Income..", R.sb_l6),
    {0, nullptr, nullptr, 0},
};
// clang-format on

}  // namespace

// Walks the table until an entry with a null label, so every table needs that closing record. Rows
// come from the entries and columns from the caller, which lets several tables share one window.
void form_report_lines(int16_t window, const ReportLine* lines, int16_t label_col,
                       int16_t value_col) {
  for (const ReportLine* l = lines; l->label; l++) {
    char text[64];
    size_t n = form_slot_length(l->slot, l->size);
    // Leaves room for the NUL added below: a length of 80 is cut to 63, and text[63] ends the
    // string.
    if (n >= sizeof text) n = sizeof text - 1;
    std::memcpy(text, l->slot, n);
    text[n] = 0;
    win_print_in(window, label_col, l->row, l->label);
    win_print_in(window, value_col, l->row, text);
  }
}

// write_body must not be null and must leave its window open, since it is closed here after the
// key. The body is 21 rows high, which is why the report tables stop at row 21.
void form_report_window(void (*write_body)(int16_t body)) {
  uint8_t normal = win_state.normal_attr;
  int16_t key_line = win_open(1, 24, 80, 1, WIN_SINGLE_FRAME, "", normal, normal);
  win_print_in(key_line, 10, 1, "<<                PRESS ANY KEY TO EXIT                >>");
  int16_t body = win_open(1, 2, 80, 21, WIN_NO_FRAME, "", normal, normal);
  write_body(body);
  win_activate(key_line);
  win_activate(body);
  win_cursor_style(CURSOR_HIDDEN);
  win_wait_key();
  win_cursor_style(CURSOR_NORMAL);
  // Closes in the reverse order of opening, the body having been opened over the screen last.
  win_close(body);
  win_close(key_line);
}

namespace {

void write_1040_report(int16_t body) {
  win_print_in(body, 9, 1, "1992 FEDERAL INCOME TAX REPORT");
  win_print_in(body, 52, 1, "SCHEDULE A DEDUCTIONS");
  win_print_in(body, 52, 18, "SCHEDULE B REPORT");
  // Left labels are 26 characters from column 2, ending at 27 before the values at 29; the right
  // ones are 25 from column 42, ending at 66 before 68.
  form_report_lines(body, FORM_REPORT_1040, 2, 29);
  // Fills row 18, which FORM_REPORT_1040 leaves free between rows 17 and 20.
  form_report_lines(body, GAIN_28, 2, 29);
  form_report_lines(body, RIGHT, 42, 68);
}

}  // namespace

void form_show_report() {
  // Must come before the window opens: the lines print whatever text the slots hold, so edits not
  // yet computed would otherwise show old totals.
  tax_recompute_all();
  form_report_window(write_1040_report);
}
