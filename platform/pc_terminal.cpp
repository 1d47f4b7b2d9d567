// The terminal: raw mode on the alternate screen and its restoration at every end (signals
// included), the size check, the refresh, and reading keys.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include "platform/pc_internal.h"
#include "platform/pc_keys.h"

// How long an unfinished sequence may wait for its next byte. After that a lone Esc is taken as
// the Esc key.
enum { ESC_WAIT_MS = 25 };

static int initialised = 0;
static int have_terminal = 0;  // this program draws on a terminal
static int owner = 0;          // and owns it: set it up, give it back
static volatile sig_atomic_t restored = 0;
static volatile sig_atomic_t resized = 0;
static int tty_in = -1, tty_out = -1;
static struct termios saved_termios, raw_termios;
static int too_small = 0;

static uint8_t pending[64];  // terminal bytes not yet decoded
static int pending_n = 0;
// When the last bytes arrived, on the clock of now_ms.
static long long pending_ms = 0;

static long long now_ms() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Goes on after a partial write or EINTR. On any other error the rest is dropped without a report,
// since a failing terminal leaves nowhere to show one.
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
  if (pc_test_mode)
    pc_test_capture(bytes, n);
  else if (have_terminal)
    write_all(tty_out, bytes, n);
}

int pc_term_active() { return have_terminal && !pc_test_mode; }

// ---- Restoration at every end ---------------------------------------------------------------
static char leave[4 * PC_CAP_SEQ];  // what gives the terminal back, made when it is taken
static size_t leave_n = 0;

// Safe in a signal handler: write and tcsetattr only.
static void restore_terminal() {
  if (!owner || restored) return;
  restored = 1;
  write_all(tty_out, leave, leave_n);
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
  // With the default action back, the raised signal ends the process as soon as the handler
  // returns, so a parent sees the real cause of death. There is no refresh here, unlike at_end.
  signal(sig, SIG_DFL);
  raise(sig);
}

static void on_resize(int) { resized = 1; }

static void install(int sig, void (*handler)(int)) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  // sa_flags stays 0: a signal is blocked while its own handler runs, and interrupted calls come
  // back with EINTR, which the loops around write, poll and read expect.
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

// ---- Start -------------------------------------------------------------------------------------
static int open_terminal() {
  // Both must be terminals. With either one redirected, keys and screen go through /dev/tty.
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
  const PcTermcaps& t = pc_termcaps;
  int n = std::snprintf(leave, sizeof leave, "\x1b[0m%s%s%s", t.seq[PC_CAP_CNORM], t.seq[PC_CAP_SE],
                        t.seq[PC_CAP_RMCUP]);
  leave_n = n > 0 ? std::min(static_cast<size_t>(n), sizeof leave - 1) : 0;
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
  static const int fatal[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                              SIGBUS,  SIGFPE, SIGILL, SIGABRT, 0};
  for (int i = 0; fatal[i]; i++) install(fatal[i], on_fatal_signal);
  tcsetattr(tty_in, TCSADRAIN, &raw_termios);
  write_all(tty_out, t.seq[PC_CAP_SMCUP], std::strlen(t.seq[PC_CAP_SMCUP]));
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
  int found = pc_terminfo_read(term, &pc_termcaps);
  pc_termcaps.ascii = with_screen && !pc_locale_utf8();
  int colour = pc_terminal_has_colour(&pc_termcaps, found);
  PcAdapter* a = pc_segment_open(colour ? 3 : 7, colour);
  pc_adapter = a;
  std::atexit(at_end);
  if (!with_screen) return;
  if (!open_terminal()) {
    std::fprintf(stderr, "This program needs a terminal of at least 80 columns and 25 lines.\n");
    std::exit(1);
  }
  have_terminal = 1;
  install(SIGWINCH, on_resize);
  resized = 1;  // look at the size before the first refresh
  if (a->owner_pid == 0 ||
      (a->owner_pid != getpid() && kill(a->owner_pid, 0) != 0 && errno == ESRCH)) {
    take_terminal(a);
  }
}

[[noreturn]] void pc_exit(int status) {
  if (pc_test_mode) pc_test_exit(status);
  // Runs at_end, which flushes the printer and restores the terminal.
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
  if (size_checked || small) {  // a resize repaints in full
    a->shown_valid = 0;
    a->term_cursor = -1;
  }
  size_checked = 1;
  if (small) {
    char msg[256];
    int n = std::snprintf(msg, sizeof msg,
                          "\x1b[0m\x1b[H\x1b[2J%s"
                          "The terminal is %d columns by %d lines.\r\n"
                          "This program needs at least 80 columns and 25 lines.\r\n"
                          "Enlarge it to 80 x 25 to go on, or press Ctrl-C to quit.\r\n",
                          pc_termcaps.seq[PC_CAP_CNORM], ws.ws_col, ws.ws_row);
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
  // At most 16 bells go out with one refresh and the rest are dropped. The 64 bytes beyond
  // PC_RENDER_MAX hold them.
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
    if (key_len && (!too_small || (key_len == 1 && key[0] == KEY_CTRL_C)))
      pc_queue_push(key, key_len);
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
    if (n <= 0) pc_exit(1);  // the terminal is gone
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
