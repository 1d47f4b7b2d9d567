// In-process test harness; see harness.h.
#include "tests/support/harness.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <ftw.h>
#include <dirent.h>
#include <algorithm>

#include "platform/pc_keys.h"
#include "screen/screen.h"

// Throwing from the handler unwinds the code under test from however deep its key read sits, back
// to tst_run or tst_run_exit.
static void throw_keys_exhausted() { throw KeysExhausted{}; }
static void throw_exit(int status) { throw ProgramExit{status}; }

void tst_reset() {
  pc_test_reset();
  pc_test_on_keys_exhausted(throw_keys_exhausted);
  pc_test_on_exit(throw_exit);
}

void tst_screen_start() {
  tst_reset();
  win_video_init();
  win_shadow_buffer();
  win_init_base();
  win_load_rect();
}

// A scan of 0 or more selects the extended-key queue and leaves byte unused; -1 sends byte as an
// ordinary key.
struct KeyName {
  const char* name;
  int scan;  // extended key scan code, or -1 for a plain byte
  int byte;
};

// clang-format off
static const KeyName KEY_NAMES[] = {
    {"Enter", -1, KEY_ENTER}, {"Esc", -1, KEY_ESC}, {"Tab", -1, KEY_TAB},
    {"Backspace", -1, KEY_BACKSPACE}, {"Space", -1, KEY_BLANK}, {"F1", KEY_F1, 0}, {"F2", KEY_F2, 0},
    {"F3", KEY_F3, 0}, {"F4", KEY_F4, 0}, {"F5", KEY_F5, 0}, {"F6", KEY_F6, 0}, {"F7", KEY_F7, 0},
    {"F8", KEY_F8, 0}, {"F9", KEY_F9, 0}, {"F10", KEY_F10, 0}, {"Home", KEY_HOME, 0},
    {"Up", KEY_UP, 0}, {"PgUp", KEY_PGUP, 0}, {"Left", KEY_LEFT, 0}, {"Right", KEY_RIGHT, 0},
    {"End", KEY_END, 0}, {"Down", KEY_DOWN, 0}, {"PgDn", KEY_PGDN, 0}, {"Ins", KEY_INS, 0},
    {"Del", KEY_DEL, 0}};
// clang-format on

// The scan code of "Alt+" and a letter or a digit, else -1.
static int alt_scan(const std::string& name) {
  // Exactly one character may follow the prefix: "Alt+F" has 5 characters and passes, while
  // "Alt+F1" has 6 and gives -1.
  if (name.size() != 5 || name.compare(0, 4, "Alt+") != 0) return -1;
  unsigned char c = static_cast<unsigned char>(name[4]);
  // Either case works: "Alt+f" and "Alt+F" both take entry 5 of the letter table.
  if (std::isalpha(c)) return KEY_ALT_LETTER[std::toupper(c) - 'A'];
  if (std::isdigit(c)) return KEY_ALT_DIGIT[c - '0'];
  return -1;
}

// A plain key such as "Enter" is in the table with scan -1, so it gives the same result as an
// unknown name.
int tst_scan(const std::string& name) {
  for (const KeyName& k : KEY_NAMES)
    if (name == k.name) return k.scan;
  return alt_scan(name);
}

// Ends the whole test process, not just the current test, so a misspelt key name cannot pass as
// missing input.
static void fail_name(const std::string& name) {
  std::fprintf(stderr, "tst_key: unknown key name \"%s\"\n", name.c_str());
  std::abort();
}

// The name is looked up in the table first, then as Alt+, then as Ctrl+. A count of zero or less
// queues nothing and leaves the name unchecked.
void tst_key(const std::string& name, int count) {
  for (int i = 0; i < count; i++) {
    bool done = false;
    for (const KeyName& k : KEY_NAMES) {
      if (name != k.name) continue;
      if (k.scan >= 0)
        pc_test_queue_ext(static_cast<uint8_t>(k.scan));
      else {
        char b = static_cast<char>(k.byte);
        pc_test_queue_keys(&b, 1);
      }
      done = true;
      break;
    }
    if (done) continue;
    if (int a = alt_scan(name); a >= 0) {
      pc_test_queue_ext(static_cast<uint8_t>(a));
    } else if (name.size() == 6 && name.compare(0, 5, "Ctrl+") == 0 &&
               std::isalpha(static_cast<unsigned char>(name[5]))) {
      // Control letters are the bytes 1 to 26: "Ctrl+C" gives 'C' - 'A' + 1 = 3, in either case.
      char b = static_cast<char>(std::toupper(static_cast<unsigned char>(name[5])) - 'A' + 1);
      pc_test_queue_keys(&b, 1);
    } else {
      fail_name(name);
    }
  }
}

void tst_keys(const std::string& script) {
  for (size_t i = 0; i < script.size(); i++) {
    if (script[i] != '{') {
      pc_test_queue_keys(&script[i], 1);
      continue;
    }
    // The doubled brace has to be tested before the search for '}', or "{{" would be taken as the
    // start of a key name.
    if (i + 1 < script.size() && script[i + 1] == '{') {
      pc_test_queue_keys("{", 1);
      i++;
      continue;
    }
    size_t end = script.find('}', i);
    // A brace that is never closed aborts, with the rest of the script shown as the name.
    if (end == std::string::npos) fail_name(script.substr(i));
    std::string name = script.substr(i + 1, end - i - 1);
    int count = 1;
    // For "{Down*3}" the name is first "Down*3"; the star at index 4 gives count 3, and the resize
    // leaves "Down". A star without digits gives count 0, so no key is queued.
    if (size_t star = name.find('*'); star != std::string::npos) {
      count = std::atoi(name.c_str() + star + 1);
      name.resize(star);
    }
    tst_key(name, count);
    // Leaves i on the closing brace; the loop's own increment then steps past it.
    i = end;
  }
}

// The length is passed along, so braces and NUL bytes are queued like other characters.
void tst_text(const std::string& text) {
  pc_test_queue_keys(text.data(), static_cast<int>(text.size()));
}
int tst_keys_left() { return pc_test_keys_left(); }

// Only the call to fn is unwound, so the screen can be read afterwards as it stood when the keys
// ran out.
bool tst_run(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const KeysExhausted&) {
    return true;
  }
  return false;
}

// Running dry and returning normally both give -1; a test that must tell them apart needs tst_run.
int tst_run_exit(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const KeysExhausted&) {
    return -1;
  } catch (const ProgramExit& e) {
    return e.status;
  }
  return -1;
}

// Video memory holds a character and its attribute for each cell, row by row.
static const uint8_t* cell(int col, int row) {
  // Two bytes a cell: with 80 columns, column 10 of row 5 is at (4 * 80 + 9) * 2 = 658, its
  // attribute at 659. There is no range check here, so callers keep col and row on the screen.
  return pc_video_memory() + ((row - 1) * PC_COLS + (col - 1)) * 2;
}

std::string tst_line(int row) {
  std::string line;
  if (row < 1 || row > PC_ROWS) return line;
  // Zero bytes are kept as well, so the index in the string is the column less one, which tst_find
  // and tst_text_at rely on.
  for (int c = 1; c <= PC_COLS; c++) line.push_back(static_cast<char>(cell(c, row)[0]));
  return line;
}

std::vector<std::string> tst_screen() {
  std::vector<std::string> rows;
  for (int r = 1; r <= PC_ROWS; r++) rows.push_back(tst_line(r));
  return rows;
}

std::string tst_screen_text() {
  std::string all;
  for (const std::string& line : tst_screen()) all += line + "\n";
  return all;
}

std::string tst_text_at(int col, int row, int n) {
  std::string line = tst_line(row);
  // A negative n must stop here, since the cast to size_t below would turn it into a huge count.
  if (col < 1 || col > PC_COLS || n <= 0) return "";
  // substr cuts at the row's end: column 78 with n = 10 gives the 3 characters in columns 78 to
  // 80.
  return line.substr(static_cast<size_t>(col - 1), static_cast<size_t>(n));
}

// Each row is searched by itself from the top, so text that wraps onto the next row is not found.
// Without a match, col and row stay untouched.
bool tst_find(const std::string& text, int* col, int* row) {
  for (int r = 1; r <= PC_ROWS; r++) {
    size_t at = tst_line(r).find(text);
    if (at != std::string::npos) {
      if (col) *col = static_cast<int>(at) + 1;
      if (row) *row = r;
      return true;
    }
  }
  return false;
}

bool tst_has(const std::string& text) { return tst_find(text); }

uint8_t tst_attr(int col, int row) {
  // Off-screen cells read as 0, so a tst_attr_run past column 80 fails unless it asks for
  // attribute 0.
  if (col < 1 || col > PC_COLS || row < 1 || row > PC_ROWS) return 0;
  return cell(col, row)[1];
}

bool tst_attr_run(int col, int row, int n, uint8_t attr) {
  for (int i = 0; i < n; i++)
    if (tst_attr(col + i, row) != attr) return false;
  return true;
}

TstCursor tst_cursor() {
  int col, row, visible;
  pc_test_cursor(&col, &row, &visible);
  return {col, row, visible != 0};
}

std::string tst_dump() {
  std::ostringstream out;
  for (int r = 1; r <= PC_ROWS; r++) {
    std::string line = tst_line(r);
    // Control bytes would break up the printed rows. The cast matters where char is signed: frame
    // characters from 0x80 up would be negative and become dots too.
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 0x20) c = '.';
    char num[8];
    std::snprintf(num, sizeof num, "%2d|", r);
    out << num << line << "|\n";
  }
  return out.str();
}

// ---- Files -------------------------------------------------------------------------------------
static int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
  // remove takes files and empty directories alike; a nonzero result stops the nftw walk.
  return std::remove(path);
}

TstScratch::TstScratch() {
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) previous = cwd;
  // An empty TMPDIR counts as unset.
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/taxdesk-test-XXXXXX";
  // mkdtemp overwrites the X's in place, so it needs a writable buffer ending in NUL.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back(0);
  // Going on after a failure would let the test write its files into the directory it was started
  // from.
  if (!mkdtemp(buf.data()) || chdir(buf.data()) != 0) {
    std::perror("TstScratch");
    std::abort();
  }
  path = buf.data();
}

TstScratch::~TstScratch() {
  // The flush comes while the scratch folder is still current, because the spool is opened by a
  // relative name.
  pc_printer_flush();
  if (!previous.empty() && chdir(previous.c_str()) != 0) std::perror("TstScratch");
  // FTW_DEPTH visits a folder's contents before the folder, which must be empty to be removed.
  // FTW_PHYS does not follow links, so a spool linked to /dev/full loses only the link.
  nftw(path.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string tst_read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> tst_hidden_files() {
  std::vector<std::string> names;
  if (DIR* d = opendir(".")) {
    while (struct dirent* e = readdir(d))
      if (e->d_name[0] == '.' && std::strcmp(e->d_name, ".") != 0 &&
          std::strcmp(e->d_name, "..") != 0)
        names.push_back(e->d_name);
    closedir(d);
  }
  // readdir promises no order, so sorting lets tests compare the list directly.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<unsigned char> tst_read_bytes(const std::string& name) {
  std::string bytes = tst_read_file(name);
  return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

bool tst_write_file(const std::string& name, std::string_view bytes) {
  FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr) return false;
  // An empty view may have a null data pointer, so fwrite is skipped and the file is just created
  // or emptied.
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; it also reports errors
  // in flushing buffered bytes.
  return std::fclose(f) == 0 && ok;
}

bool tst_write_file(const std::string& name, const std::vector<unsigned char>& bytes) {
  return tst_write_file(
      name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Width and height each take a byte and a zero byte, so neither may exceed 255. Two pages of 40 by
// 10 give 4 + 2 * 400 = 804 bytes.
std::string tst_help_file(int width, int height, const char* const* pages, int n) {
  std::string out;
  out.push_back(char(width));
  out.push_back('\0');
  out.push_back(char(height));
  out.push_back('\0');
  for (int p = 0; p < n; ++p) {
    std::string page(pages[p]);
    // Also cuts a page that is too long, keeping each page at the same size.
    page.resize(size_t(width * height), ' ');
    out += page;
  }
  return out;
}

std::string tst_spool() {
  // Output still held by the printer layer would otherwise be missing from the file read below.
  pc_printer_flush();
  std::string bytes;
  FILE* f = pc_fopen("lpt1.prn", "rb");  // whatever the case of its name
  if (!f) return bytes;
  char buf[4096];
  size_t n;
  while ((n = pc_fread(buf, sizeof buf, f)) > 0) bytes.append(buf, n);
  pc_fclose(f);
  return bytes;
}

// clang-format off
const TstPrinterFault TST_PRINTER_FAULTS[4] = {
    {"not responding", PC_LPT_IO_ERROR, [] {}, [] {}},
    {"out of paper", PC_LPT_PAPER_OUT, [] {}, [] {}},
    {"spool that cannot be opened", -1, [] { mkdir("lpt1.prn", 0755); }, [] { rmdir("lpt1.prn"); }},
    {"spool that takes no byte", -1, [] { ASSERT_EQ(symlink("/dev/full", "lpt1.prn"), 0); },
     [] { unlink("lpt1.prn"); }},
};
// clang-format on
