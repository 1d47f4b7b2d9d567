// Where a slot lies in its record, for the end-to-end scripts that build and read record files:
//   slotat RECORD SLOT    prints "OFFSET SIZE" of the slot, by the names of the slot tables
//                         (slotat ReturnBlock first_name, slotat SchPartD "sd_l1a[0].price",
//                         slotat ReturnFileHeader sch_d_pos)
// Status 1 and nothing printed when the record or the slot has no such name.
#include <cstdio>
#include <cstring>

#include "records/records.h"
#include "tests/support/record_fixture.h"

namespace {
const RecordDesc* record_named(const char* name) {
  if (std::strcmp(name, RETURN_HEADER_DESC.name) == 0) return &RETURN_HEADER_DESC;
  for (const ReturnFilePartDesc& part : RETURN_FILE_PARTS)
    if (std::strcmp(name, part.desc->name) == 0) return part.desc;
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: slotat RECORD SLOT\n");
    return 2;
  }
  const RecordDesc* record = record_named(argv[1]);
  const SlotDesc* slot = record ? fixture_find(*record, argv[2]) : nullptr;
  if (slot == nullptr) {
    std::fprintf(stderr, "slotat: no slot %s in %s\n", argv[2], argv[1]);
    return 1;
  }
  std::printf("%u %u\n", unsigned{slot->offset}, unsigned{slot->size});
  return 0;
}
