// The tax computation: the recompute driver, Form 1040 with Schedules A and B and its worksheets,
// the income tax, the IRA worksheet, the forms of the form sections and Schedule EIC.
//
// Every computation reads the text slots of the return record (form_return) and of the form
// sections (form_section_2106, ...), works in single precision and writes its results back as
// text. Nothing here draws on the screen or touches a file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "records/records.h"

// ---- Flags ---------------------------------------------------------------------------------
// Active forms: set by the sub-form drivers and by loading a return, cleared by deleting a form
// or loading another return; read by tax_recompute_all, the return files and the active forms
// menu. Each form section's flag (form_active_2106 ...) stands with its row in the registry
// (records/return_records.h); the IRA worksheet and Schedule EIC, kept in the ReturnBlock, have
// theirs here.
extern int16_t form_active_ira;
extern int16_t form_active_eic;

// 1 when the form has something to print: tax_print_eic and each section's tax_print_<id>. Each
// form computation sets its own; tax_compute_1040 copies them into the record's print-flag slots.
extern int16_t tax_print_eic;
#define TAX_PRINT_FLAG(id, ...) extern int16_t tax_print_##id;
RET_SECTIONS(TAX_PRINT_FLAG)
#undef TAX_PRINT_FLAG
// The section's print flag by its record.
int16_t& tax_print_flag(ReturnFilePart part);
// 1 when Form 4684 passes a gain to Schedule D.
extern int16_t tax_4684_gain;

// ---- The driver ----------------------------------------------------------------------------
// Runs every active form computation and then Form 1040, and repeats the pass (three passes at
// most) until no slot of the record or of a form section changes, so that no figure depends on
// the previous pass's adjusted gross income or Schedule B totals.
void tax_recompute_all();

// One pass: the active forms, then Form 1040 (what tax_recompute_all repeats).
void tax_recompute_pass();

// Sets every working value, the five print flags and tax_4684_gain back to 0. Call it when a
// return is loaded or the whole return is cleared, so that nothing of an earlier return can reach
// the next one. The form_active_ flags are not touched (the loader sets them).
void tax_reset_working_values();

// A new return: every record of it empty (ret_reset_records), every form_active flag 0 and the
// working values reset. The part of the one reset of a new return that lies in this layer
// (form_reset_return adds the editor's place).
void tax_reset_return();

// ---- Form 1040 -----------------------------------------------------------------------------
// How a program's Form 1040 computation differs. The main program uses TAX_1040_MAIN; the schedules
// program sets its own (its box test, plain-digit counts, no print flags).
struct Tax1040Options {
  int16_t (*box_marked)(const char* slot, std::size_t size);  // util_is_checked in the main program
  int16_t plain_counts;       // 1: lines 6a/6b and 6e as plain digits; 0: "%1.0f" and "%2.0f"
  int16_t write_print_flags;  // 1: the deduction choice sets the flags and they are copied out
  int16_t sa_l20_row3;        // 1: Schedule A line 20 row 3 (offset 1878) counts in line 21
};
extern const Tax1040Options TAX_1040_MAIN;

// Form 1040 on form_return with TAX_1040_MAIN.
void tax_compute_1040();
// Form 1040 on any return record with the given options.
void tax_compute_1040_on(ReturnBlock& rb, const Tax1040Options& opt);

// ---- Filing status -------------------------------------------------------------------------
// The five filing-status boxes, read with a program's box test.
struct TaxStatus {
  bool single, joint, separate, head, widow;
};
TaxStatus tax_read_status(const ReturnBlock& rb, int16_t (*box_marked)(const char*, std::size_t));

// Figures that depend on the filing status stand in tables of rows: row 0 holds the figures of a
// return with no status marked, and of the rows after it the last one whose status is marked wins.
enum : uint8_t { TAX_SINGLE = 1, TAX_JOINT = 2, TAX_SEPARATE = 4, TAX_HEAD = 8, TAX_WIDOW = 16 };
inline bool tax_status_is(const TaxStatus& st, uint8_t statuses) {
  return ((statuses & TAX_SINGLE) && st.single) || ((statuses & TAX_JOINT) && st.joint) ||
         ((statuses & TAX_SEPARATE) && st.separate) || ((statuses & TAX_HEAD) && st.head) ||
         ((statuses & TAX_WIDOW) && st.widow);
}
template <class Row, std::size_t N>
const Row& tax_by_status(const TaxStatus& st, const Row (&rows)[N]) {
  const Row* row = &rows[0];
  for (std::size_t i = 1; i < N; ++i)
    if (tax_status_is(st, rows[i].statuses)) row = &rows[i];
  return *row;
}

// The ends of the 15% and 28% brackets of the rate schedules.
struct TaxBrackets {
  uint8_t statuses;
  float top15;  // the 15% bracket ends here
  float top28;  // the 28% bracket ends here (the 31% bracket starts)
};
// The rates of the brackets: up to top15, up to top28 (also the maximum rate on a net capital
// gain), above top28.
inline constexpr double TAX_RATE_15 = 0.15;
inline constexpr double TAX_RATE_28 = 0.28;
inline constexpr double TAX_RATE_31 = 0.31;
const TaxBrackets& tax_brackets(const TaxStatus& st);

// ---- Income tax ----------------------------------------------------------------------------
// The Tax Table (bracket midpoints) below 100,000, the rate schedules from 100,000 on, by the
// filing status of form_return. Whole dollars.
int32_t tax_income_tax(float taxable_income);
int32_t tax_income_tax_on(const ReturnBlock& rb, float taxable_income);
float tax_table_mid_under25(float income);
float tax_table_mid_25(float income);
float tax_table_mid_50(float income);
// Tax of the 1992 rate schedules, not rounded.
float tax_rate_brackets(float income);
float tax_rate_brackets_on(const ReturnBlock& rb, float income);
// The 28% capital gain worksheet: its tax (not rounded), or 0 when it does not apply; when it
// applies it writes the amount taxed at 28% into sch_d_gain_28.
float tax_sch_d_max_rate(float taxable_income);
float tax_sch_d_max_rate_on(ReturnBlock& rb, float taxable_income);

// ---- Worksheets and forms ------------------------------------------------------------------
void tax_compute_ira();
void tax_compute_sch_eic();
// Each section's computation, tax_compute_<id> (tax_compute_2106 ...), and the one of a record.
#define TAX_COMPUTE(id, ...) void tax_compute_##id();
RET_SECTIONS(TAX_COMPUTE)
#undef TAX_COMPUTE
void tax_compute_section(ReturnFilePart part);

// Schedule EIC tables, from the midpoint of the $50 bracket. Whole dollars.
int32_t tax_eic_table_a(float income, int16_t children);
int32_t tax_eic_table_b(float income);
int32_t tax_eic_table_c(float income);

// Form 2441 decimal for an adjusted gross income (.30 down to .20).
float tax_2441_decimal(float agi);
