// Screen pages of Form 3903.
#include "forms/subform_pages.h"

// clang-format off
const FieldDef form_3903_page0[] = {
    {1, 1, "  FORM 3903                    MOVING EXPENSES                     1992 * 62", form_empty_text, 0, FD_B},  // [0]
    {1, 2, "  Name as on 1040", form_section_3903.f3903_name, 37, FD_O},  // [1]
    {61, 2, "SSN ", form_section_3903.f3903_ssn, 11, FD_O},  // [2]
    {1, 4, "  1  Miles from your old home to your new workplace........... 1.", form_section_3903.f3903_l1, 10, FD_O},  // [3]
    {1, 6, "  2  Miles from your old home to your old workplace........... 2.", form_section_3903.f3903_l2, 10, FD_O},  // [4]
    {1, 8, "  3  Line 2 from line 1, not less than zero................... 3.", form_section_3903.f3903_l3, 10, FD_C},  // [5]
    {1, 9, "     (If line 3 is less than 35, you cannot deduct expenses,", form_empty_text, 0, FD_O},  // [6]
    {1, 10, "      unless you are a member of the armed forces.)", form_empty_text, 0, FD_O},  // [7]
    {1, 12, "  PART I MOVING EXPENSES", form_empty_text, 0, FD_B},  // [8]
    {1, 13, "  Note: Any payments your employer made for your move should be on your W-2;", form_empty_text, 0, FD_O},  // [9]
    {1, 14, "        Report that amount on Form 1040, line 7.", form_empty_text, 0, FD_O},  // [10]
    {1, 16, "  Section A. - TRANSPORTATION OF HOUSEHOLD GOODS", form_empty_text, 0, FD_B},  // [11]
    {1, 17, "  4  Transportation,storage household goods & personal effects 4.", form_section_3903.f3903_l4, 10, FD_O},  // [12]
    {1, 19, "  Section B. - EXPENSES OF MOVING FROM OLD TO NEW HOME", form_empty_text, 0, FD_B},  // [13]
    {1, 20, "  5  Travel & lodging, not including meals...... 5.", form_section_3903.f3903_l5, 10, FD_O},  // [14]
    {1, 21, "  6  Total meals.................. 6.", form_section_3903.f3903_l6, 10, FD_O},  // [15]
    {1, 22, "  7  Multiply line 6 by 80%(.80)................ 7.", form_section_3903.f3903_l7, 10, FD_C},  // [16]
    {1, 23, "  8  Add lines 5 and 7........................................ 8.", form_section_3903.f3903_l8, 10, FD_C},  // [17]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_3903_page1[] = {
    {1, 1, "  Section C - PRE-MOVE HOUSEHUNTING EXPENSES AND TEMPORARY QUARTERS", form_empty_text, 0, FD_B},  // [0]
    {1, 2, "              (For any 30 days in a row after getting your job)", form_empty_text, 0, FD_O},  // [1]
    {1, 4, "  9  Pre-move travel & lodging, not meals....... 9.", form_section_3903.f3903_l9, 10, FD_O},  // [2]
    {1, 6, "  10 Temporary quarters expense, not meals..... 10.", form_section_3903.f3903_l10, 10, FD_O},  // [3]
    {1, 7, "  11 Total meal expenses for both pre-move", form_empty_text, 0, FD_O},  // [4]
    {1, 8, "     househunting & temp quarters 11.", form_section_3903.f3903_l11, 10, FD_O},  // [5]
    {1, 9, "  12 Multiply line 11 by 80% (.80)............. 12.", form_section_3903.f3903_l12, 10, FD_C},  // [6]
    {1, 11, "  13 Add lines 9,10, and 12.................... 13.", form_section_3903.f3903_l13, 10, FD_C},  // [7]
    {1, 13, "  Section D - QUALIFIED REAL ESTATE EXPENSES", form_empty_text, 0, FD_B},  // [8]
    {1, 14, "  14 Expenses of (check one):", form_empty_text, 0, FD_O},  // [9]
    {1, 15, "    a [", form_section_3903.f3903_l14a_box, 1, FD_O},  // [10]
    {11, 15, "]selling or exchanging your old home;or", form_empty_text, 0, FD_O},  // [11]
    {1, 17, "    b [", form_section_3903.f3903_l14b_box, 1, FD_O},  // [12]
    {11, 17, "]if renting,settling unexpired lease. 14.", form_section_3903.f3903_l14, 10, FD_O},  // [13]
    {1, 18, "  15 Expenses of (check one):", form_empty_text, 0, FD_O},  // [14]
    {1, 19, "    a [", form_section_3903.f3903_l15a_box, 1, FD_O},  // [15]
    {11, 19, "]buying your new home; or", form_empty_text, 0, FD_O},  // [16]
    {1, 21, "    b [", form_section_3903.f3903_l15b_box, 1, FD_O},  // [17]
    {11, 21, "]if renting, getting a new lease..... 15.", form_section_3903.f3903_l15, 10, FD_O},  // [18]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_3903_page2[] = {
    {1, 3, "  PART II DOLLAR LIMITS", form_empty_text, 0, FD_B},  // [0]
    {1, 5, "If married filing separately and at the end of 1992 you", form_empty_text, 0, FD_O},  // [1]
    {1, 6, "lived with your spouse who also started work in 1992", form_empty_text, 0, FD_O},  // [2]
    {1, 7, "place an X here: [", form_section_3903.f3903_part2_box, 1, FD_O},  // [3]
    {21, 7, "]. A $750/$1500 limit will apply. Otherwise, the $1500/$3000", form_empty_text, 0, FD_O},  // [4]
    {1, 8, "limits will be used in the limitation calculations.", form_empty_text, 0, FD_O},  // [5]
    {1, 10, "  16 Smaller of amount from line 13 or $1500 ($750", form_empty_text, 0, FD_O},  // [6]
    {1, 11, "     if MFS, and at end of 1992 you lived with", form_empty_text, 0, FD_O},  // [7]
    {1, 12, "     your spouse who also started work in 1992. 16.", form_section_3903.f3903_l16, 10, FD_C},  // [8]
    {1, 14, "  17 Add lines 14, 15, and 16.................. 17.", form_section_3903.f3903_l17, 10, FD_C},  // [9]
    {1, 15, "  18 Smaller of line 17 or $3,000 ($1500 if MFS, and at end of", form_empty_text, 0, FD_O},  // [10]
    {1, 16, "     1992 you lived with spouse who also started work in 1992)18.", form_section_3903.f3903_l18, 10, FD_C},  // [11]
    {1, 18, "  19 Add lines 4,8,and18. To SchA, line 18. Moving Deduction. 19.", form_section_3903.f3903_l19, 10, FD_C},  // [12]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// clang-format on

// The fields after whose edit the field rules run the form's computation.
const char* const form_3903_recompute_fields[] = {
    form_section_3903.f3903_part2_box, form_section_3903.f3903_l2, form_section_3903.f3903_l6,
    form_section_3903.f3903_l11, nullptr};
