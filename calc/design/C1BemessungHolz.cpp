/*
 * Derives the constants of timber sections and drives the checks of one position, while derived
 * classes supply the stress check of their standard. SetQuer stores a section and lets
 * SetQuerschnitt work out areas, moduli and name from its dimensions; this has to happen before
 * CalcNachweis. The check loop turns the forces into the section's axes, calls the check and, in
 * design mode, raises ProfNr and sets the section up again until the utilisation is at most 1 or
 * the steps run out. Section and size live in the shared m_Quer; the extreme records keep
 * governing positions across calls until they are reset.
 */
#include "C1BemessungHolz.h"

#include "C1Ostrel.h"

#include <algorithm>
#include <cmath>

C1BemessungHolz::C1BemessungHolz() = default;

C1BemessungHolz::C1BemessungHolz(int art) : m_iBemessungsart(art) {}

// The governing records are not taken over: a copy starts with empty ones, and an assignment
// leaves the target's own in place. A new switch has to be added to both member lists.
C1BemessungHolz::C1BemessungHolz(const C1BemessungHolz& o) : C1Bemessung(o)
{
  m_iBemessungsart = o.m_iBemessungsart;
  m_iLaendercode = o.m_iLaendercode;
  // a copy also takes the unit weight and the switches, so it checks like the original
  m_dWichte = o.m_dWichte;
  m_iMitSpannung = o.m_iMitSpannung;
  m_iMitKnicken = o.m_iMitKnicken;
  m_iMitKippen = o.m_iMitKippen;
  m_iMitZusatz = o.m_iMitZusatz;
}

C1BemessungHolz& C1BemessungHolz::operator=(const C1BemessungHolz& o)
{
  if (this == &o)
    return *this;
  C1Bemessung::operator=(o);
  m_iBemessungsart = o.m_iBemessungsart;
  m_iLaendercode = o.m_iLaendercode;
  m_dWichte = o.m_dWichte;
  m_iMitSpannung = o.m_iMitSpannung;
  m_iMitKnicken = o.m_iMitKnicken;
  m_iMitKippen = o.m_iMitKippen;
  m_iMitZusatz = o.m_iMitZusatz;
  return *this;
}

C1BemessungHolz::~C1BemessungHolz() = default;

namespace
{
CString Fmt(double v)
{
  CString s;
  // Sizes within 0.001 of a whole number lose their decimals: 10.0005 becomes "10", while 12.5
  // stays "12.5".
  if (std::fabs(v - std::round(v)) <= 0.001)
    s.Format("%d", static_cast<int>(std::trunc(std::round(v))));
  else if (v < 100.0)
    s.Format("%4.1lf", v);
  else
    s.Format("%5.1lf", v);
  return s;
}
}  // namespace

int C1BemessungHolz::SetQuerschnitt()
{
  C1Quer& q = m_Quer;
  if (q.GetWerteSize() < 3)
    AfxThrowInvalidArgException();
  double b = q.W(1);
  double h = q.iQuer == 2 ? b : q.W(2);
  const double t = q.tKerbe;
  auto missing = [](double v) { return v <= 0.01; };

  if (q.Nachweis >= 2) {
    // ProfNr is the size being designed, in whole cm. If unset, it starts from bMin when the width
    // is missing, or from hMin when only the depth is; later passes find it already raised by the
    // check loop.
    int n = q.ProfNr;
    if (n < 1) {
      if (missing(b))
        n = static_cast<int>(q.bMin);
      if (n < 1 && missing(h))
        n = static_cast<int>(q.hMin);
      q.ProfNr = n;
    }
    if (q.iBemDim == 1)
      b = n;
    else if (q.iBemDim == 2)
      h = n;
    else if (missing(b)) {
      // The choice has to be remembered: on the next pass the dimension is no longer missing, and
      // iBemDim then makes ProfNr replace it.
      q.iBemDim = 1;
      b = b + n;
    } else if (missing(h)) {
      q.iBemDim = 2;
      h = h + n;
    }
    q.SetW(1, b);
    if (q.iQuer == 2)
      h = b;
    else
      q.SetW(2, h);
  } else if (q.Nachweis == 1) {
    // Leaves before any constant is written, so an incomplete section keeps its old values. A
    // circle needs only W(1).
    if (missing(b) || (q.iQuer == 1 && missing(h)))
      return 1;
  }

  if (q.iQuer == 1) {
    // The notch reduces the depth for stiffness and strength, with at least 1 cm left, but not the
    // gross area A2: 10/24 with a 4 cm notch gives A = 200 and A2 = 240 cm².
    const double hn = (h - t > 1.0) ? h - t : 1.0;
    q.A2 = b * h;
    q.A = b * hn;
    q.Iy = b * hn * hn * hn / 12.0;
    q.Iz = hn * b * b * b / 12.0;
    q.Wy = b * hn * hn / 6.0;
    q.Wz = hn * b * b / 6.0;
    q.Ix = b * b * b * hn / 3.0;
  } else if (q.iQuer == 2) {
    // For a circle the notch comes off the radius, and A2 is reduced along with A.
    const double rho = b / 2.0 - t;
    q.A = q.A2 = 3.14159 * rho * rho;
    q.Wy = q.Wz = 3.14159 * rho * rho * rho / 4.0;
    q.Iy = q.Iz = 3.14159 * rho * rho * rho * rho / 4.0;
    q.Ix = 3.14159 * rho * rho * rho * rho / 2.0;
  }
  // Three parts also count twice, because the third kind is two members with spacers between them
  // and the spacers carry nothing.
  if (q.nTeile >= 2) {
    q.A *= 2.0;
    q.A2 *= 2.0;
    q.Iy *= 2.0;
    q.Iz *= 2.0;
    q.Ix *= 2.0;
    q.Wy *= 2.0;
    q.Wz *= 2.0;
  }
  // A2 in cm² times 1e-4 is m², times kN/m³ gives kN/m: 192 cm² at 5 kN/m³ weigh 0.096 kN/m.
  q.gLaenge = q.A2 * 1e-4 * m_dWichte;
  q.Wt = q.GetWt();

  auto tr = [this](const char* text) {
    return m_pOstrel ? C1Ostrel::TranslateCtx("common", text, false) : CString(text);
  };
  CString angle;
  if (std::fabs(q.al) > 0.01)
    angle.Format("  alpha =%5.2lf", q.al);
  if (q.iQuer == 1) {
    const CString dims = Fmt(b) + "/" + Fmt(h) + angle;
    if (q.nTeile == 2)
      q.Name = tr("Rechteck (2-teilig)") + " " + dims;
    else if (q.nTeile == 3)
      q.Name = tr("Rechteck (2-teilig mit Zwischenhölzern)") + " " + dims;
    else
      q.Name = tr("b/d=") + dims;
  } else if (q.iQuer == 2) {
    q.Name = tr("Kreis") + Fmt(b);
  }
  if (t > 0.1) {
    CString left(q.Name);
    left.TrimLeft();
    CString s;
    s.Format("%s,  %s=%4.1lf", left.GetString(), tr("Aufklauung").GetString(), t);
    q.Name = s;
  }
  return 0;
}

int C1BemessungHolz::SetQuer(C1Quer& q)
{
  bool changed = q.iQuer != m_Quer.iQuer;
  // An index outside either value list counts as a change, which also keeps W(i) from being read
  // out of range.
  for (int i = 1; i < m_Quer.nWerte && !changed; ++i)
    if (i >= q.GetWerteSize() || i >= m_Quer.GetWerteSize() || q.W(i) != m_Quer.W(i))
      changed = true;
  // a section without constants is set up, whether it is the object's or the one handed in
  auto empty = [](const C1Quer& s) {
    return s.A <= 0.01 || s.Iy <= 0.01 || s.Iz <= 0.01 || s.Wy <= 0.01 || s.Wz <= 0.01;
  };
  // Both sections have to be examined before the assignment overwrites the object's own.
  const bool missing = empty(m_Quer) || empty(q);
  m_Quer = q;
  int result = 0;
  if (changed || missing)
    result = SetQuerschnitt();
  q = m_Quer;
  return result;
}

void C1BemessungHolz::DreheSchnittgroessen(double angle, SNachweisInput& in) const
{
  if (std::fabs(angle) <= 0.1)
    return;
  const double a = angle * 3.14159 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  // Copies are needed because each turned component uses both old ones: at 90 degrees My = 3, Mz =
  // 1 become -1 and 3.
  const double My = in.My, Mz = in.Mz, Qz = in.Qz, Qy = in.Qy;
  in.My = c * My - s * Mz;
  in.Mz = s * My + c * Mz;
  in.Qz = c * Qz - s * Qy;
  in.Qy = s * Qz + c * Qy;
}

int C1BemessungHolz::CalcNachweis(SNachweisInput& in, NachweisErgebnis& res, double& eta,
                                  int maxSchritte)
{
  return NachweisSchleife(in, res, eta, maxSchritte,
                          [this](SNachweisInput& i, NachweisErgebnis& r) {
                            return CalcSpannungen(i, r, false);
                          });
}

int C1BemessungHolz::NachweisSchleife(SNachweisInput& in, NachweisErgebnis& res, double& eta,
                                      int maxSchritte, const Pruefung& pruefe)
{
  eta = 0.0;
  const SNachweisInput saved = in;
  if (m_bDrehen)
    DreheSchnittgroessen(m_Quer.al, in);
  int ret = 0;
  if (m_Quer.Nachweis == 1) {
    ret = pruefe(in, res);
    eta = res.Ausn;
  } else if (m_Quer.Nachweis >= 2) {
    int done = 0;
    int setup = 0;
    for (;;) {
      ret = pruefe(in, res);
      ++done;
      eta = res.Ausn;
      // The limit is tested before enlarging, so the section left in m_Quer is the one last
      // checked. At least one check runs even with maxSchritte 0, and a utilisation that is not a
      // number ends the loop.
      if (!(eta > 1.0) || done >= maxSchritte)
        break;
      m_Quer.ProfNr += 2;
      setup = SetQuerschnitt();
      if (setup != 0)
        break;
    }
  }
  in = saved;
  return ret;
}

int C1BemessungHolz::CalcBemessungswerte(SNachweisInput& in, NachweisErgebnis&, bool)
{
  const SNachweisInput saved = in;
  if (m_bDrehen)
    DreheSchnittgroessen(m_Quer.al, in);
  in = saved;
  return 0;
}

void C1BemessungHolz::ResetErgebnisse()
{
  m_ExtremSpann = m_ExtremStabi = m_ExtremSchub = m_ExtremDubi = SHolzExtrem();
}

void C1BemessungHolz::SaveErgebnisse()
{
  m_SavedSpann = m_ExtremSpann;
  m_SavedStabi = m_ExtremStabi;
  m_SavedSchub = m_ExtremSchub;
  m_SavedDubi = m_ExtremDubi;
}

void C1BemessungHolz::RestoreErgebnisse()
{
  m_ExtremSpann = m_SavedSpann;
  m_ExtremStabi = m_SavedStabi;
  m_ExtremSchub = m_SavedSchub;
  m_ExtremDubi = m_SavedDubi;
}

bool C1BemessungHolz::ExtremErsetzen(const SHolzExtrem& rec, double eta, double etaRec) const
{
  if (eta > etaRec)
    return true;
  // A record from a smaller trial size no longer describes the designed section, so 8/24 at 0.347
  // replaces 8/20 at 0.6. Equal utilisation with the same size keeps the earlier position.
  return m_Quer.Nachweis == 2 && (m_Quer.GetB() > rec.b || m_Quer.GetH() > rec.h);
}

void C1BemessungHolz::ExtremFuellen(SHolzExtrem& r, const SExtremStelle& s) const
{
  r.b = m_Quer.GetB();
  r.h = m_Quer.GetH();
  r.N = s.N;
  r.My = s.My;
  r.Mz = s.Mz;
  r.AusnSpann = s.etaS;
  r.AusnStabi = s.etaStab;
  r.AusnSchub = s.etaT;
  r.AusnDubi = s.etaW;
  r.lambday = s.lambday;
  r.lambdaz = s.lambdaz;
  r.lambdaRelM = s.lambdaRelM;
}

bool C1BemessungHolz::ExtremSchubErsetzen(double etaT, const SNachweisInput& in)
{
  if (!ExtremErsetzen(m_ExtremSchub, etaT, m_ExtremSchub.AusnSchub))
    return false;
  m_ExtremSchub.b = m_Quer.GetB();
  m_ExtremSchub.h = m_Quer.GetH();
  m_ExtremSchub.Qz = in.Qz;
  m_ExtremSchub.Qy = in.Qy;
  m_ExtremSchub.AusnSchub = etaT;
  return true;
}

bool C1BemessungHolz::ExtremDubiErsetzen(double etaW, const SNachweisInput& in)
{
  if (!ExtremErsetzen(m_ExtremDubi, etaW, m_ExtremDubi.AusnDubi))
    return false;
  m_ExtremDubi.b = m_Quer.GetB();
  m_ExtremDubi.h = m_Quer.GetH();
  m_ExtremDubi.wz = in.wz;
  m_ExtremDubi.wy = in.wy;
  m_ExtremDubi.AusnDubi = etaW;
  return true;
}

int C1BemessungHolz::Ausnutzungen(NachweisErgebnis& res, double etaS, double etaStab,
                                  double etaT, double etaW, int artSonst) const
{
  // Stress takes precedence over shear. Stability and deflection can raise Ausn but set no kind of
  // their own; for them the caller's artSonst stands.
  int art = artSonst;
  if (etaS >= 1.0)
    art = 1;
  else if (etaT >= 1.0)
    art = 2;
  res.AusnSpann = etaS;
  res.AusnStabi = etaStab;
  res.AusnSchub = etaT;
  res.AusnDubi = etaW;
  res.Ausn = std::max({etaS, etaT, etaW, etaStab});
  return art;
}

double C1BemessungHolz::DurchbiegungsAusnutzung(const SNachweisInput& in, double I1, double I2,
                                                bool bSkalieren)
{
  double ez = in.wzZul > 1e-6 ? in.wz / in.wzZul : 0.0;
  double ey = in.wyZul > 1e-6 ? in.wy / in.wyZul : 0.0;
  if (bSkalieren) {
    // Deflection varies inversely with the second moment, so a ratio of 0.6 found with 5333 cm⁴
    // becomes 0.347 with 9216 cm⁴. A limit of zero has already set the ratio to 0.
    if (I1 > 0.0)
      ez *= in.Iyw / I1;
    if (I2 > 0.0)
      ey *= in.Izw / I2;
  }
  return std::max(std::fabs(ez), std::fabs(ey));
}

int C1BemessungHolz::HolzArtNachKuerzel(const CString& a, bool bOSB)
{
  if (a.Left(2) == "NH")
    return 1;
  if (a.Left(2) == "BS")
    return 2;
  if (a.Left(2) == "LH")
    return 3;
  if (a.Left(3) == "FSH")
    return 4;
  if (!bOSB)
    return 0;
  if (a.Left(4) == "OSB2")
    return 5;
  if (a.Left(4) == "OSB3")
    return 6;
  if (a.Left(4) == "OSB4")
    return 7;
  return 0;
}

double Schlankheit(double l, double I, double A)
{
  // The factor 100 turns l from m into cm to match the radius of gyration: 3 m with I = 6667 cm⁴
  // and A = 200 cm² gives 300 / 5.77 = 52.
  return (A > 0.0 && I > 0.0) ? 100.0 * l / std::sqrt(I / A) : 0.0;
}

void DreheHauptwerte(double angle, double a, double b, double& out1, double& out2)
{
  if (std::fabs(angle) < 0.1) {
    out1 = a;
    out2 = b;
    return;
  }
  const double x = angle * 3.14159 / 180.0;
  const double c = std::cos(x), s = std::sin(x);
  // The weights add up to 1 in each column, so out1 + out2 stays a + b; at 90 degrees the two
  // values swap.
  out1 = c * c * a + s * s * b;
  out2 = s * s * a + c * c * b;
}
