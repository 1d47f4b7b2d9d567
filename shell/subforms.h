// Sub-form and worksheet drivers: Schedules A, B and EIC, the forms of the form sections and the
// four worksheets. Each runs the pages of its form until the user leaves.
#pragma once
#include <cstdint>

#include "forms/subform_pages.h"  // the pages, and the one-run boxes of the worksheets

// Schedule A from first_page (0-2) in entry mode (0 or 2). Returns the code of a form whose
// result is a Schedule A line when Alt-F asked for it (form_sub_resume_field then holds the field
// it was pressed on), FC_ESC when the user left.
int16_t form_run_sch_a(int16_t first_page, int16_t mode);
void form_run_sch_b(int16_t first_page);  // 0: interest, 1: dividends
void ws_run_dependent_std_deduction();
void ws_run_social_security();
void ws_run_se_health_insurance();
void ws_run_ira_deduction(int16_t first_page);
void form_run_sch_eic(int16_t first_page);
// The form of each section from first_page, form_run_<id> (form_run_2106 ...).
#define FORM_RUN(id, ...) void form_run_##id(int16_t first_page);
RET_SECTIONS(FORM_RUN)
#undef FORM_RUN
// The form of the section whose form code this is, from its first page: 1 when it ran, 0 when
// the code is no section's.
int16_t form_run_section(FormCode code);
