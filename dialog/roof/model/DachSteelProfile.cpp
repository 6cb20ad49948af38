/*
 * Looks up a steel profile by series and name and reduces its web to thickness and straight
 * height, with both outputs cleared before the first lookup can fail.
 */
#include "DachSteelProfile.h"

#include "CStdProfile.h"

#include <algorithm>

bool DachSteelWebMember(LPCTSTR pszSeries, LPCTSTR pszProfile, double& dThickness, double& dHeight)
{
  dThickness = dHeight = 0.0;
  CStdProfile catalogue;
  int nSeries = -1, nProfile = -1;
  catalogue.LocateProfile(pszSeries, pszProfile, nSeries, nProfile);
  if (nSeries < 0 || nProfile < 0)
    return false;
  GqsRecord gqs;
  SqsRecord sqs;
  CArray<CStdProfile::CProfileData::SBlechRadien, const CStdProfile::CProfileData::SBlechRadien&> radii;
  if (!catalogue.GetProfileValues(nSeries, nProfile, &gqs, &sqs, &radii))
    return false;
  // Without radii the whole web height counts. With hs = 17 and r0 = 1.5 the height is 17 - 3 =
  // 14; the limit at 0 rules out negative heights.
  const double r = radii.GetSize() > 0 ? radii[0].r0 : 0.0;
  dThickness = sqs.ts;
  dHeight = std::max(0.0, sqs.hs - 2.0 * r);
  return true;
}
