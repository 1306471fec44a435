#pragma once
// The real back-end's events (see platform/devices.h): the window's keys
// into the key buffer, the platform's own keys (Alt+Enter, PrintScreen,
// Alt+F4), painting, and closing the window, which asks the program to
// end with exit code 0; a pending signal asks for 128 and its number.
// Without a window the keys come from standard input (posix/input_keys.h)
// and a delay only sleeps.
#include "platform/devices.h"
