#pragma once
// The part of a run of points that lies on the screen, for the drawing
// that copies rows rather than clipping each point.

// The points [first, last) of a run of `count` from `start` that lie on a
// screen line of `size` points: what PutPixel would not clip. Empty when
// first >= last.
struct ScreenSpan {
  int first, last;
};
inline ScreenSpan OnScreen(int start, int count, int size) {
  // Plain comparisons: std::max and std::min take their values by reference,
  // which the sanitizers keep on the stack for every tile.
  return {start < 0 ? -start : 0, size - start < count ? size - start : count};
}
