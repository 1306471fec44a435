#pragma once
// A file's bytes read or written whole, for the tests, the fuzz targets and
// the benchmarks (header-only, so the real benchmarks use it too).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

namespace support {

// "" when the file is missing or cannot be read. Plain reads into the
// string: the fuzz targets read their files after every input.
inline std::string ReadBytes(const std::string& path) {
  std::string content;
  int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) return content;
  char buffer[8192];
  for (;;) {
    ssize_t got = read(handle, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  close(handle);
  return content;
}

// Replaces the file's bytes, making it when it is missing.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The bytes written piece bytes at a time, the file made or emptied first
// (the page cache then holds it in pages of that size); false when a write
// failed.
inline bool WriteBytesInPieces(const std::string& path, const std::string& bytes, size_t piece) {
  int handle = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (handle < 0) return false;
  bool written = true;
  for (size_t at = 0; written && at < bytes.size(); at += piece) {
    const size_t count = bytes.size() - at < piece ? bytes.size() - at : piece;
    written = write(handle, bytes.data() + at, count) == static_cast<ssize_t>(count);
  }
  close(handle);
  return written;
}

}  // namespace support
