// Code page 437, renditions and the diff refresh: what the terminal is sent to show video memory.
#include <cstdio>
#include <cstring>
#include "platform/pc_internal.h"

// Every code of page 437 as the glyph a PC shows for it, 00h to 1Fh and 7Fh included.
// clang-format off
const uint16_t pc_cp437_unicode[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

int pc_cp437_to_utf8(uint8_t c, char out[4]) {
  uint32_t u = pc_cp437_unicode[c];
  if (u < 0x80) {
    out[0] = static_cast<char>(u);
    return 1;
  }
  if (u < 0x800) {
    out[0] = static_cast<char>(0xC0 | (u >> 6));
    out[1] = static_cast<char>(0x80 | (u & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (u >> 12));
  out[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (u & 0x3F));
  return 3;
}

// The way back for typed text, called by pc_decode_key. The search covers the upper half of the
// table; a heart (2665h), whose code is below 20h, gives -1 instead of a byte that would read as a
// control key. 00E9h is found at 82h.
int pc_unicode_to_cp437(uint32_t u) {
  if (u >= 0x20 && u < 0x7F) return static_cast<int>(u);
  for (int c = 0x80; c < 0x100; c++)
    if (pc_cp437_unicode[c] == u) return c;
  return -1;
}

// The shape follows from the first scan line of the cursor. A start of 20h or more, or one past
// the end, hides it. Otherwise a start in the lower half of the character cell makes an underline:
// in mode 7, with 14 lines, that is 7 and up, and in the other modes, with 8 lines, 4 and up.
int pc_cursor_kind(uint8_t start, uint8_t end, int mode) {
  if (start >= 0x20 || start > end) return PC_CURSOR_HIDDEN;
  int height = mode == 7 ? 14 : 8;
  return start >= height / 2 ? PC_CURSOR_UNDERLINE : PC_CURSOR_BLOCK;
}

// In colour the style is the attribute without its top bit, so two cells that differ in that bit
// alone need no SGR between them. In mono the attributes shrink to flags: 70h is reverse, 01h
// underline, 00h blank, and bit 08h adds bold to all but the blank. 09h gives bold and underline.
int pc_style_of(uint8_t attr, int mono) {
  if (!mono) return attr & 0x7F;
  int s = (attr & 0x08) ? PC_MONO_BOLD : 0;
  switch (attr & 0x77) {
    case 0x70: return s | PC_MONO_REVERSE;
    case 0x00: return PC_MONO_BLANK;
    case 0x01: return s | PC_MONO_UNDERLINE;
    default: return s;
  }
}

// PC colour order (blue = 1, red = 4) to ANSI order (red = 1, blue = 4).
static int ansi_colour(int pc) { return (pc & 2) | ((pc & 1) << 2) | ((pc & 4) >> 2); }

// Writes the shortest change from one style to another and returns its length, 0 when nothing has
// to be sent. A negative from means the rendition is unknown. The longest result is 11 bytes, as
// in 22;24;27 between its introducer and the m, which the bound on PC_RENDER_MAX counts on.
int pc_sgr(int from, int to, int mono, char* out) {
  char params[32];
  int n = 0;
  auto add = [&](int v) { n += std::snprintf(params + n, sizeof params - n, n ? ";%d" : "%d", v); };
  if (mono) {
    // The blank flag has no SGR of its own, since put_cell sends such a cell as a space, so it
    // must not count as a difference.
    to &= ~PC_MONO_BLANK;
    if (from >= 0) from &= ~PC_MONO_BLANK;
    if (from == to) return 0;
    // After the reset all attributes are known to be off, so from becomes 0 and the tests below
    // add just those that to needs.
    if (from < 0) {
      add(0);
      from = 0;
    }
    int bold = to & PC_MONO_BOLD, under = to & PC_MONO_UNDERLINE, rev = to & PC_MONO_REVERSE;
    if (bold != (from & PC_MONO_BOLD)) add(bold ? 1 : 22);
    if (under != (from & PC_MONO_UNDERLINE)) add(under ? 4 : 24);
    if (rev != (from & PC_MONO_REVERSE)) add(rev ? 7 : 27);
  } else {
    if (from == to) return 0;
    // Bright foregrounds use the 90s. Attribute 1Eh has foreground 0Eh, which gives 90 + 3 = 93,
    // and background 1, which gives 40 + 4 = 44.
    int fg = (to & 8 ? 90 : 30) + ansi_colour(to & 7), bg = 40 + ansi_colour((to >> 4) & 7);
    if (from < 0) {
      add(0);
      add(fg);
      add(bg);
    } else {
      // Each half is sent when it has changed: from 17h to 1Fh is 97 alone, and the background
      // stays.
      if ((from & 0x0F) != (to & 0x0F)) add(fg);
      if ((from & 0x70) != (to & 0x70)) add(bg);
    }
  }
  return std::snprintf(out, 40, "\x1b[%sm", params);
}

// ---- Terminals without UTF-8 -------------------------------------------------------------------

// The line and box characters B3h-DAh by the sides they join.
enum { J_U = 1, J_D = 2, J_L = 4, J_R = 8 };
// clang-format off
static const uint8_t BOX_JOINS[0xDA - 0xB3 + 1] = {
    J_U | J_D,       J_U | J_D | J_L, J_U | J_D | J_L, J_U | J_D | J_L, J_D | J_L,       // B3-B7
    J_D | J_L,       J_U | J_D | J_L, J_U | J_D,       J_D | J_L,       J_U | J_L,       // B8-BC
    J_U | J_L,       J_U | J_L,       J_D | J_L,       J_U | J_R,       J_U | J_L | J_R, // BD-C1
    J_D | J_L | J_R, J_U | J_D | J_R, J_L | J_R,       0x0F,            J_U | J_D | J_R, // C2-C6
    J_U | J_D | J_R, J_U | J_R,       J_D | J_R,       J_U | J_L | J_R, J_D | J_L | J_R, // C7-CB
    J_U | J_D | J_R, J_L | J_R,       0x0F,            J_U | J_L | J_R, J_U | J_L | J_R, // CC-D0
    J_D | J_L | J_R, J_D | J_L | J_R, J_U | J_R,       J_U | J_R,       J_D | J_R,       // D1-D5
    J_D | J_R,       0x0F,            0x0F,            J_U | J_L,       J_D | J_R,       // D6-DA
};
// clang-format on

// The VT100 line-drawing letter of a box character.
static char box_letter(uint8_t c) {
  switch (BOX_JOINS[c - 0xB3]) {
    case J_U | J_D: return 'x';
    case J_L | J_R: return 'q';
    case J_D | J_R: return 'l';
    case J_D | J_L: return 'k';
    case J_U | J_R: return 'm';
    case J_U | J_L: return 'j';
    case J_U | J_D | J_R: return 't';
    case J_U | J_D | J_L: return 'u';
    case J_U | J_L | J_R: return 'v';
    case J_D | J_L | J_R: return 'w';
    // All four sides, 0Fh, is the one value of the table without a case above.
    default: return 'n';
  }
}

// Other characters the line-drawing set has.
static const struct {
  uint8_t code;
  char letter;
} LINE_SET[] = {{0xB0, 'a'}, {0xB1, 'a'}, {0xB2, 'a'}, {0xDB, '0'}, {0xF8, 'f'}, {0xF1, 'g'},
                {0xF3, 'y'}, {0xF2, 'z'}, {0xE3, '{'}, {0x9C, '}'}, {0xF9, '~'}, {0xFA, '~'},
                {0x07, '~'}, {0x04, '`'}, {0x1A, '+'}, {0x1B, ','}, {0x18, '-'}, {0x19, '.'}};

// The nearest ASCII of the glyphs of 00h-1Fh and of 80h-FFh (the box characters B3h-DAh are
// drawn by their sides instead).
static const char ASCII_LOW[] = " oo*****#o#oodd*><|!PS-|^v><L-^v";
// Indexed by code minus 80h. The plus signs at B3h-DAh are there to keep the later codes in place;
// nearest_ascii returns before it would read them.
static const char ASCII_HIGH[] =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--//!<>"
    "###++++++++++++++++++++++++++++++++++++++++#####"
    "aBGpSsutFOOd8oen=+><()/~o..vn2# ";
// One character for each code, 32 and 128 of them, and the closing NUL. A character lost or added
// in the strings would shift every code after it.
static_assert(sizeof ASCII_LOW == 33 && sizeof ASCII_HIGH == 129);

static char nearest_ascii(uint8_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<char>(c);
  if (c < 0x20) return ASCII_LOW[c];
  if (c == 0x7F) return '^';
  if (c >= 0xB3 && c <= 0xDA) {
    int j = BOX_JOINS[c - 0xB3];
    if (j == (J_U | J_D)) return '|';
    // CDh, the double horizontal line, is the one box character whose doubling survives in ASCII.
    if (j == (J_L | J_R)) return c == 0xCD ? '=' : '-';
    return '+';
  }
  return ASCII_HIGH[c - 0x80];
}

// The line-drawing letter of a character, 0 when the terminal's set does not show it.
static char line_letter(uint8_t c) {
  if (!pc_termcaps.seq[PC_CAP_SMACS][0]) return 0;
  char letter = 0;
  if (c >= 0xB3 && c <= 0xDA) letter = box_letter(c);
  for (const auto& l : LINE_SET)
    if (l.code == c) letter = l.letter;
  return letter ? pc_termcaps.acsc[static_cast<uint8_t>(letter)] : 0;
}

static size_t put_seq(const char* seq, char* out) {
  size_t n = std::strlen(seq);
  std::memcpy(out, seq, n);
  return n;
}

// A character as the terminal's own line-drawing set or the nearest ASCII; *line says whether the
// set is switched on now.
static size_t put_ascii(uint8_t c, char* out, int* line) {
  size_t n = 0;
  char shown = line_letter(c);
  if (shown) {
    if (!*line) n += put_seq(pc_termcaps.seq[PC_CAP_SMACS], out);
    *line = 1;
  } else {
    if (*line) n += put_seq(pc_termcaps.seq[PC_CAP_RMACS], out);
    *line = 0;
    shown = nearest_ascii(c);
  }
  out[n++] = shown;
  return n;
}

// The codes whose glyph has no ink. Their foreground colour cannot be seen, which lets style_fits
// save an SGR.
static int blank_char(uint8_t c) { return c == 0x00 || c == 0x20 || c == 0xFF; }

// 1 when the cell looks right in the terminal's current rendition: its own, or for a blank
// in colour the same background.
static int style_fits(const PcAdapter* a, uint8_t c, uint8_t attr, int mono) {
  int style = pc_style_of(attr, mono);
  // Unknown rendition: nothing fits, and the next cell drawn sets its style from a reset.
  if (a->term_style < 0) return 0;
  if (mono) {
    if ((style & ~PC_MONO_BLANK) == (a->term_style & ~PC_MONO_BLANK)) return 1;
    // a blank without underline or reverse looks the same bold or not
    return (blank_char(c) || (style & PC_MONO_BLANK)) &&
           !((style | a->term_style) & (PC_MONO_UNDERLINE | PC_MONO_REVERSE));
  }
  if (style == a->term_style) return 1;
  // A space in 17h after text in 1Fh needs no SGR, because both have background 1. term_style then
  // stays 1Fh, which is what the terminal still has.
  return blank_char(c) && (style & 0x70) == (a->term_style & 0x70);
}

static size_t put_cell(uint8_t c, uint8_t attr, int mono, char* out, int* line) {
  if (mono && (pc_style_of(attr, mono) & PC_MONO_BLANK)) c = ' ';
  if (pc_termcaps.ascii) return put_ascii(c, out, line);
  return static_cast<size_t>(pc_cp437_to_utf8(c, out));
}

static size_t move_to(PcAdapter* a, int row, int col, int mono, char* out, int* line) {
  if (a->term_row == row && a->term_col == col) return 0;
  char cup[16];
  int cup_n = row == 0 && col == 0 ? std::snprintf(cup, sizeof cup, "\x1b[H")
              : col == 0           ? std::snprintf(cup, sizeof cup, "\x1b[%dH", row + 1)
                         : std::snprintf(cup, sizeof cup, "\x1b[%d;%dH", row + 1, col + 1);
  size_t n = 0;
  if (a->term_row == row && a->term_col >= 0 && a->term_col < col) {
    // forward on the same row: rewrite the cells in between when that is shorter
    int gap = col - a->term_col;
    char cuf[16];
    int cuf_n = gap == 1 ? std::snprintf(cuf, sizeof cuf, "\x1b[C")
                         : std::snprintf(cuf, sizeof cuf, "\x1b[%dC", gap);
    int best = cuf_n < cup_n ? cuf_n : cup_n;
    char tmp[16];
    size_t tn = 0;
    int ok = 1;
    for (int k = a->term_col; k < col && ok; k++) {
      int i = (row * PC_COLS + k) * 2;
      if (!style_fits(a, a->shown[i], a->shown[i + 1], mono) ||
          tn + 3 > static_cast<size_t>(best) ||
          (pc_termcaps.ascii && (*line || line_letter(a->shown[i]))))
        ok = 0;
      else
        tn += put_cell(a->shown[i], a->shown[i + 1], mono, tmp + tn, line);
    }
    if (ok && tn <= static_cast<size_t>(best)) {
      std::memcpy(out, tmp, tn);
      n = tn;
    } else if (cuf_n < cup_n) {
      std::memcpy(out, cuf, cuf_n);
      n = cuf_n;
    } else {
      std::memcpy(out, cup, cup_n);
      n = cup_n;
    }
  } else if (a->term_row == row && a->term_col > col) {
    // back on the same row: Backspace, a carriage return or a count when shorter
    int gap = a->term_col - col;
    char cub[16];
    int cub_n = col == 0   ? std::snprintf(cub, sizeof cub, "\r")
                : gap == 1 ? std::snprintf(cub, sizeof cub, "\b")
                           : std::snprintf(cub, sizeof cub, "\x1b[%dD", gap);
    if (cub_n < cup_n) {
      std::memcpy(out, cub, cub_n);
      n = cub_n;
    } else {
      std::memcpy(out, cup, cup_n);
      n = cup_n;
    }
  } else {
    std::memcpy(out, cup, cup_n);
    n = cup_n;
  }
  a->term_row = row;
  a->term_col = col;
  return n;
}

// The most one refresh sends: for every cell a cursor move (at most 8 bytes), an SGR (11), one
// switch of the line-drawing set and its character (3 bytes in UTF-8), then the clear, the enacs
// and the cursor's shape.
static_assert(PC_ROWS * PC_COLS * (8 + 11 + (PC_CAP_SEQ - 1) + 3) + 64 <= PC_RENDER_MAX);

size_t pc_render(PcAdapter* a, char* out) {
  int mono = a->mode == 7 || !a->colour;
  int full = !a->shown_valid;
  int line = 0;  // the line-drawing set is on (terminals without UTF-8)
  size_t n = 0;
  if (full) {
    static const char clear[] = "\x1b[0m\x1b[H\x1b[2J";
    std::memcpy(out, clear, sizeof clear - 1);
    n = sizeof clear - 1;
    if (pc_termcaps.ascii) n += put_seq(pc_termcaps.seq[PC_CAP_ENACS], out + n);
    a->term_style = -1;
    a->term_row = 0;
    a->term_col = 0;
  }
  for (int row = 0; row < PC_ROWS; row++) {
    for (int col = 0; col < PC_COLS; col++) {
      int i = (row * PC_COLS + col) * 2;
      uint8_t c = a->cells[i], attr = a->cells[i + 1];
      if (!full && c == a->shown[i] && attr == a->shown[i + 1]) continue;
      n += move_to(a, row, col, mono, out + n, &line);
      if (!style_fits(a, c, attr, mono)) {
        int style = pc_style_of(attr, mono);
        n += pc_sgr(a->term_style, style, mono, out + n);
        a->term_style = style;
      }
      n += put_cell(c, attr, mono, out + n, &line);
      a->shown[i] = c;
      a->shown[i + 1] = attr;
      a->term_col = col + 1;
      if (a->term_col >= PC_COLS) a->term_row = a->term_col = -1;  // pending wrap: unknown
    }
  }
  if (line) n += put_seq(pc_termcaps.seq[PC_CAP_RMACS], out + n);  // the set is never left on
  line = 0;
  int kind = pc_cursor_kind(a->cursor_start, a->cursor_end, a->mode);
  if (kind != PC_CURSOR_HIDDEN) {
    int row = a->cursor_row < PC_ROWS ? a->cursor_row : PC_ROWS - 1;
    int col = a->cursor_col < PC_COLS ? a->cursor_col : PC_COLS - 1;
    n += move_to(a, row, col, mono, out + n, &line);
  }
  if (kind != a->term_cursor) {
    const PcTermcaps& t = pc_termcaps;
    int was_hidden = a->term_cursor == PC_CURSOR_HIDDEN || a->term_cursor < 0;
    if (kind == PC_CURSOR_HIDDEN) {
      n += put_seq(t.seq[PC_CAP_CIVIS], out + n);
    } else {
      n += put_seq(t.seq[kind == PC_CURSOR_UNDERLINE ? PC_CAP_UNDERLINE : PC_CAP_BLOCK], out + n);
      if (was_hidden || t.number[PC_CAP_SHAPE_CNORM]) n += put_seq(t.seq[PC_CAP_CNORM], out + n);
    }
    a->term_cursor = kind;
  }
  a->shown_valid = 1;
  return n;
}
