#pragma once
// The get-ready picture before every attempt at a level, one or two players.

// Shown until the space bar, then the screen under it is put back.
void GetReady();
