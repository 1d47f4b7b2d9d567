// The help topics of the main program: each sets the help request's file and title and shows it.
#pragma once
#include <cstdint>

void help_lines_1040();  // the page that Alt-H chose in help_request
void help_keys();
void help_features();
void help_calculator();
void help_depreciation();
void help_forms();
void help_filing();
void help_income();
void help_dependents();
// The topic of a help-menu result (the codes of the help menu's items); nothing for any other.
void help_menu_topic(int16_t code);
