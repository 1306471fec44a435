// The scripted keyboard's script: however long, and however it is added
// to while the game reads, the keys come out each once and in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/keyboard.h"
#include "scripted.h"

namespace {

class ScriptedKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { scripted::Reset(); }
  void TearDown() override { scripted::Reset(); }
};

// A key the script gives for step i of the tests below.
uint8_t KeyFor(int i) { return static_cast<uint8_t>('a' + i % 26); }

// Ten thousand keys at once, read with a few more pushed after every
// hundred: thousands of keys read with thousands still to come, and the
// script's count right at each step.
TEST_F(ScriptedKeysTest, ALongScriptComesOutInOrderWhileItGrows) {
  std::vector<uint8_t> expected;
  for (int i = 0; i < 10000; ++i) {
    scripted::PushKey(KeyFor(i));
    expected.push_back(KeyFor(i));
  }
  std::vector<uint8_t> read;
  int pushed = 10000;
  while (scripted::KeysLeft() > 0) {
    read.push_back(ReadKey());
    if (read.size() % 100 == 0 && pushed < 12000) {
      for (int i = 0; i < 3; ++i, ++pushed) {
        scripted::PushKey(KeyFor(pushed));
        expected.push_back(KeyFor(pushed));
      }
    }
    ASSERT_EQ(scripted::KeysLeft(), expected.size() - read.size());
  }
  EXPECT_EQ(read, expected);
  EXPECT_THROW(ReadKey(), scripted::OutOfKeys);
}

// What a Reset leaves: no key, whatever was pushed before it, and the
// next script read from its start.
TEST_F(ScriptedKeysTest, AResetDropsTheScriptLeft) {
  for (int i = 0; i < 5000; ++i) scripted::PushKey(KeyFor(i));
  for (int i = 0; i < 4500; ++i) ReadKey();
  scripted::Reset();
  EXPECT_EQ(scripted::KeysLeft(), 0u);
  scripted::PushKeys("xy");
  EXPECT_EQ(ReadKey(), 'x');
  EXPECT_EQ(ReadKey(), 'y');
  EXPECT_EQ(scripted::KeysLeft(), 0u);
}

}  // namespace
