// CDachPreviewStandIn: the roof preview without a window, for the calculation and the sketch
// tool: windowless 2D, 3D and result controls linked into the roof data for its lifetime, whose
// pages are drawn by the preview's own refresh.
#pragma once

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "DachInputLinks.h"

class CDachData;

class CDachPreviewStandIn : public CDachPreviewDialog
{
public:
  // The picture size of the controls in pixels (15 × 10 cm in the report).
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 600;

  // Links itself and its controls into the data, the 3D view that of the roof type.
  explicit CDachPreviewStandIn(CDachData& data);
  // Puts back the links the data had before.
  ~CDachPreviewStandIn();
  CDachPreviewStandIn(const CDachPreviewStandIn&) = delete;
  CDachPreviewStandIn& operator=(const CDachPreviewStandIn&) = delete;

  // Makes the page current and draws it through CDachData::RefreshPreview.
  void SelectPage(int nPage, int nRedraw) override;
  int GetCurrentPage() override { return m_nPage; }

  CPlavox2D& Control2D() { return m_2D; }
  CPlavox3D& Control3D() { return m_3D; }
  CPlavox2D& ResultControl() { return m_result; }

private:
  CDachData& m_data;
  CPlavox2D m_2D;
  CPlavox3D m_3D;
  CPlavox2D m_result;
  int m_nPage = -1;
  CDachPreviewDialog* m_pSavedDialog;
  CPlavox2D* m_pSaved2D;
  CPlavox3D* m_pSaved3D;
  CPlavox2D* m_pSavedResult;
  const CPlavox3D* m_pSavedCameraControl;
  int m_nSavedCameraRoofType;
};
