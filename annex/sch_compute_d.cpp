#include "annex/sch_compute.h"
void sch_compute_d() {}
