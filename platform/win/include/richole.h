// The OLE interfaces of the rich edit control: the control's own interface (which hands out its
// Text Object Model document) and the callback a container registers with EM_SETOLECALLBACK.
#pragma once

#include <ole2.h>
#include <richedit.h>

struct IOleObject;
struct IDataObject;
struct IOleInPlaceFrame;
struct IOleInPlaceUIWindow;
struct OLEINPLACEFRAMEINFO;
typedef IOleInPlaceFrame* LPOLEINPLACEFRAME;
typedef IOleInPlaceUIWindow* LPOLEINPLACEUIWINDOW;
typedef OLEINPLACEFRAMEINFO* LPOLEINPLACEFRAMEINFO;
typedef IOleObject* LPOLEOBJECT;
typedef IDataObject* LPDATAOBJECT;

extern const IID IID_IRichEditOle;
extern const IID IID_IRichEditOleCallback;

struct IRichEditOle : IUnknown
{
  // The number of embedded objects (none are kept by this layer).
  virtual LONG GetObjectCount() = 0;

protected:
  ~IRichEditOle() = default;
};
typedef IRichEditOle* LPRICHEDITOLE;

struct IRichEditOleCallback : IUnknown
{
  virtual HRESULT GetNewStorage(LPSTORAGE* lplpstg) = 0;
  virtual HRESULT GetInPlaceContext(LPOLEINPLACEFRAME* lplpFrame, LPOLEINPLACEUIWINDOW* lplpDoc,
                                    LPOLEINPLACEFRAMEINFO lpFrameInfo) = 0;
  virtual HRESULT ShowContainerUI(BOOL fShow) = 0;
  virtual HRESULT QueryInsertObject(LPCLSID lpclsid, LPSTORAGE lpstg, LONG cp) = 0;
  virtual HRESULT DeleteObject(LPOLEOBJECT lpoleobj) = 0;
  virtual HRESULT QueryAcceptData(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat, DWORD reco, BOOL fReally,
                                  HGLOBAL hMetaPict) = 0;
  virtual HRESULT ContextSensitiveHelp(BOOL fEnterMode) = 0;
  virtual HRESULT GetClipboardData(CHARRANGE* lpchrg, DWORD reco, LPDATAOBJECT* lplpdataobj) = 0;
  virtual HRESULT GetDragDropEffect(BOOL fDrag, DWORD grfKeyState, LPDWORD pdwEffect) = 0;
  virtual HRESULT GetContextMenu(WORD seltype, LPOLEOBJECT lpoleobj, CHARRANGE* lpchrg, HMENU* lphmenu) = 0;

protected:
  ~IRichEditOleCallback() = default;
};
typedef IRichEditOleCallback* LPRICHEDITOLECALLBACK;
