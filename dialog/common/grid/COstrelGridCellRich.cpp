/*
 * Shows caption markup as formatted text by laying a read-only rich edit window over a grid cell.
 * Each drawing paints the background through the base class, replaces the window with a new one
 * and streams in the document that BuildRtf assembles. BuildRtf runs the text through
 * ConvertCaptionMarkup, whose font and colour numbers must match the tables BuildRtf writes.
 * Left-button presses in the window are forwarded to the grid.
 */
#include "COstrelGridCellRich.h"

#include "GridCtrl.h"

#include <cstring>

IMPLEMENT_DYNAMIC(COstrelRichEditCtrl, CRichEditCtrl)
IMPLEMENT_DYNCREATE(COstrelGridCellRich, CGridCell)

BEGIN_MESSAGE_MAP(COstrelRichEditCtrl, CRichEditCtrl)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_PAINT()
END_MESSAGE_MAP()

void COstrelRichEditCtrl::PassToGrid(UINT message, UINT nFlags, CPoint point) {
  CWnd* grid = GetParent();
  if (!grid) return;
  // The same mouse message at the same screen position, in the grid's client coordinates.
  ClientToScreen(&point);
  grid->ScreenToClient(&point);
  grid->SendMessage(message, nFlags, MAKELPARAM(point.x, point.y));
}

// The control's own handling is skipped, so a press neither places a caret nor starts a selection.
void COstrelRichEditCtrl::OnLButtonDown(UINT nFlags, CPoint point) { PassToGrid(WM_LBUTTONDOWN, nFlags, point); }

void COstrelRichEditCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) { PassToGrid(WM_LBUTTONDBLCLK, nFlags, point); }

// ---- Markup ------------------------------------------------------------------------------------------

CString ConvertCaptionMarkup(const CString& markup) {
  // The rules run in order, each over the result of those before, so moving one changes the
  // outcome. "\super0 m" becomes "\nosupersub m", then "\nosupersub\fs0 m", and finally
  // "\nosupersub\fs16 m".
  static const char* const kRules[][2] = {
      {"\\super ", "\\super \\fs20"},  {"\\sub ", "\\sub \\fs20"},     {"\\sub0", "\\nosupersub"},
      {"\\super0", "\\nosupersub"},    {"\\nosupersub", "\\nosupersub\\fs0"},
      {"\\default ", "\\f0 "},         {"\\default0", "\\f0"},           {"\\defaultfont ", "\\f0 "},
      {"\\defaultfont0", "\\f0"},      {"\\arial ", "\\f1 "},            {"\\arial0", "\\f0"},
      {"\\symbol ", "\\f2 "},          {"\\symbol0", "\\f0"},            {"\\times ", "\\f3 "},
      {"\\times0", "\\f0"},            {"\\greek ", "\\f2 "},            {"\\greek0", "\\f0"},
      {"\\fs0 ", "\\fs16 "},           {"\\defaultsize ", "\\fs16 "},    {"\\cfdefault", "\\cf1"},
      {"\\cfblack", "\\cf3"},          {"\\cfwhite", "\\cf4"},           {"\\cfred", "\\cf5"},
      {"\\cfgreen", "\\cf6"},          {"\\cfblue", "\\cf7"},
  };
  CString text = markup;
  for (const auto& rule : kRules) text.Replace(rule[0], rule[1]);
  return text;
}

// ---- The cell -----------------------------------------------------------------------------------------

COstrelGridCellRich::~COstrelGridCellRich() {
  DestroyRichWindow();
  delete m_pOwnedObject;
}

void COstrelGridCellRich::DestroyRichWindow() {
  // The handle test makes this harmless before the first drawing and when called twice.
  if (m_RichEdit.m_hWnd) m_RichEdit.DestroyWindow();
  m_bRichCreated = FALSE;
}

CString COstrelGridCellRich::BuildRtf() const {
  CGridCtrl* grid = GetGrid();
  CString face;
  if (grid)
    if (const LOGFONT* lf = GetDefaultCell() ? GetDefaultCell()->GetFont() : nullptr) face = lf->lfFaceName;
  if (face.IsEmpty()) face = "Tahoma";
  const COLORREF t = GetTextClr();
  COLORREF g = GetBackClr();
  // A value with a non-zero top byte, such as CLR_DEFAULT, is no plain RGB colour and is replaced
  // by white.
  if (g >= 0x1000000) g = RGB(255, 255, 255);
  const DWORD format = GetFormat();
  CString align = "\\ql";
  // Left is the fallback because DT_LEFT is 0 and cannot be tested; right wins if both bits are
  // set.
  if (format & DT_CENTER) align = "\\qc";
  if (format & DT_RIGHT) align = "\\qr";
  CString rtf;
  // The colour table starts with an empty entry 0, so \cf1 is the cell's text colour and \cb2 its
  // background, while 3 to 7 are the fixed black, white, red, green and blue that the markup
  // colours map to. In the font table \f0 is the face found above.
  rtf.Format("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}%s;}"
             "{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial;}"
             "{\\f2\\froman\\fcharset2\\fprq2{\\*\\panose 05050102010706020507}Symbol;}"
             "{\\f3\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Times New Roman;}}"
             "{\\colortbl;\\red%d\\green%d\\blue%d;\\red%d\\green%d\\blue%d;"
             "\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red0\\green255\\blue0;"
             "\\red0\\green0\\blue255;}\\deflang1033\\pard\\tx360\\tx720\\tx1080\\tx1440\\tx1800\\tx2160\\tx2520"
             "\\tx2880\\tx3240\\tx3600\\tx3960\\tx4320\\tx4680\\tx5040\\tx5400\\tx5760\\tx6120\\tx6480\\plain\\f0"
             "\\fs16\\cf1\\cb2%s %s\\par }",
             static_cast<LPCTSTR>(face), GetRValue(t), GetGValue(t), GetBValue(t), GetRValue(g), GetGValue(g),
             GetBValue(g), static_cast<LPCTSTR>(align), static_cast<LPCTSTR>(ConvertCaptionMarkup(GetText())));
  return rtf;
}

namespace {
struct RtfSource {
  CString text;
  int at = 0;
};

// Called repeatedly by the control until it delivers 0 bytes. With 10000 bytes left and a
// 4096-byte buffer it hands over 4096, 4096, 1808 and then 0.
DWORD CALLBACK ReadRtf(std::uintptr_t cookie, LPBYTE buffer, LONG cb, LONG* pcb) {
  RtfSource* src = reinterpret_cast<RtfSource*>(cookie);
  const LONG left = src->text.GetLength() - src->at;
  const LONG n = left < cb ? left : cb;
  std::memcpy(buffer, static_cast<LPCTSTR>(src->text) + src->at, static_cast<std::size_t>(n));
  src->at += n;
  *pcb = n;
  return 0;
}
}  // namespace

BOOL COstrelGridCellRich::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd) {
  CGridCtrl* grid = GetGrid();
  if (!grid || !pDC) return FALSE;
  // The background and frame; the rich edit window shows the text over it.
  const CString markup = GetText();
  // Emptied only while the base class draws; the markup must be back before BuildRtf reads it.
  m_strText.Empty();
  CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
  m_strText = markup;
  CRect r = rect;
  r.left += 2;
  r.top += 2;
  // The grid lines on the right and at the bottom stay visible.
  r.right -= 1;
  r.bottom -= 1;
  // The control object can hold one window at a time, so the old one goes before Create. If Create
  // fails, the created flag is already FALSE.
  DestroyRichWindow();
  if (!m_RichEdit.Create(WS_CHILD | WS_VISIBLE | 0x0002, r, grid, 0)) return FALSE;
  m_bRichCreated = TRUE;
  m_RichEdit.SetFont(grid->GetFont(), FALSE);
  m_RichEdit.SetReadOnly(TRUE);
  // The markup stays the cell's text; the control gets its rich form.
  RtfSource src;
  src.text = BuildRtf();
  m_RichEdit.SetWindowText("");
  // StreamIn makes its callbacks before it returns, so the local source lives long enough.
  EDITSTREAM es{reinterpret_cast<std::uintptr_t>(&src), 0, ReadRtf};
  m_RichEdit.StreamIn(SF_RTF | SFF_SELECTION, es);
  // The document colours only the area behind the characters; the rest of the window needs the
  // same colour set here.
  COLORREF g = GetBackClr();
  if (g >= 0x1000000) g = RGB(255, 255, 255);
  m_RichEdit.SetBackgroundColor(FALSE, g);
  m_RichEdit.UpdateWindow();
  m_RichEdit.Invalidate();
  return TRUE;
}
