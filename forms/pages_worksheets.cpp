// Screen pages of the four worksheets.
#include "forms/subform_pages.h"

// clang-format off
const FieldDef ws_dependent_page[] = {
    {10, 1, "You  checked the box  indicating you can be claimed as", form_empty_text, 0, FD_W},  // [0]
    {10, 2, "a  dependent by another individual.  To  calculate your", form_empty_text, 0, FD_W},  // [1]
    {10, 3, "standard deduction, we need some additional information.", form_empty_text, 0, FD_W},  // [2]
    {10, 5, "Ordinarily  excluded from  the  1040, please  enter the ", form_empty_text, 0, FD_W},  // [3]
    {10, 6, "following information if it applies to you:", form_empty_text, 0, FD_W},  // [4]
    {10, 9, "Disability income received............................ ", form_return.ws_dep_disability, 10, FD_W},  // [5]
    {10, 11, "Rental value of a parsonage........................... ", form_return.ws_dep_parsonage, 10, FD_W},  // [6]
    {10, 13, "Value of meals and lodging furnished to you for the ", form_empty_text, 0, FD_W},  // [7]
    {10, 14, "convenience of your employer.......................... ", form_return.ws_dep_meals_lodging, 10, FD_W},  // [8]
    {10, 16, "For military personnel:           Nontaxable quarters,", form_empty_text, 0, FD_W},  // [9]
    {10, 17, "allowances and subsistence allowances................. ", form_return.ws_dep_military, 10, FD_W},  // [10]
    {10, 20, "If you don't need this screen to reappear, put an X here...... ", ws_dependent_dont_show, 1, FD_W},  // [11]
    {15, 21, "(If you mark this box, this screen will not appear again)", form_empty_text, 0, FD_W},  // [12]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// Each record gives a column, a row, a label, the slot that takes the answer and its width; rows
// of plain text have form_empty_text and width 0. Columns are set by hand around the boxes: the
// YES label has 35 characters from column 5 and ends at column 39, which leaves columns 40 to 42
// for the one-character answer before the bracket at 43, and the NO label ends at 49 and leaves 50
// to 52 before the bracket at 53. A longer label would run into the next record on that row. YES
// and NO are two separate slots.
const FieldDef ws_social_security_page[] = {
    {3, 1, "We'll calculate the taxable portion of your social security benefits.", form_empty_text, 0, FD_W},  // [0]
    {3, 2, "To do so, we need the following information, if it applies:", form_empty_text, 0, FD_W},  // [1]
    {5, 4, "If married filing separately, did you live with your spouse", form_empty_text, 0, FD_W},  // [2]
    {5, 5, "at any time during the year?  YES [", form_return.ws_ss_spouse_yes, 1, FD_W},  // [3]
    {43, 5, "]  NO [", form_return.ws_ss_spouse_no, 1, FD_W},  // [4]
    {53, 5, "]", form_empty_text, 0, FD_W},  // [5]
    {5, 7, "Amount, if any, of savings bonds proceeds used to pay for", form_empty_text, 0, FD_W},  // [6]
    {5, 8, "higher education excluded from income on 1040(Code Sec 135)", form_empty_text, 0, FD_W},  // [7]
    {5, 9, "Code Sec 135 exclusion.................... ", form_return.ws_ss_sec135, 10, FD_W},  // [8]
    {5, 11, "Amount, if any, of foreign earned income and housing costs", form_empty_text, 0, FD_W},  // [9]
    {5, 12, "excluded from income on 1040(Code Sec 911)", form_empty_text, 0, FD_W},  // [10]
    {5, 13, "Code Sec 911 exclusion.................... ", form_return.ws_ss_sec911, 10, FD_W},  // [11]
    {5, 15, "Amount, if any, of income from Guam, American Samoa, and", form_empty_text, 0, FD_W},  // [12]
    {5, 16, "the Northern Mariana Islands excluded on 1040(Code Sec 931)", form_empty_text, 0, FD_W},  // [13]
    {5, 17, "Code Sec 931 exclusion.................... ", form_return.ws_ss_sec931, 10, FD_W},  // [14]
    {5, 19, "Amount, if any, of income from sources within Puerto Rico", form_empty_text, 0, FD_W},  // [15]
    {5, 20, "excluded on 1040(Code Sec 933)", form_empty_text, 0, FD_W},  // [16]
    {5, 21, "Code Sec 933 exclusion.................... ", form_return.ws_ss_sec933, 10, FD_W},  // [17]
    {5, 23, "If you don't need this screen to appear again, place an X here ", ws_social_security_dont_show, 1, FD_W},  // [18]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// The only figure asked for here is the premium, which goes as typed into ws_seh_premiums; the
// table calculates nothing. By its own text, a premium of 2,000 with enough earnings gives 25%, or
// 500, for the 1040 and leaves 1,500 for Schedule A. The year 1992 and the rate are plain words in
// the labels, so a change to either in a calculation does not change what the user reads. The box
// at the bottom writes to a global outside form_return, and its width of 1 leaves the second byte
// of that two-byte buffer for the closing NUL.
const FieldDef ws_se_health_page[] = {
    {5, 3, "Since you were self-employed in 1992, you are allowed", form_empty_text, 0, FD_W},  // [0]
    {5, 5, "a deduction for any health insurance premiums you paid for", form_empty_text, 0, FD_W},  // [1]
    {5, 7, "you and your family arising from these earnings.  25% of", form_empty_text, 0, FD_W},  // [2]
    {5, 9, "the amount of the premium up to the amount of your earnings", form_empty_text, 0, FD_W},  // [3]
    {5, 11, "is allowed as a deduction on the 1040.  Any remaining amount", form_empty_text, 0, FD_W},  // [4]
    {5, 13, "is allowed as a medical expense on SchA.  Enter the amount of", form_empty_text, 0, FD_W},  // [5]
    {5, 15, "any health insurance premiums you paid in 1992 and we'll make", form_empty_text, 0, FD_W},  // [6]
    {5, 17, "these calculations for you.", form_empty_text, 0, FD_W},  // [7]
    {5, 19, "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS.............", form_return.ws_seh_premiums, 10, FD_W},  // [8]
    {5, 21, "If you don't need this screen to appear again, put an X here", ws_se_health_dont_show, 1, FD_W},  // [9]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// Row 23 sends the user on to the next page, so a change of page order needs a change of that
// text. FD_C marks the compensation because it is a figure the program works out from the 1040,
// while the answers to type and the plain text rows have FD_W. Other compensation has a slot of
// its own, ira_other_comp, so a typed amount does not replace the calculated one: 30,000 from the
// 1040 and 1,500 typed stay two figures. Only FD_END marks the end of the table, as the header
// gives no array size.
const FieldDef ws_ira_page0[] = {
    {2, 1, "You can set up and make contributions to an IRA if you received taxable", form_empty_text, 0, FD_W},  // [0]
    {2, 2, "compensation during the year and have not reached 70 1/2 by the end of", form_empty_text, 0, FD_W},  // [1]
    {2, 3, "the year.", form_empty_text, 0, FD_W},  // [2]
    {2, 5, "Were you under 70 1/2 on December 31(y/n)?", form_return.ira_under_70, 1, FD_W},  // [3]
    {2, 6, "Your compensation from your 1040 entries is....", form_return.ira_compensation, 10, FD_C},  // [4]
    {2, 7, "(This includes wages, Sch C net income and Sch F net income.)", form_empty_text, 0, FD_W},  // [5]
    {2, 8, "If other compensation should be added, enter that amount here.", form_return.ira_other_comp, 10, FD_W},  // [6]
    {2, 9, "If you were married and your spouse was under age 70 1/2 on Dec 31,", form_empty_text, 0, FD_W},  // [7]
    {2, 10, "you may be able to set up a spousal IRA, and claim a larger deduction.", form_empty_text, 0, FD_W},  // [8]
    {2, 11, "To contribute to a spousal IRA:", form_empty_text, 0, FD_W},  // [9]
    {2, 12, "  1. You must file a joint return.", form_empty_text, 0, FD_W},  // [10]
    {2, 13, "  2. You must have taxable compensation.", form_empty_text, 0, FD_W},  // [11]
    {2, 14, "  3. Your spouse must either have no compensation or choose to be treated", form_empty_text, 0, FD_W},  // [12]
    {2, 15, "     as having no compensation for the tax year.", form_empty_text, 0, FD_W},  // [13]
    {2, 16, "If you meet these requirements and choose to, you may use the SPOUSAL IRA", form_empty_text, 0, FD_W},  // [14]
    {2, 17, "calculation.", form_empty_text, 0, FD_W},  // [15]
    {2, 19, "You are allowed to contribute to your IRA and deduct on your tax return a", form_empty_text, 0, FD_W},  // [16]
    {2, 20, "maximum of $2,000 ($2250 if spousal IRA). This must be contributed to your", form_empty_text, 0, FD_W},  // [17]
    {2, 21, "IRA account by April 15 of this year.", form_empty_text, 0, FD_W},  // [18]
    {2, 23, "             <<WORKSHEET CONTINUED ON NEXT SCREEN>>", form_empty_text, 0, FD_W},  // [19]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// The slots of the last two entries are lines of the 1040 itself, so no separate step has to carry
// the typed amounts over. The three maxima above them have slots of their own and are marked FD_C
// as calculated figures, so the limit and the amount chosen stay two figures. The text lets a
// spousal total be split freely with at most 2,000 for each IRA: of 2,250, one account can take
// 2,000 and the other 250, but not 2,250 and 0. The number behind each record is its index, and
// inserting a record shifts those after it.
const FieldDef ws_ira_page1[] = {
    {2, 1, "If you are covered by a retirement plan at work, your deductible IRA", form_empty_text, 0, FD_W},  // [0]
    {2, 2, "contribution may be limited based on your AGI.", form_empty_text, 0, FD_W},  // [1]
    {2, 4, "Are you or your spouse covered by a retirement plan at work(y/n)?", form_return.ira_covered, 1, FD_W},  // [2]
    {2, 6, "Enter your earned income.......................", form_return.ira_earned, 10, FD_W},  // [3]
    {2, 8, "Enter your spouse's earned income..............", form_return.ira_spouse_earned, 10, FD_W},  // [4]
    {2, 9, "(NOTE:  Do not reduce earned income by any self-employment loss).", form_empty_text, 0, FD_W},  // [5]
    {2, 11, " YOUR MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.................", form_return.ira_max_you, 10, FD_C},  // [6]
    {2, 13, " SPOUSE'S MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.............", form_return.ira_max_spouse, 10, FD_C},  // [7]
    {2, 15, " YOUR SPOUSAL MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.........", form_return.ira_max_spousal, 10, FD_C},  // [8]
    {2, 16, "(If married filing jointly, you may allocate this total to the two IRA", form_empty_text, 0, FD_W},  // [9]
    {2, 17, " accounts in any proportion you wish, as long as you do not contribute", form_empty_text, 0, FD_W},  // [10]
    {2, 18, " more than $2000 to either IRA.) Will not calculate unless mfj checked.", form_empty_text, 0, FD_W},  // [11]
    {2, 20, "Enter the amount of your IRA deduction you wish to be carried to your", form_empty_text, 0, FD_W},  // [12]
    {2, 21, "1040 return:  Your IRA deduction...............", form_return.f1040_l24a, 10, FD_W},  // [13]
    {2, 23, "              Spouse's IRA deduction...........", form_return.f1040_l24b, 10, FD_W},  // [14]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// clang-format on
