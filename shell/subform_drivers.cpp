// The one page loop of the sub-forms and worksheets. Each driver is a row of data: its pages,
// how it enters a page after each code, what it sets on entry and what it runs when left.
#include "shell/subforms.h"
#include "screen/screen.h"
#include "popups/calculator.h"
#include "shell/handoff.h"
#include "shell/help_topics.h"
#include "shell/menus.h"
#include "taxcalc/taxcalc.h"

namespace {

// Where the cursor stands when a page is entered: the page editor's mode and, for mode 2, what
// form_sub_resume_field becomes first.
enum ResumeAt : int16_t {
  RESUME_KEEP,   // form_sub_resume_field as it is
  RESUME_START,  // 0
  RESUME_FIELD,  // the field the page was left from
};
struct PageEntry {
  int16_t mode;
  ResumeAt resume;
};

struct SubformDriver {
  const FieldDef* const* pages;
  int16_t page_count;
  const char* name;      // form_name on entry; null: left as it is
  int16_t* active_flag;  // set to 1 on entry; null: none
  char* name_slot;       // prefilled from the taxpayer's name; null: none
  std::size_t name_size;
  char* number_slot;  // prefilled from the social security number
  std::size_t number_size;
  PageEntry next;         // Enter, Down, PgDn
  PageEntry previous;     // Up, PgUp
  PageEntry menu;         // Alt-M
  PageEntry alt_f;        // Alt-F on a field with no form behind it
  int16_t paging_leaves;  // one-page worksheets: the paging keys leave
  int16_t schedule_a;     // Alt-F forms go back to the interview; the marker is set
  void (*leave)();        // run on leaving
};

const PageEntry AT_FIRST{0, RESUME_KEEP};
const PageEntry AT_LAST{4, RESUME_KEEP};
const PageEntry AT_FIELD{2, RESUME_FIELD};
const PageEntry SCH_A_TURN{2, RESUME_START};
const PageEntry SCH_A_KEEP{2, RESUME_KEEP};

#define PAGES(p) p, int16_t(sizeof(p) / sizeof(p[0]))
#define SLOT(s) s, sizeof(s)
#define NO_SLOT nullptr, 0

// clang-format off
const SubformDriver SCH_A{PAGES(form_sch_a_pages), "Sch A", nullptr, NO_SLOT, NO_SLOT,
                          SCH_A_TURN, SCH_A_TURN, SCH_A_KEEP, SCH_A_KEEP, 0, 1, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver SCH_B{PAGES(form_sch_b_pages), "Sch B", nullptr, NO_SLOT, NO_SLOT,
                          AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 0, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver WS_DEPENDENT{PAGES(ws_dependent_pages), nullptr, nullptr, NO_SLOT, NO_SLOT,
                                 AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 1, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver WS_SOCIAL_SECURITY{PAGES(ws_social_security_pages), nullptr, nullptr, NO_SLOT,
                                       NO_SLOT, AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 1, 0,
                                       tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver WS_SE_HEALTH{PAGES(ws_se_health_pages), nullptr, nullptr, NO_SLOT, NO_SLOT,
                                 AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 1, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver WS_IRA{PAGES(ws_ira_pages), nullptr, &form_active_ira, NO_SLOT, NO_SLOT,
                           AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 0, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver SCH_EIC{PAGES(form_sch_eic_pages), "EIC", &form_active_eic,
                            SLOT(form_return.eic_name), SLOT(form_return.eic_ssn),
                            AT_FIRST, AT_LAST, AT_FIELD, AT_FIELD, 0, 0, tax_recompute_all};
// clang-format on
// Form 4684 computed alone, and its gain carried into a Schedule D in use at once; the cursor of
// the form is kept.
void leave_4684() {
  tax_compute_4684();
  if (!menu_needs_recalc_sch_d()) return;
  const int16_t field = form_field_index;
  menu_recalc_sch_d();
  form_field_index = field;
}
// Leaving a form recomputes the return; Form 2106 computes only itself.
constexpr void (*leave_section(ReturnFilePart part))() {
  return part == RET_PART_2106   ? tax_compute_2106
         : part == RET_PART_4684 ? leave_4684
                                 : tax_recompute_all;
}

// The form sections' drivers, by the registry's rows: the form's pages, its number as form_name,
// its flag and heading.
// clang-format off
#define SECTION_DRIVER(id, ...)                                                                   \
  SubformDriver{PAGES(form_##id##_pages), #id, RETURN_FILE_PARTS[RET_PART_##id].active,            \
                RETURN_FILE_PARTS[RET_PART_##id].heading_name,                                    \
                RETURN_FILE_PARTS[RET_PART_##id].heading_name_size,                               \
                RETURN_FILE_PARTS[RET_PART_##id].heading_number,                                  \
                RETURN_FILE_PARTS[RET_PART_##id].heading_number_size,                             \
                AT_FIRST, AT_LAST, AT_FIELD, AT_FIELD, 0, 0, leave_section(RET_PART_##id)},
const SubformDriver SECTION_DRIVERS[RET_SECTION_COUNT] = {RET_SECTIONS(SECTION_DRIVER)};
#undef SECTION_DRIVER
// clang-format on
const SubformDriver& section_driver(ReturnFilePart part) {
  return SECTION_DRIVERS[part - RET_FIRST_SECTION];
}

// 1 when the code is that of a form whose result is a Schedule A line (Alt-F on Schedule A).
int16_t on_sch_a(FormCode code) {
  for (int i = RET_FIRST_SECTION; i < RET_FIRST_SCHEDULE; i++)
    if (RETURN_FILE_PARTS[i].on_sch_a && RETURN_FILE_PARTS[i].code == code) return 1;
  return 0;
}

// The field Schedule A was left from for one of its forms, until Schedule A is taken up again.
// The form in between re-enters its own pages in mode 2 and so moves form_sub_resume_field; this
// copy brings Schedule A back to the field Alt-F was pressed on all the same.
int16_t sch_a_form_field = -1;

void help_menu() {
  tax_recompute_all();
  int16_t choice =
      win_menu_run(menu_help_items, 1, 2, win_state.normal_attr, win_state.highlight_attr);
  help_menu_topic(choice);
}

int16_t enter(const SubformDriver& d, int16_t page, PageEntry e) {
  if (e.resume == RESUME_START) form_sub_resume_field = 0;
  if (e.resume == RESUME_FIELD) form_sub_resume_field = form_field_index;
  return form_edit_page(d.pages[page], e.mode);
}

// The loop: runs the driver's pages from first_page until the user leaves. Returns FC_ESC, or for
// Schedule A the code of the form that Alt-F asked for.
FormCode run_subform(const SubformDriver& d, int16_t first_page, int16_t first_mode) {
  if (d.active_flag) *d.active_flag = 1;
  if (d.name) form_set_text(form_name, sizeof form_name, d.name);
  if (d.schedule_a) form_sch_a_marker = 'A';
  // The taxpayer's name and number into a blank heading; a lone last name is not taken.
  ret_prefill_heading(d.name_slot, d.name_size, d.number_slot, d.number_size,
                      RET_NAME_FIRST_NEEDED);

  int16_t page = (first_page >= 0 && first_page < d.page_count) ? first_page : 0;
  if (d.schedule_a) {
    if (first_mode == 2 && sch_a_form_field >= 0) form_sub_resume_field = sch_a_form_field;
    sch_a_form_field = -1;
  }
  FormCode code = form_edit_page(d.pages[page], first_mode);
  for (;;) {
    PageEntry e = AT_FIELD;
    if (code == FC_ENTER || code == FC_DOWN || code == FC_PGDN) {
      if (d.paging_leaves) break;
      page = int16_t((page + 1) % d.page_count);
      e = d.next;
    } else if (code == FC_UP || code == FC_PGUP) {
      if (d.paging_leaves) break;
      if (page > 0) page--;
      e = d.previous;
    } else if (code == FC_ESC) {
      break;
    } else if (code == FC_CALC) {
      calc_run();
    } else if (code == FC_REPORT) {
      form_show_report();
    } else if (code == FC_HELP_MENU) {
      help_menu();
    } else if (code == FC_MENU) {
      e = form_field_refused ? AT_FIELD : d.menu;  // a refused field keeps the cursor
    } else if (d.schedule_a && on_sch_a(code)) {
      form_sch_a_marker = ' ';
      form_sub_resume_field = form_field_index;
      sch_a_form_field = form_field_index;
      return code;
    } else if (code == FC_ALT_F) {
      e = d.alt_f;
    }
    code = enter(d, page, e);
  }
  if (d.schedule_a) {
    form_sch_a_marker = ' ';
    form_sub_resume_field = 0;
  }
  d.leave();
  return FC_ESC;
}

}  // namespace

int16_t form_run_sch_a(int16_t first_page, int16_t mode) {
  return run_subform(SCH_A, first_page, mode);
}
void form_run_sch_b(int16_t first_page) { run_subform(SCH_B, first_page, 0); }
void ws_run_dependent_std_deduction() { run_subform(WS_DEPENDENT, 0, 0); }
void ws_run_social_security() { run_subform(WS_SOCIAL_SECURITY, 0, 0); }
void ws_run_se_health_insurance() { run_subform(WS_SE_HEALTH, 0, 0); }
void ws_run_ira_deduction(int16_t first_page) { run_subform(WS_IRA, first_page, 0); }
void form_run_sch_eic(int16_t first_page) { run_subform(SCH_EIC, first_page, 0); }
#define FORM_RUN(id, ...)                                      \
  void form_run_##id(int16_t first_page) {                     \
    run_subform(section_driver(RET_PART_##id), first_page, 0); \
  }
RET_SECTIONS(FORM_RUN)
#undef FORM_RUN

int16_t form_run_section(FormCode code) {
  for (int i = RET_FIRST_SECTION; i < RET_FIRST_SCHEDULE; i++) {
    if (RETURN_FILE_PARTS[i].code != code) continue;
    run_subform(section_driver(static_cast<ReturnFilePart>(i)), 0, 0);
    return 1;
  }
  return 0;
}
