// A key flood into the real window: about 1,000 key presses a second for
// 60 s (xdotool) while a child runs a game-like loop of Delay(131) and a
// poll that reads every waiting key. Reported each 10 s: keys read, the
// most read in one step (the buffer holds 15), the child's resident
// memory, and how far the step period strayed from 131 ms. Needs DISPLAY
// (Xvfb) and xdotool.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "platform/display.h"
#include "platform/halt.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "support/wait_status.h"
#include "support/real_program.h"

namespace {

constexpr int StepMs = 131;
constexpr int FloodSeconds = 60;
constexpr int KeysPerSecond = 1000;

// Takes the number from the VmRSS line of /proc/PID/status; -1 means the file could not be opened
// or had no such line.
long ResidentKb(pid_t pid) {
  std::string path = "/proc/" + std::to_string(pid) + "/status";
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, file))
    if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
  std::fclose(file);
  return kb;
}

// Runs in the forked child and ends through Halt, so control never falls back into the parent's
// half of Main.
[[noreturn]] void Game(int ready) {
  SetVideoMode(GraphicsMode);
  if (CurrentVideoMode() != GraphicsMode) {
    std::fprintf(stderr, "no window: set DISPLAY\n");
    Halt(1);
  }
  Delay(1);
  // This byte releases the parent's blocking read, so the window search starts only after the
  // video mode is set and one Delay has run.
  ssize_t written = write(ready, "r", 1);
  (void)written;
  std::printf("%8s %8s %10s %12s %12s %14s\n", "seconds", "steps", "keys read", "most a step", "rss kB",
              "worst period");
  double start = NowMs(), last = start, reportAt = start + 10000;
  long steps = 0, keys = 0;
  int most = 0;
  double worst = 0;
  // Polls three seconds longer than the nominal flood, then ends by itself; the parent only waits
  // for it.
  while (last - start < (FloodSeconds + 3) * 1000.0) {
    Delay(StepMs);
    int read = 0;
    while (KeyPressed()) {
      // A zero is followed by a second code, so both reads count as one key.
      if (ReadKey() == 0) ReadKey();
      ++read;
    }
    Screen[(steps * 37) % ScreenBytes] ^= 0x0F;
    double now = NowMs();
    // Measured from the end of one step to the end of the next, so polling counts too: a period of
    // 133.5 ms or 128.5 ms gives 2.5.
    worst = std::max(worst, std::fabs(now - last - StepMs));
    last = now;
    ++steps;
    keys += read;
    most = std::max(most, read);
    if (now >= reportAt) {
      std::printf("%8.0f %8ld %10ld %12d %12ld %11.3f ms\n", (now - start) / 1000, steps, keys, most,
                  ResidentKb(getpid()), worst);
      std::fflush(stdout);
      // Stepping from the previous mark keeps reports from drifting. The maxima start afresh,
      // while steps and keys remain running totals.
      reportAt += 10000;
      most = 0;
      worst = 0;
    }
  }
  Halt(0);
}

// Returns the first window id xdotool prints, without its line end, or an empty string if there is
// none.
std::string WindowOf(pid_t pid) {
  std::string command = "xdotool search --onlyvisible --pid " + std::to_string(pid);
  FILE* out = popen(command.c_str(), "r");
  if (!out) return "";
  char line[64] = "";
  if (!std::fgets(line, sizeof line, out)) line[0] = '\0';
  pclose(out);
  std::string id = line;
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

}  // namespace

int Main() {
  int pipes[2];
  if (pipe(pipes) != 0) return 1;
  pid_t pid = fork();
  if (pid == 0) {
    close(pipes[0]);
    Game(pipes[1]);
  }
  // With the parent's write end closed, read returns 0 instead of blocking if the child ends
  // before writing.
  close(pipes[1]);
  char byte;
  if (read(pipes[0], &byte, 1) != 1) return 1;
  std::string window = WindowOf(pid);
  if (window.empty()) {
    std::fprintf(stderr, "no window found\n");
    kill(pid, SIGTERM);
    return 1;
  }
  std::system(("xdotool windowfocus --sync " + window).c_str());
  // Lower-case letters only: nothing the platform keeps for itself.
  std::string keys;
  // The letters cycle, so key 25 is z and key 26 is a again.
  for (int i = 0; i < KeysPerSecond; ++i) keys += std::string(" ") + static_cast<char>('a' + i % 26);
  const std::string command = "xdotool key --delay 0" + keys;
  double start = NowMs(), sent = 0;
  long rssFirst = ResidentKb(pid), rssMost = rssFirst;
  for (int second = 0; second < FloodSeconds; ++second) {
    std::system(command.c_str());
    sent += KeysPerSecond;
    rssMost = std::max(rssMost, ResidentKb(pid));
    // Deadlines count from the start, so a batch that overruns shortens the next wait rather than
    // shifting the whole schedule.
    double next = start + (second + 1) * 1000.0;
    double wait = next - NowMs();
    if (wait > 0) {
      timespec span{0, static_cast<long>(wait * 1e6)};
      nanosleep(&span, nullptr);
    }
  }
  // Taken before waitpid, so the child's extra seconds do not lower the reported rate.
  double elapsed = (NowMs() - start) / 1000;
  int status = 0;
  waitpid(pid, &status, 0);
  std::printf("flood: %.0f keys in %.1f s (%.0f a second); child rss %ld kB at the start, %ld kB at most; exit %d\n",
              sent, elapsed, sent / elapsed, rssFirst, rssMost, support::ExitCodeOfStatus(status));
  return 0;
}

int main() {
  return support::RunRealProgram([&] { return Main(); });
}
