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
// Each slot is one row of SLOTS_ReturnBlock (name, offset, size, kind; see slot_desc.h), which
// gives the member, the check of its offset and size, and its descriptor row. The row's comment:
// what the slot holds, after its kind on the pages (in: typed in, calc: computed, shown: shown
// only). Where a page shows a slot, at which row and column and in which width, the page tables
// alone say: each of their rows names its slot.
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

// clang-format off
#define SLOTS_ReturnBlock(SLOT, ...) \
    SLOT(file_name, 0, 13, SLOT_TEXT)                       /* name of the return file */ \
    SLOT(request_code, 13, 11, SLOT_NUMBER)                 /* request to the schedules program (decimal) */ \
    SLOT(reserved_24, 24, 11, SLOT_RESERVED)                /* reserved */ \
    SLOT(resume_page, 35, 11, SLOT_NUMBER)                  /* interview page to resume (decimal) */ \
    SLOT(resume_field, 46, 11, SLOT_NUMBER)                 /* interview field to resume (decimal) */ \
    SLOT(sch_c_flag, 57, 2, SLOT_NUMBER)                    /* Schedule C print flag "1"/"0" */ \
    SLOT(reserved_59, 59, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_61, 61, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(sch_d_flag, 63, 2, SLOT_NUMBER)                    /* Schedule D print flag */ \
    SLOT(reserved_65, 65, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(sch_e_flag, 67, 2, SLOT_NUMBER)                    /* Schedule E print flag */ \
    SLOT(eic_print_flag, 69, 2, SLOT_NUMBER)                /* Schedule EIC print flag */ \
    SLOT(reserved_71, 71, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_73, 73, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_75, 75, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_77, 77, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_79, 79, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_81, 81, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_83, 83, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_85, 85, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(f2106_print_flag, 87, 2, SLOT_NUMBER)              /* Form 2106 print flag */ \
    SLOT(reserved_89, 89, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(f2441_print_flag, 91, 2, SLOT_NUMBER)              /* Form 2441 print flag */ \
    SLOT(f3903_print_flag, 93, 2, SLOT_NUMBER)              /* Form 3903 print flag */ \
    SLOT(reserved_95, 95, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_97, 97, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_99, 99, 2, SLOT_RESERVED)                 /* reserved */ \
    SLOT(reserved_101, 101, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_103, 103, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(f4684_print_flag, 105, 2, SLOT_NUMBER)             /* Form 4684 print flag */ \
    SLOT(reserved_107, 107, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_109, 109, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_111, 111, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_113, 113, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_115, 115, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_117, 117, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_119, 119, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_121, 121, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_123, 123, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_125, 125, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_127, 127, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_129, 129, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_131, 131, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_133, 133, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_135, 135, 3, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_138, 138, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_140, 140, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(reserved_142, 142, 2, SLOT_RESERVED)               /* reserved */ \
    SLOT(f1040_year_begin, 144, 7, SLOT_TEXT)               /* in: other tax year: beginning */ \
    SLOT(f1040_year_end, 151, 7, SLOT_TEXT)                 /* in: other tax year: ending (month and day) */ \
    SLOT(f1040_year_end_yy, 158, 3, SLOT_NUMBER)            /* in: other tax year: ending year (two digits after "19") */ \
    SLOT(first_name, 161, 19, SLOT_TEXT)                    /* in: first name and initial */ \
    SLOT(last_name, 180, 19, SLOT_TEXT)                     /* in: last name */ \
    SLOT(ssn, 199, 12, SLOT_TEXT)                           /* in: social security number */ \
    SLOT(f1040_spouse_first_name, 211, 19, SLOT_TEXT)       /* in: spouse's first name and initial */ \
    SLOT(f1040_spouse_last_name, 230, 19, SLOT_TEXT)        /* in: spouse's last name */ \
    SLOT(f1040_spouse_ssn, 249, 12, SLOT_TEXT)              /* in: spouse's social security number */ \
    SLOT(f1040_address, 261, 47, SLOT_TEXT)                 /* in: home address */ \
    SLOT(f1040_city, 308, 47, SLOT_TEXT)                    /* in: city, state and ZIP code */ \
    SLOT(f1040_campaign_you_yes, 355, 2, SLOT_BOX)          /* in: Presidential Election Campaign: you, YES box */ \
    SLOT(f1040_campaign_you_no, 357, 2, SLOT_BOX)           /* in: Presidential Election Campaign: you, NO box */ \
    SLOT(f1040_campaign_spouse_yes, 359, 2, SLOT_BOX)       /* in: Presidential Election Campaign: spouse, YES box */ \
    SLOT(f1040_campaign_spouse_no, 361, 2, SLOT_BOX)        /* in: Presidential Election Campaign: spouse, NO box */ \
    SLOT(filing_single, 363, 2, SLOT_BOX)                   /* in: filing status 1 box */ \
    SLOT(filing_joint, 365, 2, SLOT_BOX)                    /* in: filing status 2 box */ \
    SLOT(filing_separate, 367, 2, SLOT_BOX)                 /* in: filing status 3 box */ \
    SLOT(f1040_separate_spouse_name, 369, 20, SLOT_TEXT)    /* in: spouse's name (filing status 3) */ \
    SLOT(filing_head, 389, 2, SLOT_BOX)                     /* in: filing status 4 box */ \
    SLOT(f1040_head_child_name, 391, 20, SLOT_TEXT)         /* in: name of the qualifying child (filing status 4) */ \
    SLOT(filing_widow, 411, 2, SLOT_BOX)                    /* in: filing status 5 box */ \
    SLOT(f1040_widow_year, 413, 3, SLOT_NUMBER)             /* in: year the spouse died (filing status 5, two digits after "19") */ \
    SLOT(f1040_l6a, 416, 2, SLOT_BOX)                       /* in: line 6a box: yourself */ \
    SLOT(f1040_l6b, 418, 2, SLOT_BOX)                       /* in: line 6b box: spouse */ \
    SLOT(f1040_l6c_dep1_name, 420, 18, SLOT_TEXT)           /* in: line 6c dependent 1: name */ \
    SLOT(f1040_l6c_dep1_under1, 438, 2, SLOT_BOX)           /* in: line 6c dependent 1: box for a child under age 1 */ \
    SLOT(f1040_l6c_dep1_ssn, 440, 12, SLOT_TEXT)            /* in: line 6c dependent 1: social security number */ \
    SLOT(f1040_l6c_dep1_relation, 452, 10, SLOT_TEXT)       /* in: line 6c dependent 1: relationship */ \
    SLOT(f1040_l6c_dep1_months, 462, 3, SLOT_NUMBER)        /* in: line 6c dependent 1: months lived in the home */ \
    SLOT(f1040_l6c_dep2_name, 465, 18, SLOT_TEXT)           /* in: line 6c dependent 2: name */ \
    SLOT(f1040_l6c_dep2_under1, 483, 2, SLOT_BOX)           /* in: line 6c dependent 2: box for a child under age 1 */ \
    SLOT(f1040_l6c_dep2_ssn, 485, 12, SLOT_TEXT)            /* in: line 6c dependent 2: social security number */ \
    SLOT(f1040_l6c_dep2_relation, 497, 10, SLOT_TEXT)       /* in: line 6c dependent 2: relationship */ \
    SLOT(f1040_l6c_dep2_months, 507, 3, SLOT_NUMBER)        /* in: line 6c dependent 2: months lived in the home */ \
    SLOT(f1040_l6c_dep3_name, 510, 18, SLOT_TEXT)           /* in: line 6c dependent 3: name */ \
    SLOT(f1040_l6c_dep3_under1, 528, 2, SLOT_BOX)           /* in: line 6c dependent 3: box for a child under age 1 */ \
    SLOT(f1040_l6c_dep3_ssn, 530, 12, SLOT_TEXT)            /* in: line 6c dependent 3: social security number */ \
    SLOT(f1040_l6c_dep3_relation, 542, 10, SLOT_TEXT)       /* in: line 6c dependent 3: relationship */ \
    SLOT(f1040_l6c_dep3_months, 552, 3, SLOT_NUMBER)        /* in: line 6c dependent 3: months lived in the home */ \
    SLOT(f1040_l6c_dep4_name, 555, 18, SLOT_TEXT)           /* in: line 6c dependent 4: name */ \
    SLOT(f1040_l6c_dep4_under1, 573, 2, SLOT_BOX)           /* in: line 6c dependent 4: box for a child under age 1 */ \
    SLOT(f1040_l6c_dep4_ssn, 575, 12, SLOT_TEXT)            /* in: line 6c dependent 4: social security number */ \
    SLOT(f1040_l6c_dep4_relation, 587, 10, SLOT_TEXT)       /* in: line 6c dependent 4: relationship */ \
    SLOT(f1040_l6c_dep4_months, 597, 3, SLOT_NUMBER)        /* in: line 6c dependent 4: months lived in the home */ \
    SLOT(f1040_l6c_dep5_name, 600, 18, SLOT_TEXT)           /* in: line 6c dependent 5: name */ \
    SLOT(f1040_l6c_dep5_under1, 618, 2, SLOT_BOX)           /* in: line 6c dependent 5: box for a child under age 1 */ \
    SLOT(f1040_l6c_dep5_ssn, 620, 12, SLOT_TEXT)            /* in: line 6c dependent 5: social security number */ \
    SLOT(f1040_l6c_dep5_relation, 632, 10, SLOT_TEXT)       /* in: line 6c dependent 5: relationship */ \
    SLOT(f1040_l6c_dep5_months, 642, 3, SLOT_NUMBER)        /* in: line 6c dependent 5: months lived in the home */ \
    SLOT(f1040_l6c_dep6_name, 645, 18, SLOT_TEXT)           /* in: line 6c dependent 6: name */ \
    SLOT(f1040_l6c_dep6_under1, 663, 2, SLOT_BOX)           /* in: line 6c dependent 6: box for a child under age 1 */ \
    SLOT(f1040_l6c_dep6_ssn, 665, 12, SLOT_TEXT)            /* in: line 6c dependent 6: social security number */ \
    SLOT(f1040_l6c_dep6_relation, 677, 10, SLOT_TEXT)       /* in: line 6c dependent 6: relationship */ \
    SLOT(f1040_l6c_dep6_months, 687, 3, SLOT_NUMBER)        /* in: line 6c dependent 6: months lived in the home */ \
    SLOT(f1040_l6c_lived, 690, 3, SLOT_NUMBER)              /* in: line 6c: number of children who lived with you */ \
    SLOT(f1040_l6c_not_lived, 693, 3, SLOT_NUMBER)          /* in: line 6c: number of children who did not live with you */ \
    SLOT(f1040_l6c_other, 696, 3, SLOT_NUMBER)              /* in: line 6c: number of other dependents */ \
    SLOT(f1040_l6d, 699, 2, SLOT_BOX)                       /* in: line 6d box: child claimed under a pre-1985 agreement */ \
    SLOT(reserved_701, 701, 11, SLOT_RESERVED)              /* reserved */ \
    SLOT(f1040_l38e, 712, 11, SLOT_AMOUNT)                  /* line 38e: amount from Form 8814 */ \
    SLOT(f1040_l7, 723, 11, SLOT_AMOUNT)                    /* in: line 7: wages, salaries, tips */ \
    SLOT(f1040_l8a, 734, 11, SLOT_AMOUNT)                   /* in: line 8a: taxable interest */ \
    SLOT(f1040_l8b, 745, 11, SLOT_AMOUNT)                   /* in: line 8b: tax-exempt interest */ \
    SLOT(f1040_l9, 756, 11, SLOT_AMOUNT)                    /* in: line 9: dividend income */ \
    SLOT(f1040_l10, 767, 11, SLOT_AMOUNT)                   /* in: line 10: taxable refunds of state and local income taxes */ \
    SLOT(f1040_l11, 778, 11, SLOT_AMOUNT)                   /* in: line 11: alimony received */ \
    SLOT(f1040_l14, 789, 11, SLOT_AMOUNT)                   /* in: line 14: capital gain distributions not on line 13 */ \
    SLOT(f1040_l15, 800, 11, SLOT_AMOUNT)                   /* in: line 15: other gains or losses */ \
    SLOT(f1040_l16a, 811, 11, SLOT_AMOUNT)                  /* in: line 16a: total IRA distributions */ \
    SLOT(f1040_l16b, 822, 11, SLOT_AMOUNT)                  /* in: line 16b: taxable IRA distributions */ \
    SLOT(f1040_l17a, 833, 11, SLOT_AMOUNT)                  /* in: line 17a: total pensions and annuities */ \
    SLOT(f1040_l17b, 844, 11, SLOT_AMOUNT)                  /* in: line 17b: taxable pensions and annuities */ \
    SLOT(f1040_l20, 855, 11, SLOT_AMOUNT)                   /* in: line 20: unemployment compensation */ \
    SLOT(f1040_l21a, 866, 11, SLOT_AMOUNT)                  /* in: line 21a: social security benefits */ \
    SLOT(f1040_l22_type, 877, 10, SLOT_TEXT)                /* in: line 22: other income, type */ \
    SLOT(f1040_l22, 887, 11, SLOT_AMOUNT)                   /* in: line 22: other income, amount */ \
    SLOT(f1040_l24a, 898, 11, SLOT_AMOUNT)                  /* in: line 24a: your IRA deduction */ \
    SLOT(f1040_l24b, 909, 11, SLOT_AMOUNT)                  /* in: line 24b: spouse's IRA deduction */ \
    SLOT(f1040_l27, 920, 11, SLOT_AMOUNT)                   /* in: line 27: Keogh and self-employed SEP deduction */ \
    SLOT(f1040_l28, 931, 11, SLOT_AMOUNT)                   /* in: line 28: penalty on early withdrawal of savings */ \
    SLOT(f1040_l29_ssn, 942, 12, SLOT_TEXT)                 /* in: line 29: alimony recipient's social security number */ \
    SLOT(f1040_l29, 954, 11, SLOT_AMOUNT)                   /* in: line 29: alimony paid */ \
    SLOT(f1040_l33a_you_65, 965, 2, SLOT_BOX)               /* in: line 33a box: you are 65 or older */ \
    SLOT(f1040_l33a_you_blind, 967, 2, SLOT_BOX)            /* in: line 33a box: you are blind */ \
    SLOT(f1040_l33a_spouse_65, 969, 2, SLOT_BOX)            /* in: line 33a box: spouse is 65 or older */ \
    SLOT(f1040_l33a_spouse_blind, 971, 2, SLOT_BOX)         /* in: line 33a box: spouse is blind */ \
    SLOT(f1040_l33b, 973, 2, SLOT_BOX)                      /* in: line 33b box: someone can claim you as a dependent */ \
    SLOT(f1040_l33c, 975, 2, SLOT_BOX)                      /* in: line 33c box: spouse itemizes or dual-status alien */ \
    SLOT(f1040_l48, 977, 11, SLOT_AMOUNT)                   /* in: line 48: alternative minimum tax */ \
    SLOT(f1040_l49a, 988, 11, SLOT_AMOUNT)                  /* in: line 49a: recapture tax from Form 4255 */ \
    SLOT(f1040_l49b, 999, 11, SLOT_AMOUNT)                  /* in: line 49b: recapture tax from Form 8611 */ \
    SLOT(f1040_l49c, 1010, 11, SLOT_AMOUNT)                 /* in: line 49c: recapture tax from Form 8828 */ \
    SLOT(f1040_l50, 1021, 11, SLOT_AMOUNT)                  /* in: line 50: social security tax on unreported tips */ \
    SLOT(f1040_l51, 1032, 11, SLOT_AMOUNT)                  /* in: line 51: tax on an IRA or qualified retirement plan */ \
    SLOT(f1040_l52, 1043, 11, SLOT_AMOUNT)                  /* in: line 52: advance earned income credit payments */ \
    SLOT(f1040_l39a, 1054, 11, SLOT_AMOUNT)                 /* in: line 39a: tax from Form 4970 */ \
    SLOT(f1040_l39b, 1065, 11, SLOT_AMOUNT)                 /* in: line 39b: tax from Form 4972 */ \
    SLOT(f1040_l42, 1076, 11, SLOT_AMOUNT)                  /* in: line 42: credit for the elderly or the disabled */ \
    SLOT(f1040_l43, 1087, 11, SLOT_AMOUNT)                  /* in: line 43: foreign tax credit */ \
    SLOT(f1040_l44a, 1098, 11, SLOT_AMOUNT)                 /* in: line 44a: Form 3800 credit */ \
    SLOT(f1040_l44b, 1109, 11, SLOT_AMOUNT)                 /* in: line 44b: Form 8396 credit */ \
    SLOT(f1040_l44c, 1120, 11, SLOT_AMOUNT)                 /* in: line 44c: Form 8801 credit */ \
    SLOT(f1040_l44d, 1131, 11, SLOT_AMOUNT)                 /* in: line 44d: other credit */ \
    SLOT(f1040_l44d_form, 1142, 6, SLOT_TEXT)               /* in: line 44d: form number of the other credit */ \
    SLOT(f1040_l54, 1148, 11, SLOT_AMOUNT)                  /* in: line 54: federal income tax withheld */ \
    SLOT(f1040_l54_box, 1159, 2, SLOT_BOX)                  /* in: line 54 box: withholding from Form 1099 */ \
    SLOT(f1040_l55, 1161, 11, SLOT_AMOUNT)                  /* in: line 55: estimated tax payments and amount applied from 1991 */ \
    SLOT(f1040_l56, 1172, 11, SLOT_AMOUNT)                  /* line 56: earned income credit */ \
    SLOT(f1040_l57, 1183, 11, SLOT_AMOUNT)                  /* in: line 57: amount paid with Form 4868 */ \
    SLOT(f1040_l58, 1194, 11, SLOT_AMOUNT)                  /* in: line 58: excess social security and RRTA tax withheld */ \
    SLOT(f1040_l59, 1205, 11, SLOT_AMOUNT)                  /* in: line 59: other payments */ \
    SLOT(f1040_l59_forms, 1216, 6, SLOT_TEXT)               /* in: line 59: form numbers of the other payments */ \
    SLOT(f1040_l63, 1222, 11, SLOT_AMOUNT)                  /* in: line 63: amount applied to 1993 estimated tax */ \
    SLOT(f1040_l65, 1233, 11, SLOT_AMOUNT)                  /* in: line 65: estimated tax penalty */ \
    SLOT(f1040_occupation, 1244, 16, SLOT_TEXT)             /* in: your occupation */ \
    SLOT(f1040_spouse_occupation, 1260, 16, SLOT_TEXT)      /* in: spouse's occupation */ \
    SLOT(f1040_preparer_self_employed, 1276, 2, SLOT_BOX)   /* in: paid preparer: box for a self-employed preparer */ \
    SLOT(f1040_preparer_ssn, 1278, 12, SLOT_TEXT)           /* in: paid preparer: social security number */ \
    SLOT(f1040_preparer_name, 1290, 36, SLOT_TEXT)          /* in: paid preparer: name */ \
    SLOT(f1040_preparer_ein, 1326, 12, SLOT_TEXT)           /* in: paid preparer: employer identification number */ \
    SLOT(f1040_preparer_address, 1338, 36, SLOT_TEXT)       /* in: paid preparer: address */ \
    SLOT(f1040_preparer_zip, 1374, 6, SLOT_TEXT)            /* in: paid preparer: ZIP code */ \
    SLOT(ws_dep_disability, 1380, 11, SLOT_AMOUNT)          /* in: dependent worksheet: disability income */ \
    SLOT(ws_dep_parsonage, 1391, 11, SLOT_AMOUNT)           /* in: dependent worksheet: rental value of a parsonage */ \
    SLOT(ws_dep_meals_lodging, 1402, 11, SLOT_AMOUNT)       /* in: dependent worksheet: meals and lodging for the employer's convenience */ \
    SLOT(ws_dep_military, 1413, 11, SLOT_AMOUNT)            /* in: dependent worksheet: military quarters and subsistence allowances */ \
    SLOT(ws_ss_spouse_yes, 1424, 2, SLOT_BOX)               /* in: social security worksheet: lived with spouse, YES box */ \
    SLOT(ws_ss_spouse_no, 1426, 2, SLOT_BOX)                /* in: social security worksheet: lived with spouse, NO box */ \
    SLOT(ws_ss_sec135, 1428, 11, SLOT_AMOUNT)               /* in: social security worksheet: Section 135 exclusion */ \
    SLOT(ws_ss_sec911, 1439, 11, SLOT_AMOUNT)               /* in: social security worksheet: Section 911 exclusion */ \
    SLOT(ws_ss_sec931, 1450, 11, SLOT_AMOUNT)               /* in: social security worksheet: Section 931 exclusion */ \
    SLOT(ws_ss_sec933, 1461, 11, SLOT_AMOUNT)               /* in: social security worksheet: Section 933 exclusion */ \
    SLOT(ws_seh_premiums, 1472, 11, SLOT_AMOUNT)            /* in: self-employed health insurance premiums */ \
    SLOT(ira_under_70, 1483, 2, SLOT_TEXT)                  /* in: IRA worksheet: under 70 1/2 on December 31 ("y"/"n") */ \
    SLOT(ira_other_comp, 1485, 11, SLOT_AMOUNT)             /* in: IRA worksheet: other compensation */ \
    SLOT(ira_covered, 1496, 2, SLOT_TEXT)                   /* in: IRA worksheet: covered by a retirement plan at work ("y"/"n") */ \
    SLOT(ira_earned, 1498, 11, SLOT_AMOUNT)                 /* in: IRA worksheet: your earned income */ \
    SLOT(ira_spouse_earned, 1509, 11, SLOT_AMOUNT)          /* in: IRA worksheet: spouse's earned income */ \
    SLOT(sch_d_long_gain, 1520, 11, SLOT_AMOUNT)            /* Schedule D long-term gain (from annex) */ \
    SLOT(sa_l1, 1531, 11, SLOT_AMOUNT)                      /* in: Schedule A line 1: medical and dental expenses */ \
    SLOT(sa_l5, 1542, 11, SLOT_AMOUNT)                      /* in: Schedule A line 5: state and local income taxes */ \
    SLOT(sa_l6, 1553, 11, SLOT_AMOUNT)                      /* in: Schedule A line 6: real estate taxes */ \
    SLOT(sa_l7_type, 1564, 23, SLOT_TEXT)                   /* in: Schedule A line 7: other taxes, name */ \
    SLOT(sa_l7, 1587, 11, SLOT_AMOUNT)                      /* in: Schedule A line 7: other taxes, amount */ \
    SLOT(sa_l9a, 1598, 11, SLOT_AMOUNT)                     /* in: Schedule A line 9a: home mortgage interest on Form 1098 */ \
    SLOT(sa_l9b_payee, 1609, 37, SLOT_TEXT)                 /* in: Schedule A line 9b: name and address of the individual paid */ \
    SLOT(sa_l9b, 1646, 11, SLOT_AMOUNT)                     /* in: Schedule A line 9b: other home mortgage interest */ \
    SLOT(sa_l10, 1657, 11, SLOT_AMOUNT)                     /* in: Schedule A line 10: points not on Form 1098 */ \
    SLOT(sa_l11, 1668, 11, SLOT_AMOUNT)                     /* in: Schedule A line 11: investment interest */ \
    SLOT(sa_l13, 1679, 11, SLOT_AMOUNT)                     /* in: Schedule A line 13: gifts by cash or check */ \
    SLOT(sa_l14, 1690, 11, SLOT_AMOUNT)                     /* in: Schedule A line 14: other gifts */ \
    SLOT(sa_l15, 1701, 11, SLOT_AMOUNT)                     /* in: Schedule A line 15: carryover from the prior year */ \
    SLOT(sa_l17, 1712, 11, SLOT_AMOUNT)                     /* calc: Schedule A line 17: casualty or theft losses */ \
    SLOT(sa_l18, 1723, 11, SLOT_AMOUNT)                     /* calc: Schedule A line 18: moving expenses */ \
    SLOT(sa_l19, 1734, 11, SLOT_AMOUNT)                     /* in: Schedule A line 19: unreimbursed employee expenses */ \
    SLOT(sa_l20_row1_type, 1745, 37, SLOT_TEXT)             /* in: Schedule A line 20 row 1: type */ \
    SLOT(sa_l20_row1, 1782, 11, SLOT_AMOUNT)                /* in: Schedule A line 20 row 1: amount */ \
    SLOT(sa_l20_row2_type, 1793, 37, SLOT_TEXT)             /* calc: Schedule A line 20 row 2: type */ \
    SLOT(sa_l20_row2, 1830, 11, SLOT_AMOUNT)                /* calc: Schedule A line 20 row 2: amount */ \
    SLOT(sa_l20_row3_type, 1841, 37, SLOT_TEXT)             /* Schedule A line 20 row 3: type */ \
    SLOT(sa_l20_row3, 1878, 11, SLOT_AMOUNT)                /* Schedule A line 20 row 3: amount */ \
    SLOT(sa_l25_gambling, 1889, 11, SLOT_AMOUNT)            /* in: Schedule A line 25: gambling losses */ \
    SLOT(sa_l25_other_type, 1900, 34, SLOT_TEXT)            /* in: Schedule A line 25: other, type */ \
    SLOT(sa_l25_other, 1934, 11, SLOT_AMOUNT)               /* in: Schedule A line 25: other, amount */ \
    SLOT(sb_l1_seller_payer, 1945, 19, SLOT_TEXT)           /* in: Schedule B line 1: payer of seller-financed mortgage interest */ \
    SLOT(sb_l1_seller, 1964, 11, SLOT_AMOUNT)               /* in: Schedule B line 1: seller-financed mortgage interest */ \
    SLOT(sb_l1_payer1_name, 1975, 51, SLOT_TEXT)            /* in: Schedule B line 1: payer 1, name */ \
    SLOT(sb_l1_payer1, 2026, 11, SLOT_AMOUNT)               /* in: Schedule B line 1: payer 1, interest */ \
    SLOT(sb_l1_payer2_name, 2037, 51, SLOT_TEXT)            /* in: Schedule B line 1: payer 2, name */ \
    SLOT(sb_l1_payer2, 2088, 11, SLOT_AMOUNT)               /* in: Schedule B line 1: payer 2, interest */ \
    SLOT(sb_l1_payer3_name, 2099, 51, SLOT_TEXT)            /* in: Schedule B line 1: payer 3, name */ \
    SLOT(sb_l1_payer3, 2150, 11, SLOT_AMOUNT)               /* in: Schedule B line 1: payer 3, interest */ \
    SLOT(sb_l1_payer4_name, 2161, 51, SLOT_TEXT)            /* in: Schedule B line 1: payer 4, name */ \
    SLOT(sb_l1_payer4, 2212, 11, SLOT_AMOUNT)               /* in: Schedule B line 1: payer 4, interest */ \
    SLOT(sb_l1_payer5_name, 2223, 51, SLOT_TEXT)            /* in: Schedule B line 1: payer 5, name */ \
    SLOT(sb_l1_payer5, 2274, 11, SLOT_AMOUNT)               /* in: Schedule B line 1: payer 5, interest */ \
    SLOT(sb_l3, 2285, 11, SLOT_AMOUNT)                      /* in: Schedule B line 3: excludable savings bond interest */ \
    SLOT(sb_l5_payer1_name, 2296, 51, SLOT_TEXT)            /* in: Schedule B line 5: payer 1, name */ \
    SLOT(sb_l5_payer1, 2347, 11, SLOT_AMOUNT)               /* in: Schedule B line 5: payer 1, dividends */ \
    SLOT(sb_l5_payer2_name, 2358, 51, SLOT_TEXT)            /* in: Schedule B line 5: payer 2, name */ \
    SLOT(sb_l5_payer2, 2409, 11, SLOT_AMOUNT)               /* in: Schedule B line 5: payer 2, dividends */ \
    SLOT(sb_l5_payer3_name, 2420, 51, SLOT_TEXT)            /* in: Schedule B line 5: payer 3, name */ \
    SLOT(sb_l5_payer3, 2471, 11, SLOT_AMOUNT)               /* in: Schedule B line 5: payer 3, dividends */ \
    SLOT(sb_l5_payer4_name, 2482, 51, SLOT_TEXT)            /* in: Schedule B line 5: payer 4, name */ \
    SLOT(sb_l5_payer4, 2533, 11, SLOT_AMOUNT)               /* in: Schedule B line 5: payer 4, dividends */ \
    SLOT(sb_l5_payer5_name, 2544, 51, SLOT_TEXT)            /* in: Schedule B line 5: payer 5, name */ \
    SLOT(sb_l5_payer5, 2595, 11, SLOT_AMOUNT)               /* in: Schedule B line 5: payer 5, dividends */ \
    SLOT(sb_l7, 2606, 11, SLOT_AMOUNT)                      /* in: Schedule B line 7: capital gain distributions */ \
    SLOT(sb_l8, 2617, 11, SLOT_AMOUNT)                      /* in: Schedule B line 8: nontaxable distributions */ \
    SLOT(sb_l11a_yes, 2628, 2, SLOT_BOX)                    /* in: Schedule B line 11a: YES box */ \
    SLOT(sb_l11a_no, 2630, 2, SLOT_BOX)                     /* in: Schedule B line 11a: NO box */ \
    SLOT(sb_l11b_country, 2632, 41, SLOT_TEXT)              /* in: Schedule B line 11b: name of the foreign country */ \
    SLOT(sb_l12_yes, 2673, 2, SLOT_BOX)                     /* in: Schedule B line 12: YES box */ \
    SLOT(sb_l12_no, 2675, 2, SLOT_BOX)                      /* in: Schedule B line 12: NO box */ \
    SLOT(eic_name, 2677, 38, SLOT_TEXT)                     /* in: Schedule EIC: name as on Form 1040 */ \
    SLOT(eic_ssn, 2715, 12, SLOT_TEXT)                      /* in: Schedule EIC: social security number */ \
    SLOT(eic_l1_child1_name1, 2727, 20, SLOT_TEXT)          /* in: Schedule EIC line 1 child 1: name, first line */ \
    SLOT(eic_l1_child1_name2, 2747, 20, SLOT_TEXT)          /* in: Schedule EIC line 1 child 1: name, second line */ \
    SLOT(eic_l1_child1_birth_year, 2767, 5, SLOT_NUMBER)    /* in: Schedule EIC line 1 child 1: year of birth */ \
    SLOT(eic_l1_child1_student, 2772, 2, SLOT_BOX)          /* in: Schedule EIC line 1 child 1: box (c), student under 24 */ \
    SLOT(eic_l1_child1_disabled, 2774, 2, SLOT_BOX)         /* in: Schedule EIC line 1 child 1: box (d), disabled */ \
    SLOT(eic_l1_child1_ssn, 2776, 12, SLOT_TEXT)            /* in: Schedule EIC line 1 child 1: social security number */ \
    SLOT(eic_l1_child1_relation, 2788, 9, SLOT_TEXT)        /* in: Schedule EIC line 1 child 1: relationship */ \
    SLOT(eic_l1_child1_months, 2797, 3, SLOT_NUMBER)        /* in: Schedule EIC line 1 child 1: months lived with you in the U.S. */ \
    SLOT(eic_l1_child2_name1, 2800, 20, SLOT_TEXT)          /* in: Schedule EIC line 1 child 2: name, first line */ \
    SLOT(eic_l1_child2_name2, 2820, 20, SLOT_TEXT)          /* in: Schedule EIC line 1 child 2: name, second line */ \
    SLOT(eic_l1_child2_birth_year, 2840, 5, SLOT_NUMBER)    /* in: Schedule EIC line 1 child 2: year of birth */ \
    SLOT(eic_l1_child2_student, 2845, 2, SLOT_BOX)          /* in: Schedule EIC line 1 child 2: box (c), student under 24 */ \
    SLOT(eic_l1_child2_disabled, 2847, 2, SLOT_BOX)         /* in: Schedule EIC line 1 child 2: box (d), disabled */ \
    SLOT(eic_l1_child2_ssn, 2849, 12, SLOT_TEXT)            /* in: Schedule EIC line 1 child 2: social security number */ \
    SLOT(eic_l1_child2_relation, 2861, 9, SLOT_TEXT)        /* in: Schedule EIC line 1 child 2: relationship */ \
    SLOT(eic_l1_child2_months, 2870, 3, SLOT_NUMBER)        /* in: Schedule EIC line 1 child 2: months lived with you in the U.S. */ \
    SLOT(eic_child_care_box, 2873, 2, SLOT_BOX)             /* in: Schedule EIC box: child care credit taken for a child born in 1992 */ \
    SLOT(eic_l2_type, 2875, 56, SLOT_TEXT)                  /* in: Schedule EIC lines 2 and 5: type of nontaxable earned income */ \
    SLOT(eic_l2, 2931, 11, SLOT_AMOUNT)                     /* in: Schedule EIC lines 2 and 5: nontaxable earned income */ \
    SLOT(reserved_2942, 2942, 56, SLOT_RESERVED)            /* reserved */ \
    SLOT(eic_l3, 2998, 11, SLOT_AMOUNT)                     /* in: Schedule EIC lines 3 and 15: health insurance paid for a qualifying child */ \
    SLOT(eic_l4, 3009, 11, SLOT_AMOUNT)                     /* calc: Schedule EIC line 4: wages */ \
    SLOT(eic_l6, 3020, 11, SLOT_AMOUNT)                     /* in: Schedule EIC line 6: self-employment earnings */ \
    SLOT(sch_c_net_profit, 3031, 11, SLOT_AMOUNT)           /* Schedule C net profit (from annex) */ \
    SLOT(sch_c_sec179_total, 3042, 11, SLOT_AMOUNT)         /* Section 179 expense total */ \
    SLOT(reserved_3053, 3053, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(reserved_3064, 3064, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(reserved_3075, 3075, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(reserved_3086, 3086, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(sch_d_net_gain, 3097, 11, SLOT_AMOUNT)             /* calc: line 13: Schedule D net gain (from annex) */ \
    SLOT(sch_d_l26, 3108, 11, SLOT_AMOUNT)                  /* Schedule D figure (Schedule D part, offset 2008) */ \
    SLOT(f4684_st_text, 3119, 12, SLOT_TEXT)                /* Form 4684 short-term row text for Schedule D */ \
    SLOT(f4684_st_amount, 3131, 11, SLOT_AMOUNT)            /* Form 4684 short-term gain */ \
    SLOT(f4684_lt_text, 3142, 12, SLOT_TEXT)                /* Form 4684 long-term row text for Schedule D */ \
    SLOT(f4684_lt_amount, 3154, 11, SLOT_AMOUNT)            /* Form 4684 long-term gain */ \
    SLOT(sch_e_net_income, 3165, 11, SLOT_AMOUNT)           /* calc: line 18: Schedule E net income (from annex) */ \
    SLOT(reserved_3176, 3176, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(sch_e_l3_total, 3187, 11, SLOT_AMOUNT)             /* Schedule E figure (Schedule E part, offset 1900) */ \
    SLOT(reserved_3198, 3198, 38, SLOT_RESERVED)            /* reserved */ \
    SLOT(f1040_l19, 3236, 11, SLOT_AMOUNT)                  /* in: line 19: farm income or loss */ \
    SLOT(reserved_3247, 3247, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(f1040_l47, 3258, 11, SLOT_AMOUNT)                  /* in: line 47: self-employment tax */ \
    SLOT(reserved_3269, 3269, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(reserved_3280, 3280, 4, SLOT_RESERVED)             /* reserved */ \
    SLOT(f1040_text_600, 3284, 4, SLOT_TEXT)                /* the text "600" */ \
    SLOT(reserved_3288, 3288, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(reserved_3299, 3299, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(wages_from_2441, 3310, 11, SLOT_AMOUNT)            /* shown: line 7 addition from Form 2441 line 26 */ \
    SLOT(f1040_l41, 3321, 11, SLOT_AMOUNT)                  /* calc: line 41: child and dependent care credit */ \
    SLOT(wages_from_2106, 3332, 11, SLOT_AMOUNT)            /* shown: line 7 addition from Form 2106 */ \
    SLOT(f1040_l39a_box, 3343, 2, SLOT_BOX)                 /* line 39a box: Form 4970 */ \
    SLOT(f1040_l39b_box, 3345, 2, SLOT_BOX)                 /* line 39b box: Form 4972 */ \
    SLOT(f1040_l44a_box, 3347, 2, SLOT_BOX)                 /* line 44a box: Form 3800 */ \
    SLOT(f1040_l44b_box, 3349, 2, SLOT_BOX)                 /* line 44b box: Form 8396 */ \
    SLOT(f1040_l44c_box, 3351, 2, SLOT_BOX)                 /* line 44c box: Form 8801 */ \
    SLOT(f1040_l44d_box, 3353, 2, SLOT_BOX)                 /* line 44d box: other form */ \
    SLOT(f1040_l49a_box, 3355, 2, SLOT_BOX)                 /* line 49a box: Form 4255 */ \
    SLOT(f1040_l49b_box, 3357, 2, SLOT_BOX)                 /* line 49b box: Form 8611 */ \
    SLOT(f1040_l49c_box, 3359, 2, SLOT_BOX)                 /* line 49c box: Form 8828 */ \
    SLOT(f1040_l59a_box, 3361, 2, SLOT_BOX)                 /* line 59a box: Form 2439 */ \
    SLOT(f1040_l59b_box, 3363, 2, SLOT_BOX)                 /* line 59b box: Form 4136 */ \
    SLOT(f1040_l38a_box, 3365, 2, SLOT_BOX)                 /* line 38a box: Tax Table */ \
    SLOT(f1040_l38b_box, 3367, 2, SLOT_BOX)                 /* line 38b box: Tax Rate Schedules */ \
    SLOT(f1040_l38c_box, 3369, 2, SLOT_BOX)                 /* line 38c box: Schedule D */ \
    SLOT(f1040_l38d_box, 3371, 2, SLOT_BOX)                 /* line 38d box: Form 8615 */ \
    SLOT(f1040_l34_box, 3373, 2, SLOT_BOX)                  /* line 34 box: itemized deductions */ \
    SLOT(f1040_l60, 3375, 11, SLOT_AMOUNT)                  /* line 60: total payments */ \
    SLOT(f1040_l44, 3386, 11, SLOT_AMOUNT)                  /* line 44: other credits */ \
    SLOT(f1040_l64, 3397, 11, SLOT_AMOUNT)                  /* calc: line 64: amount you owe */ \
    SLOT(f1040_l30, 3408, 11, SLOT_AMOUNT)                  /* line 30: total adjustments */ \
    SLOT(f1040_l8b_net, 3419, 11, SLOT_AMOUNT)              /* tax-exempt interest (line 8b, not below 0) */ \
    SLOT(f1040_l23, 3430, 11, SLOT_AMOUNT)                  /* line 23: total income */ \
    SLOT(agi, 3441, 11, SLOT_AMOUNT)                        /* calc: lines 31/32: adjusted gross income */ \
    SLOT(f1040_l35, 3452, 11, SLOT_AMOUNT)                  /* line 35: line 32 less line 34 */ \
    SLOT(f1040_l36, 3463, 11, SLOT_AMOUNT)                  /* line 36: exemption amount */ \
    SLOT(f1040_l40, 3474, 11, SLOT_AMOUNT)                  /* line 40: tax before credits */ \
    SLOT(f1040_l45, 3485, 11, SLOT_AMOUNT)                  /* line 45: total credits */ \
    SLOT(f1040_l46, 3496, 11, SLOT_AMOUNT)                  /* line 46: tax after credits */ \
    SLOT(f1040_payments_no_eic, 3507, 11, SLOT_AMOUNT)      /* payments without the earned income credit */ \
    SLOT(f1040_l53, 3518, 11, SLOT_AMOUNT)                  /* line 53: total tax */ \
    SLOT(f1040_l61, 3529, 11, SLOT_AMOUNT)                  /* line 61: amount overpaid */ \
    SLOT(f1040_l62, 3540, 11, SLOT_AMOUNT)                  /* calc: line 62: amount refunded */ \
    SLOT(f1040_l37, 3551, 11, SLOT_AMOUNT)                  /* line 37: taxable income */ \
    SLOT(f1040_l38, 3562, 11, SLOT_AMOUNT)                  /* line 38: tax */ \
    SLOT(f1040_eic_report, 3573, 11, SLOT_AMOUNT)           /* earned income credit */ \
    SLOT(sa_l8, 3584, 11, SLOT_AMOUNT)                      /* Schedule A line 8: taxes */ \
    SLOT(sa_l12, 3595, 11, SLOT_AMOUNT)                     /* Schedule A line 12: interest */ \
    SLOT(sa_l16, 3606, 11, SLOT_AMOUNT)                     /* Schedule A line 16: gifts to charity */ \
    SLOT(sa_l17_total, 3617, 11, SLOT_AMOUNT)               /* Schedule A line 17: casualty and theft losses */ \
    SLOT(sa_l18_total, 3628, 11, SLOT_AMOUNT)               /* Schedule A line 18: moving expenses */ \
    SLOT(sa_l25_total, 3639, 11, SLOT_AMOUNT)               /* Schedule A line 25: other miscellaneous deductions */ \
    SLOT(sa_l26, 3650, 11, SLOT_AMOUNT)                     /* Schedule A line 26: total itemized deductions */ \
    SLOT(f1040_std_deduction, 3661, 11, SLOT_AMOUNT)        /* standard deduction */ \
    SLOT(sb_l2, 3672, 11, SLOT_AMOUNT)                      /* Schedule B line 2: total interest */ \
    SLOT(sb_l6, 3683, 11, SLOT_AMOUNT)                      /* Schedule B line 6: total dividends */ \
    SLOT(f1040_l34, 3694, 11, SLOT_AMOUNT)                  /* line 34: deduction */ \
    SLOT(f1040_l6ab_count, 3705, 11, SLOT_NUMBER)           /* line 6a and 6b: number of boxes marked */ \
    SLOT(f1040_l6e, 3716, 11, SLOT_NUMBER)                  /* line 6e: total number of exemptions */ \
    SLOT(f1040_l21b, 3727, 11, SLOT_AMOUNT)                 /* line 21b: taxable social security benefits */ \
    SLOT(f1040_l25, 3738, 11, SLOT_AMOUNT)                  /* line 25: one-half of self-employment tax */ \
    SLOT(sb_l4, 3749, 11, SLOT_AMOUNT)                      /* Schedule B line 4: taxable interest */ \
    SLOT(sb_l10, 3760, 11, SLOT_AMOUNT)                     /* Schedule B line 10: dividends */ \
    SLOT(sb_l9, 3771, 11, SLOT_AMOUNT)                      /* Schedule B line 9: lines 7 and 8 */ \
    SLOT(f1040_l26, 3782, 11, SLOT_AMOUNT)                  /* line 26: self-employed health insurance deduction */ \
    SLOT(sa_l4, 3793, 11, SLOT_AMOUNT)                      /* Schedule A line 4: allowable medical */ \
    SLOT(sa_l3, 3804, 11, SLOT_AMOUNT)                      /* Schedule A line 3: 7.5% of line 2 */ \
    SLOT(sa_l1_printed, 3815, 11, SLOT_AMOUNT)              /* Schedule A line 1 as printed (medical with the health insurance remainder) */ \
    SLOT(sa_l23, 3826, 11, SLOT_AMOUNT)                     /* Schedule A line 23: 2% of line 22 */ \
    SLOT(sa_l21, 3837, 11, SLOT_AMOUNT)                     /* Schedule A line 21: lines 19 and 20 */ \
    SLOT(sa_l24, 3848, 11, SLOT_AMOUNT)                     /* Schedule A line 24: allowable job expenses */ \
    SLOT(f1040_l33a_count, 3859, 11, SLOT_NUMBER)           /* line 33a: number of boxes marked */ \
    SLOT(f1040_l39, 3870, 11, SLOT_AMOUNT)                  /* line 39: additional taxes */ \
    SLOT(f1040_l49, 3881, 11, SLOT_AMOUNT)                  /* line 49: recapture taxes */ \
    SLOT(reserved_3892, 3892, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(reserved_3903, 3903, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(f1040_itemized_reduction, 3914, 11, SLOT_AMOUNT)   /* itemized deductions: reduction for high income */ \
    SLOT(f1040_exemption_reduction, 3925, 11, SLOT_AMOUNT)  /* exemptions: reduction for high income */ \
    SLOT(reserved_3936, 3936, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(sch_d_gain_28, 3947, 11, SLOT_AMOUNT)              /* capital gain amount taxed at 28% */ \
    SLOT(reserved_3958, 3958, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(ws_ss_half_excess, 3969, 11, SLOT_AMOUNT)          /* social security worksheet: one-half of the excess over the base amount */ \
    SLOT(ws_ss_half_benefits, 3980, 11, SLOT_AMOUNT)        /* social security worksheet: one-half of the benefits */ \
    SLOT(ws_ss_income_plus_half, 3991, 11, SLOT_AMOUNT)     /* social security worksheet: other income plus one-half of the benefits */ \
    SLOT(ws_ss_base, 4002, 11, SLOT_AMOUNT)                 /* social security worksheet: base amount */ \
    SLOT(ws_ss_other_income, 4013, 11, SLOT_AMOUNT)         /* social security worksheet: other income counted */ \
    SLOT(ws_seh_not_deducted, 4024, 11, SLOT_AMOUNT)        /* self-employed health insurance not deducted on line 26 */ \
    SLOT(ira_threshold, 4035, 11, SLOT_AMOUNT)              /* IRA worksheet: phase-out threshold */ \
    SLOT(ira_compensation, 4046, 11, SLOT_AMOUNT)           /* calc: IRA worksheet: your compensation from the return */ \
    SLOT(ira_max_you, 4057, 11, SLOT_AMOUNT)                /* calc: IRA worksheet: your maximum deductible contribution */ \
    SLOT(ira_max_spouse, 4068, 11, SLOT_AMOUNT)             /* calc: IRA worksheet: spouse's maximum deductible contribution */ \
    SLOT(ira_max_spousal, 4079, 11, SLOT_AMOUNT)            /* calc: IRA worksheet: spousal IRA maximum deductible contribution */ \
    SLOT(ira_agi, 4090, 11, SLOT_AMOUNT)                    /* IRA worksheet: adjusted gross income used for the phase-out */ \
    SLOT(reserved_4101, 4101, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(reserved_4112, 4112, 11, SLOT_RESERVED)            /* reserved */ \
    SLOT(eic_l7, 4123, 11, SLOT_AMOUNT)                     /* calc: Schedule EIC line 7: earned income */ \
    SLOT(eic_l8, 4134, 11, SLOT_AMOUNT)                     /* calc: Schedule EIC line 8: Table A credit on line 7 */ \
    SLOT(eic_l10, 4145, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 10: Table A credit on line 9 */ \
    SLOT(eic_l11, 4156, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 11: basic credit */ \
    SLOT(eic_l12, 4167, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 12: Table B credit on line 7 */ \
    SLOT(eic_l14, 4178, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 14: smaller of lines 12 and 13 */ \
    SLOT(eic_l13, 4189, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 13: Table B credit on line 9 */ \
    SLOT(eic_l16, 4200, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 16: health insurance credit */ \
    SLOT(eic_l17, 4211, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 17: Table C credit on line 7 */ \
    SLOT(eic_l18, 4222, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 18: Table C credit on line 9 */ \
    SLOT(eic_l19, 4233, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 19: extra credit for a child born in 1992 */ \
    SLOT(eic_l20, 4244, 11, SLOT_AMOUNT)                    /* calc: Schedule EIC line 20: total earned income credit */ \
    SLOT(f1040_l12, 4255, 11, SLOT_AMOUNT)                  /* calc: line 12: business income or loss */ \
    SLOT(f1040_l19_printed, 4266, 11, SLOT_AMOUNT)          /* line 19: farm income or loss as printed */ \
    SLOT(f1040_l47_printed, 4277, 11, SLOT_AMOUNT)          /* line 47: self-employment tax as printed */ \
    SLOT(f1040_l7_printed, 4288, 11, SLOT_AMOUNT)           /* line 7: wages with the additions from Forms 2441 and 2106 */
// clang-format on
struct ReturnBlock {
  SLOT_LIST(SLOTS_ReturnBlock, SLOT_MEMBER, )
};
static_assert(sizeof(ReturnBlock) == RETURN_BLOCK_SIZE);
SLOT_CHECKS(ReturnBlock, SLOTS_ReturnBlock)

// The program's return record (static data, all zero at start).
extern ReturnBlock form_return;

// Descriptor table of the record, in offset order.
inline constexpr std::size_t RETURN_BLOCK_ROWS = RETURN_BLOCK_SLOTS;  // no unused runs
extern const SlotDesc RETURN_BLOCK_TABLE[RETURN_BLOCK_ROWS];
extern const RecordDesc RETURN_BLOCK_DESC;
