// What the terminal can do: its compiled terminfo entry, whether it shows colours, whether it can
// show the screen at all, and whether the locale's character set is UTF-8.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <langinfo.h>
#include <strings.h>
#include "platform/pc_internal.h"

// Copies a capability without its padding marks ($<n>, $<n.n>, then * and / in any order, then
// >): delays for the terminal's driver, never bytes for the terminal. 1 when the rest fits in
// size bytes with its NUL.
static int copy_unpadded(const char* cap, char* out, size_t size) {
  size_t n = 0;
  for (size_t i = 0; cap[i];) {
    if (cap[i] == '$' && cap[i + 1] == '<') {
      size_t k = i + 2, digits = 0;
      while (cap[k] >= '0' && cap[k] <= '9') k++, digits++;
      if (cap[k] == '.') {
        k++;
        while (cap[k] >= '0' && cap[k] <= '9') k++, digits++;
      }
      while (cap[k] == '*' || cap[k] == '/') k++;
      if (digits && cap[k] == '>') {
        i = k + 1;
        continue;
      }
    }
    if (n + 1 >= size) return 0;
    out[n++] = cap[i++];
  }
  out[n] = 0;
  return 1;
}

// The compiled entry of a terminal (legacy 16-bit or extended 32-bit numbers).
int pc_terminfo_read(const char* term, PcTerminfo* info) {
  std::memset(info, 0, sizeof *info);
  if (!term || !*term || term[0] == '.' || std::strchr(term, '/')) return 0;
  std::string dirs;
  if (const char* t = std::getenv("TERMINFO")) dirs += std::string(t) + ":";
  if (const char* h = std::getenv("HOME")) dirs += std::string(h) + "/.terminfo:";
  if (const char* t = std::getenv("TERMINFO_DIRS")) dirs += std::string(t) + ":";
  dirs += "/etc/terminfo:/lib/terminfo:/usr/share/terminfo";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    start = end + 1;
    if (dir.empty()) continue;
    std::string path = dir + "/" + term[0] + "/" + term;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) continue;
    static unsigned char b[32768];
    size_t n = std::fread(b, 1, sizeof b, f);
    std::fclose(f);
    auto le16 = [&](size_t at) { return at + 1 < n ? b[at] | (b[at + 1] << 8) : -1; };
    int magic = le16(0), width = magic == 0x011A ? 2 : magic == 0x021E ? 4 : 0;
    if (!width || n < 12) return 0;
    size_t names = static_cast<size_t>(le16(2)), bools = static_cast<size_t>(le16(4));
    int nums = le16(6), strs = le16(8);
    size_t at = 12 + names + bools;
    if (at % 2) at++;
    const int MAX_COLORS = 13;  // index of max_colors among the numbers
    if (nums > MAX_COLORS && at + (MAX_COLORS + 1) * width <= n) {
      size_t c = at + MAX_COLORS * width;
      long v = width == 2 ? static_cast<int16_t>(le16(c))
                          : static_cast<int32_t>(b[c] | (b[c + 1] << 8) | (b[c + 2] << 16) |
                                                 (static_cast<uint32_t>(b[c + 3]) << 24));
      info->colours = v < 0 ? 0 : static_cast<int>(v);
    }
    size_t offsets = at + static_cast<size_t>(nums > 0 ? nums : 0) * width;
    size_t table = offsets + static_cast<size_t>(strs > 0 ? strs : 0) * 2;
    // A string capability by its index: null when absent or outside the file.
    auto text = [&](int index) -> const char* {
      if (index >= strs) return nullptr;
      int16_t off = static_cast<int16_t>(le16(offsets + 2 * index));
      if (off < 0 || table + off >= n || !std::memchr(b + table + off, 0, n - table - off))
        return nullptr;
      return reinterpret_cast<const char*>(b + table + off);
    };
    enum { CUP = 10, SMACS = 25, RMACS = 38, ACSC = 146, ENACS = 155 };
    // The screen is drawn with ANSI sequences: a cup of another form (vt52's) cannot place it.
    const char* cup = text(CUP);
    info->cursor_address = cup != nullptr && cup[0] == '\x1b' && cup[1] == '[';
    const char* on = text(SMACS);
    const char* off = text(RMACS);
    const char* enable = text(ENACS);
    if (!enable) enable = "";
    if (!on || !off || !copy_unpadded(on, info->smacs, sizeof info->smacs) ||
        !copy_unpadded(off, info->rmacs, sizeof info->rmacs) ||
        !copy_unpadded(enable, info->enacs, sizeof info->enacs)) {
      info->smacs[0] = info->rmacs[0] = info->enacs[0] = 0;
    }
    if (const char* pairs = text(ACSC))
      for (; pairs[0] && pairs[1]; pairs += 2)
        if (static_cast<uint8_t>(pairs[0]) < 128)
          info->acsc[static_cast<uint8_t>(pairs[0])] = pairs[1];
    return 1;
  }
  return 0;
}

const char* pc_terminal_refusal(const char* term) {
  static char line[200];
  PcTerminfo info;
  const char* why = nullptr;
  if (!term)
    why = "TERM is not set";
  else if (!*term)
    why = "TERM is empty";
  else if (std::strcmp(term, "dumb") == 0 ||
           (pc_terminfo_read(term, &info) && !info.cursor_address))
    why = "this terminal cannot move the cursor";
  if (!why) return nullptr;
  std::snprintf(line, sizeof line,
                "The screen needs a terminal that can move the cursor, such as xterm, screen, tmux "
                "or the Linux console (TERM=xterm, screen, tmux or linux): %s.",
                why);
  return line;
}

int pc_locale_utf8() {
  const char* now = setlocale(LC_CTYPE, nullptr);
  std::string keep = now ? now : "C";
  int utf8 = 0;
  if (setlocale(LC_CTYPE, "")) {
    const char* set = nl_langinfo(CODESET);
    utf8 = set && (strcasecmp(set, "UTF-8") == 0 || strcasecmp(set, "UTF8") == 0);
  }
  setlocale(LC_CTYPE, keep.c_str());
  return utf8;
}

int pc_terminal_has_colour(const PcTerminfo* info, int found) {
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour && *no_colour) return 0;
  const char* term = std::getenv("TERM");
  if (!term || !*term) return 0;
  if (found) return info->colours >= 8;
  // no terminfo entry: judge by the name
  std::string t = term;
  static const char* mono[] = {"dumb",  "vt52",  "vt100",     "vt102",
                               "vt220", "vt320", "ansi-mono", nullptr};
  for (int i = 0; mono[i]; i++)
    if (t == mono[i]) return 0;
  if (t.size() > 2 && t.compare(t.size() - 2, 2, "-m") == 0) return 0;
  if (t.find("mono") != std::string::npos) return 0;
  return 1;
}
