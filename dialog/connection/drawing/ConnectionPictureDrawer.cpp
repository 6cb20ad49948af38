// ConnectionPictureDrawer: the drawers through which the connection reports, the roof's result
// page and the roof's detail dialogs draw connection pictures, registered when the library loads.
#include "CConnectionDraw.h"
#include "ConnectionPicture.h"
#include "DachDetailSketch.h"
#include "RoofDetailDrawer.h"

namespace {

// One picture on a report's graph: 2D only, the picture's values as the report chose them, its
// units named once.
void DrawReportPicture(CPlavox2D& graph, const SConnectionPicture& p)
{
  CConnectionDraw draw;
  draw.m_pPlavox2D = &graph;
  draw.m_pPlavox3D = nullptr;
  draw.DrawConnection(p.hInput, p.hData, p.hResult, p.nLoadCase, static_cast<BYTE>(p.nFlag1),
                      static_cast<BYTE>(p.nFlag2), static_cast<BYTE>(p.nFlag3), p.nDetail, p.nExtra);
  draw.NameReportUnits();
}

// The result page's connection detail: the detail stored in the position, with its dimensions and
// results, on the page's control and the preview's 3D control.
void DrawResultPageDetail(int hInput, int hData, int hResult, CPlavox2D* p2D, CPlavox3D* p3D)
{
  CConnectionDraw draw;
  draw.m_pPlavox2D = p2D;
  draw.m_pPlavox3D = p3D;
  draw.DrawConnection(hInput, hData, hResult, 0, 1, 0, 1, kRoofStoredDetail, 0);
}

// The single-point and collar-beam dialogs' picture, 2D only.
void DrawDialogDetail(CPlavox2D* pControl, int hInput, int hCallerData, int hResult, int nLoadCase, BYTE f1, BYTE f2,
                      BYTE f3, int nDetailCode, int nExtra)
{
  CConnectionDraw draw;
  draw.m_pPlavox2D = pControl;
  draw.m_pPlavox3D = nullptr;
  draw.DrawConnection(hInput, hCallerData, hResult, nLoadCase, f1, f2, f3, nDetailCode, nExtra);
}

// The hooks' pointers are constant-initialised, so registering from here does not depend on the
// order in which the library's objects are initialised.
struct DrawerRegistration
{
  DrawerRegistration()
  {
    SetConnectionDrawer(&DrawReportPicture);
    SetRoofDetailDrawer(&DrawResultPageDetail);
    SetDachDetailDrawer(&DrawDialogDetail);
  }
};
const DrawerRegistration g_registration;

}  // namespace
