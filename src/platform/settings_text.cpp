/*
 * Turns one line of settings text into a change to the shared player settings, and a key binding
 * back into text. TakeSettingsLine copies and trims the line, splits it at the first "=", finds
 * the name in the Settings table and lets the row's kind choose how the value is read. A value is
 * checked in full before it is stored, so a refused line changes nothing and leaves its reason in
 * why. BoundKeyText spells out the same KeyBindings that ReadBoundKey fills.
 */
#include "platform/settings_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/code_page.h"
#include "platform/key_names.h"
#include "platform/player_settings.h"

namespace {

// Far more than any line of the file takes.
constexpr size_t LongestLine = 200;

bool Same(const char* one, const char* other) { return std::strcmp(one, other) == 0; }

// Matches whole words in small letters only, so "Yes" is refused; yes is written only when a word
// matches.
bool ReadYesNo(const char* value, bool& yes) {
  for (const char* word : {"yes", "true", "on"})
    if (Same(value, word)) return yes = true;
  // Storing and returning cannot be one expression here as above: the value stored is false, but
  // the word was understood.
  for (const char* word : {"no", "false", "off"})
    if (Same(value, word)) {
      yes = false;
      return true;
    }
  return false;
}

// The one character a UTF-8 text is, or 0: a key named by what it types.
uint32_t OneCharacter(const char* text) {
  if (text[0] == '\0') return 0;
  const char* end = text;
  uint32_t code = NextCodePoint(end);
  // Malformed, more than one, or a space or control: no key's character.
  if (*end != '\0' || code > 0x10FFFF || code <= ' ' || code == 0x7F || (code >= 0x80 && code < 0xA0)) return 0;
  // Only A to Z are folded to small letters; capitals outside ASCII keep their own code.
  if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
  return code;
}

// The way counts too: @W is a place and W is what a key types, so the two never match. The line
// number is left out, as it says nothing about the key.
bool SameKey(const BoundKey& one, const BoundKey& other) {
  return one.way == other.way && one.key == other.key && one.character == other.character;
}

// Builds the binding aside and stores it only after the search for duplicates, so a refusal keeps
// the action's earlier key. A leading "@" is read as a place before any name is tried.
bool ReadBoundKey(int action, const char* value, SettingReason& why) {
  BoundKey bound;
  PcKey key;
  if (value[0] == '@') {
    if (!KeyNamed(value + 1, key)) {
      std::snprintf(why, sizeof why, "'@' takes the name of a key of the US keyboard (@W, @Up), not '%.60s'",
                    value + 1);
      return false;
    }
    bound.way = BoundKey::ByPlace;
    bound.key = key;
  } else if (KeyNamed(value, key)) {
    bound.way = BoundKey::ByName;
    // A key that types something is kept by its character, as OneCharacter's result is below, so
    // one key has one form and SameKey can find it again.
    if (CharacterOf(key) != 0) {
      bound.character = static_cast<uint8_t>(CharacterOf(key));
    } else {
      bound.key = key;
    }
  } else if (uint32_t character = OneCharacter(value)) {
    bound.way = BoundKey::ByName;
    bound.character = character;
  } else {
    std::snprintf(why, sizeof why, "no key is named '%.60s' (names as SDL gives them: I, Keypad 8, Up, Space)", value);
    return false;
  }
  // The action itself is skipped so that a later line can rebind it. Actions still on their own
  // key are skipped too: "one-up = W" is taken while two-up has no binding.
  for (int other = 0; other < KeyActions; ++other)
    if (other != action && KeyBindings[other].way != BoundKey::Own && SameKey(KeyBindings[other], bound)) {
      std::snprintf(why, sizeof why, "that key is bound to %s already, on line %d", ActionName(other),
                    KeyBindings[other].line);
      return false;
    }
  KeyBindings[action] = bound;
  return true;
}

// One row of the table. The kind decides which other field is read: flag for YesNo, action for
// Key, neither for the rest.
struct Setting {
  const char* name;
  enum Kind { YesNo, FullScreen, Volume, RendererName, Key } kind;
  bool* flag;  // YesNo
  int action;  // Key
};

// A YesNo row needs a real flag, as it is written through without a test. DefaultSettings repeats
// these names by hand, so a change here needs one there.
const Setting Settings[] = {
    {"full-screen", Setting::FullScreen, nullptr, 0},
    {"integer-scale", Setting::YesNo, &WholePixelScale, 0},
    {"volume", Setting::Volume, nullptr, 0},
    {"sleep", Setting::YesNo, &SleepWhenAway, 0},
    {"renderer", Setting::RendererName, nullptr, 0},
    {"true-size-screenshots", Setting::YesNo, &TrueSizeScreenshots, 0},
    {"one-up", Setting::Key, nullptr, OneUp},
    {"one-down", Setting::Key, nullptr, OneDown},
    {"one-left", Setting::Key, nullptr, OneLeft},
    {"one-right", Setting::Key, nullptr, OneRight},
    {"two-up", Setting::Key, nullptr, TwoUp},
    {"two-down", Setting::Key, nullptr, TwoDown},
    {"two-left", Setting::Key, nullptr, TwoLeft},
    {"two-right", Setting::Key, nullptr, TwoRight},
    {"pause", Setting::Key, nullptr, PauseKey},
};

bool Blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// The first character must be a digit, which keeps out the blanks and signs strtol would accept. A
// number too large for long comes back as the largest long and fails the test against 100. The
// volume is written only on success.
bool ReadVolume(const char* text, int& volume) {
  char* end = nullptr;
  if (text[0] < '0' || text[0] > '9') return false;
  long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value > 100) return false;
  volume = static_cast<int>(value);
  return true;
}

// The text needs no closing zero, since length bounds the copy. With "volume = 40 # quiet" the
// comment and the blank before it go, leaving the name "volume" and the value "40".
bool TakeSettingsLine(const char* text, size_t length, int lineNumber, SettingReason& why) {
  why[0] = '\0';
  // Tested before the copy: 200 bytes and the closing zero just fill the buffer.
  if (length > LongestLine) {
    std::snprintf(why, sizeof why, "longer than any setting (%zu bytes)", length);
    return false;
  }
  char line[LongestLine + 1];
  std::memcpy(line, text, length);
  line[length] = '\0';
  // The string functions below would stop at a zero byte and silently ignore what follows it.
  if (std::memchr(line, '\0', length) != nullptr) {
    std::snprintf(why, sizeof why, "a zero byte in it");
    return false;
  }
  // A comment runs from a "#" at the start or after a blank.
  for (size_t i = 0; i < length; ++i)
    if (line[i] == '#' && (i == 0 || Blank(line[i - 1]))) {
      // A "#" after any other character stays: "pause =#" has the value "#", while "pause = #" has
      // none.
      line[i] = '\0';
      length = i;
      break;
    }
  while (length > 0 && (Blank(line[length - 1]) || line[length - 1] == '\r')) line[--length] = '\0';
  char* name = line;
  while (Blank(*name)) ++name;
  if (*name == '\0') return true;
  // Only the first "=" splits, so "pause = =" gives the value "=".
  char* equals = std::strchr(name, '=');
  if (equals == nullptr) {
    std::snprintf(why, sizeof why, "not a setting: a setting is 'name = value'");
    return false;
  }
  char* value = equals + 1;
  while (Blank(*value)) ++value;
  *equals = '\0';
  // Stops at the start of the name, so a line that begins with "=" gives an empty name, which
  // matches no row.
  for (char* end = equals; end > name && Blank(end[-1]);) *--end = '\0';
  for (const Setting& setting : Settings) {
    if (!Same(setting.name, name)) continue;
    if (value[0] == '\0') {
      std::snprintf(why, sizeof why, "%.40s has no value", name);
      return false;
    }
    switch (setting.kind) {
      case Setting::YesNo:
      case Setting::FullScreen: {
        bool yes;
        if (!ReadYesNo(value, yes)) {
          std::snprintf(why, sizeof why, "%.40s is yes or no, not '%.60s'", name, value);
          return false;
        }
        if (setting.kind == Setting::YesNo) {
          *setting.flag = yes;
        } else {
          // StartFullScreen alone cannot tell a value given from one never set, so this kind sets
          // a second flag and is not a plain YesNo.
          StartFullScreen = yes;
          FullScreenChosen = true;
        }
        return true;
      }
      case Setting::Volume:
        if (ReadVolume(value, SpeakerVolume)) return true;
        std::snprintf(why, sizeof why, "the volume is a whole number from 0 to 100, not '%.60s'", value);
        return false;
      case Setting::RendererName:
        if (Same(value, "automatic")) {
          ChosenRenderer = DrawingPath::Automatic;
        } else if (Same(value, "software")) {
          ChosenRenderer = DrawingPath::Software;
        } else if (Same(value, "accelerated")) {
          ChosenRenderer = DrawingPath::Accelerated;
        } else {
          std::snprintf(why, sizeof why, "the renderer is automatic, software or accelerated, not '%.60s'", value);
          return false;
        }
        return true;
      case Setting::Key:
        if (!ReadBoundKey(setting.action, value, why)) return false;
        // ReadBoundKey replaces the whole binding, so the line is set after it; a later duplicate
        // quotes this number.
        KeyBindings[setting.action].line = lineNumber;
        return true;
    }
  }
  // Each kind above returns, so only a name without a row gets here.
  std::snprintf(why, sizeof why, "no setting is named '%.60s'", name);
  return false;
}

// Tries each form a binding can have, the action's own key first. Text longer than 23 bytes is cut
// to fit.
void BoundKeyText(int action, char (&text)[24]) {
  const BoundKey& bound = KeyBindings[action];
  if (bound.way == BoundKey::Own) {
    std::snprintf(text, sizeof text, "%s", KeyName(ActionKey(action)));
  } else if (bound.way == BoundKey::ByPlace) {
    std::snprintf(text, sizeof text, "@%s", KeyName(bound.key));
  } else if (bound.character == 0) {
    // No character means ReadBoundKey kept the key itself, because it types nothing.
    std::snprintf(text, sizeof text, "%s", KeyName(bound.key));
  } else if (KeyTyping(bound.character) != PcKey::Other) {
    std::snprintf(text, sizeof text, "%s", KeyName(KeyTyping(bound.character)));
  } else {
    // The character's own UTF-8.
    char bytes[5] = {};
    // UTF-8 takes four bytes at most, so the fifth, zeroed beforehand, ends the string.
    PutUtf8(bound.character, bytes);
    std::snprintf(text, sizeof text, "%s", bytes);
  }
}

// Each line is empty or starts with "#", so TakeSettingsLine takes the untouched text without
// changing a setting. The names two-up to pause come twice; with both lines in use the later one
// wins.
const char DefaultSettings[] =
    "# GLIMBOS settings. Each line is \"name = value\"; a # starts a comment.\n"
    "# Every setting is shown at its default and commented out: take away the\n"
    "# # to change it. An option on the command line wins for that run.\n"
    "\n"
    "# Start on the whole screen (yes) or in a window (no); without it the\n"
    "# game opens as it was last closed (--full-screen, --window).\n"
    "#full-screen = yes\n"
    "\n"
    "# Every picture pixel the same whole number of screen pixels, the rest\n"
    "# black (--integer-scale).\n"
    "#integer-scale = no\n"
    "\n"
    "# The sound in percent, 0 (silent) to 100 (--volume).\n"
    "#volume = 100\n"
    "\n"
    "# Stand still while the window is not looked at (no: --no-sleep).\n"
    "#sleep = yes\n"
    "\n"
    "# How the picture is drawn: automatic, software or accelerated.\n"
    "# GLIMBOS_RENDERER, when set to a way, wins.\n"
    "#renderer = automatic\n"
    "\n"
    "# PrintScreen saves 1600 x 1200 (no) or the 320 x 200 picture itself (yes).\n"
    "#true-size-screenshots = no\n"
    "\n"
    "# The keys of both worms and the pause: a key's name as SDL gives it\n"
    "# (I, Keypad 8, Up, Space, Return), or @ and the name of a key of the US\n"
    "# keyboard for the key in that place whatever the layout. A key bound here\n"
    "# does what the action's own key does, and that key takes the bound key's\n"
    "# old part, so the two swap.\n"
    "#one-up = Up\n"
    "#one-down = Down\n"
    "#one-left = Left\n"
    "#one-right = Right\n"
    "#two-up = W\n"
    "#two-down = S\n"
    "#two-left = A\n"
    "#two-right = D\n"
    "#pause = P\n"
    "\n"
    "# With another layout (French, German, ...), w a s d and p where they are\n"
    "# on a US keyboard:\n"
    "#two-up = @W\n"
    "#two-down = @S\n"
    "#two-left = @A\n"
    "#two-right = @D\n"
    "#pause = @P\n";
