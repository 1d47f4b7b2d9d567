/*
 * Runs the print program inside the test process and gathers all it left behind: exit status, raw
 * spool, parsed pages, rendered lines and whether prt.tmp survived. A fixture becomes an image,
 * the image becomes prt.tmp, and both of those paths end in print_run_here, which works on the
 * current folder.
 */
#include "tests/hardcpy/print_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pc.h"

PrintRunResult print_run_here() {
  PrintRunResult r;
  pc_test_reset();
  std::error_code ec;
  // An old spool would be read as this run's output. A directory of that name is kept, since
  // remove would delete an empty one.
  if (!std::filesystem::is_directory("lpt1.prn", ec)) std::filesystem::remove("lpt1.prn", ec);
  print_reset_return();
  r.status = print_main();
  pc_printer_flush();
  r.spool = tst_read_file("lpt1.prn");
  r.run = printer_read(r.spool);
  r.lines = printer_render(r.run);
  r.prt_left = pc_file_exists("prt.tmp") != 0;
  return r;
}

PrintRunResult print_run_image(const std::string& image) {
  tst_write_file("prt.tmp", image);
  return print_run_here();
}

PrintRunResult print_run_fixture(const PrtFixture& fixture) {
  return print_run_image(prt_image(fixture));
}

std::string offset_text(int offset, int size) {
  std::string s = std::to_string(offset);
  std::size_t cap = static_cast<std::size_t>(size - 1);
  // Keeps the last digits when the slot is short: offset 3815 gives "815" for size 4 and "3815:"
  // for size 6.
  if (cap <= s.size()) return s.substr(s.size() - cap);
  s += ':';
  s.resize(cap, '#');
  return s;
}

std::string fill_text(int, int size) {
  return std::string(static_cast<std::size_t>(size - 1), FIELD_FILL);
}

PrtFixture fixture_all(std::string (*text)(int offset, int size)) {
  PrtFixture f;
  for (int r = 0; r < RET_PART_COUNT; ++r) prt_fill(f, static_cast<ReturnFilePart>(r), text);
  prt_flag_all(f);
  return f;
}

int find_line(const std::vector<std::string>& lines, const std::string& part, int from) {
  for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i)
    if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
  return -1;
}
