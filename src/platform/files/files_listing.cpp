#include "platform/files/files_listing.h"

#include <dirent.h>

#include <cstring>

namespace {

// As large as the C library's own listing buffer, so a large folder takes
// no more reads than it did through opendir.
alignas(struct dirent64) char listed[32768];

}  // namespace

const char* FolderEntries::Next() {
  if (at_ == filled_) {
    const auto got = getdents64(folder_, reinterpret_cast<struct dirent64*>(listed), sizeof listed);
    if (got <= 0) return nullptr;
    filled_ = static_cast<int>(got);
    at_ = 0;
  }
  const auto* entry = reinterpret_cast<const struct dirent64*>(listed + at_);
  at_ += entry->d_reclen;
  return entry->d_name;
}

void ClearListingBuffer() { std::memset(listed, 0, sizeof listed); }
