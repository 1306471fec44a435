// The table screen on the real platform, as F4 opens it: the click, the
// ten entries read (each from the file's first line) and drawn, and the
// picture presented; the default TOP 10.DAT beside one of a single line
// of 10 and of 100 MB, in the same run, each timed several times with the
// file in the page cache. The 100 MB file is timed twice: written in one
// piece, as a program writing a big file at once leaves it, and written
// 4 kB at a time, which leaves it in the page cache in small pages, each
// of them a cost to the system when it is copied out or mapped. Run it with DISPLAY set (e.g. under
// Xvfb) so the window is open, in a folder holding SPRITES.DAT; it writes
// TOP 10.DAT there and takes it away at the end.
//
//   real_table_screen [runs]        (default 7)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
#include "support/real_program.h"

namespace {

constexpr uint8_t EnterScanCode = 28;

// Milliseconds from the table screen's start to its picture presented:
// Enter waits in the buffer, so it closes at its first look for a key, and
// the delay after it shows the frame at once (the one before it let a
// frame interval pass).
double TableMs() {
  Delay(100);
  const double start = NowMs();
  PostKey({13, EnterScanCode});
  ShowHiScores();
  Delay(1);
  return NowMs() - start - 1;
}

struct Times {
  double median, least, most;
};

Times Measure(int runs) {
  std::vector<double> took;
  for (int run = 0; run < runs; ++run) took.push_back(TableMs());
  return {Percentile(took, 0.5), Percentile(took, 0), Percentile(took, 1)};
}

// The file written through write() calls of the given size each.
void Report(const char* what, const Times& times, const Times* reference) {
  std::printf("table screen, %-41s %8.2f ms (%.2f to %.2f)", what, times.median, times.least, times.most);
  if (reference != nullptr) std::printf("  %.2f x the default's", times.median / reference->median);
  std::printf("\n");
}

}  // namespace

int Main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
  SetVideoMode(GraphicsMode);
  const bool window = CurrentVideoMode() == GraphicsMode;
  LoadSprites();
  std::printf("window %s, median (least to most) of %d runs each\n", window ? "open" : "NOT open", runs);
  support::WriteBytes("TOP 10.DAT", support::DefaultTable());
  const Times table = Measure(runs);
  Report("default TOP 10.DAT:", table, nullptr);
  for (int megabytes : {10, 100}) {
    support::WriteBytes("TOP 10.DAT", "TRACY   00200000" + std::string(megabytes * 1000000 - 16, 'x'));
    const std::string what = std::to_string(megabytes) + " MB one-line TOP 10.DAT:";
    Report(what.c_str(), Measure(runs), &table);
  }
  support::WriteBytesInPieces("TOP 10.DAT", "TRACY   00200000" + std::string(100000000 - 16, 'x'), 4096);
  Report("100 MB one-line, written 4 kB at a time:", Measure(runs), &table);
  unlink("TOP 10.DAT");
  Halt(0);
}

int main(int argc, char** argv) {
  return support::RunRealProgram([&] { return Main(argc, argv); });
}
