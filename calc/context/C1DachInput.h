// C1DachInput: the complete roof input of one calculation as the calculation library reads it
// from the position document; filled once by its section readers, then only read.
#pragma once

#include "KombBeiwerteRecord.h"

#include "C1Quer.h"
#include "MateHolz.h"
#include "QuerBrandDef.h"

#include <afx.h>
#include <afxtempl.h>

#include <cstdio>

class C1Ostrel;
class C1Bemessung;
class C1BemessungEC5;
class C1BemessungDIN1052;
class C1BemessungDIN1052_1;
class C1BemessungEC3;
class C1BemessungDIN4114;
class C1BemessungDIN18800;

class C1DachInput
{
public:
  // One support of a component.
  struct AuflagerDef
  {
    CString desc;
    int iKnoten = 0;  // node of the analysis, set by the analysis hook
    int art = 0;      // 1 foot, 2 ridge, 3 intermediate support
    CString artDesc;
    double x = 0.0;   // position along the component, m
    double d1 = 0.0, d2 = 0.0, d3 = 0.0;
    bool vertikal = false;
    bool horizontal = false;
    int i1 = 0, i2 = 0;
    double d4 = 0.0;
    double feder_cv = 0.0;  // vertical spring, kN/m
    double feder_ch = 0.0;  // horizontal spring, kN/m
    int ausb = 0;
    int nr = -1;  // its place among its member's supports in the document, from 0
  };

  // One component: 1 (left) rafter, 2 right rafter, 3 and 4 collar beams, 5 and 6 hangers,
  // 7 tie. Lengths in m, pitch in degrees.
  struct BauteilDef
  {
    BauteilDef() = default;
    BauteilDef(const BauteilDef& o) = default;
    BauteilDef& operator=(const BauteilDef& o);

    CString desc;
    int art = 0;  // component number and slot; 0 marks a free slot
    int iFrei = 0;
    double l = 0.0;    // horizontal length
    double lku = 0.0;  // lower overhang
    double lko = 0.0;  // upper overhang
    double lges = 0.0; // lku + l + lko
    double h = 0.0;
    double ls = 0.0;   // length along the member
    double alpha = 0.0;
    bool firstgelenk = true;
    bool kehlbalkenAussteifend = true;
    bool aufhaengung = false;
    CArray<AuflagerDef, const AuflagerDef&> Auflager;
  };

  struct LastBreiteDef
  {
    int bauteil = 0;
    double xa = 0.0, xl = 0.0;  // m
    double iBreite = 0.0;
    CString iBreiteDesc;
  };

  struct ZusLastDef
  {
    int art = 0, richtg = 0, bauteil = 0, lastbreite = 0, einwArt = 0;
    CString artDesc, richtgDesc, lastbreiteDesc, einwArtDesc;
    double xa = 0.0, xl = 0.0;  // m
    double qa = 0.0, qe = 0.0;
  };

  struct AusgDef
  {
    int protSyst = 1;
    int protMate = 1;
    int protQuer = 1;
    int protLast = 1;
    int protLastGen = 0;
    int protKomb = 0;
    int protAuflEinw = 1;
    int protAuflExtr = 1;
    int protAuflDesign = 1;
    int protSchnittgrEinw = 0;
    int protSchnittgrExtr = 1;
    int protBemess = 1;
    int protSognachweis = 1;
    int protBrandschutz = 1;
    int plotLast = 1;
    int plotQuer = 1;
    int plotSchnittgrEinw = 0;
    int plotSchnittgrExtr = 1;
    int plotAusn = 1;
    int skizze2d = 1;
    int skizze3d = 0;
    CString skizze2d_datei;
    CString skizze3d_datei;
  };

  // Settings of the timber connections at the single points. The fastener kinds are ordered
  // ridge, collar beam 1 rafter side, collar beam 1 collar side, collar beam 2 rafter side,
  // collar beam 2 collar side; the designations and counts ridge, collar beam 1 rafter side,
  // collar beam 2 rafter side, collar beam 1 collar side, collar beam 2 collar side.
  struct EipuEingabeDef
  {
    bool first_chk = false, fuss_chk = false, k1_chk = false, k2_chk = false,
         zwischen_chk = false;
    double d1 = 3.0, d2 = 12.0, d3 = 12.0, d4 = 12.0, d5 = 14.0, d6 = 14.0;
    CString s1, s2;
    double d7 = 50.0, d8 = 10.0, d9 = 30.0;
    int i1 = 1;
    CString sBolzen = "M 12";
    CString VmArt[5] = {"Nägel", "Nägel", "Nägel", "Nägel", "Nägel"};
    CString VmBez[5] = {"Ng 34/80", "Ng 34/80", "Ng 34/80", "Ng 34/80", "Ng 34/80"};
    int iFrei[5] = {1, 1, 1, 1, 1};
    int VmAnz[5] = {1, 1, 1, 1, 1};
    int FusspktTyp = 0;
    int FusspktVerExist = 1;
    int FusspktVerHori = 0;
    int FusspktVerMitRandB = 0;
    CString FusspktVerArt = "Sparrenpfettenanker";
    CString FusspktVerReihe = "Strong-Tie SPF";
    int ZwischenpktVerExist = 1;
    int ZwischenpktVerHori = 0;
    int ZwischenpktVerMitRandB = 0;
    CString ZwischenpktVerArt = "Sparrenpfettenanker";
    CString ZwischenpktVerReihe = "Strong-Tie SPF";
  };

  // Load values of the section "last" (loads in kN/m² or kN/m as their users take them).
  struct InputTexteDef
  {
    double g_l = 0.0, g_r = 0.0, g_K1 = 0.0, g_K2 = 0.0, q_K1 = 0.0, q_K2 = 0.0;
    double ga_krag_lu = 0.0, ga_krag_ru = 0.0, ga_krag_lo = 0.0, ga_krag_ro = 0.0;
    double ga_l[21] = {};
    double ga_r[21] = {};
    int NormEC = 0;
    int NormNAD = 0;
    int schneeKlima = 5;
    double schneeCest = 2.3;
    double schneeCe = 1.0;
    double schneeCt = 1.0;
    int schneeZone = 0;
    CString schneeZoneDesc;
    double schneeGelaendeH = 0.0;
    double sk = 0.0;
    double dFrei1 = 3.0;
    double schneeGitterL = 0.0, schneeGitterR = 0.0;
    double schneeAnsammHL = 0.0, schneeAnsammHR = 0.0;
    int schneeAnsammSL = 0, schneeAnsammSR = 0;
    bool schneeZusatzBetrachtung = false;
    double dFrei2 = 1.0;
    double schneeAbminTraufe = 1.0;
    int iWindZone = 0;
    int windGelKat = 3;
    CString windZoneDesc, windGelKatDesc;
    double windBauH = 0.0;
    double windCo = 1.0;
    double q = 0.0;
    double windHausL = 0.0, windHausB = 0.0, windxaSparren = 0.0;
    // s_k and q as the load tools give them for the site (0 where they cannot), and whether the
    // values sk and q calculated with are the user's own ones instead
    double skNorm = 0.0, qNorm = 0.0;
    bool skEigen = false, qEigen = false;
    double unterWindLU = 0.0, unterWindRU = 0.0, unterWindLO = 0.0, unterWindRO = 0.0;
    bool windLNicht = false, windRNicht = false, windGNicht = false, windRandNicht = false,
         windMitteNicht = false;
    double dFrei3 = 1.0;
  };

  // Locations for detailed internal forces.
  struct InputArraysDef
  {
    bool fuerAuflager = false;
    CArray<double, double> Wert;
    CArray<int, int> Bauteil;  // 1-based component
  };

  // One reinforcement (additional cross-section of steel or timber).
  struct QuerZusDef
  {
    int art = 0;  // 1 steel, 2 timber
    int bauteil = 0;
    CString text;
    CString text2;
    int iFrei = 0;
    double d[6] = {};
    double R = 0.0;
    double gamma_m = 1.1;
    CString verbMittel;  // fastener: "typ", a blank and "name"
    CString artDesc;
    CString fazit;
    C1Bemessung* pBem = nullptr;  // the design object that checks it (not owned)
    C1Quer* pQuer = nullptr;      // its cross-section (owned by the holder)
  };

  // construction
  explicit C1DachInput(C1Ostrel* pOstrel);
  ~C1DachInput();
  C1DachInput(const C1DachInput&) = delete;
  C1DachInput& operator=(const C1DachInput&) = delete;
  int Init();
  int Dump(FILE* f = nullptr);

  // all section readers in their order, then the chapter checks ("Kapitel SYST fehlt",
  // "Kapitel QUER fehlt", "Kapitel MATE fehlt" through the run context); returns 1
  int ReadAll();

  // section readers, in the order the entry points call them
  int ReadInput();
  int ReadSteu();
  int ReadAusg();
  int ReadQuerSteu();
  int ReadSyst();
  int ReadLast();
  // s_k and q of the site inputs and the values calculated with; a code outside the snow and
  // wind page's lists, or a value needed that the site inputs cannot give, throws C1Exception
  void ReadSiteLoads(int hLast);
  int ReadMaterial();
  int ReadQuerMasse();
  int ReadNichts() { return 0; }
  int ReadLastUeberlagerung();
  int ReadQuerZus();
  int ReadEipu();
  int ReadLasteinzugsBreite();
  int ReadZusatzLast();
  void CheckGeometry(BauteilDef& b);

  // material readers: "material"/"objekt" below the element
  int ReadMateHolz1052(int hElement, MateHolz1052& mate);
  int ReadMateHolz(int hElement, MateHolz& mate);
  int ReadMateHolzEC5(int hElement, MateHolz& mate);
  int ReadMateStahl(int hElement, MateStahl& mate);

  // 1 document access
  int m_hRoot = 0;
  int m_hInput = 0;
  double m_dVersion = 0.0;
  C1Ostrel* m_pOstrel = nullptr;  // not owned
  // 2 control values
  int m_iArtKomb = 0;
  int m_iBemetyp = 0;
  int lknorm = 0;
  int m_iLaendercode = 0;
  int m_iBerArt = 0;  // 2 the design sizes the sections, 1 it verifies them
  int m_iDachtyp = 0;
  int m_nBauteile = 0;
  int m_bLast = 0;
  int m_nQuer = 0;
  int m_nQuerZus = 0;
  int m_nFrei = 0;
  int m_nLastBreiten = 0;
  int m_nZusLasten = 0;
  double m_dE = 1.0;  // member spacing, m
  double m_dT = 1.0;  // notch depth, cm
  double m_dFrei = 0.0;
  CString freeText;
  CString posDesc;  // the position's description, in the report's page header
  int nPage = 1;
  // 3 output switches
  AusgDef m_Ausg;
  // 4 deflection limits and check switches (slots 0 to 2 are read)
  bool kriechen[5] = {false, false, false, false, false};
  double zulF_Feld[5] = {300.0, 300.0, 300.0, 300.0, 300.0};
  double zulF_Kragarm[5] = {150.0, 150.0, 150.0, 150.0, 150.0};
  double zulF_Kehlbalken1[5] = {150.0, 150.0, 150.0, 150.0, 150.0};
  double zulF_Kehlbalken2[5] = {150.0, 150.0, 150.0, 150.0, 150.0};
  bool berechneDubi[5] = {false, false, false, false, false};
  double k1skz = 0.0, k2skz = 0.0;
  int negativF_relevant = 1;
  int nutzKlasse = 1;  // service class, 1-based
  int iSchalter[6] = {1, 1, 0, 0, 1, 1};
  bool bSchalter = false;
  int lastkombDubi = 0;
  bool sogMitcp1 = true;
  double FaktorEGSog = 1.0;
  bool WindEinzelWieSatteldach = false;
  bool kcrIrrevant = false;
  bool MannlastKragarm = false;
  bool MannlastFeld = false;
  bool MannlastKehlbalken = false;
  // 5, 6 single points and load values
  EipuEingabeDef m_Eipu;
  InputTexteDef m_Texte;
  // multipliers of the snow and wind loads and the flat roof's eaves (parapet height m,
  // eaves radius m, mansard angle degrees), not read from the document
  double dSchneeFaktor = 1.0, dWindFaktor = 1.0;
  double dFlachTraufe[3] = {0.0, 0.0, 0.0};
  // snow drift at the left (1) and right (2) wall as the snow builder applied it, for the
  // report: unit weight kN/m³, shape coefficient, drift length along the member m, load at
  // the wall and at the far end kN/m
  struct VerwehungDef
  {
    double gamma = 0.0, mu = 0.0, ls = 0.0, qa = 0.0, qe = 0.0;
  };
  VerwehungDef m_Verwehung[3];
  // 7 hip and valley rafter geometry (m, degrees)
  double lh = 0.0, lwt = 0.0, lwf = 0.0, hh = 0.0, lkh = 0.0, sh = 0.0, ln = 0.0, hn = 0.0,
         dhn = 0.0, a = 0.0;
  bool FirstpfetteTragend = false;
  double LastBreiteAndereSeite = 0.0;
  double m_dGeo[9] = {};
  double m_dBeta = 0.0;   // plan angle, radians
  double m_dGamma = 0.0;  // radians
  // 8 fire data per cross-section slot
  QuerBrandDef m_Brand[20];
  // 9 components, load widths, additional loads
  CArray<BauteilDef, const BauteilDef&> m_Bauteile;
  CArray<LastBreiteDef, const LastBreiteDef&> m_LastBreiten;
  CArray<ZusLastDef, const ZusLastDef&> m_ZusLasten;
  // 10 detail locations
  InputArraysDef m_Detail;
  // 11, 12 cross-sections (slots 1 to 11) and reinforcements
  C1Quer m_Quer[20];
  QuerZusDef m_QuerZus[10];
  // 13 timber materials
  MateHolz m_MateEC5;
  MateHolz m_Mate2004;
  MateHolz1052 m_Mate1988;
  // 14 combination and safety factors
  KombBeiwerteDef m_KombBeiwerte;
  // 15 design objects (owned)
  C1BemessungEC5* m_pBemEC5 = nullptr;
  C1BemessungDIN1052* m_pBemDIN1052 = nullptr;
  C1BemessungDIN1052_1* m_pBemDIN1052_1 = nullptr;
  C1BemessungEC3* m_pBemEC3 = nullptr;
  C1BemessungDIN4114* m_pBemDIN4114 = nullptr;
  C1BemessungDIN18800* m_pBemDIN18800 = nullptr;
  // 16 tie and record file
  double zugBand_EModul = 0.0;   // N/mm²
  double zugBand_Flaeche = 0.0;  // cm²
  bool m_bDrovik = false;

private:
  void ReleaseObjects();
  CString Tr(const char* text) const;
  int Find(const char* name) const;  // child of "input", 0 when none
};
