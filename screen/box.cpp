// The message-box routine, the boxes of the library, and the printer readiness test.
#include <cstring>

#include "platform/pc.h"
#include "screen/screen.h"

// Opens a message box from a definition, prints its lines, and can wait for a key and close it;
// the printer test and the disk boxes are built on this. A failed open returns 0 before any line
// is printed or key read. The id is handed out even then, which lets a caller tell a failed open
// from a box that does not wait. With BOX_NO_WAIT a cursor hidden here stays hidden on return.
int16_t win_box(const BoxDef* box, int16_t* id_out) {
  if (box->bell == BOX_BELL_BEFORE) util_bell();
  uint8_t frame_attr = box->frame_attr != 0 ? box->frame_attr : win_state.normal_attr;
  uint8_t text_attr = box->text_attr != 0 ? box->text_attr : win_state.highlight_attr;
  int16_t id = win_open(box->col, box->row, box->width, box->height, WIN_SINGLE_FRAME,
                        box->title != nullptr ? box->title : "", frame_attr, text_attr);
  if (id_out != nullptr) *id_out = id;
  if (id < 0) return 0;
  if (box->bell == BOX_BELL_OPENED) util_bell();
  for (int i = 0; i < BOX_MAX_LINES && box->lines[i].text != nullptr; ++i)
    win_print_in(id, box->lines[i].col, box->lines[i].row, box->lines[i].text);
  if (box->bell == BOX_BELL_AFTER) util_bell();
  win_activate(id);
  bool hide = box->cursor == BOX_HIDE_CURSOR;
  if (hide) win_cursor_style(CURSOR_HIDDEN);
  if (box->wait == BOX_NO_WAIT) return 0;
  int16_t key = win_wait_key();
  if (hide) win_cursor_style(CURSOR_NORMAL);
  if (box->wait == BOX_WAIT_CLOSE) win_close(id);
  return key;
}

// clang-format off
const BoxDef BOX_PAPER_OUT = {
    6, 20, 37, 4, "", BOX_SILENT, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
    {{2, 2, "Printer out of paper. Press any key,"}, {2, 3, "check printer, and try again"}}};
// clang-format on

// clang-format off
const BoxDef BOX_PRINTER_OFF = {
    12, 20, 39, 4, "", BOX_SILENT, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
    {{2, 2, "Printer not responding. Press any key,"}, {2, 3, "check printer, and try again"}}};
// clang-format on

// clang-format off
const BoxDef BOX_DISK_SPACE = {
    16, 5, 45, 3, "DISK SPACE", BOX_BELL_BEFORE, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
    {{2, 1, "Insufficient disk space.  Data may be lost."},
     {2, 3, "    << PRESS ANY KEY TO CONTINUE>>"}}};
// clang-format on

// clang-format off
const BoxDef BOX_DISK_ERROR = {
    16, 5, 45, 3, "ERROR", BOX_BELL_BEFORE, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
    {{2, 1, "Disk error. Error opening file."}, {2, 3, "    << PRESS ANY KEY TO CONTINUE>>"}}};
// clang-format on

void util_disk_space_box() { win_box(&BOX_DISK_SPACE); }
void util_disk_error_box() { win_box(&BOX_DISK_ERROR); }

namespace {
// A printer box, with the caller's note on its last row when there is one.
void printer_box(const BoxDef* box, const char* note) {
  // The shared definition is const, so the note goes into a local copy. Only the pointer to the
  // note is stored, so its text must stay valid until the box is done.
  BoxDef shown = *box;
  if (note != nullptr) {
    // Finds the first free line, index 2 for the two printer boxes. A definition that used all its
    // lines would have the last one replaced.
    int i = 0;
    while (i + 1 < BOX_MAX_LINES && shown.lines[i].text != nullptr) ++i;
    shown.lines[i] = {2, box->height, note};
  }
  win_cursor_style(CURSOR_HIDDEN);
  win_box(&shown);
  win_cursor_style(CURSOR_NORMAL);
}
}  // namespace

// Each readiness test starts a print: what an earlier one left behind is not held against it.
int16_t lpt_ready_note(const char* note) {
  uint8_t status = pc_bios_printer_init();
  bool paper_out = (status & PC_LPT_PAPER_OUT) != 0;
  bool io_error = (status & PC_LPT_IO_ERROR) != 0;
  // The two bits are tested separately, so a status with both set shows two boxes in turn, each
  // waiting for its own key.
  if (paper_out) printer_box(&BOX_PAPER_OUT, note);
  if (io_error) printer_box(&BOX_PRINTER_OFF, note);
  return (paper_out || io_error) ? 0 : 1;
}

int16_t lpt_ready() { return lpt_ready_note(nullptr); }

void win_box_cursor_behind_last_line(const BoxDef* box) {
  int last = -1;
  while (last + 1 < BOX_MAX_LINES && box->lines[last + 1].text) ++last;
  if (last < 0) return;
  const BoxLine& line = box->lines[last];
  // A line at column 2 with five characters puts the cursor at column 7, the cell right behind the
  // text.
  win_gotoxy(int16_t(line.col + std::strlen(line.text)), line.row);
}
