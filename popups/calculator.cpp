// The pop-up calculator: a keypad window with a running total, an entry field and an operator
// field, and an optional printed tape.
#include "popups/calculator.h"

#include <cmath>
#include <cstring>

#include "forms/form_engine.h"
#include "records/slots.h"
#include "platform/pc.h"
#include "screen/screen.h"

CalcRateFormat calc_rate_format = {util_format_rate10, 99999.999, -9999.9999};

namespace {

enum {
  ENTRY_WIDTH = 10,
  ENTRY_SIZE = ENTRY_WIDTH + 1,
  HEADING_WIDTH = 39,
  LIST_NAME_WIDTH = 19,
  KEYPAD_COL = 28,
  KEYPAD_ROW = 4,
  KEYPAD_WIDTH = 23,
  KEYPAD_HEIGHT = 18,
};

// The keypad, row by row (code page 437 lines and corners).
// clang-format off
const char* const KEYPAD_ROWS[KEYPAD_HEIGHT] = {
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
    "\xBA TOTAL               \xBA",
    "\xBA                     \xBA",
    "\xBA Entry               \xBA",
    "\xBA\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBA",
    "\xBA U  D  R  L  C  T  P \xBA",
    "\xBA\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xD2\xC4\xC4\xC4\xBA",
    "\xBA  7  \xB3  8  \xB3  9  \xBA + \xBA",
    "\xBA\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xD7\xC4\xC4\xC4\xB6",
    "\xBA  4  \xB3  5  \xB3  6  \xBA - \xBA",
    "\xBA\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xD7\xC4\xC4\xC4\xB6",
    "\xBA  1  \xB3  2  \xB3  3  \xBA * \xBA",
    "\xBA\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xD7\xC4\xC4\xC4\xB6",
    "\xBA     \xB3  0  \xB3  .  \xBA / \xBA",
    "\xBA\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xD0\xC4\xC4\xC4\xBA",
    "\xBA  Precision:  2      \xBA",
    "\xBA    <F4 toggle>      \xBA",
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
};
// clang-format on

// Places inside the keypad.
enum {
  TOTAL_COL = 10,
  TOTAL_ROW = 2,
  ENTRY_COL = 10,
  ENTRY_ROW = 4,
  OP_COL = 22,
  OP_ROW = 4,
  PRECISION_COL = 16,
  PRECISION_ROW = 16
};

// Tape boxes: an input is edited right behind its prompt.
// clang-format off
const BoxDef BOX_TAPE_QUESTION = {2, 2, 38, 4, "calculator option", BOX_SILENT, BOX_NO_WAIT,
                                  BOX_KEEP_CURSOR, 0, 0,
                                  {{2, 2, "Do you wish to make a printed record"},
                                   {2, 3, "of your calculations <Y>?"},
                                   {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_TAPE_HEADING = {2, 2, 67, 3, "heading", BOX_SILENT, BOX_NO_WAIT, BOX_KEEP_CURSOR,
                                 0, 0, {{2, 2, "Heading name (centered): "}, {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_TAPE_SUBHEADING = {2, 7, 67, 3, "subheading", BOX_SILENT, BOX_NO_WAIT,
                                    BOX_KEEP_CURSOR, 0, 0,
                                    {{2, 2, "Subheading   (centered): "}, {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_TAPE_LIST_NAME = {2, 12, 55, 3, "list name", BOX_SILENT, BOX_NO_WAIT,
                                   BOX_KEEP_CURSOR, 0, 0,
                                   {{2, 2, "Name of list (above number list): "}, {0, 0, nullptr}}};
// clang-format on
// clang-format off
const BoxDef BOX_TAPE_PRINTER = {28, 4, 22, 4, "", BOX_SILENT, BOX_WAIT_CLOSE, BOX_HIDE_CURSOR, 0, 0,
                                 {{2, 2, "TURN ON YOUR PRINTER"},
                                  {2, 3, "  <Press Any Key>   "},
                                  {0, 0, nullptr}}};
// clang-format on
// Frame drawn in the current drawing attribute (filled in at run time).
// clang-format off
const BoxDef BOX_CALC_BAD_NUMBER = {1, 1, 20, 2, "", BOX_BELL_BEFORE, BOX_WAIT_CLOSE,
                                    BOX_HIDE_CURSOR, 0, 0,
                                    {{1, 1, "Not a valid number."},
                                     {2, 2, "< PRESS ANY KEY >"},
                                     {0, 0, nullptr}}};
// clang-format on

// The totals a step may reach with two decimals (the lower bound keeps the text within 10
// characters); the 4-decimal ones come with calc_rate_format.
constexpr double LIMIT_2 = 9999999.99, FLOOR_2 = -999999.99;

struct CalcState {
  float total;
  char precision;  // '2' or '4'
  char entry[ENTRY_SIZE];
  char op[2];
  int16_t tape;
  int16_t keypad;  // window id
};

// Opens a box that takes typed input and edits the text right behind the prompt of its last line.
int16_t calc_prompt(const BoxDef* box, char* text, int16_t width) {
  int16_t id = -1;
  win_box(box, &id);
  win_box_cursor_behind_last_line(box);
  form_edit_line(text, width, 0, win_state.normal_attr, 0);
  return id;
}

void calc_tape(const CalcState& s, const char* text) {
  if (s.tape) lpt_send_text(text);
}

void calc_format(const CalcState& s, float x, char* out) {
  if (s.precision == '4')
    calc_rate_format.format(x, out, ENTRY_SIZE);
  else
    util_format_money10(x, out, ENTRY_SIZE);
}

// A text of the 10-character rows, over blanks (a shorter format leaves nothing of the last one).
void calc_show_text(int16_t col, int16_t row, const char* text) {
  win_print_at(col, row, "          ");
  win_print_at(col, row, text);
}

void calc_show_entry(const CalcState& s) { calc_show_text(ENTRY_COL, ENTRY_ROW, s.entry); }
void calc_show_op(const CalcState& s) { win_print_at(OP_COL, OP_ROW, s.op); }

void calc_clear_entry(CalcState& s) {
  std::memset(s.entry, ' ', ENTRY_WIDTH);
  s.entry[ENTRY_WIDTH] = '\0';
  calc_show_entry(s);
}

// The total formatted into calc_result and shown on the TOTAL row.
void calc_show_total(const CalcState& s) {
  char text[ENTRY_SIZE];
  calc_format(s, s.total, text);
  std::memcpy(calc_result, text, sizeof text);
  calc_show_text(TOTAL_COL, TOTAL_ROW, calc_result);
}

// 1 when the precision shows the total in its row.
int16_t calc_fits(const CalcState& s, float total) {
  double limit = s.precision == '4' ? calc_rate_format.upper : LIMIT_2;
  double floor = s.precision == '4' ? calc_rate_format.lower : FLOOR_2;
  return total <= limit && total >= floor;  // false for a division by zero's infinity
}

// The total of a step, and shown: 1. One the precision cannot show rings the bell and is refused
// (0): the total stays, and the TOTAL row and calc_result keep the figure they show.
int calc_take_total(CalcState& s, double total) {
  if (calc_fits(s, float(total))) {
    s.total = float(total);
    calc_show_total(s);
    return 1;
  }
  util_bell();
  if (calc_fits(s, s.total)) calc_show_total(s);
  return 0;
}

void calc_tape_entry(const CalcState& s, const char* sign) {
  calc_tape(s, sign);
  calc_tape(s, s.entry);
  calc_tape(s, "\n");
}

void calc_tape_result(const CalcState& s, const char* rule, const char* result, const char* word,
                      const char* end) {
  calc_tape(s, rule);
  calc_tape(s, "   ");
  calc_tape(s, result);
  calc_tape(s, word);
  calc_tape(s, end);
}

// Carries out the operator on the entry.
void calc_operate(CalcState& s) {
  float x = float(util_parse_amount(s.entry, ENTRY_SIZE));
  switch (s.op[0]) {
    // A refused step is not on the tape.
    case '+':
      if (calc_take_total(s, double(s.total) + double(x))) calc_tape_entry(s, " + ");
      calc_clear_entry(s);
      break;
    case '-':
      if (calc_take_total(s, double(s.total) - double(x))) calc_tape_entry(s, " - ");
      calc_clear_entry(s);
      break;
    case '*':
      if (calc_take_total(s, double(s.total) * double(x))) {
        calc_tape_entry(s, " * ");
        calc_tape_result(s, "   ==========\n", calc_result, "   subtotal", "\n\n");
      }
      calc_clear_entry(s);
      break;
    case '/': {
      char previous_result[CALC_RESULT_SIZE];
      std::memcpy(previous_result, calc_result, sizeof previous_result);
      // Dividing by zero is refused like a total beyond the limit.
      if (calc_take_total(s, x != 0 ? double(s.total) / double(x) : HUGE_VAL)) {
        calc_tape_result(s, "   ==========\n", previous_result, "   subtotal", "\n");
        calc_tape_entry(s, " / ");
        calc_tape_result(s, "   ==========\n", calc_result, "   subtotal", "\n\n");
      }
      calc_clear_entry(s);
      break;
    }
    case 't':
    case 'T':
      if (calc_take_total(s, s.total))
        calc_tape_result(s, "   __________\n", calc_result, "   TOTAL", "\n\n\n");
      calc_clear_entry(s);
      break;
    case 'c':
    case 'C':
      if (calc_take_total(s, 0))
        calc_tape_result(s, "   **********\n", calc_result, "   CLEAR", "\n\n");
      calc_clear_entry(s);
      break;
    case 'u':
    case 'U':
    case 'd':
    case 'D':
    case 'l':
    case 'L':
    case 'r':
    case 'R': {
      char c = char(s.op[0] & ~0x20);
      if (c == 'U') win_move_up(s.keypad, 4);
      if (c == 'D') win_move_down(s.keypad, 5);
      if (c == 'L') win_move_left(s.keypad, 28);
      if (c == 'R') win_move_right(s.keypad, 29);
      s.op[0] = '+';
      calc_show_op(s);
      calc_clear_entry(s);
      break;
    }
    case 'p':
    case 'P':
      lpt_send_text("\f");
      calc_clear_entry(s);
      break;
    default:
      s.op[0] = '+';
      calc_show_op(s);
      calc_clear_entry(s);
      break;
  }
}

// The entry is checked, formatted and shown; the operator becomes "+".
void calc_accept_entry(CalcState& s) {
  if (!util_is_numeric_text(s.entry)) {
    BoxDef box = BOX_CALC_BAD_NUMBER;
    box.frame_attr = win_state.draw_attr;
    win_box(&box);
  }
  float x = float(util_parse_amount(s.entry, ENTRY_SIZE));
  calc_format(s, x, s.entry);
  calc_show_entry(s);
  s.op[0] = '+';
  s.op[1] = '\0';
  calc_show_op(s);
  win_gotoxy(OP_COL, OP_ROW);
}

void calc_open_tape(CalcState& s) {
  char answer[2] = "";
  int16_t question = calc_prompt(&BOX_TAPE_QUESTION, answer, 1);
  win_close(question);
  if (answer[0] != 'y' && answer[0] != 'Y') return;
  s.tape = 1;
  char heading[HEADING_WIDTH + 1] = "";
  char subheading[HEADING_WIDTH + 1] = "";
  char list_name[LIST_NAME_WIDTH + 1] = "";
  int16_t h = calc_prompt(&BOX_TAPE_HEADING, heading, HEADING_WIDTH);
  int16_t sh = calc_prompt(&BOX_TAPE_SUBHEADING, subheading, HEADING_WIDTH);
  int16_t ln = calc_prompt(&BOX_TAPE_LIST_NAME, list_name, LIST_NAME_WIDTH);
  win_close(ln);
  win_close(sh);
  win_close(h);
  win_box(&BOX_TAPE_PRINTER);
  // A printer that is not ready: its box tells the user that the tape is off.
  if (!lpt_ready_note("The tape is now off.")) {
    s.tape = 0;
    return;
  }
  lpt_center_underlined(heading);
  lpt_center_line(subheading);
  lpt_send_text("\n\n\n");
  lpt_send_text(lpt_underlined_field(list_name, int16_t(std::strlen(list_name) + 1)));
  lpt_send_text("\n");
}

}  // namespace

void calc_run() {
  CalcState s{};
  s.precision = '2';
  std::memset(s.entry, ' ', ENTRY_WIDTH);
  s.op[0] = ' ';
  calc_open_tape(s);

  s.keypad = win_open(KEYPAD_COL, KEYPAD_ROW, KEYPAD_WIDTH, KEYPAD_HEIGHT, WIN_NO_FRAME, "",
                      win_state.normal_attr, win_state.normal_attr);
  for (int16_t r = 0; r < KEYPAD_HEIGHT; ++r)
    win_print_in(s.keypad, 1, int16_t(r + 1), KEYPAD_ROWS[r]);
  win_activate(s.keypad);
  calc_show_op(s);

  for (;;) {
    win_gotoxy(ENTRY_COL, ENTRY_ROW);
    int16_t key = form_edit_line(s.entry, ENTRY_WIDTH, 0, win_state.highlight_attr, 0);
    if (key == KEY_ESC) break;
    if (key == KEY_F4) {
      s.precision = s.precision == '2' ? '4' : '2';
      char digit[2] = {s.precision, '\0'};
      win_print_at(PRECISION_COL, PRECISION_ROW, digit);
      continue;
    }
    if (key == KEY_ALT_H) {
      // The entry is not taken: straight to the operator, the cursor where the editor left it.
    } else {
      calc_accept_entry(s);
    }
    int16_t op_key = form_edit_line(s.op, 1, 0, win_state.highlight_attr, 0);
    if (op_key == KEY_ESC) continue;
    calc_operate(s);
  }

  if (s.tape) {
    lpt_send_text("\n");
    lpt_send_text("\f");
  }
  win_close(s.keypad);
}
