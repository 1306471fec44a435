#pragma once
// The default 256-colour palette that the VGA BIOS loads with mode 13h:
// the 16 text colours, a 16-step grey ramp, nine hue circles of 24 colours
// (three saturations at three intensities) and eight blacks. The DAC holds
// 6-bit values; they are scaled to 8 bits here.
#include <array>
#include <cstdint>

struct PaletteColour {
  uint8_t red, green, blue;
};

namespace vga_palette_detail {

constexpr uint8_t Scale(int sixBit) { return static_cast<uint8_t>((sixBit * 255 + 31) / 63); }

// One hue circle: blue to magenta to red to yellow to green to cyan and
// back, with the channel levels given from lowest to highest.
constexpr void HueCircle(std::array<PaletteColour, 256>& palette, int first, const int (&level)[5]) {
  const int lo = level[0], hi = level[4];
  int steps[24][3] = {};
  for (int i = 0; i < 4; ++i) {
    steps[i][0] = level[i], steps[i][1] = lo, steps[i][2] = hi;            // blue -> magenta
    steps[4 + i][0] = hi, steps[4 + i][1] = lo, steps[4 + i][2] = level[4 - i];  // magenta -> red
    steps[8 + i][0] = hi, steps[8 + i][1] = level[i], steps[8 + i][2] = lo;      // red -> yellow
    steps[12 + i][0] = level[4 - i], steps[12 + i][1] = hi, steps[12 + i][2] = lo;  // yellow -> green
    steps[16 + i][0] = lo, steps[16 + i][1] = hi, steps[16 + i][2] = level[i];      // green -> cyan
    steps[20 + i][0] = lo, steps[20 + i][1] = level[4 - i], steps[20 + i][2] = hi;  // cyan -> blue
  }
  for (int i = 0; i < 24; ++i)
    palette[first + i] = {Scale(steps[i][0]), Scale(steps[i][1]), Scale(steps[i][2])};
}

constexpr std::array<PaletteColour, 256> Build() {
  std::array<PaletteColour, 256> palette{};
  const int text[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                           {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                           {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                           {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  for (int i = 0; i < 16; ++i) palette[i] = {Scale(text[i][0]), Scale(text[i][1]), Scale(text[i][2])};
  const int grey[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) palette[16 + i] = {Scale(grey[i]), Scale(grey[i]), Scale(grey[i])};
  const int circles[9][5] = {
      {0, 16, 31, 47, 63},  {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},  // high intensity
      {0, 7, 14, 21, 28},   {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},  // medium intensity
      {0, 4, 8, 12, 16},    {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},  // low intensity
  };
  for (int c = 0; c < 9; ++c) HueCircle(palette, 32 + 24 * c, circles[c]);
  return palette;  // 248 to 255 stay black
}

}  // namespace vga_palette_detail

inline constexpr std::array<PaletteColour, 256> VgaPalette = vga_palette_detail::Build();
