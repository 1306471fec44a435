// The fuzz targets' checks on their work folder: they must see what they
// are there to see, or a target passes inputs that broke the rules.
#include "support/file_bytes.h"
#include "support/work_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace support;

class WorkFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterWorkFolder();
    for (const char* name : {"a", "b", "TOP 10.DAT"}) RemoveFile(name);
  }
};

// Every descriptor left open counts, the lowest number or not, and one
// closed again no longer does.
TEST_F(WorkFolderTest, EveryDescriptorLeftOpenCounts) {
  const int before = OpenDescriptors();
  ASSERT_GT(before, 0);
  const int first = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int second = open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_EQ(OpenDescriptors(), before + 2);
  close(first);
  EXPECT_EQ(OpenDescriptors(), before + 1);
  close(second);
  EXPECT_EQ(OpenDescriptors(), before);
}

// A file written over another holds the new bytes alone, whether they
// are more, fewer or as many as the old.
TEST_F(WorkFolderTest, AFileWrittenOverHoldsTheNewBytesAlone) {
  for (const char* bytes : {"a longer first text\r\n", "short", "SHORT", "", "again longer\x1a"}) {
    WriteFile("a", bytes);
    EXPECT_EQ(ReadBytes("a"), bytes);
  }
}

// A watched file is held open between looks, and each look still sees
// what is under the name now: the same file written over in place at the
// same length, another file renamed over it, the name removed and made
// again. Closed with the watch.
TEST_F(WorkFolderTest, AWatchSeesEveryChangeUnderTheName) {
  const std::string table = "TRACY   00200000\r\n";
  const int before = OpenDescriptors();
  {
    FileWatch watch("TOP 10.DAT");
    EXPECT_FALSE(watch.Holds(table));  // not there yet
    EXPECT_TRUE(watch.Holds(""));
    WriteFile("TOP 10.DAT", table);
    EXPECT_TRUE(watch.Holds(table));
    EXPECT_TRUE(watch.Holds(table));
    EXPECT_FALSE(watch.Holds(table + "x"));
    EXPECT_FALSE(watch.Holds(table.substr(1)));

    WriteFile("TOP 10.DAT", "BOBBY   00200000\r\n");  // in place, as long as before
    EXPECT_FALSE(watch.Holds(table));
    WriteFile("TOP 10.DAT", table);
    EXPECT_TRUE(watch.Holds(table));

    WriteFile("b", "LOUIS   00180000\r\n");  // as long as the one held
    ASSERT_EQ(rename("b", "TOP 10.DAT"), 0);
    EXPECT_FALSE(watch.Holds(table));
    EXPECT_TRUE(watch.Holds("LOUIS   00180000\r\n"));
    WriteFile("b", table);
    ASSERT_EQ(rename("b", "TOP 10.DAT"), 0);
    EXPECT_TRUE(watch.Holds(table));

    RemoveFile("TOP 10.DAT");
    EXPECT_FALSE(watch.Holds(table));
    WriteFile("TOP 10.DAT", "LOUIS   00200000\r\n");
    EXPECT_FALSE(watch.Holds(table));
    EXPECT_TRUE(watch.Holds("LOUIS   00200000\r\n"));
    EXPECT_EQ(OpenDescriptors(), before + 1);
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

// Exactly the names given: one missing, one more, or one in other
// letters is not the folder they name.
TEST_F(WorkFolderTest, TheFolderHoldsExactlyTheNamesGiven) {
  EXPECT_TRUE(FolderHolds({}));
  EXPECT_FALSE(FolderHolds({"a"}));
  WriteFile("a", "1");
  WriteFile("TOP 10.DAT", "2");
  EXPECT_TRUE(FolderHolds({"a", "TOP 10.DAT"}));
  EXPECT_TRUE(FolderHolds({"TOP 10.DAT", "a"}));
  EXPECT_FALSE(FolderHolds({"a"}));
  EXPECT_FALSE(FolderHolds({"a", "top 10.dat"}));
  EXPECT_FALSE(FolderHolds({"a", "TOP 10.DAT", "b"}));
  EXPECT_EQ(FolderListing(), "TOP 10.DAT\na\n");
  RemoveFile("a");
  EXPECT_TRUE(FolderHolds({"TOP 10.DAT"}));
}

// A test that enters the folder empty finds nothing an earlier one left:
// a name in either case, one starting with a dot, a folder with files in
// it. It is still the same folder.
TEST_F(WorkFolderTest, EnteredEmptyItHoldsNothingLeftBefore) {
  WriteFile("TOP 10.DAT", "TRACY   00200000\r\n");
  WriteFile("top 10.dat", "BOBBY   00180000\r\n");
  WriteFile(".hidden", "x");
  ASSERT_EQ(mkdir("folder", 0700), 0);
  WriteFile("folder/inside", "y");
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  EnterEmptyWorkFolder();
  EXPECT_TRUE(FolderHolds({})) << FolderListing();
  char after[4096];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before);
  WriteFile("a", "1");
  EXPECT_TRUE(FolderHolds({"a"}));
}

}  // namespace
