// The active forms screen: lists the optional forms in use and the schedules with a part file,
// and drops the one whose name the user types.
#include "shell/active_forms.h"

#include <array>

#include "forms/form_engine.h"
#include "screen/screen.h"
#include "shell/handoff.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"

namespace {

enum { ENTRY_WIDTH = 5, NAME_SIZE = 6 };

// Deleting a section: its flag 0, the section cleared. Form 2441 is computed again on the
// emptied section; Form 4684's gain leaves a Schedule D in use at once.
void drop_section(ReturnFilePart part) {
  *RETURN_FILE_PARTS[part].active = 0;
  ret_clear_section(part);
  if (part == RET_PART_2441) tax_compute_2441();
  if (part == RET_PART_4684 && menu_needs_recalc_sch_d()) menu_recalc_sch_d();
}
#define DROP_SECTION(id, ...) \
  void drop_##id() { drop_section(RET_PART_##id); }
RET_SECTIONS(DROP_SECTION)
#undef DROP_SECTION

// The names, in the order they are compared: the sections by their numbers on line 2, then the
// schedules on line 3, 10 columns apart from column 20. A section is listed while its flag is
// set, a schedule while its part file exists.
struct ActiveForm {
  ReturnFilePart part;
  void (*drop)();
  int16_t col, row;
};
// clang-format off
#define ACTIVE_SECTION(id, ...) ActiveForm{RET_PART_##id, drop_##id, 0, 2},
#define ACTIVE_PART(id, lid, ...) ActiveForm{RET_PART_##id, ret_drop_##lid, 0, 3},
constexpr std::array<ActiveForm, RET_PART_COUNT - 1> ACTIVE_FORMS = [] {
  const ActiveForm sections[] = {RET_SECTIONS(ACTIVE_SECTION)};
  const ActiveForm parts[] = {RET_PARTS(ACTIVE_PART)};
  std::array<ActiveForm, RET_PART_COUNT - 1> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < RET_SECTIONS_BY_NUMBER.size(); i++)
    for (const ActiveForm& f : sections)
      if (f.part == RET_SECTIONS_BY_NUMBER[i]) {
        out[n] = f;
        out[n++].col = static_cast<int16_t>(20 + 10 * i);
      }
  for (std::size_t i = 0; i < std::size(parts); i++) {
    out[n] = parts[i];
    out[n++].col = static_cast<int16_t>(20 + 10 * i);
  }
  return out;
}();
#undef ACTIVE_SECTION
#undef ACTIVE_PART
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
  constexpr size_t COUNT = ACTIVE_FORMS.size();
  int16_t listed[COUNT];
  int16_t id = -1;
  win_box(&BOX_ACTIVE_FORMS, &id);
  for (size_t i = 0; i < COUNT; i++) {
    const ActiveForm& f = ACTIVE_FORMS[i];
    const ReturnFilePartDesc& p = RETURN_FILE_PARTS[f.part];
    listed[i] = p.active ? *p.active == 1 : util_file_exists(p.file);
    if (listed[i]) win_print_in(id, f.col, f.row, p.listed_as);
  }
  // The entry stands right behind the last line.
  win_box_cursor_behind_last_line(&BOX_ACTIVE_FORMS);
  char entry[ENTRY_WIDTH + 1] = "";
  int16_t key = form_edit_line(entry, ENTRY_WIDTH, 0, win_state.normal_attr, 0);
  win_close(id);
  if (key == KEY_ESC) return;  // cancelled: nothing deleted, nothing recomputed

  // Only a form the box lists is deleted.
  for (size_t i = 0; i < COUNT; i++) {
    if (listed[i] && util_equal_nocase(entry, RETURN_FILE_PARTS[ACTIVE_FORMS[i].part].listed_as)) {
      ACTIVE_FORMS[i].drop();
      break;
    }
  }
  tax_recompute_all();
}
