#include <cstring>

#include "platform/player_settings.h"
#include "platform/sdl/picture_fit.h"
#include "platform/sdl/sdl_state.h"
#include "platform/sdl/views.h"
#include "platform/surface.h"
#include "platform/vga_palette.h"

namespace {

SdlState::Framebuffer& framebuffer = Sdl.framebuffer;

void Prepare(SDL_Surface* surface) {
  framebuffer.surface = surface;
  framebuffer.width = surface->w;
  framebuffer.height = surface->h;
  framebuffer.format = surface->format->format;
  FitPicture(surface->w, surface->h, framebuffer.fit, WholePixelScale);
  for (int i = 0; i < 256; ++i) {
    const PaletteColour& c = VgaPalette[static_cast<size_t>(i)];
    framebuffer.colours[i] = SDL_MapRGB(surface->format, c.red, c.green, c.blue);
  }
}

bool Writable(const SDL_Surface* surface) {
  return surface->format->BytesPerPixel == 4 || surface->format->BytesPerPixel == 2;
}

// Surface rows top to bottom - 1 and columns left to right - 1 as blocks,
// only the pixels that differ from previous (all of them without one):
// each run of them in a surface row is drawn once into its first screen
// row, which the rest of its screen rows copy. Writing into the window's
// pixels costs more than comparing the surface, so a pixel that stays is
// left as it is.
template <typename Pixel>
void DrawBlocks(SDL_Surface* surface, const uint8_t* screen, const uint8_t* previous, int top, int bottom, int left,
                int right) {
  const PictureFit& fit = framebuffer.fit;
  auto* base = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(fit.y) * surface->pitch +
               static_cast<ptrdiff_t>(fit.x) * static_cast<ptrdiff_t>(sizeof(Pixel));
  for (int y = top; y < bottom; ++y) {
    const int first = fit.rowStart[y], end = fit.rowStart[y + 1];
    if (first == end) continue;
    Pixel* line = reinterpret_cast<Pixel*>(base + static_cast<ptrdiff_t>(first) * surface->pitch);
    const uint8_t* source = screen + y * ScreenWidth;
    const uint8_t* before = previous == nullptr ? nullptr : previous + y * ScreenWidth;
    for (int x = left; x < right;) {
      if (before != nullptr && source[x] == before[x]) {
        ++x;
        continue;
      }
      const int start = x;
      do {
        const Pixel colour = static_cast<Pixel>(framebuffer.colours[source[x]]);
        for (int d = fit.columnStart[x]; d < fit.columnStart[x + 1]; ++d) line[d] = colour;
        ++x;
      } while (x < right && (before == nullptr || source[x] != before[x]));
      const int from = fit.columnStart[start];
      const size_t bytes = static_cast<size_t>(fit.columnStart[x] - from) * sizeof(Pixel);
      for (int row = first + 1; row < end; ++row)
        std::memcpy(base + static_cast<ptrdiff_t>(row) * surface->pitch + static_cast<ptrdiff_t>(from) * sizeof(Pixel),
                    line + from, bytes);
    }
  }
}

void Draw(SDL_Surface* surface, const uint8_t* screen, const uint8_t* previous, int top, int bottom, int left,
          int right) {
  if (surface->format->BytesPerPixel == 4) {
    DrawBlocks<uint32_t>(surface, screen, previous, top, bottom, left, right);
  } else {
    DrawBlocks<uint16_t>(surface, screen, previous, top, bottom, left, right);
  }
}

// The window rectangle of surface rows top to bottom - 1, columns left to
// right - 1.
SDL_Rect Area(int top, int bottom, int left, int right) {
  const PictureFit& fit = framebuffer.fit;
  return {fit.x + fit.columnStart[left], fit.y + fit.rowStart[top], fit.columnStart[right] - fit.columnStart[left],
          fit.rowStart[bottom] - fit.rowStart[top]};
}

// The first and one past the last column where the row differs; false
// when it does not.
bool Changed(const uint8_t* now, const uint8_t* before, int& left, int& right) {
  if (std::memcmp(now, before, ScreenWidth) == 0) return false;
  left = 0;
  while (now[left] == before[left]) ++left;
  right = ScreenWidth;
  while (now[right - 1] == before[right - 1]) --right;
  return true;
}

// Draws the runs of changed rows, each as wide as its changes, and gives
// their rectangles.
int DrawChanges(SDL_Surface* surface, const uint8_t* screen, const uint8_t* previous, SDL_Rect* rects) {
  int count = 0;
  for (int y = 0; y < ScreenHeight;) {
    int left = 0, right = 0;
    const int offset = y * ScreenWidth;
    if (!Changed(screen + offset, previous + offset, left, right)) {
      ++y;
      continue;
    }
    const int top = y++;
    for (int l = 0, r = 0; y < ScreenHeight && Changed(screen + y * ScreenWidth, previous + y * ScreenWidth, l, r);
         ++y) {
      if (l < left) left = l;
      if (r > right) right = r;
    }
    Draw(surface, screen, previous, top, y, left, right);
    SDL_Rect area = Area(top, y, left, right);
    if (area.w > 0 && area.h > 0) rects[count++] = area;
  }
  return count;
}

}  // namespace

bool StartSoftwareView(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || !Writable(surface)) return false;
  framebuffer = SdlState::Framebuffer();
  framebuffer.window = window;
  Prepare(surface);
  return true;
}

void StopSoftwareView() { framebuffer = SdlState::Framebuffer(); }

bool ShowSoftware(const uint8_t* screen, const uint8_t* previous) {
  if (framebuffer.window == nullptr) return false;
  // A resized window gets a new framebuffer.
  SDL_Surface* surface = SDL_GetWindowSurface(framebuffer.window);
  if (surface == nullptr || !Writable(surface)) return false;
  if (surface != framebuffer.surface || surface->w != framebuffer.width || surface->h != framebuffer.height ||
      surface->format->format != framebuffer.format) {
    Prepare(surface);
    previous = nullptr;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  SDL_Rect rects[ScreenHeight];
  int count = 0;
  if (previous == nullptr) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    Draw(surface, screen, nullptr, 0, ScreenHeight, 0, ScreenWidth);
  } else {
    count = DrawChanges(surface, screen, previous, rects);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (previous == nullptr) return SDL_UpdateWindowSurface(framebuffer.window) == 0;
  return count == 0 || SDL_UpdateWindowSurfaceRects(framebuffer.window, rects, count) == 0;
}
