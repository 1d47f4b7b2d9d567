// Flags shared between the form drivers, the computations and the print-flag slots.
#include "taxcalc/taxcalc.h"

int16_t form_active_ira = 0;
int16_t form_active_eic = 0;

int16_t tax_print_eic = 0;
#define TAX_PRINT_FLAG(id, ...) int16_t tax_print_##id = 0;
RET_SECTIONS(TAX_PRINT_FLAG)
#undef TAX_PRINT_FLAG
int16_t tax_4684_gain = 0;

namespace {
#define TAX_PRINT_ROW(id, ...) &tax_print_##id,
int16_t* const PRINT_FLAGS[RET_SECTION_COUNT] = {RET_SECTIONS(TAX_PRINT_ROW)};
#undef TAX_PRINT_ROW
}  // namespace

int16_t& tax_print_flag(ReturnFilePart part) { return *PRINT_FLAGS[part - RET_FIRST_SECTION]; }
