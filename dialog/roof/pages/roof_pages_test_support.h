// Test support of the roof page tests: a roof data model with defaults on a test host window,
// pages created as its children, and the window layer's user actions.
#pragma once

#include "CDachData.h"
#include "RoofDialogHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace roofdlg {

// A defaulted rafter roof of 5 m spans and 30° pitches, like the shipped rafter roof.
inline void MakeRafterRoof(CDachData& d, int nRoofType = 2)
{
  d.SetDefaults();
  d.m_Steu.dachtyp = nRoofType;
  d.m_nNorm = 32;
  for (int i = 0; i < 2; ++i) {
    d.m_Syst.bauteil[i].exist = true;
    d.m_Syst.bauteil[i].l.SetValue(5.0);
    d.m_Syst.bauteil[i].h.SetValue(2.88675);
    d.m_Syst.bauteil[i].alpha.SetValue(30.0);
  }
  DACH_LagerType foot;
  foot.bauteil = 1, foot.art = 1, foot.vertikal = 1, foot.horizontal = 1;
  foot.feder_cv.SetValue(-1.0), foot.feder_ch.SetValue(-1.0);
  DACH_LagerType footRight = foot;
  footRight.bauteil = 2;
  d.m_Syst.SupportList = {foot, footRight};
}

// A page of class T on a test host window, created as a child for the model.
template <class T> class PageOnHost
{
public:
  explicit PageOnHost(CDachData& data)
  {
    EXPECT_TRUE(m_host.Open());
    m_page.SetData(&data);
    EXPECT_TRUE(m_page.Create(T::IDD, &m_host));
    m_page.ShowWindow(SW_SHOW);
  }
  ~PageOnHost()
  {
    if (m_page.m_hWnd)
      m_page.DestroyWindow();
    m_host.DestroyWindow();
  }
  T& operator*() { return m_page; }
  T* operator->() { return &m_page; }

private:
  CTestHostDlg m_host;
  T m_page;
};

inline bool Visible(CWnd& page, UINT nId)
{
  CWnd* w = page.GetDlgItem(static_cast<int>(nId));
  return w && (w->GetStyle() & WS_VISIBLE) != 0;
}

inline bool Enabled(CWnd& page, UINT nId)
{
  CWnd* w = page.GetDlgItem(static_cast<int>(nId));
  return w && w->IsWindowEnabled() != FALSE;
}

inline bool Checked(CWnd& page, UINT nId) { return page.IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED; }

}  // namespace roofdlg
