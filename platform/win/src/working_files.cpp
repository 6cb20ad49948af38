#include "working_files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OstrelWorkingFiles::~OstrelWorkingFiles()
{
  RemoveAll();
}

bool OstrelWorkingFiles::Create(const std::string& path, std::string& error)
{
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    if (const char* reason = OstrelNoFileReason(path.c_str()))
      error = "Arbeitsdatei " + path + " " + reason;
    else if (err == EEXIST)
      error = "Arbeitsdatei " + path + " existiert bereits";
    else
      error = "Arbeitsdatei " + path + " kann nicht angelegt werden: " + std::strerror(err);
    return false;
  }
  ::close(fd);
  m_paths.push_back(path);
  return true;
}

void OstrelWorkingFiles::RemoveAll()
{
  // only a plain file goes: a link or folder put in its place meanwhile is left alone
  for (const std::string& path : m_paths) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      ::unlink(path.c_str());
  }
  m_paths.clear();
}

const char* OstrelNoFileReason(const char* path)
{
  struct stat st{};
  if (!path || ::lstat(path, &st) != 0 || S_ISREG(st.st_mode))
    return nullptr;
  if (S_ISLNK(st.st_mode))
    return "ist eine Verknüpfung";
  return S_ISDIR(st.st_mode) ? "ist ein Ordner" : "ist keine Datei";
}
