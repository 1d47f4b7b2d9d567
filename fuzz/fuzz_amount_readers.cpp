// The readers of typed and stored figures on any text: the amount parser, the control-number
// reader, the amount and number checks, and what a figure is written back as. Every write stays
// within its slot and leaves a NUL at its end.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "records/records.h"
#include "fuzz/fuzz_support.h"
#include "util/util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const char* t = text.c_str();
  double value = util_parse_amount(t, text.size());
  int16_t control = form_slot_control(t, text.size() + 1);
  if (control < -32767 || control > 32767) fuzz_fail("a control number beyond its range");
  int16_t amount = util_is_amount_text(t);
  util_is_numeric_text(t);
  util_is_date_text(t);
  if (amount && std::isnan(value)) fuzz_fail("an amount that reads as no number");

  // An amount slot of 11 bytes with guard bytes behind it.
  char slot[11 + 4];
  int32_t dollars = util_round_dollars(static_cast<float>(value));
  if (dollars > UTIL_DOLLARS_MAX || dollars < -UTIL_DOLLARS_MAX)
    fuzz_fail("dollars beyond the limit");
  for (int figure = 0; figure < 2; figure++) {
    std::memset(slot, 0, 11);
    std::memset(slot + 11, '#', 4);
    int16_t written = figure ? util_set_figure(slot, 11, static_cast<float>(value))
                             : util_set_amount(slot, 11, dollars);
    if (slot[10] != 0 || std::memcmp(slot + 11, "####", 4) != 0) fuzz_fail("a write left its slot");
    if (written && util_parse_amount(slot, 11) != dollars)
      fuzz_fail("a figure written does not read back");
  }

  char out[10 + 4];
  for (auto format :
       {util_format_money10, util_format_money9, util_format_rate10, util_format_rate9}) {
    std::memset(out, '#', sizeof out);
    format(static_cast<float>(value), out, 11 - 1);
    if (std::memchr(out, 0, 10) == nullptr || std::memcmp(out + 10, "####", 4) != 0)
      fuzz_fail("a formatted figure left its buffer");
  }
  return 0;
}
