#pragma once
// The private folder a fuzz target works in, and the checks on it that
// every target makes after each input.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace support {

// Makes a private temporary folder the current directory on the first
// call (removed when the program ends); later calls only go back into it.
void EnterWorkFolder();
// EnterWorkFolder, every entry of the folder removed: for a test, which
// must not find what an earlier test of its program left there (the game
// matches names without regard to case, so a "top 10.dat" left behind is
// the table a later test's "TOP 10.DAT" never shows).
void EnterEmptyWorkFolder();

void WriteFile(const std::string& name, const uint8_t* bytes, size_t size);
inline void WriteFile(const std::string& name, const std::string& bytes) {
  WriteFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
// ReadBytes(name) == bytes (file_bytes.h), without a copy of the file:
// compared as it is read.
bool FileHolds(const std::string& name, const std::string& bytes);
// FileHolds(name, bytes) for a file looked at again and again (at every
// key a screen reads): the file is held open from one look to the next
// and read again in place while its name still leads to it.
class FileWatch {
 public:
  explicit FileWatch(std::string name) : name_(std::move(name)) {}
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;
  bool Holds(const std::string& bytes);

 private:
  void Forget();
  std::string name_;
  int handle_ = -1;
  uint64_t device_ = 0, inode_ = 0;
};

void RemoveFile(const std::string& name);
// The names in the folder, sorted, one per line.
std::string FolderListing();
// The folder holds these names and no others (FolderListing() is their
// listing), found without building the listing.
bool FolderHolds(std::initializer_list<std::string_view> names);

// The number of open file descriptors of this process.
int OpenDescriptors();

// Reads a whole file from the build's run folder (the built SPRITES.DAT
// and LEVELS.DAT); aborts when it is missing.
const std::string& BuiltDataFile(const std::string& name);
// Writes the built SPRITES.DAT and LEVELS.DAT into the work folder, as a
// game's folder holds them.
void WriteBuiltDataFiles();

// Prints the message and aborts, so libFuzzer keeps the input as a crash.
[[noreturn]] void Fail(const std::string& message);

}  // namespace support
