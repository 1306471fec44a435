/*
 * Checks that ReadKeyCode returns one code per key press, in order: the scan code for extended
 * keys, the character otherwise.
 */
#include "input/key_code.h"

#include <gtest/gtest.h>

#include "scripted.h"

namespace {

TEST(ReadKeyCode, ExtendedKeysGiveTheirScanCode) {
  scripted::Reset();
  scripted::PushExtended(59);
  scripted::PushKey('a');
  scripted::PushExtended(0);
  EXPECT_EQ(ReadKeyCode(), 59);
  EXPECT_EQ(ReadKeyCode(), 'a');
  EXPECT_EQ(ReadKeyCode(), 0);
}

}  // namespace
