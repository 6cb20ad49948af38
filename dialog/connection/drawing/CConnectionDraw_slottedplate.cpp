// CConnectionDraw: the slotted-in plate (H5): one or two steel plates slotted into a timber member
// and fastened through its width, as splice, end anchorage or hinge, bending-stiff or hinged; the
// front view with the cross-section to its left and the 3D bodies, the loads, the 3D title and the
// utilisation charts. The dimension chains follow in the dimensions file.
#include "CConnectionDraw.h"
#include "CConnectionDraw_slottedplate.h"
#include "ConnectionDrawingTexts.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Colours are COLORREF values with red in the low byte, so 0x4040C0 is red 192 with green and blue
// at 64.
constexpr long kRed = 0x4040C0, kBlue = 0xC04040;

// Takes both x limits first and then both y limits, unlike Box3D, which takes one whole corner
// after the other. The four points go round the outline, since the polygon is drawn in the order
// given.
void Rect2D(CPlavox2D* p, double x1, double x2, double y1, double y2)
{
  const double xs[4] = {x1, x2, x2, x1};
  const double ys[4] = {y1, y1, y2, y2};
  p->DrawPolygon(4, xs, ys);
}

void Box3D(CPlavox3D* p, double x1, double y1, double z1, double x2, double y2, double z2, BOOL first = TRUE)
{
  const float c[6] = {float(x1), float(y1), float(z1), float(x2), float(y2), float(z2)};
  p->DrawBox(c, first, TRUE);
}

// Returns the format itself for a nonzero value, not the formatted number: 14.0 with "%.0f" gives
// the text "%.0f". The value only decides between the format and the translated symbol, so a
// product can be passed to ask whether several values are all set.
CString Label(double value, LPCTSTR format, LPCTSTR symbol) { return value != 0.0 ? CString(format) : Tr(symbol); }

// The chart title of a fastener group.
CString FastenerTitle(const CVerbind& group)
{
  // The order counts: a screw or glued group gets its fixed title before Typ is used as an index
  // into the list of kinds.
  if (group.IsScrew())
    return Tr("Schrauben");
  if (group.IsGlued())
    return Tr("Verb.M.");
  return ListEntry(group.m_arrKinds, group.Typ);
}

}  // namespace

// Places everything along the member from the joint at x = 0, where the timber starts 1 to each
// side. The caller must already have filled in system, hinged, twoPlates, position, the row
// counts, BW, BH, PH, PA and A, as well as whatever Symbolic tests. Lengths are in cm except PH,
// which is in mm and divided by 10 here.
void ComputeSlottedPlateGeometry(SlottedPlateGeometry& g, const double abr[2], const double arp[2],
                                 const double aup[2], bool f1, bool f2, bool f3)
{
  double h[2];
  for (int k = 0; k < 2; ++k)
  {
    // Half the length of a fastener field. Without rows it is a nominal 30; otherwise n rows have
    // n - 1 gaps, so 5 rows at 6 give 6 * 4 / 2 = 12 and L0 = 24. A symbolic field overrides both
    // with one spacing, which makes it 2 * aup long, the same length as the dashed outline drawn
    // later.
    h[k] = 30;
    if (g.nF[k] != 0)
      h[k] = aup[k] * (g.nF[k] - 1) / 2;
    if (g.Symbolic(f3))
      h[k] = aup[k];
  }
  g.L0 = 2 * h[0];
  g.L1 = 2 * h[1];
  switch (g.system)
  {
  case 1:
    // End anchorage: the plate sticks out of the timber by PA on the left, so with PA = 5 it
    // starts at -4 and its right end is 1 + arp + L0 + A + abr.
    g.PL = float(abr[0] + arp[0] + g.L0 + g.A + g.PA);
    g.x0 = 1 - g.PA;
    break;
  case 2:
    // Hinge: group 0 sets the reach left of the joint and group 1 the reach to the right; the 2 in
    // the middle is the gap between the members.
    g.PL = float(abr[0] + arp[0] + g.L0 + 2 + g.L1 + arp[1] + abr[1] + g.A);
    g.x0 = -1 - g.L0 - arp[0] - abr[0];
    break;
  default:
    // Splice: both halves are alike and use group 0, so the plate is centred on x = 0. A ends up
    // as the distance between the centres of the two fields on one side.
    g.PL = float(2 * (abr[0] + arp[0] + g.L0 + g.A) + 2);
    g.x0 = -g.PL / 2.0;
    break;
  }
  g.x1 = g.x0 + g.PL;
  // The members run on 1.5 widths past the plate ends, so their length in the picture follows the
  // plate and not an input value.
  g.XL = float(g.x0 - 1.5 * g.BW);
  g.XR = float(g.x1 + 1.5 * g.BW);
  // The cross-section moves further left when dimensions or loads need the space beside the view.
  // With BW = 20 in a splice its centre is XL - 90 with dimensions, XL - 100 with loads alone and
  // XL - 40 with neither. Dimensions take precedence when both are on, and the end anchorage
  // ignores the loads.
  if (g.system == 1)
    g.xC = f1 ? -g.PA - 60 - g.BW / 2 : -3 * g.BW;
  else if (f1)
    g.xC = g.XL - 80 - g.BW / 2;
  else if (f2)
    g.xC = g.XL - 90 - g.BW / 2;
  else
    g.xC = g.XL - 2 * g.BW;
  // fpos is the first plate's centre as a fraction of the width from one face, and foff its
  // distance from the middle: two plates lie at 1/3 and 2/3, which is 1/6 to either side of 1/2.
  g.fpos = g.twoPlates ? 1.0 / 3 : 0.5;
  g.foff = g.twoPlates ? 1.0 / 6 : 0.0;
  // In each of the three positions the slot is 2 mm higher than the plate and begins 1 mm before
  // it. With BH = 20 and PH = 150 the centred plate starts at 2.5 and its slot at 2.4; in the last
  // case they start at 5 and 4.9.
  if (g.position == 0)
  {
    g.zp = (g.BH - g.PH / 10) / 2;
    g.zs = (g.BH - (g.PH + 2) / 10) / 2;
  }
  else if (g.position == 1)
  {
    g.zp = 0;
    g.zs = -0.1;
  }
  else
  {
    g.zp = g.BH - g.PH / 10;
    g.zs = g.BH - (g.PH + 1) / 10;
  }
  // g is the group to the right of the joint. Only the hinge has a group of its own there; in the
  // other systems group 0 serves all fields.
  g.g = g.system == 2 ? 1 : 0;
  g.fields = g.hinged ? 1 : 2;
  // Number of fields on the left: as many as on the right in a splice, one at the hinge, none in
  // an end anchorage.
  g.left = g.system == 0 ? g.fields : (g.system == 2 ? 1 : 0);
  g.e8 = g.system == 2 ? 8 : 0;
}

// nDetail -1 leaves out the views and draws just the charts, in a row. Otherwise the values are
// read, the geometry is computed once, and the bodies, fasteners, dimensions, loads and charts are
// drawn from it in that order. System, hinged, BW and BH are set before that branch because the
// charts need them too.
void CConnectionDraw::DrawSlottedPlate(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail)
{
  Open3D(ConnectionSketch::kSlottedPlate);
  Open2D(ConnectionSketch::kSlottedPlate);
  // A view that is switched off becomes a null pointer, which the drawing steps below test instead
  // of the flags.
  CPlavox2D* p2 = m_bDraw2D ? m_pPlavox2D : nullptr;
  CPlavox3D* p3 = m_bDraw3D ? m_pPlavox3D : nullptr;

  SlottedPlateGeometry g;
  // Child lookups in this method test their parent first, so an absent element leaves a handle of
  // 0 for what follows.
  const TRELM_HANDLE hConnection = m_hInput ? TRELM_FindFirstChild(m_hInput, "anschluss") : 0;
  g.check = TRELM_GetInt(hConnection, "Nachweis") != 0;
  g.task = TRELM_GetInt(hConnection, "BemAuf");

  const TRELM_HANDLE hResults = m_bOwnProgram ? m_hResult : (m_hResult ? TRELM_FindFirstChild(m_hResult, "all") : 0);
  CString name;
  // Load cases count from 1, but the load elements count from 0: case 1 reads "lasten_0" and, for
  // its results, "LF_1".
  name.Format("lasten_%ld", nLoadCase - 1);
  const TRELM_HANDLE hPlate = m_hInput ? TRELM_FindFirstChild(m_hInput, "blech") : 0;
  const TRELM_HANDLE hLoads = m_hData ? TRELM_FindFirstChild(m_hData, name) : 0;
  name.Format("LF_%ld", nLoadCase);
  const TRELM_HANDLE hCase = hResults ? TRELM_FindFirstChild(hResults, name) : 0;
  const TRELM_HANDLE hErg[2] = {hCase ? TRELM_FindFirstChild(hCase, "Erg_0") : 0,
                                hCase ? TRELM_FindFirstChild(hCase, "Erg_1") : 0};

  SetupMember(m_hInput, 0, "balken", 0);
  CBauteil& member = m_Members[0];
  // When called by another program with results on, the member size comes from the caller's data
  // and replaces what SetupMember read. This has to precede the loop below, which centres the rows
  // with member.h.
  if (!m_bOwnProgram && f3)
  {
    member.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    member.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  const double plateB = TRELM_GetDouble(hPlate, "b"), plateH = TRELM_GetDouble(hPlate, "h"),
               plateA = TRELM_GetDouble(hPlate, "a");

  for (int k = 0; k < 2; ++k)
  {
    CVerbind& group = m_Groups[k];
    // Plate sizes are entered in mm, and the groups work in cm.
    group.SetMemberSize(false, plateB / 10, plateH / 10);
    SetGroupMembers(k, 0, -1);
    SetupJointPart(k, 50, false, false, 0, "");
    // Sets the edge distance so that the rows sit in the middle of the height: height 20 with 3
    // rows at 5 gives (20 - 10) * 0.5 = 5. The lambda reads the row count and spacing when it is
    // called, so it must run after the designed values have been read.
    const auto centreRows = [&] { group.ars.SetValue((member.h - (group.AnzS - 1) * group.aus.GetValue()) * 0.5); };
    if (!f3)
      centreRows();
    else if (!g.check)
    {
      // With results of a design, the calculated values replace the input, and the rows are
      // centred again only if the reading reports true. A check with results keeps the edge
      // distance as entered.
      if (ReadDesignedGroupValues(group, hErg[k], g.task))
        centreRows();
    }
    CBauteil& m = m_Members[k];
    m.FillCategoryLists(0, m_nNorm, m_nNAD);
    m.FillSubcategoryList();
    m.LoadStrengthValues(m_strMatNorm);
  }

  g.system = TRELM_GetInt(hConnection, "System");
  // The connection's own program stores the kind as text, the calling program as a number with 0
  // for hinged.
  if (m_bOwnProgram)
    g.hinged = CString(TRELM_GetString(hConnection, "Art")) == "Gelenkiger Anschluss";
  else
    g.hinged = TRELM_GetInt(hConnection, "Art") == 0;
  const double B = member.b.GetValue(), H = member.h.GetValue();
  // The drawing uses whole centimetres, so 14.8 is drawn as 14, and anything below 1 counts as not
  // given and is drawn as 20. B and H keep the exact values for the labels.
  g.BW = std::trunc(B) != 0 ? std::trunc(B) : 20.0;
  g.BH = std::trunc(H) != 0 ? std::trunc(H) : 20.0;
  CVerbind* groups[2] = {&m_Groups[0], &m_Groups[1]};

  if (nDetail != -1)
  {
    // Labels from the values as they stand.
    const double abstand = TRELM_GetDouble(hConnection, "Abstand");
    // The labels must be chosen before the defaults below are filled in: a plate height of 0 is
    // labelled "h" although it is drawn 200 mm high.
    g.Lh_B = Label(H, "%.0f", "h");
    g.Lb_B = Label(B, "%.0f", "b");
    g.Lh_P = Label(plateH, "%.0f", "h");
    g.Lb_P = Label(plateB, "%.1f", "b");
    g.La_P = Label(plateA, "%.1f", "a");
    g.L_A = Label(abstand, "%.0f", "a");
    for (int k = 0; k < 2; ++k)
    {
      g.Lau[k] = Label(groups[k]->aus.GetValue(), "%.1f", "au");
      // The product is never shown; it is nonzero only if member height, plate height and row
      // count are all set, and otherwise the symbol appears.
      g.Lar[k] = Label(H * plateH * groups[k]->AnzS, "%.1f", "ar");
    }
    const CVerbind& g0 = *groups[0];
    // Again only a test for nonzero: the distance between the fields counts only when the joint is
    // not hinged.
    g.Ll = Label(g.hinged ? double(g0.AnzS) * g0.AnzF : abstand * g0.AnzF * g0.AnzS, "%.1f", "l");
    if (g.OpenSpacings(f3))
      g.Lar[0] = g.Lar[1] = g.Lau[0] = g.Lau[1] = "?";

    // From here on PT and PH are in mm, while PA is converted to cm; a default of 5 for PA
    // therefore means 50 mm of input.
    g.PT = plateB != 0 ? plateB : 30.0;
    g.PA = plateA != 0 ? plateA / 10 : 5.0;
    g.PH = plateH != 0 ? plateH : 200.0;
    g.A = abstand != 0 ? abstand : 50.0;
    // Has to follow the default above, or a hinged joint, which has one field per side, would
    // still reserve 50 for a second one.
    if (g.hinged)
      g.A = 0;
    g.twoPlates = TRELM_GetInt(hConnection, "Anz_Bleche") != 0;
    g.position = TRELM_GetInt(hConnection, "Mittig");
    double abr[2], arp[2], aup[2];
    for (int k = 0; k < 2; ++k)
    {
      CVerbind& group = *groups[k];
      g.nF[k] = group.AnzF;
      g.nS[k] = group.AnzS;
      // In this design task the counts are not known before the calculation, so the geometry is
      // laid out for 2 by 2 fasteners. Only the copies in g change, not the group.
      if (!g.check && !f3 && g.task == 1)
        g.nF[k] = g.nS[k] = 2;
      // Unlike the counts above, this changes the group itself and so stays in effect for the rest
      // of the drawing.
      if (!g.check && !f3 && g.task == 2)
        group.Durchm = 0;
      abr[k] = group.abr.GetValue();
      arp[k] = group.arp.GetValue();
      aup[k] = group.aup.GetValue();
    }
    ComputeSlottedPlateGeometry(g, abr, arp, aup, f1 != 0, f2 != 0, f3 != 0);

    const double BW = g.BW, BH = g.BH, x0 = g.x0, x1 = g.x1, XL = g.XL, XR = g.XR, xC = g.xC;
    // pt is half the plate thickness in cm, hence the division by 20: a 30 mm plate reaches 1.5 to
    // either side of its centre.
    const double pt = g.PT / 20, ph = g.PH / 10, slot = (g.PH + 2) / 10, zp = g.zp, zs = g.zs;
    // members
    if (p3 && m_bOwnProgram)
    {
      // The timber ends at -1 and begins again at 1. An end anchorage has no left member. The
      // boxes are drawn only for the own program.
      if (g.system != 1)
        Box3D(p3, XL, 0, 0, -1, BW, BH, nDetail == 1);
      Box3D(p3, 1, 0, 0, XR, BW, BH, nDetail == 1);
    }
    if (p2)
    {
      if (g.system != 1)
        Rect2D(p2, XL, -1, 0, BH);
      Rect2D(p2, 1, XR, 0, BH);
      Rect2D(p2, xC - BW / 2, xC + BW / 2, 0, BH);
    }
    // plates with their slot in 3D, the visible and the hidden parts in 2D, the end plate
    if (p3)
    {
      p3->SetStyle(SketchColourTable[1], FALSE, "Arial", 14, 5.0f);
      // The 3D plate takes the height of the slot, from zs to zs + slot, while the 2D view draws
      // the plate's own height. With two plates in a width of 24 the centres are at y = 8 and 16.
      Box3D(p3, x0, g.fpos * BW - pt, zs, x1, g.fpos * BW + pt, zs + slot);
      if (g.twoPlates)
        Box3D(p3, x0, 2 * g.fpos * BW - pt, zs, x1, 2 * g.fpos * BW + pt, zs + slot);
    }
    if (p2)
    {
      p2->SetStyle(SketchColourTable[1], 0, 0, FALSE);
      // Only the part outside the timber: the 2 wide gap at the joint, or from the plate's free
      // end to the member in an end anchorage. The parts inside the timber follow below in another
      // line style.
      Rect2D(p2, g.system == 1 ? x0 : -1, 1, zp, zp + ph);
      Rect2D(p2, xC - g.foff * BW - pt, xC - g.foff * BW + pt, zp, zp + ph);
      if (g.twoPlates)
      {
        p2->SetStyle(SketchColourTable[1], 0, 0, FALSE);
        Rect2D(p2, xC + g.foff * BW - pt, xC + g.foff * BW + pt, zp, zp + ph);
      }
      p2->SetStyle(SketchColourTable[1], 0, 3, FALSE);
      if (g.system != 1)
        Rect2D(p2, x0, -1, zp, zp + ph);
      Rect2D(p2, 1, x1, zp, zp + ph);
    }
    if (g.system == 1)
    {
      // The end plate is 1.5 thick, lies outside the plate's free end and covers the member's full
      // width and height.
      if (p3)
        Box3D(p3, x0, 0, 0, x0 - 1.5, BW, BH);
      if (p2)
      {
        p2->SetStyle(SketchColourTable[1], 0, 0, FALSE);
        Rect2D(p2, x0 - 1.5, x0, 0, BH);
        p2->SetStyle(0, 0, 0, FALSE);
        p2->DrawLine(x0, zs, x0, zs + slot);
        p2->SetStyle(SketchColourTable[1], 0, 0, FALSE);
      }
    }
    if (p3)
      p3->SetStyle(SketchColourTable[8], FALSE, "Arial", 14, 5.0f);

    // fasteners: outlined fields while the counts are open, else the groups field by field
    struct Field
    {
      // Index into groups. Several fields can share one group, so whatever differs between them is
      // kept here and set on the group just before each drawing.
      int k;
      double x;      // origin along the member
      bool forward;  // laid out in +x
      double xa, xb; // outline limits
    };
    // Four is the maximum, reached by a splice that is not hinged, with two fields on each side.
    Field fieldList[4];
    int nFields = 0;
    const CVerbind& G = *groups[g.g];
    const CVerbind& G0 = *groups[0];
    const double arpg = G.arp.GetValue(), abrg = G.abr.GetValue(), aupg = G.aup.GetValue();
    const double arp0 = G0.arp.GetValue(), abr0 = G0.abr.GetValue(), aup0 = G0.aup.GetValue();
    // This entry must stay first, because the cross-section is drawn with entry 0. The origin is
    // the timber's end, and the first fasteners lie arp further in.
    fieldList[nFields++] = {g.g, 1, true, 1 + arpg, 1 + arpg + 2 * aupg};
    if (g.fields == 2)
      fieldList[nFields++] = {g.g, x1 - abrg + arpg, false, x1 - abrg, x1 - abrg - 2 * aupg};
    if (g.left >= 1)
      fieldList[nFields++] = {0, -1, false, -1 - arp0, -1 - arp0 - 2 * aup0};
    // Mirror image of the outer field on the right: x0 - arp + abr, then forward by arp, gives x0
    // + abr.
    if (g.left == 2)
      fieldList[nFields++] = {0, x0 - arp0 + abr0, true, x0 + abr0, x0 + abr0 + 2 * aup0};
    if (g.Symbolic(f3 != 0))
    {
      for (int i = 0; i < nFields; ++i)
      {
        const Field& f = fieldList[i];
        // The symbolic field is two row spacings high and centred on the axis, whatever the row
        // count.
        const double aus = groups[f.k]->aus.GetValue(), lo = BH / 2 - aus, hi = BH / 2 + aus;
        if (p2)
        {
          DrawDashedLine(f.xa, lo, f.xb, lo, 5, 0);
          DrawDashedLine(f.xa, hi, f.xb, hi, 5, 0);
          DrawDashedLine(f.xa, lo, f.xa, hi, 5, 0);
          DrawDashedLine(f.xb, lo, f.xb, hi, 5, 0);
        }
        if (p3)
        {
          p3->SetStyle(SketchColourTable[7], FALSE, "Arial", 14, 5.0f);
          // In 3D the outline becomes two slabs 0.1 thick, one on each side face of the timber, so
          // that the field shows from both sides.
          Box3D(p3, f.xa, 0, lo, f.xb, -0.1, hi);
          Box3D(p3, f.xa, BW, lo, f.xb, BW + 0.1, hi);
          p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
        }
      }
    }
    else if (G0.m_arrSizes.GetSize() > 0)
    {
      const double globalX = TRELM_GetDouble(m_hInput, "globalX"), hz = TRELM_GetDouble(m_hInput, "hz");
      const int n = g.twoPlates ? 2 : 1;
      for (CVerbind* group : groups)
      {
        if (!m_bOwnProgram)
        {
          // The calling program's model is scaled by 0.01, so offsets are scaled as well: BW / 200
          // is half the width times 0.01 and puts the member's middle on the caller's axis.
          group->SetDrawOffsets(globalX, -BW / 200, (hz + BH) * 0.01, 0.01, true);
          group->SetColour3D(0xFFFFFF);
        }
        else
        {
          group->SetDrawOffsets(0, 0, 0, 1.0, false);
          group->SetColour3D(SketchColourTable[2]);
        }
        group->SetColour2D(SketchColourTable[1]);
        group->SetOffset(0);
        // Thickness of one timber layer: n plates leave n + 1 layers. A width of 20 with one 10 mm
        // plate gives (20 - 1) / 2 = 9.5, with two (20 - 2) / 3 = 6. Glued fasteners use their own
        // length value instead.
        const double t = group->IsGlued() ? group->lad.GetValue() : (BW - n * g.PT / 10) / (n + 1);
        group->SetMemberSize(true, t, BH);
        group->SetMemberSize(false, g.PT / 10, g.PH / 10);
      }
      if (p2)
      {
        for (int i = 0; i < nFields; ++i)
        {
          const Field& f = fieldList[i];
          CVerbind& group = *groups[f.k];
          group.SetOrigin(f.x, BH / 2, 0, f.forward, true);
          group.DrawPlan(p2, SketchColourTable[2]);
          // Drawn once, with the first field, because further fields would put the same section on
          // top of it.
          if (i == 0)
            group.DrawSection(p2, float(xC), 0.0f, 0.0, false, false);
        }
        p2->Graph2DDispatch55();
      }
      if (p3)
        for (int i = 0; i < nFields; ++i)
        {
          const Field& f = fieldList[i];
          CVerbind& group = *groups[f.k];
          group.SetOrigin(f.x, BH / 2, 0, f.forward, true);
          group.Draw3D(p3, -kPi / 2, 0, -BW / 2, m_bShowAxes != 0);
        }
    }
    if (p3)
      p3->Refresh();
    if (p2)
      p2->Graph2DDispatch55();

    if (f1)
      DrawSlottedPlateDimensions(*this, g, f3 != 0);

    if (f2)
    {
      // The two programs keep their loads under different keys.
      const double N = TRELM_GetDouble(hLoads, m_bOwnProgram ? "Nb" : "N");
      const double Q = TRELM_GetDouble(hLoads, m_bOwnProgram ? "Qz" : "Q");
      const double M = TRELM_GetDouble(hLoads, m_bOwnProgram ? "My" : "M");
      const auto open = [&](long n) {
        // Both views open the same group number, so normal force, shear force and moment each form
        // a group of their own.
        if (p3)
          p3->SetGroup(n, 0);
        if (p2)
          p2->Graph2DDispatch21(n, 2);
      };
      const auto arrow3 = [&](const P3& point, const P3& dir, double length, LPCTSTR label) {
        if (p3)
          p3->DrawArrow(point, dir, 3.0f, float(length), label);
      };
      // each force in its own direction, labelled with its magnitude; a force of zero is not drawn.
      // In the view each force acts on a member's free end (the end faces at XL and XR, the axis at
      // BH/2): a tension from the end face away, a compression onto it; the shear force onto the
      // top face (downwards) or the bottom face (upwards) just before the end.
      const double reach = 20, inset = 4;
      // normal force: away from the joint when in tension
      if (N != 0)
      {
        const CString label = ArrowLabel(N);
        // sN turns the arrows round: for tension the left one points to -x and starts 50 outside
        // the end, for compression it points to +x from 20 outside. The right one mirrors this.
        const double sN = N >= 0 ? -1 : 1, o = N >= 0 ? 50 : 20;
        open(10);
        if (g.system != 1)
          arrow3(P3(XL - o, BW / 2, BH / 2), P3(sN, 0, 0), 30 * sN, label);
        arrow3(P3(XR + o, BW / 2, BH / 2), P3(-sN, 0, 0), 30 * sN, label);
        if (p2)
        {
          p2->SetStyle(N >= 0 ? kRed : kBlue, 0, 0, FALSE);
          // The point passed is the arrow's head. Under tension it lies 20 beyond the end face, so
          // the shaft begins at the face; under compression the head touches the face.
          const double e = N >= 0 ? reach : 0;
          p2->DrawArrow(float(XR + e), float(BH / 2), float(-5 * sN), 0, float(reach), label);
          if (g.system != 1)
            p2->DrawArrow(float(XL - e), float(BH / 2), float(5 * sN), 0, float(reach), label);
        }
      }
      // shear force
      if (Q != 0)
      {
        const CString label = ArrowLabel(Q);
        // Left and right arrows get opposite signs, so the pair always acts in opposite
        // directions. For Q >= 0 the left one points along +z and the right one along -z.
        const double sQ = Q < 0 ? -1 : 1;
        open(11);
        if (g.system != 1)
          arrow3(P3(XL - 15, BW / 2, BH / 2 + 15 * sQ), P3(0, 0, sQ), 30 * sQ, label);
        arrow3(P3(XR + 15, BW / 2, BH / 2 - 15 * sQ), P3(0, 0, -sQ), 30 * sQ, label);
        if (p2)
        {
          // The colours go by sign, and here red stands for a negative value, while for the normal
          // force it marks tension.
          p2->SetStyle(Q < 0 ? kRed : kBlue, 0, 0, FALSE);
          // downwards at the right end and upwards at the left for Q >= 0, the other way for Q < 0
          p2->DrawArrow(float(XR - inset), float(Q < 0 ? 0 : BH), 0, float(-5 * sQ), float(reach), label);
          if (g.system != 1)
            p2->DrawArrow(float(XL + inset), float(Q < 0 ? BH : 0), 0, float(5 * sQ), float(reach), label);
        }
      }
      // moment as a double arrow, not at the hinge
      if (g.system != 2 && M != 0)
      {
        const CString label = ArrowLabel(M);
        const double sM = M < 0 ? -1 : 1;
        open(12);
        if (g.system == 0)
        {
          arrow3(P3(XL - 10, BW / 2 + 12 * sM, BH / 2), P3(0, sM, 0), 30 * sM, label);
          // The second head of the double arrow, 6 further along the same axis. Its label is empty
          // so that the value appears once.
          arrow3(P3(XL - 10, BW / 2 + 18 * sM, BH / 2), P3(0, sM, 0), 30 * sM, "");
        }
        arrow3(P3(XR + 10, BW / 2 - 12 * sM, BH / 2), P3(0, -sM, 0), 30 * sM, label);
        arrow3(P3(XR + 10, BW / 2 - 18 * sM, BH / 2), P3(0, -sM, 0), 30 * sM, "");
        if (p2)
        {
          const long colour = M < 0 ? kRed : kBlue;
          p2->SetStyle(colour, 0, 0, FALSE);
          p2->DrawScaledArrow(XR + 50, BH / 2, -5, 0, -13 * sM, label);
          if (g.system == 0)
          {
            p2->SetStyle(colour, 0, 0, FALSE);
            p2->DrawScaledArrow(XL - 50, BH / 2, 5, 0, 13 * sM, label);
          }
        }
      }
    }

    if (p3 && !m_bOwnProgram)
    {
      const double TL = TRELM_GetDouble(m_hInput, "TL");
      p3->SetStyle(0x808080, FALSE, "Arial", 14, float(TL / 50));
      const char* title = g.system == 1   ? "Endverankerung mit Schlitzblech"
                          : g.system == 2 ? "Gelenk mit Schlitzblech"
                                          : "Stoß mit Schlitzblech";
      p3->DrawText(P3(0, 0, -BH - 50), Tr(title));
    }
  }

  // utilisation charts below the front view, or in a row for the chart picture
  if (p2 && (f3 || nDetail == -1))
  {
    const TRELM_HANDLE e0 = hCase ? TRELM_FindFirstChild(hCase, "Erg_0") : 0;
    const TRELM_HANDLE e1 = hCase ? TRELM_FindFirstChild(hCase, "Erg_1") : 0;
    double base = 0;
    // Base position of the charts below the view, chosen by system. A splice gives 30, so the
    // charts for timber, plate and fasteners start at -170, -70 and 30.
    if (g.system == 0)
      base = 30;
    else if (g.system == 1)
      base = g.hinged ? 80 : 100;
    else if (g.system == 2)
      base = g.hinged ? 20 : 50;
    const bool row = nDetail == -1;
    // Includes the member height so that a chart, which is BH high, keeps its distance from the
    // view: BH = 20 gives -95.
    const double y = row ? 0 : -75 - g.BH;
    const double xM = row ? 0 : base - 200, xP = row ? 100 : base - 100, xF = row ? 200 : base,
                 xG = row ? 300 : base + 70;
    // A bar is the check's largest utilisation of both groups: in the chart of the connection over
    // every load case (each check governs in its own), below a load case's view in that case.
    // The calculation keeps the plates' net section under the keys ending in 0 and the timber's
    // beside them under those ending in 1.
    const auto value = [&](TRELM_HANDLE hGroup, LPCTSTR group, LPCTSTR key) {
      return row ? LargestOverLoadCases(hResults, group, key) : std::fabs(TRELM_GetDouble(hGroup, key));
    };
    const auto larger = [&](LPCTSTR key) { return std::max(value(e0, "Erg_0", key), value(e1, "Erg_1", key)); };
    const CString stress[2] = {Tr("Sigma"), Tr("Tau")};
    const CString force[1] = {Tr("rel.F")};
    const double member[2] = {larger("rel_Sigma1"), larger("rel_Schub1")};
    DrawUtilisationChartEx(xM, y, g.BH, 20, 2, member, Tr("Balken"), stress, 10, 9);
    // Read again here because g.twoPlates is filled only when the views are drawn, and the chart
    // row skips that part.
    const bool twoPlates = TRELM_GetInt(hConnection, "Anz_Bleche") != 0;
    const double plate[2] = {larger("rel_Sigma0"), larger("rel_Schub0")};
    DrawUtilisationChartEx(xP, y, g.BH, 20, 2, plate, Tr(twoPlates ? "Bleche" : "Blech"), stress, 10, 9);
    const double rel0 = value(e0, "Erg_0", "relF");
    DrawUtilisationChartEx(xF, y, g.BH, 20, 1, &rel0, FastenerTitle(*groups[0]), force, 10, 9);
    // Only the hinge has a second fastener group of its own, so only there does group 1 get a
    // chart.
    if (g.system == 2)
    {
      const double rel1 = value(e1, "Erg_1", "relF");
      DrawUtilisationChartEx(xG, y, g.BH, 20, 1, &rel1, FastenerTitle(*groups[1]), force, 10, 9);
    }
  }
  Close(ConnectionSketch::kSlottedPlate);
}
