// The print program on any prt.tmp: the loader takes each record whole or leaves it absent and
// unchanged, every record it takes has each slot ended by a NUL, and the whole print runs to its
// end.
#include <cstdio>

#include "records/records.h"
#include "fuzz/fuzz_support.h"
#include "hardcpy/print.h"
#include "platform/pc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_enter_scratch();
  fuzz_reset_pc();
  std::remove("lpt1.prn");
  fuzz_write_file("prt.tmp", data, size);
  print_reset_return();
  print_load_return("prt.tmp");
  for (int r = 0; r < RET_PART_COUNT; r++) {
    ReturnFilePart rec = static_cast<ReturnFilePart>(r);
    const RecordDesc* const desc = RETURN_FILE_PARTS[r].desc;
    if (print_record_size(rec) != desc->size) fuzz_fail("a print record of the wrong size");
    if (print_record_present(rec)) {
      fuzz_check_slots(*desc, print_record(rec), desc->name);
    } else {
      // A part the loader refused is left as it was: empty.
      const uint8_t* bytes = static_cast<const uint8_t*>(print_record(rec));
      for (size_t i = 0; i < desc->size; i++)
        if (bytes[i]) fuzz_fail("a refused part of prt.tmp changed its record");
    }
  }
  print_reset_return();
  try {
    print_main();
  } catch (const FuzzStop&) {
  }
  pc_printer_flush();
  return 0;
}
