// The seven pages of Form 1040. Record indices are fixed data: the Alt-F and Alt-H maps and the
// saved interview position refer to records by their index, given in the comments.
#include "forms/form_engine.h"
#include "records/records.h"

// 30 records
// clang-format off
const FieldDef form_1040_page0[] = {
    /* [0] */ {1, 2, "For year Jan1-Dec31, 1992 or other tax year, beg", form_return.f1040_year_begin, 6, FD_T},
    /* [1] */ {58, 2, ",1992,end", form_return.f1040_year_end, 6, FD_O},
    /* [2] */ {76, 2, "19", form_return.f1040_year_end_yy, 2, FD_O},
    /* [3] */ {1, 4, "First name & initial ", form_return.first_name, 18, FD_O},
    /* [4] */ {41, 4, "Last ", form_return.last_name, 18, FD_O},
    /* [5] */ {65, 4, "SS#", form_return.ssn, 11, FD_O},
    /* [6] */ {1, 6, "Spouse first name &I ", form_return.f1040_spouse_first_name, 18, FD_O},
    /* [7] */ {41, 6, "Last ", form_return.f1040_spouse_last_name, 18, FD_O},
    /* [8] */ {65, 6, "SS#", form_return.f1040_spouse_ssn, 11, FD_O},
    /* [9] */ {9, 8, "Home Address ", form_return.f1040_address, 46, FD_O},
    /* [10] */ {5, 10, "City, State, Zip ", form_return.f1040_city, 46, FD_O},
    /* [11] */ {72, 10, "YES  NO", form_empty_text, 0, FD_O},
    /* [12] */ {1, 12, "   PRESIDENTIAL ELECTION              Do you want $1 to go to this fund?", form_return.f1040_campaign_you_yes, 1, FD_O},
    /* [13] */ {76, 12, "", form_return.f1040_campaign_you_no, 1, FD_O},
    /* [14] */ {14, 14, "   CAMPAIGN    Does your spouse want $1 to go to this fund?", form_return.f1040_campaign_spouse_yes, 1, FD_O},
    /* [15] */ {76, 14, "", form_return.f1040_campaign_spouse_no, 1, FD_O},
    /* [16] */ {1, 15, "FILING STATUS", form_empty_text, 0, FD_B},
    /* [17] */ {2, 16, "[", form_return.filing_single, 1, FD_O},
    /* [18] */ {6, 16, "] Single", form_empty_text, 0, FD_O},
    /* [19] */ {2, 18, "[", form_return.filing_joint, 1, FD_O},
    /* [20] */ {6, 18, "] Married filing jointly", form_empty_text, 0, FD_O},
    /* [21] */ {2, 20, "[", form_return.filing_separate, 1, FD_O},
    /* [22] */ {6, 20, "] Married, filing separate - Spouse name (SS # above)", form_return.f1040_separate_spouse_name, 19, FD_O},
    /* [23] */ {2, 22, "[", form_return.filing_head, 1, FD_O},
    /* [24] */ {6, 22, "] Head of household: name of child if not dependent  ", form_return.f1040_head_child_name, 19, FD_O},
    /* [25] */ {2, 24, "[", form_return.filing_widow, 1, FD_O},
    /* [26] */ {6, 24, "] Qualifying widow(er) - year spouse died 19", form_return.f1040_widow_year, 2, FD_O},
    /* [27]-[29] */ FD_STATUS_LINE(form_key_help_1040),
    FD_END,
};
// clang-format on
// 43 records
// clang-format off
const FieldDef form_1040_page1[] = {
    /* [0] */ {1, 1, "EXEMPTIONS", form_empty_text, 0, FD_B},
    /* [1] */ {1, 2, "6a [", form_return.f1040_l6a, 1, FD_O},
    /* [2] */ {8, 2, "] Yourself (dependent check box line 33b)", form_empty_text, 0, FD_O},
    /* [3] */ {2, 4, "b [", form_return.f1040_l6b, 1, FD_O},
    /* [4] */ {8, 4, "] Spouse", form_empty_text, 0, FD_O},
    /* [5] */ {2, 6, "c DEPENDENTS", form_empty_text, 0, FD_B},
    /* [6] */ {1, 7, "Name", form_return.f1040_l6c_dep1_name, 17, FD_O},
    /* [7] */ {24, 7, "<1", form_return.f1040_l6c_dep1_under1, 1, FD_O},
    /* [8] */ {31, 7, "SSN", form_return.f1040_l6c_dep1_ssn, 11, FD_O},
    /* [9] */ {47, 7, "Rel'ship", form_return.f1040_l6c_dep1_relation, 9, FD_O},
    /* [10] */ {66, 7, "Mos in home", form_return.f1040_l6c_dep1_months, 2, FD_O},
    /* [11] */ {1, 9, "Name", form_return.f1040_l6c_dep2_name, 17, FD_O},
    /* [12] */ {24, 9, "<1", form_return.f1040_l6c_dep2_under1, 1, FD_O},
    /* [13] */ {31, 9, "SSN", form_return.f1040_l6c_dep2_ssn, 11, FD_O},
    /* [14] */ {47, 9, "Rel'ship", form_return.f1040_l6c_dep2_relation, 9, FD_O},
    /* [15] */ {66, 9, "Mos in home", form_return.f1040_l6c_dep2_months, 2, FD_O},
    /* [16] */ {1, 11, "Name", form_return.f1040_l6c_dep3_name, 17, FD_O},
    /* [17] */ {24, 11, "<1", form_return.f1040_l6c_dep3_under1, 1, FD_O},
    /* [18] */ {31, 11, "SSN", form_return.f1040_l6c_dep3_ssn, 11, FD_O},
    /* [19] */ {47, 11, "Rel'ship", form_return.f1040_l6c_dep3_relation, 9, FD_O},
    /* [20] */ {66, 11, "Mos in home", form_return.f1040_l6c_dep3_months, 2, FD_O},
    /* [21] */ {1, 13, "Name", form_return.f1040_l6c_dep4_name, 17, FD_O},
    /* [22] */ {24, 13, "<1", form_return.f1040_l6c_dep4_under1, 1, FD_O},
    /* [23] */ {31, 13, "SSN", form_return.f1040_l6c_dep4_ssn, 11, FD_O},
    /* [24] */ {47, 13, "Rel'ship", form_return.f1040_l6c_dep4_relation, 9, FD_O},
    /* [25] */ {66, 13, "Mos in home", form_return.f1040_l6c_dep4_months, 2, FD_O},
    /* [26] */ {1, 15, "Name", form_return.f1040_l6c_dep5_name, 17, FD_O},
    /* [27] */ {24, 15, "<1", form_return.f1040_l6c_dep5_under1, 1, FD_O},
    /* [28] */ {31, 15, "SSN", form_return.f1040_l6c_dep5_ssn, 11, FD_O},
    /* [29] */ {47, 15, "Rel'ship", form_return.f1040_l6c_dep5_relation, 9, FD_O},
    /* [30] */ {66, 15, "Mos in home", form_return.f1040_l6c_dep5_months, 2, FD_O},
    /* [31] */ {1, 17, "Name", form_return.f1040_l6c_dep6_name, 17, FD_O},
    /* [32] */ {24, 17, "<1", form_return.f1040_l6c_dep6_under1, 1, FD_O},
    /* [33] */ {31, 17, "SSN", form_return.f1040_l6c_dep6_ssn, 11, FD_O},
    /* [34] */ {47, 17, "Rel'ship", form_return.f1040_l6c_dep6_relation, 9, FD_O},
    /* [35] */ {66, 17, "Mos in home", form_return.f1040_l6c_dep6_months, 2, FD_O},
    /* [36] */ {1, 18, "Number of children line 6c who lived with you", form_return.f1040_l6c_lived, 2, FD_O},
    /* [37] */ {1, 20, "Number of children who didn't live with you..", form_return.f1040_l6c_not_lived, 2, FD_O},
    /* [38] */ {1, 22, "Number of other dependents, line 6c..........", form_return.f1040_l6c_other, 2, FD_O},
    /* [39] */ {2, 24, "X here if child didn't live with you & is claimed under pre-85 agreement", form_return.f1040_l6d, 1, FD_O},
    /* [40]-[42] */ FD_STATUS_LINE(form_key_help_1040),
    FD_END,
};
// clang-format on
// 22 records
// clang-format off
const FieldDef form_1040_page2[] = {
    /* [0] */ {1, 1, "INCOME", form_empty_text, 0, FD_B},
    /* [1] */ {1, 3, "7   Wages, salaries, tips, etc...................................?", form_return.f1040_l7, 10, FD_O},
    /* [2] */ {4, 4, "", form_return.wages_from_2441, 10, FD_N},
    /* [3] */ {16, 4, "will be added to wages from form 2441.", form_empty_text, 0, FD_O},
    /* [4] */ {4, 5, "", form_return.wages_from_2106, 10, FD_N},
    /* [5] */ {16, 5, "will be added to wages from form 2106.", form_empty_text, 0, FD_O},
    /* [6] */ {1, 6, "8a  Taxable interest income (if over $400, ALT F for Sch B)......?", form_return.f1040_l8a, 10, FD_B},
    /* [7] */ {1, 7, " b  Tax-exempt interest income.......................?", form_return.f1040_l8b, 10, FD_O},
    /* [8] */ {1, 8, "9   Dividend income (if over $400, ALT F for Sch B)..............?", form_return.f1040_l9, 10, FD_B},
    /* [9] */ {1, 10, "10  Taxable refunds of state & local income taxes................?", form_return.f1040_l10, 10, FD_O},
    /* [10] */ {1, 12, "11  Alimony received.............................................?", form_return.f1040_l11, 10, FD_O},
    /* [11] */ {1, 14, "12  Business income (or loss). (ALT F for Sch C).................?", form_return.f1040_l12, 10, FD_CB},
    /* [12] */ {1, 16, "13  Capital gain (or loss) from Sch D ( ALT F for Sch D).........?", form_return.sch_d_net_gain, 10, FD_CB},
    /* [13] */ {1, 18, "14  Capital gain distribution not reported on line 13............?", form_return.f1040_l14, 10, FD_O},
    /* [14] */ {1, 20, "15  Other gains (or losses) from 4797 ...........................?", form_return.f1040_l15, 10, FD_O},
    /* [15] */ {1, 22, "16a Total IRA distributions...", form_return.f1040_l16a, 10, FD_O},
    /* [16] */ {44, 22, "16b Taxable amount....?", form_return.f1040_l16b, 10, FD_O},
    /* [17] */ {1, 24, "17a Total pensions & annuities", form_return.f1040_l17a, 10, FD_O},
    /* [18] */ {44, 24, "17b Taxable amount....?", form_return.f1040_l17b, 10, FD_O},
    /* [19]-[21] */ FD_STATUS_LINE(form_key_help_1040),
    FD_END,
};
// clang-format on
// 19 records
// clang-format off
const FieldDef form_1040_page3[] = {
    /* [0] */ {1, 1, "INCOME (CONTINUED)", form_empty_text, 0, FD_B},
    /* [1] */ {1, 2, "18  Rents, royalties, partnerships, estates income...............?", form_return.sch_e_net_income, 10, FD_C},
    /* [2] */ {5, 3, "(ALT F for Sch E)", form_empty_text, 0, FD_B},
    /* [3] */ {1, 4, "19  Farm income  (or loss) (from Sch F)..........................?", form_return.f1040_l19, 10, FD_B},
    /* [4] */ {1, 6, "20  Unemployment compensation....................................?", form_return.f1040_l20, 10, FD_O},
    /* [5] */ {1, 8, "21a Social security benefits (we calculate taxable amount).......?", form_return.f1040_l21a, 10, FD_O},
    /* [6] */ {1, 10, "22  Other income. Type.........", form_return.f1040_l22_type, 9, FD_O},
    /* [7] */ {44, 10, "Amount................?", form_return.f1040_l22, 10, FD_O},
    /* [8] */ {1, 13, "ADJUSTMENTS", form_empty_text, 0, FD_B},
    /* [9] */ {1, 15, "24a Your IRA deduction.............................?", form_return.f1040_l24a, 10, FD_O},
    /* [10] */ {5, 16, "(ALT F to calculate maximum deduction)", form_empty_text, 0, FD_B},
    /* [11] */ {1, 17, "24b Spouse IRA deduction...........................?", form_return.f1040_l24b, 10, FD_O},
    /* [12] */ {1, 19, "27  Keogh plan & self-employed SEP deduction.......?", form_return.f1040_l27, 10, FD_O},
    /* [13] */ {1, 21, "28  Penalty on early withdrawal of savings.........?", form_return.f1040_l28, 10, FD_O},
    /* [14] */ {1, 23, "29  Alimony paid.  Recipient's SSN...", form_return.f1040_l29_ssn, 11, FD_O},
    /* [15] */ {52, 23, "..............?", form_return.f1040_l29, 10, FD_O},
    /* [16]-[18] */ FD_STATUS_LINE(form_key_help_1040),
    FD_END,
};
// clang-format on
// 20 records
// clang-format off
const FieldDef form_1040_page4[] = {
    /* [0] */ {1, 1, "DEDUCTIONS (ALT F to calculate itemized deductions on Sch A).....", form_empty_text, 1, FD_B},
    /* [1] */ {1, 3, "33a Check if: You are 65+ >", form_return.f1040_l33a_you_65, 1, FD_O},
    /* [2] */ {33, 3, "You are blind >", form_return.f1040_l33a_you_blind, 1, FD_O},
    /* [3] */ {15, 4, "Spouse is 65+ >", form_return.f1040_l33a_spouse_65, 1, FD_O},
    /* [4] */ {32, 4, "Spouse is blind >", form_return.f1040_l33a_spouse_blind, 1, FD_O},
    /* [5] */ {1, 5, "     b If someone can claim you as a dependent, check here.......", form_return.f1040_l33b, 1, FD_O},
    /* [6] */ {1, 6, "     c If married filing separately, and spouse itemizes, or you ", form_empty_text, 0, FD_O},
    /* [7] */ {1, 7, "       are a dual status alien, check here.......................", form_return.f1040_l33c, 1, FD_O},
    /* [8] */ {1, 9, "OTHER TAXES ", form_empty_text, 0, FD_B},
    /* [9] */ {1, 10, "47  Self-employment tax...........................................", form_return.f1040_l47, 10, FD_O},
    /* [10] */ {1, 12, "48  Alternative minimum tax from form 6251.......................?", form_return.f1040_l48, 10, FD_O},
    /* [11] */ {1, 14, "49a Recapture tax from form 4255 (Recapture investment credit)...?", form_return.f1040_l49a, 10, FD_O},
    /* [12] */ {1, 16, "  b Recapture tax from form 8611.................................?", form_return.f1040_l49b, 10, FD_O},
    /* [13] */ {1, 18, "  c Recapture tax from form 8828.................................?", form_return.f1040_l49c, 10, FD_O},
    /* [14] */ {1, 20, "50  SS tax on tip income not reported to employer (form 4137)....?", form_return.f1040_l50, 10, FD_O},
    /* [15] */ {1, 22, "51  Tax on IRA or qualified retirement plan (from form 5329).....?", form_return.f1040_l51, 10, FD_O},
    /* [16] */ {1, 24, "52  Advance earned income credit payments, from W-2..............?", form_return.f1040_l52, 10, FD_O},
    /* [17]-[19] */ FD_STATUS_LINE(form_key_help_1040),
    FD_END,
};
// clang-format on
// 18 records
// clang-format off
const FieldDef form_1040_page5[] = {
    /* [0] */ {1, 1, "ADDITIONAL TAXES", form_empty_text, 0, FD_B},
    /* [1] */ {1, 2, "39a Amount of tax from form 4970 (Trust accumulations)...........?", form_return.f1040_l39a, 10, FD_O},
    /* [2] */ {1, 4, "  b Amount of tax from form 4972 (Lump sum distributions)........?", form_return.f1040_l39b, 10, FD_O},
    /* [3] */ {1, 6, "CREDITS", form_empty_text, 0, FD_B},
    /* [4] */ {1, 8, "41  Child and dependent care credit..............................?", form_return.f1040_l41, 10, FD_C},
    /* [5] */ {5, 9, "(ALT F for form 2441)", form_empty_text, 0, FD_B},
    /* [6] */ {1, 11, "42  Credit for elderly or disabled...............................?", form_return.f1040_l42, 10, FD_O},
    /* [7] */ {5, 12, "(From Sch R)", form_empty_text, 0, FD_O},
    /* [8] */ {1, 14, "43  Foreign tax credit (From form 1116)..........................?", form_return.f1040_l43, 10, FD_O},
    /* [9] */ {1, 16, "44a Form 3800 credit (General business credit)...................?", form_return.f1040_l44a, 10, FD_O},
    /* [10] */ {1, 18, "  b Form 8396 credit (Mortgage interest credit)..................?", form_return.f1040_l44b, 10, FD_O},
    /* [11] */ {1, 20, "  c Form 8801 credit (Prior year minimum tax credit).............?", form_return.f1040_l44c, 10, FD_O},
    /* [12] */ {1, 22, "  d Other credit.................................................?", form_return.f1040_l44d, 10, FD_O},
    /* [13] */ {5, 24, "(from form", form_return.f1040_l44d_form, 5, FD_O},
    /* [14] */ {22, 24, ")", form_empty_text, 0, FD_O},
    /* [15]-[17] */ FD_STATUS_LINE(form_key_help_1040),
    FD_END,
};
// clang-format on
// 26 records
// clang-format off
const FieldDef form_1040_page6[] = {
    /* [0] */ {1, 1, "PAYMENTS", form_empty_text, 0, FD_B},
    /* [1] */ {1, 3, "54  Federal income tax withheld..................................?", form_return.f1040_l54, 10, FD_O},
    /* [2] */ {5, 4, "(If any is from form 1099, check here", form_return.f1040_l54_box, 1, FD_O},
    /* [3] */ {44, 4, ")", form_empty_text, 0, FD_O},
    /* [4] */ {1, 5, "55  1992 estimated tax pymts + amt from 1991 return..............?", form_return.f1040_l55, 10, FD_O},
    /* [5] */ {1, 7, "56  Earned income credit.........................................?", form_return.eic_l20, 10, FD_C},
    /* [6] */ {5, 8, "(ALT F for Sch EIC)", form_empty_text, 0, FD_B},
    /* [7] */ {1, 9, "57  Amount paid with form 4868 (extension request)...............?", form_return.f1040_l57, 10, FD_O},
    /* [8] */ {1, 11, "58  Excess SS tax and RRTA tax withheld..........................?", form_return.f1040_l58, 10, FD_O},
    /* [9] */ {1, 13, "59  Other payments...............................................?", form_return.f1040_l59, 10, FD_O},
    /* [10] */ {5, 14, "From form (2439,4136)", form_return.f1040_l59_forms, 5, FD_O},
    /* [11] */ {1, 15, "  YOU HAVE A REFUND DUE YOU FOR............", form_return.f1040_l62, 10, FD_CB},
    /* [12] */ {1, 16, " Enter the amount,if any, you wish to apply to 1993 tax.", form_return.f1040_l63, 10, FD_O},
    /* [13] */ {1, 17, "  YOU OWE ADDITIONAL TAXES OF..............", form_return.f1040_l64, 10, FD_CB},
    /* [14] */ {1, 18, "Amount of penalty, if any.(Calculated on form 2210).....", form_return.f1040_l65, 10, FD_O},
    /* [15] */ {1, 19, "Your occupation", form_return.f1040_occupation, 15, FD_O},
    /* [16] */ {35, 19, "Spouse occupation", form_return.f1040_spouse_occupation, 15, FD_O},
    /* [17] */ {1, 21, "PAID PREPARER:Name-", form_return.f1040_preparer_name, 35, FD_P},
    /* [18] */ {60, 21, "SSN - ", form_return.f1040_preparer_ssn, 11, FD_P},
    /* [19] */ {1, 22, "              EIN -", form_return.f1040_preparer_ein, 11, FD_P},
    /* [20] */ {57, 22, "Zip Code ", form_return.f1040_preparer_zip, 5, FD_P},
    /* [21] */ {1, 23, "          Address -", form_return.f1040_preparer_address, 35, FD_P},
    /* [22] */ {57, 23, "X if self-employed:", form_return.f1040_preparer_self_employed, 1, FD_P},
    /* [23]-[25] */ FD_STATUS_LINE(form_key_help_1040),
    FD_END,
};
// clang-format on

// clang-format off
const FieldDef* const form_1040_pages[FORM_1040_PAGE_COUNT] = {
    form_1040_page0, form_1040_page1, form_1040_page2, form_1040_page3,
    form_1040_page4, form_1040_page5, form_1040_page6,
};
// clang-format on
