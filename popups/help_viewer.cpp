// The help viewer: pages of a help file shown in a framed window, paged with PgUp and PgDn.
#include "popups/help.h"

#include <cstdlib>
#include <cstring>

#include "forms/form_engine.h"
#include "platform/pc.h"
#include "screen/screen.h"

int16_t help_busy;

namespace {

enum { HELP_PAGE_WIDTH_MAX = 78, HELP_PAGE_HEIGHT_MAX = 23, HELP_HEADER_SIZE = 4 };

struct HelpTopic {
    const char* file_name;
    const char* title;
    int16_t highlight;   // 1: the page text in highlight_attr, else normal_attr
};

// The topics of the help menu and the line help, as data.
enum { TOPIC_LINES, TOPIC_KEYS, TOPIC_FEATURES, TOPIC_CALC, TOPIC_DEPRECIATION, TOPIC_FORMS,
       TOPIC_FILING, TOPIC_DEPENDENTS, TOPIC_INCOME };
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

void help_set_text(char (&to)[80], const char* text) {
    std::strncpy(to, text, sizeof to - 1);
    to[sizeof to - 1] = '\0';
}

// Sets the topic's row of the request; the line help keeps the page that the page editor chose.
void help_topic(int topic) {
    const HelpTopic& t = HELP_TOPICS[topic];
    help_set_text(help_request.file_name, t.file_name);
    help_set_text(help_request.title, t.title);
    help_request.text_attr = t.highlight ? win_state.highlight_attr : win_state.normal_attr;
    if (topic != TOPIC_LINES) help_request.first_page = 1;
    help_show();
}

void help_not_found() {
    int16_t id = win_open_centered(40, 5, WIN_SINGLE_FRAME, " Warning: ", help_request.frame_attr,
                                   help_request.text_attr);
    win_clear();
    win_print_at(1, 1, "The help file ");
    win_print(help_request.file_name);
    win_print(" is not found");
    win_print_at(1, 3, "Press any key to continue.");
    win_wait_key();
    win_close(id);
}

// Writes the page's characters straight into the interior cells; attributes stay as cleared.
void help_draw_page(const uint8_t* page, int16_t width, int16_t height) {
    for (int16_t r = 0; r < height; ++r) {
        int16_t row = int16_t(win_state.view_top + r);
        if (row > win_state.view_bottom) break;
        for (int16_t c = 0; c < width; ++c) {
            int16_t col = int16_t(win_state.view_left + c);
            if (col > win_state.view_right) break;
            size_t cell = (size_t(row - 1) * size_t(win_state.screen_cols) + size_t(col - 1)) * 2;
            win_state.screen_buffer[cell] = page[size_t(r) * size_t(width) + size_t(c)];
        }
    }
}

// The open help file and the page buffer of a display, let go on every way out of it.
struct HelpHold {
    FILE* file = nullptr;
    uint8_t* page = nullptr;
    ~HelpHold() {
        if (file) pc_fclose(file);
        std::free(page);
    }
};

}  // namespace

void help_set_defaults() {
    std::memset(&help_request, 0, sizeof help_request);
    help_set_text(help_request.title, "Esc: to exit ");
    help_request.first_page = 0;
    help_request.col = 1;
    help_request.row = 1;
    help_request.frame_attr = win_state.normal_attr;
    help_request.text_attr = win_state.normal_attr;
}

void help_show() {
    if (help_busy || help_request.first_page == 0) return;
    help_busy = 1;
    uint8_t saved_attr = win_state.draw_attr;
    int16_t saved_hot = win_state.hot_letters;
    win_state.hot_letters = 0;
    long page = long(help_request.first_page) - 1;

    // Read only: a help file that cannot be written (read-only file or folder) is shown.
    HelpHold hold;
    hold.file = pc_fopen(help_request.file_name, "rb");
    FILE* f = hold.file;
    HelpFileHeader header{};
    long size = f ? pc_file_size(help_request.file_name) : -1;
    uint8_t head[HELP_HEADER_SIZE];
    int16_t usable = f && size >= HELP_HEADER_SIZE && pc_fread(head, HELP_HEADER_SIZE, f) == HELP_HEADER_SIZE;
    if (usable) {
        header.page_width = uint16_t(head[0] | (head[1] << 8));
        header.page_height = uint16_t(head[2] | (head[3] << 8));
        usable = header.page_width >= 1 && header.page_width <= HELP_PAGE_WIDTH_MAX &&
                 header.page_height >= 1 && header.page_height <= HELP_PAGE_HEIGHT_MAX;
    }
    long page_bytes = usable ? long(header.page_width) * header.page_height : 0;
    long pages = usable ? (size - HELP_HEADER_SIZE) / page_bytes : 0;
    // A file without one whole page, or with an unusable header, is shown as not found.
    hold.page = pages > 0 ? static_cast<uint8_t*>(std::malloc(size_t(page_bytes))) : nullptr;
    uint8_t* buffer = hold.page;
    if (!buffer) {
        if (f) pc_fclose(f);
        hold.file = nullptr;
        help_not_found();
    } else {
        if (page > pages - 1) page = pages - 1;
        if (page < 0) page = 0;
        win_batch(1);
        int16_t id = win_open(help_request.col, help_request.row, int16_t(header.page_width),
                              int16_t(header.page_height), WIN_SINGLE_FRAME, help_request.title,
                              help_request.frame_attr, help_request.text_attr);
        win_cursor_style(CURSOR_HIDDEN);
        win_batch(0);
        for (;;) {
            std::memset(buffer, ' ', size_t(page_bytes));
            if (std::fseek(f, HELP_HEADER_SIZE + page * page_bytes, SEEK_SET) == 0)
                pc_fread(buffer, size_t(page_bytes), f);
            help_draw_page(buffer, int16_t(header.page_width), int16_t(header.page_height));
            int16_t key = win_wait_key();
            if (key == WIN_KEY_ESC) break;
            if (key == WIN_EXT(WIN_SCAN_PGUP)) --page;
            if (key == WIN_EXT(WIN_SCAN_PGDN)) ++page;
            if (page > pages - 1) page = pages - 1;
            if (page < 0) page = 0;
        }
        win_close(id);
    }
    win_state.draw_attr = saved_attr;
    win_state.hot_letters = saved_hot;
    help_busy = 0;
}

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
const MenuTopic MENU_TOPICS[] = {
    {FC_HELP_KEYS, help_keys},         {FC_HELP_FEATURES, help_features},
    {FC_HELP_CALC, help_calculator},   {FC_HELP_DEPRECIATION, help_depreciation},
    {FC_HELP_FORMS, help_forms},       {FC_HELP_FILING, help_filing},
    {FC_HELP_DEPENDENTS, help_dependents}, {FC_HELP_INCOME, help_income},
};

}  // namespace

void help_menu_topic(int16_t code) {
    for (const MenuTopic& t : MENU_TOPICS)
        if (t.code == code) t.show();
}
