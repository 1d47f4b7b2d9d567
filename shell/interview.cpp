// The Form 1040 interview: pages, the codes that end them, the command and help menus, exit box.
#include "shell/interview.h"

#include <cstdio>
#include <cstring>

#include "forms/form_engine.h"
#include "records/records.h"
#include "shell/subforms.h"
#include "platform/pc.h"
#include "screen/screen.h"
#include "shell/active_forms.h"
#include "popups/calculator.h"
#include "shell/handoff.h"
#include "shell/help_topics.h"
#include "shell/menus.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"

namespace {


// Runs the working loop of the Form 1040: form_edit_page edits one page and ends with a code, and
// form_run_1040 turns that code into a page change, a form, a worksheet, a menu or an exit. Page
// and field live in the shared form_page, form_field_index and form_resume_field, so a position
// has to be noted before another form opens. Schedules C, D and E are not run here; their code
// goes back to the caller with the request stored in form_return.
void set_form_name(const char* name) { std::snprintf(form_name, sizeof form_name, "%s", name); }

// Re-entry in mode 1 starts at form_resume_field, while form_field_index may move as other forms
// are edited.
void note_field() { form_resume_field = form_field_index; }

void run_sch_a() {
  int16_t code = form_run_sch_a(0, 0);
  // Any code but Esc is offered to form_run_section, then Schedule A reopens under its own name;
  // the callers put "1040" back.
  while (code != FC_ESC) {
    form_run_section(code);
    set_form_name("Sch A");
    code = form_run_sch_a(2, 2);
  }
}

void run_help_menu() {
  for (;;) {
    int16_t topic =
        win_menu_run(menu_help_items, 1, 2, win_state.normal_attr, win_state.highlight_attr);
    // Quit and Esc both give FC_NONE; after a topic the menu opens again.
    if (topic == FC_NONE) return;
    help_menu_topic(topic);
  }
}

// The command menu; returns a schedule code for the schedules program, else 0.
FormCode run_command_menu() {
  FormCode code =
      win_menu_run(menu_command_items, 1, 2, win_state.normal_attr, win_state.highlight_attr);
  if (code == FC_SCH_A) {
    note_field();
    run_sch_a();
  } else if (code == FC_SCH_B) {
    form_run_sch_b(0);
  } else if (code == FC_SCH_EIC) {
    form_run_sch_eic(0);
  } else if (form_run_section(code)) {
    // a form section's form ran
  } else if (code == FC_WS_DEPENDENT) {
    ws_run_dependent_std_deduction();
  } else if (code == FC_WS_SOCIAL_SECURITY) {
    ws_run_social_security();
  } else if (code == FC_WS_SE_HEALTH) {
    ws_run_se_health_insurance();
  } else if (code == FC_WS_IRA) {
    ws_run_ira_deduction(0);
  } else if (code == FC_SCH_C || code == FC_SCH_D || code == FC_SCH_E) {
    menu_store_request(code);
    return code;
  } else if (code == FC_ACTIVE_FORMS) {
    menu_active_forms();
    return 0;
  } else {
    return 0;  // Esc, Quit and anything else
  }
  // Reached only after a form or worksheet ran; the other branches have returned by now.
  set_form_name("1040");
  return 0;
}

// clang-format off
const BoxDef BOX_EXIT = {1, 3, 22, 3, "", BOX_BELL_BEFORE, BOX_WAIT_OPEN, BOX_KEEP_CURSOR, 0, 0,
                        {{2, 2, "EXIT TO DOS<Y/N>?"}, {0, 0, nullptr}}};
// clang-format on

// "EXIT TO DOS<Y/N>?": 1 when the user confirms.
int16_t confirm_exit() {
  int16_t id = -1;
  int16_t key = win_box(&BOX_EXIT, &id);
  win_close(id);
  // Esc counts as yes, so Esc on a page and Esc again here leaves the program.
  if (key == 'Y' || key == 'y' || key == KEY_ESC) {
    win_clear();
    return 1;
  }
  return 0;
}

}  // namespace

int16_t form_run_1040(int16_t resume) {
  if (ret_file_name[0] == 0) std::snprintf(ret_file_name, RET_FILE_NAME_SIZE, "%s", "NEW.X92");
  std::snprintf(form_return.file_name, sizeof form_return.file_name, "%s", ret_file_name);
  // form_page indexes form_1040_pages below, so it must be in range first.
  form_clamp_page();
  int16_t mode = resume == 1 ? 1 : 0;
  for (;;) {
    FormCode code = form_edit_page(form_1040_pages[form_page], mode);
    // The caller's resume choice holds for the first page only; afterwards a page reopens at the
    // noted field unless a page change sets another mode.
    mode = 1;
    if (code == FC_ENTER || code == FC_DOWN || code == FC_PGDN) {
      // Going forward wraps: with seven pages, page 6 leads to 0. Going back stops at page 0.
      form_page = form_page >= FORM_1040_PAGE_COUNT - 1 ? 0 : form_page + 1;
      mode = 0;
    } else if (code == FC_UP || code == FC_PGUP) {
      if (form_page > 0) form_page--;
      mode = 4;
    } else if (code == FC_REPORT) {
      note_field();
      form_show_report();
    } else if (code == FC_CALC) {
      note_field();
      calc_run();
    } else if (code == FC_HELP_TOPIC) {
      note_field();
      help_lines_1040();
    } else if (code == FC_HELP_MENU) {
      note_field();
      run_help_menu();
    } else if (code == FC_MENU) {
      note_field();
      tax_recompute_all();
      FormCode request = run_command_menu();
      // A nonzero result is a schedule code whose request is already stored; 0 continues the
      // interview.
      if (request) return request;
    } else if (code == FC_SCH_A) {
      note_field();
      run_sch_a();
      tax_recompute_all();
      set_form_name("1040");
    } else if (code == FC_SCH_B_INTEREST || code == FC_SCH_B_DIVIDENDS) {
      note_field();
      form_run_sch_b(code == FC_SCH_B_DIVIDENDS ? 1 : 0);
      set_form_name("1040");
    } else if (code == FC_FORM_2441) {
      tax_recompute_all();
      note_field();
      form_run_2441(0);
      set_form_name("1040");
    } else if (code == FC_IRA_WORKSHEET) {
      tax_recompute_all();
      note_field();
      ws_run_ira_deduction(0);
    } else if (code == FC_AUTO_WS_DEPENDENT) {
      util_bell();
      set_form_name("wrksht");
      // Resumes one past the field that raised the code: left at field 12, the page reopens at 13.
      form_resume_field = form_field_index + 1;
      ws_run_dependent_std_deduction();
      set_form_name("1040");
    } else if (code == FC_AUTO_WS_SOCIAL_SECURITY) {
      util_bell();
      set_form_name("wrksht");
      form_resume_field = form_field_index + 1;
      ws_run_social_security();
      set_form_name("1040");
    } else if (code == FC_AUTO_WS_SE_HEALTH) {
      util_bell();
      form_resume_field = form_field_index + 1;
      ws_run_se_health_insurance();
    } else if (code == FC_SCH_EIC) {
      tax_recompute_all();
      note_field();
      form_run_sch_eic(0);
      set_form_name("1040");
    } else if (code == FC_SCH_C || code == FC_SCH_D || code == FC_SCH_E) {
      // Stores page and field as text in form_return, from which menu_schedules_run restores them
      // after the child, so note_field is not needed.
      menu_store_request(code);
      tax_recompute_all();
      return code;
    } else if (code == FC_ESC) {
      tax_recompute_all();
      note_field();
      if (confirm_exit()) return FC_EXIT;
    } else {
      note_field();
    }
  }
}
