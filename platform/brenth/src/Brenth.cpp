// The C entry points of the steel design library over its design handles.
#include <brenth.h>

#include "BrenthProfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>

using namespace brenth;

namespace {

// The handle table lives as long as the process (other libraries' global objects may end
// their handles while the process ends).
std::map<int, std::unique_ptr<Profile>>& Handles()
{
  // Created at the first call, so it is ready even when another library's global constructor
  // starts a handle; it is never deleted, so no destructor runs at exit.
  static auto* handles = new std::map<int, std::unique_ptr<Profile>>;
  return *handles;
}

// Starts at 1 because 0 reports failure. Numbers only count up, so an ended handle does not come
// to mean a later design.
int g_nextHandle = 1;

// the utilisation of a check whose rules do not cover the section: not met, so that no
// caller takes a check that did not run for a passed one
const double kNotCovered = 99.0;

// The table keeps ownership; the pointer holds until BRENTH_iEnd erases the entry, and adding
// other handles does not move the profile.
Profile* Find(int h)
{
  auto it = Handles().find(h);
  return it == Handles().end() ? nullptr : it->second.get();
}

bool Valid(double fy)
{
  return std::isfinite(fy) && fy > 0.0;
}

bool ValidForces(const double* f)
{
  if (!f)
    return false;
  // Only the six force components are checked; the two trailing values of the block are not looked
  // at.
  for (int i = 0; i < 6; ++i)
    if (!std::isfinite(f[i]))
      return false;
  return true;
}

}  // namespace

extern "C" {

int BRENTH_iStart(int section, const char* norm, int libFlag, double gammaM0, double gammaM1,
                  double gammaM2, double, const char*)
{
  // A std::string must not be built from a null pointer. The comparison is exact, so "ec" is
  // refused.
  const std::string n = norm ? norm : "";
  if (n != "EC" && n != "DIN")
    return 0;
  // Written as negated comparisons so that NaN is refused too. All three factors must be positive,
  // even for DIN, which takes gM1 from the first.
  if (!(gammaM0 > 0.0) || !(gammaM1 > 0.0) || !(gammaM2 > 0.0))
    return 0;
  auto p = std::make_unique<Profile>();
  p->din = n == "DIN";
  p->libFlag = libFlag;
  p->gM0 = gammaM0;
  // DIN 18800 knows one partial factor γM for resistance and stability
  p->gM1 = p->din ? gammaM0 : gammaM1;
  p->gM2 = gammaM2;
  // On failure the unique_ptr frees the profile and no handle number is used up.
  if (!LoadProfile(section, *p))
    return 0;
  const int h = g_nextHandle++;
  Handles()[h] = std::move(p);
  return h;
}

int BRENTH_iEnd(int handle)
{
  return Handles().erase(handle) ? 1 : 0;
}

int BRENTH_iGetProfTypFei(int handle)
{
  const Profile* p = Find(handle);
  return p ? p->family : -1;
}

int BRENTH_iGetPlasticValues(int handle, double fyd, double* b)
{
  const Profile* p = Find(handle);
  if (!p || !b || !Valid(fyd))
    return 0;
  // From N/mm² to kN/cm²: 235 becomes 23.5.
  const double f = fyd * 0.1;
  b[0] = p->A * f;
  b[1] = p->Avz * f / std::sqrt(3.0);
  b[2] = p->Avy * f / std::sqrt(3.0);
  b[3] = p->Wply;
  // Wpl · f is in kNcm, hence the division by 100 for the moments: 1000 cm³ at 23.5 kN/cm² gives
  // 23500 kNcm, or 235 kNm.
  b[4] = p->Wply * f / 100.0;
  b[5] = p->Wplz * f / 100.0;
  return 1;
}

int BRENTH_iGetDimensions(int handle, double* b)
{
  const Profile* p = Find(handle);
  if (!p || !b)
    return 0;
  // Clearing first leaves b[3], which is not assigned below, at 0.
  std::fill(b, b + 11, 0.0);
  b[0] = p->r;
  b[1] = p->h;
  b[2] = p->b;
  b[4] = p->hs;
  b[5] = p->tw;
  // Circular tubes report radii in these two places: D = 20 and t = 1 give 10 outside and 9
  // inside.
  if (p->family == BRENTH_FAMILY_CHS) {
    b[4] = 0.5 * p->D;
    b[5] = 0.5 * p->D - p->t;
  }
  b[6] = p->phiDeg;
  b[7] = p->bo;
  b[8] = p->to;
  b[9] = p->bu;
  b[10] = p->tu;
  return 1;
}

int BRENTH_iGetTqsValues(int handle, double* b)
{
  const Profile* p = Find(handle);
  if (!p || !b)
    return 0;
  std::fill(b, b + 20, 0.0);
  b[0] = p->A;
  b[1] = p->Iy;
  b[2] = p->Iz;
  b[3] = p->It;
  b[4] = p->phi;
  b[5] = p->Iw;
  b[6] = p->Iyz;
  b[7] = p->zmax > p->zc ? p->Iy / (p->zmax - p->zc) : 0.0;
  b[8] = p->zc > p->zmin ? p->Iy / (p->zc - p->zmin) : 0.0;
  b[9] = p->yc > p->ymin ? p->Iz / (p->yc - p->ymin) : 0.0;
  b[10] = p->ymax > p->yc ? p->Iz / (p->ymax - p->yc) : 0.0;
  b[11] = p->yc;
  b[12] = p->zmin;
  b[13] = p->zmax;
  b[14] = std::sqrt(p->Iy / p->A);
  b[15] = std::sqrt(p->Iz / p->A);
  b[16] = p->ym;
  b[17] = p->zm;
  b[18] = p->ymin;
  b[19] = p->zc;
  return 1;
}

int BRENTH_iGetSectionClass(int handle, double fy, const double* forces)
{
  const Profile* p = Find(handle);
  if (!p || !Valid(fy) || !ValidForces(forces))
    return 0;
  return SectionClass(*p, fy, ReadForces(forces));
}

int BRENTH_iSetAdditionalValues(int handle, const double* v, int count)
{
  Profile* p = Find(handle);
  if (!p || !v || count < 1)
    return 0;
  // Both values are checked before either is stored, so a bad G leaves E unchanged too.
  if (!(v[0] > 0.0) || (count >= 2 && !(v[1] > 0.0)))
    return 0;
  p->E = v[0];
  if (count >= 2)
    p->G = v[1];
  return 1;
}

int BRENTH_iSetBLines(int handle, int cy, int cz)
{
  Profile* p = Find(handle);
  if (!p)
    return 0;
  // Stored unchecked: the rules use codes from 'a' to 'd' and take the table's curve for any other
  // number.
  p->curveY = cy;
  p->curveZ = cz;
  return 1;
}

int BRENTH_iSetLTBLines(int handle, int c)
{
  Profile* p = Find(handle);
  if (!p)
    return 0;
  // Read by the EC rules; the DIN lateral-torsional check does not use it.
  p->curveLT = c;
  return 1;
}

int BRENTH_iCalcElastic(int handle, double fy, const double* forces, int, BRENTHdefElastic* r)
{
  // Cleared before the checks, so that a refused call leaves no values of an earlier one.
  if (r)
    BRENTH_ClearElastic(r);
  const Profile* p = Find(handle);
  if (!p || !r || !Valid(fy) || !ValidForces(forces))
    return 0;
  // The answer is passed on as it is; unlike the other checks, this one does not put in
  // kNotCovered.
  return CalcElastic(*p, fy, ReadForces(forces), *r);
}

int BRENTH_iCalcPlastic(int handle, double fy, const double* forces, double* util)
{
  if (util)
    *util = 0.0;
  const Profile* p = Find(handle);
  if (!p || !util || !Valid(fy) || !ValidForces(forces))
    return 0;
  const Forces f = ReadForces(forces);
  const int s = p->din ? CalcPlasticDIN(*p, fy, f, *util) : CalcPlasticEC(*p, fy, f, *util);
  // For class 4 the rules return 0 with a utilisation of 0, which would read as met; 99 replaces
  // it. Invalid input has already returned above with 0.
  if (s == 0 || !std::isfinite(*util)) {
    *util = kNotCovered;
    return 0;
  }
  return s;
}

int BRENTH_iCalcBuckling(int handle, double fy, const double* forces, const double* values,
                         BRENTHdefBuckling* r)
{
  if (r)
    BRENTH_ClearBuckling(r);
  const Profile* p = Find(handle);
  if (!p || !r || !Valid(fy) || !ValidForces(forces))
    return 0;
  const Forces f = ReadForces(forces);
  // A null values pointer is allowed: the rules then take both lengths as 0 and both moment
  // factors as 1.
  const int s = p->din ? CalcBucklingDIN(*p, fy, f, values, *r)
                       : CalcBucklingEC(*p, fy, f, values, *r);
  if (s == 0 || !std::isfinite(r->utilisation)) {
    // The rules may have filled slendernesses and factors before the utilisation turned out not
    // finite, so the partial result is wiped before 99 is set.
    BRENTH_ClearBuckling(r);
    r->utilisation = kNotCovered;
    return 0;
  }
  return s;
}

int BRENTH_iCalcLTBuckling(int handle, double fy, const double* forces, const double* lengths,
                           BRENTHdefLTBParams params, BRENTHdefLTB* r)
{
  if (r)
    BRENTH_ClearLTB(r);
  const Profile* p = Find(handle);
  if (!p || !r || !Valid(fy) || !ValidForces(forces))
    return 0;
  const Forces f = ReadForces(forces);
  // Null lengths count as 0, which means held in both planes and laterally.
  const int s = p->din ? CalcLTBDIN(*p, fy, f, lengths, params, *r)
                       : CalcLTBEC(*p, fy, f, lengths, params, *r);
  if (s == 0 || !std::isfinite(r->utilisation)) {
    // This also wipes sectionClass, which the rules set before giving up on class 4; callers get
    // it from BRENTH_iGetSectionClass.
    BRENTH_ClearLTB(r);
    r->utilisation = kNotCovered;
    return 0;
  }
  return s;
}

void BRENTH_ClearElastic(BRENTHdefElastic* r)
{
  if (r)
    std::memset(r, 0, sizeof *r);
}

void BRENTH_CopyElastic(BRENTHdefElastic* target, const BRENTHdefElastic* source)
{
  // memcpy must not be given overlapping blocks, so copying a result onto itself is skipped.
  if (target && source && target != source)
    std::memcpy(target, source, sizeof *target);
}

void BRENTH_ClearBuckling(BRENTHdefBuckling* r)
{
  if (r)
    std::memset(r, 0, sizeof *r);
}

void BRENTH_ClearLTB(BRENTHdefLTB* r)
{
  if (r)
    std::memset(r, 0, sizeof *r);
}

}  // extern "C"
