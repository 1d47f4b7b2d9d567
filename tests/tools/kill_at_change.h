// A program of the tests that ends by SIGKILL at the entry of its Nth file change (a write, a
// rename or a delete). A write that is hit gets half of its bytes onto the disk first. Included by
// one program's source only: it replaces the C library's fwrite, rename and unlink.
#pragma once
#include <dlfcn.h>
#include <signal.h>

#include <cstdio>

namespace kill_at_change {

inline long kill_at = 0;  // 0: never
inline long changes = 0;
inline bool armed = false;

// The change about to be made: the end of the run when it is the chosen one.
inline bool reached() {
  if (!armed) return false;
  return ++changes == kill_at;
}

inline void die() { raise(SIGKILL); }

template <class F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// N from the first number of the file (0 when there is none).
inline void read_config(const char* name) {
  if (FILE* cfg = std::fopen(name, "rb")) {
    if (std::fscanf(cfg, "%ld", &kill_at) != 1) kill_at = 0;
    std::fclose(cfg);
  }
}

}  // namespace kill_at_change

extern "C" size_t fwrite(const void* data, size_t size, size_t n, FILE* f) {
  using namespace kill_at_change;
  static auto next = real<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
  if (reached()) {
    next(data, 1, size * n / 2, f);
    fflush(f);
    die();
  }
  return next(data, size, n, f);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  using namespace kill_at_change;
  static auto next = real<int (*)(const char*, const char*)>("rename");
  if (reached()) die();
  return next(from, to);
}

extern "C" int unlink(const char* name) noexcept {
  using namespace kill_at_change;
  static auto next = real<int (*)(const char*)>("unlink");
  if (reached()) die();
  return next(name);
}
