// How soon a long --check answers a signal: the real game checks a
// recording of a billion calls (the table screen, one clock reading over
// and over), is sent SIGTERM, SIGINT or SIGHUP a second in, and the time
// from the signal to its end is taken, with its exit code, what it said
// and whether its private folder is gone.
//
//   real_check_signal [RUNS] [DATA FOLDER]    (5; the current folder)
//
// The game is the glimbos beside this program.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "real_programs.h"
#include "support/file_bytes.h"
#include "support/wait_status.h"

namespace fs = std::filesystem;

namespace {

// 64-bit FNV-1a, as a recording names its data files.
std::string DataHash(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  char text[20];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

std::string LongRecording(const fs::path& folder) {
  std::string text = "GLIMBOS RECORDING 1\nversion 1.18\n";
  text += "sprites " + DataHash(support::ReadBytes(folder / "SPRITES.DAT")) + "\n";
  text += "levels " + DataHash(support::ReadBytes(folder / "LEVELS.DAT")) + "\n";
  text += "graphics yes\nstart speed \"170\"\nstart table missing\n";
  text += "inputs\nkey 1 0\nkey 2 62\nclock 3 12:00:00.00 x999999990\n";
  text += "outputs\ntone 2 200\ntone 2 off\ntone 2 200\ntone 2 off\n";
  text += "final speed \"170\"\nfinal table missing\nend 1000000000 9 exit 0\n";
  return text;
}

struct Ending {
  double ms = -1;  // from the signal to the end
  int exitCode = -1;
  size_t said = 0;      // bytes on stderr
  size_t leftover = 0;  // entries left in the private folders' folder
};

Ending CheckAndSignal(const std::string& binary, const fs::path& folder, int signalNumber) {
  const fs::path temporary = folder / "tmp";
  fs::create_directories(temporary);
  std::fflush(stdout);  // the child's stdout goes elsewhere, with nothing of ours in it
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("TMPDIR", temporary.c_str(), 1);
    if (!freopen("/dev/null", "w", stdout) || !freopen((folder / "said").c_str(), "w", stderr)) _exit(125);
    execl(binary.c_str(), binary.c_str(), "--check", "long.rec", static_cast<char*>(nullptr));
    _exit(127);
  }
  Ending ending;
  SleepMs(1000);
  const double sent = NowMs();
  kill(pid, signalNumber);
  int status = 0;
  waitpid(pid, &status, 0);
  ending.ms = NowMs() - sent;
  ending.exitCode = support::ExitCodeOfStatus(status);
  ending.said = support::ReadBytes(folder / "said").size();
  for (const auto& entry : fs::directory_iterator(temporary)) {
    (void)entry;
    ++ending.leftover;
  }
  return ending;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  const fs::path data = argc > 2 ? fs::path(argv[2]) : fs::current_path();
  const std::string binary = (fs::read_symlink("/proc/self/exe").parent_path() / "glimbos").string();
  const fs::path folder = GameFolder("check-signal", data);
  support::WriteBytes(folder / "long.rec", LongRecording(folder));
  std::printf("a check of 1e9 calls, signalled 1 s in; %d runs each\n", runs);
  for (const auto& [signalNumber, name] :
       {std::pair<int, const char*>{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}}) {
    std::vector<double> took;
    int unexpected = 0;
    for (int run = 0; run < runs; ++run) {
      const Ending ending = CheckAndSignal(binary, folder, signalNumber);
      took.push_back(ending.ms);
      if (ending.exitCode != 128 + signalNumber || ending.said != 0 || ending.leftover != 0) {
        ++unexpected;
        std::printf("  %s: exit code %d, %zu bytes said, %zu left over\n", name, ending.exitCode, ending.said,
                    ending.leftover);
      }
    }
    std::printf("%-8s ended in %.1f / %.1f / %.1f ms (min / median / max); %d of %d not 128 + N, silent and clean\n",
                name, Percentile(took, 0), Percentile(took, 0.5), Percentile(took, 1), unexpected, runs);
  }
  fs::remove_all(folder);
  return 0;
}
