// C1Dach: the load cases of the roof: dead and imposed loads, snow with drifts and eaves snow,
// wind zones and under-wind, man loads and the additional loads; each applied piece goes to
// the analysis and to the roof's load list.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "C1LastTool.h"
#include "numeric_helpers.h"
#include "wind_actions.h"

#include <algorithm>
#include <cmath>

namespace
{
// Matching ignores case, so callers upper-case the code right after this test; the exact
// comparisons with "SLZ", "SGX", "FLS" and "FGS" further down rely on that.
bool IsCode(const CString& c, std::initializer_list<const char*> codes)
{
  for (const char* k : codes)
    if (c.CompareNoCase(k) == 0)
      return true;
  return false;
}
}  // namespace

// Pitch in degrees. On an ordinary roof it is the member's own angle and iFlaeche plays no part.
// On a hip or valley rafter it is the angle of the chosen face, rise over that face's run: a rise
// of 3.0 on a run of 3.0 gives 45. Missing input, a member number out of range or a face other
// than 1 and 2 gives 0.
double C1Dach::GetNeigung(int k, int iFlaeche) const
{
  if (!m_pInput || k < 1 || k > m_nBauteile)
    return 0.0;
  if (!IsGratOderKehlsparren())
    return Bauteil(k).alpha;
  const C1DachInput& in = *m_pInput;
  if (iFlaeche != 1 && iFlaeche != 2)
    return 0.0;
  // a face without horizontal run has no pitch to give
  const double run = iFlaeche == 1 ? in.m_dGeo[0] : in.m_dGeo[1];
  if (std::fabs(run) <= 0.0)
    return 0.0;
  return Rad2Grad(std::atan(in.m_dGeo[4] / run));
}

// Applies a line load to member k, cut into pieces by load width, and records each piece in
// m_Lasten. Positions run along the member. A length below -1999 means "to the end of the member",
// one between -1999 and -999 "to the end of the bar that iFeld selects". An unknown code throws
// even for an absent member; an absent member, a negligible value or an empty range returns false.
// True says the load was accepted, not how many pieces it produced.
bool C1Dach::BuildLinienLast(int iEinw, int iFlaeche, int iModus, int k, int iFeld,
                             const char* code, double xa, double l, double qa, double qe,
                             const char* text)
{
  CString c(code ? code : "");
  if (!IsCode(c, {"SGZ", "SPZ", "SLZ", "SGX", "SLX"}))
    throw C1Exception("C1Dach::BuildLinienLast; Parameter Richtg", "C1Dach::BuildLinienLast");
  c.MakeUpper();
  if (k < 1 || k > m_nBauteile || !IsBauteilVorhanden(k))
    return false;
  if (std::max(std::fabs(qa), std::fabs(qe)) < 0.001 || l == 0.0)
    return false;
  C1DrovikX& d = *m_pDrovik;
  const BauteilDef& b = Bauteil(k);
  const auto& A = b.Auflager;
  // the support list holds the free end of a lower overhang only when the static system kept it
  // (above 0.01); a shorter one must not shift the span numbers
  const bool kragU = b.lku > 0.01;
  // Span n starts at support entry n when entry 0 is the free end of a lower overhang, otherwise
  // at entry n - 1. The last entry starts no span, hence the limit of size - 1. The start lies
  // 0.01 past the support and replaces the caller's xa.
  if (iFeld >= 1) {
    const int i = kragU ? iFeld : iFeld - 1;
    if (i < 0 || i >= A.GetSize() - 1)
      return false;
    xa = A[i].d1 + 0.01;
  }
  if (l < -1999.0) {
    l = d.GetTL(k) - xa;
  } else if (l < -999.0) {
    // With iFeld 0 and a lower overhang the index is 0, so the load covers the overhang's own bar.
    // Without an overhang it would be -1, and the load is refused before the bar is read.
    const int i = kragU ? iFeld : iFeld - 1;
    const int m = m_iErsteNummer[k - 1] + i;
    if (i < 0 || m >= DROVIKX_MAXSTAB || !d.Stabzug[k].bStab[m])
      return false;
    l = d.Stabzug[k].xe[m] - xa;
  }
  // The length is tested again because the two special lengths are resolved only now; the
  // interpolation below divides by l.
  if (l == 0.0)
    return false;

  LastBreiten pieces;
  CalcE(k, iFeld, xa, xa + l, iFlaeche, &pieces);
  SEinwirkung einw;
  d.m_Komb.GetEinwirkung(iEinw, einw);
  for (int p = 0; p < pieces.GetSize(); ++p) {
    const LastBreiteStueck& s = pieces[p];
    const double len = s.xe - s.xa;
    if (len < 0.001)
      continue;
    // Mode 1 multiplies the value by the load width at each end of the piece; mode 2 takes it as a
    // load per metre of member, and the pieces then only divide the range.
    const double fa = iModus == 2 ? 1.0 : s.ea, fe = iModus == 2 ? 1.0 : s.ee;
    // a trapezoid keeps its slope across the pieces of the load width
    const double va = qa + (qe - qa) * (s.xa - xa) / l;
    // For qa = 1.0, qe = 3.0 over l = 4.0 from xa = 0, a piece from 1.0 to 3.0 gets 1.5 and 2.5; a
    // load width of 0.8 at both ends turns these into 1.2 and 2.0.
    const double ve = qa + (qe - qa) * (s.xe - xa) / l;
    const double a = fa * va, e = fe * ve;
    // On the right rafter the analysis and the load list want opposite signs for two codes. "SLZ"
    // is negated for the analysis only, "SGX" for the list only: an "SGX" load of 1.0 reaches the
    // analysis as 1.0 and the list as -1.0. Changing one sign without the other makes the drawn
    // arrow contradict the calculated reactions.
    const bool rechts = k == 2;
    const double sgnFrame = rechts && c == "SLZ" ? -1.0 : 1.0;
    d.SetLastStrecke(iEinw, k, s.xa, len, sgnFrame * a, sgnFrame * e, c);
    const double sgnList = rechts && c == "SGX" ? -1.0 : 1.0;
    LastDef r;
    r.iBauteil = k;
    r.iEinw = iEinw;
    r.iArt = 1;
    r.xa = s.xa;
    r.l = len;
    r.qa = sgnList * a;
    r.qe = sgnList * e;
    r.sCode = c;
    r.sText = text ? text : "";
    r.sEinw = einw.desc;
    m_Lasten.Add(r);
  }
  return true;
}

// Applies a concentrated load with up to three components and records it once in m_Lasten. Unlike
// BuildLinienLast, a member number out of range throws here instead of returning false, and it is
// tested before the code.
bool C1Dach::BuildEinzelLast(int iEinw, int iFlaeche, int iModus, int k, int iFeld,
                             const char* code, double x, double P1, double P2, double P3,
                             const char* text)
{
  if (k < 1 || k > m_nBauteile)
    throw C1Exception("C1Dach::BuildEinzellast; Parameter iBauteil ungültig",
                      "C1Dach::BuildEinzelLast");
  CString c(code ? code : "");
  if (!IsCode(c, {"FLS", "FGS"}))
    throw C1Exception("C1Dach::BuildEinzelLast; Parameter Richtg", "C1Dach::BuildEinzelLast");
  c.MakeUpper();
  if (!IsBauteilVorhanden(k))
    return false;
  // The limit applies to the largest component before the load width is multiplied in. Callers
  // rely on it to drop a load they have set to 0, such as eaves snow behind a snow guard.
  if (std::fabs(AbsMaxOf(3, P1, P2, P3)) < 0.001)
    return false;
  const auto& A = Bauteil(k).Auflager;
  if (iFeld >= 1) {
    if (iFeld >= A.GetSize())
      return false;
    x = A[iFeld].d1 + 0.01;
  }
  const double f = iModus == 2 ? 1.0 : CalcE(k, iFeld, x, 0.0, iFlaeche, nullptr);
  // The same sign rule as for line loads: the third component of "FLS" is negated for the
  // analysis, the first component of "FGS" for the list, both on the right rafter only.
  const bool rechts = k == 2;
  const double p1 = f * P1, p2 = f * P2, p3 = f * P3;
  m_pDrovik->SetLastEinzel(iEinw, k, x, p1, p2, rechts && c == "FLS" ? -p3 : p3, c);
  SEinwirkung einw;
  m_pDrovik->m_Komb.GetEinwirkung(iEinw, einw);
  LastDef r;
  r.iBauteil = k;
  r.iEinw = iEinw;
  r.iArt = 2;
  r.xa = x;
  r.P1 = rechts && c == "FGS" ? -p1 : p1;
  r.P2 = p2;
  r.P3 = p3;
  r.sCode = c;
  r.sText = text ? text : "";
  r.sEinw = einw.desc;
  m_Lasten.Add(r);
  return true;
}

// Applies the additional loads of the input that belong to member k and whose category equals the
// group of action iEinw. The result is true once a matching load exceeds 0.01, and the callers use
// it to decide whether the action is combined.
bool C1Dach::BuildZusatzLast(int iEinw, int iFlaeche, int k, const char* text)
{
  C1DachInput& in = *m_pInput;
  bool any = false;
  // Indexed by richtg, so the order of the codes is part of the input format; values outside 0 to
  // 3 are skipped before the table is read.
  static const char* dist[4] = {"SPZ", "SGX", "SLZ", "SLX"};
  for (int i = 0; i < in.m_ZusLasten.GetSize(); ++i) {
    const C1DachInput::ZusLastDef& z = in.m_ZusLasten[i];
    int cat = z.einwArt;
    // A load of category 2 is entered once in the input but also has to appear in the additional
    // snow actions 18 to 20, where it is matched as category 6.
    if (cat == 2 && iEinw >= 18 && iEinw <= 20)
      cat = 6;
    if (z.bauteil != k || iEinw < 0 || iEinw >= m_EinwGruppe.GetSize() ||
        cat != m_EinwGruppe[iEinw])
      continue;
    // A load given per member is not multiplied by the load width and goes in with the first face
    // only; the second pass over a hip or valley rafter would otherwise apply it twice.
    const bool proMeter = z.lastbreite != 0;
    if (proMeter && iFlaeche == 2)
      continue;
    const int modus = proMeter ? 2 : 1;
    double xa = z.xa, xl = z.xl;
    // Input distances are converted to the run of the hip or valley rafter, which crosses the roof
    // at the angle m_dBeta (radians): at 30° a distance of 1.0 becomes 2.0.
    if (IsGratOderKehlsparren()) {
      const double s = std::sin(in.m_dBeta);
      xa /= s;
      xl /= s;
    }
    // Both ends are transformed and then subtracted, which gives the length along the member: 2.0
    // to 3.0 on plan at 30° is 1.1547 of rafter.
    const double a = TransformX(k, 0, xa, 1), b = TransformX(k, 0, xa + xl, 1);
    double qa = z.qa, qe = z.qe;
    // The factor acts on the local copies, so the input keeps its values and another build does
    // not multiply them again.
    if (in.m_Texte.schneeZusatzBetrachtung && cat == 6) {
      qa *= 2.3;
      qe *= 2.3;
    }
    if (z.richtg < 0 || z.richtg > 3)
      continue;
    if (z.art == 0 || z.art == 1) {
      BuildLinienLast(iEinw, iFlaeche, modus, k, 0, dist[z.richtg], a, b - a, qa,
                      z.art == 0 ? qa : qe, text);
    } else if (z.art == 2) {
      // Directions 0 and 1 use global axes, 2 and 3 the member's own. The odd ones act along x and
      // fill the first component, the even ones fill the third.
      const char* c = z.richtg <= 1 ? "FGS" : "FLS";
      const bool first = z.richtg == 1 || z.richtg == 3;
      BuildEinzelLast(iEinw, iFlaeche, modus, k, 0, c, a, first ? qa : 0.0, 0.0,
                      first ? 0.0 : qa, text);
    } else {
      continue;
    }
    if (std::fabs(qa) > 0.01 || std::fabs(qe) > 0.01)
      any = true;
  }
  return any;
}

// Dead load of the four members, finishing loads per span and on the overhangs, and the additional
// dead loads. Calls for members the roof lacks are harmless, since BuildLinienLast returns false
// for them. The use of the action is not switched here, unlike for imposed, snow and wind loads.
void C1Dach::BuildLastG(int iEinw, int iFlaeche)
{
  C1DachInput& in = *m_pInput;
  const auto& T = in.m_Texte;
  double f = 1.0;
  // The load is given per area of the roof face but applied per length of the flatter hip or
  // valley rafter. With faces at 45° and a rafter at 35.26° the factor is 0.8165 / 0.7071 = 1.155.
  if (IsGratOderKehlsparren())
    f = std::cos(Grad2Rad(Bauteil(1).alpha)) / std::cos(Grad2Rad(GetNeigung(1, iFlaeche)));
  BuildLinienLast(iEinw, iFlaeche, 1, 1, 0, "SGZ", 0.0, -2000.0, f * T.g_l, f * T.g_l,
                  "ständige Last linker Sparren");
  BuildLinienLast(iEinw, iFlaeche, 1, 2, 0, "SGZ", 0.0, -2000.0, f * T.g_r, f * T.g_r,
                  "ständige Last rechter Sparren");
  BuildLinienLast(iEinw, iFlaeche, 1, 3, 0, "SLZ", 0.0, -2000.0, f * T.g_K1, f * T.g_K1,
                  "ständige Last Kehlbalken 1");
  BuildLinienLast(iEinw, iFlaeche, 1, 4, 0, "SLZ", 0.0, -2000.0, f * T.g_K2, f * T.g_K2,
                  "ständige Last Kehlbalken 2");

  // finishing loads per span and on the cantilevers
  const BauteilDef& b1 = Bauteil(1);
  const int n1 = static_cast<int>(b1.Auflager.GetSize());
  // Number of true spans: support entries less one, less each overhang whose free end is in the
  // list. Four entries with a lower overhang only leave 4 - 1 - 1 = 2 spans.
  const int nL = n1 - 1 - (b1.lku > 0.01 ? 1 : 0) - (b1.lko > 0.01 ? 1 : 0);
  int nR = 0;
  if (IsBauteilVorhanden(2)) {
    const BauteilDef& b2 = Bauteil(2);
    nR = static_cast<int>(b2.Auflager.GetSize()) - 1 - (b2.lku > 0.01 ? 1 : 0);
  }
  for (int n = 1; n <= 20; ++n) {
    // The input holds finishing loads for spans 1 to 9; later spans get 0, which BuildLinienLast
    // drops.
    const double gl = n <= 9 ? T.ga_l[n] : 0.0, gr = n <= 9 ? T.ga_r[n] : 0.0;
    if (n <= nL)
      BuildLinienLast(iEinw, iFlaeche, 1, 1, n, "SGZ", 0.0, -1000.0, f * gl, f * gl,
                      "Ausbaulast links");
    if (n <= nR)
      BuildLinienLast(iEinw, iFlaeche, 1, 2, n, "SGZ", 0.0, -1000.0, f * gr, f * gr,
                      "Ausbaulast rechts");
  }
  if (b1.lku > 0.01)
    BuildLinienLast(iEinw, iFlaeche, 1, 1, 0, "SGZ", 0.0, -1000.0, f * T.ga_krag_lu,
                    f * T.ga_krag_lu, "Ausbaulast links");
  if (IsBauteilVorhanden(2) && Bauteil(2).lku > 0.01)
    BuildLinienLast(iEinw, iFlaeche, 1, 2, 0, "SGZ", 0.0, -1000.0, f * T.ga_krag_ru,
                    f * T.ga_krag_ru, "Ausbaulast rechts");
  // The upper overhang is addressed as the span after the last true one. With both overhangs and
  // four entries iFeld is 4 - 1 - 1 = 2, which selects entry 2, the upper support, as the start.
  if (b1.lko > 0.01)
    BuildLinienLast(iEinw, iFlaeche, 1, 1, n1 - 1 - (b1.lku > 0.01 ? 1 : 0), "SGZ", 0.0, -1000.0,
                    f * T.ga_krag_lo, f * T.ga_krag_lo, "Ausbaulast links");

  BuildZusatzLast(iEinw, iFlaeche, 1, "Zusatzlast-ständig, linker Sparren");
  BuildZusatzLast(iEinw, iFlaeche, 2, "Zusatzlast-ständig, rechter Sparren");
  BuildZusatzLast(iEinw, iFlaeche, 3, "Zusatzlast-ständig, Kehlbalken 1");
  BuildZusatzLast(iEinw, iFlaeche, 4, "Zusatzlast-ständig, Kehlbalken 2");
}

void C1Dach::BuildLastQ(int iEinw, int iFlaeche)
{
  const auto& T = m_pInput->m_Texte;
  bool any = false;
  // The results are joined with |= because it evaluates every call; a short-circuiting || would
  // leave out the loads after the first one that succeeds.
  any |= BuildLinienLast(iEinw, iFlaeche, 1, 3, 0, "SLZ", 0.0, -2000.0, T.q_K1, T.q_K1,
                         "Verkehrs-Last Kehlbalken 1");
  any |= BuildLinienLast(iEinw, iFlaeche, 1, 4, 0, "SLZ", 0.0, -2000.0, T.q_K2, T.q_K2,
                         "Verkehrs-Last Kehlbalken 2");
  any |= BuildZusatzLast(iEinw, iFlaeche, 1, "Zusatzlast-Verkehr, linker Sparren");
  any |= BuildZusatzLast(iEinw, iFlaeche, 2, "Zusatzlast-Verkehr, rechter Sparren");
  any |= BuildZusatzLast(iEinw, iFlaeche, 3, "Zusatzlast-Verkehr, Kehlbalken 1");
  any |= BuildZusatzLast(iEinw, iFlaeche, 4, "Zusatzlast-Verkehr, Kehlbalken 2");
  // the second face of a hip or valley rafter only adds: an action with loads on either face
  // is combined
  if (iFlaeche == 1 || any)
    m_pDrovik->SetEinwUse(iEinw, any ? 1 : 0);
}

// Snow in one of three distributions: 1 loads both sides fully, 2 halves the right side or piles a
// drift at the left wall, 3 halves the left side or piles a drift at the right wall. Eaves snow
// and the additional snow loads follow in the same action. A single, hip or valley rafter has no
// distribution 3, so that action is switched off.
void C1Dach::BuildLastS(int iEinw, int iFlaeche, int iVert)
{
  C1DachInput& in = *m_pInput;
  const auto& T = in.m_Texte;
  const bool einzeln = IsEinzelsparren() || IsGratOderKehlsparren();
  if (iVert == 3 && einzeln) {
    m_pDrovik->SetEinwUse(iEinw, 0);
    return;
  }
  const bool aussergew = iEinw > 10 && T.schneeZusatzBetrachtung;
  double s = T.schneeCe * T.sk * T.schneeCt;
  if (aussergew)
    s *= T.schneeCest;
  // A factor below 0.01 counts as not given and leaves the load unscaled.
  if (in.dSchneeFaktor >= 0.01)
    s *= in.dSchneeFaktor;
  const double a1 = GetNeigung(1, iFlaeche), a2 = GetNeigung(2, iFlaeche);
  const bool gitterL = T.schneeGitterL > 0.01, gitterR = T.schneeGitterR > 0.01;
  const double sL = C1LastTool::CalcSchneeMu1(a1, gitterL) * s;
  const double sR = C1LastTool::CalcSchneeMu1(a2, gitterR) * s;
  const double hL = T.schneeAnsammHL, hR = T.schneeAnsammHR;
  bool any = false;

  // drift at a wall: i = 1 the left wall, i = 2 the right wall
  auto drift = [&](int i) {
    if (a1 < -1.0 || a2 < -1.0)
      throw C1Exception(
          "C1Dach::BuildLastS; Bei Trogdächern können keine Verwehungen an Wänden berechnet werden",
          "C1Dach::BuildLastS");
    const double h = i == 1 ? hL : hR;
    const double sFar = i == 1 ? sL : sR;
    const BauteilDef& b = Bauteil(i);
    double ls = 2.0 * h;
    // For h = 0.8 and s = 1.0 the coefficient is 1.6, and the drift length of 1.6 is raised to the
    // minimum of 5.0. The limits also bound the quotient when s is very small.
    double mu = std::clamp(2.0 * h / s, 0.8, 2.0);
    if (i == 2 && aussergew)
      mu = std::min(mu, 1.7391304347826089);
    ls = std::clamp(ls, 5.0, 15.0);
    const double peak = mu * s;
    double qFern = sFar;
    if (i == 1 && ls > b.l) {
      // A drift longer than the left rafter is cut at its end, and the load there is read off the
      // drift's slope: ls = 5.0, rafter 4.0 without overhangs, peak 2.0 and far value 0.8 give 0.8
      // + 1.0·1.2/5.0 = 1.04. This has to happen before ls is shortened.
      qFern = sFar + (ls - (b.l + b.lku + b.lko)) * (peak - sFar) / ls;
      ls = b.l;
    } else if (i == 2 && ls >= b.l) {
      ls = b.l;
    }
    if (IsGratOderKehlsparren())
      ls /= std::sin(in.m_dBeta);
    const double L = TransformX(i, 0, ls, 1);
    const double TL = m_pDrovik->GetTL(i);
    const char* text = i == 1 ? "Schneelast, Bereich 2 (Verwehung)"
                              : "Schneelast, Bereich 3 (Verwehung)";
    // The setting 1 puts the peak at the upper end of the rafter, any other value at its foot. The
    // rest of the member carries the far value; if the drift fills the member, that remainder has
    // length 0 and is dropped.
    const bool oben = (i == 1 ? T.schneeAnsammSL : T.schneeAnsammSR) == 1;
    if (!oben) {
      any |= BuildLinienLast(iEinw, iFlaeche, 1, i, 0, "SPZ", 0.0, L, peak, qFern, text);
      any |= BuildLinienLast(iEinw, iFlaeche, 1, i, 0, "SPZ", L, -2000.0, qFern, qFern, text);
    } else {
      any |= BuildLinienLast(iEinw, iFlaeche, 1, i, 0, "SPZ", TL - L, L, qFern, peak, text);
      any |= BuildLinienLast(iEinw, iFlaeche, 1, i, 0, "SPZ", 0.0, TL - L, qFern, qFern, text);
    }
    // The drift data are written back into the input, with ls as the length along the member. Each
    // build overwrites them, so after BuildLastfaelle they describe the last snow action with a
    // drift at this wall.
    C1DachInput::VerwehungDef& v = in.m_Verwehung[i];
    v.gamma = 2.0;
    v.mu = mu;
    v.ls = L;
    v.qa = peak;
    v.qe = qFern;
  };

  const int typ = GetDachtyp();
  const bool typEinzeln = typ == 1 || typ == 6 || typ == 7;
  for (int i = 1; i <= 2; ++i) {
    if (i == 2 && (IsGratOderKehlsparren() || IsEinzelsparren()))
      break;
    if (iVert == 2 && typEinzeln && hL < 0.1)
      break;
    const double pitch = i == 1 ? a1 : a2;
    // The order of the branches matters: a drift at the left wall takes precedence over the
    // uniform load of distribution 2, and only a negative pitch reaches the trough case.
    if (iVert == 1) {
      const double v = i == 1 ? sL : sR;
      any |= BuildLinienLast(iEinw, iFlaeche, 1, i, 0, "SPZ", 0.0, -2000.0, v, v,
                             "Schneelast, Bereich 1");
    } else if (iVert == 2 && i == 1 && hL > 0.1) {
      drift(1);
    } else if (iVert == 2 && pitch >= 0.0) {
      const double v = i == 1 ? sL : 0.5 * sR;
      any |= BuildLinienLast(iEinw, iFlaeche, 1, i, 0, "SPZ", 0.0, -2000.0, v, v,
                             "Schneelast, Bereich 2");
    } else if (iVert == 2) {
      // trough roof
      const double am = typEinzeln ? pitch : 0.5 * (a1 + a2);
      const double mu1 = C1LastTool::CalcSchneeMu1(am, gitterL);
      const double mu2 = C1LastTool::CalcSchneeMu2(am, gitterL);
      // The load rises along the rafter. With mu1 = 0.8, mu2 = 1.6, s = 0.8 and a rise of 0.3 the
      // end coefficient is 0.8 + 0.6/0.8 = 1.55, below the cap of mu2, so the load runs from 0.64
      // to 1.24.
      const double rise = std::fabs(Bauteil(1).h);
      any |= BuildLinienLast(iEinw, iFlaeche, 1, i, 0, "SPZ", 0.0, -2000.0, mu1 * s,
                             std::min(mu1 + 2.0 * rise / s, mu2) * s, "Schneelast, Bereich 1");
    } else if (a1 < 0.0 && a2 < 0.0) {
      // distribution 3 on a trough roof: nothing
    } else if (i == 2 && hR > 0.1) {
      drift(2);
    } else {
      const double v = i == 1 ? 0.5 * sL : sR;
      any |= BuildLinienLast(iEinw, iFlaeche, 1, i, 0, "SPZ", 0.0, -2000.0, v, v,
                             "Schneelast, Bereich 3");
    }
  }

  // snow overhanging the eaves
  if (Bauteil(1).lku > 0.01 && a1 >= 0.0) {
    // The full snow load is squared and the result halved afterwards, so distribution 3 gives half
    // the eaves load, not a quarter. With sL = 0.8 and a factor of 0.4 it is 0.64·0.4/3 = 0.0853
    // per metre of eaves, multiplied by the load width in BuildEinzelLast.
    double se = sL * sL * T.schneeAbminTraufe / 3.0;
    if (iVert == 3)
      se *= 0.5;
    if (gitterL)
      se = 0.0;
    any |= BuildEinzelLast(iEinw, iFlaeche, 1, 1, 0, "FGS", 0.01, 0.0, 0.0, se,
                           "Scheelast an linker Traufe");
  }
  if (m_nBauteile > 1 && IsBauteilVorhanden(2) && Bauteil(2).lku > 0.01 && a2 >= 0.0) {
    double se = sR * sR * T.schneeAbminTraufe / 3.0;
    if (iVert == 2)
      se *= 0.5;
    if (gitterR)
      se = 0.0;
    any |= BuildEinzelLast(iEinw, iFlaeche, 1, 2, 0, "FGS", 0.01, 0.0, 0.0, se,
                           "Scheelast an rechter Traufe");
  }

  any |= BuildZusatzLast(iEinw, iFlaeche, 1, "Zusatzlast-Schnee, linker Sparren");
  any |= BuildZusatzLast(iEinw, iFlaeche, 2, "Zusatzlast-Schnee, rechter Sparren");
  any |= BuildZusatzLast(iEinw, iFlaeche, 3, "Zusatzlast-Schnee, Kehlbalken 1");
  any |= BuildZusatzLast(iEinw, iFlaeche, 4, "Zusatzlast-Schnee, Kehlbalken 2");
  // the second face of a hip or valley rafter only adds: an action with loads on either face
  // is combined
  if (iFlaeche == 1 || any)
    m_pDrovik->SetEinwUse(iEinw, any ? 1 : 0);
}

void C1Dach::BuildLastW(int iEinw, int iFlaeche, int iRichtg, int iZone, int iSogDruck,
                        bool bGross, int iSogDruckIJ)
{
  if (iSogDruckIJ == 0)
    iSogDruckIJ = iSogDruck;
  C1DachInput& in = *m_pInput;
  const auto& T = in.m_Texte;
  // An excluded direction or zone switches the whole action off, so the additional wind loads do
  // not enter it either.
  if ((T.windLNicht && iRichtg == 1) || (T.windRNicht && iRichtg == 2) ||
      (T.windGNicht && iRichtg == 3) || (T.windRandNicht && iZone == 1) ||
      (T.windMitteNicht && iZone == 2)) {
    m_pDrovik->SetEinwUse(iEinw, 0);
    return;
  }
  double q = T.q;
  if (in.dWindFaktor >= 0.01)
    q *= in.dWindFaktor;
  const double A = bGross ? 10.1 : 1.0;
  const int nEC = T.NormEC, nNAD = T.NormNAD;
  bool any = false;
  const int nRafter = std::min(m_nBauteile, 2);
  for (int k = 1; k <= nRafter; ++k) {
    if (!IsBauteilVorhanden(k))
      continue;
    WindZonenListe zonen;
    CalcWindZone(k, iFlaeche, iRichtg, iZone, iSogDruck, zonen);
    // the zones I and J lie on the leeward rafter: its text names their coefficient case
    bool leeward = false;
    for (int z = 0; z < zonen.GetSize(); ++z)
      leeward = leeward || zonen[z].cZone == 'I' || zonen[z].cZone == 'J';
    CString text;
    text.Format("Windlast infolge Windrichtung %d auf Bauteil %d im Dachbereich %d mit SogDruck %d",
                iRichtg, k, iZone, leeward ? iSogDruckIJ : iSogDruck);
    for (int z = 0; z < zonen.GetSize(); ++z) {
      WindZonenDef& zo = zonen[z];
      if ((zo.xe - zo.xa) * zo.b <= 0.0)
        continue;
      const char c = zo.cZone;
      const int sd = c == 'I' || c == 'J' ? iSogDruckIJ : iSogDruck;
      double cp = 0.0;
      if (IsEinzelsparren()) {
        const double pitch = Bauteil(k).alpha;
        if (in.WindEinzelWieSatteldach && pitch > 4.99)
          cp = C1LastTool::CalcWindCPSatteldach(iRichtg, sd, c, pitch, A, nEC, nNAD);
        else if (!in.WindEinzelWieSatteldach && pitch > 4.99)
          cp = C1LastTool::CalcWindCPultdach(iRichtg, iSogDruck, c, pitch, A, zo.iTeil, nEC, nNAD);
        else
          cp = C1LastTool::CalcWindCPFlachdach(iRichtg, iSogDruck, c, pitch, A, T.windBauH,
                                               in.dFlachTraufe[0], in.dFlachTraufe[1],
                                               in.dFlachTraufe[2], nEC, nNAD);
      } else if (IsGratsparren()) {
        // A hipped roof's coefficients follow the pitch of its windward face (EN 1991-1-4,
        // 7.2.6 and Table 7.5): the main face (face 1) under wind on it, direction 3, the hip
        // end (face 2) under wind along the ridge, directions 1 and 2.
        const double pitch = GetNeigung(1, iRichtg == 3 ? 1 : 2);
        cp = C1LastTool::CalcWindCPWalmdach(iRichtg, iSogDruck, c, pitch, A, nEC, nNAD);
      } else if (IsKehlsparren()) {
        // each face of the valley at its own pitch, as its snow and dead load
        cp = C1LastTool::CalcWindCPSatteldach(iRichtg, sd, c, GetNeigung(1, iFlaeche), A, nEC,
                                              nNAD);
      } else {
        cp = C1LastTool::CalcWindCPSatteldach(iRichtg, sd, c, Bauteil(k).alpha, A, nEC, nNAD);
      }
      // A positive value presses on the roof surface. BuildLinienLast handles the sign on the
      // right rafter, so no side is distinguished here.
      const double w = cp * q;
      const double xa = TransformX(k, 0, zo.xa, 1), xe = TransformX(k, 0, zo.xe, 1);
      BuildLinienLast(iEinw, iFlaeche, 1, k, 0, "SLZ", xa, xe - xa, w, w, text);
      zo.cp = cp;
      zo.w = w;
      zo.A = A;
      if (std::fabs(w) > 0.01)
        any = true;
    }
    // the store keeps the cases that take one side of the coefficients for every zone
    if (iFlaeche == 1 && k <= 4 && iSogDruckIJ == iSogDruck) {
      // The stored list is emptied first, so a further build replaces the zones instead of
      // appending to them. Only the first face is kept.
      WindZonenListe& store = m_WindZonen.at(WindZonenIndex(iRichtg, iZone, iSogDruck, k));
      store.RemoveAll();
      for (int z = 0; z < zonen.GetSize(); ++z)
        if (zonen[z].A > 0.0)
          store.Add(zonen[z]);
    }
  }

  // under-wind: the wall pressure acts under the eaves overhangs
  double dd = Bauteil(1).l + (IsBauteilVorhanden(2) ? Bauteil(2).l : 0.0);
  // A single rafter treated as half a gable roof stands for a building twice as deep as its own
  // run.
  if (IsEinzelsparren() && in.WindEinzelWieSatteldach)
    dd *= 2.0;
  // Ratio of wall height to building depth for the wall coefficients: a height of 8.0, a rise of
  // 2.887 and a depth of 10.0 give 0.511. The wall height is taken as at least 1.0.
  const double hd = dd > 0.0 ? std::max(T.windBauH - Bauteil(1).h, 1.0) / dd : 0.0;
  auto wand = [&](char c) { return C1LastTool::CalcWindCPWand(c, 10.1, hd, nEC, nNAD); };
  const bool einzeln = IsEinzelsparren() || IsGratOderKehlsparren();
  for (int i = 1; i <= nRafter; ++i) {
    if (!IsBauteilVorhanden(i))
      continue;
    double v = 0.0;
    // Pressure on the windward wall pushes the overhang up from below, hence the negative sign;
    // suction at the leeward wall pulls it down. A single rafter of at most 5° takes the windward
    // value under both directions 1 and 2.
    if ((iRichtg == 1 && i == 1) || (iRichtg == 2 && i == 2) ||
        (IsEinzelsparren() && Bauteil(1).alpha <= 5.0 && iRichtg != 3)) {
      v = -std::fabs(wand('D')) * q;
    } else if ((iRichtg == 2 && i == 1) || (iRichtg == 1 && i == 2)) {
      v = std::fabs(wand('E')) * q;
    } else {
      const double cp = T.windRandNicht ? std::min(wand('B'), wand('C')) : wand('A');
      v = std::fabs(cp) * q;
    }
    double width = i == 1 ? T.unterWindLU : T.unterWindRU;
    if (IsGratOderKehlsparren())
      width /= std::sin(in.m_dBeta);
    // Under-wind only accompanies wind on the roof surface: without a zone load above 0.01 on this
    // face it is left out.
    if (any) {
      BuildLinienLast(iEinw, iFlaeche, 1, i, 0, "SLZ", 0.0, TransformX(i, 0, width, 1), v, v,
                      "Unterwind");
      if (std::fabs(v) > 0.01)
        any = true;
    }
    if (i == 1 && einzeln) {
      double vo = 0.0;
      // The upper end faces the other way, so direction 1 gives it the leeward value and direction
      // 2 the windward one.
      if (iRichtg == 1)
        vo = std::fabs(wand('E'));
      else if (iRichtg == 2)
        vo = -std::fabs(wand('D'));
      else
        vo = -std::fabs(wand('A'));
      vo *= q;
      const auto& Au = Bauteil(1).Auflager;
      int last = -1;
      // Finds the uppermost support that is held in some direction; the free end of an overhang is
      // passed over. If none is held, the upper under-wind is omitted.
      for (int j = 0; j < Au.GetSize(); ++j)
        if (Au[j].vertikal || Au[j].horizontal)
          last = j;
      if (last >= 0 && any) {
        const double xa = TransformX(1, 0, Au[last].x - T.unterWindLO, 1);
        BuildLinienLast(iEinw, iFlaeche, 1, 1, 0, "SLZ", xa, -2000.0, vo, vo, "Unterwind");
      }
    }
  }

  any |= BuildZusatzLast(iEinw, iFlaeche, 1, "Zusatzlast-Wind, linker Sparren");
  any |= BuildZusatzLast(iEinw, iFlaeche, 2, "Zusatzlast-Wind, rechter Sparren");
  any |= BuildZusatzLast(iEinw, iFlaeche, 3, "Zusatzlast-Wind, Kehlbalken 1");
  any |= BuildZusatzLast(iEinw, iFlaeche, 4, "Zusatzlast-Wind, Kehlbalken 2");
  // the second face of a hip or valley rafter only adds: an action with loads on either face
  // is combined
  if (iFlaeche == 1 || any)
    m_pDrovik->SetEinwUse(iEinw, any ? 1 : 0);
}

// A load of 1.0 either at the lower end of the member (x = 0) or in the middle of its longest
// span. For supports at 0, 3.0 and 7.0 that is 5.0; of equally long spans the first is taken. Mode
// 2 keeps the load width out of it.
void C1Dach::BuildLastMann(int iEinw, int iFlaeche, int k, bool bFeldMitte)
{
  if (!IsBauteilVorhanden(k))
    return;
  double x = 0.0;
  if (bFeldMitte) {
    const auto& A = Bauteil(k).Auflager;
    double best = -1.0;
    for (int i = 0; i + 1 < A.GetSize(); ++i) {
      const double len = A[i + 1].d1 - A[i].d1;
      if (len > best + 1e-9) {
        best = len;
        x = 0.5 * (A[i].d1 + A[i + 1].d1);
      }
    }
  }
  BuildEinzelLast(iEinw, iFlaeche, 2, k, 0, "FGS", x, 0.0, 0.0, 1.0, "Mannlast");
}

// Builds every action under its fixed number: 1 dead, 2 imposed, 3 to 5 snow, the wind numbers
// from their table, 18 to 20 additional snow and 21 to 26 man loads. Other methods test these
// numbers, so they cannot be changed here alone. The loads are appended to m_Lasten, which is not
// emptied here.
void C1Dach::BuildLastfaelle(bool bGross)
{
  C1DachInput& in = *m_pInput;
  const int passes = IsGratOderKehlsparren() ? 2 : 1;
  // Face 1 must come first: its pass switches each action on or off, while face 2 only switches
  // on. In reverse order face 1 could switch off an action that face 2 has loaded.
  for (int p = 1; p <= passes; ++p) {
    BuildLastG(1, p);
    BuildLastQ(2, p);
    for (int v = 1; v <= 3; ++v)
      BuildLastS(2 + v, p, v);
    // the mixed cases of F, G, H and I, J only where one action loads both
    const bool ij = HatWindIJFaelle();
    for (int i = 0; i < kWindEinwAnz; ++i) {
      const WindEinwDef& w = GetWindEinwirkungen()[i];
      if (ij || !IsWindEinwGemischt(w.iEinw))
        BuildLastW(w.iEinw, p, w.iRichtg, w.iZone, w.iSogDruck, bGross, w.iSogDruckIJ);
    }
    if (in.m_Texte.schneeZusatzBetrachtung)
      for (int v = 1; v <= 3; ++v)
        BuildLastS(17 + v, p, v);
    // one man load of 1.0 kN, not one per roof face of a hip or valley rafter
    if (p != 1)
      continue;
    if (in.MannlastKragarm) {
      BuildLastMann(21, p, 1, false);
      BuildLastMann(23, p, 2, false);
    }
    if (in.MannlastFeld) {
      BuildLastMann(22, p, 1, true);
      BuildLastMann(24, p, 2, true);
    }
    if (in.MannlastKehlbalken) {
      BuildLastMann(25, p, 3, true);
      BuildLastMann(26, p, 4, true);
    }
  }
}
