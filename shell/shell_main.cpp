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
// files a schedules run or a load stages, and the temporary files of an interrupted save (the
// return file itself is always whole); any other "*.$$$" file is the user's and stays.
void menu_clean_up_files() {
  // clang-format off
  static const char* const temporary[] = {SCH_C_FILE,          SCH_D_FILE,   SCH_E_FILE,
                                          SCH_EXCHANGE_FILE,   PRINT_FILE,   SCH_EXCHANGE_WRITING,
                                          SCH_EXCHANGE_STAGED, SCH_C_STAGED, SCH_D_STAGED,
                                          SCH_E_STAGED};
  // clang-format on
  for (const char* name : temporary) util_delete_file(name);
  for (const char* name : ret_staged_names) util_delete_file(name);
  PcFindData found;
  for (int rc = pc_dos_find_first("*.$$$", 0, &found); rc == 0; rc = pc_dos_find_next(&found))
    if (ret_is_save_leftover(found.name)) util_delete_file(found.name);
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
