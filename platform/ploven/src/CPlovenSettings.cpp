#include "CPlovenSettings.h"

#include "file_save.h"


#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Fold(const std::string& key)
{
  std::string k = key;
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

std::string Escape(const std::string& v)
{
  std::string out;
  for (char c : v) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string Unescape(const std::string& v)
{
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      const char n = v[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += v[i];
    }
  }
  return out;
}

bool UsableKey(const std::string& key)
{
  if (key.empty() || key.front() == '#' || key.front() == ' ' || key.back() == ' ') return false;
  for (char c : key)
    if (c == '=' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

// Creates the folders of path's parent; existing ones are fine.
bool MakeParentFolders(const std::string& path)
{
  for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    const std::string folder = path.substr(0, at);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::string CPlovenSettings::DefaultPath()
{
  if (const char* p = std::getenv("PLOVEN_SETTINGS"); p && *p) return p;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/ostrel/ploven.ini";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config/ostrel/ploven.ini";
  return std::string();
}

CPlovenSettings::Entries CPlovenSettings::Read() const
{
  Entries entries;
  if (m_path.empty()) return entries;
  std::ifstream in(m_path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    const std::string key = line.substr(0, eq);
    entries[Fold(key)] = {key, Unescape(line.substr(eq + 1))};
  }
  return entries;
}

bool CPlovenSettings::Get(const std::string& key, std::string& value) const
{
  const Entries entries = Read();
  const auto it = entries.find(Fold(key));
  if (it == entries.end()) return false;
  value = it->second.second;
  return true;
}

bool CPlovenSettings::Set(const std::string& key, const std::string& value, std::string& error) const
{
  if (!UsableKey(key)) {
    error = "unbrauchbarer Schlüssel \"" + key + "\"";
    return false;
  }
  if (m_path.empty()) {
    error = "kein Ordner für die Einstellungen";
    return false;
  }
  Entries entries = Read();
  if (value.empty()) entries.erase(Fold(key));
  else entries[Fold(key)] = {key, value};

  if (!MakeParentFolders(m_path)) {
    error = "Ordner für " + m_path + " kann nicht angelegt werden";
    return false;
  }
  std::ostringstream out;
  out << "# Ploven settings: key=value, UTF-8; \\n, \\r and \\\\ in values\n";
  for (const auto& [folded, kv] : entries) out << kv.first << '=' << Escape(kv.second) << '\n';
  std::string reason;
  if (!OstrelSaveFile(m_path, out.str(), "ploven", &reason)) {
    error = m_path + " kann nicht geschrieben werden: " + reason;
    return false;
  }
  return true;
}
