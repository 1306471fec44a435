#pragma once
// Recording a game and playing one back, seen from the front's gate
// (front/gate.cpp), the one place every input call, tone, wait and video
// mode of the game passes: it asks TapeMode what to do with each and
// calls the recorder's or the replay's side here.
//
// Recording: the front answers the game from the back-end as usual and
// tells the recorder each answer; at the end the recording is written
// whole under the name given (files/files_whole.h), so a killed game
// leaves no torn one.
// Playing back (--replay, --check): the answers come from the recording,
// in a private folder holding the recording's starting files, so the
// player's own files are never touched; every output is held against the
// recording, and the first that differs ends the program with exit code 1
// and one line naming the call.
#include <cstdint>
#include <string>

#include "platform/time_of_day.h"

enum class Tape : uint8_t {
  Off,     // a game as usual
  Record,  // --record FILE
  Replay,  // --replay FILE: in the window, at the recorded pace
  Check,   // --check FILE: no window, no sound, no waiting
};
extern Tape TapeMode;

// From the command line, before anything else happens. Record makes sure
// the file's folder is there (exit 1 with one line otherwise); Replay and
// Check read the recording now and end the program with exit code 2 and
// one line when it is no recording this game can play: unreadable, not a
// regular file, too large, another format or version, or made with other
// SPRITES.DAT or LEVELS.DAT than this game finds.
void ChooseRecording(const char* path);
void ChooseReplay(const char* path, bool check);

// Once, before the game's first call: a recorder notes the starting files;
// a replay moves into its private folder with the recording's files.
void StartTape();

// Recording: what the back-end answered or the game did.
void RecordReadKey(uint8_t byte);
void RecordKeyPressed(bool waiting);
void RecordTimeOfDay(TimeOfDay time);
void RecordTone(uint16_t frequency);  // 0: off
void RecordGraphics(bool opened);     // the first ask for the graphics mode
// A delay of that many milliseconds, before it waits. (A key read is a
// checkpoint of its own.)
void RecordCheckpoint(int32_t delay);
// That delay's wait is over.
void RecordDelayOver();
// The game recorded so far, as a text that --check passes: as if it ended
// now with exit code 0, as a closed window ends it. Only while the game
// waits in a delay or for a key (the page's script calls it then, through
// GlimbosRecordingSoFar); the text lasts until the next call.
const std::string& RecordingSoFar();

// Playing back: the recording's answers, and the game's outputs checked.
uint8_t ReplayReadKey();
bool ReplayKeyPressed();
TimeOfDay ReplayTimeOfDay();
void ReplayTone(uint16_t frequency);
bool ReplayGraphics();  // whether the graphics mode opened
void ReplayCheckpoint(int32_t delay);
// Whether the recorded player had to be waited for at the next key read
// (no KeyPressed said yes before it, and it is no extended key's second
// byte).
bool ReplayKeyAwaited();

// Esc or a closed window during --replay: the program ends with 0, unchecked.
[[noreturn]] void StopReplay();

// On the way out (platform/way_out.h), once the tone and the picture are
// given back: a recorder writes the recording; a replay checks the end,
// reports, leaves and removes its folder. asked: the program was asked to
// end from outside (a signal, the window closed), so a replay was cut
// short and checks nothing. Gives the exit code to end with.
int FinishTape(int exitCode, bool asked = false);
