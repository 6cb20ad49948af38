#include "roof_sketch_shared.h"

#include "CDachData.h"
#include "CPlavox2D.h"
#include "ProportionTable.h"
#include "SketchPainter.h"
#include "toolbox_geometry.h"
#include "toolbox_builders.h"
#include "toolbox_outlines.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>

namespace
{
bool SameSupport(const DACH_LagerType& a, const DACH_LagerType& b)
{
  return a.bauteil == b.bauteil && a.art == b.art && a.x.IsEqual(b.x);
}
} // namespace

void ApplyProportions(const std::vector<ProportionRow>& rows, LPCTSTR base, const std::vector<const double*>& kept)
{
  ProportionTable table;
  table.Clear();
  table.SetMissingMarker(0);
  for (const ProportionRow& r : rows)
    table.AddRow(r.name, r.reference, *r.value);
  table.SelectBaseRow(base);
  for (const ProportionRow& r : rows)
    if (std::find(kept.begin(), kept.end(), r.value) == kept.end())
      *r.value = table.GetValue(r.name, false);
}

SupportAnnotation SupportAnnotationOf(const DACH_LagerType& s, int index)
{
  SupportAnnotation n;
  n.index = index;
  n.member = s.bauteil;
  n.art = s.art;
  n.x = s.x.GetValue();
  return n;
}

AdditionalLoadAnnotation AdditionalLoadAnnotationOf(const DACH_ZusatzLastType& z, int k)
{
  AdditionalLoadAnnotation l;
  l.member = z.bauteil;
  l.kind = z.art;
  l.direction = z.richtg;
  l.xa = z.xa.GetValue();
  l.xl = z.xl.GetValue();
  l.qa = z.qa.GetValue();
  l.qe = z.qe.GetValue();
  l.objectCode = 0x2001 + k;
  return l;
}

std::vector<ReinforcementAnnotation> CollectReinforcementAnnotations(const std::vector<DACH_SubZusatzQuerType>& zusatz)
{
  std::vector<ReinforcementAnnotation> out;
  for (const DACH_SubZusatzQuerType& z : zusatz)
  {
    if (z.art == 0)
      continue;
    ReinforcementAnnotation r;
    r.member = z.bauteil;
    r.kind = z.art;
    r.xa = z.xa.GetValue();
    r.xl = z.xl.GetValue();
    r.z = z.z.GetValue() / 100;
    r.b = z.b.GetValue() / 100;
    r.depth = z.d.GetValue() / 100;
    r.halfWidth = z.b.GetValue() / 200;
    r.profileSeries = z.profilSerie;
    r.profileName = z.profilName;
    if (r.kind == 1)
    {
      GetProfileOutline(r.profileSeries, r.profileName, 0, 0, r.outline, 1);
      // A profile the catalogue does not know has no outline and no size.
      r.depth = r.outline.empty() ? 0.0 : std::fabs(XYVectorMaxY(r.outline)) + std::fabs(XYVectorMinY(r.outline));
      r.halfWidth = r.outline.empty() ? 0.0 : std::fabs(XYVectorMinX(r.outline));
    }
    else if (r.kind == 2)
      r.outline = MakeXYVector4(MakePoint2D(r.b / 2, -r.depth / 2), MakePoint2D(r.b / 2, r.depth / 2),
                                MakePoint2D(-r.b / 2, r.depth / 2), MakePoint2D(-r.b / 2, -r.depth / 2));
    out.push_back(r);
  }
  return out;
}

void WriteSupportLetters(DACH_SystType& syst, const std::vector<DACH_LagerType>& sorted,
                         const std::vector<int>& annotationOf, std::vector<SupportAnnotation>& supports)
{
  for (std::size_t j = 0; j < syst.SupportList.size(); ++j)
  {
    DACH_LagerType& own = syst.SupportList[j];
    bool lettered = false;
    for (std::size_t i = 0; i < sorted.size(); ++i)
    {
      if (!SameSupport(own, sorted[i]))
        continue;
      if (!lettered)
        own.desc = sorted[i].desc, lettered = true;
      if (annotationOf[i] >= 0)
        supports[static_cast<std::size_t>(annotationOf[i])].objectCode = 256 + static_cast<int>(j);
    }
    if (std::vector<DACH_LagerType>* list = syst.MemberSupports(own.bauteil))
      for (DACH_LagerType& entry : *list)
        if (SameSupport(entry, own))
          entry.desc = own.desc;
  }
}

double BeginRoofSketch2D(CDachData& d, SketchPainter& p, CPlavox2D* c, XY viewLow, XY viewHigh,
                         CPlavox2D* pSecondary)
{
  p.InitSketchStyles();
  double h = 0;
  p.SetupView(c, viewLow, viewHigh, 4 * d.m_Steu.grafik.schriftgrad2d, &h, TRUE, TRUE);
  viewHigh.y += h;  // room for the texts at the top
  p.ClearWithFrame(c, viewLow, viewHigh, 0xFFFFFF);
  c->SetViewOption(TRUE);
  c->DrawDimension(viewLow.x, viewLow.y, viewLow.x, viewLow.y, 0, 0, 0, 0, " ", 2, FALSE, 0);
  d.AddRoofMenu2D(c);
  if (pSecondary)
  {
    pSecondary->Clear();
    d.AddReducedMenu2D(pSecondary);
  }
  return h;
}

void DrawDimensionX(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code)
{
  p.DrawDimension(c, p1.x, p1.y, p2.x, p2.y, 0, -0.0001, text, code, 0, 0);
}

void DrawDimensionY(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code)
{
  p.DrawDimension(c, p1.x, p1.y, p2.x, p2.y, -0.0001, 0, text, code, 0, 0);
}

void DrawReinforcementBars(SketchPainter& p, CPlavox2D* c, const std::vector<ReinforcementSketchItem>& items,
                           const SketchColourSet& colours)
{
  for (const ReinforcementSketchItem& r : items)
  {
    if (r.kind != 1 && r.kind != 2)
      continue;
    p.SetLineStyle(c, 0, 0, colours[r.kind == 2 ? 12 : 10], 0);
    p.DrawOutlineDimensioned(c, MidPoint(r.first.x, r.first.y, r.second.x, r.second.y),
                             DirectionAngle(r.first.x, r.first.y, r.second.x, r.second.y),
                             Distance2D(r.first.x, r.first.y, r.second.x, r.second.y), r.depth);
  }
}
