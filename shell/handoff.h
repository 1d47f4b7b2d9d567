// The hand-off of the return to the child programs: sch.tmp for annex, prt.tmp for hardcpy.
#pragma once
#include <cstdint>

// The request codes (REQUEST_SCH_C 97, REQUEST_SCH_D 98, REQUEST_SCH_E 89, REQUEST_RECALC_SCH_D
// 123) are those of records/return_block.h; the writer and reader of sch.tmp are those of
// records/exchange.h.

// Starts the child program and waits; a start that fails shows "Error Code: n" in a bell box.
// Returns the PC layer's error number (0 when the child ran).
int16_t menu_exec_program(const char* path);

// The schedules run for request 97, 98 or 89 (the interview has written the request): sch.tmp,
// annex, and form_page / form_resume_field from what comes back. Only a hand-back that annex
// committed is taken, its part and its record together; a child that ran and committed none is
// reported, and the return stays as it was.
void menu_schedules_run();

// The request for annex in the ReturnBlock: request_code, and resume_page / resume_field from
// form_page / form_field_index, each as decimal text.
void menu_store_request(int16_t code);

// 1 when saving or printing must first run the Schedule D recalculation.
int16_t menu_needs_recalc_sch_d();
// The Schedule D recalculation by annex, taken back as a schedules run is; nothing without schd.x.
void menu_recalc_sch_d();
// Command-menu handler "Print return": always 0 (the menu stays open).
int16_t menu_print_return();
