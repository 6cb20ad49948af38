/*
 * Holds the library's single application object, whose constructor runs InitInstance as the
 * library loads, and passes messages to the windows up to their top-level window.
 */
#include "CMorvaneApp.h"

#include <windows.h>

namespace {

// Built when the library is loaded, gone when it is unloaded.
CMorvaneApp theApp;

}  // namespace

CMorvaneApp& GetMorvaneApp() { return theApp; }

CMorvaneApp::CMorvaneApp() : CWinApp(nullptr) { InitInstance(); }

BOOL CMorvaneApp::InitInstance()
{
  CWinApp::InitInstance();
  // The handle check keeps a repeated call from loading it twice.
  if (!m_hRichEdit) {
    m_hRichEdit = ::LoadLibraryA("MSFTEDIT.DLL");
    if (!m_hRichEdit)
      ::MessageBoxA(0, "Could not load the RichControl Dll.", AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
  }
  return TRUE;
}

BOOL CMorvaneApp::PreTranslateMessage(MSG* pMsg)
{
  if (!pMsg || !pMsg->hwnd)
    return FALSE;
  return CWnd::WalkPreTranslateTree(::GetAncestor(pMsg->hwnd, GA_ROOT), pMsg);
}
