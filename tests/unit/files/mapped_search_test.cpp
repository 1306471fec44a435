// The search for a line end through a mapping of the file: where it finds
// one, across the mapping's windows and from any offset, and what it does
// when the file ends before the place it was told to search to, as when
// another program cuts the file short while it is mapped: the page past
// the end raises SIGBUS, which the search must catch and report, leaving
// the program's own handling of SIGBUS as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/files_mapped.h"
#include "support/file_bytes.h"
#include "support/folder.h"

namespace {

struct MappedCase {
  const char* what;
  std::string content;
  int64_t from, to;
  MappedSearch result;
  int64_t at;  // where it is found
};

std::string Filled(int64_t size, std::vector<std::pair<int64_t, char>> placed) {
  std::string bytes(static_cast<size_t>(size), 'x');
  for (const auto& p : placed) bytes[static_cast<size_t>(p.first)] = p.second;
  return bytes;
}

// The program's own handler: a fault the search let through ends the test
// program here.
void Own(int) { _exit(3); }

TEST(MappedSearch, FindsTheLineEndOrSaysTheFileEndedFirst) {
  const int64_t page = sysconf(_SC_PAGESIZE);
  const int64_t window = MapWindow;
  const std::vector<MappedCase> cases = {
      {"CR from the start", Filled(3 * page, {{100, '\r'}}), 0, 3 * page, MappedSearch::Found, 100},
      {"byte 26 before a CR", Filled(3 * page, {{2 * page + 5, '\r'}, {page + 7, 26}}), 0, 3 * page,
       MappedSearch::Found, page + 7},
      {"from within a page", Filled(3 * page, {{10, '\r'}, {700, '\r'}}), 512, 3 * page, MappedSearch::Found, 700},
      {"an end right where it starts", Filled(3 * page, {{512, 26}}), 512, 3 * page, MappedSearch::Found, 512},
      {"an end before where it starts is not looked at", Filled(3 * page, {{10, '\r'}}), 512, 3 * page,
       MappedSearch::NotFound, 0},
      {"an end at the place it stops is not looked at", Filled(3 * page, {{2 * page, '\r'}}), 0, 2 * page,
       MappedSearch::NotFound, 0},
      {"the file's last byte", Filled(3 * page + 9, {{3 * page + 8, '\r'}}), 0, 3 * page + 9, MappedSearch::Found,
       3 * page + 8},
      {"no end", Filled(3 * page + 9, {}), 0, 3 * page + 9, MappedSearch::NotFound, 0},
      {"the last byte of a window", Filled(window + 100, {{window - 1, '\r'}}), 512, window + 100, MappedSearch::Found,
       window - 1},
      {"a window that starts a page before where it starts", Filled(window + 100, {{window, 26}}), window - 10,
       window + 100, MappedSearch::Found, window},
      {"the file ended before the place it stops: cut short", Filled(100, {}), 0, 4 * page, MappedSearch::Failed, 0},
      {"cut short within the page it starts in", Filled(100, {}), 50, page + 1, MappedSearch::Failed, 0},
      {"cut short, but the end comes first", Filled(100, {{60, '\r'}}), 0, 4 * page, MappedSearch::Found, 60},
      {"cut short in a window after the first", Filled(window + 100, {}), window + 10, 2 * window, MappedSearch::Failed,
       0},
  };
  // A handler of the program's own, which must be there again afterwards.
  struct sigaction own = {}, before = {};
  own.sa_handler = Own;
  sigemptyset(&own.sa_mask);
  ASSERT_EQ(sigaction(SIGBUS, &own, &before), 0);
  for (const MappedCase& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    dir.Write("t.txt", c.content);
    const int handle = open("t.txt", O_RDONLY);
    ASSERT_GE(handle, 0);
    int64_t at = 0;
    EXPECT_EQ(SearchMapped(handle, c.from, c.to, at), c.result);
    if (c.result == MappedSearch::Found) {
      EXPECT_EQ(at, c.at);
    } else if (c.result == MappedSearch::NotFound) {
      EXPECT_EQ(at, c.to) << "searched to the place it stops";
    }
    close(handle);
    struct sigaction now = {};
    sigaction(SIGBUS, nullptr, &now);
    EXPECT_EQ(now.sa_handler, Own) << "SIGBUS handled as before";
  }
  sigaction(SIGBUS, &before, nullptr);
}

// Written 4 kB at a time, the file is kept in pages of that size, which a
// mapping takes a fault for every few of: after its first window the
// search leaves the rest to reads.
TEST(MappedSearch, LeavesAFileInSmallPagesToReadsAfterItsFirstWindow) {
  support::WorkFolder dir;
  const std::string bytes = Filled(MapWindow + 100, {{MapWindow + 50, '\r'}});
  ASSERT_TRUE(support::WriteBytesInPieces("t.txt", bytes, 4096));
  const int handle = open("t.txt", O_RDONLY);
  ASSERT_GE(handle, 0);
  int64_t at = 0;
  EXPECT_EQ(SearchMapped(handle, 512, MapWindow + 100, at), MappedSearch::NotFound);
  EXPECT_EQ(at, MapWindow);
  close(handle);
}

}  // namespace
