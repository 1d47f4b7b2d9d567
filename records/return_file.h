// Head of a saved return (".X92") and of prt.tmp: 39 text slots of 11 bytes. Eight hold the
// file position of a record as decimal text, or SECTION_ABSENT when the record is not in the
// file. Behind the header: the ReturnBlock at 429, then the present sections in the order
// 2106, 3903, 4684, 2441, then the schedule parts C, D, E.
#pragma once

#include <cstddef>

#include "records/slot_desc.h"

inline constexpr std::size_t RETURN_HEADER_SIZE = 429;
inline constexpr std::size_t RETURN_HEADER_SLOTS = 39;
inline constexpr std::size_t RETURN_HEADER_SLOT_SIZE = 11;
inline constexpr const char SECTION_ABSENT[] = "90000";  // position text of an absent record
inline constexpr long SECTION_ABSENT_POS = 90000;
inline constexpr long RETURN_BLOCK_POS = 429;             // block_pos is always this
inline constexpr long RETURN_FILE_MIN_SIZE = 4728;        // header and ReturnBlock
inline constexpr long RETURN_FILE_MAX_SIZE = 15749;       // with every section and part

struct ReturnFileHeader {
    char block_pos[11];         //   0 slot 0: file position of the ReturnBlock: always "429"
    char sch_c_pos[11];         //  11 slot 1: file position of the SchPartC
    char reserved_22[11];       //  22 slot 2: carries nothing; kept as read
    char reserved_33[11];       //  33 slot 3: carries nothing; kept as read
    char sch_d_pos[11];         //  44 slot 4: file position of the SchPartD
    char reserved_55[11];       //  55 slot 5: carries nothing; kept as read
    char sch_e_pos[11];         //  66 slot 6: file position of the SchPartE
    char reserved_77[11];       //  77 slot 7: carries nothing; kept as read
    char reserved_88[11];       //  88 slot 8: carries nothing; kept as read
    char reserved_99[11];       //  99 slot 9: carries nothing; kept as read
    char reserved_110[11];      // 110 slot 10: carries nothing; kept as read
    char reserved_121[11];      // 121 slot 11: carries nothing; kept as read
    char reserved_132[11];      // 132 slot 12: carries nothing; kept as read
    char f2106_pos[11];         // 143 slot 13: file position of the FormSection2106
    char reserved_154[11];      // 154 slot 14: carries nothing; kept as read
    char f2441_pos[11];         // 165 slot 15: file position of the FormSection2441
    char f3903_pos[11];         // 176 slot 16: file position of the FormSection3903
    char reserved_187[11];      // 187 slot 17: carries nothing; kept as read
    char reserved_198[11];      // 198 slot 18: carries nothing; kept as read
    char reserved_209[11];      // 209 slot 19: carries nothing; kept as read
    char reserved_220[11];      // 220 slot 20: carries nothing; kept as read
    char reserved_231[11];      // 231 slot 21: carries nothing; kept as read
    char f4684_pos[11];         // 242 slot 22: file position of the FormSection4684
    char reserved_253[11];      // 253 slot 23: carries nothing; kept as read
    char reserved_264[11];      // 264 slot 24: carries nothing; kept as read
    char reserved_275[11];      // 275 slot 25: carries nothing; kept as read
    char reserved_286[11];      // 286 slot 26: carries nothing; kept as read
    char reserved_297[11];      // 297 slot 27: carries nothing; kept as read
    char reserved_308[11];      // 308 slot 28: carries nothing; kept as read
    char reserved_319[11];      // 319 slot 29: carries nothing; kept as read
    char reserved_330[11];      // 330 slot 30: carries nothing; kept as read
    char reserved_341[11];      // 341 slot 31: carries nothing; kept as read
    char reserved_352[11];      // 352 slot 32: carries nothing; kept as read
    char reserved_363[11];      // 363 slot 33: carries nothing; kept as read
    char reserved_374[11];      // 374 slot 34: carries nothing; kept as read
    char reserved_385[11];      // 385 slot 35: carries nothing; kept as read
    char reserved_396[11];      // 396 slot 36: carries nothing; kept as read
    char reserved_407[11];      // 407 slot 37: carries nothing; kept as read
    char reserved_418[11];      // 418 slot 38: carries nothing; kept as read
};
static_assert(sizeof(ReturnFileHeader) == RETURN_HEADER_SIZE);
static_assert(offsetof(ReturnFileHeader, block_pos) == 0 && sizeof(ReturnFileHeader::block_pos) == 11);
static_assert(offsetof(ReturnFileHeader, sch_c_pos) == 11 && sizeof(ReturnFileHeader::sch_c_pos) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_22) == 22 && sizeof(ReturnFileHeader::reserved_22) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_33) == 33 && sizeof(ReturnFileHeader::reserved_33) == 11);
static_assert(offsetof(ReturnFileHeader, sch_d_pos) == 44 && sizeof(ReturnFileHeader::sch_d_pos) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_55) == 55 && sizeof(ReturnFileHeader::reserved_55) == 11);
static_assert(offsetof(ReturnFileHeader, sch_e_pos) == 66 && sizeof(ReturnFileHeader::sch_e_pos) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_77) == 77 && sizeof(ReturnFileHeader::reserved_77) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_88) == 88 && sizeof(ReturnFileHeader::reserved_88) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_99) == 99 && sizeof(ReturnFileHeader::reserved_99) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_110) == 110 && sizeof(ReturnFileHeader::reserved_110) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_121) == 121 && sizeof(ReturnFileHeader::reserved_121) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_132) == 132 && sizeof(ReturnFileHeader::reserved_132) == 11);
static_assert(offsetof(ReturnFileHeader, f2106_pos) == 143 && sizeof(ReturnFileHeader::f2106_pos) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_154) == 154 && sizeof(ReturnFileHeader::reserved_154) == 11);
static_assert(offsetof(ReturnFileHeader, f2441_pos) == 165 && sizeof(ReturnFileHeader::f2441_pos) == 11);
static_assert(offsetof(ReturnFileHeader, f3903_pos) == 176 && sizeof(ReturnFileHeader::f3903_pos) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_187) == 187 && sizeof(ReturnFileHeader::reserved_187) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_198) == 198 && sizeof(ReturnFileHeader::reserved_198) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_209) == 209 && sizeof(ReturnFileHeader::reserved_209) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_220) == 220 && sizeof(ReturnFileHeader::reserved_220) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_231) == 231 && sizeof(ReturnFileHeader::reserved_231) == 11);
static_assert(offsetof(ReturnFileHeader, f4684_pos) == 242 && sizeof(ReturnFileHeader::f4684_pos) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_253) == 253 && sizeof(ReturnFileHeader::reserved_253) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_264) == 264 && sizeof(ReturnFileHeader::reserved_264) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_275) == 275 && sizeof(ReturnFileHeader::reserved_275) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_286) == 286 && sizeof(ReturnFileHeader::reserved_286) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_297) == 297 && sizeof(ReturnFileHeader::reserved_297) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_308) == 308 && sizeof(ReturnFileHeader::reserved_308) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_319) == 319 && sizeof(ReturnFileHeader::reserved_319) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_330) == 330 && sizeof(ReturnFileHeader::reserved_330) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_341) == 341 && sizeof(ReturnFileHeader::reserved_341) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_352) == 352 && sizeof(ReturnFileHeader::reserved_352) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_363) == 363 && sizeof(ReturnFileHeader::reserved_363) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_374) == 374 && sizeof(ReturnFileHeader::reserved_374) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_385) == 385 && sizeof(ReturnFileHeader::reserved_385) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_396) == 396 && sizeof(ReturnFileHeader::reserved_396) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_407) == 407 && sizeof(ReturnFileHeader::reserved_407) == 11);
static_assert(offsetof(ReturnFileHeader, reserved_418) == 418 && sizeof(ReturnFileHeader::reserved_418) == 11);

extern const SlotDesc RETURN_HEADER_TABLE[RETURN_HEADER_SLOTS];
extern const RecordDesc RETURN_HEADER_DESC;
