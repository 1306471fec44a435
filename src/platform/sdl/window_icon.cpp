/*
 * Gives the game's windows their class and icon: the class goes to SDL through environment
 * variables, the icon is decoded from a PNG in memory and handed over as a surface.
 */
#include "platform/sdl/window_icon.h"

#include <SDL.h>
#include <png.h>

#include <cstring>

extern const unsigned char IconPng[];
extern const unsigned long IconPngSize;

namespace {

constexpr char WindowClass[] = "org.glimbos.glimbos";
constexpr int IconSide = 64;

}  // namespace

void NameWindowClass() {
  // SDL takes these from the environment; one the player set stays.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", WindowClass, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", WindowClass, 0);
}

void SetWindowIcon(SDL_Window* window) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, IconPng, IconPngSize)) return;
  image.format = PNG_FORMAT_RGBA;
  static uint8_t pixels[IconSide * IconSide * 4];
  // The array holds exactly 64 x 64 x 4 = 16384 bytes, so the size is checked before anything is
  // decoded into it.
  if (image.width != IconSide || image.height != IconSide ||
      !png_image_finish_read(&image, nullptr, pixels, IconSide * 4, nullptr)) {
    png_image_free(&image);
    return;
  }
  // The surface borrows pixels, so freeing it leaves the array alone.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, IconSide, IconSide, 32, IconSide * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
