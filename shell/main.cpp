// taxdesk: the main program.
#include "platform/pc.h"
#include "shell/shell.h"

int main() {
  // One system to a folder: a second one touches neither the screen nor any file.
  if (!pc_lock_folder()) pc_exit(1);
  pc_init(1);
  pc_exit(menu_main());
}
