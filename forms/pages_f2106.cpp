// Screen pages of Form 2106.
#include "forms/subform_pages.h"

// clang-format off
const FieldDef form_2106_page0[] = {
    {1, 1, "  FORM 2106               EMPLOYEE BUSINESS EXPENSES               1992 * 54", form_empty_text, 0, FD_B},  // [0]
    {1, 3, "  Name", form_section_2106.f2106_name, 37, FD_O},  // [1]
    {61, 3, "SSN", form_section_2106.f2106_ssn, 11, FD_O},  // [2]
    {1, 5, "      Occupation in which expenses incurred:", form_section_2106.f2106_occupation, 19, FD_O},  // [3]
    {1, 6, "  PART I  Employee Business Expenses and Reimbursements", form_empty_text, 0, FD_B},  // [4]
    {1, 7, "  -------------------------------------------------------------------------", form_empty_text, 0, FD_O},  // [5]
    {1, 8, "                                              |     Column A   | Column B", form_empty_text, 0, FD_O},  // [6]
    {1, 9, "  Step 1  Enter Your Expenses                 |    Other Than  | Meals and", form_empty_text, 0, FD_B},  // [7]
    {1, 10, "                                              |    Meals/Enter.| Entertain.", form_empty_text, 0, FD_O},  // [8]
    {1, 11, "  --------------------------------------------|----------------------------", form_empty_text, 0, FD_O},  // [9]
    {1, 12, "  1  Vehicle expense from ln 22 or ln 29      |  1.", form_section_2106.f2106_l1, 10, FD_C},  // [10]
    {64, 12, "|", form_empty_text, 0, FD_O},  // [11]
    {1, 13, "                                              |                |", form_empty_text, 0, FD_O},  // [12]
    {1, 14, "  2  Parking fees, tolls, local transportation|  2.", form_section_2106.f2106_l2, 10, FD_O},  // [13]
    {64, 14, "|", form_empty_text, 0, FD_O},  // [14]
    {1, 15, "  3  Travel expenses away from home, including|                |", form_empty_text, 0, FD_O},  // [15]
    {1, 16, "     lodging, airplane, car rental, etc.......|  3.", form_section_2106.f2106_l3, 10, FD_O},  // [16]
    {64, 16, "|", form_empty_text, 0, FD_O},  // [17]
    {1, 17, "  4  Business expenses not included on lines  |                |", form_empty_text, 0, FD_O},  // [18]
    {1, 18, "     1 through 3..............................|  4.", form_section_2106.f2106_l4, 10, FD_O},  // [19]
    {64, 18, "|", form_empty_text, 0, FD_O},  // [20]
    {1, 19, "  5  Meals and Entertainment Expenses.........|  5.            |", form_section_2106.f2106_l5, 10, FD_O},  // [21]
    {1, 20, "                                              |                |", form_empty_text, 0, FD_O},  // [22]
    {1, 21, "  6  Add lines 1 through 5.  TOTAL EXPENSES...|  6.", form_section_2106.f2106_l6_a, 10, FD_C},  // [23]
    {64, 21, "|", form_section_2106.f2106_l6_b, 10, FD_C},  // [24]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_2106_page1[] = {
    {1, 2, "  Step 2  Enter Amounts Your Employer Gave You for Expenses Listed , Step 1", form_empty_text, 0, FD_B},  // [0]
    {1, 4, "  7  Enter amounts your employer gave you that|                |", form_empty_text, 0, FD_O},  // [1]
    {1, 5, "     were not reported to you in Box 10, Form |                |", form_empty_text, 0, FD_O},  // [2]
    {1, 6, "     W-2. Include any amount reported under   |                |", form_empty_text, 0, FD_O},  // [3]
    {1, 7, "     code 'L' in Box 17 of your Form W-2......|  7.", form_section_2106.f2106_l7_a, 10, FD_O},  // [4]
    {64, 7, "|", form_section_2106.f2106_l7_b, 10, FD_O},  // [5]
    {1, 9, "  Step 3  Figure Expenses to Deduct on Schedule A (Form 1040)", form_empty_text, 0, FD_B},  // [6]
    {1, 11, "  8  Subtract line 7 from line 6..............|  8.", form_section_2106.f2106_l8_a, 10, FD_C},  // [7]
    {64, 11, "|", form_section_2106.f2106_l8_b, 10, FD_C},  // [8]
    {1, 12, "                                              |                |", form_empty_text, 0, FD_O},  // [9]
    {1, 13, "     (Note:  If Col A is less than zero, it   |                |", form_empty_text, 0, FD_O},  // [10]
    {1, 14, "      will be reported as income on your 1040 |                |", form_empty_text, 0, FD_O},  // [11]
    {1, 15, "      return; Line 10, Col A will be zero)    |                |", form_empty_text, 0, FD_O},  // [12]
    {1, 16, "                                              |                |", form_empty_text, 0, FD_O},  // [13]
    {1, 17, "  9  Enter 20% of line 8, Column B............|  9.            |", form_section_2106.f2106_l9_b, 10, FD_C},  // [14]
    {1, 18, "                                              |                |", form_empty_text, 0, FD_O},  // [15]
    {1, 19, "  10 Subtract line 9 from line 8..............| 10.", form_section_2106.f2106_l10_a, 10, FD_C},  // [16]
    {64, 19, "|", form_section_2106.f2106_l10_b, 10, FD_C},  // [17]
    {1, 20, "                                                               |", form_empty_text, 0, FD_O},  // [18]
    {1, 21, "  11 Add line 10 amounts, both columns and enter total here.   |", form_empty_text, 0, FD_O},  // [19]
    {1, 22, "     The total goes to Schedule A (Form 1040), line 19.)....11.|", form_section_2106.f2106_l11, 10, FD_C},  // [20]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_2106_page2[] = {
    {1, 1, "  Part II   Vehicle Expenses", form_empty_text, 0, FD_B},  // [0]
    {1, 3, "  Section A - General Information                 |   (a)      |   (b)", form_empty_text, 0, FD_B},  // [1]
    {1, 4, "  ------------------------------------------------| Vehicle 1  | Vehicle 2", form_empty_text, 0, FD_O},  // [2]
    {1, 5, "  12 Enter date vehicle placed in service.........| ", form_section_2106.f2106_l12_v1, 8, FD_O},  // [3]
    {64, 5, "| ", form_section_2106.f2106_l12_v2, 8, FD_O},  // [4]
    {1, 6, "                                                  |            |", form_empty_text, 0, FD_O},  // [5]
    {1, 7, "  13 Total mileage vehicle used during 1992.......|", form_section_2106.f2106_l13_v1, 10, FD_O},  // [6]
    {64, 7, "|", form_section_2106.f2106_l13_v2, 10, FD_O},  // [7]
    {1, 8, "                                                  |            |", form_empty_text, 0, FD_O},  // [8]
    {1, 9, "  14 Business miles included on line 13...........|", form_section_2106.f2106_l14_v1, 10, FD_O},  // [9]
    {64, 9, "|", form_section_2106.f2106_l14_v2, 10, FD_O},  // [10]
    {1, 10, "                                                  |            |", form_empty_text, 0, FD_O},  // [11]
    {1, 11, "  15 Business Use Percentage(line 14/line 13).....|", form_section_2106.f2106_l15_v1, 9, FD_C},  // [12]
    {64, 11, "|", form_section_2106.f2106_l15_v2, 9, FD_C},  // [13]
    {1, 12, "                                                  |            |", form_empty_text, 0, FD_O},  // [14]
    {1, 13, "  16 Average daily round trip commuting miles.....|", form_section_2106.f2106_l16_v1, 10, FD_O},  // [15]
    {64, 13, "|", form_section_2106.f2106_l16_v2, 10, FD_O},  // [16]
    {1, 14, "                                                  |            |", form_empty_text, 0, FD_O},  // [17]
    {1, 15, "  17 Commuting miles included on line 13..........|", form_section_2106.f2106_l17_v1, 10, FD_O},  // [18]
    {64, 15, "|", form_section_2106.f2106_l17_v2, 10, FD_O},  // [19]
    {1, 16, "  18 Other personal mileage.                      |            |", form_empty_text, 0, FD_O},  // [20]
    {1, 17, "     (Line 13 - (line 14 + line 17) ).............|", form_section_2106.f2106_l18_v1, 10, FD_C},  // [21]
    {64, 17, "|", form_section_2106.f2106_l18_v2, 10, FD_C},  // [22]
    {1, 18, "  19  Do you or your spouse have another vehicle available for personal use?", form_empty_text, 0, FD_O},  // [23]
    {1, 19, "                                                           [", form_section_2106.f2106_l19_yes, 1, FD_O},  // [24]
    {63, 19, "]Yes [", form_section_2106.f2106_l19_no, 1, FD_O},  // [25]
    {71, 19, "]No", form_empty_text, 0, FD_O},  // [26]
    {1, 20, "  20  If employer provided vehicle, is personal use during off-duty hours", form_empty_text, 0, FD_O},  // [27]
    {1, 21, "      permitted?.........................  [", form_section_2106.f2106_l20_yes, 1, FD_O},  // [28]
    {47, 21, "]Yes [", form_section_2106.f2106_l20_no, 1, FD_O},  // [29]
    {55, 21, "]No [", form_section_2106.f2106_l20_na, 1, FD_O},  // [30]
    {62, 21, "]Not applicable", form_empty_text, 0, FD_O},  // [31]
    {1, 23, "  21a Do you have evidence to support your deduction?......[", form_section_2106.f2106_l21a_yes, 1, FD_O},  // [32]
    {63, 23, "]Yes [", form_section_2106.f2106_l21a_no, 1, FD_O},  // [33]
    {71, 23, "]No", form_empty_text, 0, FD_O},  // [34]
    {1, 24, "    b If yes, is the evidence written?.......[", form_section_2106.f2106_l21b_yes, 1, FD_O},  // [35]
    {49, 24, "]Yes [", form_section_2106.f2106_l21b_no, 1, FD_O},  // [36]
    {57, 24, "]No", form_empty_text, 0, FD_O},  // [37]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_2106_page3[] = {
    {1, 1, "  Section B - Standard Mileage Rate", form_empty_text, 0, FD_B},  // [0]
    {1, 2, "  22 If choosing the standard mileage rate, put x here....... [", form_section_2106.f2106_l22_box, 1, FD_O},  // [1]
    {66, 2, "]", form_empty_text, 0, FD_O},  // [2]
    {1, 3, "     Line 14 total business miles x .280, standard mileage amt:  ", form_section_2106.f2106_l22, 10, FD_C},  // [3]
    {1, 5, "  Section C - Actual Expenses    (a) Vehicle 1      |    (b) Vehicle 2", form_empty_text, 0, FD_O},  // [4]
    {1, 6, "  --------------------------------------------------|-----------------------", form_empty_text, 0, FD_O},  // [5]
    {1, 7, "  23  Gas, oil, repairs,                            |", form_empty_text, 0, FD_O},  // [6]
    {1, 8, "      vehicle insurance, etc............", form_section_2106.f2106_l23_v1, 10, FD_O},  // [7]
    {53, 8, "|            ", form_section_2106.f2106_l23_v2, 10, FD_O},  // [8]
    {1, 9, "  24a Vehicle rentals.......", form_section_2106.f2106_l24a_v1, 10, FD_O},  // [9]
    {53, 9, "|", form_section_2106.f2106_l24a_v2, 10, FD_O},  // [10]
    {1, 10, "                                                    |", form_empty_text, 0, FD_O},  // [11]
    {1, 11, "    b Inclusion amount......", form_section_2106.f2106_l24b_v1, 10, FD_O},  // [12]
    {53, 11, "|", form_section_2106.f2106_l24b_v2, 10, FD_O},  // [13]
    {1, 12, "    c Line 24b from line 24a............", form_section_2106.f2106_l24c_v1, 10, FD_C},  // [14]
    {53, 12, "|            ", form_section_2106.f2106_l24c_v2, 10, FD_C},  // [15]
    {1, 13, "  25  Value of employer-                            |", form_empty_text, 0, FD_O},  // [16]
    {1, 14, "      provided vehicle                              |", form_empty_text, 0, FD_O},  // [17]
    {1, 15, "      if applicable.....................", form_section_2106.f2106_l25_v1, 10, FD_O},  // [18]
    {53, 15, "|            ", form_section_2106.f2106_l25_v2, 10, FD_O},  // [19]
    {1, 16, "                                                    |", form_empty_text, 0, FD_O},  // [20]
    {1, 17, "  26  Total lines 23,24c,&25............", form_section_2106.f2106_l26_v1, 10, FD_C},  // [21]
    {53, 17, "|            ", form_section_2106.f2106_l26_v2, 10, FD_C},  // [22]
    {1, 18, "                                                    |", form_empty_text, 0, FD_O},  // [23]
    {1, 19, "  27  Line 26 times line 15.............", form_section_2106.f2106_l27_v1, 10, FD_C},  // [24]
    {53, 19, "|            ", form_section_2106.f2106_l27_v2, 10, FD_C},  // [25]
    {1, 20, "                                                    |", form_empty_text, 0, FD_O},  // [26]
    {1, 21, "  28  Amount from line 38...............", form_section_2106.f2106_l28_v1, 10, FD_C},  // [27]
    {53, 21, "|            ", form_section_2106.f2106_l28_v2, 10, FD_C},  // [28]
    {1, 22, "                                                    |", form_empty_text, 0, FD_O},  // [29]
    {1, 23, "  29  Line 27 + 28 (To ln 1)............", form_section_2106.f2106_l29_v1, 10, FD_C},  // [30]
    {53, 23, "|            ", form_section_2106.f2106_l29_v2, 10, FD_C},  // [31]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_2106_page4[] = {
    {1, 2, "  Section D - Depreciation of Vehicles (Only if you own the vehicle)", form_empty_text, 0, FD_B},  // [0]
    {1, 4, "                                 (a) Vehicle 1      |    (b) Vehicle 2", form_empty_text, 0, FD_O},  // [1]
    {1, 5, "  --------------------------------------------------|-----------------------", form_empty_text, 0, FD_O},  // [2]
    {1, 6, "  30  Cost or other basis...", form_section_2106.f2106_l30_v1, 10, FD_O},  // [3]
    {53, 6, "|", form_section_2106.f2106_l30_v2, 10, FD_O},  // [4]
    {1, 7, "  31  Amount of sect 179 deduction......", form_section_2106.f2106_l31_v1, 10, FD_O},  // [5]
    {53, 7, "|            ", form_section_2106.f2106_l31_v2, 10, FD_O},  // [6]
    {1, 8, "  32  Line 30 times line 15                         |", form_empty_text, 0, FD_O},  // [7]
    {1, 9, "      less any sect 179 ded.", form_section_2106.f2106_l32_v1, 10, FD_C},  // [8]
    {53, 9, "|", form_section_2106.f2106_l32_v2, 10, FD_C},  // [9]
    {1, 10, "                                                    |", form_empty_text, 0, FD_O},  // [10]
    {1, 11, "  33  Depreciation method... ", form_section_2106.f2106_l33_method_v1, 9, FD_O},  // [11]
    {53, 11, "| ", form_section_2106.f2106_l33_method_v2, 9, FD_O},  // [12]
    {1, 12, "                                                    |", form_empty_text, 0, FD_O},  // [13]
    {1, 13, "      Applicable percentage. ", form_section_2106.f2106_l33_v1, 9, FD_O},  // [14]
    {53, 13, "| ", form_section_2106.f2106_l33_v2, 9, FD_O},  // [15]
    {1, 14, "  34  Line 32 times line 33.............", form_section_2106.f2106_l34_v1, 10, FD_C},  // [16]
    {53, 14, "|            ", form_section_2106.f2106_l34_v2, 10, FD_C},  // [17]
    {1, 15, "                                                    |", form_empty_text, 0, FD_O},  // [18]
    {1, 16, "  35  Add lines 31 and 34...............", form_section_2106.f2106_l35_v1, 10, FD_C},  // [19]
    {53, 16, "|            ", form_section_2106.f2106_l35_v2, 10, FD_C},  // [20]
    {1, 17, "  36  Limitation amount.....", form_section_2106.f2106_l36_v1, 10, FD_C},  // [21]
    {53, 17, "|", form_section_2106.f2106_l36_v2, 10, FD_C},  // [22]
    {1, 18, "     (based on line 12 date)                        |", form_empty_text, 0, FD_O},  // [23]
    {1, 19, "  37  Line 36 times line 15.............", form_section_2106.f2106_l37_v1, 10, FD_C},  // [24]
    {53, 19, "|            ", form_section_2106.f2106_l37_v2, 10, FD_C},  // [25]
    {1, 20, "                                                    |", form_empty_text, 0, FD_O},  // [26]
    {1, 21, "  38  Smaller of ln 35 or 37............", form_section_2106.f2106_l28_v1, 10, FD_C},  // [27]
    {53, 21, "|            ", form_section_2106.f2106_l28_v2, 10, FD_C},  // [28]
    {1, 22, "                                                    |", form_empty_text, 0, FD_O},  // [29]
    {1, 23, "     (to line 28 above).                            |", form_empty_text, 0, FD_O},  // [30]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// clang-format on

// The fields after whose edit the field rules run the form's computation.
const char* const form_2106_recompute_fields[] = {form_section_2106.f2106_l22_box,
                                                  form_section_2106.f2106_l5,
                                                  form_section_2106.f2106_l7_b,
                                                  form_section_2106.f2106_l14_v2,
                                                  form_section_2106.f2106_l17_v2,
                                                  form_section_2106.f2106_l24b_v2,
                                                  form_section_2106.f2106_l25_v2,
                                                  form_section_2106.f2106_l31_v2,
                                                  nullptr};
