/*
 * Gives three of the player's settings the values they start with.
 */
#include "platform/player_settings.h"

bool FullScreenChosen = false;
bool WholePixelScale = false;
int SpeakerVolume = 100;
