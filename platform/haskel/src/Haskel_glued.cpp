// Haskel: glued-in steel rods (kind 10) after EN 1995-1-1 with the German annex (NCI on glued-in
// steel rods): a grid of rods in member 0, loaded by six internal forces per load case or load
// combination; per rod the axial and lateral resistance and their interaction, the timber in
// tension around rods along the grain and, for rods across the grain, the splitting capacity of
// a connection loaded perpendicular to the grain.
#include <haskel.h>

#include "Haskel_glued.h"
#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace haskel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRebarFyk = 500.0;   // N/mm², B500 after EN 10080, the reinforcing steel of glued rods
constexpr int kMaxAlong = 20;         // rods along the grain a count design tries (the length is not known)

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

// The layout one case is designed with.
struct Layout
{
  double d = 0.0;      // mm
  double lad = 0.0;    // cm
  int nY = 1, nZ = 1;
  double ay = 0.0, az = 0.0, ary = 0.0, arz = 0.0;   // cm
  std::string size;
};

// What a case needs of the session besides its forces.
struct Values
{
  double kmod = 0.0, ft0d = 0.0, ft90d = 0.0;   // N/mm²
  double width = 0.0, height = 0.0;              // member 0 (cm)
};

// f_k1,k of the bond line (N/mm²) over the glued length (mm), DIN EN 1995-1-1/NA, NCI on glued-in rods.
double BondStrength(double lad)
{
  if (lad <= 250.0)
    return 4.0;
  if (lad <= 500.0)
    return 5.25 - 0.005 * lad;
  return 3.5 - 0.0015 * lad;
}

// f_h,alpha,k of a dowel of d mm (N/mm²), 8.5.1.1 (8.31) to (8.33).
double DowelEmbedment(const Member& m, double d, double alpha)
{
  const double fh0 = 0.082 * (1.0 - 0.01 * d) * m.ssd[7];
  const double k90 = (m.kind == "LH" ? 0.90 : m.kind == "FSH" ? 1.30 : 1.35) + 0.015 * d;
  const double sa = std::sin(alpha), ca = std::cos(alpha);
  return std::max(0.0, fh0 / (k90 * sa * sa + ca * ca));
}

// The rod positions about the grid's centre (cm), row by row.
void Positions(const Layout& l, std::vector<double>& y, std::vector<double>& z)
{
  y.clear();
  z.clear();
  for (int j = 0; j < l.nZ; ++j)
    for (int i = 0; i < l.nY; ++i)
    {
      y.push_back((i - 0.5 * (l.nY - 1)) * l.ay);
      z.push_back((j - 0.5 * (l.nZ - 1)) * l.az);
    }
}

// The grid widened by half a spacing each side (one rod in a direction: by its edge distance),
// within the member's extent.
double Extent(int n, double spacing, double edge, double member)
{
  double e = n > 1 && spacing > 0.0 ? n * spacing : 2.0 * edge;
  if (e <= 0.0 || e > member)
    e = member;
  return e;
}

GluedCase DesignCase(const Session& s, const GluedDetail& p, const Layout& l, const Values& v, const double f[6],
                     int loadClass)
{
  GluedCase c;
  c.loadClass = loadClass;
  c.ay = l.ay;
  c.az = l.az;
  c.nY = l.nY;
  c.nZ = l.nZ;
  c.size = l.size;
  c.N = f[0];
  const int n = l.nY * l.nZ;
  std::vector<double> y, z;
  Positions(l, y, z);
  double sy2 = 0.0, sz2 = 0.0;
  for (int i = 0; i < n; ++i)
  {
    sy2 += y[i] * y[i];
    sz2 += z[i] * z[i];
  }
  const double sr2 = sy2 + sz2;

  // Resistances of one rod (N): the steel, EN 1993-1-8 Table 3.4 for threaded rods, or the yield
  // of a reinforcing bar (EN 1993-1-1 6.2.3); the bond line pi d l_ad f_k1,d.
  const double d = l.d;
  const double ladMm = 10.0 * l.lad;
  const bool rebar = s.type == HASKEL_REBAR;
  const double As = rebar ? kPi * d * d / 4.0 : BoltStressArea(d);
  const double steel = rebar ? kRebarFyk * As / kGammaM0 : 0.9 * Fu(s.grade) * As / kGammaM2;
  const double bond = kPi * d * ladMm * v.kmod * BondStrength(ladMm) / kGammaMFastener;
  const double Raxd = std::min(steel, bond) / 1000.0;
  // Lateral: a dowel in single shear with a thick steel part outside, EN 1995-1-1 8.2.3 (8.10)
  // (c) to (e) over t_1 = l_ad, the rope effect left aside; M_y,Rk (8.30), f_h by 8.5.1.1 at the
  // force-to-grain angle, a rod along the grain with a tenth of f_h,0,k.
  const double My = 0.3 * Fu(s.grade) * std::pow(d, 2.6);
  const auto lateral = [&](double alpha) {
    const double fh = p.fibre == 0 ? 0.1 * DowelEmbedment(s.m[0], d, 0.0) : DowelEmbedment(s.m[0], d, alpha);
    const double t1 = ladMm;
    if (fh <= 0.0 || t1 <= 0.0)
      return 0.0;
    const double c1 = fh * t1 * d * (std::sqrt(2.0 + 4.0 * My / (fh * d * t1 * t1)) - 1.0);
    const double c2 = 2.3 * std::sqrt(My * fh * d);
    const double c3 = fh * t1 * d;
    return v.kmod * std::min({c1, c2, c3}) / kGammaMFastener / 1000.0;
  };

  const double Aef = Extent(l.nY, l.ay, l.ary, p.fibre == 0 ? v.width : 1e9) *
                     Extent(l.nZ, l.az, l.arz, p.fibre == 0 ? v.height : 1e9);
  c.rods.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    GluedRod& r = c.rods[static_cast<std::size_t>(i)];
    // F_ax,i = N/n + My z_i / sum z² + Mz y_i / sum y²; the lateral forces Qy/n, Qz/n with the
    // torsion Mx r_i / sum r² at right angles to r_i (moments kNm to kNcm).
    const double Fax = f[0] / n + (sz2 > 0.0 ? 100.0 * f[4] * z[i] / sz2 : 0.0) +
                       (sy2 > 0.0 ? 100.0 * f[5] * y[i] / sy2 : 0.0);
    const double Fy = f[1] / n - (sr2 > 0.0 ? 100.0 * f[3] * z[i] / sr2 : 0.0);
    const double Fz = f[2] / n + (sr2 > 0.0 ? 100.0 * f[3] * y[i] / sr2 : 0.0);
    const double Fla = std::hypot(Fy, Fz);
    // Along the grain every lateral force lies across it; across the grain y runs with it.
    const double alpha = p.fibre == 0 ? 0.5 * kPi : std::atan2(std::fabs(Fz), std::fabs(Fy));
    const double Rlad = lateral(alpha);
    r.forces[0] = Fax;
    r.forces[1] = Fy;
    r.forces[2] = Fz;
    r.forces[3] = Fla;
    r.forces[4] = alpha * 180.0 / kPi;
    r.rd[0] = Raxd;
    r.rd[1] = Rlad;
    r.rd[2] = Ratio(std::fabs(Fax), Raxd);
    r.rd[3] = Ratio(Fla, Rlad);
    // The NCI's interaction (F_ax/R_ax)² + (F_la/R_la)² <= 1.
    r.rd[4] = r.rd[2] * r.rd[2] + r.rd[3] * r.rd[3];
    r.wood[0] = y[i];
    r.wood[1] = z[i];
    if (p.fibre == 0)
    {
      // 6.1.2: the timber around the rods in tension, sigma_t = F_ax / (A_ef / n) against f_t,0,d.
      r.wood[2] = Aef / n;
      r.wood[3] = Fax > 0.0 ? 10.0 * Fax / r.wood[2] : 0.0;
      r.wood[4] = Ratio(r.wood[3], v.ft0d);
    }
    c.utilisation = std::max({c.utilisation, r.rd[2], r.rd[3], r.rd[4], r.wood[4]});
  }
  if (p.fibre != 0 && f[0] > 0.0)
  {
    // Rods across the grain pull perpendicular to it: DIN EN 1995-1-1/NA, NCI to 8.1.4,
    // R_90,d = k_s k_r (6.5 + 18 alpha²) (t_ef h)^0.8 f_t,90,d with alpha = a/h, a the glued
    // depth from the face the rods enter, h the member's extent in the rods' direction, t_ef the
    // other extent, k_s = max(1, 0.7 + 1.4 a_r/h) over the grid's length a_r along the grain, k_r 1
    // (one row across).
    const double h = 10.0 * (p.fibre == 1 ? v.height : v.width);
    const double t = 10.0 * (p.fibre == 1 ? v.width : v.height);
    const double a = std::min(ladMm, h);
    const double ar = 10.0 * (l.nY - 1) * l.ay;
    const double ks = std::max(1.0, 0.7 + 1.4 * ar / h);
    const double al = a / h;
    c.R90d = ks * (6.5 + 18.0 * al * al) * std::pow(t * h, 0.8) * v.ft90d / 1000.0;
    c.relR90d = Ratio(f[0], c.R90d);
    c.utilisation = std::max(c.utilisation, c.relR90d);
  }
  return c;
}

// The counts that fit the member with the given spacings and edge distances.
int Fit(double member, double spacing, double edge)
{
  if (spacing <= 0.0)
    return 1;
  return std::max(1, static_cast<int>(std::floor((member - 2.0 * edge) / spacing + 1e-9)) + 1);
}

// One case by the session's task: the layout as given, or designed.
GluedCase DesignTask(const Session& s, const GluedDetail& p, const Values& v, const double f[6], int loadClass)
{
  Layout l;
  l.d = s.d;
  l.lad = s.fv[4];
  l.nY = std::max(1, s.nAlong);
  l.nZ = std::max(1, s.nAcross);
  l.ay = s.aup;
  l.az = s.aus;
  l.ary = s.arp;
  l.arz = s.ars;
  if (p.check != 0)
    return DesignCase(s, p, l, v, f, loadClass);
  if (p.task == 0)
  {
    // EN 1995-1-1 Table 8.5, dowels: a_1 = (3 + 2|cos alpha|) d along the grain (alpha 0 taken),
    // a_2 = 3 d across it; rods along the grain stand across it both ways.
    l.ay = (p.fibre == 0 ? 3.0 : 5.0) * l.d / 10.0;
    l.az = 3.0 * l.d / 10.0;
    return DesignCase(s, p, l, v, f, loadClass);
  }
  if (p.task == 1)
  {
    const int maxY = p.fibre == 0 ? Fit(v.width, l.ay, l.ary) : kMaxAlong;
    const int maxZ = Fit(p.fibre == 2 ? v.width : v.height, l.az, l.arz);
    GluedCase last;
    for (int total = 1; total <= maxY * maxZ; ++total)
      for (int nY = 1; nY <= maxY; ++nY)
      {
        if (total % nY != 0 || total / nY > maxZ)
          continue;
        l.nY = nY;
        l.nZ = total / nY;
        last = DesignCase(s, p, l, v, f, loadClass);
        if (!(last.utilisation > 1.0))
          return last;
      }
    return last;
  }
  // Task 2: the first candidate in the list that passes, else the last.
  GluedCase last;
  for (const Candidate& k : s.candidates)
  {
    l.d = k.d1;
    l.lad = k.values[4];
    l.size = k.size;
    last = DesignCase(s, p, l, v, f, loadClass);
    if (!(last.utilisation > 1.0))
      return last;
  }
  return last;
}

void Decisive(GluedDetail& p)
{
  double best[5] = {-1, -1, -1, -1, -1};
  for (int k = 0; k < static_cast<int>(p.cases.size()); ++k)
  {
    const GluedCase& c = p.cases[static_cast<std::size_t>(k)];
    for (int j = 0; j < static_cast<int>(c.rods.size()); ++j)
    {
      const GluedRod& r = c.rods[static_cast<std::size_t>(j)];
      const double u[4] = {r.rd[2], r.rd[3], r.rd[4], r.wood[4]};
      for (int q = 0; q < 4; ++q)
        if (u[q] > best[q])
        {
          best[q] = u[q];
          p.decisive[2 * q] = k;
          p.decisive[2 * q + 1] = j;
        }
    }
    if (c.relR90d > best[4])
    {
      best[4] = c.relR90d;
      p.decisive[8] = k;
    }
  }
}

}  // namespace

std::vector<std::pair<int, double>> CombinationFactors(const std::string& rule)
{
  // factor "*" "(" case { "+" case } ")" { "+" factor "*" "(" … ")" }; a decimal comma reads as a point.
  std::vector<std::pair<int, double>> out;
  double factor = 0.0;
  bool inside = false;
  std::string number;
  const auto take = [&](bool isCase) {
    if (number.empty())
      return;
    if (isCase)
      out.emplace_back(std::atoi(number.c_str()), factor);
    else
      factor = std::atof(number.c_str());
    number.clear();
  };
  for (char ch : rule)
  {
    if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == ',')
      number += ch == ',' ? '.' : ch;
    else if (ch == '*' && !inside)
      take(false);
    else if (ch == '(')
    {
      inside = true;
      number.clear();
    }
    else if (ch == '+')
    {
      if (inside)
        take(true);
      else
        number.clear();
    }
    else if (ch == ')')
    {
      take(true);
      inside = false;
    }
  }
  return out;
}

bool DesignGluedRods(Session& s, std::string& message)
{
  GluedDetail& p = s.glued;
  p.calculated = false;
  p.cases.clear();
  std::fill(std::begin(p.decisive), std::end(p.decisive), 0);
  const Member& beam = s.m[0];
  if (!IsTimber(beam) || beam.t <= 0.0 || beam.h <= 0.0)
  {
    message = "Bauteil 0 fehlt";
    return false;
  }
  if (s.type != HASKEL_THREADED_ROD && s.type != HASKEL_REBAR)
  {
    message = "Eingeklebte Stäbe sind Gewindestangen oder Betonstahl";
    return false;
  }
  const bool designsSize = p.check == 0 && p.task == 2;
  if (designsSize ? s.candidates.empty() : (s.d <= 0.0 || (s.type == HASKEL_THREADED_ROD && BoltStressArea(s.d) <= 0.0)))
  {
    message = "Durchmesser des Verbindungsmittels fehlt";
    return false;
  }
  const auto ladOk = [](double lad) { return lad > 0.0 && lad <= 100.0; };
  bool lengths = designsSize ? true : ladOk(s.fv[4]);
  for (const Candidate& k : s.candidates)
    lengths = lengths && (!designsSize || (ladOk(k.values[4]) && k.d1 > 0.0));
  if (!lengths)
  {
    // The bond strength of the annex covers glued lengths up to 1000 mm.
    message = "Einklebelänge fehlt oder ist größer als 100 cm";
    return false;
  }

  // The cases: the load cases themselves, or each combination's sum of factor × load case.
  struct Work
  {
    double f[6] = {};
    int loadClass = 0;
  };
  std::vector<Work> work;
  if (p.design == 1)
    for (const GluedLoad& l : p.loads)
    {
      Work w;
      std::copy(l.f, l.f + 6, w.f);
      w.loadClass = l.loadClass;
      work.push_back(w);
    }
  else
    for (const std::string& rule : p.combinations)
    {
      Work w;
      double kmodBest = -1.0;
      for (const auto& [number, factor] : CombinationFactors(rule))
      {
        const auto it = std::find_if(p.loads.begin(), p.loads.end(), [&](const GluedLoad& l) { return l.number == number; });
        if (it == p.loads.end())
        {
          char buf[200];
          std::snprintf(buf, sizeof buf, "Lastfall %d der Kombination \"%s\" fehlt", number, rule.c_str());
          message = buf;
          return false;
        }
        for (int k = 0; k < 6; ++k)
          w.f[k] += factor * it->f[k];
        // EN 1995-1-1 3.1.3(2): a combination takes the class of its shortest action.
        double kmod = 0.0;
        if (factor != 0.0 && Kmod(s, 0, it->loadClass, kmod, message) && kmod > kmodBest)
        {
          kmodBest = kmod;
          w.loadClass = it->loadClass;
        }
      }
      work.push_back(w);
    }

  Values v;
  v.width = beam.t;
  v.height = beam.h;
  for (const Work& w : work)
  {
    if (!Kmod(s, 0, w.loadClass, v.kmod, message) || !DesignStrength(s, 0, 1, w.loadClass, v.ft0d, message) ||
        !DesignStrength(s, 0, 2, w.loadClass, v.ft90d, message))
      return false;
    p.cases.push_back(DesignTask(s, p, v, w.f, w.loadClass));
  }
  Decisive(p);
  p.calculated = true;
  return true;
}


double GluedRodAxialResistance(double d, double ladMm, double kmod, int grade, bool rebar)
{
  if (!(d > 0.0) || !(ladMm > 0.0))
    return 0.0;
  const double As = rebar ? kPi * d * d / 4.0 : BoltStressArea(d);
  const double steel = rebar ? kRebarFyk * As / kGammaM0 : 0.9 * Fu(grade) * As / kGammaM2;
  const double bond = kPi * d * ladMm * kmod * BondStrength(ladMm) / kGammaMFastener;
  return std::min(steel, bond);
}

}  // namespace haskel

using haskel::GluedCase;
using haskel::GluedRod;
using haskel::Session;
using haskel::Trace;

namespace {

bool Calculated(const Session& s, std::size_t& count)
{
  count = s.glued.cases.size();
  return s.glued.calculated;
}

// A rod's getter of case k: its outputs zeroed, then filled; a rod outside the case's grid answers 0.
template <class Values>
int RodGet(int session, int loadcase, int rod, const char** message, std::initializer_list<double*> out, Values values)
{
  haskel::ZeroOut(out);
  return haskel::KindCaseGet(session, 10, loadcase, message, Calculated, [&](Session& s) {
    const GluedCase& c = s.glued.cases[static_cast<std::size_t>(loadcase)];
    if (rod < 0 || rod >= static_cast<int>(c.rods.size()))
      s.message = "Stab ist nicht vorhanden";
    else
      haskel::PutAll(values(c.rods[static_cast<std::size_t>(rod)]), out);
  });
}

}  // namespace

extern "C" {

int HASKEL_GLUED_SetType(int session, int check, int task, int design, int fibre)
{
  Trace("HASKEL_GLUED_SetType", session, check, task, design, fibre);
  HASKEL_WITH(session);
  if (s->kind != 10)
    return 0;
  s->glued.check = check != 0 ? 1 : 0;
  s->glued.task = task;
  s->glued.design = design;
  s->glued.fibre = std::clamp(fibre, 0, 2);
  s->glued.calculated = false;
  return 1;
}

int HASKEL_GLUED_SetLoadcase(int session, int number, double N, double Qy, double Qz, double Mx, double My, double Mz,
                             int loadClass)
{
  Trace("HASKEL_GLUED_SetLoadcase", session, number, N, Qy, Qz, Mx, My, Mz, loadClass);
  HASKEL_WITH(session);
  if (s->kind != 10)
    return 0;
  haskel::GluedLoad l;
  l.number = number;
  const double f[6] = {N, Qy, Qz, Mx, My, Mz};
  std::copy(f, f + 6, l.f);
  l.loadClass = loadClass;
  s->glued.loads.push_back(l);
  s->glued.calculated = false;
  return 1;
}

int HASKEL_GLUED_SetCombination(int session, const char* rule)
{
  Trace("HASKEL_GLUED_SetCombination", session, rule);
  HASKEL_WITH(session);
  if (s->kind != 10 || !rule)
    return 0;
  s->glued.combinations.emplace_back(rule);
  s->glued.calculated = false;
  return 1;
}

// The case's class, spacings ay, az (cm), counts, size, N (kN), R_90,d (kN) and N / R_90,d.
int HASKEL_GLUED_GetResultsGroup(int session, int loadcase, int* loadClass, double* ay, double* az, int* countY,
                                 int* countZ, const char** size, double* N, double* R90d, double* relR90d,
                                 const char** message)
{
  Trace("HASKEL_GLUED_GetResultsGroup", session, loadcase);
  haskel::ZeroAll(loadClass, countY, countZ);
  haskel::ZeroOut({ay, az, N, R90d, relR90d});
  haskel::Put(size, "");
  return haskel::KindCaseGet(session, 10, loadcase, message, Calculated, [&](Session& s) {
    const GluedCase& c = s.glued.cases[static_cast<std::size_t>(loadcase)];
    haskel::Put(loadClass, c.loadClass);
    haskel::Put(ay, c.ay);
    haskel::Put(az, c.az);
    haskel::Put(countY, c.nY);
    haskel::Put(countZ, c.nZ);
    haskel::Put(size, c.size.c_str());
    haskel::Put(N, c.N);
    haskel::Put(R90d, c.R90d);
    haskel::Put(relR90d, c.relR90d);
  });
}

// F_ax,i = N/n + My z_i/sum z² + Mz y_i/sum y²; F_la,y, F_la,z = Q/n -/+ Mx r_i/sum r²; the
// resultant and its angle to the grain (degrees).
int HASKEL_GLUED_GetResultsFastenerForces(int session, int loadcase, int rod, double* N, double* Qy, double* Qz,
                                          double* resQ, double* alpha, const char** message)
{
  Trace("HASKEL_GLUED_GetResultsFastenerForces", session, loadcase, rod);
  return RodGet(session, loadcase, rod, message, {N, Qy, Qz, resQ, alpha}, [](const GluedRod& r) { return r.forces; });
}

// R_ax,d = min(steel, pi d l_ad f_k1,d); R_la,d by (8.10) (c) to (e); |F_ax|/R_ax,d,
// F_la/R_la,d and their squares' sum.
int HASKEL_GLUED_GetResultsFastenerRd(int session, int loadcase, int rod, double* Raxd, double* Rlad, double* relRax,
                                      double* relRla, double* relComb, const char** message)
{
  Trace("HASKEL_GLUED_GetResultsFastenerRd", session, loadcase, rod);
  return RodGet(session, loadcase, rod, message, {Raxd, Rlad, relRax, relRla, relComb},
                [](const GluedRod& r) { return r.rd; });
}

// The rod's position (cm), its share of A_ef (cm²), sigma_t = F_ax / A_ef,i against f_t,0,d (6.1.2).
int HASKEL_GLUED_GetResultsFastenerWood(int session, int loadcase, int rod, double* y, double* z, double* Aef,
                                        double* sigma, double* relSigma, const char** message)
{
  Trace("HASKEL_GLUED_GetResultsFastenerWood", session, loadcase, rod);
  return RodGet(session, loadcase, rod, message, {y, z, Aef, sigma, relSigma}, [](const GluedRod& r) { return r.wood; });
}

// The cases (from 0) and rods of the largest axial, lateral, combined and wood-tension
// utilisation, and the case of the largest N / R_90,d.
int HASKEL_GLUED_GetResultsDecisive(int session, int* axCase, int* axRod, int* laCase, int* laRod, int* combCase,
                                    int* combRod, int* woodCase, int* woodRod, int* r90Case, const char** message)
{
  Trace("HASKEL_GLUED_GetResultsDecisive", session);
  int* out[9] = {axCase, axRod, laCase, laRod, combCase, combRod, woodCase, woodRod, r90Case};
  for (int* o : out)
    haskel::Put(o, 0);
  if (message)
    *message = "Sitzung ist nicht geöffnet";
  std::lock_guard<std::mutex> lock(haskel::g_mutex);
  Session* s = haskel::Find(session);
  if (!s)
    return 0;
  s->message = s->kind == 10 && s->glued.calculated ? "" : "Die Verbindung ist nicht berechnet";
  if (s->message.empty())
    for (int k = 0; k < 9; ++k)
      haskel::Put(out[k], s->glued.decisive[k]);
  if (message)
    *message = s->message.c_str();
  return s->message.empty() ? 1 : 0;
}

}  // extern "C"
