// What the terminal can do: the rows of its capabilities filled from its compiled terminfo entry or
// its name, whether it shows colours, whether it can show the screen at all, and whether the
// locale's character set is UTF-8.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fnmatch.h>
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

// Every sequence of the rows fits where it is kept.
#define PC_CAP_FITS(id, name, kind, index, fallback, names, named) \
  static_assert(kind != PC_AS_SEQ || (sizeof fallback <= PC_CAP_SEQ && sizeof named <= PC_CAP_SEQ));
PC_CAPS(PC_CAP_FITS)

PcTermcaps pc_termcaps;

// A compiled entry as read (legacy 16-bit or extended 32-bit numbers).
struct Entry {
  const unsigned char* b;
  size_t n;
  int width, nums, strs;
  size_t numbers, offsets, table;
};

static int le16(const Entry& e, size_t at) {
  return at + 1 < e.n ? e.b[at] | (e.b[at + 1] << 8) : -1;
}

// A number by its index: 0 when absent, negative or outside the file.
static int entry_number(const Entry& e, int index) {
  size_t c = e.numbers + static_cast<size_t>(index) * e.width;
  if (index >= e.nums || c + e.width > e.n) return 0;
  long v = e.width == 2 ? static_cast<int16_t>(le16(e, c))
                        : static_cast<int32_t>(e.b[c] | (e.b[c + 1] << 8) | (e.b[c + 2] << 16) |
                                               (static_cast<uint32_t>(e.b[c + 3]) << 24));
  return v < 0 ? 0 : static_cast<int>(v);
}

// A string by its index: null when absent or outside the file.
static const char* entry_text(const Entry& e, int index) {
  if (index >= e.strs) return nullptr;
  int16_t off = static_cast<int16_t>(le16(e, e.offsets + 2 * index));
  if (off < 0 || e.table + off >= e.n || !std::memchr(e.b + e.table + off, 0, e.n - e.table - off))
    return nullptr;
  return reinterpret_cast<const char*>(e.b + e.table + off);
}

// The compiled entry of a terminal: 1 found (its bytes stay until the next read), 0 none.
static int entry_read(const char* term, Entry* e) {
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
    e->b = b;
    e->n = std::fread(b, 1, sizeof b, f);
    std::fclose(f);
    int magic = le16(*e, 0);
    e->width = magic == 0x011A ? 2 : magic == 0x021E ? 4 : 0;
    if (!e->width || e->n < 12) return 0;
    size_t names = static_cast<size_t>(le16(*e, 2)), bools = static_cast<size_t>(le16(*e, 4));
    e->nums = le16(*e, 6);
    e->strs = le16(*e, 8);
    e->numbers = 12 + names + bools;
    if (e->numbers % 2) e->numbers++;
    e->offsets = e->numbers + static_cast<size_t>(e->nums > 0 ? e->nums : 0) * e->width;
    e->table = e->offsets + static_cast<size_t>(e->strs > 0 ? e->strs : 0) * 2;
    return 1;
  }
  return 0;
}

// 1 when a terminal name matches one of the blank-separated patterns.
static int name_matches(const char* names, const char* term) {
  while (*names) {
    size_t n = std::strcspn(names, " ");
    char pattern[32];
    if (n > 0 && n < sizeof pattern) {
      std::memcpy(pattern, names, n);
      pattern[n] = 0;
      if (fnmatch(pattern, term, 0) == 0) return 1;
    }
    names += n;
    names += std::strspn(names, " ");
  }
  return 0;
}

int pc_terminfo_read(const char* term, PcTermcaps* caps) {
  std::memset(caps, 0, sizeof *caps);
  Entry e{};
  int found = entry_read(term, &e);
  int present[PC_CAP_COUNT] = {}, fits[PC_CAP_COUNT] = {};
  for (int id = 0; id < PC_CAP_COUNT; id++) {
    const PcCapRow& row = PC_CAP_ROWS[id];
    int by_name = term && name_matches(row.names, term);
    int from_entry = found && row.index >= 0 && !by_name;
    const char* text = by_name ? row.named : row.fallback;
    if (from_entry && row.kind != PC_AS_NUMBER) text = entry_text(e, row.index);
    switch (row.kind) {
      case PC_AS_NUMBER:
        caps->number[id] = from_entry ? entry_number(e, row.index) : std::atoi(text);
        break;
      case PC_AS_ANSI: caps->number[id] = text && text[0] == '\x1b' && text[1] == '['; break;
      case PC_AS_SEQ:
        present[id] = text != nullptr;
        fits[id] = copy_unpadded(text ? text : "", caps->seq[id], sizeof caps->seq[id]);
        if (!fits[id]) caps->seq[id][0] = 0;
        break;
      case PC_AS_MAP:
        for (const char* pairs = text; pairs && pairs[0] && pairs[1]; pairs += 2)
          if (static_cast<uint8_t>(pairs[0]) < 128)
            caps->acsc[static_cast<uint8_t>(pairs[0])] = pairs[1];
        break;
    }
  }
  // the line-drawing set: both switches, and every part short enough, or nothing
  if (!present[PC_CAP_SMACS] || !present[PC_CAP_RMACS] || !fits[PC_CAP_SMACS] ||
      !fits[PC_CAP_RMACS] || !fits[PC_CAP_ENACS]) {
    caps->seq[PC_CAP_SMACS][0] = caps->seq[PC_CAP_RMACS][0] = caps->seq[PC_CAP_ENACS][0] = 0;
  }
  return found;
}

const char* pc_terminal_refusal(const char* term) {
  static char line[200];
  PcTermcaps caps;
  pc_terminfo_read(term, &caps);
  const char* why = nullptr;
  if (!term)
    why = "TERM is not set";
  else if (!*term)
    why = "TERM is empty";
  else if (!caps.number[PC_CAP_CUP])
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

int pc_terminal_has_colour(const PcTermcaps* caps, int found) {
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour && *no_colour) return 0;
  const char* term = std::getenv("TERM");
  if (!term || !*term) return 0;
  return found ? caps->number[PC_CAP_COLOURS] >= 8 : !caps->number[PC_CAP_MONO];
}
