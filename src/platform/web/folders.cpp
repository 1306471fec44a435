#include "platform/folders.h"

// The page's files are the player's own already: they live in this
// browser's storage for this site.
void EnterPlayerFolder(const char*) {}
