/*
 * Checks that equal descriptions share one font and that styling a control changes only the
 * property asked for. Fonts are compared through their LOGFONT data, and the cache's count shows
 * whether a new one was made.
 */
#include "FontCache.h"

#include "dialog_test_support.h"

#include <gtest/gtest.h>

namespace
{
LOGFONT FontOf(CWnd* pWnd)
{
  // Stays all zero when the control has no font, which the face name check below relies on.
  LOGFONT lf{};
  CFont* pFont = pWnd->GetFont();
  if (pFont)
    pFont->GetLogFont(&lf);
  return lf;
}
}

TEST(FontCacheTest, OneFontPerDescription)
{
  // The cache is shared by the whole process, so counts are compared with this starting value.
  const int before = FontCache::GetCount();
  CFont* a = FontCache::GetFont("Arial", FALSE, FALSE, -12, 700);
  CFont* b = FontCache::GetFont("Arial", FALSE, FALSE, -12, 700);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(FontCache::GetCount(), before + 1);
  CFont* underlined = FontCache::GetFont("Arial", FALSE, TRUE, -12, 700);
  EXPECT_NE(underlined, a);
  EXPECT_EQ(FontCache::GetCount(), before + 2);
  LOGFONT lf{};
  underlined->GetLogFont(&lf);
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
}

TEST(FontCacheTest, ControlsGetStyledCopiesOfTheirFont)
{
  CTestHostDlg host;
  ASSERT_TRUE(host.Open());
  CWnd* edit = host.GetDlgItem(CTestHostDlg::IDC_EDIT1);
  const LOGFONT original = FontOf(edit);
  ASSERT_NE(original.lfFaceName[0], 0);

  FontCache::SetBoldFont(edit);
  const LOGFONT bold = FontOf(edit);
  EXPECT_STREQ(bold.lfFaceName, original.lfFaceName);
  EXPECT_EQ(bold.lfHeight, original.lfHeight);
  EXPECT_EQ(bold.lfWeight, 700);
  // Bold again: the same look and no new font.
  CFont* pBold = edit->GetFont();
  const int count = FontCache::GetCount();
  FontCache::SetBoldFont(edit);
  EXPECT_EQ(FontCache::GetCount(), count);
  // Compares the GDI handles, which identify the font whatever CFont object wraps them.
  EXPECT_EQ(edit->GetFont()->m_hObject, pBold->m_hObject);

  FontCache::SetItalicFont(edit);
  EXPECT_EQ(FontOf(edit).lfItalic, 1);
  // Each styling call starts from the font the previous one set, so the weight 700 survives the
  // italic step.
  EXPECT_EQ(FontOf(edit).lfWeight, 700);
  FontCache::SetNormalWeightFont(edit);
  EXPECT_EQ(FontOf(edit).lfWeight, 400);
  EXPECT_EQ(FontOf(edit).lfItalic, 1);
  FontCache::SetDoubleHeightFont(edit);
  // The two steps before left the height alone, so one doubling of the original is expected.
  EXPECT_EQ(FontOf(edit).lfHeight, 2 * original.lfHeight);
  FontCache::SetBoldFont(nullptr);  // nothing to do
  host.DestroyWindow();
}
