// The active forms screen: lists the optional forms in use and the schedules with a part file,
// and drops the one whose name the user types.
#include "shell/active_forms.h"

#include "forms/form_engine.h"
#include "screen/screen.h"
#include "shell/handoff.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"

namespace {

enum { ENTRY_WIDTH = 5, NAME_SIZE = 6 };

void drop_2106() {
  form_active_2106 = 0;
  ret_clear_2106();
}
void drop_2441() {
  form_active_2441 = 0;
  ret_clear_2441();
  tax_compute_2441();
}
void drop_3903() {
  form_active_3903 = 0;
  ret_clear_3903();
}
// Its gain leaves a Schedule D in use at once.
void drop_4684() {
  form_active_4684 = 0;
  ret_clear_4684();
  if (menu_needs_recalc_sch_d()) menu_recalc_sch_d();
}

// The seven names in the order they are compared, where each is listed, and what drops it.
struct ActiveForm {
  const char* name;
  const int16_t* active;  // listed when set (forms), or
  const char* part_file;  // listed when the file exists (schedules)
  int16_t col, row;
  void (*drop)();
};
// clang-format off
const ActiveForm ACTIVE_FORMS[] = {
    {"2106", &form_active_2106, nullptr, 20, 2, drop_2106},
    {"2441", &form_active_2441, nullptr, 30, 2, drop_2441},
    {"3903", &form_active_3903, nullptr, 40, 2, drop_3903},
    {"4684p", &form_active_4684, nullptr, 50, 2, drop_4684},
    {"Sch C", nullptr, SCH_C_FILE, 20, 3, ret_drop_sch_c},
    {"Sch D", nullptr, SCH_D_FILE, 30, 3, ret_drop_sch_d},
    {"Sch E", nullptr, SCH_E_FILE, 40, 3, ret_drop_sch_e},
};
// clang-format on

// clang-format off
const BoxDef BOX_ACTIVE_FORMS = {
    5, 9, 70, 8, "<< RETURN OR ESCAPE TO EXIT >>", BOX_BELL_AFTER, BOX_NO_WAIT, BOX_KEEP_CURSOR, 0, 0,
    {{2, 1, "The following forms are active:"},
     {2, 5, "WARNING: This function deletes all information from any form chosen."},
     {2, 6, "         If you wish to delete either of these forms, type the form "},
     {2, 7, "          name exactly as listed. Return deletes the form, Escape"},
     {2, 8, "          leaves without deleting: "},
     {0, 0, nullptr}}};
// clang-format on

}  // namespace

void menu_active_forms() {
  constexpr size_t COUNT = sizeof ACTIVE_FORMS / sizeof ACTIVE_FORMS[0];
  int16_t listed[COUNT];
  int16_t id = -1;
  win_box(&BOX_ACTIVE_FORMS, &id);
  for (size_t i = 0; i < COUNT; i++) {
    const ActiveForm& f = ACTIVE_FORMS[i];
    listed[i] = f.active ? *f.active == 1 : util_file_exists(f.part_file);
    if (listed[i]) win_print_in(id, f.col, f.row, f.name);
  }
  // The entry stands right behind the last line.
  win_box_cursor_behind_last_line(&BOX_ACTIVE_FORMS);
  char entry[ENTRY_WIDTH + 1] = "";
  int16_t key = form_edit_line(entry, ENTRY_WIDTH, 0, win_state.normal_attr, 0);
  win_close(id);
  if (key == KEY_ESC) return;  // cancelled: nothing deleted, nothing recomputed

  // Only a form the box lists is deleted.
  for (size_t i = 0; i < COUNT; i++) {
    if (listed[i] && util_equal_nocase(entry, ACTIVE_FORMS[i].name)) {
      ACTIVE_FORMS[i].drop();
      break;
    }
  }
  tax_recompute_all();
}
