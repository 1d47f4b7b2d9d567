// The slot library.
#include "records/slots.h"

#include <cstring>

#include "platform/pc.h"

// Reads and writes text slots that end at a NUL or at their full size, and handles a record as a
// set of slots found through its descriptor table. New text goes in through put_text, which also
// zeroes the tail behind it. Loading runs from form_load_whole_record through form_load_record to
// form_read_record, which cleans the record only after a complete read. A slot of size 0 counts as
// blank.
int16_t form_slot_blank(const char* slot, std::size_t size) {
  if (size == 0 || slot[0] == '\0') return 1;
  for (std::size_t i = 0; i < size && slot[i] != '\0'; ++i)
    if (slot[i] != FIELD_FILL) return 0;
  return 1;
}

std::size_t form_slot_length(const char* slot, std::size_t size) {
  std::size_t n = 0;
  while (n < size && slot[n] != '\0') ++n;
  return n;
}

static bool is_c_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

int16_t form_slot_control(const char* slot, std::size_t size) {
  std::size_t n = form_slot_length(slot, size);
  std::size_t i = 0;
  while (i < n && is_c_space(slot[i])) ++i;
  int sign = 1;
  if (i < n && (slot[i] == '-' || slot[i] == '+')) sign = slot[i++] == '-' ? -1 : 1;
  long value = 0;
  for (; i < n && is_digit(slot[i]); ++i) {
    value = value * 10 + (slot[i] - '0');
    // Clamping after each digit keeps the next step at 327679 or less, so a long run of digits
    // cannot overflow: "99999" reaches 9999, then 99999, and ends as 32767.
    if (value > 32767) value = 32767;
  }
  return static_cast<int16_t>(sign * value);
}

// Writes text (n bytes) into the slot and zeroes the rest of it; n < size.
static void put_text(char* slot, std::size_t size, const char* text, std::size_t n) {
  // memmove allows text to lie inside the slot being written.
  std::memmove(slot, text, n);
  std::memset(slot + n, 0, size - n);
}

int16_t form_set_text(char* slot, std::size_t size, const char* text) {
  if (size == 0) return 0;
  std::size_t n = form_slot_length(text, size);
  int16_t whole = 1;
  // No NUL within size bytes means the text cannot fit with its terminator: with size 5, "ABCDE"
  // is stored as "ABCD" and gives 0, while "ABCD" is whole.
  if (n == size) {
    n = size - 1;
    whole = 0;
  }
  put_text(slot, size, text, n);
  return whole;
}

void form_set_box(char* slot, std::size_t size, int16_t marked) {
  if (marked && size >= 2)
    put_text(slot, size, "X", 1);
  else
    form_clear_slot(slot, size);
}

int16_t sch_box_marked(const char* slot, std::size_t size) {
  for (std::size_t i = 0; i < size && slot[i] != '\0'; ++i)
    if (slot[i] == 'x' || slot[i] == 'X') return 1;
  return 0;
}

void form_clear_slot(char* slot, std::size_t size) { std::memset(slot, 0, size); }

void form_clear_record(void* record, const RecordDesc& desc) {
  char* base = static_cast<char*>(record);
  for (std::size_t i = 0; i < desc.count; ++i) {
    const SlotDesc& s = desc.slots[i];
    if (s.kind != SLOT_UNUSED) form_clear_slot(base + s.offset, s.size);
  }
}

void form_clean_record(void* record, const RecordDesc& desc) {
  unsigned char* base = static_cast<unsigned char*>(record);
  for (std::size_t i = 0; i < desc.count; ++i) {
    const SlotDesc& s = desc.slots[i];
    if (s.kind == SLOT_UNUSED) continue;
    unsigned char* slot = base + s.offset;
    for (std::size_t k = 0; k < s.size; ++k)
      if ((slot[k] != 0 && slot[k] < 0x20) || slot[k] == 0x7F) slot[k] = ' ';
    // Ends the text even when the file filled the slot to its last byte.
    slot[s.size - 1] = 0;
  }
}

int16_t form_read_record(FILE* f, void* record, const RecordDesc& desc) {
  // The read goes to a local buffer first, so a short read cannot leave the caller's record half
  // overwritten.
  unsigned char buffer[RECORD_MAX_SIZE];
  if (f == nullptr || desc.size > sizeof buffer) return 0;
  if (pc_fread(buffer, desc.size, f) != desc.size) return 0;
  std::memcpy(record, buffer, desc.size);
  form_clean_record(record, desc);
  return 1;
}

int16_t form_load_record(const char* name, void* record, const RecordDesc& desc) {
  FILE* f = pc_fopen(name, "rb");
  if (f == nullptr) return -1;
  int16_t result = form_read_record(f, record, desc);
  pc_fclose(f);
  return result;
}

int16_t form_load_whole_record(const char* name, void* record, const RecordDesc& desc) {
  long size = pc_file_size(name);
  if (size < 0) return -1;
  if (size != static_cast<long>(desc.size)) return 0;
  // A file whose size was found but which then fails to open gives 0; -1 comes only from the size
  // lookup.
  return form_load_record(name, record, desc) == 1 ? 1 : 0;
}
