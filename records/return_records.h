// The registry of a return's records: one row per record, in the order of the return file (the
// ReturnBlock, the form sections, the schedule parts). The lists of the records that the save,
// the load, the print, the recompute, the active forms screen, the sub-form drivers and the field
// rules walk are made from these rows: each layer expands RETURN_RECORDS into its own names
// (form_run_2106, tax_compute_2106, ...) and reads the rest from RETURN_FILE_PARTS. Adding a
// record is a row here and the record's own files (its layout, pages, computation, print layout).
//
// The columns of a row:
//   id, lid     the record's name in RET_PART_<id> and in the routines of its form (a section's
//               form number; a schedule's name in capitals and in small letters)
//   type        its layout
//   prefix      its descriptor <prefix>_DESC, from the table <prefix>_TABLE of <prefix>_ROWS rows
//   memory      the record in memory (in taxdesk a schedule's part lives in its part file)
//   pos         the ReturnFileHeader slot of its file position
//   file        a schedule's part file; the schedule is in use while it exists
//   print_flag  the ReturnBlock slot that says whether it prints (Form 1040 always prints)
//   print       its place among the flagged forms, printed after Form 1040 and Schedules A and B;
//               Schedule EIC, printed from the ReturnBlock, takes RET_PRINT_PLACE_EIC
//   pass        its computation's place in a recompute pass; the IRA worksheet and Schedule EIC
//               take RET_PASS_PLACE_IRA and RET_PASS_PLACE_EIC, Form 1040 runs last
//   cleared_to  the last slot a clear of the section empties: its inputs (the computation fills
//               the slots behind them)
//   heading, number  the slots its form's heading takes from the return
//   code        the form code of its menu row and of its Alt-F key
//   listed      its name on the active forms screen, which the user types to delete it
//   sch_a       1: its result is a Schedule A line; Schedule A's Alt-F opens it, and it prints
//               only with itemized deductions
// Each section has its form_active_<id> flag: 1 while its form is in use, and then the return
// file carries it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "records/file_names.h"
#include "records/form_sections.h"
#include "records/return_block.h"
#include "records/return_file.h"
#include "records/schedule_parts.h"
#include "records/slot_desc.h"

// clang-format off
#define RETURN_RECORDS(BLOCK_ROW, SECTION_ROW, PART_ROW) \
    BLOCK_ROW(BLOCK, ReturnBlock, RETURN_BLOCK, form_return, block_pos) \
    /*          id    type             prefix        memory             pos        print_flag        print pass cleared_to    heading     number     code listed   sch_a */ \
    SECTION_ROW(2106, FormSection2106, SECTION_2106, form_section_2106, f2106_pos, f2106_print_flag, 7,    3,   f2106_l33_v2, f2106_name, f2106_ssn, 22,  "2106",  1) \
    SECTION_ROW(3903, FormSection3903, SECTION_3903, form_section_3903, f3903_pos, f3903_print_flag, 8,    2,   f3903_l15,    f3903_name, f3903_ssn, 17,  "3903",  1) \
    /* Form 4684 Section A, personal-use property ("p"); it prints with a gain for Schedule D too */ \
    SECTION_ROW(4684, FormSection4684, SECTION_4684, form_section_4684, f4684_pos, f4684_print_flag, 5,    1,   f4684_l6_d,   f4684_name, f4684_id,  18,  "4684p", 1) \
    /* Form 2441 is cleared whole and without its computation (ret_clear_section) */ \
    SECTION_ROW(2441, FormSection2441, SECTION_2441, form_section_2441, f2441_pos, f2441_print_flag, 4,    5,   reserved_763, f2441_name, f2441_ssn, 16,  "2441",  0) \
    /*       id     lid    type      prefix      memory      pos        file        print_flag  print listed_as */ \
    PART_ROW(SCH_C, sch_c, SchPartC, SCH_PART_C, sch_c_data, sch_c_pos, SCH_C_FILE, sch_c_flag, 1,    "Sch C") \
    PART_ROW(SCH_D, sch_d, SchPartD, SCH_PART_D, sch_d_data, sch_d_pos, SCH_D_FILE, sch_d_flag, 2,    "Sch D") \
    PART_ROW(SCH_E, sch_e, SchPartE, SCH_PART_E, sch_e_data, sch_e_pos, SCH_E_FILE, sch_e_flag, 3,    "Sch E")
// clang-format on

// An expansion of no rows of a kind.
#define RET_NONE(...)
// The rows of one kind.
#define RET_SECTIONS(X) RETURN_RECORDS(RET_NONE, X, RET_NONE)
#define RET_PARTS(X) RETURN_RECORDS(RET_NONE, RET_NONE, X)

// The places of what the rows do not hold: Schedule EIC prints from the ReturnBlock, and the IRA
// worksheet and Schedule EIC are computed from it.
inline constexpr int RET_PRINT_PLACE_EIC = 6;
inline constexpr int RET_PASS_PLACE_IRA = 4;
inline constexpr int RET_PASS_PLACE_EIC = 6;

// ---- The records, in file order -----------------------------------------------------------------
#define RET_ENUM_ROW(id, ...) RET_PART_##id,
enum ReturnFilePart : std::uint8_t {
  RETURN_RECORDS(RET_ENUM_ROW, RET_ENUM_ROW, RET_ENUM_ROW) RET_PART_COUNT
};
#undef RET_ENUM_ROW
#define RET_COUNT_ROW(...) +1
inline constexpr int RET_SECTION_COUNT = 0 RET_SECTIONS(RET_COUNT_ROW);
#undef RET_COUNT_ROW
inline constexpr int RET_FIRST_SECTION = 1;  // behind the ReturnBlock
inline constexpr int RET_FIRST_SCHEDULE = RET_FIRST_SECTION + RET_SECTION_COUNT;

// The type of each record.
template <ReturnFilePart>
struct RetRecordType;
#define RET_TYPE_ROW(id, T, ...)        \
  template <>                           \
  struct RetRecordType<RET_PART_##id> { \
    using type = T;                     \
  };
#define RET_TYPE_PART(id, lid, T, ...) RET_TYPE_ROW(id, T)
RETURN_RECORDS(RET_TYPE_ROW, RET_TYPE_ROW, RET_TYPE_PART)
#undef RET_TYPE_PART
#undef RET_TYPE_ROW

#define RET_ACTIVE_FLAG(id, ...) extern std::int16_t form_active_##id;
RET_SECTIONS(RET_ACTIVE_FLAG)
#undef RET_ACTIVE_FLAG

// ---- The rows as data ---------------------------------------------------------------------------
enum RetRecordKind : std::uint8_t { RET_KIND_BLOCK, RET_KIND_SECTION, RET_KIND_PART };
struct ReturnFilePartDesc {
  RetRecordKind kind;
  std::size_t header_offset;  // the header slot of its position
  const RecordDesc* desc;     // its layout
  std::size_t size;           // its bytes
  const char* file;           // the part file of a schedule, nullptr for the others
  void* memory;               // the record in memory
  std::int16_t* active;       // a section's form_active flag, nullptr for the others
  std::int16_t print_flag;    // offset of its print flag slot in the ReturnBlock, -1 none
  std::uint16_t print_flag_size;
  std::uint8_t print_place;  // 0: none
  std::uint8_t pass_place;   // 0: none
  std::uint16_t number;      // a section's form number, 0 for the others
  std::size_t cleared_to;    // offset of the last slot a clear of the section empties
  char* heading_name;        // a section's heading: the name and number slots
  std::size_t heading_name_size;
  char* heading_number;
  std::size_t heading_number_size;
  std::int16_t code;      // a section's form code, 0 for the others
  const char* listed_as;  // its name on the active forms screen, nullptr for the ReturnBlock
  std::uint8_t on_sch_a;  // 1: its result is a Schedule A line
};

// clang-format off
#define RET_BLOCK_DESC(id, T, prefix, memory, pos) \
    {RET_KIND_BLOCK, offsetof(ReturnFileHeader, pos), &prefix##_DESC, sizeof(T), nullptr, &memory, nullptr, \
     -1, 0, 0, 0, 0, 0, nullptr, 0, nullptr, 0, 0, nullptr, 0},
#define RET_SECTION_DESC(id, T, prefix, memory, pos, print_flag, print_place, pass_place, cleared_to, \
                         heading_name, heading_number, code, listed_as, on_sch_a) \
    {RET_KIND_SECTION, offsetof(ReturnFileHeader, pos), &prefix##_DESC, sizeof(T), nullptr, &memory, \
     &form_active_##id, offsetof(ReturnBlock, print_flag), sizeof(ReturnBlock::print_flag), print_place, \
     pass_place, id, offsetof(T, cleared_to), memory.heading_name, sizeof(T::heading_name), \
     memory.heading_number, sizeof(T::heading_number), code, listed_as, on_sch_a},
#define RET_PART_DESC(id, lid, T, prefix, memory, pos, file, print_flag, print_place, listed_as) \
    {RET_KIND_PART, offsetof(ReturnFileHeader, pos), &prefix##_DESC, sizeof(T), file, &memory, nullptr, \
     offsetof(ReturnBlock, print_flag), sizeof(ReturnBlock::print_flag), print_place, 0, 0, 0, \
     nullptr, 0, nullptr, 0, 0, listed_as, 0},
inline constexpr ReturnFilePartDesc RETURN_FILE_PARTS[RET_PART_COUNT] = {
    RETURN_RECORDS(RET_BLOCK_DESC, RET_SECTION_DESC, RET_PART_DESC)
};
#undef RET_BLOCK_DESC
#undef RET_SECTION_DESC
#undef RET_PART_DESC
// clang-format on

// The largest record, for buffers that hold any of them.
inline constexpr std::size_t RECORD_MAX_SIZE = [] {
  std::size_t largest = 0;
  for (const ReturnFilePartDesc& p : RETURN_FILE_PARTS)
    largest = p.size > largest ? p.size : largest;
  return largest;
}();

// The file order: the ReturnBlock, then the sections, then the schedule parts.
static_assert([] {
  for (int i = 0; i < RET_PART_COUNT; i++) {
    const RetRecordKind kind = i < RET_FIRST_SECTION    ? RET_KIND_BLOCK
                               : i < RET_FIRST_SCHEDULE ? RET_KIND_SECTION
                                                        : RET_KIND_PART;
    if (RETURN_FILE_PARTS[i].kind != kind) return false;
  }
  return true;
}());

// ---- Orders ------------------------------------------------------------------------------------
// Rows that carry a place (1 to N, each once) in the order of their places.
template <class Row, std::size_t N>
constexpr std::array<Row, N> ret_by_place(const std::array<Row, N>& rows) {
  std::array<Row, N> out{};
  std::array<bool, N> taken{};
  for (const Row& row : rows) {
    const std::size_t at = static_cast<std::size_t>(row.place - 1);
    if (row.place < 1 || at >= N || taken[at]) throw "a place twice or none";
    taken[at] = true;
    out[at] = row;
  }
  return out;
}

// The sections in the order of their form numbers (the forms menu, the active forms screen, the
// emptying of a return before a load).
inline constexpr std::array<ReturnFilePart, RET_SECTION_COUNT> RET_SECTIONS_BY_NUMBER = [] {
  std::array<ReturnFilePart, RET_SECTION_COUNT> out{};
  for (int i = 0; i < RET_SECTION_COUNT; i++) {
    int rank = 0;
    for (int j = 0; j < RET_SECTION_COUNT; j++)
      if (RETURN_FILE_PARTS[RET_FIRST_SECTION + j].number <
          RETURN_FILE_PARTS[RET_FIRST_SECTION + i].number)
        rank++;
    out[rank] = static_cast<ReturnFilePart>(RET_FIRST_SECTION + i);
  }
  return out;
}();

// ---- The return in memory ----------------------------------------------------------------------
// Every record of the registry in memory back to zero bytes and every section's flag to 0: the
// records of a new return (the part of the one reset that lies in this layer).
void ret_reset_records();

// ---- Where the records of a file stand ---------------------------------------------------------
// 1 when a save can put the record at pos: the ReturnBlock at RETURN_BLOCK_POS, any other record
// behind it and before RETURN_FILE_MAX_SIZE.
int16_t ret_position_possible(ReturnFilePart part, long pos);

// Where the records of a file stand by its header.
struct ReturnFileLayout {
  long position[RET_PART_COUNT];  // where the record is read; -1 absent or refused
  int16_t whole;                  // 1 when the file is a return as a save writes it
};
// The header of a file of file_size bytes, read against the file. A record is read where the
// header puts it when a save can put it there and the whole record lies inside the file, else it
// is absent. The file is whole when its size lies within RETURN_FILE_MIN_SIZE and
// RETURN_FILE_MAX_SIZE and every position is that of the records before it, the ReturnBlock's
// included (SECTION_ABSENT for a record not in the file), the last record ending the file.
void ret_read_layout(const unsigned char* header, long file_size, ReturnFileLayout* layout);
