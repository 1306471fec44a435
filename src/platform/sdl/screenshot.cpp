#include "platform/sdl/screenshot.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/shown_text.h"
#include "platform/files/files_names.h"
#include "platform/files/files_whole.h"
#include "platform/player_settings.h"
#include "platform/posix/player_folders.h"
#include "platform/sdl/sdl_state.h"
#include "platform/surface.h"
#include "platform/vga_palette.h"

namespace {

constexpr int Names = 1000;
int& nextNumber = Sdl.screenshots.nextNumber;

// The picture's pixels are taller than wide: 320 x 200 shown 4:3 makes
// each 4/320 of the width by 3/200 of the height, 5 : 6. So 6 of them
// across measure as much as 5 down.
constexpr png_uint_32 PixelsAcrossPerUnit = 6, PixelsDownPerUnit = 5;
// Whole screen pixels of that shape: 1600 x 1200, square pixels, 4:3.
constexpr int Across = 5, Down = 6;

// The game's files are found without regard to case; so are these.
bool Taken(int folder, const char* name) {
  EntryName found;
  struct stat info;
  return FindEntryIn(folder, name, found, info);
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

void Append(png_structp writer, png_bytep bytes, png_size_t count) {
  auto* png = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(writer));
  png->insert(png->end(), bytes, bytes + count);
}

void Flushed(png_structp) {}

// The picture as a PNG file's bytes; false when libpng could not make it.
bool MakePng(const uint8_t* pixels, std::vector<uint8_t>& png) {
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!writer) return false;
  png_infop info = png_create_info_struct(writer);
  if (!info || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return false;
  }
  const int scaleAcross = TrueSizeScreenshots ? 1 : Across, scaleDown = TrueSizeScreenshots ? 1 : Down;
  png_set_write_fn(writer, &png, Append, Flushed);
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
  std::vector<uint8_t> png;
  if (!MakePng(pixels, png)) {
    TellNotSaved("", where, "the picture could not be made");
    close(folder);
    return false;
  }
  bool saved = false;
  for (; nextNumber < Names && !saved; ++nextNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "GLIMB%03d.PNG", nextNumber);
    if (Taken(folder, name)) continue;
    // Never over a file that came meanwhile: that name is passed over too.
    const char* refusal = WriteWholeFile({folder, name, 0644, Existing::Kept}, png.data(), png.size());
    saved = refusal == nullptr;
    if (!saved && refusal != WholeFileTaken) {
      TellNotSaved(name, where, refusal);
      break;
    }
  }
  if (!saved && nextNumber >= Names) TellNotSaved("", where, "every name from GLIMB000.PNG to GLIMB999.PNG is taken");
  close(folder);
  return saved;
}
