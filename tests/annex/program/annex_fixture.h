// Shared set-up of the schedules program's tests: a fresh screen, an empty return and empty
// schedule parts, the program's globals as a run starts them.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/annex.h"
#include "records/records.h"
#include "screen/screen.h"
#include "popups/calculator.h"
#include "tests/support/harness.h"
#include "tests/support/record_fixture.h"

inline void annex_reset() {
  tst_reset();
  win_video_init();
  win_shadow_buffer();
  win_init_base();
  win_load_rect();
  ret_reset_records();
  sch_active_c = sch_active_d = sch_active_e = 0;
  sch_page = sch_field_index = sch_resume_field = 0;
  sch_request = 0;
  std::memset(sch_form_name, 0, sizeof sch_form_name);
  std::memset(sch_file_name, 0, sizeof sch_file_name);
  std::memset(sch_empty_text, 0, sizeof sch_empty_text);
  std::memset(calc_result, 0, CALC_RESULT_SIZE);
  calc_rate_format = SCH_CALC_RATE;
}

struct AnnexTest : ::testing::Test {
  void SetUp() override { annex_reset(); }
};

// Column at which a record's value is drawn.
inline int value_col(const FieldDef& f) {
  return f.col + static_cast<int>(std::strlen(f.label)) + 1;
}

// The session of a request, run until the keys run out; the result, or -1 when it asked for a
// key after the last one.
inline int run_session(int16_t request, const std::string& keys) {
  sch_request = request;
  if (request == REQUEST_SCH_C) sch_active_c = 1;
  if (request == REQUEST_SCH_D) sch_active_d = 1;
  if (request == REQUEST_SCH_E) sch_active_e = 1;
  tst_keys(keys);
  int result = -1;
  tst_run([&] { result = sch_run_session(); });
  return result;
}

// The record of a table whose value is the slot (the first one), or nullptr.
inline const FieldDef* record_of(const FieldDef* table, const char* slot) {
  for (const FieldDef* f = table; f->col; f++)
    if (f->value == slot) return f;
  return nullptr;
}

// The cursor stands at the start of the record's value.
inline bool cursor_on(const FieldDef* f) {
  TstCursor c = tst_cursor();
  return f && c.col == value_col(*f) && c.row == f->row;
}
