// Saved returns and prt.tmp: the header of part positions, the record, the form sections in use and
// the schedule part files. A save goes to a temporary file that replaces the old one only when
// written whole; a load is checked whole in scratch buffers before anything in memory changes.
#include "shell/return_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "records/records.h"
#include "platform/pc.h"
#include "util/util.h"
#include "taxcalc/taxcalc.h"

char ret_header[RETURN_HEADER_SIZE];

const char* const ret_staged_names[4] = {"sch.$$$", "schc.$$$", "schd.$$$", "sche.$$$"};

namespace {

// ---- The records of a return file, in file order after the ReturnBlock -----------------------
struct FilePart {
  int header_offset;   // slot of its position in the header
  size_t size;
  char* memory;        // form section in memory, or null for a schedule part file
  int16_t* active;     // form_active flag of a section
  const char* file;    // part file of a schedule
  const RecordDesc* desc;
};

FilePart file_parts[] = {
    {143, SECTION_2106_SIZE, reinterpret_cast<char*>(&form_section_2106), &form_active_2106,
     nullptr, &SECTION_2106_DESC},
    {176, SECTION_3903_SIZE, reinterpret_cast<char*>(&form_section_3903), &form_active_3903,
     nullptr, &SECTION_3903_DESC},
    {242, SECTION_4684_SIZE, reinterpret_cast<char*>(&form_section_4684), &form_active_4684,
     nullptr, &SECTION_4684_DESC},
    {165, SECTION_2441_SIZE, reinterpret_cast<char*>(&form_section_2441), &form_active_2441,
     nullptr, &SECTION_2441_DESC},
    {11, SCH_PART_C_SIZE, nullptr, nullptr, SCH_C_FILE, &SCH_PART_C_DESC},
    {44, SCH_PART_D_SIZE, nullptr, nullptr, SCH_D_FILE, &SCH_PART_D_DESC},
    {66, SCH_PART_E_SIZE, nullptr, nullptr, SCH_E_FILE, &SCH_PART_E_DESC},
};
constexpr int FILE_PART_COUNT = sizeof file_parts / sizeof file_parts[0];
constexpr int FIRST_SCHEDULE = 4;

// Staging names of the schedule part files of a load, beside the real ones.
const char* const* const staged_part_names = ret_staged_names + 1;

// Scratch of a save and of a load: the whole file image.
unsigned char file_image[RETURN_FILE_MAX_SIZE + 1];


void set_text(char* slot, size_t size, const char* text) { std::snprintf(slot, size, "%s", text); }

// Whole-file reads and writes through the PC layer; 1 when every byte moved.
int16_t write_all(FILE* f, const void* data, size_t n) { return pc_fwrite(data, n, f) == n; }

int16_t read_part_file(const char* name, unsigned char* out, size_t size) {
  FILE* f = pc_fopen(name, "rb");
  if (!f) return 0;
  size_t got = pc_fread(out, size, f);
  pc_fclose(f);
  return got == size;
}

// A working file of this run (a schedule part): written whole and checked, not made durable.
int16_t write_new_file(const char* name, const void* data, size_t size) {
  pc_dos_delete(name);
  FILE* f = pc_fopen(name, "wb");
  if (!f) return 0;
  int16_t ok = write_all(f, data, size);
  ok = (pc_fclose(f) == 0) && ok;
  if (!ok) pc_dos_delete(name);
  return ok;
}

// A header position: the whole slot text must be plain decimal digits ended by a NUL.
long header_position(const unsigned char* header, int offset) {
  const unsigned char* slot = header + offset;
  long value = 0;
  int i = 0;
  for (; i < static_cast<int>(RETURN_HEADER_SLOT_SIZE) && slot[i]; i++) {
    if (slot[i] < '0' || slot[i] > '9' || i >= 6) return -1;
    value = value * 10 + (slot[i] - '0');
  }
  if (i == 0 || i == static_cast<int>(RETURN_HEADER_SLOT_SIZE)) return -1;
  return value;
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
int16_t ret_save(const char* name) {
  if (!pc_valid_dos_name(name)) return RET_SAVE_CANNOT_CREATE;
  const int16_t is_print_file = util_equal_nocase(name, "prt.tmp");

  // The header: every position, from the parts in use now.
  ReturnFileHeader header;
  std::memcpy(&header, ret_header, sizeof header);
  char* h = reinterpret_cast<char*>(&header);
  int16_t present[FILE_PART_COUNT] = {0};
  long next = RETURN_FILE_MIN_SIZE;
  set_text(header.block_pos, sizeof header.block_pos, "429");
  for (int i = 0; i < FILE_PART_COUNT; i++) {
    const FilePart& p = file_parts[i];
    present[i] = p.memory ? *p.active == 1 : util_file_exists(p.file);
    if (present[i]) {
      std::snprintf(h + p.header_offset, RETURN_HEADER_SLOT_SIZE, "%ld", next);
      next += static_cast<long>(p.size);
    } else {
      set_text(h + p.header_offset, RETURN_HEADER_SLOT_SIZE, SECTION_ABSENT);
    }
  }

  // The whole image in memory: the schedule part files are read first, so that a part that
  // cannot be read stops the save before anything is written.
  size_t at = 0;
  std::memcpy(file_image, &header, RETURN_HEADER_SIZE);
  at += RETURN_HEADER_SIZE;
  // The file carries its own name; the return in memory takes it only once the file is written.
  std::memcpy(file_image + at, &form_return, RETURN_BLOCK_SIZE);
  if (!is_print_file) {
    ReturnBlock* image_block = reinterpret_cast<ReturnBlock*>(file_image + at);
    set_text(image_block->file_name, sizeof image_block->file_name, name);
  }
  at += RETURN_BLOCK_SIZE;
  for (int i = 0; i < FILE_PART_COUNT; i++) {
    if (!present[i]) continue;
    const FilePart& p = file_parts[i];
    if (p.memory) std::memcpy(file_image + at, p.memory, p.size);
    else if (!read_part_file(p.file, file_image + at, p.size)) return RET_SAVE_PART_FAILED;
    at += p.size;
  }

  // The free-space test counts the whole file.
  if (util_disk_free() < static_cast<uint32_t>(at)) return RET_SAVE_NO_SPACE;

  // A file that may not be written (read-only) is not replaced.
  if (pc_file_exists(name)) {
    FILE* old = pc_fopen(name, "r+b");
    if (!old) return RET_SAVE_CANNOT_CREATE;
    pc_fclose(old);
  }

  int16_t written = util_write_replacing(name, file_image, at);
  if (written < 0) return RET_SAVE_CANNOT_CREATE;
  if (written == 0) return RET_SAVE_PART_FAILED;

  std::memcpy(ret_header, &header, RETURN_HEADER_SIZE);
  if (!is_print_file) set_text(form_return.file_name, sizeof form_return.file_name, name);
  return RET_SAVE_OK;
}

// ---- Loading ----------------------------------------------------------------------------------
int16_t ret_load(const char* name) {
  FILE* f = pc_fopen(name, "rb");
  if (!f) return RET_LOAD_REFUSED;
  size_t size = pc_fread(file_image, sizeof file_image, f);
  pc_fclose(f);
  if (size < static_cast<size_t>(RETURN_FILE_MIN_SIZE) ||
      size > static_cast<size_t>(RETURN_FILE_MAX_SIZE))
    return RET_LOAD_NOT_RETURN;

  // The positions must be exactly those that the present records give, and fill the file.
  if (header_position(file_image, 0) != RETURN_BLOCK_POS) return RET_LOAD_NOT_RETURN;
  int16_t present[FILE_PART_COUNT] = {0};
  long position[FILE_PART_COUNT] = {0};
  long next = RETURN_FILE_MIN_SIZE;
  for (int i = 0; i < FILE_PART_COUNT; i++) {
    long pos = header_position(file_image, file_parts[i].header_offset);
    if (pos == SECTION_ABSENT_POS) continue;
    if (pos != next) return RET_LOAD_NOT_RETURN;
    present[i] = 1;
    position[i] = pos;
    next += static_cast<long>(file_parts[i].size);
  }
  if (next != static_cast<long>(size)) return RET_LOAD_NOT_RETURN;

  // Every record of the image is cleaned before it is used.
  form_clean_record(reinterpret_cast<char*>(file_image + RETURN_BLOCK_POS), RETURN_BLOCK_DESC);
  for (int i = 0; i < FILE_PART_COUNT; i++)
    if (present[i])
      form_clean_record(reinterpret_cast<char*>(file_image + position[i]), *file_parts[i].desc);

  // The schedule parts go to staging files first; the real ones change only at the end.
  uint32_t part_bytes = 0;
  for (int i = FIRST_SCHEDULE; i < FILE_PART_COUNT; i++)
    if (present[i]) part_bytes += static_cast<uint32_t>(file_parts[i].size);
  if (part_bytes && util_disk_free() < part_bytes) return RET_LOAD_NO_SPACE;
  for (int i = FIRST_SCHEDULE; i < FILE_PART_COUNT; i++) {
    if (!present[i]) continue;
    if (!write_new_file(staged_part_names[i - FIRST_SCHEDULE], file_image + position[i],
                        file_parts[i].size)) {
      for (int j = 0; j < 3; j++) pc_dos_delete(staged_part_names[j]);
      return RET_LOAD_REFUSED;
    }
  }

  // Commit: the current return is emptied completely, then the loaded one is taken.
  ret_clear_all();
  if (form_active_2106 == 1) ret_clear_2106();
  form_active_2106 = 0;
  if (form_active_2441 == 1) ret_clear_2441();
  form_active_2441 = 0;
  if (form_active_3903 == 1) ret_clear_3903();
  form_active_3903 = 0;
  if (form_active_4684 == 1) ret_clear_4684();
  form_active_4684 = 0;
  ret_drop_sch_c();
  ret_drop_sch_d();
  ret_drop_sch_e();
  tax_reset_working_values();
  tax_recompute_all();

  std::memcpy(ret_header, file_image, RETURN_HEADER_SIZE);
  std::memcpy(&form_return, file_image + RETURN_BLOCK_POS, RETURN_BLOCK_SIZE);
  for (int i = 0; i < FIRST_SCHEDULE; i++) {
    if (!present[i]) continue;
    std::memcpy(file_parts[i].memory, file_image + position[i], file_parts[i].size);
    *file_parts[i].active = 1;
  }
  for (int i = FIRST_SCHEDULE; i < FILE_PART_COUNT; i++)
    if (present[i]) pc_dos_rename(staged_part_names[i - FIRST_SCHEDULE], file_parts[i].file);

  // Schedule EIC and the IRA worksheet are in use when their inputs hold something.
  const char* block = reinterpret_cast<const char*>(&form_return);
  form_active_eic = slots_in_use(RETURN_BLOCK_DESC, block, offsetof(ReturnBlock, eic_name),
                                 offsetof(ReturnBlock, eic_l6));
  form_active_ira = slots_in_use(RETURN_BLOCK_DESC, block, offsetof(ReturnBlock, ira_under_70),
                                 offsetof(ReturnBlock, ira_spouse_earned));
  return RET_LOAD_OK;
}

// ---- Leftovers of a save ---------------------------------------------------------------------
int16_t ret_is_save_leftover(const char* name) {
  long size = pc_file_size(name);
  if (size < 0 || size > RETURN_FILE_MAX_SIZE) return 0;
  unsigned char head[RETURN_HEADER_SIZE];
  size_t n = 0;
  if (size > 0) {
    FILE* f = pc_fopen(name, "rb");
    if (!f) return 0;
    n = pc_fread(head, sizeof head, f);
    pc_fclose(f);
    if (n != std::min(sizeof head, static_cast<size_t>(size))) return 0;
  }
  // Every position slot as far as the file holds it: "429" first, then decimal positions of the
  // records or the mark of an absent one, each ended by a NUL within its slot.
  if (std::memcmp(head, "429", std::min<size_t>(n, 4)) != 0) return 0;
  for (int i = -1; i < FILE_PART_COUNT; i++) {
    size_t offset = i < 0 ? 0 : static_cast<size_t>(file_parts[i].header_offset);
    if (offset >= n) continue;
    size_t end = std::min(n, offset + RETURN_HEADER_SLOT_SIZE);
    long value = 0;
    size_t k = offset;
    for (; k < end && head[k]; k++) {
      if (head[k] < '0' || head[k] > '9' || k - offset >= 6) return 0;
      value = value * 10 + (head[k] - '0');
    }
    if (k == end) {
      if (end == offset + RETURN_HEADER_SLOT_SIZE) return 0;   // no NUL in the slot
      continue;                                                 // the file ends inside it
    }
    if (k == offset) return 0;
    if (i >= 0 && value != SECTION_ABSENT_POS &&
        (value < RETURN_FILE_MIN_SIZE || value >= RETURN_FILE_MAX_SIZE))
      return 0;
  }
  return 1;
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

void ret_clear_2106() {
  empty_slots(SECTION_2106_DESC, reinterpret_cast<char*>(&form_section_2106), 0, 437);
  tax_compute_2106();
}

void ret_clear_3903() {
  empty_slots(SECTION_3903_DESC, reinterpret_cast<char*>(&form_section_3903), 0, 159);
  tax_compute_3903();
}

void ret_clear_4684() {
  empty_slots(SECTION_4684_DESC, reinterpret_cast<char*>(&form_section_4684), 0, 429);
  tax_compute_4684();
}

void ret_clear_2441() {
  empty_slots(SECTION_2441_DESC, reinterpret_cast<char*>(&form_section_2441), 0,
              SECTION_2441_SIZE);
  form_clear_slot(form_return.wages_from_2441, sizeof form_return.wages_from_2441);
  form_clear_slot(form_return.f1040_l41, sizeof form_return.f1040_l41);
}

void ret_clear_all() {
  empty_slots(RETURN_BLOCK_DESC, reinterpret_cast<char*>(&form_return), 0, RETURN_BLOCK_SIZE);
}

int16_t ret_valid_base_name(const char* name) {
  static const char legal[] = "_-$~!#%&{}'()@^";
  size_t n = std::strlen(name);
  if (n < 1 || n > 8) return 0;
  for (size_t i = 0; i < n; i++) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    int ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
             (c && std::strchr(legal, c));
    if (!ok) return 0;
  }
  return 1;
}
