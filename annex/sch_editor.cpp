// The schedules program's page editor: the one page editor with this program's boxes, keys and
// date fields, and the list of its 22 pages.
#include "annex/annex.h"

namespace {

constexpr BoxLine END_LINES = {0, 0, nullptr};

// The frame of the SS number box takes the field's attribute (see below).
// clang-format off
const BoxDef BOX_BAD_SSN = {5, 5, 27, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                            {{4, 1, "Not a valid SS number."},
                             {2, 2, "000-00-000 or 000/00/0000"},
                             {4, 4, "< PRESS ANY KEY >"},
                             END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_LONG_TERM = {15, 4, 50, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                              {{2, 2, "Dates entered indicate long term holding period."},
                               {2, 3, "   Enter long term gains & losses in Part II."},
                               {6, 4, "              < PRESS ANY KEY >"},
                               END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_SHORT_TERM = {15, 4, 50, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0,
                               0,
                               {{2, 2, "Dates entered indicate short term holding period."},
                                {2, 3, "   Enter short term gains & losses in Part I."},
                                {6, 4, "              < PRESS ANY KEY >"},
                                END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_TWO_METHODS = {41, 4, 24, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR,
                                0, 0,
                                {{2, 2, "You entered TWO methods"}, {4, 3, "< PRESS ANY KEY >"},
                                 END_LINES}};
// clang-format on

// clang-format off
const PageRuleAction SCH_RULES[] = {
    // code, box, refuses, frame in the field attribute, before, show, kept keys
    FORM_EDITOR_CHECK_RULES,
    {RULE_BAD_SSN, &BOX_BAD_SSN, 1, 1, nullptr, nullptr, nullptr},
    {RULE_LONG_TERM_DATES, &BOX_LONG_TERM, 0, 0, nullptr, nullptr, nullptr},
    {RULE_SHORT_TERM_DATES, &BOX_SHORT_TERM, 0, 0, nullptr, nullptr, nullptr},
    {RULE_YES_AND_NO, &FORM_BOX_YES_AND_NO, 1, 0, nullptr, nullptr, nullptr},
    {RULE_TWO_METHODS, &BOX_TWO_METHODS, 1, 0, nullptr, nullptr, nullptr},
    // The refused percentage: its format has rung the bell; no box.
    {RULE_BAD_RATE, nullptr, 1, 0, nullptr, nullptr, nullptr},
    {0, nullptr, 0, 0, nullptr, nullptr, nullptr},
};
// clang-format on

// Alt-F, Alt-H and Alt-M are no commands here: not listed, they edit the same field again.
// clang-format off
const PageKey SCH_KEYS[] = {
    FORM_SHARED_PAGE_KEYS,
    {KEY_F4, PK_RETURN, KEY_F4, nullptr},
    {KEY_ALT_N, PK_RETURN, KEY_ALT_N, nullptr},
    {KEY_ALT_T, PK_RETURN, KEY_ALT_T, nullptr},
    {0, PK_STAY, 0, nullptr},
};
// clang-format on

// The keys that end the line editor: the main program's and Alt-N, Alt-T.
const uint8_t SCH_LINE_END_KEYS[] = {FORM_LINE_END_KEY_LIST, KEY_ALT_N, KEY_ALT_T, 0};

// The field rules, then, after every edit of an amount, a box, a date or the line 48 percentage,
// the schedule recomputed (Form 1040 waits for the report, the calculator and the exit): the
// page editor then shows the new figures.
FieldRuleCode sch_edit_rules(char* text, int16_t width, int16_t index) {
  FieldRuleCode code = sch_check_field(text, width, index);
  if (width == 10 || width == 8 || width == 1 || text == sch_d_data.sd_l48)
    sch_recompute_schedule();
  return code;
}

// A width-8 field is a date when it is a date of a Schedule D row, else an 8-wide amount.
int16_t sch_width8_kind(const FieldDef* f) {
  return sch_is_date_field(f->value) ? WIDTH8_DATE : WIDTH8_AMOUNT;
}

// The line 48 percentage is typed as a figure, like the amounts.
int16_t sch_other_figure(const FieldDef* f) { return f->value == sch_d_data.sd_l48; }

}  // namespace

// clang-format off
SchDRow* const SCH_DATE_ROWS[] = {
    &sch_d_data.sd_l1a[0], &sch_d_data.sd_l1a[1], &sch_d_data.sd_l1a[2], &sch_d_data.sd_l1a[3],
    &sch_d_data.sd_l1a[4], &sch_d_data.sd_l1a[5], &sch_d_data.sd_l1a[6], &sch_d_data.sd_l9a[0],
    &sch_d_data.sd_l9a[1], &sch_d_data.sd_l9a[2], &sch_d_data.sd_l9a[3], &sch_d_data.sd_l9a[4],
    &sch_d_data.sd_l9a[5], &sch_d_data.sd_l9a[6], &sch_d_data.sd_l1d[0], &sch_d_data.sd_l1d[1],
    &sch_d_data.sd_l1d_4684, &sch_d_data.sd_l9d[0], &sch_d_data.sd_l9d[1], &sch_d_data.sd_l9d_4684,
    nullptr,
};
// clang-format on

int16_t sch_is_date_field(const char* value) {
  for (SchDRow* const* r = SCH_DATE_ROWS; *r; r++)
    if (value == (*r)->acquired || value == (*r)->sold) return 1;
  return 0;
}

// clang-format off
const PageEditorSetup SCH_EDITOR = {
    &sch_field_index, &sch_resume_field, nullptr,         sch_edit_rules,
    SCH_RULES,        SCH_KEYS,          sch_width8_kind, SCH_LINE_END_KEYS,
    sch_other_figure, nullptr,
};
// clang-format on

FormCode sch_edit_page(const FieldDef* table, int16_t mode) {
  return form_page_editor(&SCH_EDITOR, table, mode);
}

// clang-format off
const FieldDef* const sch_pages[SCH_PAGE_COUNT] = {
    sch_page_c1, sch_page_c2, sch_page_c3, sch_page_c4, sch_page_c5, sch_page_d1,
    sch_page_d2, sch_page_d3, sch_page_d4, sch_page_d5, sch_page_d6, sch_page_d7,
    sch_page_d8, sch_page_d9, sch_page_e1, sch_page_e2, sch_page_e3, sch_page_e4,
    sch_page_e5, sch_page_e6, sch_page_e7, sch_page_e8,
};
// clang-format on
