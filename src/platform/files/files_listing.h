#pragma once
// The entries of a folder, listed for the files service into a buffer of
// its own rather than the heap: a listing is made on many reads, and the
// service lists one folder at a time (it is used from one thread, and
// nothing it does while it lists lists again). Too large for the stack of
// every platform (the browser's is small).

// The entries of the folder open as the handle, in the order the system
// lists them from where the handle stands ("." and ".." among them), one a
// call; the handle stays the caller's.
class FolderEntries {
 public:
  explicit FolderEntries(int folder) : folder_(folder) {}
  FolderEntries(const FolderEntries&) = delete;
  FolderEntries& operator=(const FolderEntries&) = delete;

  // The next entry's name, valid until the next call; null after the last
  // one, or when the folder cannot be read any further.
  const char* Next();

 private:
  int folder_;
  int at_ = 0;      // the next entry's place in the buffer
  int filled_ = 0;  // what the last read put there
};

// Puts the listing buffer back as at program start.
void ClearListingBuffer();
