#pragma once
// Another program holding the writers' lock of a folder, as a stuck game
// or scorereset would: a forked child that takes the current folder's and
// keeps it until it is told to let go, or a handle of this test's own,
// enough where the program under test is a child.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace support {

// The named folder's lock, held here from Take until the end of the scope.
class HeldLock {
 public:
  explicit HeldLock(const std::string& folder) : handle_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~HeldLock() {
    if (handle_ >= 0) close(handle_);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool Take() { return handle_ >= 0 && flock(handle_, LOCK_EX) == 0; }

 private:
  int handle_;
};

// Holds the current folder's lock from its making until it is told to let
// go through a pipe.
class Holder {
 public:
  Holder() {
    int held[2], release[2];
    if (pipe(held) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(held[0]);
      close(release[1]);
      int folder = open(".", O_RDONLY | O_DIRECTORY);
      char byte = 'x';
      if (flock(folder, LOCK_EX) == 0 && write(held[1], &byte, 1) == 1) (void)!read(release[0], &byte, 1);
      _exit(0);
    }
    close(held[1]);
    close(release[0]);
    release_ = release[1];
    char byte;
    holding_ = read(held[0], &byte, 1) == 1;
    close(held[0]);
  }
  ~Holder() { LetGo(); }
  bool Holding() const { return holding_; }
  void LetGo() {
    if (pid_ <= 0) return;
    close(release_);  // the child's read ends, and so does it
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Lets go after a while, from another process, and leaves a mark then.
  void LetGoLaterWithMark(const char* mark) {
    pid_t timer = fork();
    if (timer == 0) {
      usleep(200000);
      int made = open(mark, O_WRONLY | O_CREAT, 0644);
      close(made);
      close(release_);
      _exit(0);
    }
    close(release_);
    release_ = -1;
    timer_ = timer;
  }
  void Reap() {
    if (timer_ > 0) waitpid(timer_, nullptr, 0);
    LetGo();
  }

 private:
  pid_t pid_ = -1;
  pid_t timer_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

}  // namespace support
