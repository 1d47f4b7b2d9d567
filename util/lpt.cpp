// Printer primitives (BIOS printer 0). The readiness test with its boxes is with the boxes.
#include <cstdio>
#include <cstring>

#include "platform/pc.h"
#include "util/util.h"

namespace {
// The longest field in characters. lpt_underlined_field cuts width to one more than this, so want
// is at most 93 and formatted keeps room for the NUL.
const int FIELD_MAX = 93;
const char UNDERLINE_ON[] = "\x1b-1";
const char UNDERLINE_OFF[] = "\x1b-0";

void send_blanks(int n) {
  for (int i = 0; i < n; ++i) pc_bios_printer_write(' ');
}

// Half the free columns of an 80-column line, rounded down: five characters give 75 / 2 = 37
// blanks.
int centring(const char* text) {
  int len = int(std::strlen(text));
  return len < 80 ? (80 - len) / 2 : 0;
}
}  // namespace

void lpt_send_text(const char* text) {
  for (size_t i = 0; text[i] != 0; ++i) pc_bios_printer_write(uint8_t(text[i]));
}

const char* lpt_underlined_field(char* text, int16_t width) {
  static char field[sizeof UNDERLINE_ON + FIELD_MAX + sizeof UNDERLINE_OFF];
  if (width > FIELD_MAX + 1) width = FIELD_MAX + 1;
  char formatted[FIELD_MAX + 1];
  size_t len = std::strlen(text);
  size_t want = width > 1 ? size_t(width - 1) : 0;
  if (len == 0) {
    // An empty text gives the blanks but stays empty itself.
    std::memset(formatted, ' ', want);
    formatted[want] = 0;
  } else {
    if (width == 11) {
      util_pad_left10(text);
    } else if (len < want) {
      std::memset(text + len, ' ', want - len);
      text[want] = 0;
    }
    // strncpy adds no NUL when the text fills its count, so the next line supplies it.
    std::strncpy(formatted, text, FIELD_MAX);
    formatted[FIELD_MAX] = 0;
  }
  std::snprintf(field, sizeof field, "%s%s%s", UNDERLINE_ON, formatted, UNDERLINE_OFF);
  return field;
}

void lpt_center_line(const char* text) {
  send_blanks(centring(text));
  lpt_send_text(text);
  pc_bios_printer_write('\n');
}

void lpt_center_underlined(const char* text) {
  send_blanks(centring(text));
  // Sent after the blanks so that the margin is not underlined; centring measures the text alone,
  // so the codes do not shift it.
  lpt_send_text(UNDERLINE_ON);
  lpt_send_text(text);
  lpt_send_text(UNDERLINE_OFF);
  pc_bios_printer_write('\n');
}
