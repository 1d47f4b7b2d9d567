// taxdesk: the main program.
#include "forms/form_engine.h"
#include "platform/pc.h"
#include "shell/shell.h"

int main() {
  // A terminal that cannot show the screen, or a folder another system holds: nothing is touched.
  pc_require_terminal();
  if (!pc_lock_folder()) pc_exit(1);
  pc_init(1);
  form_reset_return();  // a new return
  pc_exit(menu_main());
}
