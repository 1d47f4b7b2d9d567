// DOS file services: 8.3 names in the current directory, found without regard to case; find
// first and next; free space; program execution.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/pc_internal.h"

// Offers DOS style file calls on the current directory, most of them answering with DOS error
// numbers. A name first passes the 8.3 check, then pc_resolve_name finds its spelling on the disk,
// and the system call works on that. Find first and find next walk one sorted snapshot, numbered
// so that a search notices when another has replaced it. Counters set by the tests make chosen
// create, write and rename calls fail. The folder lock is an open descriptor that programs started
// by pc_dos_exec inherit.
extern char** environ;

// ---- Names ------------------------------------------------------------------------------------
static_assert(PC_NAME_MARKS[PC_NAME_MARKS_TYPED] == '`');  // the one mark not typed

int pc_name_char(unsigned char c, int typed) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return 1;
  size_t marks = typed ? PC_NAME_MARKS_TYPED : sizeof PC_NAME_MARKS - 1;
  return c && std::memchr(PC_NAME_MARKS, c, marks) ? 1 : 0;
}

// 1 when text is name.ext with base 1-8 and ext 1-3 (or no dot); wildcards allowed when asked.
static int valid_83(const char* text, int wildcards) {
  if (!text) return 0;
  int base = 0, ext = -1;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
    if (*p == '.') {
      if (ext >= 0 || base == 0) return 0;
      ext = 0;
      continue;
    }
    if (!pc_name_char(*p, 0) && !(wildcards && (*p == '*' || *p == '?'))) return 0;
    if (ext < 0) {
      if (++base > 8) return 0;
    } else if (++ext > 3) {
      return 0;
    }
  }
  return base > 0 && ext != 0;
}

int pc_valid_dos_name(const char* name) { return valid_83(name, 0); }

// Every sync to disk and every reading of the whole folder goes through these.
static int sync_fd(int fd) {
  pc_test_count_sync();
  return fsync(fd);
}

static DIR* open_folder() {
  pc_test_count_folder_read();
  return opendir(".");
}

// ---- Batches of lookups ---------------------------------------------------------------------
// The listing of the open batch: every name in the folder, by its letters in capitals.
static int batch_depth = 0;
static bool listing_taken = false;
static std::unordered_map<std::string, std::vector<std::string>> listing;

static std::string capitals(const char* name) {
  std::string key = name;
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

static void listing_take() {
  listing.clear();
  listing_taken = true;
  DIR* d = open_folder();
  if (!d) return;
  while (struct dirent* e = readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
      listing[capitals(e->d_name)].push_back(e->d_name);
  closedir(d);
}

static void listing_drop() {
  listing.clear();
  listing_taken = false;
}

// This layer's own changes to the folder, in the listing when one is taken.
static void listing_add(const char* name) {
  if (!listing_taken) return;
  std::vector<std::string>& names = listing[capitals(name)];
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

static void listing_remove(const char* name) {
  if (!listing_taken) return;
  auto it = listing.find(capitals(name));
  if (it == listing.end()) return;
  std::vector<std::string>& names = it->second;
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
  if (names.empty()) listing.erase(it);
}

void pc_folder_batch_begin() { batch_depth++; }

void pc_folder_batch_end() {
  if (batch_depth > 0 && --batch_depth == 0) listing_drop();
}

int pc_resolve_name(const char* name, char out[13]) {
  if (!pc_valid_dos_name(name)) return 0;
  std::snprintf(out, 13, "%s", name);
  struct stat st;
  if (lstat(name, &st) == 0) return 1;
  std::string best;
  if (batch_depth > 0) {
    if (!listing_taken) listing_take();
    auto it = listing.find(capitals(name));
    if (it != listing.end())
      for (const std::string& n : it->second)
        if (best.empty() || best > n) best = n;
  } else {
    DIR* d = open_folder();
    if (!d) return 1;
    while (struct dirent* e = readdir(d)) {
      if (std::strlen(e->d_name) <= 12 && strcasecmp(e->d_name, name) == 0 &&
          (best.empty() || best > e->d_name))
        best = e->d_name;
    }
    closedir(d);
  }
  if (!best.empty()) std::snprintf(out, 13, "%s", best.c_str());
  return 1;
}

static int dos_error(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return 2;
    case ENAMETOOLONG:
    case EINVAL: return 3;
    default: return 5;
  }
}

// ---- Streams -----------------------------------------------------------------------------------
// Opened so that the open cannot wait (a FIFO, a device): anything that is not a regular file is
// refused before a byte moves; a file opened for writing is emptied only once it is known to be one.
FILE* pc_fopen(const char* name, const char* mode) {
  char real[13];
  if (!mode || !pc_resolve_name(name, real)) {
    errno = EINVAL;
    return nullptr;
  }
  int plus = std::strchr(mode, '+') != nullptr;
  int flags, truncate = 0;
  char m[4] = {0, 0, 0, 0};
  if (mode[0] == 'r') {
    flags = plus ? O_RDWR : O_RDONLY;
  } else if (mode[0] == 'w' || mode[0] == 'a') {
    flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT;
    if (mode[0] == 'a')
      flags |= O_APPEND;
    else
      truncate = 1;
    if (std::strchr(mode, 'x')) flags |= O_EXCL;
    if (pc_test_create_fails()) {
      errno = EIO;
      return nullptr;
    }
  } else {
    errno = EINVAL;
    return nullptr;
  }
  m[0] = mode[0];
  m[1] = 'b';
  if (plus) m[2] = '+';
  int fd = open(real, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  if (flags & O_CREAT) listing_add(real);
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EISDIR;
    return nullptr;
  }
  int fl = fcntl(fd, F_GETFL);
  if (fl >= 0) fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  if (truncate && st.st_size != 0 && ftruncate(fd, 0) != 0) {
    int why = errno;
    close(fd);
    errno = why;
    return nullptr;
  }
  FILE* f = fdopen(fd, m);
  if (!f) {
    int why = errno;
    close(fd);
    errno = why;
  }
  return f;
}

size_t pc_fread(void* buffer, size_t n, FILE* f) {
  if (!f || !buffer) return 0;
  return std::fread(buffer, 1, n, f);
}

size_t pc_fwrite(const void* buffer, size_t n, FILE* f) {
  if (!f || !buffer) return 0;
  if (pc_test_write_fails()) {
    errno = ENOSPC;
    return 0;
  }
  return std::fwrite(buffer, 1, n, f);
}

int pc_fclose(FILE* f) {
  if (!f) return -1;
  // Buffered bytes may be written only now, so a full disk can show up first in this result.
  return std::fclose(f) == 0 ? 0 : -1;
}

int pc_fflush_durable(FILE* f) {
  if (!f || std::fflush(f) != 0 || sync_fd(fileno(f)) != 0) return -1;
  return 0;
}

int pc_sync_folder() {
  int dir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return -1;
  int rc = sync_fd(dir);
  close(dir);
  return rc == 0 ? 0 : -1;
}

// ---- Temporary files ----------------------------------------------------------------------------
static const char UNIQUE_CHARS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

static int unique_char(char c) { return c && std::strchr(UNIQUE_CHARS, c) != nullptr; }

int pc_temporary_name(const char* name) {
  if (!name || name[0] != '.') return 0;
  const char* dot = std::strrchr(name, '.');
  if (dot == name || std::strlen(dot + 1) != PC_TEMP_UNIQUE) return 0;
  for (const char* p = dot + 1; *p; p++)
    if (!unique_char(*p)) return 0;
  char written_for[13];
  size_t n = static_cast<size_t>(dot - name - 1);
  if (n == 0 || n >= sizeof written_for) return 0;
  std::memcpy(written_for, name + 1, n);
  written_for[n] = 0;
  return pc_valid_dos_name(written_for);
}

// The unique parts: a sequence of its own in each program, from the clock and the process.
static uint64_t next_unique() {
  static uint64_t state = 0;
  if (state == 0) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    state = (static_cast<uint64_t>(now.tv_sec) << 30) ^ static_cast<uint64_t>(now.tv_nsec) ^
            (static_cast<uint64_t>(getpid()) << 40);
  }
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);  // splitmix64
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

FILE* pc_create_temporary(const char* name, char temp[PC_TEMP_NAME_SIZE]) {
  temp[0] = 0;
  if (!pc_valid_dos_name(name)) {
    errno = EINVAL;
    return nullptr;
  }
  if (pc_test_create_fails()) {
    errno = EIO;
    return nullptr;
  }
  for (int tries = 0; tries < 100; tries++) {
    char unique[PC_TEMP_UNIQUE + 1];
    uint64_t r = next_unique();
    for (int i = 0; i < PC_TEMP_UNIQUE; i++, r /= sizeof UNIQUE_CHARS - 1)
      unique[i] = UNIQUE_CHARS[r % (sizeof UNIQUE_CHARS - 1)];
    unique[PC_TEMP_UNIQUE] = 0;
    std::snprintf(temp, PC_TEMP_NAME_SIZE, ".%s.%s", name, unique);
    int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    FILE* f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!f) {
      int why = errno;
      if (fd >= 0) {
        close(fd);
        unlink(temp);
      }
      temp[0] = 0;
      errno = why;
      return nullptr;
    }
    listing_add(temp);
    return f;
  }
  temp[0] = 0;
  errno = EEXIST;
  return nullptr;
}

int pc_delete_temporary(const char* temp) {
  if (!pc_temporary_name(temp)) return 3;
  if (unlink(temp) != 0) return dos_error(errno);
  listing_remove(temp);
  return 0;
}

void pc_delete_temporaries() {
  pc_folder_batch_begin();
  if (!listing_taken) listing_take();
  std::vector<std::string> found;
  for (const auto& [key, names] : listing)
    for (const std::string& n : names)
      if (pc_temporary_name(n.c_str())) found.push_back(n);
  for (const std::string& n : found) {
    struct stat st;
    if (lstat(n.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) pc_delete_temporary(n.c_str());
  }
  pc_folder_batch_end();
}

// ---- Rename, delete, exists, size -----------------------------------------------------------
int pc_dos_rename(const char* old_name, const char* new_name) {
  char from[13], existing[13];
  struct stat st;
  if (!pc_resolve_name(old_name, from)) return 3;
  if (lstat(from, &st) != 0) return 2;
  if (!pc_valid_dos_name(new_name)) return 3;
  if (pc_test_rename_fails()) return 5;
  pc_resolve_name(new_name, existing);
  if (lstat(existing, &st) == 0) return 5;  // never replaces, in any case of letters
  int rc = renameat2(AT_FDCWD, from, AT_FDCWD, new_name, RENAME_NOREPLACE) == 0 ? 0 : errno;
  // a file system without RENAME_NOREPLACE: link fails when the name exists
  if (rc == EINVAL || rc == ENOSYS) {
    rc = link(from, new_name) == 0 ? 0 : errno;
    if (rc == 0) unlink(from);
  }
  if (rc != 0) return dos_error(rc);
  listing_remove(from);
  listing_add(new_name);
  return 0;
}

int pc_replace_file(const char* from_name, const char* to_name) {
  char from[PC_TEMP_NAME_SIZE], to[13];
  struct stat st;
  if (pc_temporary_name(from_name))
    std::snprintf(from, sizeof from, "%s", from_name);
  else if (!pc_resolve_name(from_name, from))
    return 3;
  if (!pc_resolve_name(to_name, to)) return 3;
  if (lstat(from, &st) != 0) return 2;
  if (!S_ISREG(st.st_mode)) return 5;
  if (lstat(to, &st) == 0 && !S_ISREG(st.st_mode)) return 5;
  if (pc_test_rename_fails()) return 5;
  // One step: the folder holds either the old file or the new one under the name, never neither.
  if (rename(from, to) != 0) return dos_error(errno);
  listing_remove(from);
  listing_add(to);
  return 0;
}

int pc_dos_delete(const char* name) {
  char real[13];
  struct stat st;
  if (!pc_resolve_name(name, real)) return 3;
  if (lstat(real, &st) != 0) return 2;
  if (S_ISDIR(st.st_mode)) return 5;
  if (unlink(real) != 0) return dos_error(errno);
  listing_remove(real);
  return 0;
}

int pc_file_exists(const char* name) {
  char real[13];
  if (!pc_resolve_name(name, real)) return 0;
  // Opening instead of asking for the status makes a file this user cannot read count as absent.
  // O_NONBLOCK keeps the open from hanging on a named pipe that has no writer.
  int fd = open(real, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return 0;
  struct stat st;
  int ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  close(fd);
  return ok;
}

// Gives -1 for a bad name, a missing file or anything but a regular file; a link is followed to
// its target.
long pc_file_size(const char* name) {
  char real[13];
  struct stat st;
  if (!pc_resolve_name(name, real) || stat(real, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long>(st.st_size);
}

// ---- Find first / find next ---------------------------------------------------------------------
// A name or pattern as the 11 characters of a directory entry, upper case; '*' fills its field
// with '?'.
static void fcb_form(const char* text, char out[11]) {
  std::memset(out, ' ', 11);
  int pos = 0, end = 8;
  for (const char* p = text; *p; p++) {
    if (*p == '.') {
      pos = 8;
      end = 11;
      continue;
    }
    if (*p == '*') {
      while (pos < end) out[pos++] = '?';
      continue;
    }
    if (pos < end) out[pos++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  }
}

// A '?' also matches the padding blank, so "A?.TXT" finds A.TXT and "*.*" finds names without an
// extension. "*" alone leaves the extension blank and finds only those.
static int matches(const char* pattern11, const char* name) {
  char n[11];
  fcb_form(name, n);
  for (int i = 0; i < 11; i++)
    if (pattern11[i] != '?' && pattern11[i] != n[i]) return 0;
  return 1;
}

static std::string upper(const std::string& s) {
  std::string u = s;
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

struct Found {
  std::string key;  // the name in upper case, the sort key
  std::string name;
  uint32_t size;
};

// The one snapshot of the last find first.
static std::vector<Found> snapshot;
// Goes up with every collect; a PcFindData holding a different number belongs to a snapshot that
// is gone.
static uint32_t snapshot_search = 0;

static void collect(const char* pattern) {
  snapshot.clear();
  snapshot_search++;
  char p[11];
  fcb_form(pattern, p);
  DIR* d = open_folder();
  if (!d) return;
  while (struct dirent* e = readdir(d)) {
    if (!pc_valid_dos_name(e->d_name) || !matches(p, e->d_name)) continue;
    struct stat st;
    if (stat(e->d_name, &st) != 0 || !S_ISREG(st.st_mode)) continue;
    uint32_t size = st.st_size > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<uint32_t>(st.st_size);
    snapshot.push_back({upper(e->d_name), e->d_name, size});
  }
  closedir(d);
  std::sort(snapshot.begin(), snapshot.end(), [](const Found& a, const Found& b) {
    return a.key != b.key ? a.key < b.key : a.name < b.name;
  });
}

// An index past the end gives 18, no more files, and leaves found unchanged.
static int find_at(PcFindData* found, int index) {
  if (index < 0 || index >= static_cast<int>(snapshot.size())) return 18;
  std::snprintf(found->name, sizeof found->name, "%s", snapshot[index].name.c_str());
  found->size = snapshot[index].size;
  found->index = index;
  found->search = snapshot_search;
  return 0;
}

int pc_dos_find_first(const char* pattern, int, PcFindData* found) {
  if (!found) return 18;
  if (!valid_83(pattern, 1)) return 3;
  std::snprintf(found->pattern, sizeof found->pattern, "%s", pattern);
  found->index = -1;
  collect(pattern);
  return find_at(found, 0);
}

int pc_dos_find_next(PcFindData* found) {
  if (!found || !valid_83(found->pattern, 1)) return 18;
  if (found->search != snapshot_search) {
    // another search ran since: a fresh snapshot, walked on after the name found last
    char last[13];
    std::snprintf(last, sizeof last, "%s", found->index >= 0 ? found->name : "");
    collect(found->pattern);
    std::string key = upper(last);
    int next = 0;
    while (last[0] && next < static_cast<int>(snapshot.size()) &&
           (snapshot[next].key < key || (snapshot[next].key == key && snapshot[next].name <= last)))
      next++;
    return find_at(found, next);
  }
  return find_at(found, found->index + 1);
}

int16_t pc_dos_current_drive() { return 2; }  // C:

// ---- Free space ------------------------------------------------------------------------------
long long pc_disk_free_bytes() {
  long long forced = pc_test_disk_free();
  if (forced >= 0) return forced;
  struct statvfs v;
  if (statvfs(".", &v) != 0) return -1;
  return static_cast<long long>(v.f_bavail) * static_cast<long long>(v.f_frsize);
}

int pc_dos_disk_free(uint16_t* sectors_per_cluster, uint16_t* clusters,
                     uint16_t* bytes_per_sector) {
  long long bytes = pc_disk_free_bytes();
  int rc = 0;
  if (bytes < 0) {
    bytes = 0;
    rc = 15;  // invalid drive
  }
  // 512-byte sectors, up to 64 to a cluster, at most 65535 clusters: the product stays below 2^31
  long long spc = 1, count = bytes / 512;
  while (count > 65535 && spc < 64) {
    spc *= 2;
    count = bytes / (512 * spc);
  }
  if (count > 65535) count = 65535;
  if (sectors_per_cluster) *sectors_per_cluster = static_cast<uint16_t>(spc);
  if (clusters) *clusters = static_cast<uint16_t>(count);
  if (bytes_per_sector) *bytes_per_sector = 512;
  return rc;
}

// ---- The folder lock ------------------------------------------------------------------------
// The lock is on the working folder itself, which nobody can delete or replace while a program
// runs in it: no file of its own that could be taken away. Not closed on exec: the child programs
// hold the lock with their parent, so it lasts until the last of them ends.
int pc_lock_folder() {
  int fd = open(".", O_RDONLY | O_DIRECTORY);
  int rc = -1;
  if (fd >= 0) {
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) return 1;  // held until the process (and its children) end
  }
  int why = errno;
  if (fd >= 0) close(fd);
  char folder[4096];
  if (!getcwd(folder, sizeof folder)) std::snprintf(folder, sizeof folder, ".");
  if (fd >= 0 && why == EWOULDBLOCK)
    std::fprintf(stderr, "The folder %s is in use by another taxdesk.\n", folder);
  else
    std::fprintf(stderr, "The folder %s cannot be locked for taxdesk (%s).\n", folder,
                 std::strerror(why));
  return 0;
}

// ---- Program execution -----------------------------------------------------------------------
// A child program finds its parent's pid here.
static const char PARENT_ENV[] = "TAXDESK_PARENT";

void pc_end_with_parent() {
  const char* env = std::getenv(PARENT_ENV);
  if (!env || !*env) return;
  char* end = nullptr;
  long parent = std::strtol(env, &end, 10);
  if (*end || parent <= 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that died before the kernel was asked: this program already has another one.
  if (getppid() != static_cast<pid_t>(parent)) _exit(1);
}

int pc_dos_exec(const char* name) {
  char real[13];
  struct stat st;
  if (!pc_resolve_name(name, real) || stat(real, &st) != 0 || !S_ISREG(st.st_mode)) return 2;
  char path[16];
  std::snprintf(path, sizeof path, "./%s", real);
  pc_printer_flush();
  std::fflush(nullptr);
  pc_term_before_child();
  char* argv[] = {path, nullptr};
  pid_t pid;
  posix_spawnattr_t
      attr;  // the child gets the default signal actions (this program ignores SIGPIPE)
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  // The parent's environment, with this program named as the child's parent.
  char parent[32];
  std::snprintf(parent, sizeof parent, "%s=%ld", PARENT_ENV, static_cast<long>(getpid()));
  std::vector<char*> env;
  for (char** e = environ; *e; e++)
    if (std::strncmp(*e, PARENT_ENV, sizeof PARENT_ENV - 1) != 0 ||
        (*e)[sizeof PARENT_ENV - 1] != '=')
      env.push_back(*e);
  env.push_back(parent);
  env.push_back(nullptr);
  int rc = posix_spawn(&pid, path, nullptr, &attr, argv, env.data());
  posix_spawnattr_destroy(&attr);
  if (rc == 0) {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    listing_drop();  // the child may have changed the folder
  }
  pc_term_after_child();
  if (rc == 0) return 0;
  switch (rc) {
    case ENOENT: return 2;
    case ENOMEM: return 8;
    case ENOEXEC: return 11;
    default: return 5;
  }
}
