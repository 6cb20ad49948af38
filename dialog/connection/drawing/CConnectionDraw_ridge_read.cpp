// The ridge detail's reading: members 0 to 4 and the plate group 0 into the context, the
// working values with their defaults, the size labels and the elevation.
#include "CConnectionDraw.h"

#include "ConnectionDrawingTexts.h"
#include "RidgeGeometry.h"
#include "RoofDetailElements.h"
#include "toolbox_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// A size as the drawing uses it: the default in place of exactly 0.
double OrDefault(double dStored, double dDefault) { return dStored == 0.0 ? dDefault : dStored; }

// A member as the context's set-up reads it. The member's reading refuses the negative category
// index of a damaged document when it looks for a steel section, after every size has been
// read; such a member is taken as timber (the first category) and drawn all the same.
void SetupRidgeMember(CConnectionDraw& draw, TRELM_HANDLE hElement, int nMember, LPCTSTR pszKey, int nFamily)
{
  CBauteil& m = draw.m_Members[nMember];
  try
  {
    m.ReadFromDocument(hElement, pszKey, FALSE);
  }
  catch (CInvalidArgException* e)
  {
    e->Delete();
    m.Kat = 0;
  }
  draw.SetupMemberMaterial(nMember, nFamily);
}
} // namespace

RidgeGeometry CConnectionDraw::ReadRidgeDetail(const RoofDetailElements& e, BYTE f3)
{
  RidgeGeometry g;
  const TRELM_HANDLE hIn = e.hDetailInput;
  g.designTask = std::max(1, TRELM_GetInt(hIn, "BemAuf"));
  CVerbind& vg = m_Groups[0];
  vg.SetConnectionSystem(20);
  SetGroupMembers(0, 2, 0);
  double tvL = 0.0, tvR = 0.0;
  // Notch depths of the calculation: "v38" of the sides of the decisive result.
  const auto designedDepths = [&] {
    tvL = TRELM_GetDouble(TRELM_FindFirstChild(e.hDesign, "links"), "v38");
    tvR = TRELM_GetDouble(TRELM_FindFirstChild(e.hDesign, "rechts"), "v38");
  };

  if (m_bOwnProgram)
  {
    static const char* const kKeys[5] = {"Sparren_links", "Sparren_rechts", "Firstlasche", "Richtbohle", "Firstpfette"};
    for (int i = 0; i < 5; ++i)
      SetupRidgeMember(*this, hIn, i, kKeys[i], i == 4 ? 1 : 0);
    SetupJointPart(0, 81, false, false, hIn, "");
    if (!f3 || e.bCheck)
    {
      tvL = TRELM_GetDouble(hIn, "Ausklink_links");
      tvR = TRELM_GetDouble(hIn, "Ausklink_rechts");
    }
    else
      designedDepths();
  }
  else
  {
    SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
    SetupRoofRafter(1, "h_SpR", "Mat_SpR", "Alpha_SpR");
    m_Members[1].b.Assign(m_Members[0].b);
    SetupRidgeMember(*this, m_hInput, 2, "Firstlasche", 0);
    SetupRidgeMember(*this, m_hInput, 4, "Firstpfette", 1);
    if (m_Members[2].Exist == 1)
    {
      // A roof's ridge plates always have the 5 x 25 board between the rafter heads.
      CBauteil& board = m_Members[3];
      board.b.SetValue(5.0);
      board.h.SetValue(25.0);
      board.Exist = 1;
      SetupMemberMaterial(2, 0);
      SetupMemberMaterial(3, 0);
      SetupJointPart(0, 81, false, false, 0, "");
      vg.SetMemberMaterials(m_Members[2].Mat, m_Members[0].Mat);
      const bool bSelection = TRELM_GetInt(m_hInput, "eipu") == 1;
      if (bSelection)
        SelectRoofFastener(vg, "VMTyp", "VMArt", "VMDurchm");
      else
        vg.ReadFromDocument(m_hInput, 81, TRELM_GetInt(m_hInput, "Nachweis") != 0, true);
      vg.UpdateMinimumDistances(8);
      vg.lad.Assign(m_Members[2].b);
      vg.usb = 0;
      vg.usd = 0;
      vg.us = 0;
      vg.dSB = 0;
      vg.SetOffset(0.0);
      vg.SetOrigin(0.0, 0.0, 0.0, true, true);
      // A roof's fastener selection carries no counts; they are set after the placement, which
      // takes counts below 1 as 1.
      if (bSelection)
        vg.Anz = vg.AnzF = vg.AnzS = vg.Fest = 0;
    }
    else if (f3 && !e.bCheck)
      designedDepths();
    else
    {
      tvL = TRELM_GetDouble(m_hInput, "tvl");
      tvR = TRELM_GetDouble(m_hInput, "tvr");
    }
  }

  // Edge distance across the plate from the plate's stored height.
  vg.ars = (m_Members[2].h.GetValue() - (vg.AnzS - 1) * vg.aus.GetValue()) / 2.0;

  const CBauteil &left = m_Members[0], &right = m_Members[1], &plate = m_Members[2], &purlin = m_Members[4];
  g.bL = OrDefault(left.b.GetValue(), 10.0);
  g.hL = OrDefault(left.h.GetValue(), 20.0);
  g.bR = OrDefault(right.b.GetValue(), 10.0);
  g.hR = OrDefault(right.h.GetValue(), 20.0);
  g.bLa = OrDefault(plate.b.GetValue(), 10.0);
  g.hLa = OrDefault(plate.h.GetValue(), 15.0);
  g.bPf = OrDefault(purlin.b.GetValue(), 20.0);
  g.hPf = OrDefault(purlin.h.GetValue(), 24.0);
  g.alphaL = left.WinkG.GetValue() == 0.0 ? M_PI / 4.0 : DegToRad(left.WinkG.GetValue());
  g.alphaR = right.WinkG.GetValue() == 0.0 ? M_PI / 4.0 : DegToRad(right.WinkG.GetValue());

  g.nF = vg.AnzF;
  g.nS = vg.AnzS;
  // The calculation answers -1 for a designed size that no entry of the list holds; the size
  // list's validation would turn it into the first entry, which was not designed.
  std::optional<int> nDesignedSize;
  if (!e.bCheck)
  {
    if (!f3 && g.designTask == 1)
      g.nF = g.nS = 1;
    else if (f3)
    {
      const TRELM_HANDLE hVG = TRELM_FindFirstChild(e.hDesign, "VG_0");
      if (g.designTask == 1)
      {
        g.nF = vg.AnzF = TRELM_GetInt(hVG, "AnzF");
        g.nS = vg.AnzS = TRELM_GetInt(hVG, "AnzS");
        vg.Anz = vg.AnzF * vg.AnzS;
      }
      else if (g.designTask == 2)
      {
        // The calculation answers -1 for a designed size that no entry of the list holds; the
        // size list's validation would turn it into the first entry, which was not designed.
        nDesignedSize = vg.Durchm = TRELM_GetInt(hVG, "Durchm");
      }
    }
  }

  g.textBL = SizeLabel(left.b.GetValue(), "b", "%.0f");
  g.textHL = SizeLabel(left.h.GetValue(), "h", "%.0f");
  g.textBR = SizeLabel(right.b.GetValue(), "b", "%.0f");
  g.textHR = SizeLabel(right.h.GetValue(), "h", "%.0f");
  g.textBLa = SizeLabel(plate.b.GetValue(), "b", "%.0f");
  g.textHLa = SizeLabel(plate.h.GetValue(), "h", "%.0f");
  g.textBPf = SizeLabel(purlin.b.GetValue(), "b", "%.0f");
  g.textHPf = SizeLabel(purlin.h.GetValue(), "h", "%.0f");
  g.textTvL = SizeLabel(tvL, "tv", "%.0f");
  g.textTvR = SizeLabel(tvR, "tv", "%.0f");

  // A missing notch depth is labelled "tv" and drawn 2 deep.
  g.tvL = OrDefault(tvL, 2.0);
  g.tvR = OrDefault(tvR, 2.0);
  vg.SetMemberSize(true, g.bLa, g.hLa);
  vg.SetMemberSize(false, g.bL, g.hL);
  vg.FillSizeList(true, false);
  g.bSizeOutsideList = nDesignedSize && (*nDesignedSize < 0 || *nDesignedSize >= vg.m_arrSizes.GetSize());

  g.Compute(plate.Exist == 1, m_Members[3].Exist == 1);
  return g;
}
