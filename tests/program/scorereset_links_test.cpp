// The reset tool is a text program: it starts without SDL, X11 or a
// display library, so it runs on a machine that has none.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

TEST(ScoreResetLinks, NoSdlAtRunTime) {
  std::string libraries;
  ASSERT_TRUE(harness::RunCommand({"ldd", SCORERESET_BINARY}, {}, &libraries));
  for (const char* library : {"libSDL2", "libX11", "libpng", "libasound", "libpulse", "libwayland"})
    EXPECT_EQ(libraries.find(library), std::string::npos) << library << " in\n" << libraries;
  // The game, for contrast, does use SDL: the check itself can see it.
  std::string game;
  ASSERT_TRUE(harness::RunCommand({"ldd", GLIMBOS_BINARY}, {}, &game));
  EXPECT_NE(game.find("libSDL2"), std::string::npos) << game;
}

}  // namespace
