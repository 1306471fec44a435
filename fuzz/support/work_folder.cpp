/*
 * Gives the process one temporary folder and makes it the current directory, so the relative names
 * passed to the file helpers land there. EnterWorkFolder therefore has to run before them; the
 * first call makes the folder and later calls reuse it. Built data files come from RUN_DIR instead
 * and are kept in memory after the first read. Failed checks end in abort, which skips the exit
 * handler, so the folder then stays on disk.
 */
#include "support/work_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace fuzzing {

namespace {

std::string& FolderPath() {
  static std::string path;
  return path;
}

void RemoveFolder() {
  std::error_code ignored;
  if (FolderPath().empty()) return;
  // The iterator enters a folder only after the loop body has run for it, so owner rights are back
  // before its entries are read.
  for (auto& entry : fs::recursive_directory_iterator(FolderPath(), ignored))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(FolderPath(), ignored);
}

}  // namespace

void EnterWorkFolder() {
  if (FolderPath().empty()) {
    // In memory when the machine has it: every table rewrite syncs to disk.
    std::error_code error;
    fs::path base = access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path(error);
    std::string pattern = (base / "glimbos-fuzz-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) Fail("cannot make a work folder");
    FolderPath() = buffer.data();
    std::atexit(RemoveFolder);
  }
  if (chdir(FolderPath().c_str()) != 0) Fail("cannot enter the work folder");
}

void WriteFile(const std::string& name, const uint8_t* bytes, size_t size) {
  int handle = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (handle < 0) Fail("cannot write " + name);
  // write may take fewer bytes than asked, so the rest is sent again from where it stopped.
  while (size > 0) {
    ssize_t written = write(handle, bytes, size);
    if (written <= 0) Fail("cannot write " + name);
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  close(handle);
}

// A file that cannot be opened gives "", the same as an empty one.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void RemoveFile(const std::string& name) {
  std::error_code ignored;
  fs::remove_all(name, ignored);
}

std::string FolderListing() {
  std::vector<std::string> names;
  std::error_code ignored;
  for (auto& entry : fs::directory_iterator(".", ignored)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string text;
  for (auto& name : names) text += name + "\n";
  return text;
}

// The count includes the two dot entries and the descriptor opendir itself holds, so only a
// comparison of two calls means something.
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
  std::ifstream in(std::string(RUN_DIR) + "/" + name, std::ios::binary);
  if (!in) Fail("the built " + name + " is missing from " RUN_DIR);
  std::ostringstream content;
  content << in.rdbuf();
  // Map entries stay in place when others are added, so references handed out earlier remain
  // valid.
  return files[name] = content.str();
}

void Fail(const std::string& message) {
  std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
  std::abort();
}

}  // namespace fuzzing
