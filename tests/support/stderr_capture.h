#pragma once
// What the code under test writes on stderr, caught in a file while a
// Capture lives.
#include <unistd.h>

#include <cstdio>
#include <string>

namespace support {

class StderrCapture {
 public:
  StderrCapture() : file_(std::tmpfile()), saved_(dup(2)) {
    std::fflush(stderr);
    if (file_ != nullptr) dup2(fileno(file_), 2);
  }
  ~StderrCapture() {
    Stop();
    if (file_ != nullptr) std::fclose(file_);
  }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Ends the capture (stderr back as it was); gives everything caught.
  std::string Stop() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, 2);
      close(saved_);
      saved_ = -1;
    }
    std::string caught;
    if (file_ != nullptr) {
      std::rewind(file_);
      for (int c; (c = std::fgetc(file_)) != EOF;) caught += static_cast<char>(c);
    }
    return caught;
  }

 private:
  FILE* file_;
  int saved_;
};

}  // namespace support
