#pragma once
// Painting a worm (and marking its cells on the Board), and its crash.
#include "engine/worms.h"

// Paints the worm whole: its vacated cell as empty board, its head for its
// heading, its body and its tail, each marked on the Board.
void DrawWorm(Worm& worm);
// After a step of the worm (a move, or a meal and its growth): leaves the
// picture and the Board as DrawWorm would, painting only the cells whose
// picture the step changed. That relies on the picture still showing the
// worm's last painting, as it does from one step of play to the next; for
// any worm but WormOne and WormTwo, or after a crash, it paints whole.
void DrawWormStep(Worm& worm);
// The crash picture over the head, a life less, the crash sound.
void CrashWorm(Worm& worm);
// No painting kept, as at program start.
void ResetWormDrawing();
