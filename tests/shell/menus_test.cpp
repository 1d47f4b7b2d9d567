// The four menus as the user drives them: hot letters, digits, nesting and results.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/menus.h"
#include "tests/shell/shell_fixture.h"

using namespace shell_test;

namespace {

// The arguments 1 and 2 put the upper left corner of the frame at column 1, row 1 and the first
// label at column 2, row 2; the positions expected by the tests below rest on this.
int16_t run_command_menu() {
  return win_menu_run(menu_command_items, 1, 2, win_state.normal_attr, win_state.highlight_attr);
}
int16_t run_help_menu() {
  return win_menu_run(menu_help_items, 1, 2, win_state.normal_attr, win_state.highlight_attr);
}

}  // namespace

class MenusTest : public ShellTest {};

// The first key opens a second menu and the next one is read there; its code passes out through
// the command menu. A lower case key finds the capital in a label. A digit picks the last label
// holding it: 0 stands in both 2106 and 3903, so "f0" gives FC_FORM_3903.
TEST_F(MenusTest, FormsMenuChoicesCloseTheCommandMenuWithTheirCode) {
  struct Case {
    const char* keys;
    int16_t code;
  };
  // clang-format off
  const Case cases[] = {
      {"fa", FC_SCH_A}, {"fb", FC_SCH_B}, {"fc", FC_SCH_C}, {"fd", FC_SCH_D}, {"fe", FC_SCH_E},
      {"fi", FC_SCH_EIC}, {"fo", FC_FORM_2106}, {"fr", FC_FORM_2441}, {"fm", FC_FORM_3903},
      {"fp", FC_FORM_4684},
      {"f2", FC_FORM_2441},   // the last label holding a 2
      {"f0", FC_FORM_3903},
      {"wd", FC_WS_DEPENDENT}, {"ws", FC_WS_SOCIAL_SECURITY}, {"wh", FC_WS_SE_HEALTH},
      {"wi", FC_WS_IRA}, {"a", FC_ACTIVE_FORMS}, {"q", FC_QUIT},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The keys must be queued before the run, which reads them and does not return until the menu
    // closes.
    pc_test_queue_text(c.keys);
    EXPECT_EQ(run_command_menu(), c.code) << c.keys;
  }
}

TEST_F(MenusTest, QuitOrEscInASecondMenuBringsTheCommandMenuBack) {
  for (const char* keys : {"fq", "f\x1b", "wq", "w\x1b"}) {
    // The lambda below captures nothing, so what it shares with the test has to be static. A
    // static keeps its value from one pass to the next, hence the reset of back for each key
    // string.
    static bool back;
    static uint8_t selection_attr;
    static const char* item;
    back = false;
    item = keys[0] == 'f' ? "Forms menu  " : "Worksheets  ";
    pc_test_queue_text(keys);
    pc_test_on_keys_exhausted([] {
      // "schedule A" stands in the forms menu and "Ira" in the worksheets menu, so finding neither
      // shows that the second window is gone and not merely that the command menu is visible.
      back = screen_has("Forms menu  ") && !screen_has("schedule A") && !screen_has("Ira");
      for (int row = 1; row <= 25; row++) {
        size_t col = screen_line(row).find(item);
        // find counts from 0 and screen columns from 1, hence the + 1.
        if (col != std::string::npos) selection_attr = tst_attr(int(col) + 1, row);
      }
    });
    // Once the queued keys are used up, the wait is answered with Esc, which closes the command
    // menu with FC_NONE.
    EXPECT_EQ(run_command_menu(), FC_NONE) << keys;
    EXPECT_TRUE(back) << keys;
    // The mask keeps the three background bits of the text attribute and ignores the colour of the
    // letters.
    EXPECT_EQ(selection_attr & 0x70, 0x70) << keys;  // the bar still on the item
  }
}

TEST_F(MenusTest, CommandMenuShowsItsItemsAtTheTopLeft) {
  static std::string shown;
  pc_test_on_keys_exhausted([] { shown = screen_text(); });
  EXPECT_EQ(run_command_menu(), FC_NONE);
  // clang-format off
  const char* labels[] = {"Load a file ", "Save a file ", "Forms menu  ", "Worksheets  ",
                          "Active forms", "Print return", "Quit        "};
  // clang-format on
  for (int i = 0; i < 7; i++) {
    size_t line = shown.find(labels[i]);
    ASSERT_NE(line, std::string::npos) << labels[i];
    // A row takes 81 characters in the text, 80 columns and a line end. The first label at column
    // 2, row 2 has offset 82; 82 / 81 is 1, and adding 1 gives row 2.
    EXPECT_EQ(int(line / 81) + 1, 2 + i) << labels[i];  // from row 2, below the frame
  }
}

// The hot letter is the capital, not always the first letter: "e" picks "dEpendents". Quit and Esc
// give the same FC_NONE.
TEST_F(MenusTest, HelpMenuGivesTheTopicCodes) {
  struct Case {
    const char* keys;
    int16_t code;
  };
  // clang-format off
  const Case cases[] = {{"a", FC_HELP_KEYS}, {"p", FC_HELP_FEATURES}, {"c", FC_HELP_CALC},
                        {"w", FC_HELP_DEPRECIATION}, {"t", FC_HELP_FORMS}, {"f", FC_HELP_FILING},
                        {"i", FC_HELP_INCOME}, {"e", FC_HELP_DEPENDENTS}, {"q", FC_NONE},
                        {"\x1b", FC_NONE}};
  // clang-format on
  for (const Case& c : cases) {
    pc_test_queue_text(c.keys);
    EXPECT_EQ(run_help_menu(), c.code) << c.keys;
  }
}

// The Esc is taken by the name entry, not by the menu.
TEST_F(MenusTest, SaveCancelledAtTheNameClosesTheCommandMenu) {
  pc_test_queue_text("s\x1b");
  EXPECT_EQ(run_command_menu(), 1);
}

TEST_F(MenusTest, PrintReturnKeepsTheCommandMenuOpen) {
  pc_test_force_printer_status(PC_LPT_PAPER_OUT);
  static bool still_open;
  still_open = false;
  pc_test_queue_text("p");
  // This runs at each wait without a queued key. Waits with the printer message up are passed
  // over; a wait after it has closed tells whether the menu is still there.
  pc_test_on_keys_exhausted([] {
    if (!screen_has("Printer out of paper")) still_open = screen_has("Print return");
  });
  EXPECT_EQ(run_command_menu(), FC_NONE);
  EXPECT_TRUE(still_open);
  EXPECT_FALSE(exists("prt.tmp"));
}

TEST_F(MenusTest, EveryMenuShowsItsLabelsWhereItOpensWithItsHotLetters) {
  struct Case {
    const char* what;
    const char* keys;  // from the command menu (the help menu is run on its own)
    bool help;
    int col, row;  // interior of the menu window
    std::vector<std::string> labels;
  };
  // clang-format off
  const Case cases[] = {
      {"command", "", false, 2, 2,
       {"Load a file ", "Save a file ", "Forms menu  ", "Worksheets  ", "Active forms",
        "Print return", "Quit        "}},
      {"help", "", true, 2, 2,
       {"Active keys         (program help)    ", "Program features    (program help)    ",
        "Calculator help     (program help)    ", "Wearmeter help      (program help)    ",
        "Tax forms           (general tax help)", "Filing requirements (general tax help)",
        "Income              (general tax help)", "dEpendents          (general tax help)",
        "Quit"}},
      {"forms", "f", false, 16, 3,
       {" schedule A   : itemized deductions", " schedule B   : interest & dividend income",
        " schedule C   : profit or loss from business", " schedule D   : capital gains & losses",
        " schedule E   : supplemental income and loss", " schedule eIc : earned income credit",
        " fOrm 2106    : employee business expenses",
        " foRm 2441    : child & dependent care expenses", " forM 3903    : moving expenses",
        " form 4684P   : casualties & thefts (personal) ", " Quit         "}},
      {"worksheets", "w", false, 16, 3,
       {"Dependent's standard deduction                  ",
        "information to determine taxable Social security",
        "self-employed Health insurance deduction        ",
        "maximum Ira deduction                           ", "Quit        "}},
  };
  // clang-format on
  for (const Case& c : cases) {
    record_waits();
    pc_test_queue_text(c.keys);
    EXPECT_EQ(c.help ? run_help_menu() : run_command_menu(), FC_NONE) << c.what;
    // Stops the test here when nothing was recorded, as the next line takes element 0.
    ASSERT_FALSE(seen_waits().empty()) << c.what;
    const SeenWait& w = seen_waits()[0];
    size_t width = 0;
    for (const std::string& l : c.labels) width = std::max(width, l.size());
    EXPECT_EQ(snapshot_at(w.screen, c.col - 1, c.row - 1, 1), "\xDA") << c.what;
    // The lower right corner lies just past the widest label and the last row. The command menu
    // has 7 labels of 12 characters from (2, 2), so its corner is at (14, 9).
    EXPECT_EQ(snapshot_at(w.screen, c.col + int(width), int(c.row + c.labels.size()), 1), "\xD9")
        << c.what << "\n"
        << w.screen;
    for (size_t i = 0; i < c.labels.size(); i++) {
      const std::string& label = c.labels[i];
      const int row = c.row + int(i);
      EXPECT_EQ(snapshot_at(w.screen, c.col, row, label.size()), label) << c.what;
      // The bar has its own attributes, so the first row is checked for its text but not for
      // bright letters.
      if (i == 0) continue;  // the selection bar
      for (size_t k = 0; k < label.size(); k++) {
        const bool hot = label[k] >= 'A' && label[k] <= 'Z';
        EXPECT_EQ((w.attr(c.col + int(k), row) & WIN_BRIGHT) != 0, hot)
            << c.what << " " << label << " at " << k;
      }
    }
  }
}
