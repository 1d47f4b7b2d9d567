// Head of a saved return (".X92") and of prt.tmp: 39 text slots of 11 bytes. Eight hold the
// file position of a record as decimal text, or SECTION_ABSENT when the record is not in the
// file. Behind the header: the ReturnBlock at 429, then the present sections and schedule parts
// in the order of the registry (records/return_records.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "records/slot_desc.h"

inline constexpr std::size_t RETURN_HEADER_SIZE = 429;
inline constexpr std::size_t RETURN_HEADER_SLOTS = 39;
inline constexpr std::size_t RETURN_HEADER_SLOT_SIZE = 11;
inline constexpr const char SECTION_ABSENT[] = "90000";  // position text of an absent record
inline constexpr long SECTION_ABSENT_POS = 90000;
inline constexpr long RETURN_BLOCK_POS = 429;        // block_pos is always this
inline constexpr long RETURN_FILE_MIN_SIZE = 4728;   // header and ReturnBlock
inline constexpr long RETURN_FILE_MAX_SIZE = 15749;  // with every section and part

// clang-format off
#define SLOTS_ReturnFileHeader(SLOT, ...) \
    SLOT(block_pos, 0, 11, SLOT_NUMBER)         /* slot 0: file position of the ReturnBlock: always "429" */ \
    SLOT(sch_c_pos, 11, 11, SLOT_NUMBER)        /* slot 1: file position of the SchPartC */ \
    SLOT(reserved_22, 22, 11, SLOT_RESERVED)    /* slot 2: carries nothing; kept as read */ \
    SLOT(reserved_33, 33, 11, SLOT_RESERVED)    /* slot 3: carries nothing; kept as read */ \
    SLOT(sch_d_pos, 44, 11, SLOT_NUMBER)        /* slot 4: file position of the SchPartD */ \
    SLOT(reserved_55, 55, 11, SLOT_RESERVED)    /* slot 5: carries nothing; kept as read */ \
    SLOT(sch_e_pos, 66, 11, SLOT_NUMBER)        /* slot 6: file position of the SchPartE */ \
    SLOT(reserved_77, 77, 11, SLOT_RESERVED)    /* slot 7: carries nothing; kept as read */ \
    SLOT(reserved_88, 88, 11, SLOT_RESERVED)    /* slot 8: carries nothing; kept as read */ \
    SLOT(reserved_99, 99, 11, SLOT_RESERVED)    /* slot 9: carries nothing; kept as read */ \
    SLOT(reserved_110, 110, 11, SLOT_RESERVED)  /* slot 10: carries nothing; kept as read */ \
    SLOT(reserved_121, 121, 11, SLOT_RESERVED)  /* slot 11: carries nothing; kept as read */ \
    SLOT(reserved_132, 132, 11, SLOT_RESERVED)  /* slot 12: carries nothing; kept as read */ \
    SLOT(f2106_pos, 143, 11, SLOT_NUMBER)       /* slot 13: file position of the FormSection2106 */ \
    SLOT(reserved_154, 154, 11, SLOT_RESERVED)  /* slot 14: carries nothing; kept as read */ \
    SLOT(f2441_pos, 165, 11, SLOT_NUMBER)       /* slot 15: file position of the FormSection2441 */ \
    SLOT(f3903_pos, 176, 11, SLOT_NUMBER)       /* slot 16: file position of the FormSection3903 */ \
    SLOT(reserved_187, 187, 11, SLOT_RESERVED)  /* slot 17: carries nothing; kept as read */ \
    SLOT(reserved_198, 198, 11, SLOT_RESERVED)  /* slot 18: carries nothing; kept as read */ \
    SLOT(reserved_209, 209, 11, SLOT_RESERVED)  /* slot 19: carries nothing; kept as read */ \
    SLOT(reserved_220, 220, 11, SLOT_RESERVED)  /* slot 20: carries nothing; kept as read */ \
    SLOT(reserved_231, 231, 11, SLOT_RESERVED)  /* slot 21: carries nothing; kept as read */ \
    SLOT(f4684_pos, 242, 11, SLOT_NUMBER)       /* slot 22: file position of the FormSection4684 */ \
    SLOT(reserved_253, 253, 11, SLOT_RESERVED)  /* slot 23: carries nothing; kept as read */ \
    SLOT(reserved_264, 264, 11, SLOT_RESERVED)  /* slot 24: carries nothing; kept as read */ \
    SLOT(reserved_275, 275, 11, SLOT_RESERVED)  /* slot 25: carries nothing; kept as read */ \
    SLOT(reserved_286, 286, 11, SLOT_RESERVED)  /* slot 26: carries nothing; kept as read */ \
    SLOT(reserved_297, 297, 11, SLOT_RESERVED)  /* slot 27: carries nothing; kept as read */ \
    SLOT(reserved_308, 308, 11, SLOT_RESERVED)  /* slot 28: carries nothing; kept as read */ \
    SLOT(reserved_319, 319, 11, SLOT_RESERVED)  /* slot 29: carries nothing; kept as read */ \
    SLOT(reserved_330, 330, 11, SLOT_RESERVED)  /* slot 30: carries nothing; kept as read */ \
    SLOT(reserved_341, 341, 11, SLOT_RESERVED)  /* slot 31: carries nothing; kept as read */ \
    SLOT(reserved_352, 352, 11, SLOT_RESERVED)  /* slot 32: carries nothing; kept as read */ \
    SLOT(reserved_363, 363, 11, SLOT_RESERVED)  /* slot 33: carries nothing; kept as read */ \
    SLOT(reserved_374, 374, 11, SLOT_RESERVED)  /* slot 34: carries nothing; kept as read */ \
    SLOT(reserved_385, 385, 11, SLOT_RESERVED)  /* slot 35: carries nothing; kept as read */ \
    SLOT(reserved_396, 396, 11, SLOT_RESERVED)  /* slot 36: carries nothing; kept as read */ \
    SLOT(reserved_407, 407, 11, SLOT_RESERVED)  /* slot 37: carries nothing; kept as read */ \
    SLOT(reserved_418, 418, 11, SLOT_RESERVED)  /* slot 38: carries nothing; kept as read */
// clang-format on
struct ReturnFileHeader {
  SLOT_LIST(SLOTS_ReturnFileHeader, SLOT_MEMBER, )
};
static_assert(sizeof(ReturnFileHeader) == RETURN_HEADER_SIZE);
SLOT_CHECKS(ReturnFileHeader, SLOTS_ReturnFileHeader)

extern const SlotDesc RETURN_HEADER_TABLE[RETURN_HEADER_SLOTS];
extern const RecordDesc RETURN_HEADER_DESC;

// ---- Reading the header ------------------------------------------------------------------------
// A position is 1 to RET_POS_DIGITS decimal digits ended by a NUL within its slot.
inline constexpr std::size_t RET_POS_DIGITS = 6;
inline constexpr long RET_POS_BAD = -1;  // any other text
inline constexpr long RET_POS_CUT = -2;  // the bytes at hand end inside the slot, before its NUL
// The position in the slot at offset of a header of which the first n bytes are at hand.
long ret_header_position(const unsigned char* header, std::size_t n, std::size_t offset);
