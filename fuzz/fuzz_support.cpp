// What the fuzz targets share.
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "platform/pc.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"

namespace {
// Support state and helpers for the fuzz targets. A target enters the scratch folder, then resets
// the PC layer before an input, which also zeroes the key wait count kept here. The two hooks end
// a run by throwing FuzzStop, while a broken expectation aborts the process. Return states are
// compared as plain byte strings built from memory and from the schedule part files.
int key_waits = 0;
void on_keys_exhausted() {
  if (++key_waits >= 40) throw FuzzStop{};
}
void on_exit(int) { throw FuzzStop{}; }
}  // namespace

void fuzz_fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

void fuzz_enter_scratch() {
  static bool done = false;
  if (done) return;
  done = true;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/taxdesk-fuzz-XXXXXX";
  char buf[4096];
  std::snprintf(buf, sizeof buf, "%s", pattern.c_str());
  // mkdtemp writes the chosen name over the X characters, so it needs this writable copy of the
  // pattern.
  if (!mkdtemp(buf) || chdir(buf) != 0) fuzz_fail("no scratch folder");
  // Static because the exit handler captures nothing. It is built before atexit is called, so it
  // is destroyed only after the handler has run.
  static std::string scratch = buf;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  });
}

void fuzz_reset_pc() {
  pc_test_reset();
  key_waits = 0;
  pc_test_on_keys_exhausted(on_keys_exhausted);
  pc_test_on_exit(on_exit);
}

void fuzz_write_file(const char* name, const uint8_t* data, size_t n) {
  FILE* f = std::fopen(name, "wb");
  if (!f) fuzz_fail("cannot write a file");
  if (n && std::fwrite(data, 1, n, f) != n) fuzz_fail("short write");
  std::fclose(f);
}

std::string fuzz_read_file(const char* name) {
  FILE* f = std::fopen(name, "rb");
  if (!f) return "<none>";
  std::string bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  std::fclose(f);
  return bytes;
}

void fuzz_check_slots(const RecordDesc& desc, const void* record, const char* what) {
  const char* r = static_cast<const char*>(record);
  for (size_t i = 0; i < desc.count; i++) {
    const SlotDesc& s = desc.slots[i];
    if (s.kind == SLOT_UNUSED) continue;
    if (s.offset + s.size > desc.size) fuzz_fail("a slot beyond its record");
    // Only the last byte is tested: a slot at offset 10 with size 5 must hold 0 in byte 14.
    if (r[s.offset + s.size - 1] != 0) {
      std::fprintf(stderr, "fuzz: %s: slot %s at %u does not end with a NUL\n", what, s.name,
                   s.offset);
      std::abort();
    }
  }
}

std::string fuzz_return_state() {
  std::string s;
  // Raw bytes are appended, so a difference after a slot's NUL counts as a change too.
  auto add = [&s](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
  add(&form_return, sizeof form_return);
  add(&form_section_2106, sizeof form_section_2106);
  add(&form_section_2441, sizeof form_section_2441);
  add(&form_section_3903, sizeof form_section_3903);
  add(&form_section_4684, sizeof form_section_4684);
  // clang-format off
  const int16_t flags[] = {form_active_2106, form_active_2441, form_active_3903, form_active_4684,
                           form_active_eic, form_active_ira};
  // clang-format on
  add(flags, sizeof flags);
  add(ret_header, sizeof ret_header);
  add(ret_file_name, sizeof ret_file_name);
  for (const char* part : {SCH_C_FILE, SCH_D_FILE, SCH_E_FILE}) s += "|" + fuzz_read_file(part);
  return s;
}
