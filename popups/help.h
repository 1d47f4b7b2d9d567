// Help viewer: fixed pages of text from help files, paged with PgUp and PgDn until Esc.
#pragma once
#include <cstdint>

#include "forms/form_engine.h"  // help_request, the HelpRequest the viewer shows

struct HelpFileHeader {
  uint16_t page_width;
  uint16_t page_height;
};
static_assert(sizeof(HelpFileHeader) == 4);

extern int16_t help_busy;

void help_set_defaults();  // the defaults that menu_main sets once at start
void help_show();
