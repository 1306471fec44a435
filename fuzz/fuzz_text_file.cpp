// Any bytes as a text file: the line reader gives exactly the lines of
// the readable content, and writing those lines back and reading them
// again gives the same lines, with nothing left beside the file.
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "support/fresh_state.h"
#include "support/run.h"
#include "support/text_model.h"
#include "support/work_folder.h"

using namespace support;

namespace {

// The file is made under one spelling and opened under another: names
// are matched without regard to case.
const char* const StoredName = "Fuzz Text.DAT";
const char* const AskedName = "fuzz text.dat";

void ExpectLines(const TextModel& model, const char* what) {
  TextFile file;
  if (!OpenTextRead(file, AskedName)) Fail(std::string(what) + ": the file cannot be opened");
  // Two reads past the last line: both must give "".
  for (size_t n = 1; n <= model.lines.size() + 2; ++n) {
    ShortString line = ReadTextLine(file);
    std::string got(line.CStr(), static_cast<size_t>(line.Length()));
    if (got != LineOf(model, n)) Fail(std::string(what) + ": line " + std::to_string(n) + " differs");
  }
  CloseText(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterWorkFolder();
  FreshGame();
  RemoveFile(StoredName);
  const int descriptors = OpenDescriptors();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WriteFile(StoredName, bytes);

  const TextModel model = ModelOf(bytes);
  Outcome outcome = RunToEnd([&] {
    ExpectLines(model, "as given");
    TextFile file;
    if (!CreateText(file, AskedName)) Fail("the file cannot be replaced");
    for (const std::string& line : model.lines) {
      WriteText(file, ShortString(line.data(), static_cast<int>(line.size())));
      WriteTextLineEnd(file);
    }
    CloseText(file);
    ExpectLines(model, "written back");
  });
  if (outcome.halted || outcome.outOfKeys) Fail("the program stopped on a plain text file");

  std::string written;
  for (const std::string& line : model.lines) written += line + "\r\n";
  if (!FileHolds(StoredName, written)) Fail("the file written back holds other bytes");
  if (!FolderHolds({StoredName})) Fail("the folder holds more than the file:\n" + FolderListing());
  if (OpenDescriptors() != descriptors) Fail("a file was left open");
  EndInput();
  return 0;
}
