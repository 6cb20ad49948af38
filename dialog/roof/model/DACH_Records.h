// The input records of a roof position (control values, system, loads, cross-sections, single
// points, output switches) that CDachData holds and the roof document is written from.
#pragma once

#include "CBauteil.h"
#include "CDouble.h"
#include "CDlgBase.h"
#include "CVerankerung.h"
#include "CVerbind.h"
#include "DACH_BrandType.h"
#include "DachKeptElements.h"

#include <afx.h>

#include <vector>

class COstrelParser;

// ---- Control values

// The sketch and output options; the sketch context menus reach its switches by their keys.
struct DACH_GrafikType : public CSketchOptions
{
  DACH_GrafikType();
  void SetDefaults();
  int* GetSketchSwitch(LPCTSTR pszKey) override;
  double* GetSketchTextScale(bool b3D) override;

  int berart, lastfall, bLastfall3;
  std::vector<float> perspektive3d;  // the stored view of the 3D sketch
  int bemassung2d, bemassung3d, lasten2d, lasten3d, hlasten2d, hlasten3d, vlasten2d, vlasten3d,
      zlasten2d, zlasten3d, auflager2d, auflager3d;
  double schriftgrad2d, schriftgrad3d;  // text size factors, 1 = normal
  int skizze2d, skizze3d;               // export the sketch as a picture before calculating
  CString skizze2d_datei, skizze3d_datei;
  int erdreich2d, erdreich3d, grundwasser2d, grundwasser3d, schichten2d, schichten3d, koecherloch2d,
      koecherloch3d, querschnittsverst2d, querschnittsverst3d, fundtransparent2d, fundtransparent3d;
  bool ausgabesw;
  int skizzeresult_geom, skizzeresult_bome, skizzeresult_bewe, skizzeresult_stue, skizzeresult_gebr,
      skizzeresult_stand, skizzeresult_beme, skizzeresult_spann_kopf, skizzeresult_spann_fuss,
      skizzeresult_spann_mitte, skizzeresult_schub_kopf, skizzeresult_schub_fuss,
      skizzeresult_schub_mitte, skizzeresult_druck_kopf, skizzeresult_druck_fuss,
      skizzeresult_druck_mitte, skizzeresult_druck_zusatz, skizzeresult_norm, skizzeresult_auflast;
  // standard codes per material family, read from "norm" below "steu" (-1 none)
  int normLast, normBeton, normStahl, normVerbund, normHolz, normMauer, normGeo, normGrund;
  CString strElementName;  // always "steu"
};

// The standard settings: deflection limits, wind and live-load switches and the fire settings.
struct DACH_NormType
{
  DACH_NormType();
  void SetDefaults();
  // Copies everything but the cladding values of the fire record, which stay.
  void AssignInputs(const DACH_NormType& other);
  template <class F> void ForEachDouble(F&& f);

  int nutzKlasse, kriechen;
  CDouble zulF_Feld, zulF_Kragarm, zulF_Kehlbalken1, zulF_Kehlbalken2;  // older documents only
  int berechneDubi0;
  CDouble zulF_Feld0, zulF_Kragarm0, zulF_Kehlbalken10, zulF_Kehlbalken20;
  int berechneDubi1;
  CDouble zulF_Feld1, zulF_Kragarm1, zulF_Kehlbalken11, zulF_Kehlbalken21;
  int berechneDubi2;
  CDouble zulF_Feld2, zulF_Kragarm2, zulF_Kehlbalken12, zulF_Kehlbalken22;
  int negativF_relevant, lastkombDubi, sogMitcp1;
  CDouble FaktorEGSog;
  int WindEinzelWieSatteldach, kcrIrrevant;
  DACH_BrandType brand;
  int MannlastKragarm, MannlastFeld, MannlastKehlbalken;
};

// The rafter pairs the 3D sketches draw: the preview's range, 1 to 20. A document's count
// beyond it is brought into it wherever it is read, so that no count drives the drawing's loops
// and allocations unchecked.
inline constexpr int DACH_MIN_SPARREN3D = 1, DACH_MAX_SPARREN3D = 20;
inline int DachRafterPairs(int nCount)
{
  return nCount < DACH_MIN_SPARREN3D ? DACH_MIN_SPARREN3D : nCount > DACH_MAX_SPARREN3D ? DACH_MAX_SPARREN3D : nCount;
}

// The most additional loads the calculation takes (the plausibility check refuses more); the
// sketches draw no more than these, the first ones of the list.
inline constexpr int DACH_MAX_ZUSATZLASTEN = 100;

struct DACH_SteuType
{
  DACH_SteuType();
  // Resets the sketch options, the switches and the standard settings with the fire record.
  void SetDefaults();

  DACH_GrafikType grafik;
  int dachtyp;  // roof type 0 to 6
  int drovik, anzsparren3d, previewauflager;
  bool eipu;    // single-point mode: true classic, false extended
  int bemauff, bemaufs10, bemaufs11, bemaufs20, bemaufs21, bemaufk10, bemaufk11, bemaufk20, bemaufk21;
  DACH_NormType norm;
};

// ---- System (lengths m, angles degrees)

struct DACH_LagerType
{
  DACH_LagerType();
  template <class F> void ForEachDouble(F&& f) { f(x), f(feder_cv), f(feder_ch); }

  int bauteil;  // member id 1 to 6 (another number is a damaged input the plausibility check names)
  int art;      // 1 foot, 2 ridge, 3 intermediate support
  int bauteilDokument = 0;  // the member whose element held it in the document, 0 when none did
  int ausb;
  CString desc;
  CDouble x;    // position along the member
  int vertikal, horizontal;
  CDouble feder_cv, feder_ch;  // spring stiffnesses
  CString artdesc;
};

struct DACH_BauteilType
{
  DACH_BauteilType();
  void SetDefaults();  // all zero, "art" unchanged
  template <class F> void ForEachDouble(F&& f);

  bool exist;
  int art;  // member id 1 to 4
  CDouble l, lku, lko, h, alpha;
  int aufhaengung;
  std::vector<DACH_LagerType> lager;
};

struct DACH_GratType
{
  DACH_GratType();
  template <class F> void ForEachDouble(F&& f);

  bool exist;
  int art;  // 5
  CDouble lh, lwt, lwf, hh, lkh;
  std::vector<DACH_LagerType> lager;
};

struct DACH_KehlType
{
  DACH_KehlType();
  template <class F> void ForEachDouble(F&& f);

  bool exist;
  int art;  // 6
  CDouble lh, ln, lkh, hn, a, dhn;  // a: angle between the eaves, degrees
  bool FirstpfetteTragend;
  CDouble LastBreiteAndereSeite;
  std::vector<DACH_LagerType> lager;
};

struct DACH_SystType
{
  DACH_SystType();
  template <class F> void ForEachDouble(F&& f);
  // The support list of a member id 1 to 6, null for another id.
  std::vector<DACH_LagerType>* MemberSupports(int nMember);
  // The list a support goes into: its member's; for a support naming no member of the roof, that
  // of the member the document held it under, so that it stays where it was; null when neither.
  std::vector<DACH_LagerType>* SupportHome(const DACH_LagerType& s);

  CDouble zugBand_EModul, zugBand_Flaeche;
  DACH_BauteilType bauteil[4];
  DACH_GratType grat;
  DACH_KehlType kehl;
  std::vector<DACH_LagerType> SupportList;  // all supports; the per-member lists are built from it
  DachKeptElements unbekannt;  // the document's members of a type the roof does not know, as they were
};

// ---- Loads

struct DACH_EinzugType
{
  DACH_EinzugType();
  int bauteil;
  CDouble xa, xl;
  int iBreite;
  CString iBreiteDesc;
};

struct DACH_ZusatzLastType
{
  DACH_ZusatzLastType();
  int bauteil, art, richtg, lastbreite, einwArt;
  CDouble xa, xl, qa, qe;
  CString artDesc, richtgDesc, lastbreiteDesc, einwArtDesc;
};

struct DACH_LastType
{
  DACH_LastType();
  void SetDefaults();
  // Copies everything but the three derived description texts.
  void AssignInputs(const DACH_LastType& other);
  template <class F> void ForEachDouble(F&& f);

  CDouble g_l, g_r, g_K1, g_K2, q_K1, q_K2;
  CDouble ga_l[7], ga_r[7];  // "ga_1_l" … "ga_7_l", "ga_1_r" … "ga_7_r"
  CDouble ga_krag_lu, ga_krag_lo, ga_krag_ru;
  int NormEC, NormNAD, schneeKlima;
  CDouble schneeCe, schneeCt, schneeCest, windCo;
  int schneeZone;
  CDouble schneeGelaendeH, sk;  // ground height m, characteristic snow load kN/m²
  int schneeZusatzBetrachtung;
  CDouble schneeGitterL, schneeGitterR, schneeAnsammHL, schneeAnsammHR;
  int schneeAnsammSL, schneeAnsammSR;
  CDouble schneeAbminTraufe;
  int iWindZone, windGelKat;
  CDouble windBauH, windHausL, windHausB, windxaSparren, q, unterWindLU, unterWindRU, unterWindLO;
  int windLNicht, windRNicht, windGNicht, windRandNicht, windMitteNicht;
  // "skEigen", "qEigen": 1 when sk or q is the user's own value, 0 when it follows the site inputs
  // (recomputed at every write); -1 read from a document of a version without the mark
  int skEigen, qEigen;
  CString txtbundesland, txtlandkreis, txtgemeinde;
  CString schneeZoneDesc, windZoneDesc, windGelKatDesc;  // derived when written
  std::vector<DACH_EinzugType> einzug;
  std::vector<DACH_ZusatzLastType> zusatz;
};

// ---- Cross-sections (cm)

// One reinforcement of a member ("querZus").
struct DACH_SubZusatzQuerType
{
  DACH_SubZusatzQuerType();
  template <class F> void ForEachDouble(F&& f) { f(xa), f(xl), f(z), f(b), f(d); }

  int bauteil;
  int art;  // 0 none, 1 steel, 2 timber
  CString fazit;
  CDouble xa, xl, z, b, d;
  CString holz, profilSerie, profilName, stahlguete;
  double R;        // resistance of the fasteners, kN
  double gamma_m;
  CVerbind verbMittel;
  CString artDesc;
};

struct DACH_QuerType
{
  DACH_QuerType();
  void SetDefaults();
  template <class F> void ForEachDouble(F&& f);

  CDouble lb, ld, rb, rd, lbK, ldK, rbK, rdK, k1b, k1d, k2b, k2d;
  CDouble e, t;
  CString material;
  int k1nt, k2nt;
  CDouble k1skz, k2skz;
  double min_ld, min_rd, min_k1d, min_k2d;  // minimum depths the single points need
  std::vector<DACH_SubZusatzQuerType> zusatz;
};

// ---- Single points

// Places of the members of a single point.
enum DachRidgeMember { DACH_FIRST_LASCHE = 0, DACH_FIRST_PFETTE, DACH_FIRST_SPARREN_L, DACH_FIRST_SPARREN_R };
enum DachSupportMember { DACH_SPARREN_L = 0, DACH_SPARREN_R, DACH_PFETTE_L, DACH_PFETTE_R };

struct DACH_EipuFirstType
{
  CBauteil bauteil[4];  // by DachRidgeMember: strap "first_Lasche", purlin "first_Pfette", the two rafters
  CVerankerung verankerung[2];  // left, right
  int first_chk;
  CString first_verb;
  int first_verb_idx;
  CDouble first_tvl, first_tvr;
  double first_min_ld, first_min_rd;
  CVerbind verb;
  int first_edit, first_VerExist_l, first_VerExist_r;
};

struct DACH_EipuKehlbalkenType
{
  void SetDefaults();

  int chk;
  CString as_verb, ak_verb;
  int as_verb_idx, ak_verb_idx;
  CDouble la_l_b, la_l_h, la_r_b, la_r_h;
  double min_ld, min_rd, min_kld, min_krd;
  CVerbind verb[4];  // rafter side left and right, collar-beam side left and right
  int edit_l, edit_r;
};

struct DACH_EipuFussType
{
  CBauteil bauteil[4];  // by DachSupportMember
  CVerankerung verankerung[2];
  int fuss_chk;
  CDouble fuss_l0, fuss_l1, fuss_tv0, fuss_tv1, fuss_ho0, fuss_ho1, fuss_a10, fuss_a11, fuss_a20, fuss_a21;
  double fuss_min_d0, fuss_min_d1;
  CVerbind verb[2];
  bool fuss_versatz0, fuss_versatz1;
  int fuss_edit0, fuss_edit1, FusspktTyp, FusspktVerExist, FusspktVerHori;
  CString FusspktVerArt, FusspktVerReihe;
};

struct DACH_EipuZwischenType
{
  int zwischen_chk;
  CBauteil bauteil[4];  // by DachSupportMember
  CVerankerung verankerung[2];
  CDouble zwischen_tv_l, zwischen_tv_r;
  double zwischen_min_d0, zwischen_min_d1;
  int zwischen_edit_l, zwischen_edit_r, ZwischenpktVerExist, ZwischenpktVerHori;
  CString ZwischenpktVerArt, ZwischenpktVerReihe;
};

struct DACH_EipuType
{
  DACH_EipuType();
  void SetDefaults();
  template <class F> void ForEachDouble(F&& f);
  template <class F> void ForEachVerbind(F&& f);
  template <class F> void ForEachBauteil(F&& f);
  template <class F> void ForEachVerankerung(F&& f);
  // Marks the detailed single points that depend on a changed member as changed (edit flag 1
  // becomes 2; 0 and 2 stay): 1 left rafter, 2 right rafter, 3 and 4 collar beam 1 and 2,
  // 0 every member, 5 the notch of the foot and intermediate points.
  void MarkSideChanged(int nMemberCode);

  int Nachweis;  // extended mode: 0 design, 1 check
  DACH_EipuFirstType first;
  DACH_EipuKehlbalkenType kehlbalken[2];
  DACH_EipuFussType fuss;
  DACH_EipuZwischenType zwischen;
  int SaveAs;
};

// ---- Output

struct DACH_AusgType
{
  DACH_AusgType();
  void SetDefaults();  // every flag 0 but "protAuflDesign" 1

  int protSyst, protMate, protQuer, protLast, protLastGen, protKomb, protAuflEinw, protAuflExtr,
      protAuflDesign, protSchnittgrEinw, protSchnittgrExtr, protBemess, protSognachweis,
      protBrandschutz, plotLast, plotQuer, plotSchnittgrEinw, plotSchnittgrExtr, plotAusn;
  int vorgabe;  // preset 0 to 3
};

// Positions at which extra internal forces are reported.
struct DACH_DetailSchnittgroessenType
{
  DACH_DetailSchnittgroessenType();
  void SetDefaults();  // one empty entry

  bool fuerAuflager;
  std::vector<int> bauteil;  // member index of each entry, -1 empty
  std::vector<CDouble> wert; // its position
};

// ---- Results (filled by the results reader)

struct DACH_ResultType
{
  // One entry of the results tree: the code tells the result drawing what to show (top byte 1
  // state lines, 2 loads, 3 connection detail), the path its place ("\" separated).
  struct ResultTable
  {
    int nCode = 0;
    CString strPath;
    CString strContext;
    int nIcon = 0;  // 519 group, 520 leaf
    unsigned char nFlag = 0;
    std::vector<std::vector<CString>> rows;  // name and value
  };
  struct ResultPoint
  {
    float x, zmin, zmax;
  };
  struct ResultCurve
  {
    bool bPresent = false;
    CString strTitle;
    int nType = 0;
    std::vector<ResultPoint> points;
  };
  struct ResultDiagram
  {
    bool bPresent = false;
    CString strTitle, strUnit;
    ResultCurve curves[4];  // "spl" (left, hip or valley rafter), "spr", "k1", "k2"
  };
  struct ResultDiagramSet
  {
    bool bPresent = false;
    CString strTitle;
    ResultDiagram diagrams[5];  // N, Qz, My, wz, Bemessung
    std::vector<ResultDiagram> extra;  // "Bemessung_Zusatz"
  };
  struct ResultLoad
  {
    int einw = 0;
    CString einwDesc;
    int bauteil = 0, art = 0;
    int richtg = 0;  // 1 SGZ, 2 SGX, 3 SLZ, 4 FGS, 5 FLS, 6 SPZ, 0 another text
    double xa = 0, xl = 0, qa = 0, qe = 0, Px = 0, Pz = 0;
  };
  struct ResultAction
  {
    int nNumber = 0;
    CString strText;
    std::vector<ResultLoad> loads[4];  // members 1 to 4
  };
  struct ConnectionResult
  {
    CString hInput, hInputLoad, hResult;  // element paths in the position document
    int nIndex = 0;
    double dMaxUtilisation = 0;
  };

  void Clear() { *this = DACH_ResultType(); }
  // An empty context takes the one of the last table.
  void AddResultTable(int nCode, LPCTSTR pszPath, const std::vector<std::vector<CString>>& rows, int nIcon, int nFlag,
                      LPCTSTR pszContext);

  CString strMessage;
  std::vector<ResultTable> tables;
  bool bStateLines = false;
  ResultDiagramSet extremal;
  std::vector<ResultDiagramSet> actionSets;
  std::vector<ResultLoad> loads;
  std::vector<ResultAction> actions;  // index = action number - 1
  std::vector<ConnectionResult> connections;
};

// ---- Enumerations of every CDouble, for the binding to the position's variables

template <class F> void DACH_NormType::ForEachDouble(F&& f)
{
  for (CDouble* p : {&zulF_Feld, &zulF_Kragarm, &zulF_Kehlbalken1, &zulF_Kehlbalken2, &zulF_Feld0,
                     &zulF_Kragarm0, &zulF_Kehlbalken10, &zulF_Kehlbalken20, &zulF_Feld1, &zulF_Kragarm1,
                     &zulF_Kehlbalken11, &zulF_Kehlbalken21, &zulF_Feld2, &zulF_Kragarm2, &zulF_Kehlbalken12,
                     &zulF_Kehlbalken22, &FaktorEGSog, &brand.beta, &brand.tch, &brand.tf, &brand.k2, &brand.k3})
    f(*p);
}

template <class F> void DACH_BauteilType::ForEachDouble(F&& f)
{
  f(l), f(lku), f(lko), f(h), f(alpha);
  for (auto& s : lager) s.ForEachDouble(f);
}

template <class F> void DACH_GratType::ForEachDouble(F&& f)
{
  f(lh), f(lwt), f(lwf), f(hh), f(lkh);
  for (auto& s : lager) s.ForEachDouble(f);
}

template <class F> void DACH_KehlType::ForEachDouble(F&& f)
{
  f(lh), f(ln), f(lkh), f(hn), f(a), f(dhn), f(LastBreiteAndereSeite);
  for (auto& s : lager) s.ForEachDouble(f);
}

template <class F> void DACH_SystType::ForEachDouble(F&& f)
{
  f(zugBand_EModul), f(zugBand_Flaeche);
  for (auto& b : bauteil) b.ForEachDouble(f);
  grat.ForEachDouble(f);
  kehl.ForEachDouble(f);
  for (auto& s : SupportList) s.ForEachDouble(f);
}

template <class F> void DACH_LastType::ForEachDouble(F&& f)
{
  f(g_l), f(g_r), f(g_K1), f(g_K2), f(q_K1), f(q_K2);
  for (auto& v : ga_l) f(v);
  for (auto& v : ga_r) f(v);
  f(ga_krag_lu), f(ga_krag_lo), f(ga_krag_ru);
  f(schneeCe), f(schneeCt), f(schneeCest), f(windCo), f(schneeGelaendeH), f(sk);
  f(schneeGitterL), f(schneeGitterR), f(schneeAnsammHL), f(schneeAnsammHR), f(schneeAbminTraufe);
  f(windBauH), f(windHausL), f(windHausB), f(windxaSparren), f(q), f(unterWindLU), f(unterWindRU),
      f(unterWindLO);
  for (auto& e : einzug) f(e.xa), f(e.xl);
  for (auto& z : zusatz) f(z.xa), f(z.xl), f(z.qa), f(z.qe);
}

template <class F> void DACH_QuerType::ForEachDouble(F&& f)
{
  f(lb), f(ld), f(rb), f(rd), f(lbK), f(ldK), f(rbK), f(rdK), f(k1b), f(k1d), f(k2b), f(k2d);
  f(e), f(t), f(k1skz), f(k2skz);
  for (auto& z : zusatz) z.ForEachDouble(f);
}

template <class F> void DACH_EipuType::ForEachDouble(F&& f)
{
  f(first.first_tvl), f(first.first_tvr);
  for (auto& k : kehlbalken) f(k.la_l_b), f(k.la_l_h), f(k.la_r_b), f(k.la_r_h);
  for (CDouble* p : {&fuss.fuss_l0, &fuss.fuss_l1, &fuss.fuss_tv0, &fuss.fuss_tv1, &fuss.fuss_ho0,
                     &fuss.fuss_ho1, &fuss.fuss_a10, &fuss.fuss_a11, &fuss.fuss_a20, &fuss.fuss_a21})
    f(*p);
  f(zwischen.zwischen_tv_l), f(zwischen.zwischen_tv_r);
}

template <class F> void DACH_EipuType::ForEachVerbind(F&& f)
{
  f(first.verb);
  for (auto& k : kehlbalken)
    for (auto& v : k.verb) f(v);
  for (auto& v : fuss.verb) f(v);
}

template <class F> void DACH_EipuType::ForEachBauteil(F&& f)
{
  for (auto& b : first.bauteil) f(b);
  for (auto& b : fuss.bauteil) f(b);
  for (auto& b : zwischen.bauteil) f(b);
}

template <class F> void DACH_EipuType::ForEachVerankerung(F&& f)
{
  for (auto& v : first.verankerung) f(v);
  for (auto& v : fuss.verankerung) f(v);
  for (auto& v : zwischen.verankerung) f(v);
}
