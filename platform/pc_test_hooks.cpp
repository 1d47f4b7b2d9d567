// The test hooks: a test runs the layer in process memory without a terminal. Keys come from a
// queue, the refresh is captured, and files, free space and the printer fail or answer as the
// test forces them.
#include <cstdio>
#include <cstdlib>
#include <string>
#include "platform/pc_internal.h"

// Test state lives in file-level statics that the pc_test_ functions set, count or hand out. A
// test starts with the reset, which turns the mode on and disarms what an earlier test left, then
// queues keys and arms failures. The write, create and rename checks use up what was armed as they
// are asked, so each call counts, while forced free space and printer status stay until changed or
// reset.
int pc_test_mode = 0;

static void (*keys_exhausted)() = nullptr;
static void (*test_exit)(int) = nullptr;
static int test_bells = 0;
static int test_syncs = 0;
static int test_folder_reads = 0;
static std::string capture;  // what the refresh sent
static int fail_write_countdown = -1;
static int fail_create = 0;
static int fail_rename = 0;
static long long forced_free = -1;
static int forced_status = -1;

void pc_test_reset() {
  pc_test_mode = 1;
  pc_adapter = pc_adapter_process(3, 1);
  keys_exhausted = nullptr;
  test_exit = nullptr;
  test_bells = 0;
  test_syncs = 0;
  test_folder_reads = 0;
  capture.clear();
  pc_terminfo_read(nullptr, &pc_termcaps);  // no terminal: the fallbacks, UTF-8
  pc_printer_reset();
  fail_write_countdown = -1;
  fail_create = 0;
  fail_rename = 0;
  forced_free = -1;
  forced_status = -1;
}

// ---- Keys ---------------------------------------------------------------------------------------
static void queue_or_die(const uint8_t* key, int n) {
  // Room is checked for the whole key before the push, so a two-byte key is never queued by half.
  if (pc_queue_room() < n) {
    std::fprintf(stderr, "test: the key queue is full (%d bytes)\n", PC_KEY_QUEUE - 1);
    std::abort();
  }
  pc_queue_push(key, n);
}

void pc_test_queue_keys(const char* bytes, int n) {
  for (int i = 0; i < n; i++) queue_or_die(reinterpret_cast<const uint8_t*>(bytes) + i, 1);
}

void pc_test_queue_text(const char* text) {
  while (text && *text) queue_or_die(reinterpret_cast<const uint8_t*>(text++), 1);
}

void pc_test_queue_ext(uint8_t scan) {
  // An extended key is a zero byte followed by its scan code.
  uint8_t key[2] = {0, scan};
  queue_or_die(key, 2);
}

int pc_test_keys_left() {
  PcAdapter* a = pc_adapter_get();
  // Counts bytes, not keys: one extended key left gives 2.
  return static_cast<int>((a->key_tail - a->key_head) % PC_KEY_QUEUE);
}

void pc_test_on_keys_exhausted(void (*handler)()) { keys_exhausted = handler; }

void pc_test_keys_ran_out() {
  // A handler that returns hands control back to the caller; without one the process aborts.
  if (keys_exhausted)
    keys_exhausted();
  else {
    std::fprintf(stderr, "test: a key was read but the key queue is empty\n");
    std::abort();
  }
}

// ---- The screen and the terminal ----------------------------------------------------------------
void pc_test_cursor(int* col, int* row, int* visible) {
  PcAdapter* a = pc_adapter_get();
  // The adapter counts columns and rows from 0, the test from 1; a null pointer skips that value.
  if (col) *col = a->cursor_col + 1;
  if (row) *row = a->cursor_row + 1;
  if (visible)
    *visible = pc_cursor_kind(a->cursor_start, a->cursor_end, a->mode) != PC_CURSOR_HIDDEN;
}

void pc_test_force_mode7(int on) {
  PcAdapter* a = pc_adapter_get();
  pc_adapter_blank(a, on ? 7 : 3);
  a->shown_valid = 0;
}

void pc_test_count_bell() { test_bells++; }
int pc_test_bells() { return test_bells; }
void pc_test_count_sync() { test_syncs++; }
int pc_test_syncs() { return test_syncs; }
void pc_test_count_folder_read() { test_folder_reads++; }
int pc_test_folder_reads() { return test_folder_reads; }

void pc_test_capture(const char* bytes, size_t n) { capture.append(bytes, n); }
// The pointer goes into the capture buffer itself, so a later capture, clear or reset can
// invalidate it. Captured bytes may include zeros, so take the length from n.
const char* pc_test_output(size_t* n) {
  if (n) *n = capture.size();
  return capture.data();
}
void pc_test_clear_output() { capture.clear(); }

// ---- The end of the program ---------------------------------------------------------------------
void pc_test_on_exit(void (*handler)(int status)) { test_exit = handler; }

void pc_test_exit(int status) {
  // A handler that returns does not keep the program alive: the message and the real exit follow.
  if (test_exit) test_exit(status);
  std::fprintf(stderr, "test: the program ended with status %d\n", status);
  std::exit(status);
}

// ---- Files, free space, the printer -------------------------------------------------------------
void pc_test_fail_write_after(int n) { fail_write_countdown = n >= 1 ? n : -1; }
void pc_test_fail_next_create() { fail_create = 1; }
void pc_test_fail_rename_after(int n) { fail_rename = n > 0 ? n : 0; }
void pc_test_fail_next_rename() { pc_test_fail_rename_after(1); }
// 0 is a real forced value, a full disk, so -1 stands for nothing forced.
void pc_test_force_disk_free(long long bytes) { forced_free = bytes < 0 ? -1 : bytes; }
// Only the low byte is kept: 0x190 becomes 0x90.
void pc_test_force_printer_status(int status) { forced_status = status < 0 ? -1 : status & 0xFF; }

int pc_test_write_fails() {
  // Armed with 3, the calls leave 2, then 1, then reach 0: the third write fails and later ones
  // pass.
  if (fail_write_countdown > 0 && --fail_write_countdown == 0) {
    fail_write_countdown = -1;
    return 1;
  }
  return 0;
}

int pc_test_create_fails() {
  if (!fail_create) return 0;
  fail_create = 0;
  return 1;
}

// The test for above 0 comes first, so the count rests at 0 after the failure.
int pc_test_rename_fails() { return fail_rename > 0 && --fail_rename == 0; }
long long pc_test_disk_free() { return forced_free; }
int pc_test_printer_status() { return forced_status; }
