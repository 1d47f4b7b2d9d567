// The key decoder on any terminal bytes: it never reads past its input, always gives a PC key of
// one or two bytes or none, and with the wait over it always moves on.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/pc_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t at = 0;
  int steps = 0;
  while (at < size) {
    int n = static_cast<int>(size - at > 64 ? 64 : size - at);
    uint8_t key[2];
    int key_len = -1;
    int used = pc_decode_key(data + at, n, 0, key, &key_len);
    if (used == 0) used = pc_decode_key(data + at, n, 1, key, &key_len);
    if (used <= 0 || used > n || key_len < 0 || key_len > 2) {
      std::fprintf(stderr, "fuzz: decoder gave used %d of %d, key length %d\n", used, n, key_len);
      std::abort();
    }
    if (key_len == 2 && key[0] != 0) std::abort();  // an extended key is 0 and its scan code
    at += static_cast<size_t>(used);
    if (++steps > 1 << 20) std::abort();
  }
  return 0;
}
