#include "support/folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/files/files_temporaries.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace support {

Folder::Folder(Place place, const std::string& base) {
  const fs::path where = base.empty() ? fs::temp_directory_path() : fs::path(base);
  std::string pattern = (where / "glimbos-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + where.string());
  path_ = buffer.data();
  // The files layer sweeps a file's leftovers once a run, and knows a
  // folder by its inode, which a folder removed before may have had: a
  // new folder is one it has never swept, as at program start.
  ForgetSweptFiles();
  if (place == Place::Enter) {
    previous_ = fs::current_path().string();
    fs::current_path(path_);
  }
}

Folder::~Folder() {
  std::error_code ignored;
  if (!previous_.empty()) fs::current_path(previous_, ignored);
  // Make everything removable again, whatever the test did to it.
  for (auto& entry : fs::recursive_directory_iterator(path_, ignored))
    if (!entry.is_symlink(ignored)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void Folder::Write(const std::string& name, const std::string& bytes) const { WriteBytes(File(name), bytes); }

std::string Folder::Read(const std::string& name) const { return ReadBytes(File(name)); }

bool Folder::Exists(const std::string& name) const {
  struct stat info;
  return lstat(File(name).c_str(), &info) == 0;
}

std::vector<std::string> Folder::Names() const {
  std::vector<std::string> names;
  std::error_code ignored;
  for (auto& entry : fs::directory_iterator(path_, ignored)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Folder::List() const {
  std::string text;
  for (const std::string& name : Names()) text += name + "\n";
  return text;
}

}  // namespace support
