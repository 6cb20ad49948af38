// Notched supports, web openings and compression perpendicular to the grain at a support, for
// the EN 1995 timber design (EN 1995-1-1 6.1.5 and 6.5.2; openings and reinforcement after the
// German annex's rules for beams with holes).
#include "C1BemessungEC5.h"

#include "C1Exception.h"
#include "timber_notch_records.h"

#include <algorithm>
#include <cmath>

double SVerstaerkung::GetFax(double l) const
{
  if (iArt != 0 && iArt != 1)
    return 0.0;
  if (l < 250.0)
    return fax1;
  if (l < 500.0)
    return fax2 - l * fax2Steigung;
  return fax3 - l * fax3Steigung;
}

double SVerstaerkung::GetFk1(double l, const CString& holz) const
{
  if (iArt != 2 && iArt != 3)
    return 0.0;
  const int band = l < 250.0 ? 0 : l < 500.0 ? 1 : 2;
  static const char* const gruppen[5][4] = {{"C24", "C 24", "GL 24 c", nullptr},
                                            {"C30", "C 30", "GL 24 h", "GL 28 c"},
                                            {"GL 28 h", "GL 32 c", nullptr, nullptr},
                                            {"GL 32 h", "GL 36 c", nullptr, nullptr},
                                            {"GL 36 h", nullptr, nullptr, nullptr}};
  // the groups are tried in order; a name of no group takes the weakest one
  for (int g = 0; g < 5; ++g)
    for (int k = 0; k < 4 && gruppen[g][k]; ++k)
      if (holz.Find(gruppen[g][k]) >= 0)
        return fk1[band][g];
  return fk1[band][0];
}

namespace
{
// resistance (kN) of n reinforcing fasteners anchored over l mm: withdrawal of a screw or bond
// of a rod over its surface pi d l, bounded by the fastener's tensile capacity
double VerstaerkungRd(const SVerstaerkung& v, int n, double l, double kmod, double gM,
                      const CString& holz, const char* place)
{
  const bool schraube = v.iArt == 0 || v.iArt == 1;
  const double f = (schraube ? v.GetFax(l) : v.GetFk1(l, holz)) * kmod / gM;  // N/mm²
  const double eins = std::min(3.14159 * f * v.d * l, 1000.0 * v.Fzug);       // N
  const double Rd = n * eins * 0.001;
  if (!(Rd > 0.0))
    throw C1Exception("Tragfähigkeit der Verstärkung ist 0", place);
  return Rd;
}

// fasteners side by side across the width b (cm): 2.5 d apart, 3 d from the faces (d in mm)
bool AbstaendeEingehalten(const SVerstaerkung& v, int n, double b)
{
  return !(0.25 * v.d * (n - 1) + 2.0 * 0.3 * v.d > b);
}
}  // namespace

int C1BemessungEC5::Calc_AuflagerAusklinkung(double V, int iNKL, int iKLED, int bKurz,
                                             SAuflagerAusklinkung* pA, const SVerstaerkung* pV)
{
  const char* place = "C1BemessungEC5::Calc_AuflagerAusklinkung";
  if (!pA)
    return 0;
  if (std::fabs(V) < 0.01)
    return 1;
  SAuflagerAusklinkung& a = *pA;
  a.V = V;
  a.KLED = iKLED;
  ThrowIf(a.h <= 0.001, "Parameter h=0", place);
  ThrowIf(a.b <= 0.001, "Parameter b=0", place);
  ThrowIf(a.c <= 0.001, "Abstand Lagermitte -> Beginn der Voute c=0", place);
  ThrowIf(a.he <= 0.001, "Resthöhe  he=0", place);
  ThrowIf(a.h - a.he <= 0.001, "Dicke-Resthöhe h-he<0", place);

  const double kmod = Calc_kMod(iNKL, iKLED, GetHolzArt(), m_iLaendercode == 1 ? bKurz : 0);
  const double gM = m_Mate.gamma_mg;
  ThrowIf(!(gM > 0.0), "Teilsicherheitsbeiwert fehlt", place);
  const double fvd = m_Mate.fvk * 0.1 * kmod / gM;
  const double alpha = a.he / a.h;
  const double Vb = std::fabs(V);

  if (a.n > 0) {
    ThrowIf(!pV, "Verstärkung fehlt", place);
    const double r = 1.0 - alpha;
    a.Ft90d = 1.3 * Vb * (3.0 * r * r - 2.0 * r * r * r);
    const double l = 10.0 * (a.h - a.he);  // anchorage in the remaining depth, mm
    a.Rd = VerstaerkungRd(*pV, a.n, l, kmod, gM, m_Mate.Name, place);
    a.eta = a.Ft90d / a.Rd;
    ThrowIf(!AbstaendeEingehalten(*pV, a.n, a.b),
            "Mindestabstände der Verbindungsmittel können nicht eingehalten werden in "
            "C1BemessungEC5::Calc_AuflagerAusklinkung",
            place);
    return 1;
  }

  // the geometric limits of an unreinforced notch hold for the longer load durations only
  if (iKLED <= 3) {
    ThrowIf(alpha < 0.5, "he/h muss >0.5 sein", place);
    ThrowIf(a.c > 0.4 * a.h, "c muss < 0.4*h sein", place);
  }
  ThrowIf(iNKL == 3, "Bei Nutzklasse 3 muss Ausklinkung verstärkt werden", place);
  ThrowIf(!(fvd > 0.0), "Schubfestigkeit fehlt", place);
  // EN 1995-1-1 eq. 6.62 and 6.63, h in mm, x = c
  double kn = 5.0;
  if (m_Mate.Art.CompareNoCase("BS") == 0)
    kn = 6.5;
  else if (m_Mate.Art.CompareNoCase("FSH") == 0)
    kn = 4.5;
  const double i = a.ib > 0.01 ? a.ib / (a.h - a.he) : 1.0 / 99999.0;
  const double hmm = std::sqrt(10.0 * a.h);
  const double kv =
      kn * (1.0 + 1.1 * std::pow(i, 1.5) / hmm) /
      (hmm * (std::sqrt(alpha * (1.0 - alpha)) +
              0.8 * (a.c / a.h) * std::sqrt(1.0 / alpha - alpha * alpha)));
  a.tauD = 1.5 * Vb / (a.b * a.he);
  a.eta = a.tauD / (std::min(kv, 1.0) * fvd);
  return 1;
}

int C1BemessungEC5::Calc_Durchbruch(double N, double V, double M, double M2, int iNKL,
                                    int iKLED, int bKurz, SDurchbruch* pD,
                                    const SVerstaerkung* pV)
{
  const char* place = "C1BemessungEC5::Calc_Durchbruch";
  if (!pD)
    return 0;
  SDurchbruch& d = *pD;
  d.etaTau = d.etaM = d.etaT90 = 0.0;
  if (std::fabs(M) < 0.01 && std::fabs(V) < 0.01)
    return 1;
  d.V = V;
  d.M = M;
  d.KLED = iKLED;
  const double la = 100.0 * d.la, lv = 100.0 * d.lv;
  const double lz = d.lz <= 0.01 ? 9999999.0 : 100.0 * d.lz;
  const bool kreis = d.iKreis == 1;
  const double h = d.h, b = d.b;
  // a circular opening is as deep as it is long
  const double hd = kreis ? d.a : d.hd;
  const double hro = d.hro;
  const double hru = h - (hro + hd);
  ThrowIf(h <= 0.001, "Parameter h=0", place);
  ThrowIf(b <= 0.001, "Parameter b=0", place);
  ThrowIf(lv < h, "Parameter lv < h", place);
  ThrowIf(la < h / 2.0, "Parameter la < h/2", place);
  ThrowIf(!(hro > 0.0) || !(hru > 0.0), "Durchbruch liegt nicht innerhalb des Querschnitts",
          place);

  const int art = GetHolzArt();
  const double kmod = Calc_kMod(iNKL, iKLED, art, m_iLaendercode == 1 ? bKurz : 0);
  const double gM = m_Mate.gamma_mg;
  ThrowIf(!(gM > 0.0), "Teilsicherheitsbeiwert fehlt", place);
  const double k = 0.1 * kmod / gM;
  double kh = 1.0;
  if ((art == 1 || art == 3) && m_Mate.rhok <= 700.0 && h <= 15.0)
    kh = std::min(std::pow(15.0 / h, 0.2), 1.3);
  else if (art == 2 && h <= 60.0)
    kh = std::min(std::pow(60.0 / h, 0.1), 1.1);
  const double ft90d = m_Mate.ft90k * k;
  const double fvd = m_Mate.fvk * k;
  const double fmd = m_Mate.fmk * kh * k;
  ThrowIf(!(ft90d > 0.0) || !(fvd > 0.0) || !(fmd > 0.0), "Festigkeitswerte fehlen", place);

  // the two chords beside the opening
  const double X = (hro * b * (h - hro / 2.0) + hru * b * hru / 2.0) / (hro * b + hru * b);
  const double dO = h - hro / 2.0 - X, dU = hru / 2.0 - X;
  const double I = b * hru * hru * hru / 12.0 + b * hro * hro * hro / 12.0 + hro * b * dO * dO +
                   hru * b * dU * dU;
  const double Anet = b * (h - hd);
  const double Wn = b * (h - hd) * (h - hd) / 6.0;

  // the shear force shared by the chords bends each over half the opening's length
  const double Vb = std::fabs(V), Mb = std::fabs(M);
  d.Mo = 0.01 * Vb * hro / (hro + hru) * d.a / 2.0;
  d.Mu = 0.01 * Vb * hru / (hro + hru) * d.a / 2.0;
  const double so = kreis ? 0.0 : 100.0 * d.Mo / (b * hro * hro / 6.0);
  const double su = kreis ? 0.0 : 100.0 * d.Mu / (b * hru * hru / 6.0);
  const double sign = M == 0.0 ? -1.0 : 1.0;
  d.sigmaO = -100.0 * Mb * (h - X) / I + N / Anet + 100.0 * M2 / Wn - sign * so;
  d.sigmaU = 100.0 * Mb * X / I + N / Anet + 100.0 * M2 / Wn + sign * su;
  d.etaM = std::max(std::fabs(d.sigmaO), std::fabs(d.sigmaU)) / fmd;

  d.tauD = 1.5 * Vb / Anet;
  d.etaTau = d.tauD / fvd;

  // tension perpendicular to the grain at the corners; a circular opening acts as one of 0.7 hd
  const double hr = kreis ? std::min(hro, hru) + 0.15 * hd : std::min(hro, hru);
  d.FtMd = 0.8 * Mb / hr;
  const double rho = kreis ? 0.7 * hd / h : hd / h;
  d.FtVd = Vb * rho / 4.0 * (3.0 - rho * rho);
  const double lt90 = kreis ? 0.353 * hd + 0.5 * h : 0.5 * (hd + h);
  const double kt90 = h <= 45.0 ? 1.0 : std::sqrt(45.0 / h);
  d.Ft90d = d.FtVd + d.FtMd;

  if (d.n > 0) {
    ThrowIf(!pV, "Verstärkung fehlt", place);
    const double l = 10.0 * hro;  // anchorage above the opening, mm
    d.Rd = VerstaerkungRd(*pV, d.n, l, kmod, gM, m_Mate.Name, place);
    d.etaT90 = d.Ft90d / d.Rd;
    ThrowIf(hro < 0.25 * h, "Abstand vom oberen Rand hro < 0.25*h", place);
    ThrowIf(hru < 0.25 * h, "Abstand vom unteren Rand hru < 0.25*h", place);
    ThrowIf(d.a > h, "Lochlänge a > h", place);
    ThrowIf(hd > 0.3 * h, "Lochdicke hd > 0.30*h", place);
    ThrowIf(lz < h || lz < 30.0, "Abstand des Lochrandes zum nächsten Loch lz<h bzw. lz<30 cm",
            place);
    ThrowIf(!AbstaendeEingehalten(*pV, d.n, b),
            "Mindestabstände der Verstärkungsmittel können nicht eingehalten werden", place);
    return 1;
  }

  d.etaT90 = d.Ft90d / (0.5 * lt90 * b * kt90 * ft90d);
  ThrowIf(hro < 0.35 * h, "Abstand vom oberen Rand hro < 0.35*h", place);
  ThrowIf(hru < 0.35 * h, "Abstand vom unteren Rand hru < 0.35*h", place);
  ThrowIf(d.a > 0.4 * h, "Lochlänge a > 0.40*h", place);
  ThrowIf(hd > 0.15 * h, "Lochhdicke hd > 0.15*h", place);
  ThrowIf(lz < 1.5 * h || lz < 30.0,
          "Abstand des Lochrandes zum nächsten Loch lz< .50*h bzw. lz<30 cm", place);
  ThrowIf(iNKL == 3, "Bei Nutzklasse 3 muss Durchbruch verstärkt werden", place);
  return 1;
}

// EN 1995-1-1 6.1.5: the contact length grows by up to 30 mm on each side of the bearing
int C1BemessungEC5::CalcAuflagerpressung(double F, double, double ue, int iKLED, int iNKL,
                                         int bKurz, double& eta)
{
  const char* place = "C1BemessungEC5::CalcAuflagerpressung";
  const double h = m_Quer.GetH();
  const double u = std::min({ue, 3.0, h});
  const double Aef = m_Quer.GetB() * (h + 2.0 * u);
  ThrowIf(!(Aef > 0.0), "Auflagerfläche ist 0", place);
  const int art = GetHolzArt();
  const double kc90 = art == 1 ? 1.25 : art == 2 ? 1.5 : 1.0;
  const double kmod = Calc_kMod(iNKL, iKLED, art, m_iLaendercode == 1 ? bKurz : 0);
  const double gM = m_Mate.gamma_mg;
  const double fc90d = gM > 0.0 ? 0.1 * kmod * m_Mate.fc90k / gM : 0.0;
  ThrowIf(!(fc90d > 0.0), "Druckfestigkeit quer zur Faser fehlt", place);
  eta = (std::fabs(F) / Aef) / (kc90 * fc90d);
  return 1;
}
