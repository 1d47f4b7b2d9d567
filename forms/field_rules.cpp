// The field rules of the main program.
#include "forms/form_engine.h"

FieldRuleCode form_check_field(char*, int16_t, int16_t) { return RULE_REDRAW; }
