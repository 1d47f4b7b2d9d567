// The session's shared adapter segment: made by the first program, inherited by its children
// through a descriptor named in the environment.
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/pc_internal.h"

static const char ADAPTER_ENV[] = "TAXDESK_ADAPTER";

// The segment a parent left in our environment, or null.
static PcAdapter* attach_inherited() {
  const char* env = std::getenv(ADAPTER_ENV);
  if (!env || !*env) return nullptr;
  char* end = nullptr;
  long fd = std::strtol(env, &end, 10);
  if (*end || fd < 0 || fd > 1 << 20) return nullptr;
  struct stat st;
  if (fstat(static_cast<int>(fd), &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_size != static_cast<off_t>(sizeof(PcAdapter)))
    return nullptr;
  void* p =
      mmap(nullptr, sizeof(PcAdapter), PROT_READ | PROT_WRITE, MAP_SHARED, static_cast<int>(fd), 0);
  if (p == MAP_FAILED) return nullptr;
  PcAdapter* a = static_cast<PcAdapter*>(p);
  if (a->magic != PC_ADAPTER_MAGIC || a->size != sizeof(PcAdapter)) {
    munmap(p, sizeof(PcAdapter));
    return nullptr;
  }
  return a;
}

static PcAdapter* create_segment(int mode, int colour) {
  int fd = memfd_create("taxdesk-adapter", 0);  // no close-on-exec: the children inherit it
  if (fd >= 0 && ftruncate(fd, sizeof(PcAdapter)) == 0) {
    void* p = mmap(nullptr, sizeof(PcAdapter), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p != MAP_FAILED) {
      PcAdapter* a = static_cast<PcAdapter*>(p);
      pc_adapter_fresh(a, mode, colour);
      char text[16];
      std::snprintf(text, sizeof text, "%d", fd);
      setenv(ADAPTER_ENV, text, 1);
      return a;
    }
  }
  if (fd >= 0) close(fd);
  unsetenv(ADAPTER_ENV);
  return pc_adapter_process(mode, colour);
}

PcAdapter* pc_segment_open(int mode, int colour) {
  PcAdapter* a = attach_inherited();
  return a ? a : create_segment(mode, colour);
}
