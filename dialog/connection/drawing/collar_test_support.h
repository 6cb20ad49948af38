// Test form of the collar-beam detail: a roof detail ("progname" "DOZA", "calc" 2, EC5 with the
// German annex) with all sizes defaulted, fastener groups written into it, and the drawing.
#pragma once

#include "connection_drawing_test_support.h"

#include <memory>

// The calls of one kind on a control.
inline RecordedCalls Of(const RecordedCalls& calls, long id)
{
  RecordedCalls out;
  for (const RecordedCall& c : calls)
    if (c.id == id)
      out.push_back(c);
  return out;
}

class CollarBeamTest : public SketchTest
{
protected:
  CollarBeamTest() { m_doc.Int("input", "calc", 2).Int("input", "norm", 2).Int("input", "Teile", 1); }

  // A fastener group child ("GruppeSp1", "GruppeKb1") of the input: bolts (kind 0) M 12 (size 0).
  void Group(const char* pszName, int nF, int nS, double aup, double aus, double arp)
  {
    const std::string path = std::string("input/") + pszName;
    m_doc.Int(path, "Version", 1).Int(path, "Typ", 0).Int(path, "Art", 0).Int(path, "Durchm", 0);
    m_doc.Int(path, "AnzF", nF).Int(path, "AnzS", nS).Int(path, "Anz", nF * nS);
    m_doc.Double(path, "aup", aup).Double(path, "aus", aus).Double(path, "arp", arp);
  }
  // Draws the detail with the caller data (0: the input) and keeps the context for inspection.
  void Draw(long nCode, BYTE bDimensions, BYTE bForces, BYTE bResults, bool b3D = true, long nIndex = 0,
            TRELM_HANDLE hData = 0)
  {
    DrawDocument(m_doc, hData, nCode, bDimensions, bForces, bResults, b3D, nIndex);
  }
  // An own H8 position with one two-part collar-beam detail "Kehlb_0" and the count "AnzKehlb".
  SketchDocument& Own(int nCount)
  {
    m_own = std::make_unique<SketchDocument>("TIRSK", "H8");
    m_own->Int("input", "IKb", 0).Int("input", "AnzKehlb", nCount).Int("input/Kehlb_0", "Teile", 1);
    return *m_own;
  }
  void DrawOwn(long nCode, BYTE bDimensions, BYTE bForces, BYTE bResults, bool b3D = true, long nIndex = 0)
  {
    DrawDocument(*m_own, 0, nCode, bDimensions, bForces, bResults, b3D, nIndex);
  }
  void DrawDocument(const SketchDocument& doc, TRELM_HANDLE hData, long nCode, BYTE bDimensions, BYTE bForces,
                    BYTE bResults, bool b3D, long nIndex)
  {
    m_controls.Clear();
    m_draw = std::make_unique<CConnectionDraw>();
    m_controls.Attach(*m_draw, true, b3D);
    m_draw->DrawConnection(doc.Input(), hData ? hData : doc.Input(), doc.Result(), nIndex, bDimensions, bForces,
                           bResults, nCode, 0);
  }
  const RecordedCalls& Calls2D() const { return m_controls.Calls2D(); }
  const RecordedCalls& Calls3D() const { return m_controls.Calls3D(); }

  SketchDocument m_doc{"DOZA", ""};
  std::unique_ptr<SketchDocument> m_own;
  SketchControls m_controls;
  std::unique_ptr<CConnectionDraw> m_draw;
};
