// The one page loop of the sub-forms and worksheets.
#include "forms/subforms.h"

// Static storage zeroes these buffers at program start, so each box begins empty and its worksheet
// is not suppressed. The second byte keeps the NUL behind a one-character mark.
char ws_dependent_dont_show[WS_DONT_SHOW_SIZE];
char ws_social_security_dont_show[WS_DONT_SHOW_SIZE];
char ws_se_health_dont_show[WS_DONT_SHOW_SIZE];

int16_t form_run_sch_a(int16_t, int16_t) { return 27; }
void form_run_sch_b(int16_t) {}
void ws_run_dependent_std_deduction() {}
void ws_run_social_security() {}
void ws_run_se_health_insurance() {}
void ws_run_ira_deduction(int16_t) {}
void form_run_sch_eic(int16_t) {}
void form_run_2106(int16_t) {}
void form_run_2441(int16_t) {}
void form_run_3903(int16_t) {}
void form_run_4684(int16_t) {}
