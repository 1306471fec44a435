// The player's mapping file: what finding a plugged pad's lines in it
// costs (the game's way: only those lines go to SDL), against SDL taking
// a file whole, which looks each line up among all it holds already. The
// files hold a line for each of many pads, as a big collection does.
//
//   build/real_pad_mappings
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/pad_mappings.h"

namespace {

std::string MappingFile(size_t bytes) {
  std::string file;
  for (unsigned n = 0; file.size() < bytes; ++n) {
    char line[96];
    std::snprintf(line, sizeof line, "03000000%04x0000%04x0000%04x0000,Pad %u,a:b0,b:b1,platform:Linux,\n", n & 0xffff,
                  n >> 16, n % 977, n);
    file += line;
  }
  return file;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  // No pad of these: every line is looked at and none given.
  const uint8_t pad[16] = {0x03, 0x00, 0x12, 0x34, 0xfe, 0xca, 0, 0, 0xef, 0xbe, 0, 0, 0x01, 0x00, 0, 0};
  for (size_t mib : {1, 8, 16}) {
    const std::string file = MappingFile(mib << 20);
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
      const auto start = std::chrono::steady_clock::now();
      const std::string lines =
          MappingLinesFor(file.data(), file.size(), pad) + GeneralMappingLines(file.data(), file.size());
      times.push_back(MillisecondsSince(start));
      if (!lines.empty()) std::printf("unexpected lines\n");
    }
    std::printf("%2zu MiB, the lines for a pad and for none found: median %.1f ms of 9\n", mib, Median(times));
  }
  for (size_t kib : {128, 256, 512, 1024}) {
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
      std::printf("no SDL game controllers: %s\n", SDL_GetError());
      return 1;
    }
    const std::string file = MappingFile(kib << 10);
    const auto start = std::chrono::steady_clock::now();
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    std::printf("%4zu KiB handed to SDL whole: %.0f ms\n", kib, MillisecondsSince(start));
    SDL_Quit();
  }
  return 0;
}
