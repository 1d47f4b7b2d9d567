// The sections of the optional forms 2106, 2441, 3903 and 4684: records of their own beside the
// return record, with its slot conventions and naming scheme (see return_block.h), prefixed by
// the form: f2106_, f2441_, f3903_, f4684_. Vehicles are _v1/_v2, Form 2106 columns _a/_b,
// Form 2441 care providers _p1.._p5, Form 4684 properties _a.._d.
// A saved return carries a section, byte for byte, while its form is active.
#pragma once

#include <cstddef>

#include "records/slot_desc.h"

// Form 2106, employee business expenses: 830 bytes, 81 slots.
inline constexpr std::size_t SECTION_2106_SIZE = 830;
inline constexpr std::size_t SECTION_2106_SLOTS = 81;

// clang-format off
#define SLOTS_FormSection2106(SLOT, ...) \
    SLOT(f2106_name, 0, 38, SLOT_TEXT)                      /* in: name */ \
    SLOT(f2106_ssn, 38, 12, SLOT_TEXT)                      /* in: social security number */ \
    SLOT(f2106_occupation, 50, 20, SLOT_TEXT)               /* in: occupation in which the expenses were incurred */ \
    SLOT(f2106_l12_v1, 70, 9, SLOT_DATE)                    /* in: line 12: date vehicle 1 was placed in service */ \
    SLOT(f2106_l12_v2, 79, 9, SLOT_DATE)                    /* in: line 12: date vehicle 2 was placed in service */ \
    SLOT(f2106_l33_method_v1, 88, 10, SLOT_TEXT)            /* in: line 33: depreciation method, vehicle 1 */ \
    SLOT(f2106_l33_method_v2, 98, 10, SLOT_TEXT)            /* in: line 33: depreciation method, vehicle 2 */ \
    SLOT(f2106_l19_yes, 108, 2, SLOT_BOX)                   /* in: line 19: another vehicle available, YES box */ \
    SLOT(f2106_l19_no, 110, 2, SLOT_BOX)                    /* in: line 19: another vehicle available, NO box */ \
    SLOT(f2106_l20_yes, 112, 2, SLOT_BOX)                   /* in: line 20: personal use of an employer vehicle permitted, YES box */ \
    SLOT(f2106_l20_no, 114, 2, SLOT_BOX)                    /* in: line 20: NO box */ \
    SLOT(f2106_l20_na, 116, 2, SLOT_BOX)                    /* in: line 20: NOT APPLICABLE box */ \
    SLOT(f2106_l21a_yes, 118, 2, SLOT_BOX)                  /* in: line 21a: evidence to support the deduction, YES box */ \
    SLOT(f2106_l21a_no, 120, 2, SLOT_BOX)                   /* in: line 21a: NO box */ \
    SLOT(f2106_l21b_yes, 122, 2, SLOT_BOX)                  /* in: line 21b: evidence written, YES box */ \
    SLOT(f2106_l21b_no, 124, 2, SLOT_BOX)                   /* in: line 21b: NO box */ \
    SLOT(f2106_l22_box, 126, 2, SLOT_BOX)                   /* in: line 22: standard mileage rate chosen (box) */ \
    SLOT(reserved_128, 128, 13, SLOT_RESERVED)              /* reserved */ \
    SLOT(f2106_l2, 141, 11, SLOT_AMOUNT)                    /* in: line 2: parking fees, tolls, local transportation (column A) */ \
    SLOT(f2106_l3, 152, 11, SLOT_AMOUNT)                    /* in: line 3: travel away from home (column A) */ \
    SLOT(f2106_l4, 163, 11, SLOT_AMOUNT)                    /* in: line 4: other business expenses (column A) */ \
    SLOT(f2106_l5, 174, 11, SLOT_AMOUNT)                    /* in: line 5: meals and entertainment (column B) */ \
    SLOT(f2106_l7_a, 185, 11, SLOT_AMOUNT)                  /* in: line 7: reimbursements not reported on Form W-2, column A */ \
    SLOT(f2106_l7_b, 196, 11, SLOT_AMOUNT)                  /* in: line 7: reimbursements, column B */ \
    SLOT(f2106_l13_v1, 207, 11, SLOT_AMOUNT)                /* in: line 13: total mileage, vehicle 1 */ \
    SLOT(f2106_l13_v2, 218, 11, SLOT_AMOUNT)                /* in: line 13: total mileage, vehicle 2 */ \
    SLOT(f2106_l14_v1, 229, 11, SLOT_AMOUNT)                /* in: line 14: business miles, vehicle 1 */ \
    SLOT(f2106_l14_v2, 240, 11, SLOT_AMOUNT)                /* in: line 14: business miles, vehicle 2 */ \
    SLOT(f2106_l16_v1, 251, 11, SLOT_AMOUNT)                /* in: line 16: average daily round-trip commuting miles, vehicle 1 */ \
    SLOT(f2106_l16_v2, 262, 11, SLOT_AMOUNT)                /* in: line 16: average daily round-trip commuting miles, vehicle 2 */ \
    SLOT(f2106_l17_v1, 273, 11, SLOT_AMOUNT)                /* in: line 17: commuting miles, vehicle 1 */ \
    SLOT(f2106_l17_v2, 284, 11, SLOT_AMOUNT)                /* in: line 17: commuting miles, vehicle 2 */ \
    SLOT(f2106_l23_v1, 295, 11, SLOT_AMOUNT)                /* in: line 23: gas, oil, repairs, insurance, vehicle 1 */ \
    SLOT(f2106_l23_v2, 306, 11, SLOT_AMOUNT)                /* in: line 23: vehicle 2 */ \
    SLOT(f2106_l24a_v1, 317, 11, SLOT_AMOUNT)               /* in: line 24a: vehicle rentals, vehicle 1 */ \
    SLOT(f2106_l24a_v2, 328, 11, SLOT_AMOUNT)               /* in: line 24a: vehicle 2 */ \
    SLOT(f2106_l24b_v1, 339, 11, SLOT_AMOUNT)               /* in: line 24b: inclusion amount, vehicle 1 */ \
    SLOT(f2106_l24b_v2, 350, 11, SLOT_AMOUNT)               /* in: line 24b: vehicle 2 */ \
    SLOT(f2106_l25_v1, 361, 11, SLOT_AMOUNT)                /* in: line 25: value of an employer-provided vehicle, vehicle 1 */ \
    SLOT(f2106_l25_v2, 372, 11, SLOT_AMOUNT)                /* in: line 25: vehicle 2 */ \
    SLOT(f2106_l30_v1, 383, 11, SLOT_AMOUNT)                /* in: line 30: cost or other basis, vehicle 1 */ \
    SLOT(f2106_l30_v2, 394, 11, SLOT_AMOUNT)                /* in: line 30: vehicle 2 */ \
    SLOT(f2106_l31_v1, 405, 11, SLOT_AMOUNT)                /* in: line 31: Section 179 deduction, vehicle 1 */ \
    SLOT(f2106_l31_v2, 416, 11, SLOT_AMOUNT)                /* in: line 31: vehicle 2 */ \
    SLOT(f2106_l33_v1, 427, 10, SLOT_NUMBER)                /* in: line 33: applicable percentage, vehicle 1 */ \
    SLOT(f2106_l33_v2, 437, 10, SLOT_NUMBER)                /* in: line 33: applicable percentage, vehicle 2 */ \
    SLOT(f2106_l1, 447, 11, SLOT_AMOUNT)                    /* calc: line 1: vehicle expense (column A) */ \
    SLOT(f2106_l6_a, 458, 11, SLOT_AMOUNT)                  /* calc: line 6: total expenses, column A */ \
    SLOT(f2106_l6_b, 469, 11, SLOT_AMOUNT)                  /* calc: line 6: total expenses, column B */ \
    SLOT(f2106_l8_a, 480, 11, SLOT_AMOUNT)                  /* calc: line 8: line 6 less line 7, column A */ \
    SLOT(f2106_l8_b, 491, 11, SLOT_AMOUNT)                  /* calc: line 8: column B */ \
    SLOT(f2106_l9_b, 502, 11, SLOT_AMOUNT)                  /* calc: line 9: 20% of line 8, column B */ \
    SLOT(f2106_l10_a, 513, 11, SLOT_AMOUNT)                 /* calc: line 10: line 8 less line 9, column A */ \
    SLOT(f2106_l10_b, 524, 11, SLOT_AMOUNT)                 /* calc: line 10: column B */ \
    SLOT(f2106_l11, 535, 11, SLOT_AMOUNT)                   /* calc: line 11: total of line 10 */ \
    SLOT(f2106_l15_v1, 546, 10, SLOT_NUMBER)                /* calc: line 15: business-use percentage, vehicle 1 */ \
    SLOT(f2106_l15_v2, 556, 10, SLOT_NUMBER)                /* calc: line 15: business-use percentage, vehicle 2 */ \
    SLOT(f2106_l18_v1, 566, 11, SLOT_AMOUNT)                /* calc: line 18: other personal mileage, vehicle 1 */ \
    SLOT(f2106_l18_v2, 577, 11, SLOT_AMOUNT)                /* calc: line 18: vehicle 2 */ \
    SLOT(f2106_l22, 588, 11, SLOT_AMOUNT)                   /* calc: line 22: standard mileage amount (line 14 times 28 cents) */ \
    SLOT(f2106_l24c_v1, 599, 11, SLOT_AMOUNT)               /* calc: line 24c: line 24a less line 24b, vehicle 1 */ \
    SLOT(f2106_l24c_v2, 610, 11, SLOT_AMOUNT)               /* calc: line 24c: vehicle 2 */ \
    SLOT(f2106_l26_v1, 621, 11, SLOT_AMOUNT)                /* calc: line 26: total of lines 23, 24c and 25, vehicle 1 */ \
    SLOT(f2106_l26_v2, 632, 11, SLOT_AMOUNT)                /* calc: line 26: vehicle 2 */ \
    SLOT(f2106_l27_v1, 643, 11, SLOT_AMOUNT)                /* calc: line 27: line 26 times line 15, vehicle 1 */ \
    SLOT(f2106_l27_v2, 654, 11, SLOT_AMOUNT)                /* calc: line 27: vehicle 2 */ \
    SLOT(f2106_l28_v1, 665, 11, SLOT_AMOUNT)                /* calc: line 28 and line 38: depreciation, vehicle 1 */ \
    SLOT(f2106_l28_v2, 676, 11, SLOT_AMOUNT)                /* calc: line 28 and line 38: depreciation, vehicle 2 */ \
    SLOT(f2106_l29_v1, 687, 11, SLOT_AMOUNT)                /* calc: line 29: line 27 plus line 28, vehicle 1 */ \
    SLOT(f2106_l29_v2, 698, 11, SLOT_AMOUNT)                /* calc: line 29: vehicle 2 */ \
    SLOT(f2106_l32_v1, 709, 11, SLOT_AMOUNT)                /* calc: line 32: line 30 times line 15 less the Section 179 deduction, vehicle 1 */ \
    SLOT(f2106_l32_v2, 720, 11, SLOT_AMOUNT)                /* calc: line 32: vehicle 2 */ \
    SLOT(f2106_l34_v1, 731, 11, SLOT_AMOUNT)                /* calc: line 34: line 32 times line 33, vehicle 1 */ \
    SLOT(f2106_l34_v2, 742, 11, SLOT_AMOUNT)                /* calc: line 34: vehicle 2 */ \
    SLOT(f2106_l35_v1, 753, 11, SLOT_AMOUNT)                /* calc: line 35: lines 31 and 34, vehicle 1 */ \
    SLOT(f2106_l35_v2, 764, 11, SLOT_AMOUNT)                /* calc: line 35: vehicle 2 */ \
    SLOT(f2106_l36_v1, 775, 11, SLOT_AMOUNT)                /* calc: line 36: limitation amount, vehicle 1 */ \
    SLOT(f2106_l36_v2, 786, 11, SLOT_AMOUNT)                /* calc: line 36: vehicle 2 */ \
    SLOT(f2106_l37_v1, 797, 11, SLOT_AMOUNT)                /* calc: line 37: line 36 times line 15, vehicle 1 */ \
    SLOT(f2106_l37_v2, 808, 11, SLOT_AMOUNT)                /* calc: line 37: vehicle 2 */ \
    SLOT(f2106_excess_reimbursement, 819, 11, SLOT_AMOUNT)  /* excess reimbursement added to wages */
// clang-format on
struct FormSection2106 {
  SLOT_LIST(SLOTS_FormSection2106, SLOT_MEMBER, )
};
static_assert(sizeof(FormSection2106) == SECTION_2106_SIZE);
SLOT_CHECKS(FormSection2106, SLOTS_FormSection2106)
inline constexpr std::size_t SECTION_2106_ROWS = 81;
extern const SlotDesc SECTION_2106_TABLE[SECTION_2106_ROWS];
extern const RecordDesc SECTION_2106_DESC;

// Form 2441, child and dependent care expenses: 774 bytes, 54 slots.
inline constexpr std::size_t SECTION_2441_SIZE = 774;
inline constexpr std::size_t SECTION_2441_SLOTS = 54;

// clang-format off
#define SLOTS_FormSection2441(SLOT, ...) \
    SLOT(f2441_name, 0, 38, SLOT_TEXT)              /* in: name as on Form 1040 */ \
    SLOT(f2441_ssn, 38, 12, SLOT_TEXT)              /* in: social security number */ \
    SLOT(f2441_l1_p1_name, 50, 24, SLOT_TEXT)       /* in: line 1 care provider 1: (a) name */ \
    SLOT(f2441_l1_p1_address1, 74, 21, SLOT_TEXT)   /* in: line 1 care provider 1: (b) address, first line */ \
    SLOT(f2441_l1_p1_address2, 95, 21, SLOT_TEXT)   /* in: line 1 care provider 1: (b) address, second line */ \
    SLOT(f2441_l1_p1_id, 116, 12, SLOT_TEXT)        /* in: line 1 care provider 1: (c) SSN or EIN */ \
    SLOT(f2441_l1_p2_name, 128, 24, SLOT_TEXT)      /* in: line 1 care provider 2: (a) name */ \
    SLOT(f2441_l1_p2_address1, 152, 21, SLOT_TEXT)  /* in: line 1 care provider 2: (b) address, first line */ \
    SLOT(f2441_l1_p2_address2, 173, 21, SLOT_TEXT)  /* in: line 1 care provider 2: (b) address, second line */ \
    SLOT(f2441_l1_p2_id, 194, 12, SLOT_TEXT)        /* in: line 1 care provider 2: (c) SSN or EIN */ \
    SLOT(f2441_l1_p3_name, 206, 24, SLOT_TEXT)      /* in: line 1 care provider 3: (a) name */ \
    SLOT(f2441_l1_p3_address1, 230, 21, SLOT_TEXT)  /* in: line 1 care provider 3: (b) address, first line */ \
    SLOT(f2441_l1_p3_address2, 251, 21, SLOT_TEXT)  /* in: line 1 care provider 3: (b) address, second line */ \
    SLOT(f2441_l1_p3_id, 272, 12, SLOT_TEXT)        /* in: line 1 care provider 3: (c) SSN or EIN */ \
    SLOT(f2441_l1_p4_name, 284, 24, SLOT_TEXT)      /* in: line 1 care provider 4: (a) name */ \
    SLOT(f2441_l1_p4_address1, 308, 21, SLOT_TEXT)  /* in: line 1 care provider 4: (b) address, first line */ \
    SLOT(f2441_l1_p4_address2, 329, 21, SLOT_TEXT)  /* in: line 1 care provider 4: (b) address, second line */ \
    SLOT(f2441_l1_p4_id, 350, 12, SLOT_TEXT)        /* in: line 1 care provider 4: (c) SSN or EIN */ \
    SLOT(f2441_l1_p5_name, 362, 24, SLOT_TEXT)      /* in: line 1 care provider 5: (a) name */ \
    SLOT(f2441_l1_p5_address1, 386, 21, SLOT_TEXT)  /* in: line 1 care provider 5: (b) address, first line */ \
    SLOT(f2441_l1_p5_address2, 407, 21, SLOT_TEXT)  /* in: line 1 care provider 5: (b) address, second line */ \
    SLOT(f2441_l1_p5_id, 428, 12, SLOT_TEXT)        /* in: line 1 care provider 5: (c) SSN or EIN */ \
    SLOT(f2441_l3, 440, 3, SLOT_NUMBER)             /* in: line 3: number of qualifying persons */ \
    SLOT(f2441_l25_box, 443, 2, SLOT_BOX)           /* in: line 25 box: married filing a separate return */ \
    SLOT(f2441_l1_p3_amount, 445, 11, SLOT_AMOUNT)  /* in: line 1 care provider 3: (d) amount paid */ \
    SLOT(f2441_l1_p4_amount, 456, 11, SLOT_AMOUNT)  /* in: line 1 care provider 4: (d) amount paid */ \
    SLOT(f2441_l1_p5_amount, 467, 11, SLOT_AMOUNT)  /* in: line 1 care provider 5: (d) amount paid */ \
    SLOT(f2441_l1_p1_amount, 478, 11, SLOT_AMOUNT)  /* in: line 1 care provider 1: (d) amount paid */ \
    SLOT(f2441_l1_p2_amount, 489, 11, SLOT_AMOUNT)  /* in: line 1 care provider 2: (d) amount paid */ \
    SLOT(f2441_l4, 500, 11, SLOT_AMOUNT)            /* in: line 4: qualified expenses paid in 1992 */ \
    SLOT(f2441_l9, 511, 11, SLOT_AMOUNT)            /* in: line 9: your earned income */ \
    SLOT(f2441_l10, 522, 11, SLOT_AMOUNT)           /* in: line 10: spouse's earned income */ \
    SLOT(f2441_l15_expenses, 533, 11, SLOT_AMOUNT)  /* in: line 15: 1991 expenses paid in 1992 */ \
    SLOT(f2441_l15_agi, 544, 11, SLOT_AMOUNT)       /* in: line 15: 1991 adjusted gross income */ \
    SLOT(f2441_l17, 555, 11, SLOT_AMOUNT)           /* in: line 17: employer-provided dependent care benefits */ \
    SLOT(f2441_l18, 566, 11, SLOT_AMOUNT)           /* in: line 18: amount forfeited */ \
    SLOT(f2441_l20, 577, 11, SLOT_AMOUNT)           /* in: line 20: qualified expenses for Part III */ \
    SLOT(f2441_l22, 588, 11, SLOT_AMOUNT)           /* in: line 22: your earned income for Part III */ \
    SLOT(f2441_l23, 599, 11, SLOT_AMOUNT)           /* in: line 23: spouse's earned income for Part III */ \
    SLOT(f2441_l2, 610, 11, SLOT_AMOUNT)            /* calc: line 2: total of column (d) */ \
    SLOT(f2441_l5, 621, 11, SLOT_AMOUNT)            /* calc: line 5: limit (2,400 or 4,800) */ \
    SLOT(f2441_l6, 632, 11, SLOT_AMOUNT)            /* calc: line 6 and line 25: excluded benefits */ \
    SLOT(f2441_l7, 643, 11, SLOT_AMOUNT)            /* calc: line 7: line 5 less line 6 */ \
    SLOT(f2441_l8, 654, 11, SLOT_AMOUNT)            /* calc: line 8: smaller of lines 4 and 7 */ \
    SLOT(f2441_l11, 665, 11, SLOT_AMOUNT)           /* calc: line 11: smallest of lines 8, 9 and 10 */ \
    SLOT(f2441_l14, 676, 11, SLOT_AMOUNT)           /* calc: line 14: line 11 times line 13 */ \
    SLOT(f2441_l13, 687, 10, SLOT_NUMBER)           /* calc: line 13: decimal amount from the table */ \
    SLOT(f2441_l15, 697, 11, SLOT_AMOUNT)           /* calc: line 15: credit for 1991 expenses */ \
    SLOT(f2441_l16, 708, 11, SLOT_AMOUNT)           /* calc: line 16: total credit */ \
    SLOT(f2441_l19, 719, 11, SLOT_AMOUNT)           /* calc: line 19: line 17 less line 18 */ \
    SLOT(f2441_l21, 730, 11, SLOT_AMOUNT)           /* calc: line 21: smaller of lines 19 and 20 */ \
    SLOT(f2441_l24, 741, 11, SLOT_AMOUNT)           /* calc: line 24: smaller of lines 22 and 23 */ \
    SLOT(f2441_l26, 752, 11, SLOT_AMOUNT)           /* calc: line 26: taxable benefits */ \
    SLOT(reserved_763, 763, 11, SLOT_RESERVED)      /* reserved */
// clang-format on
struct FormSection2441 {
  SLOT_LIST(SLOTS_FormSection2441, SLOT_MEMBER, )
};
static_assert(sizeof(FormSection2441) == SECTION_2441_SIZE);
SLOT_CHECKS(FormSection2441, SLOTS_FormSection2441)
inline constexpr std::size_t SECTION_2441_ROWS = 54;
extern const SlotDesc SECTION_2441_TABLE[SECTION_2441_ROWS];
extern const RecordDesc SECTION_2441_DESC;

// Form 3903, moving expenses: 269 bytes, 26 slots.
inline constexpr std::size_t SECTION_3903_SIZE = 269;
inline constexpr std::size_t SECTION_3903_SLOTS = 26;

// clang-format off
#define SLOTS_FormSection3903(SLOT, ...) \
    SLOT(f3903_name, 0, 38, SLOT_TEXT)      /* in: name as on Form 1040 */ \
    SLOT(f3903_ssn, 38, 12, SLOT_TEXT)      /* in: social security number */ \
    SLOT(f3903_l14a_box, 50, 2, SLOT_BOX)   /* in: line 14a box: selling or exchanging the old home */ \
    SLOT(f3903_l14b_box, 52, 2, SLOT_BOX)   /* in: line 14b box: settling an unexpired lease */ \
    SLOT(f3903_l15a_box, 54, 2, SLOT_BOX)   /* in: line 15a box: buying the new home */ \
    SLOT(f3903_l15b_box, 56, 2, SLOT_BOX)   /* in: line 15b box: getting a new lease */ \
    SLOT(f3903_part2_box, 58, 2, SLOT_BOX)  /* in: Part II box: married filing separately and living with a spouse who also started work */ \
    SLOT(f3903_l1, 60, 11, SLOT_AMOUNT)     /* in: line 1: miles from the old home to the new workplace */ \
    SLOT(f3903_l2, 71, 11, SLOT_AMOUNT)     /* in: line 2: miles from the old home to the old workplace */ \
    SLOT(f3903_l4, 82, 11, SLOT_AMOUNT)     /* in: line 4: transportation and storage of household goods */ \
    SLOT(f3903_l5, 93, 11, SLOT_AMOUNT)     /* in: line 5: travel and lodging */ \
    SLOT(f3903_l6, 104, 11, SLOT_AMOUNT)    /* in: line 6: meals */ \
    SLOT(f3903_l9, 115, 11, SLOT_AMOUNT)    /* in: line 9: pre-move travel and lodging */ \
    SLOT(f3903_l10, 126, 11, SLOT_AMOUNT)   /* in: line 10: temporary quarters */ \
    SLOT(f3903_l11, 137, 11, SLOT_AMOUNT)   /* in: line 11: meals while househunting and in temporary quarters */ \
    SLOT(f3903_l14, 148, 11, SLOT_AMOUNT)   /* in: line 14: qualified real estate expenses of the old home */ \
    SLOT(f3903_l15, 159, 11, SLOT_AMOUNT)   /* in: line 15: qualified real estate expenses of the new home */ \
    SLOT(f3903_l3, 170, 11, SLOT_AMOUNT)    /* calc: line 3: line 1 less line 2, not below 0 */ \
    SLOT(f3903_l7, 181, 11, SLOT_AMOUNT)    /* calc: line 7: 80% of line 6 */ \
    SLOT(f3903_l8, 192, 11, SLOT_AMOUNT)    /* calc: line 8: lines 5 and 7 */ \
    SLOT(f3903_l12, 203, 11, SLOT_AMOUNT)   /* calc: line 12: 80% of line 11 */ \
    SLOT(f3903_l13, 214, 11, SLOT_AMOUNT)   /* calc: line 13: lines 9, 10 and 12 */ \
    SLOT(f3903_l16, 225, 11, SLOT_AMOUNT)   /* calc: line 16: smaller of line 13 and the limit */ \
    SLOT(f3903_l17, 236, 11, SLOT_AMOUNT)   /* calc: line 17: lines 14, 15 and 16 */ \
    SLOT(f3903_l18, 247, 11, SLOT_AMOUNT)   /* calc: line 18: smaller of line 17 and the limit */ \
    SLOT(f3903_l19, 258, 11, SLOT_AMOUNT)   /* calc: line 19: moving expense deduction */
// clang-format on
struct FormSection3903 {
  SLOT_LIST(SLOTS_FormSection3903, SLOT_MEMBER, )
};
static_assert(sizeof(FormSection3903) == SECTION_3903_SIZE);
SLOT_CHECKS(FormSection3903, SLOTS_FormSection3903)
inline constexpr std::size_t SECTION_3903_ROWS = 26;
extern const SlotDesc SECTION_3903_TABLE[SECTION_3903_ROWS];
extern const RecordDesc SECTION_3903_DESC;

// Form 4684 Section A, casualties and thefts of personal-use property: 726 bytes, 60 slots.
inline constexpr std::size_t SECTION_4684_SIZE = 726;
inline constexpr std::size_t SECTION_4684_SLOTS = 60;

// clang-format off
#define SLOTS_FormSection4684(SLOT, ...) \
    SLOT(f4684_name, 0, 38, SLOT_TEXT)         /* in: name on the return */ \
    SLOT(f4684_id, 38, 12, SLOT_TEXT)          /* in: identifying number */ \
    SLOT(f4684_l1_a_desc, 50, 47, SLOT_TEXT)   /* in: line 1 property A: description, location and purchase date */ \
    SLOT(f4684_a_st, 97, 2, SLOT_BOX)          /* in: property A: short-term box (ST) */ \
    SLOT(f4684_a_lt, 99, 2, SLOT_BOX)          /* in: property A: long-term box (LT) */ \
    SLOT(f4684_l1_b_desc, 101, 47, SLOT_TEXT)  /* in: line 1 property B: description, location and purchase date */ \
    SLOT(f4684_b_st, 148, 2, SLOT_BOX)         /* in: property B: short-term box (ST) */ \
    SLOT(f4684_b_lt, 150, 2, SLOT_BOX)         /* in: property B: long-term box (LT) */ \
    SLOT(f4684_l1_c_desc, 152, 47, SLOT_TEXT)  /* in: line 1 property C: description, location and purchase date */ \
    SLOT(f4684_c_st, 199, 2, SLOT_BOX)         /* in: property C: short-term box (ST) */ \
    SLOT(f4684_c_lt, 201, 2, SLOT_BOX)         /* in: property C: long-term box (LT) */ \
    SLOT(f4684_l1_d_desc, 203, 47, SLOT_TEXT)  /* in: line 1 property D: description, location and purchase date */ \
    SLOT(f4684_d_st, 250, 2, SLOT_BOX)         /* in: property D: short-term box (ST) */ \
    SLOT(f4684_d_lt, 252, 2, SLOT_BOX)         /* in: property D: long-term box (LT) */ \
    SLOT(reserved_254, 254, 2, SLOT_RESERVED)  /* reserved */ \
    SLOT(reserved_256, 256, 2, SLOT_RESERVED)  /* reserved */ \
    SLOT(reserved_258, 258, 2, SLOT_RESERVED)  /* reserved */ \
    SLOT(reserved_260, 260, 2, SLOT_RESERVED)  /* reserved */ \
    SLOT(reserved_262, 262, 2, SLOT_RESERVED)  /* reserved */ \
    SLOT(f4684_l2_a, 264, 11, SLOT_AMOUNT)     /* in: line 2: cost or other basis, property A */ \
    SLOT(f4684_l3_a, 275, 11, SLOT_AMOUNT)     /* in: line 3: insurance or other reimbursement, property A */ \
    SLOT(f4684_l5_a, 286, 11, SLOT_AMOUNT)     /* in: line 5: fair market value before, property A */ \
    SLOT(f4684_l6_a, 297, 11, SLOT_AMOUNT)     /* in: line 6: fair market value after, property A */ \
    SLOT(f4684_l2_b, 308, 11, SLOT_AMOUNT)     /* in: line 2: cost or other basis, property B */ \
    SLOT(f4684_l3_b, 319, 11, SLOT_AMOUNT)     /* in: line 3: insurance or other reimbursement, property B */ \
    SLOT(f4684_l5_b, 330, 11, SLOT_AMOUNT)     /* in: line 5: fair market value before, property B */ \
    SLOT(f4684_l6_b, 341, 11, SLOT_AMOUNT)     /* in: line 6: fair market value after, property B */ \
    SLOT(f4684_l2_c, 352, 11, SLOT_AMOUNT)     /* in: line 2: cost or other basis, property C */ \
    SLOT(f4684_l3_c, 363, 11, SLOT_AMOUNT)     /* in: line 3: insurance or other reimbursement, property C */ \
    SLOT(f4684_l5_c, 374, 11, SLOT_AMOUNT)     /* in: line 5: fair market value before, property C */ \
    SLOT(f4684_l6_c, 385, 11, SLOT_AMOUNT)     /* in: line 6: fair market value after, property C */ \
    SLOT(f4684_l2_d, 396, 11, SLOT_AMOUNT)     /* in: line 2: cost or other basis, property D */ \
    SLOT(f4684_l3_d, 407, 11, SLOT_AMOUNT)     /* in: line 3: insurance or other reimbursement, property D */ \
    SLOT(f4684_l5_d, 418, 11, SLOT_AMOUNT)     /* in: line 5: fair market value before, property D */ \
    SLOT(f4684_l6_d, 429, 11, SLOT_AMOUNT)     /* in: line 6: fair market value after, property D */ \
    SLOT(f4684_l4_a, 440, 11, SLOT_AMOUNT)     /* calc: line 4: gain, property A */ \
    SLOT(f4684_l4_b, 451, 11, SLOT_AMOUNT)     /* calc: line 4: gain, property B */ \
    SLOT(f4684_l4_c, 462, 11, SLOT_AMOUNT)     /* calc: line 4: gain, property C */ \
    SLOT(f4684_l4_d, 473, 11, SLOT_AMOUNT)     /* calc: line 4: gain, property D */ \
    SLOT(f4684_l7_a, 484, 11, SLOT_AMOUNT)     /* calc: line 7: line 5 less line 6, property A */ \
    SLOT(f4684_l7_b, 495, 11, SLOT_AMOUNT)     /* calc: line 7: line 5 less line 6, property B */ \
    SLOT(f4684_l7_c, 506, 11, SLOT_AMOUNT)     /* calc: line 7: line 5 less line 6, property C */ \
    SLOT(f4684_l7_d, 517, 11, SLOT_AMOUNT)     /* calc: line 7: line 5 less line 6, property D */ \
    SLOT(f4684_l8_a, 528, 11, SLOT_AMOUNT)     /* calc: line 8: smaller of lines 2 and 7, property A */ \
    SLOT(f4684_l8_b, 539, 11, SLOT_AMOUNT)     /* calc: line 8: smaller of lines 2 and 7, property B */ \
    SLOT(f4684_l8_c, 550, 11, SLOT_AMOUNT)     /* calc: line 8: smaller of lines 2 and 7, property C */ \
    SLOT(f4684_l8_d, 561, 11, SLOT_AMOUNT)     /* calc: line 8: smaller of lines 2 and 7, property D */ \
    SLOT(f4684_l9_a, 572, 11, SLOT_AMOUNT)     /* calc: line 9: line 8 less line 3, property A */ \
    SLOT(f4684_l9_b, 583, 11, SLOT_AMOUNT)     /* calc: line 9: line 8 less line 3, property B */ \
    SLOT(f4684_l9_c, 594, 11, SLOT_AMOUNT)     /* calc: line 9: line 8 less line 3, property C */ \
    SLOT(f4684_l9_d, 605, 11, SLOT_AMOUNT)     /* calc: line 9: line 8 less line 3, property D */ \
    SLOT(f4684_l10, 616, 11, SLOT_AMOUNT)      /* calc: line 10: casualty or theft loss */ \
    SLOT(unused_627, 627, 11, SLOT_UNUSED)     /* bytes that nothing uses (no slot) */ \
    SLOT(f4684_l11, 638, 11, SLOT_AMOUNT)      /* calc: line 11: smaller of line 10 and $100 */ \
    SLOT(f4684_l12, 649, 11, SLOT_AMOUNT)      /* calc: line 12: line 10 less line 11 */ \
    SLOT(f4684_l13, 660, 11, SLOT_AMOUNT)      /* calc: line 13: line 12 amounts */ \
    SLOT(f4684_l14, 671, 11, SLOT_AMOUNT)      /* calc: line 14: line 4 amounts */ \
    SLOT(f4684_l15, 682, 11, SLOT_AMOUNT)      /* calc: line 15: gain when line 14 exceeds line 13 */ \
    SLOT(f4684_l16, 693, 11, SLOT_AMOUNT)      /* calc: line 16: line 13 less line 14, not below 0 */ \
    SLOT(f4684_l17, 704, 11, SLOT_AMOUNT)      /* calc: line 17: 10% of adjusted gross income */ \
    SLOT(f4684_l18, 715, 11, SLOT_AMOUNT)      /* calc: line 18: loss */
// clang-format on
struct FormSection4684 {
  SLOT_LIST(SLOTS_FormSection4684, SLOT_MEMBER, )
};
static_assert(sizeof(FormSection4684) == SECTION_4684_SIZE);
SLOT_CHECKS(FormSection4684, SLOTS_FormSection4684)
inline constexpr std::size_t SECTION_4684_ROWS = 61;
extern const SlotDesc SECTION_4684_TABLE[SECTION_4684_ROWS];
extern const RecordDesc SECTION_4684_DESC;
// The program's sections (static data, all zero at start).
extern FormSection2106 form_section_2106;
extern FormSection2441 form_section_2441;
extern FormSection3903 form_section_3903;
extern FormSection4684 form_section_4684;
