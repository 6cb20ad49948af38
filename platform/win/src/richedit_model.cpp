// The text model of the rich edit control.
#include "richedit_model.h"

#include <text_utf8.h>

#include <algorithm>

namespace winlayer::rich
{
namespace
{
// Linear search with operator== before appending, so equal formats share one index within a table.
// Entries are only appended, which keeps the indices already held by items valid.
template <class T>
std::uint32_t InternIn(std::vector<T>& table, const T& f)
{
  const auto it = std::find(table.begin(), table.end(), f);
  if (it != table.end())
    return static_cast<std::uint32_t>(it - table.begin());
  table.push_back(f);
  return static_cast<std::uint32_t>(table.size() - 1);
}
}

std::uint32_t Document::Intern(const CharFormat& f) { return InternIn(cfs, f); }
std::uint32_t Document::Intern(const ParaFormat& f) { return InternIn(pfs, f); }

// Para and Cell items both end a paragraph, so a position right after either one is itself a
// paragraph start.
int Document::ParaStart(int pos) const
{
  int i = std::clamp(pos, 0, Length());
  while (i > 0 && items[i - 1].kind == Kind::Char)
    --i;
  return i;
}

int Document::ParaMark(int pos) const
{
  int i = std::clamp(pos, 0, Length());
  while (i < Length() && items[i].kind == Kind::Char)
    ++i;
  return i;
}

// Takes a position from ParaMark; on a Char item the stored index would not change the paragraph's
// format.
void Document::SetParaAt(int mark, const ParaFormat& f)
{
  const std::uint32_t pf = Intern(f);
  if (mark < Length())
    items[mark].pf = pf;
  else
    endPf = pf;
}

// Prefers the character before the caret. At a paragraph start it uses the item at the caret,
// which may be the mark itself. The reference points into cfs, so adding a format can invalidate
// it.
const CharFormat& Document::InsertionFormat(int pos) const
{
  if (pos > 0 && pos <= Length() && items[pos - 1].kind == Kind::Char)
    return cfs[items[pos - 1].cf];
  if (pos >= 0 && pos < Length())
    return cfs[items[pos].cf];
  return cfs[endCf];
}

Document Document::Slice(int s, int e) const
{
  s = std::clamp(s, 0, Length());
  e = std::clamp(e, s, Length());
  Document d;
  // Copying both tables whole keeps the indices in the copied items, and in endPf below, valid
  // without remapping.
  d.cfs = cfs;
  d.pfs = pfs;
  d.items.assign(items.begin() + s, items.begin() + e);
  const int mark = ParaMark(e);
  d.endPf = mark < Length() ? items[mark].pf : endPf;
  d.endCf = d.Intern(InsertionFormat(e));
  return d;
}

// Erasing a mark joins its paragraph to the next one, whose mark then supplies the format.
void Document::Erase(int s, int e)
{
  s = std::clamp(s, 0, Length());
  e = std::clamp(e, s, Length());
  items.erase(items.begin() + s, items.begin() + e);
}

int Document::Insert(int at, const Document& fragment)
{
  at = std::clamp(at, 0, Length());
  std::vector<Item> add;
  add.reserve(fragment.items.size() + 1);
  const bool startsWithTable = !fragment.items.empty() &&
                               fragment.ParaAt(fragment.ParaMark(0)).inTable;
  // A table never starts inside a paragraph: the text before it keeps a paragraph of its own.
  if (startsWithTable && ParaStart(at) != at)
  {
    ParaFormat pf = ParaAt(ParaMark(at));
    pf.inTable = false;
    pf.rowEnd = false;
    pf.borders.clear();
    pf.rowProps.clear();
    // This extra mark counts in the result: a five-item table fragment inserted at 3 in "abcdef"
    // returns 6.
    add.push_back(Item{kParaChar, Kind::Para, Intern(InsertionFormat(at)), Intern(pf)});
  }
  for (const Item& it : fragment.items)
  {
    Item copy = it;
    // Indices in the fragment refer to its own tables, so each format is interned here again.
    copy.cf = Intern(fragment.cfs[it.cf]);
    copy.pf = it.kind == Kind::Char ? 0 : Intern(fragment.pfs[it.pf]);
    add.push_back(copy);
  }
  items.insert(items.begin() + at, add.begin(), add.end());
  return static_cast<int>(add.size());
}

void Document::DropFinalMark()
{
  // Only a Para mark is dropped; a trailing Cell stays an item.
  if (!items.empty() && items.back().kind == Kind::Para)
  {
    endCf = items.back().cf;
    endPf = items.back().pf;
    items.pop_back();
  }
}

std::string Document::Text(int s, int e, const char* paraEnd, const char* cellEnd) const
{
  s = std::clamp(s, 0, Length());
  e = std::clamp(e, s, Length());
  std::string out;
  for (int i = s; i < e; ++i)
  {
    const Item& it = items[i];
    if (it.kind == Kind::Para)
      out += paraEnd;
    else if (it.kind == Kind::Cell)
      out += cellEnd;
    else
      AppendUtf8CodePoint(out, it.ch);
  }
  return out;
}

Document DocumentOfText(const std::string& text, const CharFormat& cf, const ParaFormat& pf)
{
  Document d;
  const std::uint32_t c = d.Intern(cf);
  ParaFormat plain = pf;
  plain.inTable = false;
  plain.rowEnd = false;
  plain.borders.clear();
  plain.rowProps.clear();
  const std::uint32_t p = d.Intern(plain);
  d.endCf = c;
  d.endPf = p;
  const std::u32string u = Utf32OfUtf8(text);
  for (std::size_t i = 0; i < u.size(); ++i)
  {
    if (u[i] == U'\r' || u[i] == U'\n')
    {
      // CR LF makes one mark, so "a\r\nb" gives three items, while "\n\r" gives two marks. A
      // trailing break leaves an empty final paragraph.
      if (u[i] == U'\r' && i + 1 < u.size() && u[i + 1] == U'\n')
        ++i;
      d.items.push_back(Item{kParaChar, Kind::Para, c, p});
    }
    else
      d.items.push_back(Item{u[i], Kind::Char, c, 0});
  }
  return d;
}
}
