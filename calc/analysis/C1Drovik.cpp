/*
 * Writes model records into the kernel's record store, starts its analysis and reads back results
 * for nodes and member points. Init comes first because it frees the store; then follow the
 * records, Calc and the result queries. The kernel delivers results through plain callbacks
 * without an object pointer, so they land in file-wide buffers which the calling method reads
 * directly after the kernel returns. Two queries must therefore not overlap, even from different
 * objects. Blocks holding the states of all load cases are kept until dbm_generation changes,
 * while CalcStab additionally keeps its finished points in m_StabErg.
 */
#include "C1Drovik.h"

#include "C1Exception.h"
#include "drovik.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Six values of the latest single-case query. Callers zero it before a query and copy it out
// before the next one overwrites it.
double g_dDrovikErg[6];

int DrovikErgStabCallback(int, int, int, int, const int*, const double* values, double, int,
                          const drovik_quer*, const drovik_mate*)
{
  // The size comes from the array, so the kernel has to hand over at least six doubles here.
  std::memcpy(g_dDrovikErg, values, sizeof g_dDrovikErg);
  return 1;
}

// The states of every load case at a point of a walk or of a node: their numbers and values.
std::vector<int>* g_pPunktLf = nullptr;
// Both pointers are set just around a kernel call and put back to null after it, so the two
// callbacks below must not run outside KnotAlle and StabPunktAlle.
std::vector<double>* g_pPunktWerte = nullptr;

// Twelve values a state: displacements, then forces.
int DrovikErgStabAlleCallback(int, int, int, int n, const int* numbers, const double* values, double, int,
                              const drovik_quer*, const drovik_mate*)
{
  // A negative count is taken as zero and leaves both lists empty. With n = 3 the value list gets
  // 36 entries, twelve for each number in the first list.
  g_pPunktLf->assign(numbers, numbers + std::max(n, 0));
  g_pPunktWerte->assign(values, values + 12 * std::max(n, 0));
  return 1;
}

int DrovikErgKnotAlleCallback(int, int, int, int n, const int* numbers, const double* values)
{
  g_pPunktLf->assign(numbers, numbers + std::max(n, 0));
  // Six values per state here, so Gib must be called with 6 for these blocks and with 12 for
  // member points.
  g_pPunktWerte->assign(values, values + 6 * std::max(n, 0));
  return 1;
}

int DrovikErgKnotCallback(int, int, int, int, const int*, const double* values)
{
  std::memcpy(g_dDrovikErg, values, sizeof g_dDrovikErg);
  return 1;
}

// Counts the finding even when file is null, so Plausi can be used for its count alone. A format
// with one placeholder simply leaves b unused.
void PlausiMessage(std::FILE* file, int& n, const char* fmt, int a, int b = 0)
{
  char text[256];
  std::snprintf(text, sizeof text, fmt, a, b);
  if (file)
    std::fprintf(file, "Plausi: %s", text);
  ++n;
}

// Mode 1 stores and mode 2 reads; other modes return 0. With writeNumber the record number is
// written into the first four bytes of the caller's own buffer, so the record must begin with a
// 32-bit number.
int RecAccess(int chapter, void* buf, int i, int mode, bool writeNumber)
{
  if (mode == 1) {
    if (writeNumber)
      *static_cast<int32_t*>(buf) = i;
    return dbm_put(chapter, i, buf);
  }
  // An empty chapter returns 0 before the kernel is asked, and the buffer stays as it was.
  if (mode == 2 && dbm_count(chapter) > 0)
    return dbm_get(chapter, i, buf);
  return 0;
}

// Appends a load record when one of its three values is above 0.001 in magnitude.
int PutLastRec(drovik_last& r)
{
  // The sign plays no part: (0, -0.002, 0) is stored, (0.0005, 0, 0) is dropped. A return of 0
  // from the threshold means that nothing was stored, not that something failed.
  const double m = std::max({std::fabs(r.P[0]), std::fabs(r.P[1]), std::fabs(r.P[2])});
  if (m <= 0.001)
    return 0;
  return dbm_put(DROVIK_CH_LAST, 0, &r);
}

// The walk at xe, else at up to twenty positions close by: a point exactly at a member's joint
// or load may give no result.
template <class Walk>
bool WalkNear(double xe, Walk walk)
{
  double xp = xe;
  for (int i = 0; i <= 20; ++i) {
    if (walk(xp))
      return true;
    // The factor applies to the previous position, not to xe, so the tries swing around the start
    // with growing steps. From xe = 5 they run 5, 5, 5.005, 4.99499, 5.00997 and so on.
    xp = i % 2 == 0 ? xp * (1.0 - 0.001 * i) : xp * (1.0 + 0.001 * i);
  }
  return false;
}

} // namespace

bool StabPunktErg::Gib(int iLf, int n, double* out) const
{
  // The place of the load case in lf gives the offset in w: with lf = {1, 2, 5}, case 5 and n = 12
  // the values 24 to 35 are copied. On false, out is left untouched, which the callers rely on for
  // their fallback.
  const auto at = std::find(lf.begin(), lf.end(), iLf);
  if (!bOk || at == lf.end())
    return false;
  const auto i = n * (at - lf.begin());
  std::copy(w.begin() + i, w.begin() + i + n, out);
  return true;
}

void InitGeleRec(drovik_gele& r)
{
  r = drovik_gele{};
  r.nr = 1;
}

void InitKnotRec(drovik_knot& r)
{
  r = drovik_knot{};
  r.nr = 1;
}

void InitLastRec(drovik_last& r)
{
  // Value initialisation zeroes a and l, so a builder that sets neither stores a load with zero
  // position and length.
  r = drovik_last{};
  r.target = 2;
  r.nr = 1;
  r.lc = 1;
  r.kind = 1;
  r.proj = 2;
}

void InitMateRec(drovik_mate& r)
{
  // SetMate starts from this record and replaces just the fields its material type supplies.
  // Whatever a branch leaves alone keeps the value given here, for example divisor 1.1 or gamma
  // 78.5.
  r = drovik_mate{};
  r.nr = 1;
  r.kept4 = 4;
  r.E = 210000.0;
  r.G = 81000.0;
  r.alpha_t = 1e-05;
  r.gamma = 78.5;
  r.divisor = 1.1;
  r.kept80[0] = r.kept80[1] = r.kept80[2] = 240.0;
}

void InitQuerRec(drovik_quer& r)
{
  // A complete IPE 360 rather than zeros: a caller that fills part of the record keeps these
  // figures in the rest.
  r = drovik_quer{};
  r.nr = 1;
  r.mat = 1;
  std::strcpy(r.name, "IPE 360");
  r.hy = 17.0;
  r.hz = 36.0;
  r.A = 72.7;
  r.Ay = 24.0;
  r.Az = 43.0;
  r.It = 37.3;
  r.Iy = 16270.0;
  r.Iz = 1040.0;
}

void InitStlbRec(drovik_stlb& r)
{
  r = drovik_stlb{};
  r.nr = 1;
  r.u.ctl[0] = 1;
  r.u.ctl[1] = 1;
  r.u.ctl[2] = 0;
  r.u.ctl[3] = 1;
}

void InitStabRec(drovik_stab& r) { r = drovik_stab{}; }

C1Drovik::C1Drovik()
  : m_dGrenzwert(99999999999.0), m_nCalcStabAufrufe(0), m_nCalcStabBerechnungen(0),
    m_iSystemTyp(1), m_iTheorie(1), m_bDynamisch(0), m_dLetztesStabErg{}, m_pDumpFile(nullptr)
{
  // Room for 10000 points up front, so the map need not rehash before it holds more than that.
  m_StabErg.reserve(10000);
}

C1Drovik::~C1Drovik()
{
  if (m_pDumpFile)
    std::fclose(m_pDumpFile);
  dbm_free();
}

// Does nothing here. A derived class can override it, and KnotKraefte calls it as the last step on
// the forces it hands out.
void C1Drovik::TransformKnot(double*, double*, double*) {}

int C1Drovik::Init(const char* name, int iSystemTyp)
{
  // The type is checked before anything is released, so a wrong one leaves the present model in
  // place.
  ThrowIf(iSystemTyp < 1 || iSystemTyp > 3, "falscher Systemtyp", "C1Drovik::Init");
  m_strName = name ? name : "";
  m_iSystemTyp = iSystemTyp;
  // The old records go before the kernel sets up the new system; records written before Init are
  // lost.
  dbm_free();
  drovik_create(iSystemTyp);
  return 1;
}

int C1Drovik::FreeDB()
{
  dbm_free();
  return 1;
}

int C1Drovik::ClearLast() { return dbm_clear(DROVIK_CH_LAST); }

int C1Drovik::DumpDB()
{
  std::FILE* f = std::fopen("dvk.dmp", "w");
  if (f) {
    dbm_dump(f);
    std::fclose(f);
  }
  return 1;
}

int C1Drovik::RecDrovik(void* buf, int mode)
{
  // There is one such record, under number 1, and its bytes are stored as given without stamping a
  // number into them.
  if (mode == 1)
    return dbm_put(DROVIK_CH_DROVIK, 1, buf);
  return RecAccess(DROVIK_CH_DROVIK, buf, 1, mode, false);
}
int C1Drovik::RecKosy(void* b, int i, int m) { return RecAccess(DROVIK_CH_KOSY, b, i, m, true); }
int C1Drovik::RecGele(void* b, int i, int m) { return RecAccess(DROVIK_CH_GELE, b, i, m, true); }
int C1Drovik::RecMate(void* b, int i, int m) { return RecAccess(DROVIK_CH_MATE, b, i, m, true); }
int C1Drovik::RecKnot(void* b, int i, int m) { return RecAccess(DROVIK_CH_KNOT, b, i, m, true); }
int C1Drovik::RecKopp(void* b, int i, int m) { return RecAccess(DROVIK_CH_KOPP, b, i, m, true); }
int C1Drovik::RecStab(void* b, int i, int m) { return RecAccess(DROVIK_CH_STAB, b, i, m, true); }
int C1Drovik::RecStlb(void* b, int i, int m) { return RecAccess(DROVIK_CH_STLB, b, i, m, true); }
// Unlike its neighbours, this one does not write the number into the buffer.
int C1Drovik::RecKoll(void* b, int i, int m) { return RecAccess(DROVIK_CH_KOLL, b, i, m, false); }

int C1Drovik::RecQuer(void* buf, int i, int mode)
{
  if (mode != 1)
    return RecAccess(DROVIK_CH_QUER, buf, i, mode, true);
  // Works on a copy, so neither the number nor the raised torsional value shows up in the caller's
  // buffer.
  drovik_quer q;
  std::memcpy(&q, buf, sizeof q);
  q.nr = i;
  if (q.It <= 0.01)
    q.It = 10.0;  // the kernel needs a torsional stiffness
  return dbm_put(DROVIK_CH_QUER, i, &q);
}

// Loads have no fixed number: the index is ignored, a store appends, and reading through this
// method yields 0.
int C1Drovik::RecLast(void* buf, int, int mode)
{
  if (mode != 1)
    return 0;
  drovik_last r;
  std::memcpy(&r, buf, sizeof r);
  return PutLastRec(r);
}

int C1Drovik::PutGele(int nr, double c1, double c3, double c5)
{
  drovik_gele r;
  InitGeleRec(r);
  r.nr = nr;
  // The three values go to slots 0, 2 and 4 and the others stay zero: (1, 1, 0) becomes {1, 0, 1,
  // 0, 0, 0}.
  r.c[0] = c1;
  r.c[2] = c3;
  r.c[4] = c5;
  return dbm_put(DROVIK_CH_GELE, nr, &r);
}

int C1Drovik::PutGele6(int nr, double c1, double c2, double c3, double c4, double c5, double c6)
{
  drovik_gele r;
  InitGeleRec(r);
  r.nr = nr;
  const double c[6] = {c1, c2, c3, c4, c5, c6};
  std::copy(c, c + 6, r.c);
  return dbm_put(DROVIK_CH_GELE, nr, &r);
}

// Hinge and axis system are stored as record numbers, 0 meaning none. They are not looked up here;
// Plausi reports a hinge that does not exist.
int C1Drovik::PutKnot(int nr, double x, double y, double z, int iGele, int iKosy)
{
  drovik_knot r;
  InitKnotRec(r);
  r.nr = nr;
  r.x = x;
  r.y = y;
  r.z = z;
  r.gele = iGele;
  r.kosy = iKosy;
  return dbm_put(DROVIK_CH_KNOT, nr, &r);
}

int C1Drovik::PutStab(int nr, int ika, int ike, int iGelA, int iGelE, int iQuer, double dWinkel)
{
  // The count -1 marks the single-section form, in which the lengths are not read and may be null.
  return PutStabQuer(nr, ika, ike, iGelA, iGelE, -1, &iQuer, nullptr, dWinkel);
}

// Stores up to 40 segments, each with a section number and a length. An angle is used only above 1
// degree in magnitude and converted with 3.1415, so 90 degrees become 1.57075 rad and 0.5 degrees
// become 0.
int C1Drovik::PutStabQuer(int nr, int ika, int ike, int iGelA, int iGelE, int n,
                          const int* iQuer, const double* dLaenge, double dWinkel)
{
  ThrowIf(n > 40, "C1Drovik::PutStabQuer, mehr als 40 Querschnitte", "C1Drovik::PutStabQuer");
  drovik_stab r;
  InitStabRec(r);
  r.nr = nr;
  r.a = ika;
  r.b = ike;
  r.ga = iGelA;
  r.gb = iGelE;
  if (n < 0) {
    // PutStab: one section number in slot 0, the count left 0
    r.quer[0] = iQuer[0];
  } else {
    r.nseg = n;
    for (int i = 0; i < n; ++i) {
      r.quer[i] = iQuer[i];
      r.len[i] = static_cast<float>(dLaenge[i]);
    }
  }
  // degrees; small angles are taken as none
  if (std::fabs(dWinkel) > 1.0)
    r.angle[0] = dWinkel * 3.1415 / 180.0;
  return dbm_put(DROVIK_CH_STAB, nr, &r);
}

int C1Drovik::PutLastfall(int nr, int c1, int c2, int c3, int c4, const char* name)
{
  drovik_stlb r;
  InitStlbRec(r);
  r.nr = nr;
  r.u.ctl[0] = c1;
  r.u.ctl[1] = c2;
  r.u.ctl[2] = c3;
  r.u.ctl[3] = c4;
  if (name) {
    // strncpy writes no terminator when the name has 20 characters or more, hence the explicit
    // zero behind them.
    std::strncpy(r.name, name, 20);
    r.name[20] = '\0';
  }
  return dbm_put(DROVIK_CH_STLB, nr, &r);
}

int C1Drovik::PutLastKnoten(int iTyp, int iLf, int iKnot, double p1, double p2, double p3)
{
  drovik_last r;
  InitLastRec(r);
  r.target = 1;
  r.nr = iKnot;
  r.lc = iLf;
  r.kind = iTyp;
  r.proj = 0;
  r.P[0] = p1;
  r.P[1] = p2;
  r.P[2] = p3;
  return PutLastRec(r);
}

int C1Drovik::PutLastStabPunkt(int iTyp, int iLf, int iStab, double a, double p1, double p2,
                               double p3)
{
  drovik_last r;
  InitLastRec(r);
  r.target = 2;
  r.nr = iStab;
  r.lc = iLf;
  r.kind = iTyp;
  r.proj = 7;  // positions along the member length
  r.a = a;
  r.P[0] = p1;
  r.P[1] = p2;
  r.P[2] = p3;
  return PutLastRec(r);
}

int C1Drovik::PutLastStabStrecke(int iTyp, int iLf, int iStab, double a, double l, double qa,
                                 double qb, double p3)
{
  drovik_last r;
  InitLastRec(r);
  r.target = 2;
  r.nr = iStab;
  r.lc = iLf;
  r.kind = iTyp;
  r.proj = 7;
  r.a = a;
  r.l = l;  // the kernel takes a length from a, not an end position
  // The start and end intensities share the threshold of PutLastRec by their larger magnitude, so
  // a triangular load from 0 to 5 is kept.
  r.P[0] = qa;
  r.P[1] = qb;
  r.P[2] = p3;
  return PutLastRec(r);
}

// Returns the number of findings. They are counted per use, so a missing node shared by two
// members is reported twice.
int C1Drovik::Plausi(std::FILE* file)
{
  int n = 0;
  const int nStab = dbm_count(DROVIK_CH_STAB);
  for (int i = 1; i <= nStab; ++i) {
    drovik_stab s;
    if (!dbm_get(DROVIK_CH_STAB, i, &s))
      continue;
    const int nodes[2] = {s.a, s.b}, hinges[2] = {s.ga, s.gb};
    for (int e = 0; e < 2; ++e) {
      drovik_knot k;
      // Node number 0 stands for no node and is not reported. k holds data only when found is
      // true, which is why the hinge test further down asks for it first.
      const bool found = nodes[e] != 0 && dbm_get(DROVIK_CH_KNOT, nodes[e], &k);
      if (nodes[e] != 0 && !found)
        PlausiMessage(file, n, "Knoten %d im Stab %d nicht vorhanden\n", nodes[e], i);
      if (hinges[e] != 0 && !dbm_get(DROVIK_CH_GELE, hinges[e], nullptr))
        PlausiMessage(file, n, "Gelenk %d im Stab %d nicht vorhanden\n", hinges[e], i);
      if (found && k.gele != 0 && !dbm_get(DROVIK_CH_GELE, k.gele, nullptr))
        PlausiMessage(file, n, "Gelenk %d im Knot %d nicht vorhanden\n", k.gele, nodes[e]);
    }
    // PutStab leaves nseg at 0 and its section in slot 0, so at least one slot is checked: nseg 0
    // gives 1 pass, 3 gives 3.
    const int nq = std::max(1, std::min(s.nseg, 40));
    for (int j = 0; j < nq; ++j) {
      const int q = s.quer[j];
      drovik_quer r;
      if (!dbm_get(DROVIK_CH_QUER, q, &r)) {
        PlausiMessage(file, n, "Querschnitt %d im Stab %d nicht vorhanden\n", q, i);
        // Without the section record r holds nothing usable, so its values and its material are
        // not examined.
        continue;
      }
      if (r.A <= 1e-8)
        PlausiMessage(file, n, "Ax im Querschnitt %d = 0\n", q);
      if (r.Iy <= 1e-8)
        PlausiMessage(file, n, "I1 im Querschnitt %d = 0\n", q);
      if (r.Iz <= 1e-8)
        PlausiMessage(file, n, "I2 im Querschnitt %d = 0\n", q);
      if (r.It <= 1e-8)
        PlausiMessage(file, n, "Ix im Querschnitt %d = 0\n", q);
      drovik_mate m;
      if (!dbm_get(DROVIK_CH_MATE, r.mat, &m)) {
        PlausiMessage(file, n, "Material %d im Querschnitt %d nicht vorhanden\n", r.mat, q);
        continue;
      }
      if (m.E <= 1e-8)
        PlausiMessage(file, n, "E-Modul in Material %d = 0\n", r.mat);
      if (m.G <= 1e-8)
        PlausiMessage(file, n, "G-Modul in Material %d = 0\n", r.mat);
    }
  }
  const int nLast = dbm_count(DROVIK_CH_LAST);
  for (int i = 1; i <= nLast; ++i) {
    drovik_last l;
    if (!dbm_get(DROVIK_CH_LAST, i, &l) || l.nr == 0)
      continue;
    // The load kind decides what nr refers to, not the target field: kind 6 is looked up among the
    // nodes, kind 7 among the members.
    if (l.kind < 7 && !dbm_get(DROVIK_CH_KNOT, l.nr, nullptr))
      PlausiMessage(file, n, "Knoten %d in Last %d nicht vorhanden\n", l.nr, i);
    if (l.kind >= 7 && !dbm_get(DROVIK_CH_STAB, l.nr, nullptr))
      PlausiMessage(file, n, "Stab %d in Last %d nicht vorhanden\n", l.nr, i);
  }
  return n;
}

int C1Drovik::Calc(bool bDump)
{
  // The dynamic switch takes precedence over the theory: 13 when it is set, otherwise 11 for
  // theory 1 and 12 for the rest.
  const int command = m_bDynamisch ? 13 : m_iTheorie == 1 ? 11 : 12;
  dbm_clear(DROVIK_CH_EVLB);
  dbm_clear(DROVIK_CH_EVNB);
  // Bytes 0 to 15 are all that survives from the stored record; everything from 16 up is written
  // anew below. Zeroing first gives those bytes a defined value when no record exists yet.
  unsigned char rec[288] = {};
  dbm_get(DROVIK_CH_DROVIK, 1, rec);
  // Writing through memcpy by byte offset avoids alignment and aliasing trouble on a plain byte
  // array.
  auto i32 = [&rec](int off, int32_t v) { std::memcpy(rec + off, &v, 4); };
  auto f64 = [&rec](int off, double v) { std::memcpy(rec + off, &v, 8); };
  i32(16, -1);
  i32(20, 3);
  i32(24, 0);
  i32(28, 1100);
  std::memset(rec + 32, 0, 32);
  f64(64, 1.0);
  f64(72, 0.0);
  std::memset(rec + 80, 0, 24);
  i32(104, 0);
  i32(108, 0);
  i32(112, 1);
  i32(116, 0);
  i32(120, 100);
  i32(124, 2);
  f64(128, 0.1);
  i32(136, 0);
  i32(140, 0);
  i32(144, 100);
  i32(148, 1);
  i32(152, 1);
  i32(156, 2);
  i32(160, 1);
  i32(164, 4);
  const double d168[8] = {0.9, 1.35, 1.0, 0.0, 0.7, 2.5, 2.5, 2.5};
  for (int i = 0; i < 8; ++i)
    f64(168 + 8 * i, d168[i]);
  i32(232, 0);
  i32(236, 0);
  // Six doubles from offset 240 end exactly at byte 288, the end of rec; a seventh would run past
  // it.
  const double d240[6] = {0.6, 1.25, 0.1, 0.05, 0.25, 2.0};
  for (int i = 0; i < 6; ++i)
    f64(240 + 8 * i, d240[i]);
  dbm_put(DROVIK_CH_DROVIK, 1, rec);

  const int r = drovik_run(command);
  // a failed or aborted run has no results to read
  ThrowIf(r < 0, r == -2 ? "Berechnung abgebrochen" : "Fehler in der Stabwerksberechnung",
          "DROVIK");
  const int nLf = dbm_count(DROVIK_CH_STLB);
  for (int i = 1; i <= nLf; ++i) {
    drovik_stlb s;
    if (!dbm_sget(DROVIK_CH_STLB, i, &s))
      continue;
    // One load case with status 8 or 2 is enough to end Calc with an exception, even after a run
    // that reported success.
    ThrowIf(s.status == 8 || s.status == 2, "System ist verschieblich oder zu weich", "DROVIK");
  }
  dbm_sort(DROVIK_CH_KNOT, "pack");
  dbm_sort(DROVIK_CH_STAB, "pack");
  if (bDump)
    DumpDB();
  return r;
}

void C1Drovik::KnotErgebnis(int iKnot, int iLf, int iBlock, drovik_knot& k)
{
  ThrowIf(!dbm_get(DROVIK_CH_KNOT, iKnot, &k), "allgemeiner Fehler", "C1Drovik::CalcKnot");
  const int kind = m_bDynamisch ? 3 : m_iTheorie == 1 ? 1 : 2;
  // Zeroes the buffer so that values of an earlier query cannot pass for results of this one.
  std::fill(g_dDrovikErg, g_dDrovikErg + 6, 0.0);
  // Dynamic results skip the kept blocks. If a block has no state for the load case, the single
  // query below decides and throws on failure.
  if (kind != 3 && KnotAlle(iKnot, iLf, iBlock, kind))
    return;
  ThrowIf(drovik_erg_knot(kind, iBlock, iKnot, iLf, DrovikErgKnotCallback) == 0,
          "Fehler in drovik_erg_knot", "C1Drovik::CalcKnot");
}

bool C1Drovik::KnotAlle(int iKnot, int iLf, int iBlock, int iArt)
{
  // Has to come before the lookup, otherwise a block read from older records could be returned.
  PruefeStand();
  StabPunktKey key;
  key.iStab = iKnot;
  key.iVerschiebung = iBlock;
  key.iArt = iArt;
  auto it = m_KnotBloecke.find(key);
  if (it == m_KnotBloecke.end()) {
    // Load case 0 hands over the rows of every load case, each as its own query would.
    StabPunktErg e;
    // The callback fills the local e directly; the pointers are cleared before e is moved into the
    // map.
    g_pPunktLf = &e.lf;
    g_pPunktWerte = &e.w;
    e.bOk = drovik_erg_knot(iArt, iBlock, iKnot, 0, DrovikErgKnotAlleCallback) != 0;
    g_pPunktLf = nullptr;
    g_pPunktWerte = nullptr;
    // A failed query is kept too, with bOk false, so it is not repeated while the records stay
    // unchanged.
    it = m_KnotBloecke.emplace(key, std::move(e)).first;
    m_nStabPunkteStand = dbm_generation();
  }
  return it->second.Gib(iLf, 6, g_dDrovikErg);
}

void C1Drovik::PruefeStand()
{
  if (m_nStabPunkteStand == dbm_generation())
    return;
  // Both maps share one generation stamp, so they have to be emptied together.
  m_StabPunkte.clear();
  m_KnotBloecke.clear();
  m_nStabPunkteStand = dbm_generation();
}

void C1Drovik::KnotKraefte(const drovik_knot& k, int iLokal, double f[3])
{
  drovik_kosy ks;
  if (iLokal == 1 && k.kosy > 0 && dbm_get(DROVIK_CH_KOSY, k.kosy, &ks)) {
    // The matrix is stored by rows. With m = {0, 1, 0, -1, 0, 0, 0, 0, 1} the forces (3, 4, 5)
    // become (4, -3, 5). The temporary is needed because each row reads all three old values.
    double g[3];
    for (int i = 0; i < 3; ++i)
      g[i] = ks.m[3 * i] * f[0] + ks.m[3 * i + 1] * f[1] + ks.m[3 * i + 2] * f[2];
    std::copy(g, g + 3, f);
  }
  TransformKnot(&f[0], &f[1], &f[2]);
}

double C1Drovik::CalcKnot(int iKnot, int iLf, int iKomp, int, int iLokal)
{
  ThrowIf(iKnot < 1 || iLf < 1 || iKomp < 1 || iKomp > 12, "unzulässiger Parameter",
          "C1Drovik::CalcKnot");
  drovik_knot k;
  KnotErgebnis(iKnot, iLf, iKomp <= 6 ? 0 : 2, k);
  // Components 1 to 6 come from block 0 and 7 to 12 from block 2: component 8 reads index 1 of
  // block 2. Just 7 to 9 go through KnotKraefte; 10 to 12 are returned as delivered.
  const double v = g_dDrovikErg[(iKomp - 1) % 6];
  if (iKomp < 7 || iKomp > 9)
    return v;
  double f[3] = {g_dDrovikErg[0], g_dDrovikErg[1], g_dDrovikErg[2]};
  KnotKraefte(k, iLokal, f);
  return f[iKomp - 7];
}

void C1Drovik::CalcKnotAlle(int iKnot, int iLf, int iLokal, double v[12])
{
  ThrowIf(iKnot < 1 || iLf < 1, "unzulässiger Parameter", "C1Drovik::CalcKnot");
  drovik_knot k;
  KnotErgebnis(iKnot, iLf, 0, k);
  // The first block must be copied out before the second query, which overwrites the same buffer.
  std::copy(g_dDrovikErg, g_dDrovikErg + 6, v);
  KnotErgebnis(iKnot, iLf, 2, k);
  std::copy(g_dDrovikErg, g_dDrovikErg + 6, v + 6);
  KnotKraefte(k, iLokal, v + 6);
}

double C1Drovik::CalcStab(int iStab, int iLf, double x, int iKomp, int iFuenf, int iSechs)
{
  if (iStab < 1 || iLf < 1 || iKomp < 1 || iKomp > 12)
    ThrowText("C1Drovik::CalcStab, unzulässiger Parameter");
  ++m_nCalcStabAufrufe;
  // The key holds x in steps of 0.0001: 2.50003 and 2.50004 share an entry, computed at whichever
  // was asked first. iFuenf separates entries but does not enter the calculation.
  const CalcStabKey key{iStab, RoundInt(x * 10000.0), iLf, iSechs, iFuenf};
  auto it = m_StabErg.find(key);
  if (it == m_StabErg.end()) {
    drovik_stab s{};
    dbm_get(DROVIK_CH_STAB, iStab, &s);
    double L = s.L;
    // A stored length outside 0.001 to 99999.9 is replaced by the distance between the two end
    // nodes.
    if (L < 0.001 || L > 99999.9) {
      drovik_knot a{}, b{};
      dbm_get(DROVIK_CH_KNOT, s.a, &a);
      dbm_get(DROVIK_CH_KNOT, s.b, &b);
      L = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                    (b.z - a.z) * (b.z - a.z));
    }
    const int kind = m_bDynamisch ? 3 : m_iTheorie == 1 ? 1 : 2;
    // Keeps the point 0.0001 inside the member: for L = 5, x = 0 becomes 0.0001 and x = 5 becomes
    // 4.9999.
    double xe = std::max(x, 0.0001);
    if (L > 0.0001)
      xe = std::min(xe, L - 0.0001);
    CalcStabData data;
    const int f1 = iSechs == 1 ? 0 : 1;
    // The search for a governing value asks for every load case at each point: one walk along
    // the member carries all of them at once. The per-case walk stays for what that cannot give.
    if (kind == 3 || !StabPunktAlle(iStab, iLf, xe, f1, kind, data)) {
      // Pass 0 fetches the displacements into d[0] to d[5], pass 1 the forces into d[6] to d[11].
      // With iSechs = 1 the kernel is asked for 0 and 2, otherwise for 1 and 3.
      for (int pass = 0; pass < 2; ++pass) {
        std::fill(g_dDrovikErg, g_dDrovikErg + 6, 0.0);
        const bool ok = WalkNear(xe, [&](double xp) {
          return drovik_erg_stab(kind, f1 + 2 * pass, iStab, iLf, 3, 0, xp, DrovikErgStabCallback) == 1;
        });
        ThrowIf(!ok, "Fehler in drovik_erg_stab", "C1Drovik::CalcStab");
        std::copy(g_dDrovikErg, g_dDrovikErg + 6, data.d + 6 * pass);
      }
    }
    it = m_StabErg.emplace(key, data).first;
    ++m_nCalcStabBerechnungen;
  }
  // All twelve values are published on a cache hit as well, so m_dLetztesStabErg matches the
  // latest successful call whichever component was asked for.
  std::copy(it->second.d, it->second.d + 12, m_dLetztesStabErg);
  return m_dLetztesStabErg[iKomp - 1];
}

bool C1Drovik::StabPunktAlle(int iStab, int iLf, double xe, int iVerschiebung, int iArt, CalcStabData& data)
{
  PruefeStand();
  StabPunktKey key;
  key.iStab = iStab;
  key.iVerschiebung = iVerschiebung;
  key.iArt = iArt;
  // The bit pattern makes the key exact: two positions differing in the last digit get separate
  // walks.
  std::memcpy(&key.xBits, &xe, sizeof key.xBits);
  auto it = m_StabPunkte.find(key);
  if (it == m_StabPunkte.end()) {
    // The walk of load case 0 carries every load case's state and hands over the displacements
    // and the forces together; each state is carried as it would be alone, so its values are
    // those of its own walks.
    StabPunktErg e;
    g_pPunktLf = &e.lf;
    g_pPunktWerte = &e.w;
    e.bOk = WalkNear(xe, [&](double xp) {
      // Each try starts with empty lists, so states from a failed position cannot mix with those
      // of the one that succeeds.
      e.lf.clear();
      e.w.clear();
      return drovik_erg_stab_pair(iArt, iVerschiebung, iVerschiebung + 2, iStab, 0, 3, 0, xp,
                                  DrovikErgStabAlleCallback) == 1;
    });
    g_pPunktLf = nullptr;
    g_pPunktWerte = nullptr;
    it = m_StabPunkte.emplace(key, std::move(e)).first;
    // The walks only read the records.
    m_nStabPunkteStand = dbm_generation();
  }
  // On false data.d is unchanged and CalcStab fills it with the per-case walks.
  return it->second.Gib(iLf, 12, data.d);
}
