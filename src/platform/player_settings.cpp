#include "platform/player_settings.h"

bool FullScreenChosen = false;
bool WholePixelScale = false;
int SpeakerVolume = 100;
bool SleepWhenAway = true;
