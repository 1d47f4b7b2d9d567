// The terminal: the session's shared adapter segment, raw mode on the alternate screen and its
// restoration at every end, the refresh, and reading keys.
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include "platform/pc_internal.h"

PcAdapter* pc_adapter_process(int mode, int colour);
void pc_adapter_init_shared(PcAdapter* a, int mode, int colour);
void pc_test_exit(int status);

static const char ADAPTER_ENV[] = "TAXDESK_ADAPTER";
enum { ESC_WAIT_MS = 25 };

static int initialised = 0;
static int have_terminal = 0;        // this program draws on a terminal
static int owner = 0;                // and owns it: set it up, give it back
static volatile sig_atomic_t restored = 0;
static volatile sig_atomic_t resized = 0;
static int tty_in = -1, tty_out = -1;
static struct termios saved_termios, raw_termios;
static int too_small = 0;

static uint8_t pending[64];          // terminal bytes not yet decoded
static int pending_n = 0;
static long long pending_ms = 0;

static std::string capture;          // test mode: what the refresh sent

// ---- Test capture -------------------------------------------------------------------------
void pc_test_capture_reset() { capture.clear(); }
const char* pc_test_output(size_t* n) {
  if (n) *n = capture.size();
  return capture.data();
}
void pc_test_clear_output() { capture.clear(); }

static long long now_ms() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

static void write_all(int fd, const char* bytes, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, bytes, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes += w;
    n -= static_cast<size_t>(w);
  }
}

void pc_term_write(const char* bytes, size_t n) {
  if (pc_test_mode) capture.append(bytes, n);
  else if (have_terminal) write_all(tty_out, bytes, n);
}

int pc_term_active() { return have_terminal && !pc_test_mode; }

// ---- Restoration at every end ---------------------------------------------------------------
static const char LEAVE[] = "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?1049l";
static const char LEAVE_LINUX[] = "\x1b[0m\x1b[?25h\x1b[?0c";

// Safe in a signal handler: write and tcsetattr only.
static void restore_terminal() {
  if (!owner || restored) return;
  restored = 1;
  if (pc_adapter && pc_adapter->linux_console) {
    write_all(tty_out, LEAVE_LINUX, sizeof LEAVE_LINUX - 1);
    write_all(tty_out, "\x1b[H\x1b[2J", 7);
  } else {
    write_all(tty_out, LEAVE, sizeof LEAVE - 1);
  }
  tcsetattr(tty_in, TCSADRAIN, &saved_termios);
}

static void at_end() {
  pc_printer_flush();
  if (pc_test_mode) return;
  if (have_terminal && !restored) pc_refresh();
  if (!owner) pc_term_child_end();
  restore_terminal();
}

static void on_fatal_signal(int sig) {
  pc_printer_flush();
  restore_terminal();
  signal(sig, SIG_DFL);
  raise(sig);
}

static void on_resize(int) { resized = 1; }

static void install(int sig, void (*handler)(int)) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

// ---- Start -------------------------------------------------------------------------------------
// Copies a capability without its padding marks ($<n>, $<n.n>, then * and / in any order, then
// >): delays for the terminal's driver, never bytes for the terminal. 1 when the rest fits in
// size bytes with its NUL.
static int copy_unpadded(const char* cap, char* out, size_t size) {
  size_t n = 0;
  for (size_t i = 0; cap[i];) {
    if (cap[i] == '$' && cap[i + 1] == '<') {
      size_t k = i + 2, digits = 0;
      while (cap[k] >= '0' && cap[k] <= '9') k++, digits++;
      if (cap[k] == '.') {
        k++;
        while (cap[k] >= '0' && cap[k] <= '9') k++, digits++;
      }
      while (cap[k] == '*' || cap[k] == '/') k++;
      if (digits && cap[k] == '>') {
        i = k + 1;
        continue;
      }
    }
    if (n + 1 >= size) return 0;
    out[n++] = cap[i++];
  }
  out[n] = 0;
  return 1;
}

// The compiled entry of a terminal (legacy 16-bit or extended 32-bit numbers).
int pc_terminfo_read(const char* term, PcTerminfo* info) {
  std::memset(info, 0, sizeof *info);
  if (!term || !*term || term[0] == '.' || std::strchr(term, '/')) return 0;
  std::string dirs;
  if (const char* t = std::getenv("TERMINFO")) dirs += std::string(t) + ":";
  if (const char* h = std::getenv("HOME")) dirs += std::string(h) + "/.terminfo:";
  if (const char* t = std::getenv("TERMINFO_DIRS")) dirs += std::string(t) + ":";
  dirs += "/etc/terminfo:/lib/terminfo:/usr/share/terminfo";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    start = end + 1;
    if (dir.empty()) continue;
    std::string path = dir + "/" + term[0] + "/" + term;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) continue;
    static unsigned char b[32768];
    size_t n = std::fread(b, 1, sizeof b, f);
    std::fclose(f);
    auto le16 = [&](size_t at) { return at + 1 < n ? b[at] | (b[at + 1] << 8) : -1; };
    int magic = le16(0), width = magic == 0x011A ? 2 : magic == 0x021E ? 4 : 0;
    if (!width || n < 12) return 0;
    size_t names = static_cast<size_t>(le16(2)), bools = static_cast<size_t>(le16(4));
    int nums = le16(6), strs = le16(8);
    size_t at = 12 + names + bools;
    if (at % 2) at++;
    const int MAX_COLORS = 13;   // index of max_colors among the numbers
    if (nums > MAX_COLORS && at + (MAX_COLORS + 1) * width <= n) {
      size_t c = at + MAX_COLORS * width;
      long v = width == 2 ? static_cast<int16_t>(le16(c))
                          : static_cast<int32_t>(b[c] | (b[c + 1] << 8) | (b[c + 2] << 16) |
                                                 (static_cast<uint32_t>(b[c + 3]) << 24));
      info->colours = v < 0 ? 0 : static_cast<int>(v);
    }
    size_t offsets = at + static_cast<size_t>(nums > 0 ? nums : 0) * width;
    size_t table = offsets + static_cast<size_t>(strs > 0 ? strs : 0) * 2;
    // A string capability by its index: null when absent or outside the file.
    auto text = [&](int index) -> const char* {
      if (index >= strs) return nullptr;
      int16_t off = static_cast<int16_t>(le16(offsets + 2 * index));
      if (off < 0 || table + off >= n || !std::memchr(b + table + off, 0, n - table - off)) return nullptr;
      return reinterpret_cast<const char*>(b + table + off);
    };
    enum { CUP = 10, SMACS = 25, RMACS = 38, ACSC = 146, ENACS = 155 };
    // The screen is drawn with ANSI sequences: a cup of another form (vt52's) cannot place it.
    const char* cup = text(CUP);
    info->cursor_address = cup != nullptr && cup[0] == '\x1b' && cup[1] == '[';
    const char* on = text(SMACS);
    const char* off = text(RMACS);
    const char* enable = text(ENACS);
    if (!enable) enable = "";
    if (!on || !off || !copy_unpadded(on, info->smacs, sizeof info->smacs) ||
        !copy_unpadded(off, info->rmacs, sizeof info->rmacs) ||
        !copy_unpadded(enable, info->enacs, sizeof info->enacs)) {
      info->smacs[0] = info->rmacs[0] = info->enacs[0] = 0;
    }
    if (const char* pairs = text(ACSC))
      for (; pairs[0] && pairs[1]; pairs += 2)
        if (static_cast<uint8_t>(pairs[0]) < 128) info->acsc[static_cast<uint8_t>(pairs[0])] = pairs[1];
    return 1;
  }
  return 0;
}

const char* pc_terminal_refusal(const char* term) {
  static char line[200];
  PcTerminfo info;
  const char* why = nullptr;
  if (!term) why = "TERM is not set";
  else if (!*term) why = "TERM is empty";
  else if (std::strcmp(term, "dumb") == 0 || (pc_terminfo_read(term, &info) && !info.cursor_address))
    why = "this terminal cannot move the cursor";
  if (!why) return nullptr;
  std::snprintf(line, sizeof line,
                "The screen needs a terminal that can move the cursor, such as xterm, screen, tmux "
                "or the Linux console (TERM=xterm, screen, tmux or linux): %s.",
                why);
  return line;
}

int pc_locale_utf8() {
  const char* now = setlocale(LC_CTYPE, nullptr);
  std::string keep = now ? now : "C";
  int utf8 = 0;
  if (setlocale(LC_CTYPE, "")) {
    const char* set = nl_langinfo(CODESET);
    utf8 = set && (strcasecmp(set, "UTF-8") == 0 || strcasecmp(set, "UTF8") == 0);
  }
  setlocale(LC_CTYPE, keep.c_str());
  return utf8;
}

static int terminal_has_colour(const PcTerminfo* info, int found) {
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour && *no_colour) return 0;
  const char* term = std::getenv("TERM");
  if (!term || !*term) return 0;
  if (found) return info->colours >= 8;
  // no terminfo entry: judge by the name
  std::string t = term;
  static const char* mono[] = {"dumb", "vt52", "vt100", "vt102", "vt220", "vt320", "ansi-mono", nullptr};
  for (int i = 0; mono[i]; i++)
    if (t == mono[i]) return 0;
  if (t.size() > 2 && t.compare(t.size() - 2, 2, "-m") == 0) return 0;
  if (t.find("mono") != std::string::npos) return 0;
  return 1;
}

// The segment a parent left in our environment, or null.
static PcAdapter* attach_inherited() {
  const char* env = std::getenv(ADAPTER_ENV);
  if (!env || !*env) return nullptr;
  char* end = nullptr;
  long fd = std::strtol(env, &end, 10);
  if (*end || fd < 0 || fd > 1 << 20) return nullptr;
  struct stat st;
  if (fstat(static_cast<int>(fd), &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_size != static_cast<off_t>(sizeof(PcAdapter)))
    return nullptr;
  void* p = mmap(nullptr, sizeof(PcAdapter), PROT_READ | PROT_WRITE, MAP_SHARED, static_cast<int>(fd), 0);
  if (p == MAP_FAILED) return nullptr;
  PcAdapter* a = static_cast<PcAdapter*>(p);
  if (a->magic != PC_ADAPTER_MAGIC || a->size != sizeof(PcAdapter)) {
    munmap(p, sizeof(PcAdapter));
    return nullptr;
  }
  return a;
}

static PcAdapter* create_segment(int mode, int colour) {
  int fd = memfd_create("taxdesk-adapter", 0);   // no close-on-exec: the children inherit it
  if (fd >= 0 && ftruncate(fd, sizeof(PcAdapter)) == 0) {
    void* p = mmap(nullptr, sizeof(PcAdapter), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p != MAP_FAILED) {
      PcAdapter* a = static_cast<PcAdapter*>(p);
      pc_adapter_init_shared(a, mode, colour);
      char text[16];
      std::snprintf(text, sizeof text, "%d", fd);
      setenv(ADAPTER_ENV, text, 1);
      return a;
    }
  }
  if (fd >= 0) close(fd);
  unsetenv(ADAPTER_ENV);
  return pc_adapter_process(mode, colour);
}

static int open_terminal() {
  if (isatty(0) && isatty(1)) {
    tty_in = 0;
    tty_out = 1;
    return 1;
  }
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return 0;
  tty_in = tty_out = fd;
  return 1;
}

static void take_terminal(PcAdapter* a) {
  if (tcgetattr(tty_in, &saved_termios) != 0) return;
  raw_termios = saved_termios;
  raw_termios.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw_termios.c_oflag &= ~OPOST;
  raw_termios.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw_termios.c_cflag &= ~(CSIZE | PARENB);
  raw_termios.c_cflag |= CS8;
  raw_termios.c_cc[VMIN] = 1;
  raw_termios.c_cc[VTIME] = 0;
  owner = 1;
  a->owner_pid = getpid();
  static const int fatal[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, 0};
  for (int i = 0; fatal[i]; i++) install(fatal[i], on_fatal_signal);
  tcsetattr(tty_in, TCSADRAIN, &raw_termios);
  if (!a->linux_console) write_all(tty_out, "\x1b[?1049h", 8);
  a->shown_valid = 0;
  a->term_cursor = -1;
}

void pc_require_terminal() {
  if (const char* refusal = pc_terminal_refusal(std::getenv("TERM"))) {
    std::fprintf(stderr, "%s\n", refusal);
    std::exit(1);
  }
}

void pc_init(int with_screen) {
  if (pc_test_mode || initialised) return;
  initialised = 1;
  // before anything is touched: the terminal, the working folder
  if (with_screen) pc_require_terminal();
  const char* term = std::getenv("TERM");
  // A write beyond the file-size limit fails with EFBIG, and one to a pipe whose reader has gone
  // with EPIPE, like any other failed write.
  install(SIGXFSZ, SIG_IGN);
  install(SIGPIPE, SIG_IGN);
  PcTerminfo info;
  int found = pc_terminfo_read(term, &info);
  int colour = terminal_has_colour(&info, found);
  if (with_screen && !pc_locale_utf8()) {
    pc_charset.ascii = 1;
    std::memcpy(pc_charset.smacs, info.smacs, sizeof info.smacs);
    std::memcpy(pc_charset.rmacs, info.rmacs, sizeof info.rmacs);
    std::memcpy(pc_charset.enacs, info.enacs, sizeof info.enacs);
    std::memcpy(pc_charset.acsc, info.acsc, sizeof info.acsc);
  }
  PcAdapter* a = attach_inherited();
  if (!a) a = create_segment(colour ? 3 : 7, colour);
  pc_adapter = a;
  std::atexit(at_end);
  if (!with_screen) return;
  if (!open_terminal()) {
    std::fprintf(stderr, "This program needs a terminal of at least 80 columns and 25 lines.\n");
    std::exit(1);
  }
  have_terminal = 1;
  install(SIGWINCH, on_resize);
  resized = 1;   // look at the size before the first refresh
  if (a->owner_pid == 0 || (a->owner_pid != getpid() && kill(a->owner_pid, 0) != 0 && errno == ESRCH)) {
    a->linux_console = term && std::strcmp(term, "linux") == 0;
    take_terminal(a);
  }
}

[[noreturn]] void pc_exit(int status) {
  if (pc_test_mode) pc_test_exit(status);
  std::exit(status);
}

// ---- Refresh ------------------------------------------------------------------------------------
static int size_checked = 0;

static void check_size(PcAdapter* a) {
  resized = 0;
  struct winsize ws;
  int small = 0;
  if (ioctl(tty_out, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
    small = ws.ws_col < PC_COLS || ws.ws_row < PC_ROWS;
  if (size_checked || small) {   // a resize repaints in full
    a->shown_valid = 0;
    a->term_cursor = -1;
  }
  size_checked = 1;
  if (small) {
    char msg[256];
    int n = std::snprintf(msg, sizeof msg,
                          "\x1b[0m\x1b[H\x1b[2J\x1b[?25h"
                          "The terminal is %d columns by %d lines.\r\n"
                          "This program needs at least 80 columns and 25 lines.\r\n"
                          "Enlarge it to 80 x 25 to go on, or press Ctrl-C to quit.\r\n",
                          ws.ws_col, ws.ws_row);
    write_all(tty_out, msg, static_cast<size_t>(n));
  }
  too_small = small;
}

void pc_refresh() {
  PcAdapter* a = pc_adapter_get();
  if (!pc_test_mode) {
    if (!have_terminal) return;
    if (resized) check_size(a);
    if (too_small) return;
  }
  static char out[PC_RENDER_MAX + 64];
  size_t n = 0;
  for (; a->bells > 0 && n < 16; a->bells--) out[n++] = 0x07;
  a->bells = 0;
  n += pc_render(a, out + n);
  if (n) pc_term_write(out, n);
}

// ---- Keys -------------------------------------------------------------------------------------
static void decode_pending(int timed_out) {
  while (pending_n > 0) {
    uint8_t key[2];
    int key_len = 0;
    int used = pc_decode_key(pending, pending_n, timed_out, key, &key_len);
    if (used == 0) break;
    // while the terminal is too small nothing can be seen: keys are dropped, but Ctrl-Break
    if (key_len && (!too_small || (key_len == 1 && key[0] == 0x03))) pc_queue_push(key, key_len);
    std::memmove(pending, pending + used, static_cast<size_t>(pending_n - used));
    pending_n -= used;
  }
}

int pc_term_pump(int wait_ms) {
  PcAdapter* a = pc_adapter_get();
  long long start = now_ms();
  int got = 0;
  for (;;) {
    decode_pending(0);
    if (pending_n > 0 && now_ms() - pending_ms >= ESC_WAIT_MS) decode_pending(1);
    int have = a->key_head != a->key_tail;
    if (have && wait_ms < 0) return 1;
    long long now = now_ms();
    long long timeout = wait_ms < 0 ? -1 : wait_ms - (now - start);
    if (wait_ms >= 0 && timeout < 0) timeout = 0;
    if (pending_n > 0) {
      long long rest = ESC_WAIT_MS - (now - pending_ms);
      if (rest < 0) rest = 0;
      if (timeout < 0 || rest < timeout) timeout = rest;
    }
    struct pollfd p = {tty_in, POLLIN, 0};
    int r = poll(&p, 1, static_cast<int>(timeout));
    if (r < 0) {
      if (errno != EINTR) return got;
      if (resized && wait_ms < 0) pc_refresh();
      continue;
    }
    if (r == 0) {
      if (wait_ms >= 0 && (pending_n == 0 || now_ms() - start >= wait_ms)) return got;
      continue;
    }
    if (pending_n >= static_cast<int>(sizeof pending)) decode_pending(1);
    ssize_t n = read(tty_in, pending + pending_n, sizeof pending - static_cast<size_t>(pending_n));
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) pc_exit(1);   // the terminal is gone
    pending_n += static_cast<int>(n);
    pending_ms = now_ms();
    got = 1;
  }
}

// Before a child starts: keys typed so far go into the shared queue for it.
void pc_term_before_child() {
  if (!pc_term_active() && !pc_test_mode) return;
  if (pc_term_active()) {
    pc_term_pump(0);
    decode_pending(1);
  }
  pc_refresh();
  pc_adapter_get()->child_ended = 0;
}

void pc_term_child_end() {
  if (pc_adapter) pc_adapter->child_ended = 1;
}

void pc_term_after_child() {
  if (!pc_term_active() && !pc_test_mode) return;
  PcAdapter* a = pc_adapter_get();
  if (owner && pc_term_active()) tcsetattr(tty_in, TCSADRAIN, &raw_termios);
  // The segment's copy is what the terminal shows, the child's last refresh included, unless the
  // child was ended before its end (a signal, in the middle of a refresh perhaps).
  if (!a->child_ended) {
    a->shown_valid = 0;
    a->term_cursor = -1;
    a->term_style = -1;
  }
  pc_refresh();
}
