// The text console on a terminal and on a pipe.
#include <gtest/gtest.h>

#include "harness.h"
#include "platform_probe.h"

namespace {

TEST(ConsoleTest, ColoursOnATerminalPlainTextOtherwise) {
  struct Case {
    bool terminal;
    std::string output;
  };
  const Case cases[] = {
      // White on red (12 keeps 4), the terminal's own colours, blink with
      // the low four bits of 20 (4, red), light blue; reset on the way out.
      {true,
       "\033[2J\033[H\033[0;97;41mRED\033[0m\r\n\033[0;5;31mBLINK\033[0;94mBLUE\r\n\033[0m"},
      {false, "RED\nBLINKBLUE\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal ? "terminal" : "pipe");
    harness::Folder dir;
    harness::Process probe;
    ASSERT_TRUE(probe::Start(probe, dir, "", "console", c.terminal));
    EXPECT_EQ(probe.Wait(), 0);
    EXPECT_EQ(probe.Output(), c.output);
  }
}

}  // namespace
