// CConnectionDraw: the beam support (H7): the frame every support kind shares, the end support in
// a steel formed part (kind 0), the utilisation bar sets and the chart-only codes -1 to -4. The
// sill, notched and tenon supports are in their own files.
#include "CConnectionDraw.h"
#include "CConnectionDraw_beamsupport.h"
#include "ConnectionDrawingTexts.h"

#include "CFormedPart.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CVerankerung.h"
#include "CVerstaerkung.h"
#include "ColourScheme.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Draws the beam support sketch and holds the frame its support kinds share. DrawBeamSupport
// gathers the connection, load and result elements into one BeamSupportFrame, then hands it to a
// kind's drawing routine or, for a negative detail code, draws a chart alone. Bar sets are built
// first as a SupportChart and placed afterwards, so a chart looks alike alone or beside a sketch.
// Dimensions go through row tables that the two table routines turn into control calls. The 2D and
// 3D controls are optional and hold state (open group, style, coordinate system), so the order of
// calls matters throughout.
constexpr long kLoadColour = 0xC04040;

// The bars of the formed part: "Anschl." (load case 0 only) and the cross-tension checks that
// apply to the load case; for load case 0, the connection as a whole, each member's largest over
// the load cases that check it (its report's check), whatever the part's own verdict.
void FormedPartBars(const CAnkerDaten& a, const BeamSupportFrame& f, SupportChart& chart)
{
  if (f.index == 0)
  {
    // Starting from 0 keeps the bar from going negative; the largest of rRdv and the directional
    // values wins, so 0.3, 0.8 and 0.5 give one bar of 0.8.
    double v = std::max(0.0, a.rRdv);
    for (int i = 0; i < CAnkerDaten::kDirections; ++i)
      v = std::max(v, a.rRd[i]);
    chart.values[chart.n] = v;
    chart.labels[chart.n++] = Tr("Anschl.");
  }
  // One cross-tension check per member: a 0 under the key in none means the check was made, and
  // rel then holds its value. The checked flag is kept apart from the value so that a genuine
  // result of 0 still gets a bar.
  struct Member
  {
    const char* none;
    const char* rel;
    const char* label;
    bool checked = false;
    double value = 0.0;
  } members[2] = {{"kein_H", "rel_R90d_H", "Querz. HT"}, {"kein_N", "rel_R90d_N", "Querz. NT"}};
  // Merges one load case into members. The return value tells only that a "Querzug" element was
  // there, not that a member was checked in it; the fallback below relies on that difference.
  const auto take = [&](TRELM_HANDLE hCase) {
    const TRELM_HANDLE hCross = hCase ? TRELM_FindFirstChild(hCase, "Querzug") : 0;
    if (!hCross)
      return false;
    for (Member& m : members)
      if (TRELM_GetInt(hCross, m.none) == 0)
      {
        const double v = TRELM_GetDouble(hCross, m.rel);
        // The first checked value is taken as it stands, later ones only if larger: 0.4, 0.7, 0.5
        // over three load cases leave 0.7.
        m.value = m.checked ? std::max(m.value, v) : v;
        m.checked = true;
      }
    return true;
  };
  // Stays false for a single load case, and for load case 0 when no LF_n holds a "Querzug"
  // element; in both situations the frame's own case element is read instead.
  bool bCases = false;
  if (f.index == 0)
    for (long n = 1; n <= TRELM_GetInt(f.hOverall, "maxLF"); ++n)
    {
      CString name;
      name.Format("LF_%ld", n);
      // The call to take has to stand left of the ||. With bCases first, short-circuiting would
      // stop the reading after the first load case found, and the maximum would miss the later
      // ones.
      bCases = take(TRELM_FindFirstChild(f.hOverall, name)) || bCases;
    }
  if (!bCases)
    take(f.hCase);
  for (const Member& m : members)
    if (m.checked)
    {
      chart.values[chart.n] = m.value;
      chart.labels[chart.n++] = Tr(m.label);
    }
  chart.title = Tr("Auslastungen");
}

// A bar's untranslated label and the attribute of the load case's result element that holds its
// value.
struct Bar
{
  const char* label;
  const char* key;
};

// Appends behind the bars already in the chart, so several calls build one set in display order.
// Nothing checks the bound here: callers must stay within the six slots of SupportChart. The
// longest set below has five bars.
void AddBars(const BeamSupportFrame& f, std::initializer_list<Bar> bars, SupportChart& chart)
{
  for (const Bar& b : bars)
  {
    chart.values[chart.n] = TRELM_GetDouble(f.hCase, b.key);
    chart.labels[chart.n++] = Tr(b.label);
  }
}

}  // namespace

void ReadSupportNotch(CConnectionDraw& c, CVerstaerkung& notch)
{
  const TRELM_HANDLE hDoc = c.m_hInput ? TRELM_GetDocument(c.m_hInput) : 0;
  // Without an input element the version falls back to 0.0 and the read is still made.
  const double version = hDoc ? TRELM_GetDouble(TRELM_GetRootElement(hDoc), "version") : 0.0;
  notch.ReadFromDocument(c.m_hInput, version, "Ausklinkung", FALSE);
}

SupportChart SupportChartBars(CConnectionDraw& c, const BeamSupportFrame& f, long nCode)
{
  SupportChart chart;
  // The gap goes with the code: 20 for the formed part and the sill, 10 for the notch and the
  // tenon with their longer sets.
  chart.gap = nCode == -1 || nCode == -2 ? 20 : 10;
  switch (nCode)
  {
  case -1:
  {
    CAnkerDaten anchor;
    anchor.ReadFromDocument(c.m_hInput, "Formteil");
    anchor.ReadFastenerResult(f.hOverall, "Formteil");
    FormedPartBars(anchor, f, chart);
    break;
  }
  case -2:
    // The attribute v11 is used by both branches under different labels: "Querpr." for TypC 4,
    // "Schwelle" otherwise. Changing a key here therefore means checking the other branch too.
    if (TRELM_GetInt(f.hConnection, "TypC") == 4)
    {
      AddBars(f, {{"Querpr.", "v11"}, {"Sigma", "v09"}, {"Schub", "v10"}}, chart);
      chart.title = Tr("Auslastung Balken");
    }
    else
    {
      // The blank after "Balken" belongs to the stored text.
      AddBars(f, {{"Schwelle", "v11"}, {"Balken ", "v12"}}, chart);
      chart.title = Tr("Querpressung");
      // a sill over a span is checked in bending and shear as well, as its report shows
      if (TRELM_GetDouble(f.hConnection, "SAbst") > 0.0)
      {
        // These bars join the two already there, making four, so the title changes from the single
        // check to the general one.
        AddBars(f, {{"Sigma", "v09"}, {"Schub", "v10"}}, chart);
        chart.title = Tr("Auslastungen");
      }
    }
    break;
  case -3:
  {
    CVerstaerkung notch;
    // The group gets its design code before the record is read, the same order DrawNotchedSupport
    // follows.
    notch.m_pGroup->SetDesignCode(c.GetNorm(), c.GetNAD());
    ReadSupportNotch(c, notch);
    // a reinforced notch's residual section in shear (k_v = 1) where the result holds it
    const bool bResidual = f.hCase && TRELM_DoesAttributeExist(f.hCase, "rTd_v");
    // Three sets: brac and out both set give joint and reinforcement bars, brac alone gives the
    // reinforcement bar, and without brac only the unreinforced checks appear. The residual shear
    // bar is slipped in between in the first two, which is why their lists are split over several
    // calls.
    if (notch.brac != 0 && notch.out != 0)
    {
      AddBars(f, {{"Fuge", "rtefd"}, {"Verst.", "rst0d"}}, chart);
      if (bResidual)
        AddBars(f, {{"Schub", "rTd_v"}}, chart);
      AddBars(f, {{"Querpr.", "rsc90d"}, {"Faser", "rel_RmAlphad"}}, chart);
    }
    else if (notch.brac != 0)
    {
      AddBars(f, {{"Verst.", "rRad"}}, chart);
      if (bResidual)
        AddBars(f, {{"Schub", "rTd_v"}}, chart);
      AddBars(f, {{"Querpr.", "rsc90d"}, {"Faser", "rel_RmAlphad"}}, chart);
      // The unreinforced shear check is shown where the reinforcement alone carries the load.
      if (TRELM_GetDouble(f.hCase, "rTd") <= 1.0 && TRELM_GetDouble(f.hCase, "rRad") > 1.0)
      {
        AddBars(f, {{"unverstärkt", "rTd"}}, chart);
        // The width belongs to the whole chart, so every bar goes from 20 to 30, not just the
        // added one. With the residual shear bar present this is the fifth bar.
        chart.barWidth = 30;
      }
    }
    else
      AddBars(f, {{"Schub", "rTd"}, {"Querpr.", "rsc90d"}, {"Faser", "rel_RmAlphad"}}, chart);
    chart.title = Tr("Auslastungen");
    break;
  }
  case -4:
  {
    const bool bCrossTension = c.GetNorm() == 1 || (c.GetNorm() == 2 && c.GetNAD() == 1);
    AddBars(f, {{"Sigma", "rel_Sigma"}, {"Tau", "rel_Schub"}, {"Zapfen", "rel_Zapfen"}, {"Z-loch", "rel_Loch"}},
            chart);
    // Index 3 is the fourth bar just added, which works because the chart was empty before. Only
    // the label changes; the value still comes from rel_Loch. Reordering the list above would
    // relabel the wrong bar.
    if (bCrossTension)
      chart.labels[3] = Tr("Querzug");
    chart.title = Tr("Auslastung");
    break;
  }
  default: break;
  }
  return chart;
}

void DrawSupportChart(CConnectionDraw& c, const SupportChart& chart, double x, double y, double dHeight)
{
  if (chart.n == 0 || !c.m_bDraw2D || !c.m_pPlavox2D)
    return;
  c.DrawUtilisationChartEx(x, y, dHeight, chart.barWidth, chart.n, chart.values, chart.title, chart.labels, chart.gap,
                           9);
}

void DrawSupportDimensions2D(CConnectionDraw& c, const SupportDim2D* rows, std::size_t n)
{
  if (!c.m_bDraw2D || !c.m_pPlavox2D)
    return;
  CPlavox2D& g = *c.m_pPlavox2D;
  // Holds the id of the last row drawn. It starts at 0, so a table must not use 0 as an id or its
  // first row would get neither group nor style. Skipped rows leave it alone, and an id that
  // returns after a different one opens its group again.
  long open = 0;
  for (std::size_t i = 0; i < n; ++i)
  {
    const SupportDim2D& r = rows[i];
    if (!r.show)
      continue;
    if (r.id != open)
    {
      g.Graph2DDispatch21(r.id, 2);
      g.SetStyle(0, 0, 0, TRUE);
      open = r.id;
    }
    g.DrawDimension(r.x1, r.y1, r.x2, r.y2, r.dx, r.dy, 9, 4, *r.text, r.k1, FALSE, r.k3);
  }
}

void DrawSupportDimensions3D(CConnectionDraw& c, const SupportDim3D* rows, std::size_t n, bool bFontPerRow,
                             bool bLineStyleFirst)
{
  if (!c.m_bDraw3D || !c.m_pPlavox3D)
    return;
  CPlavox3D& g = *c.m_pPlavox3D;
  auto font = [&] { g.SetStyle(0, FALSE, "Arial", 14, 5.0f); };
  if (!bFontPerRow)
    font();
  if (bLineStyleFirst)
    g.SetLineStyle(0, FALSE, 1, 1.0f);
  // Cleared by the first row actually drawn, not by the first in the table, so a hidden leading
  // row cannot swallow the line style.
  bool first = true;
  for (std::size_t i = 0; i < n; ++i)
  {
    const SupportDim3D& r = rows[i];
    if (!r.show)
      continue;
    g.SetGroup(r.id, 0);
    if (bFontPerRow)
      font();
    if (first && !bLineStyleFirst)
      g.SetLineStyle(0, FALSE, 1, 1.0f);
    first = false;
    g.DrawDimension(r.from, r.to, r.through, r.dir, *r.text);
  }
}

void DrawSupportTitle(CConnectionDraw& c, double z, LPCTSTR pszTitle)
{
  if (!c.m_bDraw3D || !c.m_pPlavox3D || c.m_bOwnProgram)
    return;
  // The text height follows the input: a TL of 400 gives 8.
  c.m_pPlavox3D->SetStyle(0x808080, FALSE, "Arial", 14, float(TRELM_GetDouble(c.m_hInput, "TL") / 50));
  c.m_pPlavox3D->DrawText(P3(0, 0, z), pszTitle);
}

void TurnSupport3D(CConnectionDraw& c)
{
  if (!c.m_bDraw3D || !c.m_pPlavox3D)
    return;
  // Two axes are reversed together: that is a rotation, and a point (x, y, z) lands at (x, -y,
  // -z). Reversing z alone would mirror the picture. The system stays in force until another is
  // set.
  const float y[3] = {-c.m_fAxisY[0], -c.m_fAxisY[1], -c.m_fAxisY[2]};
  const float z[3] = {-c.m_fAxisZ[0], -c.m_fAxisZ[1], -c.m_fAxisZ[2]};
  c.m_pPlavox3D->SetCoordinateSystem(c.m_fOrigin, c.m_fAxisX, y, z, FALSE);
}

double GivenSize(const CDouble& value, double dDefault)
{
  // Exactly 0 counts as not given: 0 with default 16 gives 16, while 12 stays 12. A negative
  // stored size is passed on unchanged.
  return value.GetValue() != 0.0 ? value.GetValue() : dDefault;
}

void SupportStyle2D(CConnectionDraw& c, long nColour)
{
  // The control is used without a check, here and in the two helpers below; the caller must have
  // made sure it exists.
  c.m_pPlavox2D->SetStyle(nColour, 0, 0, FALSE);
  c.m_pPlavox2D->Graph2DDispatch28(0);
}

void SupportRect2D(CConnectionDraw& c, double x1, double x2, double y1, double y2)
{
  // The corners run round the outline. Swapping two neighbours would turn the rectangle into a
  // crossed shape.
  const double xs[4] = {x1, x2, x2, x1};
  const double ys[4] = {y1, y1, y2, y2};
  c.m_pPlavox2D->DrawPolygon(4, xs, ys);
}

void SupportBox3D(CConnectionDraw& c, double x1, double y1, double z1, double x2, double y2, double z2)
{
  // The corners are passed on in the order given, not sorted; the notched support hands over the
  // higher z first.
  const float b[6] = {float(x1), float(y1), float(z1), float(x2), float(y2), float(z2)};
  c.m_pPlavox3D->DrawBox(b, TRUE, TRUE);
}

namespace {

// ---- Kind 0: the end support in a steel formed part ------------------------------------------

struct FormedPartSupport
{
  // Index 0 is the supported beam, 1 the main beam. The elevation has the main beam from x = 0 to
  // b1 and the supported beam on to xe; the cross view starts at xB. yb and yt are the supported
  // beam's lower and upper edge. The numbers have no initial values, so DrawFormedPartSupport must
  // fill them before passing the struct on. h1Stored keeps the height as read, possibly 0, for the
  // chart.
  double b0, h0, b1, h1, h1Stored, dh, L, Lb, xe, xB, yt, yb;
  CString Lb0, Lh0, Lb1, Lh1, Ldh;   // dimension texts (empty: the measured length)
  CString AzL, AxL, AyL;
  bool bAx = false, bAy = false;     // the part takes a force along the beam / a lateral force
};

void DrawFormedPartDimensions(CConnectionDraw& c, const FormedPartSupport& v)
{
  const double b0 = v.b0, b1 = v.b1, h1 = v.h1, L = v.L, xe = v.xe, xB = v.xB, yt = v.yt, yb = v.yb;
  // As yt is h1 - dh, a negative dh puts the supported beam's top above the main beam's: h1 = 30
  // and dh = -4 give yt = 34.
  const bool up = v.dh < 0, notch = v.dh != 0;
  // With the top below h1, rows 404 and 405 lie end to end on the same line at -15. A raised beam
  // would make them overlap, so 404 moves out to -30 and 402 beyond it to -45.
  const SupportDim2D rows2D[] = {
      {401, 0, 0, b1, 0, 0, -15, &v.Lb1},
      {402, 0, 0, 0, h1, -15, 0, &v.Lh1},
      {402, xB, 0, xB, h1, up ? -45.0 : -30.0, 0, &v.Lh1},
      {403, xB + (L - b0) / 2, 0, xB + (L + b0) / 2, 0, 0, -15, &v.Lb0},
      {404, xB, yb, xB, yt, up ? -30.0 : -15.0, 0, &v.Lh0},
      {404, xe, yb, xe, yt, up ? 30.0 : 15.0, 0, &v.Lh0},
      {405, xB, yt, xB, h1, -15, 0, &v.Ldh, notch},
      {405, xe, yt, xe, h1, 15, 0, &v.Ldh, notch},
  };
  DrawSupportDimensions2D(c, rows2D, std::size(rows2D));
  if (!c.m_bOwnProgram)
    return;
  const double y1 = (L - b0) / 2, y2 = (L + b0) / 2;
  const SupportDim3D rows3D[] = {
      {401, {0, 0, 0}, {b1, 0, 0}, {0, -15, 0}, {1, 0, 0}, &v.Lb1},
      {402, {0, 0, 0}, {0, 0, h1}, {0, -15, 0}, {0, 0, 1}, &v.Lh1},
      {403, {xe, y1, yb}, {xe, y2, yb}, {xe + 15, y2, yb}, {0, 1, 0}, &v.Lb0},
      {404, {xe, y2, yb}, {xe, y2, yt}, {xe + 15, y2, yb}, {0, 0, 1}, &v.Lh0},
      {405, {xe, y1, yt}, {xe, y1, h1}, {xe + 15, y1, yb}, {0, 0, 1}, &v.Ldh, notch},
  };
  DrawSupportDimensions3D(c, rows3D, std::size(rows3D), true, false);
}

void DrawFormedPartLoads(CConnectionDraw& c, const FormedPartSupport& v)
{
  const double b0 = v.b0, b1 = v.b1, h0 = v.h0, h1 = v.h1, L = v.L, xe = v.xe, xB = v.xB, yt = v.yt;
  if (c.m_bDraw3D && c.m_pPlavox3D)
  {
    CPlavox3D& g = *c.m_pPlavox3D;
    // The group is set before the style and the arrow, so each 3D load has its own id, 406 to 408.
    // The 2D part below opens 406 once for all its arrows.
    auto arrow = [&](long id, const P3& p, const P3& d, const CString& text) {
      g.SetGroup(id, 0);
      g.SetStyle(kLoadColour, FALSE, "Arial", 14, 5.0f);
      g.DrawArrow(p, d, 3.0f, 30.0f, text);
    };
    arrow(406, {b1 + 3, L / 2, h1 + 10}, {0, 0, -1}, v.AzL);
    if (v.bAx)
      arrow(407, {xe + 45, L / 2, yt - h0 / 2}, {1, 0, 0}, v.AxL);
    if (v.bAy)
      arrow(408, {b1 + 10, (L - b0) / 2 - 10, yt - h0 / 2}, {0, 1, 0}, v.AyL);
  }
  if (c.m_bDraw2D && c.m_pPlavox2D)
  {
    CPlavox2D& g = *c.m_pPlavox2D;
    g.Graph2DDispatch21(406, 2);
    g.SetStyle(kLoadColour, 0, 0, FALSE);
    g.DrawArrow(float(b1 + 3), float(h1 + 5), 0, -5, 20, v.AzL);
    if (v.bAx)
      g.DrawArrow(float(xe + 30), float(yt - h0 / 2), 5, 0, 20, v.AxL);
    // The vertical load appears a second time, over the middle of the cross view; the lateral one
    // is drawn in this view only.
    g.DrawArrow(float(xB + L / 2), float(h1 + 5), 0, -5, 20, v.AzL);
    if (v.bAy)
      g.DrawArrow(float(xB - 5), float(yt - h0 / 2), 5, 0, 20, v.AyL);
  }
}

void DrawFormedPartSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3)
{
  // Each pointer joins the switch and the control's presence, so one null test guards every direct
  // drawing call below.
  CPlavox2D* g2 = c.m_bDraw2D ? c.m_pPlavox2D : nullptr;
  CPlavox3D* g3 = c.m_bDraw3D ? c.m_pPlavox3D : nullptr;
  const CBauteil* m = c.m_Members;

  FormedPartSupport v;
  v.b0 = GivenSize(m[0].b, 16);
  v.h0 = GivenSize(m[0].h, 20);
  v.b1 = GivenSize(m[1].b, 20);
  v.h1 = GivenSize(m[1].h, 30);
  v.h1Stored = m[1].h.GetValue();
  v.dh = TRELM_GetDouble(c.m_hInput, "Zapfen_dh");
  // With the defaults 16/20 and 20/30 and dh = 0: L = 80, Lb = 100, xe = 120, xB = 240, yt = 30,
  // yb = 10.
  v.L = 5 * v.b0;
  v.Lb = 5 * v.h0;
  v.xe = v.b1 + v.Lb;
  v.xB = 2 * v.xe;
  v.yt = v.h1 - v.dh;
  v.yb = v.yt - v.h0;
  // The labels are made from the stored sizes, not from v.b1 and the like, so that a default is
  // not passed on as a given size.
  v.Lb1 = Label2D(SizeLabel(m[1].b.GetValue(), "b", "%.0f"), "%.0f");
  v.Lh1 = Label2D(SizeLabel(m[1].h.GetValue(), "h", "%.0f"), "%.0f");
  v.Lb0 = Label2D(SizeLabel(m[0].b.GetValue(), "b", "%.0f"), "%.0f");
  v.Lh0 = Label2D(SizeLabel(m[0].h.GetValue(), "h", "%.0f"), "%.0f");
  v.Ldh = Label2D(SizeLabel(v.dh, "a", "%.0f"), "%.0f");
  v.AzL = c.ForceLabel(f.loads.A, "Az");
  v.AxL = c.ForceLabel(f.loads.Ax, "Ax");
  v.AyL = c.ForceLabel(f.loads.Ay, "Ay");

  CAnkerDaten anchor;
  anchor.ReadFromDocument(c.m_hInput, "Formteil");
  // The result block is only needed by the chart at the end, which is drawn under the same flag.
  if (f3)
    anchor.ReadFastenerResult(f.hOverall, "Formteil");
  auto part = c.m_strPartFolder.IsEmpty() ? std::make_unique<CFormedPart>()
                                          : std::make_unique<CFormedPart>(c.m_strPartFolder);
  part->SetDesignCode(c.GetNorm(), c.GetNAD());
  part->SetMember(true, m[1]);
  part->SetMember(false, m[0]);
  part->SelectPartType(anchor.Art, anchor.Reihe, anchor.Typ, false, !anchor.hor);
  bool f1p = false, f1n = false, h1 = false, h2 = false, mx = false, my = false, mz = false;
  part->GetForceFlags(f1p, f1n, h1, h2, mx, my, mz);
  // The flags cross over: h2 is the force along the beam, h1 the lateral one. In this function the
  // plain h1 is that flag, while the main beam's height is always v.h1.
  v.bAx = h2;
  v.bAy = h1;

  const double b0 = v.b0, b1 = v.b1, L = v.L, xe = v.xe, xB = v.xB, yt = v.yt, yb = v.yb;
  if (g2)
  {
    auto fill = [&] { g2->SetStyle(SketchColourTable[8], 0, 0, FALSE); };
    // Fills come before outlines, and in the cross view the main beam before the supported beam's
    // section, because later shapes cover earlier ones.
    auto outline = [&] { g2->SetStyle(0, 0, 3, FALSE); };
    g2->Graph2DDispatch21(1, 0);
    fill();
    g2->DrawRectangle(0, 0, b1, v.h1);
    g2->DrawRectangle(b1, yb, xe, yt);
    outline();
    g2->DrawRectangle(0, 0, b1, v.h1);
    g2->DrawRectangle(b1, yb, xe, yt);
    g2->DrawLine(0, 0, b1, v.h1);
    g2->DrawLine(0, v.h1, b1, 0);
    fill();
    g2->DrawRectangle(xB, 0, xB + L, v.h1);
    outline();
    g2->DrawRectangle(xB, 0, xB + L, v.h1);
    const double x1 = xB + (L - b0) / 2, x2 = xB + (L + b0) / 2;
    fill();
    g2->DrawRectangle(x1, yb, x2, yt);
    outline();
    g2->DrawRectangle(x1, yb, x2, yt);
    g2->DrawLine(x1, yb, x2, yt);
    g2->DrawLine(x1, yt, x2, yb);
  }
  if (g3)
  {
    const float beam[6] = {0, 0, 0, float(b1), float(L), float(v.h1)};
    g3->DrawBox(beam, TRUE, TRUE);
    const float joist[6] = {float(b1), float((L - b0) / 2), float(yb), float(xe), float((L + b0) / 2), float(yt)};
    g3->DrawBox(joist, TRUE, TRUE);
  }

  if (g2)
  {
    // The part is placed at the main beam's face on the supported beam's lower edge, then at the
    // middle of the cross view. The last call returns to 0, 0; without it the dimensions and loads
    // that follow would be displaced.
    g2->Graph2DDispatch39(b1, yb, 1, 0, 0, 1);
    part->DrawPart2D(g2, true, 1.0);
    g2->Graph2DDispatch39(xB + L / 2, yb, 1, 0, 0, 1);
    part->DrawPart2D(g2, false, 1.0);
    g2->Graph2DDispatch39(0, 0, 1, 0, 0, 1);
  }
  if (g3)
  {
    // Member-program documents place the part in metres.
    const double s = c.m_bOwnProgram ? 1.0 : 0.01;
    const float origin[3] = {float(c.m_fOrigin[0] + s * b1), float(c.m_fOrigin[1] + s * L / 2),
                             float(c.m_fOrigin[2] + s * yb)};
    g3->SetCoordinateSystem(origin, c.m_fAxisX, c.m_fAxisY, c.m_fAxisZ, FALSE);
    part->DrawPart3D(g3, 1.0, false);
    // The part needed its own origin; dimensions, arrows and name are given in the sketch's
    // coordinates again.
    c.Restore3D();
  }
  if (g2)
    g2->Graph2DDispatch55();
  if (g3)
    g3->Refresh();

  if (f1 || f3)
    DrawFormedPartDimensions(c, v);

  if (f2)
    DrawFormedPartLoads(c, v);
  else if (c.m_bOwnProgram)
  {
    // Without loads, the part's type name takes their place above the beam. The context's shared
    // text buffer is overwritten on the way.
    c.m_szText.Format("%s", static_cast<LPCTSTR>(anchor.Typ));
    const CString name = c.m_szText;
    if (g2)
    {
      g2->SetStyle(0, 0, 0, TRUE);
      g2->DrawText(b1 / 2, yt + 5, 0, 7, name);
    }
    if (g3)
      g3->DrawText(P3(b1 / 2, L / 2, yt + 5), name);
  }
  if (g2)
    g2->Graph2DDispatch55();

  if (f3 && g2)
  {
    // The default bar width and gap of 20 each make 40 per bar, so 20 times the count is half the
    // chart: three bars with xB + L = 320 start at x = 100. A stored height of 30 puts it at y =
    // -90; with none stored, -20 applies.
    SupportChart chart;
    FormedPartBars(anchor, f, chart);
    // Centred under the whole drawing, hanging below it by the main beam's stored height.
    DrawSupportChart(c, chart, (xB + L) / 2 - 20 * chart.n, std::min(-3 * v.h1Stored, -20.0), v.h1Stored);
  }

  DrawSupportTitle(c, v.h1 + 50, "Endauflager mit Stahlformteil");
}

}  // namespace

// The flags f1, f2 and f3 ask for dimensions, loads and results; the chart-only codes ignore them.
// Every branch leaves the switch by break, so the closing call always matches the two opening
// ones, even for an unknown detail, which gives an empty sketch.
void CConnectionDraw::DrawBeamSupport(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail)
{
  Open3D(ConnectionSketch::kBeamSupport, nDetail);
  Open2D(ConnectionSketch::kBeamSupport);

  BeamSupportFrame f;
  f.index = nLoadCase;
  f.hConnection = m_hInput ? TRELM_FindFirstChild(m_hInput, "anschluss") : 0;
  CString strLoads, strCase;
  // Load elements count from 0, result elements from 1: load case 3 reads "lasten_2" and "LF_3".
  strLoads.Format("lasten_%ld", nLoadCase - 1);
  strCase.Format("LF_%ld", nLoadCase);
  f.hLoads = m_hData ? TRELM_FindFirstChild(m_hData, strLoads) : 0;
  f.hOverall = m_bOwnProgram ? m_hResult : (m_hResult ? TRELM_FindFirstChild(m_hResult, "all") : 0);
  f.hCase = f.hOverall ? TRELM_FindFirstChild(f.hOverall, strCase) : 0;

  SetupMember(m_hInput, 0, "balken_0", 0);
  SetupMember(m_hInput, 1, "balken_1", 0);
  if (!m_bOwnProgram && f3)
  {
    // The member program's section goes into the notched beam or the supported one.
    CBauteil& member = m_Members[nDetail == 2 ? 1 : 0];
    // Must come after SetupMember, whose sizes it replaces, and before the kinds read the members.
    // Detail 2 takes index 1 because the notched sketch draws that member.
    member.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    member.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  SupportLoads& l = f.loads;
  l.N = TRELM_GetDouble(f.hLoads, m_bOwnProgram ? "Nb" : "N");
  l.M = TRELM_GetDouble(f.hLoads, m_bOwnProgram ? "My" : "M");
  l.Q = TRELM_GetDouble(f.hLoads, m_bOwnProgram ? "Qz" : "Q");
  l.A = TRELM_GetDouble(f.hLoads, m_bOwnProgram ? "Az" : "A");
  l.Ax = TRELM_GetDouble(f.hLoads, "Ax");
  l.Ay = TRELM_GetDouble(f.hLoads, "Ay");

  switch (nDetail)
  {
  case -1:
  case -2:
  case -3:
  case -4:
    // Tested before the bars are built, so no record is read when there is nothing to draw on.
    if (m_bDraw2D && m_pPlavox2D)
      DrawSupportChart(*this, SupportChartBars(*this, f, nDetail), 0, 0, 30);
    break;
  case 0: DrawFormedPartSupport(*this, f, f1, f2, f3); break;
  case 1: DrawSillSupport(*this, f, f1, f2, f3); break;
  case 2: DrawNotchedSupport(*this, f, f1, f2, f3); break;
  case 3: DrawTenonSupport(*this, f, f1, f2, f3); break;
  default: break;
  }

  Close(ConnectionSketch::kBeamSupport);
}
