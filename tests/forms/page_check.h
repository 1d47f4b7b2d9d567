// What a drawn page shows for its computed fields, against the slots as they are now.
#pragma once
#include <cstring>
#include <string>

#include "forms/form_engine.h"
#include "records/slots.h"
#include "tests/support/harness.h"

// "" when every computed field of the table (the cursor's page, drawn in the current window at
// the top left) shows its slot's text, an empty slot as the fill; else the first that does not.
inline std::string tst_stale_computed_field(const FieldDef* table) {
  for (const FieldDef* f = table; f->col; f++) {
    if (!form_is_computed(f) || form_is_band(f) || f->width == 0 || !f->value) continue;
    std::string want = f->value[0] ? std::string(f->value) : std::string(f->width, FIELD_FILL);
    want.resize(f->width, ' ');
    int col = f->col + static_cast<int>(std::strlen(f->label)) + 1;
    std::string shown = tst_text_at(col, f->row, f->width);
    if (shown != want)
      return std::string(f->label) + ": shows [" + shown + "], holds [" + want + "]";
  }
  return "";
}
