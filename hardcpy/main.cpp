// hardcpy: prints the return that the main program left in prt.tmp.
#include "hardcpy/print.h"
#include "platform/pc.h"

int main() {
  pc_end_with_parent();
  pc_init(0);
  pc_exit(print_main());
}
