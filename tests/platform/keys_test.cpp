// The key decoder: byte sequences of xterm, tmux, screen and the Linux console to PC keys.
#include <gtest/gtest.h>
#include <string>
#include "platform/pc_internal.h"

// Decodes a whole input as a burst followed by the Esc wait; the PC key bytes it gave.
static std::string decode(const std::string& in) {
  std::string out;
  size_t pos = 0;
  // One call may consume bytes without giving a key, so the input position and the output grow
  // separately: a dropped sequence such as Ctrl+Up moves pos on and adds nothing to out.
  while (pos < in.size()) {
    uint8_t key[2];
    int len = 0;
    // The 1 says the Esc wait is over, so a lone Esc counts as the key itself; with 0 the same
    // byte gives a return of 0, as the second test checks.
    int used = pc_decode_key(reinterpret_cast<const uint8_t*>(in.data()) + pos,
                             static_cast<int>(in.size() - pos), 1, key, &len);
    // A return of 0 asks for more input, and none can come here. ADD_FAILURE only records the
    // failure, so without the break the loop would never end.
    if (used <= 0) {
      ADD_FAILURE() << "no progress at " << pos;
      break;
    }
    // The length is passed because an extended key starts with a zero byte, which would end a C
    // string at once.
    out.append(reinterpret_cast<char*>(key), len);
    pos += used;
  }
  return out;
}

// An extended key is a zero byte and then the scan code: ext(0x48), for Up, is 00h 48h. The count
// constructor is needed because a string built from the literal "\0" would be empty.
static std::string ext(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

// Some literals are split after \x1b because a hex escape takes in every hex digit that follows:
// "\x1b" "1" is two bytes, but "\x1b1" would be a single escape too large for a char. "\x1bx" can
// stay whole, since x is no hex digit.
TEST(KeyDecoder, Table) {
  struct {
    const char* name;
    // These are std::string so that zero bytes survive, both in the ext() results and in the NUL
    // case, which gives its length of 2 explicitly.
    std::string in, want;
    // clang-format off
  } cases[] = {
      {"letter", "a", "a"},
      {"text", "Tom 1.5", "Tom 1.5"},
      {"DEL is Backspace", "\x7f", "\x08"},
      {"BS is Backspace", "\x08", "\x08"},
      {"CR is Enter", "\r", "\r"},
      {"LF is Enter", "\n", "\r"},
      {"Tab", "\t", "\t"},
      {"Ctrl-C byte", "\x03", "\x03"},
      {"lone Esc", "\x1b", "\x1b"},
      {"Esc Esc", "\x1b\x1b", "\x1b\x1b"},
      {"Alt+1", "\x1b" "1", ext(0x78)},
      {"Alt+5", "\x1b" "5", ext(0x7C)},
      {"Alt+9", "\x1b" "9", ext(0x80)},
      {"Alt+0", "\x1b" "0", ext(0x81)},
      {"Esc then a sign", "\x1b" "-", "\x1b" "-"},
      {"Alt+x", "\x1bx", ext(0x2D)},
      {"Alt+F upper", "\x1b" "F", ext(0x21)},
      {"Alt+O alone", "\x1bO", ext(0x18)},
      {"Up", "\x1b[A", ext(0x48)},
      {"Down", "\x1b[B", ext(0x50)},
      {"Right", "\x1b[C", ext(0x4D)},
      {"Left", "\x1b[D", ext(0x4B)},
      {"Up application", "\x1bOA", ext(0x48)},
      {"Up with 1", "\x1b[1A", ext(0x48)},
      {"Home xterm", "\x1b[H", ext(0x47)},
      {"End xterm", "\x1b[F", ext(0x4F)},
      {"Home application", "\x1bOH", ext(0x47)},
      {"Home tmux", "\x1b[1~", ext(0x47)},
      {"End tmux", "\x1b[4~", ext(0x4F)},
      {"Home rxvt", "\x1b[7~", ext(0x47)},
      {"End rxvt", "\x1b[8~", ext(0x4F)},
      {"Ins", "\x1b[2~", ext(0x52)},
      {"Del", "\x1b[3~", ext(0x53)},
      {"PgUp", "\x1b[5~", ext(0x49)},
      {"PgDn", "\x1b[6~", ext(0x51)},
      {"F1 xterm", "\x1bOP", ext(0x3B)},
      {"F4 xterm", "\x1bOS", ext(0x3E)},
      {"F1 old xterm", "\x1b[11~", ext(0x3B)},
      {"F5", "\x1b[15~", ext(0x3F)},
      {"F6", "\x1b[17~", ext(0x40)},
      {"F9", "\x1b[20~", ext(0x43)},
      {"F10", "\x1b[21~", ext(0x44)},
      {"F1 console", "\x1b[[A", ext(0x3B)},
      {"F5 console", "\x1b[[E", ext(0x3F)},
      {"Ctrl+Up dropped", "\x1b[1;5A", ""},
      {"F11 dropped", "\x1b[23~", ""},
      {"paste mark dropped", "\x1b[200~", ""},
      {"report dropped", "\x1b[?1;2c", ""},
      {"unknown SS3 dropped", "\x1bOz", ""},
      {"dropped whole between keys", "x\x1b[1;5Ay", "xy"},
      {"long sequence dropped whole", "\x1b[1111111111111111111111A", ""},
      {"UTF-8 e acute", "\xC3\xA9", "\x82"},
      {"UTF-8 box line", "\xE2\x94\x82", "\xB3"},
      {"UTF-8 euro dropped", "\xE2\x82\xAC", ""},
      {"UTF-8 smiley not a control byte", "\xE2\x98\xBA", ""},
      {"broken UTF-8", "\xC3(", "("},
      {"stray continuation", "\x80q", "q"},
      {"NUL dropped", std::string("\0z", 2), "z"},
      {"X10 mouse press dropped whole", "\x1b[M !!", ""},
      {"X10 mouse release far right", "\x1b[M#pY", ""},
      {"X10 mouse report between keys", "a\x1b[M`*+b", "ab"},
      {"SGR mouse press dropped", "\x1b[<0;12;5M", ""},
      {"SGR mouse release dropped", "\x1b[<0;12;5m", ""},
      {"SGR mouse wheel between keys", "a\x1b[<65;180;40Mb", "ab"},
      {"keys in a row", "\x1b[A\x1b[Bq\r", ext(0x48) + ext(0x50) + "q\r"},
  };
  // clang-format on
  for (auto& c : cases) EXPECT_EQ(decode(c.in), c.want) << c.name;
}

TEST(KeyDecoder, UnfinishedSequencesWaitForMoreInput) {
  // clang-format off
  const char* partial[] = {"\x1b",   "\x1b[",      "\x1b[1",       "\x1bO",
                           "\x1b[[", "\xE2\x94",    "\x1b[M",       "\x1b[M ",
                           "\x1b[M !", "\x1b[<0;12", "\x1b[<0;12;5"};
  // clang-format on
  for (const char* p : partial) {
    uint8_t key[2];
    // Starts at a value the decoder must overwrite, so the check for 0 below fails if len is left
    // untouched.
    int len = 9;
    // The 0 says more bytes may still arrive. The failure message skips the first byte, mostly an
    // unprintable Esc.
    EXPECT_EQ(pc_decode_key(reinterpret_cast<const uint8_t*>(p), static_cast<int>(strlen(p)), 0,
                            key, &len),
              0)
        << p + 1;
    EXPECT_EQ(len, 0);
  }
  // the rest arrives: the whole key
  EXPECT_EQ(decode(std::string("\x1b[") + "5~"), ext(0x49));
  // a mouse report cut short by the wait is dropped, never typed
  EXPECT_EQ(decode("\x1b[M !"), "");
}
