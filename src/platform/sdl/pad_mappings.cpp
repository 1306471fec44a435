#include "platform/sdl/pad_mappings.h"

#include <strings.h>
#include <cstring>

namespace {

constexpr const char* GeneralNames[] = {"default", "xinput", "hidapi"};
constexpr int GeneralKinds = sizeof GeneralNames / sizeof GeneralNames[0];

struct Line {
  const char* start;
  size_t length;  // up to its '\n', which is not counted
};

// Each line of the text in turn, as SDL splits it: at '\n' only. SDL
// reads its text only up to a NUL byte, so a line holding one is none.
template <typename Visit>
void EachLine(const char* text, size_t size, Visit visit) {
  const char* end = text + size;
  for (const char* at = text; at < end;) {
    const void* found = std::memchr(at, '\n', static_cast<size_t>(end - at));
    const char* stop = found != nullptr ? static_cast<const char*>(found) : end;
    const size_t length = static_cast<size_t>(stop - at);
    if (length > 0 && std::memchr(at, '\0', length) == nullptr) visit(Line{at, length});
    at = stop + 1;
  }
}

// The GUID field, up to the first comma; false for a line without one,
// which SDL does not take.
bool GuidField(const Line& line, const char*& field, size_t& length) {
  const void* comma = std::memchr(line.start, ',', line.length);
  if (comma == nullptr) return false;
  field = line.start;
  length = static_cast<size_t>(static_cast<const char*>(comma) - line.start);
  return true;
}

int GeneralKind(const char* field, size_t length) {
  for (int kind = 0; kind < GeneralKinds; ++kind)
    if (length == std::strlen(GeneralNames[kind]) && strncasecmp(field, GeneralNames[kind], length) == 0) return kind;
  return -1;
}

uint8_t Nibble(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  return 0;  // as SDL reads a character that is no hex digit
}

// The GUID as SDL reads it from the text: pairs of hex digits, an odd
// last digit left out, at most 16 bytes, the rest zero.
void ReadGuid(const char* field, size_t length, uint8_t (&guid)[16]) {
  std::memset(guid, 0, sizeof guid);
  length &= ~size_t{1};
  for (size_t i = 0; i < length && i / 2 < sizeof guid; i += 2)
    guid[i / 2] = static_cast<uint8_t>(Nibble(field[i]) << 4 | Nibble(field[i + 1]));
}

bool SamePad(const uint8_t (&a)[16], const uint8_t (&b)[16]) {
  for (int i = 0; i < 16; ++i) {
    const bool checksumOrVersion = i == 2 || i == 3 || i == 12 || i == 13;
    if (!checksumOrVersion && a[i] != b[i]) return false;
  }
  return true;
}

std::string Joined(const Line* lines, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.append(lines[i].start, lines[i].length).push_back('\n');
  return text;
}

}  // namespace

std::string GeneralMappingLines(const char* text, size_t size) {
  Line last[GeneralKinds] = {};
  EachLine(text, size, [&](const Line& line) {
    const char* field;
    size_t length;
    if (!GuidField(line, field, length)) return;
    const int kind = GeneralKind(field, length);
    if (kind >= 0) last[kind] = line;
  });
  // In the file's order, as a pad's lines are.
  Line found[GeneralKinds];
  int count = 0;
  for (const Line& line : last) {
    if (line.start == nullptr) continue;
    int at = count++;
    for (; at > 0 && found[at - 1].start > line.start; --at) found[at] = found[at - 1];
    found[at] = line;
  }
  return Joined(found, count);
}

std::string MappingLinesFor(const char* text, size_t size, const uint8_t (&guid)[16]) {
  // The last ones found, round a ring.
  Line ring[MostLinesForAPad];
  int found = 0;
  EachLine(text, size, [&](const Line& line) {
    const char* field;
    size_t length;
    if (!GuidField(line, field, length) || GeneralKind(field, length) >= 0) return;
    uint8_t lineGuid[16];
    ReadGuid(field, length, lineGuid);
    if (SamePad(lineGuid, guid)) ring[found++ % MostLinesForAPad] = line;
  });
  Line inOrder[MostLinesForAPad];
  const int count = found < MostLinesForAPad ? found : MostLinesForAPad;
  for (int i = 0; i < count; ++i) inOrder[i] = ring[(found - count + i) % MostLinesForAPad];
  return Joined(inOrder, count);
}
