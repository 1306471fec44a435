#pragma once
// Runs a test inside a fresh temporary folder, which it makes the current
// directory, and removes it afterwards.
#include <string>

namespace scripted {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // Whole-file helpers for the test's own checks and fixtures.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  std::string List() const;  // the names in the folder, sorted, one per line

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace scripted
