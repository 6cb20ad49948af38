// A program of the build run as a child process, for the whole-process benchmarks: its exit
// status, wall time, CPU time (user and system) and peak memory, measured for that child alone.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

struct ChildUsage
{
  int status = -1;       // exit status, -1 when it did not start or did not end normally
  double wall = 0.0;     // s
  double cpu = 0.0;      // s, user and system
  double peakMB = 0.0;   // peak resident set, MB
  // A child started from this process counts this process's peak as its own from the start
  // (the kernel hands it on at the start), so its peak is known only when it goes higher.
  bool peakOwn = false;
};

// The runs of one benchmark: CPU time summed, the highest peak.
struct ChildTotals
{
  double cpu = 0.0;     // s
  double peakMB = 0.0;
  bool peakOwn = true;  // every peak was the child's own
  void Add(const ChildUsage& u)
  {
    cpu += u.cpu;
    peakMB = u.peakMB > peakMB ? u.peakMB : peakMB;
    peakOwn = peakOwn && u.peakOwn;
  }
};

// Runs program with args in folder cwd (empty: the current one), its output to /dev/null, with
// extra "NAME=value" entries in front of this process's environment.
inline ChildUsage RunChild(const std::string& program, const std::vector<std::string>& args,
                           const std::string& cwd = std::string(),
                           const std::vector<std::string>& env = {})
{
  ChildUsage u;
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env)
    envp.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e; ++e)
    envp.push_back(*e);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!cwd.empty())
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  rusage self{};
  ::getrusage(RUSAGE_SELF, &self);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return u;
  int wstatus = 0;
  rusage r{};
  if (::wait4(pid, &wstatus, 0, &r) != pid)
    return u;
  u.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  u.cpu = r.ru_utime.tv_sec + r.ru_stime.tv_sec + 1e-6 * (r.ru_utime.tv_usec + r.ru_stime.tv_usec);
  u.peakMB = r.ru_maxrss / 1024.0;  // ru_maxrss is in KB
  u.peakOwn = r.ru_maxrss > self.ru_maxrss;
  u.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return u;
}
