// The records of a return in memory, their descriptor tables and the sections' flags, made from
// the registry's rows.
#include "records/return_records.h"

#include <cstring>

// clang-format off
#define RET_RECORD_ROW(T, prefix, memory)                                                     \
    T memory;                                                                               \
    constexpr SlotDesc prefix##_TABLE[prefix##_ROWS] = {SLOT_LIST(SLOTS_##T, SLOT_ROW, )};  \
    static_assert(slot_table_contiguous(prefix##_TABLE, prefix##_ROWS, prefix##_SIZE));     \
    static_assert(slot_table_slots(prefix##_TABLE, prefix##_ROWS) == prefix##_SLOTS);       \
    const RecordDesc prefix##_DESC = {#T, prefix##_TABLE, prefix##_ROWS, prefix##_SIZE};
#define RET_BLOCK_ROW(id, T, prefix, memory, ...) RET_RECORD_ROW(T, prefix, memory)
// Only sections get a flag; the id is pasted into its name, as in form_active_2106, which
// RETURN_FILE_PARTS points to.
#define RET_SECTION_ROW(id, T, prefix, memory, ...) \
    RET_RECORD_ROW(T, prefix, memory)               \
    std::int16_t form_active_##id = 0;
// Takes the extra lid column, so that T, prefix and memory line up with the schedule rows.
#define RET_PART_ROW(id, lid, T, prefix, memory, ...) RET_RECORD_ROW(T, prefix, memory)
RETURN_RECORDS(RET_BLOCK_ROW, RET_SECTION_ROW, RET_PART_ROW)
// clang-format on

void ret_reset_records() {
  for (const ReturnFilePartDesc& p : RETURN_FILE_PARTS) {
    // Zero bytes turn each text slot into an empty string. The records are cleared in place, so
    // pointers to them stay valid.
    std::memset(p.memory, 0, p.size);
    // active is nullptr for the ReturnBlock and the schedule parts.
    if (p.active) *p.active = 0;
  }
}
