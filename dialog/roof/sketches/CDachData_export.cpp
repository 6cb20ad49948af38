// CDachData: the sketch files of a calculation without a preview, and the support letters of a
// calculation without sketches.
#include "CDachData.h"

#include "CDachPreviewStandIn.h"
#include "HipRafterSketchRecords.h"
#include "RoofSketchRecords.h"
#include "ValleyRafterSketchData.h"

#include <PlavoxControl.h>

#include <winapi_layer.h>

#include <exception>

namespace
{
// Runs one drawing and saving step; an exception is logged and leaves the name empty.
template <class F> CString ExportOrLog(F&& export_)
{
  CString text;
  try
  {
    return export_();
  }
  catch (CException* e)
  {
    char buffer[512] = "";
    e->GetErrorMessage(buffer, sizeof buffer);
    e->Delete();
    text = buffer;
  }
  catch (const std::exception& e)
  {
    text = e.what();
  }
  WriteMessageLog("Dach", CString("Skizze nicht gezeichnet: ") + text);
  return "";
}
} // namespace

void CDachData::ExportSketchesWithoutPreview()
{
  DACH_GrafikType& g = m_Steu.grafik;
  g.skizze2d_datei.Empty();
  g.skizze3d_datei.Empty();
  if (!g.skizze2d && !g.skizze3d)
    return;
  CDachPreviewStandIn preview(*this);
  // The 3D sketch clears the 2D control, so the 2D sketch is saved first. A roof type without
  // a sketch draws nothing, and nothing is saved for it.
  if (g.skizze2d)
    g.skizze2d_datei = ExportOrLog([&] {
      preview.SelectPage(1, 0);
      return preview.Control2D().Model().Items().empty() ? CString() : ExportSketch2D(&preview.Control2D(), 1);
    });
  if (g.skizze3d)
    g.skizze3d_datei = ExportOrLog([&] {
      preview.SelectPage(0, 0);
      return preview.Control3D().Model().Items().empty() ? CString() : ExportSketch3D(&preview.Control3D(), 1);
    });
}

void CDachData::LetterSupports()
{
  const int type = m_Steu.dachtyp;
  if (type >= 0 && type <= 4)
  {
    RoofSketchAnnotations a;
    CollectRoofSketchAnnotations(a, false);
  }
  else if (type == 5)
  {
    HipRafterSketchAnnotations a;
    CollectHipRafterSketchAnnotations(a, false);
  }
  else if (type == 6)
  {
    ValleyRafterSketchData data;
    PrepareValleyRafterSketchData(*this, data, false);
  }
}
