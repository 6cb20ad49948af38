// Temporary folders and environment changes for the tests, undone at the end; the settings of
// the fuzz tests; the programs the rendering tests run (LibreOffice, pdftotext, pdftoppm).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>

#include <unistd.h>

// A path in the temporary folder that is this process's own: CTest runs the tests of one suite in
// parallel processes, which must not share a file or folder.
inline std::filesystem::path ProcessTempPath(const std::string& name)
{
  return std::filesystem::temp_directory_path() / (name + "." + std::to_string(::getpid()));
}

class TempFolder
{
public:
  TempFolder()
  {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ostrel_test_XXXXXX").string();
    if (::mkdtemp(tmpl.data()))
      m_path = tmpl;
  }
  ~TempFolder()
  {
    std::error_code ec;
    if (m_path.empty())
      return;
    // Read-only entries made by a test must not keep the folder from going.
    for (auto& e : std::filesystem::recursive_directory_iterator(m_path, ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ec);
    std::filesystem::remove_all(m_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const
  {
    std::ofstream(*this / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const
  {
    std::ifstream in(*this / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

private:
  std::string m_path;
};

// A temporary folder that is the process's current folder while it lives.
class ScopedCurrentFolder : public TempFolder
{
public:
  ScopedCurrentFolder() : m_old(std::filesystem::current_path()) { std::filesystem::current_path(Path()); }
  ~ScopedCurrentFolder()
  {
    std::error_code ec;
    std::filesystem::current_path(m_old, ec);
  }

private:
  std::filesystem::path m_old;
};

// Sets (or, with nullptr, removes) an environment variable and restores it when it goes.
class ScopedEnv
{
public:
  ScopedEnv(const char* name, const char* value) : m_name(name)
  {
    if (const char* old = std::getenv(name))
      m_old = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv()
  {
    if (m_old)
      ::setenv(m_name.c_str(), m_old->c_str(), 1);
    else
      ::unsetenv(m_name.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  std::string m_name;
  std::optional<std::string> m_old;
};

// Iterations and seed of a fuzz test: OSTREL_FUZZ_ITERATIONS and OSTREL_FUZZ_SEED when set (a
// longer run needs no new code), else the short run given here. The seed in use belongs in the
// test's failure messages so that a failing case can be run again.
inline long FuzzIterations(long nDefault)
{
  const char* text = std::getenv("OSTREL_FUZZ_ITERATIONS");
  char* end = nullptr;
  const long n = text ? std::strtol(text, &end, 10) : 0;
  return text && end != text && n > 0 ? n : nDefault;
}

inline unsigned long FuzzSeed(unsigned long nDefault)
{
  const char* text = std::getenv("OSTREL_FUZZ_SEED");
  char* end = nullptr;
  const unsigned long n = text ? std::strtoul(text, &end, 10) : 0;
  return text && end != text ? n : nDefault;
}

// Whether each program is on the PATH.
inline bool ProgramsInstalled(std::initializer_list<const char*> programs)
{
  for (const char* p : programs)
    if (std::system((std::string("command -v ") + p + " >/dev/null 2>&1").c_str()) != 0)
      return false;
  return true;
}

// A test that renders through LibreOffice (soffice) or reads its output with poppler's tools
// skips without them, except under CI (the variable CI set), where it fails: there the set-up
// installs them, so the rendering checks always run.
#define OSTREL_REQUIRE_PROGRAMS(...)                                                             \
  do {                                                                                           \
    if (!ProgramsInstalled({__VA_ARGS__})) {                                                     \
      if (std::getenv("CI"))                                                                     \
        FAIL() << "needed under CI and not installed: " #__VA_ARGS__;                            \
      GTEST_SKIP() << "not installed: " #__VA_ARGS__;                                            \
    }                                                                                            \
  } while (0)

// The command that converts the files (names or patterns, relative to the folder) to the format
// in the folder, through the build's office-convert (a LibreOffice profile of its own for each
// call, so that tests may convert at the same time, and a second try where soffice exits 0 without
// output). Its exit status is 0 only when every file converted.
inline std::string OfficeConvertCommand(const std::string& folder, const std::string& files,
                                        const std::string& format = "pdf")
{
  return "cd '" + folder + "' && '" OSTREL_BUILD_ROOT "/tools/office-convert' --to " + format + " --outdir '" +
         folder + "' " + files + " >/dev/null";
}
