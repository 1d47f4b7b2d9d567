// Flags shared between the form drivers, the computations and the print-flag slots.
#include "taxcalc/taxcalc.h"

int16_t form_active_ira = 0;
int16_t form_active_2106 = 0;
int16_t form_active_2441 = 0;
int16_t form_active_3903 = 0;
int16_t form_active_4684 = 0;
int16_t form_active_eic = 0;

int16_t tax_print_eic = 0;
int16_t tax_print_2106 = 0;
int16_t tax_print_2441 = 0;
int16_t tax_print_3903 = 0;
int16_t tax_print_4684 = 0;
int16_t tax_4684_gain = 0;
