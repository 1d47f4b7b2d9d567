// The print run: load prt.tmp, print Form 1040, Schedules A and B and the flagged forms, delete
// prt.tmp.
#include "hardcpy/print.h"
#include "platform/pc.h"
#include "screen/util.h"

namespace {
constexpr char PRINT_FILE[] = "prt.tmp";
constexpr int WAGES_FROM_2106 = 3332;

int spool_failed() {
    return (pc_bios_printer_status() & (PC_LPT_IO_ERROR | PC_LPT_PAPER_OUT)) != 0;
}
}  // namespace

// In the order of the attachment sequence numbers.
const PrintFlaggedForm PRINT_FLAGGED_FORMS[8] = {
    {"Schedule C", 57, PRINT_REC_SCH_C, print_sch_c},
    {"Schedule D", 63, PRINT_REC_SCH_D, print_sch_d},
    {"Schedule E", 67, PRINT_REC_SCH_E, print_sch_e},
    {"Form 2441", 91, PRINT_REC_2441, print_form_2441},
    {"Form 4684", 105, PRINT_REC_4684, print_form_4684},
    {"Schedule EIC", 69, PRINT_REC_BLOCK, print_sch_eic},
    {"Form 2106", 87, PRINT_REC_2106, print_form_2106},
    {"Form 3903", 93, PRINT_REC_3903, print_form_3903},
};

int print_form_wanted(const PrintFlaggedForm& form) {
    if (!print_record_present(form.rec)) return 0;
    if (print_slot_int(PRINT_REC_BLOCK, form.flag_offset) != 0) return 1;
    return form.rec == PRINT_REC_2106 && print_slot_value(PRINT_REC_BLOCK, WAGES_FROM_2106) != 0;
}

int print_main() {
    if (!print_load_return(PRINT_FILE)) return PRINT_EXIT_NOT_DELETED;
    if (spool_failed()) return PRINT_EXIT_SPOOL_FAILED;

    print_choose_wages_leader();
    lpt_send_text(PRINT_ESC_NO_SKIP);
    print_form_1040();
    print_sch_a_b();
    for (const PrintFlaggedForm& form : PRINT_FLAGGED_FORMS)
        if (print_form_wanted(form)) form.print();

    pc_printer_flush();
    if (spool_failed()) return PRINT_EXIT_SPOOL_FAILED;
    return util_delete_file(PRINT_FILE) == 0 ? PRINT_EXIT_DONE : PRINT_EXIT_NOT_DELETED;
}
