// The active forms screen, as the user sees it.
#include <gtest/gtest.h>

#include <string>

#include "records/records.h"
#include "records/slots.h"
#include "screen/screen.h"
#include "forms/form_engine.h"
#include "shell/active_forms.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/harness.h"

namespace {

class ActiveForms : public ::testing::Test {
 protected:
  void SetUp() override {
    form_reset_return();
    restart();
  }
  void TearDown() override { form_reset_return(); }
  static void restart() { tst_screen_start(); }
};

TEST_F(ActiveForms, ActiveFormsListsAndDropsTheNamedSchedule) {
  TstScratch scratch;
  tst_write_file("schd.x", std::string(SCH_PART_D_SIZE, '\0'));
  form_set_text(form_return.sch_d_flag, "1");
  form_active_2441 = 1;
  tst_keys("sch d");
  EXPECT_TRUE(tst_run(menu_active_forms));
  EXPECT_TRUE(tst_has("The following forms are active:")) << tst_dump();
  EXPECT_TRUE(tst_has("<< RETURN OR ESCAPE TO EXIT >>"));
  EXPECT_EQ(tst_text_at(34, 11, 5), "Sch D");  // box interior from (5, 9)
  EXPECT_EQ(tst_text_at(34, 10, 4), "2441");
  // What the keys do: Return deletes the form, Escape leaves without deleting.
  EXPECT_EQ(tst_text_at(6, 14, 68),
            "         If you wish to delete either of these forms, type the form ");
  EXPECT_EQ(tst_text_at(6, 15, 65),
            "          name exactly as listed. Return deletes the form, Escape");
  EXPECT_EQ(tst_text_at(6, 16, 35), "          leaves without deleting: ");
  EXPECT_EQ(tst_text_at(41, 16, 5), "sch d");  // the entry right behind the last line
  EXPECT_EQ(tst_text_at(4, 17, 1), "\xC0");    // the frame where it was
  EXPECT_EQ(pc_test_bells(), 1);
  restart();
  tst_keys("sch d{Enter}");
  EXPECT_FALSE(tst_run(menu_active_forms));
  EXPECT_FALSE(util_file_exists("schd.x"));
  EXPECT_EQ(std::string(form_return.sch_d_flag), "0");
}

// Esc cancels: nothing is deleted and the return is not recomputed. Enter and the other ending
// keys delete the form named.
TEST_F(ActiveForms, ActiveFormsEscCancels) {
  TstScratch scratch;
  struct Case {
    const char* keys;
    int deleted;
    // clang-format off
    } cases[] = {
        {"2441{Esc}", 0}, {"sch d{Esc}", 0}, {"{Esc}", 0},
        {"2441{Enter}", 1}, {"2441{Up}", 1}, {"2441{PgDn}", 1},
    };
  // clang-format on
  for (const Case& c : cases) {
    restart();
    tst_write_file("schd.x", std::string(SCH_PART_D_SIZE, '\0'));
    form_active_2441 = 1;
    form_set_text(form_return.sch_d_flag, "1");
    form_set_text(form_return.f1040_l7, "1000");  // a recompute would give the AGI
    form_clear_slot(form_return.agi);
    tst_keys(c.keys);
    EXPECT_FALSE(tst_run(menu_active_forms)) << c.keys;
    int kept = form_active_2441 == 1 && util_file_exists("schd.x");
    EXPECT_EQ(kept, !c.deleted) << c.keys;
    if (!c.deleted) {
      EXPECT_EQ(std::string(form_return.sch_d_flag), "1") << c.keys;
      EXPECT_TRUE(form_slot_blank(form_return.agi)) << c.keys;
    }
  }
}

TEST_F(ActiveForms, ActiveFormsComparesWholeNamesWithoutCase) {
  TstScratch scratch;
  form_active_4684 = 1;
  tst_keys("4684{Enter}");
  EXPECT_FALSE(tst_run(menu_active_forms));
  EXPECT_EQ(form_active_4684, 1);
  tst_keys("4684P{Enter}");
  EXPECT_FALSE(tst_run(menu_active_forms));
  EXPECT_EQ(form_active_4684, 0);
  // Nothing in use and nothing typed: nothing deleted.
  tst_keys("{Enter}");
  EXPECT_FALSE(tst_run(menu_active_forms));
  // Only a name the box lists acts: Form 2441 and Schedule E not in use are left alone.
  form_set_text(form_return.sch_e_flag, "1");
  form_set_text(form_return.sch_e_net_income, "400");
  const char* unlisted[] = {"2441{Enter}", "sch e{Enter}"};
  for (const char* keys : unlisted) {
    tst_keys(keys);
    EXPECT_FALSE(tst_run(menu_active_forms)) << keys;
  }
  EXPECT_EQ(std::string(form_return.sch_e_flag), "1");
}

}  // namespace
