// The last sound before the program ends is heard whole: Esc on the title
// menu clicks as every menu key does (200 Hz for 10 ms) though the
// program ends right after it, as the stream SDL's disk audio driver
// writes shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "menu_pictures.h"
#include "play_pictures.h"
#include "support/file_bytes.h"

namespace {

class LastClick : public harness::XTest {};

TEST_F(LastClick, TheQuitClickLastsItsTenMilliseconds) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  harness::Process game;
  ASSERT_TRUE(game.Start({GLIMBOS_BINARY,
                          dir.Path(),
                          Display(),
                          false,
                          {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + dir.File("sound.raw")},
                          {"--window"}}));
  const std::string window = game.FindWindow();
  ASSERT_FALSE(window.empty());
  const pictures::Picture title = pictures::TitleScreen();
  ASSERT_TRUE(play::WaitFor(game, window, {title}) == title);
  game.Key(window, "Escape");
  ASSERT_EQ(game.Wait(), 0);

  const std::string bytes = support::ReadBytes(dir.File("sound.raw"));
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  constexpr size_t PerMs = 48;    // samples at 48 kHz
  constexpr size_t FadeOut = 48;  // the 1 ms after a tone stops
  size_t first = samples.size(), last = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == 0) continue;
    if (first == samples.size()) first = i;
    last = i;
  }
  ASSERT_LT(first, last) << "no click was heard in " << samples.size() << " samples";
  const size_t length = last + 1 - FadeOut - first;
  // Its ends lie a few samples either way of the stamps. Its end is
  // stamped when the game's 10 ms delay is over, which a busy machine may
  // make some milliseconds late: the bound above only tells a click from
  // a tone left sounding.
  EXPECT_GE(length, 10 * PerMs - 4) << "samples";
  EXPECT_LE(length, 40 * PerMs) << "samples";
  EXPECT_LT(last + 1, samples.size()) << "still sounding when the stream ended";
}

}  // namespace
