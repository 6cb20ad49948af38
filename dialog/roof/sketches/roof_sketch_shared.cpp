#include "roof_sketch_shared.h"

#include "SketchPainter.h"
#include "toolbox_builders.h"
#include "toolbox_outlines.h"
#include "toolbox_utilities.h"

#include <cmath>

namespace
{
bool SameSupport(const DACH_LagerType& a, const DACH_LagerType& b)
{
  return a.bauteil == b.bauteil && a.art == b.art && a.x.IsEqual(b.x);
}
} // namespace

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

void DrawDimensionX(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code)
{
  p.DrawDimension(c, p1.x, p1.y, p2.x, p2.y, 0, -0.0001, text, code, 0, 0);
}

void DrawDimensionY(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code)
{
  p.DrawDimension(c, p1.x, p1.y, p2.x, p2.y, -0.0001, 0, text, code, 0, 0);
}
