#pragma once
// The writers' lock as the rest of the files service sees it (files.h
// has what the game sees): which folder's lock this program holds.

// This program holds the lock of the folder open as handle.
bool HoldsFolderLock(int folder);
