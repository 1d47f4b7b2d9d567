// A prt.tmp for the print tests, from slots named by record and offset, written through the
// shared return-image builder; it can also damage the header or cut the file short.
#pragma once

#include <map>
#include <string>

#include "records/records.h"
#include "hardcpy/print.h"

struct PrtFixture {
  std::map<int, std::string> slots[RET_PART_COUNT];  // offset -> text (NUL added when it fits)
  bool present[RET_PART_COUNT] = {true,  false, false, false,
                                  false, false, false, false};  // block always
  std::map<int, std::string> header;  // header slot offset -> text, over the computed positions
  long cut_to = -1;                   // the file is cut to this many bytes
};

const RecordDesc* prt_desc(ReturnFilePart rec);
// Sets one slot; the offset must start a slot and the text fit it (a text of the slot's full size
// is stored without NUL).
void prt_set(PrtFixture& fixture, ReturnFilePart rec, int offset, const std::string& text);
// Every slot of the record (unused runs left alone) set by a function of its offset and size.
void prt_fill(PrtFixture& fixture, ReturnFilePart rec, std::string (*text)(int offset, int size));
// Flags of every flagged form "1", every record present.
void prt_flag_all(PrtFixture& fixture);

std::string prt_image(const PrtFixture& fixture);
