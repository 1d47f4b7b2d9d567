// The four menus of the main program: their labels (capitals are hot letters), handlers and values.
#include "shell/menus.h"

#include "forms/form_engine.h"
#include "shell/dialogs.h"
#include "shell/handoff.h"

// Supplies the menu tables and the small handlers their rows call. A row has either a handler or a
// fixed value, and an empty label ends a table. A handler's nonzero result closes the menu and
// reaches the interview, which acts on it; 0 leaves the menu open. The forms and worksheets menus
// are themselves handlers of command menu rows, so a choice made in them passes through both
// menus.
int16_t menu_item_keys_help() { return FC_HELP_KEYS; }
int16_t menu_item_features_help() { return FC_HELP_FEATURES; }
int16_t menu_item_calc_help() { return FC_HELP_CALC; }
int16_t menu_item_depreciation_help() { return FC_HELP_DEPRECIATION; }
int16_t menu_item_forms_help() { return FC_HELP_FORMS; }
int16_t menu_item_filing_help() { return FC_HELP_FILING; }
int16_t menu_item_dependents_help() { return FC_HELP_DEPENDENTS; }
// A help code takes effect through its row in MENU_TOPICS of help_topics.cpp; a code without a row
// there shows nothing.
int16_t menu_item_income_help() { return FC_HELP_INCOME; }
// Only the code is returned here; run_command_menu opens the list once the menu has ended.
int16_t menu_item_active_forms() { return FC_ACTIVE_FORMS; }

// clang-format off
const MenuItem menu_command_items[] = {
    {"Load a file ", menu_load_return, 0},
    {"Save a file ", menu_save_return, 0},
    {"Forms menu  ", menu_forms, 0},
    {"Worksheets  ", menu_worksheets, 0},
    {"Active forms", menu_item_active_forms, 0},
    {"Print return", menu_print_return, 0},
    {"Quit        ", nullptr, FC_QUIT},
    {"", nullptr, 0},
};
// clang-format on

// clang-format off
const MenuItem menu_help_items[] = {
    {"Active keys         (program help)    ", menu_item_keys_help, 0},
    {"Program features    (program help)    ", menu_item_features_help, 0},
    {"Calculator help     (program help)    ", menu_item_calc_help, 0},
    {"Wearmeter help      (program help)    ", menu_item_depreciation_help, 0},
    {"Tax forms           (general tax help)", menu_item_forms_help, 0},
    {"Filing requirements (general tax help)", menu_item_filing_help, 0},
    {"Income              (general tax help)", menu_item_income_help, 0},
    {"dEpendents          (general tax help)", menu_item_dependents_help, 0},
    {"Quit", nullptr, FC_NONE},
    {"", nullptr, 0},
};
// clang-format on

namespace {

// clang-format off
constexpr MenuItem forms_items[] = {
    {" schedule A   : itemized deductions", nullptr, FC_SCH_A},
    {" schedule B   : interest & dividend income", nullptr, FC_SCH_B},
    {" schedule C   : profit or loss from business", nullptr, FC_SCH_C},
    {" schedule D   : capital gains & losses", nullptr, FC_SCH_D},
    {" schedule E   : supplemental income and loss", nullptr, FC_SCH_E},
    {" schedule eIc : earned income credit", nullptr, FC_SCH_EIC},
    {" fOrm 2106    : employee business expenses", nullptr, FC_FORM_2106},
    {" foRm 2441    : child & dependent care expenses", nullptr, FC_FORM_2441},
    {" forM 3903    : moving expenses", nullptr, FC_FORM_3903},
    {" form 4684P   : casualties & thefts (personal) ", nullptr, FC_FORM_4684},
    {" Quit         ", nullptr, 0},
    {"", nullptr, 0},
};
// clang-format on
// Every form section of the registry has its row, and the rows stand in the order of the
// sections' numbers.
static_assert([] {
  // Counts the sections matched so far and is also the index of the one looked for next.
  std::size_t next = 0;
  // Rows that are not the awaited section, such as Schedule A, are passed over. The size test
  // comes first because rows such as Quit follow the last match, when next is no longer a valid
  // index.
  for (std::size_t i = 0; forms_items[i].label[0]; i++)
    if (next < RET_SECTIONS_BY_NUMBER.size() &&
        forms_items[i].value == RETURN_FILE_PARTS[RET_SECTIONS_BY_NUMBER[next]].code)
      next++;
  // A missing or misplaced row leaves the count short and stops the build: for sections X, Y and
  // rows Y, X, only X is matched, giving 1 instead of 2.
  return next == RET_SECTIONS_BY_NUMBER.size();
}());

// clang-format off
const MenuItem worksheets_items[] = {
    {"Dependent's standard deduction                  ", nullptr, FC_WS_DEPENDENT},
    {"information to determine taxable Social security", nullptr, FC_WS_SOCIAL_SECURITY},
    {"self-employed Health insurance deduction        ", nullptr, FC_WS_SE_HEALTH},
    {"maximum Ira deduction                           ", nullptr, FC_WS_IRA},
    {"Quit        ", nullptr, 0},
    {"", nullptr, 0},
};
// clang-format on

}  // namespace

// Quit gives 0, which returns the user to the command menu. Choosing Schedule C gives FC_SCH_C,
// which ends both menus and then the interview. Each row needs a capital of its own as hot letter,
// hence spellings such as "fOrm" and "foRm".
int16_t menu_forms() {
  return win_menu_run(forms_items, 16, 3, win_state.normal_attr, win_state.highlight_attr);
}

// The values match the worksheet branches of run_command_menu; a new row needs a branch there, or
// its choice does nothing.
int16_t menu_worksheets() {
  return win_menu_run(worksheets_items, 16, 3, win_state.normal_attr, win_state.highlight_attr);
}
