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

}  // namespace probe
