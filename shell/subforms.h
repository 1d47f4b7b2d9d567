// Sub-form and worksheet drivers: Schedules A, B and EIC, Forms 2106, 2441, 3903 and 4684,
// and the four worksheets. Each runs the pages of its form until the user leaves.
#pragma once
#include <cstdint>

#include "forms/subform_pages.h"  // the pages, and the one-run boxes of the worksheets

// Schedule A from first_page (0-2) in entry mode (0 or 2). Returns FC_FORM_3903, FC_FORM_4684
// or FC_FORM_2106 when Alt-F asked for one of those forms (form_sub_resume_field then holds the
// field it was pressed on), FC_ESC when the user left.
int16_t form_run_sch_a(int16_t first_page, int16_t mode);
void form_run_sch_b(int16_t first_page);  // 0: interest, 1: dividends
void ws_run_dependent_std_deduction();
void ws_run_social_security();
void ws_run_se_health_insurance();
void ws_run_ira_deduction(int16_t first_page);
void form_run_sch_eic(int16_t first_page);
void form_run_2106(int16_t first_page);
void form_run_2441(int16_t first_page);
void form_run_3903(int16_t first_page);
void form_run_4684(int16_t first_page);
