/*
 * Drives programs from the tests and reads back what they print and show. A launch merges its
 * settings over the test's environment, forks, and then polls the child through non-blocking pipes
 * or a pseudo-terminal. Each waiting loop in Process keeps draining that output, because a program
 * that fills its pipe would block before reaching what the test waits for. Keys are sent by
 * running xdotool on the launch's display, while closing a window, capturing it and adding missing
 * keys talk to the X server directly. Once the child's exit status has been collected, its process
 * id is not used again.
 */
#include "harness.h"

#include <dirent.h>
#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "support/missing_tool.h"
#include "support/wait_status.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace fs = std::filesystem;

namespace harness {

// Seconds on the monotonic clock, so a change of the wall clock can't stretch or cut a deadline.
// Just the difference between two calls means anything.
double Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Splits the time into whole seconds and the rest: 1.25 becomes 1 s and 250000000 ns.
void Sleep(double seconds) {
  timespec span;
  span.tv_sec = static_cast<time_t>(seconds);
  span.tv_nsec = static_cast<long>((seconds - static_cast<double>(span.tv_sec)) * 1e9);
  // nanosleep puts the time still left back into span, so a sleep broken by a signal goes on for
  // the remainder instead of starting again.
  while (nanosleep(&span, &span) != 0 && errno == EINTR) {
  }
}

namespace {

// Looks for an executable of that name in each folder of PATH, with a short standard list if PATH
// is unset; empty entries are skipped.
bool OnPath(const std::string& program) {
  const char* path = getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':'))
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// The test's environment with the given entries put over it.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
  // Entries are applied in order, so when extra names a variable twice the later one wins.
  // Process::Start relies on this to let a launch override its defaults.
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) merged.emplace_back(*entry);
  for (const std::string& add : extra) {
    // The name keeps its '=': "DISPLAY=:1" gives "DISPLAY=", which does not match a longer name
    // such as "DISPLAYS=x". Each entry must hold a '=', since without one the name is empty and
    // matches every variable.
    std::string name = add.substr(0, add.find('=') + 1);
    merged.erase(std::remove_if(merged.begin(), merged.end(),
                                [&](const std::string& have) { return have.compare(0, name.size(), name) == 0; }),
                 merged.end());
    merged.push_back(add);
  }
  return merged;
}

// Builds the null-terminated array the exec calls take. The pointers lead into the given strings,
// which must stay alive and unchanged while the array is in use.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(&text[0]);
  pointers.push_back(nullptr);
  return pointers;
}

// Adds the flag to those already set. ReadWaiting needs it: on a blocking descriptor its last read
// would hang instead of reporting that nothing is waiting.
void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Reads what is waiting on fd into text; false at its end.
bool ReadWaiting(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    // Empty for now but still open, so the caller may come back.
    if (got < 0 && errno == EAGAIN) return true;
    return false;  // end of file, or EIO once a terminal's last writer is gone
  }
}

// Puts the program in the folder with the environment; never returns.
[[noreturn]] void Exec(const Launch& launch, std::vector<std::string> environment) {
  // Runs in the forked child, so it leaves by _exit: a normal exit would run the test program's
  // own exit handlers and flush its copied buffers. Code 126 means the folder could not be
  // entered, 127 that the program could not be run.
  if (!launch.folder.empty() && chdir(launch.folder.c_str()) != 0) _exit(126);
  std::vector<std::string> argv{launch.binary};
  argv.insert(argv.end(), launch.arguments.begin(), launch.arguments.end());
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> env = Pointers(environment);
  // An ignored signal stays ignored across exec, so the program gets the default back whatever the
  // test program had set.
  signal(SIGPIPE, SIG_DFL);
  execve(launch.binary.c_str(), args.data(), env.data());
  _exit(127);
}

}  // namespace

// --- data ---

void CopyGameData(const Folder& folder) {
  for (const char* name : {"SPRITES.DAT", "LEVELS.DAT"}) {
    // With an error code the copy doesn't throw: a missing file becomes a test failure and the
    // loop goes on to the next one.
    std::error_code error;
    fs::copy_file(fs::path(RUN_DIR) / name, folder.File(name), fs::copy_options::overwrite_existing, error);
    EXPECT_FALSE(error) << "cannot copy " << name << " from " << RUN_DIR << ": " << error.message();
  }
}

// --- VirtualDisplay ---

bool VirtualDisplay::Available() { return OnPath("Xvfb") && OnPath("xdotool"); }

// Forks Xvfb and waits up to twenty seconds for it to report its display number through a pipe.
bool VirtualDisplay::Start() {
  int ready[2];
  if (pipe(ready) != 0) return false;
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    close(ready[0]);
    int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::string fd = std::to_string(ready[1]);
    // With -displayfd the server picks a free display number itself and writes it to this
    // descriptor, so servers started side by side don't compete for one number.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // While this end stayed open the pipe could not reach end of file, and a server that died at
  // once would cost the full twenty seconds.
  close(ready[1]);
  // Xvfb writes the display number once it accepts clients.
  std::string number;
  double deadline = Now() + 20;
  // The number may arrive in pieces; the newline marks it as complete.
  while (Now() < deadline && number.find('\n') == std::string::npos) {
    pollfd wait{ready[0], POLLIN, 0};
    if (poll(&wait, 1, 100) > 0) {
      char buffer[32];
      ssize_t got = read(ready[0], buffer, sizeof buffer);
      if (got <= 0) break;
      number.append(buffer, static_cast<size_t>(got));
    }
  }
  close(ready[0]);
  // pid_ stays set on this path, so the destructor still ends and reaps the process.
  if (number.find('\n') == std::string::npos) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return false;
  }
  // "99" and a newline become ":99", the form DISPLAY takes.
  name_ = ":" + number.substr(0, number.find('\n'));
  return true;
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  // SIGTERM lets the server remove its lock file and socket. SIGKILL follows if it is still there
  // after five seconds.
  kill(pid_, SIGTERM);
  double deadline = Now() + 5;
  int status;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (Now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    Sleep(0.01);
  }
}

// Any value other than exactly "accelerated", or none, means software.
std::string RendererPath() {
  const char* asked = getenv("GLIMBOS_RENDERER");
  return asked != nullptr && std::strcmp(asked, "accelerated") == 0 ? "accelerated" : "software";
}

void XTest::SetUp() {
  if (!VirtualDisplay::Available()) MISSING_TOOL("Xvfb or xdotool is not installed");
  ASSERT_TRUE(display_.Start()) << "cannot start Xvfb";
}

// --- Png ---

bool LoadPng(const std::string& path, Png& png) {
  png = Png();
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = reader ? png_create_info_struct(reader) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(reader))) {
    png_destroy_read_struct(&reader, &info, nullptr);
    std::fclose(file);
    // Drops what was filled in before the failure, such as the size, so the caller gets an empty
    // picture with the false.
    png = Png();
    return false;
  }
  png_init_io(reader, file);
  png_read_info(reader, info);
  png.width = static_cast<int>(png_get_image_width(reader, info));
  png.height = static_cast<int>(png_get_image_height(reader, info));
  // The size in the file is kept apart, because SurfaceOf may later shrink width and height to the
  // surface's.
  png.fileWidth = png.width;
  png.fileHeight = png.height;
  png.indexed = png_get_color_type(reader, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(reader, info) == 8;
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(reader, info, &colours, &count) != 0)
    for (int i = 0; i < count; ++i) png.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  // The length of a row depends on the format: 320 pixels take 320 bytes as 8-bit indexed, 960 as
  // 8-bit RGB.
  size_t rowBytes = png_get_rowbytes(reader, info);
  std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(png.height));
  std::vector<png_bytep> rows;
  for (int y = 0; y < png.height; ++y) rows.push_back(pixels.data() + rowBytes * static_cast<size_t>(y));
  png_read_image(reader, rows.data());
  png_read_end(reader, nullptr);
  png_destroy_read_struct(&reader, &info, nullptr);
  std::fclose(file);
  // Only 8-bit indexed pictures have one byte per pixel; others keep their raw rows.
  if (png.indexed) {
    png.indices.resize(static_cast<size_t>(png.width * png.height));
    for (int y = 0; y < png.height; ++y)
      std::memcpy(&png.indices[static_cast<size_t>(y * png.width)], rows[static_cast<size_t>(y)],
                  static_cast<size_t>(png.width));
  } else {
    png.indices = std::move(pixels);
  }
  return true;
}

// --- commands ---

bool RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                std::string* output, double seconds) {
  int out[2];
  if (pipe(out) != 0) return false;
  std::vector<std::string> env = MergedEnvironment(environment);
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(out[0]);
    int devnull = open("/dev/null", O_RDWR);
    // Input is empty and output goes to the pipe; the error output stays the test program's own.
    dup2(devnull, 0);
    dup2(out[1], 1);
    // A process group of its own lets the timeout below kill whatever the command has started as
    // well.
    setpgid(0, 0);
    std::vector<std::string> args = argv;
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    execvpe(args[0].c_str(), argp.data(), envp.data());
    _exit(127);
  }
  close(out[1]);
  SetNonBlocking(out[0]);
  std::string text;
  double deadline = Now() + seconds;
  int status = 0;
  bool open = true, done = false;
  while (!done) {
    // While the output is open, poll paces the loop; once the command has closed it, a short sleep
    // does, until the command ends.
    if (open) {
      pollfd wait{out[0], POLLIN, 0};
      poll(&wait, 1, 10);
      open = ReadWaiting(out[0], text);
    } else {
      Sleep(0.005);
    }
    done = waitpid(pid, &status, WNOHANG) == pid;
    if (!done && Now() > deadline) {
      kill(-pid, SIGKILL);
      // The group may not exist yet if the child has not reached its setpgid, so the child is
      // killed by its own id too.
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      close(out[0]);
      return false;
    }
  }
  // Picks up what was written between the last read and the exit.
  if (open) ReadWaiting(out[0], text);
  close(out[0]);
  // The output is handed over even when the command failed, but not when it ran out of time.
  if (output) *output = text;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// --- Process ---

bool Process::Start(const Launch& launch) {
  // Kept for later calls, which need the display, folder and binary. Start an object just once: a
  // second call would overwrite the first child's id and descriptors.
  launch_ = launch;
  // Data files come from the test's own folders only, never from a copy
  // of the game installed on the machine; and no window place is kept
  // and no settings file read or written (no folder can be made below
  // /dev/null), so every window opens as its command line says.
  std::vector<std::string> extra{"SDL_AUDIODRIVER=dummy", "GLIMBOS_RENDERER=" + RendererPath(),
                                 "XDG_DATA_DIRS=/nonexistent", "XDG_STATE_HOME=/dev/null/state",
                                 "XDG_CONFIG_HOME=/dev/null/config"};
  // Without a display, the empty entry first pushes out the DISPLAY inherited from the test and is
  // then erased below, so the program sees the variable unset rather than empty.
  if (launch.display.empty()) {
    extra.push_back("DISPLAY=");
  } else {
    extra.push_back("DISPLAY=" + launch.display);
  }
  // Put last, so the launch's own entries win over the defaults above.
  extra.insert(extra.end(), launch.environment.begin(), launch.environment.end());
  std::vector<std::string> environment = MergedEnvironment(extra);
  if (launch.display.empty())
    environment.erase(std::remove(environment.begin(), environment.end(), std::string("DISPLAY=")),
                      environment.end());

  if (launch.terminal) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    // The child gets the terminal as input, output and error output at once, so its error messages
    // arrive mixed into output_ and errors_ gets nothing.
    pid_ = forkpty(&master, nullptr, nullptr, &size);
    if (pid_ < 0) return false;
    if (pid_ == 0) Exec(launch, environment);
    out_ = master;
    SetNonBlocking(out_);
  } else {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return false;
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      // Outside the test's process group, the program is not hit by a Ctrl-C typed at the test.
      setpgid(0, 0);
      int devnull = open("/dev/null", O_RDONLY);
      dup2(devnull, 0);
      dup2(out[1], 1);
      dup2(err[1], 2);
      close(out[0]);
      close(err[0]);
      Exec(launch, environment);
    }
    // With the write ends closed here, the pipes can reach end of file once the program has gone,
    // which Drain takes as the sign to close them.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
    SetNonBlocking(out_);
    SetNonBlocking(err_);
  }
  // From here on there is a child that the destructor must kill and reap.
  reaped_ = false;
  return true;
}

// Ends a program the test left running, for example after a failed assertion, and waits for it so
// that no zombie remains.
Process::~Process() {
  if (!reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
  if (out_ >= 0) close(out_);
  if (err_ >= 0) close(err_);
}

// Waits up to timeoutMs for output, then takes everything waiting on both descriptors. One that
// has ended is closed and set to -1, so later calls pass over it.
void Process::Drain(int timeoutMs) {
  pollfd waits[2];
  int count = 0;
  if (out_ >= 0) waits[count++] = {out_, POLLIN, 0};
  if (err_ >= 0) waits[count++] = {err_, POLLIN, 0};
  if (count == 0) {
    // Nothing is left to poll, but callers count on the pause to keep their loops from spinning.
    if (timeoutMs > 0) Sleep(timeoutMs / 1000.0);
    return;
  }
  poll(waits, static_cast<nfds_t>(count), timeoutMs);
  if (out_ >= 0 && !ReadWaiting(out_, output_)) {
    close(out_);
    out_ = -1;
  }
  if (err_ >= 0 && !ReadWaiting(err_, errors_)) {
    close(err_);
    err_ = -1;
  }
}

// Collects the exit status once and remembers it; another waitpid for the same child would fail.
// WNOHANG just looks, 0 blocks until the child ends.
bool Process::Reap(int options) {
  if (reaped_) return true;
  if (waitpid(pid_, &status_, options) == pid_) reaped_ = true;
  return reaped_;
}

bool Process::Running() {
  Drain(0);
  return !Reap(WNOHANG);
}

const std::string& Process::Output() {
  Drain(0);
  return output_;
}

const std::string& Process::Errors() {
  Drain(0);
  return errors_;
}

// Searches all output since the start, so text printed before the call counts as well.
bool Process::WaitForOutput(const std::string& text, double seconds) {
  double deadline = Now() + seconds;
  for (;;) {
    Drain(10);
    if (output_.find(text) != std::string::npos) return true;
    if (Reap(WNOHANG)) {
      // The text may have been written between the read above and the exit, so read once more
      // before calling it missing.
      Drain(0);
      if (output_.find(text) != std::string::npos) return true;
      ADD_FAILURE() << "the program ended (" << support::ExitCodeOfStatus(status_) << ") before printing \"" << text
                    << "\"; it printed:\n"
                    << output_ << errors_;
      return false;
    }
    if (Now() > deadline) {
      ADD_FAILURE() << "no \"" << text << "\" within " << seconds << " s; the program printed:\n"
                    << output_ << errors_;
      return false;
    }
  }
}

int Process::Wait(double seconds) {
  double deadline = Now() + seconds;
  // Draining between the checks keeps a program with much to print from blocking on a full pipe
  // and so not ending.
  while (!Reap(WNOHANG)) {
    Drain(10);
    if (Now() > deadline) {
      kill(pid_, SIGKILL);
      Reap(0);
      Drain(0);
      ADD_FAILURE() << launch_.binary << " did not end within " << seconds << " s; it printed:\n"
                    << output_ << errors_;
      return -1;
    }
  }
  // What is still in the pipes once it has gone.
  for (int i = 0; i < 100 && (out_ >= 0 || err_ >= 0); ++i) Drain(10);
  // The pipes were given about a second at most to empty, in case another process still holds them
  // open. The kill tests expect 128 + SIGKILL, that is 137, from a killed game.
  return support::ExitCodeOfStatus(status_);
}

void Process::Signal(int signalNumber) {
  // After reaping, the system may give the id to another process, which must not get the signal.
  if (!reaped_) kill(pid_, signalNumber);
}

bool Process::Xdotool(const std::vector<std::string>& arguments, std::string* output) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  Drain(0);
  return RunCommand(argv, {"DISPLAY=" + launch_.display}, output, 15);
}

// Polls for a visible window that names this process as its owner, and returns the first one's id
// as text. It gives up early if the program ends.
std::string Process::FindWindow(double seconds) {
  double deadline = Now() + seconds;
  while (Now() < deadline) {
    std::string found;
    if (Xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid_)}, &found)) {
      std::stringstream ids(found);
      std::string id;
      if (ids >> id) return id;
    }
    if (!Running()) break;
    Drain(50);
  }
  ADD_FAILURE() << "no window of " << launch_.binary << " appeared; it printed:\n" << output_ << errors_;
  // Key, Type, CloseWindow and CaptureWindow do nothing for an empty id, so a missing window is
  // not followed by stray input.
  return "";
}

void Process::Key(const std::string& window, const std::vector<std::string>& keys) {
  if (window.empty()) return;
  // The key command names no window, so its keys go to whichever has the focus; this one must have
  // it first.
  Xdotool({"windowfocus", "--sync", window});
  std::vector<std::string> arguments{"key", "--clearmodifiers", "--delay", "20"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  EXPECT_TRUE(Xdotool(arguments)) << "xdotool key failed";
}

void Process::Type(const std::string& window, const std::string& text) {
  if (window.empty()) return;
  // Characters the keyboard lacks need a key before xdotool types them, and that key stays in
  // place until the ExtraKeys object is destroyed.
  EXPECT_TRUE(keys_.Add(launch_.display, text)) << "no keys for the characters of \"" << text << "\"";
  Xdotool({"windowfocus", "--sync", window});
  EXPECT_TRUE(Xdotool({"type", "--delay", "20", text})) << "xdotool type failed";
}

// Sends the message a window manager sends for its close button, so the program can end in its own
// way. True means the event was sent, not that the window closed.
bool Process::CloseWindow(const std::string& window) {
  if (window.empty()) return false;
  ::Display* x = XOpenDisplay(launch_.display.c_str());
  if (x == nullptr) return false;
  XEvent event = {};
  event.xclient.type = ClientMessage;
  // The id is the decimal text FindWindow returned.
  event.xclient.window = static_cast<::Window>(std::stoul(window));
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  Status sent = XSendEvent(x, event.xclient.window, False, NoEventMask, &event);
  XSync(x, False);
  XCloseDisplay(x);
  return sent != 0;
}

bool Process::CaptureWindow(const std::string& window, int& width, int& height, std::vector<uint32_t>& pixels) {
  if (window.empty()) return false;
  ::Display* x = XOpenDisplay(launch_.display.c_str());
  if (x == nullptr) return false;
  // A failed request must not end the test program (Xlib's default).
  XErrorHandler previous = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  ::Window id = static_cast<::Window>(std::stoul(window));
  XWindowAttributes attributes, screen;
  XImage* image = nullptr;
  // The window's top left corner on the screen. The capture is tried just when the whole window
  // lies on the screen, as XGetImage refuses an area reaching outside it.
  int left = 0, top = 0;
  ::Window child;
  // Read from the screen: the window's own contents may not be readable
  // (GL windows), what the screen shows always is.
  if (XGetWindowAttributes(x, id, &attributes) != 0 &&
      XGetWindowAttributes(x, DefaultRootWindow(x), &screen) != 0 &&
      XTranslateCoordinates(x, id, DefaultRootWindow(x), 0, 0, &left, &top, &child) && left >= 0 && top >= 0 &&
      left + attributes.width <= screen.width && top + attributes.height <= screen.height)
    image = XGetImage(x, DefaultRootWindow(x), left, top, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image != nullptr) {
    width = attributes.width;
    height = attributes.height;
    // Stored row by row: pixel (3, 2) of a 320 wide window is at 2 * 320 + 3 = 643. Each value
    // keeps the low 24 bits.
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
      for (int col = 0; col < width; ++col)
        pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(col)] =
            static_cast<uint32_t>(XGetPixel(image, col, y) & 0xFFFFFF);
    XDestroyImage(image);
  }
  // Makes late errors arrive while the quiet handler is still installed; the old one comes back
  // after that.
  XSync(x, False);
  XCloseDisplay(x);
  XSetErrorHandler(previous);
  return image != nullptr;
}

// --- ExtraKeys ---

namespace {

// The code points of a UTF-8 text (a stray byte counts as itself).
std::vector<uint32_t> CodePoints(const std::string& text) {
  std::vector<uint32_t> points;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at]);
    // The lead byte tells the length of the sequence. A continuation byte, 0x80 to 0xBF, in this
    // place is a stray one and gets length 1.
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For the
    // bytes C3 A9 that is 3, and the loop makes 3 << 6 | 0x29 = 0xE9.
    uint32_t point = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
    for (size_t i = 1; i < length && at + i < text.size(); ++i)
      point = point << 6 | (static_cast<uint8_t>(text[at + i]) & 0x3Fu);
    points.push_back(point);
    at += length;
  }
  return points;
}

// X's keysym for a character: Latin-1 as itself, the rest in the Unicode range.
KeySym CharacterKeysym(uint32_t point) { return point < 0x100 ? point : 0x01000000 | point; }

}  // namespace

// Puts each character that has no key yet on a spare key code. False means that the display or its
// map could not be had, or that spare keys ran out.
bool ExtraKeys::Add(const std::string& display, const std::string& text) {
  ::Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) return false;
  display_ = display;
  int first = 0, last = 0, perKey = 0;
  XDisplayKeycodes(x, &first, &last);
  KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(first), last - first + 1, &perKey);
  // A code is spare if no keysym is on it in the map read above and this object has not used it;
  // the map doesn't show the changes made below.
  auto spare = [&](int code) {
    for (int i = 0; i < perKey; ++i)
      if (map[(code - first) * perKey + i] != NoSymbol) return false;
    return std::find(keycodes_.begin(), keycodes_.end(), code) == keycodes_.end();
  };
  bool mapped = map != nullptr;
  int code = last;
  std::set<KeySym> done;  // Xlib's copy of the keymap is the one from before
  for (uint32_t point : CodePoints(text)) {
    // U+00E9 gives 0xE9, U+20AC gives 0x010020AC.
    KeySym keysym = CharacterKeysym(point);
    // Left alone are ASCII characters, repeats within the text, and characters that already have a
    // key.
    if (point < 0x80 || !mapped || !done.insert(keysym).second || XKeysymToKeycode(x, keysym) != 0) continue;
    while (code >= first && !spare(code)) --code;
    if (code < first) {
      mapped = false;
      break;
    }
    XChangeKeyboardMapping(x, code, 1, &keysym, 1);
    // Remembered so that the destructor can empty this key again, even if a later character finds
    // no spare one.
    keycodes_.push_back(code);
  }
  if (map != nullptr) XFree(map);
  // The server must have taken the new keys before xdotool, a client of its own, looks at them.
  XSync(x, False);
  XCloseDisplay(x);
  return mapped;
}

// Empties the borrowed keys. If the display has already gone, there is nothing to put back.
ExtraKeys::~ExtraKeys() {
  if (keycodes_.empty()) return;
  ::Display* x = XOpenDisplay(display_.c_str());
  if (x == nullptr) return;
  KeySym none = NoSymbol;
  for (int code : keycodes_) XChangeKeyboardMapping(x, code, 1, &none, 1);
  XSync(x, False);
  XCloseDisplay(x);
}

namespace {

std::set<std::string> Screenshots(const std::string& folder) {
  std::set<std::string> names;
  std::error_code ignored;
  for (auto& entry : fs::directory_iterator(folder, ignored)) {
    std::string name = entry.path().filename().string();
    // Five letters, three characters and the extension make twelve, as in GLIMB007.PNG; the three
    // in the middle are not checked to be digits.
    if (name.size() == 12 && name.compare(0, 5, "GLIMB") == 0 && name.compare(8, 4, ".PNG") == 0)
      names.insert(name);
  }
  return names;
}

}  // namespace

namespace {

// A 1600 x 1200 shot as the surface it shows; any other as it is.
Png SurfaceOf(const Png& shot) {
  constexpr int Across = 5, Down = 6;
  if (shot.width != 320 * Across || shot.height != 200 * Down || !shot.indexed) return shot;
  // The copy keeps the palette and the file's own size; just the pixels and their width and height
  // change.
  Png surface = shot;
  surface.width = 320;
  surface.height = 200;
  surface.indices.assign(320 * 200, 0);
  // Counts the wrong pixels so that at most five are reported, not thousands for one bad shot.
  int mixed = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      // The block's top left pixel stands for all thirty: surface pixel (10, 20) is read at (50,
      // 120), and the others must match it.
      const uint8_t colour = shot.At(x * Across, y * Down);
      surface.indices[static_cast<size_t>(x + 320 * y)] = colour;
      for (int dy = 0; dy < Down; ++dy)
        for (int dx = 0; dx < Across; ++dx)
          if (shot.At(x * Across + dx, y * Down + dy) != colour && mixed++ < 5)
            ADD_FAILURE() << "the shot's block of pixel (" << x << ", " << y << ") is not one colour";
    }
  return surface;
}

}  // namespace

// Presses PrintScreen and waits for a file name that was not in the folder before. The result is
// the surface-sized picture if the shot was the enlarged kind.
Png Process::Screenshot(const std::string& window, double seconds, const std::string& folder) {
  Png png;
  const std::string where = folder.empty() ? launch_.folder : folder;
  // Must be taken before the key is sent, or a quick shot would count as an old one.
  std::set<std::string> before = Screenshots(where);
  Key(window, "Print");
  double deadline = Now() + seconds;
  while (Now() < deadline) {
    for (const std::string& name : Screenshots(where))
      if (before.count(name) == 0) {
        // The picture is renamed into place only when it is complete.
        EXPECT_TRUE(LoadPng(where + "/" + name, png)) << name << " is not a readable PNG";
        return SurfaceOf(png);
      }
    // Waits by draining, so the game can't stall on its output while it writes the picture.
    Drain(20);
  }
  ADD_FAILURE() << "PrintScreen wrote no new GLIMBnnn.PNG in " << where;
  // Still empty here, which callers can test for.
  return png;
}

}  // namespace harness
