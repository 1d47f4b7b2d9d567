// BIOS printer 0: the spool file lpt1.prn in the current directory, appended to byte for byte.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/pc_internal.h"

static int spool_fd = -1;
static int spool_error = 0;  // errno of the last failed open or write, 0 none
static uint8_t buffer[4096];
static size_t buffered = 0;

static int open_spool() {
  if (spool_fd >= 0) return 1;
  char real[13];
  pc_resolve_name("lpt1.prn", real);
  // Never waits at the open: a FIFO without a reader, or a device that is not there, is a printer
  // that is not ready. A symlink is followed (it may point at a printer device).
  spool_fd = open(real, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (spool_fd < 0) {
    spool_error = errno ? errno : EIO;
    return 0;
  }
  // A FIFO stays non-blocking: a reader that stops reading makes a printer that is not ready
  // (EAGAIN), never a wait. A file or a device waits for its writes as a printer would.
  struct stat st;
  int flags = fcntl(spool_fd, F_GETFL);
  if (flags >= 0 && (fstat(spool_fd, &st) != 0 || !S_ISFIFO(st.st_mode)))
    fcntl(spool_fd, F_SETFL, flags & ~O_NONBLOCK);
  return 1;
}

// Safe in a signal handler: write only.
void pc_printer_flush() {
  if (buffered == 0) return;
  if (!open_spool()) {
    buffered = 0;
    return;
  }
  size_t done = 0;
  while (done < buffered) {
    ssize_t w = write(spool_fd, buffer + done, buffered - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      spool_error = w < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(w);
  }
  if (done == buffered) spool_error = 0;
  buffered = 0;
}

void pc_printer_reset() {
  buffered = 0;
  if (spool_fd >= 0) close(spool_fd);
  spool_fd = -1;
  spool_error = 0;
}

static uint8_t error_status() {
  if (spool_error == ENOSPC || spool_error == EDQUOT) return PC_LPT_PAPER_OUT;
  return PC_LPT_IO_ERROR;
}

static bool refusing(int status) { return (status & (PC_LPT_IO_ERROR | PC_LPT_PAPER_OUT)) != 0; }

// A byte the printer refuses (it answers not ready, its spool cannot be opened, or a write of this
// print failed) is dropped, never held for a later write.
uint8_t pc_bios_printer_write(uint8_t c) {
  int forced_status = pc_test_printer_status();
  if (forced_status >= 0 && refusing(forced_status)) return static_cast<uint8_t>(forced_status);
  if (!open_spool())
    return forced_status >= 0 ? static_cast<uint8_t>(forced_status) : uint8_t{PC_LPT_IO_ERROR};
  if (spool_error) return error_status();
  buffer[buffered++] = c;
  if (buffered == sizeof buffer) pc_printer_flush();
  if (forced_status >= 0) return static_cast<uint8_t>(forced_status);
  return spool_error ? error_status() : uint8_t{PC_LPT_READY};
}

// The spool is opened again, so that the status is that of the spool file as it is now, not of
// one opened before (another program may have printed, or the file may have been replaced). A
// write that failed since the last status is reported once.
uint8_t pc_bios_printer_status() {
  int forced_status = pc_test_printer_status();
  if (forced_status >= 0) return static_cast<uint8_t>(forced_status);
  pc_printer_flush();
  uint8_t failed = spool_error ? error_status() : uint8_t{0};
  if (spool_fd >= 0) close(spool_fd);
  spool_fd = -1;
  spool_error = 0;
  if (!open_spool()) {
    spool_error = 0;  // reported now, not again at the next status
    return PC_LPT_IO_ERROR;
  }
  if (failed) return failed;
  if (pc_disk_free_bytes() == 0) return PC_LPT_PAPER_OUT;
  return PC_LPT_READY;
}

// What an earlier print left in the buffer goes to its spool first; a failure of it belongs to
// that print and is not told to this one.
uint8_t pc_bios_printer_init() {
  pc_printer_flush();
  spool_error = 0;
  return pc_bios_printer_status();
}
