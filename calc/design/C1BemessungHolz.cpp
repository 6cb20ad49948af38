#include "C1BemessungHolz.h"

#include "C1Ostrel.h"

#include <cmath>

C1BemessungHolz::C1BemessungHolz() = default;

C1BemessungHolz::C1BemessungHolz(int art) : m_iBemessungsart(art) {}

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
    if (missing(b) || (q.iQuer == 1 && missing(h)))
      return 1;
  }

  if (q.iQuer == 1) {
    const double hn = (h - t > 1.0) ? h - t : 1.0;
    q.A2 = b * h;
    q.A = b * hn;
    q.Iy = b * hn * hn * hn / 12.0;
    q.Iz = hn * b * b * b / 12.0;
    q.Wy = b * hn * hn / 6.0;
    q.Wz = hn * b * b / 6.0;
    q.Ix = b * b * b * hn / 3.0;
  } else if (q.iQuer == 2) {
    const double rho = b / 2.0 - t;
    q.A = q.A2 = 3.14159 * rho * rho;
    q.Wy = q.Wz = 3.14159 * rho * rho * rho / 4.0;
    q.Iy = q.Iz = 3.14159 * rho * rho * rho * rho / 4.0;
    q.Ix = 3.14159 * rho * rho * rho * rho / 2.0;
  }
  if (q.nTeile >= 2) {
    q.A *= 2.0;
    q.A2 *= 2.0;
    q.Iy *= 2.0;
    q.Iz *= 2.0;
    q.Ix *= 2.0;
    q.Wy *= 2.0;
    q.Wz *= 2.0;
  }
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
  for (int i = 1; i < m_Quer.nWerte && !changed; ++i)
    if (i >= q.GetWerteSize() || i >= m_Quer.GetWerteSize() || q.W(i) != m_Quer.W(i))
      changed = true;
  // a section without constants is set up, whether it is the object's or the one handed in
  auto empty = [](const C1Quer& s) {
    return s.A <= 0.01 || s.Iy <= 0.01 || s.Iz <= 0.01 || s.Wy <= 0.01 || s.Wz <= 0.01;
  };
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
  const double My = in.My, Mz = in.Mz, Qz = in.Qz, Qy = in.Qy;
  in.My = c * My - s * Mz;
  in.Mz = s * My + c * Mz;
  in.Qz = c * Qz - s * Qy;
  in.Qy = s * Qz + c * Qy;
}

int C1BemessungHolz::CalcNachweis(SNachweisInput& in, NachweisErgebnis& res, double& eta,
                                  int maxSchritte)
{
  eta = 0.0;
  const SNachweisInput saved = in;
  if (m_bDrehen)
    DreheSchnittgroessen(m_Quer.al, in);
  int ret = 0;
  if (m_Quer.Nachweis == 1) {
    ret = CalcSpannungen(in, res, false);
    eta = res.Ausn;
  } else if (m_Quer.Nachweis >= 2) {
    int done = 0;
    int setup = 0;
    for (;;) {
      ret = CalcSpannungen(in, res, false);
      ++done;
      eta = res.Ausn;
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

void DreheHauptwerte(double angle, double a, double b, double& out1, double& out2)
{
  if (std::fabs(angle) < 0.1) {
    out1 = a;
    out2 = b;
    return;
  }
  const double x = angle * 3.14159 / 180.0;
  const double c = std::cos(x), s = std::sin(x);
  out1 = c * c * a + s * s * b;
  out2 = s * s * a + c * c * b;
}
