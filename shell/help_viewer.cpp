#include "shell/help.h"

// Placeholder bodies until the help viewer is built.
HelpRequest help_request;
int16_t help_busy;
void help_set_defaults() {}
void help_show() {}
void help_lines_1040() {}
void help_keys() {}
void help_features() {}
void help_calculator() {}
void help_depreciation() {}
void help_forms() {}
void help_filing() {}
void help_income() {}
void help_dependents() {}
