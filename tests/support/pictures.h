#pragma once
// Looking at the scripted surface: whole pictures and boxes of one colour.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/colour.h"
#include "platform/display.h"

namespace support {

using Picture = std::vector<uint8_t>;  // 320 x 200 palette indices, rows from the top

inline Picture Snapshot() { return Picture(Screen, Screen + ScreenBytes); }
inline void Show(const Picture& picture) { std::copy(picture.begin(), picture.end(), Screen); }

// A box of the screen, corners included.
struct Box {
  int x1, y1, x2, y2;
};

inline bool operator==(const Box& a, const Box& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
inline std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.x1 << ", " << box.y1 << ") to (" << box.x2 << ", " << box.y2 << ")";
}

// True when every pixel of the box has the colour.
inline bool BoxIs(const Picture& picture, const Box& box, Colour colour) {
  for (int y = box.y1; y <= box.y2; ++y)
    for (int x = box.x1; x <= box.x2; ++x)
      if (picture[static_cast<size_t>(x + ScreenWidth * y)] != colour) return false;
  return true;
}

// The bounding box of the pixels of a colour; false when there are none.
inline bool BoundsOf(const Picture& picture, Colour colour, Box& box) {
  bool found = false;
  box = {ScreenWidth, ScreenHeight, -1, -1};
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (picture[static_cast<size_t>(x + ScreenWidth * y)] == colour) {
        found = true;
        box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
      }
  return found;
}

// The box's pixels, row by row.
inline Picture Cut(const Picture& picture, const Box& box) {
  Picture cut;
  for (int y = box.y1; y <= box.y2; ++y)
    for (int x = box.x1; x <= box.x2; ++x) cut.push_back(picture[static_cast<size_t>(x + ScreenWidth * y)]);
  return cut;
}

// "" when the pictures are equal, else how many pixels differ and the first few.
inline std::string Differences(const Picture& shown, const Picture& expected) {
  if (shown.size() != expected.size())
    return "sizes differ: " + std::to_string(shown.size()) + " and " + std::to_string(expected.size());
  std::ostringstream first;
  int count = 0;
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != expected[i] && count++ < 8)
      first << " (" << i % ScreenWidth << ", " << i / ScreenWidth << ") is " << int(shown[i]) << ", expected "
            << int(expected[i]) << ";";
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ:" + first.str();
}

}  // namespace support
