// DIN 18800 rules of the steel design library: plastic cross-section resistance (part 1,
// Elements 755 to 757) and stability of members (part 2: flexural buckling Elements 304 and
// 321, lateral-torsional buckling Elements 311 and 320).
#include "BrenthProfile.h"

#include <algorithm>
#include <cmath>

namespace brenth {

namespace {

const double kPi = 3.14159265358979323846;

// βM of the moment diagram in the k factors: 1.1 (constant moment), the value that gives the
// largest k factors
const double kBetaM = 1.1;

bool IShape(const Profile& p)
{
  return p.family == BRENTH_FAMILY_I || p.family == BRENTH_FAMILY_WELDED_I;
}

// Plastic moments with αpl = Mpl/Mel not above 1.25 (part 1, Element 755), kNcm
double Mply(const Profile& p, double f)
{
  return std::min(p.Wply, 1.25 * p.Wely()) * f;
}
double Mplz(const Profile& p, double f)
{
  return std::min(p.Wplz, 1.25 * p.Welz()) * f;
}

char Used(int stored, char table)
{
  return stored >= 'a' && stored <= 'd' ? static_cast<char>(stored) : table;
}

void Flexural(const Profile& p, double fyk, double I, double L, char curve, double& Nki,
              double& lambda, double& kappa)
{
  // part 2, Element 304: λ̄k = √(Npl / Nki) with characteristic values; κ by Eq. (4)
  Nki = L > 0.0 ? kPi * kPi * p.E * 0.1 * I / (L * L) : 0.0;
  lambda = Nki > 0.0 ? std::sqrt(p.A * fyk / Nki) : 0.0;
  kappa = Chi(curve, lambda);
}

}  // namespace

int CalcPlasticDIN(const Profile& p, double fy, const Forces& f, double& util)
{
  util = 0.0;
  // the plastic method needs compact walls: parts that EN 1993-1-1 Table 5.2 puts in class 3
  // or 4 (with ε = √(240/fy)) are left to the elastic check
  if (SectionClass(p, fy, f) >= 3)
    return 0;
  const double fyd = fy * 0.1 / p.gM0;
  const double Npl = p.A * fyd;
  const double Vplz = p.Avz * fyd / std::sqrt(3.0), Vply = p.Avy * fyd / std::sqrt(3.0);
  const double n = std::fabs(f.N) / Npl;
  const double vz = Vplz > 0.0 ? std::fabs(f.Vz) / Vplz : 0.0;
  const double vy = Vply > 0.0 ? std::fabs(f.Vy) / Vply : 0.0;
  const double my = std::fabs(f.My) / Mply(p, fyd), mz = std::fabs(f.Mz) / Mplz(p, fyd);
  double u = 0.0;
  if (IShape(p) && mz <= 0.0) {
    // part 1, Table 16 (doubly symmetric I sections, bending about y)
    if (vz <= 0.33)
      u = n <= 0.1 ? my : 0.9 * my + n;
    else
      u = n <= 0.1 ? 0.88 * my + 0.37 * vz : 0.8 * my + 0.89 * n + 0.33 * vz;
    u = std::max({u, vz / 0.9, n});
  } else if (IShape(p) && my <= 0.0) {
    // part 1, Table 17 (doubly symmetric I sections, bending about z)
    if (vy <= 0.25)
      u = n <= 0.3 ? mz : 0.91 * mz + n * n;
    else
      u = n <= 0.3 ? 0.95 * mz + 0.82 * vy * vy : 0.87 * mz + n * n + 0.75 * vy * vy;
    u = std::max({u, vy / 0.9, n});
  } else {
    // part 1, Element 757: the linear interaction, valid for every section
    u = std::max({n + my + mz, vz, vy});
  }
  util = u;
  return 1;
}

int CalcBucklingDIN(const Profile& p, double fy, const Forces& f, const double* v,
                    BRENTHdefBuckling& r)
{
  r = BRENTHdefBuckling{};
  if (SectionClass(p, fy, f) >= 4)
    return 0;
  const double fyk = fy * 0.1, fyd = fyk / p.gM1;
  const double Ly = v ? v[0] * 100.0 : 0.0, Lz = v ? v[1] * 100.0 : 0.0;
  const double bmy = v && v[2] > 0.0 ? v[2] : 1.0, bmz = v && v[3] > 0.0 ? v[3] : 1.0;
  r.curveY = Used(p.curveY, TableCurveY(p, fy));
  r.curveZ = Used(p.curveZ, TableCurveZ(p, fy));
  Flexural(p, fyk, p.IBuckleY(), Ly, r.curveY, r.NcrY, r.lambdaY, r.chiY);
  Flexural(p, fyk, p.IBuckleZ(), Lz, r.curveZ, r.NcrZ, r.lambdaZ, r.chiZ);
  const double Npl = p.A * fyd;
  const double Nc = std::max(0.0, -f.N);
  const double kappa = std::min(r.chiY, r.chiZ);
  // part 2, Element 321, Eq. (28):
  // N/(κ Npl,d) + βm,y My/Mpl,y,d ky + βm,z Mz/Mpl,z,d kz ≤ 1, with
  // ky = 1 - N/(κy Npl,d) ay ≤ 1.5, ay = λ̄k,y (2βM,y - 4) + (αpl,y - 1) ≤ 0.8, kz alike
  const double aply = std::min(p.Wply / p.Wely(), 1.25), aplz = std::min(p.Wplz / p.Welz(), 1.25);
  const double ay = std::min(r.lambdaY * (2.0 * kBetaM - 4.0) + (aply - 1.0), 0.8);
  const double az = std::min(r.lambdaZ * (2.0 * kBetaM - 4.0) + (aplz - 1.0), 0.8);
  const double ky = std::min(1.0 - Nc / (r.chiY * Npl) * ay, 1.5);
  const double kz = std::min(1.0 - Nc / (r.chiZ * Npl) * az, 1.5);
  r.kyy = ky;
  r.kzz = kz;
  r.utilisation = Nc / (kappa * Npl) + bmy * std::fabs(f.My) / Mply(p, fyd) * ky +
                  bmz * std::fabs(f.Mz) / Mplz(p, fyd) * kz;
  return 1;
}

int CalcLTBDIN(const Profile& p, double fy, const Forces& f, const double* L,
               const BRENTHdefLTBParams& q, BRENTHdefLTB& r)
{
  r = BRENTHdefLTB{};
  const int cls = SectionClass(p, fy, f);
  r.sectionClass = cls;
  if (cls >= 4)
    return 0;
  const double fyk = fy * 0.1, fyd = fyk / p.gM1;
  const double Ly = L ? L[0] * 100.0 : 0.0, Lz = L ? L[1] * 100.0 : 0.0;
  const double LLT = L ? L[2] * 100.0 : 0.0;
  double NkiY, NkiZ, lY, lZ;
  Flexural(p, fyk, p.IBuckleY(), Ly, Used(p.curveY, TableCurveY(p, fy)), NkiY, lY, r.chiY);
  Flexural(p, fyk, p.IBuckleZ(), Lz, Used(p.curveZ, TableCurveZ(p, fy)), NkiZ, lZ, r.chiZ);
  r.C1 = q.C1 > 0.0 ? q.C1 : 1.0;
  r.curve = '`';
  const bool open = p.family != BRENTH_FAMILY_RHS && p.family != BRENTH_FAMILY_CHS &&
                    p.family != BRENTH_FAMILY_SOLID;
  r.chiLT = 1.0;
  if (open && LLT > 0.0) {
    // part 2, Element 311: λ̄M = √(Mpl,y / Mki,y) with characteristic values;
    // κM = (1/(1 + λ̄M^2n))^(1/n), n = 2.5 for rolled, 2.0 for welded sections (Eq. 17, 19)
    const double Mki = CriticalMoment(p, LLT, q);
    r.Mcr = Mki / 100.0;
    if (Mki > 0.0) {
      r.lambdaLT = std::sqrt(Mply(p, fyk) / Mki);
      const double nM = p.family == BRENTH_FAMILY_I ? 2.5 : 2.0;
      if (r.lambdaLT > 0.4)
        r.chiLT = std::pow(1.0 / (1.0 + std::pow(r.lambdaLT, 2.0 * nM)), 1.0 / nM);
    }
  }
  r.MbRd = r.chiLT * Mply(p, fyd) / 100.0;
  // part 2, Element 320, Eq. (27):
  // N/(κz Npl,d) + My/(κM Mpl,y,d) ky + Mz/Mpl,z,d kz ≤ 1, with ky = 1 - N/(κz Npl,d) ay,
  // ay = 0.15 λ̄k,z βM,y - 0.15 ≤ 0.9, ky ≤ 1, and kz of Eq. (28)
  const double Npl = p.A * fyd;
  const double Nc = std::max(0.0, -f.N);
  const double nz = Nc / (r.chiZ * Npl);
  const double ay = std::min(0.15 * lZ * kBetaM - 0.15, 0.9);
  const double aplz = std::min(p.Wplz / p.Welz(), 1.25);
  const double az = std::min(lZ * (2.0 * kBetaM - 4.0) + (aplz - 1.0), 0.8);
  const double ky = std::min(1.0 - nz * ay, 1.0);
  const double kz = std::min(1.0 - nz * az, 1.5);
  r.kyy = ky;
  r.kzz = kz;
  r.utilisation = nz + std::fabs(f.My) / (r.chiLT * Mply(p, fyd)) * ky +
                  std::fabs(f.Mz) / Mplz(p, fyd) * kz;
  return 1;
}

} // namespace brenth
