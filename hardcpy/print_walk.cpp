// The one walker over the layout tables, and the form printers built on it.
#include <cstddef>
#include <cstring>

#include "records/records.h"
#include "hardcpy/print.h"
#include "platform/pc.h"
#include "util/util.h"

// Turns layout tables into printer output. print_walk gathers pieces in a line buffer, sends the
// line at a line feed or form feed, and steps over conditional blocks whose slot is not above
// zero. The form printers each choose a table, and Schedules A and B first test amounts of the
// return. The wages leader must be chosen before Form 1040 prints, since the walker inserts
// whatever text it holds then. The spool flag is shared with the print run and stays set once
// raised.
char print_wages_leader[16] = ".............. ";
int print_spool_failed = 0;

namespace {

struct LineBuffer {
  char text[PRINT_LINE_SIZE];
  std::size_t size;  // usable characters, NUL not counted
  std::size_t len;
};

void line_append(LineBuffer& line, const char* s) {
  while (*s && line.len < line.size) line.text[line.len++] = *s++;
  line.text[line.len] = '\0';
}

void line_send(LineBuffer& line, const char* end) {
  if (line.len > 0) lpt_send_text(line.text);
  lpt_send_text(end);
  line.len = 0;
  line.text[0] = '\0';
  // Only a page end reads the printer status. The result is dropped here because the flag keeps it
  // for the check at the end of the run.
  if (end[0] == '\f') print_check_spool();
}

// Index of the item after the PRINT_END_IF that closes the block opened at index i.
std::size_t skip_block(const PrintLayout& layout, std::size_t i) {
  // The scan starts on the opening item itself, which raises depth to 1. A nested block raises it
  // to 2, so its own PRINT_END_IF only brings it back to 1 and the scan goes on.
  int depth = 0;
  for (; i < layout.count; ++i) {
    if (layout.items[i].op == PRINT_IF_ABOVE_0)
      ++depth;
    else if (layout.items[i].op == PRINT_END_IF && --depth == 0)
      return i + 1;
  }
  // A block that is never closed hides the rest of the layout.
  return layout.count;
}

}  // namespace

void print_walk(const PrintLayout& layout, std::size_t line_size) {
  LineBuffer line;
  // One byte is kept for the NUL: 160 gives 159 usable characters and 150 gives 149. A line_size
  // of 0 or one above the buffer falls back to the full buffer.
  line.size = (line_size > 0 && line_size < sizeof line.text ? line_size : sizeof line.text) - 1;
  line.len = 0;
  line.text[0] = '\0';

  std::size_t i = 0;
  while (i < layout.count) {
    const PrintItem& item = layout.items[i];
    switch (item.op) {
      case PRINT_TEXT: line_append(line, item.text); break;
      case PRINT_BOLD:
        line_append(line, PRINT_ESC_BOLD_ON);
        line_append(line, item.text);
        line_append(line, PRINT_ESC_BOLD_OFF);
        break;
      case PRINT_FIELD:
      case PRINT_RAW: {
        const unsigned char* bytes = print_record(item.rec);
        std::size_t record_size = print_record_size(item.rec);
        // A field outside its record prints nothing, and the rest of the line still follows.
        if (bytes == nullptr || item.offset < 0 ||
            static_cast<std::size_t>(item.offset) >= record_size)
          break;
        std::size_t slot = print_slot_size(item.rec, item.offset);
        std::size_t room = record_size - static_cast<std::size_t>(item.offset);
        if (slot == 0 || slot > room) slot = room;
        const char* field = reinterpret_cast<const char*>(bytes + item.offset);
        if (item.op == PRINT_FIELD) {
          // The piece lies in print_field's static buffer, so it is copied into the line before
          // another field is formatted.
          line_append(line, print_field(field, slot, item.width));
        } else {
          char raw[64];
          std::size_t n = 0;
          while (n < slot && n + 1 < sizeof raw && field[n] != '\0') {
            raw[n] = field[n];
            ++n;
          }
          raw[n] = '\0';
          line_append(line, raw);
        }
        break;
      }
      case PRINT_LEADER: line_append(line, print_wages_leader); break;
      case PRINT_LF: line_send(line, "\n"); break;
      case PRINT_FF: line_send(line, "\f"); break;
      case PRINT_IF_ABOVE_0:
        // Written as a negation so that a value that is not a number also skips the block. The
        // continue is needed because skip_block already gives the next index, and the increment
        // below would pass over one item.
        if (!(print_slot_value(item.rec, item.offset) > 0)) {
          i = skip_block(layout, i);
          continue;
        }
        break;
      case PRINT_END_IF: break;
    }
    ++i;
  }
  // Sends what a layout without a closing LF or FF leaves in the line, with no line end added.
  if (line.len > 0) lpt_send_text(line.text);
}

int print_check_spool() {
  if (pc_bios_printer_status() & (PC_LPT_IO_ERROR | PC_LPT_PAPER_OUT)) print_spool_failed = 1;
  return print_spool_failed;
}

void print_choose_wages_leader() {
  double from_2441 = print_slot_value(RET_PART_BLOCK, offsetof(ReturnBlock, wages_from_2441));
  double from_2106 = print_slot_value(RET_PART_BLOCK, offsetof(ReturnBlock, wages_from_2106));
  const char* leader = ".............. ";
  if (from_2441 != 0)
    leader = from_2106 != 0 ? " Ref:dcb+f2106 " : "...<< DCB >>.. ";
  else if (from_2106 != 0)
    leader = " Ref: f2106... ";
  // Copies 16 bytes whichever text was chosen, so each leader must be 15 characters plus its NUL.
  std::memcpy(print_wages_leader, leader, sizeof print_wages_leader);
}

void print_form_1040() { print_walk(PRINT_LAYOUT_1040, PRINT_LINE_SIZE); }

void print_sch_a_b() {
  double itemized = print_slot_value(RET_PART_BLOCK, offsetof(ReturnBlock, sa_l26));
  double standard = print_slot_value(RET_PART_BLOCK, offsetof(ReturnBlock, f1040_std_deduction));
  double interest = print_slot_value(RET_PART_BLOCK, offsetof(ReturnBlock, sb_l2));
  double dividends = print_slot_value(RET_PART_BLOCK, offsetof(ReturnBlock, sb_l6));
  // Equal amounts do not print Schedule A: itemized deductions must exceed the standard deduction.
  if (itemized > standard) print_walk(PRINT_LAYOUT_SCH_A, PRINT_LINE_SIZE);
  // Either amount is enough alone: interest of 400 prints Schedule B even with no dividends, while
  // 399 in both does not.
  if (dividends > 399 || interest > 399) print_walk(PRINT_LAYOUT_SCH_B, PRINT_LINE_SIZE);
}

void print_sch_c() { print_walk(PRINT_LAYOUT_SCH_C, PRINT_LINE_SIZE); }
void print_sch_d() { print_walk(PRINT_LAYOUT_SCH_D, PRINT_LINE_SIZE); }
void print_sch_e() { print_walk(PRINT_LAYOUT_SCH_E, PRINT_LINE_SIZE); }
void print_sch_eic() { print_walk(PRINT_LAYOUT_EIC, PRINT_LINE_SIZE); }
// Form 2441 is assembled in shorter lines.
#define PRINT_FORM_ROW(id, ...)                                                          \
  void print_form_##id() {                                                               \
    print_walk(PRINT_LAYOUT_##id,                                                        \
               RET_PART_##id == RET_PART_2441 ? PRINT_LINE_SIZE_2441 : PRINT_LINE_SIZE); \
  }
// Makes one printer for each form section in the registry, so a new section there also needs its
// PRINT_LAYOUT table to link.
RET_SECTIONS(PRINT_FORM_ROW)
#undef PRINT_FORM_ROW
