// The real window under a private X server: the picture, PrintScreen, the
// full-screen toggle, the game's choice of a window, and what happens
// without a display.
#include <gtest/gtest.h>

#include <signal.h>

#include <sstream>

#include "harness.h"
#include "platform/vga_palette.h"
#include "platform_probe.h"
#include "support/file_bytes.h"

namespace {

class WindowTest : public harness::XTest {};

using probe::PatternAt;

// The window's size as xdotool reports it, "WxH".
std::string Geometry(harness::Process& probe, const std::string& window) {
  std::string text;
  probe.Xdotool({"getwindowgeometry", window}, &text);
  size_t at = text.find("Geometry: ");
  if (at == std::string::npos) return text;
  std::stringstream rest(text.substr(at + 10));
  std::string size;
  rest >> size;
  return size;
}

TEST_F(WindowTest, PrintScreenWritesTheSurfaceWithTheDefaultPalette) {
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display());
  ASSERT_FALSE(window.empty());

  harness::Png shot = probe.Screenshot(window);
  ASSERT_EQ(shot.width, 320);
  ASSERT_EQ(shot.height, 200);
  ASSERT_TRUE(shot.indexed) << "not an 8-bit palette picture";
  ASSERT_EQ(shot.palette.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    const PaletteColour& want = VgaPalette[static_cast<size_t>(i)];
    const harness::Png::Entry& got = shot.palette[static_cast<size_t>(i)];
    EXPECT_TRUE(got.red == want.red && got.green == want.green && got.blue == want.blue) << "palette entry " << i;
  }
  int wrong = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (shot.At(x, y) != PatternAt(x, y) && wrong++ < 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(shot.At(x, y)) << ", drawn "
                      << int(PatternAt(x, y));
  EXPECT_EQ(wrong, 0);
}

TEST_F(WindowTest, EachPressGetsAFreshNameAndNoneReachesTheGame) {
  harness::Folder dir;
  dir.Write("GLIMB001.PNG", "not mine");  // taken: never overwritten
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display());
  ASSERT_FALSE(window.empty());

  for (int i = 0; i < 3; ++i) EXPECT_EQ(probe.Screenshot(window).width, 320) << "press " << i;
  probe.Key(window, "z");
  ASSERT_TRUE(probe.WaitForOutput("key 122"));
  // Only the z came through.
  EXPECT_EQ(probe.Output(), "ready\nkey 122\n");
  EXPECT_EQ(dir.Read("GLIMB001.PNG"), "not mine");
  std::vector<std::string> expected{"GLIMB000.PNG", "GLIMB001.PNG", "GLIMB002.PNG", "GLIMB003.PNG"};
  EXPECT_EQ(dir.Names(), expected) << "no other file, no temporary left over";
}

TEST_F(WindowTest, StartsFullScreenAndAltEnterTogglesAWindow) {
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display());
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(Geometry(probe, window), "1280x1024");

  probe.Key(window, "alt+Return");
  std::string size;
  for (int i = 0; i < 100 && (size = Geometry(probe, window)) == "1280x1024"; ++i) harness::Sleep(0.05);
  EXPECT_EQ(size, "960x720");
  // The picture is still the surface, and Alt+Enter was not a key for the game.
  harness::Png shot = probe.Screenshot(window);
  ASSERT_EQ(shot.width, 320);
  EXPECT_EQ(shot.At(319, 199), PatternAt(319, 199));

  probe.Key(window, "alt+Return");
  for (int i = 0; i < 100 && (size = Geometry(probe, window)) == "960x720"; ++i) harness::Sleep(0.05);
  EXPECT_EQ(size, "1280x1024");
  probe.Key(window, "y");
  ASSERT_TRUE(probe.WaitForOutput("key 121"));
  EXPECT_EQ(probe.Output(), "ready\nkey 121\n");
}

TEST_F(WindowTest, NoGlLibraryLoadedUnlessDrawnByARenderer) {
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display());
  ASSERT_FALSE(window.empty());
  const std::string loaded = support::ReadBytes("/proc/" + std::to_string(probe.Pid()) + "/maps");
  bool gl = false;
  for (const char* library : {"/libGL", "/libGLX", "/libEGL", "/libgallium", "_dri.so", "/libLLVM"})
    gl |= loaded.find(library) != std::string::npos;
  EXPECT_EQ(gl, harness::RendererPath() == "accelerated") << "drawing " << harness::RendererPath();
}

// The game's own command line chooses the first shape; the last choice counts.
TEST_F(WindowTest, TheGameStartsInAWindowWhenAsked) {
  struct Case {
    std::vector<std::string> arguments;
    const char* size;
  };
  const std::vector<Case> cases = {
      {{"--window"}, "960x720"},
      {{"-w", "--full-screen"}, "1280x1024"},
      {{"-f", "-w"}, "960x720"},
  };
  for (const Case& c : cases) {
    harness::Folder dir;
    harness::CopyGameData(dir);
    harness::Process game;
    ASSERT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), Display(), false, {}, c.arguments}));
    std::string window = game.FindWindow();
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(Geometry(game, window), c.size) << c.arguments.back();
    game.Key(window, "Escape");
    EXPECT_EQ(game.Wait(), 0);
  }
}

TEST(NoDisplayTest, TheModeStaysText) {
  harness::Folder dir;
  harness::Process probe;
  ASSERT_TRUE(probe::Start(probe, dir, "", "mode"));
  EXPECT_EQ(probe.Wait(), 0);
  EXPECT_EQ(probe.Output(), "mode 3\nmode 3\n");
}

TEST_F(WindowTest, ModeThreeClosesTheWindowAndClearsTheConsole) {
  harness::Folder dir;
  harness::Process probe;
  ASSERT_TRUE(probe.Start({PLATFORM_PROBE_BINARY, dir.Path(), Display(), true, {}, {"mode", "hold"}}));
  ASSERT_TRUE(probe.WaitForOutput("mode 3"));
  EXPECT_EQ(probe.Output(), "mode 19\r\n\033[2J\033[Hmode 3\r\n");
  std::string windows;
  probe.Xdotool({"search", "--onlyvisible", "--pid", std::to_string(probe.Pid())}, &windows);
  EXPECT_EQ(windows, "") << "a window is still open";
  probe.Signal(SIGTERM);
  EXPECT_EQ(probe.Wait(), 128 + SIGTERM);
}

}  // namespace
