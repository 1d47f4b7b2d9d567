// Shorthands for writing a layout table; a layout file defines REC, the record of its fields.
// A field names the slot it prints by its member expression, as the pages do.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hardcpy/print.h"
#include "records/records.h"

// clang-format off
// Offset of a slot of the record rec.
#define PRINT_SLOT(rec, slot) static_cast<std::int16_t>(offsetof(RetRecordType<rec>::type, slot))

#define T(s) PrintItem{PRINT_TEXT, REC, 0, 0, s}
#define B(s) PrintItem{PRINT_BOLD, REC, 0, 0, s}
#define F(slot, w) PrintItem{PRINT_FIELD, REC, PRINT_SLOT(REC, slot), w, nullptr}
#define RBF(slot, w) PrintItem{PRINT_FIELD, RET_PART_BLOCK, PRINT_SLOT(RET_PART_BLOCK, slot), w, nullptr}
#define RAW(slot) PrintItem{PRINT_RAW, REC, PRINT_SLOT(REC, slot), 0, nullptr}
#define LEADER PrintItem{PRINT_LEADER, REC, 0, 0, nullptr}
#define LF PrintItem{PRINT_LF, REC, 0, 0, nullptr}
#define FF PrintItem{PRINT_FF, REC, 0, 0, nullptr}
#define IF_ABOVE_0(slot) PrintItem{PRINT_IF_ABOVE_0, REC, PRINT_SLOT(REC, slot), 0, nullptr}
#define ENDIF PrintItem{PRINT_END_IF, REC, 0, 0, nullptr}
// clang-format on
