// The schedules program: Schedules C, D and E in their own program, started by the main program
// with the return record in sch.tmp. Request handling and the page loop, the 22 page tables, the
// page editor's settings, the field rules and the reports.
#pragma once
#include <cstddef>
#include <cstdint>

#include "annex/sch_compute.h"  // the computations of Schedules C, D, E and Form 1040
#include "forms/form_engine.h"
#include "records/records.h"
#include "popups/calculator.h"

// ---- State of the run (static for the whole run) -------------------------------------------
enum {
  SCH_FORM_NAME_SIZE = 6,   // "Sch C" and its NUL
  SCH_FILE_NAME_SIZE = 13,  // an 8.3 name and its NUL
  SCH_KEY_HELP_SIZE = 45,
  SCH_EMPTY_TEXT_SIZE = 2,
};
extern int16_t sch_active_c;  // 1 for the schedule of this run
extern int16_t sch_active_d;
extern int16_t sch_active_e;
extern int16_t sch_page;                          // page within the schedule, from 0
extern int16_t sch_field_index;                   // the page editor's current record
extern int16_t sch_resume_field;                  // start record of entry mode 1
extern int16_t sch_request;                       // the request code of this run
extern char sch_form_name[SCH_FORM_NAME_SIZE];    // after "FORM:" on the status line
extern char sch_file_name[SCH_FILE_NAME_SIZE];    // after "FILE:"
extern char sch_key_help[SCH_KEY_HELP_SIZE];      // "<Esc>Exit   <F1>Report    ALT+(F)orm (C)alc "
extern char sch_empty_text[SCH_EMPTY_TEXT_SIZE];  // value of every label-only record

// Exit status after a schedule's pages were run.
constexpr int16_t SCH_EXIT_EDITED = 121;
// Free space needed before sch.tmp and a schedule file are written (the largest part).
constexpr uint32_t SCH_EXCHANGE_SPACE = RETURN_BLOCK_SIZE;
constexpr uint32_t SCH_PART_SPACE = SCH_PART_E_SIZE;

// ---- Program, page loop and files ------------------------------------------------------------
int16_t sch_main();             // the whole run; returns the exit status
int16_t sch_run_session();      // pages until Esc: 121, or the request code when no schedule
void sch_recompute_schedule();  // the active schedules alone (after every edit, before a page)
void sch_recompute_all();       // the active schedules, then Form 1040
// Name, number and Form 4684 transfers taken from the return before the pages open.
void sch_prefill_c();
void sch_prefill_d();
void sch_prefill_e();
// The Form 4684 rows of Schedule D: the transfers of the return, empty when it has none.
void sch_take_4684_rows();
// The part of the request to a file; 1 written (the old file stays on any failure, with the
// error box).
int16_t sch_save_part(const char* path);
// The hand-back at the end of a run (records/file_names.h): the part written whole under its
// staged name, the record written whole under a temporary file and renamed to sch.$$N (the
// commit), the part's rename into its file, then a copy of the record into sch.tmp the same way.
// One step a file; 1 done.
enum { SCH_HAND_BACK_STEPS = 4, SCH_HAND_BACK_COMMIT = 1, SCH_HAND_BACK_PART_PLACED = 2 };
int16_t sch_hand_back_step(int16_t step);
// The whole hand-back: the room for both files is tested before either is written (the space
// box); a failure up to the part's rename takes it back whole, both old files stay as they were
// (the error box); 1 handed back.
int16_t sch_write_files();
// The part of the request from its file: 1 read or no file (part unchanged), 0 the file is no
// record of the part (wrong size or unreadable; part unchanged).
int16_t sch_load_part(const char* path);

// ---- Pages ------------------------------------------------------------------------------------
enum {
  SCH_PAGE_COUNT = 22,
  SCH_FIRST_PAGE_C = 0,
  SCH_PAGES_C = 5,
  SCH_FIRST_PAGE_D = 5,
  SCH_PAGES_D = 9,
  SCH_FIRST_PAGE_E = 14,
  SCH_PAGES_E = 8,
  SCH_KEY_HELP_WIDTH = 44,    // the key help band of the Schedule C and E pages
  SCH_KEY_HELP_WIDTH_D = 40,  // of the Schedule D pages
};
// The three status line records that close every table of the schedules program.
// clang-format off
#define SCH_STATUS_LINE(key_help_width)                   \
  {1, 25, "", sch_key_help, key_help_width, FD_S},        \
  {47, 25, "FORM:", sch_form_name, 6, FD_S},              \
  {60, 25, "FILE:", sch_file_name, 12, FD_S}
// clang-format on

extern const FieldDef sch_page_c1[], sch_page_c2[], sch_page_c3[], sch_page_c4[], sch_page_c5[];
extern const FieldDef sch_page_d1[], sch_page_d2[], sch_page_d3[], sch_page_d4[], sch_page_d5[],
    sch_page_d6[], sch_page_d7[], sch_page_d8[], sch_page_d9[];
extern const FieldDef sch_page_e1[], sch_page_e2[], sch_page_e3[], sch_page_e4[], sch_page_e5[],
    sch_page_e6[], sch_page_e7[], sch_page_e8[];
extern const FieldDef* const sch_pages[SCH_PAGE_COUNT];

// ---- Page editor ------------------------------------------------------------------------------
// The one page editor with the schedules program's rules, boxes and keys. Modes: 0 first field,
// 1 sch_resume_field, 4 last field. Returns FC_ENTER / FC_DOWN past the end, FC_UP before the
// start, FC_PGUP, FC_PGDN, FC_ESC, FC_REPORT, FC_CALC, or KEY_F4, KEY_ALT_N, KEY_ALT_T.
FormCode sch_edit_page(const FieldDef* table, int16_t mode);
extern const PageEditorSetup SCH_EDITOR;
// The width-8 fields that hold dates: the acquired and sold dates of the Schedule D rows.
extern SchDRow* const SCH_DATE_ROWS[];  // null-ended
int16_t sch_is_date_field(const char* value);

// ---- Field rules ------------------------------------------------------------------------------
FieldRuleCode sch_check_field(char* text, int16_t width, int16_t index);
// 1 short term, 2 long term (more than a year: a sale on the anniversary is short term).
int16_t sch_holding_period(const char* acquired, const char* sold);
// "%2.4f" right-justified in 7; above 99.9999 or below -9.9999 the bell and "00.0000".
// Writes at most size - 1 characters and a NUL.
void sch_format_rate7(float x, char* out, size_t size);

// The calculator's 4-decimal format in this program, with the totals it shows.
extern const CalcRateFormat SCH_CALC_RATE;

// ---- Reports (F1) -----------------------------------------------------------------------------
void sch_show_report_c();
void sch_show_report_d();
void sch_show_report_e();
