/*
 * Composes one 16 x 16 picture from four sprites and writes it as PNG files at whole multiples of
 * that size. Both writers make their folder first, then hand Icon the size divided by ArtSize, so
 * 48 gives scale 3. The first failure ends a writer with false, and pictures already written stay.
 */
#include "icons.h"

#include <filesystem>
#include <system_error>

#include "diagnostics.h"
#include "gfx/sprites.h"
#include "stamp.h"

namespace {

constexpr int ArtSize = 16;
// Each size must be a multiple of ArtSize, as the division drops the remainder: 40 would give
// scale 2, a 32 x 32 picture in a folder named 40x40.
constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};
// The sizes a web app's manifest asks for.
constexpr int PageSizes[] = {192, 512};

// Tail, body and head in a hook round the cherry: two tiles by two.
Picture Icon(const std::vector<SpriteArt>& art, int scale) {
  Picture icon(ArtSize * scale, ArtSize * scale, BoardBackground);
  icon.transparent = BoardBackground;
  Stamp(icon, art, "tracytail", 0, 8 * scale, scale);
  Stamp(icon, art, "tracypart", 0, 0, scale);
  Stamp(icon, art, "tracydird", 8 * scale, 0, scale);
  Stamp(icon, art, "cherry", 8 * scale, 8 * scale, scale);
  return icon;
}

}  // namespace

bool WriteIcons(const std::string& folder, const std::string& name, const std::vector<SpriteArt>& art) {
  for (int size : Sizes) {
    std::string sized = folder + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code error;
    std::filesystem::create_directories(sized, error);
    if (error) {
      ReportError({sized, 0}, "cannot be made: " + error.message());
      return false;
    }
    if (!WritePng(sized + "/" + name + ".png", Icon(art, size / ArtSize))) return false;
  }
  return true;
}

bool WritePageIcons(const std::string& folder, const std::vector<SpriteArt>& art) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    ReportError({folder, 0}, "cannot be made: " + error.message());
    return false;
  }
  for (int size : PageSizes)
    if (!WritePng(folder + "/icon-" + std::to_string(size) + ".png", Icon(art, size / ArtSize))) return false;
  return true;
}
