// The worksheets that the field rules open from Form 1040, and their don't-show boxes.
#include "shell/interview.h"
#include "tests/shell/subforms/subform_fixture.h"

using namespace subform_test;

namespace {

struct Auto {
  const char* name;
  int16_t page;       // Form 1040 page
  int16_t field;      // the field whose rule opens the worksheet
  const char* typed;  // what the user types there
  const FieldDef* worksheet;
  char* dont_show;
  const char* status;  // FORM: while the worksheet is shown
};

// clang-format off
const Auto AUTOS[] = {
    {"dependent", 4, 5, "x\r", ws_dependent_page, ws_dependent_dont_show, "wrksht"},
    {"social security", 3, 5, "5000\r", ws_social_security_page, ws_social_security_dont_show,
     "wrksht"},
    {"se health", 2, 11, "\r", ws_se_health_page, ws_se_health_dont_show, "1040  "},
};
// clang-format on

class AutoWorksheets : public SubformTest {
 protected:
  static void open_at(const Auto& a) {
    form_page = a.page;
    form_resume_field = a.field;
    // Business income from Schedule C makes line 12 above 0.
    util_set_amount(form_return.f1040_l12, 10000);
    util_set_amount(form_return.sch_c_net_profit, 10000);
    keys(a.typed);
  }
};

TEST_F(AutoWorksheets, TheRuleOpensTheWorksheetAndTheInterviewResumesOneFieldOn) {
  for (const Auto& a : AUTOS) {
    SCOPED_TRACE(a.name);
    restart();
    open_at(a);
    EXPECT_FALSE(run_until_keys_out([] { form_run_1040(1); }));
    expect_page_shown(a.worksheet);
    EXPECT_EQ(screen_at(74, 25, 6), a.status);
    EXPECT_EQ(form_page, a.page);

    restart();
    open_at(a);
    ext(KEY_PGDN);  // leaves the worksheet
    EXPECT_FALSE(run_until_keys_out([] { form_run_1040(1); }));
    const FieldDef* page = form_1040_pages[a.page];
    expect_page_shown(page);
    int next = a.field + 1;
    while (!form_is_visitable(&page[next])) next++;
    expect_cursor_on(page[next]);
    EXPECT_EQ(screen_at(74, 25, 6), "1040  ");
  }
}

TEST_F(AutoWorksheets, AMarkedDontShowBoxKeepsTheWorksheetClosedForTheRun) {
  for (const Auto& a : AUTOS) {
    SCOPED_TRACE(a.name);
    restart();
    open_at(a);
    // On the worksheet: down to its last field, the box, marked, then leave with Enter.
    int fields = 0;
    for (int i = 0; a.worksheet[i].col; i++) fields += form_is_visitable(&a.worksheet[i]);
    for (int i = 1; i < fields; i++) ext(KEY_DOWN);
    keys("X\r");
    // Back on Form 1040: up to the field again and the same entry.
    ext(KEY_UP);
    keys("\r");  // the entry as it stands passes the rule again
    EXPECT_FALSE(run_until_keys_out([] { form_run_1040(1); }));
    EXPECT_STREQ(a.dont_show, "X");
    const FieldDef* page = form_1040_pages[a.page];
    expect_page_shown(page);
    EXPECT_FALSE(screen_has(a.worksheet[0].label));
  }
}

}  // namespace
