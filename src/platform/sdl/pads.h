#pragma once
// Game pads through SDL's game-controller layer, started once the
// window's first frame is up. Pads may be plugged in or out at any
// moment: the first one plugged in is player one, the second player two;
// a pad leaving frees its seat for the next one. Their presses go into
// the keyboard buffer by the rules of pad_seats.h. A pad SDL cannot map
// is left alone with one line on stderr naming it.
//
// Mappings: SDL's own list, the lines in
// $XDG_CONFIG_HOME/glimbos/gamecontrollerdb.txt (~/.config when that is
// not set) and, over both, SDL_GAMECONTROLLERCONFIG.
#include <SDL.h>

void StartPads();
// True once pads are started and a joystick of any kind is plugged in.
bool JoysticksPlugged();
// Acts on an event if it is a pad's.
void PadEvent(const SDL_Event& event);
