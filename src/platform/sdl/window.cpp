#include "platform/sdl/window.h"

#include <SDL.h>

#include <cstring>

#include "platform/display.h"
#include "platform/posix/clock.h"
#include "platform/sdl/sdl_session.h"
#include "platform/vga_palette.h"

namespace {

// The picture keeps the 4:3 shape of the monitor, so its pixels are a
// little taller than wide.
constexpr int AspectWidth = 4, AspectHeight = 3;
constexpr int WindowScale = 3;
constexpr int WindowWidth = ScreenWidth * WindowScale;
constexpr int WindowHeight = WindowWidth * AspectHeight / AspectWidth;

struct View {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* surface = nullptr;   // 320 x 200, the palette applied
  SDL_Texture* enlarged = nullptr;  // whole multiples of it, nearest neighbour
  int enlargedWidth = 0, enlargedHeight = 0;
  bool videoStarted = false;
  bool fullScreen = true;
  bool needsRedraw = true;
  int64_t lastPresent = 0;
  int64_t frameTime = 1'000'000'000 / 60;
  uint32_t colours[256] = {};
  uint8_t shown[ScreenBytes] = {};
};
View view;

void DestroyTextures() {
  if (view.enlarged) SDL_DestroyTexture(view.enlarged);
  if (view.surface) SDL_DestroyTexture(view.surface);
  view.enlarged = nullptr;
  view.surface = nullptr;
  view.enlargedWidth = view.enlargedHeight = 0;
}

// The largest 4:3 rectangle that fits the output, centred.
SDL_Rect PictureRect(int outputWidth, int outputHeight) {
  SDL_Rect rect;
  if (outputWidth * AspectHeight > outputHeight * AspectWidth) {
    rect.h = outputHeight;
    rect.w = (outputHeight * AspectWidth + AspectHeight / 2) / AspectHeight;
  } else {
    rect.w = outputWidth;
    rect.h = (outputWidth * AspectHeight + AspectWidth / 2) / AspectWidth;
  }
  rect.x = (outputWidth - rect.w) / 2;
  rect.y = (outputHeight - rect.h) / 2;
  return rect;
}

// A whole multiple of the surface's side close to the picture's: the
// smallest at least as large, unless that is so much larger that the
// smooth step down would skip over source pixels. Scaling that smoothly
// to the picture gives every source pixel the same width, where scaling
// the surface straight up would make some rows one screen pixel thicker
// than others.
int EnlargedSide(int side, int picture) {
  int factor = (picture + side - 1) / side;
  if (factor > 1 && factor * side * 2 > picture * 3) --factor;
  return side * (factor < 1 ? 1 : factor);
}

bool PrepareEnlarged(const SDL_Rect& picture) {
  int width = EnlargedSide(ScreenWidth, picture.w);
  int height = EnlargedSide(ScreenHeight, picture.h);
  if (view.enlarged && width == view.enlargedWidth && height == view.enlargedHeight) return true;
  if (view.enlarged) SDL_DestroyTexture(view.enlarged);
  view.enlarged = SDL_CreateTexture(view.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!view.enlarged) return false;
  SDL_SetTextureScaleMode(view.enlarged, SDL_ScaleModeLinear);
  view.enlargedWidth = width;
  view.enlargedHeight = height;
  return true;
}

bool CreateSurfaceTexture() {
  view.surface =
      SDL_CreateTexture(view.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
  if (!view.surface) return false;
  SDL_SetTextureScaleMode(view.surface, SDL_ScaleModeNearest);
  return true;
}

void UploadSurface() {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(view.surface, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < ScreenHeight; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* source = Screen + y * ScreenWidth;
    for (int x = 0; x < ScreenWidth; ++x) row[x] = view.colours[source[x]];
  }
  SDL_UnlockTexture(view.surface);
}

void Render() {
  if (!view.surface && !CreateSurfaceTexture()) return;
  std::memcpy(view.shown, Screen, sizeof view.shown);
  UploadSurface();
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(view.renderer, &outputWidth, &outputHeight);
  SDL_Rect picture = PictureRect(outputWidth, outputHeight);

  SDL_Texture* shownTexture = view.surface;
  if (SDL_RenderTargetSupported(view.renderer) && PrepareEnlarged(picture) &&
      SDL_SetRenderTarget(view.renderer, view.enlarged) == 0) {
    SDL_RenderCopy(view.renderer, view.surface, nullptr, nullptr);
    SDL_SetRenderTarget(view.renderer, nullptr);
    shownTexture = view.enlarged;
  }
  SDL_SetRenderDrawColor(view.renderer, 0, 0, 0, 255);
  SDL_RenderClear(view.renderer);
  SDL_RenderCopy(view.renderer, shownTexture, nullptr, &picture);
  SDL_RenderPresent(view.renderer);
  view.needsRedraw = false;
  view.lastPresent = MonotonicNanoseconds();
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
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && asked[0] != '\0') return StartSdl(SDL_INIT_VIDEO);
  char drivers[64] = "";
  const char* display = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (display != nullptr && display[0] != '\0') SDL_strlcat(drivers, "x11,", sizeof drivers);
  if (wayland != nullptr && wayland[0] != '\0') SDL_strlcat(drivers, "wayland,", sizeof drivers);
  SDL_strlcat(drivers, "KMSDRM", sizeof drivers);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  if (!StartSdl(SDL_INIT_VIDEO)) return false;
  const char* chosen = SDL_GetCurrentVideoDriver();
  if (chosen == nullptr || SDL_strcmp(chosen, "offscreen") == 0 || SDL_strcmp(chosen, "dummy") == 0) {
    StopSdl(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

}  // namespace

bool OpenWindow() {
  if (view.window) return true;
  if (!StartVideo()) return false;
  view.videoStarted = true;
  SDL_Rect place = StartFullScreen ? DesktopBounds()
                                   : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth, WindowHeight};
  // Hidden until the renderer is there: making it may replace the window
  // with one of another visual, and only that one should ever show.
  view.window = SDL_CreateWindow("GLIMBOS", place.x, place.y, place.w, place.h,
                                 (StartFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | SDL_WINDOW_RESIZABLE |
                                     SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  // No vsync: presenting must never hold up a timed delay.
  if (view.window) view.renderer = SDL_CreateRenderer(view.window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (view.window && !view.renderer) view.renderer = SDL_CreateRenderer(view.window, -1, 0);
  if (!view.renderer || !CreateSurfaceTexture()) {
    CloseWindow();
    return false;
  }
  for (int i = 0; i < 256; ++i) {
    const PaletteColour& c = VgaPalette[static_cast<size_t>(i)];
    view.colours[i] = 0xFF000000u | static_cast<uint32_t>(c.red) << 16 | static_cast<uint32_t>(c.green) << 8 | c.blue;
  }
  view.fullScreen = StartFullScreen;
  view.needsRedraw = true;
  SDL_ShowWindow(view.window);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  MeasureFrameTime();
  return true;
}

void CloseWindow() {
  DestroyTextures();
  if (view.renderer) SDL_DestroyRenderer(view.renderer);
  if (view.window) SDL_DestroyWindow(view.window);
  if (view.videoStarted) StopSdl(SDL_INIT_VIDEO);
  view.videoStarted = false;
  view.renderer = nullptr;
  view.window = nullptr;
}

bool WindowOpen() { return view.window != nullptr; }

void PresentFrame() {
  if (!view.window) return;
  if (!view.needsRedraw && std::memcmp(view.shown, Screen, sizeof view.shown) == 0) return;
  Render();
}

void PresentFrameIfDue() {
  if (view.window && MonotonicNanoseconds() - view.lastPresent >= view.frameTime) PresentFrame();
}

void ToggleFullScreen() {
  if (!view.window) return;
  view.fullScreen = !view.fullScreen;
  if (view.fullScreen) {
    SDL_Rect desktop = DesktopBounds(SDL_GetWindowDisplayIndex(view.window));
    SDL_SetWindowPosition(view.window, desktop.x, desktop.y);
    SDL_SetWindowSize(view.window, desktop.w, desktop.h);
    SDL_SetWindowFullscreen(view.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(view.window, 0);
    SDL_SetWindowSize(view.window, WindowWidth, WindowHeight);
    SDL_SetWindowPosition(view.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  MeasureFrameTime();
  view.needsRedraw = true;
  PresentFrame();
}

void WindowNeedsRedraw() { view.needsRedraw = true; }

void RenderTargetsLost() {
  DestroyTextures();
  view.needsRedraw = true;
}
