// Globals of the form engine and the small table helpers.
#include "forms/form_engine.h"

#include <cstring>

#include "forms/subform_pages.h"
#include "taxcalc/taxcalc.h"

// Holds the state that the page editor, menus and report share, puts it back to a new return's
// start, and answers questions about field tables.
int16_t form_page = 0;
int16_t form_field_index = 0;
int16_t form_field_refused = 0;
int16_t form_resume_field = 0;
int16_t form_sub_resume_field = 0;
char form_name[FORM_NAME_SIZE] = "1040";
char form_sch_a_marker = ' ';

char ret_file_name[RET_FILE_NAME_SIZE];
char calc_result[CALC_RESULT_SIZE];
HelpRequest help_request;

char ws_dependent_dont_show[WS_DONT_SHOW_SIZE];
char ws_social_security_dont_show[WS_DONT_SHOW_SIZE];
char ws_se_health_dont_show[WS_DONT_SHOW_SIZE];

char form_empty_text[FORM_EMPTY_TEXT_SIZE];
char form_key_help_1040[FORM_KEY_HELP_SIZE] = "<Esc><F1>Report Alt+(F)orm(H)elp(M)enu(C)alc ";
char form_key_help_sub[FORM_KEY_HELP_SIZE] = "<F1>Report <Esc>Exit Alt+(F)orm(C)alc(H)elp ";

void form_reset_return() {
  tax_reset_return();
  std::memset(ret_file_name, 0, sizeof ret_file_name);
  form_page = 0;
  form_field_index = 0;
  form_resume_field = 0;
  form_sub_resume_field = 0;
  form_set_text(form_name, "1040");
  form_sch_a_marker = ' ';
}

void form_clamp_page() {
  // A page outside the range goes to the first page, not the nearest: 9 and -1 both become 0.
  if (form_page < 0 || form_page >= FORM_1040_PAGE_COUNT) form_page = 0;
}

int16_t form_table_count(const FieldDef* table) {
  if (!table) return -1;
  // The bound stops the scan of an unended table; an end record at index 0 gives 0, one at index
  // 1000 gives -1.
  for (int16_t i = 0; i < FORM_MAX_RECORDS; i++)
    if (table[i].col == 0) return i;
  return -1;
}

// The key help record has width 45 but is a band, so the cursor skips it; computed fields still
// count.
int16_t form_is_visitable(const FieldDef* f) { return f->width != 0 && !form_is_band(f); }
