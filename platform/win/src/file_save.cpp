#include "file_save.h"

#include "winapi_layer.h"

#include <cerrno>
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

} // namespace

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

OstrelFileSave::OstrelFileSave(const std::string& path, const char* source)
    : m_path(path), m_target(ResolveTarget(path)), m_source(source ? source : "save")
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
  const size_t slash = m_target.rfind('/');
  const std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
  std::string pattern = Folder(m_target) + "/." + name + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0)
  {
    m_reason = ErrnoText("cannot create a file beside it");
    m_failed = true;
    Log(m_reason);
    return false;
  }
  m_temp = pattern;
  m_file = ::fdopen(fd, "wb");
  if (!m_file)
  {
    m_reason = ErrnoText("cannot write");
    ::close(fd);
    ::unlink(m_temp.c_str());
    m_temp.clear();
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
  // The old file's permissions carry over; a new file gets what an ordinary create would give.
  mode_t mode;
  struct stat st;
  if (::stat(m_target.c_str(), &st) == 0)
    mode = st.st_mode & 07777;
  else
  {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (!m_failed && ::fchmod(fd, mode) != 0)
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

bool OstrelSaveFile(const std::string& path, const std::string& bytes, const char* source, std::string* reason)
{
  OstrelFileSave save(path, source);
  const bool ok = save.Open() && save.Write(bytes.data(), bytes.size()) && save.Commit();
  if (!ok)
  {
    save.Abort();
    if (reason)
      *reason = save.Reason();
  }
  return ok;
}
