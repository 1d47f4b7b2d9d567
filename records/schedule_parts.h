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
inline constexpr const char* SCH_C_FILE = "schc.x";
inline constexpr const char* SCH_D_FILE = "schd.x";
inline constexpr const char* SCH_E_FILE = "sche.x";
// The hand-back of the schedules program. The part is written whole under its staged name and
// the record whole under SCH_EXCHANGE_WRITING; the record's rename to SCH_EXCHANGE_STAGED is the
// commit: from then on the new part and the new record belong together, before it neither counts.
// The main program takes a committed hand-back (the part into its file, the record into memory)
// and discards any other, and deletes all of them before each run and at its start.
inline constexpr const char* SCH_EXCHANGE_WRITING = "sch.$$$";
inline constexpr const char* SCH_EXCHANGE_STAGED = "sch.$$N";
inline constexpr const char* SCH_C_STAGED = "schc.$$N";
inline constexpr const char* SCH_D_STAGED = "schd.$$N";
inline constexpr const char* SCH_E_STAGED = "sche.$$N";

// transaction row of lines 1a, 1d, 9a, 9d (52 bytes).
struct SchDRow {
    char kind[12];                      //    0 (a) kind of property, column 1 w11
    char acquired[9];                   //   12 (b) date acquired, column 14 w8
    char sold[9];                       //   21 (c) date sold, column 23 w8
    char price[11];                     //   30 (d) sales price, column 32 w10
    char basis[11];                     //   41 (e) cost or other basis, column 43 w10
};
static_assert(sizeof(SchDRow) == 52);
static_assert(offsetof(SchDRow, kind) == 0 && sizeof(SchDRow::kind) == 12);
static_assert(offsetof(SchDRow, acquired) == 12 && sizeof(SchDRow::acquired) == 9);
static_assert(offsetof(SchDRow, sold) == 21 && sizeof(SchDRow::sold) == 9);
static_assert(offsetof(SchDRow, price) == 30 && sizeof(SchDRow::price) == 11);
static_assert(offsetof(SchDRow, basis) == 41 && sizeof(SchDRow::basis) == 11);

// Schedule C, profit or loss from business.
struct SchPartC {
    char sc_a_business[16];             //    0 C1 (1, 5) w15 input: A principal business or profession
    char sc_b_code[5];                  //   16 C1 (46, 5) w4 input: B business code
    char sc_c_name[22];                 //   21 C1 (1, 7) w21 input: C business name
    char sc_d_ein[10];                  //   43 C1 (45, 7) w9 input: D employer ID number
    char sc_e_address[51];              //   53 C1 (1, 9) w50 input: E business address
    char sc_l27a_desc1[25];             //  104 C4 (38, 5) w24 input: line 27a other expense 1, description
    char sc_l27a_desc2[25];             //  129 C4 (38, 7) w24 input: line 27a other expense 2, description
    char sc_l27a_desc3[25];             //  154 C4 (38, 9) w24 input: line 27a other expense 3, description
    char sc_l27a_desc4[25];             //  179 C4 (38, 11) w24 input: line 27a other expense 4, description
    char sc_first_name[19];             //  204 C1 (1, 3) w18 input; C5 (1, 6) w18 input: first name as on Form 1040
    char sc_last_name[19];              //  223 C1 (34, 3) w18 input; C5 (36, 6) w18 input: last name as on Form 1040
    char sc_ssn[12];                    //  242 C1 (59, 3) w11 input; C5 (59, 6) w11 input: social security number
    char sc_f_cash[2];                  //  254 C1 (1, 11) w1 input: F accounting method (1) cash
    char sc_f_accrual[2];               //  256 C1 (30, 11) w1 input: F accounting method (2) accrual
    char sc_f_other[2];                 //  258 C1 (42, 11) w1 input: F accounting method (3) other
    char sc_g_cost[2];                  //  260 C1 (1, 13) w1 input: G inventory valuation (1) cost
    char sc_g_lower[2];                 //  262 C1 (62, 13) w1 input: G inventory valuation (2) lower of cost or market
    char sc_j_yes[2];                   //  264 C1 (1, 19) w1 input: J in operation at the end of 1992: yes
    char sc_j_no[2];                    //  266 C1 (68, 19) w1 input: J in operation at the end of 1992: no
    char sc_k_months[3];                //  268 C1 (1, 21) w2 input: K months in operation in 1992
    char sc_g_na[2];                    //  271 C1 (18, 14) w1 input: G inventory valuation (4) does not apply
    char sc_h_yes[2];                   //  273 C1 (1, 15) w1 input: H change in valuation method: yes
    char sc_h_no[2];                    //  275 C1 (68, 15) w1 input: H change in valuation method: no
    char sc_i_yes[2];                   //  277 C1 (1, 17) w1 input: I material participation: yes
    char sc_i_no[2];                    //  279 C1 (68, 17) w1 input: I material participation: no
    char sc_l_first[2];                 //  281 C1 (1, 23) w1 input: L first Schedule C filed for this business
    char sc_g_other[2];                 //  283 C1 (1, 14) w1 input: G inventory valuation (3) other
    char sc_l32a[2];                    //  285 C4 (1, 23) w1 input: line 32a all investment at risk
    char sc_l32b[2];                    //  287 C4 (1, 24) w1 input: line 32b some investment not at risk
    char sc_l1_statutory[2];            //  289 C2 (1, 8) w1 input: line 1 statutory employee box
    char sc_l1[11];                     //  291 C2 (1, 6) w10 input: line 1 gross receipts or sales
    char sc_l2[11];                     //  302 C2 (1, 10) w10 input: line 2 returns and allowances
    char sc_l6[11];                     //  313 C2 (1, 18) w10 input: line 6 other income
    char sc_l8[11];                     //  324 C3 (1, 2) w10 input: line 8 advertising
    char sc_l21[11];                    //  335 C3 (38, 2) w10 input: line 21 repairs and maintenance
    char sc_l9[11];                     //  346 C3 (1, 4) w10 input: line 9 bad debts
    char sc_l22[11];                    //  357 C3 (38, 4) w10 input: line 22 supplies
    char sc_l23[11];                    //  368 C3 (38, 6) w10 input: line 23 taxes and licenses
    char sc_l10[11];                    //  379 C3 (1, 8) w10 input: line 10 car and truck expenses
    char sc_l11[11];                    //  390 C3 (1, 10) w10 input: line 11 commissions and fees
    char sc_l24a[11];                   //  401 C3 (38, 10) w10 input: line 24a travel
    char sc_l12[11];                    //  412 C3 (1, 12) w10 input: line 12 depletion
    char sc_l13[11];                    //  423 C3 (1, 14) w10 input: line 13 depreciation and section 179 deduction
    char sc_l24b[11];                   //  434 C3 (38, 14) w10 input: line 24b meals and entertainment
    char sc_l14[11];                    //  445 C3 (1, 17) w10 input: line 14 employee benefit programs
    char sc_l15[11];                    //  456 C3 (1, 22) w10 input: line 15 insurance (other than health)
    char sc_l25[11];                    //  467 C3 (38, 22) w10 input: line 25 utilities
    char sc_l16a[11];                   //  478 C3 (1, 24) w10 input: line 16a mortgage interest
    char sc_l26[11];                    //  489 C3 (38, 24) w10 input: line 26 wages
    char sc_l16b[11];                   //  500 C4 (1, 1) w10 input: line 16b other interest
    char unused_511[11];                //  511 bytes that no slot uses
    char sc_l19[11];                    //  522 C4 (1, 7) w10 input: line 19 pension and profit-sharing plans
    char sc_l17[11];                    //  533 C4 (1, 3) w10 input: line 17 legal and professional services
    char sc_l18[11];                    //  544 C4 (1, 5) w10 input: line 18 office expense
    char sc_l27a_amount1[11];           //  555 C4 (65, 5) w10 input: line 27a other expense 1, amount
    char sc_l27a_amount2[11];           //  566 C4 (65, 7) w10 input: line 27a other expense 2, amount
    char sc_l27a_amount3[11];           //  577 C4 (65, 9) w10 input: line 27a other expense 3, amount
    char sc_l27a_amount4[11];           //  588 C4 (65, 11) w10 input: line 27a other expense 4, amount
    char sc_l20a[11];                   //  599 C4 (1, 11) w10 input: line 20a rent or lease of machinery and equipment
    char sc_l20b[11];                   //  610 C4 (1, 13) w10 input: line 20b rent or lease of other business property
    char sc_l30[11];                    //  621 C4 (1, 19) w10 input: line 30 expenses for business use of home
    char sc_l33[11];                    //  632 C5 (1, 8) w10 input: line 33 inventory at beginning of year
    char sc_l34[11];                    //  643 C5 (1, 10) w10 input: line 34 purchases
    char sc_l35[11];                    //  654 C5 (1, 12) w10 input: line 35 cost of labor
    char sc_l36[11];                    //  665 C5 (1, 14) w10 input: line 36 materials and supplies
    char sc_l37[11];                    //  676 C5 (1, 16) w10 input: line 37 other costs
    char sc_l39[11];                    //  687 C5 (1, 20) w10 input: line 39 inventory at end of year
    char sc_l38[11];                    //  698 C5 (1, 18) w10 computed: line 38 lines 33 to 37
    char sc_l40[11];                    //  709 C2 (1, 14) w10 computed; C5 (1, 22) w10 computed: line 40 cost of goods sold, also line 4
    char sc_l3[11];                     //  720 C2 (1, 12) w10 computed: line 3
    char sc_l5[11];                     //  731 C2 (1, 16) w10 computed: line 5 gross profit
    char sc_l7[11];                     //  742 C2 (1, 20) w10 computed: line 7 gross income
    char sc_l24c[11];                   //  753 C3 (38, 16) w10 computed: line 24c 20% of line 24b
    char sc_l24d[11];                   //  764 C3 (38, 18) w10 computed: line 24d
    char sc_l27b[11];                   //  775 C4 (38, 13) w10 computed: line 27b total other expenses
    char sc_l28[11];                    //  786 C4 (1, 15) w10 computed: line 28 total expenses
    char sc_l29[11];                    //  797 C4 (1, 17) w10 computed: line 29 tentative profit or loss
    char sc_l31[11];                    //  808 C4 (1, 21) w10 computed: line 31 net profit or loss
    char sc_cash_expenditures[11];      //  819 none: actual cash expenditures (report only, not printed)
};
static_assert(sizeof(SchPartC) == 830);
static_assert(offsetof(SchPartC, sc_a_business) == 0 && sizeof(SchPartC::sc_a_business) == 16);
static_assert(offsetof(SchPartC, sc_b_code) == 16 && sizeof(SchPartC::sc_b_code) == 5);
static_assert(offsetof(SchPartC, sc_c_name) == 21 && sizeof(SchPartC::sc_c_name) == 22);
static_assert(offsetof(SchPartC, sc_d_ein) == 43 && sizeof(SchPartC::sc_d_ein) == 10);
static_assert(offsetof(SchPartC, sc_e_address) == 53 && sizeof(SchPartC::sc_e_address) == 51);
static_assert(offsetof(SchPartC, sc_l27a_desc1) == 104 && sizeof(SchPartC::sc_l27a_desc1) == 25);
static_assert(offsetof(SchPartC, sc_l27a_desc2) == 129 && sizeof(SchPartC::sc_l27a_desc2) == 25);
static_assert(offsetof(SchPartC, sc_l27a_desc3) == 154 && sizeof(SchPartC::sc_l27a_desc3) == 25);
static_assert(offsetof(SchPartC, sc_l27a_desc4) == 179 && sizeof(SchPartC::sc_l27a_desc4) == 25);
static_assert(offsetof(SchPartC, sc_first_name) == 204 && sizeof(SchPartC::sc_first_name) == 19);
static_assert(offsetof(SchPartC, sc_last_name) == 223 && sizeof(SchPartC::sc_last_name) == 19);
static_assert(offsetof(SchPartC, sc_ssn) == 242 && sizeof(SchPartC::sc_ssn) == 12);
static_assert(offsetof(SchPartC, sc_f_cash) == 254 && sizeof(SchPartC::sc_f_cash) == 2);
static_assert(offsetof(SchPartC, sc_f_accrual) == 256 && sizeof(SchPartC::sc_f_accrual) == 2);
static_assert(offsetof(SchPartC, sc_f_other) == 258 && sizeof(SchPartC::sc_f_other) == 2);
static_assert(offsetof(SchPartC, sc_g_cost) == 260 && sizeof(SchPartC::sc_g_cost) == 2);
static_assert(offsetof(SchPartC, sc_g_lower) == 262 && sizeof(SchPartC::sc_g_lower) == 2);
static_assert(offsetof(SchPartC, sc_j_yes) == 264 && sizeof(SchPartC::sc_j_yes) == 2);
static_assert(offsetof(SchPartC, sc_j_no) == 266 && sizeof(SchPartC::sc_j_no) == 2);
static_assert(offsetof(SchPartC, sc_k_months) == 268 && sizeof(SchPartC::sc_k_months) == 3);
static_assert(offsetof(SchPartC, sc_g_na) == 271 && sizeof(SchPartC::sc_g_na) == 2);
static_assert(offsetof(SchPartC, sc_h_yes) == 273 && sizeof(SchPartC::sc_h_yes) == 2);
static_assert(offsetof(SchPartC, sc_h_no) == 275 && sizeof(SchPartC::sc_h_no) == 2);
static_assert(offsetof(SchPartC, sc_i_yes) == 277 && sizeof(SchPartC::sc_i_yes) == 2);
static_assert(offsetof(SchPartC, sc_i_no) == 279 && sizeof(SchPartC::sc_i_no) == 2);
static_assert(offsetof(SchPartC, sc_l_first) == 281 && sizeof(SchPartC::sc_l_first) == 2);
static_assert(offsetof(SchPartC, sc_g_other) == 283 && sizeof(SchPartC::sc_g_other) == 2);
static_assert(offsetof(SchPartC, sc_l32a) == 285 && sizeof(SchPartC::sc_l32a) == 2);
static_assert(offsetof(SchPartC, sc_l32b) == 287 && sizeof(SchPartC::sc_l32b) == 2);
static_assert(offsetof(SchPartC, sc_l1_statutory) == 289 && sizeof(SchPartC::sc_l1_statutory) == 2);
static_assert(offsetof(SchPartC, sc_l1) == 291 && sizeof(SchPartC::sc_l1) == 11);
static_assert(offsetof(SchPartC, sc_l2) == 302 && sizeof(SchPartC::sc_l2) == 11);
static_assert(offsetof(SchPartC, sc_l6) == 313 && sizeof(SchPartC::sc_l6) == 11);
static_assert(offsetof(SchPartC, sc_l8) == 324 && sizeof(SchPartC::sc_l8) == 11);
static_assert(offsetof(SchPartC, sc_l21) == 335 && sizeof(SchPartC::sc_l21) == 11);
static_assert(offsetof(SchPartC, sc_l9) == 346 && sizeof(SchPartC::sc_l9) == 11);
static_assert(offsetof(SchPartC, sc_l22) == 357 && sizeof(SchPartC::sc_l22) == 11);
static_assert(offsetof(SchPartC, sc_l23) == 368 && sizeof(SchPartC::sc_l23) == 11);
static_assert(offsetof(SchPartC, sc_l10) == 379 && sizeof(SchPartC::sc_l10) == 11);
static_assert(offsetof(SchPartC, sc_l11) == 390 && sizeof(SchPartC::sc_l11) == 11);
static_assert(offsetof(SchPartC, sc_l24a) == 401 && sizeof(SchPartC::sc_l24a) == 11);
static_assert(offsetof(SchPartC, sc_l12) == 412 && sizeof(SchPartC::sc_l12) == 11);
static_assert(offsetof(SchPartC, sc_l13) == 423 && sizeof(SchPartC::sc_l13) == 11);
static_assert(offsetof(SchPartC, sc_l24b) == 434 && sizeof(SchPartC::sc_l24b) == 11);
static_assert(offsetof(SchPartC, sc_l14) == 445 && sizeof(SchPartC::sc_l14) == 11);
static_assert(offsetof(SchPartC, sc_l15) == 456 && sizeof(SchPartC::sc_l15) == 11);
static_assert(offsetof(SchPartC, sc_l25) == 467 && sizeof(SchPartC::sc_l25) == 11);
static_assert(offsetof(SchPartC, sc_l16a) == 478 && sizeof(SchPartC::sc_l16a) == 11);
static_assert(offsetof(SchPartC, sc_l26) == 489 && sizeof(SchPartC::sc_l26) == 11);
static_assert(offsetof(SchPartC, sc_l16b) == 500 && sizeof(SchPartC::sc_l16b) == 11);
static_assert(offsetof(SchPartC, unused_511) == 511 && sizeof(SchPartC::unused_511) == 11);
static_assert(offsetof(SchPartC, sc_l19) == 522 && sizeof(SchPartC::sc_l19) == 11);
static_assert(offsetof(SchPartC, sc_l17) == 533 && sizeof(SchPartC::sc_l17) == 11);
static_assert(offsetof(SchPartC, sc_l18) == 544 && sizeof(SchPartC::sc_l18) == 11);
static_assert(offsetof(SchPartC, sc_l27a_amount1) == 555 && sizeof(SchPartC::sc_l27a_amount1) == 11);
static_assert(offsetof(SchPartC, sc_l27a_amount2) == 566 && sizeof(SchPartC::sc_l27a_amount2) == 11);
static_assert(offsetof(SchPartC, sc_l27a_amount3) == 577 && sizeof(SchPartC::sc_l27a_amount3) == 11);
static_assert(offsetof(SchPartC, sc_l27a_amount4) == 588 && sizeof(SchPartC::sc_l27a_amount4) == 11);
static_assert(offsetof(SchPartC, sc_l20a) == 599 && sizeof(SchPartC::sc_l20a) == 11);
static_assert(offsetof(SchPartC, sc_l20b) == 610 && sizeof(SchPartC::sc_l20b) == 11);
static_assert(offsetof(SchPartC, sc_l30) == 621 && sizeof(SchPartC::sc_l30) == 11);
static_assert(offsetof(SchPartC, sc_l33) == 632 && sizeof(SchPartC::sc_l33) == 11);
static_assert(offsetof(SchPartC, sc_l34) == 643 && sizeof(SchPartC::sc_l34) == 11);
static_assert(offsetof(SchPartC, sc_l35) == 654 && sizeof(SchPartC::sc_l35) == 11);
static_assert(offsetof(SchPartC, sc_l36) == 665 && sizeof(SchPartC::sc_l36) == 11);
static_assert(offsetof(SchPartC, sc_l37) == 676 && sizeof(SchPartC::sc_l37) == 11);
static_assert(offsetof(SchPartC, sc_l39) == 687 && sizeof(SchPartC::sc_l39) == 11);
static_assert(offsetof(SchPartC, sc_l38) == 698 && sizeof(SchPartC::sc_l38) == 11);
static_assert(offsetof(SchPartC, sc_l40) == 709 && sizeof(SchPartC::sc_l40) == 11);
static_assert(offsetof(SchPartC, sc_l3) == 720 && sizeof(SchPartC::sc_l3) == 11);
static_assert(offsetof(SchPartC, sc_l5) == 731 && sizeof(SchPartC::sc_l5) == 11);
static_assert(offsetof(SchPartC, sc_l7) == 742 && sizeof(SchPartC::sc_l7) == 11);
static_assert(offsetof(SchPartC, sc_l24c) == 753 && sizeof(SchPartC::sc_l24c) == 11);
static_assert(offsetof(SchPartC, sc_l24d) == 764 && sizeof(SchPartC::sc_l24d) == 11);
static_assert(offsetof(SchPartC, sc_l27b) == 775 && sizeof(SchPartC::sc_l27b) == 11);
static_assert(offsetof(SchPartC, sc_l28) == 786 && sizeof(SchPartC::sc_l28) == 11);
static_assert(offsetof(SchPartC, sc_l29) == 797 && sizeof(SchPartC::sc_l29) == 11);
static_assert(offsetof(SchPartC, sc_l31) == 808 && sizeof(SchPartC::sc_l31) == 11);
static_assert(offsetof(SchPartC, sc_cash_expenditures) == 819 && sizeof(SchPartC::sc_cash_expenditures) == 11);

// Schedule D, capital gains and losses.
struct SchPartD {
    char sd_l15[11];                    //    0 D5 (1, 20) w10 input: line 15 gain from Form 4797
    char sd_name[38];                   //   11 D1 (1, 4) w37 input: name as on Form 1040 (prefilled when empty)
    char sd_ssn[12];                    //   49 D1 (61, 4) w11 input: social security number (prefilled when empty)
    char sd_l46_box[2];                 //   61 D9 (1, 4) w1 input: line 46 election out of the installment method
    char sd_l51_type[55];               //   63 D9 (1, 16) w54 input: line 51 other, identification
    char sd_l50_type[17];               //  118 D9 (1, 14) w16 input: line 50 which Schedule C, D, E or F
    SchDRow sd_l1a[7];                  //  135 D2 rows 5..17 input: line 1a transactions 1 to 7
    SchDRow sd_l9a[7];                  //  499 D4 rows 6..18 input: line 9a transactions 1 to 7
    SchDRow sd_l1d[2];                  //  863 D3 rows 4, 6 input: line 1d transactions 1 and 2
    SchDRow sd_l1d_4684;                //  967 D3 row 8 computed: line 1d Form 4684 short-term row
    SchDRow sd_l9d[2];                  // 1019 D5 rows 4, 6 input: line 9d transactions 1 and 2
    SchDRow sd_l9d_4684;                // 1123 D5 row 8 computed: line 9d Form 4684 long-term row
    char sd_l2[11];                     // 1175 D3 (1, 10) w10 input: line 2 short-term gain from Form 2119
    char sd_l3[11];                     // 1186 D3 (1, 12) w10 input: line 3 short-term gain from Form 6252
    char sd_l4_loss[11];                // 1197 D3 (1, 14) w10 input: line 4 Form 8824 short-term, column (f)
    char sd_l4_gain[11];                // 1208 D3 (66, 14) w10 input: line 4 Form 8824 short-term, column (g)
    char sd_l5_loss[11];                // 1219 D3 (1, 16) w10 input: line 5 partnerships, S corporations, fiduciaries short-term, (f)
    char sd_l5_gain[11];                // 1230 D3 (66, 16) w10 input: line 5 same, column (g)
    char sd_l10[11];                    // 1241 D5 (1, 10) w10 input: line 10 long-term gain from Form 2119
    char sd_l11[11];                    // 1252 D5 (1, 12) w10 input: line 11 long-term gain from Form 6252
    char sd_l12_loss[11];               // 1263 D5 (1, 14) w10 input: line 12 Form 8824 long-term, column (f)
    char sd_l12_gain[11];               // 1274 D5 (66, 14) w10 input: line 12 Form 8824 long-term, column (g)
    char sd_l13_loss[11];               // 1285 D5 (1, 16) w10 input: line 13 partnerships, S corporations, fiduciaries long-term, (f)
    char sd_l13_gain[11];               // 1296 D5 (66, 16) w10 input: line 13 same, column (g)
    char sd_l6[11];                     // 1307 D3 (1, 18) w10 input: line 6 short-term loss carryover from 1991
    char sd_l16[11];                    // 1318 D5 (1, 21) w10 input: line 16 long-term loss carryover from 1991
    char sd_l14[11];                    // 1329 D5 (1, 18) w10 input: line 14 capital gain distributions
    char sd_l47[11];                    // 1340 D9 (1, 6) w10 input: line 47 face amount of the note
    char sd_l48[8];                     // 1351 D9 (1, 8) w7 input: line 48 percentage of valuation, "%2.4f" in 7
    char sd_l50[11];                    // 1359 D9 (54, 14) w10 input: line 50 amount
    char sd_l51[11];                    // 1370 D9 (62, 16) w10 input: line 51 amount
    char sd_l21[11];                    // 1381 D6 (1, 17) w10 input: line 21 taxable income from Form 1040
    char sd_l30[11];                    // 1392 D7 (1, 15) w10 input: line 30 from Form 1040
    char sd_l49[11];                    // 1403 D9 (1, 12) w10 input: line 49 Form 1040 line 22 (not printed)
    char sd_l20[11];                    // 1414 D6 (1, 4) w10 computed: line 20 allowable loss
    char sd_l1a_loss[7][11];            // 1425 D2 column 54 computed: line 1a rows 1 to 7, (f) loss
    char sd_l1a_gain[7][11];            // 1502 D2 column 66 computed: line 1a rows 1 to 7, (g) gain
    char sd_l9a_loss[7][11];            // 1579 D4 column 54 computed: line 9a rows 1 to 7, (f) loss
    char sd_l9a_gain[7][11];            // 1656 D4 column 66 computed: line 9a rows 1 to 7, (g) gain
    char sd_l1d_loss[2][11];            // 1733 D3 column 54 computed: line 1d rows 1 and 2, (f) loss
    char sd_l1d_4684_loss[11];          // 1755 D3 column 54 computed: line 1d Form 4684 row, (f) loss
    char sd_l1d_gain[2][11];            // 1766 D3 column 66 computed: line 1d rows 1 and 2, (g) gain
    char sd_l1d_4684_gain[11];          // 1788 D3 column 66 computed: line 1d Form 4684 row, (g) gain
    char sd_l9d_loss[2][11];            // 1799 D5 column 54 computed: line 9d rows 1 and 2, (f) loss
    char sd_l9d_4684_loss[11];          // 1821 D5 column 54 computed: line 9d Form 4684 row, (f) loss
    char sd_l9d_gain[2][11];            // 1832 D5 column 66 computed: line 9d rows 1 and 2, (g) gain
    char sd_l9d_4684_gain[11];          // 1854 D5 column 66 computed: line 9d Form 4684 row, (g) gain
    char sd_l1c[11];                    // 1865 D2 (1, 21) w10 computed: line 1c total of column (d)
    char sd_l9c[11];                    // 1876 D4 (1, 22) w10 computed: line 9c total of column (d)
    char sd_l7_loss[11];                // 1887 D3 (1, 20) w10 computed: line 7 column (f)
    char sd_l17_loss[11];               // 1898 D5 (1, 23) w10 computed: line 17 column (f)
    char sd_l7_gain[11];                // 1909 D3 (65, 20) w10 computed: line 7 column (g)
    char sd_l17_gain[11];               // 1920 D5 (65, 23) w10 computed: line 17 column (g)
    char sd_l8[11];                     // 1931 D3 (1, 22) w10 computed: line 8 net short-term gain or loss
    char sd_l18[11];                    // 1942 D5 (1, 24) w10 computed: line 18 net long-term gain or loss
    char sd_l19[11];                    // 1953 D6 (1, 2) w10 computed: line 19 net gain or loss
    char sd_l22[11];                    // 1964 D6 (1, 19) w10 computed: line 22
    char sd_l23[11];                    // 1975 D6 (1, 21) w10 computed: line 23
    char sd_l24[11];                    // 1986 D7 (1, 1) w10 computed: line 24
    char sd_l25[11];                    // 1997 D7 (1, 3) w10 computed: line 25
    char sd_l26[11];                    // 2008 D7 (1, 5) w10 computed: line 26
    char sd_l27[11];                    // 2019 D7 (1, 7) w10 computed: line 27
    char sd_l29[11];                    // 2030 D7 (1, 11) w10 computed: line 29
    char sd_l28[11];                    // 2041 D7 (1, 9) w10 computed: line 28
    char sd_l31[11];                    // 2052 D7 (1, 17) w10 computed: line 31
    char sd_l32[11];                    // 2063 D7 (1, 19) w10 computed: line 32
    char sd_l33[11];                    // 2074 D7 (1, 21), D8 (1, 5), D8 (1, 13) w10 computed: line 33 carryover limit, also lines 36 and 41
    char sd_l34[11];                    // 2085 D8 (1, 2), D8 (1, 15) w10 computed: line 34, also line 42
    char sd_l35[11];                    // 2096 D8 (1, 3) w10 computed: line 35
    char sd_l37[11];                    // 2107 D8 (1, 6) w10 computed: line 37
    char sd_l38[11];                    // 2118 D8 (1, 8) w10 computed: line 38 short-term loss carryover to 1993
    char sd_l39[11];                    // 2129 D8 (1, 11) w10 computed: line 39
    char sd_l40[11];                    // 2140 D8 (1, 12) w10 computed: line 40
    char sd_l43[11];                    // 2151 D8 (1, 16) w10 computed: line 43
    char sd_l44[11];                    // 2162 D8 (1, 17) w10 computed: line 44
    char sd_l45[11];                    // 2173 D8 (1, 19) w10 computed: line 45 long-term loss carryover to 1993
    char sd_l52[11];                    // 2184 D9 (1, 18) w10 computed: line 52 total of lines 49 to 51
    char sd_l1b[11];                    // 2195 D2 (1, 19) w10 input: line 1b amounts from Schedule D-1, column (d)
    char sd_l1b_loss[11];               // 2206 D2 (54, 19) w10 computed: line 1b column (f)
    char sd_l1b_gain[11];               // 2217 D2 (66, 19) w10 computed: line 1b column (g)
    char sd_l9b[11];                    // 2228 D4 (1, 20) w10 input: line 9b amounts from Schedule D-1, column (d)
    char sd_l9b_loss[11];               // 2239 D4 (54, 20) w10 computed: line 9b column (f)
    char sd_l9b_gain[11];               // 2250 D4 (66, 20) w10 computed: line 9b column (g)
};
static_assert(sizeof(SchPartD) == 2261);
static_assert(offsetof(SchPartD, sd_l15) == 0 && sizeof(SchPartD::sd_l15) == 11);
static_assert(offsetof(SchPartD, sd_name) == 11 && sizeof(SchPartD::sd_name) == 38);
static_assert(offsetof(SchPartD, sd_ssn) == 49 && sizeof(SchPartD::sd_ssn) == 12);
static_assert(offsetof(SchPartD, sd_l46_box) == 61 && sizeof(SchPartD::sd_l46_box) == 2);
static_assert(offsetof(SchPartD, sd_l51_type) == 63 && sizeof(SchPartD::sd_l51_type) == 55);
static_assert(offsetof(SchPartD, sd_l50_type) == 118 && sizeof(SchPartD::sd_l50_type) == 17);
static_assert(offsetof(SchPartD, sd_l1a) == 135 && sizeof(SchPartD::sd_l1a) == 364);
static_assert(offsetof(SchPartD, sd_l9a) == 499 && sizeof(SchPartD::sd_l9a) == 364);
static_assert(offsetof(SchPartD, sd_l1d) == 863 && sizeof(SchPartD::sd_l1d) == 104);
static_assert(offsetof(SchPartD, sd_l1d_4684) == 967 && sizeof(SchPartD::sd_l1d_4684) == 52);
static_assert(offsetof(SchPartD, sd_l9d) == 1019 && sizeof(SchPartD::sd_l9d) == 104);
static_assert(offsetof(SchPartD, sd_l9d_4684) == 1123 && sizeof(SchPartD::sd_l9d_4684) == 52);
static_assert(offsetof(SchPartD, sd_l2) == 1175 && sizeof(SchPartD::sd_l2) == 11);
static_assert(offsetof(SchPartD, sd_l3) == 1186 && sizeof(SchPartD::sd_l3) == 11);
static_assert(offsetof(SchPartD, sd_l4_loss) == 1197 && sizeof(SchPartD::sd_l4_loss) == 11);
static_assert(offsetof(SchPartD, sd_l4_gain) == 1208 && sizeof(SchPartD::sd_l4_gain) == 11);
static_assert(offsetof(SchPartD, sd_l5_loss) == 1219 && sizeof(SchPartD::sd_l5_loss) == 11);
static_assert(offsetof(SchPartD, sd_l5_gain) == 1230 && sizeof(SchPartD::sd_l5_gain) == 11);
static_assert(offsetof(SchPartD, sd_l10) == 1241 && sizeof(SchPartD::sd_l10) == 11);
static_assert(offsetof(SchPartD, sd_l11) == 1252 && sizeof(SchPartD::sd_l11) == 11);
static_assert(offsetof(SchPartD, sd_l12_loss) == 1263 && sizeof(SchPartD::sd_l12_loss) == 11);
static_assert(offsetof(SchPartD, sd_l12_gain) == 1274 && sizeof(SchPartD::sd_l12_gain) == 11);
static_assert(offsetof(SchPartD, sd_l13_loss) == 1285 && sizeof(SchPartD::sd_l13_loss) == 11);
static_assert(offsetof(SchPartD, sd_l13_gain) == 1296 && sizeof(SchPartD::sd_l13_gain) == 11);
static_assert(offsetof(SchPartD, sd_l6) == 1307 && sizeof(SchPartD::sd_l6) == 11);
static_assert(offsetof(SchPartD, sd_l16) == 1318 && sizeof(SchPartD::sd_l16) == 11);
static_assert(offsetof(SchPartD, sd_l14) == 1329 && sizeof(SchPartD::sd_l14) == 11);
static_assert(offsetof(SchPartD, sd_l47) == 1340 && sizeof(SchPartD::sd_l47) == 11);
static_assert(offsetof(SchPartD, sd_l48) == 1351 && sizeof(SchPartD::sd_l48) == 8);
static_assert(offsetof(SchPartD, sd_l50) == 1359 && sizeof(SchPartD::sd_l50) == 11);
static_assert(offsetof(SchPartD, sd_l51) == 1370 && sizeof(SchPartD::sd_l51) == 11);
static_assert(offsetof(SchPartD, sd_l21) == 1381 && sizeof(SchPartD::sd_l21) == 11);
static_assert(offsetof(SchPartD, sd_l30) == 1392 && sizeof(SchPartD::sd_l30) == 11);
static_assert(offsetof(SchPartD, sd_l49) == 1403 && sizeof(SchPartD::sd_l49) == 11);
static_assert(offsetof(SchPartD, sd_l20) == 1414 && sizeof(SchPartD::sd_l20) == 11);
static_assert(offsetof(SchPartD, sd_l1a_loss) == 1425 && sizeof(SchPartD::sd_l1a_loss) == 77);
static_assert(offsetof(SchPartD, sd_l1a_gain) == 1502 && sizeof(SchPartD::sd_l1a_gain) == 77);
static_assert(offsetof(SchPartD, sd_l9a_loss) == 1579 && sizeof(SchPartD::sd_l9a_loss) == 77);
static_assert(offsetof(SchPartD, sd_l9a_gain) == 1656 && sizeof(SchPartD::sd_l9a_gain) == 77);
static_assert(offsetof(SchPartD, sd_l1d_loss) == 1733 && sizeof(SchPartD::sd_l1d_loss) == 22);
static_assert(offsetof(SchPartD, sd_l1d_4684_loss) == 1755 && sizeof(SchPartD::sd_l1d_4684_loss) == 11);
static_assert(offsetof(SchPartD, sd_l1d_gain) == 1766 && sizeof(SchPartD::sd_l1d_gain) == 22);
static_assert(offsetof(SchPartD, sd_l1d_4684_gain) == 1788 && sizeof(SchPartD::sd_l1d_4684_gain) == 11);
static_assert(offsetof(SchPartD, sd_l9d_loss) == 1799 && sizeof(SchPartD::sd_l9d_loss) == 22);
static_assert(offsetof(SchPartD, sd_l9d_4684_loss) == 1821 && sizeof(SchPartD::sd_l9d_4684_loss) == 11);
static_assert(offsetof(SchPartD, sd_l9d_gain) == 1832 && sizeof(SchPartD::sd_l9d_gain) == 22);
static_assert(offsetof(SchPartD, sd_l9d_4684_gain) == 1854 && sizeof(SchPartD::sd_l9d_4684_gain) == 11);
static_assert(offsetof(SchPartD, sd_l1c) == 1865 && sizeof(SchPartD::sd_l1c) == 11);
static_assert(offsetof(SchPartD, sd_l9c) == 1876 && sizeof(SchPartD::sd_l9c) == 11);
static_assert(offsetof(SchPartD, sd_l7_loss) == 1887 && sizeof(SchPartD::sd_l7_loss) == 11);
static_assert(offsetof(SchPartD, sd_l17_loss) == 1898 && sizeof(SchPartD::sd_l17_loss) == 11);
static_assert(offsetof(SchPartD, sd_l7_gain) == 1909 && sizeof(SchPartD::sd_l7_gain) == 11);
static_assert(offsetof(SchPartD, sd_l17_gain) == 1920 && sizeof(SchPartD::sd_l17_gain) == 11);
static_assert(offsetof(SchPartD, sd_l8) == 1931 && sizeof(SchPartD::sd_l8) == 11);
static_assert(offsetof(SchPartD, sd_l18) == 1942 && sizeof(SchPartD::sd_l18) == 11);
static_assert(offsetof(SchPartD, sd_l19) == 1953 && sizeof(SchPartD::sd_l19) == 11);
static_assert(offsetof(SchPartD, sd_l22) == 1964 && sizeof(SchPartD::sd_l22) == 11);
static_assert(offsetof(SchPartD, sd_l23) == 1975 && sizeof(SchPartD::sd_l23) == 11);
static_assert(offsetof(SchPartD, sd_l24) == 1986 && sizeof(SchPartD::sd_l24) == 11);
static_assert(offsetof(SchPartD, sd_l25) == 1997 && sizeof(SchPartD::sd_l25) == 11);
static_assert(offsetof(SchPartD, sd_l26) == 2008 && sizeof(SchPartD::sd_l26) == 11);
static_assert(offsetof(SchPartD, sd_l27) == 2019 && sizeof(SchPartD::sd_l27) == 11);
static_assert(offsetof(SchPartD, sd_l29) == 2030 && sizeof(SchPartD::sd_l29) == 11);
static_assert(offsetof(SchPartD, sd_l28) == 2041 && sizeof(SchPartD::sd_l28) == 11);
static_assert(offsetof(SchPartD, sd_l31) == 2052 && sizeof(SchPartD::sd_l31) == 11);
static_assert(offsetof(SchPartD, sd_l32) == 2063 && sizeof(SchPartD::sd_l32) == 11);
static_assert(offsetof(SchPartD, sd_l33) == 2074 && sizeof(SchPartD::sd_l33) == 11);
static_assert(offsetof(SchPartD, sd_l34) == 2085 && sizeof(SchPartD::sd_l34) == 11);
static_assert(offsetof(SchPartD, sd_l35) == 2096 && sizeof(SchPartD::sd_l35) == 11);
static_assert(offsetof(SchPartD, sd_l37) == 2107 && sizeof(SchPartD::sd_l37) == 11);
static_assert(offsetof(SchPartD, sd_l38) == 2118 && sizeof(SchPartD::sd_l38) == 11);
static_assert(offsetof(SchPartD, sd_l39) == 2129 && sizeof(SchPartD::sd_l39) == 11);
static_assert(offsetof(SchPartD, sd_l40) == 2140 && sizeof(SchPartD::sd_l40) == 11);
static_assert(offsetof(SchPartD, sd_l43) == 2151 && sizeof(SchPartD::sd_l43) == 11);
static_assert(offsetof(SchPartD, sd_l44) == 2162 && sizeof(SchPartD::sd_l44) == 11);
static_assert(offsetof(SchPartD, sd_l45) == 2173 && sizeof(SchPartD::sd_l45) == 11);
static_assert(offsetof(SchPartD, sd_l52) == 2184 && sizeof(SchPartD::sd_l52) == 11);
static_assert(offsetof(SchPartD, sd_l1b) == 2195 && sizeof(SchPartD::sd_l1b) == 11);
static_assert(offsetof(SchPartD, sd_l1b_loss) == 2206 && sizeof(SchPartD::sd_l1b_loss) == 11);
static_assert(offsetof(SchPartD, sd_l1b_gain) == 2217 && sizeof(SchPartD::sd_l1b_gain) == 11);
static_assert(offsetof(SchPartD, sd_l9b) == 2228 && sizeof(SchPartD::sd_l9b) == 11);
static_assert(offsetof(SchPartD, sd_l9b_loss) == 2239 && sizeof(SchPartD::sd_l9b_loss) == 11);
static_assert(offsetof(SchPartD, sd_l9b_gain) == 2250 && sizeof(SchPartD::sd_l9b_gain) == 11);

// line 27 partnership or S corporation row (49 bytes).
struct SchERow27 {
    char name[29];                      //    0 (a) name, column 1 w28
    char type[2];                       //   29 (b) P partnership, S S corporation, column 35 w1
    char foreign[2];                    //   31 (c) foreign partnership box, column 44 w1
    char ein[12];                       //   33 (d) employer identification number, column 51 w11
    char at_risk[2];                    //   45 (e) all investment at risk box, column 64 w1
    char not_at_risk[2];                //   47 (f) some investment not at risk box, column 70 w1
};
static_assert(sizeof(SchERow27) == 49);
static_assert(offsetof(SchERow27, name) == 0 && sizeof(SchERow27::name) == 29);
static_assert(offsetof(SchERow27, type) == 29 && sizeof(SchERow27::type) == 2);
static_assert(offsetof(SchERow27, foreign) == 31 && sizeof(SchERow27::foreign) == 2);
static_assert(offsetof(SchERow27, ein) == 33 && sizeof(SchERow27::ein) == 12);
static_assert(offsetof(SchERow27, at_risk) == 45 && sizeof(SchERow27::at_risk) == 2);
static_assert(offsetof(SchERow27, not_at_risk) == 47 && sizeof(SchERow27::not_at_risk) == 2);

// line 27 amounts of one row (55 bytes), E6 columns 1, 23, 38, 53, 66 w10.
struct SchERow27Amounts {
    char passive_loss[11];              //    0 (g) passive loss allowed
    char passive_income[11];            //   11 (h) passive income
    char nonpassive_loss[11];           //   22 (i) nonpassive loss
    char sec179[11];                    //   33 (j) section 179 deduction
    char nonpassive_income[11];         //   44 (k) nonpassive income
};
static_assert(sizeof(SchERow27Amounts) == 55);
static_assert(offsetof(SchERow27Amounts, passive_loss) == 0 && sizeof(SchERow27Amounts::passive_loss) == 11);
static_assert(offsetof(SchERow27Amounts, passive_income) == 11 && sizeof(SchERow27Amounts::passive_income) == 11);
static_assert(offsetof(SchERow27Amounts, nonpassive_loss) == 22 && sizeof(SchERow27Amounts::nonpassive_loss) == 11);
static_assert(offsetof(SchERow27Amounts, sec179) == 33 && sizeof(SchERow27Amounts::sec179) == 11);
static_assert(offsetof(SchERow27Amounts, nonpassive_income) == 44 && sizeof(SchERow27Amounts::nonpassive_income) == 11);

// line 32 estate or trust (63 bytes).
struct SchERow32 {
    char name[51];                      //    0 (a) name, E7 column 1 w50
    char ein[12];                       //   51 (b) employer identification number, E7 column 62 w11
};
static_assert(sizeof(SchERow32) == 63);
static_assert(offsetof(SchERow32, name) == 0 && sizeof(SchERow32::name) == 51);
static_assert(offsetof(SchERow32, ein) == 51 && sizeof(SchERow32::ein) == 12);

// line 32 amounts of one row (44 bytes), E7 columns 1, 23, 41, 66 w10.
struct SchERow32Amounts {
    char passive_loss[11];              //    0 (c) passive deduction or loss allowed
    char passive_income[11];            //   11 (d) passive income
    char nonpassive_loss[11];           //   22 (e) nonpassive deduction or loss
    char nonpassive_income[11];         //   33 (f) nonpassive income
};
static_assert(sizeof(SchERow32Amounts) == 44);
static_assert(offsetof(SchERow32Amounts, passive_loss) == 0 && sizeof(SchERow32Amounts::passive_loss) == 11);
static_assert(offsetof(SchERow32Amounts, passive_income) == 11 && sizeof(SchERow32Amounts::passive_income) == 11);
static_assert(offsetof(SchERow32Amounts, nonpassive_loss) == 22 && sizeof(SchERow32Amounts::nonpassive_loss) == 11);
static_assert(offsetof(SchERow32Amounts, nonpassive_income) == 33 && sizeof(SchERow32Amounts::nonpassive_income) == 11);

// Part I amounts of three properties (693 bytes); the last index is the column A, B, C.
struct SchEAmounts {
    char l3[3][11];                     //    0 line 3 rents received
    char l4[3][11];                     //   33 line 4 royalties received
    char l5[3][11];                     //   66 line 5 advertising
    char l6[3][11];                     //   99 line 6 auto and travel
    char l7[3][11];                     //  132 line 7 cleaning and maintenance
    char l8[3][11];                     //  165 line 8 commissions
    char l9[3][11];                     //  198 line 9 insurance
    char l10[3][11];                    //  231 line 10 legal and other professional fees
    char l11[3][11];                    //  264 line 11 management fees
    char l12[3][11];                    //  297 line 12 mortgage interest
    char l13[3][11];                    //  330 line 13 other interest
    char l14[3][11];                    //  363 line 14 repairs
    char l15[3][11];                    //  396 line 15 supplies
    char l16[3][11];                    //  429 line 16 taxes
    char l17[3][11];                    //  462 line 17 utilities
    char l18[4][3][11];                 //  495 line 18 other, entries 1 to 4
    char l20[3][11];                    //  627 line 20 depreciation or depletion
    char l23[3][11];                    //  660 line 23 deductible rental loss
};
static_assert(sizeof(SchEAmounts) == 693);
static_assert(offsetof(SchEAmounts, l3) == 0 && sizeof(SchEAmounts::l3) == 33);
static_assert(offsetof(SchEAmounts, l4) == 33 && sizeof(SchEAmounts::l4) == 33);
static_assert(offsetof(SchEAmounts, l5) == 66 && sizeof(SchEAmounts::l5) == 33);
static_assert(offsetof(SchEAmounts, l6) == 99 && sizeof(SchEAmounts::l6) == 33);
static_assert(offsetof(SchEAmounts, l7) == 132 && sizeof(SchEAmounts::l7) == 33);
static_assert(offsetof(SchEAmounts, l8) == 165 && sizeof(SchEAmounts::l8) == 33);
static_assert(offsetof(SchEAmounts, l9) == 198 && sizeof(SchEAmounts::l9) == 33);
static_assert(offsetof(SchEAmounts, l10) == 231 && sizeof(SchEAmounts::l10) == 33);
static_assert(offsetof(SchEAmounts, l11) == 264 && sizeof(SchEAmounts::l11) == 33);
static_assert(offsetof(SchEAmounts, l12) == 297 && sizeof(SchEAmounts::l12) == 33);
static_assert(offsetof(SchEAmounts, l13) == 330 && sizeof(SchEAmounts::l13) == 33);
static_assert(offsetof(SchEAmounts, l14) == 363 && sizeof(SchEAmounts::l14) == 33);
static_assert(offsetof(SchEAmounts, l15) == 396 && sizeof(SchEAmounts::l15) == 33);
static_assert(offsetof(SchEAmounts, l16) == 429 && sizeof(SchEAmounts::l16) == 33);
static_assert(offsetof(SchEAmounts, l17) == 462 && sizeof(SchEAmounts::l17) == 33);
static_assert(offsetof(SchEAmounts, l18) == 495 && sizeof(SchEAmounts::l18) == 132);
static_assert(offsetof(SchEAmounts, l20) == 627 && sizeof(SchEAmounts::l20) == 33);
static_assert(offsetof(SchEAmounts, l23) == 660 && sizeof(SchEAmounts::l23) == 33);

// extra property group (1008 bytes): Part I of three further properties, on no page, not printed.
struct SchEGroup {
    char desc[3][40];                   //    0 descriptions of properties A to C; read by no routine
    char l2_yes[3][2];                  //  120 line 2 used personally: yes, A to C
    char l2_no[3][2];                   //  126 line 2: no, A to C
    char l18_desc[4][21];               //  132 line 18 descriptions 1 to 4; read by no routine
    SchEAmounts amounts;                //  216 amounts of lines 3 to 18, 20 and 23
    char l19[3][11];                    //  909 computed: line 19, A to C
    char l21[3][11];                    //  942 computed: line 21, A to C
    char l22[3][11];                    //  975 computed: line 22, A to C
};
static_assert(sizeof(SchEGroup) == 1008);
static_assert(offsetof(SchEGroup, desc) == 0 && sizeof(SchEGroup::desc) == 120);
static_assert(offsetof(SchEGroup, l2_yes) == 120 && sizeof(SchEGroup::l2_yes) == 6);
static_assert(offsetof(SchEGroup, l2_no) == 126 && sizeof(SchEGroup::l2_no) == 6);
static_assert(offsetof(SchEGroup, l18_desc) == 132 && sizeof(SchEGroup::l18_desc) == 84);
static_assert(offsetof(SchEGroup, amounts) == 216 && sizeof(SchEGroup::amounts) == 693);
static_assert(offsetof(SchEGroup, l19) == 909 && sizeof(SchEGroup::l19) == 33);
static_assert(offsetof(SchEGroup, l21) == 942 && sizeof(SchEGroup::l21) == 33);
static_assert(offsetof(SchEGroup, l22) == 975 && sizeof(SchEGroup::l22) == 33);

// Schedule E, supplemental income.
struct SchPartE {
    char se_name[38];                   //    0 E1 (1, 5), E5 (1, 4) w37 input: name as on Form 1040 (prefilled when empty)
    char se_ssn[12];                    //   38 E1 (60, 5), E5 (59, 4) w11 input: social security number (prefilled when empty)
    char se_l1[3][40];                  //   50 E1 rows 10, 12, 14 w39 input: line 1 properties A to C, kind and location
    char se_l2_yes[3][2];               //  170 E1 (1, 17/19/21) w1 input: line 2 properties A to C used personally: yes
    char se_l2_no[3][2];                //  176 E1 (63, 17/19/21) w1 input: line 2 properties A to C: no
    char se_l18_desc[4][21];            //  182 E3 rows 11, 13, 15, 17 w20 input: line 18 other expenses 1 to 4, description
    SchERow27 se_l27[5];                //  266 E5 rows 11 to 19 input: line 27 rows A to E
    SchEAmounts se_amounts;             //  511 E2, E3, E4 input: Part I amounts, properties A to C
    SchERow27Amounts se_l27_amounts[5]; // 1204 E6 rows 3 to 11 input: line 27 amounts, rows A to E
    SchERow32 se_l32[3];                // 1479 E7 rows 3, 5, 7 input: line 32 estates and trusts A to C
    SchERow32Amounts se_l32_amounts[3]; // 1668 E7 rows 10, 12, 14 input: line 32 amounts, rows A to C
    char se_l37_name[22];               // 1800 E8 (1, 4) w21 input: line 37 REMIC (a) name
    char se_l37_ein[12];                // 1822 E8 (30, 4) w11 input: line 37 (b) employer identification number
    char se_l37_excess[11];             // 1834 E8 (42, 4) w10 input: line 37 (c) excess inclusion
    char se_l37_taxable[11];            // 1845 E8 (54, 4) w10 input: line 37 (d) taxable income or net loss
    char se_l37_income[11];             // 1856 E8 (66, 4) w10 input: line 37 (e) income
    char se_l39[11];                    // 1867 E8 (1, 12) w10 input: line 39 net farm rental income or loss from Form 4835
    char se_l41[11];                    // 1878 E8 (1, 16) w10 input: line 41 gross farming and fishing income
    char unused_1889[11];               // 1889 bytes that no slot uses
    char se_l3_total[11];               // 1900 E2 (65, 2) computed: line 3 total
    char se_l4_total[11];               // 1911 E2 (65, 4) computed: line 4 total
    char se_l12_total[11];              // 1922 E2 (65, 20) computed: line 12 total
    char unused_1933[11];               // 1933 bytes that no slot uses
    char se_l19_c[11];                  // 1944 E3 (52, 19) computed: line 19 column C
    char se_l19_total[11];              // 1955 E3 (63, 19) computed: line 19 total
    char se_l19_a[11];                  // 1966 E3 (1, 19) computed: line 19 column A
    char se_l19_b[11];                  // 1977 E3 (41, 19) computed: line 19 column B
    char se_l20_total[11];              // 1988 E3 (63, 21) computed: line 20 total
    char se_l21[3][11];                 // 1999 E4 row 2 computed: line 21 columns A to C
    char se_l22[3][11];                 // 2032 E4 row 4 computed: line 22 columns A to C
    char se_l24[11];                    // 2065 E4 (1, 8) computed: line 24 income
    char se_l25[11];                    // 2076 E4 (1, 10) computed: line 25 losses
    char se_l26[11];                    // 2087 E4 (1, 12) computed: line 26 net rental and royalty income or loss
    char se_l28a_h[11];                 // 2098 E6 row 13 computed: line 28a total of column (h)
    char se_l28a_k[11];                 // 2109 E6 row 13 computed: line 28a total of column (k)
    char se_l28b_g[11];                 // 2120 E6 row 15 computed: line 28b total of column (g)
    char se_l28b_i[11];                 // 2131 E6 row 15 computed: line 28b total of column (i)
    char se_l28b_j[11];                 // 2142 E6 row 15 computed: line 28b total of column (j)
    char se_l29[11];                    // 2153 E6 (1, 17) computed: line 29
    char se_l30[11];                    // 2164 E6 (1, 19) computed: line 30
    char se_l31[11];                    // 2175 E6 (1, 21) computed: line 31 partnership and S corporation income or loss
    char se_l33a_d[11];                 // 2186 E7 row 16 computed: line 33a total of column (d)
    char se_l33a_f[11];                 // 2197 E7 row 16 computed: line 33a total of column (f)
    char se_l33b_c[11];                 // 2208 E7 row 18 computed: line 33b total of column (c)
    char se_l33b_e[11];                 // 2219 E7 row 18 computed: line 33b total of column (e)
    char se_l34[11];                    // 2230 E7 (1, 19) computed: line 34
    char se_l35[11];                    // 2241 E7 (1, 21) computed: line 35
    char se_l36[11];                    // 2252 E7 (1, 23) computed: line 36 estate and trust income or loss
    char se_l38[11];                    // 2263 E8 (1, 6) computed: line 38 REMIC income or loss
    char se_l40[11];                    // 2274 E8 (1, 14) computed: line 40 total income or loss
    char se_rental_expenses[11];        // 2285 no page: rental and royalty expenses, report only, not printed
    char se_cash_expenditures[11];      // 2296 no page: actual cash expenditures, report only, not printed
    SchEGroup se_groups[3];             // 2307 no page: three extra property groups
};
static_assert(sizeof(SchPartE) == 5331);
static_assert(offsetof(SchPartE, se_name) == 0 && sizeof(SchPartE::se_name) == 38);
static_assert(offsetof(SchPartE, se_ssn) == 38 && sizeof(SchPartE::se_ssn) == 12);
static_assert(offsetof(SchPartE, se_l1) == 50 && sizeof(SchPartE::se_l1) == 120);
static_assert(offsetof(SchPartE, se_l2_yes) == 170 && sizeof(SchPartE::se_l2_yes) == 6);
static_assert(offsetof(SchPartE, se_l2_no) == 176 && sizeof(SchPartE::se_l2_no) == 6);
static_assert(offsetof(SchPartE, se_l18_desc) == 182 && sizeof(SchPartE::se_l18_desc) == 84);
static_assert(offsetof(SchPartE, se_l27) == 266 && sizeof(SchPartE::se_l27) == 245);
static_assert(offsetof(SchPartE, se_amounts) == 511 && sizeof(SchPartE::se_amounts) == 693);
static_assert(offsetof(SchPartE, se_l27_amounts) == 1204 && sizeof(SchPartE::se_l27_amounts) == 275);
static_assert(offsetof(SchPartE, se_l32) == 1479 && sizeof(SchPartE::se_l32) == 189);
static_assert(offsetof(SchPartE, se_l32_amounts) == 1668 && sizeof(SchPartE::se_l32_amounts) == 132);
static_assert(offsetof(SchPartE, se_l37_name) == 1800 && sizeof(SchPartE::se_l37_name) == 22);
static_assert(offsetof(SchPartE, se_l37_ein) == 1822 && sizeof(SchPartE::se_l37_ein) == 12);
static_assert(offsetof(SchPartE, se_l37_excess) == 1834 && sizeof(SchPartE::se_l37_excess) == 11);
static_assert(offsetof(SchPartE, se_l37_taxable) == 1845 && sizeof(SchPartE::se_l37_taxable) == 11);
static_assert(offsetof(SchPartE, se_l37_income) == 1856 && sizeof(SchPartE::se_l37_income) == 11);
static_assert(offsetof(SchPartE, se_l39) == 1867 && sizeof(SchPartE::se_l39) == 11);
static_assert(offsetof(SchPartE, se_l41) == 1878 && sizeof(SchPartE::se_l41) == 11);
static_assert(offsetof(SchPartE, unused_1889) == 1889 && sizeof(SchPartE::unused_1889) == 11);
static_assert(offsetof(SchPartE, se_l3_total) == 1900 && sizeof(SchPartE::se_l3_total) == 11);
static_assert(offsetof(SchPartE, se_l4_total) == 1911 && sizeof(SchPartE::se_l4_total) == 11);
static_assert(offsetof(SchPartE, se_l12_total) == 1922 && sizeof(SchPartE::se_l12_total) == 11);
static_assert(offsetof(SchPartE, unused_1933) == 1933 && sizeof(SchPartE::unused_1933) == 11);
static_assert(offsetof(SchPartE, se_l19_c) == 1944 && sizeof(SchPartE::se_l19_c) == 11);
static_assert(offsetof(SchPartE, se_l19_total) == 1955 && sizeof(SchPartE::se_l19_total) == 11);
static_assert(offsetof(SchPartE, se_l19_a) == 1966 && sizeof(SchPartE::se_l19_a) == 11);
static_assert(offsetof(SchPartE, se_l19_b) == 1977 && sizeof(SchPartE::se_l19_b) == 11);
static_assert(offsetof(SchPartE, se_l20_total) == 1988 && sizeof(SchPartE::se_l20_total) == 11);
static_assert(offsetof(SchPartE, se_l21) == 1999 && sizeof(SchPartE::se_l21) == 33);
static_assert(offsetof(SchPartE, se_l22) == 2032 && sizeof(SchPartE::se_l22) == 33);
static_assert(offsetof(SchPartE, se_l24) == 2065 && sizeof(SchPartE::se_l24) == 11);
static_assert(offsetof(SchPartE, se_l25) == 2076 && sizeof(SchPartE::se_l25) == 11);
static_assert(offsetof(SchPartE, se_l26) == 2087 && sizeof(SchPartE::se_l26) == 11);
static_assert(offsetof(SchPartE, se_l28a_h) == 2098 && sizeof(SchPartE::se_l28a_h) == 11);
static_assert(offsetof(SchPartE, se_l28a_k) == 2109 && sizeof(SchPartE::se_l28a_k) == 11);
static_assert(offsetof(SchPartE, se_l28b_g) == 2120 && sizeof(SchPartE::se_l28b_g) == 11);
static_assert(offsetof(SchPartE, se_l28b_i) == 2131 && sizeof(SchPartE::se_l28b_i) == 11);
static_assert(offsetof(SchPartE, se_l28b_j) == 2142 && sizeof(SchPartE::se_l28b_j) == 11);
static_assert(offsetof(SchPartE, se_l29) == 2153 && sizeof(SchPartE::se_l29) == 11);
static_assert(offsetof(SchPartE, se_l30) == 2164 && sizeof(SchPartE::se_l30) == 11);
static_assert(offsetof(SchPartE, se_l31) == 2175 && sizeof(SchPartE::se_l31) == 11);
static_assert(offsetof(SchPartE, se_l33a_d) == 2186 && sizeof(SchPartE::se_l33a_d) == 11);
static_assert(offsetof(SchPartE, se_l33a_f) == 2197 && sizeof(SchPartE::se_l33a_f) == 11);
static_assert(offsetof(SchPartE, se_l33b_c) == 2208 && sizeof(SchPartE::se_l33b_c) == 11);
static_assert(offsetof(SchPartE, se_l33b_e) == 2219 && sizeof(SchPartE::se_l33b_e) == 11);
static_assert(offsetof(SchPartE, se_l34) == 2230 && sizeof(SchPartE::se_l34) == 11);
static_assert(offsetof(SchPartE, se_l35) == 2241 && sizeof(SchPartE::se_l35) == 11);
static_assert(offsetof(SchPartE, se_l36) == 2252 && sizeof(SchPartE::se_l36) == 11);
static_assert(offsetof(SchPartE, se_l38) == 2263 && sizeof(SchPartE::se_l38) == 11);
static_assert(offsetof(SchPartE, se_l40) == 2274 && sizeof(SchPartE::se_l40) == 11);
static_assert(offsetof(SchPartE, se_rental_expenses) == 2285 && sizeof(SchPartE::se_rental_expenses) == 11);
static_assert(offsetof(SchPartE, se_cash_expenditures) == 2296 && sizeof(SchPartE::se_cash_expenditures) == 11);
static_assert(offsetof(SchPartE, se_groups) == 2307 && sizeof(SchPartE::se_groups) == 3024);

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
