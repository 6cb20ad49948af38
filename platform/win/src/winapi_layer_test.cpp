/*
 * Checks the last error, the debug output and the message log by capturing stderr and comparing it
 * exactly. The log, its diagnostics switch and the environment variable are shared by the whole
 * process, so the tests set the state they need first and the switch is put back afterwards.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

TEST(LastError, IsKeptPerThread)
{
  SetLastError(ERROR_PROC_NOT_FOUND);
  // Starts at 1 so that the expected 0 can only come from the new thread, which has finished once
  // join returns.
  DWORD seenByOther = 1;
  std::thread([&] { seenByOther = GetLastError(); }).join();
  EXPECT_EQ(seenByOther, 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
}

TEST(OutputDebugString, WritesToStderrOnlyInDeveloperMode)
{
  ::unsetenv("OSTRELUSER");
  testing::internal::CaptureStderr();
  OutputDebugStringA("quiet\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  ::setenv("OSTRELUSER", "developer", 1);
  testing::internal::CaptureStderr();
  OutputDebugStringA("Pfette 3: Ausnutzung 0.87\n");
  // Null must add nothing to the captured text.
  OutputDebugStringA(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Pfette 3: Ausnutzung 0.87\n");
  ::unsetenv("OSTRELUSER");
}

TEST(MessageLog, WritesOneEntryPerCallAndKeepsThem)
{
  ClearMessageLog();
  testing::internal::CaptureStderr();
  WriteMessageLog("Trelm", "Datei \"dach.vkx\" nicht lesbar:\r\nZeile 3");
  WriteMessageLog(nullptr, nullptr);
  // One newline ends each entry; the line break inside the text stays as it is.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[Trelm] Datei \"dach.vkx\" nicht lesbar:\r\nZeile 3\n[] \n");
  const auto lines = GetMessageLogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[Trelm] Datei \"dach.vkx\" nicht lesbar:\r\nZeile 3");
}

// A diagnostic is kept like every entry but reaches stderr only while diagnostics are shown.
TEST(MessageLog, DiagnosticsReachStderrOnlyWhenShown)
{
  ClearMessageLog();
  const int before = ShowMessageLogDiagnostics(0);
  testing::internal::CaptureStderr();
  WriteMessageLogDiagnostic("Plavox2D", "DrawLine(3): a coordinate is not finite; the primitive is not drawn");
  WriteMessageLog("MessageBox", "Fehler");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[MessageBox] Fehler\n");
  // The result is the previous state, 0 from the call above.
  EXPECT_EQ(ShowMessageLogDiagnostics(1), 0);
  testing::internal::CaptureStderr();
  WriteMessageLogDiagnostic("Plavox2D", "gezeigt");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Plavox2D] gezeigt\n");
  EXPECT_EQ(ShowMessageLogDiagnostics(before), 1);
  const auto lines = GetMessageLogLines();
  // Two diagnostics and one message are kept, although the first diagnostic was not printed.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "[Plavox2D] DrawLine(3): a coordinate is not finite; the primitive is not drawn");
}
