#include "file_save.h"

#include "winapi_layer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Folder(const std::string& path)
{
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ErrnoText(const char* what)
{
  return std::string(what) + ": " + std::strerror(errno);
}

// The mode a save gives the target: the old file's, else (nothing there, or a link the new file
// replaces) what an ordinary create would give.
mode_t ModeFor(const std::string& target)
{
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    return st.st_mode & 07777;
  // The process's mask as the system reports it: setting it to read it back would, for that
  // moment, give files that other threads create no mask at all.
  unsigned mask = 0;
  bool found = false;
  if (std::FILE* status = std::fopen("/proc/self/status", "re"))
  {
    char line[256];
    while (!found && std::fgets(line, sizeof line, status))
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
  }
  if (!found)
  {
    mask = ::umask(0);
    ::umask(static_cast<mode_t>(mask));
  }
  return 0666 & ~static_cast<mode_t>(mask);
}

} // namespace

std::string OstrelFittingName(const std::string& name, std::size_t extra)
{
  constexpr std::size_t kMostNameBytes = 255, kHashBytes = 17;   // "~" and 16 hex digits
  if (name.size() + extra <= kMostNameBytes)
    return name;
  // FNV-1a of the whole name
  unsigned long long hash = 14695981039346656037ull;
  for (const unsigned char c : name)
    hash = (hash ^ c) * 1099511628211ull;
  std::size_t keep = kMostNameBytes > extra + kHashBytes ? kMostNameBytes - extra - kHashBytes : 0;
  keep = std::min(keep, name.size());
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
    --keep;
  char digits[kHashBytes + 1];
  std::snprintf(digits, sizeof digits, "~%016llx", hash);
  return name.substr(0, keep) + digits;
}

std::string OstrelTemporaryStem(const std::string& target)
{
  const size_t slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  // "." before the name, "." and six characters after it
  return Folder(target) + "/." + OstrelFittingName(name, 8) + ".";
}

std::FILE* OstrelCreateBeside(const std::string& target, std::string& temporary)
{
  temporary.clear();
  std::string pattern = OstrelTemporaryStem(target) + "XXXXXX";
  // mkostemp adds O_RDWR|O_CREAT|O_EXCL to these and draws a fresh name until one is free
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0)
    return nullptr;
  std::FILE* file = ::fchmod(fd, ModeFor(target)) == 0 ? ::fdopen(fd, "w+b") : nullptr;
  if (!file)
  {
    const int err = errno;
    ::close(fd);
    ::unlink(pattern.c_str());
    errno = err;
    return nullptr;
  }
  temporary = pattern;
  return file;
}

bool OstrelCanCreateBeside(const std::string& target)
{
  const std::string folder = Folder(target);
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0)
    return false;
  if (!S_ISDIR(st.st_mode))
  {
    errno = ENOTDIR;
    return false;
  }
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string OstrelFileSave::ResolveTarget(const std::string& path)
{
  std::string target = path;
  // A bounded walk, so that a loop of links ends like the system's own lookup does (ELOOP).
  for (int i = 0; i < 40; ++i)
  {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return target;
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<size_t>(n) >= link.size())
      return target;
    link.resize(static_cast<size_t>(n));
    target = link[0] == '/' ? link : Folder(target) + "/" + link;
  }
  return target;
}

OstrelFileSave::OstrelFileSave(const std::string& path, const char* source, OstrelLinkAtTarget link)
    : m_path(path), m_target(link == OstrelLinkAtTarget::kFollow ? ResolveTarget(path) : path),
      m_source(source ? source : "save")
{
}

OstrelFileSave::~OstrelFileSave()
{
  if (m_file || !m_temp.empty())
    Abort();
}

void OstrelFileSave::Log(const std::string& reason)
{
  if (m_logged)
    return;
  m_logged = true;
  struct stat st;
  const bool kept = ::stat(m_target.c_str(), &st) == 0;
  const std::string text = "saving " + m_path + " failed: " + reason + (kept ? "; the old file is unchanged" : "");
  WriteMessageLog(m_source.c_str(), text.c_str());
}

bool OstrelFileSave::Open()
{
  if (m_file)
    return true;
  m_file = OstrelCreateBeside(m_target, m_temp);
  if (!m_file)
  {
    m_reason = ErrnoText("cannot create a file beside it");
    m_failed = true;
    Log(m_reason);
    return false;
  }
  return true;
}

bool OstrelFileSave::Write(const void* data, std::size_t size)
{
  if (!m_file || m_failed)
    return false;
  if (size && std::fwrite(data, 1, size, m_file) != size)
  {
    Fail(ErrnoText("writing"));
    return false;
  }
  return true;
}

void OstrelFileSave::Fail(const std::string& reason)
{
  if (!m_failed)
    m_reason = reason;
  m_failed = true;
}

bool OstrelFileSave::Commit()
{
  if (!m_file)
  {
    if (!m_failed)
      Fail("the save was not opened");
    Abort();
    return false;
  }
  const int fd = ::fileno(m_file);
  if (!m_failed && std::fflush(m_file) != 0)
    Fail(ErrnoText("writing"));
  if (!m_failed && ::fsync(fd) != 0)
    Fail(ErrnoText("syncing"));
  // The old file's permissions carry over (again: they may have changed while the file was
  // written); a new file gets what an ordinary create would give.
  if (!m_failed && ::fchmod(fd, ModeFor(m_target)) != 0)
    Fail(ErrnoText("setting the file mode"));
  const bool closed = std::fclose(m_file) == 0;
  m_file = nullptr;
  if (!m_failed && !closed)
    Fail(ErrnoText("closing"));
  if (!m_failed && ::rename(m_temp.c_str(), m_target.c_str()) != 0)
    Fail(ErrnoText("replacing the file"));
  if (m_failed)
  {
    Abort();
    return false;
  }
  m_temp.clear();
  // The rename itself is made durable by syncing the folder; where that is refused the file is
  // still whole, so it is not a failure.
  const int dir = ::open(Folder(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0)
  {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void OstrelFileSave::Abort()
{
  if (m_file)
  {
    std::fclose(m_file);
    m_file = nullptr;
  }
  if (!m_temp.empty())
  {
    ::unlink(m_temp.c_str());
    m_temp.clear();
  }
  if (m_reason.empty())
    m_reason = "abandoned";
  Log(m_reason);
  m_failed = true;
}

bool OstrelSaveFile(const std::string& path, const std::string& bytes, const char* source, std::string* reason,
                    OstrelLinkAtTarget link)
{
  OstrelFileSave save(path, source, link);
  const bool ok = save.Open() && save.Write(bytes.data(), bytes.size()) && save.Commit();
  if (!ok)
  {
    save.Abort();
    if (reason)
      *reason = save.Reason();
  }
  return ok;
}
