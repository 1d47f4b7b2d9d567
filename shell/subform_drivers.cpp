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

const FieldDef* const SCH_A_PAGES[] = {form_sch_a_page0, form_sch_a_page1, form_sch_a_page2};
const FieldDef* const SCH_B_PAGES[] = {form_sch_b_page0, form_sch_b_page1, form_sch_b_page2};
const FieldDef* const DEPENDENT_PAGES[] = {ws_dependent_page};
const FieldDef* const SOCIAL_SECURITY_PAGES[] = {ws_social_security_page};
const FieldDef* const SE_HEALTH_PAGES[] = {ws_se_health_page};
const FieldDef* const IRA_PAGES[] = {ws_ira_page0, ws_ira_page1};
// clang-format off
const FieldDef* const EIC_PAGES[] = {form_sch_eic_page0, form_sch_eic_page1, form_sch_eic_page2,
                                     form_sch_eic_page3, form_sch_eic_page4, form_sch_eic_page5};
// clang-format on
// clang-format off
const FieldDef* const F2106_PAGES[] = {form_2106_page0, form_2106_page1, form_2106_page2,
                                       form_2106_page3, form_2106_page4};
// clang-format on
// clang-format off
const FieldDef* const F2441_PAGES[] = {form_2441_page0, form_2441_page1, form_2441_page2,
                                       form_2441_page3};
// clang-format on
const FieldDef* const F3903_PAGES[] = {form_3903_page0, form_3903_page1, form_3903_page2};
const FieldDef* const F4684_PAGES[] = {form_4684_page0, form_4684_page1, form_4684_page2};

#define PAGES(p) p, int16_t(sizeof(p) / sizeof(p[0]))
#define SLOT(s) s, sizeof(s)
#define NO_SLOT nullptr, 0

// clang-format off
const SubformDriver SCH_A{PAGES(SCH_A_PAGES), "Sch A", nullptr, NO_SLOT, NO_SLOT,
                          SCH_A_TURN, SCH_A_TURN, SCH_A_KEEP, SCH_A_KEEP, 0, 1, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver SCH_B{PAGES(SCH_B_PAGES), "Sch B", nullptr, NO_SLOT, NO_SLOT,
                          AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 0, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver WS_DEPENDENT{PAGES(DEPENDENT_PAGES), nullptr, nullptr, NO_SLOT, NO_SLOT,
                                 AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 1, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver WS_SOCIAL_SECURITY{PAGES(SOCIAL_SECURITY_PAGES), nullptr, nullptr, NO_SLOT,
                                       NO_SLOT, AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 1, 0,
                                       tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver WS_SE_HEALTH{PAGES(SE_HEALTH_PAGES), nullptr, nullptr, NO_SLOT, NO_SLOT,
                                 AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 1, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver WS_IRA{PAGES(IRA_PAGES), nullptr, &form_active_ira, NO_SLOT, NO_SLOT,
                           AT_FIRST, AT_FIRST, AT_FIRST, AT_FIELD, 0, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver SCH_EIC{PAGES(EIC_PAGES), "EIC", &form_active_eic,
                            SLOT(form_return.eic_name), SLOT(form_return.eic_ssn),
                            AT_FIRST, AT_LAST, AT_FIELD, AT_FIELD, 0, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver F2106{PAGES(F2106_PAGES), "2106", &form_active_2106,
                          SLOT(form_section_2106.f2106_name), SLOT(form_section_2106.f2106_ssn),
                          AT_FIRST, AT_LAST, AT_FIELD, AT_FIELD, 0, 0, tax_compute_2106};
// clang-format on
// clang-format off
const SubformDriver F2441{PAGES(F2441_PAGES), "2441", &form_active_2441,
                          SLOT(form_section_2441.f2441_name), SLOT(form_section_2441.f2441_ssn),
                          AT_FIRST, AT_LAST, AT_FIELD, AT_FIELD, 0, 0, tax_recompute_all};
// clang-format on
// clang-format off
const SubformDriver F3903{PAGES(F3903_PAGES), "3903", &form_active_3903,
                          SLOT(form_section_3903.f3903_name), SLOT(form_section_3903.f3903_ssn),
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

// clang-format off
const SubformDriver F4684{PAGES(F4684_PAGES), "4684", &form_active_4684,
                          SLOT(form_section_4684.f4684_name), SLOT(form_section_4684.f4684_id),
                          AT_FIRST, AT_LAST, AT_FIELD, AT_FIELD, 0, 0, leave_4684};
// clang-format on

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
    } else if (d.schedule_a &&
               (code == FC_FORM_3903 || code == FC_FORM_4684 || code == FC_FORM_2106)) {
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
void form_run_2106(int16_t first_page) { run_subform(F2106, first_page, 0); }
void form_run_2441(int16_t first_page) { run_subform(F2441, first_page, 0); }
void form_run_3903(int16_t first_page) { run_subform(F3903, first_page, 0); }
void form_run_4684(int16_t first_page) { run_subform(F4684, first_page, 0); }
