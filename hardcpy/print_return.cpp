// The return image of the print program and its loader.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "records/records.h"
#include "records/slots.h"
#include "hardcpy/print.h"
#include "platform/pc.h"

namespace {

unsigned char rec_block[RETURN_BLOCK_SIZE];
unsigned char rec_2106[SECTION_2106_SIZE];
unsigned char rec_2441[SECTION_2441_SIZE];
unsigned char rec_3903[SECTION_3903_SIZE];
unsigned char rec_4684[SECTION_4684_SIZE];
unsigned char rec_sch_c[SCH_PART_C_SIZE];
unsigned char rec_sch_d[SCH_PART_D_SIZE];
unsigned char rec_sch_e[SCH_PART_E_SIZE];
int rec_present[PRINT_REC_COUNT];

struct RecordInfo {
  unsigned char* bytes;
  std::size_t size;
  ReturnFilePart part;  // the record in the return file, with its layout
};

// In the order the loader reads them.
// clang-format off
const RecordInfo RECORDS[PRINT_REC_COUNT] = {
    {rec_block, sizeof rec_block, RET_PART_BLOCK},
    {rec_2106, sizeof rec_2106, RET_PART_2106},
    {rec_2441, sizeof rec_2441, RET_PART_2441},
    {rec_3903, sizeof rec_3903, RET_PART_3903},
    {rec_4684, sizeof rec_4684, RET_PART_4684},
    {rec_sch_c, sizeof rec_sch_c, RET_PART_SCH_C},
    {rec_sch_d, sizeof rec_sch_d, RET_PART_SCH_D},
    {rec_sch_e, sizeof rec_sch_e, RET_PART_SCH_E},
};
// clang-format on

// The NUL-terminated text of a slot, read no further than the slot (or the record) ends.
void slot_text(PrintRecord rec, int offset, char* out, std::size_t out_size) {
  out[0] = '\0';
  if (rec >= PRINT_REC_COUNT || offset < 0 || static_cast<std::size_t>(offset) >= RECORDS[rec].size)
    return;
  std::size_t size = print_slot_size(rec, offset);
  if (size == 0) size = RECORDS[rec].size - static_cast<std::size_t>(offset);
  if (size > out_size - 1) size = out_size - 1;
  const unsigned char* s = RECORDS[rec].bytes + offset;
  std::size_t n = 0;
  while (n < size && s[n] != 0) {
    out[n] = static_cast<char>(s[n]);
    ++n;
  }
  out[n] = '\0';
}

}  // namespace

unsigned char* print_record(PrintRecord rec) {
  return rec < PRINT_REC_COUNT ? RECORDS[rec].bytes : nullptr;
}

std::size_t print_record_size(PrintRecord rec) {
  return rec < PRINT_REC_COUNT ? RECORDS[rec].size : 0;
}

int print_record_present(PrintRecord rec) { return rec < PRINT_REC_COUNT ? rec_present[rec] : 0; }

std::size_t print_slot_size(PrintRecord rec, int offset) {
  if (rec >= PRINT_REC_COUNT || offset < 0) return 0;
  const RecordDesc* desc = RETURN_FILE_PARTS[RECORDS[rec].part].desc;
  if (desc == nullptr) return 0;
  std::size_t lo = 0, hi = desc->count;
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    if (desc->slots[mid].offset < offset)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo < desc->count && desc->slots[lo].offset == offset) return desc->slots[lo].size;
  return 0;
}

double print_slot_value(PrintRecord rec, int offset) {
  char text[64];
  slot_text(rec, offset, text, sizeof text);
  return util_parse_amount(text, sizeof text);
}

long print_slot_int(PrintRecord rec, int offset) { return long(print_slot_value(rec, offset)); }

void print_reset_return() {
  for (int r = 0; r < PRINT_REC_COUNT; ++r) {
    std::memset(RECORDS[r].bytes, 0, RECORDS[r].size);
    rec_present[r] = 0;
  }
}

std::int16_t print_load_return(const char* name) {
  FILE* f = pc_fopen(name, "rb");
  if (f == nullptr) return 0;

  long file_size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) file_size = std::ftell(f);
  unsigned char header[RETURN_HEADER_SIZE];
  std::size_t got = 0;
  if (file_size >= 0 && std::fseek(f, 0, SEEK_SET) == 0) got = pc_fread(header, sizeof header, f);

  if (got == sizeof header) {
    // Each record by itself: one that a damaged header misplaces leaves the others readable.
    ReturnFileLayout layout;
    ret_read_layout(header, file_size, &layout);
    static unsigned char part[RECORD_MAX_SIZE];
    for (int r = 0; r < PRINT_REC_COUNT; ++r) {
      const RecordInfo& info = RECORDS[r];
      long pos = layout.position[info.part];
      if (pos < 0) continue;
      if (std::fseek(f, pos, SEEK_SET) != 0) continue;
      if (pc_fread(part, info.size, f) != info.size) continue;
      form_clean_record(part, *RETURN_FILE_PARTS[info.part].desc);
      std::memcpy(info.bytes, part, info.size);
      rec_present[r] = 1;
    }
  }
  pc_fclose(f);
  return 1;
}
