// DOS file utilities, in a scratch current directory.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/pc.h"
#include "tests/support/harness.h"
#include "util/util.h"

namespace {

namespace fs = std::filesystem;

class UtilFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    pc_test_reset();
    old_ = fs::current_path();
    char pattern[] = "/tmp/screen_files_XXXXXX";
    dir_ = mkdtemp(pattern);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void touch(const char* name, const char* text = "x") {
    FILE* f = std::fopen(name, "wb");
    std::fputs(text, f);
    std::fclose(f);
  }
  static std::string read(const char* name) {
    FILE* f = std::fopen(name, "rb");
    if (!f) return "<missing>";
    char buf[64] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    return std::string(buf, n);
  }
  fs::path old_, dir_;
};

TEST_F(UtilFiles, RenameNeverReplacesAndRefusesPaths) {
  touch("annex.chd", "child");
  EXPECT_EQ(util_rename_file("missing.chd", "x.exe"), 0);
  EXPECT_EQ(util_rename_file("annex.chd", "annex.exe"), 1);
  EXPECT_EQ(util_rename_file("annex.chd", "annex.exe"), 0);  // second time: nothing to rename
  EXPECT_EQ(read("annex.exe"), "child");
  touch("other.x92", "other");
  EXPECT_EQ(util_rename_file("annex.exe", "other.x92"), 0);
  EXPECT_EQ(read("other.x92"), "other");
  EXPECT_EQ(read("annex.exe"), "child");
  EXPECT_EQ(util_rename_file("annex.exe", "../annex.exe"), 0);
  EXPECT_EQ(util_rename_file("annex.exe", "toolongname.exe"), 0);
  EXPECT_TRUE(fs::exists("annex.exe"));
}

TEST_F(UtilFiles, DeleteGivesDosErrors) {
  errno = 0;
  EXPECT_EQ(util_delete_file("prt.tmp"), -1);
  EXPECT_EQ(errno, 2);
  touch("prt.tmp");
  EXPECT_EQ(util_delete_file("PRT.TMP"), 0);  // names match without regard to case
  EXPECT_FALSE(fs::exists("prt.tmp"));
  fs::create_directory("sub");
  touch("sub/a.tmp");
  EXPECT_EQ(util_delete_file("sub/a.tmp"), -1);
  EXPECT_EQ(util_delete_file("../a.tmp"), -1);
  EXPECT_TRUE(fs::exists("sub/a.tmp"));
}

TEST_F(UtilFiles, CountAndExists) {
  EXPECT_EQ(util_count_files("*.x92"), 0);
  touch("SMITH.X92");
  touch("jones.x92");
  touch("notes.txt");
  touch("waytoolongname.x92");
  fs::create_directory("dir.x92");
  EXPECT_EQ(util_count_files("*.x92"), 2);
  EXPECT_EQ(util_count_files("*.*"), 3);
  EXPECT_EQ(util_file_exists("smith.x92"), 1);
  EXPECT_EQ(util_file_exists("dir.x92"), 0);
  EXPECT_EQ(util_file_exists("none.x92"), 0);
  EXPECT_EQ(util_file_exists("../smith.x92"), 0);
  EXPECT_EQ(util_current_drive() >= 0, true);
  fs::create_directory("sub");
  touch("sub/deep.x92");
  EXPECT_EQ(util_count_files("sub/*.x92"), 0);  // no path reaches another folder
  EXPECT_EQ(util_count_files("../*"), 0);
}

TEST_F(UtilFiles, DiskFree) {
  pc_test_force_disk_free(1000LL * 4 * 512);
  EXPECT_EQ(util_disk_free(), 1000u * 4 * 512);
  pc_test_force_disk_free(5LL << 40);  // a large disk cannot wrap to a small figure
  EXPECT_GE(util_disk_free(), 1u << 30);
  pc_test_force_disk_free(0);
  EXPECT_EQ(util_disk_free(), 0u);
}

// The temporary file of a replacing write has a hidden name of its own: a user's file under the
// base name with ".$$$" (or any other) is never in its way, is neither opened nor removed, and no
// temporary file is left.
TEST_F(UtilFiles, WriteReplacingKeepsClearOfTheUsersFiles) {
  touch("SMITH.X92", "old");
  touch("smith.$$$", "other");
  touch("SMITH.$$$", "mine");
  for (int ways : {int(UTIL_WRITE_REPLACING), UTIL_WRITE_REPLACING | UTIL_WRITE_DURABLE}) {
    EXPECT_EQ(util_write_file("SMITH.X92", "new", 3, uint8_t(ways)), 1);
    EXPECT_EQ(read("SMITH.X92"), "new");
    EXPECT_EQ(read("smith.$$$"), "other");
    EXPECT_EQ(read("SMITH.$$$"), "mine");
    EXPECT_TRUE(tst_hidden_files().empty());
    touch("SMITH.X92", "old");
  }
  // A failed write leaves the old file and nothing else.
  pc_test_fail_write_after(1);
  EXPECT_EQ(util_write_file("SMITH.X92", "new", 3, UTIL_WRITE_REPLACING), 0);
  EXPECT_EQ(read("SMITH.X92"), "old");
  EXPECT_TRUE(tst_hidden_files().empty());
}

}  // namespace
