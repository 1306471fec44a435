/*
 * Holds the player's settings as plain globals, with the table that gives each key action its name
 * and its own key. ResetPlayerSettings puts back the values the globals start with, so a new
 * setting needs its default both in its definition and there.
 */
#include "platform/player_settings.h"

#include <cstring>

namespace {

constexpr int FullVolume = 100;

}  // namespace

bool StartFullScreen = true;
bool FullScreenChosen = false;
bool WholePixelScale = false;
int SpeakerVolume = FullVolume;
bool SleepWhenAway = true;
bool TrueSizeScreenshots = false;
int StartingFolder = -1;
bool WindowPlaceKept = true;
DrawingPath ChosenRenderer = DrawingPath::Automatic;
BoundKey KeyBindings[KeyActions];
char SettingsPath[4096] = "";

namespace {

struct Action {
  const char* name;
  PcKey key;
};
// An action's number is its place here. A row left out would still compile, giving a null name and
// Escape, the key numbered 0.
constexpr Action Actions[KeyActions] = {
    {"one-up", PcKey::Up},   {"one-down", PcKey::Down}, {"one-left", PcKey::Left},
    {"one-right", PcKey::Right}, {"two-up", PcKey::W},  {"two-down", PcKey::S},
    {"two-left", PcKey::A},  {"two-right", PcKey::D},   {"pause", PcKey::P},
};

}  // namespace

// The number must be from 0 to KeyActions - 1; neither lookup checks it.
const char* ActionName(int action) { return Actions[action].name; }
PcKey ActionKey(int action) { return Actions[action].key; }

void ResetPlayerSettings() {
  StartFullScreen = true;
  FullScreenChosen = false;
  WholePixelScale = false;
  SpeakerVolume = FullVolume;
  SleepWhenAway = true;
  TrueSizeScreenshots = false;
  StartingFolder = -1;
  WindowPlaceKept = true;
  ChosenRenderer = DrawingPath::Automatic;
  // Whole, padding too, so a fresh machine is the same bytes as at start.
  std::memset(static_cast<void*>(KeyBindings), 0, sizeof KeyBindings);
  for (BoundKey& bound : KeyBindings) bound = BoundKey();
  std::memset(SettingsPath, 0, sizeof SettingsPath);
}
