#include "CPlovenRun.h"

#include <cctype>
#include <vector>

namespace {

std::string Lower(std::string s)
{
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s)
{
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

struct PathSplit {
  std::string drive, folder, name, extension;
};

PathSplit Split(const std::string& raw)
{
  PathSplit s;
  std::string p = NormalisePath(raw);
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    s.drive = p.substr(0, 2);
    p.erase(0, 2);
  }
  const auto slash = p.rfind('/');
  std::string file = p;
  if (slash != std::string::npos) {
    s.folder = p.substr(0, slash + 1);
    file = p.substr(slash + 1);
  }
  const auto dot = file.rfind('.');
  if (dot != std::string::npos && dot > 0) {
    s.name = file.substr(0, dot);
    s.extension = file.substr(dot);
  } else {
    s.name = file;
  }
  return s;
}

}  // namespace

std::string NormalisePath(const std::string& path)
{
  std::string out;
  out.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '\\') {
      out += '/';
      if (i + 1 < path.size() && path[i + 1] == '\\') ++i;
    } else {
      out += path[i];
    }
  }
  return out;
}

bool CPlovenRun::Start(const std::string& commandLine)
{
  Reset();
  std::vector<std::string> tokens;
  std::string options;
  std::size_t i = 0;
  while (i < commandLine.size()) {
    while (i < commandLine.size() && (commandLine[i] == ' ' || commandLine[i] == '\t')) ++i;
    if (i >= commandLine.size()) break;
    std::string token;
    const std::size_t begin = i;
    if (commandLine[i] == '"') {
      const auto close = commandLine.find('"', i + 1);
      token = commandLine.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      i = close == std::string::npos ? commandLine.size() : close + 1;
    } else {
      while (i < commandLine.size() && commandLine[i] != ' ' && commandLine[i] != '\t') token += commandLine[i++];
    }
    if (tokens.size() >= 2 && !token.empty() && token[0] == '/' && commandLine[begin] != '"') {
      // options run to the end of the line ("/noform", "/KEY=\"value\"")
      options = Trim(commandLine.substr(begin));
      break;
    }
    tokens.push_back(token);
  }
  if (tokens.size() < 2 || tokens[1].empty()) return false;
  m_program = tokens[0];
  m_document = tokens[1];
  m_options = options;
  return true;
}

void CPlovenRun::Reset()
{
  m_program.clear();
  m_document.clear();
  m_options.clear();
}

std::string CPlovenRun::DefaultReportFile() const
{
  if (m_document.empty()) return std::string();
  return PathParts(m_document, "dpf") + ".rtf";
}

std::string CPlovenRun::PathParts(const std::string& path, const std::string& parts)
{
  const PathSplit s = Split(path);
  std::string out;
  for (char c : parts) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
      case 'd': out += s.drive; break;
      case 'p': out += s.folder; break;
      case 'f': out += s.name; break;
      case 'e': out += s.extension; break;
      default: break;
    }
  }
  return out;
}

std::string CPlovenRun::ProgramName() const
{
  std::string name = Split(m_program).name;
  if (name.size() > 3 && name.compare(0, 3, "lib") == 0) name.erase(0, 3);
  return name;
}

bool CPlovenRun::Query(const std::string& key, const std::string& dataFolder,
                       const std::string& libFolder, std::string& value) const
{
  const std::string k = Lower(key);
  if (k == "common" || k == "programdatadir") {
    value = dataFolder;
    return !value.empty();
  }
  const auto slash = k.find('/');
  const std::string head = k.substr(0, slash);
  const std::string tail = slash == std::string::npos ? std::string() : k.substr(slash + 1);

  if (head == "velk-name" || head == "velk-titel" || head == "velk-version") {
    if (tail == "ploven" || tail == "ploven.dll" || tail == "libploven.so") {
      if (head == "velk-name") value = "Velk-Ploven";
      else if (head == "velk-titel") value = "RTF-Berichtsgenerator";
      else value = tail == "ploven" ? std::string("V") + kVersion : std::string(kVersion);
      return true;
    }
    if (!tail.empty() || m_program.empty()) return false;
    if (head == "velk-version") value = std::string("V") + kRunVersion;
    else value = "Velk-" + ProgramName();
    return true;
  }
  if (m_document.empty()) return false;
  if (head == "file" && slash != std::string::npos) {
    value = PathParts(m_document, tail);
    return true;
  }
  if (head == "prog" && slash != std::string::npos) {
    const PathSplit p = Split(m_program);
    const std::string program = (p.folder.empty() && p.drive.empty() ? libFolder : std::string()) +
                                NormalisePath(m_program);
    value = PathParts(program, tail);
    return true;
  }
  if (k == "projekt") {
    std::string folder = PathParts(m_document, "p");
    if (!folder.empty()) folder.pop_back();
    value = folder.substr(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/') + 1);
    return true;
  }
  if (k == "optionen") {
    value = m_options;
    return !value.empty();
  }
  return false;
}
