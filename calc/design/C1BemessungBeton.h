// C1BemessungBeton: the reinforced-concrete design object: materials, standard and settings,
// the section set-up, bending design and section check, shear links and crack control through
// the concrete section library Ulmar.
#pragma once

#include "C1Bemessung.h"
#include "concrete_records.h"

#include <map>
#include <vector>

// The object carries its state from call to call: standard, materials and section are set first,
// and the later calls read them. Setters that accept a value return 1; a call the current standard
// does not permit throws a C1Exception, so the return value does not report a refusal.
class C1BemessungBeton : public C1Bemessung
{
public:
  // construction; iNorm 1 DIN 1045, 3 DIN 1045-1, 4 SIA, 5 the further standard of the
  // DIN 1045-1 family, 6 EC 2
  C1BemessungBeton();
  // Explicit, so that a plain int is not silently turned into a design object.
  explicit C1BemessungBeton(int iNorm);
  C1BemessungBeton(const C1BemessungBeton& other);
  C1BemessungBeton& operator=(const C1BemessungBeton& other);
  ~C1BemessungBeton() override;
  // Leaves out the cache of section checks and its counter: the target of an assignment keeps its
  // own.
  void Assign(const C1BemessungBeton& other);

  // materials
  int GetMate(MateBeton& beton, MateBetonstahl& biege, MateBetonstahl& schub) const;
  int SetMate(const MateBeton& beton, const MateBetonstahl& biege, const MateBetonstahl& schub);
  double GetBeton_fck() const { return m_Beton.fck; }
  // Feeds GetAmplification of the base class, which expects N/mm².
  double GetE() override { return m_Beton.Ecm; }
  double GetWichte() override { return 25.0; }
  double GetBeton_gamma_cg() const { return m_Beton.gamma_c; }
  double GetBeton_gamma_ca() const { return m_Beton.gamma_ca; }
  CString GetBiege_Name() const { return m_Biege.Name; }
  double GetBiege_fyk() const { return m_Biege.fyk; }
  double GetBiege_eps_yd() const { return m_Biege.eps_yd; }
  double GetBiege_gamma_sg() const { return m_Biege.gamma_s; }
  double GetBiege_gamma_sa() const { return m_Biege.gamma_sa; }
  double GetSchub_eps_yd() const { return m_Schub.eps_yd; }
  int GetBiegeArt() const { return iBiegeArt; }
  // This and the next two getters throw for iNorm 1, unlike the inline getters, which return the
  // stored field under any standard.
  double GetBeton_fctm() const;
  int GetBiege_Dukt() const;
  double GetBiege_Es() const;
  CString GetSchub_Name() const { return m_Schub.Name; }
  double GetSchub_fyk() const { return m_Schub.fyk; }
  double GetSchub_gamma_sg() const { return m_Schub.gamma_s; }
  double GetSchub_gamma_sa() const { return m_Schub.gamma_sa; }
  double GetBeton_fcd(bool bAussergewoehnlich) const;  // N/mm²
  // Throws unless iNorm is 4; GetBeton_fcd calls it only in that case.
  double eta_fc(double fck) const;

  // settings
  int SetiNorm(int i);  // also the design code of the standard's group
  int SetiNormVar(int i) { iNormVar = i; return 1; }
  int SetBiegeArt(int i) { iBiegeArt = i; return 1; }
  // The five choices count from 1 in the method names but from 0 in iWahl: SetWahl5 writes
  // iWahl[4].
  int SetWahl1(int i) { iWahl[0] = i; return 1; }
  int SetWahl2(int i) { iWahl[1] = i; return 1; }
  int SetWahl3(int i) { iWahl[2] = i; return 1; }
  int SetWahl4(int i) { iWahl[3] = i; return 1; }
  int SetWahl5(int i) { iWahl[4] = i; return 1; }
  int SetBiegeAllg(const SBiegeAllg& s) { m_BiegeAllg = s; return 1; }
  int SetSchubAllg(const SSchubAllg& s) { m_SchubAllg = s; return 1; }
  int SetSchubVors(const SSchubVors& s);
  // Throws for iNorm 3 and 6, as GetiForm does; the other standards store the value.
  int SetiForm(int i);
  int GetiForm() const;
  int SetAsI_AsEy(double v);
  int SetAsI_AsEz(double v);
  int SetnZulagey(int n);
  int SetnZulagez(int n);

  // section
  int SetQuer(const C1Quer& q);
  // Runs the set-up only if the shape or one of the values differs from the stored section. w
  // holds value 1 in w[0] and needs m_nWerte - 1 elements, 80 by default.
  int SetQuerWerte(int iForm, const double* w, double d1, double d2, double d1T, double d2T);
  int GetQuer(C1Quer& out) const;
  // The counterpart of SetQuerWerte with the same shift by one; w needs room for up to m_nWerte -
  // 1 values.
  int GetQuerWerte(int& iForm, double* w, double& d1, double& d2, double& d1T,
                   double& d2T) const;
  // Also reached through InitQuer of the base class, with a caller's section temporarily in
  // m_Quer. Throws for fewer than 10 section values and otherwise returns 0.
  int SetQuerschnitt() override;

  // bending design and section check
  int CalcBiegung(const BiegeEinwirkung& e, BetonDatenA& r, int bMin);
  int CalcBiegungIntern(double N, double M, int iLastfall, int iAchse, double* pAs1,
                        double* pAs2, double* pWert7, double* pWert8);
  int CalcMasque(const MasqueEingabe& e, BetonDatenB& r, int bMin);
  int LohseCalc(const BiegeEinwirkung& e, BetonDatenA& r);

  // shear
  int CalcSchub(SchubEingabe& e, BetonDatenC& r, const MasqueEingabe* pMasque);
  void GetSchubInputFromBiegung(const BetonDatenA& a, const BetonDatenB& b, SchubEingabe& e) const;

  // crack width
  int RissCalc(const RissEingabe& e, RissErgebnis& r);
  int RissCalcLast(const RissEingabe& e, RissErgebnis& r);
  int RissCalcZwang(int iZone, const RissEingabe& e, RissErgebnis& r);

  // the concrete library with the standard in front
  double CalcSTAHL_SPANNUNG(double eps, double fyd, double eps_yd) const;
  double CalcDehnungSchwerAchse(int iForm, double A, const double* w, double My, int iZone,
                                int iArt) const;
  int CalcZUGFLAECHE_I(int iForm, const double* w, double My, int iZone, int iArt, double* pG,
                       double* pWert, double* pA) const;
  int CalcZWANG_TABELLE_LIM_DS(int iArt, int iKlasse, double* p1, double* p2) const;

  // number of section checks computed by the library (the rest came from the cache)
  int GetAnzMasqueBerechnet() const { return m_nMasqueBerechnet; }

  MateBeton m_Beton;
  MateBetonstahl m_Biege, m_Schub;
  SBiegeAllg m_BiegeAllg;
  BiegeEinwirkung m_BiegeEinw;
  BetonDatenA m_BiegeErg;
  SSchubAllg m_SchubAllg;
  SSchubVors m_SchubVors;
  BetonDatenC m_SchubErg;
  int iBiegeArt = 0;  // 0 bending routine, 1 section check with bounds, 2 stress state, 3
  // Writing this field directly leaves Bemetyp at the old code; SetiNorm changes both. The default
  // 0 belongs to design code 1.
  int iNorm = 0;
  int iNormVar = 0;
  int iWahl[5] = {6, 28, 6, 12, 0};
  int iForm = 0;
  int nZulagey = 0, nZulagez = 0;
  double AsI_AsEy = 0.0, AsI_AsEz = 0.0;

private:
  // Marked noreturn so that the compiler knows nothing runs after a refusal.
  [[noreturn]] void Refuse(const char* text, const char* place) const;
  void RefuseDIN1045(const char* place) const;
  CString Translate(const char* text) const;
  // Returns d1T and d2T for a turned section, otherwise d1 and d2.
  void Distances(bool turned, double& d1, double& d2) const;
  const char* MasqueText() const;

  struct MasqueCache
  {
    int iStatus = 0;
    double As = 0.0;
    double dWert[8] = {};
  };
  // The integer key compares exactly, element by element, so an entry is found only if the whole
  // key agrees.
  std::map<std::vector<long long>, MasqueCache> m_MasqueCache;
  int m_nMasqueBerechnet = 0;
};
