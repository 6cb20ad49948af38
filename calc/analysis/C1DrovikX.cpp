/*
 * Keeps its own tables of nodes, members and beam lines (Stabzug, a run of consecutively numbered
 * members) and passes them to the kernel through the builders of C1Drovik. The order matters:
 * SetKnot before SetStab, which copies the coordinates, and SetStab before SetStabzug, which adds
 * up the member lengths. Materials and the sections of a line must also be in place before
 * SetQuerschnitte2Drovik cuts each member into segments and writes them as records. The remaining
 * methods convert between line positions, members and nodes, classify supports and rotate vectors.
 */
#include "C1DrovikX.h"

#include "C1Bemessung.h"
#include "C1BemessungDIN1052.h"
#include "C1BemessungEC5.h"
#include "C1BemessungStahl.h"
#include "C1BemessungBeton.h"
#include "C1Exception.h"
#include "debug_streams.h"
#include "MateHolz.h"
#include "drovik.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Assigning a fresh object returns every field to its default, so a new field needs just an
// initial value in the type.
void SOrtErgebnis::Reset() { *this = SOrtErgebnis(); }

C1DrovikX::C1DrovikX()
  : Knot(new SKnot[DROVIKX_MAXKNOT]),
    Stab(new SStab[DROVIKX_MAXSTAB]), Stabzug(new SStabzug[DROVIKX_MAXSTABZUG]),
    m_EinzelLast(new SEinzelLast[500]), m_LastEG(new SLastEG[200]), m_iOrtWalk{}
{
  // bucket arrays taken with the first entry
  m_CalcXZ.InitHashTable(10813, FALSE);
  // MFC accepts a new table size only while the map is empty, so the sizes are set here before any
  // entry exists.
  m_CalcXG.InitHashTable(401, FALSE);
  m_CalcXKomb.InitHashTable(10813, FALSE);
  m_CalcFeldTyp.InitHashTable(4999, FALSE);
  m_CalcFeldL.InitHashTable(4999, FALSE);
  m_ZustandsL.InitHashTable(10813, FALSE);
  m_CalcKomb.InitHashTable(10813, FALSE);
  // the combination listing, in developer mode only (no stream otherwise)
  m_pDebug = IsDebugUser() ? std::fopen("x.xyz1", "w") : nullptr;
}

C1DrovikX::~C1DrovikX()
{
  if (m_pDebug)
    std::fclose(m_pDebug);
}

// Valid line numbers run from 0 to DROVIKX_MAXSTABZUG - 1; place names the calling method in the
// message.
void C1DrovikX::CheckStabzug(int iStabzug, const char* place) const
{
  if (iStabzug < 0 || iStabzug >= DROVIKX_MAXSTABZUG)
    ThrowText(CString(place) + ", unzul. Parameter iStabzug");
}

void C1DrovikX::SetKnot(int iNr, double x, double y, double z, int iGele, void*)
{
  if (iNr < 0)
    ThrowText("C1DrovikX::SetKnot,  Parameter iNr<0");
  if (iNr >= DROVIKX_MAXKNOT)
    ThrowText("C1DrovikX::SetKnot,  Parameter iNr>=MAXKNOT");
  // Setting a node resets the count of m_LastEG entries, so they have to be built again after a
  // change of geometry.
  m_nLastEG = 0;
  SKnot& k = Knot[iNr];
  k.use = 1;
  k.x = x;
  k.y = y;
  k.z = z;
  k.iGele = iGele;
  m_nMaxKnot = std::max(m_nMaxKnot, iNr);
  PutKnot(iNr, x, y, z, iGele, 0);
}

int C1DrovikX::SetStab(int iNr, int ika, int ike, int iCodeA, int iCodeE, int iWert)
{
  const char* place = "C1DrovikX::SetStab";
  ThrowIf(iNr < 0, "Parameter iNr<0", place);
  ThrowIf(iNr >= DROVIKX_MAXSTAB, "Parameter iNr>=MAXFELD", place);
  // Both end nodes must have been set, because their coordinates are copied below. A node moved
  // later does not reach this copy until SetStab runs again.
  ThrowIf(ika < 0 || ika >= DROVIKX_MAXKNOT || !Knot[ika].use, "Knot[ika].use=false", place);
  ThrowIf(ike < 0 || ike >= DROVIKX_MAXKNOT || !Knot[ike].use, "Knot[ike].use=false", place);
  SStab& s = Stab[iNr];
  s.use = 1;
  s.ika = ika;
  s.ike = ike;
  s.iCodeA = iCodeA;
  s.iCodeE = iCodeE;
  s.xa = Knot[ika].x;
  s.ya = Knot[ika].y;
  s.za = Knot[ika].z;
  s.xe = Knot[ike].x;
  s.ye = Knot[ike].y;
  s.ze = Knot[ike].z;
  // These differences carry no sign; a direction has to be taken from xe - xa and its neighbours.
  // From (4, 0, 0) to (1, 0, 4) they are 3, 0 and 4, and L is 5.
  s.dx = std::fabs(s.xe - s.xa);
  s.dy = std::fabs(s.ye - s.ya);
  s.dz = std::fabs(s.ze - s.za);
  s.L = std::sqrt(s.dx * s.dx + s.dy * s.dy + s.dz * s.dz);
  m_nMaxStab = std::max(m_nMaxStab, iNr);
  // In these modes the member is entered in the local table but no kernel record is written; the 0
  // is not an error.
  if (m_iQuerModus > 2)
    return 0;
  return PutStab(iNr, ika, ike, iCodeA, iCodeE, iWert, 0.0);
}

int C1DrovikX::SetStabzug(int iStabzug, int iVonFeld, int iBisFeld, int iBauteil,
                          const char* Name)
{
  if (iStabzug < 0 || iStabzug >= DROVIKX_MAXSTABZUG)
    ThrowText("C1DrovikX::SetStabzug, unzul. Parameter iStabzug");
  if (iVonFeld < 0 || iVonFeld >= DROVIKX_MAXSTAB)
    ThrowText("C1DrovikX::SetStabzug, unzul. Parameter iVonFeld");
  if (iBisFeld < 0 || iBisFeld >= DROVIKX_MAXSTAB)
    ThrowText("C1DrovikX::SetStabzug, unzul. Parameter iBisFeld");
  SStabzug& z = Stabzug[iStabzug];
  // The line may run against the numbering: from 5 to 3 the step is -1 and the members are visited
  // as 5, 4, 3.
  z.iRichtung = iVonFeld <= iBisFeld ? 1 : -1;
  z.use = 1;
  z.iBauteil = iBauteil;
  z.Name = Name ? Name : "";
  double s = 0.0;
  int n = 0;
  for (int i = iVonFeld;; i += z.iRichtung) {
    if (!Stab[i].use)
      ThrowText("C1DrovikX::SetStabzug, Stab[i].use");
    // Each member gets its start and end measured along the line. Members of length 4 and 5 occupy
    // 0 to 4 and 4 to 9, giving TL = 9 and nStab = 2.
    z.bStab[i] = 1;
    z.xa[i] = s;
    s += Stab[i].L;
    z.xe[i] = s;
    z.TL = s;
    z.nStab = ++n;
    // Testing after the work includes the last member in either direction and handles a line of
    // one member.
    if (i == iBisFeld)
      break;
  }
  m_nMaxStabzug = std::max(m_nMaxStabzug, iStabzug);
  return 1;
}

int C1DrovikX::SetMate(int iNr, C1Bemessung* pB)
{
  if (iNr < 0)
    ThrowText("C1DrovikX::SetMate,  Parameter iNr<0");
  if (!pB)
    ThrowText("C1DrovikX::SetMate,  Parameter Beme=null");
  // Numbers 0 to 3 are remembered for the weights and moduli in SetQuerschnitte2Drovik. The
  // pointer is kept, not a copy, so the design object must outlive its use there. Higher numbers
  // still get a kernel record.
  if (iNr <= 3) {
    m_pBemessung[iNr] = pB;
    m_iBemetyp[iNr] = pB->Bemetyp;
  }
  drovik_mate r;
  InitMateRec(r);
  r.nr = iNr;
  const int t = pB->Bemetyp;
  // Copies at most one character less than the field holds; the last byte stays zero from
  // InitMateRec and ends the string.
  auto name = [&r](const CString& s) { std::strncpy(r.name, s.GetString(), sizeof r.name - 1); };
  if (t == 2 || t == 5 || t == 8 || t == 12 || t == 22) {
    auto* st = dynamic_cast<C1BemessungStahl*>(pB);
    MateStahl m;
    // If the cast fails, the defaults of MateStahl are used, whereas the timber and concrete
    // branches throw in that case.
    if (st)
      st->GetMate(m);
    r.kept4 = 1;
    name(m.Name);
    r.E = m.E;
    r.G = m.G;
    r.alpha_t = m.alpha_t;
    r.gamma = m.gamma;
    r.divisor = m.gamma_m;
  } else if (t == 3 || t == 9 || t == 13 || t == 23) {
    auto* h = dynamic_cast<C1BemessungEC5*>(pB);
    ThrowIf(!h, "C1DrovikX::SetMate: Material nicht gefunden", nullptr);
    MateHolz m;
    h->GetMate(m);
    r.kept4 = 2;
    name(m.Name);
    r.E = m.E0;
    r.G = m.G;
    r.alpha_t = 5e-06;
    r.gamma = m.gamma;
    r.divisor = m.gamma_mg;
  } else if (t == 6) {
    auto* h = dynamic_cast<C1BemessungDIN1052*>(pB);
    ThrowIf(!h, "C1DrovikX::SetMate: Material nicht gefunden", nullptr);
    MateHolz1052 m;
    h->GetMate(m);
    r.kept4 = 3;
    name(m.Name);
    // This branch sets no divisor, so the 1.1 from InitMateRec stays in the record.
    r.E = m.Ep;
    r.G = m.G;
    r.alpha_t = 5e-06;
    r.gamma = m.gamma;
  } else if (t == 1 || t == 7) {
    auto* b = dynamic_cast<C1BemessungBeton*>(pB);
    ThrowIf(!b, "C1DrovikX::SetMate: Material nicht gefunden", nullptr);
    MateBeton m;
    MateBetonstahl s1, s2;
    b->GetMate(m, s1, s2);
    r.kept4 = 4;
    name(m.Name);
    // The modulus is asked from the design object, while the remaining concrete values come from
    // m.
    r.E = b->GetE();
    r.G = m.G;
    r.alpha_t = m.alpha_t;
    r.gamma = 25.0;
    r.divisor = m.gamma_c;
  } else if (t == 0) {
    r.kept4 = 3;
    // The one modulus serves as both E and G here; gamma and divisor keep their defaults.
    r.E = r.G = pB->GetE();
    r.alpha_t = 1.2e-05;
  } else {
    // concrete materials come with the concrete design, which nothing creates yet
    ThrowText("C1DrovikX::SetMate: Material nicht gefunden");
  }
  RecMate(&r, iNr, 1);
  return 1;
}

int C1DrovikX::SetQuer(int iNr, C1Quer* pQuer)
{
  if (iNr < 0)
    ThrowText("C1DrovikX::SetQuer,  Parameter iNr<0");
  if (!pQuer)
    ThrowText("C1DrovikX::SetQuer,  Parameter Quer=null");
  drovik_quer r;
  InitQuerRec(r);
  r.nr = iNr;
  const int t = pQuer->Bemetyp;
  r.kept4 = 300;
  // Steel is tested first. Concrete and timber get 200 only for iQuer 1 with at least three
  // values; everything else stays at 300.
  if (C1Quer::IsStahl(t))
    r.kept4 = 100;
  else if ((C1Quer::IsBeton(t) || C1Quer::IsHolz(t)) && pQuer->iQuer == 1 &&
           pQuer->GetWerteSize() >= 3)
    r.kept4 = 200;
  r.mat = pQuer->iMate;
  r.code = 0;
  // Clears the default name, so a shorter text leaves no remainder of it and the 31-character copy
  // below ends in a zero.
  std::memset(r.name, 0, sizeof r.name);
  // The sizes go into the name multiplied by ten and cut to whole numbers: H = 24, B = 12 and
  // tKerbe = 0 give "B1/B2=240/120". The width is kept at 1.0 or more before that.
  if (r.kept4 == 200)
    std::snprintf(r.name, sizeof r.name, "B1/B2=%d/%d", static_cast<int>(pQuer->GetH() * 10.0),
                  static_cast<int>(std::max(1.0, pQuer->GetB() - pQuer->tKerbe) * 10.0));
  else
    std::strncpy(r.name, pQuer->Name.GetString(), 31);
  r.alpha = pQuer->al * 3.1415 / 180.0;
  r.hy = pQuer->GetH();
  r.hz = pQuer->GetB();
  r.A = pQuer->A;
  // Replaces the shear areas of the default section, which would otherwise be stored with this
  // one.
  r.Ay = r.Az = 0.0;
  r.It = pQuer->Ix;
  // With ProfAchse 2 the two moments of inertia change places, so that the record refers to the
  // member's axes.
  r.Iy = pQuer->ProfAchse == 2 ? pQuer->Iz : pQuer->Iy;
  r.Iz = pQuer->ProfAchse == 2 ? pQuer->Iy : pQuer->Iz;
  r.kept136[0] = pQuer->gLaenge;  // self-weight per length, kN/m, read back by SetLastEG
  return RecQuer(&r, iNr, 1) > 0 ? 1 : 1;
}

int C1DrovikX::SetQuerStabzug(int iStabzug, int iNr, C1Quer* pQuer)
{
  if (iStabzug < 0 || iStabzug >= DROVIKX_MAXSTABZUG)
    ThrowText("C1DrovikX::SetQuerStabzug, unzul. Parameter iStabzug");
  if (iNr < 0 || iNr >= DROVIKX_MAXQUER)
    ThrowText("C1DrovikX::SetQuerStabzug, unzul. Parameter Nr");
  // A missing or undefined section is refused with 0 before the table or its highest number
  // changes.
  if (!pQuer || pQuer->iQuer < 1)
    return 0;
  // Stores a copy in a flat table with DROVIKX_MAXQUER slots per line. The readers below count
  // from 1 to m_nMaxQuer.
  m_Quer[iStabzug * DROVIKX_MAXQUER + iNr] = *pQuer;
  m_nMaxQuer[iStabzug] = std::max(m_nMaxQuer[iStabzug], iNr);
  return 1;
}

// For each member of the line, collects the positions where the section may change, sorts them and
// turns every gap between neighbours into a segment with its own section record. The member record
// is written last, since it refers to those section numbers.
int C1DrovikX::SetQuerschnitte2Drovik(int iStabzug)
{
  const char* place = "C1DrovikX::SetQuerschnitte2Drovik";
  ThrowIf(iStabzug < 0 || iStabzug >= DROVIKX_MAXSTABZUG, "unzul. Parameter iStabzug", place);
  const SStabzug& z = Stabzug[iStabzug];
  for (int m = 0; m <= m_nMaxStab; ++m) {
    if (!z.bStab[m])
      continue;
    const SStab& s = Stab[m];
    std::vector<double> p;
    // Mode 1 treats sections as points: their positions are joined by an even grid that fills the
    // list up to 40 entries. With n = 3 the grid has 37 points spaced L / 36, the last one at the
    // member's end.
    if (m_iQuerModus == 1) {
      int n = 0;
      for (int i = 1; i <= m_nMaxQuer[iStabzug]; ++i) {
        const C1Quer& q = m_Quer[iStabzug * DROVIKX_MAXQUER + i];
        double xl;
        if (q.iQuer >= 1 && EinzelAufStabzug(iStabzug, m, q.xa, xl) != 0) {
          p.push_back(z.xa[m] + xl);
          ++n;
        }
      }
      for (int j = 0; n < 40 && j <= 39 - n; ++j)
        p.push_back(z.xa[m] + j * s.L / (39 - n));
    } else {
      for (int i = 1; i <= m_nMaxQuer[iStabzug]; ++i) {
        const C1Quer& q = m_Quer[iStabzug * DROVIKX_MAXQUER + i];
        // An end of practically zero means that the section reaches to the end of the line.
        const double xe = q.xe <= 1e-4 ? z.TL : q.xe;
        double xl, ll, qa, qe;
        if (q.iQuer >= 1 && TrapezAufStabzug(iStabzug, m, q.xa, xe - q.xa, 0, 0, xl, ll, qa, qe)) {
          // Both ends of the part lying on this member become cuts. With xl = 2 and ll = 3 on a
          // member starting at 4, they are 6 and 9.
          p.push_back(z.xa[m] + xl);
          p.push_back(z.xa[m] + xl + ll);
        }
      }
    }
    std::sort(p.begin(), p.end());
    std::vector<int> nrs;
    std::vector<double> len;
    // Written as k + 1 < size because size - 1 would wrap around for an empty list.
    for (size_t k = 0; k + 1 < p.size(); ++k) {
      // Coinciding cuts, such as the end of one section at the start of the next, would give
      // segments without length.
      if (p[k + 1] - p[k] <= 0.001)
        continue;
      C1Quer q[3];
      int n1, n2, n3;
      // The section at the start of the segment stands for its whole length.
      const double xm = p[k];
      const int nq = GetQuerStabzug(iStabzug, xm, q[0], q[1], q[2], n1, n2, n3);
      ThrowIf(nq == 0, "iQuerAnz=0", place);
      ThrowIf(n1 == 0, "iq1=0", place);
      // Materials outside 1 to 3, or not set, weigh nothing.
      auto wichte = [this](const C1Quer& c) {
        C1Bemessung* b = c.iMate >= 1 && c.iMate <= 3 ? m_pBemessung[c.iMate] : nullptr;
        return b ? b->GetWichte() : 0.0;
      };
      C1Quer main = q[0];
      if (nq == 1) {
        // The factor 1e-4 turns cm² into m²: 78.5 times 72.7 cm² gives about 0.571 kN/m.
        main.gLaenge = wichte(main) * main.A * 1e-4;
      } else {
        // a main section with reinforcements: composite values by modulus ratio
        C1Quer* p1 = nq >= 2 ? &q[1] : nullptr;
        C1Quer* p2 = nq >= 3 ? &q[2] : nullptr;
        C1Quer* parts[3] = {&q[0], p1, p2};
        for (int i = 0; i < 3; ++i)
          if (parts[i] && !m_bTeilQuer[i]) {
            // A part switched off gets tiny values instead of zero. This changes the copies in q;
            // the table in m_Quer is not affected.
            parts[i]->A = 0.001;
            parts[i]->Iy = parts[i]->Iz = 0.001;
            if (i == 0)
              parts[i]->Ix = 0.001;
          }
        auto bem = [this](const C1Quer* c) -> C1Bemessung* {
          return c && c->iMate >= 1 && c->iMate <= 3 ? m_pBemessung[c->iMate] : nullptr;
        };
        const double E0 = bem(&q[0]) ? bem(&q[0])->GetE() : 0.0;
        main = q[0];
        // The weight adds the real areas times each part's own weight, without the modulus ratio
        // used for the stiffness.
        double g = 0.0;
        for (int i = 0; i < 3; ++i)
          if (parts[i])
            g += wichte(*parts[i]) * parts[i]->A * 1e-4;
        // Without this switch main keeps the Iy of the first part alone.
        if (m_bTeilSchnitgr[4]) {
          double o0 = 0, o1 = 0, o2 = 0;
          main.Iy = q[0].CalcVerbund(p1, p2, bem(&q[0]), bem(p1), bem(p2), &o0, &o1, &o2,
                                     m_bTeilQuer[0], m_bTeilQuer[1], m_bTeilQuer[2]);
        }
        CString name = q[0].Name;
        for (int i = 1; i < 3; ++i) {
          if (!parts[i])
            continue;
          const double Ei = bem(parts[i]) ? bem(parts[i])->GetE() : 0.0;
          // Example: E0 = 11000 and Ei = 210000 give r = 19.09, so a part of 10 cm² counts as
          // 190.9 cm² of the main material. Without a modulus for the main part the ratio is 0 and
          // the other parts add nothing.
          const double r = E0 > 0.0 ? Ei / E0 : 0.0;
          if (m_bTeilSchnitgr[0])
            main.A += r * parts[i]->A;
          if (m_bTeilSchnitgr[3])
            main.Ix += r * parts[i]->Ix;
          if (m_bTeilSchnitgr[5])
            main.Iz += r * parts[i]->Iz;
          name += " + ";
          name += parts[i]->Name;
        }
        main.Name = name;
        main.gLaenge = g;
      }
      // Matches the limit of PutStabQuer, but stops before a record for a 41st segment is stored.
      ThrowIf(nrs.size() >= 40, "iQQ[]>DROVIK_MABS", place);
      // Every segment takes a new section number, even where two segments have equal sections.
      ++m_nQuer;
      SetQuer(m_nQuer, &main);
      nrs.push_back(m_nQuer);
      len.push_back(p[k + 1] - p[k]);
    }
    PutStabQuer(m, s.ika, s.ike, s.iCodeA, s.iCodeE, static_cast<int>(nrs.size()), nrs.data(),
                len.data(), 0.0);
  }
  return 1;
}

double C1DrovikX::GetTL(int iStabzug) const
{
  CheckStabzug(iStabzug, "C1DrovikX::GetTL");
  return Stabzug[iStabzug].TL;
}

// Converts a line position into a member and the distance from that member's start. At a joint
// both neighbours fit and the lower number wins: with member 2 from 0 to 4 and member 3 from 4 to
// 9, x = 4 gives member 2 and xLoc = 4. Member 0 is possible, so the return value tells success,
// not iStab.
int C1DrovikX::Stabzug2Stab(int iStabzug, double x, int& iStab, double& xLoc) const
{
  CheckStabzug(iStabzug, "C1DrovikX::Stabzug2Stab");
  iStab = 0;
  xLoc = 0.0;
  const SStabzug& z = Stabzug[iStabzug];
  if (x < 0.0 || x > z.TL)
    return 0;
  for (int i = 0; i <= m_nMaxStab; ++i)
    if (z.bStab[i] && z.xa[i] <= x && x <= z.xe[i]) {
      iStab = i;
      xLoc = x - z.xa[i];
      return 1;
    }
  return 0;
}

double C1DrovikX::GetxGlobal(int iStabzug, int iFeld, double x) const
{
  CheckStabzug(iStabzug, "C1DrovikX::GetxGlobal");
  if (iFeld < 0 || iFeld >= DROVIKX_MAXSTAB)
    ThrowText("C1DrovikX::GetxGlobal, unzul. Parameter iFeld");
  const SStabzug& z = Stabzug[iStabzug];
  // A member outside the line yields 0.0, which cannot be told from the line's start; check with
  // IsFeldInStabzug where that matters.
  if (!z.use || !Stab[iFeld].use || !z.bStab[iFeld])
    return 0.0;
  return z.xa[iFeld] + x;
}

int C1DrovikX::GetiKnotVonX(int iStabzug, double x, double tol) const
{
  CheckStabzug(iStabzug, "C1DrovikX::GetiKnotVonX");
  const SStabzug& z = Stabzug[iStabzug];
  if (!z.use)
    return 0;
  for (int i = 1; i < DROVIKX_MAXSTAB; ++i) {
    if (!z.bStab[i])
      continue;
    // The comparison is strict, so a tolerance of 0 finds nothing, not even an exact match. The
    // result 0 stands for no node.
    if (std::fabs(z.xa[i] - x) < tol)
      return Stab[i].ika;
    if (std::fabs(z.xe[i] - x) < tol)
      return Stab[i].ike;
  }
  return 0;
}

int C1DrovikX::GetStabzugWinkelXZ(int iStabzug, double& alpha, double& beta,
                                  double& gamma) const
{
  const char* place = "C1DrovikX::GetStabzugWinkelXZ";
  ThrowIf(iStabzug < 0 || iStabzug >= DROVIKX_MAXSTABZUG, "Parameter iStabzug", place);
  const SStabzug& z = Stabzug[iStabzug];
  ThrowIf(!z.use, "stabzug.use=false", place);
  int first = -1;
  // The member with the lowest number sets the direction for the whole line.
  for (int i = 0; i < DROVIKX_MAXSTAB && first < 0; ++i)
    if (z.bStab[i])
      first = i;
  ThrowIf(first < 0, "kein Feld vorhanden", place);
  const SStab& s = Stab[first];
  // Signed differences, unlike the dx, dy and dz kept in SStab, because the quadrant depends on
  // the sign.
  const double dx = s.xe - s.xa, dy = s.ye - s.ya, dz = s.ze - s.za;
  alpha = 0.0;
  // In system type 1 the slope lies wholly in beta: dx = 3 and dz = 4 give about -0.927 rad. The
  // other types split the direction into beta from dz and gamma from the x-y plane, where a
  // vertical member gets gamma 0.
  if (m_iSystemTyp == 1) {
    beta = dx == 0.0 && dz == 0.0 ? 0.0 : -std::atan2(dz, dx);
    gamma = 0.0;
  } else {
    beta = s.L > 0.0 ? -std::asin(dz / s.L) : 0.0;
    gamma = dx == 0.0 && dy == 0.0 ? 0.0 : std::atan2(dy, dx);
  }
  return 1;
}

bool C1DrovikX::IsFeldInStabzug(int iStabzug, int iFeld) const
{
  // Numbers outside these fixed limits throw; they do not count as a plain no.
  ThrowIf(iStabzug < 0 || iStabzug > 9, "Parameter iStabzug", "C1DrovikX::IsFeldInStabzug");
  ThrowIf(iFeld < 0 || iFeld > 1000, " Parameter iFeld", "C1DrovikX::IsFeldInStabzug");
  const SStabzug& z = Stabzug[iStabzug];
  return z.use && z.nStab > 0 && z.bStab[iFeld];
}

int C1DrovikX::NextKnotInStabzug(int iStabzug, int iKnot, int iRichtung) const
{
  CheckStabzug(iStabzug, "C1DrovikX::NextKnotInStabzug");
  const SStabzug& z = Stabzug[iStabzug];
  std::vector<int> nodes;
  // Builds the node chain from the first member's ika and then every ike, which presumes that the
  // members join end to start in ascending order. Members 1-2 and 2-3 give 1, 2, 3: from node 2,
  // direction 1 leads to 3 and direction 2 to 1. Beyond either end the result is -1.
  for (int i = 1; i <= m_nMaxStab; ++i)
    if (z.bStab[i]) {
      if (nodes.empty())
        nodes.push_back(Stab[i].ika);
      nodes.push_back(Stab[i].ike);
    }
  for (size_t k = 0; k < nodes.size(); ++k)
    if (nodes[k] == iKnot) {
      if (iRichtung == 1 && k + 1 < nodes.size())
        return nodes[k + 1];
      if (iRichtung == 2 && k > 0)
        return nodes[k - 1];
      return -1;
    }
  return -1;
}

int C1DrovikX::QuerIndex(int iStabzug, double x) const
{
  CheckStabzug(iStabzug, "C1DrovikX::QuerIndex");
  // A single section counts for the whole line, without looking at its range or at x.
  if (m_nMaxQuer[iStabzug] == 1)
    return 1;
  for (int i = 1; i <= m_nMaxQuer[iStabzug]; ++i) {
    const C1Quer& q = m_Quer[iStabzug * DROVIKX_MAXQUER + i];
    const double xe = q.xe <= 1e-4 ? Stabzug[iStabzug].TL : q.xe;
    // Both limits belong to the range, so where two sections meet the one with the lower index is
    // returned; 0 means that none covers x.
    if (q.xa <= x && x <= xe)
      return i;
  }
  return 0;
}

C1Quer* C1DrovikX::GetQuerNr(int iStabzug, int iNr)
{
  if (iStabzug < 1 || iStabzug > 9 || iNr < 1 || iNr > m_nMaxQuer[iStabzug])
    return nullptr;
  // Points into the table itself: changes by the caller take effect there, and a later
  // SetQuerStabzug for the same slot overwrites what it points to.
  return &m_Quer[iStabzug * DROVIKX_MAXQUER + iNr];
}

int C1DrovikX::AnzStabAnKnot(int iKnot) const
{
  int n = 0;
  // A member with both ends at the node counts once.
  for (int i = 1; i <= m_nMaxStab; ++i)
    if (Stab[i].ika == iKnot || Stab[i].ike == iKnot)
      ++n;
  return n;
}

bool C1DrovikX::IsAtMemberEnd(int iStabzug, double x, double& xa, double& xe)
{
  int iStab;
  double xl;
  if (!Stabzug2Stab(iStabzug, x, iStab, xl))
    return false;
  xa = GetStabGrenze(iStabzug, iStab, 1);
  xe = GetStabGrenze(iStabzug, iStab, 0);
  // True at either end, tested without tolerance. xa and xe are set only if a member was found at
  // x.
  return !(xa < x && x < xe);
}

// Returns 0 for free, 1 for held and 2 where IsAuflFeder reports a spring. Directions are indexes
// 0 to 5 into the c values of the node's hinge record.
int C1DrovikX::GetAuflArt(int iKnot, int iAuflRichtg)
{
  if (iAuflRichtg > 5)
    ThrowText("C1DrovikX::GetAuflFeder, unzul. Parameter iAuflRichtg");
  if (iKnot > 999)
    ThrowText("C1DrovikX::GetAuflFeder, unzul. Parameter iKnot");
  if (iKnot < 0 || iAuflRichtg < 0 || !Knot[iKnot].use)
    return 0;
  // These directions are reported as free in system type 1, whatever the record contains.
  if (m_iSystemTyp == 1 && (iAuflRichtg == 1 || iAuflRichtg == 3 || iAuflRichtg == 5))
    return 0;
  drovik_gele g;
  if (Knot[iKnot].iGele <= 0 || !RecGele(&g, Knot[iKnot].iGele, 2))
    return 0;
  if (std::fabs(g.c[iAuflRichtg]) < 0.9)
    return 0;
  return IsAuflFeder(iKnot, iAuflRichtg) ? 2 : 1;
}

bool C1DrovikX::IsAufl(int iKnot)
{
  if (iKnot < 0 || iKnot > 999)
    ThrowText("C1DrovikX::GetAuflFeder, unzul. Parameter iKnot");
  if (!Knot[iKnot].use)
    return false;
  drovik_gele g;
  if (Knot[iKnot].iGele <= 0 || !RecGele(&g, Knot[iKnot].iGele, 2))
    return false;
  bool found = false;
  // Looks at the first three directions only. The loop does not stop at the first hit, so
  // IsAuflFeder is called for every held direction.
  for (int r = 0; r <= 2; ++r) {
    if (m_iSystemTyp == 1 && r == 1)
      continue;
    if (std::fabs(g.c[r]) >= 0.9) {
      IsAuflFeder(iKnot, r);
      found = true;
    }
  }
  return found;
}

void C1DrovikX::DrehMatrix(double alpha, double beta, double gamma, double R[3][3])
{
  // Removes rounding remnants, so right angles give exact zeros in the matrix.
  auto z = [](double v) { return std::fabs(v) < 1e-5 ? 0.0 : v; };
  const double sa = z(std::sin(alpha)), ca = z(std::cos(alpha)), sb = z(std::sin(beta)),
               cb = z(std::cos(beta)), sg = z(std::sin(gamma)), cg = z(std::cos(gamma));
  // With gamma at a right angle and the others 0 the rows are (0, 1, 0), (-1, 0, 0) and (0, 0, 1).
  const double r[3][3] = {{cg * cb, sg * cb, -sb},
                          {sb * sa * cg - sg * ca, sb * sa * sg + cg * ca, cb * sa},
                          {sb * ca * cg + sg * sa, sb * ca * sg - cg * sa, cb * ca}};
  std::memcpy(R, r, sizeof r);
}

// Rotates v in place in groups of three. iSinn 1 multiplies by R, other values by its transpose,
// which reverses the rotation for a matrix from DrehMatrix. With the rows (0, 1, 0), (-1, 0, 0),
// (0, 0, 1), the vector (1, 0, 0) becomes (0, -1, 0) for iSinn 1 and (0, 1, 0) otherwise.
void C1DrovikX::DrehVektor(double* v, const double R[3][3], int n, int iSinn)
{
  const int triples = (n - 1) / 3 + 1;
  for (int t = 0; t < triples && 3 * t + 2 < n + 2; ++t) {
    // The copy keeps the old values while v is overwritten. An incomplete last group is filled
    // with zeros: for n = 4 the second group is (v[3], 0, 0) and just v[3] is written back.
    double a[3] = {};
    for (int i = 0; i < 3 && 3 * t + i < n; ++i)
      a[i] = v[3 * t + i];
    for (int i = 0; i < 3 && 3 * t + i < n; ++i) {
      double s = 0.0;
      for (int j = 0; j < 3; ++j)
        s += (iSinn == 1 ? R[i][j] : R[j][i]) * a[j];
      v[3 * t + i] = s;
    }
  }
}
