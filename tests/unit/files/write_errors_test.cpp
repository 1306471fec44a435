// What a failing disk does to a rewrite, each fault injected into a
// writer of its own: the write, the cut to the new length, the flush of
// the file or, after the rename, of its folder. Every one ends the program
// with the write error (101), none is called success, and a reader then
// finds the old table or the new one, whole, never less.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/failing_calls.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/other_user.h"
#include "table_lines.h"

namespace {

const std::string Short = support::DefaultTable();  // 180 bytes
const std::string Long = support::DefaultTable() + support::DefaultTable();

enum class Way { InPlace, Replaced };
enum class Handle { Any, File, Folder };
enum class Left { Old, New };

struct ErrorCase {
  const char* what;
  Way way;
  std::string old, written;
  long call;  // the system call that fails, 0 for none
  Handle handle;
  long sizeLimit;  // a file size limit in bytes, -1 for none
  Left left;
};

TEST(WriteErrors, EndWithTheWriteErrorAndLeaveAWholeTable) {
  if (!support::CanActAsOthers()) GTEST_SKIP() << "needs root to act as another user";
  const ErrorCase cases[] = {
      {"in place, the write fails", Way::InPlace, Long, Short, SYS_pwrite64, Handle::Any, -1, Left::Old},
      {"in place, a full disk cuts a longer write short", Way::InPlace, Short, Long, 0, Handle::Any, 200, Left::Old},
      {"in place, a full disk cuts a shorter write short", Way::InPlace, Long, Short, 0, Handle::Any, 100, Left::Old},
      {"in place, the cut to the new length fails", Way::InPlace, Long, Short, SYS_ftruncate, Handle::Any, -1,
       Left::New},
      {"in place, the flush fails", Way::InPlace, Long, Short, SYS_fsync, Handle::File, -1, Left::New},
      {"replaced, the write fails", Way::Replaced, Long, Short, SYS_write, Handle::File, -1, Left::Old},
      {"replaced, the file's flush fails", Way::Replaced, Long, Short, SYS_fsync, Handle::File, -1, Left::Old},
      {"replaced, the folder's flush after the rename fails", Way::Replaced, Long, Short, SYS_fsync, Handle::Folder, -1,
       Left::New},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    dir.Write("TOP 10.DAT", c.old);
    // In place: the folder is root's and takes no temporary of the
    // player's; the table may be written by all.
    ASSERT_EQ(chmod("TOP 10.DAT", 0666), 0);
    ASSERT_EQ(chmod(dir.Path().c_str(), c.way == Way::InPlace ? 0755 : 0777), 0);
    const int code = support::AsUser(support::Player, [&] {
      signal(SIGXFSZ, SIG_IGN);
      struct rlimit limit = {static_cast<rlim_t>(c.sizeLimit), RLIM_INFINITY};
      if (c.sizeLimit >= 0 && setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
      TextFile file;
      if (!CreateText(file, "top 10.dat")) return 3;
      if (file.inPlace != (c.way == Way::InPlace)) return 4;
      long handle = c.handle == Handle::File     ? file.handle
                    : c.handle == Handle::Folder ? file.folder
                                                 : support::AnyHandle;
      if (c.call != 0 && !support::FailCall(c.call, EIO, handle)) return 5;
      for (const std::string& line : lines::Of(c.written)) {
        WriteText(file, line.c_str());
        WriteTextLineEnd(file);
      }
      CloseText(file);
      return 0;
    });
    EXPECT_EQ(code, 100 + WriteFailed) << "the program ends with the write error";
    EXPECT_EQ(lines::Read("top 10.dat"), lines::Of(c.left == Left::Old ? c.old : c.written));
    EXPECT_EQ(dir.List(), "TOP 10.DAT\n") << "no temporary left";
  }
}

}  // namespace
