// Screen pages of Schedule A.
#include "forms/subform_pages.h"

// clang-format off
const FieldDef form_sch_a_page0[] = {
    {16, 1, "SCHEDULE A (FORM 1040)        ITEMIZED DEDUCTIONS", form_empty_text, 0, FD_B},  // [0]
    {6, 8, "_______MEDICAL AND DENTAL EXPENSES", form_empty_text, 0, FD_O},  // [1]
    {13, 10, "1  Medical and dental expenses ...........", form_return.sa_l1, 10, FD_O},  // [2]
    {6, 15, "_______TAXES", form_empty_text, 0, FD_O},  // [3]
    {13, 17, "5  State and local income taxes ..........", form_return.sa_l5, 10, FD_O},  // [4]
    {13, 19, "6  Real estate taxes .....................", form_return.sa_l6, 10, FD_O},  // [5]
    {13, 21, "7  Other taxes (List):", form_empty_text, 0, FD_O},  // [6]
    {8, 22, "Name", form_return.sa_l7_type, 22, FD_O},  // [7]
    {52, 22, "Amt", form_return.sa_l7, 10, FD_O},  // [8]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_sch_a_page1[] = {
    {6, 1, "_______INTEREST PAID", form_empty_text, 0, FD_O},  // [0]
    {13, 2, "9a Home mortgage interest (from 1098) ....", form_return.sa_l9a, 10, FD_O},  // [1]
    {13, 4, " b Other deductible home mortgage interest.", form_empty_text, 0, FD_O},  // [2]
    {13, 5, "If paid to individual,name & address:", form_empty_text, 0, FD_O},  // [3]
    {12, 6, "", form_return.sa_l9b_payee, 36, FD_O},  // [4]
    {52, 6, "Amt", form_return.sa_l9b, 10, FD_O},  // [5]
    {13, 8, "10 Deductible points not reported 1098....", form_return.sa_l10, 10, FD_O},  // [6]
    {13, 10, "11 Deductible investment interest (attach 4952", form_empty_text, 0, FD_O},  // [7]
    {13, 11, "if required)..............................", form_return.sa_l11, 10, FD_O},  // [8]
    {6, 17, "_______GIFTS TO CHARITY", form_empty_text, 0, FD_O},  // [9]
    {13, 19, "13 Contributions by cash or check ........", form_return.sa_l13, 10, FD_O},  // [10]
    {13, 21, "14 Other than cash/check (8283 if $500+) .", form_return.sa_l14, 10, FD_O},  // [11]
    {13, 23, "15 Carryover from prior year .............", form_return.sa_l15, 10, FD_O},  // [12]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_sch_a_page2[] = {
    {6, 1, "_______CASUALTY AND THEFT LOSSES", form_empty_text, 0, FD_O},  // [0]
    {13, 3, "17 Casualty or theft loss(es)(Attach 4684)", form_return.sa_l17, 10, FD_C},  // [1]
    {13, 4, "(Press ALT F for 4684)", form_empty_text, 0, FD_B},  // [2]
    {6, 6, "_______MOVING EXPENSES", form_empty_text, 0, FD_O},  // [3]
    {13, 8, "18 Moving expenses", form_empty_text, 0, FD_O},  // [4]
    {32, 8, "(Press ALT F for 3903) ", form_return.sa_l18, 10, FD_CB},  // [5]
    {6, 10, "_______JOB EXPENSES AND MOST OTHER MISCELLANEOUS DEDUCTIONS_", form_empty_text, 0, FD_O},  // [6]
    {13, 12, "19 Unreimbursed employee exp from 2106 ...", form_return.sa_l19, 10, FD_O},  // [7]
    {13, 13, "   (Press ALT F if 2106)", form_empty_text, 0, FD_B},  // [8]
    {13, 14, "20 Other misc expenses subject to 2% AGI limit.", form_empty_text, 0, FD_O},  // [9]
    {13, 15, "List Type and Amount:", form_empty_text, 0, FD_O},  // [10]
    {8, 16, "Type", form_return.sa_l20_row1_type, 36, FD_O},  // [11]
    {52, 16, "Amt", form_return.sa_l20_row1, 10, FD_O},  // [12]
    {8, 18, "Type", form_return.sa_l20_row2_type, 36, FD_C},  // [13]
    {52, 18, "Amt", form_return.sa_l20_row2, 10, FD_C},  // [14]
    {8, 19, "(This space reserved for form 4684 transfer)", form_empty_text, 0, FD_B},  // [15]
    {6, 20, "_______OTHER MISC DEDUCTIONS   (not subject to AGI limit)", form_empty_text, 0, FD_O},  // [16]
    {13, 21, "Gambling losses...........................", form_return.sa_l25_gambling, 10, FD_O},  // [17]
    {13, 22, "25 Other.  List type & amount:", form_empty_text, 0, FD_O},  // [18]
    {8, 23, "Type", form_return.sa_l25_other_type, 33, FD_O},  // [19]
    {52, 23, "Amt", form_return.sa_l25_other, 10, FD_O},  // [20]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// clang-format on

// Line 17 opens Form 4684, line 18 Form 3903, any other field Form 2106.
const SchAFormKey form_sch_a_forms[] = {{1, FC_FORM_4684}, {5, FC_FORM_3903}, {-1, FC_FORM_2106}};
