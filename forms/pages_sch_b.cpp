// Screen pages of Schedule B.
#include "forms/subform_pages.h"

// clang-format off
const FieldDef form_sch_b_page0[] = {
    {15, 1, "SCHEDULE B (FORM 1040) INTEREST AND DIVIDEND INCOME", form_empty_text, 0, FD_B},  // [0]
    {6, 5, "_______PART I  INTEREST INCOME", form_empty_text, 0, FD_O},  // [1]
    {13, 7, "Interest income from seller-financed mortgage:", form_empty_text, 0, FD_O},  // [2]
    {13, 9, "List name of payer -", form_return.sb_l1_seller_payer, 17, FD_O},  // [3]
    {52, 9, "Amt", form_return.sb_l1_seller, 10, FD_O},  // [4]
    {13, 11, "List other interest income:", form_empty_text, 0, FD_O},  // [5]
    {8, 12, "Name", form_return.sb_l1_payer1_name, 38, FD_O},  // [6]
    {52, 12, "Amt", form_return.sb_l1_payer1, 10, FD_O},  // [7]
    {8, 14, "Name", form_return.sb_l1_payer2_name, 38, FD_O},  // [8]
    {52, 14, "Amt", form_return.sb_l1_payer2, 10, FD_O},  // [9]
    {8, 16, "Name", form_return.sb_l1_payer3_name, 38, FD_O},  // [10]
    {52, 16, "Amt", form_return.sb_l1_payer3, 10, FD_O},  // [11]
    {8, 18, "Name", form_return.sb_l1_payer4_name, 38, FD_O},  // [12]
    {52, 18, "Amt", form_return.sb_l1_payer4, 10, FD_O},  // [13]
    {8, 20, "Name", form_return.sb_l1_payer5_name, 38, FD_O},  // [14]
    {52, 20, "Amt", form_return.sb_l1_payer5, 10, FD_O},  // [15]
    {13, 22, "Enter excludable savings bond interest from 8815,", form_empty_text, 0, FD_O},  // [16]
    {13, 23, "line 14. Attach Form 8815 to Form 1040....", form_return.sb_l3, 10, FD_O},  // [17]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// Payers follow a fixed pattern: payer n has its name at element [2n], its amount at [2n + 1], and
// both on row 2n + 4. Payer 3 is therefore at [6] and [7] on row 10. The interest page starts its
// numbered payers at [6] instead of [2], so offsets do not carry over between the two tables. A
// name begins after a four-letter label at column 8 and is 38 wide, which reaches about column 50
// and nearly fills the space before "Amt" at 52. Capital gain and nontaxable distributions have
// fields of their own, apart from the payer amounts.
const FieldDef form_sch_b_page1[] = {
    {6, 3, "_______PART II DIVIDEND INCOME", form_empty_text, 0, FD_O},  // [0]
    {13, 5, "Dividend income.  List name of payer:", form_empty_text, 0, FD_O},  // [1]
    {8, 6, "Name", form_return.sb_l5_payer1_name, 38, FD_O},  // [2]
    {52, 6, "Amt", form_return.sb_l5_payer1, 10, FD_O},  // [3]
    {8, 8, "Name", form_return.sb_l5_payer2_name, 38, FD_O},  // [4]
    {52, 8, "Amt", form_return.sb_l5_payer2, 10, FD_O},  // [5]
    {8, 10, "Name", form_return.sb_l5_payer3_name, 38, FD_O},  // [6]
    {52, 10, "Amt", form_return.sb_l5_payer3, 10, FD_O},  // [7]
    {8, 12, "Name", form_return.sb_l5_payer4_name, 38, FD_O},  // [8]
    {52, 12, "Amt", form_return.sb_l5_payer4, 10, FD_O},  // [9]
    {8, 14, "Name", form_return.sb_l5_payer5_name, 38, FD_O},  // [10]
    {52, 14, "Amt", form_return.sb_l5_payer5, 10, FD_O},  // [11]
    {13, 16, "Capital gain distributions. To Sch D......", form_return.sb_l7, 10, FD_O},  // [12]
    {13, 18, "Nontaxable distributions..................", form_return.sb_l8, 10, FD_O},  // [13]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// A question has two one-character fields rather than a single flag, so an unanswered question can
// be told apart from a "no". The brackets are spread over three elements: the last caption row
// opens the YES box, the label at column 72 closes it and opens the NO box, and the label at 77
// closes that. Moving one without the others breaks the drawing. The YES and NO headings are part
// of the caption on row 8 and also serve the trust question on row 17, which works because both
// answers use columns 72 and 77. The country entry has no condition attached in this table.
const FieldDef form_sch_b_page2[] = {
    {6, 3, "_______PART III FOREIGN ACCOUNTS AND FOREIGN TRUSTS", form_empty_text, 0, FD_O},  // [0]
    {13, 6, "During 1992, did you have an interest in or a signature", form_empty_text, 0, FD_O},  // [1]
    {13, 7, "or other authority over a financial account in a foreign", form_empty_text, 0, FD_O},  // [2]
    {13, 8, "country (such as a bank account, securities account, or YES  NO", form_empty_text, 0, FD_O},  // [3]
    {13, 9, "other financial account)?...............................[", form_return.sb_l11a_yes, 1, FD_O},  // [4]
    {72, 9, "] [", form_return.sb_l11a_no, 1, FD_O},  // [5]
    {77, 9, "]", form_empty_text, 0, FD_O},  // [6]
    {13, 11, "If yes, enter the name of the foreign country:", form_empty_text, 0, FD_O},  // [7]
    {12, 12, "", form_return.sb_l11b_country, 40, FD_O},  // [8]
    {13, 14, "Were you the grantor of, or transferor to, a foreign", form_empty_text, 0, FD_O},  // [9]
    {13, 15, "trust that existed during 1992, whether or not you have", form_empty_text, 0, FD_O},  // [10]
    {13, 16, "any beneficial interest in it?  If yes, you may have to", form_empty_text, 0, FD_O},  // [11]
    {13, 17, "file 3520, 3520A, or 926................................[", form_return.sb_l12_yes, 1, FD_O},  // [12]
    {72, 17, "] [", form_return.sb_l12_no, 1, FD_O},  // [13]
    {77, 17, "]", form_empty_text, 0, FD_O},  // [14]
    FD_STATUS_LINE(form_key_help_sub),
    FD_END,
};

// clang-format on
