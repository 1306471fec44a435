#include "platform/files/files_line_end.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define WIDE_LINE_END_SEARCH 1
#endif

const uint8_t* FindLineEndPortably(const uint8_t* bytes, size_t count) {
  const auto* cr = static_cast<const uint8_t*>(std::memchr(bytes, '\r', count));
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
  for (size_t at = 0; at + 64 <= count; at += 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at + 32));
    const __m256i lowFound = _mm256_or_si256(_mm256_cmpeq_epi8(low, cr), _mm256_cmpeq_epi8(low, end));
    const __m256i highFound = _mm256_or_si256(_mm256_cmpeq_epi8(high, cr), _mm256_cmpeq_epi8(high, end));
    const uint64_t found = static_cast<uint32_t>(_mm256_movemask_epi8(lowFound)) |
                           static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(highFound))) << 32;
    // The first byte found in these 64 is the end.
    if (found != 0) return bytes + at + __builtin_ctzll(found);
  }
  // The last few bytes: the library's search beats a byte-by-byte loop.
  const size_t rest = count % 64;
  return FindLineEndPortably(bytes + (count - rest), rest);
}

#else

bool HasWideLineEndSearch() { return false; }
const uint8_t* FindLineEndWide(const uint8_t* bytes, size_t count) { return FindLineEndPortably(bytes, count); }

#endif

const uint8_t* FindLineEnd(const uint8_t* bytes, size_t count) {
  return HasWideLineEndSearch() ? FindLineEndWide(bytes, count) : FindLineEndPortably(bytes, count);
}
