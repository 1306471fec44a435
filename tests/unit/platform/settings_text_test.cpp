// The settings file's lines: what each sets, and the reason given for a
// line that cannot be used.
#include "platform/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/player_settings.h"

namespace {

// Passes the line as data and length, so a zero byte inside it gets through to the parser. The
// number is the line's place in the file, which a key binding keeps and a later refusal may quote.
bool Take(const std::string& line, std::string& why, int number = 1) {
  SettingReason reason;
  const bool taken = TakeSettingsLine(line.data(), line.size(), number, reason);
  why = reason;
  return taken;
}

struct LineCase {
  std::string line;
  std::string why;  // "" when the line is taken
};

TEST(SettingsText, LinesTakenAndRefused) {
  // Setting names must match in case, while key names need not. A # opens a comment at the start
  // of a line or after a space, but in '3#0' it belongs to the value. The literal with the zero
  // byte is in two pieces because "\00" would be read as a single escape, and the final 0 would be
  // lost.
  const LineCase cases[] = {
      {"", ""},
      {"   \t ", ""},
      {"# a comment", ""},
      {"  # an indented comment", ""},
      {"volume = 30", ""},
      {"volume=30", ""},
      {"\tvolume   =   30   ", ""},
      {"volume = 30 # quieter", ""},
      {"volume = 30\r", ""},
      {"integer-scale = yes", ""},
      {"sleep = off", ""},
      {"renderer = software", ""},
      {"two-up = I", ""},
      {"pause = @P", ""},
      {"one-up = keypad 8", ""},
      {"one-down = \xc3\xa9", ""},
      {"volume = loud", "the volume is a whole number from 0 to 100, not 'loud'"},
      {"volume = 101", "the volume is a whole number from 0 to 100, not '101'"},
      {"volume = -1", "the volume is a whole number from 0 to 100, not '-1'"},
      {"volume =", "volume has no value"},
      {"volume", "not a setting: a setting is 'name = value'"},
      {"= 30", "no setting is named ''"},
      {"Volume = 30", "no setting is named 'Volume'"},
      {"no-sleep = yes", "no setting is named 'no-sleep'"},
      {"sleep = maybe", "sleep is yes or no, not 'maybe'"},
      {"renderer = gpu", "the renderer is automatic, software or accelerated, not 'gpu'"},
      {"two-up = Nothing", "no key is named 'Nothing' (names as SDL gives them: I, Keypad 8, Up, Space)"},
      {"two-up = \x01", "no key is named '\x01' (names as SDL gives them: I, Keypad 8, Up, Space)"},
      // Broken, overlong and surrogate forms and two characters are no key.
      {"two-up = \xc3", "no key is named '\xc3' (names as SDL gives them: I, Keypad 8, Up, Space)"},
      {"two-up = \xc1\xa9", "no key is named '\xc1\xa9' (names as SDL gives them: I, Keypad 8, Up, Space)"},
      {"two-up = \xed\xa0\x80", "no key is named '\xed\xa0\x80' (names as SDL gives them: I, Keypad 8, Up, Space)"},
      {"two-up = \xc3\xa9\xc3\xa9",
       "no key is named '\xc3\xa9\xc3\xa9' (names as SDL gives them: I, Keypad 8, Up, Space)"},
      {"two-up = @\xc3\xa9", "'@' takes the name of a key of the US keyboard (@W, @Up), not '\xc3\xa9'"},
      {"volume = 3#0", "the volume is a whole number from 0 to 100, not '3#0'"},
      {std::string(201, 'x'), "longer than any setting (201 bytes)"},
      {std::string("volume = 3\0" "0", 12), "a zero byte in it"},
  };
  for (const LineCase& c : cases) {
    // Several cases bind a key, and a binding left over from one could get a later line refused as
    // a duplicate.
    ResetPlayerSettings();
    std::string why;
    // A line is taken exactly when its reason is empty, so a taken line must also leave no reason
    // text behind.
    EXPECT_EQ(Take(c.line, why), c.why.empty()) << c.line;
    EXPECT_EQ(why, c.why) << c.line;
  }
  // The settings are program-wide, so the defaults are put back for whichever test runs next.
  ResetPlayerSettings();
}

TEST(SettingsText, EachSettingReachesItsVariable) {
  ResetPlayerSettings();
  std::string why;
  // The plain settings get values other than their defaults, such as 30 where the default volume
  // is 100, so a line that is accepted without being stored shows up below.
  for (const char* line : {"full-screen = no", "integer-scale = yes", "volume = 30", "sleep = no",
                           "renderer = accelerated", "true-size-screenshots = yes", "two-up = I", "pause = @P",
                           "one-up = Keypad 8"})
    ASSERT_TRUE(Take(line, why, 7)) << line << ": " << why;
  EXPECT_FALSE(StartFullScreen);
  // This is true after 'full-screen = no', so it does not simply repeat the value.
  EXPECT_TRUE(FullScreenChosen);
  EXPECT_TRUE(WholePixelScale);
  EXPECT_EQ(SpeakerVolume, 30);
  EXPECT_FALSE(SleepWhenAway);
  EXPECT_EQ(ChosenRenderer, DrawingPath::Accelerated);
  EXPECT_TRUE(TrueSizeScreenshots);
  EXPECT_EQ(KeyBindings[TwoUp].way, BoundKey::ByName);
  // The name was written as a capital I, and the binding holds the small letter, which is why 'I'
  // and 'i' count as the same key.
  EXPECT_EQ(KeyBindings[TwoUp].character, uint32_t('i'));
  EXPECT_EQ(KeyBindings[TwoUp].line, 7);
  // The @ makes it a binding by place, which is kept as a PcKey.
  EXPECT_EQ(KeyBindings[PauseKey].way, BoundKey::ByPlace);
  EXPECT_EQ(KeyBindings[PauseKey].key, PcKey::P);
  EXPECT_EQ(KeyBindings[OneUp].key, PcKey::Pad8);
  // No line above names one-down, so it stays on its own key.
  EXPECT_EQ(KeyBindings[OneDown].way, BoundKey::Own);
  ResetPlayerSettings();
}

TEST(SettingsText, NoKeyIsBoundTwice) {
  ResetPlayerSettings();
  std::string why;
  ASSERT_TRUE(Take("two-up = I", why, 3));
  // The clash is found although the case differs, and the message quotes the 3 given with the
  // first line.
  EXPECT_FALSE(Take("one-up = i", why, 4));
  EXPECT_EQ(why, "that key is bound to two-up already, on line 3");
  EXPECT_EQ(KeyBindings[OneUp].way, BoundKey::Own) << "the refused line changes nothing";
  EXPECT_TRUE(Take("two-up = K", why, 5)) << "a later line of the same setting wins";
  EXPECT_TRUE(Take("one-up = I", why, 6)) << "and frees the key it had";
  EXPECT_TRUE(Take("one-down = @I", why, 7)) << "by place is another binding";
  ResetPlayerSettings();
}

TEST(SettingsText, TheKeysAreShownAsTheyAreWritten) {
  ResetPlayerSettings();
  std::string why;
  for (const char* line : {"one-up = keypad 8", "two-up = i", "pause = @p", "one-down = \xc3\xa9", "two-down = space"})
    ASSERT_TRUE(Take(line, why)) << line;
  // The entries follow the order of the actions, from one-up to pause. Names come back in their
  // standard spelling, so 'keypad 8' becomes 'Keypad 8' and '@p' becomes '@P', and actions that no
  // line set show their own keys, such as Left and A.
  const char* expected[KeyActions] = {"Keypad 8", "\xc3\xa9", "Left", "Right", "I", "Space", "A", "D", "@P"};
  for (int action = 0; action < KeyActions; ++action) {
    char text[24];
    BoundKeyText(action, text);
    EXPECT_STREQ(text, expected[action]) << ActionName(action);
  }
  ResetPlayerSettings();
}

// Every line of the file written the first time, its # taken away, is a
// setting the game takes, each at the default it says.
TEST(SettingsText, TheDefaultFileHoldsEverySettingAtItsDefault) {
  ResetPlayerSettings();
  const std::string text = DefaultSettings;
  std::vector<std::string> names;
  int number = 0;
  // The loop stops when no line break is left, so text after the last one would not be checked.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    ++number;
    // A # followed directly by a name marks a setting that is switched off; a # with a space after
    // it, or alone, is plain comment text.
    if (line.size() < 2 || line[0] != '#' || line[1] == ' ') continue;
    std::string why;
    EXPECT_TRUE(Take(line.substr(1), why, number)) << line << ": " << why;
    // The name ends before the first space: in '#volume = 100' the space is at 7, so 6 characters
    // are taken from position 1.
    names.push_back(line.substr(1, line.find(' ') - 1));
  }
  // The keys of the second player and pause come up twice, which is accepted because a later line
  // of the same setting replaces the earlier one.
  const std::vector<std::string> expected = {
      "full-screen", "integer-scale", "volume",   "sleep",   "renderer", "true-size-screenshots",
      "one-up",      "one-down",      "one-left", "one-right", "two-up", "two-down",
      "two-left",    "two-right",     "pause",    "two-up",  "two-down", "two-left",
      "two-right",   "pause"};
  EXPECT_EQ(names, expected);
  // The lines have just been applied, so a default that is written wrongly in the text would show
  // in these values.
  EXPECT_TRUE(StartFullScreen);
  EXPECT_FALSE(WholePixelScale);
  EXPECT_EQ(SpeakerVolume, 100);
  EXPECT_TRUE(SleepWhenAway);
  EXPECT_EQ(ChosenRenderer, DrawingPath::Automatic);
  EXPECT_FALSE(TrueSizeScreenshots);
  ResetPlayerSettings();
}

}  // namespace
