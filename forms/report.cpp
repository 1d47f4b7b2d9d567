// The summary report on F1.
#include "forms/form_engine.h"

void form_show_report() {}
