// The key decoder: what xterm, tmux, screen and the Linux console send, turned into PC keys.
#include <cstring>
#include "platform/pc_internal.h"
#include "platform/pc_keys.h"

// Final letters of CSI and SS3 sequences without parameters.
static int letter_scan(uint8_t c) {
  switch (c) {
    case 'A': return KEY_UP;
    case 'B': return KEY_DOWN;
    case 'C': return KEY_RIGHT;
    case 'D': return KEY_LEFT;
    case 'H': return KEY_HOME;
    case 'F': return KEY_END;
    default: return 0;
  }
}

// ESC [ n ~ sequences.
static int tilde_scan(int n) {
  switch (n) {
    case 1:
    case 7: return KEY_HOME;
    case 2: return KEY_INS;
    case 3: return KEY_DEL;
    case 4:
    case 8: return KEY_END;
    case 5: return KEY_PGUP;
    case 6: return KEY_PGDN;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return KEY_F1 + (n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return KEY_F1 + 5 + (n - 17);
    default: return 0;
  }
}

static int ext(uint8_t key[2], int* key_len, int scan) {
  if (scan) {
    key[0] = 0;
    key[1] = static_cast<uint8_t>(scan);
    *key_len = 2;
  } else {
    *key_len = 0;
  }
  return 0;
}

enum { CSI_MAX = 48 };  // within the reader's 64-byte buffer

// ESC [ ...: parameters 30h-3Fh, intermediates 20h-2Fh, a final byte 40h-7Eh.
static int decode_csi(const uint8_t* in, int n, int timed_out, uint8_t key[2], int* key_len) {
  if (n >= 3 && in[2] == '[') {  // Linux console F1 to F5: ESC [ [ A-E
    if (n < 4) {
      if (!timed_out) return 0;
      *key_len = 0;
      return n;
    }
    ext(key, key_len, in[3] >= 'A' && in[3] <= 'E' ? KEY_F1 + (in[3] - 'A') : 0);
    return 4;
  }
  if (n >= 3 && in[2] == 'M') {  // X10 mouse report: ESC [ M and three raw bytes, dropped
    *key_len = 0;
    if (n < 6) return timed_out ? n : 0;
    return 6;
  }
  // the rest, SGR mouse reports (ESC [ < b ; x ; y M or m) among them, by the CSI grammar
  int i = 2;
  while (i < n && i < CSI_MAX && in[i] >= 0x20 && in[i] <= 0x3F) i++;
  if (i >= n) {
    if (!timed_out && i < CSI_MAX) return 0;
    *key_len = 0;
    return n < CSI_MAX ? n : CSI_MAX;
  }
  if (i >= CSI_MAX || in[i] < 0x40 || in[i] > 0x7E) {  // broken: drop what came so far
    *key_len = 0;
    return i;
  }
  uint8_t final = in[i];
  int used = i + 1;
  const uint8_t* p = in + 2;
  int plen = i - 2;
  if (plen == 0) {
    ext(key, key_len, letter_scan(final));
  } else if (final == '~') {
    int v = 0, ok = 1;
    for (int k = 0; k < plen; k++) {
      if (p[k] < '0' || p[k] > '9' || v > 100)
        ok = 0;
      else
        v = v * 10 + (p[k] - '0');
    }
    ext(key, key_len, ok ? tilde_scan(v) : 0);
  } else if (plen == 1 && p[0] == '1') {  // ESC [ 1 A and the like, no modifier
    ext(key, key_len, letter_scan(final));
  } else {
    *key_len = 0;  // modified keys, reports and the rest: dropped
  }
  return used;
}

int pc_decode_key(const uint8_t* in, int n, int timed_out, uint8_t key[2], int* key_len) {
  *key_len = 0;
  if (n <= 0) return 0;
  uint8_t c = in[0];
  if (c == 0x1B) {
    if (n == 1) {
      if (!timed_out) return 0;
      key[0] = KEY_ESC;
      *key_len = 1;
      return 1;
    }
    uint8_t d = in[1];
    if (d == '[') return decode_csi(in, n, timed_out, key, key_len);
    if (d == 'O') {  // SS3: F1-F4, application-mode cursor keys, Home, End
      if (n == 2) {
        if (!timed_out) return 0;
        key[0] = 0;
        key[1] = KEY_ALT_O;  // Esc then O, nothing after: Alt+O
        *key_len = 2;
        return 2;
      }
      uint8_t f = in[2];
      int scan = f >= 'P' && f <= 'S' ? KEY_F1 + (f - 'P') : letter_scan(f);
      ext(key, key_len, scan);
      return 3;
    }
    if (d >= 'a' && d <= 'z') return ext(key, key_len, KEY_ALT_LETTER[d - 'a']), 2;
    if (d >= 'A' && d <= 'Z') return ext(key, key_len, KEY_ALT_LETTER[d - 'A']), 2;
    if (d >= '0' && d <= '9') return ext(key, key_len, KEY_ALT_DIGIT[d - '0']), 2;
    key[0] = KEY_ESC;  // Esc followed by something else: Esc, and the rest on its own
    *key_len = 1;
    return 1;
  }
  if (c == 0x7F || c == 0x08) {
    key[0] = KEY_BACKSPACE;
    *key_len = 1;
    return 1;
  }
  if (c == 0x0D || c == 0x0A) {
    key[0] = KEY_ENTER;
    *key_len = 1;
    return 1;
  }
  if (c == 0x00) return 1;  // Ctrl-Space: would read as the start of an extended key
  if (c < 0x80) {
    key[0] = c;
    *key_len = 1;
    return 1;
  }
  // UTF-8: its code page 437 byte, or dropped
  int len = c >= 0xC2 && c <= 0xDF   ? 2
            : c >= 0xE0 && c <= 0xEF ? 3
            : c >= 0xF0 && c <= 0xF4 ? 4
                                     : 0;
  if (!len) return 1;
  uint32_t u = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (int k = 1; k < len; k++) {
    if (k >= n) {
      if (!timed_out) return 0;
      return n;
    }
    if ((in[k] & 0xC0) != 0x80) return k;  // broken: drop the lead, go on with this byte
    u = (u << 6) | (in[k] & 0x3F);
  }
  int cp = u >= 0x80 ? pc_unicode_to_cp437(u) : -1;
  if (cp >= 0) {
    key[0] = static_cast<uint8_t>(cp);
    *key_len = 1;
  }
  return len;
}
