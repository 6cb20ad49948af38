// CConnectionCheck: the foot-point detail of the roof details: the rafter on the foot purlin,
// held by a cleat fastened to it with one group of bolts or dowels, or notched over the purlin.
#include "CConnectionCheck.h"

void CConnectionCheck::CheckFootPoint(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  const bool bOwn = m_bOwnProgram;
  SetupRafter("Sparren_Fuss");
  SetupMember(m_hInput, 1, "Fusspfette", 0);
  const CBauteil& rafter = m_Members[0];
  const double tv = TRELM_GetDouble(m_hInput, "tv");   // notch depth, 0: not notched (cm)
  const double ho = TRELM_GetDouble(m_hInput, "ho");   // timber above the fasteners (cm)
  const double a1 = TRELM_GetDouble(m_hInput, "a1"), a2 = TRELM_GetDouble(m_hInput, "a2");
  const double l = TRELM_GetDouble(m_hInput, "l");     // length of the cleat (cm)
  const bool bNotched = bOwn ? tv != 0.0 : TRELM_GetInt(m_hInput, "ver") != 0;
  const double width = rafter.b.GetValue();

  CVerbind& g = m_Groups[0];
  SetGroupMembers(0, 0, 1);
  SetupJointPart(0, 83, false, false, 0, "");
  g.SetMemberSize(false, bNotched ? 2.0 * tv : ho, width);
  g.SetMemberMaterials(rafter.Mat, rafter.Mat);
  if (!bOwn)
  {
    SelectRoofFastener(g, "VMTyp", "VMArt", "Durchm");
    g.Anz = g.AnzF = 2;
    g.AnzS = 1;
  }
  g.SetConnectionSystem(10);
  g.SetMemberAngles(0.0, 0.0, true);
  g.SetInternalForces(CDouble(1.0), CDouble(0.0), CDouble(0.0));
  g.UpdateMinimumDistances(8);
  g.ApplyMinimumSpacingsAtAngle();
  g.aup.SetValue(a2);
  g.arp.SetValue(a1);
  g.FillSizeList(true, false);

  TestRafter(pMessages, 0, 5, 0);
  TestSizeGiven(pMessages, 1, 5, 1, 4, 6);
  const std::pair<double, int> lengths[] = {{a1, 7}, {a2, 8}, {l, 13}};
  const LPCTSTR lengthKeys[] = {"a1", "a2", "l"};
  for (int i = 0; i < 3; ++i)
    if (lengths[i].first == 0.0)
      AddMissingSize(pMessages, lengthKeys[i], 5, 2, lengths[i].second);
  TestSizeNotNegative(pMessages, 1, 5, 1, 4, 6);
  for (const auto& [value, nRow] : lengths)
    if (value < 0.0)
      AddMessage(pMessages, 75, 5, 2, nRow, 1);
  if (2.0 * a1 + a2 > l)
    AddMessage(pMessages, 76, 5, 2, 13, 1);
  NoteKerto(pMessages, {{0, {5, 0, 14}}, {1, {5, 1, 14}}});

  if (m_bCheckMode)
  {
    if (tv == 0.0)
    {
      if (ho == 0.0)
        AddMissingSize(pMessages, "ho", 5, 2, 10);
      // The fasteners pass the cleat of thickness ho and the rafter.
      g.SetMemberSize(false, width, rafter.h.GetValue());
      g.SetMemberSize(true, width, ho);
      g.SetMemberMaterials(rafter.Mat, rafter.Mat);
      g.SetMemberAngles(0.0, 0.0, true);
      g.SetInternalForces(CDouble(1.0), CDouble(0.0), CDouble(0.0));
      const double t = std::max(g.CalcMinThickness(1), g.CalcMinThickness(0));
      if (t > ho)
        AddMessage(pMessages, 81, 5, 2, 10, 1);
      if (t > rafter.h.GetValue())
        AddMessage(pMessages, 81, 5, 0, 6, 1);
    }
    else if (tv > rafter.h.GetValue() / 4.0)
      AddMessage(pMessages, 71, 5, 2, 11, 1);
    g.UpdateMinimumDistances(8);
    g.ApplyMinimumSpacings(width);
    g.aup.SetValue(a2);
    g.arp.SetValue(a1);
    if (2.0 * g.min_ars.GetValue() > width)
      AddMessage(pMessages, 77, 5, 0, 4, 1);
    if (g.min_arp.GetValue() > a1)
      AddMessage(pMessages, 77, 5, 2, 7, 1);
    if (g.min_aup.GetValue() > a2)
      AddMessage(pMessages, 188, 5, 2, 8, 1);
  }
  else
  {
    // A cleat's net section needs its height: without it the cleat cannot be designed.
    if (!bNotched && !(ho > 0.0))
      AddMissingSize(pMessages, "ho", 5, 2, 10);
    // The first size is designed; it needs three diameters to both edges of the rafter.
    g.Durchm = 0;
    g.UpdateMinimumDistances(8);
    g.min_ars.SetValue(6.0 * g.GetFastenerRadius());
    g.ApplyMinimumSpacings(width);
    if (2.0 * g.min_ars.GetValue() > width)
      AddMessage(pMessages, 210, 5, 0, 4, 1);
  }

  TestPermanentShare(pMessages, 5, 0, 0, 0);

  const std::vector<LPCTSTR> forces =
      bOwn ? std::vector<LPCTSTR>{"N_Fu", "Q_Fu", "M_Fu"} : std::vector<LPCTSTR>{"N", "Q", "M"};
  ForEachLoadCase(pMessages, bCallerData, bOwn ? "AnzahlFu" : "Anzahl", forces, 5, 3, [&](int i, TRELM_HANDLE hCase) {
    if (bOwn && TRELM_GetDouble(hCase, forces[0]) > 0.0)
      AddMessage(pMessages, 74, 5, 3, i, 1, 0);
  });
}
