// The schedules program, killed at a chosen moment: copied in place of annex.chd, it runs annex's
// own sch_main on the folder's sch.tmp, without a terminal, and ends by SIGKILL at the entry of
// its Nth file change (N from annexkill.cfg; kill_at_change.h). A run that gets to its end without
// reaching the Nth change appends "ended after K changes, S syncs, R folder reads" to
// annexkill.log.
//
// The pages of Schedule C get line 1 "9000"; every other key wait is answered with Esc.
#include <cstdio>

#include "annex/annex.h"
#include "platform/pc.h"
#include "tests/tools/kill_at_change.h"

int main() {
  using namespace kill_at_change;
  read_config("annexkill.cfg");
  pc_test_reset();
  pc_test_on_keys_exhausted([] {});  // Esc
  const uint8_t pgdn[] = {0, 81};
  pc_test_queue_keys(reinterpret_cast<const char*>(pgdn), 2);
  pc_test_queue_text("9000\r");
  armed = true;
  sch_main();
  armed = false;
  if (FILE* log = std::fopen("annexkill.log", "ab")) {
    std::fprintf(log, "ended after %ld changes, %d syncs, %d folder reads\n", changes,
                 pc_test_syncs(), pc_test_folder_reads());
    std::fclose(log);
  }
  return 0;
}
