// The return record: 4299 bytes of NUL-terminated text slots in one fixed layout,
// shared byte for byte by taxdesk, annex and hardcpy (sch.tmp, saved returns, prt.tmp).
//
// Slot names. A slot with a name of its own keeps it (file_name, request_code, ssn, agi,
// sch_d_net_gain, wages_from_2441, ...). Every other slot is named from its form and line,
// the same way in every record:
//   f1040_l<line>        Form 1040 line, e.g. f1040_l8a; a sub-item adds a word
//                        (f1040_l22_type, f1040_l6c_dep3_ssn, f1040_l44d_box)
//   sa_l<line>           Schedule A      sb_l<line>   Schedule B
//   eic_l<line>          Schedule EIC    ira_         IRA deduction worksheet
//   ws_dep_ ws_ss_ ws_seh_  worksheets: dependent's standard deduction, social security
//                        benefits, self-employed health insurance
//   f2106_ f2441_ f3903_ f4684_   form sections; sc_ sd_ se_ schedule parts (own headers)
//   reserved_<offset>    a slot that nothing fills; only cleared
// Where two slots hold the same line, the second has a suffix: _printed (the copy the print
// program uses), _total (the computed figure for the report), _box, _count, _type (the text
// beside an amount).
//
// Each member's comment: offset, page (p0-p6 Form 1040, A0-A2, B0-B2, EIC0-EIC5, DEP, SS, SEH,
// IRA0-IRA1, F2441-2) with row/column, edit width and kind, and what the slot holds.
#pragma once

#include <cstddef>

#include "records/slot_desc.h"

inline constexpr std::size_t RETURN_BLOCK_SIZE = 4299;
inline constexpr std::size_t RETURN_BLOCK_SLOTS = 395;

// Request codes carried in request_code.
inline constexpr int REQUEST_SCH_C = 97;
inline constexpr int REQUEST_SCH_D = 98;
inline constexpr int REQUEST_SCH_E = 89;
inline constexpr int REQUEST_RECALC_SCH_D = 123;

struct ReturnBlock {
    char file_name[13];                     //    0 no page: name of the return file
    char request_code[11];                  //   13 no page: request to the schedules program (decimal)
    char reserved_24[11];                   //   24 no page: reserved
    char resume_page[11];                   //   35 no page: interview page to resume (decimal)
    char resume_field[11];                  //   46 no page: interview field to resume (decimal)
    char sch_c_flag[2];                     //   57 no page: Schedule C print flag "1"/"0"
    char reserved_59[2];                    //   59 no page: reserved
    char reserved_61[2];                    //   61 no page: reserved
    char sch_d_flag[2];                     //   63 no page: Schedule D print flag
    char reserved_65[2];                    //   65 no page: reserved
    char sch_e_flag[2];                     //   67 no page: Schedule E print flag
    char eic_print_flag[2];                 //   69 no page: Schedule EIC print flag
    char reserved_71[2];                    //   71 no page: reserved
    char reserved_73[2];                    //   73 no page: reserved
    char reserved_75[2];                    //   75 no page: reserved
    char reserved_77[2];                    //   77 no page: reserved
    char reserved_79[2];                    //   79 no page: reserved
    char reserved_81[2];                    //   81 no page: reserved
    char reserved_83[2];                    //   83 no page: reserved
    char reserved_85[2];                    //   85 no page: reserved
    char f2106_print_flag[2];               //   87 no page: Form 2106 print flag
    char reserved_89[2];                    //   89 no page: reserved
    char f2441_print_flag[2];               //   91 no page: Form 2441 print flag
    char f3903_print_flag[2];               //   93 no page: Form 3903 print flag
    char reserved_95[2];                    //   95 no page: reserved
    char reserved_97[2];                    //   97 no page: reserved
    char reserved_99[2];                    //   99 no page: reserved
    char reserved_101[2];                   //  101 no page: reserved
    char reserved_103[2];                   //  103 no page: reserved
    char f4684_print_flag[2];               //  105 no page: Form 4684 print flag
    char reserved_107[2];                   //  107 no page: reserved
    char reserved_109[2];                   //  109 no page: reserved
    char reserved_111[2];                   //  111 no page: reserved
    char reserved_113[2];                   //  113 no page: reserved
    char reserved_115[2];                   //  115 no page: reserved
    char reserved_117[2];                   //  117 no page: reserved
    char reserved_119[2];                   //  119 no page: reserved
    char reserved_121[2];                   //  121 no page: reserved
    char reserved_123[2];                   //  123 no page: reserved
    char reserved_125[2];                   //  125 no page: reserved
    char reserved_127[2];                   //  127 no page: reserved
    char reserved_129[2];                   //  129 no page: reserved
    char reserved_131[2];                   //  131 no page: reserved
    char reserved_133[2];                   //  133 no page: reserved
    char reserved_135[3];                   //  135 no page: reserved
    char reserved_138[2];                   //  138 no page: reserved
    char reserved_140[2];                   //  140 no page: reserved
    char reserved_142[2];                   //  142 no page: reserved
    char f1040_year_begin[7];               //  144 p0 2/1 w6 in: other tax year: beginning
    char f1040_year_end[7];                 //  151 p0 2/58 w6 in: other tax year: ending (month and day)
    char f1040_year_end_yy[3];              //  158 p0 2/76 w2 in: other tax year: ending year (two digits after "19")
    char first_name[19];                    //  161 p0 4/1 w18 in: first name and initial
    char last_name[19];                     //  180 p0 4/41 w18 in: last name
    char ssn[12];                           //  199 p0 4/65 w11 in: social security number
    char f1040_spouse_first_name[19];       //  211 p0 6/1 w18 in: spouse's first name and initial
    char f1040_spouse_last_name[19];        //  230 p0 6/41 w18 in: spouse's last name
    char f1040_spouse_ssn[12];              //  249 p0 6/65 w11 in: spouse's social security number
    char f1040_address[47];                 //  261 p0 8/9 w46 in: home address
    char f1040_city[47];                    //  308 p0 10/5 w46 in: city, state and ZIP code
    char f1040_campaign_you_yes[2];         //  355 p0 12/1 w1 in: Presidential Election Campaign: you, YES box
    char f1040_campaign_you_no[2];          //  357 p0 12/76 w1 in: Presidential Election Campaign: you, NO box
    char f1040_campaign_spouse_yes[2];      //  359 p0 14/14 w1 in: Presidential Election Campaign: spouse, YES box
    char f1040_campaign_spouse_no[2];       //  361 p0 14/76 w1 in: Presidential Election Campaign: spouse, NO box
    char filing_single[2];                  //  363 p0 16/2 w1 in: filing status 1 box
    char filing_joint[2];                   //  365 p0 18/2 w1 in: filing status 2 box
    char filing_separate[2];                //  367 p0 20/2 w1 in: filing status 3 box
    char f1040_separate_spouse_name[20];    //  369 p0 20/6 w19 in: spouse's name (filing status 3)
    char filing_head[2];                    //  389 p0 22/2 w1 in: filing status 4 box
    char f1040_head_child_name[20];         //  391 p0 22/6 w19 in: name of the qualifying child (filing status 4)
    char filing_widow[2];                   //  411 p0 24/2 w1 in: filing status 5 box
    char f1040_widow_year[3];               //  413 p0 24/6 w2 in: year the spouse died (filing status 5, two digits after "19")
    char f1040_l6a[2];                      //  416 p1 2/1 w1 in: line 6a box: yourself
    char f1040_l6b[2];                      //  418 p1 4/2 w1 in: line 6b box: spouse
    char f1040_l6c_dep1_name[18];           //  420 p1 7/1 w17 in: line 6c dependent 1: name
    char f1040_l6c_dep1_under1[2];          //  438 p1 7/24 w1 in: line 6c dependent 1: box for a child under age 1
    char f1040_l6c_dep1_ssn[12];            //  440 p1 7/31 w11 in: line 6c dependent 1: social security number
    char f1040_l6c_dep1_relation[10];       //  452 p1 7/47 w9 in: line 6c dependent 1: relationship
    char f1040_l6c_dep1_months[3];          //  462 p1 7/66 w2 in: line 6c dependent 1: months lived in the home
    char f1040_l6c_dep2_name[18];           //  465 p1 9/1 w17 in: line 6c dependent 2: name
    char f1040_l6c_dep2_under1[2];          //  483 p1 9/24 w1 in: line 6c dependent 2: box for a child under age 1
    char f1040_l6c_dep2_ssn[12];            //  485 p1 9/31 w11 in: line 6c dependent 2: social security number
    char f1040_l6c_dep2_relation[10];       //  497 p1 9/47 w9 in: line 6c dependent 2: relationship
    char f1040_l6c_dep2_months[3];          //  507 p1 9/66 w2 in: line 6c dependent 2: months lived in the home
    char f1040_l6c_dep3_name[18];           //  510 p1 11/1 w17 in: line 6c dependent 3: name
    char f1040_l6c_dep3_under1[2];          //  528 p1 11/24 w1 in: line 6c dependent 3: box for a child under age 1
    char f1040_l6c_dep3_ssn[12];            //  530 p1 11/31 w11 in: line 6c dependent 3: social security number
    char f1040_l6c_dep3_relation[10];       //  542 p1 11/47 w9 in: line 6c dependent 3: relationship
    char f1040_l6c_dep3_months[3];          //  552 p1 11/66 w2 in: line 6c dependent 3: months lived in the home
    char f1040_l6c_dep4_name[18];           //  555 p1 13/1 w17 in: line 6c dependent 4: name
    char f1040_l6c_dep4_under1[2];          //  573 p1 13/24 w1 in: line 6c dependent 4: box for a child under age 1
    char f1040_l6c_dep4_ssn[12];            //  575 p1 13/31 w11 in: line 6c dependent 4: social security number
    char f1040_l6c_dep4_relation[10];       //  587 p1 13/47 w9 in: line 6c dependent 4: relationship
    char f1040_l6c_dep4_months[3];          //  597 p1 13/66 w2 in: line 6c dependent 4: months lived in the home
    char f1040_l6c_dep5_name[18];           //  600 p1 15/1 w17 in: line 6c dependent 5: name
    char f1040_l6c_dep5_under1[2];          //  618 p1 15/24 w1 in: line 6c dependent 5: box for a child under age 1
    char f1040_l6c_dep5_ssn[12];            //  620 p1 15/31 w11 in: line 6c dependent 5: social security number
    char f1040_l6c_dep5_relation[10];       //  632 p1 15/47 w9 in: line 6c dependent 5: relationship
    char f1040_l6c_dep5_months[3];          //  642 p1 15/66 w2 in: line 6c dependent 5: months lived in the home
    char f1040_l6c_dep6_name[18];           //  645 p1 17/1 w17 in: line 6c dependent 6: name
    char f1040_l6c_dep6_under1[2];          //  663 p1 17/24 w1 in: line 6c dependent 6: box for a child under age 1
    char f1040_l6c_dep6_ssn[12];            //  665 p1 17/31 w11 in: line 6c dependent 6: social security number
    char f1040_l6c_dep6_relation[10];       //  677 p1 17/47 w9 in: line 6c dependent 6: relationship
    char f1040_l6c_dep6_months[3];          //  687 p1 17/66 w2 in: line 6c dependent 6: months lived in the home
    char f1040_l6c_lived[3];                //  690 p1 18/1 w2 in: line 6c: number of children who lived with you
    char f1040_l6c_not_lived[3];            //  693 p1 20/1 w2 in: line 6c: number of children who did not live with you
    char f1040_l6c_other[3];                //  696 p1 22/1 w2 in: line 6c: number of other dependents
    char f1040_l6d[2];                      //  699 p1 24/2 w1 in: line 6d box: child claimed under a pre-1985 agreement
    char reserved_701[11];                  //  701 no page: reserved
    char f1040_l38e[11];                    //  712 no page: line 38e: amount from Form 8814
    char f1040_l7[11];                      //  723 p2 3/1 w10 in: line 7: wages, salaries, tips
    char f1040_l8a[11];                     //  734 p2 6/1 w10 in: line 8a: taxable interest
    char f1040_l8b[11];                     //  745 p2 7/1 w10 in: line 8b: tax-exempt interest
    char f1040_l9[11];                      //  756 p2 8/1 w10 in: line 9: dividend income
    char f1040_l10[11];                     //  767 p2 10/1 w10 in: line 10: taxable refunds of state and local income taxes
    char f1040_l11[11];                     //  778 p2 12/1 w10 in: line 11: alimony received
    char f1040_l14[11];                     //  789 p2 18/1 w10 in: line 14: capital gain distributions not on line 13
    char f1040_l15[11];                     //  800 p2 20/1 w10 in: line 15: other gains or losses
    char f1040_l16a[11];                    //  811 p2 22/1 w10 in: line 16a: total IRA distributions
    char f1040_l16b[11];                    //  822 p2 22/44 w10 in: line 16b: taxable IRA distributions
    char f1040_l17a[11];                    //  833 p2 24/1 w10 in: line 17a: total pensions and annuities
    char f1040_l17b[11];                    //  844 p2 24/44 w10 in: line 17b: taxable pensions and annuities
    char f1040_l20[11];                     //  855 p3 6/1 w10 in: line 20: unemployment compensation
    char f1040_l21a[11];                    //  866 p3 8/1 w10 in: line 21a: social security benefits
    char f1040_l22_type[10];                //  877 p3 10/1 w9 in: line 22: other income, type
    char f1040_l22[11];                     //  887 p3 10/44 w10 in: line 22: other income, amount
    char f1040_l24a[11];                    //  898 p3 15/1 w10 in; IRA1 21/2 w10 in: line 24a: your IRA deduction
    char f1040_l24b[11];                    //  909 p3 17/1 w10 in; IRA1 23/2 w10 in: line 24b: spouse's IRA deduction
    char f1040_l27[11];                     //  920 p3 19/1 w10 in: line 27: Keogh and self-employed SEP deduction
    char f1040_l28[11];                     //  931 p3 21/1 w10 in: line 28: penalty on early withdrawal of savings
    char f1040_l29_ssn[12];                 //  942 p3 23/1 w11 in: line 29: alimony recipient's social security number
    char f1040_l29[11];                     //  954 p3 23/52 w10 in: line 29: alimony paid
    char f1040_l33a_you_65[2];              //  965 p4 3/1 w1 in: line 33a box: you are 65 or older
    char f1040_l33a_you_blind[2];           //  967 p4 3/33 w1 in: line 33a box: you are blind
    char f1040_l33a_spouse_65[2];           //  969 p4 4/15 w1 in: line 33a box: spouse is 65 or older
    char f1040_l33a_spouse_blind[2];        //  971 p4 4/32 w1 in: line 33a box: spouse is blind
    char f1040_l33b[2];                     //  973 p4 5/1 w1 in: line 33b box: someone can claim you as a dependent
    char f1040_l33c[2];                     //  975 p4 7/1 w1 in: line 33c box: spouse itemizes or dual-status alien
    char f1040_l48[11];                     //  977 p4 12/1 w10 in: line 48: alternative minimum tax
    char f1040_l49a[11];                    //  988 p4 14/1 w10 in: line 49a: recapture tax from Form 4255
    char f1040_l49b[11];                    //  999 p4 16/1 w10 in: line 49b: recapture tax from Form 8611
    char f1040_l49c[11];                    // 1010 p4 18/1 w10 in: line 49c: recapture tax from Form 8828
    char f1040_l50[11];                     // 1021 p4 20/1 w10 in: line 50: social security tax on unreported tips
    char f1040_l51[11];                     // 1032 p4 22/1 w10 in: line 51: tax on an IRA or qualified retirement plan
    char f1040_l52[11];                     // 1043 p4 24/1 w10 in: line 52: advance earned income credit payments
    char f1040_l39a[11];                    // 1054 p5 2/1 w10 in: line 39a: tax from Form 4970
    char f1040_l39b[11];                    // 1065 p5 4/1 w10 in: line 39b: tax from Form 4972
    char f1040_l42[11];                     // 1076 p5 11/1 w10 in: line 42: credit for the elderly or the disabled
    char f1040_l43[11];                     // 1087 p5 14/1 w10 in: line 43: foreign tax credit
    char f1040_l44a[11];                    // 1098 p5 16/1 w10 in: line 44a: Form 3800 credit
    char f1040_l44b[11];                    // 1109 p5 18/1 w10 in: line 44b: Form 8396 credit
    char f1040_l44c[11];                    // 1120 p5 20/1 w10 in: line 44c: Form 8801 credit
    char f1040_l44d[11];                    // 1131 p5 22/1 w10 in: line 44d: other credit
    char f1040_l44d_form[6];                // 1142 p5 24/5 w5 in: line 44d: form number of the other credit
    char f1040_l54[11];                     // 1148 p6 3/1 w10 in: line 54: federal income tax withheld
    char f1040_l54_box[2];                  // 1159 p6 4/5 w1 in: line 54 box: withholding from Form 1099
    char f1040_l55[11];                     // 1161 p6 5/1 w10 in: line 55: estimated tax payments and amount applied from 1991
    char f1040_l56[11];                     // 1172 no page: line 56: earned income credit
    char f1040_l57[11];                     // 1183 p6 9/1 w10 in: line 57: amount paid with Form 4868
    char f1040_l58[11];                     // 1194 p6 11/1 w10 in: line 58: excess social security and RRTA tax withheld
    char f1040_l59[11];                     // 1205 p6 13/1 w10 in: line 59: other payments
    char f1040_l59_forms[6];                // 1216 p6 14/5 w5 in: line 59: form numbers of the other payments
    char f1040_l63[11];                     // 1222 p6 16/1 w10 in: line 63: amount applied to 1993 estimated tax
    char f1040_l65[11];                     // 1233 p6 18/1 w10 in: line 65: estimated tax penalty
    char f1040_occupation[16];              // 1244 p6 19/1 w15 in: your occupation
    char f1040_spouse_occupation[16];       // 1260 p6 19/35 w15 in: spouse's occupation
    char f1040_preparer_self_employed[2];   // 1276 p6 23/57 w1 in: paid preparer: box for a self-employed preparer
    char f1040_preparer_ssn[12];            // 1278 p6 21/60 w11 in: paid preparer: social security number
    char f1040_preparer_name[36];           // 1290 p6 21/1 w35 in: paid preparer: name
    char f1040_preparer_ein[12];            // 1326 p6 22/1 w11 in: paid preparer: employer identification number
    char f1040_preparer_address[36];        // 1338 p6 23/1 w35 in: paid preparer: address
    char f1040_preparer_zip[6];             // 1374 p6 22/57 w5 in: paid preparer: ZIP code
    char ws_dep_disability[11];             // 1380 DEP 9/10 w10 in: dependent worksheet: disability income
    char ws_dep_parsonage[11];              // 1391 DEP 11/10 w10 in: dependent worksheet: rental value of a parsonage
    char ws_dep_meals_lodging[11];          // 1402 DEP 14/10 w10 in: dependent worksheet: meals and lodging for the employer's convenience
    char ws_dep_military[11];               // 1413 DEP 17/10 w10 in: dependent worksheet: military quarters and subsistence allowances
    char ws_ss_spouse_yes[2];               // 1424 SS 5/5 w1 in: social security worksheet: lived with spouse, YES box
    char ws_ss_spouse_no[2];                // 1426 SS 5/43 w1 in: social security worksheet: lived with spouse, NO box
    char ws_ss_sec135[11];                  // 1428 SS 9/5 w10 in: social security worksheet: Section 135 exclusion
    char ws_ss_sec911[11];                  // 1439 SS 13/5 w10 in: social security worksheet: Section 911 exclusion
    char ws_ss_sec931[11];                  // 1450 SS 17/5 w10 in: social security worksheet: Section 931 exclusion
    char ws_ss_sec933[11];                  // 1461 SS 21/5 w10 in: social security worksheet: Section 933 exclusion
    char ws_seh_premiums[11];               // 1472 SEH 19/5 w10 in: self-employed health insurance premiums
    char ira_under_70[2];                   // 1483 IRA0 5/2 w1 in: IRA worksheet: under 70 1/2 on December 31 ("y"/"n")
    char ira_other_comp[11];                // 1485 IRA0 8/2 w10 in: IRA worksheet: other compensation
    char ira_covered[2];                    // 1496 IRA1 4/2 w1 in: IRA worksheet: covered by a retirement plan at work ("y"/"n")
    char ira_earned[11];                    // 1498 IRA1 6/2 w10 in: IRA worksheet: your earned income
    char ira_spouse_earned[11];             // 1509 IRA1 8/2 w10 in: IRA worksheet: spouse's earned income
    char sch_d_long_gain[11];               // 1520 no page: Schedule D long-term gain (from annex)
    char sa_l1[11];                         // 1531 A0 10/13 w10 in: Schedule A line 1: medical and dental expenses
    char sa_l5[11];                         // 1542 A0 17/13 w10 in: Schedule A line 5: state and local income taxes
    char sa_l6[11];                         // 1553 A0 19/13 w10 in: Schedule A line 6: real estate taxes
    char sa_l7_type[23];                    // 1564 A0 22/8 w22 in: Schedule A line 7: other taxes, name
    char sa_l7[11];                         // 1587 A0 22/52 w10 in: Schedule A line 7: other taxes, amount
    char sa_l9a[11];                        // 1598 A1 2/13 w10 in: Schedule A line 9a: home mortgage interest on Form 1098
    char sa_l9b_payee[37];                  // 1609 A1 6/12 w36 in: Schedule A line 9b: name and address of the individual paid
    char sa_l9b[11];                        // 1646 A1 6/52 w10 in: Schedule A line 9b: other home mortgage interest
    char sa_l10[11];                        // 1657 A1 8/13 w10 in: Schedule A line 10: points not on Form 1098
    char sa_l11[11];                        // 1668 A1 11/13 w10 in: Schedule A line 11: investment interest
    char sa_l13[11];                        // 1679 A1 19/13 w10 in: Schedule A line 13: gifts by cash or check
    char sa_l14[11];                        // 1690 A1 21/13 w10 in: Schedule A line 14: other gifts
    char sa_l15[11];                        // 1701 A1 23/13 w10 in: Schedule A line 15: carryover from the prior year
    char sa_l17[11];                        // 1712 A2 3/13 w10 calc: Schedule A line 17: casualty or theft losses
    char sa_l18[11];                        // 1723 A2 8/32 w10 calc: Schedule A line 18: moving expenses
    char sa_l19[11];                        // 1734 A2 12/13 w10 in: Schedule A line 19: unreimbursed employee expenses
    char sa_l20_row1_type[37];              // 1745 A2 16/8 w36 in: Schedule A line 20 row 1: type
    char sa_l20_row1[11];                   // 1782 A2 16/52 w10 in: Schedule A line 20 row 1: amount
    char sa_l20_row2_type[37];              // 1793 A2 18/8 w36 calc: Schedule A line 20 row 2: type
    char sa_l20_row2[11];                   // 1830 A2 18/52 w10 calc: Schedule A line 20 row 2: amount
    char sa_l20_row3_type[37];              // 1841 no page: Schedule A line 20 row 3: type
    char sa_l20_row3[11];                   // 1878 no page: Schedule A line 20 row 3: amount
    char sa_l25_gambling[11];               // 1889 A2 21/13 w10 in: Schedule A line 25: gambling losses
    char sa_l25_other_type[34];             // 1900 A2 23/8 w33 in: Schedule A line 25: other, type
    char sa_l25_other[11];                  // 1934 A2 23/52 w10 in: Schedule A line 25: other, amount
    char sb_l1_seller_payer[19];            // 1945 B0 9/13 w17 in: Schedule B line 1: payer of seller-financed mortgage interest
    char sb_l1_seller[11];                  // 1964 B0 9/52 w10 in: Schedule B line 1: seller-financed mortgage interest
    char sb_l1_payer1_name[51];             // 1975 B0 12/8 w38 in: Schedule B line 1: payer 1, name
    char sb_l1_payer1[11];                  // 2026 B0 12/52 w10 in: Schedule B line 1: payer 1, interest
    char sb_l1_payer2_name[51];             // 2037 B0 14/8 w38 in: Schedule B line 1: payer 2, name
    char sb_l1_payer2[11];                  // 2088 B0 14/52 w10 in: Schedule B line 1: payer 2, interest
    char sb_l1_payer3_name[51];             // 2099 B0 16/8 w38 in: Schedule B line 1: payer 3, name
    char sb_l1_payer3[11];                  // 2150 B0 16/52 w10 in: Schedule B line 1: payer 3, interest
    char sb_l1_payer4_name[51];             // 2161 B0 18/8 w38 in: Schedule B line 1: payer 4, name
    char sb_l1_payer4[11];                  // 2212 B0 18/52 w10 in: Schedule B line 1: payer 4, interest
    char sb_l1_payer5_name[51];             // 2223 B0 20/8 w38 in: Schedule B line 1: payer 5, name
    char sb_l1_payer5[11];                  // 2274 B0 20/52 w10 in: Schedule B line 1: payer 5, interest
    char sb_l3[11];                         // 2285 B0 23/13 w10 in: Schedule B line 3: excludable savings bond interest
    char sb_l5_payer1_name[51];             // 2296 B1 6/8 w38 in: Schedule B line 5: payer 1, name
    char sb_l5_payer1[11];                  // 2347 B1 6/52 w10 in: Schedule B line 5: payer 1, dividends
    char sb_l5_payer2_name[51];             // 2358 B1 8/8 w38 in: Schedule B line 5: payer 2, name
    char sb_l5_payer2[11];                  // 2409 B1 8/52 w10 in: Schedule B line 5: payer 2, dividends
    char sb_l5_payer3_name[51];             // 2420 B1 10/8 w38 in: Schedule B line 5: payer 3, name
    char sb_l5_payer3[11];                  // 2471 B1 10/52 w10 in: Schedule B line 5: payer 3, dividends
    char sb_l5_payer4_name[51];             // 2482 B1 12/8 w38 in: Schedule B line 5: payer 4, name
    char sb_l5_payer4[11];                  // 2533 B1 12/52 w10 in: Schedule B line 5: payer 4, dividends
    char sb_l5_payer5_name[51];             // 2544 B1 14/8 w38 in: Schedule B line 5: payer 5, name
    char sb_l5_payer5[11];                  // 2595 B1 14/52 w10 in: Schedule B line 5: payer 5, dividends
    char sb_l7[11];                         // 2606 B1 16/13 w10 in: Schedule B line 7: capital gain distributions
    char sb_l8[11];                         // 2617 B1 18/13 w10 in: Schedule B line 8: nontaxable distributions
    char sb_l11a_yes[2];                    // 2628 B2 9/13 w1 in: Schedule B line 11a: YES box
    char sb_l11a_no[2];                     // 2630 B2 9/72 w1 in: Schedule B line 11a: NO box
    char sb_l11b_country[41];               // 2632 B2 12/12 w40 in: Schedule B line 11b: name of the foreign country
    char sb_l12_yes[2];                     // 2673 B2 17/13 w1 in: Schedule B line 12: YES box
    char sb_l12_no[2];                      // 2675 B2 17/72 w1 in: Schedule B line 12: NO box
    char eic_name[38];                      // 2677 EIC0 2/1 w37 in: Schedule EIC: name as on Form 1040
    char eic_ssn[12];                       // 2715 EIC0 2/59 w11 in: Schedule EIC: social security number
    char eic_l1_child1_name1[20];           // 2727 EIC1 10/1 w19 in: Schedule EIC line 1 child 1: name, first line
    char eic_l1_child1_name2[20];           // 2747 EIC1 11/1 w19 in: Schedule EIC line 1 child 1: name, second line
    char eic_l1_child1_birth_year[5];       // 2767 EIC1 11/22 w4 in: Schedule EIC line 1 child 1: year of birth
    char eic_l1_child1_student[2];          // 2772 EIC1 11/33 w1 in: Schedule EIC line 1 child 1: box (c), student under 24
    char eic_l1_child1_disabled[2];         // 2774 EIC1 11/41 w1 in: Schedule EIC line 1 child 1: box (d), disabled
    char eic_l1_child1_ssn[12];             // 2776 EIC1 11/44 w11 in: Schedule EIC line 1 child 1: social security number
    char eic_l1_child1_relation[9];         // 2788 EIC1 11/58 w8 in: Schedule EIC line 1 child 1: relationship
    char eic_l1_child1_months[3];           // 2797 EIC1 11/71 w2 in: Schedule EIC line 1 child 1: months lived with you in the U.S.
    char eic_l1_child2_name1[20];           // 2800 EIC1 13/1 w19 in: Schedule EIC line 1 child 2: name, first line
    char eic_l1_child2_name2[20];           // 2820 EIC1 14/1 w19 in: Schedule EIC line 1 child 2: name, second line
    char eic_l1_child2_birth_year[5];       // 2840 EIC1 14/22 w4 in: Schedule EIC line 1 child 2: year of birth
    char eic_l1_child2_student[2];          // 2845 EIC1 14/33 w1 in: Schedule EIC line 1 child 2: box (c), student under 24
    char eic_l1_child2_disabled[2];         // 2847 EIC1 14/41 w1 in: Schedule EIC line 1 child 2: box (d), disabled
    char eic_l1_child2_ssn[12];             // 2849 EIC1 14/44 w11 in: Schedule EIC line 1 child 2: social security number
    char eic_l1_child2_relation[9];         // 2861 EIC1 14/58 w8 in: Schedule EIC line 1 child 2: relationship
    char eic_l1_child2_months[3];           // 2870 EIC1 14/71 w2 in: Schedule EIC line 1 child 2: months lived with you in the U.S.
    char eic_child_care_box[2];             // 2873 EIC1 20/1 w1 in: Schedule EIC box: child care credit taken for a child born in 1992
    char eic_l2_type[56];                   // 2875 EIC2 9/1 w55 in; EIC3 9/1 w55 in: Schedule EIC lines 2 and 5: type of nontaxable earned income
    char eic_l2[11];                        // 2931 EIC2 9/63 w10 in; EIC3 9/64 w10 in: Schedule EIC lines 2 and 5: nontaxable earned income
    char reserved_2942[56];                 // 2942 no page: reserved
    char eic_l3[11];                        // 2998 EIC2 14/1 w10 in; EIC4 15/1 w10 in: Schedule EIC lines 3 and 15: health insurance paid for a qualifying child
    char eic_l4[11];                        // 3009 EIC3 6/1 w10 in: Schedule EIC line 4: wages
    char eic_l6[11];                        // 3020 EIC3 12/1 w10 in: Schedule EIC line 6: self-employment earnings
    char sch_c_net_profit[11];              // 3031 no page: Schedule C net profit (from annex)
    char sch_c_sec179_total[11];            // 3042 no page: Section 179 expense total
    char reserved_3053[11];                 // 3053 no page: reserved
    char reserved_3064[11];                 // 3064 no page: reserved
    char reserved_3075[11];                 // 3075 no page: reserved
    char reserved_3086[11];                 // 3086 no page: reserved
    char sch_d_net_gain[11];                // 3097 p2 16/1 w10 calc: line 13: Schedule D net gain (from annex)
    char sch_d_l26[11];                     // 3108 no page: Schedule D figure (Schedule D part, offset 2008)
    char f4684_st_text[12];                 // 3119 no page: Form 4684 short-term row text for Schedule D
    char f4684_st_amount[11];               // 3131 no page: Form 4684 short-term gain
    char f4684_lt_text[12];                 // 3142 no page: Form 4684 long-term row text for Schedule D
    char f4684_lt_amount[11];               // 3154 no page: Form 4684 long-term gain
    char sch_e_net_income[11];              // 3165 p3 2/1 w10 calc: line 18: Schedule E net income (from annex)
    char reserved_3176[11];                 // 3176 no page: reserved
    char sch_e_l3_total[11];                // 3187 no page: Schedule E figure (Schedule E part, offset 1900)
    char reserved_3198[38];                 // 3198 no page: reserved
    char f1040_l19[11];                     // 3236 p3 4/1 w10 in: line 19: farm income or loss
    char reserved_3247[11];                 // 3247 no page: reserved
    char f1040_l47[11];                     // 3258 p4 10/1 w10 in: line 47: self-employment tax
    char reserved_3269[11];                 // 3269 no page: reserved
    char reserved_3280[4];                  // 3280 no page: reserved
    char f1040_text_600[4];                 // 3284 no page: the text "600"
    char reserved_3288[11];                 // 3288 no page: reserved
    char reserved_3299[11];                 // 3299 no page: reserved
    char wages_from_2441[11];               // 3310 p2 4/4 w10 shown: line 7 addition from Form 2441 line 26
    char f1040_l41[11];                     // 3321 p5 8/1 w10 calc: line 41: child and dependent care credit
    char wages_from_2106[11];               // 3332 p2 5/4 w10 shown: line 7 addition from Form 2106
    char f1040_l39a_box[2];                 // 3343 no page: line 39a box: Form 4970
    char f1040_l39b_box[2];                 // 3345 no page: line 39b box: Form 4972
    char f1040_l44a_box[2];                 // 3347 no page: line 44a box: Form 3800
    char f1040_l44b_box[2];                 // 3349 no page: line 44b box: Form 8396
    char f1040_l44c_box[2];                 // 3351 no page: line 44c box: Form 8801
    char f1040_l44d_box[2];                 // 3353 no page: line 44d box: other form
    char f1040_l49a_box[2];                 // 3355 no page: line 49a box: Form 4255
    char f1040_l49b_box[2];                 // 3357 no page: line 49b box: Form 8611
    char f1040_l49c_box[2];                 // 3359 no page: line 49c box: Form 8828
    char f1040_l59a_box[2];                 // 3361 no page: line 59a box: Form 2439
    char f1040_l59b_box[2];                 // 3363 no page: line 59b box: Form 4136
    char f1040_l38a_box[2];                 // 3365 no page: line 38a box: Tax Table
    char f1040_l38b_box[2];                 // 3367 no page: line 38b box: Tax Rate Schedules
    char f1040_l38c_box[2];                 // 3369 no page: line 38c box: Schedule D
    char f1040_l38d_box[2];                 // 3371 no page: line 38d box: Form 8615
    char f1040_l34_box[2];                  // 3373 no page: line 34 box: itemized deductions
    char f1040_l60[11];                     // 3375 no page: line 60: total payments
    char f1040_l44[11];                     // 3386 no page: line 44: other credits
    char f1040_l64[11];                     // 3397 p6 17/1 w10 calc: line 64: amount you owe
    char f1040_l30[11];                     // 3408 no page: line 30: total adjustments
    char f1040_l8b_net[11];                 // 3419 no page: tax-exempt interest (line 8b, not below 0)
    char f1040_l23[11];                     // 3430 no page: line 23: total income
    char agi[11];                           // 3441 EIC3 18/1 w10 calc; F2441-2 17/1 w10 calc: lines 31/32: adjusted gross income
    char f1040_l35[11];                     // 3452 no page: line 35: line 32 less line 34
    char f1040_l36[11];                     // 3463 no page: line 36: exemption amount
    char f1040_l40[11];                     // 3474 no page: line 40: tax before credits
    char f1040_l45[11];                     // 3485 no page: line 45: total credits
    char f1040_l46[11];                     // 3496 no page: line 46: tax after credits
    char f1040_payments_no_eic[11];         // 3507 no page: payments without the earned income credit
    char f1040_l53[11];                     // 3518 no page: line 53: total tax
    char f1040_l61[11];                     // 3529 no page: line 61: amount overpaid
    char f1040_l62[11];                     // 3540 p6 15/1 w10 calc: line 62: amount refunded
    char f1040_l37[11];                     // 3551 no page: line 37: taxable income
    char f1040_l38[11];                     // 3562 no page: line 38: tax
    char f1040_eic_report[11];              // 3573 no page: earned income credit
    char sa_l8[11];                         // 3584 no page: Schedule A line 8: taxes
    char sa_l12[11];                        // 3595 no page: Schedule A line 12: interest
    char sa_l16[11];                        // 3606 no page: Schedule A line 16: gifts to charity
    char sa_l17_total[11];                  // 3617 no page: Schedule A line 17: casualty and theft losses
    char sa_l18_total[11];                  // 3628 no page: Schedule A line 18: moving expenses
    char sa_l25_total[11];                  // 3639 no page: Schedule A line 25: other miscellaneous deductions
    char sa_l26[11];                        // 3650 no page: Schedule A line 26: total itemized deductions
    char f1040_std_deduction[11];           // 3661 no page: standard deduction
    char sb_l2[11];                         // 3672 no page: Schedule B line 2: total interest
    char sb_l6[11];                         // 3683 no page: Schedule B line 6: total dividends
    char f1040_l34[11];                     // 3694 no page: line 34: deduction
    char f1040_l6ab_count[11];              // 3705 no page: line 6a and 6b: number of boxes marked
    char f1040_l6e[11];                     // 3716 no page: line 6e: total number of exemptions
    char f1040_l21b[11];                    // 3727 no page: line 21b: taxable social security benefits
    char f1040_l25[11];                     // 3738 no page: line 25: one-half of self-employment tax
    char sb_l4[11];                         // 3749 no page: Schedule B line 4: taxable interest
    char sb_l10[11];                        // 3760 no page: Schedule B line 10: dividends
    char sb_l9[11];                         // 3771 no page: Schedule B line 9: lines 7 and 8
    char f1040_l26[11];                     // 3782 no page: line 26: self-employed health insurance deduction
    char sa_l4[11];                         // 3793 no page: Schedule A line 4: allowable medical
    char sa_l3[11];                         // 3804 no page: Schedule A line 3: 7.5% of line 2
    char sa_l1_printed[11];                 // 3815 no page: Schedule A line 1 as printed (medical with the health insurance remainder)
    char sa_l23[11];                        // 3826 no page: Schedule A line 23: 2% of line 22
    char sa_l21[11];                        // 3837 no page: Schedule A line 21: lines 19 and 20
    char sa_l24[11];                        // 3848 no page: Schedule A line 24: allowable job expenses
    char f1040_l33a_count[11];              // 3859 no page: line 33a: number of boxes marked
    char f1040_l39[11];                     // 3870 no page: line 39: additional taxes
    char f1040_l49[11];                     // 3881 no page: line 49: recapture taxes
    char reserved_3892[11];                 // 3892 no page: reserved
    char reserved_3903[11];                 // 3903 no page: reserved
    char f1040_itemized_reduction[11];      // 3914 no page: itemized deductions: reduction for high income
    char f1040_exemption_reduction[11];     // 3925 no page: exemptions: reduction for high income
    char reserved_3936[11];                 // 3936 no page: reserved
    char sch_d_gain_28[11];                 // 3947 no page: capital gain amount taxed at 28%
    char reserved_3958[11];                 // 3958 no page: reserved
    char ws_ss_half_excess[11];             // 3969 no page: social security worksheet: one-half of the excess over the base amount
    char ws_ss_half_benefits[11];           // 3980 no page: social security worksheet: one-half of the benefits
    char ws_ss_income_plus_half[11];        // 3991 no page: social security worksheet: other income plus one-half of the benefits
    char ws_ss_base[11];                    // 4002 no page: social security worksheet: base amount
    char ws_ss_other_income[11];            // 4013 no page: social security worksheet: other income counted
    char ws_seh_not_deducted[11];           // 4024 no page: self-employed health insurance not deducted on line 26
    char ira_threshold[11];                 // 4035 no page: IRA worksheet: phase-out threshold
    char ira_compensation[11];              // 4046 IRA0 6/2 w10 calc: IRA worksheet: your compensation from the return
    char ira_max_you[11];                   // 4057 IRA1 11/2 w10 calc: IRA worksheet: your maximum deductible contribution
    char ira_max_spouse[11];                // 4068 IRA1 13/2 w10 calc: IRA worksheet: spouse's maximum deductible contribution
    char ira_max_spousal[11];               // 4079 IRA1 15/2 w10 calc: IRA worksheet: spousal IRA maximum deductible contribution
    char ira_agi[11];                       // 4090 no page: IRA worksheet: adjusted gross income used for the phase-out
    char reserved_4101[11];                 // 4101 no page: reserved
    char reserved_4112[11];                 // 4112 no page: reserved
    char eic_l7[11];                        // 4123 EIC3 14/1 w10 calc: Schedule EIC line 7: earned income
    char eic_l8[11];                        // 4134 EIC3 17/1 w10 calc: Schedule EIC line 8: Table A credit on line 7
    char eic_l10[11];                       // 4145 EIC3 21/1 w10 calc: Schedule EIC line 10: Table A credit on line 9
    char eic_l11[11];                       // 4156 EIC3 23/1 w10 calc: Schedule EIC line 11: basic credit
    char eic_l12[11];                       // 4167 EIC4 5/1 w10 calc: Schedule EIC line 12: Table B credit on line 7
    char eic_l14[11];                       // 4178 EIC4 12/1 w10 calc: Schedule EIC line 14: smaller of lines 12 and 13
    char eic_l13[11];                       // 4189 EIC4 9/1 w10 calc: Schedule EIC line 13: Table B credit on line 9
    char eic_l16[11];                       // 4200 EIC4 16/1 w10 calc: Schedule EIC line 16: health insurance credit
    char eic_l17[11];                       // 4211 EIC5 7/1 w10 calc: Schedule EIC line 17: Table C credit on line 7
    char eic_l18[11];                       // 4222 EIC5 12/1 w10 calc: Schedule EIC line 18: Table C credit on line 9
    char eic_l19[11];                       // 4233 EIC5 15/1 w10 calc: Schedule EIC line 19: extra credit for a child born in 1992
    char eic_l20[11];                       // 4244 p6 7/1 w10 calc; EIC5 19/1 w10 calc: Schedule EIC line 20: total earned income credit
    char f1040_l12[11];                     // 4255 p2 14/1 w10 calc: line 12: business income or loss
    char f1040_l19_printed[11];             // 4266 no page: line 19: farm income or loss as printed
    char f1040_l47_printed[11];             // 4277 no page: line 47: self-employment tax as printed
    char f1040_l7_printed[11];              // 4288 no page: line 7: wages with the additions from Forms 2441 and 2106
};

static_assert(sizeof(ReturnBlock) == RETURN_BLOCK_SIZE);
static_assert(offsetof(ReturnBlock, file_name) == 0 && sizeof(ReturnBlock::file_name) == 13);
static_assert(offsetof(ReturnBlock, request_code) == 13 && sizeof(ReturnBlock::request_code) == 11);
static_assert(offsetof(ReturnBlock, reserved_24) == 24 && sizeof(ReturnBlock::reserved_24) == 11);
static_assert(offsetof(ReturnBlock, resume_page) == 35 && sizeof(ReturnBlock::resume_page) == 11);
static_assert(offsetof(ReturnBlock, resume_field) == 46 && sizeof(ReturnBlock::resume_field) == 11);
static_assert(offsetof(ReturnBlock, sch_c_flag) == 57 && sizeof(ReturnBlock::sch_c_flag) == 2);
static_assert(offsetof(ReturnBlock, reserved_59) == 59 && sizeof(ReturnBlock::reserved_59) == 2);
static_assert(offsetof(ReturnBlock, reserved_61) == 61 && sizeof(ReturnBlock::reserved_61) == 2);
static_assert(offsetof(ReturnBlock, sch_d_flag) == 63 && sizeof(ReturnBlock::sch_d_flag) == 2);
static_assert(offsetof(ReturnBlock, reserved_65) == 65 && sizeof(ReturnBlock::reserved_65) == 2);
static_assert(offsetof(ReturnBlock, sch_e_flag) == 67 && sizeof(ReturnBlock::sch_e_flag) == 2);
static_assert(offsetof(ReturnBlock, eic_print_flag) == 69 && sizeof(ReturnBlock::eic_print_flag) == 2);
static_assert(offsetof(ReturnBlock, reserved_71) == 71 && sizeof(ReturnBlock::reserved_71) == 2);
static_assert(offsetof(ReturnBlock, reserved_73) == 73 && sizeof(ReturnBlock::reserved_73) == 2);
static_assert(offsetof(ReturnBlock, reserved_75) == 75 && sizeof(ReturnBlock::reserved_75) == 2);
static_assert(offsetof(ReturnBlock, reserved_77) == 77 && sizeof(ReturnBlock::reserved_77) == 2);
static_assert(offsetof(ReturnBlock, reserved_79) == 79 && sizeof(ReturnBlock::reserved_79) == 2);
static_assert(offsetof(ReturnBlock, reserved_81) == 81 && sizeof(ReturnBlock::reserved_81) == 2);
static_assert(offsetof(ReturnBlock, reserved_83) == 83 && sizeof(ReturnBlock::reserved_83) == 2);
static_assert(offsetof(ReturnBlock, reserved_85) == 85 && sizeof(ReturnBlock::reserved_85) == 2);
static_assert(offsetof(ReturnBlock, f2106_print_flag) == 87 && sizeof(ReturnBlock::f2106_print_flag) == 2);
static_assert(offsetof(ReturnBlock, reserved_89) == 89 && sizeof(ReturnBlock::reserved_89) == 2);
static_assert(offsetof(ReturnBlock, f2441_print_flag) == 91 && sizeof(ReturnBlock::f2441_print_flag) == 2);
static_assert(offsetof(ReturnBlock, f3903_print_flag) == 93 && sizeof(ReturnBlock::f3903_print_flag) == 2);
static_assert(offsetof(ReturnBlock, reserved_95) == 95 && sizeof(ReturnBlock::reserved_95) == 2);
static_assert(offsetof(ReturnBlock, reserved_97) == 97 && sizeof(ReturnBlock::reserved_97) == 2);
static_assert(offsetof(ReturnBlock, reserved_99) == 99 && sizeof(ReturnBlock::reserved_99) == 2);
static_assert(offsetof(ReturnBlock, reserved_101) == 101 && sizeof(ReturnBlock::reserved_101) == 2);
static_assert(offsetof(ReturnBlock, reserved_103) == 103 && sizeof(ReturnBlock::reserved_103) == 2);
static_assert(offsetof(ReturnBlock, f4684_print_flag) == 105 && sizeof(ReturnBlock::f4684_print_flag) == 2);
static_assert(offsetof(ReturnBlock, reserved_107) == 107 && sizeof(ReturnBlock::reserved_107) == 2);
static_assert(offsetof(ReturnBlock, reserved_109) == 109 && sizeof(ReturnBlock::reserved_109) == 2);
static_assert(offsetof(ReturnBlock, reserved_111) == 111 && sizeof(ReturnBlock::reserved_111) == 2);
static_assert(offsetof(ReturnBlock, reserved_113) == 113 && sizeof(ReturnBlock::reserved_113) == 2);
static_assert(offsetof(ReturnBlock, reserved_115) == 115 && sizeof(ReturnBlock::reserved_115) == 2);
static_assert(offsetof(ReturnBlock, reserved_117) == 117 && sizeof(ReturnBlock::reserved_117) == 2);
static_assert(offsetof(ReturnBlock, reserved_119) == 119 && sizeof(ReturnBlock::reserved_119) == 2);
static_assert(offsetof(ReturnBlock, reserved_121) == 121 && sizeof(ReturnBlock::reserved_121) == 2);
static_assert(offsetof(ReturnBlock, reserved_123) == 123 && sizeof(ReturnBlock::reserved_123) == 2);
static_assert(offsetof(ReturnBlock, reserved_125) == 125 && sizeof(ReturnBlock::reserved_125) == 2);
static_assert(offsetof(ReturnBlock, reserved_127) == 127 && sizeof(ReturnBlock::reserved_127) == 2);
static_assert(offsetof(ReturnBlock, reserved_129) == 129 && sizeof(ReturnBlock::reserved_129) == 2);
static_assert(offsetof(ReturnBlock, reserved_131) == 131 && sizeof(ReturnBlock::reserved_131) == 2);
static_assert(offsetof(ReturnBlock, reserved_133) == 133 && sizeof(ReturnBlock::reserved_133) == 2);
static_assert(offsetof(ReturnBlock, reserved_135) == 135 && sizeof(ReturnBlock::reserved_135) == 3);
static_assert(offsetof(ReturnBlock, reserved_138) == 138 && sizeof(ReturnBlock::reserved_138) == 2);
static_assert(offsetof(ReturnBlock, reserved_140) == 140 && sizeof(ReturnBlock::reserved_140) == 2);
static_assert(offsetof(ReturnBlock, reserved_142) == 142 && sizeof(ReturnBlock::reserved_142) == 2);
static_assert(offsetof(ReturnBlock, f1040_year_begin) == 144 && sizeof(ReturnBlock::f1040_year_begin) == 7);
static_assert(offsetof(ReturnBlock, f1040_year_end) == 151 && sizeof(ReturnBlock::f1040_year_end) == 7);
static_assert(offsetof(ReturnBlock, f1040_year_end_yy) == 158 && sizeof(ReturnBlock::f1040_year_end_yy) == 3);
static_assert(offsetof(ReturnBlock, first_name) == 161 && sizeof(ReturnBlock::first_name) == 19);
static_assert(offsetof(ReturnBlock, last_name) == 180 && sizeof(ReturnBlock::last_name) == 19);
static_assert(offsetof(ReturnBlock, ssn) == 199 && sizeof(ReturnBlock::ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_spouse_first_name) == 211 && sizeof(ReturnBlock::f1040_spouse_first_name) == 19);
static_assert(offsetof(ReturnBlock, f1040_spouse_last_name) == 230 && sizeof(ReturnBlock::f1040_spouse_last_name) == 19);
static_assert(offsetof(ReturnBlock, f1040_spouse_ssn) == 249 && sizeof(ReturnBlock::f1040_spouse_ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_address) == 261 && sizeof(ReturnBlock::f1040_address) == 47);
static_assert(offsetof(ReturnBlock, f1040_city) == 308 && sizeof(ReturnBlock::f1040_city) == 47);
static_assert(offsetof(ReturnBlock, f1040_campaign_you_yes) == 355 && sizeof(ReturnBlock::f1040_campaign_you_yes) == 2);
static_assert(offsetof(ReturnBlock, f1040_campaign_you_no) == 357 && sizeof(ReturnBlock::f1040_campaign_you_no) == 2);
static_assert(offsetof(ReturnBlock, f1040_campaign_spouse_yes) == 359 && sizeof(ReturnBlock::f1040_campaign_spouse_yes) == 2);
static_assert(offsetof(ReturnBlock, f1040_campaign_spouse_no) == 361 && sizeof(ReturnBlock::f1040_campaign_spouse_no) == 2);
static_assert(offsetof(ReturnBlock, filing_single) == 363 && sizeof(ReturnBlock::filing_single) == 2);
static_assert(offsetof(ReturnBlock, filing_joint) == 365 && sizeof(ReturnBlock::filing_joint) == 2);
static_assert(offsetof(ReturnBlock, filing_separate) == 367 && sizeof(ReturnBlock::filing_separate) == 2);
static_assert(offsetof(ReturnBlock, f1040_separate_spouse_name) == 369 && sizeof(ReturnBlock::f1040_separate_spouse_name) == 20);
static_assert(offsetof(ReturnBlock, filing_head) == 389 && sizeof(ReturnBlock::filing_head) == 2);
static_assert(offsetof(ReturnBlock, f1040_head_child_name) == 391 && sizeof(ReturnBlock::f1040_head_child_name) == 20);
static_assert(offsetof(ReturnBlock, filing_widow) == 411 && sizeof(ReturnBlock::filing_widow) == 2);
static_assert(offsetof(ReturnBlock, f1040_widow_year) == 413 && sizeof(ReturnBlock::f1040_widow_year) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6a) == 416 && sizeof(ReturnBlock::f1040_l6a) == 2);
static_assert(offsetof(ReturnBlock, f1040_l6b) == 418 && sizeof(ReturnBlock::f1040_l6b) == 2);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep1_name) == 420 && sizeof(ReturnBlock::f1040_l6c_dep1_name) == 18);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep1_under1) == 438 && sizeof(ReturnBlock::f1040_l6c_dep1_under1) == 2);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep1_ssn) == 440 && sizeof(ReturnBlock::f1040_l6c_dep1_ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep1_relation) == 452 && sizeof(ReturnBlock::f1040_l6c_dep1_relation) == 10);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep1_months) == 462 && sizeof(ReturnBlock::f1040_l6c_dep1_months) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep2_name) == 465 && sizeof(ReturnBlock::f1040_l6c_dep2_name) == 18);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep2_under1) == 483 && sizeof(ReturnBlock::f1040_l6c_dep2_under1) == 2);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep2_ssn) == 485 && sizeof(ReturnBlock::f1040_l6c_dep2_ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep2_relation) == 497 && sizeof(ReturnBlock::f1040_l6c_dep2_relation) == 10);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep2_months) == 507 && sizeof(ReturnBlock::f1040_l6c_dep2_months) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep3_name) == 510 && sizeof(ReturnBlock::f1040_l6c_dep3_name) == 18);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep3_under1) == 528 && sizeof(ReturnBlock::f1040_l6c_dep3_under1) == 2);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep3_ssn) == 530 && sizeof(ReturnBlock::f1040_l6c_dep3_ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep3_relation) == 542 && sizeof(ReturnBlock::f1040_l6c_dep3_relation) == 10);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep3_months) == 552 && sizeof(ReturnBlock::f1040_l6c_dep3_months) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep4_name) == 555 && sizeof(ReturnBlock::f1040_l6c_dep4_name) == 18);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep4_under1) == 573 && sizeof(ReturnBlock::f1040_l6c_dep4_under1) == 2);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep4_ssn) == 575 && sizeof(ReturnBlock::f1040_l6c_dep4_ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep4_relation) == 587 && sizeof(ReturnBlock::f1040_l6c_dep4_relation) == 10);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep4_months) == 597 && sizeof(ReturnBlock::f1040_l6c_dep4_months) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep5_name) == 600 && sizeof(ReturnBlock::f1040_l6c_dep5_name) == 18);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep5_under1) == 618 && sizeof(ReturnBlock::f1040_l6c_dep5_under1) == 2);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep5_ssn) == 620 && sizeof(ReturnBlock::f1040_l6c_dep5_ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep5_relation) == 632 && sizeof(ReturnBlock::f1040_l6c_dep5_relation) == 10);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep5_months) == 642 && sizeof(ReturnBlock::f1040_l6c_dep5_months) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep6_name) == 645 && sizeof(ReturnBlock::f1040_l6c_dep6_name) == 18);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep6_under1) == 663 && sizeof(ReturnBlock::f1040_l6c_dep6_under1) == 2);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep6_ssn) == 665 && sizeof(ReturnBlock::f1040_l6c_dep6_ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep6_relation) == 677 && sizeof(ReturnBlock::f1040_l6c_dep6_relation) == 10);
static_assert(offsetof(ReturnBlock, f1040_l6c_dep6_months) == 687 && sizeof(ReturnBlock::f1040_l6c_dep6_months) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6c_lived) == 690 && sizeof(ReturnBlock::f1040_l6c_lived) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6c_not_lived) == 693 && sizeof(ReturnBlock::f1040_l6c_not_lived) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6c_other) == 696 && sizeof(ReturnBlock::f1040_l6c_other) == 3);
static_assert(offsetof(ReturnBlock, f1040_l6d) == 699 && sizeof(ReturnBlock::f1040_l6d) == 2);
static_assert(offsetof(ReturnBlock, reserved_701) == 701 && sizeof(ReturnBlock::reserved_701) == 11);
static_assert(offsetof(ReturnBlock, f1040_l38e) == 712 && sizeof(ReturnBlock::f1040_l38e) == 11);
static_assert(offsetof(ReturnBlock, f1040_l7) == 723 && sizeof(ReturnBlock::f1040_l7) == 11);
static_assert(offsetof(ReturnBlock, f1040_l8a) == 734 && sizeof(ReturnBlock::f1040_l8a) == 11);
static_assert(offsetof(ReturnBlock, f1040_l8b) == 745 && sizeof(ReturnBlock::f1040_l8b) == 11);
static_assert(offsetof(ReturnBlock, f1040_l9) == 756 && sizeof(ReturnBlock::f1040_l9) == 11);
static_assert(offsetof(ReturnBlock, f1040_l10) == 767 && sizeof(ReturnBlock::f1040_l10) == 11);
static_assert(offsetof(ReturnBlock, f1040_l11) == 778 && sizeof(ReturnBlock::f1040_l11) == 11);
static_assert(offsetof(ReturnBlock, f1040_l14) == 789 && sizeof(ReturnBlock::f1040_l14) == 11);
static_assert(offsetof(ReturnBlock, f1040_l15) == 800 && sizeof(ReturnBlock::f1040_l15) == 11);
static_assert(offsetof(ReturnBlock, f1040_l16a) == 811 && sizeof(ReturnBlock::f1040_l16a) == 11);
static_assert(offsetof(ReturnBlock, f1040_l16b) == 822 && sizeof(ReturnBlock::f1040_l16b) == 11);
static_assert(offsetof(ReturnBlock, f1040_l17a) == 833 && sizeof(ReturnBlock::f1040_l17a) == 11);
static_assert(offsetof(ReturnBlock, f1040_l17b) == 844 && sizeof(ReturnBlock::f1040_l17b) == 11);
static_assert(offsetof(ReturnBlock, f1040_l20) == 855 && sizeof(ReturnBlock::f1040_l20) == 11);
static_assert(offsetof(ReturnBlock, f1040_l21a) == 866 && sizeof(ReturnBlock::f1040_l21a) == 11);
static_assert(offsetof(ReturnBlock, f1040_l22_type) == 877 && sizeof(ReturnBlock::f1040_l22_type) == 10);
static_assert(offsetof(ReturnBlock, f1040_l22) == 887 && sizeof(ReturnBlock::f1040_l22) == 11);
static_assert(offsetof(ReturnBlock, f1040_l24a) == 898 && sizeof(ReturnBlock::f1040_l24a) == 11);
static_assert(offsetof(ReturnBlock, f1040_l24b) == 909 && sizeof(ReturnBlock::f1040_l24b) == 11);
static_assert(offsetof(ReturnBlock, f1040_l27) == 920 && sizeof(ReturnBlock::f1040_l27) == 11);
static_assert(offsetof(ReturnBlock, f1040_l28) == 931 && sizeof(ReturnBlock::f1040_l28) == 11);
static_assert(offsetof(ReturnBlock, f1040_l29_ssn) == 942 && sizeof(ReturnBlock::f1040_l29_ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_l29) == 954 && sizeof(ReturnBlock::f1040_l29) == 11);
static_assert(offsetof(ReturnBlock, f1040_l33a_you_65) == 965 && sizeof(ReturnBlock::f1040_l33a_you_65) == 2);
static_assert(offsetof(ReturnBlock, f1040_l33a_you_blind) == 967 && sizeof(ReturnBlock::f1040_l33a_you_blind) == 2);
static_assert(offsetof(ReturnBlock, f1040_l33a_spouse_65) == 969 && sizeof(ReturnBlock::f1040_l33a_spouse_65) == 2);
static_assert(offsetof(ReturnBlock, f1040_l33a_spouse_blind) == 971 && sizeof(ReturnBlock::f1040_l33a_spouse_blind) == 2);
static_assert(offsetof(ReturnBlock, f1040_l33b) == 973 && sizeof(ReturnBlock::f1040_l33b) == 2);
static_assert(offsetof(ReturnBlock, f1040_l33c) == 975 && sizeof(ReturnBlock::f1040_l33c) == 2);
static_assert(offsetof(ReturnBlock, f1040_l48) == 977 && sizeof(ReturnBlock::f1040_l48) == 11);
static_assert(offsetof(ReturnBlock, f1040_l49a) == 988 && sizeof(ReturnBlock::f1040_l49a) == 11);
static_assert(offsetof(ReturnBlock, f1040_l49b) == 999 && sizeof(ReturnBlock::f1040_l49b) == 11);
static_assert(offsetof(ReturnBlock, f1040_l49c) == 1010 && sizeof(ReturnBlock::f1040_l49c) == 11);
static_assert(offsetof(ReturnBlock, f1040_l50) == 1021 && sizeof(ReturnBlock::f1040_l50) == 11);
static_assert(offsetof(ReturnBlock, f1040_l51) == 1032 && sizeof(ReturnBlock::f1040_l51) == 11);
static_assert(offsetof(ReturnBlock, f1040_l52) == 1043 && sizeof(ReturnBlock::f1040_l52) == 11);
static_assert(offsetof(ReturnBlock, f1040_l39a) == 1054 && sizeof(ReturnBlock::f1040_l39a) == 11);
static_assert(offsetof(ReturnBlock, f1040_l39b) == 1065 && sizeof(ReturnBlock::f1040_l39b) == 11);
static_assert(offsetof(ReturnBlock, f1040_l42) == 1076 && sizeof(ReturnBlock::f1040_l42) == 11);
static_assert(offsetof(ReturnBlock, f1040_l43) == 1087 && sizeof(ReturnBlock::f1040_l43) == 11);
static_assert(offsetof(ReturnBlock, f1040_l44a) == 1098 && sizeof(ReturnBlock::f1040_l44a) == 11);
static_assert(offsetof(ReturnBlock, f1040_l44b) == 1109 && sizeof(ReturnBlock::f1040_l44b) == 11);
static_assert(offsetof(ReturnBlock, f1040_l44c) == 1120 && sizeof(ReturnBlock::f1040_l44c) == 11);
static_assert(offsetof(ReturnBlock, f1040_l44d) == 1131 && sizeof(ReturnBlock::f1040_l44d) == 11);
static_assert(offsetof(ReturnBlock, f1040_l44d_form) == 1142 && sizeof(ReturnBlock::f1040_l44d_form) == 6);
static_assert(offsetof(ReturnBlock, f1040_l54) == 1148 && sizeof(ReturnBlock::f1040_l54) == 11);
static_assert(offsetof(ReturnBlock, f1040_l54_box) == 1159 && sizeof(ReturnBlock::f1040_l54_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l55) == 1161 && sizeof(ReturnBlock::f1040_l55) == 11);
static_assert(offsetof(ReturnBlock, f1040_l56) == 1172 && sizeof(ReturnBlock::f1040_l56) == 11);
static_assert(offsetof(ReturnBlock, f1040_l57) == 1183 && sizeof(ReturnBlock::f1040_l57) == 11);
static_assert(offsetof(ReturnBlock, f1040_l58) == 1194 && sizeof(ReturnBlock::f1040_l58) == 11);
static_assert(offsetof(ReturnBlock, f1040_l59) == 1205 && sizeof(ReturnBlock::f1040_l59) == 11);
static_assert(offsetof(ReturnBlock, f1040_l59_forms) == 1216 && sizeof(ReturnBlock::f1040_l59_forms) == 6);
static_assert(offsetof(ReturnBlock, f1040_l63) == 1222 && sizeof(ReturnBlock::f1040_l63) == 11);
static_assert(offsetof(ReturnBlock, f1040_l65) == 1233 && sizeof(ReturnBlock::f1040_l65) == 11);
static_assert(offsetof(ReturnBlock, f1040_occupation) == 1244 && sizeof(ReturnBlock::f1040_occupation) == 16);
static_assert(offsetof(ReturnBlock, f1040_spouse_occupation) == 1260 && sizeof(ReturnBlock::f1040_spouse_occupation) == 16);
static_assert(offsetof(ReturnBlock, f1040_preparer_self_employed) == 1276 && sizeof(ReturnBlock::f1040_preparer_self_employed) == 2);
static_assert(offsetof(ReturnBlock, f1040_preparer_ssn) == 1278 && sizeof(ReturnBlock::f1040_preparer_ssn) == 12);
static_assert(offsetof(ReturnBlock, f1040_preparer_name) == 1290 && sizeof(ReturnBlock::f1040_preparer_name) == 36);
static_assert(offsetof(ReturnBlock, f1040_preparer_ein) == 1326 && sizeof(ReturnBlock::f1040_preparer_ein) == 12);
static_assert(offsetof(ReturnBlock, f1040_preparer_address) == 1338 && sizeof(ReturnBlock::f1040_preparer_address) == 36);
static_assert(offsetof(ReturnBlock, f1040_preparer_zip) == 1374 && sizeof(ReturnBlock::f1040_preparer_zip) == 6);
static_assert(offsetof(ReturnBlock, ws_dep_disability) == 1380 && sizeof(ReturnBlock::ws_dep_disability) == 11);
static_assert(offsetof(ReturnBlock, ws_dep_parsonage) == 1391 && sizeof(ReturnBlock::ws_dep_parsonage) == 11);
static_assert(offsetof(ReturnBlock, ws_dep_meals_lodging) == 1402 && sizeof(ReturnBlock::ws_dep_meals_lodging) == 11);
static_assert(offsetof(ReturnBlock, ws_dep_military) == 1413 && sizeof(ReturnBlock::ws_dep_military) == 11);
static_assert(offsetof(ReturnBlock, ws_ss_spouse_yes) == 1424 && sizeof(ReturnBlock::ws_ss_spouse_yes) == 2);
static_assert(offsetof(ReturnBlock, ws_ss_spouse_no) == 1426 && sizeof(ReturnBlock::ws_ss_spouse_no) == 2);
static_assert(offsetof(ReturnBlock, ws_ss_sec135) == 1428 && sizeof(ReturnBlock::ws_ss_sec135) == 11);
static_assert(offsetof(ReturnBlock, ws_ss_sec911) == 1439 && sizeof(ReturnBlock::ws_ss_sec911) == 11);
static_assert(offsetof(ReturnBlock, ws_ss_sec931) == 1450 && sizeof(ReturnBlock::ws_ss_sec931) == 11);
static_assert(offsetof(ReturnBlock, ws_ss_sec933) == 1461 && sizeof(ReturnBlock::ws_ss_sec933) == 11);
static_assert(offsetof(ReturnBlock, ws_seh_premiums) == 1472 && sizeof(ReturnBlock::ws_seh_premiums) == 11);
static_assert(offsetof(ReturnBlock, ira_under_70) == 1483 && sizeof(ReturnBlock::ira_under_70) == 2);
static_assert(offsetof(ReturnBlock, ira_other_comp) == 1485 && sizeof(ReturnBlock::ira_other_comp) == 11);
static_assert(offsetof(ReturnBlock, ira_covered) == 1496 && sizeof(ReturnBlock::ira_covered) == 2);
static_assert(offsetof(ReturnBlock, ira_earned) == 1498 && sizeof(ReturnBlock::ira_earned) == 11);
static_assert(offsetof(ReturnBlock, ira_spouse_earned) == 1509 && sizeof(ReturnBlock::ira_spouse_earned) == 11);
static_assert(offsetof(ReturnBlock, sch_d_long_gain) == 1520 && sizeof(ReturnBlock::sch_d_long_gain) == 11);
static_assert(offsetof(ReturnBlock, sa_l1) == 1531 && sizeof(ReturnBlock::sa_l1) == 11);
static_assert(offsetof(ReturnBlock, sa_l5) == 1542 && sizeof(ReturnBlock::sa_l5) == 11);
static_assert(offsetof(ReturnBlock, sa_l6) == 1553 && sizeof(ReturnBlock::sa_l6) == 11);
static_assert(offsetof(ReturnBlock, sa_l7_type) == 1564 && sizeof(ReturnBlock::sa_l7_type) == 23);
static_assert(offsetof(ReturnBlock, sa_l7) == 1587 && sizeof(ReturnBlock::sa_l7) == 11);
static_assert(offsetof(ReturnBlock, sa_l9a) == 1598 && sizeof(ReturnBlock::sa_l9a) == 11);
static_assert(offsetof(ReturnBlock, sa_l9b_payee) == 1609 && sizeof(ReturnBlock::sa_l9b_payee) == 37);
static_assert(offsetof(ReturnBlock, sa_l9b) == 1646 && sizeof(ReturnBlock::sa_l9b) == 11);
static_assert(offsetof(ReturnBlock, sa_l10) == 1657 && sizeof(ReturnBlock::sa_l10) == 11);
static_assert(offsetof(ReturnBlock, sa_l11) == 1668 && sizeof(ReturnBlock::sa_l11) == 11);
static_assert(offsetof(ReturnBlock, sa_l13) == 1679 && sizeof(ReturnBlock::sa_l13) == 11);
static_assert(offsetof(ReturnBlock, sa_l14) == 1690 && sizeof(ReturnBlock::sa_l14) == 11);
static_assert(offsetof(ReturnBlock, sa_l15) == 1701 && sizeof(ReturnBlock::sa_l15) == 11);
static_assert(offsetof(ReturnBlock, sa_l17) == 1712 && sizeof(ReturnBlock::sa_l17) == 11);
static_assert(offsetof(ReturnBlock, sa_l18) == 1723 && sizeof(ReturnBlock::sa_l18) == 11);
static_assert(offsetof(ReturnBlock, sa_l19) == 1734 && sizeof(ReturnBlock::sa_l19) == 11);
static_assert(offsetof(ReturnBlock, sa_l20_row1_type) == 1745 && sizeof(ReturnBlock::sa_l20_row1_type) == 37);
static_assert(offsetof(ReturnBlock, sa_l20_row1) == 1782 && sizeof(ReturnBlock::sa_l20_row1) == 11);
static_assert(offsetof(ReturnBlock, sa_l20_row2_type) == 1793 && sizeof(ReturnBlock::sa_l20_row2_type) == 37);
static_assert(offsetof(ReturnBlock, sa_l20_row2) == 1830 && sizeof(ReturnBlock::sa_l20_row2) == 11);
static_assert(offsetof(ReturnBlock, sa_l20_row3_type) == 1841 && sizeof(ReturnBlock::sa_l20_row3_type) == 37);
static_assert(offsetof(ReturnBlock, sa_l20_row3) == 1878 && sizeof(ReturnBlock::sa_l20_row3) == 11);
static_assert(offsetof(ReturnBlock, sa_l25_gambling) == 1889 && sizeof(ReturnBlock::sa_l25_gambling) == 11);
static_assert(offsetof(ReturnBlock, sa_l25_other_type) == 1900 && sizeof(ReturnBlock::sa_l25_other_type) == 34);
static_assert(offsetof(ReturnBlock, sa_l25_other) == 1934 && sizeof(ReturnBlock::sa_l25_other) == 11);
static_assert(offsetof(ReturnBlock, sb_l1_seller_payer) == 1945 && sizeof(ReturnBlock::sb_l1_seller_payer) == 19);
static_assert(offsetof(ReturnBlock, sb_l1_seller) == 1964 && sizeof(ReturnBlock::sb_l1_seller) == 11);
static_assert(offsetof(ReturnBlock, sb_l1_payer1_name) == 1975 && sizeof(ReturnBlock::sb_l1_payer1_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l1_payer1) == 2026 && sizeof(ReturnBlock::sb_l1_payer1) == 11);
static_assert(offsetof(ReturnBlock, sb_l1_payer2_name) == 2037 && sizeof(ReturnBlock::sb_l1_payer2_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l1_payer2) == 2088 && sizeof(ReturnBlock::sb_l1_payer2) == 11);
static_assert(offsetof(ReturnBlock, sb_l1_payer3_name) == 2099 && sizeof(ReturnBlock::sb_l1_payer3_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l1_payer3) == 2150 && sizeof(ReturnBlock::sb_l1_payer3) == 11);
static_assert(offsetof(ReturnBlock, sb_l1_payer4_name) == 2161 && sizeof(ReturnBlock::sb_l1_payer4_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l1_payer4) == 2212 && sizeof(ReturnBlock::sb_l1_payer4) == 11);
static_assert(offsetof(ReturnBlock, sb_l1_payer5_name) == 2223 && sizeof(ReturnBlock::sb_l1_payer5_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l1_payer5) == 2274 && sizeof(ReturnBlock::sb_l1_payer5) == 11);
static_assert(offsetof(ReturnBlock, sb_l3) == 2285 && sizeof(ReturnBlock::sb_l3) == 11);
static_assert(offsetof(ReturnBlock, sb_l5_payer1_name) == 2296 && sizeof(ReturnBlock::sb_l5_payer1_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l5_payer1) == 2347 && sizeof(ReturnBlock::sb_l5_payer1) == 11);
static_assert(offsetof(ReturnBlock, sb_l5_payer2_name) == 2358 && sizeof(ReturnBlock::sb_l5_payer2_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l5_payer2) == 2409 && sizeof(ReturnBlock::sb_l5_payer2) == 11);
static_assert(offsetof(ReturnBlock, sb_l5_payer3_name) == 2420 && sizeof(ReturnBlock::sb_l5_payer3_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l5_payer3) == 2471 && sizeof(ReturnBlock::sb_l5_payer3) == 11);
static_assert(offsetof(ReturnBlock, sb_l5_payer4_name) == 2482 && sizeof(ReturnBlock::sb_l5_payer4_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l5_payer4) == 2533 && sizeof(ReturnBlock::sb_l5_payer4) == 11);
static_assert(offsetof(ReturnBlock, sb_l5_payer5_name) == 2544 && sizeof(ReturnBlock::sb_l5_payer5_name) == 51);
static_assert(offsetof(ReturnBlock, sb_l5_payer5) == 2595 && sizeof(ReturnBlock::sb_l5_payer5) == 11);
static_assert(offsetof(ReturnBlock, sb_l7) == 2606 && sizeof(ReturnBlock::sb_l7) == 11);
static_assert(offsetof(ReturnBlock, sb_l8) == 2617 && sizeof(ReturnBlock::sb_l8) == 11);
static_assert(offsetof(ReturnBlock, sb_l11a_yes) == 2628 && sizeof(ReturnBlock::sb_l11a_yes) == 2);
static_assert(offsetof(ReturnBlock, sb_l11a_no) == 2630 && sizeof(ReturnBlock::sb_l11a_no) == 2);
static_assert(offsetof(ReturnBlock, sb_l11b_country) == 2632 && sizeof(ReturnBlock::sb_l11b_country) == 41);
static_assert(offsetof(ReturnBlock, sb_l12_yes) == 2673 && sizeof(ReturnBlock::sb_l12_yes) == 2);
static_assert(offsetof(ReturnBlock, sb_l12_no) == 2675 && sizeof(ReturnBlock::sb_l12_no) == 2);
static_assert(offsetof(ReturnBlock, eic_name) == 2677 && sizeof(ReturnBlock::eic_name) == 38);
static_assert(offsetof(ReturnBlock, eic_ssn) == 2715 && sizeof(ReturnBlock::eic_ssn) == 12);
static_assert(offsetof(ReturnBlock, eic_l1_child1_name1) == 2727 && sizeof(ReturnBlock::eic_l1_child1_name1) == 20);
static_assert(offsetof(ReturnBlock, eic_l1_child1_name2) == 2747 && sizeof(ReturnBlock::eic_l1_child1_name2) == 20);
static_assert(offsetof(ReturnBlock, eic_l1_child1_birth_year) == 2767 && sizeof(ReturnBlock::eic_l1_child1_birth_year) == 5);
static_assert(offsetof(ReturnBlock, eic_l1_child1_student) == 2772 && sizeof(ReturnBlock::eic_l1_child1_student) == 2);
static_assert(offsetof(ReturnBlock, eic_l1_child1_disabled) == 2774 && sizeof(ReturnBlock::eic_l1_child1_disabled) == 2);
static_assert(offsetof(ReturnBlock, eic_l1_child1_ssn) == 2776 && sizeof(ReturnBlock::eic_l1_child1_ssn) == 12);
static_assert(offsetof(ReturnBlock, eic_l1_child1_relation) == 2788 && sizeof(ReturnBlock::eic_l1_child1_relation) == 9);
static_assert(offsetof(ReturnBlock, eic_l1_child1_months) == 2797 && sizeof(ReturnBlock::eic_l1_child1_months) == 3);
static_assert(offsetof(ReturnBlock, eic_l1_child2_name1) == 2800 && sizeof(ReturnBlock::eic_l1_child2_name1) == 20);
static_assert(offsetof(ReturnBlock, eic_l1_child2_name2) == 2820 && sizeof(ReturnBlock::eic_l1_child2_name2) == 20);
static_assert(offsetof(ReturnBlock, eic_l1_child2_birth_year) == 2840 && sizeof(ReturnBlock::eic_l1_child2_birth_year) == 5);
static_assert(offsetof(ReturnBlock, eic_l1_child2_student) == 2845 && sizeof(ReturnBlock::eic_l1_child2_student) == 2);
static_assert(offsetof(ReturnBlock, eic_l1_child2_disabled) == 2847 && sizeof(ReturnBlock::eic_l1_child2_disabled) == 2);
static_assert(offsetof(ReturnBlock, eic_l1_child2_ssn) == 2849 && sizeof(ReturnBlock::eic_l1_child2_ssn) == 12);
static_assert(offsetof(ReturnBlock, eic_l1_child2_relation) == 2861 && sizeof(ReturnBlock::eic_l1_child2_relation) == 9);
static_assert(offsetof(ReturnBlock, eic_l1_child2_months) == 2870 && sizeof(ReturnBlock::eic_l1_child2_months) == 3);
static_assert(offsetof(ReturnBlock, eic_child_care_box) == 2873 && sizeof(ReturnBlock::eic_child_care_box) == 2);
static_assert(offsetof(ReturnBlock, eic_l2_type) == 2875 && sizeof(ReturnBlock::eic_l2_type) == 56);
static_assert(offsetof(ReturnBlock, eic_l2) == 2931 && sizeof(ReturnBlock::eic_l2) == 11);
static_assert(offsetof(ReturnBlock, reserved_2942) == 2942 && sizeof(ReturnBlock::reserved_2942) == 56);
static_assert(offsetof(ReturnBlock, eic_l3) == 2998 && sizeof(ReturnBlock::eic_l3) == 11);
static_assert(offsetof(ReturnBlock, eic_l4) == 3009 && sizeof(ReturnBlock::eic_l4) == 11);
static_assert(offsetof(ReturnBlock, eic_l6) == 3020 && sizeof(ReturnBlock::eic_l6) == 11);
static_assert(offsetof(ReturnBlock, sch_c_net_profit) == 3031 && sizeof(ReturnBlock::sch_c_net_profit) == 11);
static_assert(offsetof(ReturnBlock, sch_c_sec179_total) == 3042 && sizeof(ReturnBlock::sch_c_sec179_total) == 11);
static_assert(offsetof(ReturnBlock, reserved_3053) == 3053 && sizeof(ReturnBlock::reserved_3053) == 11);
static_assert(offsetof(ReturnBlock, reserved_3064) == 3064 && sizeof(ReturnBlock::reserved_3064) == 11);
static_assert(offsetof(ReturnBlock, reserved_3075) == 3075 && sizeof(ReturnBlock::reserved_3075) == 11);
static_assert(offsetof(ReturnBlock, reserved_3086) == 3086 && sizeof(ReturnBlock::reserved_3086) == 11);
static_assert(offsetof(ReturnBlock, sch_d_net_gain) == 3097 && sizeof(ReturnBlock::sch_d_net_gain) == 11);
static_assert(offsetof(ReturnBlock, sch_d_l26) == 3108 && sizeof(ReturnBlock::sch_d_l26) == 11);
static_assert(offsetof(ReturnBlock, f4684_st_text) == 3119 && sizeof(ReturnBlock::f4684_st_text) == 12);
static_assert(offsetof(ReturnBlock, f4684_st_amount) == 3131 && sizeof(ReturnBlock::f4684_st_amount) == 11);
static_assert(offsetof(ReturnBlock, f4684_lt_text) == 3142 && sizeof(ReturnBlock::f4684_lt_text) == 12);
static_assert(offsetof(ReturnBlock, f4684_lt_amount) == 3154 && sizeof(ReturnBlock::f4684_lt_amount) == 11);
static_assert(offsetof(ReturnBlock, sch_e_net_income) == 3165 && sizeof(ReturnBlock::sch_e_net_income) == 11);
static_assert(offsetof(ReturnBlock, reserved_3176) == 3176 && sizeof(ReturnBlock::reserved_3176) == 11);
static_assert(offsetof(ReturnBlock, sch_e_l3_total) == 3187 && sizeof(ReturnBlock::sch_e_l3_total) == 11);
static_assert(offsetof(ReturnBlock, reserved_3198) == 3198 && sizeof(ReturnBlock::reserved_3198) == 38);
static_assert(offsetof(ReturnBlock, f1040_l19) == 3236 && sizeof(ReturnBlock::f1040_l19) == 11);
static_assert(offsetof(ReturnBlock, reserved_3247) == 3247 && sizeof(ReturnBlock::reserved_3247) == 11);
static_assert(offsetof(ReturnBlock, f1040_l47) == 3258 && sizeof(ReturnBlock::f1040_l47) == 11);
static_assert(offsetof(ReturnBlock, reserved_3269) == 3269 && sizeof(ReturnBlock::reserved_3269) == 11);
static_assert(offsetof(ReturnBlock, reserved_3280) == 3280 && sizeof(ReturnBlock::reserved_3280) == 4);
static_assert(offsetof(ReturnBlock, f1040_text_600) == 3284 && sizeof(ReturnBlock::f1040_text_600) == 4);
static_assert(offsetof(ReturnBlock, reserved_3288) == 3288 && sizeof(ReturnBlock::reserved_3288) == 11);
static_assert(offsetof(ReturnBlock, reserved_3299) == 3299 && sizeof(ReturnBlock::reserved_3299) == 11);
static_assert(offsetof(ReturnBlock, wages_from_2441) == 3310 && sizeof(ReturnBlock::wages_from_2441) == 11);
static_assert(offsetof(ReturnBlock, f1040_l41) == 3321 && sizeof(ReturnBlock::f1040_l41) == 11);
static_assert(offsetof(ReturnBlock, wages_from_2106) == 3332 && sizeof(ReturnBlock::wages_from_2106) == 11);
static_assert(offsetof(ReturnBlock, f1040_l39a_box) == 3343 && sizeof(ReturnBlock::f1040_l39a_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l39b_box) == 3345 && sizeof(ReturnBlock::f1040_l39b_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l44a_box) == 3347 && sizeof(ReturnBlock::f1040_l44a_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l44b_box) == 3349 && sizeof(ReturnBlock::f1040_l44b_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l44c_box) == 3351 && sizeof(ReturnBlock::f1040_l44c_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l44d_box) == 3353 && sizeof(ReturnBlock::f1040_l44d_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l49a_box) == 3355 && sizeof(ReturnBlock::f1040_l49a_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l49b_box) == 3357 && sizeof(ReturnBlock::f1040_l49b_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l49c_box) == 3359 && sizeof(ReturnBlock::f1040_l49c_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l59a_box) == 3361 && sizeof(ReturnBlock::f1040_l59a_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l59b_box) == 3363 && sizeof(ReturnBlock::f1040_l59b_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l38a_box) == 3365 && sizeof(ReturnBlock::f1040_l38a_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l38b_box) == 3367 && sizeof(ReturnBlock::f1040_l38b_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l38c_box) == 3369 && sizeof(ReturnBlock::f1040_l38c_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l38d_box) == 3371 && sizeof(ReturnBlock::f1040_l38d_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l34_box) == 3373 && sizeof(ReturnBlock::f1040_l34_box) == 2);
static_assert(offsetof(ReturnBlock, f1040_l60) == 3375 && sizeof(ReturnBlock::f1040_l60) == 11);
static_assert(offsetof(ReturnBlock, f1040_l44) == 3386 && sizeof(ReturnBlock::f1040_l44) == 11);
static_assert(offsetof(ReturnBlock, f1040_l64) == 3397 && sizeof(ReturnBlock::f1040_l64) == 11);
static_assert(offsetof(ReturnBlock, f1040_l30) == 3408 && sizeof(ReturnBlock::f1040_l30) == 11);
static_assert(offsetof(ReturnBlock, f1040_l8b_net) == 3419 && sizeof(ReturnBlock::f1040_l8b_net) == 11);
static_assert(offsetof(ReturnBlock, f1040_l23) == 3430 && sizeof(ReturnBlock::f1040_l23) == 11);
static_assert(offsetof(ReturnBlock, agi) == 3441 && sizeof(ReturnBlock::agi) == 11);
static_assert(offsetof(ReturnBlock, f1040_l35) == 3452 && sizeof(ReturnBlock::f1040_l35) == 11);
static_assert(offsetof(ReturnBlock, f1040_l36) == 3463 && sizeof(ReturnBlock::f1040_l36) == 11);
static_assert(offsetof(ReturnBlock, f1040_l40) == 3474 && sizeof(ReturnBlock::f1040_l40) == 11);
static_assert(offsetof(ReturnBlock, f1040_l45) == 3485 && sizeof(ReturnBlock::f1040_l45) == 11);
static_assert(offsetof(ReturnBlock, f1040_l46) == 3496 && sizeof(ReturnBlock::f1040_l46) == 11);
static_assert(offsetof(ReturnBlock, f1040_payments_no_eic) == 3507 && sizeof(ReturnBlock::f1040_payments_no_eic) == 11);
static_assert(offsetof(ReturnBlock, f1040_l53) == 3518 && sizeof(ReturnBlock::f1040_l53) == 11);
static_assert(offsetof(ReturnBlock, f1040_l61) == 3529 && sizeof(ReturnBlock::f1040_l61) == 11);
static_assert(offsetof(ReturnBlock, f1040_l62) == 3540 && sizeof(ReturnBlock::f1040_l62) == 11);
static_assert(offsetof(ReturnBlock, f1040_l37) == 3551 && sizeof(ReturnBlock::f1040_l37) == 11);
static_assert(offsetof(ReturnBlock, f1040_l38) == 3562 && sizeof(ReturnBlock::f1040_l38) == 11);
static_assert(offsetof(ReturnBlock, f1040_eic_report) == 3573 && sizeof(ReturnBlock::f1040_eic_report) == 11);
static_assert(offsetof(ReturnBlock, sa_l8) == 3584 && sizeof(ReturnBlock::sa_l8) == 11);
static_assert(offsetof(ReturnBlock, sa_l12) == 3595 && sizeof(ReturnBlock::sa_l12) == 11);
static_assert(offsetof(ReturnBlock, sa_l16) == 3606 && sizeof(ReturnBlock::sa_l16) == 11);
static_assert(offsetof(ReturnBlock, sa_l17_total) == 3617 && sizeof(ReturnBlock::sa_l17_total) == 11);
static_assert(offsetof(ReturnBlock, sa_l18_total) == 3628 && sizeof(ReturnBlock::sa_l18_total) == 11);
static_assert(offsetof(ReturnBlock, sa_l25_total) == 3639 && sizeof(ReturnBlock::sa_l25_total) == 11);
static_assert(offsetof(ReturnBlock, sa_l26) == 3650 && sizeof(ReturnBlock::sa_l26) == 11);
static_assert(offsetof(ReturnBlock, f1040_std_deduction) == 3661 && sizeof(ReturnBlock::f1040_std_deduction) == 11);
static_assert(offsetof(ReturnBlock, sb_l2) == 3672 && sizeof(ReturnBlock::sb_l2) == 11);
static_assert(offsetof(ReturnBlock, sb_l6) == 3683 && sizeof(ReturnBlock::sb_l6) == 11);
static_assert(offsetof(ReturnBlock, f1040_l34) == 3694 && sizeof(ReturnBlock::f1040_l34) == 11);
static_assert(offsetof(ReturnBlock, f1040_l6ab_count) == 3705 && sizeof(ReturnBlock::f1040_l6ab_count) == 11);
static_assert(offsetof(ReturnBlock, f1040_l6e) == 3716 && sizeof(ReturnBlock::f1040_l6e) == 11);
static_assert(offsetof(ReturnBlock, f1040_l21b) == 3727 && sizeof(ReturnBlock::f1040_l21b) == 11);
static_assert(offsetof(ReturnBlock, f1040_l25) == 3738 && sizeof(ReturnBlock::f1040_l25) == 11);
static_assert(offsetof(ReturnBlock, sb_l4) == 3749 && sizeof(ReturnBlock::sb_l4) == 11);
static_assert(offsetof(ReturnBlock, sb_l10) == 3760 && sizeof(ReturnBlock::sb_l10) == 11);
static_assert(offsetof(ReturnBlock, sb_l9) == 3771 && sizeof(ReturnBlock::sb_l9) == 11);
static_assert(offsetof(ReturnBlock, f1040_l26) == 3782 && sizeof(ReturnBlock::f1040_l26) == 11);
static_assert(offsetof(ReturnBlock, sa_l4) == 3793 && sizeof(ReturnBlock::sa_l4) == 11);
static_assert(offsetof(ReturnBlock, sa_l3) == 3804 && sizeof(ReturnBlock::sa_l3) == 11);
static_assert(offsetof(ReturnBlock, sa_l1_printed) == 3815 && sizeof(ReturnBlock::sa_l1_printed) == 11);
static_assert(offsetof(ReturnBlock, sa_l23) == 3826 && sizeof(ReturnBlock::sa_l23) == 11);
static_assert(offsetof(ReturnBlock, sa_l21) == 3837 && sizeof(ReturnBlock::sa_l21) == 11);
static_assert(offsetof(ReturnBlock, sa_l24) == 3848 && sizeof(ReturnBlock::sa_l24) == 11);
static_assert(offsetof(ReturnBlock, f1040_l33a_count) == 3859 && sizeof(ReturnBlock::f1040_l33a_count) == 11);
static_assert(offsetof(ReturnBlock, f1040_l39) == 3870 && sizeof(ReturnBlock::f1040_l39) == 11);
static_assert(offsetof(ReturnBlock, f1040_l49) == 3881 && sizeof(ReturnBlock::f1040_l49) == 11);
static_assert(offsetof(ReturnBlock, reserved_3892) == 3892 && sizeof(ReturnBlock::reserved_3892) == 11);
static_assert(offsetof(ReturnBlock, reserved_3903) == 3903 && sizeof(ReturnBlock::reserved_3903) == 11);
static_assert(offsetof(ReturnBlock, f1040_itemized_reduction) == 3914 && sizeof(ReturnBlock::f1040_itemized_reduction) == 11);
static_assert(offsetof(ReturnBlock, f1040_exemption_reduction) == 3925 && sizeof(ReturnBlock::f1040_exemption_reduction) == 11);
static_assert(offsetof(ReturnBlock, reserved_3936) == 3936 && sizeof(ReturnBlock::reserved_3936) == 11);
static_assert(offsetof(ReturnBlock, sch_d_gain_28) == 3947 && sizeof(ReturnBlock::sch_d_gain_28) == 11);
static_assert(offsetof(ReturnBlock, reserved_3958) == 3958 && sizeof(ReturnBlock::reserved_3958) == 11);
static_assert(offsetof(ReturnBlock, ws_ss_half_excess) == 3969 && sizeof(ReturnBlock::ws_ss_half_excess) == 11);
static_assert(offsetof(ReturnBlock, ws_ss_half_benefits) == 3980 && sizeof(ReturnBlock::ws_ss_half_benefits) == 11);
static_assert(offsetof(ReturnBlock, ws_ss_income_plus_half) == 3991 && sizeof(ReturnBlock::ws_ss_income_plus_half) == 11);
static_assert(offsetof(ReturnBlock, ws_ss_base) == 4002 && sizeof(ReturnBlock::ws_ss_base) == 11);
static_assert(offsetof(ReturnBlock, ws_ss_other_income) == 4013 && sizeof(ReturnBlock::ws_ss_other_income) == 11);
static_assert(offsetof(ReturnBlock, ws_seh_not_deducted) == 4024 && sizeof(ReturnBlock::ws_seh_not_deducted) == 11);
static_assert(offsetof(ReturnBlock, ira_threshold) == 4035 && sizeof(ReturnBlock::ira_threshold) == 11);
static_assert(offsetof(ReturnBlock, ira_compensation) == 4046 && sizeof(ReturnBlock::ira_compensation) == 11);
static_assert(offsetof(ReturnBlock, ira_max_you) == 4057 && sizeof(ReturnBlock::ira_max_you) == 11);
static_assert(offsetof(ReturnBlock, ira_max_spouse) == 4068 && sizeof(ReturnBlock::ira_max_spouse) == 11);
static_assert(offsetof(ReturnBlock, ira_max_spousal) == 4079 && sizeof(ReturnBlock::ira_max_spousal) == 11);
static_assert(offsetof(ReturnBlock, ira_agi) == 4090 && sizeof(ReturnBlock::ira_agi) == 11);
static_assert(offsetof(ReturnBlock, reserved_4101) == 4101 && sizeof(ReturnBlock::reserved_4101) == 11);
static_assert(offsetof(ReturnBlock, reserved_4112) == 4112 && sizeof(ReturnBlock::reserved_4112) == 11);
static_assert(offsetof(ReturnBlock, eic_l7) == 4123 && sizeof(ReturnBlock::eic_l7) == 11);
static_assert(offsetof(ReturnBlock, eic_l8) == 4134 && sizeof(ReturnBlock::eic_l8) == 11);
static_assert(offsetof(ReturnBlock, eic_l10) == 4145 && sizeof(ReturnBlock::eic_l10) == 11);
static_assert(offsetof(ReturnBlock, eic_l11) == 4156 && sizeof(ReturnBlock::eic_l11) == 11);
static_assert(offsetof(ReturnBlock, eic_l12) == 4167 && sizeof(ReturnBlock::eic_l12) == 11);
static_assert(offsetof(ReturnBlock, eic_l14) == 4178 && sizeof(ReturnBlock::eic_l14) == 11);
static_assert(offsetof(ReturnBlock, eic_l13) == 4189 && sizeof(ReturnBlock::eic_l13) == 11);
static_assert(offsetof(ReturnBlock, eic_l16) == 4200 && sizeof(ReturnBlock::eic_l16) == 11);
static_assert(offsetof(ReturnBlock, eic_l17) == 4211 && sizeof(ReturnBlock::eic_l17) == 11);
static_assert(offsetof(ReturnBlock, eic_l18) == 4222 && sizeof(ReturnBlock::eic_l18) == 11);
static_assert(offsetof(ReturnBlock, eic_l19) == 4233 && sizeof(ReturnBlock::eic_l19) == 11);
static_assert(offsetof(ReturnBlock, eic_l20) == 4244 && sizeof(ReturnBlock::eic_l20) == 11);
static_assert(offsetof(ReturnBlock, f1040_l12) == 4255 && sizeof(ReturnBlock::f1040_l12) == 11);
static_assert(offsetof(ReturnBlock, f1040_l19_printed) == 4266 && sizeof(ReturnBlock::f1040_l19_printed) == 11);
static_assert(offsetof(ReturnBlock, f1040_l47_printed) == 4277 && sizeof(ReturnBlock::f1040_l47_printed) == 11);
static_assert(offsetof(ReturnBlock, f1040_l7_printed) == 4288 && sizeof(ReturnBlock::f1040_l7_printed) == 11);

// The program's return record (static data, all zero at start).
extern ReturnBlock form_return;

// Descriptor table of the record, in offset order.
extern const SlotDesc RETURN_BLOCK_TABLE[RETURN_BLOCK_SLOTS];
extern const RecordDesc RETURN_BLOCK_DESC;
