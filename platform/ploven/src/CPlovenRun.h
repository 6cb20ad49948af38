// CPlovenRun: the run the report generator serves, named by its command line (the program and
// the document file), and the keys derived from it ("File/dpf", "Prog/dp", "Velk-Name/" …).
#pragma once

#include <string>

class CPlovenRun {
public:
  static constexpr const char* kVersion = "4.10";     // the generator's own version
  static constexpr const char* kRunVersion = "1.0";   // answered for the run's program

  // Starts a run from "\"<program>\" \"<document>\" [/options]". False (the run keeps no
  // names) when no document is named.
  bool Start(const std::string& commandLine);
  void Reset();

  bool HasDocument() const { return !m_document.empty(); }
  // The default report file: the document with ".rtf" in place of its extension.
  std::string DefaultReportFile() const;

  // The value of a derived key; false when the key has none. dataFolder and libFolder are the
  // installation's folders with a trailing separator.
  bool Query(const std::string& key, const std::string& dataFolder, const std::string& libFolder,
             std::string& value) const;

  // The parts d, p, f, e of a path, in the order asked ("dpf", "fe", …); folder separators
  // are "/" and p ends with one.
  static std::string PathParts(const std::string& path, const std::string& parts);

private:
  std::string ProgramName() const;  // "Korvel" of "libKorvel.so" or "Korvel.dll"

  std::string m_program;
  std::string m_document;
  std::string m_options;
};

// A path as this system's callers write it, for the file system: doubled backslashes taken
// as one, backslashes as folder separators.
std::string NormalisePath(const std::string& path);
