// Pads in their seats: who sits where as pads come and go, and the bytes
// the key buffer holds after a pad SDL hears or a pad the browser reads,
// in play, on the menus and while a name is typed.
// The expected keys are README.md's button table; the browser's buttons
// are the standard gamepad layout's indices.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/key_buffer.h"
#include "platform/pads/pad_seats.h"
#include "platform/steering.h"

namespace {

// Every byte waiting, an extended key as 0 and its scan code.
std::string BytesWaiting() {
  std::string bytes;
  while (BufferedBytes() > 0) bytes += static_cast<char>(TakeBufferedByte());
  return bytes;
}

// How many keys the bytes hold: an extended key is two of them.
int KeysIn(const std::string& bytes) {
  int keys = 0;
  for (size_t i = 0; i < bytes.size(); ++i, ++keys)
    if (bytes[i] == '\0') ++i;
  return keys;
}

std::string ExtendedBytes(uint8_t scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

class PadSeatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPads();
    ResetKeyBuffer();
    ResetSteering();
  }
};

TEST_F(PadSeatsTest, TwoSeatsInTheOrderPadsArePluggedIn) {
  EXPECT_EQ(PadPlugged(7), 0);
  EXPECT_EQ(PadPlugged(3), 1);
  EXPECT_EQ(PadPlugged(9), -1) << "both seats taken";
  EXPECT_EQ(PadPlugged(7), 0) << "seated already: keeps its seat";
  EXPECT_EQ(PadSeatOf(3), 1);
  EXPECT_EQ(PadSeatOf(9), -1);

  PadUnplugged(7);
  EXPECT_EQ(PadSeatOf(7), -1);
  EXPECT_EQ(PadSeatOf(3), 1) << "the other stays where it is";
  EXPECT_EQ(PadButtonDown(0, PadButton::A), 0) << "an empty seat gives nothing";
  EXPECT_EQ(PadPlugged(9), 0) << "the next one plugged in takes the free seat";
  PadUnplugged(42);  // never seated: nothing
  EXPECT_EQ(PadSeatOf(9), 0);
  EXPECT_EQ(BytesWaiting(), "");
}

TEST_F(PadSeatsTest, APadHeardGivesItsButtonsStickAndTriggers) {
  ASSERT_EQ(PadPlugged(1), 0);
  ASSERT_EQ(PadPlugged(2), 1);
  EXPECT_EQ(PadButtonDown(0, PadButton::A), 1);
  EXPECT_EQ(PadButtonDown(1, PadButton::RightShoulder), 1);
  EXPECT_EQ(PadButtonDown(0, PadButton::Guide), 0);
  EXPECT_EQ(BytesWaiting(), "\r" + ExtendedBytes(62));

  // The trigger once per pull, the right stick nothing.
  EXPECT_EQ(PadAxisMoved(0, PadAxis::LeftTrigger, 32767), 1);
  EXPECT_EQ(PadAxisMoved(0, PadAxis::LeftTrigger, 30000), 0);
  EXPECT_EQ(PadAxisMoved(0, PadAxis::LeftTrigger, 0), 0);
  EXPECT_EQ(PadAxisMoved(0, PadAxis::RightTrigger, 20000), 1);
  EXPECT_EQ(PadAxisMoved(1, PadAxis::RightX, 32767), 0);
  EXPECT_EQ(BytesWaiting(), "-+");

  // The left stick across, then down: each axis on its own, one turn per
  // crossing, by what the keys steer when it moves.
  SteeringNow(Steering::TwoWorms);
  EXPECT_EQ(PadAxisMoved(1, PadAxis::LeftX, -30000), 1);
  EXPECT_EQ(PadAxisMoved(1, PadAxis::LeftY, 30000), 0) << "still out";
  EXPECT_EQ(PadAxisMoved(1, PadAxis::LeftX, 0), 0);
  EXPECT_EQ(PadAxisMoved(1, PadAxis::LeftY, 0), 0);
  EXPECT_EQ(PadAxisMoved(1, PadAxis::LeftY, 30000), 1);
  EXPECT_EQ(PadButtonDown(0, PadButton::DpadUp), 1);
  SteeringNow(Steering::OneWorm);
  EXPECT_EQ(PadButtonDown(1, PadButton::DpadRight), 2);
  SteeringNow(Steering::Menus);
  EXPECT_EQ(PadButtonDown(1, PadButton::DpadLeft), 1);
  EXPECT_EQ(BytesWaiting(), "as" + ExtendedBytes(72) + ExtendedBytes(77) + "d" + ExtendedBytes(75));
}

// The standard layout's buttons as bits of the reading.
constexpr uint32_t StandardBit(int index) { return uint32_t{1} << index; }

TEST_F(PadSeatsTest, APadReadGivesWhatChangedSinceTheLastReading) {
  struct Reading {
    uint32_t held;
    int16_t x, y, left, right;
    std::string keys;
  };
  const Reading readings[] = {
      {0, 0, 0, 0, 0, ""},
      {StandardBit(0), 0, 0, 0, 0, "\r"},                       // A
      {StandardBit(0), 0, 0, 0, 0, ""},                         // still held
      {0, 0, 0, 0, 0, ""},                                      // let go
      {StandardBit(0) | StandardBit(1), 0, 0, 0, 0, "\r\x1b"},  // A again, and B: in index order
      {StandardBit(2) | StandardBit(3), 0, 0, 0, 0, ExtendedBytes(59) + ExtendedBytes(60)},  // X, Y (A and B let go)
      {StandardBit(4) | StandardBit(5), 0, 0, 0, 0, ExtendedBytes(61) + ExtendedBytes(62)},  // the shoulders
      {StandardBit(8) | StandardBit(9), 0, 0, 0, 0, "p "},                                   // Back, Start
      {StandardBit(10) | StandardBit(11) | StandardBit(16), 0, 0, 0, 0, ""},  // the sticks pressed, Guide
      {StandardBit(6) | StandardBit(7), 0, 0, 0, 0, ""},                      // the triggers' bits: their travel counts
      {0, 0, 0, 20000, 0, "-"},
      {0, 0, 0, 32767, 16384, "+"},
      {0, 0, 0, 9000, 32767, ""},  // not let back far enough
      {0, 0, 0, 0, 0, ""},
      {0, 0, 0, 16384, 0, "-"},
      {StandardBit(12), 0, 0, 0, 0, ExtendedBytes(72)},  // the d-pad: the arrows on a menu
      {StandardBit(13) | StandardBit(14) | StandardBit(15), 0, 0, 0, 0,
       ExtendedBytes(80) + ExtendedBytes(75) + ExtendedBytes(77)},
      {0, 0, -20000, 0, 0, ExtendedBytes(72)},                  // the stick up
      {0, 0, -32768, 0, 0, ""},                                 // held out
      {0, 8000, 0, 0, 0, ""},                                   // back near the middle
      {0, 25000, 0, 0, 0, ExtendedBytes(77)},                   // and out again
      {StandardBit(17) | StandardBit(31), 25000, 0, 0, 0, ""},  // no such buttons
  };
  ASSERT_EQ(PadPlugged(0), 0);
  int i = 0;
  for (const Reading& r : readings) {
    SCOPED_TRACE(i++);
    EXPECT_EQ(PadRead(0, r.held, r.x, r.y, r.left, r.right), KeysIn(r.keys));
    EXPECT_EQ(BytesWaiting(), r.keys);
  }
  EXPECT_EQ(PadRead(1, StandardBit(0), 0, 0, 0, 0), 0) << "no pad in the second seat";
  EXPECT_EQ(BytesWaiting(), "");
}

// While a name is typed the d-pad and the stick type it, either pad
// going on where the other left it; a new name starts afresh, and keys
// the keyboard typed meanwhile stay.
TEST_F(PadSeatsTest, ANameTypedByEitherPad) {
  ASSERT_EQ(PadPlugged(1), 0);
  ASSERT_EQ(PadPlugged(2), 1);
  SteeringNow(Steering::Name);
  EXPECT_EQ(PadButtonDown(0, PadButton::DpadUp), 1);
  EXPECT_EQ(PadButtonDown(1, PadButton::DpadUp), 2);
  EXPECT_EQ(PadAxisMoved(0, PadAxis::LeftY, 30000), 2) << "the stick down";
  EXPECT_EQ(PadButtonDown(1, PadButton::DpadRight), 0);
  EXPECT_EQ(PadRead(0, StandardBit(12), 0, 0, 0, 0), 1) << "the page's d-pad up";
  EXPECT_EQ(PadButtonDown(0, PadButton::Start), 1) << "Space, a place of its own";
  EXPECT_EQ(PadButtonDown(0, PadButton::DpadUp), 1);
  EXPECT_EQ(BytesWaiting(), "A\bB\bAA A");

  PostCharacter('x');  // the keyboard
  EXPECT_EQ(PadButtonDown(0, PadButton::DpadUp), 1);
  EXPECT_EQ(BytesWaiting(), "xA");

  // The table, then the next player's name.
  SteeringNow(Steering::Menus);
  EXPECT_EQ(PadButtonDown(0, PadButton::DpadUp), 1);
  SteeringNow(Steering::Name);
  EXPECT_EQ(PadButtonDown(0, PadButton::DpadUp), 1);
  EXPECT_EQ(BytesWaiting(), ExtendedBytes(72) + "A");
}

TEST_F(PadSeatsTest, APadPluggedInAgainStartsAfresh) {
  ASSERT_EQ(PadPlugged(5), 0);
  EXPECT_EQ(PadRead(0, StandardBit(0), 0, 30000, 30000, 0), 3);
  PadUnplugged(5);
  ASSERT_EQ(PadPlugged(6), 0);
  // A held, stick and trigger out as the new pad is first read: each
  // counts, as nothing was held before it came.
  EXPECT_EQ(PadRead(0, StandardBit(0), 0, 30000, 30000, 0), 3);
  EXPECT_EQ(BytesWaiting(), "\r" + ExtendedBytes(80) + "-\r" + ExtendedBytes(80) + "-");
}

}  // namespace
