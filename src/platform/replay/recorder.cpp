#include <unistd.h>

#include <cstdio>

#include "base/shown_text.h"
#include "base/version.h"
#include "platform/files/files_whole.h"
#include "platform/replay/recording.h"
#include "platform/replay/tape.h"
#include "platform/replay/tape_state.h"

namespace {

// A surface hash is written at every this many checkpoints, and at the end.
constexpr int64_t SurfaceEvery = 16;

TapeCount count;
int64_t lastClock = -1;  // the place of the last clock entry in the inputs
bool graphicsAsked = false;
// While the game waits in a delay: the running hash before its checkpoint.
bool inDelay = false;
uint64_t hashBeforeDelay = SurfaceHashStart;
// The last text RecordingSoFar made, held for the page to copy.
std::string soFar;
bool recording = false;  // a recording has started

uint64_t DataHashOf(const char* name) {
  const RecordedFile file = GameFile(name);
  return DataHash(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
}

// The surface hash as the count stands, into the outputs.
void WriteSurface(Recording& taped, const TapeCount& at) {
  RecordedOutput surface;
  surface.kind = OutputKind::Surface;
  surface.calls = at.calls;
  surface.checkpoint = at.checkpoints;
  surface.hash = at.surfaceHash;
  taped.outputs.push_back(surface);
}

void Checkpoint(uint64_t mark) {
  count.Checkpoint(mark);
  if (count.checkpoints % SurfaceEvery == 0) WriteSurface(Taped, count);
}

void Input(InputKind kind, uint8_t byte, TimeOfDay time) {
  RecordedInput input;
  input.call = ++count.calls;
  input.kind = kind;
  input.byte = byte;
  input.time = time;
  Taped.inputs.push_back(input);
}

bool SameTime(const TimeOfDay& a, const TimeOfDay& b) {
  return a.hours == b.hours && a.minutes == b.minutes && a.seconds == b.seconds && a.hundredths == b.hundredths;
}

}  // namespace

void StartRecording() {
  count = TapeCount();
  lastClock = -1;
  graphicsAsked = false;
  inDelay = false;
  soFar.clear();
  recording = true;
  Taped = Recording();
  Taped.version = GlimbosVersion;
  Taped.sprites = DataHashOf("SPRITES.DAT");
  Taped.levels = DataHashOf("LEVELS.DAT");
  Taped.startSpeed = GameFile(SpeedFileAsOpened);
  Taped.startTable = GameFile(TableFileAsOpened);
}

namespace {

// The recording ended here: the end checkpoint on the surface as it
// stands, the files as they are, the counts so far.
void EndTaped(Recording& taped, const TapeCount& so, int exitCode) {
  WriteSurface(taped, so);
  taped.finalSpeed = GameFile(SpeedFileAsOpened);
  taped.finalTable = GameFile(TableFileAsOpened);
  taped.calls = so.calls;
  taped.checkpoints = so.checkpoints;
  taped.exitCode = exitCode;
}

}  // namespace

const std::string& RecordingSoFar() {
  Recording taped = Taped;
  TapeCount so = count;
  if (inDelay) {
    // The end takes the place of the delay's checkpoint, where a replay
    // of this text stops, on the same surface.
    if (!taped.outputs.empty() && taped.outputs.back().kind == OutputKind::Surface &&
        taped.outputs.back().checkpoint == so.checkpoints)
      taped.outputs.pop_back();
    --so.checkpoints;
    so.surfaceHash = hashBeforeDelay;
  }
  so.Checkpoint(EndMark);
  // Ended as a closed window ends the game.
  EndTaped(taped, so, 0);
  soFar = WriteRecording(taped);
  return soFar;
}

extern "C" const char* GlimbosRecordingSoFar() { return recording ? RecordingSoFar().c_str() : ""; }
extern "C" size_t GlimbosRecordingSoFarSize() { return soFar.size(); }

int FinishRecording(int exitCode) {
  count.Checkpoint(EndMark);
  EndTaped(Taped, count, exitCode);
  const std::string text = WriteRecording(Taped);
  // One that no replay would read is not written: the player hears of it
  // now, not when the replay refuses it.
  const char* refusal = text.size() > RecordingLimit ? "it would be larger than any recording (16 MiB)"
                                                     : WriteWholeFile(RecordTarget(), text.data(), text.size());
  // The folder was held for this one write.
  close(RecordFolder);
  RecordFolder = -1;
  if (refusal == nullptr) return exitCode;
  std::fflush(stdout);
  std::fprintf(stderr, "glimbos: %s: the recording cannot be written: %s\n", Shown(TapePath.c_str()).text, refusal);
  return exitCode == 0 ? 1 : exitCode;
}

void RecordReadKey(uint8_t byte) {
  Checkpoint(KeyWaitMark);
  Input(InputKind::Key, byte, {0, 0, 0, 0});
}

void RecordKeyPressed(bool waiting) {
  if (!waiting) {
    ++count.calls;
    return;
  }
  Input(InputKind::Yes, 0, {0, 0, 0, 0});
}

void RecordTimeOfDay(TimeOfDay time) {
  // The same time again only raises the entry's count: one time read at calls 5, 6 and 9 is one
  // entry at call 5 with count 3.
  if (lastClock >= 0 && SameTime(Taped.inputs[lastClock].time, time)) {
    ++count.calls;
    ++Taped.inputs[lastClock].count;
    return;
  }
  lastClock = static_cast<int64_t>(Taped.inputs.size());
  Input(InputKind::Clock, 0, time);
}

void RecordTone(uint16_t frequency) {
  RecordedOutput tone;
  tone.calls = count.calls;
  tone.frequency = frequency;
  Taped.outputs.push_back(tone);
}

void RecordGraphics(bool opened) {
  if (graphicsAsked) return;
  graphicsAsked = true;
  Taped.graphics = opened;
}

void RecordCheckpoint(int32_t delay) {
  hashBeforeDelay = count.surfaceHash;
  Checkpoint(DelayMark(delay));
  inDelay = true;
}

void RecordDelayOver() { inDelay = false; }
