// Saved returns (".X92") and prt.tmp: a header of part positions, the ReturnBlock, the form
// sections in use and the schedule part files; the routines that drop a schedule or clear a form.
#pragma once
#include <cstdint>
#include <cstdio>

#include "forms/form_engine.h"  // ret_file_name
#include "records/records.h"

// ret_save results.
enum {
  RET_SAVE_PART_FAILED = 0,  // a schedule part or a write failed; nothing replaced
  RET_SAVE_OK = 1,
  RET_SAVE_NO_SPACE = 2,       // less free space than the whole file; nothing written
  RET_SAVE_CANNOT_CREATE = 3,  // the file cannot be created; nothing written
};
// ret_load results.
enum {
  RET_LOAD_REFUSED = 0,  // cannot be opened, or a part file not written; nothing changed
  RET_LOAD_OK = 1,
  RET_LOAD_NO_SPACE = 2,    // the schedule parts do not fit on the disk; nothing changed
  RET_LOAD_NOT_RETURN = 3,  // opened, but size or header wrong: no return; nothing changed
};

// Header buffer shared by ret_save and ret_load (a load brings the file's unused header bytes).
extern char ret_header[RETURN_HEADER_SIZE];

// What a save writes: a return file, which carries its own name in the ReturnBlock's file_name
// (and the return in memory takes it), or the print file for hardcpy, which carries the return's
// file_name as it stands.
enum RetSaveKind : uint8_t { RET_RETURN_FILE, RET_PRINT_FILE };
// Writes the whole return to a temporary file beside name and puts it in the old file's place (a
// return file synced to the disk, prt.tmp not); on any failure the old file is as it was.
int16_t ret_save(const char* name, RetSaveKind kind);
// Reads and checks the whole file first; only then empties the current return and takes the
// loaded one (record, form sections with their active flags, schedule part files).
int16_t ret_load(const char* name);

void ret_drop_sch_c();
void ret_drop_sch_d();
void ret_drop_sch_e();
// Clears a form section: its inputs emptied (up to its cleared_to slot), then its computation
// run, which fills the slots behind them and resets what it carries into the ReturnBlock; Form
// 2441's section is emptied whole with its two lines in the ReturnBlock, and no computation runs.
// The flag stays as it is. ret_clear_<id> (ret_clear_2106 ...) clears the section of its row.
void ret_clear_section(ReturnFilePart part);
#define RET_CLEAR_ROW(id, ...) void ret_clear_##id();
RET_SECTIONS(RET_CLEAR_ROW)
#undef RET_CLEAR_ROW
void ret_clear_all();

// Base name check of a user's return name: 1 to 8 characters a typed name may hold
// (pc_name_char), no dot.
int16_t ret_valid_base_name(const char* name);
