// DOS file services: names, case-blind lookup, rename and delete, find first/next, free space,
// program execution, and the fault hooks. Each test works in its own scratch folder.
#include <gtest/gtest.h>
#include <cerrno>
#include <algorithm>
#include <string>
#include <vector>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/pc.h"
#include "tests/support/harness.h"

namespace {

struct Files : ::testing::Test {
  void SetUp() override { tst_reset(); }
  TstScratch scratch;
};

std::vector<std::string> find_all(const char* pattern) {
  std::vector<std::string> names;
  PcFindData f;
  for (int rc = pc_dos_find_first(pattern, 0, &f); rc == 0; rc = pc_dos_find_next(&f))
    names.push_back(f.name);
  return names;
}

bool on_disk(const char* name) {
  struct stat st;
  return lstat(name, &st) == 0;
}

}  // namespace

TEST(DosNames, ValidAndInvalid) {
  struct {
    const char* name;
    int valid;
  } cases[] = {{"A", 1},
               {"SMITH.X92", 1},
               {"new.x92", 1},
               {"ABCDEFGH.XYZ", 1},
               {"~$X-1.(!)", 1},
               {"LPT1.PRN", 1},
               {"ABCDEFGHI", 0},
               {"A.XYZW", 0},
               {".X92", 0},
               {"A.", 0},
               {"A.B.C", 0},
               {"a/b", 0},
               {"../x", 0},
               {"..", 0},
               {"", 0},
               {"a b", 0},
               {"A*", 0},
               {"A?.X92", 0},
               {"C:X", 0},
               {"A\\B", 0},
               {"\xC3\xA9.X92", 0},
               {"a\tb", 0}};
  for (auto& c : cases) EXPECT_EQ(pc_valid_dos_name(c.name), c.valid) << '"' << c.name << '"';
  EXPECT_EQ(pc_valid_dos_name(nullptr), 0);
}

// One table of the characters of a name: a name that is opened may hold '`', a typed one may not.
TEST(DosNames, NameCharacters) {
  const struct {
    const char* chars;
    int opened, typed;
  } cases[] = {{"AZaz09", 1, 1},
               {"!#$%&'()-@^_{}~", 1, 1},
               {"`", 1, 0},
               {" .*?/\\:\"+,;<=>[]|", 0, 0},
               {"\x7F\x80\xE9\t", 0, 0}};
  for (const auto& c : cases)
    for (const char* p = c.chars; *p; p++) {
      unsigned char ch = static_cast<unsigned char>(*p);
      EXPECT_EQ(pc_name_char(ch, 0), c.opened) << int(ch);
      EXPECT_EQ(pc_name_char(ch, 1), c.typed) << int(ch);
    }
  EXPECT_EQ(pc_name_char(0, 0), 0);
  EXPECT_EQ(pc_valid_dos_name("A`B.X92"), 1);
}

TEST_F(Files, OpenRefusesAnythingButOneName) {
  mkdir("sub", 0755);
  for (const char* bad : {"../evil.txt", "sub/x.txt", "/tmp/x", "toolongname.txt", "", "a*.x92"}) {
    errno = 0;
    EXPECT_EQ(pc_fopen(bad, "wb"), nullptr) << bad;
    EXPECT_EQ(errno, EINVAL) << bad;
  }
  EXPECT_FALSE(on_disk("sub/x.txt"));
  EXPECT_EQ(pc_fopen("sub", "rb"), nullptr);  // a directory is no file
}

TEST_F(Files, ExistingFilesAreFoundWithoutRegardToCase) {
  tst_write_file("SMITH.X92", "old");
  FILE* f = pc_fopen("smith.x92", "r");
  ASSERT_NE(f, nullptr);
  char buf[8] = {};
  EXPECT_EQ(pc_fread(buf, 8, f), 3u);
  EXPECT_STREQ(buf, "old");
  EXPECT_EQ(pc_fclose(f), 0);
  // writing a name in another case replaces the existing file, it makes no second one
  f = pc_fopen("Smith.X92", "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(pc_fwrite("new\r\n\x1a", 6, f), 6u);  // binary: every byte as it is
  EXPECT_EQ(pc_fclose(f), 0);
  EXPECT_EQ(tst_read_file("SMITH.X92"), std::string("new\r\n\x1a"));
  EXPECT_FALSE(on_disk("Smith.X92"));
  // a new file gets the name as given
  f = pc_fopen("sch.tmp", "wb");
  ASSERT_NE(f, nullptr);
  pc_fclose(f);
  EXPECT_TRUE(on_disk("sch.tmp"));
  EXPECT_EQ(pc_file_exists("SCH.TMP"), 1);
  EXPECT_EQ(pc_file_size("SMITH.x92"), 6);
  EXPECT_EQ(pc_file_size("none.x92"), -1);
}

TEST_F(Files, DirectoriesAreNotFiles) {
  mkdir("DATA.X92", 0755);
  EXPECT_EQ(pc_file_exists("DATA.X92"), 0);
  EXPECT_EQ(pc_file_size("DATA.X92"), -1);
  EXPECT_EQ(pc_dos_delete("data.x92"), 5);
  EXPECT_EQ(pc_file_exists("missing"), 0);
  EXPECT_EQ(pc_file_exists("../etc"), 0);
}

TEST_F(Files, RenameNeverReplaces) {
  tst_write_file("annex.chd", "prog");
  tst_write_file("OTHER.EXE", "keep");
  EXPECT_EQ(pc_dos_rename("annex.chd", "annex.exe"), 0);
  EXPECT_EQ(tst_read_file("annex.exe"), "prog");
  EXPECT_FALSE(on_disk("annex.chd"));
  EXPECT_EQ(pc_dos_rename("annex.chd", "annex.exe"), 2);  // the second time: missing
  EXPECT_EQ(pc_dos_rename("ANNEX.EXE", "other.exe"), 5);  // exists, in another case
  EXPECT_EQ(tst_read_file("OTHER.EXE"), "keep");
  EXPECT_EQ(tst_read_file("annex.exe"), "prog");
  EXPECT_EQ(pc_dos_rename("annex.exe", "../annex.exe"), 3);
  EXPECT_EQ(pc_dos_rename("../x", "y"), 3);
  EXPECT_EQ(pc_dos_rename("Annex.Exe", "annex.chd"), 0);  // found without regard to case
  EXPECT_EQ(tst_read_file("annex.chd"), "prog");
}

TEST_F(Files, ReplaceTakesTheOldFilesPlaceUnderItsName) {
  tst_write_file("SMITH.$$$", "new");
  tst_write_file("SMITH.X92", "old");
  EXPECT_EQ(pc_replace_file("smith.$$$", "smith.x92"), 0);
  EXPECT_EQ(tst_read_file("SMITH.X92"), "new");  // the existing name, in its own case
  EXPECT_FALSE(on_disk("smith.x92"));
  EXPECT_FALSE(on_disk("SMITH.$$$"));
  tst_write_file("JONES.$$$", "first");
  EXPECT_EQ(pc_replace_file("JONES.$$$", "JONES.X92"), 0);  // no old file: a plain rename
  EXPECT_EQ(tst_read_file("JONES.X92"), "first");
  EXPECT_EQ(pc_replace_file("JONES.$$$", "JONES.X92"), 2);
  EXPECT_EQ(pc_replace_file("JONES.X92", "../JONES.X92"), 3);
  tst_write_file("A.$$$", "a");
  pc_test_fail_next_rename();
  EXPECT_NE(pc_replace_file("A.$$$", "JONES.X92"), 0);
  EXPECT_EQ(tst_read_file("JONES.X92"), "first");
}

TEST(TemporaryNames, TheirForm) {
  struct {
    const char* name;
    int temporary;
  } cases[] = {{".SMITH.X92.a1B2c3", 1},
               {".A.bcdefg", 1},
               {".sch.$$N.Zz09aa", 1},
               {".SMITH.X92.abc", 0},
               {".SMITH.X92.abcdefg", 0},
               {".SMITH.X92.ab-cde", 0},
               {"..X92.abcdef", 0},
               {".A B.X92.abcdef", 0},
               {".ABCDEFGHI.abcdef", 0},
               {"SMITH.X92.abcdef", 0},
               {".abcdef", 0},
               {".profile", 0},
               {"SMITH.$$$", 0},
               {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(pc_temporary_name(c.name), c.temporary) << c.name;
}

// A temporary file has a name of its own each time, hidden from every 8.3 name and search, and
// takes its file's place as any finished file does.
TEST_F(Files, TemporaryFilesAreHiddenUntilTheyTakeTheirFilesPlace) {
  char first[PC_TEMP_NAME_SIZE], second[PC_TEMP_NAME_SIZE];
  FILE* f = pc_create_temporary("SMITH.X92", first);
  FILE* g = pc_create_temporary("SMITH.X92", second);
  ASSERT_TRUE(f && g);
  EXPECT_STRNE(first, second);
  for (const char* t : {first, second}) {
    EXPECT_EQ(std::string(t).rfind(".SMITH.X92.", 0), 0u) << t;
    EXPECT_EQ(pc_temporary_name(t), 1) << t;
    EXPECT_EQ(pc_file_exists(t), 0) << t;
  }
  EXPECT_EQ(pc_fwrite("new", 3, f), 3u);
  EXPECT_EQ(pc_fclose(f), 0);
  EXPECT_EQ(pc_fclose(g), 0);
  EXPECT_TRUE(find_all("*.*").empty());

  tst_write_file("smith.x92", "old");
  EXPECT_EQ(pc_replace_file(first, "SMITH.X92"), 0);
  EXPECT_EQ(tst_read_file("smith.x92"), "new");
  EXPECT_FALSE(on_disk(first));

  char none[PC_TEMP_NAME_SIZE];
  EXPECT_EQ(pc_create_temporary("A.B.C", none), nullptr);
  EXPECT_EQ(pc_create_temporary("../x", none), nullptr);
  pc_test_fail_next_create();
  EXPECT_EQ(pc_create_temporary("SMITH.X92", none), nullptr);

  // What the start removes: temporary files only; a user's files stay, so does a folder.
  tst_write_file(".profile", "mine");
  tst_write_file("SMITH.$$$", "mine");
  ASSERT_EQ(mkdir(".X.abcdef", 0755), 0);
  EXPECT_EQ(pc_delete_temporary("SMITH.$$$"), 3);
  pc_delete_temporaries();
  EXPECT_FALSE(on_disk(second));
  EXPECT_EQ(tst_read_file(".profile"), "mine");
  EXPECT_EQ(tst_read_file("SMITH.$$$"), "mine");
  EXPECT_TRUE(on_disk(".X.abcdef"));
  rmdir(".X.abcdef");
}

// In a batch the folder is read once, whatever the number of names not there, and the layer's own
// changes are known to it; a child program's run takes a new listing, and outside a batch each
// name not there reads the folder again.
TEST_F(Files, ABatchReadsTheFolderOnce) {
  for (const char* name : {"Data.Txt", "Other.Txt", "A.DAT", "B.DAT"}) tst_write_file(name, "x");
  tst_write_file("child.chd", "#!/bin/sh\necho x > Made.Txt\n");
  chmod("child.chd", 0755);
  const int reads = pc_test_folder_reads();
  {
    PcFolderBatch batch;
    EXPECT_EQ(pc_file_exists("DATA.TXT"), 1);
    EXPECT_EQ(pc_file_exists("MISSING.TXT"), 0);
    EXPECT_EQ(pc_file_size("other.txt"), 1);
    EXPECT_EQ(pc_dos_delete("data.txt"), 0);
    EXPECT_EQ(pc_file_exists("DATA.TXT"), 0);
    FILE* f = pc_fopen("New.Dat", "wb");
    ASSERT_NE(f, nullptr);
    pc_fclose(f);
    {
      PcFolderBatch inner;
      EXPECT_EQ(pc_file_exists("NEW.DAT"), 1);
    }
    EXPECT_EQ(pc_dos_rename("new.dat", "Moved.Dat"), 0);
    EXPECT_EQ(pc_file_exists("MOVED.DAT"), 1);
    EXPECT_EQ(pc_file_exists("NEW.DAT"), 0);
    EXPECT_EQ(pc_test_folder_reads(), reads + 1);
    EXPECT_EQ(pc_dos_exec("child.chd"), 0);
    EXPECT_EQ(pc_file_exists("MADE.TXT"), 1);
    EXPECT_EQ(pc_file_exists("MISSING.TXT"), 0);
    EXPECT_EQ(pc_test_folder_reads(), reads + 2);
  }
  EXPECT_EQ(pc_file_exists("MISSING.TXT"), 0);
  EXPECT_EQ(pc_file_exists("MADE.TXT"), 1);
  EXPECT_EQ(pc_test_folder_reads(), reads + 4);
}

TEST_F(Files, DeleteGivesDosErrors) {
  tst_write_file("SCH.TMP", "x");
  EXPECT_EQ(pc_dos_delete("sch.tmp"), 0);
  EXPECT_FALSE(on_disk("SCH.TMP"));
  EXPECT_EQ(pc_dos_delete("sch.tmp"), 2);
  EXPECT_EQ(pc_dos_delete("../sch.tmp"), 3);
}

TEST_F(Files, FindListsMatchingRegularFilesSorted) {
  for (const char* n :
       {"b.x92", "A.X92", "c.txt", "README", "toolongname.x92", ".hid.x92", "NEW.X92"})
    tst_write_file(n, "12345");
  mkdir("D.X92", 0755);
  EXPECT_EQ(find_all("*.x92"), (std::vector<std::string>{"A.X92", "b.x92", "NEW.X92"}));
  EXPECT_EQ(find_all("*.X92"), find_all("*.x92"));
  EXPECT_EQ(find_all("?.X92"), (std::vector<std::string>{"A.X92", "b.x92"}));
  EXPECT_EQ(find_all("N*.*"), (std::vector<std::string>{"NEW.X92"}));
  EXPECT_EQ(find_all("*"), (std::vector<std::string>{"README"}));  // no extension only
  EXPECT_EQ(find_all("*.*").size(), 5u);
  EXPECT_EQ(find_all("R?????.*"), (std::vector<std::string>{"README"}));
  PcFindData f;
  EXPECT_EQ(pc_dos_find_first("*.zip", 0, &f), 18);
  EXPECT_EQ(pc_dos_find_first("NEW.X92", 0, &f), 0);
  EXPECT_EQ(f.size, 5u);
  EXPECT_EQ(pc_dos_find_next(&f), 18);
  EXPECT_NE(pc_dos_find_first("../*.*", 0, &f), 0);
}

// Find first takes one sorted snapshot; find next walks it, whatever happens in the folder
// meanwhile (the file picker deletes nothing, but a clean-up deletes what it finds). A find next
// on a search that another find first replaced goes on after the name it found.
TEST_F(Files, FindNextWalksTheSnapshotOfFindFirst) {
  for (const char* n : {"A.X92", "C.X92", "E.X92"}) tst_write_file(n, "x");
  PcFindData f, other;
  ASSERT_EQ(pc_dos_find_first("*.x92", 0, &f), 0);
  EXPECT_STREQ(f.name, "A.X92");
  tst_write_file("B.X92", "new");
  ASSERT_EQ(pc_dos_delete("A.X92"), 0);
  ASSERT_EQ(pc_dos_find_next(&f), 0);
  EXPECT_STREQ(f.name, "C.X92");
  ASSERT_EQ(pc_dos_delete("E.X92"), 0);
  ASSERT_EQ(pc_dos_find_next(&f), 0);
  EXPECT_STREQ(f.name, "E.X92");
  EXPECT_EQ(pc_dos_find_next(&f), 18);

  tst_write_file("D.X92", "x");
  ASSERT_EQ(pc_dos_find_first("*.x92", 0, &f), 0);  // B, C, D
  ASSERT_EQ(pc_dos_find_next(&f), 0);
  EXPECT_STREQ(f.name, "C.X92");
  ASSERT_EQ(pc_dos_find_first("*", 0, &other), 18);
  ASSERT_EQ(pc_dos_find_next(&f), 0);
  EXPECT_STREQ(f.name, "D.X92");
  EXPECT_EQ(pc_dos_find_next(&f), 18);
}

// The folder lock is the working folder's own: whatever lies, or comes to lie, under the name of
// the old lock file, the first taker holds the folder and a second one is refused with one line on
// standard error that names the folder. The lock writes nothing into the folder.
TEST_F(Files, TheFolderLockIsHeldByTheFirstTakerWhateverBecomesOfTheLockFile) {
  enum Entry { NONE, FILE_, FOLDER, LINK };
  auto make = [](Entry e) {
    if (e == FILE_) tst_write_file("taxdesk.lock", "");
    if (e == FOLDER) mkdir("taxdesk.lock", 0755);
    if (e == LINK) symlink("elsewhere.lock", "taxdesk.lock");
  };
  auto drop = [] {
    if (unlink("taxdesk.lock") != 0) rmdir("taxdesk.lock");
  };
  struct {
    const char* name;
    Entry before, after;
    int removed;  // the entry is taken away between the two takers
    // clang-format off
  } cases[] = {
      {"nothing", NONE, NONE, 0},      {"kept", FILE_, FILE_, 0},     {"deleted", FILE_, NONE, 1},
      {"replaced", FILE_, FILE_, 1},   {"by_folder", FILE_, FOLDER, 1}, {"by_link", NONE, LINK, 1},
      {"folder_first", FOLDER, FOLDER, 0}, {"link_first", LINK, LINK, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    ASSERT_EQ(mkdir(c.name, 0755), 0);
    ASSERT_EQ(chdir(c.name), 0);
    make(c.before);
    DIR* d = opendir(".");
    ASSERT_NE(d, nullptr);
    std::vector<std::string> before_names, after_names;
    while (dirent* e = readdir(d)) before_names.push_back(e->d_name);
    closedir(d);
    EXPECT_EQ(pc_lock_folder(), 1) << c.name;
    d = opendir(".");
    ASSERT_NE(d, nullptr);
    while (dirent* e = readdir(d)) after_names.push_back(e->d_name);
    closedir(d);
    std::sort(before_names.begin(), before_names.end());
    std::sort(after_names.begin(), after_names.end());
    EXPECT_EQ(after_names, before_names) << c.name;
    if (c.removed) {
      drop();
      make(c.after);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(pc_lock_folder(), 0) << c.name;
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(scratch.path + "/" + c.name), std::string::npos) << said;
    EXPECT_NE(said.find("in use"), std::string::npos) << c.name << ": " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(find_all("*.*"), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(pc_fopen("taxdesk.lock", "rb"), nullptr);
    EXPECT_EQ(pc_dos_delete("taxdesk.lock"), 3);
    drop();
    ASSERT_EQ(chdir(".."), 0);
  }
}

// A folder that cannot be opened cannot be locked: the program stays out (it never runs unlocked
// beside a system that may hold the folder). Permissions do not bind root.
TEST_F(Files, AFolderThatCannotBeLockedIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  ASSERT_EQ(mkdir("shut", 0755), 0);
  ASSERT_EQ(chdir("shut"), 0);
  ASSERT_EQ(chmod(".", 0311), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(pc_lock_folder(), 0);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot be locked"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  chmod(".", 0755);
  ASSERT_EQ(chdir(".."), 0);
}

// What is not a regular file is refused at the open, in every mode, and the open never waits:
// a FIFO without a writer or reader, a device, a folder. Regular files open in every mode as
// fopen opens them. The opens run in a child process, so that a wait fails the test instead of
// stopping it.
TEST_F(Files, OpenNeverWaitsAndRefusesWhatIsNoRegularFile) {
  ASSERT_EQ(mkfifo("keys.hlp", 0644), 0);
  ASSERT_EQ(symlink("/dev/zero", "zero.hlp"), 0);
  ASSERT_EQ(mkdir("dir.hlp", 0755), 0);
  const char* const modes[] = {"rb", "r", "r+b", "wb", "w+b", "ab", "a+b", "wbx"};
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int bad = 0;
    for (const char* name : {"keys.hlp", "ZERO.HLP", "dir.hlp"})
      for (const char* mode : modes) {
        errno = 0;
        FILE* f = pc_fopen(name, mode);
        if (f || errno == 0) bad = 1;
        if (f) pc_fclose(f);
      }
    // Regular files: read, read-write, truncate, append, exclusive create.
    tst_write_file("plain.txt", "abc");
    FILE* f = pc_fopen("PLAIN.TXT", "r+b");
    bad |= !f || pc_fwrite("X", 1, f) != 1 || pc_fclose(f) != 0;
    f = pc_fopen("plain.txt", "ab");
    bad |= !f || pc_fwrite("Y", 1, f) != 1 || pc_fclose(f) != 0;
    bad |= tst_read_file("plain.txt") != "XbcY";
    f = pc_fopen("plain.txt", "wbx");
    bad |= f != nullptr || errno != EEXIST;
    f = pc_fopen("plain.txt", "wb");
    bad |= !f || pc_fclose(f) != 0 || tst_read_file("plain.txt") != "";
    f = pc_fopen("new.txt", "wbx");
    bad |= !f || pc_fwrite("n", 1, f) != 1 || pc_fclose(f) != 0 || tst_read_file("new.txt") != "n";
    f = pc_fopen("new.txt", "rb");
    char c = 0;
    bad |= !f || pc_fread(&c, 1, f) != 1 || c != 'n' || pc_fclose(f) != 0;
    _exit(bad);
  }
  int status = 0;
  pid_t done = 0;
  for (int i = 0; i < 300 && done == 0; i++) {
    done = waitpid(pid, &status, WNOHANG);
    if (done == 0) usleep(10000);
  }
  if (done == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "an open waited";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  struct stat st;
  EXPECT_TRUE(lstat("keys.hlp", &st) == 0 && S_ISFIFO(st.st_mode));
  EXPECT_TRUE(lstat("zero.hlp", &st) == 0 && S_ISLNK(st.st_mode));
}

// A child program ends when its parent has gone: killed while the child runs, or gone before the
// child asked to end with it. The test's own process tree: a keeper (subreaper, so that the
// orphan comes back to it), the parent and the child.
TEST_F(Files, AChildEndsWhenItsParentHasGone) {
  for (int gone_first : {0, 1}) {
    pid_t keeper = fork();
    ASSERT_GE(keeper, 0);
    if (keeper == 0) {
      prctl(PR_SET_CHILD_SUBREAPER, 1);
      int ready[2], up[2], go[2];  // the child's pid; the child running; the parent gone
      if (pipe(ready) != 0 || pipe(up) != 0 || pipe(go) != 0) _exit(10);
      pid_t parent = fork();
      if (parent == 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(getpid()));
        setenv("TAXDESK_PARENT", text, 1);
        pid_t child = fork();
        if (child == 0) {
          char c;
          if (gone_first && read(go[0], &c, 1) != 1) _exit(11);
          pc_end_with_parent();
          if (write(up[1], "r", 1) != 1) _exit(12);
          for (;;) pause();
        }
        if (write(ready[1], &child, sizeof child) != sizeof child) _exit(13);
        if (gone_first) _exit(0);
        for (;;) pause();
      }
      pid_t child = 0;
      char c;
      if (read(ready[0], &child, sizeof child) != sizeof child) _exit(14);
      if (!gone_first) {
        if (read(up[0], &c, 1) != 1) _exit(15);  // the child runs under its parent
        kill(parent, SIGKILL);
      }
      waitpid(parent, nullptr, 0);
      if (gone_first && write(go[1], "g", 1) != 1) _exit(16);
      int status = 0;
      pid_t done = 0;
      for (int i = 0; i < 300 && done == 0; i++) {
        done = waitpid(child, &status, WNOHANG);
        if (done == 0) usleep(10000);
      }
      if (done == 0) {
        kill(child, SIGKILL);
        _exit(17);
      }
      int expected =
          gone_first ? WIFEXITED(status) : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      _exit(expected ? 0 : 18);
    }
    int status = 0;
    ASSERT_EQ(waitpid(keeper, &status, 0), keeper);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "gone first " << gone_first << ": " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
}

// A FIFO as the spool, without a reader or with one that reads nothing, is a printer that is not
// ready, never a wait. Each check runs in a child process, so that a hang fails the test instead
// of stopping it.
TEST_F(Files, AFifoSpoolThatTakesNothingIsNotReady) {
  ASSERT_EQ(mkfifo("lpt1.prn", 0644), 0);
  for (int with_reader : {0, 1}) {
    // The reader, when there is one, is this process, which never reads.
    int reader = with_reader ? open("lpt1.prn", O_RDONLY | O_NONBLOCK) : -1;
    ASSERT_EQ(reader >= 0, with_reader == 1);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int ok;
      if (!with_reader) {
        ok = pc_bios_printer_status() == PC_LPT_IO_ERROR &&
             pc_bios_printer_write('x') == PC_LPT_IO_ERROR;
      } else {
        // More than a pipe holds: a write fails at some point, and the status says so.
        ok = pc_bios_printer_status() == PC_LPT_READY;
        int refused = 0;
        for (int i = 0; i < 256 * 1024 && !refused; i++)
          refused = pc_bios_printer_write('x') != PC_LPT_READY;
        ok = ok && refused && pc_bios_printer_status() == PC_LPT_IO_ERROR;
      }
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 300 && done == 0; i++) {
      done = waitpid(pid, &status, WNOHANG);
      if (done == 0) usleep(10000);
    }
    if (reader >= 0) close(reader);
    if (done == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "the printer waited on the FIFO, reader " << with_reader;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "reader " << with_reader;
  }
}

// A symlink named lpt1.prn is followed: the bytes go where it points.
TEST_F(Files, ASymlinkSpoolIsFollowed) {
  ASSERT_EQ(symlink("printer.out", "lpt1.prn"), 0);
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY);
  for (char c : std::string("AB\f")) pc_bios_printer_write(static_cast<uint8_t>(c));
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY);
  EXPECT_EQ(tst_read_file("printer.out"), "AB\f");
}

TEST(DiskFree, RegisterPartsNeverWrap) {
  tst_reset();
  struct {
    long long bytes, want;
  } cases[] = {{1000LL * 4 * 512, 1000LL * 4 * 512},
               {0, 0},
               {511, 0},
               {1LL << 40, 64LL * 65535 * 512},  // a terabyte: the largest value, not a wrap
               {3LL << 31, 64LL * 65535 * 512}};
  for (auto& c : cases) {
    pc_test_force_disk_free(c.bytes);
    uint16_t spc = 9, clusters = 9, bps = 9;
    EXPECT_EQ(pc_dos_disk_free(&spc, &clusters, &bps), 0);
    uint32_t product = uint32_t(spc) * clusters * bps;
    EXPECT_EQ(product, uint64_t(c.want)) << c.bytes;
    EXPECT_LT(product, 0x80000000u);
  }
  pc_test_force_disk_free(-1);
  uint16_t spc = 0, clusters = 0, bps = 0;
  EXPECT_EQ(pc_dos_disk_free(&spc, &clusters, &bps), 0);
  EXPECT_EQ(bps, 512);
  EXPECT_GE(spc, 1);
}

TEST_F(Files, FaultHooks) {
  pc_test_fail_write_after(2);
  FILE* f = pc_fopen("OUT.DAT", "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(pc_fwrite("aa", 2, f), 2u);
  EXPECT_EQ(pc_fwrite("bb", 2, f), 0u);  // the second write from the hook fails
  EXPECT_EQ(pc_fwrite("cc", 2, f), 2u);  // once
  EXPECT_EQ(pc_fflush_durable(f), 0);
  pc_fclose(f);
  EXPECT_EQ(tst_read_file("OUT.DAT"), "aacc");

  pc_test_fail_next_create();
  FILE* r = pc_fopen("OUT.DAT", "rb");  // reading is no create
  ASSERT_NE(r, nullptr);
  pc_fclose(r);
  EXPECT_EQ(pc_fopen("NEW.DAT", "wb"), nullptr);
  EXPECT_FALSE(on_disk("NEW.DAT"));
  f = pc_fopen("NEW.DAT", "wb");
  ASSERT_NE(f, nullptr);
  pc_fclose(f);

  pc_test_fail_next_rename();
  EXPECT_NE(pc_dos_rename("NEW.DAT", "NEW2.DAT"), 0);
  EXPECT_TRUE(on_disk("NEW.DAT"));
  EXPECT_EQ(pc_dos_rename("NEW.DAT", "NEW2.DAT"), 0);

  tst_reset();  // the reset clears every hook
  pc_test_fail_write_after(1);
  tst_reset();
  f = pc_fopen("X.DAT", "wb");
  EXPECT_EQ(pc_fwrite("x", 1, f), 1u);
  pc_fclose(f);
}

TEST_F(Files, ExecRunsTheProgramAndIgnoresItsStatus) {
  tst_write_file("child.chd", "#!/bin/sh\necho ran >> ran.txt\nexit 7\n");
  chmod("child.chd", 0755);
  tst_write_file("plain.chd", "#!/bin/sh\n");
  EXPECT_EQ(pc_dos_exec("CHILD.CHD"), 0);
  EXPECT_EQ(tst_read_file("ran.txt"), "ran\n");
  EXPECT_EQ(pc_dos_exec("missing.exe"), 2);
  EXPECT_EQ(pc_dos_exec("../child.chd"), 2);
  EXPECT_EQ(pc_dos_exec("plain.chd"), 5);  // not executable
}

TEST_F(Files, ExecFlushesThePrinterSpoolFirst) {
  tst_write_file("child.chd", "#!/bin/sh\nprintf C >> lpt1.prn\n");
  chmod("child.chd", 0755);
  pc_bios_printer_write('P');
  EXPECT_EQ(pc_dos_exec("child.chd"), 0);
  pc_bios_printer_write('Q');
  EXPECT_EQ(tst_spool(), "PCQ");
}

// What was printed is in the spool file before the program waits for a key (a calculator tape is
// on paper while the user types, and a kill loses nothing); a key already waiting is no wait.
TEST_F(Files, PrinterSpoolIsWrittenBeforeAKeyWait) {
  pc_bios_printer_write('T');
  pc_test_queue_text("k");
  EXPECT_EQ(pc_dos_getch(), 'k');
  pc_bios_printer_write('A');
  EXPECT_TRUE(tst_run([] { pc_dos_getch(); }));  // the queue is empty: the program would wait
  EXPECT_EQ(tst_read_file("lpt1.prn"), "TA");    // read as the disk holds it, no flush here
}

TEST_F(Files, PrinterSpoolsEveryByteUnchanged) {
  tst_write_file("LPT1.PRN", "earlier\f");
  std::string bytes = std::string(
                          "\x1b"
                          "E"
                          "Line\n\x1b-1x\x1b-0\f",
                          14) +
                      std::string(1, '\0') + "\xff";
  for (unsigned char c : bytes) EXPECT_EQ(pc_bios_printer_write(c), PC_LPT_READY);
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY);
  EXPECT_EQ(tst_spool(), "earlier\f" + bytes);  // appended, found without regard to case
  EXPECT_FALSE(on_disk("lpt1.prn"));
}

TEST_F(Files, PrinterStatus) {
  pc_test_force_printer_status(0x28);
  EXPECT_EQ(pc_bios_printer_status(), 0x28);
  EXPECT_EQ(pc_bios_printer_write('x'), 0x28);
  pc_test_force_printer_status(-1);
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY);
  pc_test_force_disk_free(0);
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_PAPER_OUT);
  pc_test_force_disk_free(-1);
}

// The status looks at the spool as it is now: a spool file opened by an earlier status or print
// and then replaced by something that cannot be written reads as an I/O error.
TEST_F(Files, PrinterStatusLooksAtTheSpoolAgain) {
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY);
  pc_bios_printer_write('A');
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY);
  ASSERT_EQ(rename("lpt1.prn", "old.prn"), 0);
  ASSERT_EQ(mkdir("lpt1.prn", 0755), 0);
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_IO_ERROR);
  ASSERT_EQ(rmdir("lpt1.prn"), 0);
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY);  // ready again once the spool can be written
  pc_bios_printer_write('C');
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY);
  EXPECT_EQ(tst_read_file("old.prn"), "A");
  EXPECT_EQ(tst_spool(), "C");
}

// A byte the printer refuses is dropped, never held for a later write; the failure is reported by
// the next status of the same print, and a new print (function 01h) starts clean.
TEST_F(Files, PrinterDropsARefusedByteAndANewPrintStartsClean) {
  for (const TstPrinterFault& c : TST_PRINTER_FAULTS) {
    for (int same_print = 0; same_print < 2; ++same_print) {
      tst_reset();
      std::remove("lpt1.prn");
      c.fail();
      pc_test_force_printer_status(c.forced);
      pc_bios_printer_write('\f');
      pc_printer_flush();
      pc_test_force_printer_status(-1);
      c.mend();
      if (same_print) {
        // A spool that failed is told once; a printer that answered not ready is read as it is now.
        if (c.forced < 0) {
          EXPECT_NE(pc_bios_printer_status(), PC_LPT_READY) << c.what;
        }
        EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY) << c.what;
      } else {
        EXPECT_EQ(pc_bios_printer_init(), PC_LPT_READY) << c.what;
      }
      EXPECT_EQ(pc_bios_printer_write('A'), PC_LPT_READY) << c.what;
      EXPECT_EQ(pc_bios_printer_status(), PC_LPT_READY) << c.what;
      EXPECT_EQ(tst_spool(), "A") << c.what << " " << same_print;
    }
  }
}

TEST_F(Files, PrinterStatusWhenTheSpoolCannotBeWritten) {
  mkdir("lpt1.prn", 0755);  // cannot be opened
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_IO_ERROR);
  EXPECT_EQ(pc_bios_printer_write('x'), PC_LPT_IO_ERROR);
  rmdir("lpt1.prn");
  tst_reset();
  ASSERT_EQ(symlink("/dev/full", "lpt1.prn"), 0);  // a full disk
  pc_bios_printer_write('x');
  EXPECT_EQ(pc_bios_printer_status(), PC_LPT_PAPER_OUT);
}
