// The return image of the print program and its loader.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "records/records.h"
#include "records/slots.h"
#include "hardcpy/print.h"
#include "platform/pc.h"

namespace {

// The records are read into the registry's records in memory.
int rec_present[RET_PART_COUNT];

// Holds the return image in the registry's own record memory, with a flag beside it for the
// records that were loaded. The loader fills whole records, and the slot readers turn a record and
// an offset into text, then into a number. Slot sizes come from the record descriptions, which
// keeps reads inside the slot.
unsigned char* bytes_of(ReturnFilePart rec) {
  return static_cast<unsigned char*>(RETURN_FILE_PARTS[rec].memory);
}

// The NUL-terminated text of a slot, read no further than the slot (or the record) ends.
void slot_text(ReturnFilePart rec, int offset, char* out, std::size_t out_size) {
  out[0] = '\0';
  if (rec >= RET_PART_COUNT || offset < 0 ||
      static_cast<std::size_t>(offset) >= RETURN_FILE_PARTS[rec].size)
    return;
  std::size_t size = print_slot_size(rec, offset);
  // An offset where no slot starts may be read up to the end of the record.
  if (size == 0) size = RETURN_FILE_PARTS[rec].size - static_cast<std::size_t>(offset);
  // One byte is kept for the NUL: the 64-byte buffer of print_slot_value takes at most 63
  // characters.
  if (size > out_size - 1) size = out_size - 1;
  const unsigned char* s = bytes_of(rec) + offset;
  std::size_t n = 0;
  while (n < size && s[n] != 0) {
    out[n] = static_cast<char>(s[n]);
    ++n;
  }
  out[n] = '\0';
}

}  // namespace

unsigned char* print_record(ReturnFilePart rec) {
  return rec < RET_PART_COUNT ? bytes_of(rec) : nullptr;
}

std::size_t print_record_size(ReturnFilePart rec) {
  return rec < RET_PART_COUNT ? RETURN_FILE_PARTS[rec].size : 0;
}

int print_record_present(ReturnFilePart rec) { return rec < RET_PART_COUNT ? rec_present[rec] : 0; }

std::size_t print_slot_size(ReturnFilePart rec, int offset) {
  if (rec >= RET_PART_COUNT || offset < 0) return 0;
  const RecordDesc* desc = RETURN_FILE_PARTS[rec].desc;
  if (desc == nullptr) return 0;
  // Binary search for the first slot at or after offset, so the slots must be sorted by offset.
  // With slots at 0, 11 and 22, offset 15 stops at 22, which is no match and gives 0.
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

double print_slot_value(ReturnFilePart rec, int offset) {
  char text[64];
  slot_text(rec, offset, text, sizeof text);
  return util_parse_amount(text, sizeof text);
}

// The conversion drops the fraction, so 0.75 reads as 0 and a flag with that text counts as not
// set.
long print_slot_int(ReturnFilePart rec, int offset) { return long(print_slot_value(rec, offset)); }

void print_reset_return() {
  for (int r = 0; r < RET_PART_COUNT; ++r) {
    std::memset(RETURN_FILE_PARTS[r].memory, 0, RETURN_FILE_PARTS[r].size);
    rec_present[r] = 0;
  }
}

std::int16_t print_load_return(const char* name) {
  FILE* f = pc_fopen(name, "rb");
  if (f == nullptr) return 0;

  long file_size = -1;
  // The size stays -1 when seeking fails. The header is then not read and no record is loaded, yet
  // the result is still 1 because the file was opened.
  if (std::fseek(f, 0, SEEK_END) == 0) file_size = std::ftell(f);
  unsigned char header[RETURN_HEADER_SIZE];
  std::size_t got = 0;
  if (file_size >= 0 && std::fseek(f, 0, SEEK_SET) == 0) got = pc_fread(header, sizeof header, f);

  if (got == sizeof header) {
    // Each record by itself: one that a damaged header misplaces leaves the others readable.
    ReturnFileLayout layout;
    ret_read_layout(header, file_size, &layout);
    static unsigned char part[RECORD_MAX_SIZE];
    for (int r = 0; r < RET_PART_COUNT; ++r) {
      const ReturnFilePartDesc& info = RETURN_FILE_PARTS[r];
      long pos = layout.position[r];
      if (pos < 0) continue;
      if (info.size > sizeof part || std::fseek(f, pos, SEEK_SET) != 0) continue;
      // The read goes to a buffer of its own, so a short read leaves the record in memory as it
      // was. The record is cleaned there before it is copied and marked present.
      if (pc_fread(part, info.size, f) != info.size) continue;
      form_clean_record(part, *info.desc);
      std::memcpy(info.memory, part, info.size);
      rec_present[r] = 1;
    }
  }
  pc_fclose(f);
  return 1;
}
