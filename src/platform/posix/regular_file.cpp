/*
 * Opens with O_NONBLOCK, tests the open handle rather than the name, then clears the flag; a
 * failure after the open closes the handle.
 */
#include "platform/posix/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegular(int folder, const char* name, int flags) {
  int handle = openat(folder, name, flags | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return -1;
  struct stat info;
  int status = fcntl(handle, F_GETFL);
  if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) || status < 0 ||
      fcntl(handle, F_SETFL, status & ~O_NONBLOCK) != 0) {
    close(handle);
    return -1;
  }
  return handle;
}
