#pragma once
// Painting a worm whole (and marking its cells on the Board), and its crash.
#include "engine/worms.h"

void DrawWorm(Worm& worm);
void CrashWorm(Worm& worm);
