// The German locale (decimal comma) for the tests that numbers keep their decimal point whatever
// the process locale: the installed one, else one compiled once into the build's tests folder.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Sets LC_ALL to German; false when no German locale can be had (package locales missing).
inline bool SetGermanLocale()
{
  namespace fs = std::filesystem;
  if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
    return true;
  if (!fs::exists("/usr/share/i18n/locales/de_DE"))
    return false;
  const fs::path dir = fs::path(OSTREL_BUILD_ROOT) / "tests" / "german_locale";
  const fs::path target = dir / "de_DE.UTF-8";
  std::error_code ec;
  if (!fs::exists(target / "LC_NUMERIC")) {
    fs::create_directories(dir, ec);
    const fs::path work = dir / ("build." + std::to_string(::getpid()));
    const std::string out = work.string();
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      return false;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!fs::exists(work / "LC_NUMERIC"))
      return false;
    fs::rename(work, target, ec);  // another test process may have won the race: then keep its copy
    fs::remove_all(work, ec);
  }
  ::setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

// Sets the German locale while it lives and restores the C locale when it goes.
class ScopedGermanLocale
{
public:
  ScopedGermanLocale() : m_set(SetGermanLocale()) {}
  ~ScopedGermanLocale() { std::setlocale(LC_ALL, "C"); }
  ScopedGermanLocale(const ScopedGermanLocale&) = delete;
  ScopedGermanLocale& operator=(const ScopedGermanLocale&) = delete;
  bool IsSet() const { return m_set; }

private:
  bool m_set;
};
