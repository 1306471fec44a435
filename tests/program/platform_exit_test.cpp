// Every way out of the program: Halt, the window's close button, Alt+F4
// and the signals, with the terminal, the window and the files left clean.
#include <gtest/gtest.h>
#include <signal.h>

#include "harness.h"
#include "platform_probe.h"

namespace {

// The tests on this fixture pass its Display() to the probe; the terminal tests further down pass
// "" and run without a window.
class ExitTest : public harness::XTest {};

TEST_F(ExitTest, HaltEndsWithItsCodeAndClosesTheWindow) {
  for (int code : {0, 1, 100}) {
    SCOPED_TRACE(code);
    harness::Folder dir;
    harness::Process probe;
    ASSERT_TRUE(probe.Start({PLATFORM_PROBE_BINARY, dir.Path(), Display(), false, {}, {"halt", std::to_string(code)}}));
    EXPECT_EQ(probe.Wait(), code);
    EXPECT_EQ(probe.Errors(), "");
  }
}

TEST_F(ExitTest, ClosingTheWindowEndsWithZero) {
  for (bool altF4 : {false, true}) {
    SCOPED_TRACE(altF4 ? "Alt+F4" : "the close button");
    harness::Folder dir;
    harness::Process probe;
    // StartWindow returns a window only after the probe has printed "ready", so neither way of
    // closing can come before the program is up.
    std::string window = probe::StartWindow(probe, dir, Display());
    ASSERT_FALSE(window.empty());
    if (altF4) {
      probe.Key(window, "alt+F4");
    } else {
      ASSERT_TRUE(probe.CloseWindow(window));
    }
    EXPECT_EQ(probe.Wait(), 0);
    // The output is compared whole, so a "key" line caused by Alt+F4 would show as extra text
    // after "ready".
    EXPECT_EQ(probe.Output(), "ready\n") << "no key reached the program";
  }
}

TEST_F(ExitTest, SignalsEndTheProgramWithTheirCode) {
  struct Case {
    const char* command;
    const char* ready;
    int signal;
  };
  // Blocked in a key read with the window open, in a delay, while a tone sounds.
  const Case cases[] = {
      {"keys", "ready\n", SIGTERM}, {"keys", "ready\n", SIGINT}, {"keys", "ready\n", SIGHUP},
      {"hold", "held", SIGTERM},     {"tone", "sounding", SIGINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.signal));
    harness::Folder dir;
    harness::Process probe;
    ASSERT_TRUE(probe::Start(probe, dir, Display(), c.command));
    // The signal waits for this text; sent sooner, it could hit the program while it is still
    // starting instead of in the state the case names.
    ASSERT_TRUE(probe.WaitForOutput(c.ready));
    probe.Signal(c.signal);
    // The shell's convention for a death by signal: SIGHUP (1) gives 129, SIGINT (2) 130, SIGTERM
    // (15) 143.
    EXPECT_EQ(probe.Wait(5), 128 + c.signal);
  }
}

TEST(TerminalExitTest, ASignalRestoresTheTerminalColours) {
  harness::Folder dir;
  harness::Process probe;
  ASSERT_TRUE(probe::Start(probe, dir, "", "hold", true));
  ASSERT_TRUE(probe.WaitForOutput("held"));
  probe.Signal(SIGTERM);
  EXPECT_EQ(probe.Wait(5), 128 + SIGTERM);
  const std::string& output = probe.Output();
  // On shorter output size() - 4 would wrap round and substr would throw, so this has to stop the
  // test first.
  ASSERT_GE(output.size(), 4u);
  // The reset is four bytes, ESC [ 0 m, and must be the very last thing written.
  EXPECT_EQ(output.substr(output.size() - 4), "\033[0m") << output;
}

TEST(TerminalExitTest, ASignalWhileAFileIsWrittenLeavesTheOldFileWhole) {
  const std::string old = "OLD TABLE\r\n";
  for (bool named : {true, false}) {
    SCOPED_TRACE(named ? "existing file" : "no file yet");
    harness::Folder dir;
    if (named) dir.Write("TOP 10.DAT", old);
    harness::Process probe;
    ASSERT_TRUE(probe::Start(probe, dir, "", "write"));
    ASSERT_TRUE(probe.WaitForOutput("writing"));
    probe.Signal(SIGINT);
    EXPECT_EQ(probe.Wait(5), 128 + SIGINT);
    // Without an old file the list stays empty, so the folder must end up empty too.
    std::vector<std::string> expected;
    if (named) expected.push_back("TOP 10.DAT");
    EXPECT_EQ(dir.Names(), expected) << "nothing half written beside it";
    if (named) {
      EXPECT_EQ(dir.Read("TOP 10.DAT"), old);
    }
  }
}

}  // namespace
