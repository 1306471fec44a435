#pragma once
// The keyboard translations' shared check: every key of a table pressed
// with every modifier of a table gives that key's column for the modifier.
#include <gtest/gtest.h>

#include <cstddef>

namespace support {

// Key has a name and the columns; Modifier a name, its modifiers and the
// column (a member pointer) they pick; press(key, modifiers) gives what is read.
template <typename Key, typename Modifier, size_t KeyCount, size_t ModifierCount, typename Press>
void ExpectEveryColumn(const Key (&keys)[KeyCount], const Modifier (&modifiers)[ModifierCount], Press press) {
  for (const Key& key : keys)
    for (const Modifier& modifier : modifiers)
      EXPECT_EQ(press(key, modifier.modifiers), key.*modifier.column) << modifier.name << "+" << key.name;
}

}  // namespace support
