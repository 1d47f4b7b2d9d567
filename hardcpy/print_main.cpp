// The print run: load prt.tmp, print Form 1040, Schedules A and B and the flagged forms, delete
// prt.tmp.
#include <cstddef>

#include "records/records.h"
#include "hardcpy/print.h"
#include "platform/pc.h"
#include "util/util.h"

namespace {
// Drives a print run from the loaded return image. Form 1040 comes first, Schedules A and B decide
// for themselves whether to print, and the flagged forms follow in the order of their places. The
// printer status is read before and after, and prt.tmp is deleted only when no fault was seen.
constexpr int WAGES_FROM_2106 = offsetof(ReturnBlock, wages_from_2106);
}  // namespace

// In the order of the attachment sequence numbers.
// clang-format off
#define PRINT_ROW(id, print) \
    PrintFlaggedForm{RETURN_FILE_PARTS[RET_PART_##id].print_flag, RET_PART_##id, print, \
                     RETURN_FILE_PARTS[RET_PART_##id].print_place},
#define PRINT_SECTION(id, ...) PRINT_ROW(id, print_form_##id)
#define PRINT_PART(id, lid, ...) PRINT_ROW(id, print_##lid)
const std::array<PrintFlaggedForm, 8> PRINT_FLAGGED_FORMS = ret_by_place(std::array{
    RET_SECTIONS(PRINT_SECTION)
    RET_PARTS(PRINT_PART)
    PrintFlaggedForm{offsetof(ReturnBlock, eic_print_flag), RET_PART_BLOCK, print_sch_eic, RET_PRINT_PLACE_EIC},
});
#undef PRINT_PART
#undef PRINT_SECTION
#undef PRINT_ROW
// clang-format on

int print_form_wanted(const PrintFlaggedForm& form) {
  // This comes before the flags, so a set flag cannot print a form whose record was not loaded.
  if (!print_record_present(form.rec)) return 0;
  if (print_slot_int(RET_PART_BLOCK, form.flag_offset) != 0) return 1;
  return form.rec == RET_PART_2106 && print_slot_value(RET_PART_BLOCK, WAGES_FROM_2106) != 0;
}

int print_main() {
  if (!print_load_return(PRINT_FILE)) return PRINT_EXIT_NOT_DELETED;
  print_spool_failed = 0;
  // Leaving here or at the later check keeps prt.tmp on disk.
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
