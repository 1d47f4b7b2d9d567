/*
 * Turns the printer byte stream into pages and lines, then writes those in the text notation that
 * the golden files use. printer_read walks the bytes once, carrying the bold and underline state,
 * and stops at the first thing it does not understand, keeping what it had read so far.
 * printer_render works on that result alone, so a caller should look at run.error before trusting
 * the lines.
 */
#include "tests/hardcpy/printer_pages.h"

#include <fstream>

namespace {
constexpr std::size_t MAX_COLUMNS = 80;

// The page being read is not yet in run.pages, hence the + 1: with two finished pages the error is
// on page 3.
std::string where(const PrintedRun& run, std::size_t pos) {
  return " at byte " + std::to_string(pos) + " (page " + std::to_string(run.pages.size() + 1) + ")";
}
}  // namespace

PrintedRun printer_read(const std::string& bytes) {
  PrintedRun run;
  PrintedPage page;
  PrintedLine line;
  bool bold = false, underline = false, page_started = false, span_begins = false;
  std::size_t i = 0;
  auto fail = [&](const std::string& what) {
    if (run.error.empty()) run.error = what + where(run, i);
  };
  while (i < bytes.size() && run.error.empty()) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1b) {
      if (i + 1 >= bytes.size()) {
        fail("ESC at the end");
        break;
      }
      char k = bytes[i + 1];
      if (k == 'O') {
        if (run.no_skip_codes == 0 && i == 0) run.no_skip_first = true;
        ++run.no_skip_codes;
        i += 2;
      } else if (k == 'E' || k == 'F') {
        // True for ESC E while bold is on and for ESC F while it is off, so each code has to
        // change the state.
        if ((k == 'E') == bold) fail(k == 'E' ? "bold on twice" : "bold off while off");
        bold = k == 'E';
        i += 2;
      } else if (k == '-' && i + 2 < bytes.size() && (bytes[i + 2] == '1' || bytes[i + 2] == '0')) {
        bool on = bytes[i + 2] == '1';
        if (on == underline) fail(on ? "underline on twice" : "underline off while off");
        underline = on;
        // Marks the next printed character, not this code, as the start of a span.
        span_begins = on;
        i += 3;
      } else {
        fail("unknown ESC code");
      }
      continue;
    }
    if (c == '\n' || c == '\f') {
      // Both attributes have to be closed before a line feed or form feed; none carries over to
      // the next line.
      if (bold || underline) {
        fail(std::string(bold ? "bold" : "underline") + " open at a line end");
        break;
      }
      page_started = true;
      if (c == '\n') {
        page.lines.push_back(line);
        ++page.line_feeds;
      } else {
        // A form feed with no text before it adds no line; the page's form_feed flag alone records
        // it.
        if (!line.text.empty()) {
          line.ended_by_ff = true;
          page.lines.push_back(line);
        }
        page.form_feed = true;
        run.pages.push_back(page);
        page = PrintedPage();
        page_started = false;
      }
      line = PrintedLine();
      ++i;
      continue;
    }
    if (c < 0x20 || c == 0x7f) {
      fail("control byte " + std::to_string(c));
      break;
    }
    if (line.text.size() >= MAX_COLUMNS) {
      fail("text past column 80");
      break;
    }
    line.text.push_back(static_cast<char>(c));
    line.attr.push_back(bold && underline ? 'B' : bold ? 'b' : underline ? 'u' : ' ');
    line.span.push_back(underline && span_begins ? '^' : ' ');
    span_begins = false;
    page_started = true;
    ++i;
  }
  if (run.error.empty() && (bold || underline)) run.error = "attribute open at the end";
  if (!line.text.empty()) page.lines.push_back(line);
  // Output that stops after a form feed adds no empty page, but text or a line feed after it does,
  // with form_feed left false.
  if (page_started || !page.lines.empty()) run.pages.push_back(page);
  return run;
}

std::vector<std::string> printer_render(const PrintedPage& page) {
  std::vector<std::string> out;
  for (const PrintedLine& line : page.lines) {
    bool all_bold = !line.text.empty();
    bool some_bold = false;
    for (char a : line.attr) {
      bool b = a == 'b' || a == 'B';
      all_bold = all_bold && b;
      some_bold = some_bold || b;
    }
    // "?:" marks a line that is only partly bold, so it cannot match a golden line marked "B:" or
    // plain.
    std::string s = all_bold ? "B:" : some_bold ? "?:" : "  ";
    bool in_u = false;
    for (std::size_t k = 0; k < line.text.size(); ++k) {
      bool u = line.attr[k] == 'u' || line.attr[k] == 'B';
      // Two spans that touch stay apart: "ab" and "cd" underlined separately give {ab}{cd}, not
      // {abcd}.
      if (in_u && (!u || line.span[k] == '^')) s += '}';
      if (u && (!in_u || line.span[k] == '^')) s += '{';
      in_u = u;
      s += line.text[k];
    }
    if (in_u) s += '}';
    s += line.ended_by_ff ? "|FF" : "|";
    out.push_back(s);
  }
  if (page.form_feed && (page.lines.empty() || !page.lines.back().ended_by_ff)) out.push_back("FF");
  return out;
}

std::vector<std::string> printer_render(const PrintedRun& run) {
  std::vector<std::string> out;
  for (const PrintedPage& page : run.pages) {
    std::vector<std::string> p = printer_render(page);
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

std::vector<std::string> golden_read(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  std::string s;
  while (std::getline(in, s))
    if (s.empty() || s[0] != '#') out.push_back(s);
  return out;
}

std::string golden_dir() {
  std::string here = __FILE__;
  // Derived from this source's own path, so the golden folder has to stay beside it.
  return here.substr(0, here.find_last_of('/')) + "/golden/";
}
