// The slot library: typed reads and writes of the text slots of every record, each bounded by
// the slot's size, and the routines that handle a record as a whole through its descriptor table.
//
// The figure of an amount slot is read and written by util/amount.h (util_slot_amount,
// util_set_figure). Every routine takes the slot itself (a char array member; its size comes from its type), or a
// pointer and the slot's size in bytes for callers that hold only a pointer (a field of a page
// table: size = edit width + 1 or more). Nothing reads or writes beyond the size.
//
//   form_slot_blank(slot)          1 when the first byte is NUL or the text is FIELD_FILL only
//                                  (the one emptiness test, the prefill of names included)
//   form_slot_length(slot)         length of the text, at most size - 1 ... size
//   form_slot_control(slot)        a control number (request code, resume page and field) as an
//                                  integer, clamped to +-32767
//   form_set_text(slot, text)      copies the text, cut to size - 1; 1 whole, 0 cut
//   form_set_box(slot, marked)     "X" or empty
//   sch_box_marked(slot)           1 when 'x' or 'X' stands anywhere in the text (schedules program)
//   form_clear_slot(slot)          zeroes the whole slot
// Every write zeroes the slot's bytes behind the new text, so nothing of an earlier text stays.
//
// Whole records (desc: the record's RecordDesc; form_desc(record) gives it by type):
//   form_clear_record(rec)         every slot zeroed (unused runs kept)
//   form_clean_record(rec)         after a read: in every slot bytes 01h-1Fh and 7Fh become blanks
//                                  and the last byte becomes NUL (unused runs kept as read)
//   form_read_record(f, rec)       reads one record from an open stream: 1 read and cleaned;
//                                  0 the stream ended first: no record, rec unchanged
//   form_load_record(name, rec)    opens, reads, closes: 1 read, 0 short (rec unchanged),
//                                  -1 the file cannot be opened
//   form_load_whole_record(name, rec)  a file that holds the record and nothing else: 1 read and
//                                  cleaned; 0 a file of another size or a short read, -1 no file
//                                  (rec unchanged unless read)
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "records/return_file.h"
#include "records/return_records.h"
#include "records/slot_desc.h"
#include "util/amount.h"
#include "util/util.h"

// ---- Pointer and size ------------------------------------------------------------------------
int16_t form_slot_blank(const char* slot, std::size_t size);
std::size_t form_slot_length(const char* slot, std::size_t size);
// A control number (request code, interview page and field): leading blanks, an optional sign,
// decimal digits; anything else ends it. Clamped to +-32767; 0 when there is no number.
int16_t form_slot_control(const char* slot, std::size_t size);
int16_t form_set_text(char* slot, std::size_t size, const char* text);
void form_set_box(char* slot, std::size_t size, int16_t marked);
int16_t sch_box_marked(const char* slot, std::size_t size);
void form_clear_slot(char* slot, std::size_t size);

// ---- The slot itself -------------------------------------------------------------------------
template <std::size_t N>
int16_t form_slot_blank(const char (&slot)[N]) {
  return form_slot_blank(slot, N);
}
template <std::size_t N>
std::size_t form_slot_length(const char (&slot)[N]) {
  return form_slot_length(slot, N);
}
template <std::size_t N>
int16_t form_slot_control(const char (&slot)[N]) {
  return form_slot_control(slot, N);
}
template <std::size_t N>
int16_t form_set_text(char (&slot)[N], const char* text) {
  return form_set_text(slot, N, text);
}
template <std::size_t N>
void form_set_box(char (&slot)[N], int16_t marked) {
  form_set_box(slot, N, marked);
}
template <std::size_t N>
int16_t sch_box_marked(const char (&slot)[N]) {
  return sch_box_marked(slot, N);
}
template <std::size_t N>
void form_clear_slot(char (&slot)[N]) {
  form_clear_slot(slot, N);
}

// Copies one slot into another (a whole-text copy), bounded by the target.
template <std::size_t N, std::size_t M>
int16_t form_copy_slot(char (&to)[N], const char (&from)[M]) {
  char text[M + 1];
  std::size_t n = form_slot_length(from, M);
  for (std::size_t i = 0; i < n; ++i) text[i] = from[i];
  text[n] = '\0';
  return form_set_text(to, N, text);
}

// Copies the return's slot from into a blank slot to when from is not blank (a prefill); 1 copied.
template <std::size_t M>
int16_t form_fill_blank(char* to, std::size_t size, const char (&from)[M]) {
  if (to == nullptr || !form_slot_blank(to, size) || form_slot_blank(from)) return 0;
  char text[M + 1];
  std::size_t n = form_slot_length(from);
  for (std::size_t i = 0; i < n; ++i) text[i] = from[i];
  text[n] = '\0';
  form_set_text(to, size, text);
  return 1;
}
template <std::size_t N, std::size_t M>
int16_t form_fill_blank(char (&to)[N], const char (&from)[M]) {
  return form_fill_blank(to, N, from);
}

// The heading of a form from the return: the taxpayer's name ("First Last") into a blank name
// slot and the social security number into a blank number slot, each only when the return's text
// is not blank (so the fill of a drawn but untyped field is never copied); a null slot is skipped.
// A blank last name leaves the first name alone; a blank first name leaves the name slot blank,
// unless join is RET_NAME_EITHER, which takes the last name alone.
enum RetNameJoin : int16_t { RET_NAME_FIRST_NEEDED, RET_NAME_EITHER };
void ret_prefill_heading(char* name_slot, std::size_t name_size, char* number_slot,
                         std::size_t number_size, RetNameJoin join);

// ---- Whole records ---------------------------------------------------------------------------
void form_clear_record(void* record, const RecordDesc& desc);
void form_clean_record(void* record, const RecordDesc& desc);
int16_t form_read_record(FILE* f, void* record, const RecordDesc& desc);
int16_t form_load_record(const char* name, void* record, const RecordDesc& desc);
int16_t form_load_whole_record(const char* name, void* record, const RecordDesc& desc);

// clang-format off
#define FORM_DESC_ROW(id, T, prefix, ...) \
  inline const RecordDesc& form_desc(const T&) { return prefix##_DESC; }
#define FORM_DESC_PART(id, lid, T, prefix, ...) FORM_DESC_ROW(id, T, prefix)
RETURN_RECORDS(FORM_DESC_ROW, FORM_DESC_ROW, FORM_DESC_PART)
#undef FORM_DESC_PART
#undef FORM_DESC_ROW
// clang-format on
inline const RecordDesc& form_desc(const ReturnFileHeader&) { return RETURN_HEADER_DESC; }

template <class R>
void form_clear_record(R& r) {
  form_clear_record(&r, form_desc(r));
}
template <class R>
void form_clean_record(R& r) {
  form_clean_record(&r, form_desc(r));
}
template <class R>
int16_t form_read_record(FILE* f, R& r) {
  return form_read_record(f, &r, form_desc(r));
}
template <class R>
int16_t form_load_record(const char* name, R& r) {
  return form_load_record(name, &r, form_desc(r));
}
template <class R>
int16_t form_load_whole_record(const char* name, R& r) {
  return form_load_whole_record(name, &r, form_desc(r));
}
