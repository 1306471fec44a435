#include "gfx/pixels.h"

#include "platform/console.h"
#include "platform/display.h"
#include "platform/halt.h"

void SetGraphicsMode() {
  SetVideoMode(GraphicsMode);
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

void ClearScreen(Colour colour) {
  for (int16_t x = 0; x < ScreenWidth; ++x)
    for (int16_t y = 0; y < ScreenHeight; ++y) PutPixel(x, y, colour);
}

void FillBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Colour colour) {
  if (x2 < x1) return;
  for (int32_t x = x1; x <= x2; ++x)
    for (int32_t y = y1; y <= y2; ++y) PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
}
