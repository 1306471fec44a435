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

}  // namespace

void FitPicture(int outputWidth, int outputHeight, PictureFit& fit) {
  if (outputWidth < 0) outputWidth = 0;
  if (outputHeight < 0) outputHeight = 0;
  if (static_cast<int64_t>(outputWidth) * AspectHeight > static_cast<int64_t>(outputHeight) * AspectWidth) {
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
