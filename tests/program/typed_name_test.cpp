// A name typed with letters beyond ASCII on the real keyboard: stored in
// TOP 10.DAT as its code page 437 bytes and read back by the table screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faults.h"

namespace {

using TypedName = faults::FaultTest;

TEST_F(TypedName, CodePage437LettersAreStoredAndShownByteForByte) {
  const std::string window = StartGame({faults::EveryoneEnters, ""});
  ASSERT_FALSE(window.empty());
  game_.Key(window, std::vector<std::string>{"F1", "Escape"});
  ASSERT_TRUE(WaitForNameEntry(window));
  // "Zoë Müß!": ë 137, ü 129, ß 225. The euro has no byte and is dropped.
  game_.Type(window, "Zo\xc3\xab \xe2\x82\xacM\xc3\xbc\xc3\x9f!");
  // The entry shows the name as read: a byte without a glyph draws nothing
  // but still moves the letters after it.
  const std::vector<pictures::Picture> typed = play::NameEntry(1, {0}, "Zo\x89 M\x81\xe1!");
  const pictures::Picture entry = WaitFor(window, typed);
  ASSERT_TRUE(play::OneOf(entry, typed)) << pictures::Differences(entry, typed.front());
  game_.Key(window, "Return");
  const std::string table = std::string("Zo\x89 M\x81\xe1!00000000\r\n") + faults::EveryoneEnters.substr(0, 9 * 18);
  // The table screen shows what it reads back.
  const pictures::Picture expected = pictures::TableScreen(table);
  const pictures::Picture shown = WaitFor(window, {expected}, 10, true);
  EXPECT_TRUE(shown == pictures::WithoutLetters(expected))
      << pictures::Differences(shown, pictures::WithoutLetters(expected));
  EXPECT_EQ(dir_.Read("TOP 10.DAT"), table);
  // The table takes only the last key of those waiting: Escape once the
  // title menu is back.
  game_.Key(window, "Return");
  Expect(window, {pictures::TitleScreen()}, "the title menu");
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
}

}  // namespace
