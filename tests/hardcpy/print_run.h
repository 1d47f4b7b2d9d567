// Runs the print program in process on a fixture prt.tmp in the current (scratch) folder and
// reads the spool back.
#pragma once

#include <string>
#include <vector>

#include "tests/hardcpy/printer_pages.h"
#include "tests/hardcpy/prt_fixture.h"
#include "tests/support/harness.h"

struct PrintRunResult {
  int status = -1;
  std::string spool;
  PrintedRun run;
  std::vector<std::string> lines;  // every page in the golden notation
  bool prt_left = false;           // prt.tmp still there afterwards
};

PrintRunResult print_run_image(const std::string& image);
PrintRunResult print_run_fixture(const PrtFixture& fixture);
// Runs print_main with whatever the folder holds.
PrintRunResult print_run_here();

// The fixture texts: a slot's own offset, cut to the slot ("3815:#####"; a box its last digit).
std::string offset_text(int offset, int size);
std::string fill_text(int offset, int size);
// Every slot of every record set by the function; every form flagged and present.
PrtFixture fixture_all(std::string (*text)(int offset, int size));

// The lines of one form's pages, found by the page's first title text.
int find_line(const std::vector<std::string>& lines, const std::string& part, int from = 0);
