// OstrelFileSave: the whole-file save every writer of the system shares. The new content goes to
// a temporary file beside the real target (a symbolic link is followed and stays a link, or, for
// pictures and other outputs, replaced by the new file), takes the old file's mode, is synced and
// renamed over the target; a failure leaves the old file as it was, removes the temporary file
// and writes the reason to the message log.
#pragma once

#include <cstdio>
#include <string>

// What a save does with a symbolic link of the target's name: write the file it names (a user's
// linked document) or put the new file in place of the link (an output that is never written
// through a link).
enum class OstrelLinkAtTarget
{
  kFollow,
  kReplace
};

class OstrelFileSave
{
public:
  // source names the writer in the message log ("registry", "trelm", ...).
  OstrelFileSave(const std::string& path, const char* source, OstrelLinkAtTarget link = OstrelLinkAtTarget::kFollow);
  ~OstrelFileSave();   // an open save that was not committed is abandoned
  OstrelFileSave(const OstrelFileSave&) = delete;
  OstrelFileSave& operator=(const OstrelFileSave&) = delete;

  // Creates the temporary file; false (with the reason logged) when that is not possible.
  bool Open();
  // The stream onto the temporary file, for writers that write through stdio (null before Open).
  std::FILE* File() const { return m_file; }
  // Writes bytes to the temporary file; a failure is remembered and makes Commit fail.
  bool Write(const void* data, std::size_t size);
  // Marks the save failed for a reason found by the writer itself (logged by Commit/Abort).
  void Fail(const std::string& reason);
  // Flushes, syncs, gives the file the old mode and renames it over the target.
  bool Commit();
  // Drops the temporary file; the target stays untouched.
  void Abort();

  const std::string& Target() const { return m_target; }   // the file written, links followed
  const std::string& Reason() const { return m_reason; }   // why the save failed, else empty

  // The file a save of path writes: path itself, or the end of its chain of symbolic links.
  static std::string ResolveTarget(const std::string& path);

private:
  void Log(const std::string& reason);

  std::string m_path;
  std::string m_target;
  std::string m_temp;
  std::string m_source;
  std::string m_reason;
  std::FILE* m_file = nullptr;
  bool m_failed = false;
  bool m_logged = false;
};

// The whole save of one block of bytes; false with the reason in *reason (and the message log).
bool OstrelSaveFile(const std::string& path, const std::string& bytes, const char* source,
                    std::string* reason = nullptr, OstrelLinkAtTarget link = OstrelLinkAtTarget::kFollow);

// The temporary file of every writer that puts a whole file in place by renaming: beside target,
// under a name no other process can foresee ("<folder>/.<name>.XXXXXX", the name fitted by
// OstrelFittingName so that every target's temporary can be named), created exclusively
// (O_CREAT|O_EXCL|O_NOFOLLOW: never through a link nor over anything of that name) and open for
// reading and writing, with the mode the target would get (its own when it is there, else what an
// ordinary create gives). Null with errno set when it cannot be made; the caller renames or
// removes temporary.
std::FILE* OstrelCreateBeside(const std::string& target, std::string& temporary);
// The temporaries' names of target without their last six characters: "<folder>/.<name>.".
std::string OstrelTemporaryStem(const std::string& target);

// A name that takes `extra` more bytes within the file system's 255 bytes of a name: the name
// itself where it fits, else its first bytes (cut at the start of a character), "~" and 16 hex
// digits of a hash of the whole name, so that long names that begin alike stay apart.
std::string OstrelFittingName(const std::string& name, std::size_t extra);

// Whether a save of target can put its temporary file beside it: the folder is there and this
// process may create files in it. Nothing is created; false with errno set otherwise.
bool OstrelCanCreateBeside(const std::string& target);
