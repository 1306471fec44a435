// Any bytes as a recording: read without a crash or a hang, and whatever
// reads is a recording that keeps its rules and writes back as a text
// that reads the same.
#include <cstdint>
#include <string>

#include "platform/replay/recording.h"
#include "support/work_folder.h"

using namespace support;

namespace {

void CheckRules(const Recording& r) {
  int64_t lastCall = 0, answered = 0, lastCalls = 0, lastCheckpoint = 0;
  for (const RecordedInput& input : r.inputs) {
    if (input.call <= lastCall) Fail("the inputs' calls do not rise");
    if (input.count < 1) Fail("an input answers no call");
    lastCall = input.call;
    answered += input.count;
  }
  if (r.calls < lastCall || r.calls < answered) Fail("more inputs than calls");
  for (const RecordedOutput& output : r.outputs) {
    if (output.calls < lastCalls || output.calls > r.calls) Fail("an output out of order");
    lastCalls = output.calls;
    if (output.kind != OutputKind::Surface) continue;
    if (output.checkpoint <= lastCheckpoint || output.checkpoint > r.checkpoints) Fail("a checkpoint out of order");
    lastCheckpoint = output.checkpoint;
  }
  if (r.exitCode < 0 || r.exitCode > 255) Fail("an exit code out of range");
  // A clock reading's repeats fall on unlisted calls before the next
  // clock reading, or before the end.
  for (size_t i = 0; i < r.inputs.size(); ++i) {
    if (r.inputs[i].kind != InputKind::Clock) continue;
    size_t next = i + 1;
    while (next < r.inputs.size() && r.inputs[next].kind != InputKind::Clock) ++next;
    const int64_t before = next < r.inputs.size() ? r.inputs[next].call : r.calls + 1;
    const int64_t unlisted = before - r.inputs[i].call - 1 - static_cast<int64_t>(next - i - 1);
    if (r.inputs[i].count - 1 > unlisted) Fail("a clock repeat with no room for its readings");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Recording recording;
  std::string problem;
  // Refusing the bytes is a normal end of the run, as long as the reason given is one non-empty
  // line.
  if (!ReadRecording(reinterpret_cast<const char*>(data), size, recording, problem)) {
    if (problem.empty() || problem.find('\n') != std::string::npos) Fail("no one-line problem: " + problem);
    return 0;
  }
  CheckRules(recording);
  const std::string text = WriteRecording(recording);
  Recording again;
  if (!ReadRecording(text.data(), text.size(), again, problem)) Fail("what was read writes as unreadable: " + problem);
  // Two written texts are compared here; the input bytes themselves need not match either.
  if (WriteRecording(again) != text) Fail("what was read does not write back the same");
  return 0;
}
