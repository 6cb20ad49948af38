// InputSnapshot: the attributes of a document element's subtree (the position's "input") as
// path and value texts, what differs between two of them and what the model never read, so that
// brevanix can say what a calculation changed in what the user entered and which entries the roof
// model does not know.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

struct InputChange
{
  std::string path;           // "input\last\sk"; a repeated element counted: "lager[2]"
  std::string before, after;  // the value texts; kAbsent where there is none
};

class InputSnapshot
{
public:
  static constexpr const char* kAbsent = "(fehlt)";

  // The attributes below and of the element (a null handle gives an empty snapshot).
  static InputSnapshot Of(int hElement);

  // Every value that differs, in the order of this snapshot, then those only the other has.
  std::vector<InputChange> ChangesTo(const InputSnapshot& after) const;

  std::size_t Size() const { return m_order.size(); }
  // The entries the document store marks as never read by the model, in order: an element that
  // holds nothing read by its path alone, else each unread attribute.
  const std::vector<std::string>& Unread() const { return m_unread; }
  // The unread entries as Unread() names them, each followed by the known entry of its element
  // whose name is closest to its own (a misspelt key shows the key it was meant to be):
  // "input\last\schneZone (ähnlichster bekannter Eintrag: schneeZone)".
  std::vector<std::string> UnreadWithClosest() const;

private:
  void Walk(int hElement, const std::string& path, bool bInUnread);

  std::vector<std::string> m_order;                        // the paths in document order
  std::unordered_map<std::string, std::string> m_values;   // value text by path
  std::vector<std::string> m_unread;
  // the names of what the model read in each element (attributes and child elements), by path
  std::unordered_map<std::string, std::vector<std::string>> m_known;
};

// Prints the heading (when not null) and the lines to stderr, each line after the prefix, at most
// kMaxLines of them, then one line with the count of those left out; nothing without lines.
constexpr std::size_t kMaxLines = 20;
void PrintLimited(const char* pszHeading, const char* pszPrefix, const std::vector<std::string>& lines);
