// What the layer takes from a compiled terminfo entry: the number of colours (mode 3 or 7), cursor
// addressing (without it the screen is refused), and the line-drawing set.
#include <gtest/gtest.h>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>
#include "platform/pc_internal.h"
#include "tests/support/harness.h"

namespace {

// A compiled entry (legacy 16-bit format) with the given numbers and strings (index -> text).
std::string entry(const std::string& names, const std::vector<int>& numbers,
                  // clang-format off
                  const std::vector<std::pair<int, std::string>>& strings = {}) {
  int count = 0;
  for (auto& s : strings) count = std::max(count, s.first + 1);
  std::vector<int> offsets(count, -1);
  std::string table;
  for (auto& s : strings) {
    offsets[s.first] = static_cast<int>(table.size());
    table += s.second;
    table += '\0';
  }
  std::string b;
  auto le16 = [&](int v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
  };
  // clang-format on
  le16(0x011A);
  le16(static_cast<int>(names.size() + 1));
  le16(1);  // one boolean
  le16(static_cast<int>(numbers.size()));
  le16(count);
  le16(static_cast<int>(table.size()));
  b += names;
  b += '\0';
  b += '\1';
  if (b.size() % 2) b += '\0';
  for (int v : numbers) le16(v);
  for (int v : offsets) le16(v);
  return b + table;
}

// A capability's place in a compiled entry.
constexpr int at(PcCap cap) { return PC_CAP_ROWS[cap].index; }
const int CUP = at(PC_CAP_CUP), SMACS = at(PC_CAP_SMACS), RMACS = at(PC_CAP_RMACS),
          ACSC = at(PC_CAP_ACSC), ENACS = at(PC_CAP_ENACS), COLOURS = at(PC_CAP_COLOURS);

// A scratch TERMINFO folder with a few entries, put back as it was afterwards.
struct Terminfo : ::testing::Test {
  TstScratch scratch;
  std::string keep;
  bool had = false;
  void SetUp() override {
    for (const char* d : {"f", "p", "s", "n", "l", "o"}) mkdir(d, 0755);
    std::vector<int> colours(COLOURS + 1, -1);
    colours[0] = 80;
    colours[COLOURS] = 256;
    tst_write_file("f/fancy",
                   entry("fancy|a colour terminal", colours, {{CUP, "\x1b[%i%p1%d;%p2%dH"}}));
    tst_write_file("p/plain",
                   entry("plain|no colours", std::vector<int>(COLOURS + 1, -1), {{CUP, "\x1b[H"}}));
    tst_write_file("s/short", entry("short|few numbers", {80, -1, 24}, {{CUP, "\x1b[H"}}));
    tst_write_file("n/nocup", entry("nocup|no cursor addressing", {80}, {{5, "\x1b[2J"}}));
    tst_write_file("o/othercup", entry("othercup|cursor addressing not in the ANSI form", {80},
                                       {{CUP, "\x1bY%p1%' '%+%c%p2%' '%+%c"}}));
    tst_write_file("l/lines", entry("lines|a line-drawing set", {80},
                                    {{CUP, "\x1b[H"},
                                     {SMACS, "\x0e"},
                                     {RMACS, "\x0f"},
                                     {ENACS, "\x1b)0"},
                                     {ACSC, "``aaffggjjkkllmmnnqqttuuvvwwxx"}}));
    const char* old = std::getenv("TERMINFO");
    had = old != nullptr;
    keep = old ? old : "";
    setenv("TERMINFO", scratch.path.c_str(), 1);
  }
  void TearDown() override {
    if (had)
      setenv("TERMINFO", keep.c_str(), 1);
    else
      unsetenv("TERMINFO");
  }
};

}  // namespace

TEST_F(Terminfo, MaxColoursDecidesColour) {
  struct {
    const char* term;
    int found, colours;
  } cases[] = {{"fancy", 1, 256},    {"plain", 1, 0},
               {"short", 1, 0},      {"no-such-terminal-here", 0, 0},
               {"../f/fancy", 0, 0}, {"", 0, 0}};
  for (auto& c : cases) {
    PcTermcaps info;
    EXPECT_EQ(pc_terminfo_read(c.term, &info), c.found) << c.term;
    EXPECT_EQ(info.number[PC_CAP_COLOURS], c.colours) << c.term;
  }
}

TEST_F(Terminfo, CursorAddressingAndTheLineDrawingSet) {
  PcTermcaps info;
  ASSERT_EQ(pc_terminfo_read("lines", &info), 1);
  EXPECT_EQ(info.number[PC_CAP_CUP], 1);
  EXPECT_STREQ(info.seq[PC_CAP_SMACS], "\x0e");
  EXPECT_STREQ(info.seq[PC_CAP_RMACS], "\x0f");
  EXPECT_STREQ(info.seq[PC_CAP_ENACS], "\x1b)0");
  EXPECT_EQ(info.acsc['q'], 'q');
  EXPECT_EQ(info.acsc['l'], 'l');
  EXPECT_EQ(info.acsc['0'], 0);  // not in its set
  ASSERT_EQ(pc_terminfo_read("nocup", &info), 1);
  EXPECT_EQ(info.number[PC_CAP_CUP], 0);
  EXPECT_STREQ(info.seq[PC_CAP_SMACS], "");
}

// Padding marks ($<n>, with a fraction, * and / after it) are delays for the terminal's driver,
// never bytes for the terminal: every capability kept is sent without them, and one that fits
// only without them is kept. A '$' that starts no mark stays.
TEST_F(Terminfo, PaddingMarksAreStripped) {
  struct {
    const char* name;
    std::string smacs, rmacs, enacs;
    const char *want_smacs, *want_rmacs, *want_enacs;
    // clang-format off
  } cases[] = {
      {"pad", "\x1b(0$<2>", "\x1b(B$<4>", "\x1b)0", "\x1b(0", "\x1b(B", "\x1b)0"},
      {"padfraction", "$<1.5*>\x0e", "\x0f$<20/>", "\x1b)0$<3*/>", "\x0e", "\x0f", "\x1b)0"},
      {"padlong", "\x1b(0$<100*/>", "\x1b(B$<200/*>", "", "\x1b(0", "\x1b(B", ""},
      {"padnot", "\x1b$(0", "\x1b(B$<x>", "$<", "\x1b$(0", "\x1b(B$<x>", "$<"},
  };
  // clang-format on
  for (auto& c : cases) {
    std::string file = std::string(1, c.name[0]) + "/" + c.name;
    mkdir(file.substr(0, 1).c_str(), 0755);
    // clang-format off
    std::vector<std::pair<int, std::string>> strings = {
        {CUP, "\x1b[%i%p1%d;%p2%dH$<5>"}, {SMACS, c.smacs}, {RMACS, c.rmacs}, {ACSC, "qqxx"}};
    // clang-format on
    if (!c.enacs.empty()) strings.push_back({ENACS, c.enacs});
    tst_write_file(file, entry(std::string(c.name) + "|padded", {80}, strings));
    PcTermcaps info;
    ASSERT_EQ(pc_terminfo_read(c.name, &info), 1) << c.name;
    EXPECT_EQ(info.number[PC_CAP_CUP], 1) << c.name;
    EXPECT_STREQ(info.seq[PC_CAP_SMACS], c.want_smacs) << c.name;
    EXPECT_STREQ(info.seq[PC_CAP_RMACS], c.want_rmacs) << c.name;
    EXPECT_STREQ(info.seq[PC_CAP_ENACS], c.want_enacs) << c.name;
  }
  // the system's own vt220 pads both switches
  PcTermcaps info;
  setenv("TERMINFO", "/nonexistent", 1);
  if (pc_terminfo_read("vt220", &info) && info.seq[PC_CAP_SMACS][0]) {
    EXPECT_EQ(std::string(info.seq[PC_CAP_SMACS]).find("$<"), std::string::npos)
        << info.seq[PC_CAP_SMACS];
    EXPECT_EQ(std::string(info.seq[PC_CAP_RMACS]).find("$<"), std::string::npos)
        << info.seq[PC_CAP_RMACS];
  }
}

// The screen is refused, with one line that names the terminals that work, for TERM unset, empty,
// dumb, or an entry without cursor addressing in the ANSI form; a name without an entry is let
// through.
TEST_F(Terminfo, TerminalsThatCannotShowTheScreenAreRefused) {
  struct {
    const char* term;
    bool refused;
  } cases[] = {{nullptr, true},
               {"", true},
               {"dumb", true},
               {"nocup", true},
               {"othercup", true},
               {"fancy", false},
               {"no-such-terminal-here", false}};
  for (auto& c : cases) {
    const char* why = pc_terminal_refusal(c.term);
    EXPECT_EQ(why != nullptr, c.refused) << (c.term ? c.term : "(unset)");
    if (why) {
      EXPECT_NE(std::string(why).find("xterm, screen, tmux"), std::string::npos) << why;
      EXPECT_EQ(std::string(why).find('\n'), std::string::npos);
    }
  }
}

TEST(TerminfoSystem, TheSystemsOwnEntries) {
  PcTermcaps info;
  if (pc_terminfo_read("screen", &info)) {
    EXPECT_EQ(info.number[PC_CAP_COLOURS], 8);
    EXPECT_EQ(info.number[PC_CAP_CUP], 1);
    EXPECT_NE(info.seq[PC_CAP_SMACS][0], 0);
    EXPECT_EQ(info.acsc['q'], 'q');
  }
  if (pc_terminfo_read("dumb", &info)) {
    EXPECT_EQ(info.number[PC_CAP_COLOURS], 0);
    EXPECT_EQ(info.number[PC_CAP_CUP], 0);
  }
}

// The locale decides, as a C program decides it: LC_ALL over LC_CTYPE over LANG.
TEST(Locale, Utf8OrNot) {
  const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::string kept[3];
  bool had[3];
  for (int i = 0; i < 3; i++) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    kept[i] = v ? v : "";
    unsetenv(names[i]);
  }
  setenv("LANG", "C", 1);
  EXPECT_EQ(pc_locale_utf8(), 0);
  setenv("LC_ALL", "POSIX", 1);
  EXPECT_EQ(pc_locale_utf8(), 0);
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(pc_locale_utf8(), 1);
  unsetenv("LC_ALL");
  setenv("LC_CTYPE", "C.UTF-8", 1);
  EXPECT_EQ(pc_locale_utf8(), 1);
  EXPECT_STREQ(setlocale(LC_CTYPE, nullptr), "C");  // the program's own locale is left alone
  for (int i = 0; i < 3; i++) {
    if (had[i])
      setenv(names[i], kept[i].c_str(), 1);
    else
      unsetenv(names[i]);
  }
}
