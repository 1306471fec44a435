#include "platform/sdl/picture_fit.h"

namespace {

// The picture keeps the 4:3 shape of the monitor, so its pixels are a
// little taller than wide.
constexpr int AspectWidth = 4, AspectHeight = 3;

// Nearest to the block's own share of the side, so no block is more than
// one screen pixel wider than another.
void Starts(int blocks, int side, int* start) {
  for (int i = 0; i <= blocks; ++i) start[i] = static_cast<int>((static_cast<int64_t>(i) * side + blocks / 2) / blocks);
}

// A surface pixel shown 4:3 is 5 wide to 6 high. The block a across and
// b down nearest that shape: as tall as fits, then as wide as is nearest,
// then no taller than is nearest to that width. 0 across when not even
// one pixel fits.
void WholeBlock(int outputWidth, int outputHeight, int& across, int& down) {
  const int mostAcross = outputWidth / ScreenWidth;
  down = outputHeight / ScreenHeight;
  across = (5 * down + 3) / 6;  // nearest, halves up
  if (across > mostAcross) across = mostAcross;
  if (across <= 0) {
    across = down = 0;
    return;
  }
  const int nearestDown = (6 * across + 2) / 5;
  if (down > nearestDown) down = nearestDown;
}

}  // namespace

void FitPicture(int outputWidth, int outputHeight, PictureFit& fit, bool wholePixels) {
  if (outputWidth < 0) outputWidth = 0;
  if (outputHeight < 0) outputHeight = 0;
  int across = 0, down = 0;
  if (wholePixels) WholeBlock(outputWidth, outputHeight, across, down);
  if (across > 0) {
    fit.width = ScreenWidth * across;
    fit.height = ScreenHeight * down;
  } else if (static_cast<int64_t>(outputWidth) * AspectHeight > static_cast<int64_t>(outputHeight) * AspectWidth) {
    fit.height = outputHeight;
    fit.width = (outputHeight * AspectWidth + AspectHeight / 2) / AspectHeight;
  } else {
    fit.width = outputWidth;
    fit.height = (outputWidth * AspectHeight + AspectWidth / 2) / AspectWidth;
  }
  fit.x = (outputWidth - fit.width) / 2;
  fit.y = (outputHeight - fit.height) / 2;
  Starts(ScreenWidth, fit.width, fit.columnStart);
  Starts(ScreenHeight, fit.height, fit.rowStart);
}
