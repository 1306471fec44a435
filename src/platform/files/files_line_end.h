#pragma once
// How the text reader passes over the rest of a line too long to keep:
// the size of its reads, the buffer they go to, the search for the end.
#include <cstddef>
#include <cstdint>

// A byte 26 ends the readable content.
constexpr uint8_t EndOfContent = 26;

// The rest of an over-long line is read in pieces this large: few system
// calls for a long line, and a buffer that still fits in every platform's
// memory.
constexpr size_t SkipReadSize = 256 * 1024;

// The first CR or byte 26 among the bytes, null when there is none.
const uint8_t* FindLineEnd(const uint8_t* bytes, size_t count);

// Puts the buffer those pieces are read into back as at program start.
void ClearSkipBuffer();
// That buffer is as at program start: for the tests.
bool SkipBufferCleared();
