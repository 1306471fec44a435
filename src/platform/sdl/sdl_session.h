#pragma once
// SDL for the window and the speaker: started per subsystem on first use,
// ended as a whole on the way out.
#include <cstdint>

// Starts the SDL subsystems (SDL_INIT_VIDEO, SDL_INIT_AUDIO). False when
// they cannot be started.
bool StartSdl(uint32_t subsystems);
void StopSdl(uint32_t subsystems);

// Stops the tone, closes the audio device and the window, and quits SDL.
// Safe at any time, also when SDL was never started; runs at exit.
void CloseSdl();
