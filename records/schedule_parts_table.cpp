// Descriptor tables of the schedule parts.
#include "records/schedule_parts.h"

// Defines one global record for each of three schedule parts and describes its bytes through a
// table of rows, each giving a member and a slot kind. Each table is checked at compile time for
// contiguity and slot count, then published through a RecordDesc that bundles a name, the table,
// its row count and the record size. Code holding a descriptor can therefore walk a record without
// knowing its struct. For parts D and E a further run of assertions pins the byte offset of each
// array element, so a layout change stops the build. Struct, table, size constants and pinned
// offsets must change together.
SchPartC sch_c_data;
// This object has static storage duration, so its bytes are zero before any dynamic initialisation
// runs. There is a single instance with external linkage, shared by whatever code refers to it.
// Handling two part D records at once needs separate storage, because filling this one again
// replaces what it held.
SchPartD sch_d_data;
// The largest of the three records: its last pinned element begins at byte 5320, against 1843 for
// the last pinned one in part D. It holds one main section and three repeated groups inline, so
// copying the struct copies the groups too and no separate allocation is involved.
SchPartE sch_e_data;

// Rows follow storage order, not numeric order of the member names: sc_l21 comes between sc_l8 and
// sc_l9, and sc_l3 comes after sc_l40. Sorting them for readability would break the contiguous run
// asserted below. The list has 79 entries, and unused_511 needs one as well, since its bytes are
// part of the record even though its kind is SLOT_UNUSED. More entries than SCH_PART_C_ROWS fail
// to compile, but fewer are legal C++ and leave value-initialised rows at the tail, so the
// constant must move with the list.
constexpr SlotDesc SCH_PART_C_TABLE[SCH_PART_C_ROWS] = {
    RECORD_SLOT(SchPartC, sc_a_business, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_b_code, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_c_name, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_d_ein, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_e_address, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_l27a_desc1, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_l27a_desc2, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_l27a_desc3, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_l27a_desc4, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_first_name, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_last_name, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_ssn, SLOT_TEXT),
    RECORD_SLOT(SchPartC, sc_f_cash, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_f_accrual, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_f_other, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_g_cost, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_g_lower, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_j_yes, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_j_no, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_k_months, SLOT_NUMBER),
    RECORD_SLOT(SchPartC, sc_g_na, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_h_yes, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_h_no, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_i_yes, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_i_no, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_l_first, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_g_other, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_l32a, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_l32b, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_l1_statutory, SLOT_BOX),
    RECORD_SLOT(SchPartC, sc_l1, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l2, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l6, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l8, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l21, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l9, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l22, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l23, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l10, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l11, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l24a, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l12, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l13, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l24b, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l14, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l15, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l25, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l16a, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l26, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l16b, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, unused_511, SLOT_UNUSED),
    RECORD_SLOT(SchPartC, sc_l19, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l17, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l18, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l27a_amount1, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l27a_amount2, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l27a_amount3, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l27a_amount4, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l20a, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l20b, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l30, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l33, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l34, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l35, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l36, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l37, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l39, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l38, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l40, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l3, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l5, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l7, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l24c, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l24d, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l27b, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l28, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l29, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_l31, SLOT_AMOUNT),
    RECORD_SLOT(SchPartC, sc_cash_expenditures, SLOT_AMOUNT),
};
// Evaluated by the compiler, so it costs nothing at run time and a failure stops the build. It
// receives the table, the row count and the record size, which lets the rows be compared with the
// whole struct and not just with each other. When a member is added, resized or moved, the struct,
// the row and SCH_PART_C_SIZE have to agree before this holds again.
static_assert(slot_table_contiguous(SCH_PART_C_TABLE, SCH_PART_C_ROWS, SCH_PART_C_SIZE));
// The slot total is held in a constant of its own, apart from the row count used for the array
// bound. Adding or removing a member can therefore mean updating SCH_PART_C_ROWS, SCH_PART_C_SLOTS
// and SCH_PART_C_SIZE. Changing only the array bound doesn't satisfy this check if the computed
// slot total has moved.
static_assert(slot_table_slots(SCH_PART_C_TABLE, SCH_PART_C_ROWS) == SCH_PART_C_SLOTS);
// The initialiser is positional: name, table, row count, byte size. The last two are both plain
// counts, so keep their order when copying this line for another record. The table decays to a
// pointer here, which stays valid for the whole run because a namespace-scope array is never
// destroyed before program exit. Part C has no array members, so unlike D and E no pinned offsets
// follow.
const RecordDesc SCH_PART_C_DESC = {"SchPartC", SCH_PART_C_TABLE, SCH_PART_C_ROWS, SCH_PART_C_SIZE};

// Array members are spelled out element by element, because a row describes one slot and not a
// whole array. Each transaction element takes five rows in the order kind, acquired, sold, price,
// basis, so the seven elements of sd_l1a need 35 rows. The matching loss and gain values are not
// part of those elements; they have their own arrays much later in the table. The list has 205
// entries in all, and sd_l48 is the only one of kind SLOT_NUMBER.
constexpr SlotDesc SCH_PART_D_TABLE[SCH_PART_D_ROWS] = {
    RECORD_SLOT(SchPartD, sd_l15, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_name, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_ssn, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l46_box, SLOT_BOX),
    RECORD_SLOT(SchPartD, sd_l51_type, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l50_type, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1a[0].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1a[0].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[0].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[0].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[0].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[1].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1a[1].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[1].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[1].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[1].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[2].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1a[2].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[2].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[2].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[2].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[3].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1a[3].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[3].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[3].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[3].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[4].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1a[4].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[4].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[4].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[4].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[5].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1a[5].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[5].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[5].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[5].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[6].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1a[6].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[6].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1a[6].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a[6].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[0].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9a[0].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[0].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[0].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[0].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[1].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9a[1].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[1].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[1].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[1].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[2].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9a[2].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[2].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[2].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[2].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[3].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9a[3].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[3].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[3].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[3].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[4].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9a[4].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[4].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[4].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[4].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[5].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9a[5].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[5].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[5].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[5].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[6].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9a[6].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[6].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9a[6].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a[6].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d[0].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1d[0].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1d[0].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1d[0].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d[0].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d[1].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1d[1].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1d[1].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1d[1].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d[1].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d_4684.kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l1d_4684.acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1d_4684.sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l1d_4684.price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d_4684.basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d[0].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9d[0].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9d[0].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9d[0].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d[0].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d[1].kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9d[1].acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9d[1].sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9d[1].price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d[1].basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d_4684.kind, SLOT_TEXT),
    RECORD_SLOT(SchPartD, sd_l9d_4684.acquired, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9d_4684.sold, SLOT_DATE),
    RECORD_SLOT(SchPartD, sd_l9d_4684.price, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d_4684.basis, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l2, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l3, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l4_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l4_gain, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l5_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l5_gain, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l10, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l11, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l12_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l12_gain, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l13_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l13_gain, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l6, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l16, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l14, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l47, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l48, SLOT_NUMBER),
    RECORD_SLOT(SchPartD, sd_l50, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l51, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l21, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l30, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l49, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l20, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_loss[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_loss[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_loss[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_loss[3], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_loss[4], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_loss[5], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_loss[6], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_gain[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_gain[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_gain[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_gain[3], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_gain[4], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_gain[5], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1a_gain[6], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_loss[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_loss[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_loss[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_loss[3], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_loss[4], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_loss[5], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_loss[6], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_gain[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_gain[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_gain[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_gain[3], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_gain[4], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_gain[5], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9a_gain[6], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d_loss[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d_loss[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d_4684_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d_gain[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d_gain[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1d_4684_gain, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d_loss[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d_loss[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d_4684_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d_gain[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d_gain[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9d_4684_gain, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1c, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9c, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l7_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l17_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l7_gain, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l17_gain, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l8, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l18, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l19, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l22, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l23, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l24, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l25, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l26, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l27, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l29, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l28, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l31, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l32, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l33, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l34, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l35, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l37, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l38, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l39, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l40, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l43, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l44, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l45, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l52, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1b, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1b_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l1b_gain, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9b, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9b_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartD, sd_l9b_gain, SLOT_AMOUNT),
};
// Checks the rows as a run over the full record size, including the single members that have no
// pinned offset further down. This matters most for stretches such as sd_l2 to sd_l20, where 23
// rows lie between two pinned areas. Swapping two rows there without swapping the members would
// disturb the run although both rows still name real members.
static_assert(slot_table_contiguous(SCH_PART_D_TABLE, SCH_PART_D_ROWS, SCH_PART_D_SIZE));
// A second, independent check on the table: the contiguity test looks at how the rows cover the
// bytes, while this one compares a computed slot total with SCH_PART_D_SLOTS. Lengthening an array
// such as sd_l9a by one element adds five rows here and one more row in each of sd_l9a_loss and
// sd_l9a_gain, so seven rows in total.
static_assert(slot_table_slots(SCH_PART_D_TABLE, SCH_PART_D_ROWS) == SCH_PART_D_SLOTS);
// Stores the table's address and not a copy, so the descriptor and the asserted table can't drift
// apart. It is placed after the two table checks, but order has no run-time meaning here: a failed
// static_assert anywhere in the file prevents the program from being built.
const RecordDesc SCH_PART_D_DESC = {"SchPartD", SCH_PART_D_TABLE, SCH_PART_D_ROWS, SCH_PART_D_SIZE};
// From here to the start of the part E table, each assertion fixes the absolute byte position of
// one array element of SchPartD. Six single members come before this one and fill bytes 0 to 134.
// Widening any of them, for example sd_name, shifts this offset and all those after it, so a long
// burst of failures usually has its cause at the first one reported.
static_assert(offsetof(SchPartD, sd_l1a[0].kind) == 135);
// The kind text takes 12 bytes, from 147 - 135. Together with the offsets that follow, this gives
// the inner layout of a transaction element: kind at 0, acquired at 12, sold at 21, price at 30
// and basis at 41.
static_assert(offsetof(SchPartD, sd_l1a[0].acquired) == 147);
// A date slot takes 9 bytes, from 156 - 147, and the sold date is the same width, since price
// starts at 165. Odd widths and odd start positions mean that no alignment padding lies between
// these members; introducing a member type with stricter alignment could insert padding and move
// the rest.
static_assert(offsetof(SchPartD, sd_l1a[0].sold) == 156);
static_assert(offsetof(SchPartD, sd_l1a[0].price) == 165);
// The price takes 11 bytes, from 176 - 165, and the basis takes 11 more up to the next element at
// 187. Text that is to fit a slot has to stay within these widths, since the next slot begins at
// the very next byte and there is no spare room between them.
static_assert(offsetof(SchPartD, sd_l1a[0].basis) == 176);
// The second element gives the stride: 187 - 135 = 52, which equals 12 + 9 + 9 + 11 + 11. An
// element of sd_l1a therefore starts at 135 + 52 * i. For the price of element 3 that is 135 + 156
// + 30 = 321, the value asserted for it below.
static_assert(offsetof(SchPartD, sd_l1a[1].kind) == 187);
static_assert(offsetof(SchPartD, sd_l1a[1].acquired) == 199);
static_assert(offsetof(SchPartD, sd_l1a[1].sold) == 208);
static_assert(offsetof(SchPartD, sd_l1a[1].price) == 217);
static_assert(offsetof(SchPartD, sd_l1a[1].basis) == 228);
static_assert(offsetof(SchPartD, sd_l1a[2].kind) == 239);
static_assert(offsetof(SchPartD, sd_l1a[2].acquired) == 251);
static_assert(offsetof(SchPartD, sd_l1a[2].sold) == 260);
static_assert(offsetof(SchPartD, sd_l1a[2].price) == 269);
static_assert(offsetof(SchPartD, sd_l1a[2].basis) == 280);
static_assert(offsetof(SchPartD, sd_l1a[3].kind) == 291);
static_assert(offsetof(SchPartD, sd_l1a[3].acquired) == 303);
static_assert(offsetof(SchPartD, sd_l1a[3].sold) == 312);
static_assert(offsetof(SchPartD, sd_l1a[3].price) == 321);
static_assert(offsetof(SchPartD, sd_l1a[3].basis) == 332);
static_assert(offsetof(SchPartD, sd_l1a[4].kind) == 343);
static_assert(offsetof(SchPartD, sd_l1a[4].acquired) == 355);
static_assert(offsetof(SchPartD, sd_l1a[4].sold) == 364);
static_assert(offsetof(SchPartD, sd_l1a[4].price) == 373);
static_assert(offsetof(SchPartD, sd_l1a[4].basis) == 384);
static_assert(offsetof(SchPartD, sd_l1a[5].kind) == 395);
static_assert(offsetof(SchPartD, sd_l1a[5].acquired) == 407);
static_assert(offsetof(SchPartD, sd_l1a[5].sold) == 416);
static_assert(offsetof(SchPartD, sd_l1a[5].price) == 425);
static_assert(offsetof(SchPartD, sd_l1a[5].basis) == 436);
// The last of seven elements, at 135 + 6 * 52 = 447. Index 6 is the highest valid one; an access
// with index 7 would land on byte 499, which already belongs to sd_l9a, so an overrun would change
// another member of the same record and not fall outside it.
static_assert(offsetof(SchPartD, sd_l1a[6].kind) == 447);
static_assert(offsetof(SchPartD, sd_l1a[6].acquired) == 459);
static_assert(offsetof(SchPartD, sd_l1a[6].sold) == 468);
static_assert(offsetof(SchPartD, sd_l1a[6].price) == 477);
static_assert(offsetof(SchPartD, sd_l1a[6].basis) == 488);
// sd_l9a begins exactly where sd_l1a ends: 488 + 11 = 499. It has the same stride and inner
// layout, so a field in sd_l9a lies 364 bytes, or 7 * 52, after the same field in sd_l1a. Changing
// the length of sd_l1a would move this whole array.
static_assert(offsetof(SchPartD, sd_l9a[0].kind) == 499);
static_assert(offsetof(SchPartD, sd_l9a[0].acquired) == 511);
static_assert(offsetof(SchPartD, sd_l9a[0].sold) == 520);
static_assert(offsetof(SchPartD, sd_l9a[0].price) == 529);
static_assert(offsetof(SchPartD, sd_l9a[0].basis) == 540);
static_assert(offsetof(SchPartD, sd_l9a[1].kind) == 551);
static_assert(offsetof(SchPartD, sd_l9a[1].acquired) == 563);
static_assert(offsetof(SchPartD, sd_l9a[1].sold) == 572);
static_assert(offsetof(SchPartD, sd_l9a[1].price) == 581);
static_assert(offsetof(SchPartD, sd_l9a[1].basis) == 592);
static_assert(offsetof(SchPartD, sd_l9a[2].kind) == 603);
static_assert(offsetof(SchPartD, sd_l9a[2].acquired) == 615);
static_assert(offsetof(SchPartD, sd_l9a[2].sold) == 624);
static_assert(offsetof(SchPartD, sd_l9a[2].price) == 633);
static_assert(offsetof(SchPartD, sd_l9a[2].basis) == 644);
static_assert(offsetof(SchPartD, sd_l9a[3].kind) == 655);
static_assert(offsetof(SchPartD, sd_l9a[3].acquired) == 667);
static_assert(offsetof(SchPartD, sd_l9a[3].sold) == 676);
static_assert(offsetof(SchPartD, sd_l9a[3].price) == 685);
static_assert(offsetof(SchPartD, sd_l9a[3].basis) == 696);
// A check of the formula in the middle of the array: 499 + 4 * 52 = 707. Adding the inner offset
// 41 gives 748 for the basis of this element, as asserted a few rows down.
static_assert(offsetof(SchPartD, sd_l9a[4].kind) == 707);
static_assert(offsetof(SchPartD, sd_l9a[4].acquired) == 719);
static_assert(offsetof(SchPartD, sd_l9a[4].sold) == 728);
static_assert(offsetof(SchPartD, sd_l9a[4].price) == 737);
static_assert(offsetof(SchPartD, sd_l9a[4].basis) == 748);
static_assert(offsetof(SchPartD, sd_l9a[5].kind) == 759);
static_assert(offsetof(SchPartD, sd_l9a[5].acquired) == 771);
static_assert(offsetof(SchPartD, sd_l9a[5].sold) == 780);
static_assert(offsetof(SchPartD, sd_l9a[5].price) == 789);
static_assert(offsetof(SchPartD, sd_l9a[5].basis) == 800);
// The seventh and last element of sd_l9a, at 499 + 312 = 811. Its basis at 852 takes 11 bytes and
// so ends just before 863, where the shorter sd_l1d array begins.
static_assert(offsetof(SchPartD, sd_l9a[6].kind) == 811);
static_assert(offsetof(SchPartD, sd_l9a[6].acquired) == 823);
static_assert(offsetof(SchPartD, sd_l9a[6].sold) == 832);
static_assert(offsetof(SchPartD, sd_l9a[6].price) == 841);
static_assert(offsetof(SchPartD, sd_l9a[6].basis) == 852);
// sd_l1d uses the same 52-byte element but has only two of them. Code that walks all four
// transaction arrays needs a separate bound for this pair: seven is right for sd_l1a and sd_l9a,
// two for sd_l1d and sd_l9d.
static_assert(offsetof(SchPartD, sd_l1d[0].kind) == 863);
static_assert(offsetof(SchPartD, sd_l1d[0].acquired) == 875);
static_assert(offsetof(SchPartD, sd_l1d[0].sold) == 884);
static_assert(offsetof(SchPartD, sd_l1d[0].price) == 893);
static_assert(offsetof(SchPartD, sd_l1d[0].basis) == 904);
// Element 1 lies at 863 + 52 = 915 and is the last of this array. The 52 bytes after it are not a
// third element of sd_l1d but the separate member sd_l1d_4684, which has its own rows in the table
// and must be addressed by its own name.
static_assert(offsetof(SchPartD, sd_l1d[1].kind) == 915);
static_assert(offsetof(SchPartD, sd_l1d[1].acquired) == 927);
static_assert(offsetof(SchPartD, sd_l1d[1].sold) == 936);
static_assert(offsetof(SchPartD, sd_l1d[1].price) == 945);
static_assert(offsetof(SchPartD, sd_l1d[1].basis) == 956);
// The pinned positions jump here. sd_l1d[1].basis ends at 956 + 11 = 967, and sd_l9d starts at
// 1019, which leaves 52 bytes for sd_l1d_4684, the size of one transaction element. That member
// isn't an array, so its five fields have no assertion of their own; a change in its total size
// would show up first on this line.
static_assert(offsetof(SchPartD, sd_l9d[0].kind) == 1019);
static_assert(offsetof(SchPartD, sd_l9d[0].acquired) == 1031);
static_assert(offsetof(SchPartD, sd_l9d[0].sold) == 1040);
static_assert(offsetof(SchPartD, sd_l9d[0].price) == 1049);
static_assert(offsetof(SchPartD, sd_l9d[0].basis) == 1060);
// Stride again 52, from 1071 - 1019. The sold date of this element is at 1019 + 52 + 21 = 1092 and
// its price at 1019 + 52 + 30 = 1101, matching the next assertions.
static_assert(offsetof(SchPartD, sd_l9d[1].kind) == 1071);
static_assert(offsetof(SchPartD, sd_l9d[1].acquired) == 1083);
static_assert(offsetof(SchPartD, sd_l9d[1].sold) == 1092);
static_assert(offsetof(SchPartD, sd_l9d[1].price) == 1101);
// The last pinned transaction field, ending at 1112 + 11 = 1123. Between there and the next pinned
// offset, 1425, lie 302 bytes covered by 28 table rows: the five fields of sd_l9d_4684 and the 23
// single members from sd_l2 to sd_l20. Their individual positions rest on the contiguity check
// alone.
static_assert(offsetof(SchPartD, sd_l9d[1].basis) == 1112);
// Start of the loss and gain arrays, which are stored apart from the transaction elements.
// sd_l1a_loss has seven entries, the same number as sd_l1a, but its stride is 11 and not 52. One
// index therefore gives two quite different positions: for index 2, sd_l1a starts at 239 while
// sd_l1a_loss is at 1425 + 22 = 1447.
static_assert(offsetof(SchPartD, sd_l1a_loss[0]) == 1425);
static_assert(offsetof(SchPartD, sd_l1a_loss[1]) == 1436);
static_assert(offsetof(SchPartD, sd_l1a_loss[2]) == 1447);
static_assert(offsetof(SchPartD, sd_l1a_loss[3]) == 1458);
static_assert(offsetof(SchPartD, sd_l1a_loss[4]) == 1469);
static_assert(offsetof(SchPartD, sd_l1a_loss[5]) == 1480);
static_assert(offsetof(SchPartD, sd_l1a_loss[6]) == 1491);
// All seven losses are stored before the first gain; they are not interleaved as loss and gain
// pairs. The gain for an index is therefore 7 * 11 = 77 bytes after the loss with the same index:
// 1425 + 77 = 1502 for index 0 and 1491 + 77 = 1568 for index 6.
static_assert(offsetof(SchPartD, sd_l1a_gain[0]) == 1502);
static_assert(offsetof(SchPartD, sd_l1a_gain[1]) == 1513);
static_assert(offsetof(SchPartD, sd_l1a_gain[2]) == 1524);
static_assert(offsetof(SchPartD, sd_l1a_gain[3]) == 1535);
static_assert(offsetof(SchPartD, sd_l1a_gain[4]) == 1546);
static_assert(offsetof(SchPartD, sd_l1a_gain[5]) == 1557);
static_assert(offsetof(SchPartD, sd_l1a_gain[6]) == 1568);
// The sd_l9a results follow directly, since 1568 + 11 = 1579. The block of 14 values for sd_l1a
// takes 154 bytes, so a value here is 154 bytes after its sd_l1a counterpart: 1425 + 154 = 1579.
static_assert(offsetof(SchPartD, sd_l9a_loss[0]) == 1579);
static_assert(offsetof(SchPartD, sd_l9a_loss[1]) == 1590);
static_assert(offsetof(SchPartD, sd_l9a_loss[2]) == 1601);
static_assert(offsetof(SchPartD, sd_l9a_loss[3]) == 1612);
static_assert(offsetof(SchPartD, sd_l9a_loss[4]) == 1623);
static_assert(offsetof(SchPartD, sd_l9a_loss[5]) == 1634);
static_assert(offsetof(SchPartD, sd_l9a_loss[6]) == 1645);
// Same arrangement as in the previous pair of arrays, with the gains 77 bytes after the losses.
// Entry 3, for example, is at 1656 + 33 = 1689. Adding an element to the losses alone would shift
// this array and everything stored after it by 11 bytes.
static_assert(offsetof(SchPartD, sd_l9a_gain[0]) == 1656);
static_assert(offsetof(SchPartD, sd_l9a_gain[1]) == 1667);
static_assert(offsetof(SchPartD, sd_l9a_gain[2]) == 1678);
static_assert(offsetof(SchPartD, sd_l9a_gain[3]) == 1689);
static_assert(offsetof(SchPartD, sd_l9a_gain[4]) == 1700);
static_assert(offsetof(SchPartD, sd_l9a_gain[5]) == 1711);
// Ends the seven-entry arrays at 1722 + 11 = 1733. From the next offset on, the arrays have two
// entries and single members lie between them, so the fixed distance of 77 bytes between losses
// and gains no longer applies.
static_assert(offsetof(SchPartD, sd_l9a_gain[6]) == 1722);
// The sd_l1d losses come first, followed by sd_l1d_4684_loss and only then the gains. The distance
// from a loss to the gain with the same index is 33 bytes here, made up of two array entries and
// one single member: 1733 + 33 = 1766.
static_assert(offsetof(SchPartD, sd_l1d_loss[0]) == 1733);
static_assert(offsetof(SchPartD, sd_l1d_loss[1]) == 1744);
// Not adjacent to the previous pinned entry: sd_l1d_loss[1] ends at 1755, and the 11 bytes from
// there to 1766 hold sd_l1d_4684_loss. Indexing sd_l1d_loss with 2 would reach that member, which
// is why it has to be read by name.
static_assert(offsetof(SchPartD, sd_l1d_gain[0]) == 1766);
static_assert(offsetof(SchPartD, sd_l1d_gain[1]) == 1777);
// Again 11 bytes are skipped, from 1788 to 1799, this time for sd_l1d_4684_gain. The sd_l9d values
// then repeat the pattern of the sd_l1d values 66 bytes further on: 1733 + 66 = 1799.
static_assert(offsetof(SchPartD, sd_l9d_loss[0]) == 1799);
static_assert(offsetof(SchPartD, sd_l9d_loss[1]) == 1810);
// sd_l9d_4684_loss takes bytes 1821 to 1831, just before this entry. The sequence of two losses,
// one single loss, two gains and one single gain is thus the same for both short arrays.
static_assert(offsetof(SchPartD, sd_l9d_gain[0]) == 1832);
// The last pinned offset of part D. 37 more table rows follow it in the record, from
// sd_l9d_4684_gain to sd_l9b_gain, and all of them are single members. A member inserted among
// those is noticed only by the table and size checks, not by an offset assertion.
static_assert(offsetof(SchPartD, sd_l9d_gain[1]) == 1843);

// The list has 451 entries: 196 for the main section and 85 for each of the three se_groups
// elements. The groups repeat the main section's repeated fields in the same order, yet the kinds
// differ: desc and l18_desc are SLOT_RESERVED in a group, while se_l1 and se_l18_desc are
// SLOT_TEXT. Code that acts on SLOT_TEXT alone won't pick up the group texts. unused_1889 and
// unused_1933 have rows so that their bytes are covered too. A change in the group struct has to
// be repeated in all three blocks of rows.
constexpr SlotDesc SCH_PART_E_TABLE[SCH_PART_E_ROWS] = {
    RECORD_SLOT(SchPartE, se_name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_ssn, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l1[0], SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l1[1], SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l1[2], SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l2_yes[0], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l2_yes[1], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l2_yes[2], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l2_no[0], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l2_no[1], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l2_no[2], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l18_desc[0], SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l18_desc[1], SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l18_desc[2], SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l18_desc[3], SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[0].name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[0].type, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[0].foreign, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[0].ein, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[0].at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[0].not_at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[1].name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[1].type, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[1].foreign, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[1].ein, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[1].at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[1].not_at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[2].name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[2].type, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[2].foreign, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[2].ein, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[2].at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[2].not_at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[3].name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[3].type, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[3].foreign, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[3].ein, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[3].at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[3].not_at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[4].name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[4].type, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[4].foreign, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[4].ein, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l27[4].at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_l27[4].not_at_risk, SLOT_BOX),
    RECORD_SLOT(SchPartE, se_amounts.l3[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l3[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l3[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l4[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l4[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l4[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l5[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l5[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l5[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l6[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l6[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l6[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l7[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l7[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l7[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l8[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l8[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l8[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l9[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l9[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l9[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l10[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l10[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l10[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l11[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l11[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l11[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l12[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l12[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l12[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l13[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l13[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l13[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l14[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l14[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l14[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l15[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l15[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l15[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l16[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l16[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l16[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l17[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l17[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l17[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[0][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[0][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[0][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[1][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[1][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[1][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[2][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[2][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[2][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[3][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[3][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l18[3][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l20[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l20[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l20[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l23[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l23[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_amounts.l23[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[0].passive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[0].passive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[0].nonpassive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[0].sec179, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[0].nonpassive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[1].passive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[1].passive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[1].nonpassive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[1].sec179, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[1].nonpassive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[2].passive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[2].passive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[2].nonpassive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[2].sec179, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[2].nonpassive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[3].passive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[3].passive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[3].nonpassive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[3].sec179, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[3].nonpassive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[4].passive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[4].passive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[4].nonpassive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[4].sec179, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l27_amounts[4].nonpassive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32[0].name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l32[0].ein, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l32[1].name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l32[1].ein, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l32[2].name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l32[2].ein, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l32_amounts[0].passive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[0].passive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[0].nonpassive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[0].nonpassive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[1].passive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[1].passive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[1].nonpassive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[1].nonpassive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[2].passive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[2].passive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[2].nonpassive_loss, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l32_amounts[2].nonpassive_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l37_name, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l37_ein, SLOT_TEXT),
    RECORD_SLOT(SchPartE, se_l37_excess, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l37_taxable, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l37_income, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l39, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l41, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, unused_1889, SLOT_UNUSED),
    RECORD_SLOT(SchPartE, se_l3_total, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l4_total, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l12_total, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, unused_1933, SLOT_UNUSED),
    RECORD_SLOT(SchPartE, se_l19_c, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l19_total, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l19_a, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l19_b, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l20_total, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l21[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l21[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l21[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l22[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l22[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l22[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l24, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l25, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l26, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l28a_h, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l28a_k, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l28b_g, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l28b_i, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l28b_j, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l29, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l30, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l31, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l33a_d, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l33a_f, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l33b_c, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l33b_e, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l34, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l35, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l36, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l38, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_l40, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_rental_expenses, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_cash_expenditures, SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].desc[0], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[0].desc[1], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[0].desc[2], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[0].l2_yes[0], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[0].l2_yes[1], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[0].l2_yes[2], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[0].l2_no[0], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[0].l2_no[1], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[0].l2_no[2], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[0].l18_desc[0], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[0].l18_desc[1], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[0].l18_desc[2], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[0].l18_desc[3], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l3[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l3[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l3[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l4[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l4[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l4[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l5[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l5[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l5[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l6[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l6[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l6[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l7[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l7[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l7[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l8[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l8[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l8[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l9[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l9[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l9[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l10[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l10[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l10[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l11[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l11[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l11[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l12[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l12[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l12[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l13[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l13[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l13[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l14[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l14[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l14[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l15[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l15[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l15[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l16[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l16[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l16[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l17[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l17[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l17[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[0][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[0][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[0][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[1][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[1][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[1][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[2][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[2][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[2][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[3][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[3][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l18[3][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l20[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l20[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l20[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l23[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l23[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].amounts.l23[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].l19[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].l19[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].l19[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].l21[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].l21[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].l21[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].l22[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].l22[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[0].l22[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].desc[0], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[1].desc[1], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[1].desc[2], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[1].l2_yes[0], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[1].l2_yes[1], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[1].l2_yes[2], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[1].l2_no[0], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[1].l2_no[1], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[1].l2_no[2], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[1].l18_desc[0], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[1].l18_desc[1], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[1].l18_desc[2], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[1].l18_desc[3], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l3[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l3[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l3[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l4[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l4[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l4[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l5[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l5[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l5[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l6[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l6[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l6[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l7[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l7[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l7[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l8[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l8[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l8[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l9[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l9[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l9[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l10[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l10[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l10[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l11[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l11[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l11[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l12[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l12[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l12[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l13[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l13[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l13[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l14[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l14[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l14[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l15[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l15[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l15[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l16[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l16[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l16[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l17[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l17[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l17[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[0][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[0][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[0][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[1][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[1][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[1][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[2][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[2][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[2][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[3][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[3][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l18[3][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l20[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l20[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l20[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l23[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l23[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].amounts.l23[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].l19[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].l19[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].l19[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].l21[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].l21[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].l21[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].l22[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].l22[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[1].l22[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].desc[0], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[2].desc[1], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[2].desc[2], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[2].l2_yes[0], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[2].l2_yes[1], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[2].l2_yes[2], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[2].l2_no[0], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[2].l2_no[1], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[2].l2_no[2], SLOT_BOX),
    RECORD_SLOT(SchPartE, se_groups[2].l18_desc[0], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[2].l18_desc[1], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[2].l18_desc[2], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[2].l18_desc[3], SLOT_RESERVED),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l3[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l3[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l3[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l4[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l4[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l4[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l5[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l5[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l5[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l6[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l6[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l6[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l7[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l7[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l7[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l8[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l8[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l8[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l9[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l9[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l9[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l10[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l10[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l10[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l11[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l11[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l11[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l12[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l12[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l12[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l13[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l13[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l13[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l14[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l14[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l14[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l15[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l15[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l15[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l16[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l16[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l16[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l17[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l17[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l17[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[0][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[0][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[0][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[1][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[1][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[1][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[2][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[2][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[2][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[3][0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[3][1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l18[3][2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l20[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l20[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l20[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l23[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l23[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].amounts.l23[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].l19[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].l19[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].l19[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].l21[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].l21[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].l21[2], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].l22[0], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].l22[1], SLOT_AMOUNT),
    RECORD_SLOT(SchPartE, se_groups[2].l22[2], SLOT_AMOUNT),
};
// With 451 rows typed out one by one, a skipped or doubled index is the likeliest mistake, for
// instance two rows for se_groups[1].amounts.l9[1] and none for l9[2]. Such a table would still
// compile as an array, because both rows name real members. Checking the run against
// SCH_PART_E_SIZE turns this kind of slip into a build error.
static_assert(slot_table_contiguous(SCH_PART_E_TABLE, SCH_PART_E_ROWS, SCH_PART_E_SIZE));
// Adding one three-column amount to the shared amounts struct affects the table four times, once
// for the main section and once per group, so it needs 12 new rows. The row, slot and size
// constants then all have to follow, and the pinned offsets after the insertion point as well.
static_assert(slot_table_slots(SCH_PART_E_TABLE, SCH_PART_E_ROWS) == SCH_PART_E_SLOTS);
// Gives part E the same form as C and D, so one routine that takes a RecordDesc can handle any of
// the three. The string is the struct's name typed by hand, so renaming the struct doesn't change
// it. The size belongs to the whole record, with its three groups included.
const RecordDesc SCH_PART_E_DESC = {"SchPartE", SCH_PART_E_TABLE, SCH_PART_E_ROWS, SCH_PART_E_SIZE};
// These assertions fix each array element of SchPartE, including those nested in structs. se_name
// and se_ssn together fill the first 50 bytes. The three entries of se_l1 are 40 bytes apart, so
// entry i is at 50 + 40 * i and the last one ends at 170.
static_assert(offsetof(SchPartE, se_l1[0]) == 50);
static_assert(offsetof(SchPartE, se_l1[1]) == 90);
static_assert(offsetof(SchPartE, se_l1[2]) == 130);
// A box takes 2 bytes, from 172 - 170. The three yes boxes are stored as a block and the three no
// boxes as another, so the two boxes with the same index are not neighbours: for index 1 they are
// at 172 and 178.
static_assert(offsetof(SchPartE, se_l2_yes[0]) == 170);
static_assert(offsetof(SchPartE, se_l2_yes[1]) == 172);
static_assert(offsetof(SchPartE, se_l2_yes[2]) == 174);
// The no boxes start 6 bytes after the yes boxes, that is 3 * 2. They are separate slots, so the
// layout itself doesn't stop both boxes of one column from being set; code that fills the record
// has to keep them consistent.
static_assert(offsetof(SchPartE, se_l2_no[0]) == 176);
static_assert(offsetof(SchPartE, se_l2_no[1]) == 178);
static_assert(offsetof(SchPartE, se_l2_no[2]) == 180);
// Four entries follow, not three: this array is counted by description and not by column. Each is
// 21 bytes wide, so entry 3 is at 182 + 63 = 245. The amounts for these entries are in
// se_amounts.l18, whose first index also runs from 0 to 3.
static_assert(offsetof(SchPartE, se_l18_desc[0]) == 182);
static_assert(offsetof(SchPartE, se_l18_desc[1]) == 203);
static_assert(offsetof(SchPartE, se_l18_desc[2]) == 224);
static_assert(offsetof(SchPartE, se_l18_desc[3]) == 245);
// First of five elements that hold only text and boxes; the money values of the same length of
// list are in se_l27_amounts from byte 1204. The name takes 29 bytes, up to 295. This array lies
// between the descriptions and the amounts, a place where a group has nothing, so the main section
// can't be treated as another se_groups element.
static_assert(offsetof(SchPartE, se_l27[0].name) == 266);
// The type is a text slot of only 2 bytes, from 297 - 295, the same width as the box that follows
// it. The width alone therefore doesn't tell the two apart; the kind in the table row does,
// SLOT_TEXT here and SLOT_BOX for the next.
static_assert(offsetof(SchPartE, se_l27[0].type) == 295);
static_assert(offsetof(SchPartE, se_l27[0].foreign) == 297);
// The ein text takes 12 bytes, from 311 - 299. The element's inner layout is thus name at 0, type
// at 29, foreign at 31, ein at 33, at_risk at 45 and not_at_risk at 47.
static_assert(offsetof(SchPartE, se_l27[0].ein) == 299);
static_assert(offsetof(SchPartE, se_l27[0].at_risk) == 311);
static_assert(offsetof(SchPartE, se_l27[0].not_at_risk) == 313);
// The stride is 315 - 266 = 49, the sum 29 + 2 + 2 + 12 + 2 + 2. Element i starts at 266 + 49 * i;
// the ein of element 3, for example, is at 266 + 147 + 33 = 446.
static_assert(offsetof(SchPartE, se_l27[1].name) == 315);
static_assert(offsetof(SchPartE, se_l27[1].type) == 344);
static_assert(offsetof(SchPartE, se_l27[1].foreign) == 346);
static_assert(offsetof(SchPartE, se_l27[1].ein) == 348);
static_assert(offsetof(SchPartE, se_l27[1].at_risk) == 360);
static_assert(offsetof(SchPartE, se_l27[1].not_at_risk) == 362);
static_assert(offsetof(SchPartE, se_l27[2].name) == 364);
static_assert(offsetof(SchPartE, se_l27[2].type) == 393);
static_assert(offsetof(SchPartE, se_l27[2].foreign) == 395);
static_assert(offsetof(SchPartE, se_l27[2].ein) == 397);
static_assert(offsetof(SchPartE, se_l27[2].at_risk) == 409);
static_assert(offsetof(SchPartE, se_l27[2].not_at_risk) == 411);
static_assert(offsetof(SchPartE, se_l27[3].name) == 413);
static_assert(offsetof(SchPartE, se_l27[3].type) == 442);
static_assert(offsetof(SchPartE, se_l27[3].foreign) == 444);
static_assert(offsetof(SchPartE, se_l27[3].ein) == 446);
static_assert(offsetof(SchPartE, se_l27[3].at_risk) == 458);
static_assert(offsetof(SchPartE, se_l27[3].not_at_risk) == 460);
// The fifth and last element, at 266 + 4 * 49 = 462. An index of 5 would give 511, the first
// amount of se_amounts, so a loop bound that is one too high would put name text over money values
// without leaving the record.
static_assert(offsetof(SchPartE, se_l27[4].name) == 462);
static_assert(offsetof(SchPartE, se_l27[4].type) == 491);
static_assert(offsetof(SchPartE, se_l27[4].foreign) == 493);
static_assert(offsetof(SchPartE, se_l27[4].ein) == 495);
static_assert(offsetof(SchPartE, se_l27[4].at_risk) == 507);
static_assert(offsetof(SchPartE, se_l27[4].not_at_risk) == 509);
// Start of the amounts struct, which is used both here and inside each group. It has 21 sets of
// three columns at 11 bytes per amount, so 63 values and 693 bytes, and it ends at 511 + 693 =
// 1204. Any change to its members moves offsets in four places of the record.
static_assert(offsetof(SchPartE, se_amounts.l3[0]) == 511);
// The column is the innermost index: the three columns of l3 are stored next to each other before
// l4 begins. Moving to the next column therefore adds 11 bytes, and moving to the next set adds
// 33.
static_assert(offsetof(SchPartE, se_amounts.l3[1]) == 522);
static_assert(offsetof(SchPartE, se_amounts.l3[2]) == 533);
// From l3 to l17 the sets are in numeric order with none left out, so the column c of set n is at
// 511 + 33 * (n - 3) + 11 * c. For l10[2] this gives 511 + 231 + 22 = 764. The formula stops at
// l17, because l18 has four sets of its own.
static_assert(offsetof(SchPartE, se_amounts.l4[0]) == 544);
static_assert(offsetof(SchPartE, se_amounts.l4[1]) == 555);
static_assert(offsetof(SchPartE, se_amounts.l4[2]) == 566);
static_assert(offsetof(SchPartE, se_amounts.l5[0]) == 577);
static_assert(offsetof(SchPartE, se_amounts.l5[1]) == 588);
static_assert(offsetof(SchPartE, se_amounts.l5[2]) == 599);
static_assert(offsetof(SchPartE, se_amounts.l6[0]) == 610);
static_assert(offsetof(SchPartE, se_amounts.l6[1]) == 621);
static_assert(offsetof(SchPartE, se_amounts.l6[2]) == 632);
static_assert(offsetof(SchPartE, se_amounts.l7[0]) == 643);
static_assert(offsetof(SchPartE, se_amounts.l7[1]) == 654);
static_assert(offsetof(SchPartE, se_amounts.l7[2]) == 665);
static_assert(offsetof(SchPartE, se_amounts.l8[0]) == 676);
static_assert(offsetof(SchPartE, se_amounts.l8[1]) == 687);
static_assert(offsetof(SchPartE, se_amounts.l8[2]) == 698);
static_assert(offsetof(SchPartE, se_amounts.l9[0]) == 709);
static_assert(offsetof(SchPartE, se_amounts.l9[1]) == 720);
static_assert(offsetof(SchPartE, se_amounts.l9[2]) == 731);
// Seven sets come before l10, l3 to l9, and take 7 * 33 = 231 bytes, which gives 742. Removing or
// inserting a set earlier in the struct would change this value by 33.
static_assert(offsetof(SchPartE, se_amounts.l10[0]) == 742);
static_assert(offsetof(SchPartE, se_amounts.l10[1]) == 753);
static_assert(offsetof(SchPartE, se_amounts.l10[2]) == 764);
static_assert(offsetof(SchPartE, se_amounts.l11[0]) == 775);
static_assert(offsetof(SchPartE, se_amounts.l11[1]) == 786);
static_assert(offsetof(SchPartE, se_amounts.l11[2]) == 797);
static_assert(offsetof(SchPartE, se_amounts.l12[0]) == 808);
static_assert(offsetof(SchPartE, se_amounts.l12[1]) == 819);
static_assert(offsetof(SchPartE, se_amounts.l12[2]) == 830);
static_assert(offsetof(SchPartE, se_amounts.l13[0]) == 841);
static_assert(offsetof(SchPartE, se_amounts.l13[1]) == 852);
static_assert(offsetof(SchPartE, se_amounts.l13[2]) == 863);
static_assert(offsetof(SchPartE, se_amounts.l14[0]) == 874);
static_assert(offsetof(SchPartE, se_amounts.l14[1]) == 885);
static_assert(offsetof(SchPartE, se_amounts.l14[2]) == 896);
static_assert(offsetof(SchPartE, se_amounts.l15[0]) == 907);
static_assert(offsetof(SchPartE, se_amounts.l15[1]) == 918);
static_assert(offsetof(SchPartE, se_amounts.l15[2]) == 929);
static_assert(offsetof(SchPartE, se_amounts.l16[0]) == 940);
static_assert(offsetof(SchPartE, se_amounts.l16[1]) == 951);
static_assert(offsetof(SchPartE, se_amounts.l16[2]) == 962);
// The last of the fifteen plain sets, at 511 + 14 * 33 = 973. It ends at 1006, where the
// two-dimensional l18 takes over.
static_assert(offsetof(SchPartE, se_amounts.l17[0]) == 973);
static_assert(offsetof(SchPartE, se_amounts.l17[1]) == 984);
static_assert(offsetof(SchPartE, se_amounts.l17[2]) == 995);
// The first index of l18 selects one of four descriptions and the second one of three columns. The
// position is 1006 + 33 * r + 11 * c, so l18[2][1] is at 1006 + 66 + 11 = 1083. Swapping the
// indices would still compile, yet l18[1][2] is at 1061 and means a different value.
static_assert(offsetof(SchPartE, se_amounts.l18[0][0]) == 1006);
static_assert(offsetof(SchPartE, se_amounts.l18[0][1]) == 1017);
static_assert(offsetof(SchPartE, se_amounts.l18[0][2]) == 1028);
// Moving from [0][2] to [1][0] is an ordinary step of 11 bytes, 1028 to 1039, so the twelve l18
// values form one unbroken run. That is the usual C++ row-major order for an array of arrays.
static_assert(offsetof(SchPartE, se_amounts.l18[1][0]) == 1039);
static_assert(offsetof(SchPartE, se_amounts.l18[1][1]) == 1050);
static_assert(offsetof(SchPartE, se_amounts.l18[1][2]) == 1061);
static_assert(offsetof(SchPartE, se_amounts.l18[2][0]) == 1072);
static_assert(offsetof(SchPartE, se_amounts.l18[2][1]) == 1083);
static_assert(offsetof(SchPartE, se_amounts.l18[2][2]) == 1094);
// The highest valid first index is 3, at 1006 + 99 = 1105, matching the four entries of
// se_l18_desc. A fifth description would need a new text slot and three more amounts, both here
// and in each group.
static_assert(offsetof(SchPartE, se_amounts.l18[3][0]) == 1105);
static_assert(offsetof(SchPartE, se_amounts.l18[3][1]) == 1116);
static_assert(offsetof(SchPartE, se_amounts.l18[3][2]) == 1127);
// l20 follows l18 directly, 1006 + 4 * 33 = 1138, because the amounts struct has no l19. In the
// main section those values are the single members from se_l19_a to se_l19_c and se_l19_total,
// whereas a group has an l19 array of its own.
static_assert(offsetof(SchPartE, se_amounts.l20[0]) == 1138);
static_assert(offsetof(SchPartE, se_amounts.l20[1]) == 1149);
static_assert(offsetof(SchPartE, se_amounts.l20[2]) == 1160);
// The same applies here: l23 comes straight after l20, as l21 and l22 are not in the shared
// struct. They are separate arrays, se_l21 and se_l22 in the main section and l21 and l22 at the
// end of each group. The numeric formula used for l3 to l17 would give wrong positions for this
// set.
static_assert(offsetof(SchPartE, se_amounts.l23[0]) == 1171);
static_assert(offsetof(SchPartE, se_amounts.l23[1]) == 1182);
static_assert(offsetof(SchPartE, se_amounts.l23[2]) == 1193);
// These are the money values for a list of five, held apart from the texts and boxes in se_l27.
// Byte 1204 is the end of the shared amounts struct. Each element has five amounts, so the stride
// is 55 here, while it is 49 in se_l27; a byte distance worked out for one array can't be used for
// the other.
static_assert(offsetof(SchPartE, se_l27_amounts[0].passive_loss) == 1204);
static_assert(offsetof(SchPartE, se_l27_amounts[0].passive_income) == 1215);
static_assert(offsetof(SchPartE, se_l27_amounts[0].nonpassive_loss) == 1226);
// sec179 comes between the nonpassive loss and the nonpassive income, at 33 within the element,
// which pushes the income to 44. The similar elements of se_l32_amounts lack this member, so there
// the income is at 33.
static_assert(offsetof(SchPartE, se_l27_amounts[0].sec179) == 1237);
static_assert(offsetof(SchPartE, se_l27_amounts[0].nonpassive_income) == 1248);
// The second element confirms the stride, 1259 - 1204 = 55. The general position is 1204 + 55 * i
// plus the inner offset; sec179 of element 3 is at 1204 + 165 + 33 = 1402.
static_assert(offsetof(SchPartE, se_l27_amounts[1].passive_loss) == 1259);
static_assert(offsetof(SchPartE, se_l27_amounts[1].passive_income) == 1270);
static_assert(offsetof(SchPartE, se_l27_amounts[1].nonpassive_loss) == 1281);
static_assert(offsetof(SchPartE, se_l27_amounts[1].sec179) == 1292);
static_assert(offsetof(SchPartE, se_l27_amounts[1].nonpassive_income) == 1303);
static_assert(offsetof(SchPartE, se_l27_amounts[2].passive_loss) == 1314);
static_assert(offsetof(SchPartE, se_l27_amounts[2].passive_income) == 1325);
static_assert(offsetof(SchPartE, se_l27_amounts[2].nonpassive_loss) == 1336);
static_assert(offsetof(SchPartE, se_l27_amounts[2].sec179) == 1347);
static_assert(offsetof(SchPartE, se_l27_amounts[2].nonpassive_income) == 1358);
static_assert(offsetof(SchPartE, se_l27_amounts[3].passive_loss) == 1369);
static_assert(offsetof(SchPartE, se_l27_amounts[3].passive_income) == 1380);
static_assert(offsetof(SchPartE, se_l27_amounts[3].nonpassive_loss) == 1391);
static_assert(offsetof(SchPartE, se_l27_amounts[3].sec179) == 1402);
static_assert(offsetof(SchPartE, se_l27_amounts[3].nonpassive_income) == 1413);
static_assert(offsetof(SchPartE, se_l27_amounts[4].passive_loss) == 1424);
static_assert(offsetof(SchPartE, se_l27_amounts[4].passive_income) == 1435);
static_assert(offsetof(SchPartE, se_l27_amounts[4].nonpassive_loss) == 1446);
static_assert(offsetof(SchPartE, se_l27_amounts[4].sec179) == 1457);
// The last amount of the fifth element, at 1204 + 220 + 44 = 1468. It ends at 1479, where the
// texts of se_l32 begin, so here a money array is followed directly by a text array.
static_assert(offsetof(SchPartE, se_l27_amounts[4].nonpassive_income) == 1468);
// Each se_l32 element holds only a name and an ein. The name has 51 bytes, from 1530 - 1479, well
// over the 29 given to a se_l27 name, so a name that fits here may be too long for that other
// array.
static_assert(offsetof(SchPartE, se_l32[0].name) == 1479);
static_assert(offsetof(SchPartE, se_l32[0].ein) == 1530);
// The stride is 1542 - 1479 = 63, from 51 for the name and 12 for the ein. There are three
// elements, with the last starting at 1479 + 126 = 1605.
static_assert(offsetof(SchPartE, se_l32[1].name) == 1542);
static_assert(offsetof(SchPartE, se_l32[1].ein) == 1593);
static_assert(offsetof(SchPartE, se_l32[2].name) == 1605);
static_assert(offsetof(SchPartE, se_l32[2].ein) == 1656);
// The amounts for se_l32 follow its texts at once, 1656 + 12 = 1668. For se_l27 it's different:
// there the whole se_amounts struct lies between the texts and their values.
static_assert(offsetof(SchPartE, se_l32_amounts[0].passive_loss) == 1668);
static_assert(offsetof(SchPartE, se_l32_amounts[0].passive_income) == 1679);
static_assert(offsetof(SchPartE, se_l32_amounts[0].nonpassive_loss) == 1690);
// At 33 within the element, since there is no sec179 before it. The element therefore has four
// amounts and takes 44 bytes, so code written for the five-amount elements can't be reused here by
// just changing the base address.
static_assert(offsetof(SchPartE, se_l32_amounts[0].nonpassive_income) == 1701);
// Stride 1712 - 1668 = 44. The nonpassive income of element 2, for instance, is at 1668 + 88 + 33
// = 1789.
static_assert(offsetof(SchPartE, se_l32_amounts[1].passive_loss) == 1712);
static_assert(offsetof(SchPartE, se_l32_amounts[1].passive_income) == 1723);
static_assert(offsetof(SchPartE, se_l32_amounts[1].nonpassive_loss) == 1734);
static_assert(offsetof(SchPartE, se_l32_amounts[1].nonpassive_income) == 1745);
static_assert(offsetof(SchPartE, se_l32_amounts[2].passive_loss) == 1756);
static_assert(offsetof(SchPartE, se_l32_amounts[2].passive_income) == 1767);
static_assert(offsetof(SchPartE, se_l32_amounts[2].nonpassive_loss) == 1778);
// Ends at 1800, after which the pinned offsets pause until 1999. The 199 bytes between hold 17
// single slots, from se_l37_name to se_l20_total, including both unused ones. A size change in any
// of them would first appear at se_l21[0].
static_assert(offsetof(SchPartE, se_l32_amounts[2].nonpassive_income) == 1789);
// se_l21 holds the main section's three columns outside the shared amounts struct. In a group the
// same columns are 942 bytes from the start of the group. Code that serves both the main section
// and the groups must therefore choose the array by name and can't rely on a common distance from
// the amounts.
static_assert(offsetof(SchPartE, se_l21[0]) == 1999);
static_assert(offsetof(SchPartE, se_l21[1]) == 2010);
static_assert(offsetof(SchPartE, se_l21[2]) == 2021);
// se_l22 follows se_l21 without a gap, 1999 + 33 = 2032. The same order and spacing are found in
// each group, so from l21 to l22 the distance is 33 bytes everywhere.
static_assert(offsetof(SchPartE, se_l22[0]) == 2032);
static_assert(offsetof(SchPartE, se_l22[1]) == 2043);
// Ends at 2065. The 22 single amounts from se_l24 to se_cash_expenditures fill the next 242 bytes,
// 11 each on average, up to the first group at 2307. None of them is pinned by itself, so the
// start of se_groups acts as the check on their total size.
static_assert(offsetof(SchPartE, se_l22[2]) == 2054);
// Each group takes 1008 bytes: 216 for texts and boxes, 693 for the shared amounts and 99 for
// three more sets of three. Group g starts at 2307 + 1008 * g. The first 216 bytes have the same
// layout as the main section from se_l1 on, so desc[1] is 40 bytes into the group just as se_l1[1]
// is 40 bytes after se_l1[0].
static_assert(offsetof(SchPartE, se_groups[0].desc[0]) == 2307);
static_assert(offsetof(SchPartE, se_groups[0].desc[1]) == 2347);
static_assert(offsetof(SchPartE, se_groups[0].desc[2]) == 2387);
// The boxes start 120 bytes into the group, after three texts of 40 bytes each. In the table they
// keep the kind SLOT_BOX, although the texts before and after them are SLOT_RESERVED, so code that
// selects rows by kind still sees a group's boxes.
static_assert(offsetof(SchPartE, se_groups[0].l2_yes[0]) == 2427);
static_assert(offsetof(SchPartE, se_groups[0].l2_yes[1]) == 2429);
static_assert(offsetof(SchPartE, se_groups[0].l2_yes[2]) == 2431);
static_assert(offsetof(SchPartE, se_groups[0].l2_no[0]) == 2433);
static_assert(offsetof(SchPartE, se_groups[0].l2_no[1]) == 2435);
static_assert(offsetof(SchPartE, se_groups[0].l2_no[2]) == 2437);
// The descriptions are 132 bytes into the group, the same distance as from se_l1[0] to
// se_l18_desc[0] in the main section, 182 - 50. Four entries of 21 bytes then bring the group to
// 216, where its amounts begin.
static_assert(offsetof(SchPartE, se_groups[0].l18_desc[0]) == 2439);
static_assert(offsetof(SchPartE, se_groups[0].l18_desc[1]) == 2460);
static_assert(offsetof(SchPartE, se_groups[0].l18_desc[2]) == 2481);
static_assert(offsetof(SchPartE, se_groups[0].l18_desc[3]) == 2502);
// The same amounts struct as se_amounts, now 2012 bytes further on: 2523 - 511. That shift holds
// for each of its members; l18[3][2] moves from 1127 to 3139. Because the type is shared, one
// function taking the struct can process the main section and the groups alike.
static_assert(offsetof(SchPartE, se_groups[0].amounts.l3[0]) == 2523);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l3[1]) == 2534);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l3[2]) == 2545);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l4[0]) == 2556);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l4[1]) == 2567);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l4[2]) == 2578);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l5[0]) == 2589);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l5[1]) == 2600);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l5[2]) == 2611);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l6[0]) == 2622);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l6[1]) == 2633);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l6[2]) == 2644);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l7[0]) == 2655);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l7[1]) == 2666);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l7[2]) == 2677);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l8[0]) == 2688);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l8[1]) == 2699);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l8[2]) == 2710);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l9[0]) == 2721);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l9[1]) == 2732);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l9[2]) == 2743);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l10[0]) == 2754);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l10[1]) == 2765);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l10[2]) == 2776);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l11[0]) == 2787);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l11[1]) == 2798);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l11[2]) == 2809);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l12[0]) == 2820);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l12[1]) == 2831);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l12[2]) == 2842);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l13[0]) == 2853);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l13[1]) == 2864);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l13[2]) == 2875);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l14[0]) == 2886);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l14[1]) == 2897);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l14[2]) == 2908);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l15[0]) == 2919);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l15[1]) == 2930);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l15[2]) == 2941);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l16[0]) == 2952);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l16[1]) == 2963);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l16[2]) == 2974);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l17[0]) == 2985);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l17[1]) == 2996);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l17[2]) == 3007);
// Within the amounts struct l18 starts at 495, which is fifteen sets of 33 bytes. Check for this
// group: 2523 + 495 = 3018. The index order is unchanged, description first and column second.
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[0][0]) == 3018);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[0][1]) == 3029);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[0][2]) == 3040);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[1][0]) == 3051);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[1][1]) == 3062);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[1][2]) == 3073);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[2][0]) == 3084);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[2][1]) == 3095);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[2][2]) == 3106);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[3][0]) == 3117);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[3][1]) == 3128);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l18[3][2]) == 3139);
// As in the main section, l20 comes directly after the four l18 sets, 3018 + 132 = 3150. The l19
// values of this group are not missing from the record; they are stored after the amounts struct.
static_assert(offsetof(SchPartE, se_groups[0].amounts.l20[0]) == 3150);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l20[1]) == 3161);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l20[2]) == 3172);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l23[0]) == 3183);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l23[1]) == 3194);
static_assert(offsetof(SchPartE, se_groups[0].amounts.l23[2]) == 3205);
// A group has its l19 as an array with three columns, directly after the amounts struct at 2523 +
// 693 = 3216. The main section uses the separate members se_l19_a, se_l19_b and se_l19_c instead,
// and the table places se_l19_c and se_l19_total before se_l19_a. A loop over columns works on a
// group but needs explicit member names for the main section.
static_assert(offsetof(SchPartE, se_groups[0].l19[0]) == 3216);
static_assert(offsetof(SchPartE, se_groups[0].l19[1]) == 3227);
static_assert(offsetof(SchPartE, se_groups[0].l19[2]) == 3238);
// 942 bytes into the group, so right after l19. l20 is not between them because it belongs to the
// amounts struct; a group's tail is l19, l21, l22 in that order.
static_assert(offsetof(SchPartE, se_groups[0].l21[0]) == 3249);
static_assert(offsetof(SchPartE, se_groups[0].l21[1]) == 3260);
static_assert(offsetof(SchPartE, se_groups[0].l21[2]) == 3271);
// The last array of the group, 975 bytes from its start. Its third entry at 3304 ends at 3315,
// where the next group begins, so the groups have no padding between them and an index of 3 here
// would reach the next group's first description.
static_assert(offsetof(SchPartE, se_groups[0].l22[0]) == 3282);
static_assert(offsetof(SchPartE, se_groups[0].l22[1]) == 3293);
static_assert(offsetof(SchPartE, se_groups[0].l22[2]) == 3304);
// Confirms the group size: 3315 - 2307 = 1008. From here on, each asserted value equals the one
// for group 0 plus 1008, which is a quick way to check or recompute a value after a layout change.
static_assert(offsetof(SchPartE, se_groups[1].desc[0]) == 3315);
static_assert(offsetof(SchPartE, se_groups[1].desc[1]) == 3355);
static_assert(offsetof(SchPartE, se_groups[1].desc[2]) == 3395);
static_assert(offsetof(SchPartE, se_groups[1].l2_yes[0]) == 3435);
static_assert(offsetof(SchPartE, se_groups[1].l2_yes[1]) == 3437);
static_assert(offsetof(SchPartE, se_groups[1].l2_yes[2]) == 3439);
static_assert(offsetof(SchPartE, se_groups[1].l2_no[0]) == 3441);
static_assert(offsetof(SchPartE, se_groups[1].l2_no[1]) == 3443);
static_assert(offsetof(SchPartE, se_groups[1].l2_no[2]) == 3445);
static_assert(offsetof(SchPartE, se_groups[1].l18_desc[0]) == 3447);
static_assert(offsetof(SchPartE, se_groups[1].l18_desc[1]) == 3468);
static_assert(offsetof(SchPartE, se_groups[1].l18_desc[2]) == 3489);
static_assert(offsetof(SchPartE, se_groups[1].l18_desc[3]) == 3510);
// The amounts of this group are 216 bytes after its start and 3020 bytes after se_amounts. For
// l23[2] that gives 1193 + 3020 = 4213, the value asserted at the end of this block.
static_assert(offsetof(SchPartE, se_groups[1].amounts.l3[0]) == 3531);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l3[1]) == 3542);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l3[2]) == 3553);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l4[0]) == 3564);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l4[1]) == 3575);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l4[2]) == 3586);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l5[0]) == 3597);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l5[1]) == 3608);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l5[2]) == 3619);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l6[0]) == 3630);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l6[1]) == 3641);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l6[2]) == 3652);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l7[0]) == 3663);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l7[1]) == 3674);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l7[2]) == 3685);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l8[0]) == 3696);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l8[1]) == 3707);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l8[2]) == 3718);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l9[0]) == 3729);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l9[1]) == 3740);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l9[2]) == 3751);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l10[0]) == 3762);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l10[1]) == 3773);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l10[2]) == 3784);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l11[0]) == 3795);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l11[1]) == 3806);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l11[2]) == 3817);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l12[0]) == 3828);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l12[1]) == 3839);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l12[2]) == 3850);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l13[0]) == 3861);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l13[1]) == 3872);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l13[2]) == 3883);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l14[0]) == 3894);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l14[1]) == 3905);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l14[2]) == 3916);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l15[0]) == 3927);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l15[1]) == 3938);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l15[2]) == 3949);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l16[0]) == 3960);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l16[1]) == 3971);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l16[2]) == 3982);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l17[0]) == 3993);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l17[1]) == 4004);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l17[2]) == 4015);
// Follows from the previous group, 3018 + 1008 = 4026. The position of one value needs all three
// indices: l18[2][1] of this group is at 4026 + 66 + 11 = 4103.
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[0][0]) == 4026);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[0][1]) == 4037);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[0][2]) == 4048);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[1][0]) == 4059);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[1][1]) == 4070);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[1][2]) == 4081);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[2][0]) == 4092);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[2][1]) == 4103);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[2][2]) == 4114);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[3][0]) == 4125);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[3][1]) == 4136);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l18[3][2]) == 4147);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l20[0]) == 4158);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l20[1]) == 4169);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l20[2]) == 4180);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l23[0]) == 4191);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l23[1]) == 4202);
static_assert(offsetof(SchPartE, se_groups[1].amounts.l23[2]) == 4213);
// 909 bytes into the group, from 3315 + 909. The figure is the sum of 216 bytes of texts and boxes
// and 693 bytes of amounts, so it changes whenever either of these parts does.
static_assert(offsetof(SchPartE, se_groups[1].l19[0]) == 4224);
static_assert(offsetof(SchPartE, se_groups[1].l19[1]) == 4235);
static_assert(offsetof(SchPartE, se_groups[1].l19[2]) == 4246);
static_assert(offsetof(SchPartE, se_groups[1].l21[0]) == 4257);
static_assert(offsetof(SchPartE, se_groups[1].l21[1]) == 4268);
static_assert(offsetof(SchPartE, se_groups[1].l21[2]) == 4279);
static_assert(offsetof(SchPartE, se_groups[1].l22[0]) == 4290);
static_assert(offsetof(SchPartE, se_groups[1].l22[1]) == 4301);
// The final slot of the middle group, ending at 4312 + 11 = 4323. An error in the group's size
// shows up twice as strongly in the third group as in the second, because two whole groups come
// before it.
static_assert(offsetof(SchPartE, se_groups[1].l22[2]) == 4312);
// The third and last group, at 2307 + 2 * 1008 = 4323. Valid group indices are 0 to 2; with se_l1
// and the other main section columns that makes four sets of three columns in one record.
static_assert(offsetof(SchPartE, se_groups[2].desc[0]) == 4323);
static_assert(offsetof(SchPartE, se_groups[2].desc[1]) == 4363);
static_assert(offsetof(SchPartE, se_groups[2].desc[2]) == 4403);
static_assert(offsetof(SchPartE, se_groups[2].l2_yes[0]) == 4443);
static_assert(offsetof(SchPartE, se_groups[2].l2_yes[1]) == 4445);
static_assert(offsetof(SchPartE, se_groups[2].l2_yes[2]) == 4447);
static_assert(offsetof(SchPartE, se_groups[2].l2_no[0]) == 4449);
static_assert(offsetof(SchPartE, se_groups[2].l2_no[1]) == 4451);
static_assert(offsetof(SchPartE, se_groups[2].l2_no[2]) == 4453);
static_assert(offsetof(SchPartE, se_groups[2].l18_desc[0]) == 4455);
static_assert(offsetof(SchPartE, se_groups[2].l18_desc[1]) == 4476);
static_assert(offsetof(SchPartE, se_groups[2].l18_desc[2]) == 4497);
static_assert(offsetof(SchPartE, se_groups[2].l18_desc[3]) == 4518);
// For this group the distance from se_amounts is 4028 bytes, from 4539 - 511. The three distances
// 2012, 3020 and 4028 are 1008 apart, one group each.
static_assert(offsetof(SchPartE, se_groups[2].amounts.l3[0]) == 4539);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l3[1]) == 4550);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l3[2]) == 4561);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l4[0]) == 4572);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l4[1]) == 4583);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l4[2]) == 4594);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l5[0]) == 4605);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l5[1]) == 4616);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l5[2]) == 4627);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l6[0]) == 4638);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l6[1]) == 4649);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l6[2]) == 4660);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l7[0]) == 4671);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l7[1]) == 4682);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l7[2]) == 4693);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l8[0]) == 4704);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l8[1]) == 4715);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l8[2]) == 4726);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l9[0]) == 4737);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l9[1]) == 4748);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l9[2]) == 4759);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l10[0]) == 4770);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l10[1]) == 4781);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l10[2]) == 4792);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l11[0]) == 4803);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l11[1]) == 4814);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l11[2]) == 4825);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l12[0]) == 4836);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l12[1]) == 4847);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l12[2]) == 4858);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l13[0]) == 4869);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l13[1]) == 4880);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l13[2]) == 4891);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l14[0]) == 4902);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l14[1]) == 4913);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l14[2]) == 4924);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l15[0]) == 4935);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l15[1]) == 4946);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l15[2]) == 4957);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l16[0]) == 4968);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l16[1]) == 4979);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l16[2]) == 4990);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l17[0]) == 5001);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l17[1]) == 5012);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l17[2]) == 5023);
// Reached from the group start by adding 216 for the texts and boxes and 495 for the sets l3 to
// l17: 4323 + 216 + 495 = 5034. The last value, l18[3][2], is then at 5034 + 99 + 22 = 5155.
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[0][0]) == 5034);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[0][1]) == 5045);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[0][2]) == 5056);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[1][0]) == 5067);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[1][1]) == 5078);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[1][2]) == 5089);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[2][0]) == 5100);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[2][1]) == 5111);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[2][2]) == 5122);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[3][0]) == 5133);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[3][1]) == 5144);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l18[3][2]) == 5155);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l20[0]) == 5166);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l20[1]) == 5177);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l20[2]) == 5188);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l23[0]) == 5199);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l23[1]) == 5210);
static_assert(offsetof(SchPartE, se_groups[2].amounts.l23[2]) == 5221);
// Comes right after l23[2], 5221 + 11 = 5232. From here to the end of the record there are only
// nine amounts left, the l19, l21 and l22 columns of the last group.
static_assert(offsetof(SchPartE, se_groups[2].l19[0]) == 5232);
static_assert(offsetof(SchPartE, se_groups[2].l19[1]) == 5243);
static_assert(offsetof(SchPartE, se_groups[2].l19[2]) == 5254);
static_assert(offsetof(SchPartE, se_groups[2].l21[0]) == 5265);
static_assert(offsetof(SchPartE, se_groups[2].l21[1]) == 5276);
static_assert(offsetof(SchPartE, se_groups[2].l21[2]) == 5287);
static_assert(offsetof(SchPartE, se_groups[2].l22[0]) == 5298);
static_assert(offsetof(SchPartE, se_groups[2].l22[1]) == 5309);
// The last row of the table as well as the last pinned offset. With the 11 bytes used by the other
// amounts it ends at 5331, which is also 2307 + 3 * 1008. A member appended after se_groups would
// leave all these offsets valid, so only the table checks and SCH_PART_E_SIZE would react to it.
static_assert(offsetof(SchPartE, se_groups[2].l22[2]) == 5320);

