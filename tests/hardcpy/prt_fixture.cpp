/*
 * Builds the bytes of a prt.tmp from texts kept by record and offset. The setters check each text
 * against the record's slot table and store it in the fixture; nothing is laid out until prt_image
 * copies the texts into real record structs and passes the present ones to the shared image
 * builder. Damage to the header and the cut come last, on the finished bytes.
 */
#include "tests/hardcpy/prt_fixture.h"

#include "tests/support/record_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
const SlotDesc* find_slot(ReturnFilePart rec, int offset) {
  std::string name = "@";
  name += std::to_string(offset);
  return fixture_find(*prt_desc(rec), name.c_str());
}

// The record's bytes with the fixture's slots written in.
template <class R>
R build_record(const PrtFixture& fixture, ReturnFilePart rec) {
  // Zeroed first, so a slot that was not set is empty and a text shorter than its slot ends in
  // NUL. The copy itself checks no bounds; prt_set has done that for the texts it stored.
  R record{};
  unsigned char* bytes = reinterpret_cast<unsigned char*>(&record);
  for (const auto& [offset, text] : fixture.slots[rec])
    std::memcpy(bytes + offset, text.data(), text.size());
  return record;
}
}  // namespace

const RecordDesc* prt_desc(ReturnFilePart rec) { return RETURN_FILE_PARTS[rec].desc; }

void prt_set(PrtFixture& fixture, ReturnFilePart rec, int offset, const std::string& text) {
  const SlotDesc* slot = find_slot(rec, offset);
  if (slot == nullptr) {
    ADD_FAILURE() << "no slot at " << offset << " of " << prt_desc(rec)->name;
    return;
  }
  // A text as long as the slot is accepted: 11 characters in an 11-byte slot leave no NUL. A bad
  // offset or length fails the test and stores nothing.
  if (text.size() > slot->size) {
    ADD_FAILURE() << "text too long for slot " << offset << " of " << prt_desc(rec)->name;
    return;
  }
  fixture.slots[rec][offset] = text;
}

void prt_fill(PrtFixture& fixture, ReturnFilePart rec, std::string (*text)(int offset, int size)) {
  const RecordDesc* d = prt_desc(rec);
  for (std::size_t i = 0; i < d->count; ++i)
    if (d->slots[i].kind != SLOT_UNUSED)
      prt_set(fixture, rec, d->slots[i].offset, text(d->slots[i].offset, d->slots[i].size));
}

void prt_flag_all(PrtFixture& fixture) {
  // The flags are slots of the block record, whichever form they stand for.
  for (const PrintFlaggedForm& form : PRINT_FLAGGED_FORMS)
    prt_set(fixture, RET_PART_BLOCK, form.flag_offset, "1");
  for (bool& p : fixture.present) p = true;
}

std::string prt_image(const PrtFixture& fixture) {
  ReturnBlock block = build_record<ReturnBlock>(fixture, RET_PART_BLOCK);
  FormSection2106 f2106 = build_record<FormSection2106>(fixture, RET_PART_2106);
  FormSection2441 f2441 = build_record<FormSection2441>(fixture, RET_PART_2441);
  FormSection3903 f3903 = build_record<FormSection3903>(fixture, RET_PART_3903);
  FormSection4684 f4684 = build_record<FormSection4684>(fixture, RET_PART_4684);
  SchPartC sch_c = build_record<SchPartC>(fixture, RET_PART_SCH_C);
  SchPartD sch_d = build_record<SchPartD>(fixture, RET_PART_SCH_D);
  SchPartE sch_e = build_record<SchPartE>(fixture, RET_PART_SCH_E);
  FixtureReturn parts;
  // The block goes in whatever present says; the other records only when marked. The builder gets
  // pointers to these locals, so it has to run before they go out of scope.
  parts.block = &block;
  if (fixture.present[RET_PART_2106]) parts.f2106 = &f2106;
  if (fixture.present[RET_PART_2441]) parts.f2441 = &f2441;
  if (fixture.present[RET_PART_3903]) parts.f3903 = &f3903;
  if (fixture.present[RET_PART_4684]) parts.f4684 = &f4684;
  if (fixture.present[RET_PART_SCH_C]) parts.sch_c = &sch_c;
  if (fixture.present[RET_PART_SCH_D]) parts.sch_d = &sch_d;
  if (fixture.present[RET_PART_SCH_E]) parts.sch_e = &sch_e;
  std::vector<unsigned char> bytes = fixture_return_image(parts);
  std::string image(bytes.begin(), bytes.end());
  for (const auto& [offset, text] : fixture.header) {
    // Clears the whole header slot first; otherwise "7" written over "1234" would read "7234". The
    // text has to fit the slot.
    std::memset(&image[static_cast<std::size_t>(offset)], 0, RETURN_HEADER_SLOT_SIZE);
    std::memcpy(&image[static_cast<std::size_t>(offset)], text.data(), text.size());
  }
  // A cut_to of 0 gives an empty file; -1, or a length not below the image's, leaves it whole.
  if (fixture.cut_to >= 0 && static_cast<std::size_t>(fixture.cut_to) < image.size())
    image.resize(static_cast<std::size_t>(fixture.cut_to));
  return image;
}
