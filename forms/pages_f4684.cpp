// Screen pages of Form 4684, Section A.
#include "forms/subform_pages.h"

// clang-format off
const FieldDef form_4684_page0[] = {
    {1, 2, " Name on return", form_section_4684.f4684_name, 37, FD_O},  // [0]
    {59, 2, "ID No", form_section_4684.f4684_id, 11, FD_O},  // [1]
    {1, 4, " SECTION A. - PERSONAL USE PROPERTY", form_empty_text, 0, FD_B},  // [2]
    {37, 4, "(Casualties and thefts to property not", form_empty_text, 0, FD_O},  // [3]
    {1, 5, "              used in a trade or business or for income-producing purposes)", form_empty_text, 0, FD_O},  // [4]
    {1, 7, " 1  Description of Properties (Show kind, location, and date of purchase)", form_empty_text, 0, FD_O},  // [5]
    {1, 9, " For each property, put an X below one abbreviation that describes Term:", form_empty_text, 0, FD_O},  // [6]
    {1, 11, " ST", form_empty_text, 0, FD_B},  // [7]
    {5, 11, "(Short Term: owned one year or less)", form_empty_text, 0, FD_O},  // [8]
    {43, 11, "LT", form_empty_text, 0, FD_B},  // [9]
    {46, 11, "(Long Term: owned over one year)", form_empty_text, 0, FD_O},  // [10]
    {1, 13, "                   Description, Location, & Purchase Date         |   Term", form_empty_text, 0, FD_O},  // [11]
    {70, 14, "ST  LT", form_empty_text, 0, FD_B},  // [12]
    {67, 15, "|", form_empty_text, 0, FD_O},  // [13]
    {1, 16, "    PROPERTY A  ", form_section_4684.f4684_l1_a_desc, 46, FD_O},  // [14]
    {67, 16, "| ", form_section_4684.f4684_a_st, 1, FD_O},  // [15]
    {73, 16, "", form_section_4684.f4684_a_lt, 1, FD_O},  // [16]
    {67, 17, "|", form_empty_text, 0, FD_O},  // [17]
    {1, 18, "    PROPERTY B  ", form_section_4684.f4684_l1_b_desc, 46, FD_O},  // [18]
    {67, 18, "| ", form_section_4684.f4684_b_st, 1, FD_O},  // [19]
    {73, 18, "", form_section_4684.f4684_b_lt, 1, FD_O},  // [20]
    {67, 19, "|", form_empty_text, 0, FD_O},  // [21]
    {1, 20, "    PROPERTY C  ", form_section_4684.f4684_l1_c_desc, 46, FD_O},  // [22]
    {67, 20, "| ", form_section_4684.f4684_c_st, 1, FD_O},  // [23]
    {73, 20, "", form_section_4684.f4684_c_lt, 1, FD_O},  // [24]
    {67, 21, "|", form_empty_text, 0, FD_O},  // [25]
    {1, 22, "    PROPERTY D  ", form_section_4684.f4684_l1_d_desc, 46, FD_O},  // [26]
    {67, 22, "| ", form_section_4684.f4684_d_st, 1, FD_O},  // [27]
    {73, 22, "", form_section_4684.f4684_d_lt, 1, FD_O},  // [28]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_4684_page1[] = {
    {1, 1, "                               PROPERTIES", form_empty_text, 0, FD_B},  // [0]
    {43, 1, "(Use separate column for ea prop", form_empty_text, 0, FD_O},  // [1]
    {1, 2, "                               lost or damaged from one casualty or theft)", form_empty_text, 0, FD_O},  // [2]
    {1, 3, "                                     A          B          C          D", form_empty_text, 0, FD_B},  // [3]
    {1, 4, " 2  Cost or other basis........", form_section_4684.f4684_l2_a, 10, FD_O},  // [4]
    {43, 4, "", form_section_4684.f4684_l2_b, 10, FD_O},  // [5]
    {54, 4, "", form_section_4684.f4684_l2_c, 10, FD_O},  // [6]
    {65, 4, "", form_section_4684.f4684_l2_d, 10, FD_O},  // [7]
    {1, 6, " 3  Insurance,other reimburse..", form_section_4684.f4684_l3_a, 10, FD_O},  // [8]
    {43, 6, "", form_section_4684.f4684_l3_b, 10, FD_O},  // [9]
    {54, 6, "", form_section_4684.f4684_l3_c, 10, FD_O},  // [10]
    {65, 6, "", form_section_4684.f4684_l3_d, 10, FD_O},  // [11]
    {1, 8, " 4  Gain from casualty or theft", form_section_4684.f4684_l4_a, 10, FD_C},  // [12]
    {43, 8, "", form_section_4684.f4684_l4_b, 10, FD_C},  // [13]
    {54, 8, "", form_section_4684.f4684_l4_c, 10, FD_C},  // [14]
    {65, 8, "", form_section_4684.f4684_l4_d, 10, FD_C},  // [15]
    {1, 10, " 5  FMV before casualty / theft", form_section_4684.f4684_l5_a, 10, FD_O},  // [16]
    {43, 10, "", form_section_4684.f4684_l5_b, 10, FD_O},  // [17]
    {54, 10, "", form_section_4684.f4684_l5_c, 10, FD_O},  // [18]
    {65, 10, "", form_section_4684.f4684_l5_d, 10, FD_O},  // [19]
    {1, 12, " 6  FMV after casualty or theft", form_section_4684.f4684_l6_a, 10, FD_O},  // [20]
    {43, 12, "", form_section_4684.f4684_l6_b, 10, FD_O},  // [21]
    {54, 12, "", form_section_4684.f4684_l6_c, 10, FD_O},  // [22]
    {65, 12, "", form_section_4684.f4684_l6_d, 10, FD_O},  // [23]
    {1, 14, " 7  Subtract line 6 from line 5", form_section_4684.f4684_l7_a, 10, FD_C},  // [24]
    {43, 14, "", form_section_4684.f4684_l7_b, 10, FD_C},  // [25]
    {54, 14, "", form_section_4684.f4684_l7_c, 10, FD_C},  // [26]
    {65, 14, "", form_section_4684.f4684_l7_d, 10, FD_C},  // [27]
    {1, 16, " 8  Smaller of line 2 or line 7", form_section_4684.f4684_l8_a, 10, FD_C},  // [28]
    {43, 16, "", form_section_4684.f4684_l8_b, 10, FD_C},  // [29]
    {54, 16, "", form_section_4684.f4684_l8_c, 10, FD_C},  // [30]
    {65, 16, "", form_section_4684.f4684_l8_d, 10, FD_C},  // [31]
    {1, 18, " 9  Subtract line 3 from line 8", form_section_4684.f4684_l9_a, 10, FD_C},  // [32]
    {43, 18, "", form_section_4684.f4684_l9_b, 10, FD_C},  // [33]
    {54, 18, "", form_section_4684.f4684_l9_c, 10, FD_C},  // [34]
    {65, 18, "", form_section_4684.f4684_l9_d, 10, FD_C},  // [35]
    {1, 20, " 10 Casualty or theft loss. Add line 9, all columns......... 10.", form_section_4684.f4684_l10, 10, FD_C},  // [36]
    {1, 22, " 11 Enter the smaller of line 10 or $100.................... 11.", form_section_4684.f4684_l11, 10, FD_C},  // [37]
    {1, 24, " 12 Subtract line 11 from line 10........................... 12.", form_section_4684.f4684_l12, 10, FD_C},  // [38]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_4684_page2[] = {
    {1, 3, "    NOTE: Use only one Form 4684 for lines 13 thru 18.", form_empty_text, 0, FD_B},  // [0]
    {1, 5, " 13 Add the line 12 amounts from all Forms 4684, Section A.. 13.", form_section_4684.f4684_l13, 10, FD_C},  // [1]
    {1, 7, " 14 Add the line 4 amounts from all Forms 4684, Section A... 14.", form_section_4684.f4684_l14, 10, FD_C},  // [2]
    {1, 9, " 15 * If line 14 is more than line 13, enter here and Sch D.", form_empty_text, 0, FD_O},  // [3]
    {1, 10, "    * If line 14 is less than line 13, enter 0 ,and continue", form_empty_text, 0, FD_O},  // [4]
    {1, 11, "    * If line 14 is equal to line 13, enter 0, and stop..... 15.", form_section_4684.f4684_l15, 10, FD_C},  // [5]
    {1, 13, " 16 Subtract line 14 from line 13 (or zero)................. 16.", form_section_4684.f4684_l16, 10, FD_C},  // [6]
    {1, 15, " 17 Enter 10% (.10) of your AGI (Form 1040, line 32)........ 17.", form_section_4684.f4684_l17, 10, FD_C},  // [7]
    {1, 17, " 18 Line 17 from line 16, or zero. To SchA (1040), line 17.. 18.", form_section_4684.f4684_l18, 10, FD_C},  // [8]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// clang-format on

// The fields after whose edit the field rules run the form's computation.
const char* const form_4684_recompute_fields[] = {
    form_section_4684.f4684_l3_a, form_section_4684.f4684_l3_b, form_section_4684.f4684_l3_c,
    form_section_4684.f4684_l3_d, form_section_4684.f4684_l6_a, form_section_4684.f4684_l6_b,
    form_section_4684.f4684_l6_c, form_section_4684.f4684_l6_d, nullptr};
