// EN 1993-1-1 rules of the steel design library: cross-section resistance (6.2), flexural
// buckling (6.3.1) and lateral-torsional buckling (6.3.2) with the interaction of 6.3.3 and
// the factors of Annex B.
#include "BrenthProfile.h"

#include <algorithm>
#include <cmath>

namespace brenth {

namespace {

const double kPi = 3.14159265358979323846;

bool IShape(const Profile& p)
{
  return p.family == BRENTH_FAMILY_I || p.family == BRENTH_FAMILY_WELDED_I;
}

// Resistances of the class: 6.2.4 (6.10), 6.2.5 (6.13, 6.14) with Wpl for classes 1 and 2 and
// Wel for class 3; kN and kNcm with the characteristic strength fy (kN/cm²).
struct Rk
{
  double N = 0.0, My = 0.0, Mz = 0.0;
};

Rk Resistances(const Profile& p, double fyc, int cls)
{
  Rk r;
  r.N = p.A * fyc;
  r.My = (cls <= 2 ? p.Wply : p.Wely()) * fyc;
  r.Mz = (cls <= 2 ? p.Wplz : p.Welz()) * fyc;
  return r;
}

double Ncr(const Profile& p, double I, double L)
{
  if (L <= 0.0)
    return 0.0;
  return kPi * kPi * p.E * 0.1 * I / (L * L);
}

// Flexural buckling about one axis: 6.3.1.2 with λ̄ = √(A fy / Ncr) (6.50); a length of 0
// holds the member in that plane.
void Flexural(const Profile& p, double fyc, double I, double Lcm, char curve, double& Ncrit,
              double& lambda, double& chi)
{
  Ncrit = Ncr(p, I, Lcm);
  lambda = Ncrit > 0.0 ? std::sqrt(p.A * fyc / Ncrit) : 0.0;
  chi = Chi(curve, lambda);
}

char Used(int stored, char table)
{
  return stored >= 'a' && stored <= 'd' ? static_cast<char>(stored) : table;
}

// The interaction of 6.3.3, (6.61) and (6.62), with the factors of Annex B, method 2:
// Table B.1 (members not susceptible to torsional deformation, susceptible = false) or
// Table B.2 (with χLT and CmLT). Compression only enters the formulas; a tensile force is
// left out (the safe side).
double Interaction(const Profile& p, int cls, const Rk& rk, double NEd, double My, double Mz,
                   double lY, double lZ, double chiY, double chiZ, double chiLT, double Cmy,
                   double Cmz, double CmLT, bool susceptible, double* k)
{
  const double g = p.gM1;
  const double Nc = std::max(0.0, -NEd);
  const double nY = chiY > 0.0 ? Nc / (chiY * rk.N / g) : 0.0;
  const double nZ = chiZ > 0.0 ? Nc / (chiZ * rk.N / g) : 0.0;
  double kyy, kzz, kyz, kzy;
  const bool rhs = p.family == BRENTH_FAMILY_RHS || p.family == BRENTH_FAMILY_CHS;
  if (cls <= 2) {
    kyy = Cmy * std::min(1.0 + (lY - 0.2) * nY, 1.0 + 0.8 * nY);
    kzz = rhs ? Cmz * std::min(1.0 + (lZ - 0.2) * nZ, 1.0 + 0.8 * nZ)
              : Cmz * std::min(1.0 + (2.0 * lZ - 0.6) * nZ, 1.0 + 1.4 * nZ);
    kyz = 0.6 * kzz;
    kzy = 0.6 * kyy;
    if (susceptible) {
      const double d = CmLT - 0.25;
      if (lZ < 0.4)
        kzy = std::min(0.6 + lZ, 1.0 - 0.1 * lZ * nZ / d);
      else
        kzy = std::max(1.0 - 0.1 * lZ * nZ / d, 1.0 - 0.1 * nZ / d);
    }
  } else {
    kyy = Cmy * std::min(1.0 + 0.6 * lY * nY, 1.0 + 0.6 * nY);
    kzz = Cmz * std::min(1.0 + 0.6 * lZ * nZ, 1.0 + 0.6 * nZ);
    kyz = kzz;
    kzy = 0.8 * kyy;
    if (susceptible) {
      const double d = CmLT - 0.25;
      kzy = std::max(1.0 - 0.05 * lZ * nZ / d, 1.0 - 0.05 * nZ / d);
    }
  }
  k[0] = kyy;
  k[1] = kyz;
  k[2] = kzy;
  k[3] = kzz;
  const double my = std::fabs(My) / (chiLT * rk.My / g), mz = std::fabs(Mz) / (rk.Mz / g);
  const double u61 = nY + kyy * my + kyz * mz;
  const double u62 = nZ + kzy * my + kzz * mz;
  // a member in tension or without compression still carries its moments
  return std::max(u61, u62);
}

}  // namespace

int CalcPlasticEC(const Profile& p, double fy, const Forces& f, double& util)
{
  util = 0.0;
  const int cls = SectionClass(p, fy, f);
  if (cls >= 4)
    return 0;  // effective sections (EN 1993-1-5) are not covered
  const double fyd = fy * 0.1 / p.gM0;
  const double Npl = p.A * fyd;                                   // (6.6)
  const double n = std::fabs(f.N) / Npl;
  // shear: Vpl,Rd = Av (fy/√3)/γM0 (6.18)
  const double Vplz = p.Avz * fyd / std::sqrt(3.0), Vply = p.Avy * fyd / std::sqrt(3.0);
  const double uVz = Vplz > 0.0 ? std::fabs(f.Vz) / Vplz : 0.0;
  const double uVy = Vply > 0.0 ? std::fabs(f.Vy) / Vply : 0.0;
  // 6.2.8: above half the plastic shear resistance the shear area yields at (1 - ρ) fy
  auto rho = [](double u) { return u > 0.5 ? std::pow(2.0 * u - 1.0, 2) : 0.0; };
  const double rz = rho(std::min(uVz, 1.0)), ry = rho(std::min(uVy, 1.0));
  double uM = 0.0;
  if (cls == 3) {
    // 6.2.1(7), (6.2) with the elastic resistances of 6.2.4 and 6.2.5
    const double My = p.Wely() * fyd * (1.0 - rz), Mz = p.Welz() * fyd * (1.0 - ry);
    uM = n + std::fabs(f.My) / My + std::fabs(f.Mz) / Mz;
  } else if (IShape(p)) {
    // 6.2.8(5), (6.30): My,V,Rd = (Wpl,y - ρ Aw²/(4 tw)) fy/γM0 with Aw = hw tw
    const double Aw = p.hs * p.tw;
    double Mply = (p.Wply - rz * Aw * Aw / (4.0 * p.tw)) * fyd;
    double Mplz = p.Wplz * fyd * (1.0 - ry);
    // 6.2.9.1(4): no allowance for N up to 0.25 Npl,Rd and 0.5 hw tw fy/γM0 (about y) or
    // hw tw fy/γM0 (about z)
    const double Nw = p.hs * p.tw * fyd;
    const double a = std::min((p.A - 2.0 * p.b * std::min(p.to, p.tu)) / p.A, 0.5);
    double MNy = Mply, MNz = Mplz;
    if (!(std::fabs(f.N) <= 0.25 * Npl && std::fabs(f.N) <= 0.5 * Nw))
      MNy = std::min(Mply, Mply * (1.0 - n) / (1.0 - 0.5 * a));             // (6.36)
    if (!(std::fabs(f.N) <= Nw) && n > a)
      MNz = Mplz * (1.0 - std::pow((n - a) / (1.0 - a), 2));                // (6.38)
    if (n >= 1.0 || MNy <= 0.0 || MNz <= 0.0) {
      uM = n + std::fabs(f.My) / Mply + std::fabs(f.Mz) / Mplz;
    } else {
      const double my = std::fabs(f.My) / MNy, mz = std::fabs(f.Mz) / MNz;
      // (6.41) with α = 2 and β = 5n ≥ 1; one moment alone by (6.31)
      if (my > 0.0 && mz > 0.0)
        uM = std::pow(my, 2.0) + std::pow(mz, std::max(5.0 * n, 1.0));
      else
        uM = std::max({my, mz, n});
    }
  } else if (p.family == BRENTH_FAMILY_RHS) {
    // 6.2.9.1(5), (6.39), (6.40) and (6.41) with α = β = 1.66/(1 - 1.13 n²) ≤ 6
    const double Mply = p.Wply * fyd * (1.0 - rz), Mplz = p.Wplz * fyd * (1.0 - ry);
    const double aw = std::min((p.A - 2.0 * p.b * p.t) / p.A, 0.5);
    const double af = std::min((p.A - 2.0 * p.h * p.t) / p.A, 0.5);
    const double MNy = std::min(Mply, Mply * (1.0 - n) / (1.0 - 0.5 * aw));
    const double MNz = std::min(Mplz, Mplz * (1.0 - n) / (1.0 - 0.5 * af));
    if (n >= 1.0 || MNy <= 0.0 || MNz <= 0.0) {
      uM = n + std::fabs(f.My) / Mply + std::fabs(f.Mz) / Mplz;
    } else {
      const double my = std::fabs(f.My) / MNy, mz = std::fabs(f.Mz) / MNz;
      const double e = std::min(1.66 / (1.0 - 1.13 * n * n), 6.0);
      uM = my > 0.0 && mz > 0.0 ? std::pow(my, e) + std::pow(mz, e) : std::max({my, mz, n});
    }
  } else if (p.family == BRENTH_FAMILY_CHS) {
    // 6.2.1(7) with the resultant moment of the axisymmetric section
    const double Mpl = p.Wply * fyd * (1.0 - std::max(rz, ry));
    uM = n + std::hypot(f.My, f.Mz) / Mpl;
  } else {
    // 6.2.1(7), (6.2): the linear sum, valid for every class 1 to 3 section
    const double Mply = p.Wply * fyd * (1.0 - rz), Mplz = p.Wplz * fyd * (1.0 - ry);
    uM = n + std::fabs(f.My) / Mply + std::fabs(f.Mz) / Mplz;
  }
  util = std::max({uM, uVz, uVy, n});
  return 1;
}

int CalcBucklingEC(const Profile& p, double fy, const Forces& f, const double* v,
                   BRENTHdefBuckling& r)
{
  r = BRENTHdefBuckling{};
  const int cls = SectionClass(p, fy, f);
  if (cls >= 4)
    return 0;
  const double fyc = fy * 0.1;
  const double Ly = v ? v[0] * 100.0 : 0.0, Lz = v ? v[1] * 100.0 : 0.0;
  const double Cmy = v && v[2] > 0.0 ? v[2] : 1.0, Cmz = v && v[3] > 0.0 ? v[3] : 1.0;
  r.curveY = Used(p.curveY, TableCurveY(p, fy));
  r.curveZ = Used(p.curveZ, TableCurveZ(p, fy));
  Flexural(p, fyc, p.IBuckleY(), Ly, r.curveY, r.NcrY, r.lambdaY, r.chiY);
  Flexural(p, fyc, p.IBuckleZ(), Lz, r.curveZ, r.NcrZ, r.lambdaZ, r.chiZ);
  const Rk rk = Resistances(p, fyc, cls);
  double k[4];
  // without lateral-torsional buckling: Table B.1 with χLT = 1
  r.utilisation = Interaction(p, cls, rk, f.N, f.My, f.Mz, r.lambdaY, r.lambdaZ, r.chiY, r.chiZ,
                              1.0, Cmy, Cmz, 1.0, false, k);
  r.kyy = k[0];
  r.kyz = k[1];
  r.kzy = k[2];
  r.kzz = k[3];
  return 1;
}

int CalcLTBEC(const Profile& p, double fy, const Forces& f, const double* L,
              const BRENTHdefLTBParams& q, BRENTHdefLTB& r)
{
  r = BRENTHdefLTB{};
  const int cls = SectionClass(p, fy, f);
  r.sectionClass = cls;
  if (cls >= 4)
    return 0;
  const double fyc = fy * 0.1;
  const double Ly = L ? L[0] * 100.0 : 0.0, Lz = L ? L[1] * 100.0 : 0.0;
  const double LLT = L ? L[2] * 100.0 : 0.0;
  const double Cm = q.Cm > 0.0 ? q.Cm : 1.0, CmLT = q.CmLT > 0.0 ? q.CmLT : 1.0;
  const Rk rk = Resistances(p, fyc, cls);
  r.C1 = q.C1 > 0.0 ? q.C1 : 1.0;

  double NcrY, NcrZ, lY, lZ;
  Flexural(p, fyc, p.IBuckleY(), Ly, Used(p.curveY, TableCurveY(p, fy)), NcrY, lY, r.chiY);
  Flexural(p, fyc, p.IBuckleZ(), Lz, Used(p.curveZ, TableCurveZ(p, fy)), NcrZ, lZ, r.chiZ);

  // 6.3.2.2: closed sections and members held laterally do not buckle laterally
  const bool open = p.family != BRENTH_FAMILY_RHS && p.family != BRENTH_FAMILY_CHS &&
                    p.family != BRENTH_FAMILY_SOLID;
  const bool rolled = p.family == BRENTH_FAMILY_I || p.family == BRENTH_FAMILY_U;
  const bool method2 = q.method >= 0.5 && IShape(p);
  r.chiLT = 1.0;
  if (open && LLT > 0.0) {
    const double Mcr = CriticalMoment(p, LLT, q);
    r.Mcr = Mcr / 100.0;
    if (Mcr > 0.0) {
      r.lambdaLT = std::sqrt(rk.My / Mcr);                                   // (6.56)
      const double hb = p.h / p.b;
      char table;
      if (method2) {
        // 6.3.2.3, Table 6.5 and (6.57) with λ̄LT,0 = 0.4 and β = 0.75
        table = rolled ? (hb <= 2.0 ? 'b' : 'c') : (hb <= 2.0 ? 'c' : 'd');
        r.curve = Used(p.curveLT, table);
        const double a = CurveAlpha(r.curve), l = r.lambdaLT;
        if (l > 0.4) {
          const double phi = 0.5 * (1.0 + a * (l - 0.4) + 0.75 * l * l);
          r.chiLT = std::min({1.0, 1.0 / (l * l),
                              1.0 / (phi + std::sqrt(phi * phi - 0.75 * l * l))});
        }
      } else {
        // 6.3.2.2, Table 6.4 (rolled I: a up to h/b = 2, else b; welded I: c, else d;
        // other sections d) and (6.56)
        if (p.family == BRENTH_FAMILY_I)
          table = hb <= 2.0 ? 'a' : 'b';
        else if (p.family == BRENTH_FAMILY_WELDED_I)
          table = hb <= 2.0 ? 'c' : 'd';
        else
          table = 'd';
        r.curve = Used(p.curveLT, table);
        r.chiLT = Chi(r.curve, r.lambdaLT);
      }
    }
  }
  if (r.curve == 0)
    r.curve = Used(p.curveLT, p.family == BRENTH_FAMILY_I ? 'a' : 'd');
  r.MbRd = r.chiLT * rk.My / p.gM1 / 100.0;                                    // (6.55)
  double k[4];
  r.utilisation = Interaction(p, cls, rk, f.N, f.My, f.Mz, lY, lZ, r.chiY, r.chiZ, r.chiLT, Cm,
                              Cm, CmLT, open, k);
  r.kyy = k[0];
  r.kyz = k[1];
  r.kzy = k[2];
  r.kzz = k[3];
  return 1;
}

} // namespace brenth
