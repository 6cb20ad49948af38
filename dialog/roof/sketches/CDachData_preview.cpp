// CDachData: the refresh of the roof preview's current page and the 3D sketch of a roof type.
#include "CDachData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "DachSketchCamera.h"
#include "ValleyRafterSketch.h"

#include <PlavoxControl.h>

// Reloads the sketch colours, then draws by the preview's page number. The 3D page first sets the
// roof type's camera, but only if the control or roof type differs from the remembered pair, so a
// view the user turned survives redraws.
void CDachData::ApplySketchCamera()
{
  if (!m_p3DControl || (m_p3DControl == m_pCameraControl && m_Steu.dachtyp == m_nCameraRoofType))
    return;
  m_p3DControl->Model().SetCamera(DachSketchCamera(m_Steu.dachtyp));
  m_pCameraControl = m_p3DControl;
  m_nCameraRoofType = m_Steu.dachtyp;
}

void CDachData::LinkSketchControl3D(CPlavox3D* pControl)
{
  m_p3DControl = pControl;
  // A new control can reuse the old address, so forgetting the pointer makes the next drawing set
  // the camera.
  m_pCameraControl = nullptr;
  m_nCameraRoofType = -1;
}

void CDachData::DrawRoofSketch3D()
{
  ApplySketchCamera();
  const int type = m_Steu.dachtyp;
  if (type >= 0 && type <= 4)
    DrawSketch3D();
  else if (type == 5)
    DrawHipRafterSketch3D();
  else if (type == 6)
    DrawValleyRafterSketch3D(*this);
}

void CDachData::RefreshPreview(CWnd* pWnd)
{
  (void)pWnd;
  if (!m_pPreviewDlg)
    return;
  RefreshSketchColours();
  switch (m_pPreviewDlg->GetCurrentPage())
  {
  case 0: DrawRoofSketch3D(); break;
  case 1: DrawRoofSketch2D(nullptr, FALSE); break;
  // Returns without drawing while the code equals m_nShownDrawing; resetting that to -1 forces a
  // redraw.
  case 3: ShowResultDrawing(m_nSelResult); break;
  default: break;  // the report page draws nothing
  }
  if (!m_p2DControl)
    return;
  for (CWnd* control : {static_cast<CWnd*>(m_p2DControl), static_cast<CWnd*>(m_p3DControl),
                        static_cast<CWnd*>(m_pResultControl)})
    if (control && control->m_hWnd)
      control->Invalidate(TRUE);
}
