// A key flood into the real game's window: about 1,000 key presses a
// second (xdotool) for a minute in play and a minute in the name entry.
// Beside real_key_flood (a game-like loop) this floods glimbos itself:
//
//   * in play the flood mixes the space bar (which play ignores and the
//     get-ready picture takes) with one arrow key that changes every
//     second, so the worm runs round a square in the middle of level 1;
//     the steps are seen on the screen (the board area changes once a
//     step) and their intervals set against the 131 ms of speed 170,
//     before the flood and during it;
//   * in the name entry it floods letters, each of which clicks for 10 ms,
//     so most must be dropped; after the flood one Enter must end the
//     entry at once (the backlog is at most the buffer's 15 keys).
//
// The game's resident memory is read from /proc before, during and after.
//
//   real_key_flood_game [SECONDS] [DATA FOLDER]    (60; the current folder)
//
// Needs DISPLAY (Xvfb) and xdotool; the game is the glimbos beside this
// program.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_clock.h"
#include "real_programs.h"
#include "support/file_bytes.h"
#include "support/game_data.h"
#include "support/wait_status.h"

namespace fs = std::filesystem;

namespace {

struct Game {
  pid_t pid = -1;
  std::string window;

  bool Start(const std::string& binary, const fs::path& folder) {
    pid = fork();
    if (pid == 0) {
      if (chdir(folder.c_str()) != 0) _exit(126);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 200 && window.empty(); ++i) {
      SleepMs(50);
      std::stringstream ids(Run("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
      ids >> window;
    }
    if (window.empty()) return false;
    SleepMs(500);  // the title menu
    Run("xdotool windowfocus --sync " + window);
    return true;
  }

  void Keys(const std::string& keys) { Run("xdotool key --clearmodifiers --delay 30 " + keys); }

  int Wait() {
    int status = 0;
    for (int i = 0; i < 500; ++i) {
      if (waitpid(pid, &status, WNOHANG) == pid) return support::ExitCodeOfStatus(status);
      SleepMs(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
};

// Sends keys at about the rate asked, for the time asked, each second's
// keys from the pattern; counts what was sent.
struct Flood {
  std::atomic<bool> running{true};
  std::atomic<long> sent{0};

  void Run(int seconds, int perSecond, std::string (*pattern)(int second, int i)) {
    const double start = NowMs();
    for (int second = 0; second < seconds && running; ++second) {
      // Ten batches a second, each at a millisecond a key.
      for (int batch = 0; batch < 10; ++batch) {
        std::string command = "xdotool key --delay 0";
        for (int i = 0; i < perSecond / 10; ++i) command += " " + pattern(second, batch * (perSecond / 10) + i);
        ::Run(command);
        sent += perSecond / 10;
        SleepMs(start + second * 1000.0 + (batch + 1) * 100.0 - NowMs());
      }
    }
  }
};

// In play: the space bar between the keys of one arrow per second,
// right, down, left, up: a square round the middle of the first level.
std::string PlayPattern(int second, int i) {
  static const char* const arrows[4] = {"Right", "Down", "Left", "Up"};
  return i % 2 == 0 ? "space" : arrows[second % 4];
}

// In the name entry: letters only.
std::string EntryPattern(int, int i) { return std::string(1, static_cast<char>('a' + i % 26)); }

// Watches the board area of the window and notes when it changes.
struct StepWatch {
  Display* display = nullptr;
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<double> changes;

  bool Open(const std::string& window) {
    display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    Window id = static_cast<Window>(std::stoul(window)), child;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, id, &attributes) == 0) return false;
    XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &left, &top, &child);
    // The board: the picture's left 264 of 320 columns; the picture keeps
    // 4:3 in the window, centred.
    const int pictureHeight = std::min(attributes.height, attributes.width * 3 / 4);
    const int pictureWidth = pictureHeight * 4 / 3;
    top += (attributes.height - pictureHeight) / 2;
    left += (attributes.width - pictureWidth) / 2;
    height = pictureHeight;
    width = pictureWidth * 264 / 320;
    return true;
  }

  ~StepWatch() {
    if (display) XCloseDisplay(display);
  }

  uint64_t Look() {
    XImage* image = XGetImage(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    uint64_t hash = 1469598103934665603ull;
    const size_t bytes = static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(image->height);
    for (size_t i = 0; i < bytes; i += 16) hash = (hash ^ static_cast<uint8_t>(image->data[i])) * 1099511628211ull;
    XDestroyImage(image);
    return hash;
  }

  // Looks every few milliseconds until the time is up.
  void Watch(double untilMs) {
    uint64_t last = Look();
    while (NowMs() < untilMs) {
      const uint64_t now = Look();
      if (now != last) changes.push_back(NowMs());
      last = now;
      SleepMs(2);
    }
  }

  // The intervals between changes from a time on.
  std::vector<double> Intervals(double fromMs, double toMs) const {
    std::vector<double> intervals;
    for (size_t i = 1; i < changes.size(); ++i)
      if (changes[i - 1] >= fromMs && changes[i] <= toMs) intervals.push_back(changes[i] - changes[i - 1]);
    return intervals;
  }
};

void ReportIntervals(const char* what, const std::vector<double>& intervals) {
  if (intervals.empty()) {
    std::printf("  %-22s no steps seen\n", what);
    return;
  }
  std::printf("  %-22s %5zu steps, interval median %6.1f ms, 10%% %6.1f, 90%% %6.1f (ideal 131)\n", what,
              intervals.size(), Percentile(intervals, 0.5), Percentile(intervals, 0.1), Percentile(intervals, 0.9));
}

void ReportMemory(pid_t pid, long before, long during, long after) {
  std::printf("  game rss %ld kB before, %ld kB at most during, %ld kB after, peak %ld kB\n", before, during, after,
              StatusKilobytes(pid, "VmHWM"));
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  const fs::path data = argc > 2 ? argv[2] : ".";
  const std::string binary = (fs::read_symlink("/proc/self/exe").parent_path() / "glimbos").string();
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "real_key_flood_game: set DISPLAY (Xvfb)\n");
    return 2;
  }
  const fs::path folder = GameFolder("flood", data);
  int failures = 0;

  // --- in play ---
  support::WriteBytes(folder / "TOP 10.DAT", support::DefaultTable());
  {
    Game game;
    if (!game.Start(binary, folder)) {
      std::fprintf(stderr, "no window: is DISPLAY an X server?\n");
      return 1;
    }
    StepWatch watch;
    if (!watch.Open(game.window)) return 1;
    game.Keys("F1 F2 space");  // BOBBY, and off
    const double calmFrom = NowMs();
    watch.Watch(calmFrom + 3000);  // three seconds straight on, no flood
    const long before = StatusKilobytes(game.pid, "VmRSS");
    Flood flood;
    const double floodFrom = NowMs();
    std::thread sender([&] { flood.Run(seconds, 1000, PlayPattern); });
    long during = 0;
    for (int s = 0; s < seconds; ++s) {
      watch.Watch(floodFrom + (s + 1) * 1000.0);
      during = std::max(during, StatusKilobytes(game.pid, "VmRSS"));
    }
    flood.running = false;
    sender.join();
    const double floodTo = NowMs();
    const long after = StatusKilobytes(game.pid, "VmRSS");
    std::printf("in play: %ld keys in %.1f s (%.0f a second)\n", flood.sent.load(), (floodTo - floodFrom) / 1000,
                flood.sent.load() * 1000.0 / (floodTo - floodFrom));
    ReportIntervals("before the flood", watch.Intervals(calmFrom, floodFrom));
    ReportIntervals("during the flood", watch.Intervals(floodFrom, floodTo));
    ReportMemory(game.pid, before, during, after);
    kill(game.pid, SIGTERM);
    game.Wait();
  }

  // --- in the name entry ---
  const std::string everyoneEnters = support::EveryoneEnters();
  support::WriteBytes(folder / "TOP 10.DAT", everyoneEnters);
  {
    Game game;
    if (!game.Start(binary, folder)) return 1;
    game.Keys("F1 Escape");  // giving up at once enters the table
    SleepMs(1500);
    const long before = StatusKilobytes(game.pid, "VmRSS");
    Flood flood;
    const double floodFrom = NowMs();
    std::thread sender([&] { flood.Run(seconds, 1000, EntryPattern); });
    long during = 0;
    for (int s = 0; s < seconds; ++s) {
      SleepMs(floodFrom + (s + 1) * 1000.0 - NowMs());
      during = std::max(during, StatusKilobytes(game.pid, "VmRSS"));
    }
    flood.running = false;
    sender.join();
    const double floodTo = NowMs();
    const long after = StatusKilobytes(game.pid, "VmRSS");
    // Enter after the flood: the table is rewritten once the backlog is read.
    const double enter = NowMs();
    game.Keys("Return");
    double rewritten = -1;
    while (NowMs() - enter < 10000 && rewritten < 0) {
      if (support::ReadBytes(folder / "TOP 10.DAT") != everyoneEnters) rewritten = NowMs() - enter;
      SleepMs(5);
    }
    const std::string table = support::ReadBytes(folder / "TOP 10.DAT");
    std::printf("in the name entry: %ld keys in %.1f s (%.0f a second)\n", flood.sent.load(),
                (floodTo - floodFrom) / 1000, flood.sent.load() * 1000.0 / (floodTo - floodFrom));
    std::printf("  Enter after the flood: table rewritten %.0f ms later, first line \"%s\"\n", rewritten,
                table.substr(0, 16).c_str());
    ReportMemory(game.pid, before, during, after);
    if (rewritten < 0 || table.size() != 180 || table.compare(0, 8, "abcdefgh") != 0) {
      std::printf("  FAILED: the entry is not \"abcdefgh\" in a whole table\n");
      ++failures;
    }
    game.Keys("Return Escape");
    std::printf("  exit code %d\n", game.Wait());
  }
  fs::remove_all(folder);
  return failures == 0 ? 0 : 1;
}
