/*
 * Holds the back-end's one state object and its reset.
 */
#include "platform/sdl/sdl_state.h"

SdlState Sdl;

// Assigned in place, so references other files bind into Sdl stay valid.
void ResetSdl() { Sdl = SdlState(); }
