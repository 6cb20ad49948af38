// C1DachAusgabe: the sections "Abmessungen", "Material" and "Querschnitte" of the roof report.
#include "C1DachAusgabe.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1Ostrel.h"
#include "C1Quer.h"
#include "numeric_helpers.h"
#include "rtf_helpers.h"

#include <cmath>

// Writes three sections of the roof report as numbered rows filled from the input. Each section
// method returns 0 and writes nothing when its switch is off; otherwise it loads a block of row
// formats with Liesformat, and the numbers given to Zeile count within the block loaded last.
// Support stiffnesses pass through the text helper here, which gives a word for rigid, nothing for
// zero and whole kN/m for the rest.
CString C1DachAusgabe::FederText(double feder, bool bTranslate) const
{
  // The tolerance takes -1.0005 as rigid, while -0.99 falls through to the format and prints as 0
  // kN/m.
  if (IsEqualTol(feder, -1.0))
    return bTranslate ? Tr("\\qc starr") : CString("\\qc starr");
  if (feder == 0.0)
    return CString();
  CString s;
  s.Format("%10d kN/m", static_cast<int>(feder));  // cut to its integer part
  return s;
}

int C1DachAusgabe::WriteAbmessungen()
{
  if (!m_Input.m_Ausg.protSyst)
    return 0;
  m_Rtf.Liesformat(21, 30);
  Zeile(1);
  const int typ = m_Input.m_iDachtyp;
  if (typ == 4)
    Zeile(14);
  else if (typ == 5)
    Zeile(15);
  const auto& B = m_Input.m_Bauteile;
  // Components 3 and 4 get the note that they do not stiffen the roof, unless the model is a
  // collar beam roof.
  if (B.GetSize() > 3 && B[3].art == 3 && !m_Dach.IsKehlbalkendach())
    Zeile(11, {B[3].desc});
  if (B.GetSize() > 4 && B[4].art == 4 && !m_Dach.IsKehlbalkendach())
    Zeile(11, {B[4].desc});
  if (typ == 2)
    Zeile(12);
  if (typ == 6) {
    // the hip rafter's input, from which its length, pitch and plan angle follow: the main roof's
    // span, height and overhang, the hip end's length at the eaves and at the ridge
    Zeile(16, {m_Input.lh, m_Input.hh, m_Input.lkh});
    Zeile(17, {m_Input.lwt, m_Input.lwf});
  }

  bool bErstes = true;
  for (int i = 1; i <= m_Dach.m_nBauteile; ++i) {
    const C1DachInput::BauteilDef& b = B[i];
    if (b.art == 0 || b.art > 4)
      continue;
    if (!bErstes)
      m_Rtf.WriteLeer(1);
    bErstes = false;
    WriteBauteilAbmessungen(i);
  }

  if (m_Input.zugBand_Flaeche > 0.1 && m_Input.zugBand_EModul > 0.1)
    Zeile(13, {m_Input.zugBand_EModul, m_Input.zugBand_Flaeche});
  return 1;
}

void C1DachAusgabe::WriteBauteilAbmessungen(int i)
{
  const C1DachInput::BauteilDef& b = m_Input.m_Bauteile[i];
  if (b.art <= 2)
    Zeile(2, {b.desc, b.alpha});
  else
    Zeile(22, {b.desc, b.h});
  m_Rtf.EndTabelle();

  // Lengths are held in plan, so heights follow by the tangent and lengths along the slope by the
  // cosine: 0.80 m at 30° gives 0.46 m and 0.92 m.
  const double alpha = b.alpha * M_PI / 180.0;
  const double c = std::cos(alpha);
  const double t = std::tan(alpha);
  Zeile(3);
  if (b.lku > 0.1)
    Zeile(4, {b.lku, b.lku * t, b.lku / c, " ", " ", " "});

  const auto& A = b.Auflager;
  const int n = static_cast<int>(A.GetSize());
  auto lagerText = [](const C1DachInput::AuflagerDef& a) {
    return a.vertikal || a.horizontal ? a.desc : CString();
  };
  int m = 0;
  // A lower cantilever takes up the first interval, so span 1 starts at the second entry. The
  // limit is finer than that of the cantilever row: with lku = 0.05 the row is left out, yet the
  // interval is still skipped.
  for (int k = b.lku > 0.01 ? 1 : 0; k <= n - 2; ++k) {
    CString nr;
    nr.Format("%1d", ++m);
    const C1DachInput::AuflagerDef& a = A[k];
    const double l = A[k + 1].x - a.x;
    const CString v = FederText(a.feder_cv, true);
    const CString h = FederText(a.feder_ch, true);
    if (b.lko > 0.01 && k == n - 2)
      Zeile(6, {l, l * t, l / c, lagerText(a), v, h});
    else
      Zeile(5, {nr, l, nr, l * t, nr, l / c, lagerText(a), v, h});
  }
  // The loop prints the support at the lower end of each interval, so the last support needs this
  // row, which also carries the totals.
  if (n > 0) {
    // the rigid text of the last support stays untranslated
    const C1DachInput::AuflagerDef& a = A[n - 1];
    Zeile(5, {"s", b.l, "s", b.l * t, "s", b.l / c, lagerText(a), FederText(a.feder_cv, false),
              FederText(a.feder_ch, false)});
  }
  m_Rtf.EndTabelle();
}

int C1DachAusgabe::WriteMaterial()
{
  if (!m_Input.m_Ausg.protMate)
    return 0;
  m_Rtf.Liesformat(160, 3);
  Zeile(1);
  const int code = m_Input.m_iBemetyp;
  if (code == 3 || code == 9) {
    const MateHolz& mate = code == 3 ? m_Input.m_MateEC5 : m_Input.m_Mate2004;
    m_Rtf.Liesformat(code == 3 ? 171 : 161, 10);
    Zeile(1, {Utf8Left(mate.Name, 25), mate.fmk, mate.E0});
  } else if (code == 6) {
    const MateHolz1052& mate = m_Input.m_Mate1988;
    // Service classes 2 and 3 reduce the strength: 10.0 prints as 8.33 and 7.50.
    const double f = m_Input.nutzKlasse == 2 ? 0.8333 : m_Input.nutzKlasse == 3 ? 0.75 : 1.0;
    m_Rtf.Liesformat(181, 10);
    Zeile(1, {Utf8Left(mate.Name, 25), mate.sigma_b * f, mate.Ep});
  }
  m_Rtf.EndTabelle();
  if (code == 3 && m_Input.m_MateEC5.Art.Left(3) == "OSB") {
    m_Rtf.Liesformat(181, 10);
    Zeile(2, {}, 250);
  }
  return 1;
}

int C1DachAusgabe::WriteQuerschnitte()
{
  if (!m_Input.m_Ausg.protQuer)
    return 0;
  m_Rtf.Liesformat(201, 21);
  Zeile(1);
  if (!m_Dach.IsGratOderKehlsparren())
    Zeile(2, {m_Input.m_dE});
  Zeile(3);

  // main, notch and cantilever section of the components 1 to 4 (0: none)
  static const int kQuer[5][3] = {{0, 0, 0}, {1, 2, 5}, {3, 4, 6}, {7, 0, 0}, {8, 0, 0}};
  const auto& B = m_Input.m_Bauteile;
  auto row = [this](const CString& name, const C1Quer& q) {
    Zeile(4, {name, q.Name, static_cast<int>(q.A), static_cast<int>(q.Wy),
              static_cast<int>(q.Iy)});
  };
  for (int i = 1; i <= m_Dach.m_nBauteile; ++i) {
    const C1DachInput::BauteilDef& b = B[i];
    // The limit of 4 keeps i inside kQuer, which has no rows beyond that.
    if (b.art == 0 || i > 4)
      continue;
    const int* nr = kQuer[i];
    if (nr[2] && b.lku > 0.01) {
      CString name = b.desc + Tr(" Kragarm");
      if (m_Dach.IsEinzelsparren() || m_Dach.IsGratOderKehlsparren())
        name += Tr(" links");
      row(name, m_Input.m_Quer[nr[2]]);
    }
    if (nr[0])
      row(b.desc, m_Input.m_Quer[nr[0]]);
    if (nr[1] && m_Input.m_dT > 0.1)
      row(b.desc, m_Input.m_Quer[nr[1]]);
  }
  m_Rtf.EndTabelle();

  m_Rtf.Liesformat(231, 3);
  int m = 0;
  for (int z = 0; z < 10; ++z) {
    const C1DachInput::QuerZusDef& v = m_Input.m_QuerZus[z];
    if (v.art <= 0)
      continue;
    const C1Quer* q = v.pQuer;
    // Turns positions along the member into plan: 1.0 to 3.0 at 30° behind a 0.8 m cantilever
    // gives xa = 0.07 and xl = 1.73.
    const double xa = m_Dach.TransformX(v.bauteil, 0, q ? q->xa : 0.0, 2);
    const double xl = m_Dach.TransformX(v.bauteil, 0, q ? q->xe : 0.0, 2) - xa;
    // The headings wait for the first reinforcement in use, so a roof without any prints neither
    // them nor a table end.
    if (m == 0) {
      Zeile(1);
      Zeile(2);
    }
    Zeile(3, {++m, B[v.bauteil].desc, xa, xl, v.fazit});
  }
  if (m > 0)
    m_Rtf.EndTabelle();
  return 1;
}
