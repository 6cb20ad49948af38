// CResizeCtrl: keeps child windows anchored to the edges of their parent when it is resized;
// each edge sits at a percentage of the parent's width or height plus an offset in pixels.
#pragma once

#include <afxwin.h>

#include <vector>

class CResizeCtrl
{
public:
  // Registers a window (a window may be registered more than once).
  void AddControl(CWnd* pWnd, int nLeftPercent, int nTopPercent, int nRightPercent, int nBottomPercent,
                  int nLeftOffset = 0, int nTopOffset = 0, int nRightOffset = 0, int nBottomOffset = 0);
  // The eight values (left, top, right, bottom percent, then the four offsets) of the window's
  // last registration; returns the number of its registrations (0: values untouched).
  int GetAnchors(CWnd* pWnd, int anchors[8]) const;
  // Replaces the values of every registration of the window.
  void SetAnchors(CWnd* pWnd, const int anchors[8]);
  // Places every registered window that still exists for the parent's new client rectangle;
  // nothing happens unless it is wider and higher than 0.
  void Resize(const CRect& rcClient);
  int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
  struct Entry
  {
    HWND hWnd;
    int values[8];
  };
  std::vector<Entry> m_entries;
};

// Helpers for registering windows, each giving 0 (and leaving its outputs alone) unless both
// windows exist. Coordinates are relative to the top-left corner of the reference window's
// client area.
int RelativeWindowRect(CWnd* pReference, CWnd* pWnd, CRect& rect);
int RelativeWindowPos(CWnd* pReference, CWnd* pWnd, int& x, int& y);
int RelativeWindowWidth(CWnd* pReference, CWnd* pWnd);
int RelativeWindowHeight(CWnd* pReference, CWnd* pWnd);
