// The schedule parts of the schedules program: Schedules C, D and E, each one record of text
// slots stored byte for byte in its own file (schc.x, schd.x, sche.x) and copied whole into
// saved returns and prt.tmp. Slot conventions and naming as in return_block.h, prefixed
// sc_, sd_, se_ by schedule. Rows and property columns are arrays: sd_l1a[0..6] are the
// transactions of line 1a, se_amounts.l3[0..2] line 3 of properties A to C, se_groups[0..2]
// the three extra property groups that no page shows. A slot's descriptor name is its member
// expression, e.g. "sd_l1a[2].price" or "se_groups[1].amounts.l18[3][2]".
// unused_<offset> runs are bytes that no slot uses; they are kept as read.
#pragma once

#include <cstddef>

#include "records/slot_desc.h"

inline constexpr std::size_t SCH_PART_C_SIZE = 830;
inline constexpr std::size_t SCH_PART_D_SIZE = 2261;
inline constexpr std::size_t SCH_PART_E_SIZE = 5331;
inline constexpr std::size_t SCH_D_ROW_SIZE = 52;

// transaction row of lines 1a, 1d, 9a, 9d (52 bytes).
// clang-format off
#define SLOTS_SchDRow(SLOT, SLOT_ARRAY, SLOT_ARRAY2, SLOT_REC, SLOT_RECS, C) \
    SLOT(C, kind, 0, 12, SLOT_TEXT)      /* (a) kind of property */ \
    SLOT(C, acquired, 12, 9, SLOT_DATE)  /* (b) date acquired */ \
    SLOT(C, sold, 21, 9, SLOT_DATE)      /* (c) date sold */ \
    SLOT(C, price, 30, 11, SLOT_AMOUNT)  /* (d) sales price */ \
    SLOT(C, basis, 41, 11, SLOT_AMOUNT)  /* (e) cost or other basis */
// clang-format on
struct SchDRow {
  SLOT_LIST(SLOTS_SchDRow, SLOT_MEMBER_IN, )
};
static_assert(sizeof(SchDRow) == 52);
SLOT_SUB_CHECKS(SchDRow, SLOTS_SchDRow)

// Schedule C, profit or loss from business.
// clang-format off
#define SLOTS_SchPartC(SLOT, ...) \
    SLOT(sc_a_business, 0, 16, SLOT_TEXT)             /* in: A principal business or profession */ \
    SLOT(sc_b_code, 16, 5, SLOT_TEXT)                 /* in: B business code */ \
    SLOT(sc_c_name, 21, 22, SLOT_TEXT)                /* in: C business name */ \
    SLOT(sc_d_ein, 43, 10, SLOT_TEXT)                 /* in: D employer ID number */ \
    SLOT(sc_e_address, 53, 51, SLOT_TEXT)             /* in: E business address */ \
    SLOT(sc_l27a_desc1, 104, 25, SLOT_TEXT)           /* in: line 27a other expense 1, description */ \
    SLOT(sc_l27a_desc2, 129, 25, SLOT_TEXT)           /* in: line 27a other expense 2, description */ \
    SLOT(sc_l27a_desc3, 154, 25, SLOT_TEXT)           /* in: line 27a other expense 3, description */ \
    SLOT(sc_l27a_desc4, 179, 25, SLOT_TEXT)           /* in: line 27a other expense 4, description */ \
    SLOT(sc_first_name, 204, 19, SLOT_TEXT)           /* in: first name as on Form 1040 */ \
    SLOT(sc_last_name, 223, 19, SLOT_TEXT)            /* in: last name as on Form 1040 */ \
    SLOT(sc_ssn, 242, 12, SLOT_TEXT)                  /* in: social security number */ \
    SLOT(sc_f_cash, 254, 2, SLOT_BOX)                 /* in: F accounting method (1) cash */ \
    SLOT(sc_f_accrual, 256, 2, SLOT_BOX)              /* in: F accounting method (2) accrual */ \
    SLOT(sc_f_other, 258, 2, SLOT_BOX)                /* in: F accounting method (3) other */ \
    SLOT(sc_g_cost, 260, 2, SLOT_BOX)                 /* in: G inventory valuation (1) cost */ \
    SLOT(sc_g_lower, 262, 2, SLOT_BOX)                /* in: G inventory valuation (2) lower of cost or market */ \
    SLOT(sc_j_yes, 264, 2, SLOT_BOX)                  /* in: J in operation at the end of 1992: yes */ \
    SLOT(sc_j_no, 266, 2, SLOT_BOX)                   /* in: J in operation at the end of 1992: no */ \
    SLOT(sc_k_months, 268, 3, SLOT_NUMBER)            /* in: K months in operation in 1992 */ \
    SLOT(sc_g_na, 271, 2, SLOT_BOX)                   /* in: G inventory valuation (4) does not apply */ \
    SLOT(sc_h_yes, 273, 2, SLOT_BOX)                  /* in: H change in valuation method: yes */ \
    SLOT(sc_h_no, 275, 2, SLOT_BOX)                   /* in: H change in valuation method: no */ \
    SLOT(sc_i_yes, 277, 2, SLOT_BOX)                  /* in: I material participation: yes */ \
    SLOT(sc_i_no, 279, 2, SLOT_BOX)                   /* in: I material participation: no */ \
    SLOT(sc_l_first, 281, 2, SLOT_BOX)                /* in: L first Schedule C filed for this business */ \
    SLOT(sc_g_other, 283, 2, SLOT_BOX)                /* in: G inventory valuation (3) other */ \
    SLOT(sc_l32a, 285, 2, SLOT_BOX)                   /* in: line 32a all investment at risk */ \
    SLOT(sc_l32b, 287, 2, SLOT_BOX)                   /* in: line 32b some investment not at risk */ \
    SLOT(sc_l1_statutory, 289, 2, SLOT_BOX)           /* in: line 1 statutory employee box */ \
    SLOT(sc_l1, 291, 11, SLOT_AMOUNT)                 /* in: line 1 gross receipts or sales */ \
    SLOT(sc_l2, 302, 11, SLOT_AMOUNT)                 /* in: line 2 returns and allowances */ \
    SLOT(sc_l6, 313, 11, SLOT_AMOUNT)                 /* in: line 6 other income */ \
    SLOT(sc_l8, 324, 11, SLOT_AMOUNT)                 /* in: line 8 advertising */ \
    SLOT(sc_l21, 335, 11, SLOT_AMOUNT)                /* in: line 21 repairs and maintenance */ \
    SLOT(sc_l9, 346, 11, SLOT_AMOUNT)                 /* in: line 9 bad debts */ \
    SLOT(sc_l22, 357, 11, SLOT_AMOUNT)                /* in: line 22 supplies */ \
    SLOT(sc_l23, 368, 11, SLOT_AMOUNT)                /* in: line 23 taxes and licenses */ \
    SLOT(sc_l10, 379, 11, SLOT_AMOUNT)                /* in: line 10 car and truck expenses */ \
    SLOT(sc_l11, 390, 11, SLOT_AMOUNT)                /* in: line 11 commissions and fees */ \
    SLOT(sc_l24a, 401, 11, SLOT_AMOUNT)               /* in: line 24a travel */ \
    SLOT(sc_l12, 412, 11, SLOT_AMOUNT)                /* in: line 12 depletion */ \
    SLOT(sc_l13, 423, 11, SLOT_AMOUNT)                /* in: line 13 depreciation and section 179 deduction */ \
    SLOT(sc_l24b, 434, 11, SLOT_AMOUNT)               /* in: line 24b meals and entertainment */ \
    SLOT(sc_l14, 445, 11, SLOT_AMOUNT)                /* in: line 14 employee benefit programs */ \
    SLOT(sc_l15, 456, 11, SLOT_AMOUNT)                /* in: line 15 insurance (other than health) */ \
    SLOT(sc_l25, 467, 11, SLOT_AMOUNT)                /* in: line 25 utilities */ \
    SLOT(sc_l16a, 478, 11, SLOT_AMOUNT)               /* in: line 16a mortgage interest */ \
    SLOT(sc_l26, 489, 11, SLOT_AMOUNT)                /* in: line 26 wages */ \
    SLOT(sc_l16b, 500, 11, SLOT_AMOUNT)               /* in: line 16b other interest */ \
    SLOT(unused_511, 511, 11, SLOT_UNUSED)            /* bytes that no slot uses */ \
    SLOT(sc_l19, 522, 11, SLOT_AMOUNT)                /* in: line 19 pension and profit-sharing plans */ \
    SLOT(sc_l17, 533, 11, SLOT_AMOUNT)                /* in: line 17 legal and professional services */ \
    SLOT(sc_l18, 544, 11, SLOT_AMOUNT)                /* in: line 18 office expense */ \
    SLOT(sc_l27a_amount1, 555, 11, SLOT_AMOUNT)       /* in: line 27a other expense 1, amount */ \
    SLOT(sc_l27a_amount2, 566, 11, SLOT_AMOUNT)       /* in: line 27a other expense 2, amount */ \
    SLOT(sc_l27a_amount3, 577, 11, SLOT_AMOUNT)       /* in: line 27a other expense 3, amount */ \
    SLOT(sc_l27a_amount4, 588, 11, SLOT_AMOUNT)       /* in: line 27a other expense 4, amount */ \
    SLOT(sc_l20a, 599, 11, SLOT_AMOUNT)               /* in: line 20a rent or lease of machinery and equipment */ \
    SLOT(sc_l20b, 610, 11, SLOT_AMOUNT)               /* in: line 20b rent or lease of other business property */ \
    SLOT(sc_l30, 621, 11, SLOT_AMOUNT)                /* in: line 30 expenses for business use of home */ \
    SLOT(sc_l33, 632, 11, SLOT_AMOUNT)                /* in: line 33 inventory at beginning of year */ \
    SLOT(sc_l34, 643, 11, SLOT_AMOUNT)                /* in: line 34 purchases */ \
    SLOT(sc_l35, 654, 11, SLOT_AMOUNT)                /* in: line 35 cost of labor */ \
    SLOT(sc_l36, 665, 11, SLOT_AMOUNT)                /* in: line 36 materials and supplies */ \
    SLOT(sc_l37, 676, 11, SLOT_AMOUNT)                /* in: line 37 other costs */ \
    SLOT(sc_l39, 687, 11, SLOT_AMOUNT)                /* in: line 39 inventory at end of year */ \
    SLOT(sc_l38, 698, 11, SLOT_AMOUNT)                /* calc: line 38 lines 33 to 37 */ \
    SLOT(sc_l40, 709, 11, SLOT_AMOUNT)                /* calc: line 40 cost of goods sold, also line 4 */ \
    SLOT(sc_l3, 720, 11, SLOT_AMOUNT)                 /* calc: line 3 */ \
    SLOT(sc_l5, 731, 11, SLOT_AMOUNT)                 /* calc: line 5 gross profit */ \
    SLOT(sc_l7, 742, 11, SLOT_AMOUNT)                 /* calc: line 7 gross income */ \
    SLOT(sc_l24c, 753, 11, SLOT_AMOUNT)               /* calc: line 24c 20% of line 24b */ \
    SLOT(sc_l24d, 764, 11, SLOT_AMOUNT)               /* calc: line 24d */ \
    SLOT(sc_l27b, 775, 11, SLOT_AMOUNT)               /* calc: line 27b total other expenses */ \
    SLOT(sc_l28, 786, 11, SLOT_AMOUNT)                /* calc: line 28 total expenses */ \
    SLOT(sc_l29, 797, 11, SLOT_AMOUNT)                /* calc: line 29 tentative profit or loss */ \
    SLOT(sc_l31, 808, 11, SLOT_AMOUNT)                /* calc: line 31 net profit or loss */ \
    SLOT(sc_cash_expenditures, 819, 11, SLOT_AMOUNT)  /* actual cash expenditures (report only, not printed) */
// clang-format on
struct SchPartC {
  SLOT_LIST(SLOTS_SchPartC, SLOT_MEMBER, )
};
static_assert(sizeof(SchPartC) == 830);
SLOT_CHECKS(SchPartC, SLOTS_SchPartC)

// Schedule D, capital gains and losses.
// clang-format off
#define SLOTS_SchPartD(SLOT, SLOT_ARRAY, SLOT_ARRAY2, SLOT_REC, SLOT_RECS, ...) \
    SLOT(sd_l15, 0, 11, SLOT_AMOUNT)                   /* in: line 15 gain from Form 4797 */ \
    SLOT(sd_name, 11, 38, SLOT_TEXT)                   /* in: name as on Form 1040 (prefilled when empty) */ \
    SLOT(sd_ssn, 49, 12, SLOT_TEXT)                    /* in: social security number (prefilled when empty) */ \
    SLOT(sd_l46_box, 61, 2, SLOT_BOX)                  /* in: line 46 election out of the installment method */ \
    SLOT(sd_l51_type, 63, 55, SLOT_TEXT)               /* in: line 51 other, identification */ \
    SLOT(sd_l50_type, 118, 17, SLOT_TEXT)              /* in: line 50 which Schedule C, D, E or F */ \
    SLOT_RECS(SchDRow, sd_l1a, 135, 7)                 /* in: line 1a transactions 1 to 7 */ \
    SLOT_RECS(SchDRow, sd_l9a, 499, 7)                 /* in: line 9a transactions 1 to 7 */ \
    SLOT_RECS(SchDRow, sd_l1d, 863, 2)                 /* in: line 1d transactions 1 and 2 */ \
    SLOT_REC(SchDRow, sd_l1d_4684, 967)                /* calc: line 1d Form 4684 short-term row */ \
    SLOT_RECS(SchDRow, sd_l9d, 1019, 2)                /* in: line 9d transactions 1 and 2 */ \
    SLOT_REC(SchDRow, sd_l9d_4684, 1123)               /* calc: line 9d Form 4684 long-term row */ \
    SLOT(sd_l2, 1175, 11, SLOT_AMOUNT)                 /* in: line 2 short-term gain from Form 2119 */ \
    SLOT(sd_l3, 1186, 11, SLOT_AMOUNT)                 /* in: line 3 short-term gain from Form 6252 */ \
    SLOT(sd_l4_loss, 1197, 11, SLOT_AMOUNT)            /* in: line 4 Form 8824 short-term, column (f) */ \
    SLOT(sd_l4_gain, 1208, 11, SLOT_AMOUNT)            /* in: line 4 Form 8824 short-term, column (g) */ \
    SLOT(sd_l5_loss, 1219, 11, SLOT_AMOUNT)            /* in: line 5 partnerships, S corporations, fiduciaries short-term, (f) */ \
    SLOT(sd_l5_gain, 1230, 11, SLOT_AMOUNT)            /* in: line 5 same, column (g) */ \
    SLOT(sd_l10, 1241, 11, SLOT_AMOUNT)                /* in: line 10 long-term gain from Form 2119 */ \
    SLOT(sd_l11, 1252, 11, SLOT_AMOUNT)                /* in: line 11 long-term gain from Form 6252 */ \
    SLOT(sd_l12_loss, 1263, 11, SLOT_AMOUNT)           /* in: line 12 Form 8824 long-term, column (f) */ \
    SLOT(sd_l12_gain, 1274, 11, SLOT_AMOUNT)           /* in: line 12 Form 8824 long-term, column (g) */ \
    SLOT(sd_l13_loss, 1285, 11, SLOT_AMOUNT)           /* in: line 13 partnerships, S corporations, fiduciaries long-term, (f) */ \
    SLOT(sd_l13_gain, 1296, 11, SLOT_AMOUNT)           /* in: line 13 same, column (g) */ \
    SLOT(sd_l6, 1307, 11, SLOT_AMOUNT)                 /* in: line 6 short-term loss carryover from 1991 */ \
    SLOT(sd_l16, 1318, 11, SLOT_AMOUNT)                /* in: line 16 long-term loss carryover from 1991 */ \
    SLOT(sd_l14, 1329, 11, SLOT_AMOUNT)                /* in: line 14 capital gain distributions */ \
    SLOT(sd_l47, 1340, 11, SLOT_AMOUNT)                /* in: line 47 face amount of the note */ \
    SLOT(sd_l48, 1351, 8, SLOT_NUMBER)                 /* in: line 48 percentage of valuation, "%2.4f" in 7 */ \
    SLOT(sd_l50, 1359, 11, SLOT_AMOUNT)                /* in: line 50 amount */ \
    SLOT(sd_l51, 1370, 11, SLOT_AMOUNT)                /* in: line 51 amount */ \
    SLOT(sd_l21, 1381, 11, SLOT_AMOUNT)                /* in: line 21 taxable income from Form 1040 */ \
    SLOT(sd_l30, 1392, 11, SLOT_AMOUNT)                /* in: line 30 from Form 1040 */ \
    SLOT(sd_l49, 1403, 11, SLOT_AMOUNT)                /* in: line 49 Form 1040 line 22 (not printed) */ \
    SLOT(sd_l20, 1414, 11, SLOT_AMOUNT)                /* calc: line 20 allowable loss */ \
    SLOT_ARRAY(sd_l1a_loss, 1425, 7, 11, SLOT_AMOUNT)  /* calc: line 1a rows 1 to 7, (f) loss */ \
    SLOT_ARRAY(sd_l1a_gain, 1502, 7, 11, SLOT_AMOUNT)  /* calc: line 1a rows 1 to 7, (g) gain */ \
    SLOT_ARRAY(sd_l9a_loss, 1579, 7, 11, SLOT_AMOUNT)  /* calc: line 9a rows 1 to 7, (f) loss */ \
    SLOT_ARRAY(sd_l9a_gain, 1656, 7, 11, SLOT_AMOUNT)  /* calc: line 9a rows 1 to 7, (g) gain */ \
    SLOT_ARRAY(sd_l1d_loss, 1733, 2, 11, SLOT_AMOUNT)  /* calc: line 1d rows 1 and 2, (f) loss */ \
    SLOT(sd_l1d_4684_loss, 1755, 11, SLOT_AMOUNT)      /* calc: line 1d Form 4684 row, (f) loss */ \
    SLOT_ARRAY(sd_l1d_gain, 1766, 2, 11, SLOT_AMOUNT)  /* calc: line 1d rows 1 and 2, (g) gain */ \
    SLOT(sd_l1d_4684_gain, 1788, 11, SLOT_AMOUNT)      /* calc: line 1d Form 4684 row, (g) gain */ \
    SLOT_ARRAY(sd_l9d_loss, 1799, 2, 11, SLOT_AMOUNT)  /* calc: line 9d rows 1 and 2, (f) loss */ \
    SLOT(sd_l9d_4684_loss, 1821, 11, SLOT_AMOUNT)      /* calc: line 9d Form 4684 row, (f) loss */ \
    SLOT_ARRAY(sd_l9d_gain, 1832, 2, 11, SLOT_AMOUNT)  /* calc: line 9d rows 1 and 2, (g) gain */ \
    SLOT(sd_l9d_4684_gain, 1854, 11, SLOT_AMOUNT)      /* calc: line 9d Form 4684 row, (g) gain */ \
    SLOT(sd_l1c, 1865, 11, SLOT_AMOUNT)                /* calc: line 1c total of column (d) */ \
    SLOT(sd_l9c, 1876, 11, SLOT_AMOUNT)                /* calc: line 9c total of column (d) */ \
    SLOT(sd_l7_loss, 1887, 11, SLOT_AMOUNT)            /* calc: line 7 column (f) */ \
    SLOT(sd_l17_loss, 1898, 11, SLOT_AMOUNT)           /* calc: line 17 column (f) */ \
    SLOT(sd_l7_gain, 1909, 11, SLOT_AMOUNT)            /* calc: line 7 column (g) */ \
    SLOT(sd_l17_gain, 1920, 11, SLOT_AMOUNT)           /* calc: line 17 column (g) */ \
    SLOT(sd_l8, 1931, 11, SLOT_AMOUNT)                 /* calc: line 8 net short-term gain or loss */ \
    SLOT(sd_l18, 1942, 11, SLOT_AMOUNT)                /* calc: line 18 net long-term gain or loss */ \
    SLOT(sd_l19, 1953, 11, SLOT_AMOUNT)                /* calc: line 19 net gain or loss */ \
    SLOT(sd_l22, 1964, 11, SLOT_AMOUNT)                /* calc: line 22 */ \
    SLOT(sd_l23, 1975, 11, SLOT_AMOUNT)                /* calc: line 23 */ \
    SLOT(sd_l24, 1986, 11, SLOT_AMOUNT)                /* calc: line 24 */ \
    SLOT(sd_l25, 1997, 11, SLOT_AMOUNT)                /* calc: line 25 */ \
    SLOT(sd_l26, 2008, 11, SLOT_AMOUNT)                /* calc: line 26 */ \
    SLOT(sd_l27, 2019, 11, SLOT_AMOUNT)                /* calc: line 27 */ \
    SLOT(sd_l29, 2030, 11, SLOT_AMOUNT)                /* calc: line 29 */ \
    SLOT(sd_l28, 2041, 11, SLOT_AMOUNT)                /* calc: line 28 */ \
    SLOT(sd_l31, 2052, 11, SLOT_AMOUNT)                /* calc: line 31 */ \
    SLOT(sd_l32, 2063, 11, SLOT_AMOUNT)                /* calc: line 32 */ \
    SLOT(sd_l33, 2074, 11, SLOT_AMOUNT)                /* calc: line 33 carryover limit, also lines 36 and 41 */ \
    SLOT(sd_l34, 2085, 11, SLOT_AMOUNT)                /* calc: line 34, also line 42 */ \
    SLOT(sd_l35, 2096, 11, SLOT_AMOUNT)                /* calc: line 35 */ \
    SLOT(sd_l37, 2107, 11, SLOT_AMOUNT)                /* calc: line 37 */ \
    SLOT(sd_l38, 2118, 11, SLOT_AMOUNT)                /* calc: line 38 short-term loss carryover to 1993 */ \
    SLOT(sd_l39, 2129, 11, SLOT_AMOUNT)                /* calc: line 39 */ \
    SLOT(sd_l40, 2140, 11, SLOT_AMOUNT)                /* calc: line 40 */ \
    SLOT(sd_l43, 2151, 11, SLOT_AMOUNT)                /* calc: line 43 */ \
    SLOT(sd_l44, 2162, 11, SLOT_AMOUNT)                /* calc: line 44 */ \
    SLOT(sd_l45, 2173, 11, SLOT_AMOUNT)                /* calc: line 45 long-term loss carryover to 1993 */ \
    SLOT(sd_l52, 2184, 11, SLOT_AMOUNT)                /* calc: line 52 total of lines 49 to 51 */ \
    SLOT(sd_l1b, 2195, 11, SLOT_AMOUNT)                /* in: line 1b amounts from Schedule D-1, column (d) */ \
    SLOT(sd_l1b_loss, 2206, 11, SLOT_AMOUNT)           /* calc: line 1b column (f) */ \
    SLOT(sd_l1b_gain, 2217, 11, SLOT_AMOUNT)           /* calc: line 1b column (g) */ \
    SLOT(sd_l9b, 2228, 11, SLOT_AMOUNT)                /* in: line 9b amounts from Schedule D-1, column (d) */ \
    SLOT(sd_l9b_loss, 2239, 11, SLOT_AMOUNT)           /* calc: line 9b column (f) */ \
    SLOT(sd_l9b_gain, 2250, 11, SLOT_AMOUNT)           /* calc: line 9b column (g) */
// clang-format on
struct SchPartD {
  SLOT_LIST(SLOTS_SchPartD, SLOT_MEMBER, )
};
static_assert(sizeof(SchPartD) == 2261);
SLOT_CHECKS(SchPartD, SLOTS_SchPartD)

// line 27 partnership or S corporation row (49 bytes).
// clang-format off
#define SLOTS_SchERow27(SLOT, SLOT_ARRAY, SLOT_ARRAY2, SLOT_REC, SLOT_RECS, C) \
    SLOT(C, name, 0, 29, SLOT_TEXT)        /* (a) name */ \
    SLOT(C, type, 29, 2, SLOT_TEXT)        /* (b) P partnership, S S corporation */ \
    SLOT(C, foreign, 31, 2, SLOT_BOX)      /* (c) foreign partnership box */ \
    SLOT(C, ein, 33, 12, SLOT_TEXT)        /* (d) employer identification number */ \
    SLOT(C, at_risk, 45, 2, SLOT_BOX)      /* (e) all investment at risk box */ \
    SLOT(C, not_at_risk, 47, 2, SLOT_BOX)  /* (f) some investment not at risk box */
// clang-format on
struct SchERow27 {
  SLOT_LIST(SLOTS_SchERow27, SLOT_MEMBER_IN, )
};
static_assert(sizeof(SchERow27) == 49);
SLOT_SUB_CHECKS(SchERow27, SLOTS_SchERow27)

// line 27 amounts of one row (55 bytes), E6 columns 1, 23, 38, 53, 66 w10.
// clang-format off
#define SLOTS_SchERow27Amounts(SLOT, SLOT_ARRAY, SLOT_ARRAY2, SLOT_REC, SLOT_RECS, C) \
    SLOT(C, passive_loss, 0, 11, SLOT_AMOUNT)        /* (g) passive loss allowed */ \
    SLOT(C, passive_income, 11, 11, SLOT_AMOUNT)     /* (h) passive income */ \
    SLOT(C, nonpassive_loss, 22, 11, SLOT_AMOUNT)    /* (i) nonpassive loss */ \
    SLOT(C, sec179, 33, 11, SLOT_AMOUNT)             /* (j) section 179 deduction */ \
    SLOT(C, nonpassive_income, 44, 11, SLOT_AMOUNT)  /* (k) nonpassive income */
// clang-format on
struct SchERow27Amounts {
  SLOT_LIST(SLOTS_SchERow27Amounts, SLOT_MEMBER_IN, )
};
static_assert(sizeof(SchERow27Amounts) == 55);
SLOT_SUB_CHECKS(SchERow27Amounts, SLOTS_SchERow27Amounts)

// line 32 estate or trust (63 bytes).
// clang-format off
#define SLOTS_SchERow32(SLOT, SLOT_ARRAY, SLOT_ARRAY2, SLOT_REC, SLOT_RECS, C) \
    SLOT(C, name, 0, 51, SLOT_TEXT)  /* (a) name */ \
    SLOT(C, ein, 51, 12, SLOT_TEXT)  /* (b) employer identification number */
// clang-format on
struct SchERow32 {
  SLOT_LIST(SLOTS_SchERow32, SLOT_MEMBER_IN, )
};
static_assert(sizeof(SchERow32) == 63);
SLOT_SUB_CHECKS(SchERow32, SLOTS_SchERow32)

// line 32 amounts of one row (44 bytes), E7 columns 1, 23, 41, 66 w10.
// clang-format off
#define SLOTS_SchERow32Amounts(SLOT, SLOT_ARRAY, SLOT_ARRAY2, SLOT_REC, SLOT_RECS, C) \
    SLOT(C, passive_loss, 0, 11, SLOT_AMOUNT)        /* (c) passive deduction or loss allowed */ \
    SLOT(C, passive_income, 11, 11, SLOT_AMOUNT)     /* (d) passive income */ \
    SLOT(C, nonpassive_loss, 22, 11, SLOT_AMOUNT)    /* (e) nonpassive deduction or loss */ \
    SLOT(C, nonpassive_income, 33, 11, SLOT_AMOUNT)  /* (f) nonpassive income */
// clang-format on
struct SchERow32Amounts {
  SLOT_LIST(SLOTS_SchERow32Amounts, SLOT_MEMBER_IN, )
};
static_assert(sizeof(SchERow32Amounts) == 44);
SLOT_SUB_CHECKS(SchERow32Amounts, SLOTS_SchERow32Amounts)

// Part I amounts of three properties (693 bytes); the last index is the column A, B, C.
// clang-format off
#define SLOTS_SchEAmounts(SLOT, SLOT_ARRAY, SLOT_ARRAY2, SLOT_REC, SLOT_RECS, C) \
    SLOT_ARRAY(C, l3, 0, 3, 11, SLOT_AMOUNT)         /* line 3 rents received */ \
    SLOT_ARRAY(C, l4, 33, 3, 11, SLOT_AMOUNT)        /* line 4 royalties received */ \
    SLOT_ARRAY(C, l5, 66, 3, 11, SLOT_AMOUNT)        /* line 5 advertising */ \
    SLOT_ARRAY(C, l6, 99, 3, 11, SLOT_AMOUNT)        /* line 6 auto and travel */ \
    SLOT_ARRAY(C, l7, 132, 3, 11, SLOT_AMOUNT)       /* line 7 cleaning and maintenance */ \
    SLOT_ARRAY(C, l8, 165, 3, 11, SLOT_AMOUNT)       /* line 8 commissions */ \
    SLOT_ARRAY(C, l9, 198, 3, 11, SLOT_AMOUNT)       /* line 9 insurance */ \
    SLOT_ARRAY(C, l10, 231, 3, 11, SLOT_AMOUNT)      /* line 10 legal and other professional fees */ \
    SLOT_ARRAY(C, l11, 264, 3, 11, SLOT_AMOUNT)      /* line 11 management fees */ \
    SLOT_ARRAY(C, l12, 297, 3, 11, SLOT_AMOUNT)      /* line 12 mortgage interest */ \
    SLOT_ARRAY(C, l13, 330, 3, 11, SLOT_AMOUNT)      /* line 13 other interest */ \
    SLOT_ARRAY(C, l14, 363, 3, 11, SLOT_AMOUNT)      /* line 14 repairs */ \
    SLOT_ARRAY(C, l15, 396, 3, 11, SLOT_AMOUNT)      /* line 15 supplies */ \
    SLOT_ARRAY(C, l16, 429, 3, 11, SLOT_AMOUNT)      /* line 16 taxes */ \
    SLOT_ARRAY(C, l17, 462, 3, 11, SLOT_AMOUNT)      /* line 17 utilities */ \
    SLOT_ARRAY2(C, l18, 495, 4, 3, 11, SLOT_AMOUNT)  /* line 18 other, entries 1 to 4 */ \
    SLOT_ARRAY(C, l20, 627, 3, 11, SLOT_AMOUNT)      /* line 20 depreciation or depletion */ \
    SLOT_ARRAY(C, l23, 660, 3, 11, SLOT_AMOUNT)      /* line 23 deductible rental loss */
// clang-format on
struct SchEAmounts {
  SLOT_LIST(SLOTS_SchEAmounts, SLOT_MEMBER_IN, )
};
static_assert(sizeof(SchEAmounts) == 693);
SLOT_SUB_CHECKS(SchEAmounts, SLOTS_SchEAmounts)

// extra property group (1008 bytes): Part I of three further properties, on no page, not printed.
// clang-format off
#define SLOTS_SchEGroup(SLOT, SLOT_ARRAY, SLOT_ARRAY2, SLOT_REC, SLOT_RECS, C) \
    SLOT_ARRAY(C, desc, 0, 3, 40, SLOT_RESERVED)        /* descriptions of properties A to C; read by no routine */ \
    SLOT_ARRAY(C, l2_yes, 120, 3, 2, SLOT_BOX)          /* line 2 used personally: yes, A to C */ \
    SLOT_ARRAY(C, l2_no, 126, 3, 2, SLOT_BOX)           /* line 2: no, A to C */ \
    SLOT_ARRAY(C, l18_desc, 132, 4, 21, SLOT_RESERVED)  /* line 18 descriptions 1 to 4; read by no routine */ \
    SLOT_REC(C, SchEAmounts, amounts, 216)              /* amounts of lines 3 to 18, 20 and 23 */ \
    SLOT_ARRAY(C, l19, 909, 3, 11, SLOT_AMOUNT)         /* calc: line 19, A to C */ \
    SLOT_ARRAY(C, l21, 942, 3, 11, SLOT_AMOUNT)         /* calc: line 21, A to C */ \
    SLOT_ARRAY(C, l22, 975, 3, 11, SLOT_AMOUNT)         /* calc: line 22, A to C */
// clang-format on
struct SchEGroup {
  SLOT_LIST(SLOTS_SchEGroup, SLOT_MEMBER_IN, )
};
static_assert(sizeof(SchEGroup) == 1008);
SLOT_SUB_CHECKS(SchEGroup, SLOTS_SchEGroup)

// Schedule E, supplemental income.
// clang-format off
#define SLOTS_SchPartE(SLOT, SLOT_ARRAY, SLOT_ARRAY2, SLOT_REC, SLOT_RECS, ...) \
    SLOT(se_name, 0, 38, SLOT_TEXT)                       /* in: name as on Form 1040 (prefilled when empty) */ \
    SLOT(se_ssn, 38, 12, SLOT_TEXT)                       /* in: social security number (prefilled when empty) */ \
    SLOT_ARRAY(se_l1, 50, 3, 40, SLOT_TEXT)               /* in: line 1 properties A to C, kind and location */ \
    SLOT_ARRAY(se_l2_yes, 170, 3, 2, SLOT_BOX)            /* in: line 2 properties A to C used personally: yes */ \
    SLOT_ARRAY(se_l2_no, 176, 3, 2, SLOT_BOX)             /* in: line 2 properties A to C: no */ \
    SLOT_ARRAY(se_l18_desc, 182, 4, 21, SLOT_TEXT)        /* in: line 18 other expenses 1 to 4, description */ \
    SLOT_RECS(SchERow27, se_l27, 266, 5)                  /* in: line 27 rows A to E */ \
    SLOT_REC(SchEAmounts, se_amounts, 511)                /* in: Part I amounts, properties A to C */ \
    SLOT_RECS(SchERow27Amounts, se_l27_amounts, 1204, 5)  /* in: line 27 amounts, rows A to E */ \
    SLOT_RECS(SchERow32, se_l32, 1479, 3)                 /* in: line 32 estates and trusts A to C */ \
    SLOT_RECS(SchERow32Amounts, se_l32_amounts, 1668, 3)  /* in: line 32 amounts, rows A to C */ \
    SLOT(se_l37_name, 1800, 22, SLOT_TEXT)                /* in: line 37 REMIC (a) name */ \
    SLOT(se_l37_ein, 1822, 12, SLOT_TEXT)                 /* in: line 37 (b) employer identification number */ \
    SLOT(se_l37_excess, 1834, 11, SLOT_AMOUNT)            /* in: line 37 (c) excess inclusion */ \
    SLOT(se_l37_taxable, 1845, 11, SLOT_AMOUNT)           /* in: line 37 (d) taxable income or net loss */ \
    SLOT(se_l37_income, 1856, 11, SLOT_AMOUNT)            /* in: line 37 (e) income */ \
    SLOT(se_l39, 1867, 11, SLOT_AMOUNT)                   /* in: line 39 net farm rental income or loss from Form 4835 */ \
    SLOT(se_l41, 1878, 11, SLOT_AMOUNT)                   /* in: line 41 gross farming and fishing income */ \
    SLOT(unused_1889, 1889, 11, SLOT_UNUSED)              /* bytes that no slot uses */ \
    SLOT(se_l3_total, 1900, 11, SLOT_AMOUNT)              /* calc: line 3 total */ \
    SLOT(se_l4_total, 1911, 11, SLOT_AMOUNT)              /* calc: line 4 total */ \
    SLOT(se_l12_total, 1922, 11, SLOT_AMOUNT)             /* calc: line 12 total */ \
    SLOT(unused_1933, 1933, 11, SLOT_UNUSED)              /* bytes that no slot uses */ \
    SLOT(se_l19_c, 1944, 11, SLOT_AMOUNT)                 /* calc: line 19 column C */ \
    SLOT(se_l19_total, 1955, 11, SLOT_AMOUNT)             /* calc: line 19 total */ \
    SLOT(se_l19_a, 1966, 11, SLOT_AMOUNT)                 /* calc: line 19 column A */ \
    SLOT(se_l19_b, 1977, 11, SLOT_AMOUNT)                 /* calc: line 19 column B */ \
    SLOT(se_l20_total, 1988, 11, SLOT_AMOUNT)             /* calc: line 20 total */ \
    SLOT_ARRAY(se_l21, 1999, 3, 11, SLOT_AMOUNT)          /* calc: line 21 columns A to C */ \
    SLOT_ARRAY(se_l22, 2032, 3, 11, SLOT_AMOUNT)          /* calc: line 22 columns A to C */ \
    SLOT(se_l24, 2065, 11, SLOT_AMOUNT)                   /* calc: line 24 income */ \
    SLOT(se_l25, 2076, 11, SLOT_AMOUNT)                   /* calc: line 25 losses */ \
    SLOT(se_l26, 2087, 11, SLOT_AMOUNT)                   /* calc: line 26 net rental and royalty income or loss */ \
    SLOT(se_l28a_h, 2098, 11, SLOT_AMOUNT)                /* calc: line 28a total of column (h) */ \
    SLOT(se_l28a_k, 2109, 11, SLOT_AMOUNT)                /* calc: line 28a total of column (k) */ \
    SLOT(se_l28b_g, 2120, 11, SLOT_AMOUNT)                /* calc: line 28b total of column (g) */ \
    SLOT(se_l28b_i, 2131, 11, SLOT_AMOUNT)                /* calc: line 28b total of column (i) */ \
    SLOT(se_l28b_j, 2142, 11, SLOT_AMOUNT)                /* calc: line 28b total of column (j) */ \
    SLOT(se_l29, 2153, 11, SLOT_AMOUNT)                   /* calc: line 29 */ \
    SLOT(se_l30, 2164, 11, SLOT_AMOUNT)                   /* calc: line 30 */ \
    SLOT(se_l31, 2175, 11, SLOT_AMOUNT)                   /* calc: line 31 partnership and S corporation income or loss */ \
    SLOT(se_l33a_d, 2186, 11, SLOT_AMOUNT)                /* calc: line 33a total of column (d) */ \
    SLOT(se_l33a_f, 2197, 11, SLOT_AMOUNT)                /* calc: line 33a total of column (f) */ \
    SLOT(se_l33b_c, 2208, 11, SLOT_AMOUNT)                /* calc: line 33b total of column (c) */ \
    SLOT(se_l33b_e, 2219, 11, SLOT_AMOUNT)                /* calc: line 33b total of column (e) */ \
    SLOT(se_l34, 2230, 11, SLOT_AMOUNT)                   /* calc: line 34 */ \
    SLOT(se_l35, 2241, 11, SLOT_AMOUNT)                   /* calc: line 35 */ \
    SLOT(se_l36, 2252, 11, SLOT_AMOUNT)                   /* calc: line 36 estate and trust income or loss */ \
    SLOT(se_l38, 2263, 11, SLOT_AMOUNT)                   /* calc: line 38 REMIC income or loss */ \
    SLOT(se_l40, 2274, 11, SLOT_AMOUNT)                   /* calc: line 40 total income or loss */ \
    SLOT(se_rental_expenses, 2285, 11, SLOT_AMOUNT)       /* rental and royalty expenses, report only, not printed */ \
    SLOT(se_cash_expenditures, 2296, 11, SLOT_AMOUNT)     /* actual cash expenditures, report only, not printed */ \
    SLOT_RECS(SchEGroup, se_groups, 2307, 3)              /* three extra property groups */
// clang-format on
struct SchPartE {
  SLOT_LIST(SLOTS_SchPartE, SLOT_MEMBER, )
};
static_assert(sizeof(SchPartE) == 5331);
SLOT_CHECKS(SchPartE, SLOTS_SchPartE)

inline constexpr std::size_t SCH_PART_C_ROWS = 79;   // descriptor rows
inline constexpr std::size_t SCH_PART_C_SLOTS = 78;  // slots (rows less unused runs)
extern const SlotDesc SCH_PART_C_TABLE[SCH_PART_C_ROWS];
extern const RecordDesc SCH_PART_C_DESC;

inline constexpr std::size_t SCH_PART_D_ROWS = 205;   // descriptor rows
inline constexpr std::size_t SCH_PART_D_SLOTS = 205;  // slots (rows less unused runs)
extern const SlotDesc SCH_PART_D_TABLE[SCH_PART_D_ROWS];
extern const RecordDesc SCH_PART_D_DESC;

inline constexpr std::size_t SCH_PART_E_ROWS = 451;   // descriptor rows
inline constexpr std::size_t SCH_PART_E_SLOTS = 449;  // slots (rows less unused runs)
extern const SlotDesc SCH_PART_E_TABLE[SCH_PART_E_ROWS];
extern const RecordDesc SCH_PART_E_DESC;

// The schedules program's parts (static data, all zero at start).
extern SchPartC sch_c_data;
extern SchPartD sch_d_data;
extern SchPartE sch_e_data;
