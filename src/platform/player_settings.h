#pragma once
// What the player asked of the picture, the sound, the pauses and the keys,
// in the settings file (settings_text.h) and on the command line, which
// wins; set before the picture first opens. Every back-end reads those
// that concern it.
#include <cstdint>

#include "platform/pc_keys.h"

// How the picture shows when mode 0x13 opens it: on the whole desktop (the
// default) or in a window. Read at each opening by a back-end that has
// the choice.
extern bool StartFullScreen;
// The command line chose the picture's shape (StartFullScreen); without
// that choice the shape the picture was last closed in counts.
extern bool FullScreenChosen;
// Every surface pixel shown as the same whole number of screen pixels
// across and down, 4:3 as closely as whole numbers allow, the rest of the
// window black. Off (the default): the largest 4:3 picture that fits,
// crisp, its pixels' blocks a screen pixel apart in size at most.
extern bool WholePixelScale;
// The speaker's loudness in percent: 100 (the default) full, 0 silent.
extern int SpeakerVolume;
// The imagined PC stands still while its picture is away (the default):
// no step, no time passing for the game, the speaker silent. Off: it runs on.
extern bool SleepWhenAway;

// Screenshots as the surface itself, 320 x 200 with its pixels' 5 : 6
// shape noted; off (the default): 1600 x 1200, each pixel 5 x 6, which
// every viewer shows 4:3 and crisp.
extern bool TrueSizeScreenshots;

// How the real window is drawn. GLIMBOS_RENDERER, when it names a way,
// wins over it.
enum class DrawingPath : uint8_t { Automatic, Software, Accelerated };
extern DrawingPath ChosenRenderer;

// The keys a player may bind: both worms' four directions and the pause.
enum KeyAction : uint8_t { OneUp, OneDown, OneLeft, OneRight, TwoUp, TwoDown, TwoLeft, TwoRight, PauseKey };
constexpr int KeyActions = 9;
// The setting's name ("one-up") and the PC key whose part the action is
// (Up, Down, Left, Right, W, S, A, D, P).
const char* ActionName(int action);
PcKey ActionKey(int action);

// The key an action is bound to. A bound key gives the game what the
// action's own PC key gives, with the modifiers and Caps Lock held; the
// key that had the action takes the bound key's old part (the two swap),
// so every character can still be typed.
struct BoundKey {
  enum Way : uint8_t {
    Own,      // not bound: the action's own key, as the layout types it
    ByName,   // the key that is named so in the player's layout
    ByPlace,  // the key in the place key has on the US layout (a scan code)
  };
  Way way = Own;
  PcKey key = PcKey::Other;  // ByPlace; ByName for a key that types no character
  uint32_t character = 0;    // ByName for a key that types: the character, a letter in lower case
  int line = 0;              // the settings file's line that bound it
};
extern BoundKey KeyBindings[KeyActions];

// How the action's key is written in the settings: "Up", "I", "@W", "é".
void BoundKeyText(int action, char (&text)[24]);

// The settings file the settings were read from, "" when none was.
extern char SettingsPath[4096];

// The volume's value: a whole number 0 to 100, nothing else.
bool ReadVolume(const char* text, int& volume);

// The folder the player started the game in, while the game plays in
// another (a replay in its private one), as a descriptor; -1 otherwise.
// What the player makes meanwhile (a screenshot) goes there.
extern int StartingFolder;

// The window's place is kept for the next start as it closes (the
// default); a replay, which touches none of the player's files, keeps
// none.
extern bool WindowPlaceKept;

// Each back to its default, as before the command line was read: for a
// fresh machine in the tests.
void ResetPlayerSettings();
