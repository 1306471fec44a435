/*
 * Writes the bytes to a ".part" file and renames it only after both the write and the close
 * succeeded; a failure after opening removes it.
 */
#include "output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "diagnostics.h"

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temporary = path + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    ReportError({path, 0}, std::string("cannot be written: ") + std::strerror(errno));
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose may change errno, so the reason for a failed fwrite is kept first.
  const int writeError = errno;
  // Buffered bytes may reach the disk only here, so closing can fail after a good write.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    ReportError({path, 0}, std::string("cannot be written: ") + std::strerror(written ? errno : writeError));
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    ReportError({path, 0}, std::string("cannot be replaced: ") + std::strerror(errno));
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
