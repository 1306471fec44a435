// The fuzz targets' checks on their work folder: they must see what they
// are there to see, or a target passes inputs that broke the rules.
#include "support/work_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace fuzzing;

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
    EXPECT_EQ(ReadFile("a"), bytes);
  }
}

}  // namespace
