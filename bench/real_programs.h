#pragma once
// What the benchmarks that drive the real programs share: a shell command
// run to its end, a figure of a process's /proc status, and a fresh folder
// that holds the game's data files.
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_bytes.h"

// Runs a shell command to its end; gives what it printed on stdout.
inline std::string Run(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

// A figure in kB from /proc/PID/status ("VmRSS", "VmHWM"); -1 when missing.
inline long StatusKilobytes(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::string name = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.compare(0, name.size(), name) == 0) return std::atol(line.c_str() + name.size());
  return -1;
}

// A new folder /tmp/glimbos-NAME-XXXXXX holding SPRITES.DAT and LEVELS.DAT
// from the data folder and SPEED.DAT at speed 170; the caller removes it.
// The games started after it keep their window's place in it too, so a
// run opens at the default size whatever the player's last game left.
inline std::filesystem::path GameFolder(const std::string& name, const std::filesystem::path& data) {
  std::string pattern = "/tmp/glimbos-" + name + "-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern.data());
  // The game's own window place and settings, never the player's.
  setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  for (const char* file : {"SPRITES.DAT", "LEVELS.DAT"})
    support::WriteBytes(folder / file, support::ReadBytes(data / file));
  support::WriteBytes(folder / "SPEED.DAT", "170");
  return folder;
}
