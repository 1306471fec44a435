#include "platform/replay/tape_state.h"

#include <cstdio>
#include <memory>

#include "base/shown_text.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/surface.h"

std::string TapePath;
Recording Taped;
RecordedFile ReplaySprites, ReplayLevels;
int RecordFolder = -1;
std::string RecordName;

namespace {

// As much of a file as a recording can hold at all: the text files whole
// up to there (a table may have a very long line), the data files,
// which are far smaller, whole; a larger one is taken by its first bytes.
constexpr int32_t GameFileLimit = static_cast<int32_t>(RecordingLimit);

}  // namespace

WholeFile RecordTarget() { return {RecordFolder, RecordName.c_str(), 0666, Existing::Replaced}; }

std::string Hex(uint64_t hash) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

void TapeCount::Checkpoint(uint64_t mark) {
  ++checkpoints;
  surfaceHash = FoldSurface(surfaceHash, Screen, ScreenBytes, mark);
}

RecordedFile GameFile(const char* name) {
  // Not cleared first: only what the file fills is touched.
  const std::unique_ptr<uint8_t[]> buffer(new uint8_t[GameFileLimit]);
  int32_t size = 0;
  RecordedFile file;
  file.present = LoadByteFile(name, buffer.get(), GameFileLimit, size);
  if (file.present) file.bytes.assign(reinterpret_cast<const char*>(buffer.get()), static_cast<size_t>(size));
  return file;
}

void TapeFails(int exitCode, const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "glimbos: %s: %s\n", Shown(TapePath.c_str()).text, Shown(text.c_str()).text);
  Halt(exitCode);
}
