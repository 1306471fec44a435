// The search for a line end in the rest of an over-long line: where a CR
// or a byte 26 falls against the steps a vectorised search takes and its
// last few bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/files_line_end.h"

namespace {

struct PlacedByte {
  size_t at;
  uint8_t byte;
};

struct SearchCase {
  const char* what;
  size_t size;
  std::vector<PlacedByte> placed;  // over a filler of bytes next to both
  long found;                  // -1 for none
};

TEST(LineEndSearch, FindsTheFirstCROrByte26) {
  const SearchCase cases[] = {
      {"nothing to search", 0, {}, -1},
      {"no end", 1000, {}, -1},
      {"CR first", 1000, {{0, 13}}, 0},
      {"byte 26 first", 1000, {{0, 26}}, 0},
      {"CR last of a first vector", 1000, {{31, 13}}, 31},
      {"CR first of a second vector", 1000, {{32, 13}}, 32},
      {"byte 26 last of a 64-byte step", 1000, {{63, 26}}, 63},
      {"byte 26 first of the next step", 1000, {{64, 26}}, 64},
      {"CR last of bytes that fill whole steps", 256, {{255, 13}}, 255},
      {"CR among the last few bytes", 100, {{99, 13}}, 99},
      {"byte 26 as the only byte", 1, {{0, 26}}, 0},
      {"byte 26 before a CR", 1000, {{70, 26}, {80, 13}}, 70},
      {"CR before a byte 26", 1000, {{70, 13}, {80, 26}}, 70},
      {"byte 26 before a CR in one vector", 1000, {{40, 13}, {35, 26}}, 35},
      {"CR in a later step than a byte 26 in the tail", 130, {{129, 26}, {127, 13}}, 127},
      {"far in", 300000, {{299999, 13}}, 299999},
  };
  // Filler of the bytes next to both and of both with the high bit set.
  const uint8_t filler[] = {12, 14, 25, 27, 13 + 128, 26 + 128, 'x', 10};
  for (const SearchCase& c : cases) {
    // And at each start against a vector's 32 bytes.
    for (size_t shift : {0, 1, 7, 31}) {
      SCOPED_TRACE(std::string(c.what) + ", starting " + std::to_string(shift) + " bytes in");
      std::vector<uint8_t> bytes(c.size + shift + 64);
      for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = filler[i % sizeof filler];
      // What lies past the bytes searched is an end, never to be found.
      bytes[shift + c.size] = 13;
      for (const PlacedByte& p : c.placed) bytes[shift + p.at] = p.byte;
      const uint8_t* got = FindLineEnd(bytes.data() + shift, c.size);
      EXPECT_EQ(got == nullptr ? -1L : static_cast<long>(got - (bytes.data() + shift)), c.found);
    }
  }
}

}  // namespace
