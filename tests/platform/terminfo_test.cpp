// The number of colours from a compiled terminfo entry: mode 3 or 7 is chosen by it.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>
#include "platform/pc_internal.h"
#include "tests/support/harness.h"

// A compiled entry (legacy 16-bit format) with the given numbers.
static std::string entry(const std::string& names, const std::vector<int>& numbers) {
  std::string b;
  auto le16 = [&](int v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
  };
  le16(0x011A);
  le16(static_cast<int>(names.size() + 1));
  le16(1);   // one boolean
  le16(static_cast<int>(numbers.size()));
  le16(0);
  le16(0);
  b += names;
  b += '\0';
  b += '\1';
  if (b.size() % 2) b += '\0';
  for (int v : numbers) le16(v);
  return b;
}

TEST(Terminfo, MaxColoursDecidesColour) {
  TstScratch scratch;
  for (const char* d : {"f", "p", "s"}) mkdir(d, 0755);
  std::vector<int> colours(14, -1);
  colours[0] = 80;
  colours[13] = 256;
  tst_write_file("f/fancy", entry("fancy|a colour terminal", colours));
  std::vector<int> none(14, -1);
  tst_write_file("p/plain", entry("plain|no colours", none));
  tst_write_file("s/short", entry("short|few numbers", {80, -1, 24}));
  const char* old = std::getenv("TERMINFO");
  std::string keep = old ? old : "";
  setenv("TERMINFO", scratch.path.c_str(), 1);
  EXPECT_EQ(pc_terminfo_colours("fancy"), 256);
  EXPECT_EQ(pc_terminfo_colours("plain"), 0);
  EXPECT_EQ(pc_terminfo_colours("short"), 0);
  EXPECT_EQ(pc_terminfo_colours("no-such-terminal-here"), -1);
  EXPECT_EQ(pc_terminfo_colours("../f/fancy"), -1);
  if (old) setenv("TERMINFO", keep.c_str(), 1);
  else unsetenv("TERMINFO");
  // the system's own entries, where they are installed
  if (pc_terminfo_colours("screen") >= 0) {
    EXPECT_EQ(pc_terminfo_colours("screen"), 8);
  }
  if (pc_terminfo_colours("dumb") >= 0) {
    EXPECT_EQ(pc_terminfo_colours("dumb"), 0);
  }
}
