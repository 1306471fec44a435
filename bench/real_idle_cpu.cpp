// CPU use of the real platform, measured from outside: a child process
// opens the window and then (1) blocks in ReadKey, (2) does the same with
// one of SDL's virtual game pads plugged in, (3) runs a game-like loop of
// Delay(131), a few pixels and KeyPressed. The parent reads the child's
// run time from /proc over 10 s of each. Needs DISPLAY (Xvfb).
#include <SDL.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/display.h"
#include "platform/halt.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "support/wait_status.h"
#include "support/real_program.h"

namespace {

double NowSeconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Run time of every thread of the process, in seconds.
double RunTime(pid_t pid) {
  std::string folder = "/proc/" + std::to_string(pid) + "/task";
  DIR* tasks = opendir(folder.c_str());
  if (!tasks) return -1;
  double total = 0;
  while (dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    FILE* file = std::fopen((folder + "/" + entry->d_name + "/schedstat").c_str(), "r");
    if (!file) continue;
    unsigned long long running = 0;
    if (std::fscanf(file, "%llu", &running) == 1) total += static_cast<double>(running) * 1e-9;
    std::fclose(file);
  }
  closedir(tasks);
  return total;
}

enum class Load { Blocked, BlockedWithPad, Playing };

// A pad as SDL's game-controller layer sees one, once the window's first
// frame has started the pads.
void PlugVirtualPad() {
  SDL_VirtualJoystickDesc pad;
  SDL_zero(pad);
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.naxes = SDL_CONTROLLER_AXIS_MAX;
  pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  pad.name = "Virtual pad";
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 || SDL_JoystickAttachVirtualEx(&pad) < 0) {
    std::fprintf(stderr, "no virtual pad: %s\n", SDL_GetError());
    Halt(1);
  }
}

[[noreturn]] void Child(int ready, Load load) {
  SetVideoMode(GraphicsMode);
  if (CurrentVideoMode() != GraphicsMode) {
    std::fprintf(stderr, "no window: set DISPLAY\n");
    Halt(1);
  }
  for (int i = 0; i < ScreenBytes; ++i) Screen[i] = static_cast<uint8_t>(i % 251);
  Delay(1);
  if (load == Load::BlockedWithPad) PlugVirtualPad();
  ssize_t written = write(ready, "r", 1);
  (void)written;
  if (load != Load::Playing) {
    ReadKey();
    Halt(0);
  }
  for (int step = 0;; ++step) {
    Delay(131);
    for (int i = 0; i < 64; ++i) Screen[(step * 64 + i) * 37 % ScreenBytes] ^= 0x0F;
    while (KeyPressed()) ReadKey();
  }
}

double Measure(Load load, double seconds) {
  int pipes[2];
  if (pipe(pipes) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(pipes[0]);
    Child(pipes[1], load);
  }
  close(pipes[1]);
  char byte;
  if (read(pipes[0], &byte, 1) != 1) {
    waitpid(pid, nullptr, 0);
    return -1;
  }
  close(pipes[0]);
  sleep(1);  // settled
  double before = RunTime(pid), start = NowSeconds();
  timespec span{static_cast<time_t>(seconds), 0};
  nanosleep(&span, nullptr);
  double after = RunTime(pid), elapsed = NowSeconds() - start;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  const char* what = load == Load::Playing          ? "game loop, Delay(131)"
                     : load == Load::BlockedWithPad ? "blocked in ReadKey, a pad"
                                                    : "blocked in ReadKey";
  std::printf("%-28s %6.3f %% of one core over %.1f s (exit %d)\n", what, 100.0 * (after - before) / elapsed, elapsed,
              support::ExitCodeOfStatus(status));
  std::fflush(stdout);
  return after - before;
}

}  // namespace

int Main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  Measure(Load::Blocked, seconds);
  Measure(Load::BlockedWithPad, seconds);
  Measure(Load::Playing, seconds);
  return 0;
}

int main(int argc, char** argv) {
  return support::RunRealProgram([&] { return Main(argc, argv); });
}
