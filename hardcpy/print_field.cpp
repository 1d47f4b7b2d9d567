// print_field: the underlined, justified piece of one field.
#include <cstring>

#include "hardcpy/print.h"
#include "util/util.h"

namespace {
// Builds one printed field in two steps: the slot's text is copied without fill characters and
// padded, then wrapped in the underline codes. The result sits in one static buffer that the next
// call overwrites.
constexpr std::size_t BODY_MAX = 127;
char print_piece[sizeof PRINT_ESC_UNDERLINE_ON + BODY_MAX + sizeof PRINT_ESC_UNDERLINE_OFF + 1];
}  // namespace

const char* print_field(const char* field, std::size_t slot_size, std::int16_t width) {
  char body[BODY_MAX + 1];
  std::size_t len = 0;
  std::size_t take = width > 0 ? static_cast<std::size_t>(width) : 0;
  if (take > slot_size) take = slot_size;
  if (take > BODY_MAX) take = BODY_MAX;
  for (std::size_t i = 0; i < take && field[i] != '\0'; ++i)
    if (field[i] != FIELD_FILL) body[len++] = field[i];
  body[len] = '\0';

  if (width == 11) {
    if (len == 0) {
      std::memset(body, ' ', 10);
      body[10] = '\0';
    } else {
      util_pad_left10(body);
    }
  } else {
    // Other widths pad on the right to width - 1: "ANN" with width 6 becomes "ANN" and two spaces.
    // Text that fills the whole width is not cut.
    std::size_t pad = width > 1 ? static_cast<std::size_t>(width - 1) : 0;
    if (pad > BODY_MAX) pad = BODY_MAX;
    while (len < pad) body[len++] = ' ';
    body[len] = '\0';
  }

  std::size_t n = 0;
  auto put = [&n](const char* s) {
    while (*s && n + 1 < sizeof print_piece) print_piece[n++] = *s++;
  };
  put(PRINT_ESC_UNDERLINE_ON);
  put(body);
  put(PRINT_ESC_UNDERLINE_OFF);
  print_piece[n] = '\0';
  return print_piece;
}
