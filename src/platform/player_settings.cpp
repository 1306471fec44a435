#include "platform/player_settings.h"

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

void ResetPlayerSettings() {
  StartFullScreen = true;
  FullScreenChosen = false;
  WholePixelScale = false;
  SpeakerVolume = FullVolume;
  SleepWhenAway = true;
  TrueSizeScreenshots = false;
  StartingFolder = -1;
  WindowPlaceKept = true;
}
