// A table rewritten in place (a shared install: the folder is root's, the
// table may be written by all), killed with SIGKILL at random moments,
// hundreds of times: every reader then finds the old table or the new
// one, whole. A writer alternates a table of long lines with the default
// table, so each kill lands in a rewrite that makes the file shorter or
// one that makes it longer. In shards, so they run side by side.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/other_user.h"
#include "table_lines.h"

namespace {

constexpr int Shards = 4;
constexpr int KillsPerShard = 75;

const std::string ShortTable = support::DefaultTable();  // 180 bytes
// 10 lines of 40 characters: longer, and still within one write of the
// files service, as everything the game writes is.
std::string LongLines() {
  std::string table;
  for (int i = 1; i <= 10; ++i) table += "LONG" + std::to_string(i) + std::string(26, '-') + "00001000\r\n";
  return table;
}
const std::string LongTable = LongLines();

class InPlaceKill : public ::testing::TestWithParam<int> {};

TEST_P(InPlaceKill, LeavesTheOldTableOrTheNewOneWhole) {
  if (!support::CanActAsOthers()) GTEST_SKIP() << "needs root to act as another user";
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", LongTable);
  ASSERT_EQ(chmod("TOP 10.DAT", 0666), 0);
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  // The bytes a kill may leave: either table, or the short one over the
  // long one's start with a byte 26 after it, which ends what is read.
  const std::vector<std::string> allowed = {LongTable, ShortTable,
                                            ShortTable + "\x1a" + LongTable.substr(ShortTable.size() + 1)};
  std::mt19937 random(20261222 + GetParam());
  int shorter = 0, longer = 0, marked = 0;
  for (int round = 0; round < KillsPerShard && !HasFailure(); ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t writer = fork();
    if (writer == 0) {
      close(ready[0]);
      if (setgid(support::Player) != 0 || setuid(support::Player) != 0) _exit(98);
      (void)!write(ready[1], "x", 1);
      for (bool toShort = dir.Read("TOP 10.DAT").size() > ShortTable.size();; toShort = !toShort) {
        TextFile file;
        if (!CreateText(file, "top 10.dat")) _exit(3);
        for (const std::string& line : lines::Of(toShort ? ShortTable : LongTable)) {
          WriteText(file, line.c_str());
          WriteTextLineEnd(file);
        }
        CloseText(file);
      }
    }
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer did not start";
    close(ready[0]);
    usleep(static_cast<useconds_t>(random() % 3000));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;

    const std::string bytes = dir.Read("TOP 10.DAT");
    const std::vector<std::string> read = lines::Read("top 10.dat");
    SCOPED_TRACE("kill " + std::to_string(round));
    EXPECT_TRUE(read == lines::Of(LongTable) || read == lines::Of(ShortTable)) << "read as:\n" << bytes;
    EXPECT_TRUE(bytes == allowed[0] || bytes == allowed[1] || bytes == allowed[2]) << bytes;
    shorter += bytes == ShortTable;
    longer += bytes == LongTable;
    marked += bytes == allowed[2];
    EXPECT_EQ(dir.List(), "TOP 10.DAT\n") << "nothing beside it";
  }
  std::printf("%d kills: %d left the long table, %d the short one, %d the short one marked over the long\n",
              KillsPerShard, longer, shorter, marked);
}

INSTANTIATE_TEST_SUITE_P(Shards, InPlaceKill, ::testing::Range(0, Shards));

}  // namespace
