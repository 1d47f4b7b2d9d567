// The schedules program's run: the request from sch.tmp, the schedule's part file, the page
// loop, the Schedule D recalculation without a screen, and sch.tmp and the part written back.
#include <cstring>

#include "annex/annex.h"
#include "platform/pc.h"
#include "screen/screen.h"
#include "util/util.h"
#include "popups/calculator.h"
#include "records/exchange.h"

int16_t sch_active_c;
int16_t sch_active_d;
int16_t sch_active_e;
int16_t sch_page;
int16_t sch_field_index;
int16_t sch_resume_field;
int16_t sch_request;
char sch_form_name[SCH_FORM_NAME_SIZE];
char sch_file_name[SCH_FILE_NAME_SIZE];
char sch_key_help[SCH_KEY_HELP_SIZE] = "<Esc>Exit   <F1>Report    ALT+(F)orm (C)alc ";
char sch_empty_text[SCH_EMPTY_TEXT_SIZE];
const CalcRateFormat SCH_CALC_RATE = {sch_format_rate7, 99.9999, -9.9999};

namespace {

// clang-format off
const BoxDef BOX_RECALCULATING = {10, 10, 27, 3, "", BOX_SILENT, BOX_NO_WAIT, BOX_KEEP_CURSOR, 0, 0,
                                  {{2, 2, ".....RECALCULATING SCH D"}, {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_SWITCHING = {10, 10, 27, 3, "", BOX_SILENT, BOX_NO_WAIT, BOX_KEEP_CURSOR, 0, 0,
                              {{2, 2, "...............SWITCHING"}, {0, 0, nullptr}}};
// clang-format on

// A schedule: its request, part, file (and the name it is written under before it takes the
// file's place), pages, report and status line name.
struct Schedule {
  int16_t request;
  void* part;
  const RecordDesc* desc;
  const char* file;
  const char* staged;
  int16_t first_page;
  int16_t pages;
  void (*prefill)();
  void (*report)();
  const char* form_name;
  int16_t* active;
};
// clang-format off
const Schedule SCHEDULES[] = {
    {REQUEST_SCH_C, &sch_c_data, &SCH_PART_C_DESC, SCH_C_FILE, SCH_C_STAGED, SCH_FIRST_PAGE_C,
     SCH_PAGES_C, sch_prefill_c, sch_show_report_c, "Sch C", &sch_active_c},
    {REQUEST_SCH_D, &sch_d_data, &SCH_PART_D_DESC, SCH_D_FILE, SCH_D_STAGED, SCH_FIRST_PAGE_D,
     SCH_PAGES_D, sch_prefill_d, sch_show_report_d, "Sch D", &sch_active_d},
    {REQUEST_SCH_E, &sch_e_data, &SCH_PART_E_DESC, SCH_E_FILE, SCH_E_STAGED, SCH_FIRST_PAGE_E,
     SCH_PAGES_E, sch_prefill_e, sch_show_report_e, "Sch E", &sch_active_e},
};
// clang-format on

// The schedule of a request; the recalculation works on Schedule D's part.
const Schedule* schedule_of(int16_t request) {
  if (request == REQUEST_RECALC_SCH_D) request = REQUEST_SCH_D;
  for (const Schedule& s : SCHEDULES)
    if (s.request == request) return &s;
  return nullptr;
}

// A slot's text without the fill of a drawn page: "" when the slot is blank.
template <size_t N>
void take_text(const char (&slot)[N], char* out, size_t size) {
  out[0] = 0;
  if (form_slot_blank(slot)) return;
  size_t n = form_slot_length(slot);
  if (n >= size) n = size - 1;
  std::memcpy(out, slot, n);
  out[n] = 0;
}

// A Form 4684 transfer row: emptied, then the return's text and gain when there are some.
template <size_t N1, size_t N2, size_t M1, size_t M2>
void transfer_row(char (&text)[N1], char (&gain)[N2], const char (&from_text)[M1],
                  const char (&from_gain)[M2]) {
  form_clear_slot(text);
  form_clear_slot(gain);
  if (!form_slot_blank(from_text)) form_copy_slot(text, from_text);
  if (!form_slot_blank(from_gain)) form_copy_slot(gain, from_gain);
}

// A file written whole by the one replacing writer; the disk-error box when it fails.
int16_t write_whole(const char* path, const void* data, size_t size) {
  if (util_write_file(path, data, size, UTIL_WRITE_REPLACING) == 1) return 1;
  util_disk_error_box();
  return 0;
}

}  // namespace

// ---- Files ----------------------------------------------------------------------------------
int16_t sch_save_part(const char* path) {
  const Schedule* s = schedule_of(sch_request);
  return s ? write_whole(path, s->part, s->desc->size) : 0;
}

// The hand-back, one write or one rename a step. Until the commit the main program finds no
// hand-back and keeps both old files; from the commit on it finds the new part and the new record
// together, and puts the part in its place itself should this program end before it did. Nothing
// is synced: a hand-back that a power cut takes is not the only copy of a return.
namespace {
enum HandStepKind : uint8_t { STEP_WRITE_PART, STEP_WRITE_RECORD, STEP_RENAME };
struct HandStep {
  HandStepKind kind;
  const char* to;  // the record's file; nullptr for the part's
};
// clang-format off
constexpr HandStep HAND_BACK[] = {
    {STEP_WRITE_PART, nullptr},                // under its staged name
    {STEP_WRITE_RECORD, SCH_EXCHANGE_STAGED},  // the commit: its temporary file renamed to sch.$$N
    {STEP_RENAME, nullptr},                    // the part in its place
    {STEP_WRITE_RECORD, SCH_EXCHANGE_FILE},    // and a copy of the record in sch.tmp
};
// clang-format on
static_assert(sizeof HAND_BACK / sizeof HAND_BACK[0] == SCH_HAND_BACK_STEPS);
static_assert(HAND_BACK[SCH_HAND_BACK_COMMIT].to == SCH_EXCHANGE_STAGED);
static_assert(HAND_BACK[SCH_HAND_BACK_PART_PLACED].kind == STEP_RENAME);
}  // namespace

int16_t sch_hand_back_step(int16_t step) {
  const Schedule* s = schedule_of(sch_request);
  if (!s || step < 0 || step >= SCH_HAND_BACK_STEPS) return 0;
  const HandStep& h = HAND_BACK[step];
  switch (h.kind) {
    case STEP_WRITE_PART: return util_write_file(s->staged, s->part, s->desc->size, 0) == 1;
    case STEP_WRITE_RECORD: return ret_write_exchange(h.to, UTIL_WRITE_REPLACING);
    case STEP_RENAME: return pc_replace_file(s->staged, s->file) == 0 ? 1 : 0;
  }
  return 0;
}

int16_t sch_write_files() {
  const Schedule* s = schedule_of(sch_request);
  if (!s) return 0;
  // The staged copies are written while the old files still stand: room for both at once.
  uint32_t room = util_disk_free();
  if (room < SCH_EXCHANGE_SPACE + SCH_PART_SPACE) {
    util_disk_space_box();
    return 0;
  }
  PcFolderBatch batch;
  pc_dos_delete(SCH_EXCHANGE_STAGED);  // no earlier hand-back stands for this one
  for (int16_t step = 0; step < SCH_HAND_BACK_STEPS; step++) {
    if (sch_hand_back_step(step)) continue;
    if (step > SCH_HAND_BACK_PART_PLACED) return 1;  // only the copy in sch.tmp is missing
    // Taken back whole while the old part is still in its file: both old files stand.
    pc_dos_delete(SCH_EXCHANGE_STAGED);
    pc_dos_delete(s->staged);
    util_disk_error_box();
    return 0;
  }
  return 1;
}

int16_t sch_load_part(const char* path) {
  const Schedule* s = schedule_of(sch_request);
  if (!s) return 0;
  // No file yet: the schedule starts empty.
  return form_load_whole_record(path, s->part, *s->desc) != 0;
}

// ---- Before the pages -------------------------------------------------------------------------
// Each blank slot of a heading takes the taxpayer's name and number; Schedules D and E take a
// lone last name as the name.
void sch_prefill_c() {
  form_fill_blank(sch_c_data.sc_first_name, form_return.first_name);
  form_fill_blank(sch_c_data.sc_last_name, form_return.last_name);
  form_fill_blank(sch_c_data.sc_ssn, form_return.ssn);
}

void sch_take_4684_rows() {
  SchPartD& d = sch_d_data;
  transfer_row(d.sd_l1d_4684.kind, d.sd_l1d_4684_gain, form_return.f4684_st_text,
               form_return.f4684_st_amount);
  transfer_row(d.sd_l9d_4684.kind, d.sd_l9d_4684_gain, form_return.f4684_lt_text,
               form_return.f4684_lt_amount);
}

void sch_prefill_d() {
  SchPartD& d = sch_d_data;
  ret_prefill_heading(d.sd_name, sizeof d.sd_name, d.sd_ssn, sizeof d.sd_ssn, RET_NAME_EITHER);
  sch_take_4684_rows();
  sch_compute_d();
}

void sch_prefill_e() {
  SchPartE& e = sch_e_data;
  ret_prefill_heading(e.se_name, sizeof e.se_name, e.se_ssn, sizeof e.se_ssn, RET_NAME_EITHER);
}

// ---- The run --------------------------------------------------------------------------------
void sch_recompute_schedule() {
  if (sch_active_c) sch_compute_c();
  if (sch_active_d) sch_compute_d();
  if (sch_active_e) sch_compute_e();
}

void sch_recompute_all() {
  sch_recompute_schedule();
  sch_compute_1040();
  // Schedule D's tax lines read Form 1040 lines 35 and 37, which depend on its own line 13:
  // one more round settles them.
  if (sch_active_d) {
    sch_compute_d();
    sch_compute_1040();
  }
}

int16_t sch_run_session() {
  take_text(form_return.file_name, sch_file_name, sizeof sch_file_name);
  const Schedule* s = sch_request == REQUEST_RECALC_SCH_D ? nullptr : schedule_of(sch_request);
  if (!s) return sch_request;
  s->prefill();
  std::memcpy(sch_form_name, s->form_name, SCH_FORM_NAME_SIZE);

  sch_page = 0;
  int16_t mode = 0;
  for (;;) {
    sch_recompute_schedule();  // every page is drawn from the figures of the last edit
    FormCode key = sch_edit_page(sch_pages[s->first_page + sch_page], mode);
    switch (key) {
      case FC_ENTER:
      case FC_DOWN:
      case FC_PGDN:
        sch_page = static_cast<int16_t>(sch_page + 1 < s->pages ? sch_page + 1 : 0);
        mode = 0;
        break;
      case FC_UP:
      case FC_PGUP:
        if (sch_page > 0) sch_page--;
        mode = 4;
        break;
      case FC_ESC:
      case FC_NO_END_RECORD: sch_recompute_all(); return SCH_EXIT_EDITED;
      case FC_REPORT:
        sch_resume_field = sch_field_index;
        s->report();
        mode = 1;
        break;
      case FC_CALC:
        sch_recompute_all();
        sch_resume_field = sch_field_index;
        calc_run();
        mode = 1;
        break;
      default:  // F4, Alt-N, Alt-T: the page again, at the same field
        sch_resume_field = sch_field_index;
        mode = 1;
        break;
    }
  }
}

int16_t sch_main() {
  win_video_init();
  win_shadow_buffer();
  win_init_base();
  win_load_rect();
  calc_rate_format = SCH_CALC_RATE;

  ret_read_exchange(SCH_EXCHANGE_FILE);  // a missing file leaves the record empty: request 0
  sch_request = form_slot_control(form_return.request_code);

  if (sch_request == REQUEST_RECALC_SCH_D) {
    if (!util_file_exists(SCH_D_FILE)) return 0;  // no Schedule D: nothing to recalculate
    int16_t box = -1;
    win_box(&BOX_RECALCULATING, &box);
    if (sch_load_part(SCH_D_FILE)) {
      sch_take_4684_rows();
      sch_compute_d();  // Schedule D alone
      sch_write_files();
    } else {
      util_disk_error_box();  // a damaged schd.x is not replaced by an empty one
    }
    if (box >= 0) win_close(box);
    return 0;
  }

  const Schedule* s = schedule_of(sch_request);
  if (!s) return sch_request;
  *s->active = 1;
  sch_load_part(s->file);
  int16_t result = sch_run_session();
  if (result != SCH_EXIT_EDITED) return result;

  win_box(&BOX_SWITCHING);  // stays on the screen as the program ends
  sch_write_files();
  return SCH_EXIT_EDITED;
}
