/*
 * Flattens an element tree into path and value pairs, so that two states of an input can be
 * compared and entries nobody read can be reported. Of walks the tree once and fills the values,
 * their order, the unread paths and, per element, the names that were read. The read marks are
 * taken during that walk, so the snapshot has to follow the reading it is to judge. The other
 * methods work on the stored data alone.
 */
#include "InputSnapshot.h"

#include <trelm.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

std::string ValueText(int hAttr)
{
  // Binary data is represented by its length, so a comparison sees a change of size.
  if (TRELM_GetAttrTypeByHandle(hAttr) == TRELM_TYPE_BINARY)
    return "(" + std::to_string(TRELM_GetBinDataLengthByHandle(hAttr)) + " Bytes)";
  const char* text = TRELM_GetStringByHandle(hAttr);
  return text ? text : "";
}

// The number of single-character edits between two names.
std::size_t EditDistance(const std::string& a, const std::string& b)
{
  // A single row is enough: before round i, row[j] is the distance between the first i - 1
  // characters of a and the first j of b.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saved before it is overwritten, since it is the diagonal neighbour of the next column. For
      // "b" and "bx" the row goes from 0 1 2 to 1 0 1, so the distance is 1.
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

}  // namespace

InputSnapshot InputSnapshot::Of(int hElement)
{
  InputSnapshot s;
  // A zero handle gives an empty snapshot, against which each entry of another one counts as
  // added.
  if (hElement)
    s.Walk(hElement, TRELM_GetElementName(hElement), false);
  return s;
}

void InputSnapshot::Walk(int hElement, const std::string& path, bool bInUnread)
{
  // an element the model never read is named once, for all that is in it
  const bool elementUnread = bInUnread || TRELM_IsUnread(hElement, nullptr) != 0;
  // Only the topmost unread element is listed; bInUnread keeps everything below it silent, though
  // its values are still recorded.
  if (elementUnread && !bInUnread)
    m_unread.push_back(path);
  std::string key = path + "\\";
  const std::size_t stem = key.size();
  // Null inside an unread element, where neither unread attributes nor known names are collected.
  std::vector<std::string>* known = elementUnread ? nullptr : &m_known[path];
  for (int a = TRELM_GetFirstAttrHandle(hElement); a; a = TRELM_GetNextAttrHandle(a)) {
    key.resize(stem);
    key += TRELM_GetAttrNameByHandle(a);
    if (known && TRELM_IsUnreadByHandle(a))
      m_unread.push_back(key);
    else if (known)
      known->push_back(TRELM_GetAttrNameByHandle(a));
    // The first value under a path wins, and m_order takes the path once, keeping document order
    // for the report.
    if (m_values.emplace(key, ValueText(a)).second)
      m_order.push_back(key);
  }
  // Elements of one name are told apart by their count among the siblings: the first keeps its
  // bare name, so that a path stays the same when a second one is added.
  std::map<std::string, int> seen;
  for (int c = TRELM_GetFirstChild(hElement); c; c = TRELM_GetNextChild(c)) {
    const std::string name = TRELM_GetElementName(c);
    const int n = ++seen[name];
    if (known && n == 1 && !TRELM_IsUnread(c, nullptr))
      known->push_back(name);
    // A second "load" becomes "load[2]", a third "load[3]".
    Walk(c, path + "\\" + name + (n > 1 ? "[" + std::to_string(n) + "]" : ""), elementUnread);
  }
}

std::vector<std::string> InputSnapshot::UnreadWithClosest() const
{
  std::vector<std::string> lines;
  for (const std::string& path : m_unread) {
    const std::size_t cut = path.rfind('\\');
    std::string line = path;
    // The names are looked up under the parent's path, so suggestions come from the same element;
    // an unread root has no parent and gets none.
    const auto it = cut == std::string::npos ? m_known.end() : m_known.find(path.substr(0, cut));
    if (it != m_known.end() && !it->second.empty()) {
      const std::string name = path.substr(cut + 1);
      const std::string* closest = &it->second.front();
      std::size_t best = EditDistance(name, *closest);
      for (const std::string& k : it->second)
        if (const std::size_t d = EditDistance(name, k); d < best) {
          // Strictly smaller, so the earliest of equally close names stays.
          best = d;
          closest = &k;
        }
      line += " (ähnlichster bekannter Eintrag: " + *closest + ")";
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<InputChange> InputSnapshot::ChangesTo(const InputSnapshot& after) const
{
  std::vector<InputChange> changes;
  // The first pass reports removed and changed entries in the old order; the second adds those
  // found only in the later snapshot.
  for (const std::string& path : m_order) {
    const auto it = after.m_values.find(path);
    const std::string& before = m_values.at(path);
    if (it == after.m_values.end())
      changes.push_back({path, before, kAbsent});
    else if (it->second != before)
      changes.push_back({path, before, it->second});
  }
  for (const std::string& path : after.m_order)
    if (!m_values.count(path))
      changes.push_back({path, kAbsent, after.m_values.at(path)});
  return changes;
}

void PrintLimited(const char* pszHeading, const char* pszPrefix, const std::vector<std::string>& lines)
{
  // Without lines the heading is left out too.
  if (lines.empty())
    return;
  if (pszHeading)
    std::fprintf(stderr, "%s\n", pszHeading);
  for (std::size_t i = 0; i < lines.size() && i < kMaxLines; ++i)
    std::fprintf(stderr, "%s%s\n", pszPrefix, lines[i].c_str());
  // Tells how many lines were held back: the total less the kMaxLines printed.
  if (lines.size() > kMaxLines)
    std::fprintf(stderr, "%s… und %zu weitere\n", pszPrefix, lines.size() - kMaxLines);
}
