#pragma once
// The text-file rules written out a second time, plainly, for the targets
// to hold the game's readers against: a line ends at its CR, an LF right
// after the CR belongs to the line end, a byte 26 ends the readable
// content, a line keeps its first 255 characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct TextModel {
  std::vector<std::string> lines;  // every line of the readable content
};

inline TextModel ModelOf(const std::string& bytes) {
  TextModel model;
  const std::string_view content = std::string_view(bytes).substr(0, bytes.find('\x1a'));
  size_t at = 0;
  while (at < content.size()) {
    size_t end = content.find('\r', at);
    if (end == std::string_view::npos) end = content.size();
    model.lines.emplace_back(content.substr(at, std::min<size_t>(end - at, 255)));
    at = end;
    if (at < content.size()) {
      ++at;  // the CR
      if (at < content.size() && content[at] == '\n') ++at;
    }
  }
  return model;
}

// Line n (from 1) as the reader gives it: "" past the last one.
inline const std::string& LineOf(const TextModel& model, size_t n) {
  static const std::string none;
  return n >= 1 && n <= model.lines.size() ? model.lines[n - 1] : none;
}

// Spaces, an optional sign, decimal digits and nothing else, within 32
// bits; anything else is 0.
inline int32_t NumberOf(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    if (value > (negative ? 2147483648LL : 2147483647LL)) return 0;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace support
