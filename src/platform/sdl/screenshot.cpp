#include "platform/sdl/screenshot.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/shown_text.h"
#include "platform/player_settings.h"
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
// Whole screen pixels of that shape: 1600 x 1200, square pixels, 4:3.
constexpr int Across = 5, Down = 6;

bool Taken(int folder, const char* name) {
  char lower[32];
  std::snprintf(lower, sizeof lower, "%s", name);
  for (char* c = lower; *c; ++c)
    if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
  // The game's files are found without regard to case; so are these.
  return faccessat(folder, name, F_OK, AT_SYMLINK_NOFOLLOW) == 0 ||
         faccessat(folder, lower, F_OK, AT_SYMLINK_NOFOLLOW) == 0;
}

// The folder the player started in (a replay plays in a private one that
// goes when it ends), or for a game in the player's own folder their
// pictures folder (not the hidden one that holds the game's files); -1
// when it cannot be had, with the pictures folder's name in where.
int OpenPicturesFolder(char (&where)[PATH_MAX]) {
  std::snprintf(where, sizeof where, "the folder the game started in");
  if (!InPlayerFolder()) {
    return StartingFolder >= 0 ? fcntl(StartingFolder, F_DUPFD_CLOEXEC, 0) : open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (!MakePicturesFolder(where)) return -1;
  return open(where, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool WritePng(FILE* file, const uint8_t* pixels) {
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!writer) return false;
  png_infop info = png_create_info_struct(writer);
  if (!info || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return false;
  }
  const int scaleAcross = TrueSizeScreenshots ? 1 : Across, scaleDown = TrueSizeScreenshots ? 1 : Down;
  png_init_io(writer, file);
  png_set_compression_level(writer, 6);
  png_set_IHDR(writer, info, ScreenWidth * scaleAcross, ScreenHeight * scaleDown, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    const PaletteColour& c = VgaPalette[static_cast<size_t>(i)];
    palette[i] = {c.red, c.green, c.blue};
  }
  png_set_PLTE(writer, info, palette, 256);
  // Square pixels need no word; the surface's own do.
  if (TrueSizeScreenshots) png_set_pHYs(writer, info, PixelsAcrossPerUnit, PixelsDownPerUnit, PNG_RESOLUTION_UNKNOWN);
  png_write_info(writer, info);
  static png_byte row[ScreenWidth * Across];
  for (int y = 0; y < ScreenHeight; ++y) {
    const uint8_t* from = pixels + y * ScreenWidth;
    for (int x = 0; x < ScreenWidth; ++x) std::memset(row + x * scaleAcross, from[x], static_cast<size_t>(scaleAcross));
    for (int copy = 0; copy < scaleDown; ++copy) png_write_row(writer, row);
  }
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return true;
}

// PrintScreen has no answer in the picture, so the player learns of a
// picture lost here.
void TellNotSaved(const char* name, const char* where, const char* why) {
  std::fflush(stdout);
  std::fprintf(stderr, "glimbos: screenshot%s%s not saved in %s: %s\n", name[0] != '\0' ? " " : "", name,
               Shown(where).text, why);
}

}  // namespace

bool SaveScreenshot(const uint8_t* pixels) {
  char where[PATH_MAX];
  int folder = OpenPicturesFolder(where);
  if (folder < 0) {
    TellNotSaved("", where, std::strerror(errno));
    return false;
  }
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
    if (handle < 0) {
      TellNotSaved(name, where, std::strerror(errno));
      break;
    }
    FILE* file = fdopen(handle, "wb");
    if (!file) {
      TellNotSaved(name, where, std::strerror(errno));
      close(handle);
      unlinkat(folder, part, 0);
      break;
    }
    errno = 0;
    bool written = WritePng(file, pixels);
    written = std::fflush(file) == 0 && fsync(handle) == 0 && written;
    written = std::fclose(file) == 0 && written;
    const int writeError = errno;
    saved = written && linkat(folder, part, folder, name, 0) == 0;
    // A file system without hard links: rename, the name was free a moment ago.
    const bool raced = !saved && errno == EEXIST;
    if (written && !saved && !raced) saved = renameat(folder, part, folder, name) == 0;
    const int placeError = errno;
    unlinkat(folder, part, 0);
    if (!written) {
      TellNotSaved(name, where, writeError != 0 ? std::strerror(writeError) : "the picture could not be written");
      break;
    }
    if (!saved && !raced) {
      TellNotSaved(name, where, std::strerror(placeError));
      break;
    }
  }
  if (!saved && nextNumber >= Names) TellNotSaved("", where, "every name from GLIMB000.PNG to GLIMB999.PNG is taken");
  close(folder);
  return saved;
}
