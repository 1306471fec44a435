#include "platform/sdl/screenshot.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/posix/player_folders.h"
#include "platform/surface.h"
#include "platform/vga_palette.h"

namespace {

constexpr int Names = 1000;
int nextNumber = 0;

// The picture's pixels are taller than wide: 320 x 200 shown 4:3 makes
// each 4/320 of the width by 3/200 of the height, 5 : 6. So 6 of them
// across measure as much as 5 down.
constexpr png_uint_32 PixelsAcrossPerUnit = 6, PixelsDownPerUnit = 5;

bool Taken(int folder, const char* name) {
  char lower[32];
  std::snprintf(lower, sizeof lower, "%s", name);
  for (char* c = lower; *c; ++c)
    if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
  // The game's files are found without regard to case; so are these.
  return faccessat(folder, name, F_OK, AT_SYMLINK_NOFOLLOW) == 0 ||
         faccessat(folder, lower, F_OK, AT_SYMLINK_NOFOLLOW) == 0;
}

// The current folder, or for a game in the player's own folder their
// pictures folder (not the hidden one that holds the game's files); -1
// when it cannot be had.
int OpenPicturesFolder() {
  char pictures[PATH_MAX];
  if (!InPlayerFolder()) return open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return MakePicturesFolder(pictures) ? open(pictures, O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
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
  png_set_pHYs(writer, info, PixelsAcrossPerUnit, PixelsDownPerUnit, PNG_RESOLUTION_UNKNOWN);
  png_write_info(writer, info);
  for (int y = 0; y < ScreenHeight; ++y)
    png_write_row(writer, const_cast<png_bytep>(pixels + y * ScreenWidth));
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return true;
}

}  // namespace

bool SaveScreenshot(const uint8_t* pixels) {
  int folder = OpenPicturesFolder();
  if (folder < 0) return false;
  bool saved = false;
  for (; nextNumber < Names && !saved; ++nextNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "GLIMB%03d.PNG", nextNumber);
    if (Taken(folder, name)) continue;
    // Written under a hidden name, then linked into place: link fails
    // rather than replace a file that appeared meanwhile.
    char part[48];
    std::snprintf(part, sizeof part, ".%s.part", name);
    unlinkat(folder, part, 0);
    int handle = openat(folder, part, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (handle < 0) break;
    FILE* file = fdopen(handle, "wb");
    if (!file) {
      close(handle);
      unlinkat(folder, part, 0);
      break;
    }
    bool written = WritePng(file, pixels);
    written = std::fflush(file) == 0 && fsync(handle) == 0 && written;
    written = std::fclose(file) == 0 && written;
    saved = written && linkat(folder, part, folder, name, 0) == 0;
    // A file system without hard links: rename, the name was free a moment ago.
    if (written && !saved && errno != EEXIST) saved = renameat(folder, part, folder, name) == 0;
    unlinkat(folder, part, 0);
    if (!written) break;
  }
  close(folder);
  return saved;
}
