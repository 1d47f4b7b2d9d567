// The screen pages of the sub-forms and worksheets (tables of field definitions, each closed by
// the status line and the end record), and the one-run boxes of the worksheets.
#pragma once
#include "forms/form_engine.h"
#include "records/records.h"

// One-character boxes of the first three worksheets, kept for the run only and never saved.
// Marked ('x' or 'X'), they stop the field rules from opening their worksheet again.
enum { WS_DONT_SHOW_SIZE = 2 };
extern char ws_dependent_dont_show[WS_DONT_SHOW_SIZE];
extern char ws_social_security_dont_show[WS_DONT_SHOW_SIZE];
extern char ws_se_health_dont_show[WS_DONT_SHOW_SIZE];

extern const FieldDef form_sch_a_page0[], form_sch_a_page1[], form_sch_a_page2[];
extern const FieldDef form_sch_b_page0[], form_sch_b_page1[], form_sch_b_page2[];
extern const FieldDef ws_dependent_page[];
extern const FieldDef ws_social_security_page[];
extern const FieldDef ws_se_health_page[];
extern const FieldDef ws_ira_page0[], ws_ira_page1[];
extern const FieldDef form_sch_eic_page0[], form_sch_eic_page1[], form_sch_eic_page2[],
    form_sch_eic_page3[], form_sch_eic_page4[], form_sch_eic_page5[];
extern const FieldDef form_2106_page0[], form_2106_page1[], form_2106_page2[], form_2106_page3[],
    form_2106_page4[];
extern const FieldDef form_2441_page0[], form_2441_page1[], form_2441_page2[], form_2441_page3[];
extern const FieldDef form_3903_page0[], form_3903_page1[], form_3903_page2[];
extern const FieldDef form_4684_page0[], form_4684_page1[], form_4684_page2[];
