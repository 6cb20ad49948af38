// CPlovenSettings: the suite's key-value settings that the report generator keeps (report
// viewer, printout header lines, report template …), one plain "key=value" file per user.
#pragma once

#include <map>
#include <string>

class CPlovenSettings {
public:
  // The settings file: $PLOVEN_SETTINGS, else $XDG_CONFIG_HOME/ostrel/ploven.ini, else
  // ~/.config/ostrel/ploven.ini; empty when none can be named.
  static std::string DefaultPath();

  explicit CPlovenSettings(std::string path) : m_path(std::move(path)) {}

  // Keys are compared without regard to case. Get reads the file anew every time, so that
  // changes of another process are seen.
  bool Get(const std::string& key, std::string& value) const;
  // Stores the value (an empty value removes the key); the file is replaced through a
  // temporary file. False for an unusable key or a file that cannot be written.
  bool Set(const std::string& key, const std::string& value, std::string& error) const;

  const std::string& Path() const { return m_path; }

private:
  using Entries = std::map<std::string, std::pair<std::string, std::string>>;  // folded key → (key, value)
  Entries Read() const;

  std::string m_path;
};
