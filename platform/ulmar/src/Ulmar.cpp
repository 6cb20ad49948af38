// Section values, bending design and the general section check of the concrete library.
#include <ulmar.h>

#include "UlmarSection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace ulmar;

static_assert(sizeof(ULMARdefBiegeIn) == 108, "bending input block");
static_assert(sizeof(ULMARdefBiegeOut) == 44, "bending output block");
static_assert(sizeof(ULMARdefMasqueIn) == 296, "section-check input block");
static_assert(sizeof(ULMARdefMasqueOut) == 76, "section-check output block");

namespace
{
constexpr double kPi = 3.14159265358979323846;

void ToValues(const float* f, double w[10])
{
  w[0] = 0.0;
  for (int i = 0; i < 9; ++i)
    w[i + 1] = f[i];
}

// design strengths from the block's strength value: the partial-factor standards hand fcd in,
// DIN 1045 and SIA the characteristic strength
double DesignFcd(int iNorm, double f)
{
  if (iNorm == 1)
    return 0.85 * f / 1.5;
  return f;
}
}  // namespace

extern "C" int CalcBEMEQUERX(int iForm, double, const double* w, double* o1, double* o2,
                             double* o3, double* o4, double* o5, double* o6, double* o7,
                             double* o8, double* o9)
{
  double* o[9] = {o1, o2, o3, o4, o5, o6, o7, o8, o9};
  double v[9] = {};
  int rc = 0;
  if (!w) {
    rc = 9;
  } else if (iForm == 1 || iForm == 11) {
    const double b = w[1], h = w[2];
    v[0] = b / 2.0;
    v[1] = h / 2.0;
    v[2] = h * b * b * b / 12.0;
    v[3] = b * h * h * h / 12.0;
    v[4] = b * h;
    v[5] = h;
    v[6] = b;
    v[7] = b * h * h / 6.0;
    v[8] = h * b * b / 6.0;
  } else if (iForm == 2) {
    const double b1 = w[1], t1 = w[2], b2 = w[3], t2 = w[4] + w[5];
    const double A1 = b1 * t1, A2 = b2 * t2, A = A1 + A2, h = t1 + t2, bm = std::max(b1, b2);
    if (A > 0.0) {
      const double zc = (A1 * t1 / 2.0 + A2 * (t1 + t2 / 2.0)) / A;
      const double Iy = b1 * t1 * t1 * t1 / 12.0 + A1 * (t1 / 2.0 - zc) * (t1 / 2.0 - zc) +
                        b2 * t2 * t2 * t2 / 12.0 +
                        A2 * (t1 + t2 / 2.0 - zc) * (t1 + t2 / 2.0 - zc);
      const double Iz = t1 * b1 * b1 * b1 / 12.0 + t2 * b2 * b2 * b2 / 12.0;
      v[0] = bm / 2.0;
      v[1] = zc;
      v[2] = Iz;
      v[3] = Iy;
      v[4] = A;
      v[5] = h;
      v[6] = bm;
      v[7] = Iy / std::max(zc, h - zc);
      v[8] = bm > 0.0 ? Iz / (bm / 2.0) : 0.0;
    }
  } else if (iForm == 6) {
    const double a = w[1];
    const double I = 5.0 * std::sqrt(3.0) / 16.0 * a * a * a * a;
    v[0] = a;
    v[1] = std::sqrt(3.0) / 2.0 * a;
    v[2] = I;
    v[3] = I;
    v[4] = 1.5 * std::sqrt(3.0) * a * a;
    v[5] = std::sqrt(3.0) * a;
    v[6] = 2.0 * a;
    v[7] = a > 0.0 ? I / v[1] : 0.0;
    v[8] = a > 0.0 ? I / a : 0.0;
  } else if (iForm == 7) {
    const double r = w[1] / 2.0;
    const double I = kPi * r * r * r * r / 4.0;
    v[0] = v[1] = r;
    v[2] = v[3] = I;
    v[4] = kPi * r * r;
    v[5] = v[6] = 2.0 * r;
    v[7] = v[8] = r > 0.0 ? I / r : 0.0;
  } else {
    rc = 9;
  }
  for (int i = 0; i < 9; ++i)
    if (o[i])
      *o[i] = v[i];
  return rc;
}

// Bending design for N and M after EN 1992-1-1, 6.1: the strain plane runs from the steel's
// limit strain through the concrete's ultimate strain down to the limit xi_lim of the
// compression zone (0.45 up to C50/60, else 0.35, as for members without redistribution);
// beyond it the rest of the moment goes to compression reinforcement. A tension force of small
// eccentricity is split between the two layers.
extern "C" int BiegeCalc(const ULMARdefBiegeIn* in, ULMARdefBiegeOut* out)
{
  if (!in || !out)
    return ULMAR_BIEGE_UNZULAESSIG;
  *out = ULMARdefBiegeOut{};
  double w[10];
  ToValues(in->w, w);
  Strips s;
  if (!s.Build(in->iForm, w, 1)) {
    out->iCode = ULMAR_BIEGE_UNZULAESSIG;
    return out->iCode;
  }
  Material m;
  m.fcd = DesignFcd(in->iNorm, in->f);
  m.eps_cu = in->eps_cu > 0.0f ? -in->eps_cu : (in->eps_cu < 0.0f ? in->eps_cu : -3.5);
  m.Es = in->Es > 0.0f ? in->Es : 200000.0;
  m.fyd = in->fyk / 1.15;
  m.eps_ud = in->eps_ud > 0.0f ? in->eps_ud : 20.0;
  double M = in->M, N = in->N;
  double d1 = in->d1, d2 = in->d2;
  const bool neg = M < 0.0;
  if (neg) {
    s.Mirror();
    M = -M;
    std::swap(d1, d2);
  }
  const double h = s.h, d = h - d1;
  if (!(m.fcd > 0.0) || !(m.fyd > 0.0) || d <= d2 || d <= 0.0) {
    out->iCode = ULMAR_BIEGE_UNZULAESSIG;
    return out->iCode;
  }
  const double zc = s.Centroid();
  const double zs1 = (d - zc) * 0.01, zs2 = (zc - d2) * 0.01;  // m
  const double MEds = M - N * zs1;
  const double bTop = s.WidthAt(0.0);
  double As1 = 0.0, As2 = 0.0, eTop = 0.0, eS1 = m.eps_ud, x = 0.0, z = 0.0;
  int code = ULMAR_BIEGE_OK;
  const std::vector<Layer> none;

  if (MEds <= 0.0) {
    // tension of small eccentricity: both layers in tension at fyd
    const double e = N > 0.0 ? M / N : 0.0;
    As1 = N * (zs2 + e) / ((zs1 + zs2) * m.fyd * 0.1);
    As2 = N * (zs1 - e) / ((zs1 + zs2) * m.fyd * 0.1);
    eTop = m.eps_ud;
    z = (zs1 + zs2) * 100.0;
  } else {
    const double xiLim = in->f > 0.0f && m.fcd > 50.0 / 1.5 * 0.85 + 1e-6 ? 0.35 : 0.45;
    const double eS1Lim = -m.eps_cu * (1.0 - xiLim) / xiLim;
    // parameter t: 0..1 steel at its limit and the top strain 0..eps_cu, 1..2 top at eps_cu
    // and the steel strain falling to its value at xi_lim
    auto state = [&](double t, double& et, double& es) {
      if (t <= 1.0) {
        et = m.eps_cu * t;
        es = m.eps_ud;
      } else {
        et = m.eps_cu;
        es = m.eps_ud + (eS1Lim - m.eps_ud) * (t - 1.0);
      }
    };
    auto concrete = [&](double t, double& Fc, double& Mc) {
      double et, es;
      state(t, et, es);
      double n, mo;
      Integrate(s, none, m, et, (es - et) / d, d, n, mo);
      Fc = -n;   // compression force, kN
      Mc = mo;   // its moment about the tension layer, kNm
    };
    double FcLim, McLim;
    concrete(2.0, FcLim, McLim);
    if (MEds <= McLim) {
      double lo = 0.0, hi = 2.0;
      for (int it = 0; it < 80; ++it) {
        const double mid = 0.5 * (lo + hi);
        double Fc, Mc;
        concrete(mid, Fc, Mc);
        if (Mc < MEds)
          lo = mid;
        else
          hi = mid;
      }
      const double t = 0.5 * (lo + hi);
      double Fc, Mc;
      concrete(t, Fc, Mc);
      state(t, eTop, eS1);
      const double sig = std::max(1e-9, m.Steel(eS1));
      As1 = (Fc + N) / (sig * 0.1);
      z = Fc > 0.0 ? Mc / Fc * 100.0 : 0.0;
      if (As1 < 0.0) {
        // the normal force alone compresses the section enough; concrete carries it without
        // tension reinforcement unless it exceeds the section's compression capacity
        As1 = 0.0;
        const double Nc = s.Area() * m.fcd * 0.1;
        if (-N > Nc) {
          const double sc = std::min(m.fyd, m.Es * -m.eps_c2 * 0.001);
          As1 = As2 = (-N - Nc) / (sc * 0.1) / 2.0;
        }
      }
    } else {
      state(2.0, eTop, eS1);
      const double eS2 = eTop + (eS1 - eTop) * d2 / d;
      const double sig2 = -m.Steel(eS2) + m.Concrete(eS2);  // compression, N/mm²
      const double dM = MEds - McLim;
      const double F2 = dM / ((d - d2) * 0.01);
      if (sig2 <= 1e-9) {
        code = ULMAR_BIEGE_NICHT_MOEGLICH;
      } else {
        As2 = F2 / (sig2 * 0.1);
        As1 = (FcLim + F2 + N) / (m.Steel(eS1) * 0.1);
        As1 = std::max(0.0, As1);
        code = ULMAR_BIEGE_DRUCKBEWEHRUNG;
      }
      z = FcLim > 0.0 ? McLim / FcLim * 100.0 : 0.0;
    }
    x = eTop < 0.0 ? d * -eTop / (eS1 - eTop) : 0.0;
  }
  out->As1 = static_cast<float>(neg ? As2 : As1);
  out->As2 = static_cast<float>(neg ? As1 : As2);
  out->out[0] = static_cast<float>(eTop);
  out->out[1] = static_cast<float>(eS1);
  out->out[2] = static_cast<float>(bTop > 0.0 ? M * 100.0 / (bTop * d * d * m.fcd * 0.1) : 0.0);
  out->out[3] = static_cast<float>(x / d);
  out->out[4] = static_cast<float>(x);
  out->out[5] = static_cast<float>(z);
  out->out[6] = static_cast<float>(z / d);
  out->out[7] = static_cast<float>(d);
  out->iCode = code;
  return code;
}

namespace
{
struct CheckSection
{
  Strips s;
  double dTop = 0.0, dBot = 0.0;  // reinforcement distances from the faces, cm
  bool mirrored = false;
};

bool MakeCheck(const ULMARdefMasqueIn* in, const double* w, int axis, double M, CheckSection& c)
{
  if (!c.s.Build(in->iForm, w, axis))
    return false;
  c.dTop = axis == 1 ? in->d2 : in->d2T;
  c.dBot = axis == 1 ? in->d1 : in->d1T;
  if (axis == 2 && c.dTop <= 0.0f && c.dBot <= 0.0f) {
    c.dTop = in->d2;
    c.dBot = in->d1;
  }
  if (M < 0.0) {
    c.s.Mirror();
    std::swap(c.dTop, c.dBot);
    c.mirrored = true;
  }
  return c.s.h > c.dTop + c.dBot;
}

std::vector<Layer> Layers(const CheckSection& c, double AsBot, double AsTop)
{
  return {Layer{c.dTop, AsTop}, Layer{c.s.h - c.dBot, AsBot}};
}

// moment of resistance (kNm, >= 0) with symmetric reinforcement As for N; -1 when N is beyond
// the section's range
double Resistance(const CheckSection& c, const Material& m, double As, double N, double& eTop,
                  double& eBot)
{
  const std::vector<Layer> l = Layers(c, As / 2.0, As / 2.0);
  if (!UltimateState(c.s, l, m, N, eTop, eBot))
    return -1.0;
  double n, mo;
  Integrate(c.s, l, m, eTop, (eBot - eTop) / c.s.h, c.s.Centroid(), n, mo);
  return std::max(0.0, mo);
}

// exponent of the biaxial rule of EN 1992-1-1 (5.39) by N / NRd
double BiaxialExponent(double ratio)
{
  if (ratio <= 0.1)
    return 1.0;
  if (ratio <= 0.7)
    return 1.0 + (ratio - 0.1) / 0.6 * 0.5;
  if (ratio <= 1.0)
    return 1.5 + (ratio - 0.7) / 0.3 * 0.5;
  return 2.0;
}

void Fill(ULMARdefMasqueOut* out, const CheckSection& c, int axis, double As, double factor,
          double N, double MR, double eTop, double eBot, const std::vector<Layer>& layers)
{
  const double h = c.s.h;
  const double k = (eBot - eTop) / h;
  double eMax = -1e9;
  for (const Layer& l : layers)
    eMax = std::max(eMax, eTop + k * l.z);
  double x = 0.0;
  if (eTop < 0.0 && eBot < 0.0)
    x = h;
  else if (eTop < 0.0)
    x = h * -eTop / (eBot - eTop);
  // strains as seen from the section's own top (left) face
  const double e16 = c.mirrored ? eBot : eTop;
  const double e17 = c.mirrored ? eTop : eBot;
  const double curv = (c.mirrored ? -k : k) * 100.0;
  ULMAR_MASQUE_E(out, 4) = static_cast<float>(As);
  ULMAR_MASQUE_E(out, 6) = static_cast<float>(std::min(99.0, factor));
  ULMAR_MASQUE_E(out, 7) = static_cast<float>(N);
  ULMAR_MASQUE_E(out, 8) = static_cast<float>(MR);
  ULMAR_MASQUE_E(out, axis == 1 ? 14 : 13) = static_cast<float>(curv);
  ULMAR_MASQUE_E(out, 16) = static_cast<float>(e16);
  ULMAR_MASQUE_E(out, 17) = static_cast<float>(e17);
  ULMAR_MASQUE_E(out, 18) = static_cast<float>(eMax);
  ULMAR_MASQUE_E(out, 19) = static_cast<float>(x);
}

// stress state of the given reinforcement: the strain plane that carries N and M with the
// concrete in compression only; false when the section cannot carry them
bool StressState(const CheckSection& c, const Material& m, const std::vector<Layer>& l,
                 double N, double M, double& eTop, double& eBot)
{
  const double h = c.s.h;
  auto nOf = [&](double e0, double k) {
    double n, mo;
    Integrate(c.s, l, m, e0, k, 0.0, n, mo);
    return n;
  };
  auto equilibrium = [&](double k, double& e0) {
    double lo = -60.0 - std::fabs(k) * h, hi = 60.0;
    if (nOf(lo, k) > N || nOf(hi, k) < N)
      return false;
    for (int it = 0; it < 70; ++it) {
      const double mid = 0.5 * (lo + hi);
      if (nOf(mid, k) < N)
        lo = mid;
      else
        hi = mid;
    }
    e0 = 0.5 * (lo + hi);
    return true;
  };
  auto mOf = [&](double k, double& e0) {
    if (!equilibrium(k, e0))
      return -1.0;
    double n, mo;
    Integrate(c.s, l, m, e0, k, c.s.Centroid(), n, mo);
    return mo;
  };
  double e0 = 0.0;
  double kLo = 0.0, kHi = 60.0 / h;
  if (mOf(kLo, e0) > M + 1e-9) {
    // even the plane without curvature has more moment: only for sections that are not
    // symmetric; take it
  } else {
    if (mOf(kHi, e0) < M)
      return false;
    for (int it = 0; it < 70; ++it) {
      const double mid = 0.5 * (kLo + kHi);
      if (mOf(mid, e0) < M)
        kLo = mid;
      else
        kHi = mid;
    }
  }
  const double k = 0.5 * (kLo + kHi);
  if (!equilibrium(k, e0))
    return false;
  eTop = e0;
  eBot = e0 + k * h;
  return true;
}
}  // namespace

// The general section check. Method 1: the least symmetric reinforcement (half at each face of
// the bending direction) whose ultimate resistance carries N with My and Mz, biaxial bending
// after EN 1992-1-1 (5.39). Methods 2 and 3: the strain state of the given reinforcement.
extern "C" int CalcBEMEMASQUE(int iTrace, int, const ULMARdefMasqueIn* in, ULMARdefMasqueOut* out)
{
  if (!in || !out)
    return ULMAR_MASQUE_UNZULAESSIG;
  *out = ULMARdefMasqueOut{};
  double w[10];
  ToValues(in->w, w);
  Material m;
  m.fcd = in->fcd;
  m.eps_c2 = in->eps_c2 < 0.0f ? in->eps_c2 : -2.0;
  m.eps_cu = in->eps_cu < 0.0f ? in->eps_cu : -3.5;
  m.n = in->n > 0.0f ? in->n : 2.0;
  m.fyd = in->fyd;
  m.Es = in->eps_yd > 0.0f ? in->fyd / in->eps_yd * 1000.0 : 200000.0;
  m.eps_ud = in->eps_ud > 0.0f ? in->eps_ud : 20.0;
  const double f = in->fFaktor > 0.0f ? in->fFaktor : 1.0;
  const double N = in->N * f, My = in->My * f, Mz = in->Mz * f;
  auto fail = [&](int st) {
    out->iStatus = st;
    return st;
  };
  if (!(m.fcd > 0.0) || !(m.fyd > 0.0))
    return fail(ULMAR_MASQUE_UNZULAESSIG);
  const bool useY = std::fabs(My) >= 1e-6 || std::fabs(Mz) < 1e-6;
  const bool useZ = std::fabs(Mz) >= 1e-6;
  CheckSection cy, cz;
  if ((useY && !MakeCheck(in, w, 1, My, cy)) || (useZ && !MakeCheck(in, w, 2, Mz, cz)))
    return fail(ULMAR_MASQUE_UNZULAESSIG);
  const double A = useY ? cy.s.Area() : cz.s.Area();

  if (in->iBiegeArt >= 2) {
    const bool z = useZ && !useY;
    const CheckSection& c = z ? cz : cy;
    const double Mk = std::fabs(z ? Mz : My);
    const double AsB = c.mirrored ? in->As2 : in->As1, AsT = c.mirrored ? in->As1 : in->As2;
    const std::vector<Layer> l = Layers(c, AsB, AsT);
    double eTop, eBot;
    if (!StressState(c, m, l, N, Mk, eTop, eBot))
      return fail(ULMAR_MASQUE_NICHT_MOEGLICH);
    Fill(out, c, z ? 2 : 1, in->As1 + in->As2, 1.0, N, Mk, eTop, eBot, l);
    if (iTrace >= 10)
      std::fprintf(stderr, "Ulmar: Spannungszustand eps_o=%g eps_u=%g\n", eTop, eBot);
    return fail(ULMAR_MASQUE_OK);
  }

  // utilisation of the section with As: above 1 not carried
  auto utilisation = [&](double As) {
    double a, b;
    double uy = 0.0, uz = 0.0;
    if (useY) {
      const double MR = Resistance(cy, m, As, N, a, b);
      if (MR < 0.0)
        return 1e9;
      uy = std::fabs(My) > 1e-9 ? (MR > 1e-12 ? std::fabs(My) / MR : 1e9) : 0.0;
    }
    if (useZ) {
      const double MR = Resistance(cz, m, As, N, a, b);
      if (MR < 0.0)
        return 1e9;
      uz = MR > 1e-12 ? std::fabs(Mz) / MR : 1e9;
    }
    if (useY && useZ && uy > 0.0 && uz > 0.0) {
      const double NRd = A * m.fcd * 0.1 + As * m.fyd * 0.1;
      const double ex = BiaxialExponent(N < 0.0 ? -N / NRd : 0.0);
      return std::pow(std::pow(uy, ex) + std::pow(uz, ex), 1.0 / ex);
    }
    if (!useY && !useZ) {
      return 0.0;
    }
    return std::max(uy, uz);
  };
  const double AsMax = std::max(in->fGrenze, 0.0f) * 0.01 * A;
  double As = 0.0;
  if (utilisation(0.0) > 1.0) {
    if (utilisation(AsMax) > 1.0)
      return fail(ULMAR_MASQUE_NICHT_MOEGLICH);
    double lo = 0.0, hi = AsMax;
    for (int it = 0; it < 60 && hi - lo > 1e-5; ++it) {
      const double mid = 0.5 * (lo + hi);
      if (utilisation(mid) > 1.0)
        lo = mid;
      else
        hi = mid;
    }
    As = hi;
  }
  const double u = utilisation(As);
  // the state reported is that of the governing bending direction
  const bool z = useZ && (!useY || std::fabs(Mz) * cy.s.h > std::fabs(My) * cz.s.h);
  const CheckSection& c = z ? cz : cy;
  double eTop = 0.0, eBot = 0.0;
  const double MR = Resistance(c, m, As, N, eTop, eBot);
  Fill(out, c, z ? 2 : 1, As, u > 1e-9 ? 1.0 / u : 99.0, N, std::max(0.0, MR), eTop, eBot,
       Layers(c, As / 2.0, As / 2.0));
  if (iTrace >= 10)
    std::fprintf(stderr, "Ulmar: As=%g u=%g\n", As, u);
  return fail(ULMAR_MASQUE_OK);
}

extern "C" double CalcSTAHL_SPANNUNG(int, double eps, double fyd, double eps_yd)
{
  if (eps <= 0.0)
    return eps <= 0.0 && eps_yd > 0.0 ? std::max(-fyd, eps / eps_yd * fyd) : 0.0;
  if (eps_yd <= 0.0)
    return fyd;
  return std::min(fyd, eps / eps_yd * fyd);
}
