// CMorvaneApp: the dialog library's application object, one per loaded library: it loads the
// rich-edit library and pre-translates the host's messages for the library's windows.
#pragma once

#include <afxwin.h>

class CMorvaneApp : public CWinApp
{
public:
  CMorvaneApp();
  // Control containment (nothing to prepare here), then the rich-edit library; a failed load is
  // told to the user and the library stays usable.
  BOOL InitInstance() override;
  // Dialog keys and accelerators of the library's windows inside the host's message loop: the
  // message goes to the windows from its own up to its top-level window.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  HMODULE m_hRichEdit = 0;
};

// The library's instance.
CMorvaneApp& GetMorvaneApp();
