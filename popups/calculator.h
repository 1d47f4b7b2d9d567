// The pop-up calculator with its optional printed tape.
#pragma once

// The calculator's last result as text; Alt-P pastes it into an amount field.
extern char calc_result[];
enum { CALC_RESULT_SIZE = 12 };

void calc_run();

// The 4-decimal format of the entry and the total (the main program's "%5.4f" in 10 characters;
// the schedules program sets its own before the first run).
#include <cstddef>
extern void (*calc_format_rate)(float x, char* out, size_t size);
