// The save and load dialogs of the command menu.
#include "shell/dialogs.h"

#include <cstdio>
#include <cstring>

#include "forms/form_engine.h"
#include "records/records.h"
#include "screen/screen.h"
#include "util/util.h"
#include "shell/handoff.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"

namespace {

// Asks for a file name and saves or loads the return held in memory, reporting failures in message
// boxes. Both commands take over the new name after the file operation has succeeded, so a failure
// leaves the old name in place. Saving brings the computed figures up to date before it asks,
// loading once the file is in.
enum { NAME_SIZE = 13, NAME_WIDTH = 8, PROMPT_LENGTH = 21 };

// clang-format off
const BoxDef BOX_NAME_PROMPT = {20, 8, 44, 3, "", BOX_SILENT, BOX_NO_WAIT, BOX_KEEP_CURSOR, 0, 0,
                               {{2, 2, "Name of file to save:"}, {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_RESERVED_NAME = {20, 8, 44, 4, "", BOX_BELL_OPENED, BOX_WAIT_CLOSE,
                                 BOX_HIDE_CURSOR, 0, 0,
                                 {{2, 2, "   Can't Save File NEW.  Rename.          "},
                                  {2, 3, "          <PRESS ANY KEY>                 "},
                                  {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_OVERWRITE = {20, 8, 44, 3, "", BOX_BELL_OPENED, BOX_WAIT_CLOSE, BOX_KEEP_CURSOR,
                             0, 0, {{2, 2, "File Exists. Overwrite?<Y/N>"}, {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_BAD_NAME = {20, 8, 44, 4, "", BOX_BELL_OPENED, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR,
                            0, 0,
                            {{2, 2, "Bad File Name. Try Again."},
                             {2, 3, "        <PRESS ANY KEY>            "},
                             {0, 0, nullptr}}};
// clang-format on
// 20 wide (not 17), so that "No Files Available" fits on its line.
// clang-format off
const BoxDef BOX_NO_FILES = {16, 8, 20, 5, "", BOX_SILENT, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                            {{2, 2, "No Files Available"},
                             {2, 3, " <PRESS ANY KEY>"},
                             {0, 0, nullptr}}};
// clang-format on

// A file that opens but holds no return: the style of the disk boxes.
// clang-format off
const BoxDef BOX_NOT_A_RETURN = {16, 5, 45, 3, "ERROR", BOX_BELL_BEFORE, BOX_WAIT_CLOSE,
                                 BOX_HIDE_CURSOR, 0, 0,
                                 {{2, 1, "Not a 1992 return file."},
                                  {2, 3, "    << PRESS ANY KEY TO CONTINUE>>"},
                                  {0, 0, nullptr}}};
// clang-format on

void to_capitals(char* text) {
  // Changes a to z and leaves other characters as they are.
  for (; *text; text++)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

void trim(char* text) {
  util_trim_right(text);
  util_trim_left(text);
}

// The return takes the name: the status line and the record.
void take_name(const char* name) {
  std::snprintf(ret_file_name, RET_FILE_NAME_SIZE, "%s", name);
  std::snprintf(form_return.file_name, sizeof form_return.file_name, "%s", name);
}

}  // namespace

// Returns 1 when the return was saved, the prompt was cancelled or the disk was full, and 0 when
// the name was refused, overwriting was declined or the disk failed.
int16_t menu_save_return() {
  if (menu_needs_recalc_sch_d()) menu_recalc_sch_d();
  tax_recompute_all();

  char name[NAME_SIZE] = {0};
  int16_t prompt = -1;
  // This box does not wait for a key, so it stays open during the entry and has to be closed by
  // its id.
  win_box(&BOX_NAME_PROMPT, &prompt);
  // The entry starts right behind the 21 characters of the prompt, at column 2 + 21 = 23.
  win_gotoxy(2 + PROMPT_LENGTH, 2);
  int16_t key = form_edit_line(name, NAME_WIDTH, 0, win_state.normal_attr, 0);
  win_close(prompt);
  if (key == KEY_ESC) return 1;

  trim(name);
  char upper[NAME_SIZE];
  std::snprintf(upper, sizeof upper, "%s", name);
  to_capitals(upper);
  // Compared after trimming and in capitals, so "new" is refused as well.
  if (std::strcmp(upper, "NEW") == 0) {
    win_box(&BOX_RESERVED_NAME);
    return 0;
  }
  if (!ret_valid_base_name(upper)) {
    win_box(&BOX_BAD_NAME);
    return 0;
  }
  char file[NAME_SIZE];
  // smith becomes SMITH.X92. Eight characters, the ending and the closing zero fill the 13 bytes
  // exactly.
  std::snprintf(file, sizeof file, "%.8s.X92", upper);

  if (util_file_exists(file)) {
    int16_t answer = win_box(&BOX_OVERWRITE);
    // An answer other than y or Y leaves the existing file alone.
    if (answer != 'y' && answer != 'Y') return 0;
  }
  int16_t r = ret_save(file, RET_RETURN_FILE);
  if (r == RET_SAVE_OK) {
    take_name(file);
    return 1;
  }
  if (r == RET_SAVE_NO_SPACE) {
    util_disk_space_box();
    return 1;
  }
  if (r == RET_SAVE_CANNOT_CREATE) {
    win_box(&BOX_BAD_NAME);
    return 0;
  }
  util_disk_error_box();
  return 0;
}

// Returns 1 when a return was loaded or no name was picked, and 0 when there are no files or the
// load failed.
int16_t menu_load_return() {
  char name[NAME_SIZE] = {0};
  int16_t list =
      win_open(35, 2, 12, 20, WIN_SINGLE_FRAME, "", win_state.normal_attr, win_state.normal_attr);
  int16_t r = win_pick_file("*.x92", name);
  if (r == 1 || util_count_files("*.x92") == 0) {
    // The message is shown while the list window is still open; the list is closed after it.
    win_box(&BOX_NO_FILES);
    win_close(list);
    return 0;
  }
  win_close(list);
  // With nothing picked, the return in memory stays as it is and is not recomputed.
  if (name[0] == 0) return 1;
  trim(name);

  r = ret_load(name);
  // Codes other than the two named below end in the disk error box.
  if (r != RET_LOAD_OK) {
    if (r == RET_LOAD_NO_SPACE)
      util_disk_space_box();
    else if (r == RET_LOAD_NOT_RETURN)
      win_box(&BOX_NOT_A_RETURN);
    else
      util_disk_error_box();
    return 0;
  }
  take_name(name);
  // Reached after a successful load, so a failed one leaves form_name unchanged.
  std::snprintf(form_name, sizeof form_name, "%s", "1040");
  tax_recompute_all();  // the loaded return shows current figures
  return 1;
}
