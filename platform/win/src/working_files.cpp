#include "working_files.h"

#include "file_save.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kClaimMark[] = "Arbeitsdatei einer Berechnung\n";
constexpr ssize_t kMarkLength = sizeof kClaimMark - 1;

std::string FolderOf(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteMark(int fd)
{
  return ::pwrite(fd, kClaimMark, kMarkLength, 0) == kMarkLength;
}

// One of our claims: a plain file of this user under no other name, holding the mark alone.
bool IsOurClaim(int fd)
{
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1 ||
      st.st_size != kMarkLength)
    return false;
  char buffer[sizeof kClaimMark] = {};
  return ::pread(fd, buffer, kMarkLength, 0) == kMarkLength && std::memcmp(buffer, kClaimMark, kMarkLength) == 0;
}

bool SameFile(int fd, const std::string& path)
{
  struct stat a{}, b{};
  return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Made { kMade, kThere, kFailed };

// A new claim, marked and locked before another process can see it: an unnamed file of the
// folder, then linked under the claim's name, which fails when anything holds that name. Where
// the file system has no unnamed files, the claim is created exclusively under its name and
// locked before it is marked, so that a run meeting it unmarked takes it for none of ours.
Made MakeClaim(const std::string& claimPath, int& claim)
{
  claim = -1;
  const int fd = ::open(FolderOf(claimPath).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) {
    bool linked = false;
    if (WriteMark(fd) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // linking by the descriptor itself takes a privilege; its name under /proc does not
      linked = ::linkat(fd, "", AT_FDCWD, claimPath.c_str(), AT_EMPTY_PATH) == 0;
      if (!linked && errno != EEXIST) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, claimPath.c_str(), AT_SYMLINK_FOLLOW) == 0;
      }
    }
    const int err = errno;
    if (linked) {
      claim = fd;
      return Made::kMade;
    }
    ::close(fd);
    if (err == EEXIST)
      return Made::kThere;
  }
  const int fd2 = ::open(claimPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd2 < 0)
    return errno == EEXIST ? Made::kThere : Made::kFailed;
  if (::flock(fd2, LOCK_EX | LOCK_NB) != 0 || !WriteMark(fd2)) {
    const int err = errno;
    ::unlink(claimPath.c_str());
    ::close(fd2);
    errno = err;
    return Made::kFailed;
  }
  claim = fd2;
  return Made::kMade;
}

bool Earlier(const struct timespec& a, const struct timespec& b)
{
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Whether name is stem followed by the six letters or digits of a temporary name.
bool IsTemporaryName(const std::string& name, const std::string& stem)
{
  if (name.size() != stem.size() + 6 || name.compare(0, stem.size(), stem) != 0)
    return false;
  for (std::size_t i = stem.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
      return false;
  }
  return true;
}

// Removes the temporaries of path's writers that a killed run left (".<name>.XXXXXX" beside it):
// plain files of this user with no other link, untouched since the claim on path was taken at
// `since`, which no run that respects the claim can be writing now. Links, folders, other users'
// files and files written meanwhile stay.
void RemoveKilledTemporaries(const std::string& path, const struct timespec& since)
{
  const std::string stemPath = OstrelTemporaryStem(path);
  const std::size_t slash = stemPath.rfind('/');
  const std::string folder = stemPath.substr(0, slash), stem = stemPath.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir)
    return;
  const int dfd = ::dirfd(dir);
  while (const struct dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryName(name, stem))
      continue;
    struct stat st{};
    if (::fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || st.st_nlink != 1 || !Earlier(st.st_mtim, since))
      continue;
    ::unlinkat(dfd, name.c_str(), 0);
  }
  ::closedir(dir);
}

struct timespec Now()
{
  struct timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

}  // namespace

std::string OstrelClaim::ClaimPath(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  // "." before the name and ".lauf" after it
  return path.substr(0, start) + "." + OstrelFittingName(path.substr(start), 6) + ".lauf";
}

OstrelClaim::OstrelClaim(OstrelClaim&& other) noexcept
    : m_claimPath(std::move(other.m_claimPath)), m_fd(other.m_fd), m_bTakenOver(other.m_bTakenOver),
      m_taken(other.m_taken)
{
  other.m_fd = -1;
  other.m_claimPath.clear();
  other.m_bTakenOver = false;
}

OstrelClaim& OstrelClaim::operator=(OstrelClaim&& other) noexcept
{
  if (this != &other) {
    Release();
    m_claimPath = std::move(other.m_claimPath);
    m_fd = other.m_fd;
    m_bTakenOver = other.m_bTakenOver;
    m_taken = other.m_taken;
    other.m_fd = -1;
    other.m_claimPath.clear();
    other.m_bTakenOver = false;
  }
  return *this;
}

bool OstrelClaim::Take(const std::string& path, std::string& error)
{
  Release();
  const std::string claimPath = ClaimPath(path);
  const std::string busy = path + " wird von einer laufenden Berechnung benutzt";
  const std::string foreign = path + ": " + claimPath + " ist keine Belegung einer Berechnung und bleibt unverändert";
  const struct timespec taken = Now();
  // a few rounds: a claim that goes while it is looked at is made anew
  for (int round = 0; round < 8; ++round) {
    int fd = -1;
    const Made made = MakeClaim(claimPath, fd);
    if (made == Made::kMade) {
      m_claimPath = claimPath;
      m_fd = fd;
      m_taken = taken;
      RemoveKilledTemporaries(path, taken);
      return true;
    }
    if (made == Made::kFailed) {
      error = path + ": " + claimPath + " kann nicht angelegt werden: " + std::strerror(errno);
      return false;
    }
    // a claim is there: a running calculation's, a killed run's, or none of ours
    struct stat st{};
    if (::lstat(claimPath.c_str(), &st) != 0) {
      if (errno == ENOENT)
        continue;
      error = path + ": " + claimPath + " kann nicht gelesen werden: " + std::strerror(errno);
      return false;
    }
    if (!S_ISREG(st.st_mode)) {
      error = foreign;
      return false;
    }
    fd = ::open(claimPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT)
        continue;
      error = errno == ELOOP ? foreign : path + ": " + claimPath + " kann nicht gelesen werden: " + std::strerror(errno);
      return false;
    }
    if (!IsOurClaim(fd)) {
      ::close(fd);
      error = foreign;
      return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      error = busy;
      return false;
    }
    // the lock may be that of a claim its run removed meanwhile, or one changed since it was read
    if (!SameFile(fd, claimPath) || !IsOurClaim(fd)) {
      ::close(fd);
      continue;
    }
    m_claimPath = claimPath;
    m_fd = fd;
    m_bTakenOver = true;
    m_taken = taken;
    RemoveKilledTemporaries(path, taken);
    return true;
  }
  error = busy;
  return false;
}

void OstrelClaim::Release()
{
  // the claim's name goes only while it still names this claim
  if (m_fd >= 0 && SameFile(m_fd, m_claimPath))
    ::unlink(m_claimPath.c_str());
  LetGo();
}

void OstrelClaim::LetGo()
{
  if (m_fd >= 0)
    ::close(m_fd);
  m_fd = -1;
  m_claimPath.clear();
  m_bTakenOver = false;
}

void OstrelClaim::RemoveKilledTemporariesOf(const std::string& target) const
{
  if (m_fd >= 0)
    RemoveKilledTemporaries(target, m_taken);
}

OstrelWorkingFiles::~OstrelWorkingFiles()
{
  RemoveAll();
}

bool OstrelWorkingFiles::Create(const std::string& path, std::string& error)
{
  // the claim first: a run that holds it is using the name; a killed run's leftover goes
  OstrelClaim claim;
  std::string why;
  if (!claim.Take(path, why)) {
    error = "Arbeitsdatei " + why;
    return false;
  }
  if (claim.TakenOver()) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
      ::unlink(path.c_str());
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    // a killed run's claim stays for the run that can remove what that run left
    if (claim.TakenOver())
      claim.LetGo();
    else
      claim.Release();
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
  m_claims.push_back(std::move(claim));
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
    m_claims[i].Release();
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

namespace {

constexpr char kRunClaimName[] = "ordner";   // the folder's claim: ".ordner.lauf" in it

// Removes the folders "<prefix>-XXXXXX" in base that killed runs left: folders (not links) of
// this user with mode 0700 that hold a claim of ours without a lock. A folder without such a
// claim, a running run's folder and anything else stay.
void RemoveKilledRunFolders(const std::filesystem::path& base, const std::string& prefix)
{
  DIR* dir = ::opendir(base.c_str());
  if (!dir)
    return;
  std::vector<std::string> killed;
  const int dfd = ::dirfd(dir);
  while (const struct dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryName(name, prefix + "-"))
      continue;
    struct stat st{};
    if (::fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid() || (st.st_mode & 07777) != 0700)
      continue;
    const std::string claimed = (base / name / kRunClaimName).string();
    struct stat claim{};
    if (::lstat(OstrelClaim::ClaimPath(claimed).c_str(), &claim) != 0)
      continue;
    // a live run holds the claim's lock; a killed run's claim is taken over
    OstrelClaim probe;
    std::string why;
    if (probe.Take(claimed, why) && probe.TakenOver())
      killed.push_back((base / name).string());
  }
  ::closedir(dir);
  for (const std::string& folder : killed) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
}

}  // namespace

OstrelRunFolder::~OstrelRunFolder()
{
  if (m_folder.empty())
    return;
  // the folder is the run's own (0700, a fresh name), so all in it is the run's; its claim goes
  // last, so that no other run takes the folder for a killed one's while it is removed
  std::error_code ec;
  const std::string claimName = OstrelClaim::ClaimPath(kRunClaimName);
  std::vector<std::filesystem::path> entries;
  for (std::filesystem::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename() != claimName)
      entries.push_back(it->path());
  for (const auto& entry : entries)
    std::filesystem::remove_all(entry, ec);
  m_claim.Release();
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
    RemoveKilledRunFolders(base, m_prefix);
    std::string folder = (base / (m_prefix + "-XXXXXX")).string();
    if (!::mkdtemp(folder.data()))
      return std::string();
    // the claim marks the folder as a running run's: one that a killed run leaves is removed by
    // the next run of the same kind
    std::string why;
    if (!m_claim.Take(folder + "/" + kRunClaimName, why)) {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
      return std::string();
    }
    m_folder = folder;
  }
  const std::string leaf = std::filesystem::path(name).filename().string();
  return m_folder + "/" + (leaf.empty() || leaf == "." || leaf == ".." ? std::string("datei") : OstrelFittingName(leaf, 0));
}
