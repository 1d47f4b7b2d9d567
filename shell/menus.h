// The command, help, forms and worksheets menus of the main program (tables of MenuItems).
#pragma once
#include <cstdint>

#include "screen/screen.h"

// Command menu (Alt-M), run at column 1, row 2.
extern const MenuItem menu_command_items[];
// Help menu, run at column 1, row 2 by the interview and the sub-form drivers; Quit and Esc give 0.
extern const MenuItem menu_help_items[];

// The forms and worksheets menus, opened at column 16, row 3 over the command menu.
int16_t menu_forms();       // the chosen FormCode, or 0
int16_t menu_worksheets();  // 9 to 12, or 0

int16_t menu_item_keys_help();
int16_t menu_item_features_help();
int16_t menu_item_calc_help();
int16_t menu_item_depreciation_help();
int16_t menu_item_forms_help();
int16_t menu_item_filing_help();
int16_t menu_item_dependents_help();
int16_t menu_item_income_help();
int16_t menu_item_active_forms();
