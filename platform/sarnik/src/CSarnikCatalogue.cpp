/*
 * Reads a catalogue file into contexts and looks up the translation of a text in them. Load starts
 * with a context whose parts are empty, so entries ahead of the first bracketed line match
 * everywhere, and later entries join the context opened last. Find folds its arguments to lower
 * case as Load did the context parts, while the text itself must match exactly. The pointer it
 * returns leads into the entries, so the next Load makes it invalid.
 */
#include "CSarnikCatalogue.h"

#include <cctype>
#include <fstream>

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

// Turns an escaped t or n into a tab or line end; any other escaped character stands for itself,
// and a lone backslash at the end is kept.
std::string Unescape(const std::string& s)
{
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[++i];
      out += n == 't' ? '\t' : n == 'n' ? '\n' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

bool CSarnikCatalogue::Load(const std::string& path)
{
  m_contexts.clear();
  std::ifstream in(path);
  if (!in) return false;
  m_contexts.push_back(Context{});
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    // A UTF-8 byte order mark would otherwise hide a context or comment sign at the start of the
    // file.
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    first = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[' && line.back() == ']') {
      Context c;
      const std::string inner = line.substr(1, line.size() - 2);
      std::size_t from = 0;
      for (int i = 0; i < 3; ++i) {
        const auto bar = inner.find('|', from);
        std::string part = Trim(inner.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        c.parts[i] = part == "*" ? std::string() : Lower(part);
        if (bar == std::string::npos) break;
        from = bar + 1;
      }
      m_contexts.push_back(std::move(c));
      continue;
    }
    const auto tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    // emplace keeps the first of two entries for the same text in a context.
    m_contexts.back().entries.emplace(Unescape(line.substr(0, tab)), Unescape(line.substr(tab + 1)));
  }
  return true;
}

const std::string* CSarnikCatalogue::Find(const std::string& application, const std::string& library,
                                          const std::string& cls, const std::string& text) const
{
  const std::string want[3] = {Lower(application), Lower(library), Lower(cls)};
  const std::string* best = nullptr;
  int bestScore = -1;
  for (const Context& c : m_contexts) {
    int score = 0;
    bool match = true;
    for (int i = 0; i < 3 && match; ++i) {
      if (c.parts[i].empty()) continue;
      if (c.parts[i] == want[i]) ++score;
      else match = false;
    }
    // An equal score keeps the earlier context. The score is raised only once the text is found,
    // so a more specific context without it does not hide a general one.
    if (!match || score <= bestScore) continue;
    const auto it = c.entries.find(text);
    if (it == c.entries.end()) continue;
    best = &it->second;
    bestScore = score;
  }
  return best;
}

std::size_t CSarnikCatalogue::Size() const
{
  std::size_t n = 0;
  for (const Context& c : m_contexts) n += c.entries.size();
  return n;
}
