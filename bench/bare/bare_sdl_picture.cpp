// The yardstick for the picture's cost: a bare SDL2 program that shows a
// 320 x 200 picture of palette indices full-screen at a given rate, the
// way the least a game could do it: SDL's software renderer with
// framebuffer acceleration off (no GL library), the palette applied to
// the whole picture and one nearest-neighbour copy into the 4:3 middle of
// the window per frame. Every frame a small patch of the picture changes,
// as a step of the worm or a repaint of the table's letters would.
//
//   bare_sdl_picture PICTURE FRAMES_PER_SECOND
//
// PICTURE holds 64,000 palette indices, rows from the top. Ends on a key,
// on closing the window or on SIGTERM. Links nothing of the game but the
// palette table.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/vga_palette.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bare_sdl_picture PICTURE FRAMES_PER_SECOND\n");
    return 2;
  }
  std::vector<uint8_t> picture(64000);
  FILE* file = std::fopen(argv[1], "rb");
  if (file == nullptr || std::fread(picture.data(), 1, picture.size(), file) != picture.size()) {
    std::fprintf(stderr, "bare_sdl_picture: cannot read %s\n", argv[1]);
    return 1;
  }
  std::fclose(file);
  const double frameMs = 1000.0 / std::atof(argv[2]);

  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect desktop;
  SDL_GetDisplayBounds(0, &desktop);
  SDL_Window* window =
      SDL_CreateWindow("bare", desktop.x, desktop.y, desktop.w, desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 320, 200) : nullptr;
  if (texture == nullptr) return 1;
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i)
    colours[i] = 0xFF000000u | static_cast<uint32_t>(VgaPalette[i].red) << 16 |
                 static_cast<uint32_t>(VgaPalette[i].green) << 8 | VgaPalette[i].blue;

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_Rect place =
      width * 3 > height * 4 ? SDL_Rect{0, 0, height * 4 / 3, height} : SDL_Rect{0, 0, width, width * 3 / 4};
  place.x = (width - place.w) / 2;
  place.y = (height - place.h) / 2;

  Uint64 next = SDL_GetPerformanceCounter();
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  for (int frame = 0;; ++frame) {
    // One 8 x 8 cell changes, somewhere new each frame.
    const int cell = (frame * 37) % (40 * 25);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) picture[static_cast<size_t>((cell / 40 * 8 + y) * 320 + cell % 40 * 8 + x)] ^= 0x0F;
    void* pixels;
    int pitch;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    for (int y = 0; y < 200; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
      for (int x = 0; x < 320; ++x) row[x] = colours[picture[static_cast<size_t>(y * 320 + x)]];
    }
    SDL_UnlockTexture(texture);
    SDL_RenderCopy(renderer, texture, nullptr, &place);
    SDL_RenderPresent(renderer);
    next += static_cast<Uint64>(frameMs * ticksPerMs);
    for (;;) {
      const Uint64 now = SDL_GetPerformanceCounter();
      if (now >= next) break;
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(static_cast<double>(next - now) / ticksPerMs) + 1) &&
          (event.type == SDL_QUIT || event.type == SDL_KEYDOWN)) {
        SDL_Quit();
        return 0;
      }
    }
  }
}
