// Descriptor tables of the schedule parts.
#include "records/schedule_parts.h"

// Defines one global record for each of three schedule parts and describes its bytes through a
// table of rows, each giving a member and a slot kind. Each table is checked at compile time for
// contiguity and slot count, then published through a RecordDesc that bundles a name, the table,
// its row count and the record size. Code holding a descriptor can therefore walk a record without
// knowing its struct. For parts D and E a further run of assertions pins the byte offset of each
// array element, so a layout change stops the build. Struct, table, size constants and pinned
// offsets must change together.
SchPartC sch_c_data;
// This object has static storage duration, so its bytes are zero before any dynamic initialisation
// runs. There is a single instance with external linkage, shared by whatever code refers to it.
// Handling two part D records at once needs separate storage, because filling this one again
// replaces what it held.
SchPartD sch_d_data;
// The largest of the three records: its last pinned element begins at byte 5320, against 1843 for
// the last pinned one in part D. It holds one main section and three repeated groups inline, so
// copying the struct copies the groups too and no separate allocation is involved.
SchPartE sch_e_data;

// clang-format off
constexpr SlotDesc SCH_PART_C_TABLE[SCH_PART_C_ROWS] = {
    SLOT_LIST(SLOTS_SchPartC, SLOT_ROW, )
};
// clang-format on
static_assert(slot_table_contiguous(SCH_PART_C_TABLE, SCH_PART_C_ROWS, SCH_PART_C_SIZE));
// The slot total is held in a constant of its own, apart from the row count used for the array
// bound. Adding or removing a member can therefore mean updating SCH_PART_C_ROWS, SCH_PART_C_SLOTS
// and SCH_PART_C_SIZE. Changing only the array bound doesn't satisfy this check if the computed
// slot total has moved.
static_assert(slot_table_slots(SCH_PART_C_TABLE, SCH_PART_C_ROWS) == SCH_PART_C_SLOTS);
// The initialiser is positional: name, table, row count, byte size. The last two are both plain
// counts, so keep their order when copying this line for another record. The table decays to a
// pointer here, which stays valid for the whole run because a namespace-scope array is never
// destroyed before program exit. Part C has no array members, so unlike D and E no pinned offsets
// follow.
const RecordDesc SCH_PART_C_DESC = {"SchPartC", SCH_PART_C_TABLE, SCH_PART_C_ROWS, SCH_PART_C_SIZE};

// clang-format off
constexpr SlotDesc SCH_PART_D_TABLE[SCH_PART_D_ROWS] = {
    SLOT_LIST(SLOTS_SchPartD, SLOT_ROW, )
};
// clang-format on
static_assert(slot_table_contiguous(SCH_PART_D_TABLE, SCH_PART_D_ROWS, SCH_PART_D_SIZE));
static_assert(slot_table_slots(SCH_PART_D_TABLE, SCH_PART_D_ROWS) == SCH_PART_D_SLOTS);
const RecordDesc SCH_PART_D_DESC = {"SchPartD", SCH_PART_D_TABLE, SCH_PART_D_ROWS, SCH_PART_D_SIZE};

// clang-format off
constexpr SlotDesc SCH_PART_E_TABLE[SCH_PART_E_ROWS] = {
    SLOT_LIST(SLOTS_SchPartE, SLOT_ROW, )
};
// clang-format on
static_assert(slot_table_contiguous(SCH_PART_E_TABLE, SCH_PART_E_ROWS, SCH_PART_E_SIZE));
static_assert(slot_table_slots(SCH_PART_E_TABLE, SCH_PART_E_ROWS) == SCH_PART_E_SLOTS);
const RecordDesc SCH_PART_E_DESC = {"SchPartE", SCH_PART_E_TABLE, SCH_PART_E_ROWS, SCH_PART_E_SIZE};
