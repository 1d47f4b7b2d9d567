// The line editor: edits one text field in place.
#include "forms/form_engine.h"

int16_t form_edit_line(char*, int16_t, int16_t, uint8_t, int16_t) { return KEY_ESC; }
