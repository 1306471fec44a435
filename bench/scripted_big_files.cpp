// What big text files cost, each beside its reference in the same run, on
// the scripted surface (no presentation, the files in the page cache):
// the table screen (the ten entries read and drawn, closed by Enter) with
// the default TOP 10.DAT against one of a single line of 10 and 100 MB;
// start-up's look at SPEED.DAT and its read, a 3-byte file against one of
// 100 MB; and one open of the table in a folder of a thousand files: by
// its exact name, as "top 10.dat" stored in capitals, and as "top 10.dat"
// stored in letters only the folder listing finds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gfx/sprites.h"
#include "platform/files.h"
#include "scores/hiscore_view.h"
#include "scores/speed_file.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_data.h"

namespace {

// The median of the runs, in milliseconds.
double MedianMs(int runs, const std::function<void()>& work) {
  std::vector<double> took;
  for (int run = 0; run < runs; ++run) {
    auto start = std::chrono::steady_clock::now();
    work();
    took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(took.begin(), took.end());
  return took[took.size() / 2];
}

void ShowTable() {
  scripted::Reset();
  scripted::PushKey(13);
  ShowHiScores();
}

void LookAtSpeed() {
  if (SpeedFileExists()) (void)ReadSpeed();
}

void OpenTable(const char* name) {
  TextFile file;
  if (OpenTextRead(file, name)) CloseText(file);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  scripted::Reset();
  support::WorkFolder dir;
  dir.Write("SPRITES.DAT", support::FlatSpriteSheet());
  LoadSprites();

  std::printf("median of %d runs each\n", runs);
  dir.Write("TOP 10.DAT", support::DefaultTable());
  const double table = MedianMs(runs, ShowTable);
  std::printf("table screen, default TOP 10.DAT:        %9.2f ms\n", table);
  for (int megabytes : {10, 100}) {
    dir.Write("TOP 10.DAT", "TRACY   00200000" + std::string(megabytes * 1000000 - 16, 'x'));
    const double big = MedianMs(runs, ShowTable);
    std::printf("table screen, %3d MB one-line TOP 10.DAT: %9.2f ms  (%.1f x the default's)\n", megabytes, big,
                big / table);
  }

  dir.Write("SPEED.DAT", "170");
  const double speed = MedianMs(runs * 20, LookAtSpeed);
  dir.Write("SPEED.DAT", "170" + std::string(100000000 - 3, ' '));
  const double bigSpeed = MedianMs(runs * 20, LookAtSpeed);
  std::printf("start-up's SPEED.DAT, 3 bytes:             %9.3f ms\n", speed);
  std::printf("start-up's SPEED.DAT, 100 MB:              %9.3f ms  (adds %.3f ms)\n", bigSpeed, bigSpeed - speed);

  dir.Write("TOP 10.DAT", support::DefaultTable());
  for (int i = 0; i < 1000; ++i) dir.Write("other file " + std::to_string(i), "");
  const double exact = MedianMs(runs * 200, [] { OpenTable("TOP 10.DAT"); });
  const double otherCase = MedianMs(runs * 200, [] { OpenTable("top 10.dat"); });
  std::printf("open of TOP 10.DAT among 1000 files, exact name:      %7.1f us\n", exact * 1000);
  std::printf("open of TOP 10.DAT among 1000 files, as \"top 10.dat\": %7.1f us\n", otherCase * 1000);
  // Under neither the name asked for nor its capitals: found by listing the folder.
  std::rename("TOP 10.DAT", "Top 10.Dat");
  const double listed = MedianMs(runs * 200, [] { OpenTable("top 10.dat"); });
  std::printf("open of Top 10.Dat among 1000 files, as \"top 10.dat\": %7.1f us\n", listed * 1000);
  return 0;
}
