#pragma once
// Starting the platform probe (tests/program/probe) for the platform tests.
#include <string>

#include "harness.h"

namespace probe {

// Runs "platform_probe command" in the folder on the display ("" for
// none), on a terminal if asked.
inline bool Start(harness::Process& probe, const harness::Folder& dir, const std::string& display,
                  const std::string& command, bool terminal = false) {
  return probe.Start({PLATFORM_PROBE_BINARY, dir.Path(), display, terminal, {}, {command}});
}

// Starts it with its pattern on screen and gives its window; "" (and a
// test failure) when the window does not come up.
inline std::string StartWindow(harness::Process& probe, const harness::Folder& dir, const std::string& display,
                               const std::string& command = "keys") {
  if (!Start(probe, dir, display, command) || !probe.WaitForOutput("ready\n")) return "";
  return probe.FindWindow();
}

// The pattern the probe draws: every colour, no two neighbours alike.
inline uint8_t PatternAt(int x, int y) { return static_cast<uint8_t>((x + 7 * y) & 255); }

// The pattern with scattered pixels, and runs of three in every fortieth
// row, in other colours (each of their bits 1, 3, 4 and 6 turned over).
inline uint8_t DotsAt(int x, int y) {
  const bool changed = (x * 7 + y * 13) % 61 == 0 || (y % 40 == 20 && x % 50 < 3);
  return static_cast<uint8_t>(PatternAt(x, y) ^ (changed ? 0x5A : 0));
}

}  // namespace probe
