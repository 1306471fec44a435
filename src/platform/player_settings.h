#pragma once
// What the player asked of the picture, the sound and the pauses on the
// command line, set before the picture first opens. Every back-end reads
// those that concern it.

// How the picture shows when mode 0x13 opens it: on the whole desktop (the
// default) or in a window. Read at each opening by a back-end that has
// the choice.
extern bool StartFullScreen;
// The command line chose the picture's shape (StartFullScreen); without
// that choice the shape the picture was last closed in counts.
extern bool FullScreenChosen;
// Every surface pixel shown as the same whole number of screen pixels
// across and down, 4:3 as closely as whole numbers allow, the rest of the
// window black. Off (the default): the largest 4:3 picture that fits,
// crisp, its pixels' blocks a screen pixel apart in size at most.
extern bool WholePixelScale;
// The speaker's loudness in percent: 100 (the default) full, 0 silent.
extern int SpeakerVolume;
// The imagined PC stands still while its picture is away (the default):
// no step, no time passing for the game, the speaker silent. Off: it runs on.
extern bool SleepWhenAway;

// Screenshots as the surface itself, 320 x 200 with its pixels' 5 : 6
// shape noted; off (the default): 1600 x 1200, each pixel 5 x 6, which
// every viewer shows 4:3 and crisp.
extern bool TrueSizeScreenshots;

// The folder the player started the game in, while the game plays in
// another (a replay in its private one), as a descriptor; -1 otherwise.
// What the player makes meanwhile (a screenshot) goes there.
extern int StartingFolder;

// The window's place is kept for the next start as it closes (the
// default); a replay, which touches none of the player's files, keeps
// none.
extern bool WindowPlaceKept;

// Each back to its default, as before the command line was read: for a
// fresh machine in the tests.
void ResetPlayerSettings();
