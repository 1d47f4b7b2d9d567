// Reads printer output back: the Epson codes the print program uses, turned into pages of lines
// with their underlined and bold columns. Anything else is an error.
#pragma once

#include <string>
#include <vector>

struct PrintedLine {
  std::string text;
  std::string attr;          // per column: ' ' plain, 'u' underlined, 'b' bold, 'B' both
  std::string span;          // per column: '^' where an underlined span begins, else ' '
  bool ended_by_ff = false;  // the form feed came right after the text, without a line feed
};

struct PrintedPage {
  std::vector<PrintedLine> lines;
  int line_feeds = 0;
  bool form_feed = false;  // the page was ejected (else the output ended inside it)
};

struct PrintedRun {
  std::vector<PrintedPage> pages;
  int no_skip_codes = 0;       // ESC "O" seen
  bool no_skip_first = false;  // ESC "O" were the first bytes
  std::string error;           // empty when every byte was understood
};

PrintedRun printer_read(const std::string& bytes);

// A page in the golden notation: "B:" bold line, "  " plain line, {...} underlined span, "|" line
// feed, "|FF" form feed right after the text, "FF" form feed alone.
std::vector<std::string> printer_render(const PrintedPage& page);
// Every page of a run, one after the other.
std::vector<std::string> printer_render(const PrintedRun& run);

// The golden file's lines, comment lines ("#") left out.
std::vector<std::string> golden_read(const std::string& path);
// The directory of the golden files.
std::string golden_dir();
