#pragma once
// The speaker's audio device. It opens with the graphics mode (once the
// window's first frame is up: looking through the sound servers takes a
// while) and plays silence until the first tone, so that tone starts on a
// stream already running and sounds as long as every later one; a program
// that sounds a tone before that, or without the graphics mode, opens it
// then. It is given back on the way out (ReleaseSpeaker, devices.h).

// Opens the device, silent; nothing when it is open or cannot be opened.
void OpenSpeaker();
