// SPEED.DAT: read, written, brought into range.
#include "scores/speed_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "gfx/pixels.h"
#include "platform/display.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_fixture.h"

namespace {

using support::ExitCodeOf;

TEST(SpeedFileExists, NeedsAReadableRegularFile) {
  scripted::Reset();
  {
    support::WorkFolder dir;
    EXPECT_FALSE(SpeedFileExists());
    // Written in mixed case yet expected to be found, so the lookup must not depend on the case of
    // the name.
    dir.Write("Speed.Dat", "170");
    EXPECT_TRUE(SpeedFileExists());
  }
  {
    support::WorkFolder dir;
    // A folder of that name is no regular file; a check that asks just whether the name exists
    // would answer true here.
    mkdir((dir.Path() + "/SPEED.DAT").c_str(), 0755);
    EXPECT_FALSE(SpeedFileExists());
  }
}

TEST(ReadSpeed, TakesTheFirstThreeCharactersAsANumberInRange) {
  // Just the first three characters count: " 170" is read as " 17" and gives 17, while "17 " keeps
  // its trailing blank and gives 0. A CR or a byte 26 ends the number earlier, so "12\r9" gives
  // 12. The literals with byte 26 are split because a hex escape would swallow the digits after
  // it.
  const std::vector<std::pair<std::string, int16_t>> cases = {
      {"170", 170},     {"5", 5},         {"0", 0},        {"300", 300},
      {"1700", 170},    {"  5", 5},       {" 170", 17},    {"+12", 12},
      {"170\r\n", 170}, {"12\r9", 12},    {"12\x1a" "9", 12},
      // kept within the speed screen's range
      {"301", 300},     {"999", 300},     {"-5", 0},       {"-99", 0},
      // not a number
      {"abc", 0},       {"", 0},          {"17 ", 0},      {"1 7", 0},
      {"+", 0},         {"-", 0},         {"\x1a" "170", 0}, {"\r\n170", 0},
      {"1.5", 0},
  };
  scripted::Reset();
  for (const auto& [content, speed] : cases) {
    support::WorkFolder dir;
    dir.Write("SPEED.DAT", content);
    EXPECT_EQ(ReadSpeed(), speed) << "\"" << content << "\"";
  }
}

TEST(WriteSpeed, StoresPlainDecimalWithoutALineEnd) {
  const std::vector<std::pair<int16_t, std::string>> cases = {
      {170, "170"}, {5, "5"}, {0, "0"}, {300, "300"}, {42, "42"},
  };
  scripted::Reset();
  support::WorkFolder dir;
  // The old content is longer than any speed, so a write that did not shorten the file would leave
  // a tail behind.
  dir.Write("Speed.dat", "12345\r\nmore\r\n");
  for (const auto& [speed, content] : cases) {
    WriteSpeed(speed);
    EXPECT_EQ(dir.Read("Speed.dat"), content) << speed;
    EXPECT_EQ(dir.List(), "Speed.dat\n") << "the existing file is replaced under its own name";
  }
}

TEST(SpeedFile, FailuresStopInTextMode) {
  scripted::Reset();
  {
    support::WorkFolder dir;
    // Graphics mode is set first, so that finding text mode afterwards proves a switch.
    SetGraphicsMode();
    EXPECT_EQ(ExitCodeOf([] { ReadSpeed(); }), 1) << "missing file";
    EXPECT_EQ(CurrentVideoMode(), TextMode);
    EXPECT_EQ(scripted::ConsoleText(), "File error: SPEED.DAT\n");
  }
  scripted::Reset();
  {
    support::WorkFolder dir;
    mkdir((dir.Path() + "/SPEED.DAT").c_str(), 0755);
    SetGraphicsMode();
    EXPECT_EQ(ExitCodeOf([] { WriteSpeed(170); }), 1) << "a folder in the way";
    EXPECT_EQ(CurrentVideoMode(), TextMode);
    EXPECT_EQ(scripted::ConsoleText(), "File error: SPEED.DAT\n");
  }
  scripted::Reset();
  {
    support::WorkFolder dir;
    dir.Write("SPEED.DAT", "25");
    // The write has to fail before the file is emptied, or the stored speed would be lost; hence
    // the check that 25 is still there.
    chmod((dir.Path() + "/SPEED.DAT").c_str(), 0444);
    EXPECT_EQ(ExitCodeOf([] { WriteSpeed(170); }), 1) << "a read-only file";
    EXPECT_EQ(dir.Read("SPEED.DAT"), "25");
  }
}

}  // namespace
