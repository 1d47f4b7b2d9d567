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

struct FormSection2106 {
    char f2106_name[38];                //   0 F2106-0 3/1 w37 in: name
    char f2106_ssn[12];                 //  38 F2106-0 3/61 w11 in: social security number
    char f2106_occupation[20];          //  50 F2106-0 5/1 w19 in: occupation in which the expenses were incurred
    char f2106_l12_v1[9];               //  70 F2106-2 5/1 w8 in: line 12: date vehicle 1 was placed in service
    char f2106_l12_v2[9];               //  79 F2106-2 5/64 w8 in: line 12: date vehicle 2 was placed in service
    char f2106_l33_method_v1[10];       //  88 F2106-4 11/1 w9 in: line 33: depreciation method, vehicle 1
    char f2106_l33_method_v2[10];       //  98 F2106-4 11/53 w9 in: line 33: depreciation method, vehicle 2
    char f2106_l19_yes[2];              // 108 F2106-2 19/1 w1 in: line 19: another vehicle available, YES box
    char f2106_l19_no[2];               // 110 F2106-2 19/63 w1 in: line 19: another vehicle available, NO box
    char f2106_l20_yes[2];              // 112 F2106-2 21/1 w1 in: line 20: personal use of an employer vehicle permitted, YES box
    char f2106_l20_no[2];               // 114 F2106-2 21/47 w1 in: line 20: NO box
    char f2106_l20_na[2];               // 116 F2106-2 21/55 w1 in: line 20: NOT APPLICABLE box
    char f2106_l21a_yes[2];             // 118 F2106-2 23/1 w1 in: line 21a: evidence to support the deduction, YES box
    char f2106_l21a_no[2];              // 120 F2106-2 23/63 w1 in: line 21a: NO box
    char f2106_l21b_yes[2];             // 122 F2106-2 24/1 w1 in: line 21b: evidence written, YES box
    char f2106_l21b_no[2];              // 124 F2106-2 24/49 w1 in: line 21b: NO box
    char f2106_l22_box[2];              // 126 F2106-3 2/1 w1 in: line 22: standard mileage rate chosen (box)
    char reserved_128[13];              // 128 no page: reserved
    char f2106_l2[11];                  // 141 F2106-0 14/1 w10 in: line 2: parking fees, tolls, local transportation (column A)
    char f2106_l3[11];                  // 152 F2106-0 16/1 w10 in: line 3: travel away from home (column A)
    char f2106_l4[11];                  // 163 F2106-0 18/1 w10 in: line 4: other business expenses (column A)
    char f2106_l5[11];                  // 174 F2106-0 19/1 w10 in: line 5: meals and entertainment (column B)
    char f2106_l7_a[11];                // 185 F2106-1 7/1 w10 in: line 7: reimbursements not reported on Form W-2, column A
    char f2106_l7_b[11];                // 196 F2106-1 7/64 w10 in: line 7: reimbursements, column B
    char f2106_l13_v1[11];              // 207 F2106-2 7/1 w10 in: line 13: total mileage, vehicle 1
    char f2106_l13_v2[11];              // 218 F2106-2 7/64 w10 in: line 13: total mileage, vehicle 2
    char f2106_l14_v1[11];              // 229 F2106-2 9/1 w10 in: line 14: business miles, vehicle 1
    char f2106_l14_v2[11];              // 240 F2106-2 9/64 w10 in: line 14: business miles, vehicle 2
    char f2106_l16_v1[11];              // 251 F2106-2 13/1 w10 in: line 16: average daily round-trip commuting miles, vehicle 1
    char f2106_l16_v2[11];              // 262 F2106-2 13/64 w10 in: line 16: average daily round-trip commuting miles, vehicle 2
    char f2106_l17_v1[11];              // 273 F2106-2 15/1 w10 in: line 17: commuting miles, vehicle 1
    char f2106_l17_v2[11];              // 284 F2106-2 15/64 w10 in: line 17: commuting miles, vehicle 2
    char f2106_l23_v1[11];              // 295 F2106-3 8/1 w10 in: line 23: gas, oil, repairs, insurance, vehicle 1
    char f2106_l23_v2[11];              // 306 F2106-3 8/53 w10 in: line 23: vehicle 2
    char f2106_l24a_v1[11];             // 317 F2106-3 9/1 w10 in: line 24a: vehicle rentals, vehicle 1
    char f2106_l24a_v2[11];             // 328 F2106-3 9/53 w10 in: line 24a: vehicle 2
    char f2106_l24b_v1[11];             // 339 F2106-3 11/1 w10 in: line 24b: inclusion amount, vehicle 1
    char f2106_l24b_v2[11];             // 350 F2106-3 11/53 w10 in: line 24b: vehicle 2
    char f2106_l25_v1[11];              // 361 F2106-3 15/1 w10 in: line 25: value of an employer-provided vehicle, vehicle 1
    char f2106_l25_v2[11];              // 372 F2106-3 15/53 w10 in: line 25: vehicle 2
    char f2106_l30_v1[11];              // 383 F2106-4 6/1 w10 in: line 30: cost or other basis, vehicle 1
    char f2106_l30_v2[11];              // 394 F2106-4 6/53 w10 in: line 30: vehicle 2
    char f2106_l31_v1[11];              // 405 F2106-4 7/1 w10 in: line 31: Section 179 deduction, vehicle 1
    char f2106_l31_v2[11];              // 416 F2106-4 7/53 w10 in: line 31: vehicle 2
    char f2106_l33_v1[10];              // 427 F2106-4 13/1 w9 in: line 33: applicable percentage, vehicle 1
    char f2106_l33_v2[10];              // 437 F2106-4 13/53 w9 in: line 33: applicable percentage, vehicle 2
    char f2106_l1[11];                  // 447 F2106-0 12/1 w10 calc: line 1: vehicle expense (column A)
    char f2106_l6_a[11];                // 458 F2106-0 21/1 w10 calc: line 6: total expenses, column A
    char f2106_l6_b[11];                // 469 F2106-0 21/64 w10 calc: line 6: total expenses, column B
    char f2106_l8_a[11];                // 480 F2106-1 11/1 w10 calc: line 8: line 6 less line 7, column A
    char f2106_l8_b[11];                // 491 F2106-1 11/64 w10 calc: line 8: column B
    char f2106_l9_b[11];                // 502 F2106-1 17/1 w10 calc: line 9: 20% of line 8, column B
    char f2106_l10_a[11];               // 513 F2106-1 19/1 w10 calc: line 10: line 8 less line 9, column A
    char f2106_l10_b[11];               // 524 F2106-1 19/64 w10 calc: line 10: column B
    char f2106_l11[11];                 // 535 F2106-1 22/1 w10 calc: line 11: total of line 10
    char f2106_l15_v1[10];              // 546 F2106-2 11/1 w9 calc: line 15: business-use percentage, vehicle 1
    char f2106_l15_v2[10];              // 556 F2106-2 11/64 w9 calc: line 15: business-use percentage, vehicle 2
    char f2106_l18_v1[11];              // 566 F2106-2 17/1 w10 calc: line 18: other personal mileage, vehicle 1
    char f2106_l18_v2[11];              // 577 F2106-2 17/64 w10 calc: line 18: vehicle 2
    char f2106_l22[11];                 // 588 F2106-3 3/1 w10 calc: line 22: standard mileage amount (line 14 times 28 cents)
    char f2106_l24c_v1[11];             // 599 F2106-3 12/1 w10 calc: line 24c: line 24a less line 24b, vehicle 1
    char f2106_l24c_v2[11];             // 610 F2106-3 12/53 w10 calc: line 24c: vehicle 2
    char f2106_l26_v1[11];              // 621 F2106-3 17/1 w10 calc: line 26: total of lines 23, 24c and 25, vehicle 1
    char f2106_l26_v2[11];              // 632 F2106-3 17/53 w10 calc: line 26: vehicle 2
    char f2106_l27_v1[11];              // 643 F2106-3 19/1 w10 calc: line 27: line 26 times line 15, vehicle 1
    char f2106_l27_v2[11];              // 654 F2106-3 19/53 w10 calc: line 27: vehicle 2
    char f2106_l28_v1[11];              // 665 F2106-3 21/1 w10 calc; F2106-4 21/1 w10 calc: line 28 and line 38: depreciation, vehicle 1
    char f2106_l28_v2[11];              // 676 F2106-3 21/53 w10 calc; F2106-4 21/53 w10 calc: line 28 and line 38: depreciation, vehicle 2
    char f2106_l29_v1[11];              // 687 F2106-3 23/1 w10 calc: line 29: line 27 plus line 28, vehicle 1
    char f2106_l29_v2[11];              // 698 F2106-3 23/53 w10 calc: line 29: vehicle 2
    char f2106_l32_v1[11];              // 709 F2106-4 9/1 w10 calc: line 32: line 30 times line 15 less the Section 179 deduction, vehicle 1
    char f2106_l32_v2[11];              // 720 F2106-4 9/53 w10 calc: line 32: vehicle 2
    char f2106_l34_v1[11];              // 731 F2106-4 14/1 w10 calc: line 34: line 32 times line 33, vehicle 1
    char f2106_l34_v2[11];              // 742 F2106-4 14/53 w10 calc: line 34: vehicle 2
    char f2106_l35_v1[11];              // 753 F2106-4 16/1 w10 calc: line 35: lines 31 and 34, vehicle 1
    char f2106_l35_v2[11];              // 764 F2106-4 16/53 w10 calc: line 35: vehicle 2
    char f2106_l36_v1[11];              // 775 F2106-4 17/1 w10 calc: line 36: limitation amount, vehicle 1
    char f2106_l36_v2[11];              // 786 F2106-4 17/53 w10 calc: line 36: vehicle 2
    char f2106_l37_v1[11];              // 797 F2106-4 19/1 w10 calc: line 37: line 36 times line 15, vehicle 1
    char f2106_l37_v2[11];              // 808 F2106-4 19/53 w10 calc: line 37: vehicle 2
    char f2106_excess_reimbursement[11];// 819 no page: excess reimbursement added to wages
};
static_assert(sizeof(FormSection2106) == SECTION_2106_SIZE);
static_assert(offsetof(FormSection2106, f2106_name) == 0 && sizeof(FormSection2106::f2106_name) == 38);
static_assert(offsetof(FormSection2106, f2106_ssn) == 38 && sizeof(FormSection2106::f2106_ssn) == 12);
static_assert(offsetof(FormSection2106, f2106_occupation) == 50 && sizeof(FormSection2106::f2106_occupation) == 20);
static_assert(offsetof(FormSection2106, f2106_l12_v1) == 70 && sizeof(FormSection2106::f2106_l12_v1) == 9);
static_assert(offsetof(FormSection2106, f2106_l12_v2) == 79 && sizeof(FormSection2106::f2106_l12_v2) == 9);
static_assert(offsetof(FormSection2106, f2106_l33_method_v1) == 88 && sizeof(FormSection2106::f2106_l33_method_v1) == 10);
static_assert(offsetof(FormSection2106, f2106_l33_method_v2) == 98 && sizeof(FormSection2106::f2106_l33_method_v2) == 10);
static_assert(offsetof(FormSection2106, f2106_l19_yes) == 108 && sizeof(FormSection2106::f2106_l19_yes) == 2);
static_assert(offsetof(FormSection2106, f2106_l19_no) == 110 && sizeof(FormSection2106::f2106_l19_no) == 2);
static_assert(offsetof(FormSection2106, f2106_l20_yes) == 112 && sizeof(FormSection2106::f2106_l20_yes) == 2);
static_assert(offsetof(FormSection2106, f2106_l20_no) == 114 && sizeof(FormSection2106::f2106_l20_no) == 2);
static_assert(offsetof(FormSection2106, f2106_l20_na) == 116 && sizeof(FormSection2106::f2106_l20_na) == 2);
static_assert(offsetof(FormSection2106, f2106_l21a_yes) == 118 && sizeof(FormSection2106::f2106_l21a_yes) == 2);
static_assert(offsetof(FormSection2106, f2106_l21a_no) == 120 && sizeof(FormSection2106::f2106_l21a_no) == 2);
static_assert(offsetof(FormSection2106, f2106_l21b_yes) == 122 && sizeof(FormSection2106::f2106_l21b_yes) == 2);
static_assert(offsetof(FormSection2106, f2106_l21b_no) == 124 && sizeof(FormSection2106::f2106_l21b_no) == 2);
static_assert(offsetof(FormSection2106, f2106_l22_box) == 126 && sizeof(FormSection2106::f2106_l22_box) == 2);
static_assert(offsetof(FormSection2106, reserved_128) == 128 && sizeof(FormSection2106::reserved_128) == 13);
static_assert(offsetof(FormSection2106, f2106_l2) == 141 && sizeof(FormSection2106::f2106_l2) == 11);
static_assert(offsetof(FormSection2106, f2106_l3) == 152 && sizeof(FormSection2106::f2106_l3) == 11);
static_assert(offsetof(FormSection2106, f2106_l4) == 163 && sizeof(FormSection2106::f2106_l4) == 11);
static_assert(offsetof(FormSection2106, f2106_l5) == 174 && sizeof(FormSection2106::f2106_l5) == 11);
static_assert(offsetof(FormSection2106, f2106_l7_a) == 185 && sizeof(FormSection2106::f2106_l7_a) == 11);
static_assert(offsetof(FormSection2106, f2106_l7_b) == 196 && sizeof(FormSection2106::f2106_l7_b) == 11);
static_assert(offsetof(FormSection2106, f2106_l13_v1) == 207 && sizeof(FormSection2106::f2106_l13_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l13_v2) == 218 && sizeof(FormSection2106::f2106_l13_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l14_v1) == 229 && sizeof(FormSection2106::f2106_l14_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l14_v2) == 240 && sizeof(FormSection2106::f2106_l14_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l16_v1) == 251 && sizeof(FormSection2106::f2106_l16_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l16_v2) == 262 && sizeof(FormSection2106::f2106_l16_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l17_v1) == 273 && sizeof(FormSection2106::f2106_l17_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l17_v2) == 284 && sizeof(FormSection2106::f2106_l17_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l23_v1) == 295 && sizeof(FormSection2106::f2106_l23_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l23_v2) == 306 && sizeof(FormSection2106::f2106_l23_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l24a_v1) == 317 && sizeof(FormSection2106::f2106_l24a_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l24a_v2) == 328 && sizeof(FormSection2106::f2106_l24a_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l24b_v1) == 339 && sizeof(FormSection2106::f2106_l24b_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l24b_v2) == 350 && sizeof(FormSection2106::f2106_l24b_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l25_v1) == 361 && sizeof(FormSection2106::f2106_l25_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l25_v2) == 372 && sizeof(FormSection2106::f2106_l25_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l30_v1) == 383 && sizeof(FormSection2106::f2106_l30_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l30_v2) == 394 && sizeof(FormSection2106::f2106_l30_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l31_v1) == 405 && sizeof(FormSection2106::f2106_l31_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l31_v2) == 416 && sizeof(FormSection2106::f2106_l31_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l33_v1) == 427 && sizeof(FormSection2106::f2106_l33_v1) == 10);
static_assert(offsetof(FormSection2106, f2106_l33_v2) == 437 && sizeof(FormSection2106::f2106_l33_v2) == 10);
static_assert(offsetof(FormSection2106, f2106_l1) == 447 && sizeof(FormSection2106::f2106_l1) == 11);
static_assert(offsetof(FormSection2106, f2106_l6_a) == 458 && sizeof(FormSection2106::f2106_l6_a) == 11);
static_assert(offsetof(FormSection2106, f2106_l6_b) == 469 && sizeof(FormSection2106::f2106_l6_b) == 11);
static_assert(offsetof(FormSection2106, f2106_l8_a) == 480 && sizeof(FormSection2106::f2106_l8_a) == 11);
static_assert(offsetof(FormSection2106, f2106_l8_b) == 491 && sizeof(FormSection2106::f2106_l8_b) == 11);
static_assert(offsetof(FormSection2106, f2106_l9_b) == 502 && sizeof(FormSection2106::f2106_l9_b) == 11);
static_assert(offsetof(FormSection2106, f2106_l10_a) == 513 && sizeof(FormSection2106::f2106_l10_a) == 11);
static_assert(offsetof(FormSection2106, f2106_l10_b) == 524 && sizeof(FormSection2106::f2106_l10_b) == 11);
static_assert(offsetof(FormSection2106, f2106_l11) == 535 && sizeof(FormSection2106::f2106_l11) == 11);
static_assert(offsetof(FormSection2106, f2106_l15_v1) == 546 && sizeof(FormSection2106::f2106_l15_v1) == 10);
static_assert(offsetof(FormSection2106, f2106_l15_v2) == 556 && sizeof(FormSection2106::f2106_l15_v2) == 10);
static_assert(offsetof(FormSection2106, f2106_l18_v1) == 566 && sizeof(FormSection2106::f2106_l18_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l18_v2) == 577 && sizeof(FormSection2106::f2106_l18_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l22) == 588 && sizeof(FormSection2106::f2106_l22) == 11);
static_assert(offsetof(FormSection2106, f2106_l24c_v1) == 599 && sizeof(FormSection2106::f2106_l24c_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l24c_v2) == 610 && sizeof(FormSection2106::f2106_l24c_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l26_v1) == 621 && sizeof(FormSection2106::f2106_l26_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l26_v2) == 632 && sizeof(FormSection2106::f2106_l26_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l27_v1) == 643 && sizeof(FormSection2106::f2106_l27_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l27_v2) == 654 && sizeof(FormSection2106::f2106_l27_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l28_v1) == 665 && sizeof(FormSection2106::f2106_l28_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l28_v2) == 676 && sizeof(FormSection2106::f2106_l28_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l29_v1) == 687 && sizeof(FormSection2106::f2106_l29_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l29_v2) == 698 && sizeof(FormSection2106::f2106_l29_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l32_v1) == 709 && sizeof(FormSection2106::f2106_l32_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l32_v2) == 720 && sizeof(FormSection2106::f2106_l32_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l34_v1) == 731 && sizeof(FormSection2106::f2106_l34_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l34_v2) == 742 && sizeof(FormSection2106::f2106_l34_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l35_v1) == 753 && sizeof(FormSection2106::f2106_l35_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l35_v2) == 764 && sizeof(FormSection2106::f2106_l35_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l36_v1) == 775 && sizeof(FormSection2106::f2106_l36_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l36_v2) == 786 && sizeof(FormSection2106::f2106_l36_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_l37_v1) == 797 && sizeof(FormSection2106::f2106_l37_v1) == 11);
static_assert(offsetof(FormSection2106, f2106_l37_v2) == 808 && sizeof(FormSection2106::f2106_l37_v2) == 11);
static_assert(offsetof(FormSection2106, f2106_excess_reimbursement) == 819 && sizeof(FormSection2106::f2106_excess_reimbursement) == 11);
inline constexpr std::size_t SECTION_2106_ROWS = 81;
extern const SlotDesc SECTION_2106_TABLE[SECTION_2106_ROWS];
extern const RecordDesc SECTION_2106_DESC;

// Form 2441, child and dependent care expenses: 774 bytes, 54 slots.
inline constexpr std::size_t SECTION_2441_SIZE = 774;
inline constexpr std::size_t SECTION_2441_SLOTS = 54;

struct FormSection2441 {
    char f2441_name[38];                //   0 F2441-0 3/1 w37 in: name as on Form 1040
    char f2441_ssn[12];                 //  38 F2441-0 3/62 w11 in: social security number
    char f2441_l1_p1_name[24];          //  50 F2441-0 13/1 w23 in: line 1 care provider 1: (a) name
    char f2441_l1_p1_address1[21];      //  74 F2441-0 13/28 w20 in: line 1 care provider 1: (b) address, first line
    char f2441_l1_p1_address2[21];      //  95 F2441-0 14/28 w20 in: line 1 care provider 1: (b) address, second line
    char f2441_l1_p1_id[12];            // 116 F2441-0 13/49 w11 in: line 1 care provider 1: (c) SSN or EIN
    char f2441_l1_p2_name[24];          // 128 F2441-0 16/1 w23 in: line 1 care provider 2: (a) name
    char f2441_l1_p2_address1[21];      // 152 F2441-0 16/28 w20 in: line 1 care provider 2: (b) address, first line
    char f2441_l1_p2_address2[21];      // 173 F2441-0 17/28 w20 in: line 1 care provider 2: (b) address, second line
    char f2441_l1_p2_id[12];            // 194 F2441-0 16/49 w11 in: line 1 care provider 2: (c) SSN or EIN
    char f2441_l1_p3_name[24];          // 206 F2441-1 5/1 w23 in: line 1 care provider 3: (a) name
    char f2441_l1_p3_address1[21];      // 230 F2441-1 5/28 w20 in: line 1 care provider 3: (b) address, first line
    char f2441_l1_p3_address2[21];      // 251 F2441-1 6/28 w20 in: line 1 care provider 3: (b) address, second line
    char f2441_l1_p3_id[12];            // 272 F2441-1 5/49 w11 in: line 1 care provider 3: (c) SSN or EIN
    char f2441_l1_p4_name[24];          // 284 F2441-1 8/1 w23 in: line 1 care provider 4: (a) name
    char f2441_l1_p4_address1[21];      // 308 F2441-1 8/28 w20 in: line 1 care provider 4: (b) address, first line
    char f2441_l1_p4_address2[21];      // 329 F2441-1 9/28 w20 in: line 1 care provider 4: (b) address, second line
    char f2441_l1_p4_id[12];            // 350 F2441-1 8/49 w11 in: line 1 care provider 4: (c) SSN or EIN
    char f2441_l1_p5_name[24];          // 362 F2441-1 11/1 w23 in: line 1 care provider 5: (a) name
    char f2441_l1_p5_address1[21];      // 386 F2441-1 11/28 w20 in: line 1 care provider 5: (b) address, first line
    char f2441_l1_p5_address2[21];      // 407 F2441-1 12/28 w20 in: line 1 care provider 5: (b) address, second line
    char f2441_l1_p5_id[12];            // 428 F2441-1 11/49 w11 in: line 1 care provider 5: (c) SSN or EIN
    char f2441_l3[3];                   // 440 F2441-2 2/1 w2 in: line 3: number of qualifying persons
    char f2441_l25_box[2];              // 443 F2441-3 21/1 w1 in: line 25 box: married filing a separate return
    char f2441_l1_p3_amount[11];        // 445 F2441-1 5/66 w10 in: line 1 care provider 3: (d) amount paid
    char f2441_l1_p4_amount[11];        // 456 F2441-1 8/66 w10 in: line 1 care provider 4: (d) amount paid
    char f2441_l1_p5_amount[11];        // 467 F2441-1 11/66 w10 in: line 1 care provider 5: (d) amount paid
    char f2441_l1_p1_amount[11];        // 478 F2441-0 13/66 w10 in: line 1 care provider 1: (d) amount paid
    char f2441_l1_p2_amount[11];        // 489 F2441-0 16/66 w10 in: line 1 care provider 2: (d) amount paid
    char f2441_l4[11];                  // 500 F2441-2 4/1 w10 in: line 4: qualified expenses paid in 1992
    char f2441_l9[11];                  // 511 F2441-2 12/1 w10 in: line 9: your earned income
    char f2441_l10[11];                 // 522 F2441-2 14/1 w10 in: line 10: spouse's earned income
    char f2441_l15_expenses[11];        // 533 F2441-2 21/1 w10 in: line 15: 1991 expenses paid in 1992
    char f2441_l15_agi[11];             // 544 F2441-2 21/44 w10 in: line 15: 1991 adjusted gross income
    char f2441_l17[11];                 // 555 F2441-3 3/1 w10 in: line 17: employer-provided dependent care benefits
    char f2441_l18[11];                 // 566 F2441-3 5/1 w10 in: line 18: amount forfeited
    char f2441_l20[11];                 // 577 F2441-3 9/1 w10 in: line 20: qualified expenses for Part III
    char f2441_l22[11];                 // 588 F2441-3 13/1 w10 in: line 22: your earned income for Part III
    char f2441_l23[11];                 // 599 F2441-3 15/1 w10 in: line 23: spouse's earned income for Part III
    char f2441_l2[11];                  // 610 F2441-1 16/1 w10 calc: line 2: total of column (d)
    char f2441_l5[11];                  // 621 F2441-2 5/1 w10 calc: line 5: limit (2,400 or 4,800)
    char f2441_l6[11];                  // 632 F2441-2 7/1 w10 calc; F2441-3 21/55 w10 calc: line 6 and line 25: excluded benefits
    char f2441_l7[11];                  // 643 F2441-2 8/1 w10 calc: line 7: line 5 less line 6
    char f2441_l8[11];                  // 654 F2441-2 10/1 w10 calc: line 8: smaller of lines 4 and 7
    char f2441_l11[11];                 // 665 F2441-2 16/1 w10 calc: line 11: smallest of lines 8, 9 and 10
    char f2441_l14[11];                 // 676 F2441-2 20/1 w10 calc: line 14: line 11 times line 13
    char f2441_l13[10];                 // 687 F2441-2 18/1 w9 calc: line 13: decimal amount from the table
    char f2441_l15[11];                 // 697 F2441-2 22/1 w10 calc: line 15: credit for 1991 expenses
    char f2441_l16[11];                 // 708 F2441-2 24/1 w10 calc: line 16: total credit
    char f2441_l19[11];                 // 719 F2441-3 7/1 w10 calc: line 19: line 17 less line 18
    char f2441_l21[11];                 // 730 F2441-3 11/1 w10 calc: line 21: smaller of lines 19 and 20
    char f2441_l24[11];                 // 741 F2441-3 17/1 w10 calc: line 24: smaller of lines 22 and 23
    char f2441_l26[11];                 // 752 F2441-3 23/1 w10 calc: line 26: taxable benefits
    char reserved_763[11];              // 763 no page: reserved
};
static_assert(sizeof(FormSection2441) == SECTION_2441_SIZE);
static_assert(offsetof(FormSection2441, f2441_name) == 0 && sizeof(FormSection2441::f2441_name) == 38);
static_assert(offsetof(FormSection2441, f2441_ssn) == 38 && sizeof(FormSection2441::f2441_ssn) == 12);
static_assert(offsetof(FormSection2441, f2441_l1_p1_name) == 50 && sizeof(FormSection2441::f2441_l1_p1_name) == 24);
static_assert(offsetof(FormSection2441, f2441_l1_p1_address1) == 74 && sizeof(FormSection2441::f2441_l1_p1_address1) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p1_address2) == 95 && sizeof(FormSection2441::f2441_l1_p1_address2) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p1_id) == 116 && sizeof(FormSection2441::f2441_l1_p1_id) == 12);
static_assert(offsetof(FormSection2441, f2441_l1_p2_name) == 128 && sizeof(FormSection2441::f2441_l1_p2_name) == 24);
static_assert(offsetof(FormSection2441, f2441_l1_p2_address1) == 152 && sizeof(FormSection2441::f2441_l1_p2_address1) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p2_address2) == 173 && sizeof(FormSection2441::f2441_l1_p2_address2) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p2_id) == 194 && sizeof(FormSection2441::f2441_l1_p2_id) == 12);
static_assert(offsetof(FormSection2441, f2441_l1_p3_name) == 206 && sizeof(FormSection2441::f2441_l1_p3_name) == 24);
static_assert(offsetof(FormSection2441, f2441_l1_p3_address1) == 230 && sizeof(FormSection2441::f2441_l1_p3_address1) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p3_address2) == 251 && sizeof(FormSection2441::f2441_l1_p3_address2) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p3_id) == 272 && sizeof(FormSection2441::f2441_l1_p3_id) == 12);
static_assert(offsetof(FormSection2441, f2441_l1_p4_name) == 284 && sizeof(FormSection2441::f2441_l1_p4_name) == 24);
static_assert(offsetof(FormSection2441, f2441_l1_p4_address1) == 308 && sizeof(FormSection2441::f2441_l1_p4_address1) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p4_address2) == 329 && sizeof(FormSection2441::f2441_l1_p4_address2) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p4_id) == 350 && sizeof(FormSection2441::f2441_l1_p4_id) == 12);
static_assert(offsetof(FormSection2441, f2441_l1_p5_name) == 362 && sizeof(FormSection2441::f2441_l1_p5_name) == 24);
static_assert(offsetof(FormSection2441, f2441_l1_p5_address1) == 386 && sizeof(FormSection2441::f2441_l1_p5_address1) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p5_address2) == 407 && sizeof(FormSection2441::f2441_l1_p5_address2) == 21);
static_assert(offsetof(FormSection2441, f2441_l1_p5_id) == 428 && sizeof(FormSection2441::f2441_l1_p5_id) == 12);
static_assert(offsetof(FormSection2441, f2441_l3) == 440 && sizeof(FormSection2441::f2441_l3) == 3);
static_assert(offsetof(FormSection2441, f2441_l25_box) == 443 && sizeof(FormSection2441::f2441_l25_box) == 2);
static_assert(offsetof(FormSection2441, f2441_l1_p3_amount) == 445 && sizeof(FormSection2441::f2441_l1_p3_amount) == 11);
static_assert(offsetof(FormSection2441, f2441_l1_p4_amount) == 456 && sizeof(FormSection2441::f2441_l1_p4_amount) == 11);
static_assert(offsetof(FormSection2441, f2441_l1_p5_amount) == 467 && sizeof(FormSection2441::f2441_l1_p5_amount) == 11);
static_assert(offsetof(FormSection2441, f2441_l1_p1_amount) == 478 && sizeof(FormSection2441::f2441_l1_p1_amount) == 11);
static_assert(offsetof(FormSection2441, f2441_l1_p2_amount) == 489 && sizeof(FormSection2441::f2441_l1_p2_amount) == 11);
static_assert(offsetof(FormSection2441, f2441_l4) == 500 && sizeof(FormSection2441::f2441_l4) == 11);
static_assert(offsetof(FormSection2441, f2441_l9) == 511 && sizeof(FormSection2441::f2441_l9) == 11);
static_assert(offsetof(FormSection2441, f2441_l10) == 522 && sizeof(FormSection2441::f2441_l10) == 11);
static_assert(offsetof(FormSection2441, f2441_l15_expenses) == 533 && sizeof(FormSection2441::f2441_l15_expenses) == 11);
static_assert(offsetof(FormSection2441, f2441_l15_agi) == 544 && sizeof(FormSection2441::f2441_l15_agi) == 11);
static_assert(offsetof(FormSection2441, f2441_l17) == 555 && sizeof(FormSection2441::f2441_l17) == 11);
static_assert(offsetof(FormSection2441, f2441_l18) == 566 && sizeof(FormSection2441::f2441_l18) == 11);
static_assert(offsetof(FormSection2441, f2441_l20) == 577 && sizeof(FormSection2441::f2441_l20) == 11);
static_assert(offsetof(FormSection2441, f2441_l22) == 588 && sizeof(FormSection2441::f2441_l22) == 11);
static_assert(offsetof(FormSection2441, f2441_l23) == 599 && sizeof(FormSection2441::f2441_l23) == 11);
static_assert(offsetof(FormSection2441, f2441_l2) == 610 && sizeof(FormSection2441::f2441_l2) == 11);
static_assert(offsetof(FormSection2441, f2441_l5) == 621 && sizeof(FormSection2441::f2441_l5) == 11);
static_assert(offsetof(FormSection2441, f2441_l6) == 632 && sizeof(FormSection2441::f2441_l6) == 11);
static_assert(offsetof(FormSection2441, f2441_l7) == 643 && sizeof(FormSection2441::f2441_l7) == 11);
static_assert(offsetof(FormSection2441, f2441_l8) == 654 && sizeof(FormSection2441::f2441_l8) == 11);
static_assert(offsetof(FormSection2441, f2441_l11) == 665 && sizeof(FormSection2441::f2441_l11) == 11);
static_assert(offsetof(FormSection2441, f2441_l14) == 676 && sizeof(FormSection2441::f2441_l14) == 11);
static_assert(offsetof(FormSection2441, f2441_l13) == 687 && sizeof(FormSection2441::f2441_l13) == 10);
static_assert(offsetof(FormSection2441, f2441_l15) == 697 && sizeof(FormSection2441::f2441_l15) == 11);
static_assert(offsetof(FormSection2441, f2441_l16) == 708 && sizeof(FormSection2441::f2441_l16) == 11);
static_assert(offsetof(FormSection2441, f2441_l19) == 719 && sizeof(FormSection2441::f2441_l19) == 11);
static_assert(offsetof(FormSection2441, f2441_l21) == 730 && sizeof(FormSection2441::f2441_l21) == 11);
static_assert(offsetof(FormSection2441, f2441_l24) == 741 && sizeof(FormSection2441::f2441_l24) == 11);
static_assert(offsetof(FormSection2441, f2441_l26) == 752 && sizeof(FormSection2441::f2441_l26) == 11);
static_assert(offsetof(FormSection2441, reserved_763) == 763 && sizeof(FormSection2441::reserved_763) == 11);
inline constexpr std::size_t SECTION_2441_ROWS = 54;
extern const SlotDesc SECTION_2441_TABLE[SECTION_2441_ROWS];
extern const RecordDesc SECTION_2441_DESC;

// Form 3903, moving expenses: 269 bytes, 26 slots.
inline constexpr std::size_t SECTION_3903_SIZE = 269;
inline constexpr std::size_t SECTION_3903_SLOTS = 26;

struct FormSection3903 {
    char f3903_name[38];                //   0 F3903-0 2/1 w37 in: name as on Form 1040
    char f3903_ssn[12];                 //  38 F3903-0 2/61 w11 in: social security number
    char f3903_l14a_box[2];             //  50 F3903-1 15/1 w1 in: line 14a box: selling or exchanging the old home
    char f3903_l14b_box[2];             //  52 F3903-1 17/1 w1 in: line 14b box: settling an unexpired lease
    char f3903_l15a_box[2];             //  54 F3903-1 19/1 w1 in: line 15a box: buying the new home
    char f3903_l15b_box[2];             //  56 F3903-1 21/1 w1 in: line 15b box: getting a new lease
    char f3903_part2_box[2];            //  58 F3903-2 7/1 w1 in: Part II box: married filing separately and living with a spouse who also started work
    char f3903_l1[11];                  //  60 F3903-0 4/1 w10 in: line 1: miles from the old home to the new workplace
    char f3903_l2[11];                  //  71 F3903-0 6/1 w10 in: line 2: miles from the old home to the old workplace
    char f3903_l4[11];                  //  82 F3903-0 17/1 w10 in: line 4: transportation and storage of household goods
    char f3903_l5[11];                  //  93 F3903-0 20/1 w10 in: line 5: travel and lodging
    char f3903_l6[11];                  // 104 F3903-0 21/1 w10 in: line 6: meals
    char f3903_l9[11];                  // 115 F3903-1 4/1 w10 in: line 9: pre-move travel and lodging
    char f3903_l10[11];                 // 126 F3903-1 6/1 w10 in: line 10: temporary quarters
    char f3903_l11[11];                 // 137 F3903-1 8/1 w10 in: line 11: meals while househunting and in temporary quarters
    char f3903_l14[11];                 // 148 F3903-1 17/11 w10 in: line 14: qualified real estate expenses of the old home
    char f3903_l15[11];                 // 159 F3903-1 21/11 w10 in: line 15: qualified real estate expenses of the new home
    char f3903_l3[11];                  // 170 F3903-0 8/1 w10 calc: line 3: line 1 less line 2, not below 0
    char f3903_l7[11];                  // 181 F3903-0 22/1 w10 calc: line 7: 80% of line 6
    char f3903_l8[11];                  // 192 F3903-0 23/1 w10 calc: line 8: lines 5 and 7
    char f3903_l12[11];                 // 203 F3903-1 9/1 w10 calc: line 12: 80% of line 11
    char f3903_l13[11];                 // 214 F3903-1 11/1 w10 calc: line 13: lines 9, 10 and 12
    char f3903_l16[11];                 // 225 F3903-2 12/1 w10 calc: line 16: smaller of line 13 and the limit
    char f3903_l17[11];                 // 236 F3903-2 14/1 w10 calc: line 17: lines 14, 15 and 16
    char f3903_l18[11];                 // 247 F3903-2 16/1 w10 calc: line 18: smaller of line 17 and the limit
    char f3903_l19[11];                 // 258 F3903-2 18/1 w10 calc: line 19: moving expense deduction
};
static_assert(sizeof(FormSection3903) == SECTION_3903_SIZE);
static_assert(offsetof(FormSection3903, f3903_name) == 0 && sizeof(FormSection3903::f3903_name) == 38);
static_assert(offsetof(FormSection3903, f3903_ssn) == 38 && sizeof(FormSection3903::f3903_ssn) == 12);
static_assert(offsetof(FormSection3903, f3903_l14a_box) == 50 && sizeof(FormSection3903::f3903_l14a_box) == 2);
static_assert(offsetof(FormSection3903, f3903_l14b_box) == 52 && sizeof(FormSection3903::f3903_l14b_box) == 2);
static_assert(offsetof(FormSection3903, f3903_l15a_box) == 54 && sizeof(FormSection3903::f3903_l15a_box) == 2);
static_assert(offsetof(FormSection3903, f3903_l15b_box) == 56 && sizeof(FormSection3903::f3903_l15b_box) == 2);
static_assert(offsetof(FormSection3903, f3903_part2_box) == 58 && sizeof(FormSection3903::f3903_part2_box) == 2);
static_assert(offsetof(FormSection3903, f3903_l1) == 60 && sizeof(FormSection3903::f3903_l1) == 11);
static_assert(offsetof(FormSection3903, f3903_l2) == 71 && sizeof(FormSection3903::f3903_l2) == 11);
static_assert(offsetof(FormSection3903, f3903_l4) == 82 && sizeof(FormSection3903::f3903_l4) == 11);
static_assert(offsetof(FormSection3903, f3903_l5) == 93 && sizeof(FormSection3903::f3903_l5) == 11);
static_assert(offsetof(FormSection3903, f3903_l6) == 104 && sizeof(FormSection3903::f3903_l6) == 11);
static_assert(offsetof(FormSection3903, f3903_l9) == 115 && sizeof(FormSection3903::f3903_l9) == 11);
static_assert(offsetof(FormSection3903, f3903_l10) == 126 && sizeof(FormSection3903::f3903_l10) == 11);
static_assert(offsetof(FormSection3903, f3903_l11) == 137 && sizeof(FormSection3903::f3903_l11) == 11);
static_assert(offsetof(FormSection3903, f3903_l14) == 148 && sizeof(FormSection3903::f3903_l14) == 11);
static_assert(offsetof(FormSection3903, f3903_l15) == 159 && sizeof(FormSection3903::f3903_l15) == 11);
static_assert(offsetof(FormSection3903, f3903_l3) == 170 && sizeof(FormSection3903::f3903_l3) == 11);
static_assert(offsetof(FormSection3903, f3903_l7) == 181 && sizeof(FormSection3903::f3903_l7) == 11);
static_assert(offsetof(FormSection3903, f3903_l8) == 192 && sizeof(FormSection3903::f3903_l8) == 11);
static_assert(offsetof(FormSection3903, f3903_l12) == 203 && sizeof(FormSection3903::f3903_l12) == 11);
static_assert(offsetof(FormSection3903, f3903_l13) == 214 && sizeof(FormSection3903::f3903_l13) == 11);
static_assert(offsetof(FormSection3903, f3903_l16) == 225 && sizeof(FormSection3903::f3903_l16) == 11);
static_assert(offsetof(FormSection3903, f3903_l17) == 236 && sizeof(FormSection3903::f3903_l17) == 11);
static_assert(offsetof(FormSection3903, f3903_l18) == 247 && sizeof(FormSection3903::f3903_l18) == 11);
static_assert(offsetof(FormSection3903, f3903_l19) == 258 && sizeof(FormSection3903::f3903_l19) == 11);
inline constexpr std::size_t SECTION_3903_ROWS = 26;
extern const SlotDesc SECTION_3903_TABLE[SECTION_3903_ROWS];
extern const RecordDesc SECTION_3903_DESC;

// Form 4684 Section A, casualties and thefts of personal-use property: 726 bytes, 60 slots.
inline constexpr std::size_t SECTION_4684_SIZE = 726;
inline constexpr std::size_t SECTION_4684_SLOTS = 60;

struct FormSection4684 {
    char f4684_name[38];                //   0 F4684-0 2/1 w37 in: name on the return
    char f4684_id[12];                  //  38 F4684-0 2/59 w11 in: identifying number
    char f4684_l1_a_desc[47];           //  50 F4684-0 16/1 w46 in: line 1 property A: description, location and purchase date
    char f4684_a_st[2];                 //  97 F4684-0 16/67 w1 in: property A: short-term box (ST)
    char f4684_a_lt[2];                 //  99 F4684-0 16/73 w1 in: property A: long-term box (LT)
    char f4684_l1_b_desc[47];           // 101 F4684-0 18/1 w46 in: line 1 property B: description, location and purchase date
    char f4684_b_st[2];                 // 148 F4684-0 18/67 w1 in: property B: short-term box (ST)
    char f4684_b_lt[2];                 // 150 F4684-0 18/73 w1 in: property B: long-term box (LT)
    char f4684_l1_c_desc[47];           // 152 F4684-0 20/1 w46 in: line 1 property C: description, location and purchase date
    char f4684_c_st[2];                 // 199 F4684-0 20/67 w1 in: property C: short-term box (ST)
    char f4684_c_lt[2];                 // 201 F4684-0 20/73 w1 in: property C: long-term box (LT)
    char f4684_l1_d_desc[47];           // 203 F4684-0 22/1 w46 in: line 1 property D: description, location and purchase date
    char f4684_d_st[2];                 // 250 F4684-0 22/67 w1 in: property D: short-term box (ST)
    char f4684_d_lt[2];                 // 252 F4684-0 22/73 w1 in: property D: long-term box (LT)
    char reserved_254[2];               // 254 no page: reserved
    char reserved_256[2];               // 256 no page: reserved
    char reserved_258[2];               // 258 no page: reserved
    char reserved_260[2];               // 260 no page: reserved
    char reserved_262[2];               // 262 no page: reserved
    char f4684_l2_a[11];                // 264 F4684-1 4/1 w10 in: line 2: cost or other basis, property A
    char f4684_l3_a[11];                // 275 F4684-1 6/1 w10 in: line 3: insurance or other reimbursement, property A
    char f4684_l5_a[11];                // 286 F4684-1 10/1 w10 in: line 5: fair market value before, property A
    char f4684_l6_a[11];                // 297 F4684-1 12/1 w10 in: line 6: fair market value after, property A
    char f4684_l2_b[11];                // 308 F4684-1 4/43 w10 in: line 2: cost or other basis, property B
    char f4684_l3_b[11];                // 319 F4684-1 6/43 w10 in: line 3: insurance or other reimbursement, property B
    char f4684_l5_b[11];                // 330 F4684-1 10/43 w10 in: line 5: fair market value before, property B
    char f4684_l6_b[11];                // 341 F4684-1 12/43 w10 in: line 6: fair market value after, property B
    char f4684_l2_c[11];                // 352 F4684-1 4/54 w10 in: line 2: cost or other basis, property C
    char f4684_l3_c[11];                // 363 F4684-1 6/54 w10 in: line 3: insurance or other reimbursement, property C
    char f4684_l5_c[11];                // 374 F4684-1 10/54 w10 in: line 5: fair market value before, property C
    char f4684_l6_c[11];                // 385 F4684-1 12/54 w10 in: line 6: fair market value after, property C
    char f4684_l2_d[11];                // 396 F4684-1 4/65 w10 in: line 2: cost or other basis, property D
    char f4684_l3_d[11];                // 407 F4684-1 6/65 w10 in: line 3: insurance or other reimbursement, property D
    char f4684_l5_d[11];                // 418 F4684-1 10/65 w10 in: line 5: fair market value before, property D
    char f4684_l6_d[11];                // 429 F4684-1 12/65 w10 in: line 6: fair market value after, property D
    char f4684_l4_a[11];                // 440 F4684-1 8/1 w10 calc: line 4: gain, property A
    char f4684_l4_b[11];                // 451 F4684-1 8/43 w10 calc: line 4: gain, property B
    char f4684_l4_c[11];                // 462 F4684-1 8/54 w10 calc: line 4: gain, property C
    char f4684_l4_d[11];                // 473 F4684-1 8/65 w10 calc: line 4: gain, property D
    char f4684_l7_a[11];                // 484 F4684-1 14/1 w10 calc: line 7: line 5 less line 6, property A
    char f4684_l7_b[11];                // 495 F4684-1 14/43 w10 calc: line 7: line 5 less line 6, property B
    char f4684_l7_c[11];                // 506 F4684-1 14/54 w10 calc: line 7: line 5 less line 6, property C
    char f4684_l7_d[11];                // 517 F4684-1 14/65 w10 calc: line 7: line 5 less line 6, property D
    char f4684_l8_a[11];                // 528 F4684-1 16/1 w10 calc: line 8: smaller of lines 2 and 7, property A
    char f4684_l8_b[11];                // 539 F4684-1 16/43 w10 calc: line 8: smaller of lines 2 and 7, property B
    char f4684_l8_c[11];                // 550 F4684-1 16/54 w10 calc: line 8: smaller of lines 2 and 7, property C
    char f4684_l8_d[11];                // 561 F4684-1 16/65 w10 calc: line 8: smaller of lines 2 and 7, property D
    char f4684_l9_a[11];                // 572 F4684-1 18/1 w10 calc: line 9: line 8 less line 3, property A
    char f4684_l9_b[11];                // 583 F4684-1 18/43 w10 calc: line 9: line 8 less line 3, property B
    char f4684_l9_c[11];                // 594 F4684-1 18/54 w10 calc: line 9: line 8 less line 3, property C
    char f4684_l9_d[11];                // 605 F4684-1 18/65 w10 calc: line 9: line 8 less line 3, property D
    char f4684_l10[11];                 // 616 F4684-1 20/1 w10 calc: line 10: casualty or theft loss
    char unused_627[11];                // 627 no page: bytes that nothing uses (no slot)
    char f4684_l11[11];                 // 638 F4684-1 22/1 w10 calc: line 11: smaller of line 10 and $100
    char f4684_l12[11];                 // 649 F4684-1 24/1 w10 calc: line 12: line 10 less line 11
    char f4684_l13[11];                 // 660 F4684-2 5/1 w10 calc: line 13: line 12 amounts
    char f4684_l14[11];                 // 671 F4684-2 7/1 w10 calc: line 14: line 4 amounts
    char f4684_l15[11];                 // 682 F4684-2 11/1 w10 calc: line 15: gain when line 14 exceeds line 13
    char f4684_l16[11];                 // 693 F4684-2 13/1 w10 calc: line 16: line 13 less line 14, not below 0
    char f4684_l17[11];                 // 704 F4684-2 15/1 w10 calc: line 17: 10% of adjusted gross income
    char f4684_l18[11];                 // 715 F4684-2 17/1 w10 calc: line 18: loss
};
static_assert(sizeof(FormSection4684) == SECTION_4684_SIZE);
static_assert(offsetof(FormSection4684, f4684_name) == 0 && sizeof(FormSection4684::f4684_name) == 38);
static_assert(offsetof(FormSection4684, f4684_id) == 38 && sizeof(FormSection4684::f4684_id) == 12);
static_assert(offsetof(FormSection4684, f4684_l1_a_desc) == 50 && sizeof(FormSection4684::f4684_l1_a_desc) == 47);
static_assert(offsetof(FormSection4684, f4684_a_st) == 97 && sizeof(FormSection4684::f4684_a_st) == 2);
static_assert(offsetof(FormSection4684, f4684_a_lt) == 99 && sizeof(FormSection4684::f4684_a_lt) == 2);
static_assert(offsetof(FormSection4684, f4684_l1_b_desc) == 101 && sizeof(FormSection4684::f4684_l1_b_desc) == 47);
static_assert(offsetof(FormSection4684, f4684_b_st) == 148 && sizeof(FormSection4684::f4684_b_st) == 2);
static_assert(offsetof(FormSection4684, f4684_b_lt) == 150 && sizeof(FormSection4684::f4684_b_lt) == 2);
static_assert(offsetof(FormSection4684, f4684_l1_c_desc) == 152 && sizeof(FormSection4684::f4684_l1_c_desc) == 47);
static_assert(offsetof(FormSection4684, f4684_c_st) == 199 && sizeof(FormSection4684::f4684_c_st) == 2);
static_assert(offsetof(FormSection4684, f4684_c_lt) == 201 && sizeof(FormSection4684::f4684_c_lt) == 2);
static_assert(offsetof(FormSection4684, f4684_l1_d_desc) == 203 && sizeof(FormSection4684::f4684_l1_d_desc) == 47);
static_assert(offsetof(FormSection4684, f4684_d_st) == 250 && sizeof(FormSection4684::f4684_d_st) == 2);
static_assert(offsetof(FormSection4684, f4684_d_lt) == 252 && sizeof(FormSection4684::f4684_d_lt) == 2);
static_assert(offsetof(FormSection4684, reserved_254) == 254 && sizeof(FormSection4684::reserved_254) == 2);
static_assert(offsetof(FormSection4684, reserved_256) == 256 && sizeof(FormSection4684::reserved_256) == 2);
static_assert(offsetof(FormSection4684, reserved_258) == 258 && sizeof(FormSection4684::reserved_258) == 2);
static_assert(offsetof(FormSection4684, reserved_260) == 260 && sizeof(FormSection4684::reserved_260) == 2);
static_assert(offsetof(FormSection4684, reserved_262) == 262 && sizeof(FormSection4684::reserved_262) == 2);
static_assert(offsetof(FormSection4684, f4684_l2_a) == 264 && sizeof(FormSection4684::f4684_l2_a) == 11);
static_assert(offsetof(FormSection4684, f4684_l3_a) == 275 && sizeof(FormSection4684::f4684_l3_a) == 11);
static_assert(offsetof(FormSection4684, f4684_l5_a) == 286 && sizeof(FormSection4684::f4684_l5_a) == 11);
static_assert(offsetof(FormSection4684, f4684_l6_a) == 297 && sizeof(FormSection4684::f4684_l6_a) == 11);
static_assert(offsetof(FormSection4684, f4684_l2_b) == 308 && sizeof(FormSection4684::f4684_l2_b) == 11);
static_assert(offsetof(FormSection4684, f4684_l3_b) == 319 && sizeof(FormSection4684::f4684_l3_b) == 11);
static_assert(offsetof(FormSection4684, f4684_l5_b) == 330 && sizeof(FormSection4684::f4684_l5_b) == 11);
static_assert(offsetof(FormSection4684, f4684_l6_b) == 341 && sizeof(FormSection4684::f4684_l6_b) == 11);
static_assert(offsetof(FormSection4684, f4684_l2_c) == 352 && sizeof(FormSection4684::f4684_l2_c) == 11);
static_assert(offsetof(FormSection4684, f4684_l3_c) == 363 && sizeof(FormSection4684::f4684_l3_c) == 11);
static_assert(offsetof(FormSection4684, f4684_l5_c) == 374 && sizeof(FormSection4684::f4684_l5_c) == 11);
static_assert(offsetof(FormSection4684, f4684_l6_c) == 385 && sizeof(FormSection4684::f4684_l6_c) == 11);
static_assert(offsetof(FormSection4684, f4684_l2_d) == 396 && sizeof(FormSection4684::f4684_l2_d) == 11);
static_assert(offsetof(FormSection4684, f4684_l3_d) == 407 && sizeof(FormSection4684::f4684_l3_d) == 11);
static_assert(offsetof(FormSection4684, f4684_l5_d) == 418 && sizeof(FormSection4684::f4684_l5_d) == 11);
static_assert(offsetof(FormSection4684, f4684_l6_d) == 429 && sizeof(FormSection4684::f4684_l6_d) == 11);
static_assert(offsetof(FormSection4684, f4684_l4_a) == 440 && sizeof(FormSection4684::f4684_l4_a) == 11);
static_assert(offsetof(FormSection4684, f4684_l4_b) == 451 && sizeof(FormSection4684::f4684_l4_b) == 11);
static_assert(offsetof(FormSection4684, f4684_l4_c) == 462 && sizeof(FormSection4684::f4684_l4_c) == 11);
static_assert(offsetof(FormSection4684, f4684_l4_d) == 473 && sizeof(FormSection4684::f4684_l4_d) == 11);
static_assert(offsetof(FormSection4684, f4684_l7_a) == 484 && sizeof(FormSection4684::f4684_l7_a) == 11);
static_assert(offsetof(FormSection4684, f4684_l7_b) == 495 && sizeof(FormSection4684::f4684_l7_b) == 11);
static_assert(offsetof(FormSection4684, f4684_l7_c) == 506 && sizeof(FormSection4684::f4684_l7_c) == 11);
static_assert(offsetof(FormSection4684, f4684_l7_d) == 517 && sizeof(FormSection4684::f4684_l7_d) == 11);
static_assert(offsetof(FormSection4684, f4684_l8_a) == 528 && sizeof(FormSection4684::f4684_l8_a) == 11);
static_assert(offsetof(FormSection4684, f4684_l8_b) == 539 && sizeof(FormSection4684::f4684_l8_b) == 11);
static_assert(offsetof(FormSection4684, f4684_l8_c) == 550 && sizeof(FormSection4684::f4684_l8_c) == 11);
static_assert(offsetof(FormSection4684, f4684_l8_d) == 561 && sizeof(FormSection4684::f4684_l8_d) == 11);
static_assert(offsetof(FormSection4684, f4684_l9_a) == 572 && sizeof(FormSection4684::f4684_l9_a) == 11);
static_assert(offsetof(FormSection4684, f4684_l9_b) == 583 && sizeof(FormSection4684::f4684_l9_b) == 11);
static_assert(offsetof(FormSection4684, f4684_l9_c) == 594 && sizeof(FormSection4684::f4684_l9_c) == 11);
static_assert(offsetof(FormSection4684, f4684_l9_d) == 605 && sizeof(FormSection4684::f4684_l9_d) == 11);
static_assert(offsetof(FormSection4684, f4684_l10) == 616 && sizeof(FormSection4684::f4684_l10) == 11);
static_assert(offsetof(FormSection4684, unused_627) == 627 && sizeof(FormSection4684::unused_627) == 11);
static_assert(offsetof(FormSection4684, f4684_l11) == 638 && sizeof(FormSection4684::f4684_l11) == 11);
static_assert(offsetof(FormSection4684, f4684_l12) == 649 && sizeof(FormSection4684::f4684_l12) == 11);
static_assert(offsetof(FormSection4684, f4684_l13) == 660 && sizeof(FormSection4684::f4684_l13) == 11);
static_assert(offsetof(FormSection4684, f4684_l14) == 671 && sizeof(FormSection4684::f4684_l14) == 11);
static_assert(offsetof(FormSection4684, f4684_l15) == 682 && sizeof(FormSection4684::f4684_l15) == 11);
static_assert(offsetof(FormSection4684, f4684_l16) == 693 && sizeof(FormSection4684::f4684_l16) == 11);
static_assert(offsetof(FormSection4684, f4684_l17) == 704 && sizeof(FormSection4684::f4684_l17) == 11);
static_assert(offsetof(FormSection4684, f4684_l18) == 715 && sizeof(FormSection4684::f4684_l18) == 11);
inline constexpr std::size_t SECTION_4684_ROWS = 61;
extern const SlotDesc SECTION_4684_TABLE[SECTION_4684_ROWS];
extern const RecordDesc SECTION_4684_DESC;
// The program's sections (static data, all zero at start).
extern FormSection2106 form_section_2106;
extern FormSection2441 form_section_2441;
extern FormSection3903 form_section_3903;
extern FormSection4684 form_section_4684;
