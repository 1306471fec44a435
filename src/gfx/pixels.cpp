/*
 * Switches video modes and reads and writes Screen, a byte per pixel at x + ScreenWidth * y.
 * Coordinates are clipped before that offset is formed, since an x past one edge would otherwise
 * land in a neighbouring row. Runs and boxes clip once, then move whole rows.
 */
#include "gfx/pixels.h"

#include <algorithm>
#include <cstring>

#include "gfx/screen_span.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/halt.h"

void SetGraphicsMode() {
  SetVideoMode(GraphicsMode);
  // A refused mode shows only in the mode still in force.
  if (CurrentVideoMode() == GraphicsMode) return;
  SetTextMode();
  ConsoleWrite("Graphics error: VGA or MCGA required.");
  ConsoleEndLine();
  Halt(1);
}

void SetTextMode() { SetVideoMode(TextMode); }

void PutPixel(int16_t x, int16_t y, Colour colour) {
  if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return;
  Screen[x + ScreenWidth * y] = colour;
}

int16_t GetPixel(int16_t x, int16_t y) {
  if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return 0;
  return Screen[x + ScreenWidth * y];
}

void GetPixelRun(int16_t x, int16_t y, int count, uint8_t* to) {
  if (count <= 0) return;
  // Zeros first, so points the copy below skips read as GetPixel's 0.
  std::memset(to, 0, static_cast<size_t>(count));
  if (y < 0 || y >= ScreenHeight) return;
  // With x = -3 and count 10 the span is [3, 10): seven bytes, starting at column 0.
  const ScreenSpan span = OnScreen(x, count, ScreenWidth);
  if (span.first < span.last)
    std::memcpy(to + span.first, Screen + x + span.first + ScreenWidth * y, static_cast<size_t>(span.last - span.first));
}

void PutPixelRun(int16_t x, int16_t y, int count, const uint8_t* from) {
  if (count <= 0 || y < 0 || y >= ScreenHeight) return;
  const ScreenSpan span = OnScreen(x, count, ScreenWidth);
  if (span.first < span.last)
    std::memcpy(Screen + x + span.first + ScreenWidth * y, from + span.first, static_cast<size_t>(span.last - span.first));
}

void ClearScreen(Colour colour) { std::memset(Screen, colour, ScreenBytes); }

// The box's part on the screen, a row at a time: what a PutPixel of each
// of its points would leave.
void FillBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Colour colour) {
  const int left = std::max<int>(x1, 0), right = std::min<int>(x2, ScreenWidth - 1);
  const int top = std::max<int>(y1, 0), bottom = std::min<int>(y2, ScreenHeight - 1);
  // A negative width would become a huge size_t in memset.
  if (left > right) return;
  for (int y = top; y <= bottom; ++y)
    std::memset(Screen + left + ScreenWidth * y, colour, static_cast<size_t>(right - left + 1));
}
