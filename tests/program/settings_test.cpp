// The player's settings file on the real game: written once, read as the
// game's other files are, the command line over it; and keys of one's
// own under a real X server, on a US and on a French layout.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "play_pictures.h"
#include "support/file_bytes.h"
#include "support/other_user.h"

namespace {

namespace fs = std::filesystem;

// Where a test keeps the player's settings: XDG_CONFIG_HOME.
struct Config {
  harness::Folder home;
  std::string Variable() const { return "XDG_CONFIG_HOME=" + home.Path(); }
  std::string File() const { return home.File("glimbos/glimbos.conf"); }
  void Write(const std::string& text) const {
    fs::create_directories(home.File("glimbos"));
    support::WriteBytes(File(), text);
  }
};

struct Ran {
  int exitCode;
  std::string output, errors;
};

Ran RunGame(const Config& config, const std::vector<std::string>& arguments, const std::string& display = "") {
  harness::Folder dir;
  harness::CopyGameData(dir);
  harness::Process game;
  EXPECT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), display, false, {config.Variable()}, arguments}));
  const int code = game.Wait();
  return {code, game.Output(), game.Errors()};
}

const std::string AllOwn =
    "one-up     Up             the PC's own\n"
    "one-down   Down           the PC's own\n"
    "one-left   Left           the PC's own\n"
    "one-right  Right          the PC's own\n"
    "two-up     W              the PC's own\n"
    "two-down   S              the PC's own\n"
    "two-left   A              the PC's own\n"
    "two-right  D              the PC's own\n"
    "pause      P              the PC's own\n";

// The first start writes the file, every setting commented out at its
// default; nothing else writes it, and it is never written over.
TEST(SettingsFile, WrittenOnceWithEverySettingAtItsDefault) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"}, {"--keys"}, {"--check", "none.rec"}, {"--bogus"}}) {
    Config config;
    RunGame(config, arguments);
    EXPECT_FALSE(fs::exists(config.home.File("glimbos"))) << arguments[0] << " writes no settings";
  }
  Config config;
  Ran first = RunGame(config, {});
  EXPECT_EQ(first.exitCode, 1) << "no display";
  const std::string written = support::ReadBytes(config.File());
  const std::vector<std::string> lines = {
      "#full-screen = yes\n", "#integer-scale = no\n", "#volume = 100\n",   "#sleep = yes\n",
      "#renderer = automatic\n", "#true-size-screenshots = no\n", "#one-up = Up\n", "#one-down = Down\n",
      "#one-left = Left\n",   "#one-right = Right\n",  "#two-up = W\n",       "#two-down = S\n",
      "#two-left = A\n",      "#two-right = D\n",      "#pause = P\n",        "#two-up = @W\n",
      "#two-down = @S\n",     "#two-left = @A\n",      "#two-right = @D\n",   "#pause = @P\n"};
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = written.find("\n" + line, at);
    EXPECT_NE(found, std::string::npos) << line << "in\n" << written;
    if (found != std::string::npos) at = found;
  }
  for (size_t start = 0, end; (end = written.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_TRUE(end == start || written[start] == '#') << "only comments: " << written.substr(start, end - start);
  struct stat info;
  ASSERT_EQ(stat(config.home.File("glimbos").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u) << "the folder is the player's alone";

  config.Write("volume = 30\n");
  RunGame(config, {});
  EXPECT_EQ(support::ReadBytes(config.File()), "volume = 30\n") << "the player's own file stays";
}

// --keys: the bindings in force and where each came from; a line the game
// cannot use gives one line on stderr and the rest is taken.
TEST(SettingsFile, KeysShowsTheBindingsAndWhereEachCameFrom) {
  Config config;
  Ran plain = RunGame(config, {"--keys"});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.output, AllOwn);
  EXPECT_EQ(plain.errors, "");

  config.Write(
      "# my keys\n"
      "two-up = I\n"
      "two-left = j\n"
      "two-down = kay\n"
      "two-right = L\n"
      "pause = @P\r\n"
      "one-up = Keypad 8\n");
  Ran bound = RunGame(config, {"--keys"});
  EXPECT_EQ(bound.exitCode, 0);
  const std::string from = config.File() + ", line ";
  EXPECT_EQ(bound.output,
            "one-up     Keypad 8       " + from + "7\n"
            "one-down   Down           the PC's own\n"
            "one-left   Left           the PC's own\n"
            "one-right  Right          the PC's own\n"
            "two-up     I              " + from + "2\n"
            "two-down   S              the PC's own\n"
            "two-left   J              " + from + "3\n"
            "two-right  L              " + from + "5\n"
            "pause      @P             " + from + "6\n");
  EXPECT_EQ(bound.errors, "glimbos: " + config.File() +
                              ": line 4, 'two-down = kay': no key is named 'kay' (names as SDL gives them: I, "
                              "Keypad 8, Up, Space)\n");
}

// A file that is too large, not a regular file, or a link another user may
// have put there is not read, with one line saying why, and never waited on.
TEST(SettingsFile, WhatTheGameDoesNotReadItSays) {
  struct RefusedCase {
    const char* what;
    std::function<void(const Config&)> make;
    std::string why;
  };
  const std::string binding = "two-up = I\n";
  const std::vector<RefusedCase> cases = {
      {"too large",
       [&](const Config& c) { c.Write(binding + std::string(70000, '#') + "\n"); },
       "larger than any settings file (64 KiB); not read"},
      {"a FIFO",
       [](const Config& c) {
         fs::create_directories(c.home.File("glimbos"));
         ASSERT_EQ(mkfifo(c.File().c_str(), 0600), 0);
       },
       "not a regular file; not read"},
      {"a folder", [](const Config& c) { fs::create_directories(c.File()); }, "not a regular file; not read"},
  };
  for (const RefusedCase& c : cases) {
    Config config;
    c.make(config);
    Ran ran = RunGame(config, {"--keys"});
    EXPECT_EQ(ran.exitCode, 0) << c.what;
    EXPECT_EQ(ran.output, AllOwn) << c.what;
    EXPECT_EQ(ran.errors, "glimbos: " + config.File() + ": " + c.why + "\n") << c.what;
  }

  // In a folder others may write, a link that neither the player nor the
  // folder's owner put there.
  if (!support::CanActAsOthers()) GTEST_SKIP() << "another user's link needs root";
  Config shared;
  fs::create_directories(shared.home.File("glimbos"));
  ASSERT_EQ(chmod(shared.home.File("glimbos").c_str(), 01777), 0);
  shared.home.Write("theirs.conf", binding);
  ASSERT_EQ(symlink(shared.home.File("theirs.conf").c_str(), shared.File().c_str()), 0);
  ASSERT_EQ(lchown(shared.File().c_str(), support::Stranger, support::Stranger), 0);
  Ran planted = RunGame(shared, {"--keys"});
  EXPECT_EQ(planted.output, AllOwn);
  EXPECT_EQ(planted.errors, "glimbos: " + shared.File() + ": a link someone else put there; not read\n");
  // The player's own link there is followed.
  ASSERT_EQ(lchown(shared.File().c_str(), 0, 0), 0);
  EXPECT_NE(RunGame(shared, {"--keys"}).output.find("\ntwo-up     I  "), std::string::npos);
}

// The bytes the game read, in order, from a recording's key lines.
std::vector<int> RecordedKeys(const std::string& path) {
  std::vector<int> bytes;
  std::istringstream text(support::ReadBytes(path));
  for (std::string word, call; text >> word;)
    if (word == "key") {
      int byte;
      text >> call >> byte;
      bytes.push_back(byte);
    }
  return bytes;
}

// The bytes read from the first space (the get-ready picture left) on.
std::vector<int> AfterTheSpace(const std::vector<int>& bytes) {
  auto space = std::find(bytes.begin(), bytes.end(), ' ');
  return space == bytes.end() ? std::vector<int>() : std::vector<int>(space + 1, bytes.end());
}

class KeysOfOnesOwn : public harness::XTest {
 protected:
  // A two-player game, TRACY and LOUIS, recorded in the folder, up to the
  // get-ready picture left with Space; at the speed given, if one is.
  std::string StartDuo(harness::Process& game, const Config& config, const std::string& speed = "") {
    harness::CopyGameData(dir_);
    if (!speed.empty()) dir_.Write("SPEED.DAT", speed);
    EXPECT_TRUE(game.Start({GLIMBOS_BINARY, dir_.Path(), Display(), false, {config.Variable()},
                            {"--window", "--record", dir_.File("game.rec")}}));
    std::string window = game.FindWindow();
    if (window.empty()) return "";
    harness::Sleep(0.5);
    window = game.FindWindow();
    play::WaitFor(game, window, {pictures::TitleScreen()});
    game.Key(window, "F2");
    play::WaitFor(game, window, {play::SelectionScreen(true)});
    game.Key(window, "F1");
    play::WaitFor(game, window, {play::SelectionScreen(true, 1)});
    game.Key(window, "F3");
    const play::Player one = {1, 7, 0}, two = {3, 7, 0};
    EXPECT_TRUE(play::OneOf(play::WaitFor(game, window, play::AttemptStarts(1, one, &two)),
                            play::AttemptStarts(1, one, &two)));
    game.Key(window, "space");
    return window;
  }

  // Gives up the game, leaves the table and quits; the recording checks
  // on the real game.
  void GiveUpAndCheck(harness::Process& game, const std::string& window) {
    for (int press = 0; press < 3 && game.Running(); ++press) {
      game.Key(window, "Escape");
      harness::Sleep(0.5);
    }
    EXPECT_EQ(game.Wait(), 0);
    harness::Process check;
    ASSERT_TRUE(check.Start({GLIMBOS_BINARY, dir_.Path(), "", false, {}, {"--check", dir_.File("game.rec")}}));
    EXPECT_EQ(check.Wait(), 0) << check.Errors();
  }

  harness::Folder dir_;
};

// Worm two on I J K L: they give the game w a s d, and w a s d give it the
// letters the four had, which steer nothing.
TEST_F(KeysOfOnesOwn, IJKLSteerWormTwoAndWasdNoLonger) {
  Config config;
  config.Write("two-up = I\ntwo-left = J\ntwo-down = K\ntwo-right = L\n");
  harness::Process game;
  const std::string window = StartDuo(game, config);
  ASSERT_FALSE(window.empty());
  game.Key(window, std::vector<std::string>{"w", "a", "s", "d"});
  harness::Sleep(0.6);
  play::Picture shot = play::Shot(game, window);
  int column = 0, row = 0;
  EXPECT_TRUE(play::FindSprite(shot, "louisdirl", column, row)) << "worm two still heads left";
  EXPECT_FALSE(play::FindSprite(shot, "louisdiru", column, row));
  EXPECT_FALSE(play::FindSprite(shot, "louisdird", column, row));
  game.Key(window, "i");
  bool up = false;
  for (double until = harness::Now() + 10; !up && harness::Now() < until;)
    up = play::FindSprite(play::Shot(game, window), "louisdiru", column, row);
  EXPECT_TRUE(up) << "I turns worm two up";
  game.Key(window, std::vector<std::string>{"j", "k", "l"});
  harness::Sleep(0.3);
  GiveUpAndCheck(game, window);
  const std::vector<int> expected = {'i', 'j', 'k', 'l', 'w', 'a', 's', 'd', 27, 27, 27};
  EXPECT_EQ(AfterTheSpace(RecordedKeys(dir_.File("game.rec"))), expected);
}

// By place: on a French layout the keys where W and A sit on a US
// keyboard (Z and Q there) steer, and the French W and A type what those
// two had, z and q.
TEST_F(KeysOfOnesOwn, ByPlaceOnAFrenchLayout) {
  std::string said;
  if (!harness::RunCommand({"setxkbmap", "-display", Display(), "fr"}, {}, &said))
    GTEST_SKIP() << "no French layout here";
  Config config;
  config.Write("two-up = @W\ntwo-left = @A\ntwo-down = @S\ntwo-right = @D\npause = @P\n");
  harness::Process game;
  const std::string window = StartDuo(game, config);
  ASSERT_FALSE(window.empty());
  game.Key(window, std::vector<std::string>{"w", "a"});
  harness::Sleep(0.3);
  game.Key(window, "z");
  int column = 0, row = 0;
  bool up = false;
  for (double until = harness::Now() + 10; !up && harness::Now() < until;)
    up = play::FindSprite(play::Shot(game, window), "louisdiru", column, row);
  EXPECT_TRUE(up) << "the French Z, in W's place, turns worm two up";
  game.Key(window, "q");
  harness::Sleep(0.3);
  GiveUpAndCheck(game, window);
  const std::vector<int> expected = {'z', 'q', 'w', 'a', 27, 27, 27};
  EXPECT_EQ(AfterTheSpace(RecordedKeys(dir_.File("game.rec"))), expected);
}

// What README, --help and the manual say of Caps Lock, on the real
// keyboard: w gives W, which steers no worm; p gives P, which pauses
// nothing and turns worm one down, as the down arrow's scan code; k gives
// K, the left arrow's.
TEST_F(KeysOfOnesOwn, CapsLockAsTheDocsSayIt) {
  Config config;
  harness::Process game;
  // The slowest speed, so worm one turns before the wall below it.
  const std::string window = StartDuo(game, config, "0");
  ASSERT_FALSE(window.empty());
  // Pressed as they are: Key clears the modifiers, Caps Lock among them.
  auto pressWithCapsLock = [&](const std::vector<std::string>& keys) {
    game.Xdotool({"windowfocus", "--sync", window});
    std::vector<std::string> arguments{"key", "--delay", "20"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    EXPECT_TRUE(game.Xdotool(arguments));
  };
  pressWithCapsLock({"Caps_Lock", "w", "p"});
  harness::Sleep(0.45);  // a step and a half at the slowest speed
  pressWithCapsLock({"k"});
  // Worm one went down a step or two, then left.
  int column = 0, row = 0;
  play::Picture shot;
  bool left = false;
  for (double until = harness::Now() + 10; !left && harness::Now() < until;)
    left = play::FindSprite(shot = play::Shot(game, window), "tracydirl", column, row);
  EXPECT_TRUE(left) << "K turns worm one left";
  EXPECT_GT(row, 6) << "after P turned it down";
  EXPECT_TRUE(play::FindSprite(shot, "louisdirl", column, row)) << "W steers worm two nowhere";
  EXPECT_FALSE(play::StopSignShows(shot)) << "and P is no pause";
  harness::Sleep(0.5);
  EXPECT_NE(play::Shot(game, window), shot) << "the worms go on";
  pressWithCapsLock({"Caps_Lock"});
  GiveUpAndCheck(game, window);
  const std::vector<int> expected = {'W', 'P', 'K', 27, 27, 27};
  EXPECT_EQ(AfterTheSpace(RecordedKeys(dir_.File("game.rec"))), expected);
}

class SettingsWindow : public harness::XTest {};

// The loudest sample of the sound a game makes from the title to the high
// scores and back, with the settings and the arguments given.
float LoudestClick(const std::string& display, const Config& config, const std::vector<std::string>& arguments,
                   std::string& errors) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  harness::Process game;
  EXPECT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), display, false,
                          {config.Variable(), "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + dir.File("sound.raw")},
                          arguments}));
  const std::string window = game.FindWindow();
  if (window.empty()) return -1;
  play::WaitFor(game, window, {pictures::TitleScreen()});
  game.Key(window, "F4");
  harness::Sleep(0.5);
  game.Key(window, "Escape");
  play::WaitFor(game, window, {pictures::TitleScreen()});
  game.Key(window, "Escape");
  EXPECT_EQ(game.Wait(), 0);
  // Less SDL's own word that it writes the sound to a file.
  errors.clear();
  std::istringstream lines(game.Errors());
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("CRITICAL: ", 0) != 0) errors += line + "\n";
  const std::string bytes = support::ReadBytes(dir.File("sound.raw"));
  float loudest = 0;
  for (size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
    float sample;
    std::memcpy(&sample, bytes.data() + at, sizeof sample);
    loudest = std::max(loudest, std::fabs(sample));
  }
  return loudest;
}

// volume = 30 in the file gives 30 % without the option; --volume 100 wins
// over it; a bad line beside it gives one line and the game plays on.
TEST_F(SettingsWindow, TheVolumeFromTheFileAndTheCommandLineOverIt) {
  Config none, quiet;
  quiet.Write("volume = 30\nvolume = very loud\n");
  std::string errors;
  const float full = LoudestClick(Display(), none, {"--window"}, errors);
  ASSERT_GT(full, 0.05f);
  EXPECT_EQ(errors, "");
  EXPECT_NEAR(LoudestClick(Display(), quiet, {"--window"}, errors), full * 0.3f, full * 0.01f);
  EXPECT_EQ(errors, "glimbos: " + quiet.File() +
                        ": line 2, 'volume = very loud': the volume is a whole number from 0 to 100, not 'very "
                        "loud'\n");
  EXPECT_NEAR(LoudestClick(Display(), quiet, {"--window", "--volume", "100"}, errors), full, full * 0.01f);
}

}  // namespace
