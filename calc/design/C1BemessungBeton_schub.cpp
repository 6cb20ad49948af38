// Shear design of the concrete design object: partial factors of the standard, the equivalent
// rectangle of circular and hexagonal sections and the minimum links of columns.
#include "C1BemessungBeton.h"

#include "C1Exception.h"

#include <ulmar.h>

#include <algorithm>
#include <cmath>

namespace
{
// the link area of the column rules, cm² per m over a spacing in cm
constexpr double kBuegel = 56.52000000000002;
}  // namespace

// Only methods 0 and 1 design reinforcement that can be handed on; under any other method e keeps
// the values that the caller has set.
void C1BemessungBeton::GetSchubInputFromBiegung(const BetonDatenA& a, const BetonDatenB& b,
                                                SchubEingabe& e) const
{
  RefuseDIN1045("C1BemessungBeton::GetSchubInputFromBiegung");
  if (iBiegeArt == 0) {
    e.Asl1 = a.As1;
    e.Asl2 = a.As2;
    e.dBiege = a.dWert[8];
  } else if (iBiegeArt == 1) {
    e.Asl1 = e.Asl2 = b.As / 2.0;
    // Zero stands for an unknown lever arm; the library then works with 0.9 d, 49.5 cm for d = 55.
    e.dBiege = 0.0;
  }
}

// e is input and output: the wall flag and the compression mark are written back into it and stay
// set if the caller uses it again for another section.
int C1BemessungBeton::CalcSchub(SchubEingabe& e, BetonDatenC& r, const MasqueEingabe* pMasque)
{
  const char* place = "C1BemessungBeton::CalcSchub";
  // 1
  if (iNorm != 1 && iNorm != 3 && iNorm != 4 && iNorm != 5 && iNorm != 6)
    Refuse("Funktion für gewählte Norm nicht zugelassen", place);
  const C1Quer& q = m_Quer;
  if (q.GetWerteSize() < 10)
    throw CInvalidArgException();
  // 2
  double d1 = e.iAchse == 2 ? q.d1T : q.d1;
  double d2 = e.iAchse == 2 ? q.d2T : q.d2;
  if (q.iQuer == 1 && (iNorm == 3 || iNorm == 6) && q.W(3) == 1.0)
    e.iWand = 1;
  if (q.bDruckglied)
    e.dDruck = 0.0001;
  // 3
  double fck = m_Beton.fck, gc = 0.0, gs = 0.0;
  // The factors of norm 4 go onto a copy, otherwise a second call with the same e would scale the
  // actions twice.
  double ein[8];
  std::copy(e.dEinw, e.dEinw + 8, ein);
  if (iNorm == 4) {
    // High strengths are reduced: fck = 60 gives the factor 0.794 and 47.6 N/mm².
    fck = eta_fc(fck) * fck;
    const bool pers = e.iLastfall == 1 || e.iLastfall == 6;
    const bool accs = e.iLastfall >= 2 && e.iLastfall <= 5;
    // Situations outside 1 to 6 get the factor 0, which wipes out the scaled actions.
    const double g = pers ? m_Beton.gamma_c : accs ? m_Beton.gamma_ca : 0.0;
    for (int k : {1, 2, 6, 7})
      ein[k] *= g;
    // The safety already sits on the actions, so the library must not divide the strengths again.
    gc = gs = 1.0;
  } else if (iNorm != 1) {
    const bool acc = e.iLastfall == 2;
    gc = acc ? m_Beton.gamma_ca : m_Beton.gamma_c;
    gs = acc ? m_Schub.gamma_sa : m_Schub.gamma_s;
  }
  // 4: equivalent rectangle of a circle or hexagon
  float w[9];
  for (int i = 0; i < 9; ++i)
    w[i] = static_cast<float>(q.W(i + 1));
  int form = q.iQuer;
  double width = q.GetB(), depth = q.GetH();
  if (iNorm != 1 && (form == 7 || form == 6)) {
    const double D = form == 7 ? q.W(1) : q.W(1) * 1.73;
    const double rr = D / 2.0;
    // Half the depth of the equivalent rectangle, at first the distance from the centre to the
    // steel.
    double z = rr - d1;
    MasqueEingabe m;
    if (pMasque) {
      m = *pMasque;
    } else {
      // Taken from e and not from the scaled copy, since CalcMasque multiplies by gamma_c for norm
      // 4 itself.
      m.N = e.dEinw[6];
      m.My = e.dEinw[7];
      m.iLastfall = e.iLastfall;
      m.dGrenze = 9.0;
    }
    BetonDatenB b;
    CalcMasque(m, b, 1);
    double x = 0.0;
    // Only strains of opposite sign move the edge. With rr = 20 and d1 = 5, dWert[7] = 32 gives x
    // = 17, which beats the 15 of the steel; 22 gives 7 and changes nothing.
    if (b.dWert[4] * b.dWert[6] < 0.0)
      x = rr - ((2.0 * rr - d1) - b.dWert[7]);
    x = std::max(0.0, x);
    z = std::max(z, x);
    // The width is the chord of the circle at height z: for D = 40 and z = 15 the rectangle is
    // 26.46 wide and 30 deep. The clamp keeps asin defined when z exceeds the radius.
    const double al = std::asin(std::max(-1.0, std::min(1.0, z / rr)));
    width = std::cos(al) * 2.0 * rr;
    depth = 2.0 * z;
    // Written as a negated comparison so that a NaN is refused as well. The result is reset first,
    // so no values of an earlier design remain beside code 99.
    if (!(std::min(width, depth) >= 1.0)) {
      r.Reset();
      r.iCode = 99;
      r.Text = Translate("unzulässiger Ersatzquerschnitt");
      return 99;
    }
    form = 1;
    std::fill(w, w + 9, 0.0f);
    w[0] = static_cast<float>(width);
    w[1] = static_cast<float>(depth);
    // The edge distance has already been taken off in z.
    d1 = d2 = 0.0;
  }
  // 5
  if (form == 1 && e.iAchse == 2)
    std::swap(w[0], w[1]);
  // 6: the library's block
  ULMARdefSchubIn in{};
  in.iNorm = iNorm;
  in.iNormVar = iNorm == 1 ? 1 : iNormVar;
  in.V = static_cast<float>(ein[1]);
  in.V3 = static_cast<float>(ein[3]);
  in.VAufl = static_cast<float>(ein[2]);
  if (iNorm != 1)
    in.V5 = static_cast<float>(ein[5]);
  in.N = static_cast<float>(ein[6]);
  in.M = static_cast<float>(ein[7]);
  if (iNorm != 1 && iNorm != 4)
    in.T = static_cast<float>(ein[4]);
  in.z = static_cast<float>(e.dBiege);
  in.cArt = m_Beton.cArt;
  if (iNorm != 1) {
    in.fBeton3 = static_cast<float>(m_Beton.dWert3);
    in.fDruck = static_cast<float>(q.bDruckglied ? 0.0001 : e.dDruck);
    in.gamma_c = static_cast<float>(gc);
    in.gamma_s = static_cast<float>(gs);
    in.Asl1 = static_cast<float>(e.Asl1);
    in.Asl2 = static_cast<float>(e.Asl2);
    for (int k = 0; k < 4; ++k)
      in.weitere[k] = static_cast<float>(e.dWeitere[k]);
    in.i216 = m_SchubAllg.i2;
    in.alpha = static_cast<float>(m_SchubAllg.dWinkel);
  } else {
    const double c[5] = {m_Beton.dWert14, m_Beton.dWert15, m_Beton.dWert16, m_Beton.dWert17,
                         m_Beton.dWert18};
    for (int k = 0; k < 5; ++k)
      in.din[k] = static_cast<float>(c[k]);
  }
  in.fck = static_cast<float>(fck);
  in.fywk = static_cast<float>(m_Schub.fyk);
  in.i92 = iNorm == 1 ? m_SchubAllg.i6 : m_SchubAllg.i1;
  in.i96 = iNorm == 1 ? m_SchubAllg.i5 : 0;
  in.iWand = e.iWand;
  in.iForm = form;
  std::copy(w, w + 9, in.w);
  in.d1 = static_cast<float>(d1);
  in.d2 = static_cast<float>(d2);
  if (iNorm == 6) {
    in.i220 = m_SchubAllg.i3;
    in.fBeton13 = static_cast<float>(m_Beton.dWert13);
  }
  in.fLetzt = iNorm == 4 ? 0.0f : static_cast<float>(e.dLetzt);
  ULMARdefSchubOut out{};
  ::SchubCalc(&in, &out);
  // Entries are numbered from 1, so E(4) is e[3].
  auto E = [&](int k) { return static_cast<double>(out.e[k - 1]); };

  // 7: result code
  int code = 0;
  const int lib = out.iStatus;
  if (iNorm == 1) {
    // Library values 4 to 7 become codes 11 to 14; anything else counts as 0.
    code = (out.iFrei >= 4 && out.iFrei <= 7) ? out.iFrei + 7 : 0;
  } else if (lib == 0) {
    code = 1;
  } else if (lib == 2 || lib == 4 || lib == 5 || lib == 6) {
    code = lib;
  } else {
    code = out.iCode2;
  }

  r.Reset();
  double asw = iNorm == 1 ? E(20) : E(4);
  // 8, 9: links of columns
  if (iNorm == 1 && q.iStuetzenTyp >= 1) {
    // The spacing is the least of twelve bar diameters, the smaller side and 30 cm. Bars of 20 mm
    // in a 30/60 column give 24 cm and at least 56.52 / 24 = 2.355 cm²/m.
    const double s = std::min({12.0 * 0.1 * m_BiegeAllg.dStab, std::min(width, depth), 30.0});
    r.dWert[7] = 6.0;
    asw = std::max(asw, kBuegel / s);
    r.dWert[8] = s;
  }
  bool column = false;
  double s9 = 0.0;
  if (iNorm != 1 && q.iStuetzenTyp >= 1 && ((q.bDruckglied && !e.iWand) || iNorm == 4)) {
    column = true;
    // A column drops these codes, but the library's own status remains in r.iStatus.
    if (code == 2 || code == 4 || code == 5 || code == 6)
      code = 0;
    const double W = (iNorm == 3 || iNorm == 4 || iNorm == 5 || (iNorm == 6 && iNormVar == 1))
                         ? 30.0
                         : 40.0;
    // No bar diameter enters here. A 40/60 column under norm 6 gets 40 cm and 1.413 cm²/m, with
    // variant 1 it gets 30 cm and 1.884.
    s9 = std::min(std::min(width, depth), W);
    asw = iNorm == 3 ? std::max({0.0, asw, kBuegel / s9}) : std::max(asw, kBuegel / s9);
  }
  // 10
  if (iNorm != 1) {
    r.dWert[1] = E(1);
    r.dWert[2] = E(2);
    r.dWert[3] = E(3);
    r.dWert[4] = asw;
    // For columns the minimum is already contained in asw, so the separate entry is cleared.
    r.dWert[5] = column ? 0.0 : E(5);
    if (iNorm != 4)
      r.dWert[6] = E(15);
    r.dWert[7] = 0.0;
    r.dWert[8] = column ? s9 : E(10);
    r.dWert[9] = E(11);
    r.dWert[10] = E(12);
    r.dWert[13] = E(13);
    if (iNorm != 4)
      r.dWert[14] = E(14);
    r.dWert[15] = iNorm == 6 ? E(16) : iNorm == 4 ? 0.0 : e.dLetzt;
    if (iNorm != 4 && iNorm != 5)
      r.dWert[16] = E(23);
  } else {
    // Norm 1 reports only the links here, plus entries 7 and 8 for columns; the rest stays as
    // Reset left it.
    r.dWert[4] = asw;
  }
  r.iStatus = lib;
  r.iCode = code;
  r.iDrei = out.iDrei;
  r.Text = GetNormText(iNorm == 1 ? "DIN1045Schub" : iNorm == 6 ? "EC2Schub" : "DIN1045_1Schub", 0);
  return code;
}
