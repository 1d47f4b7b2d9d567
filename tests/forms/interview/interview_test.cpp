// The Form 1040 interview driven by keys: page turning, the exit box, coming back to the field
// after the report, calculator, help and menus, and the requests for the schedules program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/form_engine.h"
#include "forms/interview.h"
#include "forms/records/records.h"
#include "platform/pc.h"
#include "screen/screen.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"

namespace {

struct KeysOut {};

std::string screen_text() {
  std::string all;
  char out[81];
  for (int row = 1; row <= 25; row++) {
    pc_test_screen_line(row, out);
    all += std::string(out, 80) + "\n";
  }
  return all;
}

int first_field(int page) {
  const FieldDef* t = form_1040_pages[page];
  int i = 0;
  while (t[i].col && !form_is_visitable(&t[i])) i++;
  return i;
}
int last_field(int page) {
  const FieldDef* t = form_1040_pages[page];
  int i = form_table_count(t) - 1;
  while (i > 0 && !form_is_visitable(&t[i])) i--;
  return i;
}
int next_field(int page, int index) {
  const FieldDef* t = form_1040_pages[page];
  int i = index + 1;
  while (t[i].col && !form_is_visitable(&t[i])) i++;
  return i;
}

// What the user does at each key wait on a Form 1040 page; boxes and windows over the page are
// answered with Esc. A step returns the keys to queue.
struct Script {
  std::vector<std::function<void()>> steps;
  size_t next = 0;
};
Script* script;

void on_wait_plain() {
  if (script->next >= script->steps.size()) throw KeysOut{};
  script->steps[script->next++]();
}

void on_wait() {
  if (win_state.window_depth > 0) {   // a box, menu or sub-form over the page
    pc_test_queue_text("\x1b");
    return;
  }
  if (script->next >= script->steps.size()) throw KeysOut{};
  script->steps[script->next++]();
}

class InterviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char cwd[PATH_MAX];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    home_ = cwd;
    scratch_ = home_ + "/scratch_interview_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(getpid());
    std::filesystem::create_directories(scratch_);
    ASSERT_EQ(chdir(scratch_.c_str()), 0);
    pc_test_reset();
    win_video_init();
    win_shadow_buffer();
    win_init_base();
    win_load_rect();
    std::memset(&form_return, 0, sizeof form_return);
    std::memset(ret_file_name, 0, sizeof ret_file_name);
    form_page = form_field_index = form_resume_field = 0;
    std::snprintf(form_name, sizeof form_name, "%s", "1040");
    script = &script_;
    pc_test_on_keys_exhausted(on_wait);
  }
  void TearDown() override {
    if (chdir(home_.c_str()) == 0) std::filesystem::remove_all(scratch_);
  }
  // Runs the interview until it returns or the script is used up (-1).
  int run(int16_t resume) {
    try {
      return form_run_1040(resume);
    } catch (KeysOut&) {
      return -1;
    }
  }
  void step(std::function<void()> f) { script_.steps.push_back(std::move(f)); }
  void leave() {
    step([] { pc_test_queue_text("\x1b"); });
  }

  Script script_;
  std::string home_, scratch_;
};

}  // namespace

TEST_F(InterviewTest, PagesTurnAroundTheEnds) {
  struct Case { int page; int field; uint8_t scan; int want_page; bool want_last; };
  const Case cases[] = {
      {6, -1, WIN_SCAN_DOWN, 0, false},   // past the last field of page 6: page 0 at the top
      {0, 0, WIN_SCAN_PGUP, 0, true},     // PgUp on page 0: page 0 at its last field
      {0, 0, WIN_SCAN_UP, 0, true},       // Up on the first field of page 0
      {3, 0, WIN_SCAN_PGDN, 4, false},
      {3, 0, WIN_SCAN_PGUP, 2, true},
  };
  for (const Case& c : cases) {
    script_ = Script{};
    form_page = static_cast<int16_t>(c.page);
    form_resume_field = static_cast<int16_t>(c.field < 0 ? last_field(c.page) : first_field(c.page));
    int seen_page = -1, seen_field = -1;
    uint8_t scan = c.scan;
    step([scan] { pc_test_queue_ext(scan); });
    step([&] {
      seen_page = form_page;
      seen_field = form_field_index;
      throw KeysOut{};
    });
    run(1);
    EXPECT_EQ(seen_page, c.want_page) << c.page << " " << int(c.scan);
    int want_field = c.want_last ? last_field(c.want_page) : first_field(c.want_page);
    EXPECT_EQ(seen_field, want_field) << c.page << " " << int(c.scan);
  }
}

TEST_F(InterviewTest, EscAsksBeforeLeaving) {
  form_page = 1;
  form_resume_field = static_cast<int16_t>(first_field(1));
  const int field = form_resume_field;
  std::string box;
  int back_field = -1;
  int bells = 0;
  // Esc, then 'n' in the box, then check the field, then Esc and 'y'.
  pc_test_on_keys_exhausted(on_wait_plain);
  step([] { pc_test_queue_text("\x1b"); });
  step([&] {
    box = screen_text();
    bells = pc_test_bells();
    pc_test_queue_text("n");
  });
  step([&] {
    back_field = form_field_index;
    pc_test_queue_text("\x1b");
  });
  step([] { pc_test_queue_text("y"); });
  EXPECT_EQ(run(1), FC_EXIT);
  EXPECT_NE(box.find("EXIT TO DOS<Y/N>?"), std::string::npos) << box;
  EXPECT_GT(bells, 0);
  EXPECT_EQ(back_field, field);

  for (const char* answer : {"Y", "\x1b"}) {
    script_ = Script{};
    std::string a = answer;
    step([] { pc_test_queue_text("\x1b"); });
    step([a] { pc_test_queue_text(a.c_str()); });
    EXPECT_EQ(run(1), FC_EXIT) << answer;
  }
}

TEST_F(InterviewTest, ReportCalculatorHelpAndMenuComeBackToTheSameField) {
  const uint8_t keys[] = {59 /* F1 */, 46 /* Alt-C */, 35 /* Alt-H */, 50 /* Alt-M */};
  for (uint8_t key : keys) {
    script_ = Script{};
    form_page = 2;
    form_resume_field = static_cast<int16_t>(next_field(2, first_field(2)));
    const int field = form_resume_field;
    int back_page = -1, back_field = -1;
    step([key] { pc_test_queue_ext(key); });
    step([&] {
      back_page = form_page;
      back_field = form_field_index;
      throw KeysOut{};
    });
    run(1);
    EXPECT_EQ(back_page, 2) << int(key);
    EXPECT_EQ(back_field, field) << int(key);
    EXPECT_STREQ(form_name, "1040") << int(key);
  }
}

TEST_F(InterviewTest, AltFOnLine12AsksForScheduleC) {
  form_page = 2;
  form_resume_field = 11;
  pc_test_queue_ext(33);   // Alt-F
  EXPECT_EQ(run(1), FC_SCH_C);
  EXPECT_STREQ(form_return.request_code, "97");
  EXPECT_STREQ(form_return.resume_page, "2");
  EXPECT_STREQ(form_return.resume_field, "11");
  EXPECT_STREQ(form_return.file_name, "NEW.X92");
  EXPECT_STREQ(ret_file_name, "NEW.X92");
}

TEST_F(InterviewTest, ScheduleChosenInTheFormsMenuKeepsTheFieldOfAltM) {
  struct Case { const char* keys; int code; };
  const Case cases[] = {{"fc", FC_SCH_C}, {"fd", FC_SCH_D}, {"fe", FC_SCH_E}};
  for (const Case& c : cases) {
    form_page = 3;
    form_resume_field = static_cast<int16_t>(first_field(3));
    pc_test_queue_ext(50);   // Alt-M
    pc_test_queue_text(c.keys);
    EXPECT_EQ(run(1), c.code) << c.keys;
    EXPECT_EQ(std::atoi(form_return.request_code), c.code);
    EXPECT_STREQ(form_return.resume_page, "3");
    EXPECT_EQ(std::atoi(form_return.resume_field), first_field(3));
  }
}

TEST_F(InterviewTest, ResumeEntersTheStoredPageAndField) {
  form_page = 4;
  form_resume_field = static_cast<int16_t>(next_field(4, first_field(4)));
  const int field = form_resume_field;
  int seen_page = -1, seen_field = -1;
  step([&] {
    seen_page = form_page;
    seen_field = form_field_index;
    throw KeysOut{};
  });
  run(1);
  EXPECT_EQ(seen_page, 4);
  EXPECT_EQ(seen_field, field);

  // resume 0 starts at the page's first field.
  script_ = Script{};
  step([&] {
    seen_field = form_field_index;
    throw KeysOut{};
  });
  run(0);
  EXPECT_EQ(seen_field, first_field(4));
}

TEST_F(InterviewTest, AfterTheSocialSecurityWorksheetTheCursorIsOnTheNextField) {
  // Line 21a (page 3, record 5) with benefits opens the worksheet.
  form_page = 3;
  form_resume_field = 5;
  int back_field = -1;
  std::string name_in_worksheet;
  static std::string* worksheet_name;
  worksheet_name = &name_in_worksheet;
  pc_test_queue_text("5000\r");
  // Inside the worksheet (or a box over it): note the form name, leave with Esc.
  pc_test_on_keys_exhausted([] {
    if (win_state.window_depth > 0 || std::strcmp(form_name, "1040") != 0) {
      if (worksheet_name->empty()) *worksheet_name = form_name;
      pc_test_queue_text("\x1b");
      return;
    }
    on_wait_plain();
  });
  step([&] {
    back_field = form_field_index;
    throw KeysOut{};
  });
  run(1);
  EXPECT_EQ(name_in_worksheet, "wrksht");
  EXPECT_EQ(back_field, next_field(3, 5));
  EXPECT_STREQ(form_name, "1040");
}
