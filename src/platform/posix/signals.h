#pragma once
// SIGINT, SIGTERM and SIGHUP end the program cleanly: the handler only
// notes the signal; the front acts on it after every wait (the real
// back-end reports it as a request to end), the console before it writes.
// A second signal finds the program on its way out for the first and
// changes nothing; a third ends the program from the handler at once
// (unfinished files discarded, terminal colours reset, 128 + the first).

// Installs the handler, first thing in main, so that no signal is lost to
// the default action; a signal ignored when the program started stays
// ignored.
void WatchSignals();
// Ends the program through Halt with 128 + the signal when one arrived.
void PollSignals();
// The signal that arrived and is still to be acted on, or 0.
int PendingSignal();
