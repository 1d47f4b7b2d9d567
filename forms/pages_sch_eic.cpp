// Screen pages of Schedule EIC.
#include "forms/subform_pages.h"

// clang-format off
const FieldDef form_sch_eic_page0[] = {
    {1, 1, " SCHEDULE EIC                EARNED INCOME CREDIT                  1992 * 43", form_empty_text, 0, FD_B},  // [0]
    {1, 2, " Name as on 1040", form_return.eic_name, 37, FD_O},  // [1]
    {59, 2, "SSN", form_return.eic_ssn, 11, FD_O},  // [2]
    {1, 3, " PART I  General Information", form_empty_text, 0, FD_O},  // [3]
    {1, 4, "   To take this credit:", form_empty_text, 0, FD_O},  // [4]
    {1, 5, " * You MUST have worked and earned LESS than $22,370,AND", form_empty_text, 0, FD_O},  // [5]
    {1, 6, " * Your adjusted gross income MUST be LESS than $22,370, AND", form_empty_text, 0, FD_O},  // [6]
    {1, 7, " * Your filing can be any status EXCEPT married filing a separate return,AND", form_empty_text, 0, FD_O},  // [7]
    {1, 8, " * You MUST have at least one qualifying child (see below), AND", form_empty_text, 0, FD_O},  // [8]
    {1, 9, " * You cannot be a qualifying child yourself", form_empty_text, 0, FD_O},  // [9]
    {1, 11, "A QUALIFYING CHILD is a child who meets ALL the following:", form_empty_text, 0, FD_O},  // [10]
    {1, 12, " * is your son,daughter,adopted child,grandchild,stepchild, or foster child", form_empty_text, 0, FD_O},  // [11]
    {1, 13, " * was (at end of 1992): under age 19 OR under age 24 and a full-time student", form_empty_text, 0, FD_O},  // [12]
    {1, 14, "   OR any age and totally disabled", form_empty_text, 0, FD_O},  // [13]
    {1, 15, " * who (in 1992): lived with you in the U.S. for more than 6 months (or all", form_empty_text, 0, FD_O},  // [14]
    {1, 16, "   year if a foster child). [ If the child didn't live with you for the", form_empty_text, 0, FD_O},  // [15]
    {1, 17, "   required time (for example, was born in 1992), see the EXCEPTION on page", form_empty_text, 0, FD_O},  // [16]
    {1, 18, "   57 of 1040A booklet (or page 45 of 1040 booklet).", form_empty_text, 0, FD_O},  // [17]
    {1, 19, "IF your qualifying child was married or is also a qualifying child of another", form_empty_text, 0, FD_O},  // [18]
    {1, 20, "person, see page 57 of 1040A booklet (or page 46 of 1040 booklet).", form_empty_text, 0, FD_O},  // [19]
    {1, 21, " PROGRAM NOTE: Calculations are not performed if filing status is married", form_empty_text, 0, FD_B},  // [20]
    {1, 22, " filing separately; also, first name of at least one child must be entered.", form_empty_text, 0, FD_B},  // [21]
    {1, 23, " The extra credit for child born will be calculated only if 1992 is entered", form_empty_text, 0, FD_B},  // [22]
    {1, 24, " as birth year of at least one child and 2441 option, Prt II is not checked.", form_empty_text, 0, FD_B},  // [23]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// The two children use parallel runs of eight records: fields 8 to 15 for the first, 16 to 23 for
// the second, each three rows lower in the same columns. Their labels are empty because the
// headings in rows 5 to 9 name the columns, so moving a field means moving its heading. Widths
// must stay clear of the next column: a name of 19 from column 1 ends before the birth year at 22.
// Per the notes on page 0, a first name is needed for any calculation, and a birth year of 1992
// with the box in field 26 unmarked for the extra credit.
const FieldDef form_sch_eic_page1[] = {
    {1, 1, " PART II Information About Your Two Youngest Qualifying Children", form_empty_text, 0, FD_O},  // [0]
    {1, 2, "         If more than two qualifying children, see page 58 of 1040A booklet", form_empty_text, 0, FD_O},  // [1]
    {1, 3, "         (or page 46 of 1040 booklet).", form_empty_text, 0, FD_O},  // [2]
    {1, 5, "    1(a)             (b)      If born           (e)      (f)        (g)", form_empty_text, 0, FD_O},  // [3]
    {1, 6, "                              BEFORE 1973,    If born   Child's   No. months", form_empty_text, 0, FD_O},  // [4]
    {1, 7, "                     Year     check if-       BEFORE    relation  child lived", form_empty_text, 0, FD_O},  // [5]
    {1, 8, "Child's first,       of   (c)student (d)dis  1992,     to you    with you in", form_empty_text, 0, FD_O},  // [6]
    {1, 9, "I,& last name       birth    under 24   abled SSN                U.S. in '92", form_empty_text, 0, FD_O},  // [7]
    {1, 10, "", form_return.eic_l1_child1_name1, 19, FD_O},  // [8]
    {1, 11, "", form_return.eic_l1_child1_name2, 19, FD_O},  // [9]
    {22, 11, "", form_return.eic_l1_child1_birth_year, 4, FD_O},  // [10]
    {33, 11, "", form_return.eic_l1_child1_student, 1, FD_O},  // [11]
    {41, 11, "", form_return.eic_l1_child1_disabled, 1, FD_O},  // [12]
    {44, 11, "", form_return.eic_l1_child1_ssn, 11, FD_O},  // [13]
    {58, 11, "", form_return.eic_l1_child1_relation, 8, FD_O},  // [14]
    {71, 11, "", form_return.eic_l1_child1_months, 2, FD_O},  // [15]
    {1, 13, "", form_return.eic_l1_child2_name1, 19, FD_O},  // [16]
    {1, 14, "", form_return.eic_l1_child2_name2, 19, FD_O},  // [17]
    {22, 14, "", form_return.eic_l1_child2_birth_year, 4, FD_O},  // [18]
    {33, 14, "", form_return.eic_l1_child2_student, 1, FD_O},  // [19]
    {41, 14, "", form_return.eic_l1_child2_disabled, 1, FD_O},  // [20]
    {44, 14, "", form_return.eic_l1_child2_ssn, 11, FD_O},  // [21]
    {58, 14, "", form_return.eic_l1_child2_relation, 8, FD_O},  // [22]
    {71, 14, "", form_return.eic_l1_child2_months, 2, FD_O},  // [23]
    {1, 18, " If a child listed above was born in 1992 AND you chose to claim the credit", form_empty_text, 0, FD_O},  // [24]
    {1, 19, " for child care expenses for this child on Schedule 2(Form 1040A) or Form", form_empty_text, 0, FD_O},  // [25]
    {1, 20, " 2441 (Form 1040), check here.........................................  [", form_return.eic_child_care_box, 1, FD_O},  // [26]
    {76, 20, "]", form_empty_text, 0, FD_O},  // [27]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_sch_eic_page2[] = {
    {1, 5, " PART III Other Information", form_empty_text, 0, FD_O},  // [0]
    {1, 6, " 2  If you received any nontaxable earned income such as combat", form_empty_text, 0, FD_O},  // [1]
    {1, 7, "    pay and military housing and subsistence, enter the total", form_empty_text, 0, FD_O},  // [2]
    {1, 8, "    of that income. Also list type and amount here:", form_empty_text, 0, FD_O},  // [3]
    {1, 9, "    ", form_return.eic_l2_type, 55, FD_O},  // [4]
    {63, 9, "2", form_return.eic_l2, 10, FD_O},  // [5]
    {1, 13, " 3  Enter total amount you paid in 1992 for health insurance", form_empty_text, 0, FD_O},  // [6]
    {1, 14, "    that covered at least one qualifying child................ 3", form_return.eic_l3, 10, FD_O},  // [7]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_sch_eic_page3[] = {
    {1, 1, " PART IV FIGURE YOUR EARNED INCOME CREDIT", form_empty_text, 0, FD_O},  // [0]
    {1, 2, "         You can take ALL THREE parts of the credit if you qualify", form_empty_text, 0, FD_O},  // [1]
    {1, 4, " 4  Enter the amount from line 7 of 1040A or 1040 (wages,etc).", form_empty_text, 0, FD_O},  // [2]
    {1, 5, "    (If received taxable scholarship/fellowship grant, see", form_empty_text, 0, FD_O},  // [3]
    {1, 6, "     page 63 of 1040A booklet or EIC-1 of 1040 booklet)....... 4", form_return.eic_l4, 10, FD_C},  // [4]
    {1, 7, " 5  If you received nontaxable earned income, such as combat", form_empty_text, 0, FD_O},  // [5]
    {1, 8, "    pay and military housing and subsistence, list type & amount:", form_empty_text, 0, FD_O},  // [6]
    {1, 9, "    ", form_return.eic_l2_type, 55, FD_O},  // [7]
    {64, 9, "5", form_return.eic_l2, 10, FD_O},  // [8]
    {1, 10, " 6  If you were self-employed or reported income and expenses", form_empty_text, 0, FD_O},  // [9]
    {1, 11, "    on Sch C as a statutory employee, enter the amount from", form_empty_text, 0, FD_O},  // [10]
    {1, 12, "    line 4 of the worksheet on page 48 of 1040 booklet........ 6", form_return.eic_l6, 10, FD_O},  // [11]
    {1, 14, " 7  Add lines 4,5,&6. EARNED INCOME........................... 7", form_return.eic_l7, 10, FD_C},  // [12]
    {1, 15, "    (If $22,370 or more, can't take the earned income credit.)", form_empty_text, 0, FD_O},  // [13]
    {1, 16, " 8  Use the amount on line 7 to look up your credit in TABLE A", form_empty_text, 0, FD_O},  // [14]
    {1, 17, "    Enter the credit here..................... 8", form_return.eic_l8, 10, FD_C},  // [15]
    {1, 18, " 9  Enter your adjusted gross income (1040A,ln 16;1040,ln31).. 9", form_return.agi, 10, FD_C},  // [16]
    {1, 19, " 10 Is line 9 $11,850 or more?", form_empty_text, 0, FD_O},  // [17]
    {1, 20, "    *YES. Use the amount on line 9 to look up your credit in", form_empty_text, 0, FD_O},  // [18]
    {1, 21, "     TABLE A. Enter the credit here.......... 10", form_return.eic_l10, 10, FD_C},  // [19]
    {1, 22, "    *NO. Enter the amount from line 8 on line 11.", form_empty_text, 0, FD_O},  // [20]
    {1, 23, " 11 Enter the smaller of lines 8 or 10. BASIC CREDIT......... 11", form_return.eic_l11, 10, FD_C},  // [21]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_sch_eic_page4[] = {
    {1, 1, " HEALTH INSURANCE CREDIT - Take this credit only if you paid for health", form_empty_text, 0, FD_O},  // [0]
    {1, 2, " insurance that covered at least one qualifying child.", form_empty_text, 0, FD_O},  // [1]
    {1, 4, " 12  Use the amount on line 7 to look up your", form_empty_text, 0, FD_O},  // [2]
    {1, 5, "     credit in TABLE B. Enter the credit here. 12", form_return.eic_l12, 10, FD_C},  // [3]
    {1, 7, " 13  Is line 9 $11,850 or more?", form_empty_text, 0, FD_O},  // [4]
    {1, 8, "    *YES. Use the amount on line 9 to look up", form_empty_text, 0, FD_O},  // [5]
    {1, 9, "     credit in TABLE B.  Enter credit here.... 13", form_return.eic_l13, 10, FD_C},  // [6]
    {1, 10, "    *NO. Enter line 12 amount on line 14.", form_empty_text, 0, FD_O},  // [7]
    {1, 12, " 14 Enter the smaller of lines 12 or 13....... 14", form_return.eic_l14, 10, FD_C},  // [8]
    {1, 14, " 15 Enter total amt you paid in 1992 for health insurance", form_empty_text, 0, FD_O},  // [9]
    {1, 15, "    that covered at least one qualifying child............... 15", form_return.eic_l3, 10, FD_O},  // [10]
    {1, 16, " 16 Enter the smaller of lines 14 or line 15.HI CREDIT....... 16", form_return.eic_l16, 10, FD_C},  // [11]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

const FieldDef form_sch_eic_page5[] = {
    {1, 1, " EXTRA CREDIT FOR CHILD BORN IN 1992 - Take this credit only if:", form_empty_text, 0, FD_O},  // [0]
    {1, 3, "   * You listed in Part II a child born in 1992, AND", form_empty_text, 0, FD_O},  // [1]
    {1, 4, "   * You didn't take the credit for child care expenses on Sch 2 or Form 2441", form_empty_text, 0, FD_O},  // [2]
    {1, 6, " 17 Use the amount from line 7 to look up your", form_empty_text, 0, FD_O},  // [3]
    {1, 7, "    credit in TABLE C. Enter the credit here.. 17", form_return.eic_l17, 10, FD_C},  // [4]
    {1, 9, " 18 Is line 9 $11,850 or more?", form_empty_text, 0, FD_O},  // [5]
    {1, 11, "    * YES. Use the amount on line 9 to look up", form_empty_text, 0, FD_O},  // [6]
    {1, 12, "      the credit in TABLE C. Enter credit here 18", form_return.eic_l18, 10, FD_C},  // [7]
    {1, 13, "    * NO. Enter amount from line 17 on line 19.", form_empty_text, 0, FD_O},  // [8]
    {1, 15, " 19 Enter the smaller of lines 17 or 18. CB CREDIT........... 19", form_return.eic_l19, 10, FD_C},  // [9]
    {1, 18, " TOTAL EARNED INCOME CREDIT", form_empty_text, 0, FD_O},  // [10]
    {1, 19, " 20 Add lines 11,16,and 19. TOTAL EARNED INCOME CREDIT....... 20", form_return.eic_l20, 10, FD_C},  // [11]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// clang-format on
