// The kernel's seam to the cross-section library: section objects of haunched or composite
// sections at the stations of a member segment, and sections blended between two stations.
#include "drovik_analysis.h"

#include <zanvo.h>

#include <cmath>

int drovik_library_section(int handle, drovik_zanvo_result* out)
{
  if (handle < 0 || !out)
    return 0;
  ZANVOdefTqs t{};
  if (ZANVO_PRO_GetResultTqs(handle, 0, &t) != 0)
    return 0;
  out->ymin = t.ymin;
  out->ymax = t.ymax;
  out->zmin = t.zmin;
  out->zmax = t.zmax;
  out->yc = t.yc;
  out->zc = t.zc;
  out->alpha = t.alpha;
  out->A = t.A;
  out->It1 = t.It1;
  out->It2 = t.It2;
  out->Iz = t.Iz;
  out->Iy = t.Iy;
  return 1;
}

int drovik_library_interpolate(int first, int last, double b)
{
  const int n = ZANVO_PRO_GetnWLine(first);
  if (n <= 0 || ZANVO_PRO_GetnWLine(last) != n)
    return -1;
  const int h = ZANVO_PRO_Create();
  if (h < 0)
    return -1;
  ZANVO_PRO_Init(h, ZANVO_PRO_GetType(first));
  ZANVOdefCalcParams b1{}, b2{};
  const int type = ZANVO_PRO_GetCalcType(first, &b1, &b2);
  ZANVO_PRO_SetCalcType(h, type, &b1, &b2);
  for (int i = 0; i < n; ++i) {
    ZANVOdefWLine a{}, e{};
    ZANVO_PRO_GetWLine(first, i, &a);
    ZANVO_PRO_GetWLine(last, i, &e);
    ZANVOdefWLine m;
    m.y1 = a.y1 + b * (e.y1 - a.y1);
    m.z1 = a.z1 + b * (e.z1 - a.z1);
    m.y2 = a.y2 + b * (e.y2 - a.y2);
    m.z2 = a.z2 + b * (e.z2 - a.z2);
    m.t = a.t + b * (e.t - a.t);
    const int line = ZANVO_PRO_AddWLine(h, &m);
    int group = 0;
    if (line >= 0 && ZANVO_PRO_GetWLineGroup(first, i, &group) == 0)
      ZANVO_PRO_SetWLineGroup(h, line, line, group);
  }
  if (ZANVO_PRO_Calculate(h) != 1) {
    ZANVO_PRO_Delete(h);
    return -1;
  }
  ZANVOdefTqs t{};
  // the kernel expects the blended section about its own centroid
  if (ZANVO_PRO_GetResultTqs(h, 0, &t) == 0 && std::hypot(t.yc, t.zc) > 0.01) {
    ZANVO_PRO_Move(h, -t.yc, -t.zc);
    ZANVO_PRO_Calculate(h);
  }
  return h;
}

void drovik_library_delete(int handle)
{
  if (handle >= 0)
    ZANVO_PRO_Delete(handle);
}
