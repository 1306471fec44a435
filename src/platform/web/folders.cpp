#include "platform/devices.h"
#include "platform/folders.h"

// The page's files are the player's own already: they live in this
// browser's storage for this site.
void EnterPlayerFolder(const char*) {}

// The page keeps no settings file: its keys are the PC's own.
void ReadSettingsFile(bool) {}
