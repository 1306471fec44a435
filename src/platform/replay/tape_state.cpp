#include "platform/replay/tape_state.h"

#include <cstdio>
#include <vector>

#include "base/shown_text.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/surface.h"

std::string TapePath;
Recording Taped;
int RecordFolder = -1;
std::string RecordName;

namespace {

// The data files the game reads are far smaller; a larger one is hashed
// by its first bytes.
constexpr int32_t GameFileLimit = 1 << 20;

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
  std::vector<uint8_t> buffer(GameFileLimit);
  int32_t size = 0;
  RecordedFile file;
  file.present = LoadByteFile(name, buffer.data(), GameFileLimit, size);
  if (file.present) file.bytes.assign(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(size));
  return file;
}

void TapeFails(int exitCode, const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "glimbos: %s: %s\n", Shown(TapePath.c_str()).text, Shown(text.c_str()).text);
  Halt(exitCode);
}
