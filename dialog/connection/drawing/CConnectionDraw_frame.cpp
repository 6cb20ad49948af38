// CConnectionDraw: the common opening and closing of the sketch operations, one table row per
// operation.
#include "CConnectionDraw.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"

#include <sarnik.h>

namespace {

struct FrameRow
{
  bool bAlways;          // background, view flags, menu and first group also for other programs
  BOOL view[3];          // view flags of the 3D control
  float fTextHeight;     // 3D text height of the opening style
  bool bStyleFirst;      // the style right after the view flags
  bool bGroupFirst;      // the first group before option 45
  BOOL b2DOption;        // the 2D view option
  bool bInfoText;        // an empty info text after the 2D opening
  bool bTranslateMenu;   // the menu texts pass through the label translation once more
  bool bViewWindowTwice; // the view window reset once more before the closing
  bool b3DAfter2D;       // the 3D refresh between the 2D refresh and the view window
};

const FrameRow& Row(ConnectionSketch sketch)
{
  static const FrameRow rows[] = {
      // hanger
      {false, {FALSE, TRUE, FALSE}, 5.0f, false, true, TRUE, true, false, false, false},
      // lap joint
      {false, {FALSE, TRUE, FALSE}, 5.0f, false, false, TRUE, false, false, false, false},
      // dowel circle
      {true, {FALSE, TRUE, TRUE}, 5.0f, true, false, TRUE, false, false, false, false},
      // splice plates
      {false, {FALSE, TRUE, TRUE}, 0.0f, false, false, TRUE, false, false, false, false},
      // slotted-in plate
      {false, {FALSE, TRUE, TRUE}, 5.0f, false, false, TRUE, false, false, false, false},
      // step joint
      {true, {FALSE, TRUE, FALSE}, 0.0f, true, false, FALSE, false, false, true, false},
      // beam support (view flags by detail, see Open3D)
      {false, {FALSE, TRUE, FALSE}, 0.0f, false, false, FALSE, false, true, false, false},
      // glued-in rods
      {false, {FALSE, TRUE, TRUE}, 0.0f, false, false, TRUE, false, false, false, false},
      // roof details
      {true, {FALSE, TRUE, TRUE}, 0.0f, true, false, TRUE, false, false, false, true},
  };
  return rows[static_cast<int>(sketch)];
}

}  // namespace

void CConnectionDraw::Open3D(ConnectionSketch sketch, long nDetail)
{
  if (!m_bDraw3D || !m_pPlavox3D)
    return;
  const FrameRow& row = Row(sketch);
  CPlavox3D& g = *m_pPlavox3D;
  auto style = [&] { g.SetStyle(SketchColourTable[8], FALSE, "Arial", 14, row.fTextHeight); };
  if (!row.bAlways && !m_bOwnProgram)
  {
    style();
    return;
  }
  g.SetBackColour(0xFFFFFF);
  if (sketch == ConnectionSketch::kBeamSupport)
    g.SetViewFlags(nDetail == 3, TRUE, nDetail != 0 && nDetail != 2);
  else
    g.SetViewFlags(row.view[0], row.view[1], row.view[2]);
  if (row.bStyleFirst)
    style();
  CString strSave = GetMessageText(88), strRestore = GetMessageText(89);
  if (row.bTranslateMenu)
  {
    strSave = SARNIK_Translate("Ostrel Ausgabe", "statik_o_tirsk", "Schwelle", strSave);
    strRestore = SARNIK_Translate("Ostrel Ausgabe", "statik_o_tirsk", "Schwelle", strRestore);
  }
  g.AddMenuItem(strSave, 1, TRUE, FALSE);
  g.AddMenuItem(strRestore, 2, TRUE, FALSE);
  if (row.bGroupFirst)
  {
    g.SetGroup(1, 0);
    g.Graph3DDispatch45(5);
  }
  else
  {
    g.Graph3DDispatch45(5);
    g.SetGroup(1, 0);
  }
  if (!row.bStyleFirst)
    style();
}

void CConnectionDraw::Open2D(ConnectionSketch sketch)
{
  if (!m_bDraw2D || !m_pPlavox2D)
    return;
  const FrameRow& row = Row(sketch);
  CPlavox2D& g = *m_pPlavox2D;
  g.Clear();
  g.Graph2DDispatch2(row.b2DOption);
  g.Graph2DDispatch21(1, 0);
  g.SetStyle(SketchColourTable[8], 0, 0, FALSE);
  g.Graph2DDispatch28(0);
  if (row.bInfoText)
    g.ShowInfoText("", 1, 9);
}

void CConnectionDraw::Close(ConnectionSketch sketch)
{
  const FrameRow& row = Row(sketch);
  const bool b2D = m_bDraw2D && m_pPlavox2D;
  if (row.bViewWindowTwice && b2D)
    m_pPlavox2D->Graph2DDispatch34(0.0, 0.0, 0.0, 0.0);
  const bool b3D = m_bDraw3D && m_pPlavox3D;
  if (b3D && !row.b3DAfter2D)
    m_pPlavox3D->Refresh();
  if (b2D)
    m_pPlavox2D->Graph2DDispatch15();
  if (b3D && row.b3DAfter2D)
    m_pPlavox3D->Refresh();
  if (b2D)
    m_pPlavox2D->Graph2DDispatch34(0.0, 0.0, 0.0, 0.0);
}
