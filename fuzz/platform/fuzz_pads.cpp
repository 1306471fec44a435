// The pads' rules fed any mapping file and any run of pad events. The
// lines of the file handed to SDL are whole lines of it, in its order, at
// most MostLinesForAPad for a pad and one of each kind for no single pad.
// The keys the pads post, read as the game reads them (a name entry's
// rules while a name is typed), never take back a character of a name
// that holds none, as long as nothing but the pads typed it.
#include <fuzzer/FuzzedDataProvider.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/key_buffer.h"
#include "platform/pads/pad_seats.h"
#include "platform/sdl/pad_mappings.h"
#include "platform/steering.h"

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
  std::abort();
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (end > at) lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string GuidField(const std::string& line) { return line.substr(0, line.find(',')); }

bool General(const std::string& line) {
  const std::string field = GuidField(line);
  for (const char* name : {"default", "xinput", "hidapi"})
    if (strcasecmp(field.c_str(), name) == 0) return true;
  return false;
}

// Given lines, each ended by '\n', that are a run of the file's lines in
// its order.
void CheckGiven(const std::string& given, const std::vector<std::string>& file, const char* what) {
  if (!given.empty() && given.back() != '\n') Fail(std::string(what) + ": a line not ended");
  size_t next = 0;
  for (const std::string& line : LinesOf(given)) {
    if (line.find(',') == std::string::npos) Fail(std::string(what) + ": a line without a GUID field");
    while (next < file.size() && file[next] != line) ++next;
    if (next == file.size()) Fail(std::string(what) + ": a line not in the file, or out of its order: " + line);
    ++next;
  }
}

void CheckMappings(const std::string& text, const uint8_t (&guid)[16]) {
  const std::vector<std::string> file = LinesOf(text);
  const std::string forPad = MappingLinesFor(text.data(), text.size(), guid);
  CheckGiven(forPad, file, "a pad's lines");
  if (LinesOf(forPad).size() > MostLinesForAPad) Fail("more lines for a pad than it takes");
  for (const std::string& line : LinesOf(forPad))
    if (General(line)) Fail("a line for no single pad given for one");
  const std::string general = GeneralMappingLines(text.data(), text.size());
  CheckGiven(general, file, "the lines for no single pad");
  std::vector<std::string> kinds;
  for (const std::string& line : LinesOf(general)) {
    if (!General(line)) Fail("a pad's line among those for no single pad");
    for (const std::string& kind : kinds)
      if (strcasecmp(kind.c_str(), GuidField(line).c_str()) == 0) Fail("two lines of one kind for no single pad");
    kinds.push_back(GuidField(line));
  }
}

// The name as the name entry makes it of the keys, while a name is typed.
struct Name {
  std::string text;
  bool padsAlone = true;  // nothing but the pads typed it
};

// Every key waiting, read at once as the game reads them.
void ReadKeys(Name& name) {
  while (BufferedBytes() > 0) {
    const uint8_t key = TakeBufferedByte();
    if (key == 0) {
      TakeBufferedByte();
      continue;
    }
    if (CurrentSteering() != Steering::Name) continue;
    if (key == 8) {
      if (name.text.empty() && name.padsAlone) Fail("a pad took back a character of an empty name");
      if (!name.text.empty()) name.text.pop_back();
    } else if (key == 13) {
      SteeringNow(Steering::Menus);  // the name is stored
    } else if (key != 26 && name.text.size() < 8) {
      name.text += static_cast<char>(key);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  ResetPads();
  ResetKeyBuffer();
  ResetSteering();

  uint8_t guid[16];
  for (uint8_t& byte : guid) byte = input.ConsumeIntegral<uint8_t>();
  const std::string text = input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, 2048));
  CheckMappings(text, guid);

  Name name;
  while (input.remaining_bytes() > 0) {
    const uint32_t postedBefore = KeysPosted();
    const int seat = input.ConsumeIntegralInRange<int>(-1, PadSeats);
    switch (input.ConsumeIntegralInRange<int>(0, 6)) {
      case 0: PadPlugged(input.ConsumeIntegralInRange<int32_t>(0, 3)); break;
      case 1: PadUnplugged(input.ConsumeIntegralInRange<int32_t>(0, 3)); break;
      case 2: PadButtonDown(seat, static_cast<PadButton>(input.ConsumeIntegralInRange<int>(0, 16))); break;
      case 3: {
        const auto axis = static_cast<PadAxis>(input.ConsumeIntegralInRange<int>(0, 5));
        PadAxisMoved(seat, axis, input.ConsumeIntegral<int16_t>());
        break;
      }
      case 4: {
        const uint32_t held = input.ConsumeIntegral<uint32_t>();
        const int16_t x = input.ConsumeIntegral<int16_t>(), y = input.ConsumeIntegral<int16_t>();
        const int16_t left = input.ConsumeIntegral<int16_t>(), right = input.ConsumeIntegral<int16_t>();
        PadRead(seat, held, x, y, left, right);
        break;
      }
      case 5: {
        const auto steering = static_cast<Steering>(input.ConsumeIntegralInRange<int>(0, 3));
        SteeringNow(steering);
        if (steering == Steering::Name) name = Name{};
        break;
      }
      default:
        PostCharacter(input.ConsumeIntegral<uint8_t>());  // the keyboard
        name.padsAlone = false;
        break;
    }
    // Keys the buffer had no room for leave the pads out of step.
    if (static_cast<int>(KeysPosted() - postedBefore) > 15) name.padsAlone = false;
    ReadKeys(name);
  }
  return 0;
}
