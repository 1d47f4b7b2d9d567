// annex: the schedules program, started by the main program for Schedules C, D and E.
#include "annex/annex.h"
#include "platform/pc.h"

int main() {
  pc_end_with_parent();
  pc_init(1);
  pc_exit(sch_main());
}
