#include <windows.h>

#include <gtest/gtest.h>

#include <ctime>

TEST(SystemTime, UtcFieldsAgreeWithTheCalendarOfTheSameSecond)
{
  // Read with the clock GetSystemTime reads: time() takes a coarser one that may still show the
  // last second.
  const auto now = [] {
    struct timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec;
  };
  for (int attempt = 0; attempt < 5; ++attempt)
  {
    const std::time_t before = now();
    SYSTEMTIME st;
    GetSystemTime(&st);
    const std::time_t after = now();
    if (before != after)
      continue; // a second boundary fell between the readings; try again
    struct tm t;
    ::gmtime_r(&before, &t);
    EXPECT_EQ(st.wYear, t.tm_year + 1900);
    EXPECT_EQ(st.wMonth, t.tm_mon + 1);
    EXPECT_EQ(st.wDay, t.tm_mday);
    EXPECT_EQ(st.wDayOfWeek, t.tm_wday);
    EXPECT_EQ(st.wHour, t.tm_hour);
    EXPECT_EQ(st.wMinute, t.tm_min);
    EXPECT_EQ(st.wSecond, t.tm_sec);
    EXPECT_LE(st.wMilliseconds, 999);
    return;
  }
  FAIL() << "no stable second in five readings";
}

TEST(SystemTime, NullRecordIsIgnored)
{
  GetSystemTime(nullptr);
  GetLocalTime(nullptr);
}

TEST(Sleep, WaitsAtLeastTheTimeAskedAndTheTickCountFollows)
{
  const DWORD t0 = GetTickCount();
  struct timespec a, b;
  ::clock_gettime(CLOCK_MONOTONIC, &a);
  Sleep(30);
  ::clock_gettime(CLOCK_MONOTONIC, &b);
  const long long ms = (b.tv_sec - a.tv_sec) * 1000LL + (b.tv_nsec - a.tv_nsec) / 1000000LL;
  EXPECT_GE(ms, 30);
  EXPECT_GE(GetTickCount() - t0, 29u);
}
