// Saved returns and prt.tmp: the header of part positions, the record, the form sections in use and
// the schedule part files. A save goes to a temporary file that replaces the old one only when
// written whole; a load is checked whole in scratch buffers before anything in memory changes.
#include "shell/return_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "records/records.h"
#include "platform/pc.h"
#include "util/util.h"
#include "taxcalc/taxcalc.h"

char ret_header[RETURN_HEADER_SIZE];

namespace {

size_t part_size(int part) { return RETURN_FILE_PARTS[part].size; }


// Scratch of a save and of a load: the whole file image.
unsigned char file_image[RETURN_FILE_MAX_SIZE + 1];

void set_text(char* slot, size_t size, const char* text) { std::snprintf(slot, size, "%s", text); }

// The bytes of a schedule part file as they stand; 1 when the file holds them all.
int16_t read_part_file(const char* name, unsigned char* out, size_t size) {
  FILE* f = pc_fopen(name, "rb");
  if (!f) return 0;
  size_t got = pc_fread(out, size, f);
  pc_fclose(f);
  return got == size;
}

void empty_slots(const RecordDesc& desc, char* record, size_t first, size_t last) {
  for (size_t i = 0; i < desc.count; i++) {
    const SlotDesc& s = desc.slots[i];
    if (s.kind == SLOT_UNUSED || s.offset < first || s.offset > last) continue;
    form_clear_slot(record + s.offset, s.size);
  }
}

// 1 when any slot of the record between the two offsets holds something.
int16_t slots_in_use(const RecordDesc& desc, const char* record, size_t first, size_t last) {
  for (size_t i = 0; i < desc.count; i++) {
    const SlotDesc& s = desc.slots[i];
    if (s.kind == SLOT_UNUSED || s.offset < first || s.offset > last) continue;
    if (!form_slot_blank(record + s.offset, s.size)) return 1;
  }
  return 0;
}

}  // namespace

// ---- Saving -----------------------------------------------------------------------------------
int16_t ret_save(const char* name, RetSaveKind kind) {
  if (!pc_valid_dos_name(name)) return RET_SAVE_CANNOT_CREATE;
  PcFolderBatch batch;

  // The header: every position, from the parts in use now.
  ReturnFileHeader header;
  std::memcpy(&header, ret_header, sizeof header);
  char* h = reinterpret_cast<char*>(&header);
  int16_t present[RET_PART_COUNT] = {0};
  long next = RETURN_FILE_MIN_SIZE;
  std::snprintf(header.block_pos, sizeof header.block_pos, "%ld", RETURN_BLOCK_POS);
  for (int i = RET_FIRST_SECTION; i < RET_PART_COUNT; i++) {
    const ReturnFilePartDesc& p = RETURN_FILE_PARTS[i];
    present[i] = p.file ? util_file_exists(p.file) : *p.active == 1;
    if (present[i]) {
      std::snprintf(h + p.header_offset, RETURN_HEADER_SLOT_SIZE, "%ld", next);
      next += static_cast<long>(part_size(i));
    } else {
      set_text(h + p.header_offset, RETURN_HEADER_SLOT_SIZE, SECTION_ABSENT);
    }
  }

  // The whole image in memory: the schedule part files are read first, so that a part that
  // cannot be read stops the save before anything is written.
  size_t at = 0;
  std::memcpy(file_image, &header, RETURN_HEADER_SIZE);
  at += RETURN_HEADER_SIZE;
  // A return file carries its own name; the return in memory takes it only once the file is
  // written.
  std::memcpy(file_image + at, &form_return, RETURN_BLOCK_SIZE);
  if (kind == RET_RETURN_FILE) {
    ReturnBlock* image_block = reinterpret_cast<ReturnBlock*>(file_image + at);
    set_text(image_block->file_name, sizeof image_block->file_name, name);
  }
  at += RETURN_BLOCK_SIZE;
  for (int i = RET_FIRST_SECTION; i < RET_PART_COUNT; i++) {
    if (!present[i]) continue;
    const ReturnFilePartDesc& p = RETURN_FILE_PARTS[i];
    if (!p.file)
      std::memcpy(file_image + at, p.memory, part_size(i));
    else if (!read_part_file(p.file, file_image + at, part_size(i)))
      return RET_SAVE_PART_FAILED;
    at += part_size(i);
  }

  // The free-space test counts the whole file.
  if (util_disk_free() < static_cast<uint32_t>(at)) return RET_SAVE_NO_SPACE;

  // A file that may not be written (read-only) is not replaced.
  if (pc_file_exists(name)) {
    FILE* old = pc_fopen(name, "r+b");
    if (!old) return RET_SAVE_CANNOT_CREATE;
    pc_fclose(old);
  }

  // Only a return file is synced: prt.tmp is gone at the next start anyway.
  const uint8_t ways =
      kind == RET_RETURN_FILE ? UTIL_WRITE_REPLACING | UTIL_WRITE_DURABLE : UTIL_WRITE_REPLACING;
  int16_t written = util_write_file(name, file_image, at, ways);
  if (written < 0) return RET_SAVE_CANNOT_CREATE;
  if (written == 0) return RET_SAVE_PART_FAILED;

  std::memcpy(ret_header, &header, RETURN_HEADER_SIZE);
  if (kind == RET_RETURN_FILE) set_text(form_return.file_name, sizeof form_return.file_name, name);
  return RET_SAVE_OK;
}

// ---- Loading ----------------------------------------------------------------------------------
int16_t ret_load(const char* name) {
  PcFolderBatch batch;
  FILE* f = pc_fopen(name, "rb");
  if (!f) return RET_LOAD_REFUSED;
  size_t size = pc_fread(file_image, sizeof file_image, f);
  pc_fclose(f);
  if (size < static_cast<size_t>(RETURN_FILE_MIN_SIZE) ||
      size > static_cast<size_t>(RETURN_FILE_MAX_SIZE))
    return RET_LOAD_NOT_RETURN;

  // The positions must be exactly those that the present records give, and fill the file.
  ReturnFileLayout layout;
  ret_read_layout(file_image, static_cast<long>(size), &layout);
  if (!layout.whole) return RET_LOAD_NOT_RETURN;
  const long* position = layout.position;

  // Every record of the image is cleaned before it is used.
  for (int i = 0; i < RET_PART_COUNT; i++)
    if (position[i] >= 0) form_clean_record(file_image + position[i], *RETURN_FILE_PARTS[i].desc);

  // The schedule parts go to temporary files first; the real ones change only at the end.
  uint32_t part_bytes = 0;
  for (int i = RET_FIRST_SCHEDULE; i < RET_PART_COUNT; i++)
    if (position[i] >= 0) part_bytes += static_cast<uint32_t>(part_size(i));
  if (part_bytes && util_disk_free() < part_bytes) return RET_LOAD_NO_SPACE;
  char staged[RET_PART_COUNT][PC_TEMP_NAME_SIZE] = {};
  for (int i = RET_FIRST_SCHEDULE; i < RET_PART_COUNT; i++) {
    if (position[i] < 0) continue;
    if (util_write_temporary(RETURN_FILE_PARTS[i].file, file_image + position[i], part_size(i), 0,
                             staged[i]) != 1) {
      for (const char* temp : staged)
        if (temp[0]) pc_delete_temporary(temp);
      return RET_LOAD_REFUSED;
    }
  }

  // Commit: the current return is emptied completely, then the loaded one is taken.
  ret_clear_all();
  for (ReturnFilePart part : RET_SECTIONS_BY_NUMBER) {
    int16_t& active = *RETURN_FILE_PARTS[part].active;
    if (active == 1) ret_clear_section(part);
    active = 0;
  }
  ret_drop_sch_c();
  ret_drop_sch_d();
  ret_drop_sch_e();
  tax_reset_working_values();
  tax_recompute_all();

  std::memcpy(ret_header, file_image, RETURN_HEADER_SIZE);
  std::memcpy(&form_return, file_image + position[RET_PART_BLOCK], RETURN_BLOCK_SIZE);
  for (int i = RET_FIRST_SECTION; i < RET_FIRST_SCHEDULE; i++) {
    if (position[i] < 0) continue;
    std::memcpy(RETURN_FILE_PARTS[i].memory, file_image + position[i], part_size(i));
    *RETURN_FILE_PARTS[i].active = 1;
  }
  for (int i = RET_FIRST_SCHEDULE; i < RET_PART_COUNT; i++)
    if (position[i] >= 0) pc_replace_file(staged[i], RETURN_FILE_PARTS[i].file);

  // Schedule EIC and the IRA worksheet are in use when their inputs hold something.
  const char* block = reinterpret_cast<const char*>(&form_return);
  form_active_eic = slots_in_use(RETURN_BLOCK_DESC, block, offsetof(ReturnBlock, eic_name),
                                 offsetof(ReturnBlock, eic_l6));
  form_active_ira = slots_in_use(RETURN_BLOCK_DESC, block, offsetof(ReturnBlock, ira_under_70),
                                 offsetof(ReturnBlock, ira_spouse_earned));
  return RET_LOAD_OK;
}

// ---- Dropping and clearing --------------------------------------------------------------------
void ret_drop_sch_c() {
  util_delete_file(SCH_C_FILE);
  set_text(form_return.sch_c_flag, sizeof form_return.sch_c_flag, "0");
  form_clear_slot(form_return.sch_c_net_profit, sizeof form_return.sch_c_net_profit);
  form_clear_slot(form_return.sch_c_sec179_total, sizeof form_return.sch_c_sec179_total);
}

void ret_drop_sch_d() {
  util_delete_file(SCH_D_FILE);
  set_text(form_return.sch_d_flag, sizeof form_return.sch_d_flag, "0");
  form_clear_slot(form_return.sch_d_net_gain, sizeof form_return.sch_d_net_gain);
}

void ret_drop_sch_e() {
  util_delete_file(SCH_E_FILE);
  set_text(form_return.sch_e_flag, sizeof form_return.sch_e_flag, "0");
  form_clear_slot(form_return.sch_e_net_income, sizeof form_return.sch_e_net_income);
}

void ret_clear_section(ReturnFilePart part) {
  const ReturnFilePartDesc& p = RETURN_FILE_PARTS[part];
  empty_slots(*p.desc, static_cast<char*>(p.memory), 0, p.cleared_to);
  if (part == RET_PART_2441) {
    form_clear_slot(form_return.wages_from_2441, sizeof form_return.wages_from_2441);
    form_clear_slot(form_return.f1040_l41, sizeof form_return.f1040_l41);
  } else {
    tax_compute_section(part);  // the computed slots and the transfers from the empty inputs
  }
}

#define RET_CLEAR_ROW(id, ...) \
  void ret_clear_##id() { ret_clear_section(RET_PART_##id); }
RET_SECTIONS(RET_CLEAR_ROW)
#undef RET_CLEAR_ROW

void ret_clear_all() { form_clear_record(form_return); }

int16_t ret_valid_base_name(const char* name) {
  size_t n = std::strlen(name);
  if (n < 1 || n > 8) return 0;
  for (size_t i = 0; i < n; i++)
    if (!pc_name_char(static_cast<unsigned char>(name[i]), 1)) return 0;
  return 1;
}
