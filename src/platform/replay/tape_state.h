#pragma once
// What the recorder and the replay share: the chosen file and the game's
// starting state as a recording holds it.
#include <string>

#include "platform/replay/recording.h"

// The file as given on the command line, for messages.
extern std::string TapePath;
// Where a recording is written: the folder, held open, and the name in it.
extern int RecordFolder;
extern std::string RecordName;
// The recording played back, or the one being made.
extern Recording Taped;

// The bytes of a file the game would read under that name (files.h's
// LoadByteFile: the current folder, then the installed copies).
RecordedFile GameFile(const char* name);

// "glimbos: FILE: " and the text on stderr, then Halt with the code.
[[noreturn]] void TapeFails(int exitCode, const std::string& text);

// The two sides of StartTape and FinishTape.
void StartRecording();
int FinishRecording(int exitCode);
void StartReplay();
int FinishReplay(int exitCode);
