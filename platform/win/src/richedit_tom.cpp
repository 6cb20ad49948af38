// The OLE side of the rich edit control: its own interface with the Text Object Model document
// (ranges, the selection, fonts and paragraphs, find), in-memory storages and BSTR texts.
#include "richedit_state.h"

#include <ole2.h>
#include <richole.h>
#include <text_utf8.h>
#include <tom.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

using namespace winlayer;
using namespace winlayer::rich;

// Interface ids of this layer; they only need to differ from each other.
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IStorage = {0x0000000B, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IRichEditOle = {0x00020D00, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IRichEditOleCallback = {0x00020D03, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_ITextDocument = {0x8CC497C0, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};
const IID IID_ITextRange = {0x8CC497C2, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};
const IID IID_ITextSelection = {0x8CC497C1, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};

namespace
{
// ---- Reference counting ------------------------------------------------------------------------------

template <class Base>
class Counted : public Base
{
public:
  // The count starts at 1, so whoever creates an object already owns a reference and hands it on
  // without another AddRef.
  ULONG AddRef() override { return ++m_refs; }
  ULONG Release() override
  {
    const ULONG n = --m_refs;
    if (n == 0)
      delete this;
    return n;
  }

protected:
  // Protected, so that outside code can't delete an object past its count; virtual, so that
  // Release runs the derived destructor.
  virtual ~Counted() = default;
  std::atomic<ULONG> m_refs{1};
};

// Gives one element per code point, as the document has one item per character; a surrogate pair
// would otherwise throw off the match length.
std::u32string Utf32OfBstr(BSTR text) { return Utf32OfUtf8(Utf8OfUtf16(text)); }

// The length is passed explicitly, so zeros inside the text survive. The caller owns the string
// and frees it with SysFreeString.
BSTR BstrOfUtf8(const std::string& text)
{
  const std::u16string wide = Utf16OfUtf8(text);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// Lower case for ASCII and the Latin-1 capitals, which both lie 32 below their small letters:
// U+00C0 becomes U+00E0. U+00D7 is the multiplication sign, and other characters stay as they are,
// so they match only exactly.
char32_t Fold(char32_t c)
{
  if (c >= U'A' && c <= U'Z')
    return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    return c + 32;
  return c;
}

bool IsWordChar(char32_t c)
{
  if (c < 0x80)
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_';
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

// Marks read as characters too, which keeps positions and search text aligned one to one. i must
// lie in 0 to Length() - 1.
char32_t CharAt(const Document& d, int i)
{
  const Item& it = d.items[i];
  return it.kind == Kind::Char ? it.ch : it.kind == Kind::Para ? kParaChar : kCellChar;
}

bool MatchAt(const Document& d, int at, const std::u32string& what, long flags)
{
  const int n = static_cast<int>(what.size());
  // Callers may try positions near either end; a match that would stick out is refused here,
  // before any item is read.
  if (at < 0 || at + n > d.Length())
    return false;
  for (int k = 0; k < n; ++k)
  {
    const char32_t a = CharAt(d, at + k);
    const char32_t b = what[static_cast<std::size_t>(k)];
    if ((flags & tomMatchCase) ? a != b : Fold(a) != Fold(b))
      return false;
  }
  // A whole word has no word character directly before or behind it; the ends of the document
  // count as boundaries.
  if (flags & tomMatchWord)
  {
    if (at > 0 && IsWordChar(CharAt(d, at - 1)))
      return false;
    if (at + n < d.Length() && IsWordChar(CharAt(d, at + n)))
      return false;
  }
  return true;
}

// ---- Font and paragraph of a range ------------------------------------------------------------------

// The font or the paragraph of a range: the window and the range it was made for.
template <class Base>
class RangePart : public Counted<Base>
{
public:
  // Keeps the window handle rather than the state, so each call looks the state up afresh and can
  // tell that the window is gone. The positions are those of the moment of creation and don't
  // follow later edits.
  RangePart(HWND h, int start, int end) : m_h(h), m_start(start), m_end(end) {}

  HRESULT QueryInterface(REFIID riid, void** ppv) override
  {
    if (!ppv)
      return E_POINTER;
    *ppv = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown))
      return E_NOINTERFACE;
    *ppv = static_cast<Base*>(this);
    // this-> is required, since AddRef comes from a base that depends on the template parameter.
    this->AddRef();
    return S_OK;
  }

protected:
  // The control's state for a query; E_INVALIDARG without a place for the answer, E_FAIL
  // once the window is gone.
  HRESULT Target(const void* answer, RichState*& s) const
  {
    s = RichOf(m_h);
    return !answer ? E_INVALIDARG : !s ? E_FAIL : S_OK;
  }

  HWND m_h;
  int m_start;
  int m_end;
};

class TextFont : public RangePart<ITextFont>
{
public:
  using RangePart::RangePart;

  HRESULT GetBold(long* pValue) override
  {
    RichState* s = nullptr;
    if (const HRESULT hr = Target(pValue, s); hr != S_OK)
      return hr;
    const Document& d = s->doc;
    int bold = 0;
    int plain = 0;
    // Clipped to the document, which may have become shorter since the range was made. Marks don't
    // count, so a range of marks alone answers like an empty one, from insertCf.
    for (int i = std::max(0, m_start); i < std::min(m_end, d.Length()); ++i)
      if (d.items[i].kind == Kind::Char)
        (d.cfs[d.items[i].cf].bold ? bold : plain)++;
    if (bold + plain == 0)
      *pValue = s->insertCf.bold ? tomTrue : tomFalse;
    else
      *pValue = plain == 0 ? tomTrue : bold == 0 ? tomFalse : tomUndefined;
    return S_OK;
  }

  HRESULT SetBold(long value) override
  {
    RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    const bool on = value == tomTrue;
    Document& d = s->doc;
    const int a = std::clamp(m_start, 0, d.Length());
    const int b = std::clamp(m_end, a, d.Length());
    // Without text to change, only the format for the next typed text is set, and no undo step is
    // made.
    if (a == b)
    {
      s->insertCf.bold = on;
      return S_OK;
    }
    // Must come before the first change, since the undo step is a snapshot of the old document.
    PushUndo(m_h, *s);
    for (int i = a; i < b; ++i)
    {
      // Items refer to formats by index and may share one, so a changed copy is interned instead
      // of altering the entry in place.
      CharFormat f = d.cfs[d.items[i].cf];
      f.bold = on;
      d.items[i].cf = d.Intern(f);
    }
    // A caret or selection starting in the changed text should go on typing in the new weight.
    if (s->selStart >= a && s->selStart < b)
      s->insertCf.bold = on;
    TextChanged(m_h, *s);
    return S_OK;
  }
};

class TextPara : public RangePart<ITextPara>
{
public:
  using RangePart::RangePart;

  // Answers for the paragraph at the start of the range, even when the range covers several.
  HRESULT GetStyle(long* pValue) override
  {
    RichState* s = nullptr;
    if (const HRESULT hr = Target(pValue, s); hr != S_OK)
      return hr;
    *pValue = s->doc.ParaAt(s->doc.ParaMark(m_start)).style;
    return S_OK;
  }

  HRESULT SetStyle(long value) override
  {
    RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    // -1 is plain text and -2 to -10 are headings 1 to 9, the same values the RTF writer turns
    // into \s1 to \s9.
    if (value > -1 || value < -10)
      return E_INVALIDARG;
    PushUndo(m_h, *s);
    Document& d = s->doc;
    // m_end is exclusive: a range ending right behind a mark must not restyle the next paragraph.
    // The max covers an empty range.
    const int last = d.ParaMark(std::max(m_start, m_end - 1));
    for (int m = d.ParaMark(m_start);; m = d.ParaMark(m + 1))
    {
      ParaFormat f = d.ParaAt(m);
      f.style = static_cast<int>(value);
      d.SetParaAt(m, f);
      // The second test stops at the last paragraph, which has no mark and so nothing behind it to
      // go on to.
      if (m >= last || m >= d.Length())
        break;
    }
    TextChanged(m_h, *s);
    return S_OK;
  }
};

// ---- Ranges and the selection --------------------------------------------------------------------

class TextRange : public Counted<ITextSelection>
{
public:
  // One class serves plain ranges and the selection. With selection set, Sync reads the control's
  // selection before an operation and Set writes it back; otherwise the positions belong to this
  // object alone.
  TextRange(HWND h, int start, int end, bool selection) : m_h(h), m_start(start), m_end(end), m_selection(selection)
  {
  }

  HRESULT QueryInterface(REFIID riid, void** ppv) override
  {
    if (!ppv)
      return E_POINTER;
    *ppv = nullptr;
    // A plain range refuses ITextSelection although the class implements it, so a caller can tell
    // the two apart.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_ITextRange) ||
        (m_selection && IsEqualIID(riid, IID_ITextSelection)))
    {
      *ppv = static_cast<ITextSelection*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }

  HRESULT GetText(BSTR* pbstr) override
  {
    RichState* s = RichOf(m_h);
    if (!pbstr)
      return E_INVALIDARG;
    if (!s)
      return E_FAIL;
    Sync(*s);
    *pbstr = BstrOfUtf8(s->doc.Text(m_start, m_end, "\r", "\a"));
    return S_OK;
  }
  HRESULT GetStart(long* p) override { return Get(p, true); }
  HRESULT GetEnd(long* p) override { return Get(p, false); }
  // A start moved past the end takes the end along: 2 to 5 with SetStart(8) becomes 8 to 8. SetEnd
  // mirrors this, so SetEnd(1) gives 1 to 1.
  HRESULT SetStart(long cp) override
  {
    RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    Sync(*s);
    return Set(*s, cp, std::max<long>(cp, m_end));
  }
  HRESULT SetEnd(long cp) override
  {
    RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    Sync(*s);
    return Set(*s, std::min<long>(cp, m_start), cp);
  }
  HRESULT SetRange(long anchor, long active) override
  {
    RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    // No Sync is needed, as both ends are replaced; they may come in either order.
    return Set(*s, std::min(anchor, active), std::max(anchor, active));
  }

  HRESULT GetFont(ITextFont** pp) override
  {
    if (!pp)
      return E_INVALIDARG;
    // Brings a selection up to date before its positions are copied. If the window is gone an
    // object is still returned, and its own calls then fail with E_FAIL.
    if (RichState* s = RichOf(m_h))
      Sync(*s);
    *pp = new TextFont(m_h, m_start, m_end);
    return S_OK;
  }

  HRESULT GetPara(ITextPara** pp) override
  {
    if (!pp)
      return E_INVALIDARG;
    if (RichState* s = RichOf(m_h))
      Sync(*s);
    *pp = new TextPara(m_h, m_start, m_end);
    return S_OK;
  }

  HRESULT Expand(long unit, long* pDelta) override
  {
    RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    Sync(*s);
    const Document& d = s->doc;
    const int before = m_end - m_start;
    int a = m_start;
    int b = m_end;
    if (unit == tomStory)
    {
      a = 0;
      b = d.Length();
    }
    else if (unit == tomParagraph)
    {
      a = d.ParaStart(m_start);
      // The paragraph's mark belongs to it, hence the + 1; the last paragraph has none, hence the
      // min.
      b = std::min(d.Length(), d.ParaMark(std::max(m_start, m_end - 1)) + 1);
    }
    else if (unit != tomCharacter)
      return E_NOTIMPL;
    // Goes through Set so that expanding the selection object also moves the selection in the
    // control.
    Set(*s, a, b);
    if (pDelta)
      *pDelta = (b - a) - before;
    return (b - a) == before ? S_FALSE : S_OK;
  }

  // Only the sign of count is used, to choose the direction. A hit moves the range onto the
  // occurrence, so repeated calls step through the text; a miss leaves the range where it was.
  HRESULT FindText(BSTR text, long count, long flags, long* pLength) override
  {
    RichState* s = RichOf(m_h);
    if (pLength)
      *pLength = 0;
    if (!s)
      return E_FAIL;
    Sync(*s);
    const std::u32string what = Utf32OfBstr(text);
    if (what.empty())
      return S_FALSE;
    const Document& d = s->doc;
    const int n = static_cast<int>(what.size());
    int found = -1;
    if (count >= 0)
    {
      // A range that is an occurrence itself is passed over: the search starts one further.
      for (int i = m_start < m_end ? m_start + 1 : m_start; i + n <= d.Length() && found < 0; ++i)
        if (MatchAt(d, i, what, flags))
          found = i;
    }
    else
    {
      // From a caret the occurrence must end at or before it: at 5 with three characters the first
      // try is 2, covering 2 to 4. From a non-empty range the search starts one position lower.
      for (int i = m_start < m_end ? m_start - 1 : m_start - n; i >= 0 && found < 0; --i)
        if (MatchAt(d, i, what, flags))
          found = i;
    }
    if (found < 0)
      return S_FALSE;
    Set(*s, found, found + n);
    if (pLength)
      *pLength = n;
    return S_OK;
  }

  HRESULT Select() override
  {
    RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    Sync(*s);
    // Qualified, because the member of the same name hides the function.
    winlayer::rich::Select(m_h, *s, m_start, m_end);
    return S_OK;
  }

private:
  // The selection object follows the control's selection.
  void Sync(const RichState& s)
  {
    if (m_selection)
    {
      m_start = s.selStart;
      m_end = s.selEnd;
    }
  }

  HRESULT Get(long* p, bool start)
  {
    if (!p)
      return E_INVALIDARG;
    RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    Sync(*s);
    *p = start ? m_start : m_end;
    return S_OK;
  }

  HRESULT Set(RichState& s, long a, long b)
  {
    // Both ends are forced into the document and b never falls below a: with a length of 10, 12 to
    // 15 becomes 10 to 10.
    const int n = s.doc.Length();
    m_start = static_cast<int>(std::clamp<long>(a, 0, n));
    m_end = static_cast<int>(std::clamp<long>(b, m_start, n));
    if (m_selection)
      winlayer::rich::Select(m_h, s, m_start, m_end);
    return S_OK;
  }

  HWND m_h;
  int m_start;
  int m_end;
  bool m_selection;
};

// ---- The control's own interface ---------------------------------------------------------------------

class RichEditOle : public IRichEditOle, public ITextDocument
{
public:
  explicit RichEditOle(HWND h) : m_h(h) {}

  HRESULT QueryInterface(REFIID riid, void** ppv) override
  {
    if (!ppv)
      return E_POINTER;
    *ppv = nullptr;
    // IUnknown exists twice here, once per base. COM compares identity by that pointer, so it must
    // come from the same base each time.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IRichEditOle))
      *ppv = static_cast<IRichEditOle*>(this);
    else if (IsEqualIID(riid, IID_ITextDocument))
      *ppv = static_cast<ITextDocument*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // Overrides the method of both bases at once, so the two interfaces share one count.
  ULONG AddRef() override { return ++m_refs; }
  ULONG Release() override
  {
    const ULONG n = --m_refs;
    if (n == 0)
      delete this;
    return n;
  }

  LONG GetObjectCount() override { return 0; }

  HRESULT GetSelection(ITextSelection** pp) override
  {
    if (!pp)
      return E_INVALIDARG;
    const RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    *pp = new TextRange(m_h, s->selStart, s->selEnd, true);
    return S_OK;
  }

  HRESULT Range(long cpActive, long cpAnchor, ITextRange** pp) override
  {
    if (!pp)
      return E_INVALIDARG;
    const RichState* s = RichOf(m_h);
    if (!s)
      return E_FAIL;
    // The two positions may come in either order and are clipped to the text.
    const long n = s->doc.Length();
    const long a = std::clamp<long>(std::min(cpActive, cpAnchor), 0, n);
    const long b = std::clamp<long>(std::max(cpActive, cpAnchor), a, n);
    *pp = new TextRange(m_h, static_cast<int>(a), static_cast<int>(b), false);
    return S_OK;
  }

private:
  virtual ~RichEditOle() = default;
  HWND m_h;
  std::atomic<ULONG> m_refs{1};
};

// ---- Storages --------------------------------------------------------------------------------------------

class MemoryStorage : public Counted<IStorage>
{
public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override
  {
    if (!ppv)
      return E_POINTER;
    *ppv = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IStorage))
      return E_NOINTERFACE;
    *ppv = static_cast<IStorage*>(this);
    AddRef();
    return S_OK;
  }

  HRESULT CreateStorage(LPCOLESTR name, DWORD mode, DWORD, DWORD, IStorage** pp) override
  {
    if (!name || !pp)
      return STG_E_INVALIDPOINTER;
    *pp = nullptr;
    const std::u16string key(name);
    auto it = m_children.find(key);
    if (it != m_children.end())
    {
      // Without STGM_CREATE an existing child is kept and the call fails. With it the map gives up
      // its reference, and the old child lives on for as long as somebody else holds it.
      if (!(mode & STGM_CREATE))
        return STG_E_FILEALREADYEXISTS;
      it->second->Release();
      m_children.erase(it);
    }
    MemoryStorage* child = new MemoryStorage;
    m_children[key] = child;
    // Two references: the one from new belongs to m_children, this one to the caller.
    child->AddRef();
    *pp = child;
    return S_OK;
  }

  HRESULT OpenStorage(LPCOLESTR name, IStorage*, DWORD, void*, DWORD, IStorage** pp) override
  {
    if (!name || !pp)
      return STG_E_INVALIDPOINTER;
    const auto it = m_children.find(std::u16string(name));
    *pp = nullptr;
    if (it == m_children.end())
      return STG_E_FILENOTFOUND;
    it->second->AddRef();
    *pp = it->second;
    return S_OK;
  }

  HRESULT DestroyElement(LPCOLESTR name) override
  {
    if (!name)
      return STG_E_INVALIDPOINTER;
    const auto it = m_children.find(std::u16string(name));
    if (it == m_children.end())
      return STG_E_FILENOTFOUND;
    // Drops the map's reference only; a caller that still has the child open can go on using it.
    it->second->Release();
    m_children.erase(it);
    return S_OK;
  }

  // Changes take effect in the map at once, so there is nothing left to write.
  HRESULT Commit(DWORD) override { return S_OK; }

  int Count() const { return static_cast<int>(m_children.size()); }

private:
  ~MemoryStorage() override
  {
    for (auto& [name, child] : m_children)
      child->Release();
  }
  // Holds one reference per child, given back on replacement, on removal and in the destructor.
  std::map<std::u16string, MemoryStorage*> m_children;
};
}

namespace winlayer::rich
{
// The cast names one of the two IUnknown bases, as a direct conversion would be ambiguous; it is
// the one QueryInterface answers with.
IUnknown* NewRichEditOle(HWND h) { return static_cast<IRichEditOle*>(new RichEditOle(h)); }
}

HRESULT WINAPI StgCreateDocfile(LPCOLESTR name, DWORD grfMode, DWORD reserved, IStorage** ppstg)
{
  (void)name;
  (void)grfMode;
  (void)reserved;
  // The storage lives in memory whatever name and mode say, and it ends with its last reference.
  if (!ppstg)
    return STG_E_INVALIDPOINTER;
  *ppstg = new MemoryStorage;
  return S_OK;
}

// Returns -1 for null or for a storage of another class, which keeps both apart from an empty one.
int StorageElementCount(IStorage* storage)
{
  const MemoryStorage* m = dynamic_cast<MemoryStorage*>(storage);
  return m ? m->Count() : -1;
}

// A BSTR keeps its length in bytes in front of the text.
BSTR WINAPI SysAllocStringLen(const OLECHAR* text, UINT length)
{
  // Length prefix, text and a closing zero: two characters take 4 + 3 * 2 = 10 bytes. The prefix
  // counts only the text, here 4.
  char* block = static_cast<char*>(std::malloc(sizeof(std::uint32_t) + (length + 1) * sizeof(OLECHAR)));
  if (!block)
    return nullptr;
  const std::uint32_t bytes = length * sizeof(OLECHAR);
  std::memcpy(block, &bytes, sizeof bytes);
  BSTR s = reinterpret_cast<BSTR>(block + sizeof(std::uint32_t));
  // Without a source the string is zero-filled, ready for the caller to write into.
  if (text)
    std::memcpy(s, text, bytes);
  else
    std::memset(s, 0, bytes);
  s[length] = 0;
  return s;
}

BSTR WINAPI SysAllocString(const OLECHAR* text)
{
  if (!text)
    return nullptr;
  UINT n = 0;
  while (text[n])
    ++n;
  return SysAllocStringLen(text, n);
}

void WINAPI SysFreeString(BSTR text)
{
  // The allocation begins at the prefix, so that is the address to free. Only strings from the two
  // functions above may be passed.
  if (text)
    std::free(reinterpret_cast<char*>(text) - sizeof(std::uint32_t));
}

UINT WINAPI SysStringLen(BSTR text)
{
  if (!text)
    return 0;
  // Read from the prefix rather than by looking for a zero, so zeros inside the text are counted.
  std::uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<char*>(text) - sizeof(std::uint32_t), sizeof bytes);
  return bytes / sizeof(OLECHAR);
}
