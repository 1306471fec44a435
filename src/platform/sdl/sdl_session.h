#pragma once
// SDL for the window and the speaker: started per subsystem on first use,
// quit as a whole on the way out once both are given back.
#include <cstdint>

// Starts the SDL subsystems (SDL_INIT_VIDEO, SDL_INIT_AUDIO). False when
// they cannot be started.
bool StartSdl(uint32_t subsystems);
void StopSdl(uint32_t subsystems);

// Quits SDL; nothing when it was never started.
void QuitSdl();
