// The print run: load prt.tmp, print Form 1040, Schedules A and B and the flagged forms, delete
// prt.tmp.
#include <cstddef>

#include "records/records.h"
#include "hardcpy/print.h"
#include "platform/pc.h"
#include "util/util.h"

namespace {
constexpr int WAGES_FROM_2106 = offsetof(ReturnBlock, wages_from_2106);
}  // namespace

// In the order of the attachment sequence numbers.
// clang-format off
const PrintFlaggedForm PRINT_FLAGGED_FORMS[8] = {
    {"Schedule C", offsetof(ReturnBlock, sch_c_flag), PRINT_REC_SCH_C, print_sch_c},
    {"Schedule D", offsetof(ReturnBlock, sch_d_flag), PRINT_REC_SCH_D, print_sch_d},
    {"Schedule E", offsetof(ReturnBlock, sch_e_flag), PRINT_REC_SCH_E, print_sch_e},
    {"Form 2441", offsetof(ReturnBlock, f2441_print_flag), PRINT_REC_2441, print_form_2441},
    {"Form 4684", offsetof(ReturnBlock, f4684_print_flag), PRINT_REC_4684, print_form_4684},
    {"Schedule EIC", offsetof(ReturnBlock, eic_print_flag), PRINT_REC_BLOCK, print_sch_eic},
    {"Form 2106", offsetof(ReturnBlock, f2106_print_flag), PRINT_REC_2106, print_form_2106},
    {"Form 3903", offsetof(ReturnBlock, f3903_print_flag), PRINT_REC_3903, print_form_3903},
};
// clang-format on

int print_form_wanted(const PrintFlaggedForm& form) {
  if (!print_record_present(form.rec)) return 0;
  if (print_slot_int(PRINT_REC_BLOCK, form.flag_offset) != 0) return 1;
  return form.rec == PRINT_REC_2106 && print_slot_value(PRINT_REC_BLOCK, WAGES_FROM_2106) != 0;
}

int print_main() {
  if (!print_load_return(PRINT_FILE)) return PRINT_EXIT_NOT_DELETED;
  print_spool_failed = 0;
  if (print_check_spool()) return PRINT_EXIT_SPOOL_FAILED;

  print_choose_wages_leader();
  lpt_send_text(PRINT_ESC_NO_SKIP);
  print_form_1040();
  print_sch_a_b();
  for (const PrintFlaggedForm& form : PRINT_FLAGGED_FORMS)
    if (print_form_wanted(form)) form.print();

  if (print_check_spool()) return PRINT_EXIT_SPOOL_FAILED;
  return util_delete_file(PRINT_FILE) == 0 ? PRINT_EXIT_DONE : PRINT_EXIT_NOT_DELETED;
}
