// Shared set-up of the form engine tests: a fresh screen, an empty return, the engine's globals
// as the program starts them.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/form_engine.h"
#include "records/records.h"
#include "records/slots.h"
#include "forms/subform_pages.h"
#include "screen/screen.h"
#include "tests/support/harness.h"
#include "tests/support/record_fixture.h"
#include "taxcalc/taxcalc.h"

inline void engine_reset() {
  tst_reset();
  win_video_init();
  win_shadow_buffer();
  win_init_base();
  win_load_rect();
  form_reset_return();
  std::memset(form_empty_text, 0, sizeof form_empty_text);
  std::strcpy(ret_file_name, "NEW.X92");
  ws_dependent_dont_show[0] = 0;
  ws_social_security_dont_show[0] = 0;
  ws_se_health_dont_show[0] = 0;
  std::memset(calc_result, 0, CALC_RESULT_SIZE);
  help_request.first_page = 0;
}

struct EngineTest : ::testing::Test {
  void SetUp() override { engine_reset(); }
};

// Runs the page editor on a table; the result, or -1 when it asked for a key after the last one.
inline int run_page(const FieldDef* table, int16_t mode) {
  int result = -1;
  tst_run([&] { result = form_edit_page(table, mode); });
  return result;
}

// Whether the box with this text is on the screen (its first line).
inline bool box_shown(const char* text) { return tst_has(text); }
