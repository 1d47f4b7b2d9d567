// The help topics: the help file and title of each topic of the help menu and of the line help.
#include "shell/help_topics.h"

#include <cstdio>

#include "forms/form_engine.h"
#include "popups/help.h"
#include "screen/screen.h"

namespace {

struct HelpTopic {
  const char* file_name;
  const char* title;
  int16_t highlight;  // 1: the page text in highlight_attr, else normal_attr
};

// The topics of the help menu and the line help, as data.
enum {
  TOPIC_LINES,
  TOPIC_KEYS,
  TOPIC_FEATURES,
  TOPIC_CALC,
  TOPIC_DEPRECIATION,
  TOPIC_FORMS,
  TOPIC_FILING,
  TOPIC_DEPENDENTS,
  TOPIC_INCOME
};
// clang-format off
const HelpTopic HELP_TOPICS[] = {
    {"ln1040.hlp", "1040 Lines Help      <ESC> to Exit", 0},
    {"keys.hlp", "Active Keys Help     <ESC> to Exit", 1},
    {"features.hlp", "Automatic Features     <ESC> to Exit", 1},
    {"calc.hlp", "Using the Calculator     <ESC> to Exit", 1},
    {"wearmetr.hlp", "Wearmeter Help     <ESC> to Exit", 1},
    {"forms.hlp", "Forms Information     <ESC> to Exit", 1},
    {"filereq.hlp", "Filing Requirements   <ESC> to Exit", 1},
    {"depndnt.hlp", "Dependent Information <ESC> to Exit", 1},
    {"income.hlp", "Income Definitions    <ESC> to Exit", 1},
};
// clang-format on

// Sets the topic's row of the request; the line help keeps the page that the page editor chose.
void help_topic(int topic) {
  const HelpTopic& t = HELP_TOPICS[topic];
  std::snprintf(help_request.file_name, sizeof help_request.file_name, "%s", t.file_name);
  std::snprintf(help_request.title, sizeof help_request.title, "%s", t.title);
  help_request.text_attr = t.highlight ? win_state.highlight_attr : win_state.normal_attr;
  if (topic != TOPIC_LINES) help_request.first_page = 1;
  help_show();
}

}  // namespace

void help_lines_1040() { help_topic(TOPIC_LINES); }
void help_keys() { help_topic(TOPIC_KEYS); }
void help_features() { help_topic(TOPIC_FEATURES); }
void help_calculator() { help_topic(TOPIC_CALC); }
void help_depreciation() { help_topic(TOPIC_DEPRECIATION); }
void help_forms() { help_topic(TOPIC_FORMS); }
void help_filing() { help_topic(TOPIC_FILING); }
void help_income() { help_topic(TOPIC_INCOME); }
void help_dependents() { help_topic(TOPIC_DEPENDENTS); }

namespace {

// The help menu's results and the topics they show.
struct MenuTopic {
  int16_t code;
  void (*show)();
};
// clang-format off
const MenuTopic MENU_TOPICS[] = {
    {FC_HELP_KEYS, help_keys},         {FC_HELP_FEATURES, help_features},
    {FC_HELP_CALC, help_calculator},   {FC_HELP_DEPRECIATION, help_depreciation},
    {FC_HELP_FORMS, help_forms},       {FC_HELP_FILING, help_filing},
    {FC_HELP_DEPENDENTS, help_dependents}, {FC_HELP_INCOME, help_income},
};
// clang-format on

}  // namespace

void help_menu_topic(int16_t code) {
  for (const MenuTopic& t : MENU_TOPICS)
    if (t.code == code) t.show();
}
