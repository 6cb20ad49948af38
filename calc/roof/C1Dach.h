// C1Dach: the roof model and driver of one roof calculation: turns the roof input into the
// member-chain model (static system, actions), checks and runs it, and serves the later steps.
#pragma once

#include "C1DachInput.h"
#include "C1DrovikX_records.h"
#include "ZustandsLinie.h"

#include <afx.h>
#include <afxtempl.h>

#include <memory>
#include <vector>

class C1Ostrel;
class C1Bemessung;
class C1DrovikX;
class C1DrovikXX;

class C1Dach
{
public:
  using AuflagerDef = C1DachInput::AuflagerDef;
  using BauteilDef = C1DachInput::BauteilDef;

  // One applied load piece.
  struct LastDef
  {
    int iBauteil = 0, iEinw = 0, iArt = 0;
    double xa = 0.0, l = 0.0, qa = 0.0, qe = 0.0;
    double P1 = 0.0, P2 = 0.0, P3 = 0.0;
    CString sCode, sText, sEinw;
  };

  // One connection or output detail of a single point.
  struct EipuDef
  {
    int iArt = 0, iKnot = 0, hEingabe = 0, hLast = 0, hErgebnis = 0, nEintraege = 0;
    CString sEingabe, sLast, sErgebnis;
  };

  // Reaction record of a foot-point or intermediate-support detail: pair a for the wind on
  // the middle zone, pair b for the edge zone; uplifting forces negative.
  struct EipuLagerDef
  {
    CString sText;
    const AuflagerDef* pAuflager = nullptr;  // not owned
    int iKnot = 0;
    double dVertB = 0.0, dVertA = 0.0, dHoriB = 0.0, dHoriA = 0.0;
  };

  // One report line of a support-node or output-point detail.
  struct LastStellenDef
  {
    int iStab = 0;  // 0 for node reactions
    double x = 0.0;
    double N = 0.0, Qz = 0.0, My = 0.0, R1 = 0.0, R2 = 0.0;
    int iKLED = 0, iKomb = 0;
    CString sName, sKomb, sText;
  };

  // One wind zone of a rafter: positions in horizontal projection from the first support,
  // width across the rafter; cp, w (kN/m²) and the loaded area A (m²) set by the wind builder.
  struct WindZonenDef
  {
    char cZone = ' ';
    int iTeil = 0;  // 1 or 2 for the two F zones of gable wind on a single rafter
    double xa = 0.0, xe = 0.0, b = 0.0;
    double cp = 0.0, w = 0.0, A = 0.0;
  };
  using WindZonenListe = CArray<WindZonenDef, const WindZonenDef&>;

  // One piece of a load-width query: along the member, with the factor at either end (m).
  struct LastBreiteStueck
  {
    double xa = 0.0, xe = 0.0, ea = 0.0, ee = 0.0;
  };
  using LastBreiten = CArray<LastBreiteStueck, const LastBreiteStueck&>;

  // Fastener results of one reinforcement: eleven values per member number 0 to 70 (seven
  // components of ten members). The rafters' members 0 to 20 are held in d, those of the collar
  // beams, hangers and tie in dWeitere; Wert reaches either by member number.
  struct VerbMittelErgebnisDef
  {
    static constexpr int kStaebe = 71;
    int n = 0;
    double d[11][21] = {};
    double dWeitere[11][kStaebe - 21] = {};
    double& Wert(int iWert, int iStab)
    {
      if (iWert < 0 || iWert > 10 || iStab < 0 || iStab >= kStaebe)
        AfxThrowInvalidArgException();
      return iStab < 21 ? d[iWert][iStab] : dWeitere[iWert][iStab - 21];
    }
    double Wert(int iWert, int iStab) const
    {
      return const_cast<VerbMittelErgebnisDef*>(this)->Wert(iWert, iStab);
    }
  };

  // Where the governing fire check of a cross-section slot was made.
  struct BrandOrtDef
  {
    double x = 0.0;  // m on the chain
    int bAufl = 0;   // the location lies at a support
    int iArt = 0;    // governing kind of the check
  };

  // construction; the design object given here stays the caller's
  C1Dach(C1Ostrel* pOstrel, C1DrovikX* pDrovik, C1Bemessung* pBemessung);
  ~C1Dach();
  C1Dach(const C1Dach&) = delete;
  C1Dach& operator=(const C1Dach&) = delete;

  // roof-type and component queries
  int GetDachtyp() const;
  bool IsEinzelsparren() const { return GetDachtyp() == 1; }
  bool IsPfettendach() const { return GetDachtyp() == 2; }
  bool IsSparrendach() const { return GetDachtyp() == 3; }
  bool IsKehlbalkendach() const { return GetDachtyp() == 4 || GetDachtyp() == 5; }
  bool IsGratsparren() const { return GetDachtyp() == 6; }
  bool IsKehlsparren() const { return GetDachtyp() == 7; }
  bool IsGratOderKehlsparren() const { return IsGratsparren() || IsKehlsparren(); }
  // Both rafters under the Eurocode's duo-pitch table: wind perpendicular to the ridge has the
  // mixed cases of F, G, H and I, J (actions 29 to 36).
  bool HatWindIJFaelle() const;
  bool IsBauteilVorhanden(int k) const;
  bool IsFirstKnoten(int k, int iKnot) const;

  // support and component lookups; none is nullptr
  CString GetAuflagerName(int iKnot) const;
  int GetBauteilVonAuflager(int iKnot) const;
  AuflagerDef* FindAuflagerKnoten(int k, int iKnot) const;
  // selector 1, 2 first support of that "art"; 3 the n-th held intermediate support; 4, 5 the
  // connection of collar beam 1, 2; 6 the first, 7 the last support
  AuflagerDef* FindAuflager(int k, int iSelector, int n = 0) const;

  // conversion between horizontal positions (c = 1 in) and positions along a rafter
  double TransformX(int k, int b, double x, int c) const;
  // stable sort of a support list by x
  static void SortAuflager(CArray<AuflagerDef, const AuflagerDef&>& list);
  // pitch in degrees of component k; for the hip and valley rafter that of roof face 1 or 2
  double GetNeigung(int k, int iFlaeche) const;

  // replaces the design object by one of the class the input's design code selects (owned by
  // the roof model; other codes keep the given one) and binds it to the run context
  void CreateBemessung();

  // the calculation
  int Calc(C1DachInput* pInput);
  // 0 for an unsound generated system, else 1; a refusal of the input that the calculation would
  // show (a text of its own) goes to pRefusal when given
  int CalcPlausi(C1DachInput* pInput, CString* pRefusal = nullptr);
  int BuildModel(bool& bBemessen);
  void BuildRoofSystem();
  void WriteExportEinw();
  bool IsAuflagerOrt(int iStabzug, double x);
  void SetzeBemessungsOrte();
  // the design location at the extreme ultimate field moment of member iStab of the chain
  void SetzeFeldmomentOrt(int iStabzug, int iStab);
  void DumpOrte(FILE* f);
  SStabzug GetStabzug(int iStabzug) const;

  // cross-sections of the member chains and the reinforcements; largest Iy, Iz (cm⁴) of a
  // component's sections at 20 points
  void SetQuerschnitte();
  void SetQuerBauteil(int iStabzug, int iNr, C1Quer& q);
  double GetMaxIy(int k);
  double GetMaxIz(int k);

  // load widths (m) along a member: a point query when xe <= 0.001 (hip and valley: < 0.01)
  // returns the width at xs, an interval query fills pieces and returns the spacing e
  double CalcE(int k, int iFeld, double xs, double xe, int iFlaeche, LastBreiten* pPieces);
  // wind zones of rafter k for a direction (1 left, 2 right, 3 gable) and zone kind (1 edge,
  // 2 middle); the largest e/4 is kept in m_dE4
  void CalcWindZone(int k, int iFlaeche, int iRichtg, int iZone, int iSogDruck,
                    WindZonenListe& zonen);
  // the wind-zone store: slot ((direction - 1)·2 + zone kind - 1)·2 + case - 1, times 30, plus
  // the component; the loaded zones of face 1
  static int WindZonenIndex(int iRichtg, int iZone, int iSogDruck, int k);
  const WindZonenListe& GetWindZonen(int iRichtg, int iZone, int iSogDruck, int k) const;

  // load cases of every action; bGross: wind coefficients of the large loaded area 10.1 m²
  void BuildLastfaelle(bool bGross);
  bool BuildLinienLast(int iEinw, int iFlaeche, int iModus, int k, int iFeld, const char* code,
                       double xa, double l, double qa, double qe, const char* text);
  bool BuildEinzelLast(int iEinw, int iFlaeche, int iModus, int k, int iFeld, const char* code,
                       double x, double P1, double P2, double P3, const char* text);
  void BuildLastG(int iEinw, int iFlaeche);
  void BuildLastQ(int iEinw, int iFlaeche);
  void BuildLastS(int iEinw, int iFlaeche, int iVerteilung);
  // iSogDruckIJ is the coefficient case of the zones I and J, 0 for the one of the other zones
  void BuildLastW(int iEinw, int iFlaeche, int iRichtg, int iZone, int iSogDruck, bool bGross,
                  int iSogDruckIJ = 0);
  void BuildLastMann(int iEinw, int iFlaeche, int k, bool bFeldMitte);
  bool BuildZusatzLast(int iEinw, int iFlaeche, int k, const char* text);

  // built by the design iteration, the results and the coupling
  void DesignIteration(bool bBemessen);
  // permissible deflection of the span around x of a chain: span length / divisor, the
  // cantilever divisor when an end of the span is free
  double CalcZulF(int iStabzug, double x, int iRichtung, double dTeilerFeld, double dTeilerKrag);
  // buckling length of component k at x about axis 1 or 2
  double CalcSk(int k, double x, int iAchse, int bFlag);
  // The buckling length the design checks at x and the report prints for its segment: that of
  // the segment of the chain holding x (between two of the component's points, or an overhang
  // beyond the outer ones), taken at the segment's middle.
  double Knicklaenge(int k, double x, int iAchse, int bFlag);
  // state lines and support results
  void CalcZustandsLinien();
  int GetAuflExtremEinw(int iKnot, int iEinw, double& max7, double& min7, double& max9,
                        double& min9);
  int GetAuflExtrem(int iKnot, int iEinwArt, double dTeiler, double& max7, double& min7,
                    double& max9, double& min9, CString& sMin7, CString& sMax7, CString& sMin9,
                    CString& sMax9);
  CString FormatAuflWert(const CString& sKomb, double v, bool bKLED, int iKomb);
  double GetKmodOrt(int iStabzug, double x, int iQuer, int iKomb, const CString& sKomb);
  // fire checks of the timber sections of the rafters and collar beams: 0 when no slot was
  // verified; the results go into the input's fire records of slots 1 to 8
  int CheckBrandschutz();
  // one slot of component k, searching the governing location and fire combination or
  // verifying the stored one again; 0 for slot 0
  int BrandschutzQuer(int k, int iQuer, bool bSuche);
  // the fire check of slot iQuer at x for one set of forces (kN, kNm), in design mode with the
  // depth grown in steps of 2 cm until it passes; fills res (and the location) and returns the
  // utilisation
  double BrandschutzNachweis(int k, int iQuer, double x, int bAufl, double N, double Qz,
                             double My, QuerBrandDef& res, BrandOrtDef* pOrt = nullptr);
  void CalcVerbindungsmittel();
  // a required fastener spacing (m) rounded down to the spacing chosen: as it is below 0.1 m,
  // otherwise to two significant digits in centimetres
  static double VerbMittelAbstand(double eErf);
  void WriteTirskDetails();
  void CalcSognachweis();
  void CalcTirskPositions();
  // the support a connection detail of kind iArt ("Index") belongs to, nullptr when none; its
  // component into *pBauteil. An intermediate support by the document's member nMember and its
  // place nPlace among that member's supports; without them (an older document) by the last
  // character of the detail's name sName
  AuflagerDef* FindDetailAuflager(int iArt, const CString& sName, int* pBauteil = nullptr, int nMember = -1,
                                  int nPlace = -1) const;
  // one load entry "lasten_<n>" of a detail (replacing one of that name); c the load-duration
  // class from 1, written 0-based as "kled" (6 without a combination and for short wind
  // combinations with country code 1); the new element, 0 without a parent
  int CalcTirskSetLasten(int hParent, long n, double N, double Q, double M, double Nk, double Qk,
                         double Av, double Ah, int c, int iKomb, const CString& sKomb);
  // name under which the connection module is loaded
  static const char* s_pszQuastelDll;

  // writers of the report and result nodes
  void WriteDrovikFile();
  void WriteResultLasten();
  void WriteResultZustandsLinien();
  void WriteResultTirsks();
  static void WriteExports(C1Ostrel* pOstrel, C1DachInput* pInput, C1Dach* pDach);

  // 1 design object, 2 input, 3 run context, 4 analysis
  C1Bemessung* m_pBemessung = nullptr;
  C1DachInput* m_pInput = nullptr;   // not owned
  C1Ostrel* m_pOstrel = nullptr;     // not owned
  C1DrovikX* m_pDrovik = nullptr;    // not owned
  // 5 support and hinge kinds, spring counter
  int m_iLagerFest = 1, m_iLagerVertikal = 2, m_iLagerHorizontal = 3, m_iLagerFrei = 4;
  int m_nFedern = 0;
  int m_iGelenk = 5, m_iGelenkOhneN = 6, m_iDurchlauf = 7, m_iGelenkOhneQ = 8;
  // 6, 7 components and their first numbers
  int m_nBauteile = 7;
  int m_iErsteNummer[7] = {1, 11, 21, 31, 41, 51, 61};
  // 8 action groups, 9 loads
  CArray<int, int> m_EinwGruppe;
  CArray<LastDef, const LastDef&> m_Lasten;
  // 10 section number -> reinforcement index
  std::vector<int> m_QuerZusVonQuer;
  // 11 fastener results of the reinforcements
  std::vector<VerbMittelErgebnisDef> m_VerbMittel;
  // 12 kernel database name
  CString m_sDatenbank;
  // 13 wind-zone lists
  std::vector<CArray<WindZonenDef, const WindZonenDef&>> m_WindZonen;
  // 14 report flag and the kept e/4
  unsigned char m_bFlag = 0;
  double m_dE4 = 0.0;
  // 15 ridge node and last members of the rafters
  int m_iFirstKnoten = 0, m_iLetzterStab1 = 0, m_iLetzterStab2 = 0;
  // 16 state lines: 8 blocks (N, Qz, My, uz as maxima, then as minima) of one line per
  // component and action (0 the extremes, then the actions up to the last wind action 36),
  // then 8, 8 and 80 more
  static constexpr int kZustandsEinw = 40;
  static constexpr size_t ZustandsLinienIndex(int q, int j, int i)
  {
    return static_cast<size_t>((8 * q + j) * kZustandsEinw + i);
  }
  std::vector<ZustandsLinie> m_ZustandsLinien;
  std::vector<ZustandsLinie> m_ZustandsLinienA, m_ZustandsLinienB, m_ZustandsLinienC;
  // 17 details
  CArray<EipuDef, const EipuDef&> m_Eipu;
  CArray<EipuLagerDef, const EipuLagerDef&> m_EipuLager;
  // the model holds the uplift state (CalcSognachweis ran): permanent loads and wind only
  bool m_bSogZustand = false;
  CArray<LastStellenDef, const LastStellenDef&> m_LastStellen;
  // 18 location of the governing fire check per cross-section slot
  BrandOrtDef m_BrandOrt[20];

private:
  void DesignPass(int iDurchgang);
  C1Bemessung* m_pBemEigen = nullptr;  // the design object created by Calc (owned)
  const BauteilDef& Bauteil(int k) const;
};
