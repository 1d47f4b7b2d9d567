// The schedules program on any sch.tmp and schedule part file: a refused sch.tmp or part leaves
// the record as it was; what is taken has every slot ended by a NUL; the run (a schedule's pages
// with Esc for every key, or the Schedule D recalculation) writes back records that do too.
#include <cstring>
#include <string>

#include "annex/annex.h"
#include "records/records.h"
#include "fuzz/fuzz_support.h"
#include "platform/pc.h"
#include "records/exchange.h"

namespace {

struct Part {
  const char* file;
  const RecordDesc* desc;
  void* memory;
};

// A file that the run wrote (it differs from the input's) is one whole record.
void check_written(const char* file, const std::string& input, const RecordDesc& desc) {
  std::string bytes = fuzz_read_file(file);
  if (bytes == "<none>" || bytes == input) return;
  if (bytes.size() != desc.size) fuzz_fail("a record file of the wrong size written");
  fuzz_check_slots(desc, bytes.data(), file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_enter_scratch();
  fuzz_reset_pc();
  for (const char* f : {"sch.tmp", SCH_C_FILE, SCH_D_FILE, SCH_E_FILE}) pc_dos_delete(f);
  size_t head = size < RETURN_BLOCK_SIZE ? size : RETURN_BLOCK_SIZE;
  fuzz_write_file("sch.tmp", data, head);

  // The reader alone: whole or not at all.
  std::memset(&form_return, 0, sizeof form_return);
  form_set_text(form_return.first_name, sizeof form_return.first_name, "BASE");
  ReturnBlock before = form_return;
  if (ret_read_exchange("sch.tmp"))
    fuzz_check_slots(RETURN_BLOCK_DESC, &form_return, "sch.tmp");
  else if (std::memcmp(&before, &form_return, sizeof before) != 0)
    fuzz_fail("a refused sch.tmp changed the record");

  // The part of the request, from the rest of the input.
  // clang-format off
  Part parts[] = {{SCH_C_FILE, &SCH_PART_C_DESC, &sch_c_data},
                  {SCH_D_FILE, &SCH_PART_D_DESC, &sch_d_data},
                  {SCH_E_FILE, &SCH_PART_E_DESC, &sch_e_data}};
  // clang-format on
  int16_t request = form_slot_control(form_return.request_code);
  const Part& part = parts[request == REQUEST_SCH_C ? 0 : request == REQUEST_SCH_E ? 2 : 1];
  fuzz_write_file(part.file, data + head, size - head);
  std::string exchange_in = fuzz_read_file("sch.tmp"), part_in = fuzz_read_file(part.file);
  std::memset(part.memory, 'k', part.desc->size);
  std::string kept(static_cast<const char*>(part.memory), part.desc->size);
  int16_t loaded = form_load_record(part.file, part.memory, *part.desc);
  if (loaded == 1)
    fuzz_check_slots(*part.desc, part.memory, part.file);
  else if (std::memcmp(kept.data(), part.memory, kept.size()) != 0)
    fuzz_fail("a refused part changed the record");

  // The run itself, on the parts as a fresh program has them.
  for (const Part& p : parts) std::memset(p.memory, 0, p.desc->size);
  try {
    sch_main();
  } catch (const FuzzStop&) {
  }
  check_written("sch.tmp", exchange_in, RETURN_BLOCK_DESC);
  check_written(part.file, part_in, *part.desc);
  return 0;
}
