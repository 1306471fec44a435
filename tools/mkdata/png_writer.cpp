/*
 * Encodes a Picture as a PNG in memory with libpng, then hands the bytes to WriteWholeFile.
 * Encoding first means that a libpng failure leaves the file on disk untouched.
 */
#include <png.h>

#include <csetjmp>
#include <vector>

#include "diagnostics.h"
#include "output_file.h"
#include "picture.h"
#include "platform/vga_palette.h"

namespace {

// libpng calls this for each piece of output; the io pointer is the vector given to
// png_set_write_fn.
void Collect(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

// libpng reports failures by a long jump back to here.
bool Encode(png_structp png, png_infop info, std::vector<uint8_t>& bytes, const Picture& picture) {
  // The jump skips destructors, so this function holds only plain arrays and numbers; the vector
  // belongs to the caller.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_write_fn(png, &bytes, Collect, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = {VgaPalette[i].red, VgaPalette[i].green, VgaPalette[i].blue};
  png_set_PLTE(png, info, colours, 256);
  if (picture.transparent >= 0) {
    png_byte alpha[256];
    for (int i = 0; i < 256; ++i) alpha[i] = i == picture.transparent ? 0 : 255;
    // Entries beyond the given count are opaque in a PNG, so the list may end at the transparent
    // index: index 0 needs one byte.
    png_set_tRNS(png, info, alpha, picture.transparent + 1, nullptr);
  }
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y)
    png_write_row(png, const_cast<png_bytep>(&picture.pixels[static_cast<size_t>(picture.width * y)]));
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const Picture& picture) {
  std::vector<uint8_t> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool encoded = png != nullptr && info != nullptr && Encode(png, info, bytes, picture);
  // Reached on success and failure alike, so the libpng structures are released either way.
  png_destroy_write_struct(&png, &info);
  if (!encoded) {
    ReportError({path, 0}, "cannot be written as a PNG");
    return false;
  }
  return WriteWholeFile(path, bytes);
}
