// The sub-form and worksheet drivers through the in-process screen: each opened, paged, filled
// and left, with the keys and codes of its loop.
#include <vector>

#include "tests/shell/subforms/subform_fixture.h"

using namespace subform_test;

namespace {

struct Driver {
  const char* name;
  void (*run)(int16_t first_page);
  std::vector<const FieldDef*> pages;
  const char* form_name;     // what the status line shows; null: left as it was
  int16_t previous_at_last;  // 1: a previous page is entered at its last field
};

void run_sch_a(int16_t page) { form_run_sch_a(page, 0); }
void run_dependent(int16_t) { ws_run_dependent_std_deduction(); }
void run_social_security(int16_t) { ws_run_social_security(); }
void run_se_health(int16_t) { ws_run_se_health_insurance(); }

const std::vector<Driver>& drivers() {
  // clang-format off
  static const std::vector<Driver> all = {
      {"Sch A", run_sch_a, {form_sch_a_page0, form_sch_a_page1, form_sch_a_page2}, "Sch A", 0},
      {"Sch B", form_run_sch_b, {form_sch_b_page0, form_sch_b_page1, form_sch_b_page2}, "Sch B", 0},
      {"IRA", ws_run_ira_deduction, {ws_ira_page0, ws_ira_page1}, nullptr, 0},
      {"EIC", form_run_sch_eic,
       {form_sch_eic_page0, form_sch_eic_page1, form_sch_eic_page2, form_sch_eic_page3,
        form_sch_eic_page4, form_sch_eic_page5},
       "EIC", 1},
      {"2106", form_run_2106,
       {form_2106_page0, form_2106_page1, form_2106_page2, form_2106_page3, form_2106_page4},
       "2106", 1},
      {"2441", form_run_2441, {form_2441_page0, form_2441_page1, form_2441_page2, form_2441_page3},
       "2441", 1},
      {"3903", form_run_3903, {form_3903_page0, form_3903_page1, form_3903_page2}, "3903", 1},
      {"4684", form_run_4684, {form_4684_page0, form_4684_page1, form_4684_page2}, "4684", 1},
  };
  // clang-format on
  return all;
}

const std::vector<Driver>& worksheets() {
  // clang-format off
  static const std::vector<Driver> all = {
      {"dependent", run_dependent, {ws_dependent_page}, nullptr, 0},
      {"social security", run_social_security, {ws_social_security_page}, nullptr, 0},
      {"se health", run_se_health, {ws_se_health_page}, nullptr, 0},
  };
  // clang-format on
  return all;
}

int first_field(const FieldDef* t) {
  for (int i = 0; t[i].col; i++)
    if (form_is_visitable(&t[i])) return i;
  return -1;
}
int last_field(const FieldDef* t) {
  int last = -1;
  for (int i = 0; t[i].col; i++)
    if (form_is_visitable(&t[i])) last = i;
  return last;
}
int field_count(const FieldDef* t) {
  int n = 0;
  for (int i = 0; t[i].col; i++) n += form_is_visitable(&t[i]);
  return n;
}
std::string status_form() { return screen_at(74, 25, 6); }

class Drivers : public SubformTest {};

// ---- Paging ----------------------------------------------------------------------------------

TEST_F(Drivers, PageDownWalksEveryPageAndComesBackToTheFirst) {
  for (const Driver& d : drivers()) {
    int n = int(d.pages.size());
    for (int k = 0; k <= n; k++) {
      SCOPED_TRACE(std::string(d.name) + " after " + std::to_string(k) + " PgDn");
      restart();
      for (int i = 0; i < k; i++) ext(KEY_PGDN);
      EXPECT_FALSE(run_until_keys_out([&] { d.run(0); }));
      const FieldDef* page = d.pages[size_t(k % n)];
      expect_page_shown(page);
      expect_cursor_on(page[first_field(page)]);
      if (d.form_name) {
        EXPECT_EQ(status_form(), (std::string(d.form_name) + "      ").substr(0, 6));
      }
    }
  }
}

TEST_F(Drivers, PageUpStopsOnTheFirstPage) {
  for (const Driver& d : drivers()) {
    SCOPED_TRACE(d.name);
    // From page 1: page 0, at the last field for the forms, the first for the rest.
    restart();
    ext(KEY_PGUP);
    EXPECT_FALSE(run_until_keys_out([&] { d.run(1); }));
    expect_page_shown(d.pages[0]);
    expect_cursor_on(
        d.pages[0][d.previous_at_last ? last_field(d.pages[0]) : first_field(d.pages[0])]);
    // Up before the first field of page 0: page 0 again, the same way.
    restart();
    ext(KEY_UP);
    EXPECT_FALSE(run_until_keys_out([&] { d.run(0); }));
    expect_page_shown(d.pages[0]);
    expect_cursor_on(
        d.pages[0][d.previous_at_last ? last_field(d.pages[0]) : first_field(d.pages[0])]);
  }
}

TEST_F(Drivers, DownPastTheLastFieldOfTheLastPageShowsTheFirstPage) {
  for (const Driver& d : drivers()) {
    SCOPED_TRACE(d.name);
    restart();
    const FieldDef* last = d.pages.back();
    for (int i = 0; i < field_count(last); i++) ext(KEY_DOWN);
    EXPECT_FALSE(run_until_keys_out([&] { d.run(int16_t(d.pages.size() - 1)); }));
    expect_page_shown(d.pages[0]);
    expect_cursor_on(d.pages[0][first_field(d.pages[0])]);
  }
}

TEST_F(Drivers, TheWorksheetsOfOnePageAreLeftByEveryPagingKey) {
  const uint8_t paging[] = {KEY_PGDN, KEY_PGUP, KEY_UP};
  for (const Driver& d : worksheets()) {
    for (uint8_t scan : paging) {
      SCOPED_TRACE(std::string(d.name) + " scan " + std::to_string(scan));
      restart();
      std::snprintf(form_name, sizeof form_name, "%s", "wrksht");
      ext(scan);
      EXPECT_TRUE(run_until_keys_out([&] { d.run(0); }));
      EXPECT_EQ(pc_test_keys_left(), 0);
      EXPECT_STREQ(form_name, "wrksht");  // the worksheets leave the name to the interview
    }
    // Enter past the last field leaves too; the last field is the don't-show box.
    restart();
    for (int i = 1; i < field_count(d.pages[0]); i++) keys("\r");
    keys("x\r");
    EXPECT_TRUE(run_until_keys_out([&] { d.run(0); }));
    const FieldDef& box = d.pages[0][last_field(d.pages[0])];
    EXPECT_STREQ(box.value, "x") << d.name;
  }
  EXPECT_STREQ(ws_se_health_dont_show, "x");
}

// ---- Entry -----------------------------------------------------------------------------------

TEST_F(Drivers, EntrySetsTheActiveFlagAndLeavesTheForm1040PageAlone) {
  struct Case {
    const char* name;
    void (*run)(int16_t);
    int16_t* flag;
  };
  // clang-format off
  const Case cases[] = {
      {"IRA", ws_run_ira_deduction, &form_active_ira}, {"EIC", form_run_sch_eic, &form_active_eic},
      {"2106", form_run_2106, &form_active_2106},      {"2441", form_run_2441, &form_active_2441},
      {"3903", form_run_3903, &form_active_3903},      {"4684", form_run_4684, &form_active_4684},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    form_page = 5;
    ext(KEY_PGDN);
    esc();
    EXPECT_TRUE(run_until_keys_out([&] { c.run(0); }));
    EXPECT_EQ(*c.flag, 1);
    EXPECT_EQ(form_page, 5);
  }
  // Schedules A and B and the worksheets set no flag.
  restart();
  esc();
  form_run_sch_b(0);
  esc();
  ws_run_social_security();
  EXPECT_EQ(form_active_2106 + form_active_2441 + form_active_3903 + form_active_4684 +
                form_active_eic + form_active_ira,
            0);
}

struct Prefill {
  const char* name;
  void (*run)(int16_t);
  char* name_slot;
  size_t name_size;
  char* number_slot;
  size_t number_size;
};
// clang-format off
const Prefill PREFILLS[] = {
    {"EIC", form_run_sch_eic, form_return.eic_name, sizeof form_return.eic_name,
     form_return.eic_ssn, sizeof form_return.eic_ssn},
    {"2106", form_run_2106, form_section_2106.f2106_name, sizeof form_section_2106.f2106_name,
     form_section_2106.f2106_ssn, sizeof form_section_2106.f2106_ssn},
    {"2441", form_run_2441, form_section_2441.f2441_name, sizeof form_section_2441.f2441_name,
     form_section_2441.f2441_ssn, sizeof form_section_2441.f2441_ssn},
    {"3903", form_run_3903, form_section_3903.f3903_name, sizeof form_section_3903.f3903_name,
     form_section_3903.f3903_ssn, sizeof form_section_3903.f3903_ssn},
    {"4684", form_run_4684, form_section_4684.f4684_name, sizeof form_section_4684.f4684_name,
     form_section_4684.f4684_id, sizeof form_section_4684.f4684_id},
};
// clang-format on

TEST_F(Drivers, TheFormsTakeTheTaxpayersNameAndNumber) {
  for (const Prefill& p : PREFILLS) {
    SCOPED_TRACE(p.name);
    restart();
    form_set_text(form_return.first_name, "ANN M");
    form_set_text(form_return.last_name, "LEE");
    form_set_text(form_return.ssn, "123-45-6789");
    esc();
    p.run(0);
    EXPECT_STREQ(p.name_slot, "ANN M LEE");
    EXPECT_STREQ(p.number_slot, "123-45-6789");
    // Later changes on Form 1040 do not reach the form again.
    form_set_text(form_return.first_name, "BEN");
    esc();
    p.run(0);
    EXPECT_STREQ(p.name_slot, "ANN M LEE");
  }
}

TEST_F(Drivers, ADrawnButUntypedNameIsNeverCopied) {
  for (const Prefill& p : PREFILLS) {
    SCOPED_TRACE(p.name);
    restart();
    // Form 1040 page 0 was drawn: its empty slots hold their fill.
    std::memset(form_return.first_name, FIELD_FILL, 18);
    std::memset(form_return.last_name, FIELD_FILL, 18);
    std::memset(form_return.ssn, FIELD_FILL, 11);
    esc();
    p.run(0);
    EXPECT_TRUE(form_slot_blank(p.name_slot, p.name_size)) << p.name_slot;
    EXPECT_TRUE(form_slot_blank(p.number_slot, p.number_size)) << p.number_slot;
    // A typed first name with a drawn last name: the first name alone. A form slot that holds
    // only its own fill counts as empty.
    form_set_text(form_return.first_name, "ANN");
    form_set_text(form_return.ssn, "123-45-6789");
    esc();
    p.run(0);
    EXPECT_STREQ(p.name_slot, "ANN");
    EXPECT_STREQ(p.number_slot, "123-45-6789");
    // Text the user typed into the form stays.
    form_set_text(p.name_slot, p.name_size, "JOINT TRUST");
    form_set_text(form_return.last_name, "LEE");
    esc();
    p.run(0);
    EXPECT_STREQ(p.name_slot, "JOINT TRUST");
  }
}

// ---- Keys inside a driver ----------------------------------------------------------------------

TEST_F(Drivers, AltMNeverOpensTheCommandMenu) {
  for (const Driver& d : drivers()) {
    SCOPED_TRACE(d.name);
    restart();
    const FieldDef* page = d.pages[0];
    ext(KEY_DOWN);
    ext(KEY_ALT_M);
    EXPECT_FALSE(run_until_keys_out([&] { d.run(0); }));
    EXPECT_FALSE(screen_has("Load a file"));
    expect_page_shown(page);
    int second = first_field(page) + 1;
    while (!form_is_visitable(&page[second])) second++;
    // Schedule B and the IRA worksheet come back at the first field, Schedule A where the page
    // was entered, the forms at the field.
    bool to_first = std::string(d.name) == "Sch B" || std::string(d.name) == "IRA" ||
                    std::string(d.name) == "Sch A";
    expect_cursor_on(page[to_first ? first_field(page) : second]);
  }
}

// A figure refused with the number box keeps the cursor after Alt-M too, in the drivers that
// otherwise enter the page again at its first field or where it was entered.
TEST_F(Drivers, AltMOnARefusedFieldComesBackToIt) {
  struct Case {
    const char* name;
    void (*run)(int16_t);
    const FieldDef* page;
    int downs;  // from the first field
    int field;
  };
  const Case cases[] = {{"Sch A", run_sch_a, form_sch_a_page0, 1, 4},
                        {"Sch B", form_run_sch_b, form_sch_b_page0, 1, 4},
                        {"IRA", ws_run_ira_deduction, ws_ira_page0, 2, 6},
                        {"dependent", run_dependent, ws_dependent_page, 1, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    for (int i = 0; i < c.downs; i++) ext(KEY_DOWN);
    keys("abc");
    ext(KEY_ALT_M);
    key(' ');  // closes the number box
    EXPECT_FALSE(run_until_keys_out([&] { c.run(0); }));
    EXPECT_FALSE(screen_has("Not a valid number."));
    expect_cursor_on(c.page[c.field]);
    EXPECT_STREQ(c.page[c.field].value, "abc");
  }
}

TEST_F(Drivers, AltFOutsideScheduleAEntersTheSameFieldAgain) {
  // Whatever the Form 1040 map gives for the page and index, the driver stays on the field.
  struct Case {
    const char* name;
    void (*run)(int16_t);
    const FieldDef* page;
    int16_t form_1040_page;
    int downs;  // from the first field to the field of the index below
    int index;
  };
  // clang-format off
  const Case cases[] = {
      {"Sch B, line 8a's index", form_run_sch_b, form_sch_b_page0, 2, 2, 6},
      {"3903, line 41's index", form_run_3903, form_3903_page0, 5, 3, 4},
      {"2441 page 2, line 41's index", nullptr, form_2441_page2, 5, 2, 4},
      {"IRA, line 41's index", ws_run_ira_deduction, ws_ira_page0, 5, 1, 4},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    form_page = c.form_1040_page;
    for (int i = 0; i < c.downs; i++) ext(KEY_DOWN);
    ext(KEY_ALT_F);
    EXPECT_FALSE(run_until_keys_out([&] {
      if (c.run)
        c.run(0);
      else
        form_run_2441(2);
    }));
    expect_page_shown(c.page);
    expect_cursor_on(c.page[c.index]);
    EXPECT_EQ(form_page, c.form_1040_page);
  }
}

TEST_F(Drivers, AltFInScheduleAGoesBackForItsForm) {
  struct Case {
    int16_t page;
    int downs;
    int16_t code;
    int16_t index;
  };
  // clang-format off
  const Case cases[] = {
      {2, 0, FC_FORM_4684, 1}, {2, 1, FC_FORM_3903, 5}, {2, 2, FC_FORM_2106, 7},
      {0, 0, FC_FORM_2106, 2}, {1, 0, FC_FORM_4684, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.index));
    restart();
    form_page = 4;
    for (int i = 0; i < c.downs; i++) ext(KEY_DOWN);
    ext(KEY_ALT_F);
    int16_t code = 0;
    EXPECT_TRUE(run_until_keys_out([&] { code = form_run_sch_a(c.page, 0); }));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(form_sub_resume_field, c.index);
    EXPECT_EQ(form_sch_a_marker, ' ');
    EXPECT_EQ(form_page, 4);
    // The interview takes Schedule A up again on page 2 at that field.
    EXPECT_FALSE(run_until_keys_out([&] { form_run_sch_a(2, 2); }));
    EXPECT_EQ(form_sch_a_marker, 'A');
    expect_page_shown(form_sch_a_page2);
    int at = c.index;
    while (!form_is_visitable(&form_sch_a_page2[at])) at++;
    expect_cursor_on(form_sch_a_page2[at]);
  }
}

TEST_F(Drivers, ScheduleAComesBackAtItsFieldWhateverTheFormInBetweenDid) {
  form_page = 4;
  ext(KEY_DOWN);
  ext(KEY_ALT_F);
  EXPECT_EQ(form_run_sch_a(2, 0), FC_FORM_3903);
  // Form 3903 re-enters its own fields, which moves the resume field.
  ext(KEY_DOWN);
  ext(KEY_ALT_F);
  esc();
  form_run_3903(0);
  EXPECT_NE(form_sub_resume_field, 5);
  EXPECT_FALSE(run_until_keys_out([&] { form_run_sch_a(2, 2); }));
  expect_cursor_on(form_sch_a_page2[5]);
  // Left with Esc: the marker is a blank again and the resume field 0.
  esc();
  EXPECT_EQ(form_run_sch_a(2, 2), FC_ESC);
  EXPECT_EQ(form_sch_a_marker, ' ');
  EXPECT_EQ(form_sub_resume_field, 0);
  EXPECT_STREQ(form_name, "Sch A");
}

TEST_F(Drivers, AltMInScheduleAComesBackWhereThePageWasEntered) {
  // Schedule A keeps form_sub_resume_field for Alt-M: not the field left from, not the first.
  esc();
  form_run_sch_a(0, 0);  // no form field pending from an earlier Alt-F
  restart();
  form_sub_resume_field = 4;  // line 5
  ext(KEY_DOWN);
  ext(KEY_DOWN);  // line 6
  ext(KEY_ALT_M);
  EXPECT_FALSE(run_until_keys_out([] { form_run_sch_a(0, 0); }));
  expect_page_shown(form_sch_a_page0);
  expect_cursor_on(form_sch_a_page0[4]);
}

TEST_F(Drivers, TheHelpMenuRecomputesTheReturnBeforeItOpens) {
  // Form 2106 computes only itself when left; the help menu recomputes the whole return.
  util_set_amount(form_return.f1040_l7, 30000);
  ext(KEY_ALT_H);
  esc();
  EXPECT_FALSE(run_until_keys_out([] { form_run_2106(0); }));
  EXPECT_EQ(util_slot_amount(form_return.f1040_l23), 30000);
  // Wages typed while the page waits (it was drawn after a recompute) and Esc: no recompute.
  restart();
  pc_test_on_keys_exhausted([] { util_set_amount(form_return.f1040_l7, 30000); });
  form_run_2106(0);
  EXPECT_EQ(util_slot_amount(form_return.f1040_l23), 0);
}

TEST_F(Drivers, AltHWithLineHelpStaysOnTheField) {
  // Form 1040 page 2, index 6 has line help: the driver enters the field again, no help shown.
  write_help_file("ln1040.hlp", "LINE HELP TEXT");
  form_page = 2;
  ext(KEY_DOWN);
  ext(KEY_DOWN);
  ext(KEY_ALT_H);
  EXPECT_FALSE(run_until_keys_out([] { form_run_sch_b(0); }));
  EXPECT_FALSE(screen_has("LINE HELP TEXT"));
  EXPECT_FALSE(screen_has("Active keys"));
  expect_cursor_on(form_sch_b_page0[6]);
}

TEST_F(Drivers, TheHelpMenuShowsEveryTopicAndComesBackToTheField) {
  struct Topic {
    char key;
    const char* file;
  };
  // clang-format off
  const Topic topics[] = {
      {'A', "keys.hlp"},    {'P', "features.hlp"}, {'C', "calc.hlp"},   {'W', "wearmetr.hlp"},
      {'T', "forms.hlp"},   {'F', "filereq.hlp"},  {'I', "income.hlp"}, {'E', "depndnt.hlp"},
  };
  // clang-format on
  for (const Topic& t : topics) {
    SCOPED_TRACE(t.file);
    restart();
    write_help_file(t.file, std::string("TOPIC ") + t.file);
    form_page = 0;  // no line help on page 0
    ext(KEY_DOWN);
    ext(KEY_ALT_H);
    EXPECT_FALSE(run_until_keys_out([] { form_run_3903(0); }));
    EXPECT_TRUE(screen_has("Active keys         (program help)"));
    EXPECT_TRUE(screen_has("dEpendents          (general tax help)"));
    restart();
    ext(KEY_DOWN);
    ext(KEY_ALT_H);
    key(t.key);
    EXPECT_FALSE(run_until_keys_out([] { form_run_3903(0); }));
    EXPECT_TRUE(screen_has(std::string("TOPIC ") + t.file));
    // Esc closes the help; the page is entered again at the field.
    restart();
    ext(KEY_DOWN);
    ext(KEY_ALT_H);
    key(t.key);
    esc();
    EXPECT_FALSE(run_until_keys_out([] { form_run_3903(0); }));
    EXPECT_FALSE(screen_has(std::string("TOPIC ") + t.file));
    EXPECT_FALSE(screen_has("Active keys"));
    expect_page_shown(form_3903_page0);
    expect_cursor_on(form_3903_page0[2]);
  }
  // Esc in the help menu comes back to the field too.
  restart();
  ext(KEY_DOWN);
  ext(KEY_ALT_H);
  esc();
  EXPECT_FALSE(run_until_keys_out([] { form_run_2441(0); }));
  EXPECT_FALSE(screen_has("Active keys"));
  expect_cursor_on(form_2441_page0[3]);
}

TEST_F(Drivers, TheReportAndTheCalculatorComeBackToTheField) {
  struct Case {
    const char* name;
    uint8_t scan;
    const char* shown;
    const char* close;
  };
  // clang-format off
  const Case cases[] = {
      {"report", KEY_F1, "1992 FEDERAL INCOME TAX REPORT", "\r"},
      {"calculator", KEY_ALT_C, "Do you wish to make a printed record", "n\r\x1b"},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (const Driver& d : drivers()) {
      SCOPED_TRACE(std::string(c.name) + " in " + d.name);
      const FieldDef* page = d.pages[1];
      int second = first_field(page) + 1;
      while (!form_is_visitable(&page[second])) second++;
      restart();
      ext(KEY_DOWN);
      ext(c.scan);
      EXPECT_FALSE(run_until_keys_out([&] { d.run(1); }));
      EXPECT_TRUE(screen_has(c.shown));
      restart();
      ext(KEY_DOWN);
      ext(c.scan);
      keys(c.close);
      EXPECT_FALSE(run_until_keys_out([&] { d.run(1); }));
      EXPECT_FALSE(screen_has(c.shown));
      expect_page_shown(page);
      expect_cursor_on(page[second]);
    }
  }
}

// ---- Leaving ---------------------------------------------------------------------------------

TEST_F(Drivers, EscIn2106And4684ComputesOnlyThatForm) {
  struct Case {
    const char* name;
    void (*run)(int16_t);
    bool whole_return;
  };
  // clang-format off
  const Case cases[] = {
      {"2106", form_run_2106, false}, {"4684", form_run_4684, false},
      {"2441", form_run_2441, true},  {"3903", form_run_3903, true},
      {"EIC", form_run_sch_eic, true}, {"Sch A", run_sch_a, true},
      {"Sch B", form_run_sch_b, true}, {"IRA", ws_run_ira_deduction, true},
      {"dependent", run_dependent, true}, {"social security", run_social_security, true},
      {"se health", run_se_health, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    // The page is drawn after a recompute; the wages change while it waits, then Esc leaves.
    pc_test_on_keys_exhausted([] { util_set_amount(form_return.f1040_l7, 30000); });
    c.run(0);
    EXPECT_EQ(util_slot_amount(form_return.f1040_l23), c.whole_return ? 30000 : 0)
        << form_return.f1040_l23;
  }
}

}  // namespace

namespace {

// Pages as the user sees them, written out from their listings: the positions (row first in
// the listing, column first in the table), the labels with their blanks and the fill of the fields.
TEST_F(Drivers, SchedulePagesLookAsListed) {
  std::snprintf(ret_file_name, sizeof ret_file_name, "%s", "SMITH.X92");
  ext(KEY_PGDN);
  ext(KEY_PGDN);
  EXPECT_FALSE(run_until_keys_out([] { form_run_sch_a(0, 0); }));
  // clang-format off
  const char* page2[25] = {
      "     _______CASUALTY AND THEFT LOSSES",
      "",
      "            17 Casualty or theft loss(es)(Attach 4684)",
      "            (Press ALT F for 4684)",
      "",
      "     _______MOVING EXPENSES",
      "",
      "            18 Moving expenses (Press ALT F for 3903)  __________",
      "",
      "     _______JOB EXPENSES AND MOST OTHER MISCELLANEOUS DEDUCTIONS_",
      "",
      "            19 Unreimbursed employee exp from 2106 ... __________",
      "               (Press ALT F if 2106)",
      "            20 Other misc expenses subject to 2% AGI limit.",
      "            List Type and Amount:",
      "       Type ____________________________________   Amt __________",
      "",
      "       Type ____________________________________   Amt __________",
      "       (This space reserved for form 4684 transfer)",
      "     _______OTHER MISC DEDUCTIONS   (not subject to AGI limit)",
      "            Gambling losses........................... __________",
      "            25 Other.  List type & amount:",
      "       Type _________________________________      Amt __________",
      "",
      " <F1>Report <Esc>Exit Alt+(F)orm(C)alc(H)elp    FILE: SMITH.X92    FORM: Sch A",
  };
  // clang-format on
  for (int row = 1; row <= 25; row++) {
    std::string want = page2[row - 1];
    want.resize(80, ' ');
    EXPECT_EQ(screen_line(row), want) << "row " << row;
  }
  // Form 4684 page 0: the term columns of the four properties.
  restart();
  EXPECT_FALSE(run_until_keys_out([] { form_run_4684(0); }));
  EXPECT_EQ(screen_line(13).substr(0, 74),
            "                   Description, Location, & Purchase Date         |   Term");
  EXPECT_EQ(screen_line(14).substr(69, 6), "ST  LT");
  const std::string fill(46, '_');
  EXPECT_EQ(screen_line(16), "    PROPERTY A   " + fill + "   |  _   _      ");
  EXPECT_EQ(screen_line(22), "    PROPERTY D   " + fill + "   |  _   _      ");
  // Form 3903 page 2: the limits, whole to column 80.
  restart();
  ext(KEY_PGDN);
  ext(KEY_PGDN);
  EXPECT_FALSE(run_until_keys_out([] { form_run_3903(0); }));
  EXPECT_EQ(screen_line(7).substr(0, 18), "place an X here: [");
  EXPECT_EQ(screen_line(7).substr(20),
            "]. A $750/$1500 limit will apply. Otherwise, the $1500/$3000");
  EXPECT_EQ(screen_line(8).substr(0, 52), "limits will be used in the limitation calculations. ");
}

}  // namespace
