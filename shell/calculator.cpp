#include "shell/calculator.h"

// Placeholder body until the calculator is built.
char calc_result[CALC_RESULT_SIZE];
void calc_run() {}
