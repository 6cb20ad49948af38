/*
 * Checks elapsed times, the stopwatch report and the date and time texts, mostly with fixed stamps
 * and dates so that the expected values can be worked out by hand. Where the real clock is
 * involved, the tests check the form of the text or compare with readings taken around the call.
 */
#include "toolbox_time.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// The braces set the fields not assigned here, weekday and milliseconds, to 0.
SYSTEMTIME Make(int year, int month, int day, int hour, int minute, int second)
{
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  st.wSecond = static_cast<WORD>(second);
  return st;
}

}  // namespace

TEST(StopWatchTimes, ElapsedAcrossASecond)
{
  // The milliseconds fall from 900 to 100 while the seconds rise by one, so the report has to
  // borrow a second.
  const StopWatch start(10, 900);
  const StopWatch now(11, 100);
  EXPECT_EQ(ElapsedMilliseconds(start, now), 200);
  EXPECT_EQ(StopWatchReportText(start, now),
            CString("## ::StopWatch::   Total days: 0, hours: 00, mins: 00, secs: 00, milli: 200"));
}

TEST(StopWatchTimes, ReportOfDaysHoursMinutesSeconds)
{
  // 1 day + 1 h + 1 min + 1 s = 86400 + 3600 + 60 + 1 = 90061 s
  const StopWatch start(1000, 0);
  const StopWatch now(1000 + 90061, 5);
  EXPECT_EQ(StopWatchReportText(start, now),
            CString("## ::StopWatch::   Total days: 1, hours: 01, mins: 01, secs: 01, milli: 5"));
  // 90061 s * 1000 + 5 ms = 90061005 ms.
  EXPECT_EQ(ElapsedMilliseconds(start, now), 90061005);
}

TEST(StopWatchTimes, ReportIsShownOnlyWhenAsked)
{
  MessageBoxRecorder boxes;
  StopWatchReport(StopWatch(), false);
  // The first call builds its text but must not show it, so the single box counted below comes
  // from the second call.
  EXPECT_TRUE(boxes.Calls().empty());
  StopWatchReport(StopWatch(), true);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  // how long the two stamps lie apart depends on the machine's load; the text's form does not
  EXPECT_EQ(boxes.Calls()[0].text.rfind("## ::StopWatch::   Total days: ", 0), 0u);
  EXPECT_NE(boxes.Calls()[0].text.find(", milli: "), std::string::npos);
  EXPECT_GE(ElapsedMilliseconds(StopWatch()), -1000);  // the same instant, within a clock step
}

TEST(DateTexts, PaddedAndPlain)
{
  const SYSTEMTIME st = Make(2025, 3, 5, 8, 4, 9);
  EXPECT_EQ(DateText(st, true), CString("05.03.2025"));
  EXPECT_EQ(DateText(st, false), CString("5.3.2025"));
  EXPECT_EQ(DateTextYearFirst(st, true), CString("2025.03.05"));
  EXPECT_EQ(DateTextYearFirst(st, false), CString("2025.3.5"));
  EXPECT_EQ(TimeText(st, true), CString("08:04:09"));
  EXPECT_EQ(TimeText(st, false), CString("8:4:9"));
  // A year of three digits shows the padding to four: 999 becomes "0999".
  const SYSTEMTIME late = Make(999, 12, 31, 23, 59, 59);
  EXPECT_EQ(DateText(late, true), CString("31.12.0999"));
  EXPECT_EQ(TimeText(late, true), CString("23:59:59"));
}

TEST(DateTexts, TodayIsTheUtcDate)
{
  // Read the UTC date before and after, so a change of day in between cannot fail the test.
  auto utcText = [] {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    // "dd.mm.yyyy" needs ten characters and the closing zero, so 16 bytes are enough.
    char buf[16];
    std::strftime(buf, sizeof buf, "%d.%m.%Y", &tm);
    return CString(buf);
  };
  const CString before = utcText();
  const CString today = DateText(true);
  const CString after = utcText();
  EXPECT_TRUE(today == before || today == after) << today;
  // Padded, "hh:mm:ss" has eight characters at any hour, so the length can be checked without
  // knowing the time.
  EXPECT_EQ(TimeText(true).GetLength(), 8);
}
