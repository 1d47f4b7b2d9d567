// The schedules program's Form 1040: the main program's computation with its own options.
#include "annex/sch_compute.h"

#include "records/records.h"

const Tax1040Options SCH_1040_OPTIONS = {sch_box_marked, 1, 0, 1};

void sch_compute_1040() { tax_compute_1040_on(form_return, SCH_1040_OPTIONS); }

int32_t sch_income_tax(float taxable_income) {
  return tax_income_tax_on(form_return, taxable_income);
}
