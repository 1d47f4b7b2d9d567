// Head of a saved return (".X92") and of prt.tmp: 39 text slots of 11 bytes. Eight hold the
// file position of a record as decimal text, or SECTION_ABSENT when the record is not in the
// file. Behind the header: the ReturnBlock at 429, then the present sections in the order
// 2106, 3903, 4684, 2441, then the schedule parts C, D, E.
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

// ---- The records of a return file --------------------------------------------------------------
// In file order: the ReturnBlock, the form sections, the schedule parts.
enum ReturnFilePart : std::uint8_t {
  RET_PART_BLOCK,
  RET_PART_2106,
  RET_PART_3903,
  RET_PART_4684,
  RET_PART_2441,
  RET_PART_SCH_C,
  RET_PART_SCH_D,
  RET_PART_SCH_E,
  RET_PART_COUNT
};
inline constexpr int RET_FIRST_SECTION = RET_PART_2106;
inline constexpr int RET_FIRST_SCHEDULE = RET_PART_SCH_C;
struct ReturnFilePartDesc {
  std::size_t header_offset;  // the header slot of its position
  const RecordDesc* desc;     // its layout and size
  const char* file;           // the part file of a schedule, nullptr for the others
};
extern const ReturnFilePartDesc RETURN_FILE_PARTS[RET_PART_COUNT];

// ---- Reading the header ------------------------------------------------------------------------
// A position is 1 to RET_POS_DIGITS decimal digits ended by a NUL within its slot.
inline constexpr std::size_t RET_POS_DIGITS = 6;
inline constexpr long RET_POS_BAD = -1;  // any other text
inline constexpr long RET_POS_CUT = -2;  // the bytes at hand end inside the slot, before its NUL
// The position in the slot at offset of a header of which the first n bytes are at hand.
long ret_header_position(const unsigned char* header, std::size_t n, std::size_t offset);
// 1 when a save can put the record at pos: the ReturnBlock at RETURN_BLOCK_POS, any other record
// behind it and before RETURN_FILE_MAX_SIZE.
int16_t ret_position_possible(ReturnFilePart part, long pos);

// Where the records of a file stand by its header.
struct ReturnFileLayout {
  long position[RET_PART_COUNT];  // where the record is read; -1 absent or refused
  int16_t whole;                  // 1 when the file is a return as a save writes it
};
// The header of a file of file_size bytes, read against the file. A record is read where the
// header puts it when a save can put it there and the whole record lies inside the file, else it
// is absent. The file is whole when its size lies within RETURN_FILE_MIN_SIZE and
// RETURN_FILE_MAX_SIZE and every position is that of the records before it, the ReturnBlock's
// included (SECTION_ABSENT for a record not in the file), the last record ending the file.
void ret_read_layout(const unsigned char* header, long file_size, ReturnFileLayout* layout);
