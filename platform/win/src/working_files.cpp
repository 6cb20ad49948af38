#include "working_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A run's claim on a working file: a hidden file beside it ("pos2D.emf" → ".pos2D.emf.lauf"),
// locked while the run lasts and marked once the working file exists. A run killed outright
// cannot remove its files, but its lock goes with it: a later run that finds a marked claim
// without a lock knows the working file for a leftover of that run and removes it.
std::string ClaimPath(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, start) + "." + path.substr(start) + ".lauf";
}

constexpr char kClaimMark[] = "Arbeitsdatei einer Berechnung\n";

bool IsMarked(int fd)
{
  char buffer[sizeof kClaimMark] = {};
  const ssize_t n = ::pread(fd, buffer, sizeof kClaimMark - 1, 0);
  return n == static_cast<ssize_t>(sizeof kClaimMark - 1) && std::memcmp(buffer, kClaimMark, sizeof kClaimMark - 1) == 0;
}

}  // namespace

OstrelWorkingFiles::~OstrelWorkingFiles()
{
  RemoveAll();
}

bool OstrelWorkingFiles::Create(const std::string& path, std::string& error)
{
  // the claim first: a run that holds it is using the name; a leftover of a killed run goes
  const std::string claimPath = ClaimPath(path);
  int claim = ::open(claimPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (claim >= 0 && ::flock(claim, LOCK_EX | LOCK_NB) != 0) {
    ::close(claim);
    error = "Arbeitsdatei " + path + " wird von einer laufenden Berechnung benutzt";
    return false;
  }
  if (claim >= 0 && IsMarked(claim)) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
      ::unlink(path.c_str());
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    if (claim >= 0) {
      // a claim of the run that left the file stays for the run that can take it
      if (!IsMarked(claim))
        ::unlink(claimPath.c_str());
      ::close(claim);
    }
    if (const char* reason = OstrelNoFileReason(path.c_str()))
      error = "Arbeitsdatei " + path + " " + reason;
    else if (err == EEXIST)
      error = "Arbeitsdatei " + path + " existiert bereits";
    else
      error = "Arbeitsdatei " + path + " kann nicht angelegt werden: " + std::strerror(err);
    return false;
  }
  ::close(fd);
  if (claim >= 0) {
    const bool marked = ::ftruncate(claim, 0) == 0 &&
                        ::pwrite(claim, kClaimMark, sizeof kClaimMark - 1, 0) == static_cast<ssize_t>(sizeof kClaimMark - 1);
    if (!marked) {
      ::unlink(claimPath.c_str());
      ::close(claim);
      claim = -1;
    }
  }
  m_paths.push_back(path);
  m_claims.push_back(claim);
  return true;
}

void OstrelWorkingFiles::RemoveAll()
{
  // only a plain file goes: a link or folder put in its place meanwhile is left alone
  for (std::size_t i = 0; i < m_paths.size(); ++i) {
    const std::string& path = m_paths[i];
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      ::unlink(path.c_str());
    // the claim goes after its file and before its lock, so no other run sees the file unclaimed
    if (m_claims[i] >= 0) {
      ::unlink(ClaimPath(path).c_str());
      ::close(m_claims[i]);
    }
  }
  m_paths.clear();
  m_claims.clear();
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

OstrelRunFolder::~OstrelRunFolder()
{
  if (m_folder.empty())
    return;
  // the folder is the run's own (0700, a fresh name), so all in it is the run's
  std::error_code ec;
  std::filesystem::remove_all(m_folder, ec);
}

std::string OstrelRunFolder::Path(const std::string& name)
{
  if (m_folder.empty()) {
    const char* env = std::getenv("TMPDIR");
    std::error_code ec;
    std::filesystem::path base = env && *env ? std::filesystem::path(env) : std::filesystem::temp_directory_path(ec);
    if (base.empty())
      base = "/tmp";
    std::string folder = (base / (m_prefix + "-XXXXXX")).string();
    if (!::mkdtemp(folder.data()))
      return std::string();
    m_folder = folder;
  }
  const std::string leaf = std::filesystem::path(name).filename().string();
  return m_folder + "/" + (leaf.empty() || leaf == "." || leaf == ".." ? std::string("datei") : leaf);
}
