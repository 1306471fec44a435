#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

#include "base/version.h"
#include "platform/files.h"
#include "platform/files/files_whole.h"
#include "platform/replay/recording.h"
#include "platform/replay/tape.h"
#include "platform/replay/tape_state.h"

Tape TapeMode = Tape::Off;

namespace {

// The whole recording, read without waiting on a FIFO or a device.
std::string ReadWhole(const char* path) {
  // O_NONBLOCK keeps the open itself from waiting for a FIFO's writer; the kind of file is then
  // checked on the open handle.
  const int handle = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) TapeFails(2, std::strerror(errno));
  struct stat info;
  if (fstat(handle, &info) != 0) TapeFails(2, std::strerror(errno));
  if (S_ISDIR(info.st_mode)) TapeFails(2, "a folder, not a recording");
  if (!S_ISREG(info.st_mode)) TapeFails(2, "not a regular file, so no recording");
  // Checked before the string is made, so the file's size cannot ask for more memory than
  // RecordingLimit.
  if (info.st_size > static_cast<off_t>(RecordingLimit)) TapeFails(2, "the file is larger than any recording");
  std::string text(static_cast<size_t>(info.st_size), '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t part = read(handle, &text[got], text.size() - got);
    if (part < 0 && errno == EINTR) continue;
    if (part < 0) TapeFails(2, std::strerror(errno));
    if (part == 0) break;  // it shrank while being read
    got += static_cast<size_t>(part);
  }
  close(handle);
  // Drops the zero bytes at the end that were never filled when the file shrank.
  text.resize(got);
  return text;
}

}  // namespace

void ChooseRecording(const char* path) {
  TapePath = path;
  // The folder is held from now on, so a long game is not lost at its end
  // and the player's own folder (--user-folder) does not move it.
  const size_t slash = TapePath.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : TapePath.substr(0, slash);
  RecordName = slash == std::string::npos ? TapePath : TapePath.substr(slash + 1);
  if (RecordName.empty() || RecordName == "." || RecordName == "..") TapeFails(1, "a folder, not a file to record to");
  if (RecordName.size() > 255) TapeFails(1, "the name is too long");
  RecordFolder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (RecordFolder < 0) TapeFails(1, std::string("cannot record there: ") + std::strerror(errno));
  struct stat info;
  if (fstatat(RecordFolder, RecordName.c_str(), &info, 0) == 0 && S_ISDIR(info.st_mode))
    TapeFails(1, "a folder, not a file to record to");
  // Whatever the writer would refuse at the end is refused now, before a
  // whole game is played for nothing.
  if (const char* refusal = WholeFileRefusal(RecordTarget()))
    TapeFails(1, std::string("cannot be written: ") + refusal);
  TapeMode = Tape::Record;
}

void ChooseReplay(const char* path, bool check) {
  TapePath = path;
  const std::string text = ReadWhole(path);
  std::string problem;
  if (!ReadRecording(text.data(), text.size(), Taped, problem)) TapeFails(2, problem);
  if (!PlaysRecordingsOf(Taped.version))
    TapeFails(2, "recorded by GLIMBOS " + Taped.version + "; this is GLIMBOS " + GlimbosVersion);
  // The data files checked are the ones the replay plays with, wherever the
  // game goes next (--user-folder).
  for (auto [name, recorded, kept] :
       {std::tuple<const char*, uint64_t, RecordedFile*>{"SPRITES.DAT", Taped.sprites, &ReplaySprites},
        {"LEVELS.DAT", Taped.levels, &ReplayLevels}}) {
    const RecordedFile& file = *kept = GameFile(name);
    if (!file.present) TapeFails(2, std::string("recorded with a ") + name + ", and this game finds none");
    const uint64_t found = DataHash(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
    if (found != recorded)
      TapeFails(2, std::string("recorded with another ") + name + " (" + Hex(recorded) + ", this game's is " +
                       Hex(found) + ")");
  }
  TapeMode = check ? Tape::Check : Tape::Replay;
}

namespace {
// Set by StartTape; until then FinishTape hands the exit code back unchanged, as neither side has
// anything to finish.
bool started = false;
}

void StartTape() {
  started = true;
  if (TapeMode == Tape::Record) StartRecording();
  if (TapeMode == Tape::Replay || TapeMode == Tape::Check) StartReplay(TapeMode == Tape::Check);
}

int FinishTape(int exitCode, bool asked) {
  const Tape mode = TapeMode;
  TapeMode = Tape::Off;  // once: whatever happens on the way out
  if (!started) return exitCode;
  if (mode == Tape::Record) return FinishRecording(exitCode);
  if (mode == Tape::Replay || mode == Tape::Check) return FinishReplay(exitCode, asked);
  return exitCode;
}
