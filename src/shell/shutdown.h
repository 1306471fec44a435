#pragma once
// Leaving the game: back to the text console, the credits, exit code 0.

// The credits roll, eleven lines from the cursor on.
void PrintCredits();

[[noreturn]] void ShutDown();
