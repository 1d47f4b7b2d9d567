// The Form 1040 interview driven by keys: page turning, the exit box, coming back to the field
// after the report, calculator, help and menus, and the requests for the schedules program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "forms/form_engine.h"
#include "shell/interview.h"
#include "records/records.h"
#include "platform/pc.h"
#include "screen/screen.h"
#include "shell/return_file.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/harness.h"

namespace {

std::string screen_text() {
  std::string all;
  for (const std::string& line : tst_screen()) all += line + "\n";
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

// Where the interview stood at the first key wait on a Form 1040 page that the test had not
// queued keys for. The layer answers every such wait with Esc: boxes and windows over the page
// close, and on the page Esc opens the exit box, which Esc confirms.
struct Seen {
  int page = -1, field = -1;
  std::string name, screen;
  int waits = 0;
};
Seen seen;

void note_first_page_wait() {
  seen.waits++;
  if (seen.page >= 0 || win_state.window_depth > 0 || std::strcmp(form_name, "1040") != 0) return;
  seen.page = form_page;
  seen.field = form_field_index;
  seen.name = form_name;
  seen.screen = screen_text();
}

class InterviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tst_screen_start();
    std::memset(&form_return, 0, sizeof form_return);
    std::memset(ret_file_name, 0, sizeof ret_file_name);
    form_page = form_field_index = form_resume_field = 0;
    std::snprintf(form_name, sizeof form_name, "%s", "1040");
    restart();
  }
  void restart() {
    seen = Seen{};
    pc_test_on_keys_exhausted(note_first_page_wait);
  }
  // Starts the interview at page and field (resume 1).
  int run_at(int page, int field) {
    form_page = static_cast<int16_t>(page);
    form_resume_field = static_cast<int16_t>(field);
    return form_run_1040(1);
  }

  TstScratch scratch_;
};

}  // namespace

TEST_F(InterviewTest, PagesTurnAroundTheEnds) {
  struct Case {
    int page;
    bool from_last;
    uint8_t scan;
    int want_page;
    bool want_last;
  };
  // clang-format off
  const Case cases[] = {
      {6, true, KEY_DOWN, 0, false},   // past the last field of page 6: page 0 at the top
      {0, false, KEY_PGUP, 0, true},   // PgUp on page 0: page 0 at its last field
      {0, false, KEY_UP, 0, true},     // Up on the first field of page 0
      {3, false, KEY_PGDN, 4, false},
      {3, false, KEY_PGUP, 2, true},
      {6, true, KEY_ENTER, 0, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    restart();
    if (c.scan == KEY_ENTER)
      pc_test_queue_text("\r");
    else
      pc_test_queue_ext(c.scan);
    EXPECT_EQ(run_at(c.page, c.from_last ? last_field(c.page) : first_field(c.page)), FC_EXIT);
    EXPECT_EQ(seen.page, c.want_page) << c.page << " " << int(c.scan);
    EXPECT_EQ(seen.field, c.want_last ? last_field(c.want_page) : first_field(c.want_page))
        << c.page << " " << int(c.scan);
  }
}

TEST_F(InterviewTest, EscAsksBeforeLeaving) {
  // Esc: the box, answered at once by the layer's Esc (yes).
  std::string box;
  static std::string* box_ptr;
  static int* bells_ptr;
  int bells = 0;
  box_ptr = &box;
  bells_ptr = &bells;
  pc_test_on_keys_exhausted([] {
    if (box_ptr->empty()) {
      *box_ptr = screen_text();
      *bells_ptr = pc_test_bells();
    }
  });
  pc_test_queue_text("\x1b");
  EXPECT_EQ(run_at(1, first_field(1)), FC_EXIT);
  EXPECT_NE(box.find("EXIT TO DOS<Y/N>?"), std::string::npos) << box;
  // Framed at column 1, row 3 (moved to column 2 for the frame), 22 wide: the text at (2, 2).
  EXPECT_EQ(box.substr(3 * 81 + 2, 17), "EXIT TO DOS<Y/N>?") << box;
  EXPECT_EQ(box.substr(1 * 81 + 0, 1), "\xDA") << box;
  EXPECT_EQ(box.substr(1 * 81 + 23, 1), "\xBF") << box;
  EXPECT_GT(bells, 0);
  EXPECT_TRUE(box.find("FORM:") != std::string::npos);  // the page stays under the box

  // n (or any other key) goes back to the field that was left.
  for (const char* answer : {"n", "x", "\r"}) {
    restart();
    pc_test_queue_text("\x1b");
    pc_test_queue_text(answer);
    const int field = next_field(1, first_field(1));
    EXPECT_EQ(run_at(1, field), FC_EXIT);
    EXPECT_EQ(seen.page, 1) << answer;
    EXPECT_EQ(seen.field, field) << answer;
    EXPECT_EQ(seen.screen.find("EXIT TO DOS"), std::string::npos) << answer;
  }
  // Esc answers yes too: Esc twice from a page ends the program.
  for (const char* answer : {"y", "Y", "\x1b"}) {
    restart();
    pc_test_queue_text("\x1b");
    pc_test_queue_text(answer);
    EXPECT_EQ(run_at(1, first_field(1)), FC_EXIT) << answer;
    EXPECT_EQ(seen.waits, 0) << answer;
  }
}

TEST_F(InterviewTest, ReportCalculatorHelpAndMenuComeBackToTheSameField) {
  const uint8_t keys[] = {KEY_F1, KEY_ALT_C, KEY_ALT_H, KEY_ALT_M};
  for (uint8_t key : keys) {
    restart();
    const int field = next_field(2, first_field(2));
    pc_test_queue_ext(key);
    EXPECT_EQ(run_at(2, field), FC_EXIT) << int(key);
    EXPECT_EQ(seen.page, 2) << int(key);
    EXPECT_EQ(seen.field, field) << int(key);
    EXPECT_EQ(seen.name, "1040") << int(key);
  }
}

// "abc" on line 9 is refused with the number box; whichever key left the field, the page comes
// back to line 9 after the report, calculator, help, menu or Schedule B, the text still on it.
TEST_F(InterviewTest, ARefusedFieldIsWhereTheCursorComesBack) {
  const uint8_t keys[] = {KEY_F1, KEY_ALT_C, KEY_ALT_H, KEY_ALT_M, KEY_ALT_F};
  for (uint8_t key : keys) {
    restart();
    pc_test_queue_text("abc");
    pc_test_queue_ext(key);
    pc_test_queue_text("\r");  // closes the number box
    EXPECT_EQ(run_at(2, 8), FC_EXIT) << int(key);
    EXPECT_EQ(seen.page, 2) << int(key);
    EXPECT_EQ(seen.field, 8) << int(key);
    EXPECT_EQ(seen.name, "1040") << int(key);
    EXPECT_STREQ(form_return.f1040_l9, "abc") << int(key);
  }
}

TEST_F(InterviewTest, AltFOnLine12AsksForScheduleC) {
  pc_test_queue_ext(KEY_ALT_F);
  EXPECT_EQ(run_at(2, 11), FC_SCH_C);
  EXPECT_STREQ(form_return.request_code, "97");
  EXPECT_STREQ(form_return.resume_page, "2");
  EXPECT_STREQ(form_return.resume_field, "11");
  EXPECT_STREQ(form_return.file_name, "NEW.X92");
  EXPECT_STREQ(ret_file_name, "NEW.X92");
}

TEST_F(InterviewTest, ScheduleChosenInTheFormsMenuKeepsTheFieldOfAltM) {
  struct Case {
    const char* keys;
    int code;
  };
  const Case cases[] = {{"fc", FC_SCH_C}, {"fd", FC_SCH_D}, {"fe", FC_SCH_E}};
  for (const Case& c : cases) {
    restart();
    pc_test_queue_ext(KEY_ALT_M);
    pc_test_queue_text(c.keys);
    EXPECT_EQ(run_at(3, first_field(3)), c.code) << c.keys;
    EXPECT_EQ(std::atoi(form_return.request_code), c.code);
    EXPECT_STREQ(form_return.resume_page, "3");
    EXPECT_EQ(std::atoi(form_return.resume_field), first_field(3));
  }
}

TEST_F(InterviewTest, ResumeEntersTheStoredPageAndField) {
  const int field = next_field(4, first_field(4));
  EXPECT_EQ(run_at(4, field), FC_EXIT);
  EXPECT_EQ(seen.page, 4);
  EXPECT_EQ(seen.field, field);

  restart();
  form_page = 4;
  form_resume_field = static_cast<int16_t>(field);
  EXPECT_EQ(form_run_1040(0), FC_EXIT);  // resume 0: the page's first field
  EXPECT_EQ(seen.field, first_field(4));
}

TEST_F(InterviewTest, AfterTheSocialSecurityWorksheetTheCursorIsOnTheNextField) {
  // Line 21a (page 3, record 5) with benefits opens the worksheet; Esc leaves it.
  static std::string worksheet_name;
  worksheet_name.clear();
  pc_test_on_keys_exhausted([] {
    if (worksheet_name.empty() && std::strcmp(form_name, "1040") != 0) worksheet_name = form_name;
    note_first_page_wait();
  });
  pc_test_queue_text("5000\r");
  EXPECT_EQ(run_at(3, 5), FC_EXIT);
  EXPECT_EQ(worksheet_name, "wrksht");
  EXPECT_EQ(seen.page, 3);
  EXPECT_EQ(seen.field, next_field(3, 5));
  EXPECT_EQ(seen.name, "1040");
}

TEST_F(InterviewTest, FormsAndWorksheetsFromTheCommandMenuComeBackToTheField) {
  // Each form or worksheet is left with Esc; the page then shows "1040" again.
  for (const char* keys : {"fa", "fb", "fi", "fo", "fr", "fm", "fp", "wd", "ws", "wh", "wi"}) {
    restart();
    std::snprintf(form_name, sizeof form_name, "%s", "XX");
    const int field = next_field(3, first_field(3));
    pc_test_queue_ext(KEY_ALT_M);
    pc_test_queue_text(keys);
    EXPECT_EQ(run_at(3, field), FC_EXIT) << keys;
    EXPECT_EQ(seen.page, 3) << keys;
    EXPECT_EQ(seen.field, field) << keys;
    EXPECT_EQ(seen.name, "1040") << keys;
  }
}
