// The return loader on any bytes: a refused load changes nothing; a load that is taken leaves
// every slot within its size and ended by a NUL, and saving it then loading the saved file gives
// the same return.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/pc.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"

namespace {

// The return in place before each input: a few slots, a form section and a schedule part.
void set_base_return() {
  tax_reset_return();
  form_set_text(form_return.first_name, sizeof form_return.first_name, "BASE");
  form_active_2106 = 1;
  std::memset(ret_header, 0, sizeof ret_header);
  static const uint8_t part[SCH_PART_C_SIZE] = {'C'};
  fuzz_write_file(SCH_C_FILE, part, sizeof part);
  pc_dos_delete(SCH_D_FILE);
  pc_dos_delete(SCH_E_FILE);
}

void check_loaded(const char* what) {
  fuzz_check_slots(RETURN_BLOCK_DESC, &form_return, what);
  fuzz_check_slots(SECTION_2106_DESC, &form_section_2106, what);
  fuzz_check_slots(SECTION_2441_DESC, &form_section_2441, what);
  fuzz_check_slots(SECTION_3903_DESC, &form_section_3903, what);
  fuzz_check_slots(SECTION_4684_DESC, &form_section_4684, what);
  const struct {
    const char* file;
    const RecordDesc* desc;
  } parts[] = {{SCH_C_FILE, &SCH_PART_C_DESC},
               {SCH_D_FILE, &SCH_PART_D_DESC},
               {SCH_E_FILE, &SCH_PART_E_DESC}};
  for (const auto& p : parts) {
    std::string bytes = fuzz_read_file(p.file);
    if (bytes == "<none>") continue;
    if (bytes.size() != p.desc->size) fuzz_fail("a schedule part file of the wrong size");
    fuzz_check_slots(*p.desc, bytes.data(), p.file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_enter_scratch();
  fuzz_reset_pc();
  set_base_return();
  fuzz_write_file("IN.X92", data, size);
  std::string before = fuzz_return_state();
  int16_t r = ret_load("IN.X92");
  if (r != RET_LOAD_OK) {
    if (fuzz_return_state() != before) fuzz_fail("a refused load changed the return");
    return 0;
  }
  check_loaded("loaded");
  if (ret_save("OUT.X92", RET_RETURN_FILE) != RET_SAVE_OK)
    fuzz_fail("a loaded return cannot be saved");
  std::string saved = fuzz_return_state();
  if (ret_load("OUT.X92") != RET_LOAD_OK) fuzz_fail("a saved return cannot be loaded");
  if (fuzz_return_state() != saved) fuzz_fail("save then load changed the return");
  return 0;
}
