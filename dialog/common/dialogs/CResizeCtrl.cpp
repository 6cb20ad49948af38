/*
 * Lays out child windows from percentages and offsets. AddControl stores a window handle with
 * eight numbers, and Resize turns them into a rectangle for each stored window whenever the parent
 * hands in its client area. The free functions at the end measure a window in another's client
 * coordinates, which supplies offsets for AddControl.
 */
#include "CResizeCtrl.h"

#include <algorithm>

namespace
{
bool Exists(const CWnd* pWnd)
{
  // The handle in a CWnd can outlast its window, so the system is asked as well.
  return pWnd && pWnd->m_hWnd && ::IsWindow(pWnd->m_hWnd);
}

// The share of a length: percent × length / 100 in single precision, truncated toward zero.
int Share(int nPercent, int nLength)
{
  return static_cast<int>(static_cast<float>(nPercent) * static_cast<float>(nLength) / 100.0f);
}
}

void CResizeCtrl::AddControl(CWnd* pWnd, int nLeftPercent, int nTopPercent, int nRightPercent, int nBottomPercent,
                             int nLeftOffset, int nTopOffset, int nRightOffset, int nBottomOffset)
{
  // The handle is stored, not the CWnd pointer, so the window must already be created; the CWnd
  // object itself is not needed afterwards.
  if (!pWnd || !pWnd->m_hWnd)
    return;
  m_entries.push_back(Entry{pWnd->m_hWnd,
                            {nLeftPercent, nTopPercent, nRightPercent, nBottomPercent, nLeftOffset, nTopOffset,
                             nRightOffset, nBottomOffset}});
}

int CResizeCtrl::GetAnchors(CWnd* pWnd, int anchors[8]) const
{
  if (!pWnd)
    return 0;
  int nCount = 0;
  // The loop runs on after a match, so a later registration overwrites the values of an earlier
  // one.
  for (const Entry& e : m_entries)
    if (e.hWnd == pWnd->m_hWnd)
    {
      std::copy(e.values, e.values + 8, anchors);
      ++nCount;
    }
  return nCount;
}

void CResizeCtrl::SetAnchors(CWnd* pWnd, const int anchors[8])
{
  if (!pWnd)
    return;
  for (Entry& e : m_entries)
    if (e.hWnd == pWnd->m_hWnd)
      std::copy(anchors, anchors + 8, e.values);
}

void CResizeCtrl::Resize(const CRect& rcClient)
{
  const int nWidth = rcClient.Width();
  const int nHeight = rcClient.Height();
  // A minimised parent has an empty client area; without this return the controls would collapse.
  if (nWidth <= 0 || nHeight <= 0)
    return;
  for (const Entry& e : m_entries)
  {
    // Entries are never removed, so a destroyed window is passed over here.
    if (!::IsWindow(e.hWnd))
      continue;
    const int* v = e.values;
    // Each edge is worked out by itself: with left 0, width 400, 100 percent and offset -7, the
    // right edge is 0 - 7 + 400 = 393.
    const int nLeft = rcClient.left + v[4] + Share(v[0], nWidth);
    const int nTop = rcClient.top + v[5] + Share(v[1], nHeight);
    const int nRight = rcClient.left + v[6] + Share(v[2], nWidth);
    const int nBottom = rcClient.top + v[7] + Share(v[3], nHeight);
    ::SetWindowPos(e.hWnd, 0, nLeft, nTop, nRight - nLeft, nBottom - nTop, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int RelativeWindowRect(CWnd* pReference, CWnd* pWnd, CRect& rect)
{
  if (!Exists(pReference) || !Exists(pWnd))
    return 0;
  CRect rc;
  pWnd->GetWindowRect(&rc);
  // Converts both corners in the local copy; the caller's rect is written only after that.
  pReference->ScreenToClient(&rc);
  rect = rc;
  return 1;
}

int RelativeWindowPos(CWnd* pReference, CWnd* pWnd, int& x, int& y)
{
  CRect rc;
  if (!RelativeWindowRect(pReference, pWnd, rc))
    return 0;
  x = rc.left;
  y = rc.top;
  return 1;
}

int RelativeWindowWidth(CWnd* pReference, CWnd* pWnd)
{
  CRect rc;
  // 0 can mean a missing window or a window without width.
  return RelativeWindowRect(pReference, pWnd, rc) ? rc.Width() : 0;
}

int RelativeWindowHeight(CWnd* pReference, CWnd* pWnd)
{
  CRect rc;
  return RelativeWindowRect(pReference, pWnd, rc) ? rc.Height() : 0;
}
