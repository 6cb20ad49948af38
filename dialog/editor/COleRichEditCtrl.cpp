/*
 * A rich edit control that holds a page of formatted text with embedded OLE objects and moves it
 * in and out as RTF. Creation and subclassing both end in RegisterCallback, which gives the
 * control a callback object whose storage holds the embedded objects. Text travels through stream
 * callbacks between the control and an RtfBufferList or a registered string; a list without
 * exactly one buffer loads the page template instead. The character and paragraph setters name the
 * fields they change in a mask, so other attributes stay as they are, and then put the focus back
 * on the control.
 */
#include "COleRichEditCtrl.h"

#include "CPelagonSubData.h"
#include "toolbox_folders.h"

#include <text_utf8.h>
#include <tom.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

IMPLEMENT_DYNAMIC(COleRichEditCtrl, CRichEditCtrl)

BEGIN_MESSAGE_MAP(COleRichEditCtrl, CRichEditCtrl)
ON_WM_CREATE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_MOUSEWHEEL()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

// Used for the root storage and for its substorages alike; OLE requires STGM_SHARE_EXCLUSIVE when
// a substorage is created.
constexpr DWORD kStorageMode = STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE;
// The line width the page is laid out for (twips).
constexpr long kPageLineWidth = 9086;
// WM_CHAR delivers Ctrl plus a letter as the letter's place in the alphabet: F is 6, K is 11, U is
// 21.
constexpr int kCtrlF = 6;
constexpr int kCtrlK = 11;
constexpr int kCtrlU = 21;

// The map is built on the first call, so texts can be registered even while other static objects
// are being initialised.
std::map<std::pair<int, std::string>, std::string>& RtfResources()
{
  static std::map<std::pair<int, std::string>, std::string> resources;
  return resources;
}

// A stream-in reads one buffer of the list from its read position on.
struct StreamInSource {
  RtfBufferList* list;
  int index;
};

// Called repeatedly by the control until it hands over 0 bytes, which ends the stream. With 10000
// bytes in the buffer and cb 4096 the calls deliver 4096, 4096, 1808 and then 0. The read position
// lives in the list, so it has to be reset before each stream.
DWORD CALLBACK ReadFromList(std::uintptr_t cookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
  StreamInSource* src = reinterpret_cast<StreamInSource*>(cookie);
  const int at = src->list->GetReadPosition(src->index);
  const int left = src->list->GetSizeAt(src->index) - at;
  const int n = std::max(0, std::min<int>(cb, left));
  if (n > 0)
    std::memcpy(pbBuff, src->list->GetAt(src->index) + at, static_cast<std::size_t>(n));
  src->list->SetReadPosition(src->index, at + n);
  *pcb = n;
  return 0;
}

// The control's buffer is valid only during the call, hence the copy. Reporting all cb bytes as
// taken and returning 0 keeps the stream going.
DWORD CALLBACK AppendToList(std::uintptr_t cookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
  reinterpret_cast<RtfBufferList*>(cookie)->AddCopy(pbBuff, cb);
  *pcb = cb;
  return 0;
}

// Same protocol as ReadFromList, but the position is the second member of the pair, so the shared
// resource string itself stays untouched.
DWORD CALLBACK ReadFromString(std::uintptr_t cookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
  auto* src = reinterpret_cast<std::pair<const std::string*, std::size_t>*>(cookie);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(cb), src->first->size() - src->second);
  std::memcpy(pbBuff, src->first->data() + src->second, n);
  src->second += n;
  *pcb = static_cast<LONG>(n);
  return 0;
}

std::u16string Utf16Of(const CString& text) { return Utf16OfUtf8(text.str()); }

}  // namespace

// ---- Callback ---------------------------------------------------------------------------------------

COleRichEditCtrl::IExRichEditOleCallback::IExRichEditOleCallback()
{
  // Without a name OLE creates a temporary file, and STGM_DELETEONRELEASE removes it when the last
  // reference to the storage goes.
  const HRESULT hr = ::StgCreateDocfile(nullptr, kStorageMode | STGM_DELETEONRELEASE, 0, &pStorage);
  if (FAILED(hr) || !pStorage)
    AfxThrowOleException(FAILED(hr) ? hr : E_FAIL);
}

COleRichEditCtrl::IExRichEditOleCallback::~IExRichEditOleCallback()
{
  if (pStorage)
    pStorage->Release();
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::QueryInterface(REFIID iid, void** ppvObject)
{
  if (!ppvObject)
    return E_POINTER;
  *ppvObject = nullptr;
  // A successful query hands out a counted reference that the asker has to release; for other
  // interfaces the out pointer stays null.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IRichEditOleCallback)) {
    *ppvObject = this;
    AddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

ULONG COleRichEditCtrl::IExRichEditOleCallback::AddRef() { return ++m_dwRef; }

ULONG COleRichEditCtrl::IExRichEditOleCallback::Release()
{
  const ULONG n = --m_dwRef;
  if (n == 0)
    delete this;
  return n;
}

// Gives each embedded object its own substorage. The counter rises before the name is formed and
// is never lowered, so the names within one root storage stay distinct even after objects have
// been deleted.
HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetNewStorage(LPSTORAGE* lplpstg)
{
  ++m_iNumStorages;
  const std::u16string name = u"REOLEStorage" + Utf16Of(CString(std::to_string(m_iNumStorages).c_str()));
  const HRESULT hr = pStorage->CreateStorage(name.c_str(), kStorageMode, 0, 0, lplpstg);
  if (FAILED(hr))
    AfxThrowOleException(hr);
  return hr;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetInPlaceContext(LPOLEINPLACEFRAME*, LPOLEINPLACEUIWINDOW*,
                                                                     LPOLEINPLACEFRAMEINFO)
{
  return S_OK;
}
HRESULT COleRichEditCtrl::IExRichEditOleCallback::ShowContainerUI(BOOL) { return S_OK; }
HRESULT COleRichEditCtrl::IExRichEditOleCallback::QueryInsertObject(LPCLSID, LPSTORAGE, LONG) { return S_OK; }
HRESULT COleRichEditCtrl::IExRichEditOleCallback::DeleteObject(LPOLEOBJECT) { return S_OK; }
HRESULT COleRichEditCtrl::IExRichEditOleCallback::QueryAcceptData(LPDATAOBJECT, CLIPFORMAT*, DWORD, BOOL, HGLOBAL)
{
  return S_OK;
}
HRESULT COleRichEditCtrl::IExRichEditOleCallback::ContextSensitiveHelp(BOOL) { return S_OK; }
HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetClipboardData(CHARRANGE*, DWORD, LPDATAOBJECT*)
{
  // With E_NOTIMPL the control builds the clipboard data itself.
  return E_NOTIMPL;
}
HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetDragDropEffect(BOOL, DWORD, LPDWORD) { return S_OK; }
HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetContextMenu(WORD, LPOLEOBJECT, CHARRANGE*, HMENU*)
{
  return S_OK;
}

// ---- Creation -------------------------------------------------------------------------------------------

COleRichEditCtrl::COleRichEditCtrl() = default;

// The window goes first because the control may still use the callback while it is being
// destroyed; only then is the reference taken in RegisterCallback given back.
COleRichEditCtrl::~COleRichEditCtrl()
{
  if (m_hWnd)
    DestroyWindow();
  if (m_pIRichEditOleCallback)
    m_pIRichEditOleCallback->Release();
}

BOOL COleRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  if (!CWnd::Create(MSFTEDIT_CLASS, nullptr, dwStyle, rect, pParentWnd, nID))
    return FALSE;
  RegisterCallback();
  return TRUE;
}

// Reached from Create, PreSubclassWindow and OnCreate, whichever comes first with a window. Once
// the control has accepted the callback, further calls do nothing; after a refusal the next call
// tries again with the same object.
void COleRichEditCtrl::RegisterCallback()
{
  if (m_bCallbackSet || !m_hWnd)
    return;
  if (!m_pIRichEditOleCallback) {
    m_pIRichEditOleCallback = new IExRichEditOleCallback;
    // This is the control object's own reference, held until the destructor whatever the window
    // does with its own.
    m_pIRichEditOleCallback->AddRef();
  }
  m_bCallbackSet = SetOLECallback(m_pIRichEditOleCallback);
}

// Covers a control that already exists, such as one from a dialog template, where neither Create
// nor OnCreate of this class runs.
void COleRichEditCtrl::PreSubclassWindow()
{
  CRichEditCtrl::PreSubclassWindow();
  RegisterCallback();
}

int COleRichEditCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
  (void)lpCreateStruct;
  // The window class has to finish its own WM_CREATE work before it can take the callback message.
  const int result = static_cast<int>(Default());
  RegisterCallback();
  return result;
}

// ---- Streams ---------------------------------------------------------------------------------------------

void COleRichEditCtrl::StreamOut(RtfBufferList& list, BOOL bSelection)
{
  list.RemoveAll();
  EDITSTREAM es{reinterpret_cast<std::uintptr_t>(&list), 0, AppendToList};
  CRichEditCtrl::StreamOut(SF_RTF | (bSelection ? SFF_SELECTION : 0), es);
  // StreamIn accepts only a list with a single buffer, so the pieces the control delivered are put
  // together here.
  list.Join();
  if (list.GetSize() == 0)
    list.Add(0);
}

// With bSelection the text replaces the selection, otherwise the whole page, after which the caret
// goes to the start. ResetToTemplate calls back into this method, but with one buffer and
// bSelection set, so the two do not recurse further.
void COleRichEditCtrl::StreamIn(RtfBufferList& list, BOOL bSelection)
{
  if (list.GetSize() != 1) {
    ResetToTemplate();
    return;
  }
  // The same list can be streamed in more than once, and a position left at the end would deliver
  // nothing.
  list.ResetReadPosition(0);
  StreamInSource src{&list, 0};
  EDITSTREAM es{reinterpret_cast<std::uintptr_t>(&src), 0, ReadFromList};
  CRichEditCtrl::StreamIn(SF_RTF | (bSelection ? SFF_SELECTION : 0), es);
  if (!bSelection)
    SetSel(0, 0);
  OnTextStreamedIn();
}

// Registering the same number and type again replaces the text. A null type and an empty type are
// the same key, here and in StreamInResource.
void COleRichEditCtrl::RegisterRtfResource(int nResourceId, LPCTSTR lpszType, const std::string& rtf)
{
  RtfResources()[{nResourceId, lpszType ? lpszType : ""}] = rtf;
}

// Replaces the whole page and returns the control's result, or 0 with the page unchanged when
// nothing is registered under the key. Unlike StreamIn it neither moves the caret nor calls
// OnTextStreamedIn.
long COleRichEditCtrl::StreamInResource(int nResourceId, LPCTSTR lpszType)
{
  const auto it = RtfResources().find({nResourceId, lpszType ? lpszType : ""});
  if (it == RtfResources().end())
    return 0;
  std::pair<const std::string*, std::size_t> src{&it->second, 0};
  EDITSTREAM es{reinterpret_cast<std::uintptr_t>(&src), 0, ReadFromString};
  return CRichEditCtrl::StreamIn(SF_RTF, es);
}

// ---- Page template ---------------------------------------------------------------------------------------

void COleRichEditCtrl::ResetToTemplate()
{
  // Lifts the control's default text limit before a page is loaded.
  SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(-1), 0);
  CDC* pDC = GetDC();
  // Lines break at the page width, not at the window edge: 9086 twips at 1440 to the inch are
  // about 16 cm.
  SetTargetDevice(pDC ? pDC->m_hDC : 0, kPageLineWidth);
  if (pDC)
    ReleaseDC(pDC);
  SetEventMask(ENM_SELCHANGE | ENM_KEYEVENTS);
  CRect rect;
  GetRect(&rect);
  rect.left = 20;
  rect.top = 5;
  SetRect(&rect);

  const CString path = GetCommonDataDir() + "/Vorlagen/Freie Textvorlage.rtf";
  std::ifstream in(path.str(), std::ios::binary);
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading through istreambuf_iterator leaves the stream state alone, so the stream tests false
  // here only when the file could not be opened; an empty file is caught by the second test.
  if (in && !page.empty()) {
    RtfBufferList list;
    list.AddCopy(page.data(), static_cast<int>(page.size()));
    // Everything is selected because the stream below replaces just the selection.
    SetSel(0, -1);
    StreamIn(list, TRUE);
  } else {
    // Without a readable template the page starts empty in the default format below.
    SetWindowText("");
  }
  SetSel(0, 0);
  CHARFORMAT2 cf{};
  cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_SUPERSCRIPT | CFM_FACE | CFM_SIZE;
  cf.dwEffects = 0;
  std::strcpy(cf.szFaceName, "Arial");
  // Twips, 20 to the point: 200 is 10 pt.
  cf.yHeight = 200;
  SetDefaultCharFormat(cf);
  SetParagraphStyle(1);
}

// ---- Text ------------------------------------------------------------------------------------------------

void COleRichEditCtrl::ReplaceSelection(LPCTSTR lpszText)
{
  SETTEXTEX st{ST_KEEPUNDO | ST_SELECTION, CP_ACP};
  SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(lpszText ? lpszText : ""));
}

void COleRichEditCtrl::InsertUnicode(const CString& strText)
{
  const std::u16string wide = Utf16Of(strText);
  // 1200 is the code page number of UTF-16, matching the converted text.
  SETTEXTEX st{ST_KEEPUNDO | ST_SELECTION, 1200};
  SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(wide.c_str()));
}

void COleRichEditCtrl::InsertTable(int nRows, int nColumns, const CArray<int, int>& arrWidths,
                                   const CStringArray& arrTexts)
{
  CString strRtf;
  BuildTableRtf(nRows, nColumns, arrWidths, arrTexts, strRtf);
  // The table therefore replaces the current selection and keeps the undo history.
  InsertUnicode(strRtf);
}

BOOL COleRichEditCtrl::GetSelection(long& nStart, long& nEnd) const
{
  GetSel(nStart, nEnd);
  return nStart != nEnd;
}

void COleRichEditCtrl::SetSelection(long nStart, long nEnd) { SetSel(nStart, nEnd); }

BOOL COleRichEditCtrl::Redo() { return CRichEditCtrl::Redo(); }

// The control reports zoom as a fraction, turned into a rounded percentage: 3/2 gives 150, and 2/3
// gives 66.67 + 0.5, cut to 67.
int COleRichEditCtrl::GetZoomPercent()
{
  int num = 0;
  int den = 0;
  SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&num), reinterpret_cast<LPARAM>(&den));
  SetFocus();
  // A control without a zoom factor (any denominator 0) shows the page at its size.
  if (den == 0)
    return 100;
  return static_cast<int>(static_cast<double>(static_cast<unsigned>(num)) / den * 100.0 + 0.5);
}

void COleRichEditCtrl::SetZoomPercent(int nPercent)
{
  SendMessage(EM_SETZOOM, static_cast<WPARAM>(nPercent), 100);
  SetFocus();
}

// ---- Character format ------------------------------------------------------------------------------------

DWORD COleRichEditCtrl::GetCharFormat(DWORD& dwMask, DWORD& dwEffects, COLORREF& crColour, COLORREF& crBack,
                                      CString& strFace, LONG& yHeight, BOOL bDefault)
{
  // The mask returned has a bit only for attributes that are the same throughout the selection.
  // For the others the caller's variables keep their old values, so a caller must test the mask
  // before using colour, face or height.
  CHARFORMAT2 cf{};
  dwMask = bDefault ? GetDefaultCharFormat(cf) : GetSelectionCharFormat(cf);
  dwEffects = cf.dwEffects;
  if (dwMask & CFM_COLOR)
    crColour = cf.crTextColor;
  if (dwMask & CFM_BACKCOLOR)
    crBack = cf.crBackColor;
  if (dwMask & CFM_FACE)
    strFace = cf.szFaceName;
  if (dwMask & CFM_SIZE)
    yHeight = cf.yHeight;
  SetFocus();
  return dwMask;
}

void COleRichEditCtrl::SetCharFormatOf(CHARFORMAT2& cf, BOOL bDefault, BOOL bUiRules)
{
  // The control tells CHARFORMAT from CHARFORMAT2 by this size, and the direct message needs it
  // filled in. The UI rules apply to a selection only and are dropped for the default format.
  cf.cbSize = sizeof cf;
  const WPARAM which = bDefault ? SCF_DEFAULT : (SCF_SELECTION | (bUiRules ? SCF_USEUIRULES : 0));
  SendMessage(EM_SETCHARFORMAT, which, reinterpret_cast<LPARAM>(&cf));
  SetFocus();
}

void COleRichEditCtrl::SetCharEffects(DWORD dwMask, DWORD dwEffects, BOOL bDefault)
{
  CHARFORMAT2 cf{};
  cf.dwMask = dwMask;
  cf.dwEffects = dwEffects;
  SetCharFormatOf(cf, bDefault);
}

void COleRichEditCtrl::SetFaceName(LPCTSTR lpszFace, BOOL bDefault)
{
  CHARFORMAT2 cf{};
  cf.dwMask = CFM_FACE;
  // Copying at most one character less than the array leaves the last zero of the cleared
  // structure as terminator; longer names are cut.
  std::strncpy(cf.szFaceName, lpszFace ? lpszFace : "", sizeof cf.szFaceName - 1);
  SetCharFormatOf(cf, bDefault);
}

void COleRichEditCtrl::SetCharHeight(LONG yHeight, BOOL bDefault)
{
  CHARFORMAT2 cf{};
  cf.dwMask = CFM_SIZE;
  cf.yHeight = yHeight;
  SetCharFormatOf(cf, bDefault, TRUE);
}

void COleRichEditCtrl::SetTextColour(COLORREF crColour, BOOL bDefault)
{
  CHARFORMAT2 cf{};
  cf.dwMask = CFM_COLOR;
  cf.crTextColor = crColour;
  SetCharFormatOf(cf, bDefault);
}

void COleRichEditCtrl::SetBackColour(COLORREF crColour, BOOL bDefault)
{
  CHARFORMAT2 cf{};
  cf.dwMask = CFM_BACKCOLOR;
  cf.crBackColor = crColour;
  SetCharFormatOf(cf, bDefault);
}

// ---- Paragraph format ------------------------------------------------------------------------------------

DWORD COleRichEditCtrl::GetParaFormat(WORD& wAlignment, SHORT& cTabCount, LONG* rgxTabs, WORD& wNumbering,
                                      WORD& wNumberingStyle, WORD& wNumberingTab, LONG& dxStartIndent,
                                      LONG& dxOffset, LONG& dxRightIndent, LONG& dySpaceBefore,
                                      BYTE& bLineSpacingRule, LONG& dyLineSpacing, LONG& dySpaceAfter,
                                      SHORT& sStyle)
{
  PARAFORMAT2 pf{};
  const DWORD mask = CRichEditCtrl::GetParaFormat(pf);
  wAlignment = pf.wAlignment;
  cTabCount = pf.cTabCount;
  // Copies the whole array whatever cTabCount says, so a caller's buffer needs room for
  // MAX_TAB_STOPS entries; null skips the tabs.
  if (rgxTabs)
    std::memcpy(rgxTabs, pf.rgxTabs, sizeof pf.rgxTabs);
  wNumbering = pf.wNumbering;
  wNumberingStyle = pf.wNumberingStyle;
  wNumberingTab = pf.wNumberingTab;
  dxStartIndent = pf.dxStartIndent;
  dxOffset = pf.dxOffset;
  dxRightIndent = pf.dxRightIndent;
  dySpaceBefore = pf.dySpaceBefore;
  bLineSpacingRule = pf.bLineSpacingRule;
  dyLineSpacing = pf.dyLineSpacing;
  dySpaceAfter = pf.dySpaceAfter;
  sStyle = pf.sStyle;
  SetFocus();
  return mask;
}

void COleRichEditCtrl::SetParaFormatOf(PARAFORMAT2& pf)
{
  CRichEditCtrl::SetParaFormat(pf);
  SetFocus();
}

void COleRichEditCtrl::SetAlignment(WORD wAlignment)
{
  PARAFORMAT2 pf{};
  pf.dwMask = PFM_ALIGNMENT;
  pf.wAlignment = wAlignment;
  SetParaFormatOf(pf);
}

void COleRichEditCtrl::SetIndents(LONG dxStartIndent, LONG dxOffset)
{
  PARAFORMAT2 pf{};
  pf.dwMask = PFM_STARTINDENT | PFM_OFFSET;
  pf.dxStartIndent = dxStartIndent;
  pf.dxOffset = dxOffset;
  SetParaFormatOf(pf);
}

void COleRichEditCtrl::SetNumbering(WORD wNumbering, WORD wNumberingStyle, WORD wNumberingTab)
{
  PARAFORMAT2 pf{};
  pf.dwMask = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB | PFM_NUMBERINGSTART;
  pf.wNumbering = wNumbering;
  pf.wNumberingStyle = wNumberingStyle;
  pf.wNumberingTab = wNumberingTab;
  // Lists always begin at 1, and PFM_NUMBERINGSTART in the mask makes that take effect.
  pf.wNumberingStart = 1;
  SetParaFormatOf(pf);
}

void COleRichEditCtrl::SetLineSpacing(BYTE bRule)
{
  PARAFORMAT2 pf{};
  pf.dwMask = PFM_LINESPACING;
  pf.bLineSpacingRule = bRule;
  // In twentieths of a line: rule 0 gives 20 (single), 1 gives 30 (one and a half), 2 gives 40
  // (double).
  pf.dyLineSpacing = (bRule + 2) * 10;
  SetParaFormatOf(pf);
}

void COleRichEditCtrl::SetTabs(SHORT cTabCount, const LONG* rgxTabs)
{
  PARAFORMAT2 pf{};
  pf.dwMask = PFM_TABSTOPS;
  // The clamp keeps the loop below inside the structure's fixed array.
  pf.cTabCount = std::clamp<SHORT>(cTabCount, 0, MAX_TAB_STOPS);
  for (int i = 0; rgxTabs && i < pf.cTabCount; ++i)
    pf.rgxTabs[i] = rgxTabs[i];
  SetParaFormatOf(pf);
}

// Returns a counted reference that the caller must release, or null when the control offers no
// such interface. The document keeps its own reference, so the OLE interface can be released
// straight away.
ITextDocument* COleRichEditCtrl::GetTextDocument() const
{
  IRichEditOle* ole = GetIRichEditOle();
  if (!ole)
    return nullptr;
  ITextDocument* doc = nullptr;
  if (FAILED(ole->QueryInterface(IID_ITextDocument, reinterpret_cast<void**>(&doc))))
    doc = nullptr;
  ole->Release();
  return doc;
}

// Styles count from 1: the text object model numbers its built-in styles negatively, so 1 becomes
// -1 (normal text) and 2 becomes -2 (first heading level). Each interface obtained on the way is
// released in its own branch, and a failed step is skipped without an error.
void COleRichEditCtrl::SetParagraphStyle(int nStyle)
{
  ITextDocument* doc = GetTextDocument();
  if (!doc)
    return;
  long nStart = 0;
  long nEnd = 0;
  GetSel(nStart, nEnd);
  ITextSelection* sel = nullptr;
  if (SUCCEEDED(doc->GetSelection(&sel)) && sel) {
    ITextPara* para = nullptr;
    if (SUCCEEDED(sel->GetPara(&para)) && para) {
      para->SetStyle(-nStyle);
      para->Release();
    }
    sel->Release();
  }
  // The headings are bold over their whole paragraphs.
  ITextRange* range = nullptr;
  if (SUCCEEDED(doc->Range(nStart, nEnd, &range)) && range) {
    // A separate range is widened to whole paragraphs, so the user's selection need not grow with
    // it.
    range->Expand(tomParagraph, nullptr);
    ITextFont* font = nullptr;
    if (SUCCEEDED(range->GetFont(&font)) && font) {
      font->SetBold(nStyle > 1 ? tomTrue : tomFalse);
      font->Release();
    }
    range->Release();
  }
  doc->Release();
  SetSel(nStart, nEnd);
}

// ---- Keys and the wheel ----------------------------------------------------------------------------------

void COleRichEditCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
  if (nChar == VK_TAB) {
    // Replaces the selection with a tab; OnChar then swallows the character message of the same
    // key, which would otherwise insert a second one.
    InsertUnicode("\t");
    return;
  }
  CRichEditCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void COleRichEditCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
  DWORD effect = 0;
  if (nChar == kCtrlF)
    effect = CFE_BOLD;
  else if (nChar == kCtrlK)
    effect = CFE_ITALIC;
  else if (nChar == kCtrlU)
    effect = CFE_UNDERLINE;
  if (effect) {
    CHARFORMAT2 cf{};
    GetSelectionCharFormat(cf);
    // The effect flips: on where the selection had it fully, off otherwise.
    const bool on = (cf.dwMask & effect) && (cf.dwEffects & effect);
    SetCharEffects(effect, on ? 0 : effect, FALSE);
    return;
  }
  if (nChar == '\t')
    return;  // the tab went in with its key
  CRichEditCtrl::OnChar(nChar, nRepCnt, nFlags);
}

BOOL COleRichEditCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
  (void)zDelta;
  (void)pt;
  // The control handles the wheel first, so a parent that asks for the zoom on the forwarded
  // message gets the new value. The delta sent on is 0, leaving just the key flags.
  const BOOL result = static_cast<BOOL>(Default());
  if ((nFlags & MK_CONTROL) && GetParent())
    GetParent()->SendMessage(WM_MOUSEWHEEL, nFlags, 0);
  return result;
}

// Claims Tab and the other keys for the page, so that a dialog does not use them to move the focus
// or press a button.
UINT COleRichEditCtrl::OnGetDlgCode() { return static_cast<UINT>(Default()) | DLGC_WANTALLKEYS | DLGC_WANTTAB; }
