// Compiles a help text source into the help file format: a 4-byte little-endian header (page
// width, page height) and the pages, each row padded with blanks to the width, no line ends.
//
// Source: the first line gives "width height"; a line "@page" starts each page; every other line
// is a row of the current page. A row wider than the page or a page with too many rows fails.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: helpc SOURCE OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "helpc: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string line;
  int width = 0, height = 0;
  if (!std::getline(in, line) || std::sscanf(line.c_str(), "%d %d", &width, &height) != 2 ||
      width < 1 || width > 78 || height < 1 || height > 23) {
    std::fprintf(stderr, "helpc: %s: first line must be \"width height\" within 78 x 23\n",
                 argv[1]);
    return 1;
  }
  std::vector<std::vector<std::string>> pages;
  int number = 1;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "@page") {
      pages.emplace_back();
      continue;
    }
    if (pages.empty()) {
      if (line.empty()) continue;
      std::fprintf(stderr, "helpc: %s:%d: text before the first @page\n", argv[1], number);
      return 1;
    }
    if (int(line.size()) > width) {
      std::fprintf(stderr, "helpc: %s:%d: row wider than %d\n", argv[1], number, width);
      return 1;
    }
    pages.back().push_back(line);
  }
  std::string out;
  out.push_back(char(width & 0xFF));
  out.push_back(char(width >> 8));
  out.push_back(char(height & 0xFF));
  out.push_back(char(height >> 8));
  for (size_t p = 0; p < pages.size(); ++p) {
    auto& rows = pages[p];
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (int(rows.size()) > height) {
      std::fprintf(stderr, "helpc: %s: page %zu has %zu rows, more than %d\n", argv[1], p + 1,
                   rows.size(), height);
      return 1;
    }
    rows.resize(size_t(height));
    for (auto& r : rows) {
      r.resize(size_t(width), ' ');
      out += r;
    }
  }
  std::FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "helpc: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
