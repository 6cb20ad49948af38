#include "CDachPreviewStandIn.h"

#include "CDachData.h"

#include <PlavoxControl.h>

CDachPreviewStandIn::CDachPreviewStandIn(CDachData& data)
  : m_data(data), m_pSavedDialog(data.GetPreviewDialog()), m_pSaved2D(data.m_p2DControl),
    m_pSaved3D(data.m_p3DControl), m_pSavedResult(data.m_pResultControl),
    m_pSavedCameraControl(data.m_pCameraControl), m_nSavedCameraRoofType(data.m_nCameraRoofType)
{
  m_2D.Model().SetClientSize(kWidth, kHeight);
  m_3D.Model().SetClientSize(kWidth, kHeight);
  m_result.Model().SetClientSize(kWidth, kHeight);
  data.SetPreviewDialog(this);
  data.m_p2DControl = &m_2D;
  data.m_p3DControl = &m_3D;
  data.m_pResultControl = &m_result;
  // Comes after the links are set, so m_p3DControl already points to m_3D here.
  data.ApplySketchCamera();
}

CDachPreviewStandIn::~CDachPreviewStandIn()
{
  m_data.SetPreviewDialog(m_pSavedDialog);
  m_data.m_p2DControl = m_pSaved2D;
  m_data.m_p3DControl = m_pSaved3D;
  m_data.m_pResultControl = m_pSavedResult;
  // the preview's own camera stays as its user left it
  m_data.m_pCameraControl = m_pSavedCameraControl;
  m_data.m_nCameraRoofType = m_nSavedCameraRoofType;
}

void CDachPreviewStandIn::SelectPage(int nPage, int nRedraw)
{
  (void)nRedraw;
  // Stored before the refresh, so GetCurrentPage already returns the new page while it is drawn.
  m_nPage = nPage;
  m_data.RefreshPreview(nullptr);
}
