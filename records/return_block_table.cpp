// Descriptor table of the return record.
#include "records/return_block.h"

// Defines the ReturnBlock in memory and a descriptor table expanded from SLOTS_ReturnBlock, with
// compile-time checks on its slot count and size.
ReturnBlock form_return;

// clang-format off
constexpr SlotDesc RETURN_BLOCK_TABLE[RETURN_BLOCK_SLOTS] = {
    SLOT_LIST(SLOTS_ReturnBlock, SLOT_ROW, )
};
// clang-format on

static_assert(sizeof(RETURN_BLOCK_TABLE) / sizeof(RETURN_BLOCK_TABLE[0]) == RETURN_BLOCK_SLOTS);
static_assert(slot_table_contiguous(RETURN_BLOCK_TABLE, RETURN_BLOCK_SLOTS, RETURN_BLOCK_SIZE));
// Slots equal rows here, so the record has no unused runs.
static_assert(slot_table_slots(RETURN_BLOCK_TABLE, RETURN_BLOCK_SLOTS) == RETURN_BLOCK_SLOTS);

const RecordDesc RETURN_BLOCK_DESC = {"ReturnBlock", RETURN_BLOCK_TABLE, RETURN_BLOCK_SLOTS,
                                      RETURN_BLOCK_SIZE};
