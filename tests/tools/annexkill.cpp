// The schedules program, killed at a chosen moment: copied in place of annex.chd, it runs annex's
// own sch_main on the folder's sch.tmp, without a terminal, and ends by SIGKILL at the entry of
// its Nth file change (a write, a rename or a delete; N from annexkill.cfg). A write that is hit
// gets half of its bytes onto the disk first. A run that gets to its end without reaching the
// Nth change appends "ended after K changes, S syncs, R folder reads" to annexkill.log.
//
// The pages of Schedule C get line 1 "9000"; every other key wait is answered with Esc.
#include <dlfcn.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "annex/annex.h"
#include "platform/pc.h"

namespace {

long kill_at = 0;  // 0: never
long changes = 0;
bool armed = false;

// The change about to be made: the end of the run when it is the chosen one.
bool reached() {
  if (!armed) return false;
  return ++changes == kill_at;
}

void die() { raise(SIGKILL); }

template <class F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" size_t fwrite(const void* data, size_t size, size_t n, FILE* f) {
  static auto next = real<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
  if (reached()) {
    next(data, 1, size * n / 2, f);
    fflush(f);
    die();
  }
  return next(data, size, n, f);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static auto next = real<int (*)(const char*, const char*)>("rename");
  if (reached()) die();
  return next(from, to);
}

extern "C" int unlink(const char* name) noexcept {
  static auto next = real<int (*)(const char*)>("unlink");
  if (reached()) die();
  return next(name);
}

int main() {
  if (FILE* cfg = std::fopen("annexkill.cfg", "rb")) {
    if (std::fscanf(cfg, "%ld", &kill_at) != 1) kill_at = 0;
    std::fclose(cfg);
  }
  pc_test_reset();
  pc_test_on_keys_exhausted([] {});  // Esc
  const uint8_t pgdn[] = {0, 81};
  pc_test_queue_keys(reinterpret_cast<const char*>(pgdn), 2);
  pc_test_queue_text("9000\r");
  armed = true;
  sch_main();
  armed = false;
  if (FILE* log = std::fopen("annexkill.log", "ab")) {
    std::fprintf(log, "ended after %ld changes, %d syncs, %d folder reads\n", changes,
                 pc_test_syncs(), pc_test_folder_reads());
    std::fclose(log);
  }
  return 0;
}
