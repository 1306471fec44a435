/*
 * Defines the one surface, every pixel palette index 0 at start.
 */
#include "platform/surface.h"

uint8_t Screen[ScreenBytes];
