#pragma once
// The speaker's audio device. It opens with the graphics mode (once the
// window's first frame is up: looking through the sound servers takes a
// while) and plays silence until the first tone, so that tone starts on a
// stream already running and sounds as long as every later one; a program
// that sounds a tone before that, or without the graphics mode, opens it
// then.

// Opens the device, silent; nothing when it is open or cannot be opened.
void OpenSpeaker();

// Stops the tone and closes the device; safe when it was never opened.
void CloseSpeaker();
