#pragma once
// Where the surface goes in a window: the largest 4:3 rectangle that fits,
// centred, and where each surface row and column starts inside it when
// every surface pixel is drawn as a block of whole screen pixels. Or, with
// whole pixels, every block the same whole number of screen pixels across
// and down, their 5 : 6 shape (4:3 for the picture) as near as whole
// numbers come, as large as fits, centred.
#include "platform/surface.h"

struct PictureFit {
  int x = 0, y = 0, width = 0, height = 0;  // the picture in the window
  // Column c of the surface covers picture columns columnStart[c] to
  // columnStart[c + 1] - 1, row r likewise; the widths differ by one at
  // most, and a window smaller than the surface leaves some of them empty.
  int columnStart[ScreenWidth + 1] = {};
  int rowStart[ScreenHeight + 1] = {};
};

// A window too small for even one screen pixel a surface pixel is fitted
// the first way, whole pixels or not.
void FitPicture(int outputWidth, int outputHeight, PictureFit& fit, bool wholePixels = false);
