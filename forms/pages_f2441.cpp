// Screen pages of Form 2441.
#include "forms/subform_pages.h"

// clang-format off
const FieldDef form_2441_page0[] = {
    {1, 1, "  FORM 2441            CHILD AND DEPENDENT CARE EXPENSES           1992 * 21", form_empty_text, 0, FD_B},  // [0]
    {1, 2, "  (1040)                                                   OMB NO. 1545-0068", form_empty_text, 0, FD_O},  // [1]
    {1, 3, " Name as on 1040", form_section_2441.f2441_name, 37, FD_O},  // [2]
    {62, 3, "SSN", form_section_2441.f2441_ssn, 11, FD_O},  // [3]
    {1, 5, "    * If claiming the credit, complete Parts I and II.  If you received", form_empty_text, 0, FD_O},  // [4]
    {1, 6, "      employer-provided dependent care benefits, complete Part III.", form_empty_text, 0, FD_O},  // [5]
    {1, 7, "    * If not claiming the credit, but you received employer-provided", form_empty_text, 0, FD_O},  // [6]
    {1, 8, "      benefits, only complete Part I and Part III.", form_empty_text, 0, FD_O},  // [7]
    {1, 11, "  PART I  PERSONS OR ORGANIZATIONS WHO PROVIDED THE CARE", form_empty_text, 0, FD_B},  // [8]
    {1, 12, "  1  (a)Name               (b)Address          (c)SSN or EIN   (d)Amt paid", form_empty_text, 0, FD_O},  // [9]
    {1, 13, "  ", form_section_2441.f2441_l1_p1_name, 23, FD_O},  // [10]
    {28, 13, "", form_section_2441.f2441_l1_p1_address1, 20, FD_O},  // [11]
    {28, 14, "", form_section_2441.f2441_l1_p1_address2, 20, FD_O},  // [12]
    {49, 13, "", form_section_2441.f2441_l1_p1_id, 11, FD_O},  // [13]
    {66, 13, "", form_section_2441.f2441_l1_p1_amount, 10, FD_O},  // [14]
    {1, 16, "  ", form_section_2441.f2441_l1_p2_name, 23, FD_O},  // [15]
    {28, 16, "", form_section_2441.f2441_l1_p2_address1, 20, FD_O},  // [16]
    {28, 17, "", form_section_2441.f2441_l1_p2_address2, 20, FD_O},  // [17]
    {49, 16, "", form_section_2441.f2441_l1_p2_id, 11, FD_O},  // [18]
    {66, 16, "", form_section_2441.f2441_l1_p2_amount, 10, FD_O},  // [19]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// Providers three to five, in the same groups of five records as the first two on the page before:
// name, two address lines, id, amount. The cursor follows the order of the records, not the
// screen, so from the first address line on row 5 it goes down to the second on row 6 and then
// back up to the id. A value starts one column after its label: the name has a two-blank label at
// column 1 and so starts at column 4, while an address with an empty label at 28 starts at 29.
// Amounts are 10 wide, which makes the page editor check and round them.
const FieldDef form_2441_page1[] = {
    {1, 3, "  1  (a)Name               (b)Address          (c)SSN or EIN   (d)Amt paid", form_empty_text, 0, FD_O},  // [0]
    {1, 5, "  ", form_section_2441.f2441_l1_p3_name, 23, FD_O},  // [1]
    {28, 5, "", form_section_2441.f2441_l1_p3_address1, 20, FD_O},  // [2]
    {28, 6, "", form_section_2441.f2441_l1_p3_address2, 20, FD_O},  // [3]
    {49, 5, "", form_section_2441.f2441_l1_p3_id, 11, FD_O},  // [4]
    {66, 5, "", form_section_2441.f2441_l1_p3_amount, 10, FD_O},  // [5]
    {1, 8, "  ", form_section_2441.f2441_l1_p4_name, 23, FD_O},  // [6]
    {28, 8, "", form_section_2441.f2441_l1_p4_address1, 20, FD_O},  // [7]
    {28, 9, "", form_section_2441.f2441_l1_p4_address2, 20, FD_O},  // [8]
    {49, 8, "", form_section_2441.f2441_l1_p4_id, 11, FD_O},  // [9]
    {66, 8, "", form_section_2441.f2441_l1_p4_amount, 10, FD_O},  // [10]
    {1, 11, "  ", form_section_2441.f2441_l1_p5_name, 23, FD_O},  // [11]
    {28, 11, "", form_section_2441.f2441_l1_p5_address1, 20, FD_O},  // [12]
    {28, 12, "", form_section_2441.f2441_l1_p5_address2, 20, FD_O},  // [13]
    {49, 11, "", form_section_2441.f2441_l1_p5_id, 11, FD_O},  // [14]
    {66, 11, "", form_section_2441.f2441_l1_p5_amount, 10, FD_O},  // [15]
    {1, 16, "  2  Add amounts in column (d) of line 1.........................", form_section_2441.f2441_l2, 10, FD_C},  // [16]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_2441_page2[] = {
    {1, 1, "  PART II CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", form_empty_text, 0, FD_B},  // [0]
    {1, 2, "  3  Enter number of qualifying persons cared for in 1992(in same home).", form_section_2441.f2441_l3, 2, FD_O},  // [1]
    {1, 3, "  4  Enter amount of qualified expenses you incurred and actually", form_empty_text, 0, FD_O},  // [2]
    {1, 4, "     paid in 1992.Don't include any amounts on line 25,Part III 4.", form_section_2441.f2441_l4, 10, FD_O},  // [3]
    {1, 5, "  5  Limit: 2,400 (4800 if two or more persons).. 5.", form_section_2441.f2441_l5, 10, FD_C},  // [4]
    {1, 7, "  6  Enter Line 25, Part III..................... 6.", form_section_2441.f2441_l6, 10, FD_C},  // [5]
    {1, 8, "  7  Line 6 from line 5. If <=0,0,go to ln 15.................  7.", form_section_2441.f2441_l7, 10, FD_C},  // [6]
    {1, 10, "  8  Smaller of lines 4 or 7..................................  8.", form_section_2441.f2441_l8, 10, FD_C},  // [7]
    {1, 12, "  9  Enter your earned income.................................  9.", form_section_2441.f2441_l9, 10, FD_O},  // [8]
    {1, 13, "  10 If married filing joint return, enter spouse's earned", form_empty_text, 0, FD_O},  // [9]
    {1, 14, "     income (See instructions if student or disabled)......... 10.", form_section_2441.f2441_l10, 10, FD_O},  // [10]
    {1, 15, "     SPOUSE MUST HAVE EARNED INCOME TO QUALIFY FOR THE CREDIT", form_empty_text, 0, FD_O},  // [11]
    {1, 16, "  11 Smaller of lines 8,9,or 10 .............................. 11.", form_section_2441.f2441_l11, 10, FD_C},  // [12]
    {1, 17, "  12 Enter amount from form 1040, line 32........12.", form_return.agi, 10, FD_C},  // [13]
    {1, 18, "  13 Decimal amount from table that applies to line 12 amt.... 13.", form_section_2441.f2441_l13, 9, FD_C},  // [14]
    {1, 20, "  14 Multiply line 11 by the decimal amount on line 13.......  14.", form_section_2441.f2441_l14, 10, FD_C},  // [15]
    {1, 21, "  15 1991 expenses paid in 1992", form_section_2441.f2441_l15_expenses, 10, FD_O},  // [16]
    {44, 21, "1991 AGI", form_section_2441.f2441_l15_agi, 10, FD_O},  // [17]
    {1, 22, "     Credit for 1991 expenses................................  15.", form_section_2441.f2441_l15, 10, FD_C},  // [18]
    {1, 24, "  16 Add lines 14 and 15.See instructions for amount to claim  16.", form_section_2441.f2441_l16, 10, FD_C},  // [19]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_2441_page3[] = {
    {1, 1, "  PART III EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS", form_empty_text, 0, FD_B},  // [0]
    {1, 2, "  (Complete this part only if your employer provided dependent care benefits)", form_empty_text, 0, FD_O},  // [1]
    {1, 3, "  17 Total employer-provided dependent care benefits for 1992  17.", form_section_2441.f2441_l17, 10, FD_O},  // [2]
    {1, 4, "     (Shown in Box 22 of W-2. DON'T include wages, Box 10)", form_empty_text, 0, FD_O},  // [3]
    {1, 5, "  18 Enter the amount forfeited, if any....................... 18.", form_section_2441.f2441_l18, 10, FD_O},  // [4]
    {1, 7, "  19 Subtract line 18 from line 17............................ 19.", form_section_2441.f2441_l19, 10, FD_C},  // [5]
    {1, 8, "  20 Total qualifed expenses incurred in 1992 for care of a", form_empty_text, 0, FD_O},  // [6]
    {1, 9, "     qualifying person........................................ 20.", form_section_2441.f2441_l20, 10, FD_O},  // [7]
    {1, 11, "  21 Smaller of line 19 or 20................................. 21.", form_section_2441.f2441_l21, 10, FD_C},  // [8]
    {1, 13, "  22 Enter your earned income................................. 22.", form_section_2441.f2441_l22, 10, FD_O},  // [9]
    {1, 15, "  23 If filing a joint return, enter spouse's earned income... 23.", form_section_2441.f2441_l23, 10, FD_O},  // [10]
    {1, 17, "  24 Smaller of line 22 or 23, or line 22 if not filing joint. 24.", form_section_2441.f2441_l24, 10, FD_C},  // [11]
    {1, 18, "  25 Excluded benefits.  Smallest of the following:", form_empty_text, 0, FD_O},  // [12]
    {1, 19, "     *The amount from line 21, amount from line24, or", form_empty_text, 0, FD_O},  // [13]
    {1, 20, "     *$5,000 ($2500 if married filing a separate return)......", form_empty_text, 0, FD_O},  // [14]
    {1, 21, "     *Check here if married filing a separate return", form_section_2441.f2441_l25_box, 1, FD_O},  // [15]
    {55, 21, " ....... 25.", form_section_2441.f2441_l6, 10, FD_C},  // [16]
    {1, 23, "  26 Taxable benefits. Line 25 from 19, or 0.................. 26.", form_section_2441.f2441_l26, 10, FD_C},  // [17]
    {1, 24, "     (To 1040, line 7. Write 'DCB' on dotted line)", form_empty_text, 0, FD_O},  // [18]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// clang-format on

// The fields after whose edit the field rules run the form's computation.
const char* const form_2441_recompute_fields[] = {
    form_section_2441.f2441_l1_p5_amount, form_section_2441.f2441_l4,
    form_section_2441.f2441_l10,          form_return.agi,
    form_section_2441.f2441_l15_agi,      form_section_2441.f2441_l18,
    form_section_2441.f2441_l25_box,      nullptr};
