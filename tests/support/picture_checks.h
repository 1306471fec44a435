#pragma once
// Checks on pictures that tests of several screens make alike.
#include <gtest/gtest.h>

#include "support/pictures.h"

namespace support {

// A picture drawn in one flat colour (a sprite of the flat sheet) while
// something waited: it filled exactly its box, and once it was taken away
// the screen was again as before.
inline void ExpectShownInBoxThenPutBack(const Picture& during, Colour colour, const Box& box, const Picture& before,
                                        const Picture& after, const char* what) {
  Box found;
  ASSERT_TRUE(BoundsOf(during, colour, found)) << what << " was not shown";
  EXPECT_EQ(found, box) << what << " stands outside its box";
  EXPECT_TRUE(BoxIs(during, box, colour)) << what << " does not fill its box";
  EXPECT_EQ(Differences(after, before), "") << "the pixels under " << what << " were not put back";
}

}  // namespace support
