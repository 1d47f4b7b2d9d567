/*
 * Turns lists of slot names and texts into record bytes, and reads or dumps such records, working
 * from the descriptor tables instead of the struct members. Filling and reading both resolve a
 * name through fixture_find, which hands "@offset" names to fixture_slot_at, and then work at the
 * slot's offset from the record's base. The record passed must therefore be of the type its
 * descriptor describes. Whole return images are put together from finished records, with the
 * header's positions worked out from the parts present.
 */
#include "tests/support/record_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const SlotDesc* fixture_find(const RecordDesc& desc, const char* name) {
  if (name[0] == '@') {
    char* end = nullptr;
    long offset = std::strtol(name + 1, &end, 10);
    // Rejects "@" alone, trailing characters as in "@12x", and negative offsets.
    if (end == name + 1 || *end != '\0' || offset < 0) return nullptr;
    const SlotDesc* s = fixture_slot_at(desc, static_cast<std::size_t>(offset));
    // The lookup accepts a byte inside a slot, but a name must give the slot's first byte;
    // otherwise a fill would silently land on the wrong offset.
    return s != nullptr && s->offset == offset ? s : nullptr;
  }
  for (std::size_t i = 0; i < desc.count; ++i)
    if (std::strcmp(desc.slots[i].name, name) == 0) return &desc.slots[i];
  return nullptr;
}

// Accepts an optional minus and at least one digit. "", "-", "+5" and "1,200" are refused, so in
// an amount slot they are stored as text.
static bool plain_integer(const char* text) {
  const char* p = text[0] == '-' ? text + 1 : text;
  if (*p == '\0') return false;
  for (; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  return true;
}

// Slots are written in list order, so a repeated name keeps its last text; slots not listed keep
// their bytes.
void fixture_fill(void* record, const RecordDesc& desc, FixtureSlots slots) {
  char* base = static_cast<char*>(record);
  for (const auto& [name, text] : slots) {
    const SlotDesc* s = fixture_find(desc, name);
    if (s == nullptr) {
      ADD_FAILURE() << desc.name << " has no slot " << name;
      continue;
    }
    char* slot = base + s->offset;
    if (s->kind == SLOT_AMOUNT && plain_integer(text)) {
      // strtoll stops at the limits of long long, so even an overlong number fails the 32-bit
      // range check, which must come before the cast.
      long long value = std::strtoll(text, nullptr, 10);
      if (value < INT32_MIN || value > INT32_MAX ||
          util_set_amount(slot, s->size, static_cast<int32_t>(value)) != 1)
        ADD_FAILURE() << desc.name << "." << name << ": amount " << text << " does not fit";
      continue;
    }
    // One byte is kept for the NUL: a slot of 10 bytes takes at most 9 characters.
    if (std::strlen(text) >= s->size) {
      ADD_FAILURE() << desc.name << "." << name << ": \"" << text << "\" longer than the slot ("
                    << s->size << " bytes)";
      continue;
    }
    form_set_text(slot, s->size, text);
  }
}

std::string fixture_text(const void* record, const RecordDesc& desc, const char* name) {
  const SlotDesc* s = fixture_find(desc, name);
  if (s == nullptr) {
    ADD_FAILURE() << desc.name << " has no slot " << name;
    return "";
  }
  const char* slot = static_cast<const char*>(record) + s->offset;
  // The length is bounded by the slot size, as a full slot may have no NUL.
  return std::string(slot, form_slot_length(slot, s->size));
}

std::string fixture_dump(const void* record, const RecordDesc& desc) {
  std::string out;
  const char* base = static_cast<const char*>(record);
  for (std::size_t i = 0; i < desc.count; ++i) {
    const SlotDesc& s = desc.slots[i];
    const char* slot = base + s.offset;
    if (slot[0] == '\0') continue;
    out += std::to_string(s.offset) + " " + s.name + " [" +
           std::string(slot, form_slot_length(slot, s.size)) + "]\n";
  }
  return out;
}

template <class R>
static void append(std::vector<unsigned char>& out, const R* record) {
  // The old size marks where the record goes; data() is read only after the resize, which may move
  // the storage.
  std::size_t at = out.size();
  out.resize(at + sizeof(R));
  std::memcpy(out.data() + at, record, sizeof(R));
}

std::vector<unsigned char> fixture_return_image(const FixtureReturn& parts) {
  ReturnFileHeader header{};
  // Only the other slots of a given header survive, since all eight positions are overwritten
  // below.
  if (parts.header != nullptr) header = *parts.header;
  ReturnBlock empty{};
  long next = RETURN_FILE_MIN_SIZE;
  // An absent part does not move next. With only f3903 and sch_c present, f3903 is at
  // RETURN_FILE_MIN_SIZE and sch_c is SECTION_3903_SIZE further on.
  auto position = [&next](char(&slot)[RETURN_HEADER_SLOT_SIZE], const void* present,
                          std::size_t size) {
    if (present == nullptr) {
      form_set_text(slot, SECTION_ABSENT);
      return;
    }
    form_set_text(slot, std::to_string(next).c_str());
    next += static_cast<long>(size);
  };
  form_set_text(header.block_pos, std::to_string(RETURN_BLOCK_POS).c_str());
  // These calls must keep the same order as the appends below, because each position is just the
  // running total of the sizes before it.
  position(header.f2106_pos, parts.f2106, SECTION_2106_SIZE);
  position(header.f3903_pos, parts.f3903, SECTION_3903_SIZE);
  position(header.f4684_pos, parts.f4684, SECTION_4684_SIZE);
  position(header.f2441_pos, parts.f2441, SECTION_2441_SIZE);
  position(header.sch_c_pos, parts.sch_c, SCH_PART_C_SIZE);
  position(header.sch_d_pos, parts.sch_d, SCH_PART_D_SIZE);
  position(header.sch_e_pos, parts.sch_e, SCH_PART_E_SIZE);

  std::vector<unsigned char> out;
  append(out, &header);
  append(out, parts.block != nullptr ? parts.block : &empty);
  if (parts.f2106) append(out, parts.f2106);
  if (parts.f3903) append(out, parts.f3903);
  if (parts.f4684) append(out, parts.f4684);
  if (parts.f2441) append(out, parts.f2441);
  if (parts.sch_c) append(out, parts.sch_c);
  if (parts.sch_d) append(out, parts.sch_d);
  if (parts.sch_e) append(out, parts.sch_e);
  return out;
}

const SlotDesc* fixture_slot_at(const RecordDesc& desc, std::size_t offset) {
  for (std::size_t i = 0; i < desc.count; ++i) {
    const SlotDesc& s = desc.slots[i];
    // The end is exclusive: a slot at 10 of size 5 holds bytes 10 to 14.
    if (offset >= s.offset && offset < static_cast<std::size_t>(s.offset) + s.size) return &s;
  }
  return nullptr;
}

int16_t fixture_store_record(const char* name, const void* record, const RecordDesc& desc) {
  return util_write_file(name, record, desc.size, 0);
}
