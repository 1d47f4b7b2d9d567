// Test fixtures built from named slots: a record, or a whole saved-return image (prt.tmp, .X92),
// from {slot name: text}, through the records' descriptor tables.
//
//   ReturnBlock r = fixture_record<ReturnBlock>({{"first_name", "ANN"}, {"f1040_l7", "30000"}});
//   fixture_fill(form_return, {{"@3009", "1200"}});            // "@offset": the slot at that offset
//   auto bytes = fixture_return_image({.block = &r, .f2441 = &s});    // header + record + present parts
//   tst_write_file("prt.tmp", bytes);                          // tests/support/harness.h
//
// A name is a descriptor name (member name; for rows "sd_l1a[0].price") or "@<offset>" of a slot's
// first byte. An unknown name or a text longer than the slot fails the test (ADD_FAILURE) and is
// skipped. An amount slot given a plain integer ("-1200") gets it right-justified in 10, as the
// page editor leaves it; any other text is stored as given, the rest of the slot zeroed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "records/records.h"

using FixtureSlots = std::initializer_list<std::pair<const char*, const char*>>;

// The descriptor of a slot by name or "@offset"; nullptr when none.
const SlotDesc* fixture_find(const RecordDesc& desc, const char* name);

void fixture_fill(void* record, const RecordDesc& desc, FixtureSlots slots);
template <class R>
void fixture_fill(R& record, FixtureSlots slots) {
  fixture_fill(&record, form_desc(record), slots);
}

// A zeroed record with the given slots.
template <class R>
R fixture_record(FixtureSlots slots) {
  R record{};
  fixture_fill(record, slots);
  return record;
}

// The slot's text up to its NUL (or its whole size); "" with a test failure for an unknown name.
std::string fixture_text(const void* record, const RecordDesc& desc, const char* name);
template <class R>
std::string fixture_text(const R& record, const char* name) {
  return fixture_text(&record, form_desc(record), name);
}

// One line per slot that is not empty: "offset name [text]"; for failure messages.
std::string fixture_dump(const void* record, const RecordDesc& desc);
template <class R>
std::string fixture_dump(const R& record) {
  return fixture_dump(&record, form_desc(record));
}

// What a saved return holds: the record and the present sections and parts (nullptr: absent).
struct FixtureReturn {
  const ReturnBlock* block = nullptr;  // nullptr: an all-zero record
  const FormSection2106* f2106 = nullptr;
  const FormSection3903* f3903 = nullptr;
  const FormSection4684* f4684 = nullptr;
  const FormSection2441* f2441 = nullptr;
  const SchPartC* sch_c = nullptr;
  const SchPartD* sch_d = nullptr;
  const SchPartE* sch_e = nullptr;
  const ReturnFileHeader* header = nullptr;  // bytes of the slots that carry nothing; nullptr: zero
};

// The file image: header with the eight positions (SECTION_ABSENT for an absent record), the
// record at 429, then the present records in the order 2106, 3903, 4684, 2441, C, D, E.
std::vector<unsigned char> fixture_return_image(const FixtureReturn& parts);

// The bytes of one record, as sch.tmp or schc.x hold it.
template <class R>
std::vector<unsigned char> fixture_bytes(const R& record) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&record);
  return std::vector<unsigned char>(p, p + sizeof(R));
}

// The descriptor of the slot that holds the byte at offset; nullptr when none.
const SlotDesc* fixture_slot_at(const RecordDesc& desc, std::size_t offset);

// Creates the file and writes the record into it: 1 written, 0 the write failed (no file left),
// -1 the file cannot be created.
int16_t fixture_store_record(const char* name, const void* record, const RecordDesc& desc);
template <class R>
int16_t fixture_store_record(const char* name, const R& record) {
  return fixture_store_record(name, &record, form_desc(record));
}
