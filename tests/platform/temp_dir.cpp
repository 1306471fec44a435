/*
 * Gives a test a uniquely named folder of its own, moves the process into it, and on destruction
 * goes back and deletes it. The current directory belongs to the whole process, so nested objects
 * must be destroyed in reverse order of creation. The file helpers build on the stored path, not
 * on the current directory.
 */
#include "temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace scripted {

TempDir::TempDir() {
  previous_ = fs::current_path().string();
  std::string pattern = (fs::temp_directory_path() / "glimbos-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so it needs a writable, NUL-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = buffer.data();
  fs::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Leaves the folder first, so the process does not stand in a directory being deleted.
  fs::current_path(previous_, ignored);
  // Make everything removable again, whatever a test did to it.
  for (auto& entry : fs::recursive_directory_iterator(path_, ignored))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(fs::path(path_) / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(fs::path(path_) / name, std::ios::binary);
  std::ostringstream content;
  // A missing file reads as an empty string, like an empty one; Exists tells them apart.
  content << in.rdbuf();
  return content.str();
}

bool TempDir::Exists(const std::string& name) const { return fs::exists(fs::path(path_) / name); }

std::string TempDir::List() const {
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string text;
  for (auto& name : names) text += name + "\n";
  return text;
}

}  // namespace scripted
