#include "foundation/runtime/ThreadPrincipal.h"

#include <gtest/gtest.h>

#include <thread>

TEST(ThreadPrincipal, OnlyTheRecordedThreadIsTheMainThread)
{
  DefinirThreadPrincipal();
  DefinirThreadPrincipal(); // again from the same thread: nothing changes
  EXPECT_TRUE(EstThreadPrincipal());
  Boolean autre = true;
  std::thread([&] { autre = EstThreadPrincipal(); }).join();
  EXPECT_FALSE(autre);
}

TEST(ThreadPrincipalDeathTest, AnotherThreadCannotTakeOverTheMainThread)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  DefinirThreadPrincipal();
  EXPECT_DEATH(std::thread([] { DefinirThreadPrincipal(); }).join(), "main thread");
}
