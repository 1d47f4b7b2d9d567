// Descriptor table of the saved-return header.
#include "records/return_file.h"

constexpr SlotDesc RETURN_HEADER_TABLE[RETURN_HEADER_SLOTS] = {
    SLOT_LIST(SLOTS_ReturnFileHeader, SLOT_ROW, )
};
static_assert(slot_table_contiguous(RETURN_HEADER_TABLE, RETURN_HEADER_SLOTS, RETURN_HEADER_SIZE));
const RecordDesc RETURN_HEADER_DESC = {"ReturnFileHeader", RETURN_HEADER_TABLE, RETURN_HEADER_SLOTS, RETURN_HEADER_SIZE};
