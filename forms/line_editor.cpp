// The line editor: edits one text field in place on the screen and returns the key that ended it.
#include <cstdio>
#include <cstring>

#include "forms/form_engine.h"
#include "records/slots.h"
#include "platform/pc.h"
#include "screen/screen.h"

namespace {

constexpr int HALF_SIZE = 256;  // each half of the text, and the joined text
constexpr int FIELD_MAX = FORM_FIELD_MAX;

// The list ends at 0, so a scan code of 0 matches nothing.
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
  std::memcpy(text, out, static_cast<size_t>(n) + 1);  // never longer than the text was
}

void trim_trailing_blanks(char* s) {
  size_t n = std::strlen(s);
  while (n > 0 && s[n - 1] == ' ') s[--n] = 0;
}

// The text being edited, split at the cursor, and where it stands in the window.
struct LineEdit {
  char left[HALF_SIZE];   // the text before the cursor
  char right[HALF_SIZE];  // the text from the cursor on
  int16_t start_col, start_row;
  int16_t col, row;  // the cursor
  int16_t width;
  int16_t view_width;
  uint8_t attr;
  int insert;
};

enum Update { NONE, MOVED, CLOSED, TYPED };

// What a key that ends the editing returns: Enter or Esc, or the scan code of an ending
// extended key; -1 for any other key.
int16_t ending_result(char key, char scan, const uint8_t* end_keys) {
  if (key == KEY_ENTER || key == KEY_ESC) return key;
  uint8_t code = static_cast<uint8_t>(scan);
  if (key == 0 && ends_editing(code, end_keys)) return code;
  return -1;
}

// The width within the editor's bounds, the text within FIELD_MAX and without its fill; returns
// the room of the caller's buffer: at least the text it gave and at least width characters.
size_t prepare_text(char* text, int16_t* width) {
  if (*width < 0) *width = 0;
  if (*width > FIELD_MAX) *width = FIELD_MAX;
  size_t capacity = std::strlen(text);
  if (capacity > FIELD_MAX) {
    text[FIELD_MAX] = 0;
    capacity = FIELD_MAX;
  }
  if (capacity < static_cast<size_t>(*width)) capacity = *width;
  if (text[0]) strip_fill(text);
  return capacity;
}

// A read-only field: keys are read until one ends the editing.
int16_t read_only_keys(const uint8_t* end_keys) {
  for (;;) {
    char key, scan;
    win_read_key(&key, &scan);
    int16_t result = ending_result(key, scan, end_keys);
    if (result >= 0) return result;
  }
}

// Splits the text at the cursor and puts the cursor there.
void open_halves(LineEdit* e, const char* text, int16_t cursor) {
  size_t len = std::strlen(text);
  size_t split = cursor < 0 ? 0 : static_cast<size_t>(cursor);
  if (split > len) split = len;
  std::memcpy(e->left, text, split);
  e->left[split] = 0;
  std::snprintf(e->right, sizeof e->right, "%s", text + split);
  e->col = e->start_col;
  e->row = e->start_row;
  win_put_text(&e->col, &e->row, e->left);
  int16_t c = e->col, r = e->row;
  win_put_text(&c, &r, e->right);
  win_gotoxy(e->col, e->row);
}

// A figure typed over a figure replaces it: the old one goes with the first typed character.
void clear_figure(LineEdit* e) {
  e->left[0] = e->right[0] = 0;
  e->col = e->start_col;
  e->row = e->start_row;
  win_fill_bar(e->start_col, e->start_row, e->width, e->attr);
  win_gotoxy(e->col, e->row);
}

// Left, Right, Home, End and Del.
Update extended_key(LineEdit* e, uint8_t scan) {
  size_t nl = std::strlen(e->left), nr = std::strlen(e->right);
  switch (scan) {
    case KEY_LEFT:
      if (nl == 0) return NONE;
      std::memmove(e->right + 1, e->right, nr + 1);
      e->right[0] = e->left[nl - 1];
      e->left[nl - 1] = 0;
      e->col--;
      return MOVED;
    case KEY_HOME: {
      if (nl == 0) return NONE;
      char joined[HALF_SIZE];
      std::memcpy(joined, e->left, nl);
      std::memcpy(joined + nl, e->right, nr + 1);
      std::memcpy(e->right, joined, nl + nr + 1);
      e->left[0] = 0;
      e->col = e->start_col;
      e->row = e->start_row;
      return MOVED;
    }
    case KEY_END:
      win_put_text(&e->col, &e->row, e->right);
      std::memcpy(e->left + nl, e->right, nr + 1);
      e->right[0] = 0;
      return MOVED;
    case KEY_RIGHT:
      if (nr == 0) return NONE;
      e->left[nl] = e->right[0];
      e->left[nl + 1] = 0;
      std::memmove(e->right, e->right + 1, nr);
      e->col++;
      return MOVED;
    case KEY_DEL:
      if (nr == 0) return NONE;
      std::memmove(e->right, e->right + 1, nr);
      return CLOSED;
    default: return NONE;
  }
}

Update backspace(LineEdit* e) {
  size_t nl = std::strlen(e->left);
  if (nl == 0) return NONE;
  e->left[nl - 1] = 0;
  e->col--;
  return CLOSED;
}

// A typed character, inserted or over the one at the cursor; the bell when the field is full.
Update typed_char(LineEdit* e, char key) {
  size_t nl = std::strlen(e->left), nr = std::strlen(e->right);
  size_t used = e->insert ? nl + nr : nl;
  if (used >= static_cast<size_t>(e->width)) {
    util_bell();
    return NONE;
  }
  if (!e->insert && nr > 0) std::memmove(e->right, e->right + 1, nr);
  e->left[nl] = key;
  e->left[nl + 1] = 0;
  e->col++;
  return TYPED;
}

// Wrapping over the window's right edge.
void wrap_cursor(LineEdit* e) {
  if (e->col < 1) {
    if (e->row <= e->start_row) {
      e->col = 1;
    } else {
      e->row--;
      e->col = e->view_width;
    }
  } else if (e->col > e->view_width) {
    e->col = 1;
    e->row++;
  }
}

// The screen after a key: the cursor moved, the text closed up behind it, or a character typed.
void show_update(LineEdit* e, Update update, char key) {
  if (update == MOVED) {
    win_gotoxy(e->col, e->row);
  } else if (update == CLOSED) {
    win_gotoxy(e->col, e->row);
    char tail[HALF_SIZE + 1];
    std::snprintf(tail, sizeof tail, "%s ", e->right);
    int16_t c = e->col, r = e->row;
    win_put_text(&c, &r, tail);
    win_gotoxy(e->col, e->row);
  } else if (update == TYPED) {
    char one[2] = {key, 0};
    win_print(one);
    win_where(&e->col, &e->row);
    if (e->insert) {
      int16_t c = e->col, r = e->row;
      win_put_text(&c, &r, e->right);
      win_gotoxy(e->col, e->row);
    }
  }
}

// Whether a key that does not end the editing is one of the editor's: a typed character,
// Backspace, Ins, or a key that moves the cursor or deletes. Any other key changes nothing.
int is_editing_key(char key, char scan) {
  uint8_t ch = static_cast<uint8_t>(key);
  if ((ch >= 32 && ch <= 127) || key == KEY_BACKSPACE) return 1;
  if (key != 0) return 0;
  switch (static_cast<uint8_t>(scan)) {
    case KEY_LEFT:
    case KEY_RIGHT:
    case KEY_HOME:
    case KEY_END:
    case KEY_DEL:
    case KEY_INS: return 1;
    default: return 0;
  }
}

// One key of the editor's that does not end the editing.
void edit_key(LineEdit* e, char key, char scan, int first_key, int16_t figure) {
  uint8_t ch = static_cast<uint8_t>(key);
  int typed = ch >= 32 && ch <= 127;
  if (figure && first_key && typed) clear_figure(e);
  if (key == 0 && static_cast<uint8_t>(scan) == KEY_INS) {
    e->insert = !e->insert;
    win_cursor_style(e->insert ? 2 : 1);
  }
  if (e->right[0]) trim_trailing_blanks(e->right);

  Update update = NONE;
  if (key == 0)
    update = extended_key(e, static_cast<uint8_t>(scan));
  else if (key == KEY_BACKSPACE)
    update = backspace(e);
  else if (typed)
    update = typed_char(e, key);
  wrap_cursor(e);
  show_update(e, update, key);
}

// The two halves joined back into the caller's buffer, within its room.
void close_halves(const LineEdit* e, char* text, size_t capacity) {
  size_t nl = std::strlen(e->left), nr = std::strlen(e->right);
  if (nl > capacity) nl = capacity;
  if (nl + nr > capacity) nr = capacity - nl;
  std::memcpy(text, e->left, nl);
  std::memcpy(text + nl, e->right, nr);
  text[nl + nr] = 0;
}

}  // namespace

// The eleven extended keys that end the editing in the main program.
const uint8_t FORM_LINE_END_KEYS[] = {FORM_LINE_END_KEY_LIST, 0};

int16_t form_edit_line_keys(char* text, int16_t width, int16_t cursor, uint8_t attr,
                            int16_t read_only, const uint8_t* end_keys, int16_t figure) {
  uint8_t saved_attr = win_state.draw_attr;
  size_t capacity = prepare_text(text, &width);

  LineEdit e;
  e.width = width;
  e.attr = attr;
  e.insert = 0;
  win_state.draw_attr = attr;
  win_where(&e.start_col, &e.start_row);
  win_fill_bar(e.start_col, e.start_row, width, attr);
  win_print_at(e.start_col, e.start_row, text);

  if (read_only) {
    int16_t result = read_only_keys(end_keys);
    win_state.draw_attr = saved_attr;
    return result;
  }

  e.view_width = win_state.view_right - win_state.view_left + 1;
  open_halves(&e, text, cursor);
  int16_t result;
  int first_key = 1;
  for (;;) {
    char key, scan;
    win_read_key(&key, &scan);
    result = ending_result(key, scan, end_keys);
    if (result >= 0) break;
    if (!is_editing_key(key, scan)) continue;
    edit_key(&e, key, scan, first_key, figure);
    first_key = 0;
  }

  close_halves(&e, text, capacity);
  win_cursor_style(1);
  win_state.draw_attr = saved_attr;
  return result;
}

int16_t form_edit_line(char* text, int16_t width, int16_t cursor, uint8_t attr, int16_t read_only) {
  return form_edit_line_keys(text, width, cursor, attr, read_only, FORM_LINE_END_KEYS, 0);
}
