// Keys, the bar menu, the list picker and the file picker.
#include <cstdio>
#include <cstring>

#include "platform/pc.h"
#include "screen/screen.h"
#include "screen/screen_internal.h"

// Reads keys and runs the bar menu, the list picker and the file picker on them. An extended key
// arrives as a zero byte followed by its scan code; both are read together, or the scan code would
// pass for the next key. win_wait_key joins them into one number, which the menu and picker loops
// act on. Both loops draw in the current window with the attributes in win_state. The file picker
// builds a list of names and hands it to the list picker.
void win_read_key(char* key, char* scan) {
  *key = char(pc_dos_getch());
  if (*key == 0) *scan = char(pc_dos_getch());
}

int16_t win_wait_key() {
  char key = 0, scan = 0;
  win_read_key(&key, &scan);
  // The uint8_t casts keep characters from 80h up positive where char is signed. A scan code of
  // 50h becomes 150h, above every character code.
  return key != 0 ? int16_t(uint8_t(key)) : WIN_EXT(uint8_t(scan));
}

int16_t win_key_waiting() { return pc_dos_key_waiting() ? 1 : 0; }

// ---- Bar menu ------------------------------------------------------------------------------
namespace {

void draw_menu(const MenuItem* table, int count, int selection, uint8_t normal, uint8_t highlight) {
  for (int i = 0; i < count; ++i) {
    win_state.draw_attr = i == selection ? highlight : normal;
    int16_t col = 1, row = int16_t(i + 1);
    win_put_text(&col, &row, table[i].label);
  }
  win_state.draw_attr = normal;
}

}  // namespace

int16_t win_menu_run(const MenuItem* table, int16_t col, int16_t row, uint8_t normal,
                     uint8_t highlight) {
  // Saved because a handler may run a menu of its own, which must hand back the setting it found.
  int16_t saved_hot = win_state.hot_letters;
  win_state.hot_letters = 1;
  int count = 0;
  size_t longest = 0;
  for (; table[count].label != nullptr && table[count].label[0] != 0; ++count)
    if (std::strlen(table[count].label) > longest) longest = std::strlen(table[count].label);
  int16_t id =
      win_open(col, row, int16_t(longest), int16_t(count), WIN_SINGLE_FRAME, "", normal, normal);
  win_cursor_style(CURSOR_HIDDEN);
  int selection = 0;
  int16_t result = 0;
  for (;;) {
    draw_menu(table, count, selection, normal, highlight);
    int16_t key = win_wait_key();
    bool chosen = false;
    if (key == WIN_EXT(KEY_DOWN)) {
      selection = (selection + 1) % count;
    } else if (key == WIN_EXT(KEY_UP)) {
      // Adding count first keeps the remainder from going negative: with 4 items, Up from 0 gives
      // 3.
      selection = (selection + count - 1) % count;
    } else if (key == KEY_ESC) {
      result = 0;
      break;
    } else if (key == KEY_ENTER) {
      chosen = true;
    } else if (key < 0x100 && key != KEY_BLANK) {
      char c = char(key);
      if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
      // The loop does not stop at a match, so the last label holding the character wins: E picks
      // "Exit" over an earlier "Edit". Small letters in a label never match, since the typed
      // letter is a capital by now.
      for (int i = 0; i < count; ++i)
        if (std::strchr(table[i].label, c) != nullptr) {
          selection = i;
          chosen = true;
        }
    }
    if (!chosen) continue;
    win_state.hot_letters = 0;
    draw_menu(table, count, selection, normal, highlight);
    if (table[selection].handler == nullptr) {
      result = table[selection].value;
      break;
    }
    result = table[selection].handler();
    // The handler may have left another window current, and draw_menu writes to whichever one is.
    win_activate(id);
    if (result != 0) break;
    if (win_key_waiting()) win_wait_key();
    win_state.hot_letters = 1;
  }
  win_state.hot_letters = saved_hot;
  win_close_top();
  return result;
}

// ---- List picker ---------------------------------------------------------------------------
namespace {

struct Picker {
  const char* const* list;
  int count;
  int selection;
  int first;  // first entry shown
  int page;   // rows of the window
  char prefix[64];
  int prefix_len;
  int position;  // where the next typed character is compared in the selected entry
};

int16_t window_width() { return int16_t(win_state.view_right - win_state.view_left + 1); }

void draw_entry(const Picker& p, int index) {
  int row = index - p.first + 1;
  if (index < 0 || index >= p.count || row < 1 || row > p.page) return;
  char text[WIN_TEXT_MAX + 1];
  // Cut to the window width, so a long entry does not wrap onto the next row.
  std::snprintf(text, sizeof text, "%.*s", int(window_width()), p.list[index]);
  win_state.draw_attr = index == p.selection ? win_state.highlight_attr : win_state.normal_attr;
  int16_t col = 1, r = int16_t(row);
  win_put_text(&col, &r, text);
  win_state.draw_attr = win_state.normal_attr;
}

void draw_all(const Picker& p) {
  win_batch(1);
  win_clear();
  for (int i = p.first; i < p.count && i - p.first < p.page; ++i) draw_entry(p, i);
  win_batch(0);
}

int skip_blanks(const char* entry) {
  int i = 0;
  while (entry[i] == ' ') ++i;
  return i;
}

char fold(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

void move_bar(Picker& p, int selection) {
  int old = p.selection;
  if (selection == old) return;
  p.selection = selection;
  if (selection < p.first || selection >= p.first + p.page) {
    // Keeps the bar on its row of the window where possible: with first 0 and the bar on entry 3,
    // a jump to entry 20 makes first 17. Near the top of the list first stops at 0.
    int first = selection - (old - p.first);
    p.first = first < 0 ? 0 : first;
    draw_all(p);
  } else {
    draw_entry(p, old);
    draw_entry(p, selection);
  }
}

void type_ahead(Picker& p, char key) {
  if (p.prefix_len == 0) {
    for (int i = 0; i < p.count; ++i) {
      int start = skip_blanks(p.list[i]);
      if (p.list[i][start] != 0 && fold(p.list[i][start]) == fold(key)) {
        p.prefix[0] = key;
        p.prefix[1] = 0;
        p.prefix_len = 1;
        p.position = start + 1;
        move_bar(p, i);
        return;
      }
    }
    return;
  }
  const char* entry = p.list[p.selection];
  if (p.position < int(std::strlen(entry)) && fold(entry[p.position]) == fold(key)) {
    if (p.prefix_len < int(sizeof p.prefix) - 1) {
      p.prefix[p.prefix_len++] = key;
      p.prefix[p.prefix_len] = 0;
    }
    ++p.position;
    return;
  }
  if (p.prefix_len >= int(sizeof p.prefix) - 1) {
    p.prefix_len = 0;
    return;
  }
  // The selected entry does not go on with this key, so the longer prefix is sought from the top
  // of the list. With "Beta" and "Bravo", B selects "Beta"; R then differs from its e, and "BR"
  // finds "Bravo".
  p.prefix[p.prefix_len++] = key;
  p.prefix[p.prefix_len] = 0;
  for (int i = 0; i < p.count; ++i) {
    int start = skip_blanks(p.list[i]);
    if (util_find_nocase(p.list[i] + start, p.prefix) == 0) {
      p.position = start + p.prefix_len;
      move_bar(p, i);
      return;
    }
  }
  // No entry fits, so the bar stays and the next character begins a new search.
  p.prefix_len = 0;
  p.prefix[0] = 0;
}

}  // namespace

int16_t win_pick_list(const char* const* list) {
  Picker p{};
  p.list = list;
  while (list[p.count] != nullptr && p.count < 32767) ++p.count;
  if (p.count == 0) return -1;
  win_state.draw_attr = win_state.normal_attr;
  const WindowRecord& w = win_table[win_state.current_window];
  int16_t saved_start = w.cursor_start, saved_end = w.cursor_end;
  win_cursor_style(CURSOR_HIDDEN);
  p.page = win_state.view_bottom - win_state.view_top + 1;
  draw_all(p);
  for (;;) {
    int16_t key = win_wait_key();
    if (key >= 0x20 && key <= 0x7E) {
      type_ahead(p, char(key));
      continue;
    }
    // The bar may move now, and position is valid only for the entry it was counted in.
    p.prefix_len = 0;
    p.prefix[0] = 0;
    if (key == KEY_ENTER || key == KEY_ESC) {
      win_state.draw_attr = win_state.normal_attr;
      win_set_cursor_shape(saved_start, saved_end);
      return key == KEY_ENTER ? int16_t(p.selection) : int16_t(-1);
    }
    int row = p.selection - p.first + 1;
    if (key == WIN_EXT(KEY_DOWN)) {
      if (p.selection >= p.count - 1) continue;
      if (row < p.page) {
        move_bar(p, p.selection + 1);
      } else {
        // Scrolling leaves just two entries to redraw, the one losing the bar and the one gaining
        // it. first and selection change before the drawing, because draw_entry derives row and
        // attribute from them.
        win_scroll_up(1);
        ++p.first;
        ++p.selection;
        draw_entry(p, p.selection - 1);
        draw_entry(p, p.selection);
      }
    } else if (key == WIN_EXT(KEY_UP)) {
      if (p.selection == 0) continue;
      if (row > 1) {
        move_bar(p, p.selection - 1);
      } else {
        win_scroll_down(1);
        --p.first;
        --p.selection;
        draw_entry(p, p.selection + 1);
        draw_entry(p, p.selection);
      }
    } else if (key == WIN_EXT(KEY_PGDN)) {
      if (p.first == p.count - 1) continue;
      // With 25 entries and 10 rows, first goes 0, 10, 20, 24, so the last page can show a single
      // entry. selection is capped alike and never falls above first.
      p.first = p.first + p.page < p.count - 1 ? p.first + p.page : p.count - 1;
      p.selection = p.selection + p.page < p.count - 1 ? p.selection + p.page : p.count - 1;
      draw_all(p);
    } else if (key == WIN_EXT(KEY_PGUP)) {
      if (p.first == 0) continue;
      if (p.first - p.page < 0) {
        // Less than a page lies above, so the bar keeps its row: first 4 and selection 6 become 0
        // and 2.
        p.selection -= p.first;
        p.first = 0;
      } else {
        p.first -= p.page;
        p.selection -= p.page;
      }
      draw_all(p);
    }
  }
}

// ---- File picker ---------------------------------------------------------------------------
namespace {
// The picker's name list, freed on every way out of the picker.
struct PickNames {
  char** list = nullptr;
  int count = 0;
  ~PickNames() {
    if (list == nullptr) return;
    for (int i = 0; i < count; ++i) win_free(list[i]);
    win_free(list);
  }
};
}  // namespace

int16_t win_pick_file(const char* pattern, char* chosen) {
  int count = util_count_files(pattern);
  PickNames names;
  // One pointer more than the count, for the null that ends the list in win_pick_list.
  char** list = static_cast<char**>(win_alloc(sizeof(char*) * size_t(count + 1)));
  if (list == nullptr) return 1;
  for (int i = 0; i <= count; ++i) list[i] = nullptr;
  names.list = list;
  PcFindData data;
  // This is a second search, so count bounds it in case more files match now than were counted.
  for (int more = pc_dos_find_first(pattern, 0, &data) == 0; more && names.count < count;
       more = pc_dos_find_next(&data) == 0) {
    if (std::strlen(data.name) > WIN_PICK_NAME_SIZE - 1) continue;  // does not fit an entry
    char* entry = static_cast<char*>(win_alloc(WIN_PICK_NAME_SIZE));
    if (entry == nullptr) return 1;
    // The padding gives the names bars of equal width, as draw_entry highlights only the text
    // itself.
    std::snprintf(entry, WIN_PICK_NAME_SIZE, "%-12s", data.name);
    list[names.count++] = entry;
  }
  if (names.count > 0) {
    int16_t index = win_pick_list(list);
    if (index >= 0)
      std::snprintf(chosen, WIN_PICK_NAME_SIZE, "%s", list[index]);
    else
      chosen[0] = 0;
  }
  return 0;
}
