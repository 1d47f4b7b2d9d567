// taxdesk: the main program.
#include "platform/pc.h"
#include "shell/shell.h"

int main() {
  pc_init(1);
  pc_exit(menu_main());
}
