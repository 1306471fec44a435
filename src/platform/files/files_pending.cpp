/*
 * Remembers one temporary file at a time, by folder handle and name, for DiscardUnfinishedWrites
 * to unlink; an empty name means nothing is pending.
 */
#include "platform/files/files_pending.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "platform/files.h"

namespace {

volatile int pendingFolder = -1;
char pendingTemporary[256] = {};

}  // namespace

void SetPendingTemporary(int folder, const char* name) {
  pendingTemporary[0] = '\0';
  pendingFolder = folder;
  size_t length = std::strlen(name);
  // A name of 256 bytes or more is not kept, so nothing is pending then.
  if (length < sizeof pendingTemporary) std::memcpy(pendingTemporary, name, length + 1);
}

void ForgetPendingTemporary() {
  std::memset(pendingTemporary, 0, sizeof pendingTemporary);
  pendingFolder = -1;
}

void DiscardUnfinishedWrites() {
  if (pendingTemporary[0] != '\0' && pendingFolder >= 0) unlinkat(pendingFolder, pendingTemporary, 0);
  pendingTemporary[0] = '\0';
}
