// What a PrintScreen costs: the time SaveScreenshot takes (the picture
// made, written whole and flushed to the disk), during which the game's
// wait is held up, for the 1600 x 1200 shot and the 320 x 200 one, on a
// picture like a level's (walls, a worm, the side panel) in the current
// folder. Run it in a folder on the disk the player's pictures go to:
//
//     mkdir -p /tmp/shots && cd /tmp/shots && ~/glimbos/build/real_screenshot 40
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_clock.h"
#include "platform/player_settings.h"
#include "platform/sdl/screenshot.h"
#include "platform/surface.h"
#include "support/real_program.h"

namespace {

// Walls round a field, a worm across it and a panel: runs and edges as
// the game's pictures have them.
void DrawLevelLike() {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const bool wall = x < 8 || x >= 256 || y < 8 || y >= 192 || (y / 8 == 12 && x / 8 > 10 && x / 8 < 22);
      const bool worm = y / 8 == 6 && x / 8 >= 5 && x / 8 < 12;
      uint8_t colour = wall ? static_cast<uint8_t>(((x ^ y) & 3) ? 6 : 114) : worm ? 12 : 21;
      if (x >= 264) colour = static_cast<uint8_t>(y < 100 ? 120 : 103);
      Screen[y * ScreenWidth + x] = colour;
    }
}

int Main(int shots) {
  DrawLevelLike();
  std::printf("%-10s %6s %10s %10s %10s %10s\n", "shot", "count", "median ms", "p90 ms", "max ms", "bytes");
  for (bool trueSize : {false, true}) {
    TrueSizeScreenshots = trueSize;
    std::vector<double> times;
    off_t bytes = 0;
    for (int i = 0; i < shots; ++i) {
      const double start = NowMs();
      if (!SaveScreenshot(Screen)) return 1;
      times.push_back(NowMs() - start);
      char name[32];
      struct stat info;
      for (int n = 0; n < 1000; ++n) {
        std::snprintf(name, sizeof name, "GLIMB%03d.PNG", n);
        if (stat(name, &info) == 0) {
          bytes = info.st_size;
          unlink(name);
        }
      }
    }
    std::sort(times.begin(), times.end());
    std::printf("%-10s %6d %10.2f %10.2f %10.2f %10lld\n", trueSize ? "320x200" : "1600x1200", shots,
                times[times.size() / 2], times[times.size() * 9 / 10], times.back(), static_cast<long long>(bytes));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int shots = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  return support::RunRealProgram([&] { return Main(shots); });
}
