// C1BemessungEC5: timber design after EN 1995-1-1 (recommended values or the German annex),
// with the glulam checks of tapered, curved and pitched members and fire design to EN 1995-1-2.
#pragma once

#include "C1BemessungHolz.h"
#include "MateHolz.h"

struct SAuflagerAusklinkung;
struct SDurchbruch;
struct SVerstaerkung;

class C1BemessungEC5 : public C1BemessungHolz
{
public:
  // construction
  C1BemessungEC5();
  explicit C1BemessungEC5(const MateHolz& mate);
  ~C1BemessungEC5() override;

  // material
  int SetMate(const MateHolz& mate);
  void GetMate(MateHolz& out, bool bBrand = false) const;
  int GetQuer(C1Quer& out, bool bBrand = false) const;
  double GetE() override;
  double GetWichte() override;

  // factor tables; both throw C1Exception where the table holds no value
  static double Calc_kMod(int iNKL, int iKLED, int iHolzArt, int bKurzSehrKurz = 0);
  static double Calc_kDef(int iNKL, int iKLED, int iHolzArt);
  int GetHolzArt() override;

  // checks
  int CalcSpannungen(SNachweisInput& in, NachweisErgebnis& res, bool bBrand) override;
  int CalcBemessungswerte(SNachweisInput& in, NachweisErgebnis& res, bool bBrand) override;
  double SpannEDubi(SNachweisInput& in) override;
  double CalcSchub(const SNachweisInput& in, double fvd, double Av, bool bBrand = false);
  double GetKcr();

  // notched support, web opening (both 0 without a record, else 1; a geometric limit not met
  // throws C1Exception) and compression perpendicular to the grain at a support over the
  // overhang ue (cm); forces kN, moments kNm
  int Calc_AuflagerAusklinkung(double V, int iNKL, int iKLED, int bKurzSehrKurz,
                               SAuflagerAusklinkung* pA, const SVerstaerkung* pV);
  int Calc_Durchbruch(double N, double V, double M, double M2, int iNKL, int iKLED,
                      int bKurzSehrKurz, SDurchbruch* pD, const SVerstaerkung* pV);
  int CalcAuflagerpressung(double F, double dFrei, double ue, int iKLED, int iNKL,
                           int bKurzSehrKurz, double& eta);

  // section values of the check (cm, cm², cm³, cm⁴); in fire the residual section
  double GetBNachweis(bool bBrand);
  double GetHNachweis(bool bBrand);
  double GetANachweis(bool bBrand);
  double GetINachweis(int axis, bool bBrand);
  double GetWNachweis(int axis, bool bBrand);
  double GetItNachweis(bool bBrand);

  // stability
  double GetLambda(int axis, double sk, int iKLED, bool bBrand);
  double GetKc(int axis, double lambda, int iNKL, int iKLED, double kdef, double anteilG,
               bool bBrand);
  virtual double GetLambdaRelM(int axis, double lKipp, int iFeldTyp, double lFeld, bool bBrand);
  // the effective length (cm) of lateral-torsional buckling of the check about the axis: the
  // table's length for a load at the centroid, 2 h longer for a load on the compressed edge
  double GetKippLaengeNachweis(int axis, const SNachweisInput& in, bool bBrand);
  // the relative slenderness in bending over the effective length lef (cm)
  double GetLambdaRelMLef(int axis, double lef, bool bBrand);

  // fire (EN 1995-1-2); every factor is 1 outside fire
  virtual double GetKfi(bool bBrand);
  virtual double GetKmodFiZug(bool bBrand);
  virtual double GetKmodFiSchubmodul(bool bBrand);
  virtual double GetKmodFiBiegung(bool bBrand);
  virtual double GetKmodFiDruck(bool bBrand);
  virtual double GetKmodFiZugfest(bool bBrand);
  virtual double GetKmodFiSchub(bool bBrand);
  virtual double GetDef(int nSeiten);
  double GetPdurchAr();
  BrandschutzDef& GetBrandschutz() { return m_Brand; }

  // glued-laminated members (EN 1995-1-1 6.4); angles in degrees, hap and t in cm, r in m
  virtual double GetKmAlphaZ(double alpha, double fmd, double ft90d, double fvd);
  virtual double GetKmAlphaD(double alpha, double fmd, double fc90d, double fvd);
  virtual double GetKl(bool bSattel, bool bGekruemmt, double beta, double delta, double hap,
                       double r);
  virtual double GetKr(bool bSattel, bool bGekruemmt, double hap, double t, double r);
  virtual double GetKp(bool bSattel, bool bGekruemmt, double beta, double delta, double hap,
                       double r);
  virtual double GetKdis(bool bSattel, bool bGekruemmt);
  // kvol of the apex zone; lFeld (m) bounds the beam volume of a double-tapered beam
  double GetKvol(bool bSattel, bool bGekruemmt, double beta, double delta, double hap, double r,
                 double lFeld, double width);

  MateHolz m_Mate;
  NachweisErgebnis m_Ergebnis;
  BrandschutzDef m_Brand;
  bool kcrIrrevant = false;  // crack factor kcr taken as 1

protected:
  // stability values of one check as its result shows them
  struct SStabErgebnis
  {
    double kcy, kcz, kcrity, kcritz, lambday, lambdaz, lambdaRelMy, lambdaRelMz;
  };
  // the outcome of a check into res: the utilisations (stress and shear 0 with the stress check
  // off, deflection 0 without the additional check; the caller's values follow), τd = fvd · ηT,
  // the stability values, kmod, γM, fm,d, fv,d, the governing kind and the check's text;
  // returns the kind
  int ErgebnisEintragen(NachweisErgebnis& res, double& etaS, double etaStab, double& etaT,
                        double& etaW, const SStabErgebnis& st, double kmod, double gM,
                        double fmd, double fvd);
  // marks a position that cannot be verified: utilisation 999 and a note
  int NichtNachweisbar(NachweisErgebnis& res, const char* grund, bool bBrand);
  int KurzFlag(const SNachweisInput& in) const;
  // glulam checks of the codes built on this design: stress sigma at the tapered edge (sc the
  // compression there); bending at the apex of depth h, giving the apex tension perpendicular
  // to the grain; the governing glulam utilisation (1 where it exceeds 1)
  void NachweisVoutenrand(double My, double sigma, double sc, double fmd, double fc90d,
                          double ft90d, double fvd, NachweisErgebnis& res);
  double NachweisFirstBiegung(double h, double sigma, double fmd, NachweisErgebnis& res);
  int GlulamErgebnis(NachweisErgebnis& res) const;
  // the governing records of a position checked outside fire; with bMxSpann the stress record
  // also keeps the torsional moment
  void ExtremeErfassen(const SExtremStelle& s, const SNachweisInput& in, double kmod, double kcy,
                       double kcz, double kcrity, double kcritz, bool bMxSpann);
  // effective length (cm) of lateral-torsional buckling of length l and span L (m) under the
  // moment diagram iFeldTyp; l 0 takes the span; 0 without either
  static double GetKippLaengeEff(double l, int iFeldTyp, double L);
  // the effective length of EN 1995-1-1 Table 6.1 for the span types 1 and 2 (cm)
  static double GetKippLaengeEffTab61(double l, int iFeldTyp, double L);
};

// kcrit of lateral-torsional buckling from the relative slenderness (EN 1995-1-1 6.34).
double GetKcrit(double lambdaRelM);
