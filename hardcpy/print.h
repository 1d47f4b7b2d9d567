// The print program: the return image loaded from prt.tmp, the field formatter, the layout
// walker and the form printers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "records/return_records.h"
#include "util/util.h"

// One piece of a printed page.
enum PrintOp : std::uint8_t {
  PRINT_TEXT,        // text as it stands
  PRINT_BOLD,        // ESC "E", text, ESC "F"
  PRINT_FIELD,       // print_field of the slot at offset with width
  PRINT_RAW,         // the slot at offset as stored (no underline, no justification)
  PRINT_LEADER,      // print_wages_leader
  PRINT_LF,          // line feed
  PRINT_FF,          // form feed
  PRINT_IF_ABOVE_0,  // the items up to the matching PRINT_END_IF print only when the slot reads > 0
  PRINT_END_IF
};

struct PrintItem {
  PrintOp op;
  ReturnFilePart rec;
  std::int16_t offset;
  std::int16_t width;
  const char* text;
};

struct PrintLayout {
  const char* name;
  const PrintItem* items;
  std::size_t count;
};

extern const PrintLayout PRINT_LAYOUT_1040;
extern const PrintLayout PRINT_LAYOUT_SCH_A;
extern const PrintLayout PRINT_LAYOUT_SCH_B;
extern const PrintLayout PRINT_LAYOUT_EIC;
// Each form section's layout, PRINT_LAYOUT_<id> (PRINT_LAYOUT_2106 ...).
#define PRINT_LAYOUT_ROW(id, ...) extern const PrintLayout PRINT_LAYOUT_##id;
RET_SECTIONS(PRINT_LAYOUT_ROW)
#undef PRINT_LAYOUT_ROW
extern const PrintLayout PRINT_LAYOUT_SCH_C;
extern const PrintLayout PRINT_LAYOUT_SCH_D;
extern const PrintLayout PRINT_LAYOUT_SCH_E;

// Printer codes.
inline constexpr char PRINT_ESC_NO_SKIP[] = "\x1bO";
inline constexpr char PRINT_ESC_BOLD_ON[] =
    "\x1b"
    "E";
inline constexpr char PRINT_ESC_BOLD_OFF[] =
    "\x1b"
    "F";
inline constexpr char PRINT_ESC_UNDERLINE_ON[] = "\x1b-1";
inline constexpr char PRINT_ESC_UNDERLINE_OFF[] = "\x1b-0";

inline constexpr std::size_t PRINT_LINE_SIZE = 160;
inline constexpr std::size_t PRINT_LINE_SIZE_2441 = 150;

// ---- The return image ----------------------------------------------------------------------
// Bytes and size of a record buffer; all zero until print_load_return fills it.
unsigned char* print_record(ReturnFilePart rec);
std::size_t print_record_size(ReturnFilePart rec);
// 1 when the record was read whole from the file, else 0.
int print_record_present(ReturnFilePart rec);
// Size of the slot that starts at offset, 0 when no slot starts there.
std::size_t print_slot_size(ReturnFilePart rec, int offset);
// A slot's text read as a number (standard conversions; empty or FIELD_FILL reads 0).
double print_slot_value(ReturnFilePart rec, int offset);
long print_slot_int(ReturnFilePart rec, int offset);
// Back to all zero bytes, every record absent.
void print_reset_return();
// Reads a return file into the buffers: 1 when it was opened, 0 when not (buffers untouched).
// Each record by itself: one that the header does not place where a save can put it, wholly
// inside the file (ret_read_layout), or whose read comes up short, stays absent with zero bytes.
std::int16_t print_load_return(const char* name);

// ---- Printing ------------------------------------------------------------------------------
// The printed piece of a field: ESC "-1", the text (FIELD_FILL dropped, at most width and at most
// slot_size bytes read) justified by the width, ESC "-0". Valid until the next call.
const char* print_field(const char* field, std::size_t slot_size, std::int16_t width);
// The 15-character text between the caption of Form 1040 line 7 and "7. ".
extern char print_wages_leader[16];
void print_choose_wages_leader();
// 1 once the printer has reported a fault in this run; print_check_spool reads the status now
// (at every page end and around the run) and returns the flag.
extern int print_spool_failed;
int print_check_spool();
// Prints a layout from the buffers, assembling each line in a buffer of line_size characters.
void print_walk(const PrintLayout& layout, std::size_t line_size);

void print_form_1040();
void print_sch_a_b();
void print_sch_c();
void print_sch_d();
void print_sch_e();
void print_sch_eic();
// Each form section's printout, print_form_<id> (print_form_2106 ...).
#define PRINT_FORM_ROW(id, ...) void print_form_##id();
RET_SECTIONS(PRINT_FORM_ROW)
#undef PRINT_FORM_ROW

// The flagged forms in their print order (after Form 1040 and Schedules A and B): the records'
// print places in the registry, Schedule EIC's here.
struct PrintFlaggedForm {
  int flag_offset;     // ReturnBlock slot of the form's flag
  ReturnFilePart rec;  // the record it prints from
  void (*print)();
  int place;  // its place in the order, from 1
};
extern const std::array<PrintFlaggedForm, 8> PRINT_FLAGGED_FORMS;
// 1 when the form prints: its flag reads non-zero (Form 2106 also when wages_from_2106 is not 0)
// and its record is present.
int print_form_wanted(const PrintFlaggedForm& form);

// Exit statuses of the run.
inline constexpr int PRINT_EXIT_DONE = 0;
inline constexpr int PRINT_EXIT_SPOOL_FAILED = 1;
inline constexpr int PRINT_EXIT_NOT_DELETED = 255;
// The whole run: load prt.tmp, print, delete prt.tmp. Returns the exit status.
int print_main();
