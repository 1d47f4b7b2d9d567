// The pop-up calculator with its optional printed tape.
#pragma once

#include "forms/form_engine.h"  // calc_result, the result that Alt-P pastes

void calc_run();

// The 4-decimal format of the entry and the total, and the totals that it shows (the main
// program's "%5.4f" in 10 characters; the schedules program sets its own before the first run).
#include <cstddef>
struct CalcRateFormat {
  void (*format)(float x, char* out, size_t size);
  double upper, lower;
};
extern CalcRateFormat calc_rate_format;
