#include "support/work_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/folder.h"

namespace support {

namespace {

// Made on the first entry; removed when the program ends.
std::unique_ptr<support::Folder>& EnteredFolder() {
  static std::unique_ptr<support::Folder> folder;
  return folder;
}

// Calls each(name) for every entry of the folder open as handle but . and
// .., read again from its start; false when it cannot be listed. Read into
// a buffer of its own, without the heap: every input lists the folder.
template <typename Each>
bool ForEachEntry(int handle, Each each) {
  if (handle < 0 || lseek(handle, 0, SEEK_SET) != 0) return false;
  alignas(dirent64) char buffer[4096];
  ssize_t got;
  while ((got = getdents64(handle, buffer, sizeof buffer)) > 0) {
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      at += entry->d_reclen;
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) each(entry->d_name);
    }
  }
  return got == 0;
}

// The work folder and the process's descriptor folder, each opened once
// and kept open: listed again from the start, neither needs its path
// looked up at every input. Both count among the descriptors before and
// after an input alike.
int& FolderHandle() {
  static int handle = -1;
  return handle;
}

int DescriptorsHandle() {
  static const int handle = open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return handle;
}

}  // namespace

void EnterWorkFolder() {
  if (!EnteredFolder()) {
    // In memory when the machine has it: every table rewrite syncs to disk.
    const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
    try {
      EnteredFolder() = std::make_unique<support::Folder>(support::Folder::Place::Stay, base);
    } catch (const std::exception& error) {
      Fail(error.what());
    }
    std::atexit([] { EnteredFolder().reset(); });
    FolderHandle() = open(EnteredFolder()->Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FolderHandle() < 0) Fail("cannot open the work folder");
  }
  if (fchdir(FolderHandle()) != 0) Fail("cannot enter the work folder");
}

void EnterEmptyWorkFolder() {
  EnterWorkFolder();
  // Listed whole first: a folder changed while it is read may list an
  // entry twice or not at all.
  std::vector<std::string> entries;
  if (!ForEachEntry(FolderHandle(), [&](const char* entry) { entries.emplace_back(entry); }))
    Fail("cannot list the work folder");
  for (const std::string& entry : entries) RemoveFile(entry);
  if (!FolderHolds({})) Fail("the work folder is not empty:\n" + FolderListing());
}

void WriteFile(const std::string& name, const uint8_t* bytes, size_t size) {
  // Written over the old bytes and cut to length after, not emptied first:
  // a file of the same length keeps its pages.
  int handle = open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (handle < 0) Fail("cannot write " + name);
  const off_t length = static_cast<off_t>(size);
  while (size > 0) {
    ssize_t written = write(handle, bytes, size);
    if (written <= 0) Fail("cannot write " + name);
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  // Cut only a longer file: the end found costs less than a cut to length.
  if (lseek(handle, 0, SEEK_END) != length && ftruncate(handle, length) != 0) Fail("cannot write " + name);
  close(handle);
}

namespace {

// From the handle's start to its end the same bytes; with toEnd false,
// only that it starts with them (for a file known to be of their length).
bool HandleHolds(int handle, const std::string& bytes, bool toEnd = true) {
  // Big enough for the sprite sheet in one read; one buffer for the program.
  static char buffer[1 << 16];
  size_t at = 0;
  for (;;) {
    ssize_t got = pread(handle, buffer, sizeof buffer, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return at == bytes.size();
    const size_t count = static_cast<size_t>(got);
    if (!toEnd && count >= bytes.size() - at) return std::memcmp(buffer, bytes.data() + at, bytes.size() - at) == 0;
    if (count > bytes.size() - at || std::memcmp(buffer, bytes.data() + at, count) != 0) return false;
    at += count;
  }
}

}  // namespace

bool FileHolds(const std::string& name, const std::string& bytes) {
  int handle = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) return bytes.empty();
  const bool same = HandleHolds(handle, bytes);
  close(handle);
  return same;
}

FileWatch::~FileWatch() { Forget(); }

void FileWatch::Forget() {
  if (handle_ >= 0) close(handle_);
  handle_ = -1;
}

bool FileWatch::Holds(const std::string& bytes) {
  struct stat now;
  if (stat(name_.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) {
    Forget();
    return FileHolds(name_, bytes);
  }
  // While the file held is open no other file can take its number: the
  // same number under the name is the same file.
  const bool held = handle_ >= 0 && now.st_dev == device_ && now.st_ino == inode_;
  if (!held) {
    // The first look, or another file under the name: held from now on.
    Forget();
    handle_ = open(name_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat opened;
    if (handle_ < 0 || fstat(handle_, &opened) != 0) {
      Forget();
      return FileHolds(name_, bytes);
    }
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
    return HandleHolds(handle_, bytes);
  }
  return static_cast<uint64_t>(now.st_size) == bytes.size() && (bytes.empty() || HandleHolds(handle_, bytes, false));
}

void RemoveFile(const std::string& name) {
  // Mostly a plain file, or nothing at all.
  if (unlink(name.c_str()) == 0 || errno == ENOENT) return;
  std::error_code ignored;
  std::filesystem::remove_all(name, ignored);
}

// Only for a failure's message: FolderHolds is the check made at every input.
std::string FolderListing() { return EnteredFolder() ? EnteredFolder()->List() : ""; }

bool FolderHolds(std::initializer_list<std::string_view> names) {
  if (!EnteredFolder()) return false;
  // A folder's names differ from each other: every entry among the names
  // and as many entries as names is the names, each once.
  size_t found = 0;
  bool others = false;
  const bool listed = ForEachEntry(FolderHandle(), [&](const char* entry) {
    if (std::find(names.begin(), names.end(), entry) != names.end())
      ++found;
    else
      others = true;
  });
  return listed && !others && found == names.size();
}

int OpenDescriptors() {
  // Newer kernels give the number as the descriptor folder's size (never 0
  // here: the folder itself is open); older ones give 0, and it is counted.
  struct stat folder;
  if (fstat(DescriptorsHandle(), &folder) == 0 && folder.st_size > 0) return static_cast<int>(folder.st_size);
  int count = 0;
  return ForEachEntry(DescriptorsHandle(), [&](const char*) { ++count; }) ? count : -1;
}

const std::string& BuiltDataFile(const std::string& name) {
  static std::map<std::string, std::string> files;
  auto found = files.find(name);
  if (found != files.end()) return found->second;
  const std::string path = std::string(RUN_DIR) + "/" + name;
  if (access(path.c_str(), R_OK) != 0) Fail("the built " + name + " is missing from " RUN_DIR);
  return files[name] = support::ReadBytes(path);
}

void WriteBuiltDataFiles() {
  for (const char* name : {"SPRITES.DAT", "LEVELS.DAT"}) WriteFile(name, BuiltDataFile(name));
}

void Fail(const std::string& message) {
  std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
  std::abort();
}

}  // namespace support
