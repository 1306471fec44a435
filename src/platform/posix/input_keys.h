#pragma once
// Keys from standard input, for a program without a window: a byte each,
// 0 and the next byte as an extended key. At the end of the input every
// read gives Esc, so nothing waits for ever.

// When the key buffer is empty, waits up to the timeout for a byte on
// standard input and posts it (with the next byte after a 0). Returns at
// once when a signal arrives.
void WaitForInputKey(int milliseconds);
