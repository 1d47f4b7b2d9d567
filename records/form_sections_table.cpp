// Descriptor tables of the form sections.
#include "records/form_sections.h"

// Defines the four form section records and, for each, a constant table with its descriptor. The
// tables expand from the SLOTS_ lists, so a slot is edited in its list and not here. Compile-time
// assertions then tie each table to the row, slot and size constants, so a mismatch stops the
// build.
FormSection2106 form_section_2106;
FormSection2441 form_section_2441;
FormSection3903 form_section_3903;
FormSection4684 form_section_4684;

// clang-format off
constexpr SlotDesc SECTION_2106_TABLE[SECTION_2106_ROWS] = {
    SLOT_LIST(SLOTS_FormSection2106, SLOT_ROW, )
};
// clang-format on
static_assert(slot_table_contiguous(SECTION_2106_TABLE, SECTION_2106_ROWS, SECTION_2106_SIZE));
// Rows and slots are separate constants, since a table may also have rows for unused runs. The
// array bound rejects surplus rows, but a missing one would just leave a zeroed row at the end.
static_assert(slot_table_slots(SECTION_2106_TABLE, SECTION_2106_ROWS) == SECTION_2106_SLOTS);
// The name is a plain string that no assertion compares, so renaming the struct leaves it
// unchanged.
const RecordDesc SECTION_2106_DESC = {"FormSection2106", SECTION_2106_TABLE, SECTION_2106_ROWS,
                                      SECTION_2106_SIZE};

// clang-format off
constexpr SlotDesc SECTION_2441_TABLE[SECTION_2441_ROWS] = {
    SLOT_LIST(SLOTS_FormSection2441, SLOT_ROW, )
};
// clang-format on
static_assert(slot_table_contiguous(SECTION_2441_TABLE, SECTION_2441_ROWS, SECTION_2441_SIZE));
static_assert(slot_table_slots(SECTION_2441_TABLE, SECTION_2441_ROWS) == SECTION_2441_SLOTS);
const RecordDesc SECTION_2441_DESC = {"FormSection2441", SECTION_2441_TABLE, SECTION_2441_ROWS,
                                      SECTION_2441_SIZE};

// clang-format off
constexpr SlotDesc SECTION_3903_TABLE[SECTION_3903_ROWS] = {
    SLOT_LIST(SLOTS_FormSection3903, SLOT_ROW, )
};
// clang-format on
static_assert(slot_table_contiguous(SECTION_3903_TABLE, SECTION_3903_ROWS, SECTION_3903_SIZE));
static_assert(slot_table_slots(SECTION_3903_TABLE, SECTION_3903_ROWS) == SECTION_3903_SLOTS);
const RecordDesc SECTION_3903_DESC = {"FormSection3903", SECTION_3903_TABLE, SECTION_3903_ROWS,
                                      SECTION_3903_SIZE};

// clang-format off
constexpr SlotDesc SECTION_4684_TABLE[SECTION_4684_ROWS] = {
    SLOT_LIST(SLOTS_FormSection4684, SLOT_ROW, )
};
// clang-format on
static_assert(slot_table_contiguous(SECTION_4684_TABLE, SECTION_4684_ROWS, SECTION_4684_SIZE));
static_assert(slot_table_slots(SECTION_4684_TABLE, SECTION_4684_ROWS) == SECTION_4684_SLOTS);
// The size given here is the one the contiguity assertion checked the rows against.
const RecordDesc SECTION_4684_DESC = {"FormSection4684", SECTION_4684_TABLE, SECTION_4684_ROWS,
                                      SECTION_4684_SIZE};
