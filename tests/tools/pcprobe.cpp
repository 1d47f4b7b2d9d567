// A platform-only program for the terminal tests. Started as "pcprobe" it is a parent; under any
// other name (the tests copy it to "pcchild") it is a child. It shows its role on row 1 (parent)
// or row 3 (child), the last key as hex bytes on row 10 and "READY" on row 25, and writes its pid
// to <name>.pid. Keys: q ends normally, x ends through pc_exit(5), r runs ./pcchild (parent),
// b rings the bell, h hides the cursor, k shows a block cursor. Ctrl-C is Ctrl-Break.
// Under the name "pcprint" it has no screen (as the print program): it sends "PRINTED" and a form
// feed to the printer and ends.
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include "platform/pc.h"

static void put(int col, int row, const char* text, uint8_t attr) {
  uint8_t* vm = pc_video_memory();
  for (int i = 0; text[i] && col + i <= PC_COLS; i++) {
    uint8_t* cell = vm + ((row - 1) * PC_COLS + (col - 1 + i)) * 2;
    cell[0] = static_cast<uint8_t>(text[i]);
    cell[1] = attr;
  }
}

int main(int, char** argv) {
  const char* name = std::strrchr(argv[0], '/');
  name = name ? name + 1 : argv[0];
  if (std::strcmp(name, "pcprint") == 0) {
    pc_init(0);
    for (const char* p = "PRINTED\f"; *p; p++) pc_bios_printer_write(static_cast<uint8_t>(*p));
    return pc_bios_printer_status() == PC_LPT_READY ? 0 : 1;
  }
  int child = std::strcmp(name, "pcprobe") != 0;
  pc_init(1);
  char pidfile[64];
  std::snprintf(pidfile, sizeof pidfile, "%s.pid", child ? "pcchild" : "pcprobe");
  if (FILE* f = std::fopen(pidfile, "w")) {
    std::fprintf(f, "%d\n", static_cast<int>(getpid()));
    std::fclose(f);
  }
  if (child) {
    put(1, 3, "CHILD DRAWS HERE", 0x1E);
  } else {
    put(1, 1, "PARENT SCREEN \xDA\xC4\xBF box", 0x70);
  }
  put(1, 25, child ? "CHILD READY " : "READY       ", 0x07);
  pc_bios_set_cursor(0, 24, 12);
  for (;;) {
    uint8_t c = pc_dos_getch();
    char text[40];
    if (c == 0) {
      uint8_t scan = pc_dos_getch();
      std::snprintf(text, sizeof text, "key: 00 %02X  ", scan);
    } else {
      std::snprintf(text, sizeof text, "key: %02X     ", c);
    }
    put(1, 10, text, 0x07);
    if (c == 'q') return 0;
    if (c == 'x') pc_exit(5);
    if (c == 'b') pc_dos_putch(7);
    if (c == 'h') pc_bios_set_cursor_shape(0x20, 0);
    if (c == 'k') pc_bios_set_cursor_shape(0, 7);
    if (c == 'r' && !child) {
      int rc = pc_dos_exec("pcchild");
      std::snprintf(text, sizeof text, "BACK FROM CHILD %d", rc);
      put(1, 5, text, 0x07);
    }
  }
}
