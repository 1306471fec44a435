// What the picture costs: the real game under a private Xvfb of 1280 x 960
// (no GPU: GL would run on Mesa's software rasteriser), drawn on each path
// (GLIMBOS_RENDERER=software and =accelerated), beside the bare SDL2
// program in bench/bare showing the same pictures at the same rates. For
// each: the time from starting the process to its first picture on the
// screen (the median of several starts), the whole process's CPU (all
// threads) on the title menu (the game's only), on the table screen and in
// one-player play at speed 170, the frames shown on the last two (counted with the X DAMAGE extension), the CPU per
// frame, the peak resident memory and the most threads seen. Then the
// ratios against the bare program, and the goals.
//
//   real_picture_cost [SECONDS] [DATA FOLDER] [LABEL=GLIMBOS[,RENDERER] ...]
//
// SECONDS (default 10) for each measurement; the data folder (default the
// current one) holds SPRITES.DAT and LEVELS.DAT. Each LABEL=GLIMBOS adds
// another build of the game, drawn as it chooses itself or as RENDERER
// says (for example the one before the software path, to hold the
// accelerated path against).
// Needs Xvfb and xdotool; the game is the glimbos beside this program.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_clock.h"
#include "real_programs.h"
#include "support/file_bytes.h"
#include "support/game_data.h"

namespace fs = std::filesystem;

namespace {

constexpr int ScreenW = 1280, ScreenH = 960;
constexpr double ClockTicksPerSecond = 1193182.0 / 65536.0;  // the table's letters
constexpr double StepsPerSecond = 1000.0 / 131.0;            // speed 170

// A private Xvfb of the size measured, by -displayfd.
struct Xvfb {
  pid_t pid = -1;
  bool Start() {
    int ready[2];
    if (pipe(ready) != 0) return false;
    pid = fork();
    if (pid == 0) {
      close(ready[0]);
      int quiet = open("/dev/null", O_RDWR);
      dup2(quiet, 1);
      dup2(quiet, 2);
      std::string fd = std::to_string(ready[1]), size = std::to_string(ScreenW) + "x" + std::to_string(ScreenH) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
  }
  ~Xvfb() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

// Run time of every thread of the process, in seconds, and their number.
double RunTime(pid_t pid, int* threads = nullptr) {
  std::string folder = "/proc/" + std::to_string(pid) + "/task";
  DIR* tasks = opendir(folder.c_str());
  if (!tasks) return -1;
  double total = 0;
  int count = 0;
  while (dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    ++count;
    std::ifstream stat(folder + "/" + entry->d_name + "/schedstat");
    unsigned long long running = 0;
    if (stat >> running) total += static_cast<double>(running) * 1e-9;
  }
  closedir(tasks);
  if (threads) *threads = count;
  return total;
}

// A program under measurement.
struct Program {
  std::string label, binary, renderer;  // renderer: GLIMBOS_RENDERER, "" to leave unset
  std::vector<std::string> arguments;
};

pid_t Launch(const Program& program, const fs::path& folder) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (program.renderer.empty()) {
      unsetenv("GLIMBOS_RENDERER");
    } else {
      setenv("GLIMBOS_RENDERER", program.renderer.c_str(), 1);
    }
    int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, 0);
    dup2(quiet, 1);
    dup2(quiet, 2);
    std::vector<char*> argv{const_cast<char*>(program.binary.c_str())};
    for (const std::string& argument : program.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.binary.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    SleepMs(10);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

struct XScreen {
  Display* x = nullptr;
  int damageEvent = 0, damageError = 0;
  bool Open() {
    x = XOpenDisplay(nullptr);
    return x != nullptr && XDamageQueryExtension(x, &damageEvent, &damageError);
  }
  ~XScreen() {
    if (x) XCloseDisplay(x);
  }
  // Whether screen row y shows anything but black.
  bool RowLit(int y) {
    XImage* image = XGetImage(x, DefaultRootWindow(x), 0, y, ScreenW, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int i = 0; i < ScreenW && !lit; ++i) lit = (XGetPixel(image, i, 0) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return lit;
  }
  // The one window shown (Xvfb has no window manager).
  Window Shown() {
    Window root, parent, *children = nullptr, found = 0;
    unsigned count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(x, children[i], &attributes) && attributes.map_state == IsViewable)
          found = children[i];
      }
      XFree(children);
    }
    return found;
  }
};

// A screen row that is dark until the title shows: through the middle of
// the title picture's busiest surface row.
int TitleRow(const std::vector<uint8_t>& title) {
  int best = 0, most = -1;
  for (int y = 0; y < 200; ++y) {
    int lit = 0;
    for (int x = 0; x < 320; ++x) lit += title[static_cast<size_t>(y * 320 + x)] != 0;
    if (lit > most) most = lit, best = y;
  }
  return static_cast<int>((best + 0.5) * ScreenH / 200);
}

// Milliseconds from starting the program to its picture on the screen.
double FirstFrame(XScreen& screen, const Program& program, const fs::path& folder, int row) {
  const double start = NowMs();
  pid_t pid = Launch(program, folder);
  double shown = -1;
  while (NowMs() - start < 10000) {
    if (screen.RowLit(row)) {
      shown = NowMs() - start;
      break;
    }
    SleepMs(0.2);
  }
  Stop(pid);
  SleepMs(200);
  return shown;
}

struct Cost {
  double cpuPercent = -1, framesPerSecond = 0;
  double PerFrameMs() const { return framesPerSecond > 0 ? cpuPercent * 10 / framesPerSecond : -1; }
};

// The process's CPU and the frames its window shows over the time given.
Cost Measure(XScreen& screen, pid_t pid, double seconds, int& threadsSeen) {
  Cost cost;
  Window window = screen.Shown();
  if (!window) return cost;
  Damage damage = XDamageCreate(screen.x, window, XDamageReportRawRectangles);
  XSync(screen.x, False);
  int threads = 0;
  const double before = RunTime(pid, &threads), start = NowMs();
  long frames = 0;
  double lastDamage = -1e9;
  while (NowMs() - start < seconds * 1000) {
    pollfd wait{ConnectionNumber(screen.x), POLLIN, 0};
    poll(&wait, 1, 50);
    while (XPending(screen.x)) {
      XEvent event;
      XNextEvent(screen.x, &event);
      if (event.type != screen.damageEvent + XDamageNotify) continue;
      // The rectangles of one frame arrive together.
      const double now = NowMs();
      if (now - lastDamage > 3) ++frames;
      lastDamage = now;
    }
    RunTime(pid, &threads);
    threadsSeen = std::max(threadsSeen, threads);
  }
  const double elapsed = (NowMs() - start) / 1000, after = RunTime(pid);
  XDamageDestroy(screen.x, damage);
  XSync(screen.x, False);
  cost.cpuPercent = 100 * (after - before) / elapsed;
  cost.framesPerSecond = static_cast<double>(frames) / elapsed;
  return cost;
}

struct Figures {
  std::string label;
  double firstFrameMs = -1;
  Cost title, table, play;
  long peakKilobytes = -1;
  int threads = 0;
};

void Keys(const std::string& keys) { Run("xdotool key --clearmodifiers --delay 40 " + keys + " 2>/dev/null"); }

void Focus() { Run("xdotool search --onlyvisible --name . windowfocus --sync 2>/dev/null"); }

// Steers the worm round a square in the middle of the first level, a side
// a second; the space bar starts a new attempt after a crash.
struct Steering {
  std::atomic<bool> running{true};
  std::thread thread;
  void Start() {
    thread = std::thread([this] {
      static const char* const turns[4] = {"Down", "Left", "Up", "Right"};
      const double start = NowMs();
      for (int side = 0; running; ++side) {
        Keys(std::string(turns[side % 4]) + " space");
        while (running && NowMs() < start + (side + 1) * 1000.0) SleepMs(20);
      }
    });
  }
  void Stop() {
    running = false;
    thread.join();
  }
};

// The game from its start to the table screen and to play, measured on both.
Figures MeasureGame(XScreen& screen, const Program& game, const fs::path& folder, double seconds) {
  Figures figures;
  figures.label = game.label;
  pid_t pid = Launch(game, folder);
  SleepMs(1500);  // the title menu
  Focus();
  figures.title = Measure(screen, pid, seconds, figures.threads);
  Keys("F4");
  SleepMs(1000);
  figures.table = Measure(screen, pid, seconds, figures.threads);
  Keys("Return F1 F2");
  SleepMs(800);
  Keys("space");
  SleepMs(500);
  Steering steering;
  steering.Start();
  figures.play = Measure(screen, pid, seconds, figures.threads);
  steering.Stop();
  figures.peakKilobytes = StatusKilobytes(pid, "VmHWM");
  Stop(pid);
  SleepMs(300);
  return figures;
}

Figures MeasureBare(XScreen& screen, const std::string& bare, const fs::path& folder, double seconds) {
  Figures figures;
  figures.label = "bare SDL2 program";
  for (auto [picture, rate, cost] :
       {std::tuple<const char*, double, Cost*>{"table.raw", ClockTicksPerSecond, &figures.table},
        {"play.raw", StepsPerSecond, &figures.play}}) {
    Program program{"", bare, "", {(folder / picture).string(), std::to_string(rate)}};
    pid_t pid = Launch(program, folder);
    SleepMs(1000);
    *cost = Measure(screen, pid, seconds, figures.threads);
    figures.peakKilobytes = std::max(figures.peakKilobytes, StatusKilobytes(pid, "VmHWM"));
    Stop(pid);
    SleepMs(300);
  }
  return figures;
}

bool LoadPicture(const fs::path& path, std::vector<uint8_t>& indices) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(reader);
  if (setjmp(png_jmpbuf(reader))) {
    png_destroy_read_struct(&reader, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(reader, file);
  png_read_info(reader, info);
  indices.assign(64000, 0);
  if (png_get_image_width(reader, info) != 320 || png_get_image_height(reader, info) != 200)
    png_error(reader, "not 320 x 200");
  std::vector<png_bytep> rows;
  for (int y = 0; y < 200; ++y) rows.push_back(&indices[static_cast<size_t>(y * 320)]);
  png_read_image(reader, rows.data());
  png_destroy_read_struct(&reader, &info, nullptr);
  std::fclose(file);
  return true;
}

// The game's own title, table and play pictures, by PrintScreen, for the
// bare program to show.
bool TakePictures(const Program& game, const fs::path& folder, std::vector<uint8_t>& title) {
  pid_t pid = Launch(game, folder);
  SleepMs(1500);
  Focus();
  Keys("Print F4");
  SleepMs(1000);
  Keys("Print Return F1 F2");
  SleepMs(800);
  Keys("space");
  SleepMs(500);
  Keys("Print");
  SleepMs(500);
  Stop(pid);
  std::vector<uint8_t> table, play;
  if (!LoadPicture(folder / "GLIMB000.PNG", title) || !LoadPicture(folder / "GLIMB001.PNG", table) ||
      !LoadPicture(folder / "GLIMB002.PNG", play))
    return false;
  support::WriteBytes(folder / "title.raw", std::string(title.begin(), title.end()));
  support::WriteBytes(folder / "table.raw", std::string(table.begin(), table.end()));
  support::WriteBytes(folder / "play.raw", std::string(play.begin(), play.end()));
  for (const char* name : {"GLIMB000.PNG", "GLIMB001.PNG", "GLIMB002.PNG"}) fs::remove(folder / name);
  return true;
}

void PrintRow(const Figures& f) {
  if (f.title.cpuPercent >= 0)
    std::printf("%-26s %8.1f ms %7.2f %% %7.2f %% %5.1f /s %6.2f ms %7.2f %% %5.1f /s %6.2f ms %8ld kB %4d\n",
                f.label.c_str(), f.firstFrameMs, f.title.cpuPercent, f.table.cpuPercent,
                f.table.framesPerSecond, f.table.PerFrameMs(), f.play.cpuPercent, f.play.framesPerSecond,
                f.play.PerFrameMs(), f.peakKilobytes, f.threads);
  else
    std::printf("%-26s %8.1f ms %9s %7.2f %% %5.1f /s %6.2f ms %7.2f %% %5.1f /s %6.2f ms %8ld kB %4d\n",
                f.label.c_str(), f.firstFrameMs, "-", f.table.cpuPercent, f.table.framesPerSecond, f.table.PerFrameMs(), f.play.cpuPercent,
              f.play.framesPerSecond, f.play.PerFrameMs(), f.peakKilobytes, f.threads);
}

void Goal(const char* what, double value, double limit, const char* unit) {
  std::printf("  %-44s %9.2f %-4s (goal <= %g) %s\n", what, value, unit, limit,
              value >= 0 && value <= limit ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  const fs::path data = argc > 2 ? argv[2] : ".";
  const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
  std::vector<Program> games{{"glimbos software", (here / "glimbos").string(), "software", {}},
                             {"glimbos accelerated", (here / "glimbos").string(), "accelerated", {}}};
  for (int i = 3; i < argc; ++i) {
    std::string extra = argv[i];
    size_t equals = extra.find('=');
    if (equals == std::string::npos) continue;
    std::string binary = extra.substr(equals + 1), renderer;
    size_t comma = binary.find(',');
    if (comma != std::string::npos) {
      renderer = binary.substr(comma + 1);
      binary.resize(comma);
    }
    games.push_back({extra.substr(0, equals), fs::absolute(binary).string(), renderer, {}});
  }
  const std::string bare = (here / "bare_sdl_picture").string();
  // A sound device, as a player has one; SDL's dummy driver renders like
  // one on a machine without.
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  Xvfb xvfb;
  XScreen screen;
  if (!xvfb.Start() || !screen.Open()) {
    std::fprintf(stderr, "real_picture_cost: cannot start Xvfb with the DAMAGE extension\n");
    return 1;
  }
  const fs::path folder = GameFolder("picture", data);
  support::WriteBytes(folder / "TOP 10.DAT", support::DefaultTable());
  // The bare program shows the pictures the game shows, 320 x 200.
  fs::create_directories(folder / "config/glimbos");
  support::WriteBytes(folder / "config/glimbos/glimbos.conf", "true-size-screenshots = yes\n");

  std::vector<uint8_t> title;
  if (!TakePictures(games[0], folder, title)) {
    std::fprintf(stderr, "real_picture_cost: no screenshots from the game in %s\n", folder.c_str());
    return 1;
  }
  const int row = TitleRow(title);
  std::printf("Xvfb %dx%d, %.0f s a measurement; first frame: the median of 7 starts (screen row %d lit)\n\n", ScreenW,
              ScreenH, seconds, row);
  std::printf("%-26s %11s %9s %9s %7s %9s %9s %7s %9s %11s %4s\n", "", "first frame", "title", "table", "frames",
              "per frame", "play 170", "frames", "per frame", "peak memory", "thr.");

  std::vector<Figures> all;
  Figures bareFigures = MeasureBare(screen, bare, folder, seconds);
  {
    std::vector<double> starts;
    Program program{"", bare, "", {(folder / "title.raw").string(), "1"}};
    for (int i = 0; i < 7; ++i) starts.push_back(FirstFrame(screen, program, folder, row));
    bareFigures.firstFrameMs = Percentile(starts, 0.5);
  }
  PrintRow(bareFigures);
  for (const Program& game : games) {
    Figures figures = MeasureGame(screen, game, folder, seconds);
    std::vector<double> starts;
    for (int i = 0; i < 7; ++i) starts.push_back(FirstFrame(screen, game, folder, row));
    figures.firstFrameMs = Percentile(starts, 0.5);
    PrintRow(figures);
    all.push_back(figures);
  }

  for (const Figures& f : all) {
    std::printf(
        "\n%s against the bare program: first frame %.2fx, table CPU %.2fx (per frame %.2fx), play CPU %.2fx "
        "(per frame %.2fx), memory %.2fx\n",
        f.label.c_str(), f.firstFrameMs / bareFigures.firstFrameMs, f.table.cpuPercent / bareFigures.table.cpuPercent,
        f.table.PerFrameMs() / bareFigures.table.PerFrameMs(), f.play.cpuPercent / bareFigures.play.cpuPercent,
        f.play.PerFrameMs() / bareFigures.play.PerFrameMs(),
        static_cast<double>(f.peakKilobytes) / static_cast<double>(bareFigures.peakKilobytes));
  }
  const Figures& soft = all[0];
  std::printf("\ngoals without a GPU (the software path):\n");
  Goal("title menu, % of one core", soft.title.cpuPercent, 0.3, "%");
  Goal("table screen, % of one core", soft.table.cpuPercent, 5, "%");
  Goal("table screen's CPU against the bare program's", soft.table.cpuPercent / bareFigures.table.cpuPercent, 0.1,
       "x");
  Goal("play at speed 170, % of one core", soft.play.cpuPercent, 3, "%");
  Goal("peak memory", static_cast<double>(soft.peakKilobytes) / 1024, 35, "MB");
  Goal("threads", soft.threads, 4, "");
  Goal("start to first frame against the bare program", soft.firstFrameMs / bareFigures.firstFrameMs, 1.1, "x");
  Goal("CPU per frame on the table against the bare program", soft.table.PerFrameMs() / bareFigures.table.PerFrameMs(),
       2, "x");
  Goal("CPU per frame in play against the bare program", soft.play.PerFrameMs() / bareFigures.play.PerFrameMs(), 2,
       "x");
  fs::remove_all(folder);
  return 0;
}
