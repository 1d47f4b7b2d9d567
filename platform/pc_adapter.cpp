// The display adapter, the BIOS video calls, the keyboard queue and console output.
#include <cstring>
#include "platform/pc_internal.h"
#include "platform/pc_keys.h"

// The screen cells, cursor, mode and a ring of key bytes live in one adapter record, which the
// video calls and console output change in memory only. The DOS and BIOS calls here reach it
// through pc_adapter_get, which falls back to a process-local record when nothing has set the
// pointer yet. Keys enter the ring by pc_queue_push and leave by pc_dos_getch, which refreshes the
// screen and pumps the terminal while the ring is empty.
PcAdapter* pc_adapter = nullptr;

static PcAdapter process_adapter;  // test mode, and when no shared segment could be made

// Leaves the key ring and the term_ fields alone, so keys typed before a mode change are still
// read after it.
void pc_adapter_blank(PcAdapter* a, int mode) {
  for (int i = 0; i < PC_VIDEO_BYTES; i += 2) {
    a->cells[i] = ' ';
    a->cells[i + 1] = 0x07;
  }
  a->mode = static_cast<int16_t>(mode);
  a->page = 0;
  a->cursor_row = a->cursor_col = 0;
  a->cursor_start = mode == 7 ? 11 : 6;
  a->cursor_end = mode == 7 ? 12 : 7;
}

// The memset must come first: it empties the ring (head equals tail), and the later lines set what
// may not stay 0, such as the term_ fields, where -1 matches no real row or column.
void pc_adapter_fresh(PcAdapter* a, int mode, int colour) {
  std::memset(a, 0, sizeof *a);
  a->magic = PC_ADAPTER_MAGIC;
  a->size = sizeof *a;
  pc_adapter_blank(a, mode);
  a->term_row = a->term_col = -1;
  a->term_style = -1;
  a->term_cursor = -1;
  a->colour = colour;
}

PcAdapter* pc_adapter_get() {
  if (!pc_adapter) pc_adapter = pc_adapter_process(3, 1);
  return pc_adapter;
}

// Each call wipes the same static record, so a pointer from an earlier call sees the reset too.
PcAdapter* pc_adapter_process(int mode, int colour) {
  pc_adapter_fresh(&process_adapter, mode, colour);
  return &process_adapter;
}

// ---- Video ------------------------------------------------------------------------------------
uint8_t* pc_video_memory() { return pc_adapter_get()->cells; }

void pc_bios_get_mode(int16_t* mode, int16_t* page) {
  PcAdapter* a = pc_adapter_get();
  if (mode) *mode = a->mode;
  if (page) *page = a->page;
}

void pc_bios_set_mode(int16_t mode) { pc_adapter_blank(pc_adapter_get(), mode); }

int16_t pc_bios_has_ega() { return 1; }

uint8_t* pc_bios_shadow_buffer(uint8_t* buffer) { return buffer; }

void pc_bios_set_cursor(int16_t, int16_t row, int16_t col) {
  PcAdapter* a = pc_adapter_get();
  // Clamped before the cast: row 30 becomes 24, while an unclamped 256 would narrow to 0.
  a->cursor_row = static_cast<uint8_t>(row < 0 ? 0 : row >= PC_ROWS ? PC_ROWS - 1 : row);
  a->cursor_col = static_cast<uint8_t>(col < 0 ? 0 : col >= PC_COLS ? PC_COLS - 1 : col);
}

void pc_bios_get_cursor(int16_t, int16_t* row, int16_t* col) {
  PcAdapter* a = pc_adapter_get();
  if (row) *row = a->cursor_row;
  if (col) *col = a->cursor_col;
}

void pc_bios_set_cursor_shape(uint8_t start, uint8_t end) {
  PcAdapter* a = pc_adapter_get();
  a->cursor_start = start;
  a->cursor_end = end;
}

void pc_bios_get_cursor_shape(uint8_t* start, uint8_t* end) {
  PcAdapter* a = pc_adapter_get();
  if (start) *start = a->cursor_start;
  if (end) *end = a->cursor_end;
}

// ---- Key queue ----------------------------------------------------------------------------------
int pc_queue_room() {
  PcAdapter* a = pc_adapter_get();
  // One slot stays unused, since a completely full ring would have head equal to tail and read as
  // empty.
  return PC_KEY_QUEUE - 1 - static_cast<int>((a->key_tail - a->key_head) % PC_KEY_QUEUE);
}

void pc_queue_push(const uint8_t* key, int n) {
  PcAdapter* a = pc_adapter_get();
  // A key goes in whole or not at all, so the 0 of an extended key is not queued without its scan
  // code.
  if (n <= 0 || pc_queue_room() < n) return;  // a full queue drops the key, as the BIOS does
  for (int i = 0; i < n; i++) {
    a->keys[a->key_tail % PC_KEY_QUEUE] = key[i];
    a->key_tail = (a->key_tail + 1) % PC_KEY_QUEUE;
  }
}

int pc_queue_pop(uint8_t* c) {
  PcAdapter* a = pc_adapter_get();
  if (a->key_head == a->key_tail) return 0;
  *c = a->keys[a->key_head % PC_KEY_QUEUE];
  a->key_head = (a->key_head + 1) % PC_KEY_QUEUE;
  return 1;
}

// ---- Keyboard and console -------------------------------------------------------------------
uint8_t pc_dos_getch() {
  PcAdapter* a = pc_adapter_get();
  uint8_t c;
  while (!pc_queue_pop(&c)) {
    pc_printer_flush();  // what the screen says was printed is in the spool before the wait
    if (pc_test_mode) {
      pc_refresh();
      pc_test_keys_ran_out();
      // Without this, the next key after the Esc would be taken for a scan code.
      a->ext_pending = 0;
      return KEY_ESC;  // a handler that returns gives Esc
    }
    if (!pc_term_active()) {
      a->ext_pending = 0;
      return KEY_ESC;  // no keyboard at all
    }
    pc_refresh();
    pc_term_pump(-1);
  }
  // Bytes 0, 59 take two calls: the first returns 0 and sets the flag, the second returns 59 here,
  // ahead of the Ctrl-C test, so a scan code cannot end the program.
  if (a->ext_pending) {
    a->ext_pending = 0;
    return c;
  }
  if (c == KEY_CTRL_C) pc_exit(130);  // Ctrl-Break
  a->ext_pending = c == 0;
  return c;
}

int pc_dos_key_waiting() {
  PcAdapter* a = pc_adapter_get();
  if (a->key_head != a->key_tail) return 1;
  if (pc_test_mode || !pc_term_active()) return 0;
  pc_term_pump(0);
  return a->key_head != a->key_tail;
}

static void scroll_up(PcAdapter* a) {
  // Source and target overlap, hence memmove.
  std::memmove(a->cells, a->cells + PC_COLS * 2, (PC_ROWS - 1) * PC_COLS * 2);
  for (int i = (PC_ROWS - 1) * PC_COLS * 2; i < PC_VIDEO_BYTES; i += 2) {
    a->cells[i] = ' ';
    a->cells[i + 1] = 0x07;
  }
}

static void line_feed(PcAdapter* a) {
  if (a->cursor_row + 1 >= PC_ROWS)
    scroll_up(a);
  else
    a->cursor_row++;
}

void pc_dos_putch(uint8_t c) {
  PcAdapter* a = pc_adapter_get();
  switch (c) {
    case 0x07:
      a->bells++;
      pc_test_count_bell();
      return;
    case 0x08:
      if (a->cursor_col > 0) a->cursor_col--;
      return;
    case 0x09:
      // Writes at least one blank: column 5 goes to 8, column 8 to 16. From 79 the wrap to column
      // 0 ends the loop.
      do pc_dos_putch(' ');
      while (a->cursor_col % 8);
      return;
    case 0x0A: line_feed(a); return;
    case 0x0D: a->cursor_col = 0; return;
    default: break;
  }
  if (a->cursor_row >= PC_ROWS) a->cursor_row = PC_ROWS - 1;
  if (a->cursor_col >= PC_COLS) a->cursor_col = PC_COLS - 1;
  a->cells[(a->cursor_row * PC_COLS + a->cursor_col) * 2] = c;  // teletype keeps the attribute
  // The wrap is immediate: a character in the last cell of the bottom row scrolls the screen at
  // once.
  if (++a->cursor_col >= PC_COLS) {
    a->cursor_col = 0;
    line_feed(a);
  }
}
