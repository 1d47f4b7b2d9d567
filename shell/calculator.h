// The pop-up calculator with its optional printed tape.
#pragma once

// The calculator's last result as text; Alt-P pastes it into an amount field.
extern char calc_result[];
enum { CALC_RESULT_SIZE = 12 };

void calc_run();
