// The active forms screen, as the user sees it.
#include <gtest/gtest.h>

#include <string>

#include "records/records.h"
#include "records/slots.h"
#include "screen/screen.h"
#include "shell/active_forms.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/harness.h"

namespace {

class ActiveForms : public ::testing::Test {
protected:
    void SetUp() override { tst_screen_start(); }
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
    EXPECT_EQ(tst_text_at(34, 11, 5), "Sch D");   // box interior from (5, 9)
    EXPECT_EQ(tst_text_at(34, 10, 4), "2441");
    EXPECT_EQ(tst_text_at(67, 15, 5), "sch d");   // the entry right behind the last line
    EXPECT_EQ(pc_test_bells(), 1);
    SetUp();
    tst_keys("sch d{Esc}");
    EXPECT_FALSE(tst_run(menu_active_forms));
    EXPECT_FALSE(util_file_exists("schd.x"));
    EXPECT_EQ(std::string(form_return.sch_d_flag), "0");
    form_active_2441 = 0;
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
}

}  // namespace
