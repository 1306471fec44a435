#pragma once
// What the recorder and the replay share: the chosen file and the game's
// starting state as a recording holds it.
#include <cstdint>
#include <string>

#include "platform/files/files_whole.h"
#include "platform/replay/recording.h"

// The file as given on the command line, for messages.
extern std::string TapePath;
// Where a recording is written: the folder, held open, and the name in it.
extern int RecordFolder;
extern std::string RecordName;
// That file as the whole-file writer takes it: exactly that name, any file
// there replaced.
WholeFile RecordTarget();
// The recording played back, or the one being made.
extern Recording Taped;
// A replay's SPRITES.DAT and LEVELS.DAT, as the choice of it found and
// checked them.
extern RecordedFile ReplaySprites, ReplayLevels;

// Input calls and checkpoints so far, and the running surface hash: kept
// the same way by the recorder and the replay, so that they agree.
struct TapeCount {
  int64_t calls = 0;
  int64_t checkpoints = 0;
  uint64_t surfaceHash = SurfaceHashStart;
  // The next checkpoint: the surface as it stands, with its mark.
  void Checkpoint(uint64_t mark);
};
// The mark of a delay's checkpoint.
inline uint64_t DelayMark(int32_t delay) { return delay > 0 ? static_cast<uint64_t>(delay) : 0; }

// A hash as the recording writes it: 16 hexadecimal digits.
std::string Hex(uint64_t hash);

// The bytes of a file the game would read under that name (files.h's
// LoadByteFile: the current folder, then the installed copies).
RecordedFile GameFile(const char* name);
// The two text files, named as the game opens them: where a folder holds
// the same name in other letters too, it is the file the game reads.
constexpr const char* SpeedFileAsOpened = "speed.dat";
constexpr const char* TableFileAsOpened = "top 10.dat";

// "glimbos: FILE: " and the text on stderr, then Halt with the code.
[[noreturn]] void TapeFails(int exitCode, const std::string& text);

// The two sides of StartTape and FinishTape.
void StartRecording();
int FinishRecording(int exitCode);
void StartReplay(bool check);
int FinishReplay(int exitCode, bool asked);
