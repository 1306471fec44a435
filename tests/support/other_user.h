#pragma once
// Another user for the tests of files of others, run as root: a body run
// in a forked child that has dropped to a user id no account has, and
// files handed to such a user. No account needs to exist.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "scripted.h"

namespace support {

// Ids that no account on a test machine has; nobody is 65534.
constexpr uid_t Player = 54321;
constexpr uid_t Stranger = 54322;
constexpr uid_t Nobody = 65534;

// The tests act as other users only as root.
inline bool CanActAsOthers() { return geteuid() == 0; }

// Runs the body in a child process as the user (its group the same
// number, no other groups); its exit code (a Halt as 100 + its code), or
// -1 when the child could not become the user or did not end by itself.
inline int AsUser(uid_t user, const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    int code = 99;
    if (setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0) {
      try {
        code = body();
      } catch (const scripted::HaltCalled& halt) {
        code = 100 + halt.exitCode;
      }
    } else {
      code = 98;
    }
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) != 98 && WEXITSTATUS(status) != 99 ? WEXITSTATUS(status) : -1;
}

// Hands the entry itself (a link too, not what it leads to) to the user.
inline bool GiveTo(const std::string& path, uid_t user) { return lchown(path.c_str(), user, user) == 0; }

}  // namespace support
