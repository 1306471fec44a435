/*
 * Draws the game's palette-indexed surface in the window through an SDL renderer. Starting the
 * view makes the renderer, the streaming texture and the colour table; each show then turns the
 * indices into ARGB pixels, enlarges them by whole factors into a target texture, and scales that
 * smoothly to the fitted picture. All of it works on the one state in Sdl.gpu. Textures can be
 * dropped at any time, since the next show makes them again, but a show without a renderer does
 * nothing.
 */
#include <cctype>
#include <cstring>
#include <string>

#include "platform/player_settings.h"
#include "platform/sdl/picture_fit.h"
#include "platform/sdl/sdl_state.h"
#include "platform/sdl/views.h"
#include "platform/surface.h"
#include "platform/vga_palette.h"

namespace {

SdlState::Renderer& gpu = Sdl.gpu;

void DestroyTextures() {
  if (gpu.enlarged) SDL_DestroyTexture(gpu.enlarged);
  if (gpu.surface) SDL_DestroyTexture(gpu.surface);
  gpu.enlarged = nullptr;
  gpu.surface = nullptr;
  gpu.enlargedWidth = gpu.enlargedHeight = 0;
}

// A whole multiple of the surface's side close to the picture's: the
// smallest at least as large, unless that is so much larger that the
// smooth step down would skip over source pixels. Scaling that smoothly
// to the picture gives every source pixel the same width, where scaling
// the surface straight up would make some rows one screen pixel thicker
// than others.
int EnlargedSide(int side, int picture) {
  // Rounded up, then one less if the result exceeds one and a half times the picture. For side
  // 200, picture 700 gives factor 4 and 800; picture 250 gives 2, but 800 > 750, so 1 and 200.
  int factor = (picture + side - 1) / side;
  if (factor > 1 && factor * side * 2 > picture * 3) --factor;
  return side * (factor < 1 ? 1 : factor);
}

bool PrepareEnlarged(const SDL_Rect& picture) {
  int width = EnlargedSide(ScreenWidth, picture.w);
  int height = EnlargedSide(ScreenHeight, picture.h);
  // Kept between frames, and made anew only when the fitted picture needs another size.
  if (gpu.enlarged && width == gpu.enlargedWidth && height == gpu.enlargedHeight) return true;
  if (gpu.enlarged) SDL_DestroyTexture(gpu.enlarged);
  gpu.enlarged = SDL_CreateTexture(gpu.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  // The old sizes may stay after a failure: the test above looks at the texture first.
  if (!gpu.enlarged) return false;
  SDL_SetTextureScaleMode(gpu.enlarged, SDL_ScaleModeLinear);
  gpu.enlargedWidth = width;
  gpu.enlargedHeight = height;
  return true;
}

bool CreateSurfaceTexture() {
  gpu.surface =
      SDL_CreateTexture(gpu.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
  if (!gpu.surface) return false;
  SDL_SetTextureScaleMode(gpu.surface, SDL_ScaleModeNearest);
  return true;
}

void UploadSurface(const uint8_t* screen) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(gpu.surface, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < ScreenHeight; ++y) {
    // The pitch is in bytes and may exceed the row's pixels, so the step is taken before the cast.
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* source = screen + y * ScreenWidth;
    for (int x = 0; x < ScreenWidth; ++x) row[x] = gpu.colours[source[x]];
  }
  SDL_UnlockTexture(gpu.surface);
}

// The GL renderer's own name for what draws, when SDL's renderer is GL.
const char* GlRendererName() {
  SDL_RendererInfo info;
  // Six letters are compared, so "opengles2" passes as well as "opengl".
  if (SDL_GetRendererInfo(gpu.renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return nullptr;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned GlRenderer = 0x1F01;
  return getString ? reinterpret_cast<const char*>(getString(GlRenderer)) : nullptr;
}

// Whether a GL renderer string names a software rasteriser.
bool SoftwareRasteriser(const char* glRenderer) {
  std::string lower;
  for (const char* c = glRenderer; *c; ++c) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (lower.find(name) != std::string::npos) return true;
  return false;
}

bool Accelerated() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(gpu.renderer, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0) return false;
  const char* name = GlRendererName();
  // Without a GL name there is nothing more to check, and SDL's accelerated flag decides.
  return name == nullptr || !SoftwareRasteriser(name);
}

}  // namespace

bool StartAcceleratedView(SDL_Window* window, bool anyRenderer) {
  // Overwrites the handles without destroying them, so an earlier view must be stopped first.
  gpu = SdlState::Renderer();
  // No vsync: presenting must never hold up a timed delay.
  gpu.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!gpu.renderer) gpu.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // Stopping clears gpu.renderer, which makes the next test return false.
  if (gpu.renderer && !anyRenderer && !Accelerated()) StopAcceleratedView();
  if (!gpu.renderer || !CreateSurfaceTexture()) {
    StopAcceleratedView();
    return false;
  }
  for (int i = 0; i < 256; ++i) {
    const PaletteColour& c = VgaPalette[static_cast<size_t>(i)];
    // Opaque ARGB8888, as the textures hold it: red 1, green 2, blue 3 give 0xFF010203.
    gpu.colours[i] = 0xFF000000u | static_cast<uint32_t>(c.red) << 16 | static_cast<uint32_t>(c.green) << 8 | c.blue;
  }
  return true;
}

void StopAcceleratedView() {
  // Before the renderer, which would free its textures itself and leave these handles dangling.
  DestroyTextures();
  if (gpu.renderer) SDL_DestroyRenderer(gpu.renderer);
  gpu.renderer = nullptr;
}

void ShowAccelerated(const uint8_t* screen) {
  if (!gpu.renderer) return;
  if (!gpu.surface && !CreateSurfaceTexture()) return;
  UploadSurface(screen);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(gpu.renderer, &outputWidth, &outputHeight);
  PictureFit fit;
  FitPicture(outputWidth, outputHeight, fit, WholePixelScale);
  SDL_Rect picture{fit.x, fit.y, fit.width, fit.height};

  // Stays the choice if any step of the enlarging fails; the surface is then scaled straight to
  // the picture.
  SDL_Texture* shown = gpu.surface;
  if (SDL_RenderTargetSupported(gpu.renderer) && PrepareEnlarged(picture) &&
      SDL_SetRenderTarget(gpu.renderer, gpu.enlarged) == 0) {
    SDL_RenderCopy(gpu.renderer, gpu.surface, nullptr, nullptr);
    // Back to the window, or the clear below would wipe the enlarged picture.
    SDL_SetRenderTarget(gpu.renderer, nullptr);
    shown = gpu.enlarged;
  }
  SDL_SetRenderDrawColor(gpu.renderer, 0, 0, 0, 255);
  // Blackens the borders around the picture too.
  SDL_RenderClear(gpu.renderer);
  SDL_RenderCopy(gpu.renderer, shown, nullptr, &picture);
  SDL_RenderPresent(gpu.renderer);
}

void AcceleratedTargetsLost() { DestroyTextures(); }
