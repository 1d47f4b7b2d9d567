// The main program's save, killed at a chosen moment: run in a folder, it saves an empty return
// with the folder's schedule part files as the return file named in savekill.cfg ("N NAME") and
// ends by SIGKILL at the entry of its Nth file change (kill_at_change.h). A save that gets to its
// end without reaching the Nth change appends "ended after K changes" to savekill.log.
#include <cstdio>

#include "platform/pc.h"
#include "shell/return_file.h"
#include "tests/tools/kill_at_change.h"

int main() {
  using namespace kill_at_change;
  read_config("savekill.cfg");
  char name[13] = {0};
  if (FILE* cfg = std::fopen("savekill.cfg", "rb")) {
    if (std::fscanf(cfg, "%*d %12s", name) != 1) name[0] = 0;
    std::fclose(cfg);
  }
  pc_test_reset();
  armed = true;
  int16_t saved = ret_save(name, RET_RETURN_FILE);
  armed = false;
  if (FILE* log = std::fopen("savekill.log", "ab")) {
    std::fprintf(log, "ended after %ld changes: %d\n", changes, saved);
    std::fclose(log);
  }
  return 0;
}
