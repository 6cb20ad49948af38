/*
 * Checks steel sections by handing forces to the BRENTH design library and keeps the worst result
 * of each kind. SetQuer loads a catalogue profile through ZANVO, starts a library handle for it
 * and copies its values into the design section, so it has to come before the checks.
 * CalcNachweise then runs the checks that are switched on and, in design mode, moves through the
 * candidate list until one profile passes. Handles are cached per profile and settings and live
 * until the object is destroyed. The derived classes at the end set only the standard, the design
 * code and, in one case, partial factors.
 */
#include "C1BemessungStahl.h"

#include "C1Exception.h"
#include "C1Ostrel.h"
#include "numeric_helpers.h"

#include <trelm.h>
#include <zanvo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace
{
// attempts to open a profile, with a pause between them (a catalogue on a network share may
// be busy for a moment)
const int kVersuche = 50;
// The pause comes before each attempt except the first, so a profile that never opens costs 49
// pauses, about half a second, before the error is raised.
const int kPauseMs = 10;

// A limit of zero or less means that nothing is limited and gives 0. The sign of w does not
// matter: -2 against 4 gives 0.5.
double Ratio(double w, double lim)
{
  return lim > 0.0 ? std::fabs(w) / lim : 0.0;
}

// Replaces character by character, so a position found in the result is also valid in the original
// path.
std::string Lower(const CString& s)
{
  std::string out = s.GetString();
  for (char& c : out)
    c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

C1BemessungStahl::C1BemessungStahl()
{
  ResetSettings();
  BRENTH_ClearElastic(&m_ErgElast);
  BRENTH_ClearElastic(&m_ErgElastSave);
  BRENTH_ClearBuckling(&m_Knick.Erg);
  BRENTH_ClearBuckling(&m_KnickSave.Erg);
  BRENTH_ClearLTB(&m_Kipp.Erg);
  BRENTH_ClearLTB(&m_KippSave.Erg);
  // ResetSettings has just put "DIN" here. The base class starts without a standard, and the text
  // constructor or a derived class fills it in.
  m_sNorm.Empty();
}

C1BemessungStahl::C1BemessungStahl(const char* normText) : C1BemessungStahl()
{
  m_sNorm = normText;
}

C1BemessungStahl::~C1BemessungStahl()
{
  // The profile entries also hold a database handle, but only as a copy. Databases are closed
  // once, from their own cache, after the library handles have ended.
  for (const auto& e : m_ProfilCache)
    BRENTH_iEnd(e.second.hBrenth);
  for (const auto& e : m_DBCache)
    ZANVO_DB_Close(e.second);
}

void C1BemessungStahl::ResetSettings()
{
  Bemetyp = 2;
  m_nWerte = 41;
  m_Quer = C1Quer(41);
  m_sNorm = "DIN";
  m_iLibFlag = 0;
  for (int& s : m_iSchalter)
    s = 0;
  for (int& k : m_iKurve)
    k = 0;
  m_iFrei = 0;
  m_iMitDurchbiegung = 0;
  m_nProfilLaden = m_nProfilGeladen = 0;
}

int C1BemessungStahl::SetMate(const MateStahl& mate)
{
  m_Mate = mate;
  return 1;
}

void C1BemessungStahl::GetMate(MateStahl& out) const
{
  out = m_Mate;
}

int C1BemessungStahl::SetQuer(C1Quer& q)
{
  if (q.GetWerteSize() <= 31)
    AfxThrowInvalidArgException();
  m_Quer = q;
  const int r = LoadProfil();
  if (r == 3)
    m_hBrenth = 0;  // no candidate: the checks must not run on the profile loaded before
  m_Quer.A = m_Quer.W(1);
  m_Quer.Iy = m_Quer.W(30);
  m_Quer.Iz = m_Quer.W(31);
  // In design mode LoadProfil has replaced name, path and possibly group by those of the
  // candidate, and the caller gets them back here.
  q = m_Quer;
  return r;
}

int C1BemessungStahl::GetQuer(C1Quer& out) const
{
  out = m_Quer;
  return 1;
}

// A catalogue path of another installation: the part after its "\ostrel\" (or
// "\ostrel-src\") folder is looked up in this installation's common folder.
CString C1BemessungStahl::PreparePath(const CString& path) const
{
  if (m_Quer.Nachweis <= 1 || !m_pOstrel)
    return path;
  const std::string low = Lower(path);
  for (const char* folder : {"\\ostrel\\", "\\ostrel-src\\"}) {
    // Case and slash style do not matter for the search, yet the rest keeps its spelling:
    // C:/Ostrel/Profile/a.db with the common folder D:/Common becomes D:/Common/Profile/a.db.
    const size_t at = low.find(folder);
    if (at == std::string::npos)
      continue;
    CString common = m_pOstrel->m_sPfadOstrel;
    CString rest = path.Mid(static_cast<int>(at + std::strlen(folder)));
    if (!common.IsEmpty() && common.Right(1) != "\\" && common.Right(1) != "/")
      common += "/";
    return common + rest;
  }
  return path;
}

int C1BemessungStahl::LoadProfil()
{
  CString path = m_Quer.DBPath, name = m_Quer.Name;
  const CString norm = m_sNorm;

  // design mode: the ProfNr-th candidate of the section's profile list
  if (m_Quer.Nachweis > 1) {
    if (m_Quer.ProfNr <= 0)
      return 3;
    int e = m_Quer.hProfData;
    // hProfData is candidate 1, so ProfNr 3 takes two steps. A list that ends earlier returns 3,
    // as does a number below 1.
    for (int k = 1; e > 0 && k < m_Quer.ProfNr; ++k)
      e = TRELM_FindNextChild(e, "profData");
    if (e <= 0)
      return 3;
    path = TRELM_GetString(e, "DBPath");
    name = TRELM_GetString(e, "profName");
    // a candidate of another folder of the catalogue names its folder
    if (TRELM_DoesAttributeExist(e, "folder"))
      m_Quer.Gruppe = TRELM_GetString(e, "folder");
    m_Quer.Name = name;
    m_Quer.DBPath = path;
  }
  ++m_nProfilLaden;

  // Standard, library flag and partial factors are fixed when the handle is started, so a change
  // needs another handle. The yield strength is passed with each calculation and is therefore not
  // in the key.
  const ProfilKey key{path.GetString(),  name.GetString(), norm.GetString(), m_iLibFlag,
                      m_Mate.gamma_m,    m_Mate.gamma_m2,  m_Mate.gamma_m3};
  const CString project = m_Quer.Gruppe + "\\" + name;
  int hDB = 0, hB = 0;
  auto hit = m_ProfilCache.find(key);
  if (hit != m_ProfilCache.end()) {
    hDB = hit->second.hDB;
    hB = hit->second.hBrenth;
  } else {
    // Profiles from the same catalogue share one open database; only the library handle is new.
    auto db = m_DBCache.find(path.GetString());
    if (db != m_DBCache.end())
      hDB = db->second;
    for (int n = 0; n < kVersuche; ++n) {
      if (n > 0)
        WaitMillis(kPauseMs);
      if (hDB <= 0)
        hDB = ZANVO_DB_Open(PreparePath(path), 2);
      if (hDB <= 0)
        continue;
      const int pro = ZANVO_PRO_Create();
      const bool calculated = ZANVO_DB_GetProject(hDB, project, pro) > -1 && ZANVO_PRO_Calculate(pro) > 0;
      if (calculated) {
        hB = BRENTH_iStart(pro, norm, m_iLibFlag, m_Mate.gamma_m, m_Mate.gamma_m2,
                           m_Mate.gamma_m3, 0.0, "");
        ResetErgebnisse();
      }
      // the design library keeps its own copy of the section values
      ZANVO_PRO_Delete(pro);
      if (hB != 0 && calculated)
        break;
    }
    if (hB == 0) {
      CString s;
      s.Format("Profil %s konnte in Datenbank %s nicht geöffnet werden", project.GetString(),
               path.GetString());
      ThrowText(s);
    }
    ++m_nProfilGeladen;
    // Stored only after success, so a failed load is tried afresh at the next call.
    m_ProfilCache[key] = ProfilEintrag{hDB, hB};
    m_DBCache[path.GetString()] = hDB;
  }
  // the curves the library chose belong to the profile they were chosen for
  if (hB != m_hBrenth)
    m_iKurve[0] = m_iKurve[1] = m_iKurve[2] = 0;
  m_hBrenth = hB;

  // the profile's values into the design section
  C1Quer& q = m_Quer;
  q.iProf = BRENTH_iGetProfTypFei(hB);
  double pl[6] = {}, dim[11] = {}, t[20] = {};
  BRENTH_iGetPlasticValues(hB, m_Mate.fyk / m_Mate.gamma_m, pl);
  BRENTH_iGetDimensions(hB, dim);
  BRENTH_iGetTqsValues(hB, t);
  q.SetW(1, t[0]);
  q.SetW(30, t[1]);
  q.SetW(31, t[2]);
  q.SetW(20, t[3]);
  q.SetW(32, t[7]);
  q.SetW(34, t[9]);
  q.SetW(33, t[8]);
  q.SetW(35, t[10]);
  q.SetW(29, std::tan(t[4]));
  q.SetW(17, t[19] - t[12]);
  q.SetW(18, t[11] - t[18]);
  q.SetW(10, dim[7]);
  q.SetW(11, dim[9]);
  q.SetW(13, dim[8]);
  q.SetW(14, dim[10]);
  q.SetW(15, dim[5]);
  q.SetW(27, dim[0]);
  // In the general case dim[8] and dim[10], also kept as values 13 and 14, are added to dim[4]: 18
  // + 1 + 1 = 20.
  if (q.iProf == 41)
    q.SetW(12, dim[4]);
  else if (q.iProf == 51)
    q.SetW(12, 2.0 * dim[4]);
  else
    q.SetW(12, dim[4] + dim[8] + dim[10]);
  // Has to follow the general assignments because it overwrites some of them. With dim[4] = 10 and
  // dim[5] = 9.5 value 12 is 20 and value 15 becomes 0.5.
  if (q.iProf == 51) {
    q.SetW(10, 0.0);
    q.SetW(11, 0.0);
    q.SetW(13, 0.0);
    q.SetW(14, 0.0);
    q.SetW(15, dim[4] - dim[5]);
  }
  q.SetW(36, pl[0]);
  q.SetW(37, pl[4]);
  q.SetW(38, pl[5]);
  q.SetW(39, pl[2]);
  q.SetW(40, pl[1]);
  q.A = q.W(1);
  q.Iy = q.W(30);
  q.Iz = q.W(31);
  q.Wy = q.W(32);
  q.Wz = q.W(34);
  return 0;
}

// With ProfAchse 2 both shear forces and both moments change places, without a change of sign: My
// = 10, Mz = 2 reach the library as 2 and 10. F[6] to F[9] are not forces but deflections and
// their limits, and stay out.
void C1BemessungStahl::ForceBlock(const double F[10], double out[8]) const
{
  // F: N, My, Mz, Mx, Qz, Qy; the library: N, Qy, Qz, Mx, My, Mz about the profile's axes
  const bool turned = m_Quer.ProfAchse == 2;
  out[0] = F[0];
  out[1] = turned ? F[4] : F[5];
  out[2] = turned ? F[5] : F[4];
  out[3] = F[3];
  out[4] = turned ? F[2] : F[1];
  out[5] = turned ? F[1] : F[2];
  out[6] = out[7] = 0.0;
}

int C1BemessungStahl::SpannECalc(const double F[10], int mode, BRENTHdefElastic& r)
{
  double b[8];
  ForceBlock(F, b);
  const int s = BRENTH_iCalcElastic(m_hBrenth, m_Mate.fyk, b, mode, &r);
  if (m_Quer.zVerbund > 0.001) {
    // within a composite section the stress follows from the composite's centroid and
    // second moment
    double dim[11] = {};
    BRENTH_iGetDimensions(m_hBrenth, dim);
    if (std::fabs(dim[6]) > 1.0)
      ThrowText("C1BemessungStahl::SpannECalc, Bei zusmannengesetzen Querschnitten sind Profile "
                "mit schiefen Hauptachsen nicht möglich");
    const double e = m_Quer.zVerbund - m_Quer.hz, I = m_Quer.IyVerbund, h = m_Quer.GetH();
    const double My = b[4], Mz = b[5], N = b[0];
    double sigma = 0.0;
    // Compares the two edges at distances h - e and e from the centroid. For h = 20, e = 8, I =
    // 14400 and My = 12 they give 1.0 and 0.667, so 1.0 counts. The shares of Mz and N are then
    // added as magnitudes, whatever their signs.
    if (I > 0.0)
      sigma = std::max(std::fabs((h - e) * 100.0 * My / I), std::fabs(100.0 * My * e / I));
    if (m_Quer.W(34) > 0.0)
      sigma += std::fabs(100.0 * Mz / m_Quer.W(34));
    if (m_Quer.A > 0.0)
      sigma += std::fabs(N / m_Quer.A);
    r.v[BRENTH_EL_SIGMA] = sigma;
    r.v[BRENTH_EL_SIGMAV] = sigma;
  }
  // v[1] is the value CalcNachweise uses as elastic utilisation. Forces and result are replaced
  // together so that they always belong to the same load; on a tie the earlier one stays.
  if (r.v[1] > m_ErgElast.v[1]) {
    std::copy(F, F + 10, m_FElast);
    BRENTH_CopyElastic(&m_ErgElast, &r);
  }
  return s;
}

int C1BemessungStahl::CalcPlastisch(const double F[10], double& util)
{
  double b[8];
  ForceBlock(F, b);
  return BRENTH_iCalcPlastic(m_hBrenth, m_Mate.fyk, b, &util);
}

int C1BemessungStahl::CalcKnicken(const double F[10], BRENTHdefBuckling& r)
{
  double b[8];
  ForceBlock(F, b);
  // Curves are stored as 1 for 'a', 2 for 'b' and so on, since 'a' is character 97. A stored 0
  // sends 96, which stands for no curve remembered yet.
  BRENTH_iSetBLines(m_hBrenth, 96 + m_iKurve[0], 96 + m_iKurve[1]);
  double v[4];
  std::copy(m_dKnickWerte, m_dKnickWerte + 4, v);
  // Lengths have to turn with the forces from ForceBlock. The swap works on a copy, so the member
  // keeps its order for the next call.
  if (m_Quer.ProfAchse == 2) {
    std::swap(v[0], v[1]);
    std::swap(v[2], v[3]);
  }
  const int s = BRENTH_iCalcBuckling(m_hBrenth, m_Mate.fyk, b, v, &r);
  if (m_iSchalter[3]) {
    m_iKurve[0] = r.curveY >= 'a' ? r.curveY - 96 : 0;
    m_iKurve[1] = r.curveZ >= 'a' ? r.curveZ - 96 : 0;
  }
  if (r.utilisation > m_Knick.Erg.utilisation) {
    std::copy(F, F + 10, m_Knick.F);
    m_Knick.Erg = r;
  }
  // Stays set through later successful calls until ResetErgebnisse clears it.
  if (s == 0)
    m_Knick.bFehler = 1;
  return s;
}

int C1BemessungStahl::CalcKippen(const double F[10], BRENTHdefLTB& r)
{
  double G[10];
  std::copy(F, F + 10, G);
  // Amplification uses the section's own axes and so comes before ForceBlock turns them. It
  // changes the copy G only; the caller's F stays as it was, while the stored governing forces are
  // the amplified ones.
  if (m_Kippen.bAmplify) {
    G[1] *= GetAmplification(1, G[0], m_Kippen.L[0], m_Kippen.L[1]);
    G[2] *= GetAmplification(2, G[0], m_Kippen.L[0], m_Kippen.L[1]);
  }
  double b[8];
  ForceBlock(G, b);
  BRENTH_iSetLTBLines(m_hBrenth, 96 + m_iKurve[2]);
  double L[4];
  std::copy(m_Kippen.L, m_Kippen.L + 4, L);
  if (m_Quer.ProfAchse == 2) {
    std::swap(L[0], L[1]);
    std::swap(L[2], L[3]);
  }
  const int s = BRENTH_iCalcLTBuckling(m_hBrenth, m_Mate.fyk, b, L, m_Kippen.Par, &r);
  if (m_iSchalter[4])
    m_iKurve[2] = r.curve >= 'a' ? r.curve - 96 : 0;
  if (r.utilisation > m_Kipp.Erg.utilisation) {
    std::copy(G, G + 10, m_Kipp.F);
    m_Kipp.Erg = r;
  }
  // Profile types 41 and 51 set the flag even when the library succeeds; the return value still
  // reports the library's own result.
  if (s == 0 || m_Quer.iProf == 41 || m_Quer.iProf == 51)
    m_Kipp.bFehler = 1;
  return s;
}

int C1BemessungStahl::CalcNachweise(const double F[10], int mode, BRENTHdefElastic& elastic,
                                    double& plastic, BRENTHdefBuckling& knick,
                                    BRENTHdefLTB& kipp, double& dubi, double& ausn)
{
  const bool design = m_Quer.Nachweis > 1;
  int passes = 0;
  bool ranOut = false;
  bool allOk = true;
  for (;;) {
    BRENTH_ClearElastic(&elastic);
    BRENTH_ClearBuckling(&knick);
    BRENTH_ClearLTB(&kipp);
    plastic = dubi = ausn = 0.0;
    const double EG[2] = {m_Mate.E, m_Mate.G};
    // Repeated in each pass because the next candidate brings a different handle.
    BRENTH_iSetAdditionalValues(m_hBrenth, EG, 2);

    allOk = true;
    if (m_iSchalter[0] && SpannECalc(F, mode, elastic) == 0)
      allOk = false;
    if (m_iSchalter[1] && CalcPlastisch(F, plastic) == 0)
      allOk = false;
    if (m_iSchalter[3] && CalcKnicken(F, knick) == 0)
      allOk = false;
    if (m_iSchalter[4] && CalcKippen(F, kipp) == 0)
      allOk = false;
    if (m_iMitDurchbiegung)
      GetDurchbiegungsAusnutzung(F[6], F[7], F[8], F[9], dubi);
    ausn = MaxOf(5, m_iSchalter[0] ? elastic.v[1] : 0.0, m_iSchalter[1] ? plastic : 0.0,
                 m_iSchalter[3] ? knick.utilisation : 0.0,
                 m_iSchalter[4] ? kipp.utilisation : 0.0, dubi);
    if (!design || (ausn <= 1.0 && allOk))
      break;
    // design mode: the next candidate profile
    if (++passes >= 100)
      break;
    ++m_Quer.ProfNr;
    const int r = LoadProfil();
    // LoadProfil returns 3 before it changes name or handle, so section and results remain those
    // of the last candidate, while ProfNr already points past it.
    if (r == 3) {
      ranOut = true;
      break;
    }
    // The stored maxima belong to the rejected profile; its higher utilisations would otherwise
    // keep the new profile's results from being recorded.
    ResetErgebnisse();
  }
  if (ranOut)
    return 100;
  // 1 means that the library calls succeeded, not that the section is strong enough; for that the
  // caller has to compare ausn with 1.0.
  return allOk ? 1 : 0;
}

int C1BemessungStahl::GetKurve(int which) const
{
  if (which < 1 || which > 3)
    return 96;
  const int k = m_iKurve[which - 1];
  return k > 0 ? 96 + k : 96;
}

void C1BemessungStahl::AmplifyMomente(double N, double Ly, double Lz, double& My, double& Mz)
{
  My *= GetAmplification(1, N, Ly, Lz);
  Mz *= GetAmplification(2, N, Ly, Lz);
}

int C1BemessungStahl::GetDurchbiegungsAusnutzung(double w1, double w2, double lim1,
                                                 double lim2, double& out) const
{
  // The worse of the two directions counts: 12 of 20 and 9 of 10 give 0.9.
  out = std::max(Ratio(w1, lim1), Ratio(w2, lim2));
  return 1;
}

void C1BemessungStahl::ResetErgebnisse()
{
  std::fill(m_FElast, m_FElast + 10, 0.0);
  std::fill(m_Knick.F, m_Knick.F + 10, 0.0);
  std::fill(m_Kipp.F, m_Kipp.F + 10, 0.0);
  BRENTH_ClearElastic(&m_ErgElast);
  BRENTH_ClearBuckling(&m_Knick.Erg);
  BRENTH_ClearLTB(&m_Kipp.Erg);
  m_Knick.bFehler = m_Kipp.bFehler = 0;
}

// There is one saved set, so a second call overwrites the first. ResetErgebnisse leaves it alone,
// which allows trial calculations between saving and restoring.
void C1BemessungStahl::SaveErgebnisse()
{
  std::copy(m_FElast, m_FElast + 10, m_FElastSave);
  BRENTH_CopyElastic(&m_ErgElastSave, &m_ErgElast);
  m_KnickSave = m_Knick;
  m_KippSave = m_Kipp;
}

void C1BemessungStahl::RestoreErgebnisse()
{
  std::copy(m_FElastSave, m_FElastSave + 10, m_FElast);
  BRENTH_CopyElastic(&m_ErgElast, &m_ErgElastSave);
  m_Knick = m_KnickSave;
  m_Kipp = m_KippSave;
}

C1BemessungEC3::C1BemessungEC3()
{
  // The base constructor leaves the standard empty. It has to be set before a profile is loaded,
  // because LoadProfil passes it to the library and uses it in the cache key.
  m_sNorm = "EC";
  Bemetyp = 2;
}
C1BemessungEC3::~C1BemessungEC3() = default;

C1BemessungDIN4114::C1BemessungDIN4114()
{
  m_sNorm = "DIN";
  Bemetyp = 5;
  // These factors hold until SetMate replaces the whole material. With 1.5 a yield strength of 24
  // enters the plastic section values as 16.
  m_Mate.gamma_m = m_Mate.gamma_m2 = m_Mate.gamma_m3 = 1.5;
}
C1BemessungDIN4114::~C1BemessungDIN4114() = default;

C1BemessungDIN18800::C1BemessungDIN18800()
{
  // Uses the same standard text as the class above; the two differ in design code and in the
  // preset partial factors.
  m_sNorm = "DIN";
  Bemetyp = 8;
}
C1BemessungDIN18800::~C1BemessungDIN18800() = default;
