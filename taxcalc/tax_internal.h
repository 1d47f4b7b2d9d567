// Slot reads and writes of the computations, and the working values that one computation reads
// from another. Private to the tax computation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "records/records.h"
#include "records/slots.h"
#include "util/util.h"
#include "taxcalc/tax_amounts.h"
#include "taxcalc/taxcalc.h"

// Business and farm income of the last Form 1040 pass (read by the IRA worksheet).
extern float tax_w_business_income;
extern float tax_w_farm_income;

// Reset of each computation's working values (tax_reset_working_values calls them all).
void tax_reset_1040_values();
void tax_reset_ira_values();
void tax_reset_2441_values();
void tax_reset_eic_values();
