// The heading of a form prefilled from the return's name and number.
#include <cstring>

#include "records/slots.h"

namespace {

// The slot's text behind the n characters of name; name holds room for it.
template <std::size_t N>
void append_slot(char* name, std::size_t* n, const char (&slot)[N]) {
  std::size_t m = form_slot_length(slot);
  std::memcpy(name + *n, slot, m);
  *n += m;
}

}  // namespace

void ret_prefill_heading(char* name_slot, std::size_t name_size, char* number_slot,
                         std::size_t number_size, RetNameJoin join) {
  const ReturnBlock& r = form_return;
  const int16_t has_first = !form_slot_blank(r.first_name);
  const int16_t has_last = !form_slot_blank(r.last_name);
  const int16_t has_name = has_first || (join == RET_NAME_EITHER && has_last);
  if (name_slot && has_name && form_slot_blank(name_slot, name_size)) {
    char name[sizeof r.first_name + 1 + sizeof r.last_name + 1];
    std::size_t n = 0;
    if (has_first) append_slot(name, &n, r.first_name);
    if (has_first && has_last) name[n++] = ' ';
    if (has_last) append_slot(name, &n, r.last_name);
    name[n] = '\0';
    form_set_text(name_slot, name_size, name);
  }
  form_fill_blank(number_slot, number_size, r.ssn);
}
