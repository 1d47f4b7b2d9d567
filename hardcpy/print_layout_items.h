// Shorthands for writing a layout table; a layout file defines REC, the record of its fields.
// A field names the slot it prints by its member expression, as the pages do, and prints in the
// slot's size unless a width is written beside it: F(slot) or F(slot, width).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "hardcpy/print.h"
#include "records/records.h"

// The width of a field: the slot's size, or a width written because it differs.
constexpr std::int16_t print_width(std::size_t size) { return static_cast<std::int16_t>(size); }
consteval std::int16_t print_width(std::size_t size, int width) {
  return width == static_cast<int>(size) ? throw "the written width is the slot's size"
                                         : static_cast<std::int16_t>(width);
}

// clang-format off
// Offset and size of a slot of the record rec; the width of a field on it.
#define PRINT_SLOT(rec, slot) static_cast<std::int16_t>(offsetof(RetRecordType<rec>::type, slot))
#define PRINT_SLOT_SIZE(rec, slot) sizeof(std::declval<RetRecordType<rec>::type&>().slot)
#define PRINT_WIDTH(rec, slot, ...) print_width(PRINT_SLOT_SIZE(rec, slot) __VA_OPT__(,) __VA_ARGS__)

#define T(s) PrintItem{PRINT_TEXT, REC, 0, 0, s}
#define B(s) PrintItem{PRINT_BOLD, REC, 0, 0, s}
#define F(slot, ...) PrintItem{PRINT_FIELD, REC, PRINT_SLOT(REC, slot), PRINT_WIDTH(REC, slot, __VA_ARGS__), nullptr}
#define RBF(slot, ...) PrintItem{PRINT_FIELD, RET_PART_BLOCK, PRINT_SLOT(RET_PART_BLOCK, slot), PRINT_WIDTH(RET_PART_BLOCK, slot, __VA_ARGS__), nullptr}
#define RAW(slot) PrintItem{PRINT_RAW, REC, PRINT_SLOT(REC, slot), 0, nullptr}
#define LEADER PrintItem{PRINT_LEADER, REC, 0, 0, nullptr}
#define LF PrintItem{PRINT_LF, REC, 0, 0, nullptr}
#define FF PrintItem{PRINT_FF, REC, 0, 0, nullptr}
#define IF_ABOVE_0(slot) PrintItem{PRINT_IF_ABOVE_0, REC, PRINT_SLOT(REC, slot), 0, nullptr}
#define ENDIF PrintItem{PRINT_END_IF, REC, 0, 0, nullptr}
// clang-format on
