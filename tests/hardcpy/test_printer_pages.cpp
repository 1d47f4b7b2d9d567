// The printer-code reader the print tests rely on: it must refuse what a form never sends.
#include <gtest/gtest.h>

#include "tests/hardcpy/printer_pages.h"

namespace {
TEST(PrinterPages, ReadsLinesAttributesAndPages) {
  // The literal is split because a hex escape takes every hex digit that follows: "\x1bE" would be
  // one number, not ESC and the letter E.
  PrintedRun run = printer_read(
      "\x1bO\x1b"
      "ETitle\x1b"
      "F\nA \x1b-1"
      "12\x1b-0|\n\nend\f\n\f");
  ASSERT_EQ(run.error, "");
  EXPECT_TRUE(run.no_skip_first);
  EXPECT_EQ(run.no_skip_codes, 1);
  ASSERT_EQ(run.pages.size(), 2u);
  // Line feeds, not lines, are counted. "end" is closed by the form feed alone, so four rendered
  // lines come from three line feeds.
  EXPECT_EQ(run.pages[0].line_feeds, 3);
  EXPECT_EQ(printer_render(run.pages[0]),
            (std::vector<std::string>{"B:Title|", "  A {12}||", "  |", "  end|FF"}));
  EXPECT_EQ(printer_render(run.pages[1]), (std::vector<std::string>{"  |", "FF"}));
}

// Without a closing form feed the page is still delivered, with form_feed false, and this is no
// error.
TEST(PrinterPages, OutputEndingInsideAPageKeepsItOpen) {
  PrintedRun run = printer_read("a\n\n");
  ASSERT_EQ(run.error, "");
  ASSERT_EQ(run.pages.size(), 1u);
  EXPECT_FALSE(run.pages[0].form_feed);
  EXPECT_EQ(run.pages[0].line_feeds, 2);
}

TEST(PrinterPages, RefusesWhatNoFormSends) {
  const struct {
    const char* what;
    std::string bytes;
    // clang-format off
    } bad[] = {
        {"carriage return", "a\r\n"},
        {"unknown ESC code", "\x1b@a\n"},
        {"underline left open at a line end", "\x1b-1a\n"},
        {"bold left open at a page end", "\x1b" "Ea\f"},
        {"bold switched on twice", "\x1b" "E\x1b" "Ea\x1b" "F\n"},
        {"underline off while off", "a\x1b-0\n"},
        {"text past column 80", std::string(81, 'x') + "\n"},
        {"attribute open at the end", "\x1b-1a"},
    };
  // clang-format on
  for (const auto& b : bad) EXPECT_NE(printer_read(b.bytes).error, "") << b.what;
  // The other side of the limit tested above: 80 characters fit, 81 are refused.
  EXPECT_EQ(printer_read(std::string(80, 'x') + "\n").error, "");
}
}  // namespace
