#pragma once
// A fresh temporary folder for a test, a benchmark or a fuzz target,
// removed with everything in it when the Folder goes, whatever was done
// to its permissions. Entered, it is the current directory while it
// lives and the one before comes back afterwards.
#include <string>
#include <vector>

namespace support {

class Folder {
 public:
  enum class Place { Stay, Enter };
  // base: where to make it; "" for the system's temporary folder.
  explicit Folder(Place place = Place::Stay, const std::string& base = "");
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;  // "" when missing
  bool Exists(const std::string& name) const;       // any entry, a dangling link too
  std::vector<std::string> Names() const;           // sorted, without . and ..
  std::string List() const;                         // the names, one per line

 private:
  std::string path_;
  std::string previous_;  // the current directory before, when entered
};

// The usual case of the unit tests: a fresh folder as the current directory.
class WorkFolder : public Folder {
 public:
  WorkFolder() : Folder(Place::Enter) {}
};

}  // namespace support
