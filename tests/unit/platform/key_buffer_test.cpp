#include "platform/key_buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/waiting_keys.h"

namespace {

using support::ReadWaitingKeys;

class KeyBufferTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetKeyBuffer(); }
  void TearDown() override { ResetKeyBuffer(); }
};

// The BIOS buffer holds 15 keys; a key pressed while it is full is lost,
// and the keys already in it come out in the order they were pressed.
TEST_F(KeyBufferTest, FifteenKeysFitAndTheSixteenthIsDropped) {
  for (char c = 'a'; c <= 'p'; ++c) PostCharacter(static_cast<uint8_t>(c));
  std::vector<int> expected;
  for (char c = 'a'; c <= 'o'; ++c) expected.push_back(c);
  EXPECT_EQ(ReadWaitingKeys(), expected);
}

// An extended key reads as 0 and then its scan code, and counts as two
// bytes to read until its 0 is read.
TEST_F(KeyBufferTest, AnExtendedKeyReadsAsZeroThenItsScanCode) {
  PostExtended(72);
  PostCharacter('x');
  EXPECT_EQ(BufferedBytes(), 3);
  EXPECT_EQ(TakeBufferedByte(), 0);
  EXPECT_EQ(BufferedBytes(), 2);
  EXPECT_EQ(ReadWaitingKeys(), (std::vector<int>{72, 'x'}));
}

// Once its 0 is read, an extended key has left the buffer, as on the PC:
// a full buffer has room again, while the scan code still comes first.
TEST_F(KeyBufferTest, TheScanCodeOfAReadZeroNoLongerTakesAPlace) {
  for (int i = 0; i < 15; ++i) PostExtended(static_cast<uint8_t>(59 + i));
  PostCharacter('z');  // full: dropped
  EXPECT_EQ(TakeBufferedByte(), 0);
  PostCharacter('y');  // the first key has left: this one fits
  std::vector<int> expected = {59};
  for (int i = 1; i < 15; ++i) {
    expected.push_back(0);
    expected.push_back(59 + i);
  }
  expected.push_back('y');
  EXPECT_EQ(ReadWaitingKeys(), expected);
}

}  // namespace
