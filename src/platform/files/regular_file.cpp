#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegular(int folder, const char* name, int flags, struct stat& info) {
  int handle = openat(folder, name, flags | O_NONBLOCK | O_CLOEXEC);
  return handle < 0 ? -1 : KeepIfRegular(handle, flags, info);
}

int KeepIfRegular(int handle, int flags, struct stat& info) {
  // The flags as asked for are the status without O_NONBLOCK; F_SETFL
  // passes over the access mode and the creation flags among them.
  if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) || fcntl(handle, F_SETFL, flags) != 0) {
    close(handle);
    return -1;
  }
  return handle;
}
