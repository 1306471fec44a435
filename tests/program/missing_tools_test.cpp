// A test whose tools are missing: a skip on a developer's machine, a
// failure under CI. Shown by running a test that needs Xvfb again, in this
// very program, with a PATH that holds no Xvfb.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

// The test run again below; on a machine with the tools it starts its
// display like every other test with a window.
class NeedsTheDisplay : public harness::XTest {};

TEST_F(NeedsTheDisplay, HasOneOfItsOwn) { EXPECT_FALSE(Display().empty()); }

TEST(MissingTools, SkipOnAMachineButFailUnderCi) {
  const struct {
    const char* ci;
    int exitCode;
    std::string says;
  } cases[] = {
      {"", 0, "[  SKIPPED ] NeedsTheDisplay.HasOneOfItsOwn"},
      {"true", 1, "[  FAILED  ] NeedsTheDisplay.HasOneOfItsOwn"},
      {"1", 1, "Xvfb or xdotool is not installed; under CI a test that cannot run fails"},
  };
  for (const auto& c : cases) {
    harness::Folder dir;
    harness::Process run;
    ASSERT_TRUE(run.Start({"/proc/self/exe",
                           dir.Path(),
                           "",
                           false,
                           {std::string("CI=") + c.ci, "PATH=" + dir.Path()},
                           {"--gtest_filter=NeedsTheDisplay.HasOneOfItsOwn"}}));
    EXPECT_EQ(run.Wait(), c.exitCode) << "CI=" << c.ci << "\n" << run.Output();
    EXPECT_NE(run.Output().find(c.says), std::string::npos) << "CI=" << c.ci << "\n" << run.Output();
  }
}

}  // namespace
