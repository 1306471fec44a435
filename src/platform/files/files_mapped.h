#pragma once
// The rest of a very long line searched through a mapping of the file
// instead of reads: the bytes are looked at where the system keeps them,
// never copied, as long as that costs less than reading them. Another program may cut the file short while it is
// mapped; a page past the new end then raises SIGBUS, which is caught
// while the search runs, and the search gives up so that the reader reads
// the shorter file as usual.
#include <cstddef>
#include <cstdint>

// Below this much left to search, reads cost less than a mapping.
constexpr int64_t MapAtLeast = 1024 * 1024;
// The file is mapped this much at a time.
constexpr int64_t MapWindow = 16 * 1024 * 1024;

enum class MappedSearch { Found, NotFound, Failed };

// Looks through the open file from offset from up to offset to for the
// first CR or byte 26; at becomes its offset when found. NotFound when it
// is not there up to at, which is to, or less where the mapping stopped
// because the file's pages cost more to map than to read. Failed when the
// file cannot be mapped or ends before to.
MappedSearch SearchMapped(int handle, int64_t from, int64_t to, int64_t& at);

// Puts the search's own state back as at program start.
void ResetMappedSearch();
