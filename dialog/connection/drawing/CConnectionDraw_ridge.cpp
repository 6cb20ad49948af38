// CConnectionDraw: the ridge detail of the roof details (codes 1 and 16): the rafters on ridge
// plates or on a ridge purlin, read, drawn and annotated within the one call.
#include "CConnectionDraw.h"

#include "RidgeGeometry.h"

void CConnectionDraw::DrawRidgeDetail(const RoofDetailElements& e, long nLoadCase, BYTE f1, BYTE f2, BYTE f3,
                                      long nDetail)
{
  RidgeGeometry g = ReadRidgeDetail(e, f3);
  DrawRidgeViews(e, g, f3, nDetail);
  DrawRidgeAnnotations(e, g, nLoadCase, f1, f2, f3, nDetail);
}
