// CalcFolderTest: test fixture of a calculation test that reads and writes files: a fresh
// working folder per test, made the current folder, with the report settings inside it and the
// developer and catalogue switches off; with bReport also the temporary folder inside it and
// the localisation language off. Everything is undone at the end.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class CalcFolderTest : public testing::Test
{
protected:
  // prefix names the folder: prefix_<process>_<test>
  explicit CalcFolderTest(const char* prefix, bool bReport = false)
      : m_sPrefix(prefix), m_bReport(bReport)
  {
  }
  void SetUp() override
  {
    m_dir = std::filesystem::temp_directory_path() /
            (m_sPrefix + "_" + std::to_string(::getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(m_dir);
    ::setenv("PLOVEN_SETTINGS", (m_dir / "ploven.ini").c_str(), 1);
    if (m_bReport)
      ::setenv("TMPDIR", m_dir.c_str(), 1);
    ::unsetenv("OSTRELUSER");
    ::unsetenv("SARNIK_CATALOGUE");
    if (m_bReport)
      ::unsetenv("SARNIK_LANGUAGE");
  }
  void TearDown() override
  {
    if (m_bReport)
      ::unsetenv("TMPDIR");
    std::filesystem::current_path(m_oldCwd);
    std::filesystem::remove_all(m_dir);
  }

  std::filesystem::path m_dir, m_oldCwd;

private:
  std::string m_sPrefix;
  bool m_bReport;
};
