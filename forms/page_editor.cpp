// The page editor: draws a page from its table, runs its fields through the line editor, checks
// amounts and dates, shows the boxes the field rules ask for and returns a FormCode. The two
// interactive programs differ only in the PageEditorSetup they pass.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/form_engine.h"
#include "records/slots.h"
#include "screen/screen.h"
#include "util/util.h"

namespace {

constexpr double AMOUNT_LIMIT = 1000000000.0;  // amounts must stay below this in size

int colour_mode() { return win_state.screen_mode == 3; }

int16_t value_col(const FieldDef* f) {
  return static_cast<int16_t>(f->col + std::strlen(f->label ? f->label : "") + 1);
}

uint8_t field_attr(const FieldDef* f) {
  return colour_mode() ? static_cast<uint8_t>(f->value_bg * 16 + f->value_fg)
                       : win_state.highlight_attr;
}

uint8_t bright() { return static_cast<uint8_t>(win_state.normal_attr | 0x08); }

void draw_page(const FieldDef* table, int16_t count) {
  for (int16_t i = 0; i < count; i++) {
    const FieldDef* f = &table[i];
    int band = form_is_band(f);
    uint8_t label_attr = colour_mode() ? static_cast<uint8_t>(f->label_bg * 16 + f->label_fg)
                                       : win_state.normal_attr;
    win_state.draw_attr = label_attr;
    if (form_has_bright_label(f)) win_state.draw_attr = bright();
    if (band) {
      win_state.draw_attr = field_attr(f);
      win_fill_bar(f->col, f->row, f->width, win_state.draw_attr);
    }
    win_print_at(f->col, f->row, f->label ? f->label : "");
    if (f->width == 0 || !f->value) continue;
    if (!band) {
      win_state.draw_attr = bright();
      if (f->value[0] == 0) {
        std::memset(f->value, FIELD_FILL, f->width);
        f->value[f->width] = 0;
      }
    }
    win_print_at(value_col(f), f->row, f->value);
  }
}

// Writes the field again in the bright normal attribute.
void redraw_field(const FieldDef* f, const char* text) {
  uint8_t saved = win_state.draw_attr;
  win_blank_field(value_col(f), f->row, f->width);
  win_print_at(value_col(f), f->row, text);
  win_state.draw_attr = saved;
}
void redraw_field(const FieldDef* f) { redraw_field(f, f->value); }

// The computed fields written again with their current text, after an edit whose rules may have
// recomputed (an empty one shows the fill; its slot is left as it is). The refresh sends only the
// cells that changed.
void redraw_computed(const FieldDef* table, int16_t count) {
  char fill[FORM_FIELD_MAX + 1];
  for (int16_t i = 0; i < count; i++) {
    const FieldDef* f = &table[i];
    if (!form_is_computed(f) || form_is_band(f) || f->width <= 0 || f->width > FORM_FIELD_MAX ||
        !f->value)
      continue;
    if (f->value[0]) {
      redraw_field(f, f->value);
      continue;
    }
    std::memset(fill, FIELD_FILL, static_cast<size_t>(f->width));
    fill[f->width] = 0;
    redraw_field(f, fill);
  }
}

// Index of the first visitable record at or after from (forward), or at or before it (backward);
// -1 / count + 1 when there is none.
int16_t step_forward(const FieldDef* table, int16_t count, int16_t from) {
  int16_t i = from < 0 ? 0 : from;
  while (i <= count && !form_is_visitable(&table[i])) i++;
  return i;
}
int16_t step_backward(const FieldDef* table, int16_t count, int16_t from) {
  int16_t i = from > count ? count : from;
  while (i >= 0 && !form_is_visitable(&table[i])) i--;
  return i;
}

// Start record of an entry mode, always a visitable record of the table when it has one.
int16_t start_index(const PageEditorSetup* setup, const FieldDef* table, int16_t count,
                    int16_t mode) {
  if (mode == 4) return step_backward(table, count, count);
  int16_t want = 0;
  if (mode == 1 && setup->resume_field) want = *setup->resume_field;
  if (mode == 2 && setup->sub_resume_field) want = *setup->sub_resume_field;
  if (want < 0 || want > count) want = 0;
  int16_t i = step_forward(table, count, want);
  if (i > count) i = step_forward(table, count, 0);
  return i;
}

// The amount check of a width-10 (or 8) field: 1 when valid (normalised and redrawn), else 0.
// The figure is the number the text begins with; what stands behind the blank after it (the rest
// of a figure typed over) is dropped. A figure of 1,000,000,000 or more in size is no amount: no
// slot or integer could hold it.
int check_amount(const FieldDef* f, void (*pad)(char*)) {
  if (!util_is_amount_text(f->value)) return 0;
  if (f->value[0] == 0) return 1;
  double typed = util_parse_amount(f->value, static_cast<size_t>(f->width) + 1);
  if (!(typed < AMOUNT_LIMIT && typed > -AMOUNT_LIMIT)) return 0;
  float x = static_cast<float>(typed);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(util_round_dollars(x)));
  if (std::strlen(buf) > static_cast<size_t>(f->width)) return 0;
  std::snprintf(f->value, static_cast<size_t>(f->width) + 1, "%s", buf);
  pad(f->value);
  redraw_field(f);
  return 1;
}

// Whether the field holds a figure, which a typed first key replaces: the 10-wide amounts, the
// 8-wide amounts of a setup that has them, and the setup's other figures.
int16_t is_figure(const PageEditorSetup* setup, const FieldDef* f) {
  if (f->width == 10) return 1;
  if (f->width == 8 && setup->width8_kind && setup->width8_kind(f) == WIDTH8_AMOUNT) return 1;
  return setup->other_figure && setup->other_figure(f);
}

const PageRuleAction* find_rule(const PageEditorSetup* setup, FieldRuleCode code) {
  for (const PageRuleAction* a = setup->rules; a->code; a++)
    if (a->code == code) return a;
  return nullptr;
}

int key_listed(const int16_t* keys, int16_t key) {
  for (; *keys; keys++)
    if (*keys == key) return 1;
  return 0;
}

const PageKey* find_key(const PageEditorSetup* setup, int16_t key) {
  for (const PageKey* k = setup->keys; k->key; k++)
    if (k->key == key) return k;
  return nullptr;
}

// Shows the box of an action; the frame takes the field's attribute where the box asks for it.
void show_box(const PageRuleAction* a, uint8_t field_attr_now) {
  if (!a->box) return;
  const BoxDef* box = a->box;
  BoxDef copy;
  if (a->field_frame) {
    copy = *a->box;
    copy.frame_attr = field_attr_now;
    box = &copy;
  }
  if (a->show)
    a->show(box);
  else
    win_box(box);
}

constexpr BoxLine END_LINES = {0, 0, nullptr};

}  // namespace

// clang-format off
const BoxDef FORM_BOX_NUMBER = {5, 5, 20, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR,
                                0, 0,
                                {{2, 2, "Not a valid number."}, {3, 4, "< PRESS ANY KEY >"},
                                 END_LINES}};
// clang-format on
// clang-format off
const BoxDef FORM_BOX_DATE = {30, 4, 36, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR,
                              0, 0,
                              {{2, 2, "Invalid date: number-number-number"},
                               {2, 3, "          or: number/number/number"},
                               {6, 4, "       < PRESS ANY KEY >"},
                               END_LINES}};
// clang-format on
// clang-format off
const BoxDef FORM_BOX_YES_AND_NO = {41, 4, 24, 4, "", BOX_BELL_AFTER, BOX_WAIT_CLOSE,
                                    BOX_HIDE_CURSOR, 0, 0,
                                    {{2, 2, "You entered yes AND no"}, {4, 3, "< PRESS ANY KEY >"},
                                     END_LINES}};
// clang-format on

FormCode form_page_editor(const PageEditorSetup* setup, const FieldDef* table, int16_t mode) {
  uint8_t caller_attr = win_state.draw_attr;
  int16_t& index = *setup->field_index;
  if (setup->field_refused) *setup->field_refused = 0;
  win_clear();
  int16_t count = form_table_count(table);
  if (count < 0) {
    win_state.draw_attr = caller_attr;
    return FC_NO_END_RECORD;
  }
  draw_page(table, count);

  index = start_index(setup, table, count, mode);
  if (index < 0 || index > count) {  // no field to visit on this page
    win_state.draw_attr = caller_attr;
    return mode == 4 ? FC_UP : FC_ENTER;
  }

  for (;;) {
    const FieldDef* f = &table[index];
    const int16_t edited = index;
    const int editable = !form_is_computed(f);
    uint8_t attr = field_attr(f);
    win_state.draw_attr = attr;
    win_gotoxy(value_col(f), f->row);
    int16_t key = form_edit_line_keys(f->value, f->width, 0, attr, !editable, setup->line_end_keys,
                                      is_figure(setup, f));

    int refused = 0;
    if (key != KEY_ESC) {
      // The editor's own checks; a field they reject is not given to the rules.
      FieldRuleCode code = 0;
      if (f->width == 10) {
        if (!check_amount(f, util_pad_left10)) code = RULE_BAD_NUMBER;
      } else if (f->width == 8 && setup->width8_kind) {
        int16_t kind = setup->width8_kind(f);
        if (kind == WIDTH8_DATE && !util_check_date(f->value)) code = RULE_BAD_DATE;
        if (kind == WIDTH8_AMOUNT && !check_amount(f, util_pad_left8)) code = RULE_BAD_NUMBER;
      }
      if (!code) code = setup->check_field(f->value, f->width, edited);
      const PageRuleAction* a = code == RULE_REDRAW ? nullptr : find_rule(setup, code);
      if (!a) {
        redraw_field(f);
      } else {
        if (a->before) a->before();
        show_box(a, attr);
        refused = a->refuses && editable;
        if (a->kept_keys && !key_listed(a->kept_keys, key)) key = a->code;
      }
      redraw_computed(table, count);
    }

    const PageKey* k = find_key(setup, key);
    int16_t action = k ? k->action : PK_STAY;
    // A refused field keeps the cursor: a key that would move it off edits it again.
    if (refused && (action == PK_NEXT || action == PK_PREV || action == PK_LEAVE)) action = PK_STAY;
    if (setup->field_refused) *setup->field_refused = static_cast<int16_t>(refused);
    switch (action) {
      case PK_RETURN:
      case PK_LEAVE: win_state.draw_attr = caller_attr; return k->result;
      case PK_MAP: win_state.draw_attr = caller_attr; return k->map(edited);
      case PK_NEXT:
        index = step_forward(table, count, index + 1);
        if (index > count) {
          index = count + 1;
          win_state.draw_attr = caller_attr;
          return key;
        }
        break;
      case PK_PREV:
        index = step_backward(table, count, index - 1);
        if (index < 0) {
          index = -1;
          win_state.draw_attr = caller_attr;
          return FC_UP;
        }
        break;
      case PK_PASTE:
        // Before the first calculation there is nothing to paste: the field keeps its text.
        index = edited;
        if (f->width == 10 && editable && calc_result[0] &&
            std::strlen(calc_result) <= static_cast<size_t>(f->width))
          std::snprintf(f->value, static_cast<size_t>(f->width) + 1, "%s", calc_result);
        break;
      default: index = edited; break;
    }
  }
}
