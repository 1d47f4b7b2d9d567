// Print layout data: one item per printed piece, walked by print_walk.
#include "hardcpy/print.h"

#define REC RET_PART_4684
#include "hardcpy/print_layout_items.h"

// Form 4684 Section A, one page.
// clang-format off
static const PrintItem PRINT_LAYOUT_4684_ITEMS[] = {
    // page 1
    LF, LF,
    B(" FORM 4684                  CASUALTIES AND THEFTS                 1992 * 26"), LF,
    T("                                                           OMB NO 1545-0177"), LF,
    T(" Name on return "), F(f4684_name), T("     ID No "), F(f4684_id), LF,
    T(" =========================================================================="), LF,
    B(" SECTION A. - PERSONAL USE PROPERTY (Casualties and thefts to property not"), LF,
    T("              used in a trade or business or for income-producing purposes)"), LF,
    T(" 1  Description of Properties(Show kind, location, & date of purchase)"), LF,
    T("    Property A  "), F(f4684_l1_a_desc), LF,
    T("    Property B  "), F(f4684_l1_b_desc), LF,
    T("    Property C  "), F(f4684_l1_c_desc), LF,
    T("    Property D  "), F(f4684_l1_d_desc), LF,
    T("                               PROPERTIES (Use separate column for ea prop"), LF,
    T("                               lost or damaged from one casualty or theft)"), LF,
    T("                                     A          B          C          D"), LF,
    T(" 2  Cost or other basis........ "), F(f4684_l2_a), T(" "), F(f4684_l2_b), T(" "), F(f4684_l2_c), T(" "), F(f4684_l2_d), LF,
    T(" 3  Insurance,other reimburse.. "), F(f4684_l3_a), T(" "), F(f4684_l3_b), T(" "), F(f4684_l3_c), T(" "), F(f4684_l3_d), LF,
    T(" 4  Gain from casualty or theft."), F(f4684_l4_a), T(" "), F(f4684_l4_b), T(" "), F(f4684_l4_c), T(" "), F(f4684_l4_d), LF,
    T(" 5  FMV before casualty or theft"), F(f4684_l5_a), T(" "), F(f4684_l5_b), T(" "), F(f4684_l5_c), T(" "), F(f4684_l5_d), LF,
    T(" 6  FMV after casualty or theft."), F(f4684_l6_a), T(" "), F(f4684_l6_b), T(" "), F(f4684_l6_c), T(" "), F(f4684_l6_d), LF,
    T(" 7  Subtract line 6 from line 5."), F(f4684_l7_a), T(" "), F(f4684_l7_b), T(" "), F(f4684_l7_c), T(" "), F(f4684_l7_d), LF,
    T(" 8  Smaller of line 2 or line 7."), F(f4684_l8_a), T(" "), F(f4684_l8_b), T(" "), F(f4684_l8_c), T(" "), F(f4684_l8_d), LF,
    T(" 9  Subtract line 3 from line 8."), F(f4684_l9_a), T(" "), F(f4684_l9_b), T(" "), F(f4684_l9_c), T(" "), F(f4684_l9_d), LF,
    T(" 10 Casualty or theft loss. Add line 9, all columns......... 10. "), F(f4684_l10), LF,
    T(" 11 Enter the smaller of line 10 or $100.................... 11. "), F(f4684_l11), LF,
    T(" 12 Subtract line 11 from line 10........................... 12. "), F(f4684_l12), LF,
    T("    NOTE: Use only one Form 4684 for lines 13 thru 18."), LF,
    T(" 13 Add the line 12 amounts from all Forms 4684, Section A.. 13. "), F(f4684_l13), LF,
    T(" 14 Add the line 4 amounts from all Forms 4684, Section A... 14. "), F(f4684_l14), LF,
    T(" 15 * If line 14 is more than line 13, enter here and Sch D."), LF,
    T("    * If line 14 is less than line 13, enter 0 ,and continue"), LF,
    T("    * If line 14 is equal to line 13, enter 0, and stop..... 15. "), F(f4684_l15), LF,
    T(" 16 Subtract line 14 from line 13 (or zero)................. 16. "), F(f4684_l16), LF,
    T(" 17 Enter 10% (.10) of your AGI (Form 1040, line 32)........ 17. "), F(f4684_l17), LF,
    T(" 18 Line 17 from line 16, or zero. To SchA (1040), line 17.. 18. "), F(f4684_l18), LF,
    T(" =========================================================================="), LF,
    T(" FORM 4684 (1992)                                                    PAGE 1"), LF,
    T("       FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"), LF, FF,
};
// clang-format on
const PrintLayout PRINT_LAYOUT_4684 = {
    "Form 4684 Section A", PRINT_LAYOUT_4684_ITEMS,
    sizeof PRINT_LAYOUT_4684_ITEMS / sizeof PRINT_LAYOUT_4684_ITEMS[0]};
