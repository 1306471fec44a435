#include "platform/files/files_mapped.h"

#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files/files_line_end.h"

#ifndef __EMSCRIPTEN__

namespace {

// The mapped bytes a search is going through, and where it goes on when
// one of their pages lies past the file's end.
struct Guard {
  sigjmp_buf jump;
  const uint8_t* low;
  const uint8_t* high;
};

Guard* volatile guard = nullptr;  // while a search runs

void OnBusError(int signalNumber, siginfo_t* info, void*) {
  Guard* running = guard;
  const auto* address = static_cast<const uint8_t*>(info->si_addr);
  if (running != nullptr && address >= running->low && address < running->high) siglongjmp(running->jump, 1);
  // Not the search's: the fault comes again with the default action.
  signal(signalNumber, SIG_DFL);
}

// The page faults of this thread so far: a mapped page is counted the
// first time it is touched.
long Faults() {
  struct rusage usage = {};
#ifdef RUSAGE_THREAD
  getrusage(RUSAGE_THREAD, &usage);
#else
  getrusage(RUSAGE_SELF, &usage);
#endif
  return usage.ru_minflt + usage.ru_majflt;
}

// A file that the system keeps in large pieces is mapped a piece a fault,
// and the mapping costs next to nothing. One kept in small pages (as a
// file written a little at a time is) takes a fault for every few of them,
// which costs more than reading it; its search goes on in reads.
constexpr int64_t MappedPerFaultAtLeast = 256 * 1024;

// Found or NotFound; Failed when a page of the bytes lies past the end.
MappedSearch SearchGuarded(const uint8_t* bytes, size_t count, const uint8_t*& end) {
  Guard here;
  here.low = bytes;
  here.high = bytes + count;
  if (sigsetjmp(here.jump, 1) != 0) {
    guard = nullptr;
    return MappedSearch::Failed;
  }
  guard = &here;
  end = FindLineEnd(bytes, count);
  guard = nullptr;
  return end != nullptr ? MappedSearch::Found : MappedSearch::NotFound;
}

}  // namespace

MappedSearch SearchMapped(int handle, int64_t from, int64_t to, int64_t& at) {
  struct sigaction onBus = {}, before = {};
  onBus.sa_sigaction = OnBusError;
  onBus.sa_flags = SA_SIGINFO;
  sigemptyset(&onBus.sa_mask);
  if (sigaction(SIGBUS, &onBus, &before) != 0) return MappedSearch::Failed;
  const int64_t page = sysconf(_SC_PAGESIZE);
  MappedSearch result = MappedSearch::NotFound;
  at = to;
  for (int64_t start = from - from % page; start < to; start += MapWindow) {
    const size_t length = static_cast<size_t>(std::min(MapWindow, to - start));
    void* mapped = mmap(nullptr, length, PROT_READ, MAP_SHARED, handle, static_cast<off_t>(start));
    if (mapped == MAP_FAILED) {
      result = MappedSearch::Failed;
      break;
    }
    const auto* bytes = static_cast<const uint8_t*>(mapped);
    const size_t skip = static_cast<size_t>(std::max(from - start, int64_t{0}));
    const uint8_t* end = nullptr;
    const long faultsBefore = Faults();
    result = SearchGuarded(bytes + skip, length - skip, end);
    const long faults = Faults() - faultsBefore;
    munmap(mapped, length);
    if (result == MappedSearch::Found) at = start + (end - bytes);
    if (result != MappedSearch::NotFound) break;
    if (faults * MappedPerFaultAtLeast > static_cast<int64_t>(length)) {
      at = start + static_cast<int64_t>(length);
      break;
    }
  }
  sigaction(SIGBUS, &before, nullptr);
  return result;
}

void ResetMappedSearch() { guard = nullptr; }

#else

// The browser's files are in memory already.
MappedSearch SearchMapped(int, int64_t, int64_t, int64_t&) { return MappedSearch::Failed; }
void ResetMappedSearch() {}

#endif
