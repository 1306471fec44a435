// Accuracy of the real Delay: (actual - requested) for 1, 10, 131 and
// 301 ms, with the window open (run it with DISPLAY set, e.g. under Xvfb)
// or without one. Each is measured twice: with the picture unchanged, and
// with a pixel changed before every delay, as the game does, so that the
// frame is presented inside the delay.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_clock.h"
#include "platform/display.h"
#include "platform/halt.h"
#include "platform/timer.h"
#include "support/real_program.h"

int Main() {
  SetVideoMode(GraphicsMode);
  std::printf("video mode 0x%02x (%s)\n", CurrentVideoMode(), CurrentVideoMode() == GraphicsMode ? "window open" : "no window");
  for (int i = 0; i < ScreenBytes; ++i) Screen[i] = static_cast<uint8_t>(i % 251);
  Delay(200);

  struct Run {
    int32_t milliseconds;
    int samples;
  };
  const Run runs[] = {{1, 200}, {10, 200}, {131, 200}, {301, 50}};
  std::printf("%-9s %6s %8s %12s %12s %12s %12s\n", "picture", "ms", "samples", "median us", "p99 us", "max us",
              "min us");
  for (bool drawing : {false, true}) {
    for (const Run& run : runs) {
      std::vector<double> errors;
      for (int i = 0; i < run.samples; ++i) {
        if (drawing) Screen[(i * 97) % ScreenBytes] ^= 0x55;
        double start = NowMs();
        Delay(run.milliseconds);
        errors.push_back((NowMs() - start - run.milliseconds) * 1000.0);
      }
      std::printf("%-9s %6d %8d %12.1f %12.1f %12.1f %12.1f\n", drawing ? "drawing" : "unchanged", run.milliseconds,
                  run.samples, Percentile(errors, 0.5), Percentile(errors, 0.99),
                  *std::max_element(errors.begin(), errors.end()), *std::min_element(errors.begin(), errors.end()));
      std::fflush(stdout);
    }
  }
  Halt(0);
}

int main() {
  return support::RunRealProgram([&] { return Main(); });
}
