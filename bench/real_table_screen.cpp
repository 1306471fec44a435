// The table screen on the real platform, as F4 opens it: the click, the
// ten entries read (each from the file's first line) and drawn, and the
// picture presented; the default TOP 10.DAT beside one of a single line
// of 10 and of 100 MB, in the same run, each timed several times with the
// file in the page cache. Run it with DISPLAY set (e.g. under Xvfb) so the
// window is open, in a folder holding SPRITES.DAT; it writes TOP 10.DAT
// there and takes it away at the end.
//
//   real_table_screen [runs]        (default 7)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "gfx/sprites.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/key_buffer.h"
#include "platform/timer.h"
#include "scores/hiscore_view.h"
#include "support/file_bytes.h"
#include "support/game_data.h"

namespace {

constexpr uint8_t EnterScanCode = 28;

// Milliseconds from the table screen's start to its picture presented:
// Enter waits in the buffer, so it closes at its first look for a key, and
// the delay after it shows the frame at once (the one before it let a
// frame interval pass).
double TableMs() {
  Delay(100);
  const double start = NowMs();
  PostKey(13, EnterScanCode);
  ShowHiScores();
  Delay(1);
  return NowMs() - start - 1;
}

double Median(int runs) {
  std::vector<double> took;
  for (int run = 0; run < runs; ++run) took.push_back(TableMs());
  return Percentile(took, 0.5);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
  SetVideoMode(GraphicsMode);
  const bool window = CurrentVideoMode() == GraphicsMode;
  LoadSprites();
  std::printf("window %s, median of %d runs each\n", window ? "open" : "NOT open", runs);
  support::WriteBytes("TOP 10.DAT", support::DefaultTable());
  const double table = Median(runs);
  std::printf("table screen, default TOP 10.DAT:         %8.2f ms\n", table);
  for (int megabytes : {10, 100}) {
    support::WriteBytes("TOP 10.DAT", "TRACY   00200000" + std::string(megabytes * 1000000 - 16, 'x'));
    const double big = Median(runs);
    std::printf("table screen, %3d MB one-line TOP 10.DAT: %8.2f ms  (%.2f x the default's)\n", megabytes, big,
                big / table);
  }
  unlink("TOP 10.DAT");
  Halt(0);
}
