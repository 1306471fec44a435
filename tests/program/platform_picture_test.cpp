// What the window itself shows: the surface at 4:3, centred between black
// bars, with every row and column of the surface equally thick at any
// window size.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform_probe.h"

namespace {

class PictureTest : public harness::XTest {};

struct Capture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  double Level(int x, int y) const {  // 0 black to 1 white, by the green channel
    return static_cast<double>((pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] >> 8) & 255) / 255.0;
  }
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

// Empty when the capture shows the stripes as they should be; otherwise
// what is wrong.
std::string CheckStripes(const Capture& c) {
  Rect r = PictureIn(c.width, c.height);
  std::ostringstream faults;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      if (!inside && c.pixels[static_cast<size_t>(y * c.width + x)] != 0) {
        faults << "the bar at (" << x << ", " << y << ") is not black; ";
        return faults.str();
      }
    }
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

// Waits until the window, at the given size, shows the stripes right.
void ExpectStripes(harness::Process& probe, const std::string& window, int width, int height) {
  SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
  Capture c;
  std::string faults = "no capture";
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (probe.CaptureWindow(window, c.width, c.height, c.pixels) && c.width == width && c.height == height) {
      faults = CheckStripes(c);
      if (faults.empty()) return;
    }
    harness::Sleep(0.05);
  }
  ADD_FAILURE() << "window " << c.width << "x" << c.height << ": " << faults;
}

TEST_F(PictureTest, AspectLetterboxAndEvenStripesAtEverySize) {
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display(), "stripes");
  ASSERT_FALSE(window.empty());
  ExpectStripes(probe, window, 1280, 1024);  // full screen: bars above and below
  probe.Key(window, "alt+Return");
  ExpectStripes(probe, window, 960, 720);  // the window, three times the surface
  // Sizes where a surface pixel is two screen pixels or more: below that
  // single-pixel stripes cannot stay apart at any scaling.
  for (auto size : {std::pair<int, int>{1000, 700}, {700, 900}, {1111, 555}}) {
    probe.Xdotool({"windowmove", window, "0", "0"});
    probe.Xdotool({"windowsize", window, std::to_string(size.first), std::to_string(size.second)});
    ExpectStripes(probe, window, size.first, size.second);
  }
}

}  // namespace
