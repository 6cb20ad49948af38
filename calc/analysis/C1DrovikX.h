// C1DrovikX: the member-chain analysis of one calculation run: nodes, members and member chains
// over the frame kernel, their cross-sections and design objects, loads on chains, design
// locations, and the value hooks through which a subclass adjusts results.
#pragma once

#include "C1Drovik.h"
#include "C1DrovikX_caches.h"
#include "C1DrovikX_records.h"
#include "C1Komb.h"
#include "C1Quer.h"

#include <cstdio>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class C1Bemessung;

class C1DrovikX : public C1Drovik
{
public:
  C1DrovikX();
  virtual ~C1DrovikX();

  // value hooks; the base class hands every value back unchanged
  virtual double BemWertUx(double v, int, CString, const SOrtErgebnis&) { return v; }
  virtual double BemWertUy(double v, int, CString, const SOrtErgebnis&) { return v; }
  virtual double BemWertUz(double v, int, CString, const SOrtErgebnis&) { return v; }
  virtual double BemWertN(double v, int, CString, const SOrtErgebnis&) { return v; }
  virtual double BemWertQy(double v, int, CString, const SOrtErgebnis&) { return v; }
  virtual double BemWertQz(double v, int, CString, const SOrtErgebnis&) { return v; }
  virtual double BemWertMx(double v, int, CString, const SOrtErgebnis&) { return v; }
  virtual double BemWertMy(double v, int, CString, const SOrtErgebnis&) { return v; }
  virtual double BemWertMz(double v, int, CString, const SOrtErgebnis&) { return v; }
  virtual double ErgWertUx(double v, int, double, int, int) { return v; }
  virtual double ErgWertUy(double v, int, double, int, int) { return v; }
  virtual double ErgWertUz(double v, int, double, int, int) { return v; }
  virtual double ErgWertN(double v, int, double, int, int) { return v; }
  virtual double ErgWertQy(double v, int, double, int, int) { return v; }
  virtual double ErgWertQz(double v, int, double, int, int) { return v; }
  virtual double ErgWertMx(double v, int, double, int, int) { return v; }
  virtual double ErgWertMy(double v, int, double, int, int) { return v; }
  virtual double ErgWertMz(double v, int, double, int, int) { return v; }
  virtual double ErgWert19(double v, int, double, int, int) { return v; }
  virtual double ErgWert20(double v, int, double, int, int) { return v; }
  virtual double ErgWert21(double v, int, double, int, int) { return v; }
  virtual double KnotWertFx(double v, int, double, int, int) { return v; }
  virtual double KnotWertFy(double v, int, double, int, int) { return v; }
  virtual double KnotWertFz(double v, int, double, int, int) { return v; }
  virtual double KnotWert25(double v, int, double, int, int) { return v; }
  virtual double KnotWert26(double v, int, double, int, int) { return v; }
  virtual double KnotWert27(double v, int, double, int, int) { return v; }
  virtual bool KombFlag(int, CString) { return m_bKombFlag; }
  virtual bool IsAuflFeder(int, int) { return false; }
  virtual double GetStabGrenze(int, int, int) { return 0.0; }
  virtual double GetKmod(int, int) { return 1.0; }

  // model setters
  void SetKnot(int iNr, double x, double y, double z, int iGele, void* pData);
  int SetStab(int iNr, int ika, int ike, int iCodeA, int iCodeE, int iWert);
  int SetStabzug(int iStabzug, int iVonFeld, int iBisFeld, int iBauteil, const char* Name);
  int SetMate(int iNr, C1Bemessung* pBemessung);
  int SetQuer(int iNr, C1Quer* pQuer);
  int SetQuerStabzug(int iStabzug, int iNr, C1Quer* pQuer);
  int SetQuerschnitte2Drovik(int iStabzug);

  // navigation on member chains
  double GetTL(int iStabzug) const;
  int Stabzug2Stab(int iStabzug, double x, int& iStab, double& xLoc) const;
  double GetxGlobal(int iStabzug, int iFeld, double x) const;
  int GetiKnotVonX(int iStabzug, double x, double tol) const;
  int GetStabzugWinkelXZ(int iStabzug, double& alpha, double& beta, double& gamma) const;
  bool IsFeldInStabzug(int iStabzug, int iFeld) const;
  int NextKnotInStabzug(int iStabzug, int iKnot, int iRichtung) const;
  int QuerIndex(int iStabzug, double x) const;
  C1Quer* GetQuerNr(int iStabzug, int iNr);
  int AnzStabAnKnot(int iKnot) const;
  bool IsAtMemberEnd(int iStabzug, double x, double& xa, double& xe);
  int GetAuflArt(int iKnot, int iAuflRichtg);
  double CalcKehlbalkenLagerung(int iKehlbalken, char cOrt, int iEinw);  // calc/roof
  bool IsAufl(int iKnot);

  // actions and loads on chains
  int SetEinwirkung(int iEinw, char cArt, int Art, int KLED, const char* desc, int AltGrp,
                    bool bBrand, bool bNichtBemessen);
  int SetEinwUse(int iEinw, int use);
  int SetLastStrecke(int iEinw, int iStabzug, double xa, double l, double qa, double qe,
                     const char* code);
  int SetLastEinzel(int iEinw, int iStabzug, double x, double P1, double P2, double P3,
                    const char* code);
  int SetLastFLSMLSAufKnoten(int iLf, int iStabzug, int iKnot, double P1, double P2, double P3,
                             const char* code);
  int SetLastEG(int iStabzug, int iEinw, double alpha);
  int TrapezAufStabzug(int iStabzug, int iFeld, double xa, double l, double qa, double qe,
                       double& xLoc, double& lLoc, double& qaLoc, double& qeLoc) const;
  int EinzelAufStabzug(int iStabzug, int iFeld, double x, double& xLoc) const;
  int EinzelAufStabzug(int iStabzug, double x, int& iStab, double& xLoc) const;
  // the node of a chain position at a member end; found tells whether there is one, so that
  // node 0 is a node like any other
  int KnotAufStabzug(int iStabzug, int iFeld, double x, bool& found) const;

  // design locations
  int SetOrt(int iStabzug, SOrt& ort);
  int SetOrtAuflMitte(int iStabzug, double x, int iStab);
  int SetOrtAuflRand(int iStabzug, double x, int iStab);
  int SetOrtMaxFeldM(int iStabzug, double x, int iStab);
  int SetOrtEinzelLastL(int iStabzug, double x, int iStab);
  int SetOrtEinzelLastR(int iStabzug, double x, int iStab);
  int SetOrtQuerSprungL(int iStabzug, double x, int iStab);
  int SetOrtQuerSprungR(int iStabzug, double x, int iStab);
  int SetOrtVorgabe(int iStabzug, double x, int iStab);
  int SetOrtSonder(int iStabzug, double x, int iStab);
  int SetOrtX(int iStabzug, double x, int iStab);
  int SetOrtFlags(int iStabzug, double x, int iStab, bool b1, bool b2, bool b3, bool b4, bool b5,
                  bool b6, bool b7);
  int GetOrt(int iStabzug, double x, SOrt& ort) const;
  int GetOrt(int iStabzug, double x, double tol, SOrt& ort) const;
  int GetOrt(int iStabzug, const char* command, SOrt& ort);
  int GetAnzOrt(int iStabzug) const;

  // ---- analysis run, load-case results, result queries, caches (C1DrovikX_calc.cpp) ----
  // completes the curve-set actions, generates the combinations (kind iArtKomb, 0 skips both),
  // writes the load-case records, empties the caches and runs the kernel: 1 for a solved
  // system; 0 when the kernel failed or, with bStatus, reported an unsound linear system
  int CalcSystem(int iArtKomb, bool bStatus = false, bool bDump = false);
  // 1..4 when iEinw is the action of curve set snow max, snow min, wind max, wind min, else 0
  int GetKurvenSatz(int iEinw) const;
  // factor on the displacements of load case iLf in combination k (creep of timber), >= 1
  double GetVerformungsfaktor(int iLf, const SKombination& k);
  // number of internal-force states of every combination, pattern and deflection situation
  int AnzZustaende() const;
  void ClearMaps();

  // results of one load case (members and nodes from 1); members write all twelve components
  // to the last member result
  double CalcKnot(int iKnot, int iLf, int iKomp, int s1, int s2);
  double CalcStab(int iStab, int iLf, double x, int iKomp, int s1, int s2);
  double CalcKnotX(int iKnot, int iLf, int iKomp, int s1, int s2)
  {
    return CalcKnot(iKnot, iLf, iKomp, s1, s2);
  }
  double CalcStabX(int iStab, int iLf, double x, int iKomp, int s1, int s2)
  {
    return CalcStab(iStab, iLf, x, iKomp, s1, s2);
  }

  // the twelve values (ux, uy, uz, three rotations, N, Qy, Qz, Mx, My, Mz; node: support forces
  // and moments) of an action or a combination at a member point ("STAB") or a node;
  // sKomb "max", "min", "extrem" or a pattern of "1"/"0" per load case
  int CalcXEinw(int iEinw, const CString& sKomb, const CString& sArt, int iStab, double x,
                int s1, int s2, double r[12]);
  int CalcXKomb(int iKomb, const CString& sKomb, const CString& sArt, int iStab, double x,
                int s1, int s2, double r[12]);
  // the same restricted to the load cases of load-duration class iKLED (6 read as 4) when the
  // first design object is a timber design
  int CalcXKomb(int iKomb, const CString& sKomb, int iKLED, const CString& sArt, int iStab,
                double x, int s1, int s2, double r[12]);
  // the pattern of "1"/"0" per load case (80 characters) with which combination iKomb gives
  // its "max", "min" or "extrem" value of component iKomponente (1..12): "1" where the load
  // case acts with its unfavourable factor
  CString CalcXKombMuster(int iKomb, const CString& sKomb, const CString& sArt, int iStab,
                          double x, int s1, int s2, int iKomponente);
  // extremes ("max" or "min") over the actions of exclusion group iAltGrp
  int CalcXGrpExtremale(int iAltGrp, const CString& sKomb, const CString& sArt, int iStab,
                        double x, int s1, int s2, double r[12]);
  // the same four with one output pointer per component
  int CalcXEinw(int iEinw, const CString& sKomb, const CString& sArt, int iStab, double x,
                int s1, int s2, double* r1, double* r2, double* r3, double* r4, double* r5,
                double* r6, double* r7, double* r8, double* r9, double* r10, double* r11,
                double* r12);
  int CalcXKomb(int iKomb, const CString& sKomb, const CString& sArt, int iStab, double x,
                int s1, int s2, double* r1, double* r2, double* r3, double* r4, double* r5,
                double* r6, double* r7, double* r8, double* r9, double* r10, double* r11,
                double* r12);
  int CalcXKomb(int iKomb, const CString& sKomb, int iKLED, const CString& sArt, int iStab,
                double x, int s1, int s2, double* r1, double* r2, double* r3, double* r4,
                double* r5, double* r6, double* r7, double* r8, double* r9, double* r10,
                double* r11, double* r12);
  int CalcXGrpExtremale(int iAltGrp, const CString& sKomb, const CString& sArt, int iStab,
                        double x, int s1, int s2, double* r1, double* r2, double* r3,
                        double* r4, double* r5, double* r6, double* r7, double* r8,
                        double* r9, double* r10, double* r11, double* r12);
  // a node component of one action (iEinw >= 1), or over all actions: -1 maximum, -2 minimum,
  // -3 the larger in magnitude, -4 the permanent part; pAusschluss[a] == 1 leaves action a out
  double CalcKnotEinw(int iEinw, const CString& sKomb, int iKnot, int s1, int s2, int iKomp,
                      CArray<int, int>* pAusschluss = nullptr);
  // share of action 1 in the largest support reaction in direction 'x', 'y' or 'z' (any other
  // letter: 'z'), kept once computed
  double GetAuflFeder(char cRichtung);
  // spring value of the support of node iKnot in direction 0..5 (negative rigid, 0 free)
  double GetAuflFeder(int iKnot, int iAuflRichtg);
  // the combination sum of CalcXKomb through the result cache m_CalcXKomb
  int CalcXKombCache(int iKomb, const CString& sKomb, const CString& sArt, int iStab, double x,
                     int s1, int s2, double r[12]);

  // store of internal-force lines per chain, combination, set and pattern (m_ZustandsL)
  void AddZustandsL(int iStabzug, int iKomb, int iSatz, const CString& KombStr,
                    const SOrtErgebnis* pOrt, double ux, double uy, double uz, bool bNeu);
  bool GetZustandsL(int iStabzug, int iKomb, int iSatz, const CString& KombStr,
                    ZustandsLData* pLinien) const;
  void PutZustandsL(int iStabzug, int iKomb, int iSatz, const CString& KombStr,
                    const ZustandsLData* pLinien, bool bNeu);
  void ZustandsL2Linien(int iKomb, const CString& KombStr, const SOrtErgebnis* pOrt,
                        ZustandsLData& linien, double ux, double uy, double uz);
  // dead-load segments back to none
  void ResetLastEG();

  // extreme (iTyp 2 minimum, otherwise maximum) of a value f(x) along [0, L]: interior peaks
  // on ten steps, refined three levels deep, searched on after each peak found; the value, its
  // position (-1 when none), the combination and pattern of f there, and the number of tries
  using ExtremWertFn = std::function<double(double x, int& iKomb, CString& sKomb)>;
  static int SucheExtrem(int iTyp, double L, const ExtremWertFn& f, double& xExtrem,
                         double& wExtrem, int& iKomb, CString& sKomb);
  // the first peak in [xa, xe], refined; its position, or -1 when there is none
  static double SucheExtremIntervall(int iTyp, double xa, double xe, int iTiefe,
                                     const ExtremWertFn& f, double& wExtrem, int& iKomb,
                                     CString& sKomb);
  // extreme (iTyp 2 minimum, otherwise maximum) along member iStab of the governing value of
  // component iKomponente over the combinations of iKombArt (CalcXZ); the number of tries
  int SucheExtremStab(int iTyp, int iKomponente, int iStab, int iKombArt, int iSchalter1,
                      int iSchalter2, double& xExtrem, double& wExtrem, int& iKomb,
                      CString& sKomb);

  // ---- sections along a chain, span data, governing states ------------------------------------
  // sections at x: mode 1 one section interpolated between stretches, mode 2 up to three
  // overlapping partial sections (a fourth adds 1 to the count); numbers 0 mark empty places
  int GetQuerStabzug(int iStabzug, double x, C1Quer& q1, C1Quer& q2, C1Quer& q3, int& n1,
                     int& n2, int& n3);
  int GetQuerStabzugAt(int iStabzug, double x, C1Quer& q1, C1Quer& q2, int& n1, int& n2);
  C1Quer GetQuer(int iStabzug, double x, int iQuerNr);  // place 1..3, 0 an empty section
  double GetQuerA(int iStabzug, double x, int iQuerNr);
  double GetQuerIy(int iStabzug, double x, int iQuerNr);
  double GetQuerIz(int iStabzug, double x, int iQuerNr);
  double GetQuerH(int iStabzug, double x, int iQuerNr);
  double GetQuerB(int iStabzug, double x, int iQuerNr);
  double GetUeberlappung(int iStabzug, int iQuer1, int iQuer2) const;
  // shares of the partial sections in N, Qy, Qz, Mx, My, Mz (t1..t6) and the composite's
  // centroid values and the sections' shares of its Iy (V1..V5)
  void CalcTeilSchnittgr(int iStabzug, double x, double t1[3], double t2[3], double t3[3],
                         double t4[3], double t5[3], double t6[3], double* V1, double* V2,
                         double* V3, double* V4, double* V5);
  // span data from the supports in direction iRichtung (1 z, 2 y, else none): span type 1
  // single span, 2 not supported at both ends, 3 inner member, 4 end member of a continuous run
  virtual double CalcZulF(int iStabzug, double x, int iRichtung, double dTeilerFeld,
                          double dTeilerKrag, bool bMehrStab);
  virtual double CalcFeldL(int iStabzug, double x, int iRichtung);
  virtual double CalcSkTraeger(int iStabzug, double x, int iRichtung);
  virtual int CalcFeldTyp(int iStabzug, double x, int iRichtung);
  // governing value of component iKomponente (1..12) of member ("STAB") or node iStab at x
  // over the combinations selected by iKombArt (0 all, 1..5 a rule, 6 fire, -n only n):
  // iModus 0 larger magnitude, 1 largest, 2 smallest; combination 0 when none; cached
  double CalcXZ(int iModus, int iKombArt, CString sArt, int iStab, double x, int iKomponente,
                int iSchalter1, int iSchalter2, int* piKomb, CString* psKombStr);
  // the same with the load cases of load-duration class iKLED in timber design, the value
  // recomputed for the governing combination and pattern; not cached
  double CalcXZ(int iModus, int iKombArt, int iKLED, CString sArt, int iStab, double x,
                int iKomponente, int iSchalter1, int iSchalter2, int* piKomb,
                CString* psKombStr);
  // state iNr (from 1) of the enumeration of every combination, pattern and deflection
  // situation: 1 beyond the last state; otherwise 0 with the combination (0 for no state),
  // its pattern and the twelve member results at x
  int NextSchnittgrKomb(int iNr, int iStab, double x, int iSchalter1, int iSchalter2,
                        int* piKomb, CString* psKombStr, double r[12]);
  int NextSchnittgrKomb(int iNr, int iStab, double x, int iSchalter1, int iSchalter2,
                        int* piKomb, CString* psKombStr, double* r1, double* r2, double* r3,
                        double* r4, double* r5, double* r6, double* r7, double* r8, double* r9,
                        double* r10, double* r11, double* r12);
  // true when a state of the same load-case factors was seen at this member and position
  // (only with the duplicate filter m_bKombBekannt on)
  bool IsKombBekannt(int iKomb, CString KombStr, int iStab, double x);
  // shear force Qz (iTyp 1) or Qy of a combination at chain position x, and at the span end
  // nearer to x; 0 off the chain
  double CalcQStelle(int iStabzug, double x, int iKomb, CString KombStr, int iTyp);
  double CalcQFeldrand(int iStabzug, double x, int iKomb, CString KombStr, int iTyp);
  // timber design: the combination and pattern with the largest normal-stress (iSpannung 1)
  // or shear-stress (2) estimate from the unit stresses of CalcXG at member iStab, x; iKLED the
  // load-duration class (0 none, 6 read as 4); ort is not read
  double CalcXZ(int iKombArt, int iStab, int iKLED, double x, int iSpannung, int iSchalter1,
                int iSchalter2, const SOrtErgebnis& ort, int* piKomb, CString* psKombStr,
                double* pSigma, double* pTau);
  // unit stresses of member iStab at x for that search: six design runs of the states N, My,
  // Mz, Qy, Qz, Mx = 1 on a copy of *pOrt, the switches, shares and values handed to the run
  // the condensed state list of a design location at member iStab, local x: per combination
  // kind and load-duration class the extreme forces, per deflection situation the extreme
  // deflections, the largest stress estimates; duplicates get KombNr 0. Returns the size.
  virtual int CalcZustandsArray(int iStab, double x, int iSchalter1, int iSchalter2,
                                SOrtErgebnis* pOrt);
  // marks later entries equal within 1 % (same class, situation and kind) as duplicates
  void MarkiereDubletten();
  int AnzKLEDSpalten() const;  // load-duration classes of the design code: 6, 5 or 1
  void CalcXG(int iStab, double x, SOrtErgebnis* pOrt, int iSchalter1, int iSchalter2,
              const double tN[3], const double tQy[3], const double tQz[3], const double tMx[3],
              const double tMy[3], const double tMz[3], double V1, double V2, double V3,
              double V4, double V5);

  // ---- design at the design locations ---------------------------------------------------------
  // every state that can govern at a location, folded into ort (-1: x is not on the chain);
  // pBemessen receives 1 when the last design run designed a section
  int BemessOrtX(int iStabzug, int iModus, int iSchalter1, int iSchalter2, SOrtErgebnis& ort,
                 int iFlag, int iAuflArt, int* pBemessen);
  // design objects of the sections at x by their material numbers; the section count
  int GetBemessungStabzug(int iStabzug, double x, C1Bemessung** p1, C1Bemessung** p2,
                          C1Bemessung** p3);
  // the design run of one combination at a location: every partial section with the worker of
  // its design code; piMaxAusn > 0 when the combination governs the location
  int BemessNachweisX(int iStabzug, SOrtErgebnis& ort, int iResize, int iAuflArt, int iKombNr,
                      CString KombStr, const double tN[3], const double tQy[3],
                      const double tQz[3], const double tMx[3], const double tMy[3],
                      const double tMz[3], double zVerbund, double yVerbund, double IyVerbund1,
                      double IyVerbund2, double IyVerbund3, int* piMaxAusn);
  // timber worker for partial section i (1..3) with its shares of N, Qz, Qy, Mx, My, Mz;
  // 1 when partial section 1 was enlarged in design mode
  int BemessHolz(int iStabzug, SOrtErgebnis& ort, int iResize, int iAuflArt, int iKombNr,
                 CString KombStr, C1Quer& quer, int i, int iMate, int iQuerNr, double fN,
                 double fQz, double fQy, double fMx, double fMy, double fMz, int* piFlag);
  // steel worker, the same contract (steel design codes 2, 5, 8, 12 and 22)
  int BemessStahl(int iStabzug, SOrtErgebnis& ort, int iResize, int iAuflArt, int iKombNr,
                  CString KombStr, C1Quer& quer, int i, int iMate, int iQuerNr, double fN,
                  double fQz, double fQy, double fMx, double fMy, double fMz, int* piFlag);
  // deflections of a design location for the timber and steel checks (with the design switch
  // the larger of both signs, else the positive maxima) and the permissible ones of the
  // current deflection check (99999 without one)
  void DurchbiegungenAmOrt(const SOrtErgebnis& ort, double& wz, double& wy, double& limZ,
                           double& limY) const;
  // reinforced-concrete worker: partial section 1 with the design object of slot 1 into the
  // reinforcement block of ort; always 0
  int BemessBeton(int iStabzug, SOrtErgebnis& ort, int iResize, int iAuflArt, int iKombNr,
                  CString KombStr, C1Quer& quer, int i, int iMate, int iQuerNr, double fN,
                  double fQz, double fQy, double fMx, double fMy, double fMz, int* piFlag);
  // shear force Qz (iTyp 1) or Qy of a combination on the member at chain position x, and at
  // the nearer end of the span when x is at a member end (0 inside a member)
  double CalcXKombStab(int iStabzug, double x, int iKomb, CString KombStr, int iTyp);
  double CalcXKombAuflager(int iStabzug, double x, int iKomb, CString KombStr, int iTyp);
  double m_dSchubParameter = 0.0;  // last value of the concrete shear input
  // design object of material number 1..3 and the combination record; both refuse with a
  // C1Exception instead of answering null
  C1Bemessung* GetBemessungObjekt(int iMate, const char* place) const;
  const SKombination& GetBemessungKomb(int iKombNr, const char* place) const;
  double m_dMaxAusn = 0.0;  // largest utilisation met by the design so far
  int m_iMaxAusnKomb = 0;
  CString m_sMaxAusnKomb;

  // developer listing: the result blocks of the design locations, the sections of every chain
  // and the lines Qz, My, Mz of every action over all members; 0 and nothing written without f
  int Dump(std::FILE* f, CString title);

  // rotation helpers
  static void DrehMatrix(double alpha, double beta, double gamma, double R[3][3]);
  static void DrehVektor(double* v, const double R[3][3], int n, int iSinn);

  // design locations of chains 0..9, keyed by RoundInt(x * 10000), descending
  std::map<int, SOrt, std::greater<int>> m_Orte[DROVIKX_MAXSTABZUG];
  C1Komb m_Komb;
  int m_nAufrufeCalcXZ = 0, m_nBerechnungenCalcXZ = 0, m_nAufrufeCalcXKomb = 0,
      m_nBerechnungenCalcXKomb = 0;
  bool m_bTeilSchnitgr[6] = {false, false, true, false, true, false};  // N Qy Qz Mx My Mz
  bool m_bTeilQuer[3] = {true, true, true};
  double m_dHoehe = 0.0;
  C1Bemessung* m_pBemessung[4] = {};  // slots 1..3
  int m_nMaxKnot = 0, m_nMaxStab = 0, m_nMaxStabzug = 0;
  int m_nQuer = 0;
  int m_nEinzelLast = 0;
  int m_iQuerModus = 1;  // 1 sample members at 40 points, 2 section bounds, 3+ SetStab writes none
  C1Tabelle<C1Quer, DROVIKX_MAXSTABZUG * DROVIKX_MAXQUER> m_Quer;  // [chain * 100 + nr]
  int m_nMaxQuer[DROVIKX_MAXSTABZUG] = {};
  int m_iBemetyp[4] = {};
  int m_iNutzungsklasse = 1;
  double m_dAuflFeder = 0.0;
  int m_iBemSchalter = 0;
  bool m_bKombFlag = false;
  bool m_bZustandsArray = false;
  std::unique_ptr<SKnot[]> Knot;
  std::unique_ptr<SStab[]> Stab;
  std::unique_ptr<SStabzug[]> Stabzug;
  std::unique_ptr<SEinzelLast[]> m_EinzelLast;  // 1..499
  int m_nLastEG = 0;
  std::unique_ptr<SLastEG[]> m_LastEG;  // 1..199
  int IndexDubi = -1;
  int m_nDubi = 1;
  int m_iDubi[5] = {};
  bool m_bDubiKriech[5] = {};
  std::FILE* m_pDebug = nullptr;

  // result caches (keys and hashes in C1DrovikX_caches.h), presized by the constructor
  CalcXZMap m_CalcXZ;
  CalcXGMap m_CalcXG;
  CalcXKombMap m_CalcXKomb;
  CalcFeldTypMap m_CalcFeldTyp;
  CalcFeldLMap m_CalcFeldL;
  ZustandsLMap m_ZustandsL;
  CalcKombMap m_CalcKomb;
  // curve sets snow max, snow min, wind max, wind min: lines N, Qy, Qz, Mx, My, Mz, uy, uz of
  // members (over the chain position) and of nodes (over the node number), not owned; and the
  // action each set was given by CalcSystem (0 none)
  ZustandsLinie* m_pKurvenStab[4][8] = {};
  ZustandsLinie* m_pKurvenKnot[4][8] = {};
  int m_iKurvenEinw[4] = {};
  bool m_bKombBekannt = false;  // duplicate filter of the enumerated states
  std::vector<ZustandX> m_ZustandsArray;  // states of the current design location

private:
  const C1Quer& QuerAt(int iStabzug, int iNr) const;
  void Uebergang(int iStabzug, int k, double x, C1Quer& q);
  // spring value of a node's support in direction iRichtung, 0 when free
  double FederWert(int iKnot, int iRichtung);
  // the supported nodes A before and B after x and their distance; false when x is off the chain
  bool FeldGrenzen(int iStabzug, double x, int iRichtung, int& A, int& B, double& L);
  bool IsKombGewaehlt(int w, int iKombArt);
  // the same for the record k of combination w (null when there is none), which the searches
  // over every combination have at hand
  bool IsKombGewaehlt(int w, const SKombination* k, int iKombArt) const
  {
    if (!k)
      return false;
    if (iKombArt < 0)
      return w == -iKombArt;
    if (iKombArt == 0)
      return true;
    if (k->Art == 0)
      return false;  // a deleted combination belongs to no rule
    if (iKombArt == 6)
      return m_Komb.IsBrandKomb(w);
    return k->Art == iKombArt;
  }
  // load-case value of a component with its value hook and result limit (the deformation
  // factor, which alone depends on the combination, is left to the caller)
  double LastfallRohwert(int lf, bool bStab, int iStab, double x, int iKomp, int s1, int s2);
  // values of the load cases 0 to 79 taken during one search over the combinations
  struct LastfallWerte {
    bool bekannt[C1KOMB_LF] = {};
    bool stabAbfrage[C1KOMB_LF] = {};  // the query went to the kernel's member results
    double wert[C1KOMB_LF];
  };
  int StabzugVonStab(int iStab) const;  // lowest chain holding the member, -1 none
  bool IsNachweisBemessung(int iStab, double x);  // first section at x in design mode
  double SucheXZ(int iModus, int iKombArt, bool bKLED, int iKLED, const CString& sArt,
                 int iStab, double x, int iKomponente, int iSchalter1, int iSchalter2,
                 int* piKomb, CString* psKombStr);
  void CheckStabzug(int iStabzug, const char* place) const;
  void LastfallSchritt(int lf, bool bStab, int iStab, double x, int s1, int s2, double v[12]);
  int KurvenSatzVonLf(int iLf) const;
  void KurvenSaetzeEinwirkungen();
  void LeereCaches(std::FILE* f);
  // the sum of CalcXKomb; with pMuster the pattern of the "max", "min" or "extrem" value of
  // component iMusterKomp (1..12)
  int KombSumme(int iKomb, const CString& sKomb, bool bKLED, int iKLED, const CString& sArt,
                int iStab, double x, int s1, int s2, double r[12], const char* text,
                int iMusterKomp = 0, CString* pMuster = nullptr);
  int SetOrtFlag(int iStabzug, double x, int iStab, unsigned char SOrt::*flag);
  // walk positions of the design locations, one per chain, owned by this object
  int m_iOrtWalk[DROVIKX_MAXSTABZUG];
  bool m_bOrtWalk[DROVIKX_MAXSTABZUG] = {};
};

// the smaller of a and b, a value not above 0.01 counting as absent; 0 when both are absent
double MinPositive(double a, double b);
