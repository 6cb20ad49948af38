/*
 * Exercises device contexts, fonts, pens and regions against the win layer, without mocks. A small
 * window class counts its paints, so the tests can tell when the message loop, UpdateWindow and
 * the metafile export each run its paint handler. The font and region tests compare results with
 * values worked out by hand.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
class CPaintedWnd : public CWnd {
 public:
  int paints = 0;

 protected:
  afx_msg void OnPaint() {
    // Constructing the paint context begins painting, which also marks the window as valid;
    // without it the loop would keep asking for paints.
    CPaintDC dc(this);
    ++paints;
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, RGB(255, 255, 255));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    dc.LineTo(rc.right, rc.bottom);
    // The old pen goes back before the local pen is destroyed at the end of the method, since a
    // pen must not be deleted while selected.
    dc.SelectObject(old);
    CFont font;
    font.CreatePointFont(100, "Arial");
    CFont* oldFont = dc.SelectObject(&font);
    dc.TextOut(10, 10, CString("Kehlbalken"));
    dc.SelectObject(oldFont);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedWnd, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()
}  // namespace

TEST(CDCTest, TextExtentFollowsTheSelectedFont) {
  CClientDC dc(nullptr);
  CFont font;
  // 10 points at 96 pixels per inch: -(100 · 96 + 360) / 720 = -13.
  ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
  LOGFONT lf;
  font.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -13);
  CFont* old = dc.SelectObject(&font);
  // em 13: "Dach" = D 8.7→9, a 7.2→7, c 7, h 7 = 30.
  EXPECT_EQ(dc.GetTextExtent(CString("Dach")).cx, 30);
  dc.SelectObject(old);
}

TEST(CDCTest, WindowsArePaintedByTheMessageLoopAndIntoMetafiles) {
  CPaintedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 120, 80), nullptr, 0));
  AfxPumpMessages();
  EXPECT_EQ(wnd.paints, 1);
  AfxPumpMessages();
  EXPECT_EQ(wnd.paints, 1);  // nothing invalid any more
  wnd.Invalidate();
  wnd.UpdateWindow();
  EXPECT_EQ(wnd.paints, 2);

  const std::string path =
      (std::filesystem::temp_directory_path() / ("ostrel-cdc-" + std::to_string(getpid()) + ".emf")).string();
  ASSERT_TRUE(wnd.SaveAsMetafile(path.c_str()));
  // The export runs OnPaint once more, so the count rises from 2 to 3.
  EXPECT_EQ(wnd.paints, 3);
  const HENHMETAFILE mf = ::GetEnhMetaFileA(path.c_str());
  EXPECT_NE(mf, 0u);
  ::DeleteEnhMetaFile(mf);
  std::filesystem::remove(path);
}

TEST(CRgnTest, WrapsTheRegionsOfTheWinLayer) {
  CRgn a, b, both;
  a.CreateRectRgn(0, 0, 20, 20);
  b.CreateEllipticRgn(10, 10, 30, 30);
  // CombineRgn writes into an existing region, so the target is created empty first.
  both.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(both.CombineRgn(&a, &b, RGN_AND), COMPLEXREGION);
  EXPECT_TRUE(both.PtInRegion(15, 15));
  // The circle has its centre at (20, 20) and radius 10. For (11, 11) the squared distance is 81 +
  // 81 = 162, above 100; for (15, 15) it is 50.
  EXPECT_FALSE(both.PtInRegion(11, 11));  // outside the circle's edge
  CRect box;
  both.GetRgnBox(&box);
  EXPECT_EQ(box.right, 20);
  // Copied because DeleteObject clears the member; the copy then shows that the region itself is
  // gone.
  const HGDIOBJ h = both.m_hObject;
  both.DeleteObject();
  EXPECT_FALSE(::PtInRegion(static_cast<HRGN>(h), 15, 15));
}
