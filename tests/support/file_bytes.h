#pragma once
// A file's bytes read or written whole, for the tests, the fuzz targets and
// the benchmarks (header-only, so the real benchmarks use it too).
#include <fstream>
#include <sstream>
#include <string>

namespace support {

// "" when the file is missing or cannot be read.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Replaces the file's bytes, making it when it is missing.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace support
