#pragma once
// The get-ready picture before every attempt at a level, one or two players.

// Shown until the space bar, then the screen under it is put back.
void GetReady();
// The pixels kept under the picture all 0, as at program start.
void ResetGetReady();
