#pragma once
// Whole-program test harness: runs the real binaries in a private folder,
// on a pipe or on a pseudo-terminal, under a private X server, and drives
// them with real key presses.
//
// Typical use:
//
//   TEST_F(ScreenTest, TitleScreen) {          // ScreenTest : harness::XTest
//     harness::Folder dir;                      // fresh folder, removed afterwards
//     harness::CopyGameData(dir);               // SPRITES.DAT, LEVELS.DAT
//     harness::Process game;
//     game.Start({GLIMBOS_BINARY, dir.Path(), Display()});
//     std::string window = game.FindWindow();   // "" (and a test failure) if none
//     harness::Png shot = game.Screenshot(window);  // presses PrintScreen
//     EXPECT_EQ(shot.At(10, 10), 21);
//     game.Key(window, "Escape");
//     EXPECT_EQ(game.Wait(), 0);
//   }
//
// Nothing here ever hangs: every wait has a timeout, after which the
// process is killed and the test fails. A test without Xvfb installed is
// skipped by XTest, or failed under CI (support/missing_tool.h).
#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/folder.h"

namespace harness {

// A fresh temporary folder, removed with everything in it afterwards; the
// program under test is started in it.
using Folder = support::Folder;

// Copies the built SPRITES.DAT and LEVELS.DAT into the folder.
void CopyGameData(const Folder& folder);

// A private X server (Xvfb -displayfd, so parallel runs never clash),
// 1280 x 1024 x 24. Stopped when destroyed.
class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  static bool Available();  // Xvfb and xdotool are on PATH
  bool Start();             // false (with a reason on stderr) when it cannot start
  const std::string& Name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// The way the programs started here draw their windows, as the test's
// own GLIMBOS_RENDERER says (the programs inherit it): "accelerated", or
// "software" when it says anything else. CTest runs every test with a
// window once on each.
std::string RendererPath();

// Fixture: starts a VirtualDisplay before each test; skips the test when
// Xvfb or xdotool is missing, or fails it where CI is set.
class XTest : public ::testing::Test {
 protected:
  void SetUp() override;
  const std::string& Display() const { return display_.Name(); }

 private:
  VirtualDisplay display_;
};

// The indexed picture that PrintScreen writes.
struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;  // width * height palette indices, rows from the top
  struct Entry {
    uint8_t red, green, blue;
  };
  std::vector<Entry> palette;
  bool indexed = false;  // PNG_COLOR_TYPE_PALETTE with 8-bit samples
  // The file's own size, before Screenshot took each 5 x 6 block of a
  // 1600 x 1200 shot as one pixel of the surface.
  int fileWidth = 0, fileHeight = 0;
  uint8_t At(int x, int y) const { return indices[static_cast<size_t>(x + width * y)]; }
};
// Loads a PNG; false when it is missing or not a PNG.
bool LoadPng(const std::string& path, Png& png);

// Keys for characters the display's keymap lacks, put on its spare
// keycodes and taken off again when this is destroyed. xdotool types such
// a character on a key it maps only for the moment of its own call, and a
// busy program that looks the press up after that reads another
// character; a key mapped here stays until the program has read it.
class ExtraKeys {
 public:
  ExtraKeys() = default;
  ~ExtraKeys();
  ExtraKeys(const ExtraKeys&) = delete;
  ExtraKeys& operator=(const ExtraKeys&) = delete;

  // Maps every character of the UTF-8 text that has no key yet; false
  // when the display cannot be opened or has no spare keycode left.
  bool Add(const std::string& display, const std::string& text);

 private:
  std::string display_;
  std::vector<int> keycodes_;  // the ones mapped here
};

struct Launch {
  std::string binary;
  std::string folder;        // the current directory of the program
  std::string display;       // DISPLAY; "" runs without one
  bool terminal = false;     // on a pseudo-terminal (80 x 25) instead of pipes
  std::vector<std::string> environment;  // extra "NAME=value" entries
  std::vector<std::string> arguments;
};

// One running program. Its environment is the test's own plus
// SDL_AUDIODRIVER=dummy, GLIMBOS_RENDERER (RendererPath()),
// XDG_DATA_DIRS=/nonexistent (so no installed copy of the data counts),
// XDG_STATE_HOME=/dev/null/state (so no window place is kept),
// XDG_CONFIG_HOME=/dev/null/config (so no settings file counts),
// DISPLAY and the extra entries. Standard input is /dev/null on pipes, the
// terminal otherwise. On a terminal stdout and stderr arrive together in
// Output().
class Process {
 public:
  Process() = default;
  ~Process();  // kills the program if it still runs
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Start(const Launch& launch);
  pid_t Pid() const { return pid_; }
  bool Running();

  // What the program wrote so far (reads whatever is waiting first).
  const std::string& Output();
  const std::string& Errors();  // stderr on pipes; empty on a terminal
  // Waits until Output() contains the text; false (and a test failure)
  // after the timeout or when the program ends first.
  bool WaitForOutput(const std::string& text, double seconds = 10);

  // Waits for the program to end and gives its exit code, or 128 + the
  // signal that ended it. After the timeout: kills it, fails the test and
  // gives -1.
  int Wait(double seconds = 20);
  void Signal(int signalNumber);

  // The program's window: the id xdotool gives for its PID. "" and a test
  // failure when none appears in time.
  std::string FindWindow(double seconds = 10);
  // xdotool key names ("F1", "Escape", "Return", "alt+x", "Print"), one
  // press each, sent as real key events to the focused window.
  void Key(const std::string& window, const std::vector<std::string>& keys);
  void Key(const std::string& window, const std::string& key) { Key(window, std::vector<std::string>{key}); }
  // Types the UTF-8 text; its characters beyond the keymap are given
  // keys first (ExtraKeys), kept until this Process is destroyed.
  void Type(const std::string& window, const std::string& text);
  // Presses PrintScreen and loads the next numbered GLIMBnnn.PNG that
  // appears in the folder (the program's own when ""), as the 320 x 200
  // surface: a 1600 x 1200 shot is taken back block by block, and a test
  // failure names any 5 x 6 block that is not one colour. A failed Png
  // (width 0) and a test failure when none appears in time.
  Png Screenshot(const std::string& window, double seconds = 10, const std::string& folder = "");
  // Asks the window to close as its title bar's close button does
  // (WM_DELETE_WINDOW). False when the display or window is not there.
  bool CloseWindow(const std::string& window);
  // What the window shows now, as 0xRRGGBB values, rows from the top.
  // False when the window cannot be read.
  bool CaptureWindow(const std::string& window, int& width, int& height, std::vector<uint32_t>& pixels);
  // Runs xdotool with the arguments on this program's display.
  bool Xdotool(const std::vector<std::string>& arguments, std::string* output = nullptr);

 private:
  void Drain(int timeoutMs);
  bool Reap(int options);

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  int status_ = 0;
  bool reaped_ = true;
  std::string output_, errors_;
  Launch launch_;
  ExtraKeys keys_;  // restored after the destructor has reaped the program
};

// Runs a short helper command (argv) with the given environment added and
// waits for it; its stdout goes to output. False when it fails or takes
// longer than the timeout (it is killed then).
bool RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                std::string* output, double seconds = 10);

// Seconds on the monotonic clock, for timeouts.
double Now();
void Sleep(double seconds);

}  // namespace harness
