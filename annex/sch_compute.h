// The schedules program's computations: Schedules C, D and E from their parts, and its Form 1040
// recomputation. Each reads the text slots of its part (sch_c_data, sch_d_data, sch_e_data) and of
// the return record (form_return), works in single precision and writes its results back as text;
// none opens a file or shows anything, and nothing is kept from one call to the next.
#pragma once

#include <cstdint>

#include "taxcalc/taxcalc.h"

// Schedule C: every computed line of sch_c_data, then sch_c_flag and sch_c_net_profit.
void sch_compute_c();
// Schedule D: row columns, Parts I to V and line 52 of sch_d_data, then sch_d_flag,
// sch_d_net_gain, sch_d_long_gain and the line 26 copies (sch_d_l26, sch_d_gain_28). Reads the
// filing status, Form 1040 lines 22, 35 and 37 as they stand in form_return.
void sch_compute_d();
// Schedule E: the twelve properties of the four groups, Parts II to V of sch_e_data, then
// sch_e_flag, sch_e_net_income and sch_e_l3_total.
void sch_compute_e();
// Form 1040 on form_return with the schedules program's options (the main program's computation).
void sch_compute_1040();

// How the schedules program's Form 1040 differs from the main program's: its box test
// (sch_box_marked), plain-digit counts, no print flags, Schedule A line 20 row 3 in line 21.
extern const Tax1040Options SCH_1040_OPTIONS;

// The income tax on a taxable income by the filing status of form_return, whole dollars: the Tax
// Table below 100,000, the rate schedules from 100,000 on (the main program's tax).
int32_t sch_income_tax(float taxable_income);
