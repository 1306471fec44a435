// Leaving the game: text mode, the credits roll, exit code 0.
#include "shell/shutdown.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gfx/pixels.h"
#include "platform/display.h"
#include "scripted.h"
#include "support/game_fixture.h"
#include "support/text_lines.h"

namespace {

// An empty text passes the check on the last line end. The check is not fatal, so the lines are
// returned even when it fails.
std::vector<std::string> Lines(const std::string& text) {
  EXPECT_TRUE(text.empty() || text.back() == '\n') << "the last line is ended";
  return support::SplitLines(text);
}

TEST(ShutDown, ReturnsToTextModeAndEndsWithZero) {
  scripted::Reset();
  SetGraphicsMode();
  EXPECT_EQ(support::ExitCodeOf([] { ShutDown(); }), 0);
  EXPECT_EQ(CurrentVideoMode(), TextMode);
  EXPECT_EQ(scripted::ConsoleClears(), 1) << "the mode switch clears the console";
  EXPECT_EQ(Lines(scripted::ConsoleText()).size(), 11u);
}

TEST(Credits, ElevenLinesInTheirOrder) {
  scripted::Reset();
  PrintCredits();
  std::vector<std::string> lines = Lines(scripted::ConsoleText());
  // Fatal on purpose: the checks below index up to lines[10], which would run past the end of a
  // shorter list.
  ASSERT_EQ(lines.size(), 11u);
  const char* headings[] = {"PROGRAMMING:  ", "GRAPHICS:     ", "SOUNDS (?!):  ", "LEVEL DESIGN: "};
  // The headings are padded to 14 characters, so the name starts there. It is taken from the first
  // line rather than spelled out, and the other role lines are compared with it.
  const std::string nameA = lines[0].substr(14);
  EXPECT_FALSE(nameA.empty());
  EXPECT_NE(nameA[0], ' ');
  // The role lines are every second one, at index 0, 2, 4 and 6.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[2 * i], headings[i] + nameA) << "role line " << i + 1;
  for (int i : {1, 3, 5, 8}) EXPECT_EQ(lines[i], "") << "line " << i + 1;
  const std::string nameB = lines[7].substr(14);
  EXPECT_EQ(lines[7].substr(0, 14), std::string(14, ' ')) << "name B stands under name A";
  EXPECT_FALSE(nameB.empty());
  EXPECT_NE(nameB[0], ' ');
  EXPECT_NE(nameB, nameA);
  EXPECT_NE(lines[9].find("FREEWARE"), std::string::npos);
  EXPECT_FALSE(lines[10].empty());
  for (const auto& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

TEST(Credits, HeadingsGreenNamesWhiteFreewareBlinkingRedInYellow) {
  scripted::Reset();
  PrintCredits();
  int line = 1;
  bool freewareSeen = false;
  for (const auto& run : scripted::ConsoleLog()) {
    EXPECT_EQ(run.background, 0) << "on the normal background: " << run.text;
    // The line count relies on each line end arriving as a run of its own; a line end inside a
    // longer run would not be counted and the colour rules would be applied to the wrong lines.
    if (run.text == "\n") {
      ++line;
      continue;
    }
    if (line <= 7 && line % 2 == 1 && run.text.find(':') != std::string::npos) {
      EXPECT_EQ(run.foreground, 10) << run.text;
    } else if (line <= 8) {
      EXPECT_EQ(run.foreground, 15) << "a name: " << run.text;
    } else if (line == 10) {
      bool word = run.text == "FREEWARE";
      freewareSeen |= word;
      EXPECT_EQ(run.foreground, word ? 4 : 14) << run.text;
      EXPECT_EQ(run.blink, word) << run.text;
    }
    if (line != 10) {
      EXPECT_FALSE(run.blink) << run.text;
    }
  }
  // The word is recognised only when it is a run by itself. Without this check, credits that never
  // print it that way could pass.
  EXPECT_TRUE(freewareSeen);
}

}  // namespace
