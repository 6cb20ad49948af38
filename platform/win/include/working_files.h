// OstrelWorkingFiles: the guard that owns the working files of one calculation (sketch files,
// pictures, probes, partial outputs). Each name is created exclusively, never through a link or
// over a file that is already there, and every file it created is removed when the guard goes,
// on every path of the run (a failure and an exception among them). A run killed outright leaves
// its files, marked by a hidden claim beside each: the next run removes them and goes on.
#pragma once

#include <string>
#include <utility>
#include <vector>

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
  // running calculation uses the name, or the folder refuses it: the run then does not start,
  // and nothing of that name is touched.
  bool Create(const std::string& path, std::string& error);
  // Removes the files now (what the destructor would do).
  void RemoveAll();

  const std::vector<std::string>& Paths() const { return m_paths; }

private:
  std::vector<std::string> m_paths;
  std::vector<int> m_claims;   // the locked claim of each path, -1 where none could be made
};

// Why a path cannot take a file that replaces it: null when nothing or a plain file is there,
// else "ist eine Verknüpfung" (a symbolic link), "ist ein Ordner" or "ist keine Datei".
const char* OstrelNoFileReason(const char* path);

// OstrelRunFolder: a private folder of one run (mode 0700, "<prefix>-XXXXXX" below $TMPDIR, else
// the system's temporary folder), made on first use, for working files that no other process
// and no name in the user's folders can meet; removed with everything in it when the object goes.
class OstrelRunFolder
{
public:
  explicit OstrelRunFolder(std::string prefix) : m_prefix(std::move(prefix)) {}
  ~OstrelRunFolder();
  OstrelRunFolder(const OstrelRunFolder&) = delete;
  OstrelRunFolder& operator=(const OstrelRunFolder&) = delete;

  // The file of that name (its last path component only) in the folder; empty when the folder
  // cannot be made.
  std::string Path(const std::string& name);
  const std::string& Folder() const { return m_folder; }

private:
  std::string m_prefix;
  std::string m_folder;
};
