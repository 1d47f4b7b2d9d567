// Slot descriptors: one row per slot of a record (offset, size, name, kind),
// walked by everything that handles a record as a whole.
#pragma once

#include <cstddef>
#include <cstdint>

enum SlotKind : std::uint8_t {
    SLOT_TEXT,      // free text (names, numbers, codes)
    SLOT_AMOUNT,    // whole dollars right-justified in 10
    SLOT_BOX,       // "x"/"X" when marked
    SLOT_NUMBER,    // counts, flags, control numbers, rates: plain decimal text
    SLOT_DATE,      // mm/dd/yy
    SLOT_RESERVED,  // a slot that nothing fills; only cleared
    SLOT_UNUSED     // bytes that are no slot: never cleared nor cleaned, kept as read
};

struct SlotDesc {
    std::uint16_t offset;
    std::uint16_t size;
    const char* name;
    SlotKind kind;
};

struct RecordDesc {
    const char* name;
    const SlotDesc* slots;
    std::size_t count;  // rows, unused runs included
    std::size_t size;   // bytes of the record
};

// True when the rows cover the record from 0 to size without gap or overlap.
constexpr bool slot_table_contiguous(const SlotDesc* slots, std::size_t count, std::size_t size) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (slots[i].offset != next || slots[i].size == 0) return false;
        next += slots[i].size;
    }
    return next == size;
}

// Number of rows that are slots (unused runs not counted).
constexpr std::size_t slot_table_slots(const SlotDesc* slots, std::size_t count) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (slots[i].kind != SLOT_UNUSED) ++n;
    return n;
}

#define RECORD_SLOT(type, member, kind) \
    SlotDesc { static_cast<std::uint16_t>(offsetof(type, member)), \
               static_cast<std::uint16_t>(sizeof(static_cast<type*>(nullptr)->member)), #member, kind }
