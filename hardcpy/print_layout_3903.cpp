// Print layout data: one item per printed piece, walked by print_walk.
#include "hardcpy/print.h"

// Lays out Form 3903 as a flat table that print_walk reads from top to bottom. REC is expanded
// where T, B, F, LF and FF are used, so it must name this form's record before the table starts.
// Pieces collect in one line until LF sends it, and FF sends the page end, where the printer
// status is read. With no conditional items here, an empty slot still prints as an underlined
// blank. A line holds 159 characters including printer codes, six for a field and four for bold
// text, and the walker drops what goes beyond.
#define REC RET_PART_3903
#include "hardcpy/print_layout_items.h"

// Form 3903, one page.
// clang-format off
static const PrintItem PRINT_LAYOUT_3903_ITEMS[] = {
    // page 1
    B("  FORM 3903                    MOVING EXPENSES                     1992 * 62"), LF,
    T("                                                           OMB NO  1545-0062"), LF,
    T("  Name as on 1040 "), F(f3903_name), T("    SSN   "), F(f3903_ssn), LF,
    T("  =========================================================================="), LF,
    T("  1  Miles from your old home to your new workplace........... 1. "), F(f3903_l1), LF,
    T("  2  Miles from your old home to your old workplace........... 2. "), F(f3903_l2), LF,
    T("  3  Line 2 from line 1, not less than zero................... 3. "), F(f3903_l3), LF,
    T("     (If line 3 is less than 35, you cannot deduct expenses,"), LF,
    T("      unless you are a member of the armed forces.)"), LF,
    T("  =========================================================================="), LF,
    B("  PART I MOVING EXPENSES"), LF,
    T("  Note: Any payments your employer made for your move should be on your W-2;"), LF,
    T("        Report that amount on Form 1040, line 7."), LF,
    T("  --------------------------------------------------------------------------"), LF,
    T("  Section A. - TRANSPORTATION OF HOUSEHOLD GOODS"), LF,
    T("  4  Transportation,storage household goods & personal effects 4. "), F(f3903_l4), LF,
    T("  --------------------------------------------------------------------------"), LF,
    T("  Section B. - EXPENSES OF MOVING FROM OLD TO NEW HOME"), LF,
    T("  5  Travel & lodging, not meals................ 5. "), F(f3903_l5), LF,
    T("  6  Total meals.................. 6. "), F(f3903_l6), LF,
    T("  7  Multiply line 6 by 80%(.80)................ 7. "), F(f3903_l7), LF,
    T("  8  Add lines 5 and 7........................................ 8. "), F(f3903_l8), LF,
    T("  --------------------------------------------------------------------------"), LF,
    T("  Section C - PRE-MOVE HOUSEHUNTING EXPENSES AND TEMPORARY QUARTERS"), LF,
    T("              (For any 30 days in a row after getting your job)"), LF, LF,
    T("  9  Travel & lodging, not meals................ 9. "), F(f3903_l9), LF,
    T("  10 Temporary quarters expense, not meals..... 10. "), F(f3903_l10), LF,
    T("  11 Total meal expenses for both pre-move"), LF,
    T("     househunting & temp quarters 11. "), F(f3903_l11), LF,
    T("  12 Multiply line 11 by 80% (.80)............. 12. "), F(f3903_l12), LF,
    T("  13 Add lines 9,10, and 12.................... 13. "), F(f3903_l13), LF,
    T("  --------------------------------------------------------------------------"), LF,
    T("  Section D - QUALIFIED REAL ESTATE EXPENSES"), LF,
    T("  14 Expenses of (check one):"), LF,
    T("    a ["), F(f3903_l14a_box), T("]selling or exchanging your old home;or"), LF,
    T("    b ["), F(f3903_l14b_box), T("]if renting,settling unexpired lease... 14. "), F(f3903_l14), LF,
    T("  15 Expenses of (check one):"), LF,
    T("    a ["), F(f3903_l15a_box), T("]buying your new home; or"), LF,
    T("    b ["), F(f3903_l15b_box), T("]if renting, getting a new lease....... 15. "), F(f3903_l15), LF,
    T("  =========================================================================="), LF,
    B("  PART II DOLLAR LIMITS"), LF,
    T("  16 Smaller of amount from line 13 or $1500 ($750"), LF,
    T("     if MFS, and at end of 1992 you lived with"), LF,
    T("     your spouse who also started work in 1992. 16. "), F(f3903_l16), LF,
    T("  17 Add lines 14, 15, and 16.................. 17. "), F(f3903_l17), LF,
    T("  18 Smaller of line 17 or $3,000 ($1500 if MFS, and at end of"), LF,
    T("     1992 you lived with spouse who also started work in 1992)18. "), F(f3903_l18), LF,
    T("  19 Add lines 4,8, and 18.  To SchA (Form 1040), line 18.... 19. "), F(f3903_l19), LF,
    T("  =========================================================================="), LF,
    T("  FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"), LF, FF,
};
// clang-format on
const PrintLayout PRINT_LAYOUT_3903 = {
    "Form 3903", PRINT_LAYOUT_3903_ITEMS,
    sizeof PRINT_LAYOUT_3903_ITEMS / sizeof PRINT_LAYOUT_3903_ITEMS[0]};
