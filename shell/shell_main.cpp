// The main program: set-up, the interview loop with its schedules runs, clean-up.
#include "shell/shell.h"

#include <cstdio>

#include "forms/form_engine.h"
#include "shell/interview.h"
#include "platform/pc.h"
#include "records/records.h"
#include "screen/screen.h"
#include "util/util.h"
#include "shell/handoff.h"
#include "shell/return_file.h"
#include "popups/help.h"

// prt.tmp holds social security numbers: one left by an interrupted print goes too. So do the
// files a schedules run stages and the temporary files of replacing writes that never got to their
// rename (the files they were for are always whole); a "*.$$$" file is the user's and stays. One
// listing of the folder serves every lookup.
void menu_clean_up_files() {
  PcFolderBatch batch;
  // clang-format off
  static const char* const temporary[] = {SCH_C_FILE,          SCH_D_FILE,   SCH_E_FILE,
                                          SCH_EXCHANGE_FILE,   PRINT_FILE,   SCH_EXCHANGE_STAGED,
                                          SCH_C_STAGED,        SCH_D_STAGED, SCH_E_STAGED};
  // clang-format on
  for (const char* name : temporary) util_delete_file(name);
  pc_delete_temporaries();
  util_rename_file(ANNEX_PROGRAM, ANNEX_CHILD);
  util_rename_file(HARDCPY_PROGRAM, HARDCPY_CHILD);
}

int16_t menu_main() {
  win_video_init();
  win_shadow_buffer();
  win_init_base();
  win_load_rect();
  help_set_defaults();
  menu_clean_up_files();

  int16_t code = form_run_1040(0);
  while (code != FC_EXIT) {
    if (code == REQUEST_SCH_C || code == REQUEST_SCH_D || code == REQUEST_SCH_E)
      menu_schedules_run();
    std::snprintf(form_name, sizeof form_name, "%s", "1040");
    code = form_run_1040(1);
  }
  menu_clean_up_files();
  return TAXDESK_EXIT_STATUS;
}
