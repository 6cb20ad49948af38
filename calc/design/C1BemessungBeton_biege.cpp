// Bending design and the general section check of the concrete design object, with the
// minimum and maximum reinforcement of the standards and the section-check cache.
#include "C1BemessungBeton.h"

#include "C1Exception.h"
#include "debug_streams.h"

#include <ulmar.h>

#include <algorithm>
#include <cmath>

namespace
{
// truncated toward zero after scaling, as the cache compares
long long Key(double v, double scale = 1000.0)
{
  // Values that agree once cut at the third decimal share a key: 12.3451 and 12.3459 both give
  // 12345, and everything between -0.001 and 0.001 gives 0.
  return static_cast<long long>(v * scale);
}
}  // namespace

// Null means that the norm has no text here; CalcMasque then leaves the text of its result
// untouched.
const char* C1BemessungBeton::MasqueText() const
{
  if (iNorm == 1)
    return "DIN1045Masque";
  if (iNorm == 3 || iNorm == 4 || iNorm == 5)
    return "DIN1045_1Masque";
  if (iNorm == 6)
    return "EC2Masque";
  return nullptr;
}

// Two routes fill the result: with iBiegeArt 0 the section goes to the library's BiegeCalc,
// otherwise to CalcMasque, the only route that looks at bMin. Nothing resets r first, so an entry
// that the chosen route or norm does not write keeps the caller's value.
int C1BemessungBeton::CalcBiegung(const BiegeEinwirkung& e, BetonDatenA& r, int bMin)
{
  const C1Quer& q = m_Quer;
  // W(1) to W(9) are read below, so ten values are needed, index 0 included.
  if (q.GetWerteSize() < 10)
    throw CInvalidArgException();
  const bool acc = e.iLastfall == 2;
  const double fyk = m_Biege.fyk;
  const double f = (iNorm == 1 || iNorm == 4) ? m_Beton.fck : GetBeton_fcd(acc);
  double N = e.N, M = e.M;
  // With fck passed undivided for norm 4, the safety factor goes onto the actions: with gamma_c =
  // 1.5 a moment of 200 enters as 300.
  if (iNorm == 4) {
    N *= m_Beton.gamma_c;
    M *= m_Beton.gamma_c;
  }
  float w[9];
  for (int i = 0; i < 9; ++i)
    w[i] = static_cast<float>(q.W(i + 1));
  // Bending about axis 2 turns the rectangle: 30/60 is designed as 60 wide and 30 deep.
  if (q.iQuer == 1 && e.iAchse == 2)
    std::swap(w[0], w[1]);
  double d1, d2;
  Distances(q.ProfAchse == 2, d1, d2);

  if (iBiegeArt != 0) {
    MasqueEingabe m;
    // The unscaled actions are handed over, because CalcMasque applies gamma_c for norm 4 itself;
    // N and M would carry the factor twice.
    m.N = e.N;
    (e.iAchse == 2 ? m.Mz : m.My) = e.M;
    m.iLastfall = e.iLastfall;
    m.dGrenze = 9.0;
    BetonDatenB b;
    const int st = CalcMasque(m, b, bMin);
    r.As = b.As;
    // The section check yields one total, shared evenly between the two faces;
    // GetSchubInputFromBiegung splits it the same way.
    r.As1 = r.As2 = b.As / 2.0;
    if (iNorm != 4) {
      r.dWert[2] = b.dWert[4];
      r.dWert[3] = b.dWert[5];
      r.dWert[6] = b.dWert[6];
    }
    r.dWert[7] = b.Rho;
    r.iCode = st;
    const char* t = iNorm == 1   ? "DIN1045Masque"
                    : iNorm == 3 ? "DIN1045_1Masque"
                    : iNorm == 4 ? "SIABetonMasque"
                    : iNorm == 5 ? "SCBetonMasque"
                    : iNorm == 6 ? "EC2"
                                 : nullptr;
    if (t)
      r.Text = GetNormText(t, 0);
    // The sign is dropped and the entry scaled down, so -2.5 becomes 0.0025.
    if (iNorm != 1)
      r.dDehnung = std::fabs(b.dWert[e.iAchse == 2 ? 3 : 2]) * 0.001;
    return r.iCode;
  }

  ULMARdefBiegeIn in{};
  in.iNorm = iNorm;
  in.iNormVar = iNormVar;
  in.M = static_cast<float>(M);
  in.N = static_cast<float>(N);
  in.cArt = iNorm == 1 ? m_Beton.cArt : 'N';
  in.f = static_cast<float>(f);
  in.fyk = static_cast<float>(fyk);
  if (iNorm != 1) {
    in.Es = static_cast<float>(m_Biege.Es);
    in.eps_yd = static_cast<float>(m_Biege.eps_yd);
    in.eps_ud = static_cast<float>(m_Biege.eps_ud);
  }
  // Norms other than 3 and 6 get the fixed 3.5, whatever the material holds.
  in.eps_cu = (iNorm == 3 || iNorm == 6) ? static_cast<float>(m_Beton.eps_cu) : 3.5f;
  in.iForm = q.iQuer;
  std::copy(w, w + 9, in.w);
  in.i88 = iNorm == 1 ? m_BiegeAllg.i2 : 0;
  in.i92 = m_BiegeAllg.i3;
  in.d1 = static_cast<float>(d1);
  in.d2 = static_cast<float>(d2);
  ULMARdefBiegeOut out{};
  ::BiegeCalc(&in, &out);
  double p1 = out.As1, p2 = out.As2;
  // Columns under norm 4 get at least 0.6 % of the area, half on each face, regardless of bMin.
  // For A = 1800 that is 10.8 cm²: a need of 7 + 2 is replaced by 5.4 + 5.4.
  if (iNorm == 4 && (q.iStuetzenTyp == 1 || q.iStuetzenTyp == 2) && 0.006 * q.A > p1 + p2)
    p1 = p2 = 0.003 * q.A;
  // The numbering of the outputs starts at 2, so output(2) is out[0] and output(9) is out[7].
  auto output = [&](int k) { return static_cast<double>(out.out[k - 2]); };
  r.dWert0 = output(9);
  r.As1 = p1;
  r.As2 = p2;
  r.As = p1 + p2;
  if (iNorm == 1) {
    r.dWert[1] = output(2);
    r.dWert[4] = output(5);
  } else {
    r.dWert[2] = output(2);
    r.dWert[3] = output(3);
    r.dWert[5] = output(4);
    r.dWert[6] = output(5);
    // This is the lever arm that GetSchubInputFromBiegung hands on to the shear design.
    r.dWert[8] = output(7);
  }
  r.dWert[7] = output(6);
  if (iNorm == 3)
    r.dWert[9] = output(8);
  r.iCode = out.iCode;
  if (iNorm == 4)
    r.iSIA = 0;
  const char* t = iNorm == 1 ? "DIN1045Biege"
                  : (iNorm == 3 || iNorm == 4 || iNorm == 5) ? "DIN1045_1Biege"
                  : iNorm == 6 ? "EC2_Biege"
                               : nullptr;
  if (t)
    r.Text = GetNormText(t, 0);
  return r.iCode;
}

// Input and result live in m_BiegeEinw and m_BiegeErg, so each call overwrites the previous one
// and the last result stays readable there. The minimum flag is set, and a null pointer skips its
// value.
int C1BemessungBeton::CalcBiegungIntern(double N, double M, int iLastfall, int iAchse,
                                        double* pAs1, double* pAs2, double* pWert7,
                                        double* pWert8)
{
  m_BiegeEinw.N = N;
  m_BiegeEinw.M = M;
  m_BiegeEinw.iLastfall = iLastfall;
  m_BiegeEinw.iAchse = iAchse;
  const int rc = CalcBiegung(m_BiegeEinw, m_BiegeErg, 1);
  if (pAs1)
    *pAs1 = m_BiegeErg.As1;
  if (pAs2)
    *pAs2 = m_BiegeErg.As2;
  if (pWert7)
    *pWert7 = m_BiegeErg.dWert[7];
  if (pWert8)
    *pWert8 = m_BiegeErg.dWert[8];
  return rc;
}

// The library's answer depends on the key alone and is cached; the reinforcement bounds of the
// norm are applied afterwards to a copy. A change to a value that reaches the library therefore
// has to be matched in the key, while a change to the bounds does not.
int C1BemessungBeton::CalcMasque(const MasqueEingabe& e, BetonDatenB& r, int bMin)
{
  const C1Quer& q = m_Quer;
  if (q.GetWerteSize() < 10)
    throw CInvalidArgException();
  // 1: strengths of the situation
  const bool acc = e.iLastfall == 2;
  // Norms 1 and 4 treat situations 2 to 5 as accidental, the others only situation 2.
  const bool acc25 = e.iLastfall >= 2 && e.iLastfall <= 5;
  double fcd, fyd;
  double N = e.N, My = e.My, Mz = e.Mz;
  if (iNorm == 1 || iNorm == 4) {
    fcd = acc25 ? m_Beton.fck / m_Beton.gamma_ca
                : m_Beton.fck / m_Beton.gamma_c * (iNorm == 1 ? 1.0 : 0.85);
    fyd = m_Biege.fyk / (acc25 ? m_Biege.gamma_sa : m_Biege.gamma_s);
  } else {
    fcd = GetBeton_fcd(acc);
    fyd = m_Biege.fyk / (acc ? m_Biege.gamma_sa : m_Biege.gamma_s);
  }
  // Norm 4 works with characteristic strengths and factored actions; key and library both see
  // these replaced values.
  if (iNorm == 4) {
    fcd = m_Beton.fck;
    fyd = m_Biege.fyk;
    N *= m_Beton.gamma_c;
    My *= m_Beton.gamma_c;
    Mz *= m_Beton.gamma_c;
  }
  // 2: strain at peak stress
  double ec2 = m_Beton.eps_c2;
  // The order decides for norm 4: fck = 70 is caught by the second test and gives -2.0, fck = 30
  // falls through to -2.2. Norm 3 up to 60 keeps the value of the material.
  if (iNorm == 1)
    ec2 = -2.0;
  else if ((iNorm == 3 || iNorm == 4) && m_Beton.fck > 60.0)
    ec2 = -2.0;
  else if (iNorm == 4)
    ec2 = -2.2;

  // 3: the cache; every value that reaches the library is part of the key, so that two
  // sections that differ only in a value the library reads never share a result
  std::vector<long long> key = {iBiegeArt, Key(N), Key(My), Key(Mz), q.iQuer};
  for (int i = 1; i <= 9; ++i)
    key.push_back(Key(q.W(i)));
  // The sum here and dZusatz1 further down tell distributions apart: 5 + 5 and 6 + 4 share the sum
  // 10 but differ in the first part.
  key.push_back(iBiegeArt > 1 ? Key(e.dZusatz1 + e.dZusatz2) : 0);
  key.push_back(Key(fcd));
  key.push_back(Key(fyd));
  for (double v : {q.d1, q.d2, q.d1T, q.d2T, e.dGrenze, e.dErsatz1, e.dErsatz2, ec2})
    key.push_back(Key(v));
  for (long long v : {(long long)iNorm, (long long)iNormVar, (long long)q.iStuetzenTyp,
                      (long long)q.bDruckglied, Key(e.dZusatz1)})
    key.push_back(v);

  MasqueCache res;
  auto hit = m_MasqueCache.find(key);
  if (hit != m_MasqueCache.end()) {
    res = hit->second;
  } else if (std::fabs(N) + std::fabs(My) + std::fabs(Mz) <= 0.0001) {
    // 4: no action, no library
    res.dWert[1] = 99.0;
    // The counter of library calls is not raised here. The bounds of step 5 still apply, so a
    // section without action can end up with minimum reinforcement.
    m_MasqueCache[key] = res;
  } else {
    ULMARdefMasqueIn in{};
    in.iNorm = iNorm;
    in.iNormVar = iNorm == 6 ? iNormVar : 0;
    in.iBiegeArt = iBiegeArt;
    in.fFaktor = iBiegeArt != 1 ? 0.0f : iNorm == 1 ? 1.001f : iNorm == 4 ? 1.0f : 1.0001f;
    in.fcd = static_cast<float>(fcd);
    in.eps_c2 = static_cast<float>(ec2);
    in.eps_cu = static_cast<float>(m_Beton.eps_cu);
    // For norm 3 this slot and fStahl6 come from the call instead of the material, so dErsatz1 and
    // dErsatz2 belong in the key.
    in.fBeton6 = iNorm == 3 ? static_cast<float>(e.dErsatz1)
                 : iNorm == 6 ? static_cast<float>(m_Beton.dWert6)
                              : 0.0f;
    in.n = iNorm == 6 ? static_cast<float>(m_Beton.n) : 2.0f;
    in.fyd = static_cast<float>(fyd);
    in.eps_yd_neg = static_cast<float>(-m_Biege.eps_yd);
    in.eps_ud = static_cast<float>(m_Biege.eps_ud);
    in.eps_yd = static_cast<float>(m_Biege.eps_yd);
    in.fStahl6 = iNorm == 3 ? static_cast<float>(e.dErsatz2) : static_cast<float>(m_Biege.dWert6);
    in.fStahl7 = static_cast<float>(m_Biege.dWert10);
    // Sets slots 5, 11, 17 and 23, the last of each group of six; the others stay zero from the
    // initialisation.
    for (int g = 0; g < 4; ++g)
      in.weitere[g * 6 + 5] = 1.0f;
    in.N = static_cast<float>(N);
    in.My = static_cast<float>(My);
    in.Mz = static_cast<float>(Mz);
    in.iForm = q.iQuer;
    in.iStuetzenTyp = q.iStuetzenTyp;
    in.iQuerBeton1 = q.iQuerBeton1;
    in.iQuerBeton2 = q.iQuerBeton2;
    in.dQuerBeton1 = static_cast<float>(q.dQuerBeton1);
    in.dQuerBeton2 = static_cast<float>(q.dQuerBeton2);
    for (int i = 0; i < 9; ++i)
      in.w[i] = static_cast<float>(q.W(i + 1));
    in.d2 = static_cast<float>(q.d2);
    in.d1 = static_cast<float>(q.d1);
    in.d1T = static_cast<float>(q.d1T);
    in.d2T = static_cast<float>(q.d2T);
    // Methods 2 and 3 check a given reinforcement; RissCalcLast switches to method 2 to get the
    // stress state of its bars.
    if (iBiegeArt == 2 || iBiegeArt == 3) {
      in.As1 = static_cast<float>(e.dZusatz1);
      in.As2 = static_cast<float>(e.dZusatz2);
    }
    in.fStart = iNorm == 1 ? 0.5f : (iNorm == 3 || iNorm == 5 || iNorm == 6) ? 0.01f : 0.1f;
    in.fGrenze = (iNorm == 4 || iNorm == 5) ? 20.0f : static_cast<float>(e.dGrenze);
    in.i268 = (iNorm == 3 || iNorm == 5 || iNorm == 6) ? 1 : 0;
    const double limit = iNorm == 1 ? 1.5 : (iNorm == 4 || iNorm == 5) ? 20.0 : e.dGrenze;
    const int trace = IsDebugUser() ? 10 : 0;
    const int sia = (iNorm == 4 || iNorm == 5) ? 1 : 0;
    ULMARdefMasqueOut out{};
    // Only the design method 1 retries, and only on status 4, each time with a start value raised
    // by 0.1. For norm 6 with dGrenze = 9 the start runs from 0.01 to about 8.91, some 90 calls at
    // worst; after that the last answer stands, status 4 included.
    for (;;) {
      // A fresh block for each attempt keeps values of a failed one out of the result.
      out = ULMARdefMasqueOut{};
      out.iGesetzt = 1;
      ::CalcBEMEMASQUE(trace, sia, &in, &out);
      // Counts library calls, not requests: each retry adds one, a cache hit none.
      ++m_nMasqueBerechnet;
      if (iBiegeArt != 1 || out.iStatus != 4 || in.fStart + 0.1f >= limit)
        break;
      in.fStart += 0.1f;
    }
    res.iStatus = out.iStatus;
    res.As = ULMAR_MASQUE_E(&out, 4);
    // Position k names the library entry that becomes dWert[k]; position 0 is a filler. Callers
    // rely on this order: CalcSchub reads 4, 6 and 7, and RissCalcLast takes the steel strain from
    // 6.
    const int entry[8] = {0, 6, 14, 13, 16, 17, 18, 19};
    for (int k = 1; k <= 7; ++k)
      res.dWert[k] = ULMAR_MASQUE_E(&out, entry[k]);
    // Stored before the bounds are applied, so that one entry serves calls with and without bMin.
    m_MasqueCache[key] = res;
  }

  // 5: minimum and maximum reinforcement of the section-check design
  double As = res.As;
  int st = res.iStatus;
  if (iBiegeArt == 1) {
    const double A = q.A, aN = std::fabs(N);
    // the least width of the shape: for a rectangle GetBmin answers the depth
    double b = std::min(q.GetB(), q.GetBmin()), h = q.GetH();
    const double fyk = m_Biege.fyk;
    const bool druck = q.bDruckglied != 0;
    // Bending members, and under norm 1 also compression members with iStuetzenTyp 0, follow the
    // beam rule.
    if (!druck || (iNorm == 1 && q.iStuetzenTyp == 0)) {
      if (iNorm == 1 || iNorm == 4 || iNorm == 5)
        b = h = 0.0;
      // For norm 3, a 30/60 section and fyk = 500 this gives m1 = 0.036, m2 = 2.7 and mx = 72 cm².
      // Norms 1, 4 and 5 have b and h zeroed above, so only the maximum acts.
      double mx = 0.04 * A, m1 = 0.6 * b / fyk, m2 = 0.0015 * b * h;
      if (iNorm == 6) {
        m1 = 0.26 * b * h * m_Beton.fctm / fyk;
        m2 = 0.0013 * b * h;
        mx = 0.08 * A;
      }
      if (!bMin && iNorm != 1 && iNorm != 4)
        m1 = m2 = 0.0;
      As = std::max({As, m1, m2});
      // The maximum is tested on the raised value, and only a clean status is replaced, so a
      // library error stays visible.
      if (st == 0 && As > mx)
        st = (iNorm == 4 || iNorm == 5) ? 51 : 3;
    } else if (iNorm == 1) {
      // The factor 0.1 turns N/mm² into kN/cm²: 1000 kN with fyd = 434.78 needs 150 / 43.478 =
      // 3.45 cm². On 1800 cm² the 5.4 of m2 governs.
      const double m1 = 0.15 * aN / (fyd * 0.1), m2 = 0.003 * A, mx = 0.08 * A;
      As = std::max({As, m1, m2});
      if (st == 0 && As > 0.99 * mx)
        st = 3;
    } else if (iNorm == 3) {
      double mn = 0.15 * aN / (fyd * 0.1), mx = 0.09 * A;
      // W(3) = 1 marks a wall. With A = 1800 and fcd = 17 the step lies at 918 kN: 900 kN asks for
      // 2.7 cm², 1000 kN for 5.4.
      if (q.iQuer == 1 && q.W(3) == 1.0) {
        mn = aN > 0.3 * 0.1 * A * fcd ? 0.003 * A : 0.0015 * A;
        mx = 0.04 * A;
      }
      if (!bMin)
        mn = 0.0;
      // Has to come before the maximum below, after which As can no longer be less than mn.
      if (st == 0 && As < mn)
        st = 52;
      As = std::max(As, mn);
      if (st == 0 && As > 0.99 * mx)
        st = 3;
    } else if (iNorm == 4 || iNorm == 5) {
      double mn = 0.006 * A;
      if (iNorm == 5 && q.iQuer == 1 && q.W(3) == 1.0)
        mn = 0.006 * aN * 0.1 * fcd;
      if (iNorm == 5 && !bMin)
        mn = 0.0;
      As = std::max(As, mn);
      // Unlike the other branches, this also replaces a status set by the library.
      if (As > 0.08 * A)
        st = 51;
    } else if (iNorm == 6) {
      double m1 = 0.1 * aN / (fyd * 0.1), m2 = 0.002 * A, mx = 0.08 * A;
      // Variant 1 raises both the share of the normal force and the maximum: 3000 kN with fyd =
      // 434.78 asks for 10.35 cm², and 1800 cm² may hold 162.
      if (iNormVar == 1) {
        m1 = 0.15 * aN / (fyd * 0.1);
        mx = 0.09 * A;
      }
      if (!bMin)
        m1 = m2 = 0.0;
      As = std::max({As, m1, m2});
      if (st == 0 && As > 0.99 * mx)
        st = 3;
    } else if (st == 0 && As > 0.0) {
      st = 3;
    }
  }

  // 6: the result
  r.As = As;
  // In percent of the section: 9 cm² on 1800 cm² is 0.5. A section without area reports 0 instead
  // of dividing by zero.
  r.Rho = q.A > 0.0 ? As * 100.0 / q.A : 0.0;
  std::copy(res.dWert, res.dWert + 8, r.dWert);
  r.iStatus = st;
  if (const char* t = MasqueText())
    r.Text = GetNormText(t, 0);
  return st;
}

// The routine has no design of its own: it would answer every rectangle with no reinforcement
// at all. It refuses with its code 50 and leaves the reinforcement of the result as it was.
int C1BemessungBeton::LohseCalc(const BiegeEinwirkung&, BetonDatenA& r)
{
  // Throws for norm 1 before r is touched, so code 50 is seen under the other norms only.
  RefuseDIN1045("C1BemessungBeton::LohseCalc");
  r.iCode = 50;
  if (iNorm == 3)
    r.Text = GetNormText("DIN1045_1Biege", 0);
  else if (iNorm == 6)
    r.Text = GetNormText("EC2Biege", 0);
  return 50;
}
