// The connection drawing of the detail dialogs through its registered drawer.
#include "DachDetailSketch.h"

#include "CDachData.h"
#include "CPlavox2D.h"

#include <trelm.h>

#include <afx.h>

namespace
{
// Constant initialisation sets the null before any dynamic initialisation runs, so a drawer
// registered by another file's static initialiser is not overwritten.
constinit DachDetailDrawer s_pDrawer = nullptr;
}

DachDetailDrawer SetDachDetailDrawer(DachDetailDrawer drawer)
{
  const DachDetailDrawer previous = s_pDrawer;
  s_pDrawer = drawer;
  return previous;
}

void DrawDachDetail(CPlavox2D* pControl, int hInput, int hCallerData, int hResult, int nLoadCase, BYTE f1, BYTE f2,
                    BYTE f3, int nDetailCode, int nExtra)
{
  if (!pControl)
    return;
  pControl->Clear();
  if (const DachDetailDrawer drawer = s_pDrawer) {
    drawer(pControl, hInput, hCallerData, hResult, nLoadCase, f1, f2, f3, nDetailCode, nExtra);
    pControl->Refresh();
  }
}

// Builds a complete temporary document from the roof's current state, including edits not yet
// saved, searches its details and draws the match. Handles into that document are valid only until
// it is closed near the end.
bool DrawRoofDetailSketch(CDachData& roof, CPlavox2D* pControl, const std::function<bool(int nIndex)>& matches,
                          int nDetailCode)
{
  if (!pControl)
    return false;
  // A scratch document, so that a redraw never changes the position's stored input behind the
  // host's back (a cancelled dialog leaves nothing there).
  const int hPosRoot = roof.m_hDoc ? TRELM_GetRootElement(roof.m_hDoc) : 0;
  // The scratch root takes over the name of the position's root, or an empty name when the roof
  // has no document.
  const int hScratch = TRELM_CreateDoc(hPosRoot ? TRELM_GetElementName(hPosRoot) : "");
  const int hRoot = TRELM_GetRootElement(hScratch);
  int hResult = 0;
  if (hRoot && hPosRoot)
    if (const int hPosResult = TRELM_FindFirstChild(hPosRoot, "result")) {
      // The results are cloned before the roof is written, so they already stand beside the input
      // when the details are searched.
      hResult = TRELM_AddChildElement(hRoot, "result");
      TRELM_CloneElementTree(hPosResult, hResult);
    }
  int hDetail = 0;
  if (hRoot && roof.WriteDocument(hScratch)) {
    // Both elements are looked up afresh, starting from the root, so the search does not depend on
    // handles obtained before the write.
    hResult = TRELM_FindFirstChild(TRELM_GetRootElement(hScratch), "result");
    if (const int hInput = TRELM_FindFirstChild(TRELM_GetRootElement(hScratch), "input")) {
      CString name;
      // The details are expected to be numbered from 0 without gaps: if detail_0 and detail_2
      // exist but detail_1 does not, the search ends before detail_2. The number in the name is
      // not the one tested; the "Index" attribute is.
      for (int i = 0;; ++i) {
        name.Format("detail_%i", i);
        const int h = TRELM_FindFirstChild(hInput, name);
        if (!h)
          break;
        if (matches(TRELM_GetInt(h, "Index"))) {
          hDetail = h;
          break;
        }
      }
    }
  }
  if (hDetail)
    DrawDachDetail(pControl, hDetail, hDetail, hResult, 0, 1, 0, 0, nDetailCode, 0);
  else
    pControl->Clear();
  // Closing has to wait until the drawing is done, since the drawer reads the detail and result
  // elements. Afterwards hDetail is only compared with 0.
  TRELM_CloseDoc(hScratch);
  // writing attached the anchorages to the scratch document: back to the position's own
  const int eipu = roof.m_hDoc ? TRELM_GetHandleByPath(roof.m_hDoc, "input\\eipu") : 0;
  roof.m_Eipu.ForEachVerankerung([eipu](CVerankerung& v) { v.AttachDocument(eipu, eipu, eipu, 0); });
  return hDetail != 0;
}

std::unique_ptr<CPlavox2D> CreateDetailSketch(CWnd& dialog, int nPlaceId,
                                              std::function<void(long nCode, double x, double y, BOOL b1, BOOL b2)> onClick)
{
  auto sketch = std::make_unique<CPlavox2D>();
  if (onClick)
    sketch->SetEventHandlers(std::move(onClick), {});
  // The placeholder's rectangle comes in screen coordinates, but a child window is created in its
  // parent's client coordinates, hence the conversion.
  if (CWnd* place = dialog.GetDlgItem(nPlaceId)) {
    CRect r;
    place->GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    place->ShowWindow(SW_HIDE);
    sketch->Create(r, &dialog, nPlaceId + 1000);
  }
  return sketch;
}
