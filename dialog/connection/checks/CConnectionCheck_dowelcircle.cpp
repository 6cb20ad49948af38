// CConnectionCheck: the dowel circle (H3): a column and a beam of a frame corner joined by one
// fastener group on a circle. Blocks: 0 the beam, 1 the column, 2 the fasteners.
#include "CConnectionCheck.h"

#include "CMateHandler.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

double Number(const CString& s) { return std::atof(s); }

}  // namespace

BYTE CConnectionCheck::CheckDowelCircle(CPlausiMessageList* pMessages)
{
  m_bOwnProgram = m_strProgName == "TIRSK";
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  if (!hAnschluss)
    return FALSE;
  const bool V = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  const int B = TRELM_GetInt(hAnschluss, "BemAuf");
  m_bCheckMode = V;
  m_nDesignTask1 = B;
  ListMoistureClasses();
  if (m_bOwnProgram)
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  else
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));

  SetupMember(m_hInput, 0, "Stuetze", 0);
  SetupMember(m_hInput, 1, "Riegel", 0);
  CBauteil& column = m_Members[0];
  CBauteil& beam = m_Members[1];
  CVerbind& g = m_Groups[0];
  SetGroupMembers(0, 0, 1);
  SetupJointPart(0, 30, false, false, 0, "");
  g.SetConnectionSystem(20);
  g.SetMemberMaterials(column.Mat, beam.Mat);
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");
  const CMateObj record = g.LoadConnector();
  g.SetMemberAngles(0.0, 90.0 - beam.WinkG.GetValue(), false);

  const auto notTask = [&](int nTask) { return V || B != nTask; };
  const double b0 = column.b.GetValue(), h0 = column.h.GetValue();
  const double b1 = beam.b.GetValue(), h1 = beam.h.GetValue();

  if (column.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 1, 14, 1);
  if (beam.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 0, 14, 1);
  if (b0 == 0.0)
    AddMissingMemberSize(pMessages, 0, 0, 2, 1, 4);
  if (b1 == 0.0)
    AddMissingMemberSize(pMessages, 1, 0, 2, 0, 4);
  if (h0 == 0.0)
    AddMissingMemberSize(pMessages, 0, 1, 2, 1, 6);
  if (h1 == 0.0)
    AddMissingMemberSize(pMessages, 1, 1, 2, 0, 6);
  if (g.Radius.GetValue() == 0.0)
    AddMessage(pMessages, 16, 2, 2, 10, 1);
  if (m_nNorm == 1 && g.IsSpecialDowel() && m_nFeuchte < m_arrFeuchte.GetSize() &&
      m_arrFeuchte[m_nFeuchte] == "Nutzungsklasse 3")
    AddMessage(pMessages, 167, 2, 2, 0, 1);
  if (m_bOwnProgram)
    NoteKerto(pMessages, {{0, {2, 1, 14}}, {1, {2, 0, 14}}});
  const bool bDowels = g.IsDowel();
  const CString type = TypeText(g);
  if (!bDowels)
  {
    if (column.Mat.Find("KERTO") >= 0 && type.Left(1) != "A")
      AddMessage(pMessages, 78, 2, 2, 1, 1);
    if (beam.Mat.Find("KERTO") >= 0 && type.Left(1) != "A")
      AddMessage(pMessages, 78, 2, 2, 1, 1);
  }

  // The least timber sizes of the connector, by the design code.
  if (notTask(2) && !bDowels)
  {
    const auto firstOf = [&](std::initializer_list<std::pair<bool, Codes>> tests) {
      for (const auto& [bFails, c] : tests)
        if (bFails)
        {
          AddMessage(pMessages, 44, c.nSection, c.nBlock, c.nRow, 1);
          return;
        }
    };
    const double he = Number(record.GetProperty("he"));
    switch (m_nNorm)
    {
    case 0:
    {
      const double minA = Number(record.GetProperty("minA_90")), minB = Number(record.GetProperty("minB_90"));
      firstOf({{b0 < minA, {2, 1, 4}}, {b1 < minA, {2, 0, 4}}, {h0 < minB, {2, 1, 6}}, {h1 < minB, {2, 0, 6}}});
      break;
    }
    case 1:
    case 2:
    {
      const double k0 = m_nNorm == 1 ? 3.0 : 2.25, k1 = m_nNorm == 1 ? 5.0 : 3.75;
      if (b0 < k0 * he)
        AddMessage(pMessages, 44, 2, 1, 4, 1);
      if (b1 < k1 * he)
        AddMessage(pMessages, 44, 2, 0, 4, 1);
      break;
    }
    case 3:
      firstOf({{b0 < Number(record.GetProperty("minA_90_S")), {2, 1, 4}},
               {b1 < Number(record.GetProperty("minA_90_M")), {2, 0, 4}},
               {h0 < Number(record.GetProperty("minB_90_S")), {2, 1, 6}},
               {h1 < Number(record.GetProperty("minB_90_M")), {2, 0, 6}}});
      break;
    default:
      break;
    }
  }
  if (notTask(2))
  {
    if (g.CalcMinThickness(1) > b0)
      AddMessage(pMessages, 44, 2, 1, 4, 1);
    if (g.CalcMinThickness(0) > b1)
      AddMessage(pMessages, 44, 2, 0, 4, 1);
  }
  // Spacings and edge distances of EN 1995-1-1 Table 8.5 for dowels and bolts on the circles. The
  // dowels of a circle take their forces in every direction: the largest values over the
  // force-to-grain angle govern, a1 = (3 + 2 |cos a|) d of dowels and (4 + |cos a|) d of bolts,
  // both 5 d along the grain, against the chord 2 r sin(pi/n) between neighbours of the innermost
  // circle; the loaded edge a4,t = max((2 + 2 sin a) d, 3 d), 4 d across the grain, against h/2 - r
  // of the post and the beam about the centre of the outermost circle. Concentric circles (the
  // group's count across, "aus" apart) keep their dowels on common radial lines, which run along
  // the grain of the post above and below the centre and of the beam beside it: their distance is
  // a spacing along the grain as well, 5 d.
  const double r = g.Radius.GetValue();   // cm
  const double d = 20.0 * g.GetFastenerRadius();   // mm
  const int nCircles = std::max(1, g.AnzS);
  const double dApart = g.aus.GetValue();   // cm
  if (nCircles > 1 && !(dApart > 0.0))
    AddMessage(pMessages, 83, 2, 2, 10, 1);
  if ((bDowels || g.IsBolt() || g.IsFittedBolt()) && r > 0.0 && d > 0.0)
  {
    const double a4t = 4.0 * d, a1 = 5.0 * d;   // mm
    const double rInner = std::max(0.0, r - (nCircles - 1) * std::max(0.0, dApart));
    if (h0 > 0.0 && (h0 / 2.0 - r) * 10.0 < a4t - 1e-9)
      AddMessage(pMessages, 232, 2, 1, 6, 1);
    if (h1 > 0.0 && (h1 / 2.0 - r) * 10.0 < a4t - 1e-9)
      AddMessage(pMessages, 232, 2, 0, 6, 1);
    if (g.AnzF > 1 && 2.0 * rInner * 10.0 * std::sin(3.14159265358979323846 / g.AnzF) < a1 - 1e-9)
      AddMessage(pMessages, 231, 2, 2, 5, 1);
    if (nCircles > 1 && dApart > 0.0 && dApart * 10.0 < a1 - 1e-9)
      AddMessage(pMessages, 171, 2, 2, 10, 1);
  }
  if (notTask(1) && g.AnzF <= 0)
    AddMessage(pMessages, 27, 2, 2, 5, 1);
  if (notTask(1) && bDowels && g.AnzF < 2)
    AddMessage(pMessages, 25, 2, 2, 5, 1);
  if (m_nNorm == 2 && m_nNAD == 3 && (m_dAnteilG < 0.0 || m_dAnteilG > 1.0))
    AddMessage(pMessages, 207, 3, 0, 0, 0);

  if (m_bOwnProgram)
  {
    const int nCases = LoadCaseCount(pMessages);
    bool bLoaded = false;
    for (int i = 0; i < nCases && !bLoaded; ++i)
      if (const TRELM_HANDLE h = LoadCase(i))
        for (LPCTSTR key : {"Nb", "Qz", "My"})
          bLoaded = bLoaded || TRELM_GetDouble(h, key) != 0.0;
    if (!bLoaded)
      AddMessage(pMessages, 3, 3, 3, 0, 0);
  }
  return Empty(pMessages);
}
