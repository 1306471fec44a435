#pragma once
// Where the surface goes in a window: the largest 4:3 rectangle that fits,
// centred, and where each surface row and column starts inside it when
// every surface pixel is drawn as a block of whole screen pixels.
#include "platform/display.h"

struct PictureFit {
  int x = 0, y = 0, width = 0, height = 0;  // the picture in the window
  // Column c of the surface covers picture columns columnStart[c] to
  // columnStart[c + 1] - 1, row r likewise; the widths differ by one at
  // most, and a window smaller than the surface leaves some of them empty.
  int columnStart[ScreenWidth + 1] = {};
  int rowStart[ScreenHeight + 1] = {};
};

void FitPicture(int outputWidth, int outputHeight, PictureFit& fit);
