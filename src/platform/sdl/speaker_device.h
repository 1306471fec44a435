#pragma once
// The speaker's audio device, opened on the first tone.

// Stops the tone and closes the device; safe when it was never opened.
void CloseSpeaker();
