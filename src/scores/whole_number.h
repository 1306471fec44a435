#pragma once
// The reading rule of the game's text files for a number: spaces before it
// are skipped, then an optional + or - and decimal digits.
#include <cstdint>

#include "base/short_string.h"

// The number, or 0 when the text is empty, holds anything else (a trailing
// space too) or does not fit 32 bits.
int32_t WholeNumberValue(const ShortString& text);
