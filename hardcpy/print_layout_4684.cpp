// Print layout data: one item per printed piece, walked by print_walk.
#include "hardcpy/print.h"

#define REC PRINT_REC_4684
#include "hardcpy/print_layout_items.h"

// Form 4684 Section A, one page.
static const PrintItem PRINT_LAYOUT_4684_ITEMS[] = {
    // page 1
    LF, LF,
    B(" FORM 4684                  CASUALTIES AND THEFTS                 1992 * 26"), LF,
    T("                                                           OMB NO 1545-0177"), LF,
    T(" Name on return "), F(0, 38), T("     ID No "), F(38, 12), LF,
    T(" =========================================================================="), LF,
    B(" SECTION A. - PERSONAL USE PROPERTY (Casualties and thefts to property not"), LF,
    T("              used in a trade or business or for income-producing purposes)"), LF,
    T(" 1  Description of Properties(Show kind, location, & date of purchase)"), LF,
    T("    Property A  "), F(50, 47), LF,
    T("    Property B  "), F(101, 47), LF,
    T("    Property C  "), F(152, 47), LF,
    T("    Property D  "), F(203, 47), LF,
    T("                               PROPERTIES (Use separate column for ea prop"), LF,
    T("                               lost or damaged from one casualty or theft)"), LF,
    T("                                     A          B          C          D"), LF,
    T(" 2  Cost or other basis........ "), F(264, 11), T(" "), F(308, 11), T(" "), F(352, 11), T(" "), F(396, 11), LF,
    T(" 3  Insurance,other reimburse.. "), F(275, 11), T(" "), F(319, 11), T(" "), F(363, 11), T(" "), F(407, 11), LF,
    T(" 4  Gain from casualty or theft."), F(440, 11), T(" "), F(451, 11), T(" "), F(462, 11), T(" "), F(473, 11), LF,
    T(" 5  FMV before casualty or theft"), F(286, 11), T(" "), F(330, 11), T(" "), F(374, 11), T(" "), F(418, 11), LF,
    T(" 6  FMV after casualty or theft."), F(297, 11), T(" "), F(341, 11), T(" "), F(385, 11), T(" "), F(429, 11), LF,
    T(" 7  Subtract line 6 from line 5."), F(484, 11), T(" "), F(495, 11), T(" "), F(506, 11), T(" "), F(517, 11), LF,
    T(" 8  Smaller of line 2 or line 7."), F(528, 11), T(" "), F(539, 11), T(" "), F(550, 11), T(" "), F(561, 11), LF,
    T(" 9  Subtract line 3 from line 8."), F(572, 11), T(" "), F(583, 11), T(" "), F(594, 11), T(" "), F(605, 11), LF,
    T(" 10 Casualty or theft loss. Add line 9, all columns......... 10. "), F(616, 11), LF,
    T(" 11 Enter the smaller of line 10 or $100.................... 11. "), F(638, 11), LF,
    T(" 12 Subtract line 11 from line 10........................... 12. "), F(649, 11), LF,
    T("    NOTE: Use only one Form 4684 for lines 13 thru 18."), LF,
    T(" 13 Add the line 12 amounts from all Forms 4684, Section A.. 13. "), F(660, 11), LF,
    T(" 14 Add the line 4 amounts from all Forms 4684, Section A... 14. "), F(671, 11), LF,
    T(" 15 * If line 14 is more than line 13, enter here and Sch D."), LF,
    T("    * If line 14 is less than line 13, enter 0 ,and continue"), LF,
    T("    * If line 14 is equal to line 13, enter 0, and stop..... 15. "), F(682, 11), LF,
    T(" 16 Subtract line 14 from line 13 (or zero)................. 16. "), F(693, 11), LF,
    T(" 17 Enter 10% (.10) of your AGI (Form 1040, line 32)........ 17. "), F(704, 11), LF,
    T(" 18 Line 17 from line 16, or zero. To SchA (1040), line 17.. 18. "), F(715, 11), LF,
    T(" =========================================================================="), LF,
    T(" FORM 4684 (1992)                                                    PAGE 1"), LF,
    T("       FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"), LF, FF,
};
const PrintLayout PRINT_LAYOUT_4684 = {"Form 4684 Section A", PRINT_LAYOUT_4684_ITEMS, sizeof PRINT_LAYOUT_4684_ITEMS / sizeof PRINT_LAYOUT_4684_ITEMS[0]};
