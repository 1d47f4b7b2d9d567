// Descriptor table of the saved-return header and the reader of its header.
#include "records/return_file.h"

#include <algorithm>

#include "records/return_records.h"

// clang-format off
constexpr SlotDesc RETURN_HEADER_TABLE[RETURN_HEADER_SLOTS] = {
    SLOT_LIST(SLOTS_ReturnFileHeader, SLOT_ROW, )
};
// clang-format on
static_assert(slot_table_contiguous(RETURN_HEADER_TABLE, RETURN_HEADER_SLOTS, RETURN_HEADER_SIZE));
const RecordDesc RETURN_HEADER_DESC = {"ReturnFileHeader", RETURN_HEADER_TABLE, RETURN_HEADER_SLOTS,
                                       RETURN_HEADER_SIZE};

static_assert(RETURN_BLOCK_POS == static_cast<long>(RETURN_HEADER_SIZE));
static_assert(RETURN_FILE_MIN_SIZE == static_cast<long>(RETURN_HEADER_SIZE + RETURN_BLOCK_SIZE));
// clang-format off
#define RET_SIZE_ROW(id, T, ...) + static_cast<long>(sizeof(T))
// A schedule row carries lid between id and type, so it is dropped before the size is taken.
#define RET_SIZE_PART(id, lid, T, ...) RET_SIZE_ROW(id, T)
static_assert(RETURN_FILE_MAX_SIZE ==
              static_cast<long>(RETURN_HEADER_SIZE) RETURN_RECORDS(RET_SIZE_ROW, RET_SIZE_ROW, RET_SIZE_PART));
// clang-format on

long ret_header_position(const unsigned char* header, std::size_t n, std::size_t offset) {
  if (offset >= n) return RET_POS_CUT;
  std::size_t end = std::min(n, offset + RETURN_HEADER_SLOT_SIZE);
  long value = 0;
  std::size_t k = offset;
  for (; k < end && header[k]; k++) {
    // k - offset is the count of digits already taken, so a seventh digit is refused and value
    // stays at most 999999.
    if (header[k] < '0' || header[k] > '9' || k - offset >= RET_POS_DIGITS) return RET_POS_BAD;
    value = value * 10 + (header[k] - '0');
  }
  // With n = 3 and "429" at offset 0, k stops at 3 without a NUL: RET_POS_CUT, since more digits
  // could follow.
  if (k == end) return end == offset + RETURN_HEADER_SLOT_SIZE ? RET_POS_BAD : RET_POS_CUT;
  // An empty slot is refused, not read as position 0.
  return k == offset ? RET_POS_BAD : value;
}

int16_t ret_position_possible(ReturnFilePart part, long pos) {
  if (part == RET_PART_BLOCK) return pos == RETURN_BLOCK_POS;
  return pos >= RETURN_FILE_MIN_SIZE && pos < RETURN_FILE_MAX_SIZE;
}

void ret_read_layout(const unsigned char* header, long file_size, ReturnFileLayout* layout) {
  layout->whole = file_size >= RETURN_FILE_MIN_SIZE && file_size <= RETURN_FILE_MAX_SIZE;
  long next = RETURN_BLOCK_POS;
  for (int i = 0; i < RET_PART_COUNT; i++) {
    const ReturnFilePart part = static_cast<ReturnFilePart>(i);
    const long size = static_cast<long>(RETURN_FILE_PARTS[i].desc->size);
    const long pos =
        ret_header_position(header, RETURN_HEADER_SIZE, RETURN_FILE_PARTS[i].header_offset);
    layout->position[i] = -1;
    // The negative RET_POS codes fail the first test. SECTION_ABSENT_POS lies beyond
    // RETURN_FILE_MAX_SIZE, so an absent record keeps -1.
    if (pos >= 0 && ret_position_possible(part, pos) && pos <= file_size && file_size - pos >= size)
      layout->position[i] = pos;
    // An absent record takes no room, so next stays; the ReturnBlock may not be absent.
    if (part != RET_PART_BLOCK && pos == SECTION_ABSENT_POS) continue;
    // With only Schedule C present, next goes from 429 to 4728 behind the ReturnBlock, then by 830
    // to 5558, which must be the file size. A record can be readable at its position and still
    // clear whole here.
    if (pos == next)
      next += size;
    else
      layout->whole = 0;
  }
  if (next != file_size) layout->whole = 0;
}
