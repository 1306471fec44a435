#pragma once
// A table's lines as the files service reads them, and as they are
// written in a test's own text, for tests that hold the one against the
// other.
#include <string>
#include <vector>

#include "platform/files.h"

namespace lines {

// The lines a reader finds, up to the first empty one; none when the file
// cannot be opened.
inline std::vector<std::string> Read(const char* name) {
  TextFile file;
  std::vector<std::string> lines;
  if (!OpenTextRead(file, name)) return lines;
  for (ShortString line = ReadTextLine(file); !line.Empty(); line = ReadTextLine(file)) lines.emplace_back(line.CStr());
  CloseText(file);
  return lines;
}

// The lines of a text whose every line ends with CR LF.
inline std::vector<std::string> Of(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

}  // namespace lines
