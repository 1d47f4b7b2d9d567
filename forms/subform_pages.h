// The screen pages of the sub-forms and worksheets (tables of field definitions, each closed by
// the status line and the end record) and each form's pages in order, the fields whose edit runs
// a section's computation, and the one-run boxes of the worksheets.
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

// Each form's pages in their order.
// clang-format off
inline const FieldDef* const form_sch_a_pages[] = {form_sch_a_page0, form_sch_a_page1, form_sch_a_page2};
inline const FieldDef* const form_sch_b_pages[] = {form_sch_b_page0, form_sch_b_page1, form_sch_b_page2};
inline const FieldDef* const ws_dependent_pages[] = {ws_dependent_page};
inline const FieldDef* const ws_social_security_pages[] = {ws_social_security_page};
inline const FieldDef* const ws_se_health_pages[] = {ws_se_health_page};
inline const FieldDef* const ws_ira_pages[] = {ws_ira_page0, ws_ira_page1};
inline const FieldDef* const form_sch_eic_pages[] = {form_sch_eic_page0, form_sch_eic_page1, form_sch_eic_page2,
                                                     form_sch_eic_page3, form_sch_eic_page4, form_sch_eic_page5};
inline const FieldDef* const form_2106_pages[] = {form_2106_page0, form_2106_page1, form_2106_page2,
                                                  form_2106_page3, form_2106_page4};
inline const FieldDef* const form_2441_pages[] = {form_2441_page0, form_2441_page1, form_2441_page2,
                                                  form_2441_page3};
inline const FieldDef* const form_3903_pages[] = {form_3903_page0, form_3903_page1, form_3903_page2};
inline const FieldDef* const form_4684_pages[] = {form_4684_page0, form_4684_page1, form_4684_page2};
// clang-format on

// The slots of a section's fields after whose edit the field rules run its computation
// (form_<id>_recompute_fields, ended by nullptr).
extern const char* const form_2106_recompute_fields[];
extern const char* const form_2441_recompute_fields[];
extern const char* const form_3903_recompute_fields[];
extern const char* const form_4684_recompute_fields[];

// Alt-F on a Schedule A page: the form behind the field of an index (on any of its pages); the
// last entry, index -1, gives the form of every other field.
struct SchAFormKey {
  int16_t index;
  FormCode code;
};
extern const SchAFormKey form_sch_a_forms[];
