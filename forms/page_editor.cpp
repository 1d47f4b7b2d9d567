// The page editor: draws a page from its table and runs its fields.
#include "forms/form_engine.h"

FormCode form_edit_page(const FieldDef*, int16_t) { return FC_ESC; }
FormCode form_alt_f_code(int16_t) { return FC_ALT_F; }
int16_t form_alt_h_page(int16_t) { return -1; }
