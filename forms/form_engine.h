// The form engine: field definitions, form and rule codes, the line editor, the page editor,
// the field rules of the main program and the summary report.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/pc_keys.h"
#include "records/return_records.h"
#include "screen/screen.h"

// ---- Field definitions ---------------------------------------------------------------------
// One screen field. A table of them describes a page; a record with col 0 ends the table.
// The fields keep their order; with 8-byte pointers the record is 40 bytes.
struct FieldDef {
  int16_t col;        // 1-based column of the label; 0 ends the table
  int16_t row;        // 1-based row (1 to 25; 25 is the status line)
  const char* label;  // drawn at (col, row); may be empty
  char* value;        // the slot the field shows and edits
  int16_t width;      // 0 label only, 10 amount, 8 date, 1 box, else free text
  int16_t label_fg;   // 3: display-only band
  int16_t label_bg;   // 3: computed field (visited, typing refused)
  int16_t value_fg;   // edit colour (foreground), and band colour
  int16_t value_bg;   // edit colour (background); 3: label drawn bright
};
static_assert(offsetof(FieldDef, col) < offsetof(FieldDef, row));
static_assert(offsetof(FieldDef, row) < offsetof(FieldDef, label));
static_assert(offsetof(FieldDef, label) < offsetof(FieldDef, value));
static_assert(offsetof(FieldDef, value) < offsetof(FieldDef, width));
static_assert(offsetof(FieldDef, width) < offsetof(FieldDef, label_fg));
static_assert(offsetof(FieldDef, label_fg) < offsetof(FieldDef, label_bg));
static_assert(offsetof(FieldDef, label_bg) < offsetof(FieldDef, value_fg));
static_assert(offsetof(FieldDef, value_fg) < offsetof(FieldDef, value_bg));
static_assert(sizeof(FieldDef) == 40);

// The marks a record's colours carry (the value 3 in one of them).
constexpr int16_t FD_MARK = 3;
// A display-only band: drawn as a bar of its value, never visited.
inline int16_t form_is_band(const FieldDef* f) { return f->label_fg == FD_MARK; }
// A computed field: visited, typing refused.
inline int16_t form_is_computed(const FieldDef* f) { return f->label_bg == FD_MARK; }
// A label drawn bright.
inline int16_t form_has_bright_label(const FieldDef* f) { return f->value_bg == FD_MARK; }

// The colour sets of the tables (label_fg, label_bg, value_fg, value_bg), for use in initialisers:
//   {1, 3, "7   Wages, salaries, tips, etc....?", form_return.f1040_l7, 10, FD_O},
#define FD_O 0, 2, 0, 7   // ordinary label or input field
#define FD_B 0, 2, 0, 3   // heading with a bright label
#define FD_C 0, 3, 0, 7   // computed field
#define FD_CB 0, 3, 0, 3  // computed field with a bright label
#define FD_W 0, 7, 0, 7   // worksheet text and worksheet input fields
#define FD_P 0, 2, 7, 0   // paid preparer fields
#define FD_S 3, 0, 2, 0   // status line items (bands)
#define FD_N 3, 0, 0, 7   // bands of the wages added from Forms 2441 and 2106
#define FD_T 2, 0, 0, 7   // first field of Form 1040 page 0

enum {
  FORM_MAX_RECORDS = 1000,   // a table without an end record within these is refused
  FORM_NAME_SIZE = 7,        // "wrksht" and its NUL
  FORM_EMPTY_TEXT_SIZE = 2,  // one fill character and its NUL
  FORM_KEY_HELP_SIZE = 46,
  FORM_1040_PAGE_COUNT = 7,
  FORM_FIELD_MAX = 159,  // longest field text the line editor takes
};

// The shared empty text of label-only records; writable (the Deductions heading of page 4 is a
// width-1 field on it).
extern char form_empty_text[FORM_EMPTY_TEXT_SIZE];
// Key help of the status line: the Form 1040 pages, and every other page of the main program.
extern char
    form_key_help_1040[FORM_KEY_HELP_SIZE];  // "<Esc><F1>Report Alt+(F)orm(H)elp(M)enu(C)alc "
extern char
    form_key_help_sub[FORM_KEY_HELP_SIZE];  // "<F1>Report <Esc>Exit Alt+(F)orm(C)alc(H)elp "

// The three status line records that close every table of the main program, and the end record.
// A 12-character file name ends one blank before "FORM:".
// clang-format off
#define FD_STATUS_LINE(key_help)                           \
  {1, 25, "", key_help, 45, FD_S},                         \
  {49, 25, "FILE:", ret_file_name, 12, FD_S},              \
  {68, 25, "FORM:", form_name, 6, FD_S}
#define FD_END {0, 0, nullptr, nullptr, 0, 0, 0, 0, 0}
// clang-format on

// ---- Form codes (results of pages, menus and drivers) -------------------------------------
// The codes of the ways through a page are the codes of their keys.
typedef int16_t FormCode;
constexpr FormCode FC_NONE = 0;
constexpr FormCode FC_QUIT = 1;
constexpr FormCode FC_HELP_KEYS = 2;
constexpr FormCode FC_HELP_FEATURES = 3;
constexpr FormCode FC_HELP_CALC = 4;
constexpr FormCode FC_HELP_DEPRECIATION = 5;
constexpr FormCode FC_HELP_FORMS = 6;
constexpr FormCode FC_ACTIVE_FORMS = 7;
constexpr FormCode FC_HELP_FILING = 8;
constexpr FormCode FC_HELP_DEPENDENTS = 9;
constexpr FormCode FC_WS_DEPENDENT = 9;
constexpr FormCode FC_HELP_INCOME = 10;
constexpr FormCode FC_WS_SOCIAL_SECURITY = 10;
constexpr FormCode FC_WS_SE_HEALTH = 11;
constexpr FormCode FC_WS_IRA = 12;
constexpr FormCode FC_ENTER = KEY_ENTER;
// The code of each form section's form, FC_FORM_<id> (FC_FORM_2106 ...), stands in its row of
// the registry.
#define FC_FORM_ROW(id, ...) \
  constexpr FormCode FC_FORM_##id = RETURN_FILE_PARTS[RET_PART_##id].code;
RET_SECTIONS(FC_FORM_ROW)
#undef FC_FORM_ROW
constexpr FormCode FC_ESC = KEY_ESC;
constexpr FormCode FC_ALT_F = KEY_ALT_F;
constexpr FormCode FC_CALC = KEY_ALT_C;
constexpr FormCode FC_UP = KEY_UP;
constexpr FormCode FC_PGUP = KEY_PGUP;
constexpr FormCode FC_DOWN = KEY_DOWN;
constexpr FormCode FC_PGDN = KEY_PGDN;
constexpr FormCode FC_SCH_E = 89;
constexpr FormCode FC_SCH_EIC = 92;
constexpr FormCode FC_SCH_A = 93;
constexpr FormCode FC_SCH_B = 94;
constexpr FormCode FC_SCH_B_INTEREST = 95;
constexpr FormCode FC_SCH_B_DIVIDENDS = 96;
constexpr FormCode FC_SCH_C = 97;
constexpr FormCode FC_SCH_D = 98;
constexpr FormCode FC_AUTO_WS_DEPENDENT = 100;
constexpr FormCode FC_AUTO_WS_SE_HEALTH = 101;
constexpr FormCode FC_AUTO_WS_SOCIAL_SECURITY = 102;
constexpr FormCode FC_IRA_WORKSHEET = 104;
constexpr FormCode FC_HELP_MENU = 114;
constexpr FormCode FC_REPORT = 115;
constexpr FormCode FC_MENU = 116;
constexpr FormCode FC_HELP_TOPIC = 120;
constexpr FormCode FC_EXIT = 121;
// What the page editor returns for a table without an end record.
constexpr FormCode FC_NO_END_RECORD = 1;

// ---- Field rule codes (answers of the field rules to the page editor) ---------------------
typedef int16_t FieldRuleCode;
constexpr FieldRuleCode RULE_REDRAW = 2;
constexpr FieldRuleCode RULE_INFO_DEPENDENT = 3;
constexpr FieldRuleCode RULE_INFO_MEDICAL = 4;
constexpr FieldRuleCode RULE_INFO_JOB_EXPENSES = 5;
constexpr FieldRuleCode RULE_INFO_EIC_STATUS = 9;
constexpr FieldRuleCode RULE_INFO_CAPITAL_LOSS = 10;
constexpr FieldRuleCode RULE_LONG_TERM_DATES = 84;
constexpr FieldRuleCode RULE_SHORT_TERM_DATES = 85;
// 100, 101 and 102 are FC_AUTO_WS_DEPENDENT, FC_AUTO_WS_SE_HEALTH, FC_AUTO_WS_SOCIAL_SECURITY.
constexpr FieldRuleCode RULE_BAD_BOX = 105;
constexpr FieldRuleCode RULE_YES_AND_NO = 106;
constexpr FieldRuleCode RULE_SPOUSE_EXEMPTION = 107;
constexpr FieldRuleCode RULE_TWO_STATUSES = 108;
constexpr FieldRuleCode RULE_BAD_RATE = 109;  // a percentage its format refused: back to the field
constexpr FieldRuleCode RULE_BAD_SSN = 110;
constexpr FieldRuleCode RULE_TWO_METHODS = 111;
constexpr FieldRuleCode RULE_BAD_NUMBER = 112;  // a figure the field cannot hold: the number box
constexpr FieldRuleCode RULE_BAD_DATE = 113;

// ---- Globals of the main program's form engine (never saved) -------------------------------
extern int16_t form_page;               // current Form 1040 page, 0 to 6
extern int16_t form_field_index;        // record the page editor left from
extern int16_t form_field_refused;      // 1: that record holds a text a box refused
extern int16_t form_resume_field;       // start record of entry mode 1
extern int16_t form_sub_resume_field;   // start record of entry mode 2
extern char form_name[FORM_NAME_SIZE];  // shown after "FORM:"; initially "1040"
extern char form_sch_a_marker;          // 'A' while Schedule A runs, else a blank
// The seven Form 1040 pages, indexed by form_page.
extern const FieldDef form_1040_page0[];
extern const FieldDef form_1040_page1[];
extern const FieldDef form_1040_page2[];
extern const FieldDef form_1040_page3[];
extern const FieldDef form_1040_page4[];
extern const FieldDef form_1040_page5[];
extern const FieldDef form_1040_page6[];
extern const FieldDef* const form_1040_pages[FORM_1040_PAGE_COUNT];
// Keeps form_page within 0 to 6 (a position read from a file may be anything).
void form_clamp_page();
// The one reset of a new return, as the program starts with it: tax_reset_return (every record
// empty, every form_active flag 0, the working values), no file name (ret_file_name), and the
// editor's place: page 0, the field indexes 0, form_name "1040", no Schedule A marker.
void form_reset_return();

// ---- What the programs hand the engine ----------------------------------------------------
// Name of the return being edited (up to 12 characters), shown after "FILE:" on the status line;
// the return files write it.
enum { RET_FILE_NAME_SIZE = 13 };
extern char ret_file_name[RET_FILE_NAME_SIZE];
// The calculator's last result as text; Alt-P pastes it into an amount field.
enum { CALC_RESULT_SIZE = 12 };
extern char calc_result[CALC_RESULT_SIZE];
// What the help viewer shows next. Alt-H on a Form 1040 line sets first_page to the page of the
// line help; the help topics set the rest.
struct HelpRequest {
  char file_name[80];
  char title[80];
  int16_t col;
  int16_t row;
  int16_t first_page;  // from 1; 0 shows nothing
  uint8_t frame_attr;
  uint8_t text_attr;
};
extern HelpRequest help_request;

// ---- Table helpers --------------------------------------------------------------------------
// Records before the end record, or -1 when none of the first FORM_MAX_RECORDS ends the table.
int16_t form_table_count(const FieldDef* table);
// Visited by the cursor: a width and not a band.
int16_t form_is_visitable(const FieldDef* f);

// ---- Line editor ----------------------------------------------------------------------------
// Edits text (at most width characters) at the cursor position of the current window; returns
// Enter 13, Esc 27 or the scan code of the extended key that ended it.
int16_t form_edit_line(char* text, int16_t width, int16_t cursor, uint8_t attr, int16_t read_only);

// The same editor with the extended keys (scan codes, 0-ended) that end the editing: the main
// program's set is FORM_LINE_END_KEYS; the schedules program's adds Alt-N and Alt-T. With figure
// 1 the text is a figure: when the first key is a typed character, the old text is cleared and
// the character starts the new one; any other first key edits it in place. A key the editor has
// no use for (Alt with a digit, F2, Tab, ...) changes nothing, and is no first key.
int16_t form_edit_line_keys(char* text, int16_t width, int16_t cursor, uint8_t attr,
                            int16_t read_only, const uint8_t* end_keys, int16_t figure);
// The main program's ending keys, for the initialisers of both programs' sets.
#define FORM_LINE_END_KEY_LIST                                                           \
  KEY_UP, KEY_DOWN, KEY_PGUP, KEY_PGDN, KEY_F1, KEY_F4, KEY_ALT_M, KEY_ALT_H, KEY_ALT_F, \
      KEY_ALT_C, KEY_ALT_P
extern const uint8_t FORM_LINE_END_KEYS[];  // Up Down PgUp PgDn F1 F4 Alt-M Alt-H Alt-F Alt-C Alt-P

// ---- Page editor ----------------------------------------------------------------------------
// One page editor serves both interactive programs; what differs is a PageEditorSetup.
//
// What a FieldRuleCode makes the editor do (a table ended by code 0). The editor's own checks
// use the same table: RULE_BAD_NUMBER for an amount, RULE_BAD_DATE for a date it rejects.
struct PageRuleAction {
  FieldRuleCode code;           // 0 ends the table
  const BoxDef* box;            // the box to show, or null
  int16_t refuses;              // 1: the field is refused: the cursor stays on it, whichever
                                //    key left it (never on a field the user cannot edit)
  int16_t field_frame;          // 1: the box's frame is drawn in the field's attribute
  void (*before)();             // run before the box (a recomputation), or null
  void (*show)(const BoxDef*);  // shows the box its own way, or null (win_box)
  const int16_t* kept_keys;     // non-null: the code replaces the ending key unless the key is
                                //    one of these (0-ended)
};
// What an ending key (or the code that replaced it) does (a table ended by key 0); keys not in
// the table edit the same field again.
enum PageKeyAction : int16_t {
  PK_STAY = 0,  // the same field is edited again
  PK_RETURN,    // return result (the caller comes back to the field)
  PK_LEAVE,     // return result: the page is left for another
  PK_NEXT,      // next visitable field; past the end, return the key
  PK_PREV,      // previous visitable field; before the start, return FC_UP
  PK_PASTE,     // Alt-P: the calculator's result into an editable amount field, edit it again
  PK_MAP,       // return map(index of the field just edited)
};
struct PageKey {
  int16_t key;
  PageKeyAction action;
  FormCode result;
  FormCode (*map)(int16_t index);
};
// Width-8 fields: what the editor checks.
enum { WIDTH8_TEXT = 0, WIDTH8_DATE, WIDTH8_AMOUNT };
struct PageEditorSetup {
  int16_t* field_index;             // the cursor, left behind on return
  const int16_t* resume_field;      // start of mode 1
  const int16_t* sub_resume_field;  // start of mode 2 (null: mode 2 starts at the top)
  FieldRuleCode (*check_field)(char* text, int16_t width, int16_t index);
  const PageRuleAction* rules;
  const PageKey* keys;
  int16_t (*width8_kind)(const FieldDef* f);  // null: width-8 fields are text
  const uint8_t* line_end_keys;
  // Fields other than the amounts that are typed as figures (a percentage); null: none.
  int16_t (*other_figure)(const FieldDef* f);
  int16_t* field_refused;  // 1 left behind when the page is left from a refused field; null: none
};
// What both programs' setups share. The boxes of the editor's own checks (the number box's frame
// takes the field's attribute) and of a yes/no pair marked twice:
extern const BoxDef FORM_BOX_NUMBER;
extern const BoxDef FORM_BOX_DATE;
extern const BoxDef FORM_BOX_YES_AND_NO;
// The rows of the editor's own checks in a setup's rules.
// clang-format off
#define FORM_EDITOR_CHECK_RULES                                          \
  {RULE_BAD_NUMBER, &FORM_BOX_NUMBER, 1, 1, nullptr, nullptr, nullptr},  \
  {RULE_BAD_DATE, &FORM_BOX_DATE, 1, 0, nullptr, nullptr, nullptr}
// clang-format on
// The keys both programs' pages take alike, as rows of a setup's keys: F1 the report, Alt-C the
// calculator, Alt-P the paste; Esc returns; PgUp and PgDn leave the page; Enter, Down and Up move.
// clang-format off
#define FORM_SHARED_PAGE_KEYS                  \
  {KEY_F1, PK_RETURN, FC_REPORT, nullptr},     \
  {KEY_ALT_C, PK_RETURN, FC_CALC, nullptr},    \
  {KEY_ALT_P, PK_PASTE, 0, nullptr},           \
  {KEY_ESC, PK_RETURN, FC_ESC, nullptr},       \
  {KEY_PGUP, PK_LEAVE, FC_PGUP, nullptr},      \
  {KEY_PGDN, PK_LEAVE, FC_PGDN, nullptr},      \
  {KEY_ENTER, PK_NEXT, 0, nullptr},            \
  {KEY_DOWN, PK_NEXT, 0, nullptr},             \
  {KEY_UP, PK_PREV, 0, nullptr}
// clang-format on
// Draws the page and runs its fields. Modes: 0 first visitable field, 1 *resume_field,
// 2 *sub_resume_field, 4 last visitable field; a start index outside the page, or with no field
// at or after it, falls back to the first visitable field (the last in mode 4); a page without
// any visitable field returns FC_ENTER (FC_UP in mode 4) at once.
FormCode form_page_editor(const PageEditorSetup* setup, const FieldDef* table, int16_t mode);

// The main program's editor, its boxes and its date fields.
extern const PageEditorSetup FORM_MAIN_EDITOR;
extern char* const FORM_DATE_FIELDS[];  // the width-8 fields that are dates (null-ended)

// Modes: 0 first visitable field, 1 form_resume_field, 2 form_sub_resume_field, 4 last field.
// Returns a FormCode; form_field_index holds the record left from (count + 1 past the end,
// -1 before the start).
FormCode form_edit_page(const FieldDef* table, int16_t mode);
// The two maps of the main program (by form_page, the record index and the Schedule A marker).
FormCode form_alt_f_code(int16_t index);
int16_t form_alt_h_page(int16_t index);  // help page of the Form 1040 line help, -1 when none

// ---- Field rules of the main program --------------------------------------------------------
FieldRuleCode form_check_field(char* text, int16_t width, int16_t index);

// ---- Summary report (F1) --------------------------------------------------------------------
void form_show_report();
// The report window of both programs: the key line at the bottom, the body written by the
// caller, one key, both closed.
void form_report_window(void (*write_body)(int16_t body));

// A line of a report: its label, and a slot shown as stored. A table of them ends with a line
// whose label is null.
struct ReportLine {
  int16_t row;
  const char* label;
  const char* slot;
  size_t size;
};
template <size_t N>
constexpr ReportLine form_report_line(int16_t row, const char* label, const char (&slot)[N]) {
  return {row, label, slot, N};
}
// Each label at label_col, its slot's text (up to its NUL, never beyond the slot) at value_col.
void form_report_lines(int16_t window, const ReportLine* lines, int16_t label_col,
                       int16_t value_col);
// The Form 1040 column of both programs' reports (the main program adds the 28% gain at row 18).
extern const ReportLine FORM_REPORT_1040[];
