// The real window under a private X server: the picture, PrintScreen, the
// full-screen toggle, the game's choice of a window, and what happens
// without a display.
#include <gtest/gtest.h>

#include <png.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "harness.h"
#include "platform/vga_palette.h"
#include "platform_probe.h"
#include "support/file_bytes.h"

namespace {

class WindowTest : public harness::XTest {};

using probe::PatternAt;

// The word after the label in what xdotool reports of the window's geometry.
std::string GeometryWord(harness::Process& probe, const std::string& window, const std::string& label) {
  std::string text;
  probe.Xdotool({"getwindowgeometry", window}, &text);
  size_t at = text.find(label);
  if (at == std::string::npos) return text;
  std::stringstream rest(text.substr(at + label.size()));
  std::string word;
  rest >> word;
  return word;
}

// The window's size as xdotool reports it, "WxH".
std::string Geometry(harness::Process& probe, const std::string& window) {
  return GeometryWord(probe, window, "Geometry: ");
}

TEST_F(WindowTest, PrintScreenWritesTheSurfaceWithTheDefaultPalette) {
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display());
  ASSERT_FALSE(window.empty());

  harness::Png shot = probe.Screenshot(window);
  EXPECT_EQ(shot.fileWidth, 1600) << "each pixel 5 x 6, so 4:3 in every viewer";
  EXPECT_EQ(shot.fileHeight, 1200);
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

// The pHYs chunk of a PNG file: pixels per unit across and down, and the
// unit; "none" when it has none.
std::string PixelShape(const std::string& bytes) {
  size_t at = bytes.find("pHYs");
  if (at == std::string::npos || at + 13 > bytes.size()) return "none";
  auto number = [&](size_t from) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[from + i]);
    return std::to_string(value);
  };
  return number(at + 4) + " x " + number(at + 8) + " unit " + std::to_string(static_cast<int>(bytes[at + 12]));
}

// A game in the player's own folder puts its pictures in their pictures
// folder, not in the hidden one with the game's files. Its square pixels
// need no pHYs chunk.
TEST_F(WindowTest, ScreenshotsOfAUserFolderGameGoToThePicturesFolder) {
  struct Case {
    const char* what;
    std::string picturesDir;  // XDG_PICTURES_DIR; "@" stands for the test's folder
    std::string userDirs;     // home/.config/user-dirs.dirs, "" for none
    std::string folder;       // where the picture goes, below the test's folder
  };
  const std::vector<Case> cases = {
      {"XDG_PICTURES_DIR set", "@/shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "shots/glimbos"},
      {"named in user-dirs.dirs", "", "# a comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "home/Bilder/glimbos"},
      {"an absolute one there", "", "XDG_PICTURES_DIR=\"@/photos\"\n", "photos/glimbos"},
      {"neither", "", "", "home/Pictures/glimbos"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::Folder top, data;
    std::filesystem::create_directories(top.File("home/.config"));
    std::filesystem::create_directories(data.File("glimbos"));
    harness::CopyGameData(data);
    std::filesystem::rename(data.File("SPRITES.DAT"), data.File("glimbos/SPRITES.DAT"));
    std::filesystem::rename(data.File("LEVELS.DAT"), data.File("glimbos/LEVELS.DAT"));
    auto placed = [&](std::string text) {
      for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, top.Path());
      return text;
    };
    if (!c.userDirs.empty()) top.Write("home/.config/user-dirs.dirs", placed(c.userDirs));
    harness::Process game;
    ASSERT_TRUE(game.Start({GLIMBOS_BINARY, top.Path(), Display(), false,
                            {"HOME=" + top.File("home"), "XDG_DATA_HOME=", "XDG_CONFIG_HOME=",
                             "XDG_PICTURES_DIR=" + placed(c.picturesDir), "XDG_DATA_DIRS=" + data.Path()},
                            {"--user-folder", "--window"}}));
    std::string window = game.FindWindow();
    ASSERT_FALSE(window.empty());
    harness::Png shot = game.Screenshot(window, 10, top.File(c.folder));
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(shot.fileWidth, 1600);
    EXPECT_EQ(PixelShape(support::ReadBytes(top.File(c.folder + "/GLIMB000.PNG"))), "none");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top.File("home/.local")))
      EXPECT_EQ(entry.path().filename().string().find("GLIMB"), std::string::npos) << entry.path();
    game.Key(window, "alt+F4");
    EXPECT_EQ(game.Wait(), 0);
  }
}

// With every name taken the press saves nothing, and says so.
TEST_F(WindowTest, AShotThatCannotBeSavedSaysWhy) {
  harness::Folder dir;
  char name[16];
  for (int i = 0; i < 1000; ++i) {  // every other one in lower case, taken all the same
    std::snprintf(name, sizeof name, i % 2 ? "GLIMB%03d.PNG" : "glimb%03d.png", i);
    dir.Write(name, "");
  }
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display());
  ASSERT_FALSE(window.empty());
  probe.Key(window, "Print");
  const std::string said =
      "glimbos: screenshot not saved in the folder the game started in: every name from GLIMB000.PNG to "
      "GLIMB999.PNG is taken\n";
  for (double end = harness::Now() + 10; probe.Errors().find(said) == std::string::npos && harness::Now() < end;)
    harness::Sleep(0.02);
  EXPECT_EQ(probe.Errors(), said);
  EXPECT_EQ(dir.Names().size(), 1000u) << "nothing written beside them";
}

// A replay plays in a private folder that goes when it ends; the player's
// picture of it stays in the folder the game was started in.
TEST_F(WindowTest, AShotDuringAReplayGoesToTheFolderItStartedIn) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  const std::string recording = std::string(SOURCE_DIR) + "/tests/recordings/solo_bot_level_three.rec";
  harness::Process game;
  ASSERT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), Display(), false, {}, {"--window", "--replay", recording}}));
  std::string window = game.FindWindow();
  ASSERT_FALSE(window.empty());
  harness::Png shot = game.Screenshot(window);
  EXPECT_EQ(shot.width, 320);
  game.Key(window, "Escape");
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_TRUE(dir.Exists("GLIMB000.PNG"));
}

// The ARGB pixels of a PNG file, rows from the top; empty when unreadable.
std::vector<uint32_t> ArgbPixels(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<uint32_t> pixels;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return pixels;
  image.format = PNG_FORMAT_BGRA;  // in memory on this little-endian machine: one ARGB word
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
  return pixels;
}

// The window belongs to the desktop entry org.glimbos.glimbos: that is its
// class (the entry's StartupWMClass), and it carries the installed 64-pixel
// icon.
TEST_F(WindowTest, TheWindowHasTheDesktopEntrysClassAndIcon) {
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display());
  ASSERT_FALSE(window.empty());
  std::string text;
  ASSERT_TRUE(harness::RunCommand({"xprop", "-display", Display(), "-id", window, "WM_CLASS"}, {}, &text));
  EXPECT_EQ(text, "WM_CLASS(STRING) = \"org.glimbos.glimbos\", \"org.glimbos.glimbos\"\n");
  EXPECT_NE(support::ReadBytes(std::string(SOURCE_DIR) + "/dist/org.glimbos.glimbos.desktop")
                .find("\nStartupWMClass=org.glimbos.glimbos\n"),
            std::string::npos);

  ASSERT_TRUE(harness::RunCommand(
      {"xprop", "-display", Display(), "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"}, {},
      &text));
  std::vector<uint32_t> icon;
  std::stringstream numbers(text.substr(text.find('=') + 1));
  for (uint64_t number; numbers >> number; numbers.ignore(1)) icon.push_back(static_cast<uint32_t>(number));
  int width = 0, height = 0;
  std::vector<uint32_t> installed = ArgbPixels(std::string(BINARY_DIR) + "/icons/64x64/apps/glimbos.png", width, height);
  ASSERT_EQ(installed.size(), 64u * 64u);
  ASSERT_EQ(icon.size(), 2 + installed.size()) << text.substr(0, 200);
  EXPECT_EQ(icon[0], 64u);
  EXPECT_EQ(icon[1], 64u);
  int wrong = 0;
  for (size_t i = 0; i < installed.size(); ++i)
    if (icon[2 + i] != installed[i] && wrong++ < 5)
      ADD_FAILURE() << "icon pixel " << i << " is " << std::hex << icon[2 + i] << ", installed " << installed[i];
  EXPECT_EQ(wrong, 0);
}

// The window's place and size as xdotool reports them, "X,Y WxH".
std::string PlaceAndSize(harness::Process& game, const std::string& window) {
  return GeometryWord(game, window, "Position: ") + " " + Geometry(game, window);
}

// Starts the game with the arguments, its window place kept in state;
// gives its window's place and size, and ends it with Alt+F4 after doing
// what then asks.
template <typename Then>
std::string OpenAndClose(const std::string& display, const std::string& state,
                         const std::vector<std::string>& arguments, Then then) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  harness::Process game;
  EXPECT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), display, false, {"XDG_STATE_HOME=" + state}, arguments}));
  std::string window = game.FindWindow();
  if (window.empty()) return "no window";
  std::string seen = PlaceAndSize(game, window);
  then(game, window);
  game.Key(window, "alt+F4");
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(game.Errors(), "");
  return seen;
}

// Waits until xdotool sees the window at the place and size.
void WaitForPlace(harness::Process& game, const std::string& window, const std::string& wanted) {
  std::string seen;
  for (int i = 0; i < 100 && (seen = PlaceAndSize(game, window)) != wanted; ++i) harness::Sleep(0.05);
  EXPECT_EQ(seen, wanted);
}

// The window opens where it was closed: its place and size as a window,
// full screen or not, kept in $XDG_STATE_HOME/glimbos/window; --window and
// --full-screen still choose the shape.
TEST_F(WindowTest, TheWindowOpensWhereItWasClosed) {
  harness::Folder state;
  const std::string folder = state.File("state");
  auto nothing = [](harness::Process&, const std::string&) {};
  EXPECT_EQ(OpenAndClose(Display(), folder, {"--window"},
                         [](harness::Process& game, const std::string& window) {
                           game.Xdotool({"windowmove", window, "100", "50"});
                           game.Xdotool({"windowsize", window, "640", "480"});
                           WaitForPlace(game, window, "100,50 640x480");
                         }),
            "160,152 960x720")
      << "the first start: 960 x 720 in the middle";
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/glimbos/window"));
  EXPECT_EQ(OpenAndClose(Display(), folder, {}, [](harness::Process& game, const std::string& window) {
              game.Key(window, "alt+Return");
              WaitForPlace(game, window, "0,0 1280x1024");
            }),
            "100,50 640x480")
      << "closed as a window, it opens as one, without --window";
  EXPECT_EQ(OpenAndClose(Display(), folder, {}, nothing), "0,0 1280x1024") << "closed full screen";
  EXPECT_EQ(OpenAndClose(Display(), folder, {"-w"},
                         [](harness::Process& game, const std::string& window) {
                           game.Key(window, "alt+Return");
                           WaitForPlace(game, window, "0,0 1280x1024");
                           game.Key(window, "alt+Return");
                           WaitForPlace(game, window, "100,50 640x480");
                         }),
            "100,50 640x480")
      << "and as a window it is where it was as one";
  EXPECT_EQ(OpenAndClose(Display(), folder, {"--full-screen"}, nothing), "0,0 1280x1024");
}

// A missing or bad file: 960 x 720 in the middle of the first display,
// and nothing said about it.
TEST_F(WindowTest, ABadWindowFileGivesTheFirstPlace) {
  struct Case {
    const char* what;
    std::string content;  // "fifo" and "folder" make those instead
    const char* seen;
  };
  const std::vector<Case> cases = {
      {"none", "", "160,152 960x720"},
      {"empty", "\n", "160,152 960x720"},
      {"not this file", "GLIMBOS\n", "160,152 960x720"},
      {"a line short", "display 0\nplace 10 20\nsize 640 480\n", "160,152 960x720"},
      {"a line more", "display 0\nplace 10 20\nsize 640 480\nfull-screen 0\nmore\n", "160,152 960x720"},
      {"no such display", "display 7\nplace 10 20\nsize 640 480\nfull-screen 0\n", "160,152 960x720"},
      {"no size", "display 0\nplace 10 20\nsize 0 480\nfull-screen 0\n", "160,152 960x720"},
      {"full screen neither", "display 0\nplace 10 20\nsize 640 480\nfull-screen 2\n", "160,152 960x720"},
      {"a FIFO", "fifo", "160,152 960x720"},
      {"a folder", "folder", "160,152 960x720"},
      {"off the display: centred on it", "display 0\nplace 5000 -900\nsize 640 480\nfull-screen 0\n",
       "320,272 640x480"},
      {"larger than the display: cut to it", "display 0\nplace 0 0\nsize 3000 480\nfull-screen 0\n",
       "0,0 1280x480"},
      {"smaller than the picture: the picture's size", "display 0\nplace 10 20\nsize 1 1\nfull-screen 0\n",
       "10,20 320x200"},
      {"reaching past the corner: moved wholly onto the display",
       "display 0\nplace 1279 1023\nsize 960 720\nfull-screen 0\n", "320,304 960x720"},
      {"reaching past the right edge", "display 0\nplace 1000 20\nsize 640 480\nfull-screen 0\n",
       "640,20 640x480"},
      {"a good one", "display 0\nplace 10 20\nsize 640 480\nfull-screen 0\n", "10,20 640x480"},
  };
  for (const Case& c : cases) {
    harness::Folder state;
    std::filesystem::create_directories(state.File("glimbos"));
    const std::string file = state.File("glimbos/window");
    if (c.content == "fifo") {
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    } else if (c.content == "folder") {
      std::filesystem::create_directories(file);
    } else if (!c.content.empty()) {
      state.Write("glimbos/window", c.content);
    }
    EXPECT_EQ(OpenAndClose(Display(), state.Path(), {"--window"}, [](harness::Process&, const std::string&) {}),
              c.seen)
        << c.what;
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
