// The main program's page editor: its boxes, its keys, the Alt-F and Alt-H maps and its date fields.
#include "forms/form_engine.h"
#include "forms/subform_pages.h"
#include "records/records.h"
#include "records/slots.h"
#include "taxcalc/taxcalc.h"

namespace {

// Supplies the main program's side of the shared page editor: the boxes, a table from rule codes
// to boxes, and a table from keys to actions. form_edit_page hands them over in FORM_MAIN_EDITOR.
// After an edit not ended by Esc, the checks give a rule code, MAIN_RULES picks the box and may
// replace the key, and MAIN_KEYS then decides whether to move, stay or return a form code. Alt-F
// and Alt-H are looked up by page and record index, so their maps must follow the order of the
// page tables.
constexpr BoxLine END_LINES = {0, 0, nullptr};

// clang-format off
const BoxDef BOX_TWO_STATUSES = {15, 16, 33, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE,
                                 BOX_HIDE_CURSOR, 0, 0,
                                 {{2, 2, "You entered TWO filing statuses"},
                                  {2, 3, "      < PRESS ANY KEY >"},
                                  END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_SPOUSE_EXEMPTION = {18, 4, 36, 5, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE,
                                     BOX_HIDE_CURSOR, 0, 0,
                                     {{2, 2, "Can't claim exemption for spouse"},
                                      {2, 3, "if your filing status is single."},
                                      {2, 5, "    < PRESS ANY KEY >"},
                                      END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_BAD_BOX = {18, 4, 30, 5, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                            {{2, 2, "Please enter  X (or x) only."}, {2, 4, "   < PRESS ANY KEY >"},
                             END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_BAD_SSN = {5, 5, 27, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                            {{2, 1, "  Not a valid SS number."},
                             {2, 2, "000-00-000 or 000/00/0000"},
                             {2, 4, "   < PRESS ANY KEY >"},
                             END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_DEPENDENT = {15, 7, 41, 7, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0,
                              0,
                              {{2, 2, "If someone else can claim you as a"},
                               {2, 3, "dependent, you aren't allowed an"},
                               {2, 4, "exemption for yourself.  Change this"},
                               {2, 5, "box or change the EXEMPTIONS box at 6a"},
                               {2, 7, "       < PRESS ANY KEY >"},
                               END_LINES}};
// clang-format on
// Stays open while the health insurance box may be shown over it.
// clang-format off
const BoxDef BOX_MEDICAL = {18, 2, 33, 6, "", BOX_SILENT, BOX_WAIT_OPEN, BOX_HIDE_CURSOR, 0, 0,
                            {{2, 2, "ALLOWABLE DEDUCTION for medical"},
                             {2, 3, "expense is your actual expense"},
                             {2, 4, "less 7 1/2% of your AGI, or"},
                             {12, 5, form_return.sa_l4},
                             {8, 6, "< PRESS ANY KEY >"},
                             END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_HEALTH_INSURANCE = {9, 9, 53, 13, "", BOX_BELL_OPENED, BOX_WAIT_CLOSE,
                                     BOX_HIDE_CURSOR, 0, 0,
                                     {{2, 2, "You have self-employed health insurance premiums"},
                                      {2, 3, "allowable here.  We are adding them to medical"},
                                      {2, 4, "expenses.  If you have added them here, please"},
                                      {2, 5, "take them out; else they will be doubled on your"},
                                      {2, 6, "return. The amount we are adding is the amount not"},
                                      {2, 7, "allowed as a deduction on the 1040.  The amount is:"},
                                      {12, 9, form_return.ws_seh_not_deducted},
                                      {2, 10, "This is reflected in the window above and in the "},
                                      {2, 11, "report and tax return calculations."},
                                      END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_JOB_EXPENSES = {18, 1, 38, 7, "", BOX_SILENT, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0,
                                 0,
                                 {{2, 2, "ALLOWABLE DEDUCTION for most job"},
                                  {2, 3, "expenses is your actual expense "},
                                  {2, 4, "less 2% of your AGI, or"},
                                  {15, 5, form_return.sa_l24},
                                  {13, 7, "< PRESS ANY KEY >"},
                                  END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_EIC_STATUS = {18, 1, 42, 7, "", BOX_BELL_BEFORE, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR,
                               0, 0,
                               {{2, 2, "You cannot claim the earned income"},
                                {2, 3, "credit because you are filing as "},
                                {2, 4, "married filing separately.  Check to"},
                                {2, 5, "see if you qualify as head of household."},
                                {13, 7, "< PRESS ANY KEY >"},
                                END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_CAPITAL_LOSS = {18, 20, 48, 11, "", BOX_BELL_BEFORE, BOX_WAIT_CLOSE,
                                 BOX_HIDE_CURSOR, 0, 0,
                                 {{2, 2, "Your capital loss exceeds the maximum allowed."},
                                  {2, 3, "If you are married filing separately, your loss"},
                                  {2, 4, " deduction is limited to 1500."},
                                  {2, 6, "Otherwise, you are allowed to deduct 3,000."},
                                  {2, 8, "Any excess may be carried over to 1993."},
                                  {2, 9, "Please adjust your entry."},
                                  {16, 11, "< PRESS ANY KEY >"},
                                  END_LINES}};
// clang-format on
// clang-format off
const BoxDef BOX_TWO_METHODS = {41, 4, 24, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR,
                                0, 0,
                                {{2, 2, "You entered TWO methods"}, {2, 3, "   < PRESS ANY KEY >"},
                                 END_LINES}};
// clang-format on

// The medical box, with the self-employed health insurance box over it when some is added.
void show_medical(const BoxDef* box) {
  int16_t id = -1;
  win_box(box, &id);
  if (util_slot_amount(form_return.ws_seh_not_deducted) > 0) win_box(&BOX_HEALTH_INSURANCE);
  if (id >= 0) win_close(id);
  win_cursor_style(CURSOR_NORMAL);
}

// For a worksheet rule, a key not listed here is replaced by the rule's code, which MAIN_KEYS
// turns into a return to the caller. Up stays Up, so the user can move back without being sent to
// the worksheet.
const int16_t KEPT_UP[] = {KEY_UP, 0};
// Leaves the menu, help, report, calculation and form keys working as well; Enter, Down, PgUp and
// PgDn are among those that open the worksheet instead.
const int16_t KEPT_SE_HEALTH[] = {KEY_UP, KEY_ALT_F, KEY_ALT_M, KEY_ALT_H, KEY_ALT_C, KEY_F1, 0};

// clang-format off
const PageRuleAction MAIN_RULES[] = {
    // code, box, refuses, frame in the field attribute, before, show, kept keys
    FORM_EDITOR_CHECK_RULES,
    {RULE_YES_AND_NO, &FORM_BOX_YES_AND_NO, 1, 0, nullptr, nullptr, nullptr},
    {RULE_TWO_STATUSES, &BOX_TWO_STATUSES, 1, 0, nullptr, nullptr, nullptr},
    {RULE_SPOUSE_EXEMPTION, &BOX_SPOUSE_EXEMPTION, 1, 0, nullptr, nullptr, nullptr},
    {RULE_BAD_BOX, &BOX_BAD_BOX, 1, 0, nullptr, nullptr, nullptr},
    {RULE_BAD_SSN, &BOX_BAD_SSN, 1, 1, nullptr, nullptr, nullptr},
    {RULE_INFO_DEPENDENT, &BOX_DEPENDENT, 1, 0, nullptr, nullptr, nullptr},
    {RULE_INFO_MEDICAL, &BOX_MEDICAL, 0, 0, tax_recompute_all, show_medical, nullptr},
    {RULE_INFO_JOB_EXPENSES, &BOX_JOB_EXPENSES, 0, 0, tax_recompute_all, nullptr, nullptr},
    {RULE_INFO_EIC_STATUS, &BOX_EIC_STATUS, 0, 0, nullptr, nullptr, nullptr},
    {RULE_INFO_CAPITAL_LOSS, &BOX_CAPITAL_LOSS, 1, 0, nullptr, nullptr, nullptr},
    {RULE_TWO_METHODS, &BOX_TWO_METHODS, 1, 0, nullptr, nullptr, nullptr},
    {FC_AUTO_WS_DEPENDENT, nullptr, 0, 0, nullptr, nullptr, KEPT_UP},
    {FC_AUTO_WS_SE_HEALTH, nullptr, 0, 0, nullptr, nullptr, KEPT_SE_HEALTH},
    {FC_AUTO_WS_SOCIAL_SECURITY, nullptr, 0, 0, nullptr, nullptr, KEPT_UP},
    {0, nullptr, 0, 0, nullptr, nullptr, nullptr},
};
// clang-format on

// Alt-H: the line help page of the field, else the help menu.
FormCode alt_h_key(int16_t index) {
  // The page number must be stored before FC_HELP_TOPIC is returned, as the code itself does not
  // carry it. When no page is found, help_request is left as it was.
  int16_t page = form_alt_h_page(index);
  if (page < 0) return FC_HELP_MENU;
  help_request.first_page = page;
  return FC_HELP_TOPIC;
}

// clang-format off
const PageKey MAIN_KEYS[] = {
    FORM_SHARED_PAGE_KEYS,
    {KEY_ALT_F, PK_MAP, 0, form_alt_f_code},
    {KEY_ALT_M, PK_RETURN, FC_MENU, nullptr},
    {KEY_ALT_H, PK_MAP, 0, alt_h_key},
    {FC_AUTO_WS_DEPENDENT, PK_RETURN, FC_AUTO_WS_DEPENDENT, nullptr},
    {FC_AUTO_WS_SE_HEALTH, PK_RETURN, FC_AUTO_WS_SE_HEALTH, nullptr},
    {FC_AUTO_WS_SOCIAL_SECURITY, PK_RETURN, FC_AUTO_WS_SOCIAL_SECURITY, nullptr},
    {0, PK_STAY, 0, nullptr},
};
// clang-format on

// The field rules, then, after every edit that they accept (no box that sends the user back),
// the whole return recomputed as F1 does; the page editor then shows the new figures.
FieldRuleCode main_edit_rules(char* text, int16_t width, int16_t index) {
  FieldRuleCode code = form_check_field(text, width, index);
  const PageRuleAction* a = MAIN_RULES;
  while (a->code && a->code != code) a++;
  if (!a->code || !a->refuses) tax_recompute_all();
  return code;
}

// Compares slot addresses, not text, so a field is a date only if its table record points at a
// listed slot. WIDTH8_AMOUNT is not returned here; other 8-wide fields go straight to
// form_check_field.
int16_t main_width8_kind(const FieldDef* f) {
  for (char* const* d = FORM_DATE_FIELDS; *d; d++)
    if (*d == f->value) return WIDTH8_DATE;
  return WIDTH8_TEXT;
}

// Alt-F on the Form 1040 pages: (form_page, record index) -> form code.
struct AltFEntry {
  // The index is the record's place in its page table, with text-only records counted.
  int16_t page, index;
  FormCode code;
};
// clang-format off
const AltFEntry ALT_F_MAP[] = {
    {2, 6, FC_SCH_B_INTEREST}, {2, 8, FC_SCH_B_DIVIDENDS}, {2, 11, FC_SCH_C},
    {2, 12, FC_SCH_D},         {3, 1, FC_SCH_E},           {3, 9, FC_IRA_WORKSHEET},
    {4, 0, FC_SCH_A},          {5, 4, FC_FORM_2441},       {6, 5, FC_SCH_EIC},
};
// clang-format on

// Alt-H: (form_page, first and last record index) -> page of the Form 1040 line help.
struct AltHEntry {
  // Both ends of the range belong to it.
  int16_t page, first, last, help_page;
};
// clang-format off
const AltHEntry ALT_H_MAP[] = {
    {2, 1, 1, 1},   {2, 6, 8, 2},   {2, 9, 11, 3},  {2, 12, 14, 4}, {2, 15, 16, 5},
    {2, 17, 18, 6}, {3, 1, 1, 6},   {3, 3, 4, 6},   {3, 5, 5, 7},   {3, 6, 7, 8},
    {3, 9, 12, 9},  {3, 13, 15, 10}, {4, 11, 11, 14}, {4, 12, 15, 15}, {4, 16, 17, 16},
    {5, 1, 2, 11},  {5, 4, 4, 12},  {5, 6, 6, 12},  {5, 8, 12, 13}, {6, 1, 1, 17},
    {6, 4, 5, 17},  {6, 7, 9, 18},
};
// clang-format on

}  // namespace

// The width-8 fields of the main program that hold dates (the Schedule EIC relationship columns,
// also 8 wide, are text).
// clang-format off
char* const FORM_DATE_FIELDS[] = {form_section_2106.f2106_l12_v1, form_section_2106.f2106_l12_v2,
                                  nullptr};
// clang-format on

// clang-format off
const PageEditorSetup FORM_MAIN_EDITOR = {
    &form_field_index, &form_resume_field, &form_sub_resume_field, main_edit_rules,
    MAIN_RULES,        MAIN_KEYS,          main_width8_kind,       FORM_LINE_END_KEYS,
    nullptr,           &form_field_refused,
};
// clang-format on

// Every page is drawn with current figures.
FormCode form_edit_page(const FieldDef* table, int16_t mode) {
  tax_recompute_all();
  return form_page_editor(&FORM_MAIN_EDITOR, table, mode);
}

FormCode form_alt_f_code(int16_t index) {
  if (form_sch_a_marker == 'A') {
    const SchAFormKey* key = form_sch_a_forms;
    while (key->index >= 0 && key->index != index) key++;
    return key->code;
  }
  for (const AltFEntry& e : ALT_F_MAP)
    if (e.page == form_page && e.index == index) return e.code;
  return FC_ALT_F;
}

// Gives -1 when no range holds the record, which alt_h_key takes as the sign to open the menu.
int16_t form_alt_h_page(int16_t index) {
  for (const AltHEntry& e : ALT_H_MAP)
    if (e.page == form_page && index >= e.first && index <= e.last) return e.help_page;
  return -1;
}
