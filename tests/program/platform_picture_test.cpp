// What the window itself shows: the surface at 4:3, centred between black
// bars, at any window size. Drawn in software, every surface pixel is a
// sharp block of whole screen pixels in exactly its palette colour, the
// blocks of a row or a column at most one screen pixel apart in size.
// Drawn by a renderer, every row and column is equally thick (a smooth
// step down from a whole multiple of the surface).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/vga_palette.h"
#include "platform_probe.h"

namespace {

class PictureTest : public harness::XTest {};

struct Capture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
  double Level(int x, int y) const { return static_cast<double>((At(x, y) >> 8) & 255) / 255.0; }  // by green
};

struct Rect {
  int x, y, w, h;
};

// The largest 4:3 rectangle in the middle of the window.
Rect PictureIn(int width, int height) {
  Rect r;
  if (width * 3 > height * 4) {
    r.h = height;
    r.w = static_cast<int>(std::lround(height * 4.0 / 3.0));
  } else {
    r.w = width;
    r.h = static_cast<int>(std::lround(width * 3.0 / 4.0));
  }
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

std::string CheckBars(const Capture& c, const Rect& r) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      if (!inside && c.At(x, y) != 0)
        return "the bar at (" + std::to_string(x) + ", " + std::to_string(y) + ") is not black; ";
    }
  return "";
}

// --- drawn by a renderer ---

// The white stripe k (a surface row or column) as seen along a line of
// window pixels: its total brightness over its own place and half of each
// black neighbour. A crisp picture gives every stripe the same amount,
// the scale; a plain stretch would give some stripes one pixel more.
double StripeMass(const std::vector<double>& line, double scale, int k) {
  int from = static_cast<int>(std::floor((k - 0.5) * scale));
  int to = static_cast<int>(std::floor((k + 1.5) * scale));
  double mass = 0;
  for (int i = from; i < to && i < static_cast<int>(line.size()); ++i)
    if (i >= 0) mass += line[static_cast<size_t>(i)];
  return mass;
}

// Empty when the capture of the stripes pattern is right; otherwise what
// is wrong.
std::string CheckStripes(const Capture& c) {
  Rect r = PictureIn(c.width, c.height);
  std::ostringstream faults;
  faults << CheckBars(c, r);
  if (!faults.str().empty()) return faults.str();
  double rowScale = r.h / 200.0, columnScale = r.w / 320.0;
  std::vector<double> column, row;
  for (int y = 0; y < r.h; ++y) column.push_back(c.Level(r.x + r.w / 2, r.y + y));
  for (int x = 0; x < r.w; ++x) row.push_back(c.Level(r.x + x, r.y + r.h * 3 / 4));
  for (int k = 1; k < 98; k += 2) {
    double mass = StripeMass(column, rowScale, k);
    if (std::fabs(mass - rowScale) > 0.35) faults << "row " << k << " is " << mass << " high, not " << rowScale << "; ";
  }
  for (int k = 1; k < 319; k += 2) {
    double mass = StripeMass(row, columnScale, k);
    if (std::fabs(mass - columnScale) > 0.35)
      faults << "column " << k << " is " << mass << " wide, not " << columnScale << "; ";
  }
  return faults.str();
}

// --- drawn in software ---

// Where each block starts along a line of the checkerboard: wherever the
// colour changes. Checks that there are as many blocks as surface pixels
// and that each is the whole or the next whole number of screen pixels
// of the scale.
std::string BlockStarts(const std::vector<uint32_t>& line, int blocks, std::vector<int>& starts) {
  starts.assign(1, 0);
  for (size_t i = 1; i < line.size(); ++i)
    if (line[i] != line[i - 1]) starts.push_back(static_cast<int>(i));
  starts.push_back(static_cast<int>(line.size()));
  std::ostringstream faults;
  if (static_cast<int>(starts.size()) != blocks + 1) {
    faults << starts.size() - 1 << " blocks, not " << blocks << "; ";
    return faults.str();
  }
  const int narrow = static_cast<int>(line.size()) / blocks;
  const int wide = narrow + (static_cast<int>(line.size()) % blocks != 0);
  for (int k = 0; k < blocks; ++k) {
    int size = starts[static_cast<size_t>(k + 1)] - starts[static_cast<size_t>(k)];
    if (size != narrow && size != wide) faults << "block " << k << " is " << size << " pixels; ";
  }
  return faults.str();
}

uint32_t Rgb(uint8_t index) {
  const PaletteColour& c = VgaPalette[index];
  return static_cast<uint32_t>(c.red) << 16 | static_cast<uint32_t>(c.green) << 8 | c.blue;
}

struct Blocks {
  std::vector<int> columns, rows;  // where each starts in the picture, and the picture's end
};

// Every window pixel of the picture against the surface pixel (x, y) of
// the block it lies in; empty when all are right.
template <typename Expected>
std::string CheckEveryPixel(const Capture& c, const Rect& r, const Blocks& blocks, Expected expected) {
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      for (int sy = blocks.rows[static_cast<size_t>(y)]; sy < blocks.rows[static_cast<size_t>(y + 1)]; ++sy)
        for (int sx = blocks.columns[static_cast<size_t>(x)]; sx < blocks.columns[static_cast<size_t>(x + 1)]; ++sx)
          if (c.At(r.x + sx, r.y + sy) != expected(x, y)) {
            std::ostringstream fault;
            fault << "window pixel (" << r.x + sx << ", " << r.y + sy << ") of surface pixel (" << x << ", " << y
                  << ") is " << std::hex << c.At(r.x + sx, r.y + sy) << ", not " << expected(x, y);
            return fault.str();
          }
  return "";
}

// Empty when the capture of the checkerboard shows sharp blocks; their
// places go into blocks.
std::string CheckCheckerboard(const Capture& c, Blocks& blocks) {
  Rect r = PictureIn(c.width, c.height);
  std::string faults = CheckBars(c, r);
  if (!faults.empty()) return faults;
  std::vector<uint32_t> row, column;
  for (int x = 0; x < r.w; ++x) row.push_back(c.At(r.x + x, r.y + r.h / 2));
  for (int y = 0; y < r.h; ++y) column.push_back(c.At(r.x + r.w / 2, r.y + y));
  faults = BlockStarts(row, 320, blocks.columns) + BlockStarts(column, 200, blocks.rows);
  if (!faults.empty()) return faults;
  return CheckEveryPixel(c, r, blocks, [](int x, int y) { return Rgb(((x + y) & 1) ? 15 : 0); });
}

std::string CheckPattern(const Capture& c, const Blocks& blocks) {
  return CheckEveryPixel(c, PictureIn(c.width, c.height), blocks,
                         [](int x, int y) { return Rgb(probe::PatternAt(x, y)); });
}

// Waits until the window, at the given size, shows what the check wants.
template <typename Check>
void Expect(harness::Process& probe, const std::string& window, int width, int height, Check check) {
  SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
  Capture c;
  std::string faults = "no capture";
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (probe.CaptureWindow(window, c.width, c.height, c.pixels) && c.width == width && c.height == height) {
      faults = check(c);
      if (faults.empty()) return;
    }
    harness::Sleep(0.05);
  }
  ADD_FAILURE() << "window " << c.width << "x" << c.height << ": " << faults;
}

// Full screen, the window, and sizes where a surface pixel is two screen
// pixels or more: below that single-pixel stripes cannot stay apart.
template <typename AtSize>
void AtEverySize(harness::Process& probe, const std::string& window, AtSize atSize) {
  atSize(1280, 1024);  // full screen: bars above and below
  probe.Key(window, "alt+Return");
  atSize(960, 720);  // the window, three times the surface
  for (auto size : {std::pair<int, int>{1000, 700}, {700, 900}, {1111, 555}}) {
    probe.Xdotool({"windowmove", window, "0", "0"});
    probe.Xdotool({"windowsize", window, std::to_string(size.first), std::to_string(size.second)});
    atSize(size.first, size.second);
  }
}

TEST_F(PictureTest, SharpBlocksInThePaletteColoursAtEverySize) {
  if (harness::RendererPath() != "software") GTEST_SKIP() << "drawn by a renderer, the edges are smoothed";
  harness::Folder dir;
  harness::Process probe;
  if (!probe::Start(probe, dir, Display(), "checks") || !probe.WaitForOutput("checks\n")) FAIL();
  std::string window = probe.FindWindow();
  ASSERT_FALSE(window.empty());
  AtEverySize(probe, window, [&](int width, int height) {
    Blocks blocks;
    Expect(probe, window, width, height, [&](const Capture& c) { return CheckCheckerboard(c, blocks); });
    if (blocks.rows.size() != 201 || blocks.columns.size() != 321) return;
    probe.Key(window, "space");  // the pattern of every colour
    Expect(probe, window, width, height, [&](const Capture& c) { return CheckPattern(c, blocks); });
    probe.Key(window, "space");  // a few scattered pixels of it changed
    Expect(probe, window, width, height, [&](const Capture& c) {
      return CheckEveryPixel(c, PictureIn(c.width, c.height), blocks,
                             [](int x, int y) { return Rgb(probe::DotsAt(x, y)); });
    });
    probe.Key(window, "space");  // the checkerboard again
  });
}

// --integer-scale: every surface pixel a block of the same whole number of
// screen pixels, 4 across and 5 down full screen (1280 x 1000 of 1280 x
// 1024), 3 by 3 in the 960 x 720 window, black around; on either path.
TEST_F(PictureTest, WholePixelsShowEveryPixelAsTheSameBlock) {
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display(), "whole");
  ASSERT_FALSE(window.empty());
  struct Case {
    int width, height, across, down;
  };
  const Case cases[] = {{1280, 1024, 4, 5}, {960, 720, 3, 3}};
  for (const Case& s : cases) {
    if (s.width == 960) probe.Key(window, "alt+Return");
    Rect r{(s.width - 320 * s.across) / 2, (s.height - 200 * s.down) / 2, 320 * s.across, 200 * s.down};
    Blocks blocks;
    for (int x = 0; x <= 320; ++x) blocks.columns.push_back(x * s.across);
    for (int y = 0; y <= 200; ++y) blocks.rows.push_back(y * s.down);
    Expect(probe, window, s.width, s.height, [&](const Capture& c) {
      std::string faults = CheckBars(c, r);
      if (!faults.empty()) return faults;
      return CheckEveryPixel(c, r, blocks, [](int x, int y) { return Rgb(probe::PatternAt(x, y)); });
    });
  }
}

TEST_F(PictureTest, AspectLetterboxAndEvenStripesAtEverySize) {
  if (harness::RendererPath() != "accelerated") GTEST_SKIP() << "drawn in software, blocks are whole pixels";
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display(), "stripes");
  ASSERT_FALSE(window.empty());
  AtEverySize(probe, window, [&](int width, int height) { Expect(probe, window, width, height, CheckStripes); });
}

}  // namespace
