#pragma once
// One way to write a whole file that is none of the game's text files:
// the window's place, a screenshot, a recording, the replay's own copies
// of its starting files. It keeps to the text files' writer's care:
// - The bytes go into a temporary of this program's own beside the file
//   (unguessable, made where nothing stands, locked while it is written,
//   removed by a signal's halt), are flushed to the disk, and only then
//   take the file's name; the folder is flushed after. So a program
//   stopped at any moment leaves the old file whole or the new one, and
//   at most a temporary that the next write of the file sweeps.
// - The name is taken exactly as given, never matched without regard to
//   case. A link there is followed only where the text files' writer
//   follows one (files_location.h) and is written where it leads; a FIFO,
//   a device or a folder is refused without waiting, and so is a file
//   this program may not read and write.
// A failure never ends the program: the caller is told why, in words fit
// to follow "cannot be written: ".
#include <sys/types.h>

#include <cstddef>

// What becomes of a file already standing under the name.
enum class Existing {
  Replaced,  // the new content takes its place; it keeps its mode
  Kept,      // it stays, and the write is refused as WholeFileTaken
};

struct WholeFile {
  int folder;         // the folder the name is in, open (AT_FDCWD: the current one)
  const char* name;   // the file's name in it, exactly
  mode_t mode;        // a new file's mode, less the umask
  Existing existing;  // what becomes of a file there already
};

// The reason given when Existing::Kept finds the name taken.
extern const char WholeFileTaken[];

// Why the file could not be written there, or null when it could: what
// WriteWholeFile would refuse, found before anything is written. A
// temporary is made and removed again, to prove the folder takes one.
const char* WholeFileRefusal(const WholeFile& file);

// Writes the bytes as the whole file. Null when it is done; otherwise why
// not, the old file and the folder as they were.
const char* WriteWholeFile(const WholeFile& file, const void* bytes, size_t size);
