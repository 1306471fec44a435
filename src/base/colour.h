#pragma once
#include <cstdint>

// An index into the graphics mode's default 256-colour palette.
using Colour = uint8_t;
