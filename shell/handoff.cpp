// The hand-off to the child programs: sch.tmp and annex for the schedules and the Schedule D
// recalculation, prt.tmp and hardcpy for printing.
#include "shell/handoff.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/form_engine.h"
#include "records/records.h"
#include "platform/pc.h"
#include "screen/screen.h"
#include "util/util.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"

namespace {

// clang-format off
const BoxDef BOX_SWITCHING = {10, 12, 27, 3, "", BOX_SILENT, BOX_NO_WAIT, BOX_KEEP_CURSOR, 0, 0,
                             {{2, 2, "...............SWITCHING"}, {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_PRINT_WORKING = {10, 12, 30, 4, "", BOX_SILENT, BOX_NO_WAIT, BOX_KEEP_CURSOR, 0, 0,
                                 {{2, 2, "..............PRINT WORKING"},
                                  {2, 3, "(To abort, turn off printer)"},
                                  {0, 0, nullptr}}};
// clang-format on
// A child that cannot be started: its error number, with the bell, until a key.
// clang-format off
const BoxDef BOX_ERROR_CODE = {10, 17, 27, 4, "", BOX_BELL_BEFORE, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR,
                               0, 0,
                               {{2, 2, nullptr}, {2, 4, "   < PRESS ANY KEY >"}, {0, 0, nullptr}}};
// clang-format on

// annex ended without a committed hand-back: nothing of its run is taken.
// clang-format off
const BoxDef BOX_NOT_RETURNED = {
    10, 5, 59, 4, "ERROR", BOX_BELL_BEFORE, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
    {{2, 1, "The schedules program ended without returning the return."},
     {2, 2, "Your return is as it was before."},
     {2, 4, "           << PRESS ANY KEY TO CONTINUE>>"},
     {0, 0, nullptr}}};
// clang-format on

// The parts a hand-back may carry under their staged names, their files and the requests that
// run on them.
struct StagedPart {
  int16_t request;
  const char* staged;
  const char* file;
};
// clang-format off
const StagedPart STAGED_PARTS[] = {{REQUEST_SCH_C, SCH_C_STAGED, SCH_C_FILE},
                                   {REQUEST_SCH_D, SCH_D_STAGED, SCH_D_FILE},
                                   {REQUEST_SCH_E, SCH_E_STAGED, SCH_E_FILE}};
// clang-format on

// The part file of a run's request as it stood before the run: annex may have put its new part in
// place before its record turned out damaged, and a refused hand-back puts the old one back.
struct KeptPart {
  const char* file;  // nullptr: nothing to put back
  int16_t present;
  size_t size;
  unsigned char bytes[RECORD_MAX_SIZE];
};
KeptPart kept_part;

void write_decimal(char* slot, size_t size, int value) { std::snprintf(slot, size, "%d", value); }

// Where the interview stands after a child: within the pages and their fields.
int16_t clamp_field(int field) {
  int16_t count = form_table_count(form_1040_pages[form_page]);
  if (field < 0 || count <= 0) return 0;
  if (field >= count) return static_cast<int16_t>(count - 1);
  return static_cast<int16_t>(field);
}

// The interview's page and field, read back from the record's control numbers.
void take_position_back(int16_t* field_out) {
  form_page = form_slot_control(form_return.resume_page);
  form_clamp_page();
  *field_out = clamp_field(form_slot_control(form_return.resume_field));
}

// sch.tmp for annex; on failure the user is told and no child runs.
int16_t hand_over_exchange() {
  if (util_disk_free() < RETURN_BLOCK_SIZE) {
    util_disk_space_box();
    return 0;
  }
  if (!ret_write_exchange(SCH_EXCHANGE_FILE)) {
    util_disk_error_box();
    return 0;
  }
  return 1;
}

// Whatever a run of annex left on its way to a hand-back.
void discard_hand_back() {
  pc_dos_delete(SCH_EXCHANGE_STAGED);
  for (const StagedPart& p : STAGED_PARTS) pc_dos_delete(p.staged);
  pc_delete_temporaries();
}

void keep_part(int16_t request) {
  if (request == REQUEST_RECALC_SCH_D) request = REQUEST_SCH_D;
  kept_part.file = nullptr;
  const StagedPart* part = nullptr;
  for (const StagedPart& p : STAGED_PARTS)
    if (p.request == request) part = &p;
  if (!part) return;
  kept_part.file = part->file;
  kept_part.present = pc_file_exists(part->file) ? 1 : 0;
  kept_part.size = 0;
  if (!kept_part.present) return;
  // The file as it is, damaged or not, while it fits the buffer; a larger one is no part and is
  // left to annex.
  const long size = pc_file_size(part->file);
  FILE* f = size >= 0 && static_cast<unsigned long>(size) <= sizeof kept_part.bytes
                ? pc_fopen(part->file, "rb")
                : nullptr;
  if (f) {
    kept_part.size = pc_fread(kept_part.bytes, sizeof kept_part.bytes, f);
    pc_fclose(f);
  }
  if (!f || kept_part.size != static_cast<unsigned long>(size)) kept_part.file = nullptr;
}

// A part that cannot be put back is reported: the schedule and the return would differ.
void put_part_back() {
  if (!kept_part.file) return;
  const int16_t back = kept_part.present
                           ? util_write_file(kept_part.file, kept_part.bytes, kept_part.size,
                                             UTIL_WRITE_REPLACING) == 1
                           : pc_dos_delete(kept_part.file) == 0 || !pc_file_exists(kept_part.file);
  if (!back) util_disk_error_box();
}

// A committed hand-back is completed: its part takes its file's place (annex ended before it
// did), its record replaces the return. Anything else is discarded and the return, the part files
// included, stays as it was. 1 taken.
int16_t take_hand_back() {
  static ReturnBlock before;
  std::memcpy(&before, &form_return, RETURN_BLOCK_SIZE);
  int16_t taken = ret_read_exchange(SCH_EXCHANGE_STAGED);
  for (const StagedPart& p : STAGED_PARTS)
    if (taken && pc_file_exists(p.staged) && pc_replace_file(p.staged, p.file) != 0) taken = 0;
  if (!taken) {
    std::memcpy(&form_return, &before, RETURN_BLOCK_SIZE);
    put_part_back();
  } else if (pc_replace_file(SCH_EXCHANGE_STAGED, SCH_EXCHANGE_FILE) != 0) {
    pc_dos_delete(SCH_EXCHANGE_FILE);  // sch.tmp holds nothing older than the return
  }
  discard_hand_back();
  return taken;
}

// Hands the return to annex in sch.tmp, runs it and takes the return back; 1 when it came back.
// A child that ran and handed nothing back is reported. One listing of the folder serves the
// lookups on each side of the child.
int16_t run_annex() {
  int16_t taken;
  {
    PcFolderBatch batch;
    if (!hand_over_exchange()) return 0;
    discard_hand_back();
    keep_part(form_slot_control(form_return.request_code));
    util_rename_file(ANNEX_CHILD, ANNEX_PROGRAM);
    if (menu_exec_program(ANNEX_PROGRAM) != 0) return 0;
    taken = take_hand_back();
  }
  if (!taken) win_box(&BOX_NOT_RETURNED);
  return taken;
}

}  // namespace

// ---- Starting a child -------------------------------------------------------------------------
int16_t menu_exec_program(const char* path) {
  char name[128];
  std::snprintf(name, sizeof name, "%s", path);
  int error = pc_dos_exec(name);
  if (error != 0) {
    char text[24];
    std::snprintf(text, sizeof text, "Error Code: %d", error);
    BoxDef box = BOX_ERROR_CODE;
    box.lines[0].text = text;
    win_box(&box);
  }
  return static_cast<int16_t>(error);
}

// ---- The three runs ---------------------------------------------------------------------------
void menu_schedules_run() {
  int16_t box = -1;
  win_box(&BOX_SWITCHING, &box);
  run_annex();
  take_position_back(&form_resume_field);
  win_close(box);
}

// Any Schedule D in use: besides its long-term figure, its lines 30 and 49 copy Form 1040 lines
// 35 and 22, and its loss carryovers follow from line 30, whatever the schedule holds.
int16_t menu_needs_recalc_sch_d() { return util_file_exists(SCH_D_FILE) ? 1 : 0; }

void menu_store_request(int16_t code) {
  write_decimal(form_return.resume_page, sizeof form_return.resume_page, form_page);
  write_decimal(form_return.resume_field, sizeof form_return.resume_field, form_field_index);
  write_decimal(form_return.request_code, sizeof form_return.request_code, code);
}

void menu_recalc_sch_d() {
  if (!menu_needs_recalc_sch_d()) return;  // annex hands nothing back without a Schedule D
  menu_store_request(REQUEST_RECALC_SCH_D);
  run_annex();
  take_position_back(&form_field_index);
}

int16_t menu_print_return() {
  if (menu_needs_recalc_sch_d()) menu_recalc_sch_d();
  tax_recompute_all();
  if (!lpt_ready()) return 0;
  int16_t box = -1;
  win_box(&BOX_PRINT_WORKING, &box);
  const int16_t page = form_page, field = form_field_index;

  // hardcpy runs only on a prt.tmp written whole. hardcpy deletes prt.tmp once every page has
  // gone out; one still here after a run means the printer failed on the way, and the user is
  // told so.
  int16_t r, printer_failed = 0;
  {
    PcFolderBatch batch;
    pc_dos_delete(PRINT_FILE);
    r = ret_save(PRINT_FILE, RET_PRINT_FILE);
    if (r == RET_SAVE_OK) {
      util_rename_file(HARDCPY_CHILD, HARDCPY_PROGRAM);
      printer_failed = menu_exec_program(HARDCPY_PROGRAM) == 0 && util_file_exists(PRINT_FILE);
    }
  }
  if (printer_failed)
    win_box(&BOX_PRINTER_OFF);
  else if (r == RET_SAVE_NO_SPACE)
    util_disk_space_box();
  else if (r != RET_SAVE_OK)
    util_disk_error_box();
  form_page = page;
  form_field_index = field;
  win_close(box);
  return 0;
}
