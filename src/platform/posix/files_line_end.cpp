/*
 * Finds where a line's content stops: the first CR or EndOfContent byte among count bytes, null
 * when there is neither. FindLineEnd asks on each call whether the processor has AVX2 and takes
 * the wide search or the portable one, which must agree on every input. Builds without the wide
 * search give its name to the portable one.
 */
#include "platform/posix/files_line_end.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define WIDE_LINE_END_SEARCH 1
#endif

const uint8_t* FindLineEndPortably(const uint8_t* bytes, size_t count) {
  const auto* cr = static_cast<const uint8_t*>(std::memchr(bytes, '\r', count));
  // Looks only in front of the CR, so a hit here is the earlier of the two: with the CR at 5, an
  // end byte at 2 wins and one at 7 is not seen.
  const auto* end = static_cast<const uint8_t*>(std::memchr(bytes, EndOfContent, cr ? cr - bytes : count));
  return end != nullptr ? end : cr;
}

#ifdef WIDE_LINE_END_SEARCH

bool HasWideLineEndSearch() { return __builtin_cpu_supports("avx2"); }

// Both bytes looked for at once, so a piece that holds neither is gone
// over once, not twice.
__attribute__((target("avx2"))) const uint8_t* FindLineEndWide(const uint8_t* bytes, size_t count) {
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i end = _mm256_set1_epi8(static_cast<char>(EndOfContent));
  size_t at = 0;
  // Whole blocks only, so no load reads past count: of 150 bytes, two blocks are compared and the
  // last 22 go one by one below.
  for (; at + 64 <= count; at += 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at + 32));
    const __m256i found = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(low, cr), _mm256_cmpeq_epi8(low, end)),
                                          _mm256_or_si256(_mm256_cmpeq_epi8(high, cr), _mm256_cmpeq_epi8(high, end)));
    // Leaves at on the block's start, so the loop below finds the first match in it.
    if (!_mm256_testz_si256(found, found)) break;
  }
  // The 64 bytes that hold the end, or the last few.
  for (; at < count; ++at)
    if (bytes[at] == '\r' || bytes[at] == EndOfContent) return bytes + at;
  return nullptr;
}

#else

bool HasWideLineEndSearch() { return false; }
const uint8_t* FindLineEndWide(const uint8_t* bytes, size_t count) { return FindLineEndPortably(bytes, count); }

#endif

const uint8_t* FindLineEnd(const uint8_t* bytes, size_t count) {
  return HasWideLineEndSearch() ? FindLineEndWide(bytes, count) : FindLineEndPortably(bytes, count);
}
