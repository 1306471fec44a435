// The scripted platform's folders: nothing is installed, so the data files
// come from the current folder only, and there is no player's folder.
#include "platform/devices.h"
#include "platform/folders.h"
#include "platform/halt.h"
#include "platform/posix/data_folders.h"

int OpenInstalledData(const char*) { return -1; }

void EnterPlayerFolder(const char*) { Halt(1); }

// The tests set the player's settings themselves.
void ReadSettingsFile(bool) {}
