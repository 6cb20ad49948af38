// C1BemessungStahl: steel member design of one catalogue profile at a design location (elastic
// stresses, plastic resistance, flexural and lateral-torsional buckling, deflection ratio) with
// the steel design library; C1BemessungEC3, C1BemessungDIN4114 and C1BemessungDIN18800 fix
// the standard.
#pragma once

#include "C1Bemessung.h"
#include "MateHolz.h"

#include <brenth.h>

#include <map>
#include <string>
#include <tuple>

class C1BemessungStahl : public C1Bemessung
{
public:
  // governing check of a kind: its force record, result and failure flag
  struct SKnickSatz
  {
    double F[10] = {};
    BRENTHdefBuckling Erg{};
    unsigned char bFehler = 0;
  };
  struct SKippSatz
  {
    double F[10] = {};
    BRENTHdefLTB Erg{};
    unsigned char bFehler = 0;
  };
  // parameters of the lateral-torsional buckling check: the moment amplification switch, the
  // lengths Ly, Lz and the two lateral buckling lengths (m), and the library's parameters
  struct SKippBlock
  {
    unsigned char bAmplify = 0;
    double L[4] = {};
    BRENTHdefLTBParams Par{};
  };

  // construction
  C1BemessungStahl();
  explicit C1BemessungStahl(const char* normText);
  ~C1BemessungStahl() override;
  C1BemessungStahl(const C1BemessungStahl&) = delete;
  C1BemessungStahl& operator=(const C1BemessungStahl&) = delete;
  void ResetSettings();

  // material
  int SetMate(const MateStahl& mate);
  void GetMate(MateStahl& out) const;
  double GetE() override { return m_Mate.E; }
  double GetWichte() override { return m_Mate.gamma; }

  // section: SetQuer loads the section's profile (0, or 3 when design mode found no further
  // candidate) and hands the completed section back
  int SetQuer(C1Quer& q);
  int GetQuer(C1Quer& out) const;
  int LoadProfil();
  int SetQuerschnitt() override { return LoadProfil(); }

  // calculation. F: N, My, Mz, Mx, Qz, Qy (kN, kNm), two deflections and their limits.
  // CalcNachweise: 1 all checks ran, 0 a check failed, 100 design mode ran out of profiles
  int CalcNachweise(const double F[10], int mode, BRENTHdefElastic& elastic, double& plastic,
                    BRENTHdefBuckling& knick, BRENTHdefLTB& kipp, double& dubi, double& ausn);
  int SpannECalc(const double F[10], int mode, BRENTHdefElastic& elastic);
  int CalcPlastisch(const double F[10], double& util);
  int CalcKnicken(const double F[10], BRENTHdefBuckling& knick);
  int CalcKippen(const double F[10], BRENTHdefLTB& kipp);
  int GetKurve(int which) const;
  void AmplifyMomente(double N, double Ly, double Lz, double& My, double& Mz);
  int GetDurchbiegungsAusnutzung(double w1, double w2, double lim1, double lim2, double& out) const;

  // governing results
  void ResetErgebnisse() override;
  void SaveErgebnisse() override;
  void RestoreErgebnisse() override;

  double m_FElast[10] = {};
  BRENTHdefElastic m_ErgElast{};
  double m_FElastSave[10] = {};
  BRENTHdefElastic m_ErgElastSave{};
  SKnickSatz m_Knick, m_KnickSave;
  SKippSatz m_Kipp, m_KippSave;
  int m_nProfilLaden = 0, m_nProfilGeladen = 0;
  MateStahl m_Mate;
  CString m_sNorm;           // "EC" or "DIN"
  int m_iLibFlag = 0;
  int m_iSchalter[5] = {0, 0, 0, 0, 0};  // elastic, plastic, fourth, buckling, lateral buckling
  int m_iFrei = 0;
  int m_iMitDurchbiegung = 0;
  int m_iKurve[3] = {0, 0, 0};  // buckling curves y, z and lateral-torsional (1 is 'a')
  double m_dKnickWerte[4] = {};  // Lcr,y, Lcr,z (m), Cmy, Cmz; 0: held, factors 1
  SKippBlock m_Kippen;
  int m_hBrenth = 0;             // handle of the loaded profile

private:
  using ProfilKey = std::tuple<std::string, std::string, std::string, int, double, double, double>;
  struct ProfilEintrag
  {
    int hDB = 0;
    int hBrenth = 0;
  };
  void ForceBlock(const double F[10], double out[8]) const;
  CString PreparePath(const CString& path) const;

  std::map<ProfilKey, ProfilEintrag> m_ProfilCache;
  std::map<std::string, int> m_DBCache;
};

class C1BemessungEC3 : public C1BemessungStahl
{
public:
  C1BemessungEC3();
  ~C1BemessungEC3() override;
};

class C1BemessungDIN4114 : public C1BemessungStahl
{
public:
  C1BemessungDIN4114();
  ~C1BemessungDIN4114() override;
};

class C1BemessungDIN18800 : public C1BemessungStahl
{
public:
  C1BemessungDIN18800();
  ~C1BemessungDIN18800() override;
};
