#pragma once
// Texts cut into their lines, and lines made into a text file the way the
// game writes its table: what tests of the console, the tables and the
// data sources read and write.
#include <string>
#include <vector>

namespace support {

// The lines of a text, each without its line feed; a last line without
// one is a line too.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The lines, each ended by CR LF, as in TOP 10.DAT.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace support
