/*
 * Prepares a folder, launches the game in it and checks what is left once it ends. StartGame
 * writes the files before the launch, then looks for the window and, if screenshots are wanted,
 * holds it against the title picture. The remaining helpers judge captured output, folder names or
 * inotify events and keep no state between calls.
 */
#include "faults.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace faults {

using pictures::Picture;

std::string FaultTest::StartGame(const GameSetup& setup, const harness::Folder& dir, harness::Process& game,
                                 const std::string& display) {
  harness::CopyGameData(dir);
  dir.Write("TOP 10.DAT", setup.table);
  dir.Write("SPEED.DAT", setup.speed);
  if (setup.prepare) setup.prepare(dir);
  const std::string on = display.empty() ? Display() : display;
  harness::Launch launch{GLIMBOS_BINARY, dir.Path(), on, setup.terminal, setup.environment, {}};
  // With -c, sh takes the argument after the script as $0, which is how the wrapper gets the
  // binary's path.
  if (!setup.wrapper.empty())
    launch = {"/bin/sh", dir.Path(), on, setup.terminal, setup.environment, {"-c", setup.wrapper, GLIMBOS_BINARY}};
  EXPECT_TRUE(game.Start(launch));
  const std::string window = game.FindWindow();
  if (window.empty()) return "";
  if (!setup.screenshots) {
    harness::Sleep(0.5);
    return window;
  }
  const Picture title = pictures::TitleScreen();
  const Picture shot = play::WaitFor(game, window, {title});
  EXPECT_TRUE(shot == title) << "no title menu: " << pictures::Differences(shot, title);
  return window;
}

bool FaultTest::WaitForNameEntry(harness::Process& game, const std::string& window, double seconds) {
  const std::vector<Picture> entry = play::NameEntry(1, {0});
  return play::OneOf(play::WaitFor(game, window, entry, seconds), entry);
}

bool FaultTest::WindowGone() {
  std::string found;
  // xdotool search fails when it finds nothing.
  return !game_.Xdotool({"search", "--pid", std::to_string(game_.Pid())}, &found) || found.empty();
}

bool ColoursRestored(const std::string& output) {
  std::string last;
  // In "\033[1;31mHi\033[0m" the first match ends at the m, giving "\033[1;31m", and the second
  // replaces it; "\033[2J" ends in J and is passed over.
  for (size_t at = output.find("\033["); at != std::string::npos; at = output.find("\033[", at + 1)) {
    const size_t end = output.find_first_not_of("0123456789;", at + 2);
    if (end != std::string::npos && output[end] == 'm') last = output.substr(at, end + 1 - at);
  }
  return last.empty() || last == "\033[0m";
}

std::vector<std::string> DataNames(const harness::Folder& folder) {
  std::vector<std::string> names = folder.Names();
  // remove_if keeps the order, so the result is sorted only as far as Names() sorts it.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const std::string& name) { return name.compare(0, 5, "GLIMB") == 0; }),
              names.end());
  return names;
}

std::vector<std::string> Names(std::initializer_list<const char*> names) {
  std::vector<std::string> sorted(names.begin(), names.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

bool AwaitEvent(int watch, double seconds, const std::function<bool(const inotify_event&)>& done) {
  const double until = harness::Now() + seconds;
  while (harness::Now() < until) {
    alignas(inotify_event) char buffer[4096];
    const ssize_t got = read(watch, buffer, sizeof buffer);
    // A non-blocking handle gives -1 when empty; the 5 ms poll then lets the deadline be tested
    // again.
    if (got <= 0) {
      pollfd wait{watch, POLLIN, 0};
      poll(&wait, 1, 5);
      continue;
    }
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Events still in the buffer are dropped here, so a later call won't see them.
      if (done(*event)) return true;
      // Records vary in size: len counts the name with its padding.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return false;
}

}  // namespace faults
