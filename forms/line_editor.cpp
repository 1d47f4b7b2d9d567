// The line editor: edits one text field in place on the screen and returns the key that ended it.
#include <cstring>

#include "forms/form_engine.h"
#include "records/slots.h"
#include "platform/pc.h"
#include "screen/screen.h"

namespace {

constexpr int HALF_SIZE = 256;           // each half of the text, and the joined text
constexpr int FIELD_MAX = FORM_FIELD_MAX;

int ends_editing(uint8_t scan, const uint8_t* end_keys) {
  for (const uint8_t* k = end_keys; *k; k++)
    if (*k == scan) return 1;
  return 0;
}

// Removes the fill characters, keeping the rest in order.
void strip_fill(char* text) {
  char out[FIELD_MAX + 1];
  int n = 0;
  for (const char* p = text; *p && n < FIELD_MAX; p++)
    if (*p != FIELD_FILL) out[n++] = *p;
  out[n] = 0;
  std::strcpy(text, out);
}

void trim_trailing_blanks(char* s) {
  size_t n = std::strlen(s);
  while (n > 0 && s[n - 1] == ' ') s[--n] = 0;
}

}  // namespace

// The eleven extended keys that end the editing in the main program.
const uint8_t FORM_LINE_END_KEYS[] = {KEY_UP,    KEY_DOWN,  KEY_PGUP,  KEY_PGDN,
                                      KEY_F1,    KEY_F4,    KEY_ALT_M, KEY_ALT_H,
                                      KEY_ALT_F, KEY_ALT_C, KEY_ALT_P, 0};

int16_t form_edit_line_keys(char* text, int16_t width, int16_t cursor, uint8_t attr,
                            int16_t read_only, const uint8_t* end_keys, int16_t figure) {
  uint8_t saved_attr = win_state.draw_attr;
  if (width < 0) width = 0;
  if (width > FIELD_MAX) width = FIELD_MAX;
  // The caller's buffer holds at least the text it gave and at least width characters.
  size_t capacity = std::strlen(text);
  if (capacity > FIELD_MAX) {
    text[FIELD_MAX] = 0;
    capacity = FIELD_MAX;
  }
  if (capacity < static_cast<size_t>(width)) capacity = width;
  if (text[0]) strip_fill(text);

  win_state.draw_attr = attr;
  int16_t start_col, start_row;
  win_where(&start_col, &start_row);
  win_fill_bar(start_col, start_row, width, attr);
  win_print_at(start_col, start_row, text);

  char key, scan;
  if (read_only) {
    for (;;) {
      win_read_key(&key, &scan);
      if (key == KEY_ENTER || key == KEY_ESC) {
        win_state.draw_attr = saved_attr;
        return key;
      }
      if (key == 0 && ends_editing(static_cast<uint8_t>(scan), end_keys)) {
        win_state.draw_attr = saved_attr;
        return static_cast<uint8_t>(scan);
      }
    }
  }

  int16_t view_width = win_state.view_right - win_state.view_left + 1;
  char left[HALF_SIZE], right[HALF_SIZE];
  size_t len = std::strlen(text);
  size_t split = cursor < 0 ? 0 : static_cast<size_t>(cursor);
  if (split > len) split = len;
  std::memcpy(left, text, split);
  left[split] = 0;
  std::strcpy(right, text + split);

  int16_t col = start_col, row = start_row;
  win_put_text(&col, &row, left);
  {
    int16_t c = col, r = row;
    win_put_text(&c, &r, right);
  }
  win_gotoxy(col, row);

  int insert = 0;
  int first_key = 1;
  int16_t result;
  for (;;) {
    win_read_key(&key, &scan);
    if (key == KEY_ENTER || key == KEY_ESC) {
      result = key;
      break;
    }
    if (key == 0 && ends_editing(static_cast<uint8_t>(scan), end_keys)) {
      result = static_cast<uint8_t>(scan);
      break;
    }
    uint8_t ch = static_cast<uint8_t>(key);
    int typed = ch >= 32 && ch <= 127;
    enum { NONE, MOVED, CLOSED, TYPED } update = NONE;

    // A figure typed over a figure replaces it: the old one goes with the first typed character.
    if (figure && first_key && typed) {
      left[0] = right[0] = 0;
      col = start_col;
      row = start_row;
      win_fill_bar(start_col, start_row, width, attr);
      win_gotoxy(col, row);
    }
    first_key = 0;

    if (key == 0 && static_cast<uint8_t>(scan) == KEY_INS) {
      insert = !insert;
      win_cursor_style(insert ? 2 : 1);
    }
    if (right[0]) trim_trailing_blanks(right);

    size_t nl = std::strlen(left), nr = std::strlen(right);
    if (key == 0) {
      switch (static_cast<uint8_t>(scan)) {
        case KEY_LEFT:
          if (nl > 0) {
            std::memmove(right + 1, right, nr + 1);
            right[0] = left[nl - 1];
            left[nl - 1] = 0;
            col--;
            update = MOVED;
          }
          break;
        case KEY_HOME:
          if (nl > 0) {
            char joined[HALF_SIZE];
            std::memcpy(joined, left, nl);
            std::memcpy(joined + nl, right, nr + 1);
            std::strcpy(right, joined);
            left[0] = 0;
            col = start_col;
            row = start_row;
            update = MOVED;
          }
          break;
        case KEY_END:
          win_put_text(&col, &row, right);
          std::memcpy(left + nl, right, nr + 1);
          right[0] = 0;
          update = MOVED;
          break;
        case KEY_RIGHT:
          if (nr > 0) {
            left[nl] = right[0];
            left[nl + 1] = 0;
            std::memmove(right, right + 1, nr);
            col++;
            update = MOVED;
          }
          break;
        case KEY_DEL:
          if (nr > 0) {
            std::memmove(right, right + 1, nr);
            update = CLOSED;
          }
          break;
        default:
          break;
      }
    } else if (key == KEY_BACKSPACE) {
      if (nl > 0) {
        left[nl - 1] = 0;
        col--;
        update = CLOSED;
      }
    } else if (typed) {
      if (insert) {
        if (nl + nr >= static_cast<size_t>(width)) {
          util_bell();
        } else {
          left[nl] = key;
          left[nl + 1] = 0;
          col++;
          update = TYPED;
        }
      } else {
        if (nl >= static_cast<size_t>(width)) {
          util_bell();
        } else {
          if (nr > 0) std::memmove(right, right + 1, nr);
          left[nl] = key;
          left[nl + 1] = 0;
          col++;
          update = TYPED;
        }
      }
    }

    // Wrapping over the window's right edge.
    if (col < 1) {
      if (row <= start_row) {
        col = 1;
      } else {
        row--;
        col = view_width;
      }
    } else if (col > view_width) {
      col = 1;
      row++;
    }

    if (update == MOVED) {
      win_gotoxy(col, row);
    } else if (update == CLOSED) {
      win_gotoxy(col, row);
      char tail[HALF_SIZE + 1];
      std::strcpy(tail, right);
      std::strcat(tail, " ");
      int16_t c = col, r = row;
      win_put_text(&c, &r, tail);
      win_gotoxy(col, row);
    } else if (update == TYPED) {
      char one[2] = {key, 0};
      win_print(one);
      win_where(&col, &row);
      if (insert) {
        int16_t c = col, r = row;
        win_put_text(&c, &r, right);
        win_gotoxy(col, row);
      }
    }
  }

  size_t nl = std::strlen(left), nr = std::strlen(right);
  if (nl > capacity) nl = capacity;
  if (nl + nr > capacity) nr = capacity - nl;
  std::memcpy(text, left, nl);
  std::memcpy(text + nl, right, nr);
  text[nl + nr] = 0;
  win_cursor_style(1);
  win_state.draw_attr = saved_attr;
  return result;
}

int16_t form_edit_line(char* text, int16_t width, int16_t cursor, uint8_t attr,
                       int16_t read_only) {
  return form_edit_line_keys(text, width, cursor, attr, read_only, FORM_LINE_END_KEYS, 0);
}
