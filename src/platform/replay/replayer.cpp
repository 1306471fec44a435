#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/shown_text.h"
#include "platform/files/files_private_folder.h"
#include "platform/files/files_whole.h"
#include "platform/halt.h"
#include "platform/player_settings.h"
#include "platform/replay/recording.h"
#include "platform/replay/tape.h"
#include "platform/replay/tape_state.h"

namespace {

enum class Call { ReadKey, KeyPressed, TimeOfDay };

TapeCount count;
size_t nextInput = 0;
TimeOfDay runTime = {0, 0, 0, 0};
int64_t runLeft = 0;                   // readings of the last clock entry still to come
size_t nextTone = 0, nextSurface = 0;  // places in the outputs
bool checking = false;                 // --check: a line on stdout when all is as recorded
int resultOut = -1;                    // where that line goes: the game's console says nothing
bool failed = false;                   // a difference was reported
bool stopped = false;                  // the player stopped the replay
bool lastWasYes = false, lastWasExtended = false;

// The private folder (held open while it stands) and the one the program
// started in.
std::string folder;
int held = -1;
// A handle to the starting folder, so that RemoveFolder can go back there without knowing its
// path.
int home = -1;

// One line on stderr, as every message of a replay.
void Report(const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "glimbos: %s: %s\n", Shown(TapePath.c_str()).text, Shown(text.c_str()).text);
}

// Sets failed before Halt, so that FinishReplay adds no second report about the end.
[[noreturn]] void Differs(const std::string& what, const std::string& expected, const std::string& came) {
  failed = true;
  Report(what + ": expected " + expected + ", came " + came);
  Halt(1);
}

std::string CallText(int64_t call) { return "call " + std::to_string(call); }

std::string TimeText(const TimeOfDay& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", t.hours, t.minutes, t.seconds, t.hundredths);
  return text;
}

std::string ToneText(uint16_t frequency) { return frequency == 0 ? "tone off" : "tone " + std::to_string(frequency); }

// Tones and surfaces share one list, so a cursor for one kind skips the other: with tone, surface,
// tone, looking for a tone from 1 gives 2. When none is left the result is outputs.size(), which
// has to be tested before indexing.
size_t NextOf(OutputKind kind, size_t from) {
  while (from < Taped.outputs.size() && Taped.outputs[from].kind != kind) ++from;
  return from;
}

// The recording ends here: the game went on past the point where the
// recorded one was stopped (its window closed, a signal).
void StopAtRecordedEnd() {
  // The last recorded checkpoint is the one FinishReplay makes with EndMark, so the game itself
  // makes one fewer: with 10 recorded, this halts once 9 are made and the calls and tones are used
  // up too.
  if (count.calls == Taped.calls && count.checkpoints == Taped.checkpoints - 1 && nextTone == Taped.outputs.size())
    Halt(Taped.exitCode);
}

// Looks only at the cursor, which relies on the entries being in order of their call numbers. A
// call without an entry is a KeyPressed answered no or a repeat of the last clock reading.
const RecordedInput* ListedAt(int64_t call) {
  if (nextInput < Taped.inputs.size() && Taped.inputs[nextInput].call == call) return &Taped.inputs[nextInput];
  return nullptr;
}

std::string Expected(const RecordedInput* input) {
  if (input == nullptr) return runLeft > 0 ? "KeyPressed or GetTimeOfDay" : "KeyPressed (no key waiting)";
  if (input->kind == InputKind::Key) return "ReadKey giving " + std::to_string(input->byte);
  if (input->kind == InputKind::Yes) return "KeyPressed (a key waiting)";
  // The readings a repeat owes come before the next clock entry's.
  if (runLeft > 0)
    return std::to_string(runLeft) + " more GetTimeOfDay giving " + TimeText(runTime) + " before " +
           TimeText(input->time);
  return "GetTimeOfDay giving " + TimeText(input->time);
}

const char* CallName(Call call) {
  return call == Call::ReadKey ? "ReadKey" : call == Call::KeyPressed ? "KeyPressed" : "GetTimeOfDay";
}

// The recording's entry for the game's next input call, checked against
// the kind of call it is; nullptr for an unlisted KeyPressed or clock
// reading.
const RecordedInput* Answer(Call call) {
  StopAtRecordedEnd();
  const int64_t number = ++count.calls;
  // With the recorded calls used up, this is reached only if the checkpoints or tones did not
  // match as well; otherwise StopAtRecordedEnd has already halted.
  if (number > Taped.calls) Differs(CallText(number), "the end of the game", CallName(call));
  const RecordedInput* input = ListedAt(number);
  // A KeyPressed answered no may fall inside a run of clock readings, but a new clock entry has to
  // wait until the run is used up. ReadKey has to be listed, so it never gets nullptr.
  const bool fits = input == nullptr ? call == Call::KeyPressed || (call == Call::TimeOfDay && runLeft > 0)
                                     : (input->kind == InputKind::Key && call == Call::ReadKey) ||
                                           (input->kind == InputKind::Yes && call == Call::KeyPressed) ||
                                           (input->kind == InputKind::Clock && call == Call::TimeOfDay && runLeft == 0);
  if (!fits) Differs(CallText(number), Expected(input), CallName(call));
  if (input != nullptr) ++nextInput;
  return input;
}

// Not every checkpoint has a surface entry. The hash carries on from one checkpoint to the next,
// so an entry also covers those before it: with entries at 4 and 9, a picture that differs at 6 is
// reported at 9.
void Checkpoint(uint64_t mark) {
  count.Checkpoint(mark);
  if (nextSurface >= Taped.outputs.size() || Taped.outputs[nextSurface].checkpoint != count.checkpoints) return;
  const RecordedOutput& surface = Taped.outputs[nextSurface];
  const std::string where = CallText(count.calls) + ", checkpoint " + std::to_string(count.checkpoints);
  if (surface.calls != count.calls)
    Differs(where, "checkpoint " + std::to_string(surface.checkpoint) + " after call " + std::to_string(surface.calls),
            "it here");
  if (surface.hash != count.surfaceHash)
    Differs(where, "surface " + Hex(surface.hash), "surface " + Hex(count.surfaceHash));
  nextSurface = NextOf(OutputKind::Surface, nextSurface + 1);
}

// A starting file, new in the private folder, which is the current one.
bool WriteFile(const char* name, const std::string& bytes) {
  return WriteWholeFile({AT_FDCWD, name, 0600, Existing::Kept}, bytes.data(), bytes.size()) == nullptr;
}

void RemoveFolder() {
  if (folder.empty()) return;
  if (home >= 0 && fchdir(home) != 0) return;
  RemovePrivateFolder(held, folder.c_str());
  held = -1;
  folder.clear();
  StartingFolder = -1;
  // Back in it, the folder the replay started in need be held no longer.
  if (home >= 0) close(home);
  home = -1;
}

// The first difference between a final file and the recording's, or "".
std::string FileDifference(const char* name, const RecordedFile& recorded) {
  const RecordedFile found = GameFile(name);
  if (found.present != recorded.present)
    return CallText(count.calls) + ", the end: expected " + name + (recorded.present ? "" : " missing") + ", came " +
           (found.present ? "one" : "none");
  if (found.bytes == recorded.bytes) return "";
  size_t at = 0;
  while (at < found.bytes.size() && at < recorded.bytes.size() && found.bytes[at] == recorded.bytes[at]) ++at;
  return CallText(count.calls) + ", the end: expected " + name + " of " + std::to_string(recorded.bytes.size()) +
         " bytes as recorded, came " + std::to_string(found.bytes.size()) + " bytes that differ from byte " +
         std::to_string(at + 1);
}

}  // namespace

void StartReplay(bool check) {
  checking = check;
  count = TapeCount();
  runLeft = 0;
  nextInput = 0;
  failed = stopped = lastWasYes = lastWasExtended = false;
  if (checking) {
    std::fflush(stdout);
    resultOut = dup(STDOUT_FILENO);
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (resultOut >= 0 && nothing >= 0) dup2(nothing, STDOUT_FILENO);
    if (nothing >= 0) close(nothing);
  }
  // What replays killed before left behind goes first.
  PrivateFolderPath made;
  home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (home < 0 || (held = MakePrivateFolder("glimbos-replay", made)) < 0)
    TapeFails(1, std::string("no folder to replay in: ") + std::strerror(errno));
  folder = made;
  StartingFolder = home;
  WindowPlaceKept = false;
  if (chdir(folder.c_str()) != 0 || !WriteFile("SPRITES.DAT", ReplaySprites.bytes) ||
      !WriteFile("LEVELS.DAT", ReplayLevels.bytes) ||
      (Taped.startSpeed.present && !WriteFile("SPEED.DAT", Taped.startSpeed.bytes)) ||
      (Taped.startTable.present && !WriteFile("TOP 10.DAT", Taped.startTable.bytes)))
    TapeFails(1, std::string("cannot fill the folder to replay in: ") + std::strerror(errno));
  nextTone = NextOf(OutputKind::Tone, 0);
  nextSurface = NextOf(OutputKind::Surface, 0);
}

int FinishReplay(int exitCode, bool asked) {
  // Asked to end from outside (a signal; in the window also its closing),
  // the game was cut short, which says nothing of the recording, and the
  // exit code says why it ended; in the window, an end before the
  // recorded one is the player's.
  if (asked || (!checking && count.calls < Taped.calls)) stopped = true;
  std::string difference;
  if (!failed && !stopped) {
    count.Checkpoint(EndMark);
    const std::string end = CallText(count.calls) + ", the end";
    if (count.calls != Taped.calls || exitCode != Taped.exitCode) {
      difference = end + ": expected the end after call " + std::to_string(Taped.calls) + " with exit code " +
                   std::to_string(Taped.exitCode) + ", came exit code " + std::to_string(exitCode);
    } else if (nextTone < Taped.outputs.size()) {
      difference = end + ": expected " + ToneText(Taped.outputs[nextTone].frequency) + ", came none";
    } else if (count.checkpoints != Taped.checkpoints) {
      difference = end + ": expected checkpoint " + std::to_string(Taped.checkpoints) + ", came checkpoint " +
                   std::to_string(count.checkpoints);
    } else if (nextSurface < Taped.outputs.size() && Taped.outputs[nextSurface].hash != count.surfaceHash) {
      difference = end + ": expected surface " + Hex(Taped.outputs[nextSurface].hash) + ", came surface " +
                   Hex(count.surfaceHash);
    } else {
      difference = FileDifference("SPEED.DAT", Taped.finalSpeed);
      if (difference.empty()) difference = FileDifference("TOP 10.DAT", Taped.finalTable);
    }
    if (!difference.empty()) Report(difference);
  }
  RemoveFolder();
  const bool same = !failed && !stopped && difference.empty();
  if (resultOut >= 0) {
    if (same)
      dprintf(resultOut, "%s: as recorded (%lld calls, %lld checkpoints)\n", TapePath.c_str(),
              static_cast<long long>(count.calls), static_cast<long long>(count.checkpoints));
    std::fflush(stdout);
    dup2(resultOut, STDOUT_FILENO);  // the console back for whatever follows
    close(resultOut);
    resultOut = -1;
  }
  if (stopped && !failed) return asked ? exitCode : 0;
  return same ? 0 : 1;
}

uint8_t ReplayReadKey() {
  // Checked before the wait's checkpoint is counted, and again in Answer after it: the recorded
  // game may have stopped before this read or while waiting for its key.
  StopAtRecordedEnd();
  Checkpoint(KeyWaitMark);
  const uint8_t byte = Answer(Call::ReadKey)->byte;
  // A 0 announces a second byte, which may itself be 0. The bytes 0, 72, 13 give true, false,
  // false; 0, 0 gives true, false.
  lastWasExtended = byte == 0 && !lastWasExtended;
  lastWasYes = false;
  return byte;
}

bool ReplayKeyPressed() {
  lastWasYes = Answer(Call::KeyPressed) != nullptr;
  return lastWasYes;
}

TimeOfDay ReplayTimeOfDay() {
  if (const RecordedInput* input = Answer(Call::TimeOfDay)) {
    runTime = input->time;
    // An entry with a count of 3 answers this call and leaves 2 repeats, which reach the other
    // branch without an entry of their own.
    runLeft = input->count - 1;
  } else {
    --runLeft;
  }
  return runTime;
}

void ReplayTone(uint16_t frequency) {
  // A tone after the recorded end halts here with the recorded exit code, before it can be
  // reported as one too many.
  StopAtRecordedEnd();
  if (nextTone >= Taped.outputs.size()) Differs(CallText(count.calls), "no more tones", ToneText(frequency));
  const RecordedOutput& tone = Taped.outputs[nextTone];
  if (tone.frequency != frequency || tone.calls != count.calls)
    Differs(CallText(count.calls), ToneText(tone.frequency) + " after call " + std::to_string(tone.calls),
            ToneText(frequency));
  // Moving past the last tone gives outputs.size(), which StopAtRecordedEnd takes as all tones
  // played.
  nextTone = NextOf(OutputKind::Tone, nextTone + 1);
}

bool ReplayGraphics() { return Taped.graphics; }

bool ReplayKeyAwaited() { return !lastWasYes && !lastWasExtended; }

void ReplayCheckpoint(int32_t delay) {
  StopAtRecordedEnd();
  Checkpoint(DelayMark(delay));
}

void StopReplay() {
  // Has to be set before Halt: FinishReplay then skips its comparisons and gives 0.
  stopped = true;
  Halt(0);
}
