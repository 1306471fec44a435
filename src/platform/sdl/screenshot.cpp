#include "platform/sdl/screenshot.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/display.h"
#include "platform/vga_palette.h"

namespace {

constexpr int Names = 1000;
int nextNumber = 0;

bool Taken(const char* name) {
  char lower[32];
  std::snprintf(lower, sizeof lower, "%s", name);
  for (char* c = lower; *c; ++c)
    if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
  // The game's files are found without regard to case; so are these.
  return access(name, F_OK) == 0 || access(lower, F_OK) == 0;
}

bool WritePng(FILE* file, const uint8_t* pixels) {
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!writer) return false;
  png_infop info = png_create_info_struct(writer);
  if (!info || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return false;
  }
  png_init_io(writer, file);
  png_set_compression_level(writer, 6);
  png_set_IHDR(writer, info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    const PaletteColour& c = VgaPalette[static_cast<size_t>(i)];
    palette[i] = {c.red, c.green, c.blue};
  }
  png_set_PLTE(writer, info, palette, 256);
  png_write_info(writer, info);
  for (int y = 0; y < ScreenHeight; ++y)
    png_write_row(writer, const_cast<png_bytep>(pixels + y * ScreenWidth));
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return true;
}

}  // namespace

bool SaveScreenshot(const uint8_t* pixels) {
  for (; nextNumber < Names; ++nextNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "GLIMB%03d.PNG", nextNumber);
    if (Taken(name)) continue;
    // Written under a hidden name, then linked into place: link fails
    // rather than replace a file that appeared meanwhile.
    char part[48];
    std::snprintf(part, sizeof part, ".%s.part", name);
    unlink(part);
    int handle = open(part, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (handle < 0) return false;
    FILE* file = fdopen(handle, "wb");
    if (!file) {
      close(handle);
      unlink(part);
      return false;
    }
    bool written = WritePng(file, pixels);
    written = std::fflush(file) == 0 && fsync(handle) == 0 && written;
    written = std::fclose(file) == 0 && written;
    bool placed = written && link(part, name) == 0;
    // A file system without hard links: rename, the name was free a moment ago.
    if (written && !placed && errno != EEXIST) placed = rename(part, name) == 0;
    unlink(part);
    if (!written) return false;
    if (placed) {
      ++nextNumber;
      return true;
    }
  }
  return false;
}
