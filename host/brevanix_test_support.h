// Test support of the brevanix tests: the program of the build run as the host runs it, in a
// folder of its own with private settings, within a time limit, and what its output must be.
#pragma once

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace brevanix_test {

struct RunResult
{
  int status = -1;    // the exit status; -1 when the program did not exit by itself
  int signal = 0;     // the signal that ended it
  bool timedOut = false;
  std::string out, err;
};

inline std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline std::string BuildProgram() { return std::string(OSTREL_BUILD_ROOT) + "/bin/brevanix"; }

// Runs brevanix (of the build, or the given program) with the arguments in the folder, its
// output into files of the folder that are removed afterwards; its registry and settings are
// private files, no developer mode, no translation: what a fresh user sees. A run beyond the
// limit (seconds, 0 none) is killed. Safe to call from several threads at once: the child only
// changes folder, opens its output and executes.
// prepare, when given, runs with the child's process id before the child executes the program
// (the child waits for it), so that a test can lay out names that hold that id.
inline RunResult Brevanix(const std::vector<std::string>& args, const std::string& cwd,
                          const std::string& program = BuildProgram(), int limitSeconds = 0,
                          const std::function<void(pid_t)>& prepare = {})
{
  const std::string out = cwd + "/.stdout", err = cwd + "/.stderr";
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "OSTREL_REGISTRY" && name != "XDG_CONFIG_HOME" && name != "PLOVEN_SETTINGS" && name != "OSTRELUSER" &&
        name != "SARNIK_CATALOGUE" && name != "SARNIK_LANGUAGE")
      env.push_back(entry);
  }
  env.push_back("OSTREL_REGISTRY=" + cwd + "/.registry.xml");
  env.push_back("XDG_CONFIG_HOME=" + cwd + "/.config");
  env.push_back("PLOVEN_SETTINGS=" + cwd + "/.ploven.ini");
  std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int ready[2] = {-1, -1};
  if (prepare && ::pipe2(ready, O_CLOEXEC) != 0)
    return RunResult{};
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (prepare) {
      // the parent closes its end once it is done: the read returns then
      char c;
      ::close(ready[1]);
      while (::read(ready[0], &c, 1) < 0 && errno == EINTR) {
      }
    }
    if (::chdir(cwd.c_str()) != 0)
      ::_exit(127);
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(o, 1);
    ::dup2(e, 2);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  if (prepare) {
    ::close(ready[0]);
    if (pid > 0)
      prepare(pid);
    ::close(ready[1]);
  }
  RunResult r;
  int wstatus = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
  while (true) {
    const pid_t done = ::waitpid(pid, &wstatus, limitSeconds > 0 ? WNOHANG : 0);
    if (done == pid || done < 0)
      break;
    if (std::chrono::steady_clock::now() > end) {
      r.timedOut = true;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wstatus, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  r.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
  r.out = ReadFile(out);
  r.err = ReadFile(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return r;
}

// The shipped examples' file names.
inline std::vector<std::string> Examples()
{
  std::vector<std::string> names;
  const std::filesystem::path folder = std::filesystem::path(OSTREL_SOURCE_ROOT) / "examples";
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().extension() == ".vkx")
      names.push_back(e.path().filename().string());
  return names;
}

// Whether the calculation library of the build has the roof's calculation routine.
inline bool HasRoofCalculation()
{
  void* lib = ::dlopen((std::string(OSTREL_BUILD_ROOT) + "/lib/libKorvel.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  const bool found = lib && ::dlsym(lib, "DACH_Calc");
  if (lib)
    ::dlclose(lib);
  return found;
}

// A report an RTF reader takes whole: one group from the first byte to the last, its braces
// balanced (escaped ones not counted), no binary data that could swallow what follows, no hex
// escape without its two digits.
inline bool WellFormedRtf(const std::string& rtf)
{
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '\\') {
      if (rtf.compare(i + 1, 3, "bin") == 0 && (i + 4 >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[i + 4]))))
        return false;
      // a hex escape is two hex digits, or a reader stops there
      if (i + 1 < rtf.size() && rtf[i + 1] == '\'' &&
          (i + 3 >= rtf.size() || !std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) ||
           !std::isxdigit(static_cast<unsigned char>(rtf[i + 3]))))
        return false;
      ++i;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth < 0 || (depth == 0 && rtf.find_first_not_of("\r\n", i + 1) != std::string::npos))
        return false;
    }
  }
  return depth == 0 && rtf.rfind("{\\rtf1", 0) == 0;
}

// What reads wrong in a report converted to text (pdftotext -layout), one line per finding: a
// check line that prints a utilisation "rel… = 0.452" without its verdict against 1.00 on the
// same line (the mark "≤", the symbol font's private-use U+F0A3, or ">", then the limit, in a
// cell of its own or as "zul rel = 1.00"), a unit broken off its "m²", a "-0.00", "KN" for kN, a
// load picture's caption "Lastfall n:" left at a page's foot. The count of check lines goes to
// pChecks.
inline std::vector<std::string> ReportTextFindings(const std::string& text, int* pChecks = nullptr)
{
  std::vector<std::string> findings;
  static const std::regex kCheck(R"(rel[^=\n]*= *(-?[0-9]+\.[0-9]+|--)([^\n]*))");
  static const std::regex kVerdict("(\xEF\x82\xA3|>)[^\n]*1\\.00");
  int checks = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kCheck); it != std::sregex_iterator(); ++it) {
    ++checks;
    if (!std::regex_search((*it)[2].str(), kVerdict))
      findings.push_back("no verdict: " + (*it)[0].str());
  }
  for (const char* cut : {"MN/\n", "-0.00 ", "-0.00\n", " KN", "Stahlformnteil"})
    if (text.find(cut) != std::string::npos)
      findings.push_back(std::string("text: ") + cut);
  static const std::regex kCaption(R"(Lastfall [0-9]+:\s*$)");
  std::size_t from = 0;
  for (std::size_t end = text.find('\f'); end != std::string::npos; from = end + 1, end = text.find('\f', from))
    if (std::regex_search(text.substr(from, end - from), kCaption))
      findings.push_back("caption at the foot of the page ending at " + std::to_string(end));
  if (pChecks)
    *pChecks = checks;
  return findings;
}

}  // namespace brevanix_test
