#pragma once
// A test that cannot run because a tool it needs is missing: skipped on a
// developer's machine, failed where the environment variable CI is set
// (to anything but nothing), since there a skip would let the run pass
// with the test never run.
#include <gtest/gtest.h>

#include <cstdlib>

namespace support {

inline bool UnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0';
}

}  // namespace support

// A statement in a test or its SetUp, which it ends: MISSING_TOOL("no Xvfb").
#define MISSING_TOOL(why)                                                                       \
  do {                                                                                          \
    if (::support::UnderCi()) GTEST_FAIL() << why << "; under CI a test that cannot run fails"; \
    GTEST_SKIP() << why;                                                                        \
  } while (0)
