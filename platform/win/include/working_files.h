// OstrelWorkingFiles: the guard that owns the working files of one calculation (sketch files,
// pictures, probes, partial outputs). Each name is created exclusively, never through a link or
// over a file that is already there, and every file it created is removed when the guard goes,
// on every path of the run (a failure and an exception among them). A run killed outright leaves
// its files, marked by a hidden claim beside each: the next run removes them and goes on.
// OstrelClaim: a run's claim on one name, that of a working file or of a document it reads and
// saves.
#pragma once

#include <ctime>
#include <string>
#include <utility>
#include <vector>

// A run's claim on a name: a hidden file beside it ("pos2D.emf" → ".pos2D.emf.lauf"), created
// exclusively (never through a link or over a file that is there), holding the mark of a
// calculation and locked while the claim is held. A run killed outright leaves its claim, but
// its lock goes with it: a claim without a lock is taken over when it is one of ours (the mark,
// a plain file of this user with no other link); anything else of the claim's name is left alone
// and refuses the claim.
class OstrelClaim
{
public:
  OstrelClaim() = default;
  ~OstrelClaim() { Release(); }
  OstrelClaim(OstrelClaim&& other) noexcept;
  OstrelClaim& operator=(OstrelClaim&& other) noexcept;
  OstrelClaim(const OstrelClaim&) = delete;
  OstrelClaim& operator=(const OstrelClaim&) = delete;

  // Claims path; false with the reason (naming path and, where it is at fault, the claim's file)
  // when a running calculation holds the claim, the claim's name holds what is not a claim of
  // ours, or the folder refuses it. Nothing of either name is touched then. Once claimed, the
  // temporaries of path's writers that a killed run left beside it go (plain files of this user
  // with one link, named as OstrelCreateBeside names them, unchanged since the claim was taken).
  bool Take(const std::string& path, std::string& error);
  // The claim taken was a killed run's: what that run left under the name is a leftover.
  bool TakenOver() const { return m_bTakenOver; }
  // Removes the claim's file (while it is still this claim's) and drops the lock.
  void Release();
  // Drops the lock and leaves a taken-over claim's file for a later run.
  void LetGo();
  // While held: removes the temporaries a killed run left beside another target of the run that
  // holds this claim (its report beside the document), as Take does for the claimed path.
  void RemoveKilledTemporariesOf(const std::string& target) const;
  bool Held() const { return m_fd >= 0; }

  // The claim's file of a path: ".<name>.lauf" beside it (the name fitted by OstrelFittingName).
  static std::string ClaimPath(const std::string& path);

private:
  std::string m_claimPath;
  int m_fd = -1;
  bool m_bTakenOver = false;
  struct timespec m_taken{};   // when the claim was taken
};

class OstrelWorkingFiles
{
public:
  OstrelWorkingFiles() = default;
  ~OstrelWorkingFiles();   // removes every file created through it that is still a file
  OstrelWorkingFiles(const OstrelWorkingFiles&) = delete;
  OstrelWorkingFiles& operator=(const OstrelWorkingFiles&) = delete;

  // Creates the file empty for its writer to fill or replace (a writer that renames its own
  // temporary file over it keeps the guard's ownership). False with the reason naming the file
  // when a file, folder or link of that name is there (other than a killed run's leftover), a
  // running calculation uses the name, the claim's name holds what is no claim of ours, or the
  // folder refuses it: the run then does not start, and nothing of either name is touched.
  bool Create(const std::string& path, std::string& error);
  // Removes the files now (what the destructor would do).
  void RemoveAll();

  const std::vector<std::string>& Paths() const { return m_paths; }

private:
  std::vector<std::string> m_paths;
  std::vector<OstrelClaim> m_claims;   // the held claim of each path
};

// Why a path cannot take a file that replaces it: null when nothing or a plain file is there,
// else "ist eine Verknüpfung" (a symbolic link), "ist ein Ordner" or "ist keine Datei".
const char* OstrelNoFileReason(const char* path);

// OstrelRunFolder: a private folder of one run (mode 0700, "<prefix>-XXXXXX" below $TMPDIR, else
// the system's temporary folder), made on first use, for working files that no other process
// and no name in the user's folders can meet; removed with everything in it when the object goes.
// A claim in it marks it as a running run's: the folders of the same prefix that killed runs
// left (this user's, 0700, their claim without a lock) are removed when the next one is made.
class OstrelRunFolder
{
public:
  explicit OstrelRunFolder(std::string prefix) : m_prefix(std::move(prefix)) {}
  ~OstrelRunFolder();
  OstrelRunFolder(const OstrelRunFolder&) = delete;
  OstrelRunFolder& operator=(const OstrelRunFolder&) = delete;

  // The file of that name (its last path component only, fitted by OstrelFittingName) in the
  // folder; empty when the folder cannot be made.
  std::string Path(const std::string& name);
  const std::string& Folder() const { return m_folder; }

private:
  std::string m_prefix;
  std::string m_folder;
  OstrelClaim m_claim;
};
