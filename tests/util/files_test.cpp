// DOS file utilities, in a scratch current directory.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/pc.h"
#include "tests/support/harness.h"
#include "util/util.h"

namespace {

namespace fs = std::filesystem;

class UtilFiles : public ::testing::Test {
 protected:
  void SetUp() override { pc_test_reset(); }
  TstScratch scratch_;
};

TEST_F(UtilFiles, RenameNeverReplacesAndRefusesPaths) {
  tst_write_file("annex.chd", "child");
  EXPECT_EQ(util_rename_file("missing.chd", "x.exe"), 0);
  EXPECT_EQ(util_rename_file("annex.chd", "annex.exe"), 1);
  EXPECT_EQ(util_rename_file("annex.chd", "annex.exe"), 0);  // second time: nothing to rename
  EXPECT_EQ(tst_read_file("annex.exe"), "child");
  tst_write_file("other.x92", "other");
  EXPECT_EQ(util_rename_file("annex.exe", "other.x92"), 0);
  EXPECT_EQ(tst_read_file("other.x92"), "other");
  EXPECT_EQ(tst_read_file("annex.exe"), "child");
  EXPECT_EQ(util_rename_file("annex.exe", "../annex.exe"), 0);
  EXPECT_EQ(util_rename_file("annex.exe", "toolongname.exe"), 0);
  EXPECT_TRUE(fs::exists("annex.exe"));
}

TEST_F(UtilFiles, DeleteGivesDosErrors) {
  errno = 0;
  EXPECT_EQ(util_delete_file("prt.tmp"), -1);
  EXPECT_EQ(errno, 2);
  tst_write_file("prt.tmp", "x");
  EXPECT_EQ(util_delete_file("PRT.TMP"), 0);  // names match without regard to case
  EXPECT_FALSE(fs::exists("prt.tmp"));
  fs::create_directory("sub");
  tst_write_file("sub/a.tmp", "x");
  EXPECT_EQ(util_delete_file("sub/a.tmp"), -1);
  EXPECT_EQ(util_delete_file("../a.tmp"), -1);
  EXPECT_TRUE(fs::exists("sub/a.tmp"));
}

TEST_F(UtilFiles, CountAndExists) {
  EXPECT_EQ(util_count_files("*.x92"), 0);
  tst_write_file("SMITH.X92", "x");
  tst_write_file("jones.x92", "x");
  tst_write_file("notes.txt", "x");
  tst_write_file("waytoolongname.x92", "x");
  fs::create_directory("dir.x92");
  EXPECT_EQ(util_count_files("*.x92"), 2);
  EXPECT_EQ(util_count_files("*.*"), 3);
  EXPECT_EQ(util_file_exists("smith.x92"), 1);
  EXPECT_EQ(util_file_exists("dir.x92"), 0);
  EXPECT_EQ(util_file_exists("none.x92"), 0);
  EXPECT_EQ(util_file_exists("../smith.x92"), 0);
  EXPECT_EQ(util_current_drive() >= 0, true);
  fs::create_directory("sub");
  tst_write_file("sub/deep.x92", "x");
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
  tst_write_file("SMITH.X92", "old");
  tst_write_file("smith.$$$", "other");
  tst_write_file("SMITH.$$$", "mine");
  for (int ways : {int(UTIL_WRITE_REPLACING), UTIL_WRITE_REPLACING | UTIL_WRITE_DURABLE}) {
    EXPECT_EQ(util_write_file("SMITH.X92", "new", 3, uint8_t(ways)), 1);
    EXPECT_EQ(tst_read_file("SMITH.X92"), "new");
    EXPECT_EQ(tst_read_file("smith.$$$"), "other");
    EXPECT_EQ(tst_read_file("SMITH.$$$"), "mine");
    EXPECT_TRUE(tst_hidden_files().empty());
    tst_write_file("SMITH.X92", "old");
  }
  // A failed write leaves the old file and nothing else.
  pc_test_fail_write_after(1);
  EXPECT_EQ(util_write_file("SMITH.X92", "new", 3, UTIL_WRITE_REPLACING), 0);
  EXPECT_EQ(tst_read_file("SMITH.X92"), "old");
  EXPECT_TRUE(tst_hidden_files().empty());
}

}  // namespace
