#include "support/work_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "support/file_bytes.h"
#include "support/folder.h"

namespace fuzzing {

namespace {

// Made on the first entry; removed when the program ends.
std::unique_ptr<support::Folder>& Folder() {
  static std::unique_ptr<support::Folder> folder;
  return folder;
}

}  // namespace

void EnterWorkFolder() {
  if (!Folder()) {
    // In memory when the machine has it: every table rewrite syncs to disk.
    const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
    try {
      Folder() = std::make_unique<support::Folder>(support::Folder::Place::Stay, base);
    } catch (const std::exception& error) {
      Fail(error.what());
    }
    std::atexit([] { Folder().reset(); });
  }
  if (chdir(Folder()->Path().c_str()) != 0) Fail("cannot enter the work folder");
}

void WriteFile(const std::string& name, const uint8_t* bytes, size_t size) {
  int handle = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (handle < 0) Fail("cannot write " + name);
  while (size > 0) {
    ssize_t written = write(handle, bytes, size);
    if (written <= 0) Fail("cannot write " + name);
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  close(handle);
}

std::string ReadFile(const std::string& name) { return support::ReadBytes(name); }

void RemoveFile(const std::string& name) {
  std::error_code ignored;
  std::filesystem::remove_all(name, ignored);
}

std::string FolderListing() { return Folder() ? Folder()->List() : ""; }

int OpenDescriptors() {
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  int count = 0;
  while (readdir(dir) != nullptr) ++count;
  closedir(dir);
  return count;
}

const std::string& BuiltDataFile(const std::string& name) {
  static std::map<std::string, std::string> files;
  auto found = files.find(name);
  if (found != files.end()) return found->second;
  const std::string path = std::string(RUN_DIR) + "/" + name;
  if (access(path.c_str(), R_OK) != 0) Fail("the built " + name + " is missing from " RUN_DIR);
  return files[name] = support::ReadBytes(path);
}

void Fail(const std::string& message) {
  std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
  std::abort();
}

}  // namespace fuzzing
