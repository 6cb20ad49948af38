// Device contexts, drawing objects and menus of the framework, over the GDI and menus of the win
// layer; objects made by FromHandle for handles nobody owns live until the next idle time.
#include "afxwin.h"

#include <cstring>
#include <memory>
#include <unordered_map>

// The second name in each entry is the base that run-time class checks follow, so it has to match
// the base in the class declaration.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CClientDC)
IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)
IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {
// Temporary objects: they do not own their handles.
struct Temporaries {
  // The maps of temporaries own the wrapper objects but not the handles in them. The three owned
  // maps hold plain pointers to objects that live elsewhere and remove themselves in Detach.
  std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> objects;
  std::unordered_map<HDC, std::unique_ptr<CDC>> dcs;
  std::unordered_map<HMENU, std::unique_ptr<CMenu>> menus;
  // Permanent objects, so that FromHandle finds the object that owns a handle.
  std::unordered_map<HGDIOBJ, CGdiObject*> ownedObjects;
  std::unordered_map<HDC, CDC*> ownedDCs;
  std::unordered_map<HMENU, CMenu*> ownedMenus;
};

// Allocated once and not destroyed, so drawing objects with static storage can still look
// themselves up in Detach while the program exits.
Temporaries& T() {
  static auto* t = new Temporaries;
  return *t;
}
}  // namespace

// Pointers obtained from FromHandle for handles without an owner dangle after this call, so they
// must not be kept across it.
void AfxDropTemporaryGdiObjects() {
  // The handle is cleared before the wrapper is destroyed, because the destructor would otherwise
  // delete a handle that the wrapper does not own.
  for (auto& [h, o] : T().objects) o->m_hObject = 0;
  T().objects.clear();
  for (auto& [h, d] : T().dcs) d->m_hDC = d->m_hAttribDC = 0;
  T().dcs.clear();
  for (auto& [h, m] : T().menus) m->m_hMenu = 0;
  T().menus.clear();
}

// ---- Drawing objects -------------------------------------------------------------------------------

CGdiObject::~CGdiObject() { DeleteObject(); }

// Refuses a null handle, so a creation call that passes its result straight in reports failure as
// FALSE. An object already holding a handle is refused too, and must be detached or deleted first.
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (!hObject || m_hObject) return FALSE;
  m_hObject = hObject;
  T().ownedObjects[hObject] = this;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  const HGDIOBJ h = m_hObject;
  if (h) {
    auto it = T().ownedObjects.find(h);
    // Another object may have attached the same handle since and replaced the entry; only this
    // object's own entry is removed.
    if (it != T().ownedObjects.end() && it->second == this) T().ownedObjects.erase(it);
  }
  m_hObject = 0;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach runs first, so the map entry is gone before the system can hand out the same handle
  // value again.
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
  return m_hObject ? ::GetObjectA(m_hObject, nCount, lpObject) : 0;
}

BOOL CGdiObject::CreateStockObject(int nIndex) {
  // Stock objects belong to the system: held, never deleted.
  if (m_hObject) return FALSE;
  // Set directly instead of through Attach, so the handle is not entered in ownedObjects and
  // FromHandle does not lead back to this object.
  m_hObject = ::GetStockObject(nIndex);
  return m_hObject != 0;
}

// Looks for the owning object first, then for a temporary one, and makes a temporary only if both
// are missing. Repeated calls for one handle therefore give the same pointer until the temporaries
// are dropped.
CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
  if (!hObject) return nullptr;
  auto owned = T().ownedObjects.find(hObject);
  if (owned != T().ownedObjects.end()) return owned->second;
  // The lookup inserts an empty slot when the handle is new; the reference lets the code below
  // fill that slot in place.
  auto& temp = T().objects[hObject];
  if (!temp) {
    // The class matters only for the casts of callers; the handle says what it is.
    switch (::GetObjectType(hObject)) {
      case OBJ_PEN: temp = std::make_unique<CPen>(); break;
      case OBJ_BRUSH: temp = std::make_unique<CBrush>(); break;
      case OBJ_FONT: temp = std::make_unique<CFont>(); break;
      case OBJ_BITMAP: temp = std::make_unique<CBitmap>(); break;
      case OBJ_REGION: temp = std::make_unique<CRgn>(); break;
      default: temp = std::make_unique<CGdiObject>(); break;
    }
    temp->m_hObject = hObject;
  }
  return temp.get();
}

BOOL CBrush::CreateSysColorBrush(int nIndex) {
  // A system colour brush belongs to the system; this object gets a brush of its own colour.
  return Attach(::CreateSolidBrush(::GetSysColor(nIndex)));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
  LOGFONT lf{};
  lf.lfHeight = nHeight;
  lf.lfWidth = nWidth;
  lf.lfEscapement = nEscapement;
  lf.lfOrientation = nOrientation;
  lf.lfWeight = nWeight;
  lf.lfItalic = bItalic;
  lf.lfUnderline = bUnderline;
  lf.lfStrikeOut = cStrikeOut;
  lf.lfCharSet = nCharSet;
  lf.lfOutPrecision = nOutPrecision;
  lf.lfClipPrecision = nClipPrecision;
  lf.lfQuality = nQuality;
  lf.lfPitchAndFamily = nPitchAndFamily;
  // The structure starts zeroed and at most LF_FACESIZE - 1 bytes are copied, so a longer face
  // name is cut but still ends in a zero.
  if (lpszFacename) std::strncpy(lf.lfFaceName, lpszFacename, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
  LOGFONT lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  // Tenths of a point, not pixels; CreatePointFontIndirect converts the value.
  lf.lfHeight = nPointSize;
  if (lpszFaceName) std::strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
  return CreatePointFontIndirect(&lf, pDC);
}

// Works on a copy, so the caller's structure keeps its height in tenths of a point. Without a
// usable device context the resolution is taken as 96 dots per inch.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC) {
  LOGFONT lf = *lpLogFont;
  const int dpi = pDC && pDC->m_hDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
  // lfHeight holds tenths of a point: the pixel height is points × dpi / 72, rounded.
  lf.lfHeight = -static_cast<LONG>((static_cast<long long>(lf.lfHeight) * dpi + 360) / 720);
  return CreateFontIndirect(&lf);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
  return Attach(::CreateCompatibleBitmap(pDC ? pDC->m_hDC : 0, nWidth, nHeight));
}

CSize CBitmap::GetBitmapDimension() const {
  BITMAP bm{};
  // A result of any other size means there is no bitmap to describe, and the dimension is reported
  // as 0 by 0.
  if (GetObject(sizeof bm, &bm) != static_cast<int>(sizeof bm)) return CSize(0, 0);
  return CSize(bm.bmWidth, bm.bmHeight);
}

// ---- Device contexts -----------------------------------------------------------------------------------

CDC::~CDC() {
  if (m_hDC) DeleteDC();
}

BOOL CDC::Attach(HDC hDC) {
  if (!hDC || m_hDC) return FALSE;
  m_hDC = m_hAttribDC = hDC;
  T().ownedDCs[hDC] = this;
  return TRUE;
}

// Gives the handle up without deleting it. On a temporary object made by FromHandle this also
// destroys the object, so the caller may use the returned handle but not the pointer any more.
HDC CDC::Detach() {
  const HDC h = m_hDC;
  if (h) {
    auto it = T().ownedDCs.find(h);
    if (it != T().ownedDCs.end() && it->second == this) T().ownedDCs.erase(it);
    auto temp = T().dcs.find(h);
    if (temp != T().dcs.end() && temp->second.get() == this) {
      // Cleared before the erase, so that the destructor finds no handle and does not delete the
      // device context being handed back.
      m_hDC = m_hAttribDC = 0;
      T().dcs.erase(temp);  // deletes this object: nothing of it may be touched below
      return h;
    }
  }
  m_hDC = m_hAttribDC = 0;
  return h;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : 0)); }

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  // Kept in a local because Detach may destroy this object; nothing after that call reads a
  // member.
  const HDC h = m_hDC;
  Detach();
  return ::DeleteDC(h);
}

CDC* PASCAL CDC::FromHandle(HDC hDC) {
  if (!hDC) return nullptr;
  auto owned = T().ownedDCs.find(hDC);
  if (owned != T().ownedDCs.end()) return owned->second;
  auto& temp = T().dcs[hDC];
  if (!temp) {
    temp = std::make_unique<CDC>();
    temp->m_hDC = temp->m_hAttribDC = hDC;
  }
  return temp.get();
}

// Returns the object selected before, which the caller selects back before its own pen is
// destroyed. If no object owns the old handle, the result is a temporary one, good only until the
// temporaries are dropped. The overloads for brushes, fonts and bitmaps work the same way.
CPen* CDC::SelectObject(CPen* pPen) {
  return static_cast<CPen*>(CGdiObject::FromHandle(::SelectObject(m_hDC, pPen ? pPen->m_hObject : 0)));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
  return static_cast<CBrush*>(CGdiObject::FromHandle(::SelectObject(m_hDC, pBrush ? pBrush->m_hObject : 0)));
}

CFont* CDC::SelectObject(CFont* pFont) {
  return static_cast<CFont*>(CGdiObject::FromHandle(::SelectObject(m_hDC, pFont ? pFont->m_hObject : 0)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
  return static_cast<CBitmap*>(CGdiObject::FromHandle(::SelectObject(m_hDC, pBitmap ? pBitmap->m_hObject : 0)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
  return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject ? pObject->m_hObject : 0));
}

CGdiObject* CDC::SelectStockObject(int nIndex) { return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex))); }

int CDC::SetMapMode(int nMapMode) {
  // The old mode comes from the member and not from the device context, so mode changes have to go
  // through this method for the result to be right.
  const int old = m_nMapMode;
  m_nMapMode = nMapMode;
  ::SetMapMode(m_hDC, nMapMode);
  return old;
}

CPoint CDC::SetViewportOrg(int x, int y) {
  // Starts at the origin, so that is what the caller gets if the call below does not fill it in.
  // The other origin, extent and position methods do the same.
  POINT old{0, 0};
  ::SetViewportOrgEx(m_hDC, x, y, &old);
  return old;
}

CPoint CDC::GetViewportOrg() const {
  POINT p{0, 0};
  ::GetViewportOrgEx(m_hDC, &p);
  return p;
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
  POINT old{0, 0};
  ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &old);
  return old;
}

CPoint CDC::SetWindowOrg(int x, int y) {
  POINT old{0, 0};
  ::SetWindowOrgEx(m_hDC, x, y, &old);
  return old;
}

CPoint CDC::GetWindowOrg() const {
  POINT p{0, 0};
  ::GetWindowOrgEx(m_hDC, &p);
  return p;
}

CSize CDC::SetViewportExt(int cx, int cy) {
  SIZE old{0, 0};
  ::SetViewportExtEx(m_hDC, cx, cy, &old);
  return old;
}

CSize CDC::SetWindowExt(int cx, int cy) {
  SIZE old{0, 0};
  ::SetWindowExtEx(m_hDC, cx, cy, &old);
  return old;
}

CPoint CDC::MoveTo(int x, int y) {
  POINT old{0, 0};
  ::MoveToEx(m_hDC, x, y, &old);
  return old;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  // The brush is passed to the fill directly and never selected, so the brush currently selected
  // in the device context stays as it is.
  const HBRUSH brush = ::CreateSolidBrush(clr);
  ::FillRect(m_hDC, lpRect, brush);
  ::DeleteObject(brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  // Sizes become edges here, with right and bottom exclusive: x 10 and cx 5 give a right edge of
  // 15 and fill columns 10 to 14.
  const RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
             clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  // The top and left strips stop one pixel short, leaving those corners to the other colour: with
  // x 0 and cx 10 the top strip covers columns 0 to 8.
  FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
  FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
  FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
  FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  SIZE size{0, 0};
  ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
  return size;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : 0) {
  std::memset(&m_ps, 0, sizeof m_ps);
  // m_ps has to live as long as this object, because the destructor hands the same structure to
  // EndPaint.
  Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
  // Detached first, so the base destructor finds no handle and does not call DeleteDC on a device
  // context that BeginPaint supplied.
  Detach();
  ::EndPaint(m_hWnd, &m_ps);
}

// A null window leads to GetDC with a null handle, which stands for the whole screen.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : 0) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() {
  // A device context from GetDC must be released, not deleted; detaching it keeps the base
  // destructor away from it.
  const HDC h = Detach();
  if (h) ::ReleaseDC(m_hWnd, h);
}

CMetaFileDC::~CMetaFileDC() {
  // A metafile never closed is dropped without being written.
  if (m_hDC) DeleteDC();
}

BOOL CMetaFileDC::CreateEnhanced(CDC* pDCRef, LPCTSTR lpszFileName, LPCRECT lpBounds, LPCTSTR lpszDescription) {
  return Attach(::CreateEnhMetaFileA(pDCRef ? pDCRef->m_hDC : 0, lpszFileName, lpBounds, lpszDescription));
}

// Closing ends the device context, so it is detached first and the destructor has nothing left to
// do. The returned metafile handle belongs to the caller; a second call returns 0.
HENHMETAFILE CMetaFileDC::CloseEnhanced() {
  const HDC h = Detach();
  return h ? ::CloseEnhMetaFile(h) : 0;
}

// ---- Menus ------------------------------------------------------------------------------------------------

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::Attach(HMENU hMenu) {
  if (!hMenu || m_hMenu) return FALSE;
  m_hMenu = hMenu;
  T().ownedMenus[hMenu] = this;
  return TRUE;
}

HMENU CMenu::Detach() {
  const HMENU h = m_hMenu;
  if (h) {
    auto it = T().ownedMenus.find(h);
    if (it != T().ownedMenus.end() && it->second == this) T().ownedMenus.erase(it);
  }
  m_hMenu = 0;
  return h;
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // As with drawing objects, the entry in ownedMenus goes before the handle is destroyed.
  return ::DestroyMenu(Detach());
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
  if (!hMenu) return nullptr;
  auto owned = T().ownedMenus.find(hMenu);
  if (owned != T().ownedMenus.end()) return owned->second;
  auto& temp = T().menus[hMenu];
  if (!temp) {
    temp = std::make_unique<CMenu>();
    temp->m_hMenu = hMenu;
  }
  return temp.get();
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  // The first call, without a buffer, only asks for the length. The second passes n + 1 to make
  // room for the closing zero, which the returned length leaves out.
  const int n = ::GetMenuStringA(m_hMenu, nIDItem, nullptr, 0, nFlags);
  ::GetMenuStringA(m_hMenu, nIDItem, rString.GetBufferSetLength(n), n + 1, nFlags);
  rString.ReleaseBuffer(n);
  return n;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
  return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, CWnd::HwndOf(pWnd), lpRect);
}
