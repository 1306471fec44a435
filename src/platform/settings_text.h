#pragma once
// The player's settings file as text, the same for every back-end that
// keeps one: lines of "name = value", a "#" starting a comment (at the
// start of a line, or after a space), blank lines, and nothing else. The
// names are the long options' own (volume, integer-scale, sleep for
// --no-sleep) and the key bindings' (one-up ... two-right, pause).
#include <cstddef>

// Room for the reason a line cannot be used.
using SettingReason = char[240];

// Takes one line (without its line end) into the player's settings
// (player_settings.h). True when it was used, or is blank or a comment;
// false with the reason otherwise, the settings unchanged. A later line
// of the same setting wins, except that no key is bound to two actions.
bool TakeSettingsLine(const char* text, size_t length, int lineNumber, SettingReason& why);

// The file written when there is none: every setting commented out at
// its default, with what it does.
extern const char DefaultSettings[];
