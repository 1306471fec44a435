#include "platform/files/files_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/files_line_end.h"
#include "platform/files/files_pending.h"
#include "platform/files/files_temporaries.h"
#include "platform/files/regular_file.h"

namespace {

void ForgetTemporary(TextFile& file) {
  file.temporary[0] = '\0';
  ForgetPendingTemporary();
}

void Abandon(TextFile& file) {
  if (file.temporary[0] != '\0') unlinkat(file.folder, file.temporary, 0);
  ForgetTemporary(file);
  close(file.handle);
  if (file.folder >= 0) close(file.folder);
  file.handle = -1;
  file.folder = -1;
}

// A write that fails takes its temporary with it.
[[noreturn]] void WriteFailure(TextFile& file) {
  Abandon(file);
  RuntimeError(WriteFailed);
}

void WriteAll(TextFile& file, const uint8_t* bytes, int32_t count) {
  while (count > 0) {
    ssize_t written = write(file.handle, bytes, static_cast<size_t>(count));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) WriteFailure(file);
    bytes += written;
    count -= static_cast<int32_t>(written);
  }
}

// Writes the bytes over the old content where the new content has got to.
// A write that stops short (a full disk, a file size limit) is undone with
// the old bytes it covered before the program ends.
void WriteOver(TextFile& file, const uint8_t* bytes, int32_t count) {
  uint8_t old[sizeof file.buffer + 1];
  ssize_t had = pread(file.handle, old, static_cast<size_t>(count), file.written);
  if (had < 0) WriteFailure(file);
  for (int32_t done = 0; done < count;) {
    ssize_t put = pwrite(file.handle, bytes + done, static_cast<size_t>(count - done), file.written + done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (done > 0 && pwrite(file.handle, old, static_cast<size_t>(had < done ? had : done), file.written) >= 0 &&
          had < done)
        (void)!ftruncate(file.handle, file.written + had);
      WriteFailure(file);
    }
    done += static_cast<int32_t>(put);
  }
}

}  // namespace

bool StartReplacement(TextFile& file, const Location& at) {
  file.folder = at.folder;
  // A replaced file keeps its mode; a new one gets what the umask leaves
  // of 0666.
  bool inPlace = at.exists && !FolderLetsReplace(at);
  if (!inPlace) {
    mode_t mode = at.exists ? (at.info.st_mode & 07777) : 0666;
    file.handle = CreateTemporary(file.folder, file.target, mode, file.temporary);
    if (file.handle >= 0) {
      SetPendingTemporary(file.folder, file.temporary);
      if (at.exists) fchmod(file.handle, mode);
    } else {
      file.temporary[0] = '\0';
      inPlace = at.exists && (errno == EACCES || errno == EPERM);
    }
  }
  // A folder that takes no temporary (a shared install) with a file in it
  // that may be written: the file itself is written, if it is still the
  // one that was looked at.
  if (inPlace) {
    struct stat info = {};
    file.handle = OpenRegular(file.folder, file.target, O_RDWR | O_NOFOLLOW, info);
    if (file.handle >= 0 && !SameFile(info, at.info)) {
      close(file.handle);
      file.handle = -1;
    }
    file.inPlace = true;
    file.oldSize = info.st_size;
  }
  if (file.handle < 0) {
    close(file.folder);
    file = TextFile();
    return false;
  }
  return true;
}

void WriteOut(TextFile& file) {
  if (file.inPlace) {
    WriteOver(file, file.buffer, file.bufferFill);
    file.written += file.bufferFill;
  } else {
    WriteAll(file, file.buffer, file.bufferFill);
  }
  file.bufferFill = 0;
}

void FinishReplacement(TextFile& file) {
  if (file.inPlace) {
    // Shorter than before: the old content's rest stays until the file is
    // cut, so a byte 26 right after the new content ends what is read.
    int32_t count = file.bufferFill;
    bool shorter = file.written + count < file.oldSize;
    if (shorter && count == static_cast<int32_t>(sizeof file.buffer)) {
      WriteOut(file);
      count = 0;
    }
    if (shorter) file.buffer[count] = EndOfContent;
    WriteOver(file, file.buffer, count + (shorter ? 1 : 0));
    file.written += count;
    file.bufferFill = 0;
    if ((shorter && ftruncate(file.handle, file.written) != 0) || fsync(file.handle) != 0) WriteFailure(file);
  } else {
    WriteOut(file);
    if (fsync(file.handle) != 0 || renameat(file.folder, file.temporary, file.folder, file.target) != 0)
      WriteFailure(file);
    ForgetTemporary(file);
  }
  close(file.handle);
  file.handle = -1;
  // The rename itself reaches the disk with the folder. A folder that
  // cannot be flushed at all (EINVAL) has nothing to lose.
  bool flushed = file.inPlace || fsync(file.folder) == 0 || errno == EINVAL;
  close(file.folder);
  file.folder = -1;
  if (!flushed) RuntimeError(WriteFailed);
}
