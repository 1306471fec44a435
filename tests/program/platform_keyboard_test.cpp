// Real key presses into the real window become the PC keyboard's codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "platform_probe.h"

namespace {

class KeyboardTest : public harness::XTest {};

struct KeyCase {
  std::vector<std::string> keys;  // xdotool key names, pressed in turn
  std::string bytes;              // what ReadKey gives, "key N" lines
};

std::string Lines(std::initializer_list<int> codes) {
  std::string text;
  for (int code : codes) text += "key " + std::to_string(code) + "\n";
  return text;
}

TEST_F(KeyboardTest, KeysReadAsThePcCodes) {
  const KeyCase cases[] = {
      {{"a", "A", "space", "exclam", "plus", "minus", "asciitilde"}, Lines({97, 65, 32, 33, 43, 45, 126})},
      {{"Escape", "Return", "KP_Enter", "BackSpace", "Tab"}, Lines({27, 13, 13, 8, 9})},
      {{"F1", "F4", "F10", "F11", "F12"}, Lines({0, 59, 0, 62, 0, 68, 0, 133, 0, 134})},
      {{"Up", "Left", "Right", "Down"}, Lines({0, 72, 0, 75, 0, 77, 0, 80})},
      {{"Home", "End", "Prior", "Next", "Insert", "Delete"}, Lines({0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83})},
      // The keypad without Num Lock is the navigation block.
      {{"KP_Up", "KP_Home", "KP_Delete"}, Lines({0, 72, 0, 71, 0, 83})},
      {{"alt+x", "alt+q", "alt+a"}, Lines({0, 45, 0, 16, 0, 30})},
      {{"ctrl+a", "ctrl+z", "ctrl+c"}, Lines({1, 26, 3})},
      // The modifiers reach the function keys, the navigation block and the keypad.
      {{"shift+F1", "ctrl+F2", "alt+F9", "shift+F11", "ctrl+F12"}, Lines({0, 84, 0, 95, 0, 112, 0, 135, 0, 138})},
      {{"ctrl+Left", "ctrl+Home", "ctrl+Prior", "ctrl+Up", "alt+End"}, Lines({0, 115, 0, 119, 0, 132, 0, 141, 0, 159})},
      {{"alt+1", "alt+0", "ctrl+2", "ctrl+bracketleft", "shift+Tab"}, Lines({0, 120, 0, 129, 0, 3, 27, 0, 15})},
      {{"shift+KP_Home", "ctrl+KP_Up", "KP_Add", "alt+KP_Home"}, Lines({55, 0, 141, 43})},
      // Combinations the PC does not return give nothing.
      {{"ctrl+1", "ctrl+semicolon", "F13"}, ""},
  };
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display());
  ASSERT_FALSE(window.empty());

  std::string expected = "ready\n";
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.keys.front());
    probe.Key(window, c.keys);
    // A marker key closes each case, so every case reads apart.
    probe.Key(window, "period");
    expected += c.bytes + Lines({46});
    if (!probe.WaitForOutput(expected, 10)) break;
  }
  EXPECT_EQ(probe.Output(), expected);
}

TEST_F(KeyboardTest, TypedTextArrivesAsCodePage437) {
  harness::Folder dir;
  harness::Process probe;
  std::string window = probe::StartWindow(probe, dir, Display());
  ASSERT_FALSE(window.empty());
  // A character the page lacks (the euro) is dropped whole, not as its
  // UTF-8 bytes.
  // Typed on keys mapped for the whole test, so a busy probe that looks a
  // press up late still finds its character.
  probe.Type(window, "\xc3\xa9\xc3\xbc\xc3\x9f\xc2\xa3\xe2\x82\xacz");
  const std::string expected = "ready\n" + Lines({130, 129, 225, 156, 122});
  ASSERT_TRUE(probe.WaitForOutput(expected));
  EXPECT_EQ(probe.Output(), expected);
}

TEST_F(KeyboardTest, TheBufferHoldsFifteenKeysAndDropsTheRest) {
  struct BufferCase {
    const char* name;
    std::vector<std::string> keys;
    std::string bytes;
  };
  std::vector<std::string> twenty;
  for (char c = 'a'; c < 'a' + 20; ++c) twenty.push_back(std::string(1, c));
  std::vector<std::string> extended{"F1", "F2"};
  for (char c = 'a'; c < 'a' + 15; ++c) extended.push_back(std::string(1, c));
  const BufferCase cases[] = {
      {"letters", twenty, Lines({97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111})},
      // An extended key is one key of the fifteen, though it reads as two bytes.
      {"extended",
       extended,
       Lines({0, 59, 0, 60, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109})},
  };
  for (const BufferCase& c : cases) {
    SCOPED_TRACE(c.name);
    harness::Folder dir;
    harness::Process probe;
    std::string window = probe::StartWindow(probe, dir, Display(), "buffer");
    ASSERT_FALSE(window.empty());
    probe.Key(window, c.keys);
    dir.Write("GO", "");
    ASSERT_TRUE(probe.WaitForOutput("end\n"));
    EXPECT_EQ(probe.Output(), "ready\n" + c.bytes + "end\n");
    EXPECT_EQ(probe.Wait(), 0);
  }
}

}  // namespace
