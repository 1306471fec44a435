#pragma once
// A recorded game as data, and its text form (docs/recording.md).
//
// Every call the game makes for an input (ReadKey, KeyPressed,
// GetTimeOfDay) takes the next call number, from 1. The recording holds
// what those calls answered, so a replay that answers the same gives the
// same game, and what the game produced, so a replay can be checked.
// Reading never trusts the text: whatever the bytes, ReadRecording gives
// a recording that keeps every rule below or one line saying why not.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/time_of_day.h"

constexpr int RecordingFormat = 1;
// Larger texts are refused before they are read.
constexpr size_t RecordingLimit = 16u << 20;

// The bytes a text file held, or that it was not there.
struct RecordedFile {
  bool present = false;
  std::string bytes;
};

// One input answer, at its call number. Unlisted calls are KeyPressed
// calls that answered no.
enum class InputKind : uint8_t {
  Key,    // ReadKey gave byte
  Yes,    // KeyPressed said a byte was waiting
  Clock,  // GetTimeOfDay read time, here and for the next count - 1
          // readings, wherever they fall
};
struct RecordedInput {
  int64_t call = 0;
  InputKind kind = InputKind::Key;
  uint8_t byte = 0;
  TimeOfDay time = {0, 0, 0, 0};
  int64_t count = 1;
};

// What the game produced, after calls input calls: the speaker set to
// frequency (0: off), or the running hash of the surface at checkpoint
// number checkpoint. Kept in the order they came.
enum class OutputKind : uint8_t { Tone, Surface };
struct RecordedOutput {
  OutputKind kind = OutputKind::Tone;
  int64_t calls = 0;
  uint16_t frequency = 0;
  int64_t checkpoint = 0;
  uint64_t hash = 0;
};

struct Recording {
  std::string version;               // the game's, "1.18"
  uint64_t sprites = 0, levels = 0;  // DataHash of SPRITES.DAT and LEVELS.DAT
  bool graphics = true;              // the graphics mode opened
  RecordedFile startSpeed, startTable;
  std::vector<RecordedInput> inputs;  // in call order
  std::vector<RecordedOutput> outputs;
  RecordedFile finalSpeed, finalTable;
  int64_t calls = 0;        // input calls the game made in all
  int64_t checkpoints = 0;  // checkpoints it passed in all
  int exitCode = 0;
};

// Whether this game plays a recording of format RecordingFormat that
// that version made: its own, and every earlier release's.
bool PlaysRecordingsOf(const std::string& version);

// 64-bit FNV-1a of a data file's bytes.
uint64_t DataHash(const uint8_t* bytes, size_t size);

// The running surface hash: starts at SurfaceHashStart; each checkpoint
// folds in the surface, 8 bytes at a time, and then the checkpoint's mark
// (a delay's milliseconds, KeyWaitMark for a key read, EndMark for the
// end of the game).
constexpr uint64_t SurfaceHashStart = 14695981039346656037ull;
constexpr uint64_t KeyWaitMark = 0xFFFFFFFFull;
constexpr uint64_t EndMark = 0xFFFFFFFEull;
uint64_t FoldSurface(uint64_t hash, const uint8_t* surface, size_t size, uint64_t mark);

// The text of a recording. It reads back as the same recording.
std::string WriteRecording(const Recording& recording);

// Reads the text. False with one line in problem (no line end) when it is
// no whole recording of this format; recording is then unspecified.
bool ReadRecording(const char* text, size_t size, Recording& recording, std::string& problem);
