#include "platform/sdl/window.h"

#include <SDL.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "base/shown_text.h"
#include "platform/player_settings.h"
#include "platform/sdl/attention.h"
#include "platform/sdl/pads.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_state.h"
#include "platform/sdl/speaker_device.h"
#include "platform/sdl/views.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_memory.h"
#include "platform/sdl/x_connection.h"
#include "platform/surface.h"

namespace {

constexpr int WindowScale = 3;
constexpr int WindowWidth = ScreenWidth * WindowScale;
constexpr int WindowHeight = WindowWidth * 3 / 4;

using Path = SdlState::Window::Path;

// How the window may be drawn, in the order to try.
enum class Attempt { Software, GraphicsCard, AnyRenderer };

SdlState::Window& view = Sdl.window;
int64_t& displayCalls = Sdl.window.displayCalls;
char (&pictureTitle)[80] = Sdl.window.title;
char (&whyNoWindow)[256] = Sdl.window.whyNoWindow;

void NoteWhy(const char* what, const char* reason) {
  std::snprintf(whyNoWindow, sizeof whyNoWindow, "%s%s%s", what, reason[0] != '\0' ? ": " : "", reason);
}

// A graphics card's device node. Without one, GL can only be drawn on the
// processor, and finding that out through GL itself would load the whole
// rasteriser with its threads.
bool GraphicsDevicePresent() {
  if (access("/dev/nvidiactl", F_OK) == 0 || access("/dev/dxg", F_OK) == 0) return true;
  DIR* folder = opendir("/dev/dri");
  if (folder == nullptr) return false;
  bool found = false;
  while (dirent* entry = readdir(folder))
    if (std::strncmp(entry->d_name, "card", 4) == 0 || std::strncmp(entry->d_name, "renderD", 7) == 0) found = true;
  closedir(folder);
  return found;
}

// GLIMBOS_RENDERER=software or =accelerated puts that path first, and
// else the player's renderer setting; automatic, the software path is
// taken unless a graphics card draws GL. Whatever cannot be had here
// gives way to the next.
int AttemptOrder(Attempt* order) {
  const char* asked = SDL_getenv("GLIMBOS_RENDERER");
  bool software = ChosenRenderer == DrawingPath::Software, accelerated = ChosenRenderer == DrawingPath::Accelerated;
  if (asked != nullptr && (SDL_strcmp(asked, "software") == 0 || SDL_strcmp(asked, "accelerated") == 0)) {
    software = SDL_strcmp(asked, "software") == 0;
    accelerated = !software;
  }
  int count = 0;
  if (accelerated) {
    order[count++] = Attempt::AnyRenderer;
  } else if (!software && GraphicsDevicePresent()) {
    order[count++] = Attempt::GraphicsCard;
  }
  order[count++] = Attempt::Software;
  if (!accelerated) order[count++] = Attempt::AnyRenderer;
  return count;
}

void MeasureFrameTime() {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(view.window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    view.frameTime = 1'000'000'000 / mode.refresh_rate;
}

// The whole desktop, also where no window manager makes a window
// full-screen.
SDL_Rect DesktopBounds(int display = 0) {
  SDL_Rect bounds{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth, WindowHeight};
  if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0)
    bounds = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth, WindowHeight};
  return bounds;
}

// Only drivers that show something to the player, and only those that
// can work here, so none of them fails noisily. SDL_VIDEODRIVER, when
// set, decides alone.
bool StartVideo() {
  NameWindowClass();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && asked[0] != '\0') {
    if (StartSdl(SDL_INIT_VIDEO)) return true;
    NoteWhy("SDL_VIDEODRIVER asks for a video driver that cannot start", SDL_GetError());
    return false;
  }
  char drivers[64] = "";
  const char* display = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  const bool named = (display != nullptr && display[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
  if (display != nullptr && display[0] != '\0') SDL_strlcat(drivers, "x11,", sizeof drivers);
  if (wayland != nullptr && wayland[0] != '\0') SDL_strlcat(drivers, "wayland,", sizeof drivers);
  SDL_strlcat(drivers, "KMSDRM", sizeof drivers);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  if (!StartSdl(SDL_INIT_VIDEO)) {
    NoteWhy(named ? "no video driver could reach the display" : "no display: DISPLAY and WAYLAND_DISPLAY are unset, "
                                                                 "and no console video (KMSDRM) is here",
            named ? SDL_GetError() : "");
    return false;
  }
  const char* chosen = SDL_GetCurrentVideoDriver();
  if (chosen == nullptr || SDL_strcmp(chosen, "offscreen") == 0 || SDL_strcmp(chosen, "dummy") == 0) {
    NoteWhy("SDL's only video driver here shows nothing", chosen != nullptr ? chosen : "");
    StopSdl(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

// A fresh hidden window drawn the way asked; false (and no window) when
// that cannot be had here. Hidden until it can be drawn: making a
// renderer may replace the window with one of another visual, and only
// the one that stays should ever show.
bool TryWindow(Attempt attempt) {
  const WindowPlace& at = view.place;
  SDL_Rect place = at.fullScreen ? DesktopBounds(at.display) : SDL_Rect{at.x, at.y, at.width, at.height};
  view.window = SDL_CreateWindow(pictureTitle, place.x, place.y, place.w, place.h,
                                 (at.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | SDL_WINDOW_RESIZABLE |
                                     SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!view.window) return false;
  view.path = attempt == Attempt::Software ? Path::Software : Path::Accelerated;
  bool started = attempt == Attempt::Software ? StartSoftwareView(view.window)
                                              : StartAcceleratedView(view.window, attempt == Attempt::AnyRenderer);
  if (started) return true;
  SDL_DestroyWindow(view.window);
  view.window = nullptr;
  return false;
}

void TellWhyNoWindow() {
  std::fflush(stdout);
  std::fprintf(stderr, "glimbos: %s\n", Shown(whyNoWindow).text);
}

}  // namespace

bool OpenPicture() {
  // Setting the mode clears the picture, as the BIOS does; the cleared
  // picture shows with the next frame.
  std::memset(Screen, 0, sizeof Screen);
  if (view.window) return true;
  ++displayCalls;
  if (!StartVideo()) {
    TellWhyNoWindow();
    return false;
  }
  view.videoStarted = true;
  // The software path writes into the window's own pixels, never into a
  // texture that a GL renderer would show.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  view.place = OpeningPlace(WindowWidth, WindowHeight);
  Attempt order[3];
  int attempts = AttemptOrder(order);
  bool opened = false;
  for (int i = 0; i < attempts && !opened; ++i) opened = TryWindow(order[i]);
  if (!opened) {
    NoteWhy("no window could be opened", SDL_GetError());
    TellWhyNoWindow();
    ClosePicture();
    return false;
  }
  view.fullScreen = view.place.fullScreen;
  view.needsRedraw = true;
  view.firstFrameShown = false;
  ForgetAttention();
  SetWindowIcon(view.window);
  SDL_ShowWindow(view.window);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  MeasureFrameTime();
  view.connection = XConnectionOf(view.window);
  return true;
}

namespace {

// Where the window stands as a window, for going back to it and for the
// next start.
void NoteWindowedPlace() {
  SDL_GetWindowPosition(view.window, &view.place.x, &view.place.y);
  SDL_GetWindowSize(view.window, &view.place.width, &view.place.height);
}

}  // namespace

void ClosePicture() {
  ++displayCalls;
  view.connection = -1;
  if (view.window) {
    if (!view.fullScreen) NoteWindowedPlace();
    view.place.display = SDL_GetWindowDisplayIndex(view.window);
    view.place.fullScreen = view.fullScreen;
    if (view.place.display >= 0 && WindowPlaceKept) KeepWindowPlace(view.place);
  }
  StopSoftwareView();
  StopAcceleratedView();
  if (view.window) SDL_DestroyWindow(view.window);
  if (view.videoStarted) StopSdl(SDL_INIT_VIDEO);
  view.videoStarted = false;
  view.window = nullptr;
}

bool PictureOpen() { return view.window != nullptr; }
bool PictureAway() { return PictureOpen() && AttentionAway(); }

void TitlePicture(const char* note) {
  std::snprintf(pictureTitle, sizeof pictureTitle, "GLIMBOS%s%s", note[0] != '\0' ? ": " : "", note);
  if (view.window) SDL_SetWindowTitle(view.window, pictureTitle);
}

bool PictureStale() { return view.needsRedraw; }

int64_t FrameIntervalNanoseconds() { return view.frameTime; }

bool ShowSurface(const uint8_t* screen, const uint8_t* previous) {
  if (!view.window) return false;
  ++displayCalls;
  if (view.path == Path::Software) {
    if (!ShowSoftware(screen, previous)) return false;
  } else {
    ShowAccelerated(screen);
  }
  view.needsRedraw = false;
  if (!view.firstFrameShown) {
    OpenSpeaker();
    StartPads();
  }
  view.firstFrameShown = true;
  return true;
}

void ToggleFullScreen() {
  if (!view.window) return;
  ++displayCalls;
  if (!view.fullScreen) NoteWindowedPlace();
  view.fullScreen = !view.fullScreen;
  if (view.fullScreen) {
    SDL_Rect desktop = DesktopBounds(SDL_GetWindowDisplayIndex(view.window));
    SDL_SetWindowPosition(view.window, desktop.x, desktop.y);
    SDL_SetWindowSize(view.window, desktop.w, desktop.h);
    SDL_SetWindowFullscreen(view.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(view.window, 0);
    SDL_SetWindowSize(view.window, view.place.width, view.place.height);
    SDL_SetWindowPosition(view.window, view.place.x, view.place.y);
  }
  MeasureFrameTime();
  view.needsRedraw = true;
}

void WindowNeedsRedraw() { view.needsRedraw = true; }

void RenderTargetsLost() {
  if (view.path == Path::Accelerated) AcceleratedTargetsLost();
  view.needsRedraw = true;
}

int WindowConnection() { return view.connection; }

int64_t DisplayCalls() { return displayCalls; }
