// C1DrovikX: the member-chain analysis of one calculation run: nodes, members and member chains
// over the frame kernel, their cross-sections and design objects, loads on chains, design
// locations, and the value hooks through which a subclass adjusts results.
#pragma once

#include "C1Drovik.h"
#include "C1DrovikX_records.h"
#include "C1Komb.h"
#include "C1Quer.h"

#include <cstdio>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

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
  // partial sections at x: count, copies of sections 1..3 and their numbers (0 none)
  int GetQuerStabzug(int iStabzug, double x, C1Quer& q1, C1Quer& q2, C1Quer& q3, int& n1,
                     int& n2, int& n3);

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

  // analysis: combinations (kind iArtKomb, 0 none), load-case records, kernel run; 0 when
  // bStatus asks for the linear outcome and the kernel reported one
  int CalcSystem(int iArtKomb, bool bStatus = false, bool bDump = false);
  void ClearMaps();
  // results of one load case (members and nodes from 1)
  double CalcKnotX(int iKnot, int iLf, int iKomp, int s1, int s2);
  double CalcStabX(int iStab, int iLf, double x, int iKomp, int s1, int s2);
  // the twelve values (ux, uy, uz, three rotations, N, Qy, Qz, Mx, My, Mz; node: support forces
  // and moments) of an action or a combination at a member point ("STAB") or a node;
  // sKomb "max", "min", "extrem" or a pattern of "1"/"0" per load case
  int CalcXEinw(int iEinw, const CString& sKomb, const CString& sArt, int iStab, double x,
                int s1, int s2, double r[12]);
  int CalcXKomb(int iKomb, const CString& sKomb, const CString& sArt, int iStab, double x,
                int s1, int s2, double r[12]);
  double GetVerformungsfaktor(int iLf, const SKombination& k);
  // a node component of one action, or over all actions: -1 maximum, -2 minimum, else the
  // permanent part
  double CalcKnotEinw(int iEinw, const CString& sKomb, int iKnot, int s1, int s2, int iKomp);

  // the combination sum of CalcXKomb through the result cache m_CalcXKomb (emptied by
  // ClearMaps, which every CalcSystem runs before the kernel)
  int CalcXKombCache(int iKomb, const CString& sKomb, const CString& sArt, int iStab, double x,
                     int s1, int s2, double r[12]);
  // share of action 1 in the largest support reaction in direction 'x', 'y' or 'z' (any other
  // letter: 'z'), kept once computed
  double GetAuflFeder(char cRichtung);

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
  std::unique_ptr<C1Quer[]> m_Quer;  // [chain * 100 + nr]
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
  std::map<std::pair<std::string, std::array<int, 6>>, std::array<double, 12>> m_CalcXKomb;

private:
  void CheckStabzug(int iStabzug, const char* place) const;
  void LastfallSchritt(int lf, bool bStab, int iStab, double x, int s1, int s2, double v[12]);
  int SetOrtFlag(int iStabzug, double x, int iStab, unsigned char SOrt::*flag);
  // walk positions of the design locations, one per chain, owned by this object
  int m_iOrtWalk[DROVIKX_MAXSTABZUG];
  bool m_bOrtWalk[DROVIKX_MAXSTABZUG] = {};
};
