/*
 * Fills the input records of a roof position with their start values, copies records while holding
 * back some fields, and finds a switch by key or a support list by member number. Most records
 * have a SetDefaults that their constructor calls, so a new record and a reset one start from the
 * same values. The control record passes its reset on to its sketch options and standard settings.
 * Supports are placed through the member numbers 1 to 6, which the constructors of the system
 * parts hand out. The single-point record also keeps edit flags, which are raised here when a
 * member they depend on changes.
 */
#include "DACH_Records.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

// ---- DACH_GrafikType

DACH_GrafikType::DACH_GrafikType() : strElementName("steu")
{
  // SetDefaults does not touch strElementName, so the name is set in the initialiser list and
  // survives every later reset.
  SetDefaults();
}

// Covers every number, text and list of the record except strElementName. The plain int and double
// fields have no initialisers of their own, so a field added to the class must be added here too,
// or it starts with an indeterminate value.
void DACH_GrafikType::SetDefaults()
{
  berart = lastfall = bLastfall3 = 0;
  perspektive3d.clear();
  for (int* p : {&bemassung2d, &bemassung3d, &lasten2d, &lasten3d, &hlasten2d, &hlasten3d, &vlasten2d,
                 &vlasten3d, &zlasten2d, &zlasten3d, &auflager2d, &auflager3d})
    *p = 1;
  schriftgrad2d = schriftgrad3d = 1.0;
  skizze2d = skizze3d = 1;
  skizze2d_datei.Empty();
  skizze3d_datei.Empty();
  for (int* p : {&erdreich2d, &erdreich3d, &grundwasser2d, &grundwasser3d, &schichten2d, &schichten3d,
                 &koecherloch2d, &koecherloch3d, &querschnittsverst2d, &querschnittsverst3d,
                 &fundtransparent2d, &fundtransparent3d})
    *p = 1;
  // A bool cannot join the int* lists around it, so it is set on its own.
  ausgabesw = false;
  for (int* p : {&skizzeresult_geom, &skizzeresult_bome, &skizzeresult_bewe, &skizzeresult_stue,
                 &skizzeresult_gebr, &skizzeresult_stand, &skizzeresult_beme, &skizzeresult_spann_kopf,
                 &skizzeresult_spann_fuss, &skizzeresult_spann_mitte, &skizzeresult_schub_kopf,
                 &skizzeresult_schub_fuss, &skizzeresult_schub_mitte, &skizzeresult_druck_kopf,
                 &skizzeresult_druck_fuss, &skizzeresult_druck_mitte, &skizzeresult_druck_zusatz,
                 &skizzeresult_norm, &skizzeresult_auflast})
    *p = 1;
  // These hold a code rather than an on/off switch, so "none" is -1 and not the 0 or 1 used above.
  for (int* p : {&normLast, &normBeton, &normStahl, &normVerbund, &normHolz, &normMauer, &normGeo, &normGrund})
    *p = -1;
}

// Looks the key up in a fixed table and returns the address of the matching int in this object, so
// the caller reads and writes the record directly. The pointer is valid only as long as the record
// lives. A null or unknown key gives null. A new switch can be reached by key only once it has a
// row in the table.
int* DACH_GrafikType::GetSketchSwitch(LPCTSTR pszKey)
{
  if (!pszKey)
    return nullptr;
  struct Entry
  {
    const char* key;
    // A pointer to member names a field without naming an object, which lets one static table
    // serve every instance.
    int DACH_GrafikType::*member;
  };
  static const Entry entries[] = {
      {"bemassung2d", &DACH_GrafikType::bemassung2d},
      {"bemassung3d", &DACH_GrafikType::bemassung3d},
      {"lasten2d", &DACH_GrafikType::lasten2d},
      {"lasten3d", &DACH_GrafikType::lasten3d},
      {"hlasten2d", &DACH_GrafikType::hlasten2d},
      {"hlasten3d", &DACH_GrafikType::hlasten3d},
      {"vlasten2d", &DACH_GrafikType::vlasten2d},
      {"vlasten3d", &DACH_GrafikType::vlasten3d},
      {"zlasten2d", &DACH_GrafikType::zlasten2d},
      {"zlasten3d", &DACH_GrafikType::zlasten3d},
      {"auflager2d", &DACH_GrafikType::auflager2d},
      {"auflager3d", &DACH_GrafikType::auflager3d},
      {"skizze2d", &DACH_GrafikType::skizze2d},
      {"skizze3d", &DACH_GrafikType::skizze3d},
      {"erdreich2d", &DACH_GrafikType::erdreich2d},
      {"erdreich3d", &DACH_GrafikType::erdreich3d},
      {"grundwasser2d", &DACH_GrafikType::grundwasser2d},
      {"grundwasser3d", &DACH_GrafikType::grundwasser3d},
      {"schichten2d", &DACH_GrafikType::schichten2d},
      {"schichten3d", &DACH_GrafikType::schichten3d},
      {"koecherloch2d", &DACH_GrafikType::koecherloch2d},
      {"koecherloch3d", &DACH_GrafikType::koecherloch3d},
      {"querschnittsverst2d", &DACH_GrafikType::querschnittsverst2d},
      {"querschnittsverst3d", &DACH_GrafikType::querschnittsverst3d},
      {"fundtransparent2d", &DACH_GrafikType::fundtransparent2d},
      {"fundtransparent3d", &DACH_GrafikType::fundtransparent3d},
      {"skizzeresult_geom", &DACH_GrafikType::skizzeresult_geom},
      {"skizzeresult_bome", &DACH_GrafikType::skizzeresult_bome},
      {"skizzeresult_bewe", &DACH_GrafikType::skizzeresult_bewe},
      {"skizzeresult_stue", &DACH_GrafikType::skizzeresult_stue},
      {"skizzeresult_gebr", &DACH_GrafikType::skizzeresult_gebr},
      {"skizzeresult_stand", &DACH_GrafikType::skizzeresult_stand},
      {"skizzeresult_beme", &DACH_GrafikType::skizzeresult_beme},
      {"skizzeresult_spann_kopf", &DACH_GrafikType::skizzeresult_spann_kopf},
      {"skizzeresult_spann_fuss", &DACH_GrafikType::skizzeresult_spann_fuss},
      {"skizzeresult_spann_mitte", &DACH_GrafikType::skizzeresult_spann_mitte},
      {"skizzeresult_schub_kopf", &DACH_GrafikType::skizzeresult_schub_kopf},
      {"skizzeresult_schub_fuss", &DACH_GrafikType::skizzeresult_schub_fuss},
      {"skizzeresult_schub_mitte", &DACH_GrafikType::skizzeresult_schub_mitte},
      {"skizzeresult_druck_kopf", &DACH_GrafikType::skizzeresult_druck_kopf},
      {"skizzeresult_druck_fuss", &DACH_GrafikType::skizzeresult_druck_fuss},
      {"skizzeresult_druck_mitte", &DACH_GrafikType::skizzeresult_druck_mitte},
      {"skizzeresult_druck_zusatz", &DACH_GrafikType::skizzeresult_druck_zusatz},
      {"skizzeresult_norm", &DACH_GrafikType::skizzeresult_norm},
      {"skizzeresult_auflast", &DACH_GrafikType::skizzeresult_auflast},
  };
  // The comparison is exact and case-sensitive: "lasten2d" yields the address of lasten2d in this
  // record, while "Lasten2d" runs through the table and ends at the null below.
  for (const Entry& e : entries)
    if (std::strcmp(e.key, pszKey) == 0)
      return &(this->*e.member);
  return nullptr;
}

// Hands out the factor's own address, so a write through it changes the record. The result is
// never null.
double* DACH_GrafikType::GetSketchTextScale(bool b3D)
{
  return b3D ? &schriftgrad3d : &schriftgrad2d;
}

// ---- DACH_NormType

DACH_NormType::DACH_NormType()
{
  SetDefaults();
}

void DACH_NormType::SetDefaults()
{
  // The limits come in three sets, each behind its own berechneDubi switch, and only set 0 starts
  // switched on. The last digit of a limit's name is the set, so zulF_Kehlbalken12 is collar beam
  // 1 in set 2 and zulF_Kehlbalken21 is collar beam 2 in set 1.
  nutzKlasse = kriechen = 0;
  for (CDouble* p : {&zulF_Feld, &zulF_Kragarm, &zulF_Kehlbalken1, &zulF_Kehlbalken2})
    p->SetValue(0.0);
  berechneDubi0 = 1;
  zulF_Feld0.SetValue(200.0), zulF_Kragarm0.SetValue(100.0), zulF_Kehlbalken10.SetValue(200.0),
      zulF_Kehlbalken20.SetValue(200.0);
  berechneDubi1 = 0;
  zulF_Feld1.SetValue(200.0), zulF_Kragarm1.SetValue(100.0), zulF_Kehlbalken11.SetValue(200.0),
      zulF_Kehlbalken21.SetValue(200.0);
  // Set 2 starts switched off but still gets its values, so turning it on later finds 300 and 150
  // rather than zeros.
  berechneDubi2 = 0;
  zulF_Feld2.SetValue(300.0), zulF_Kragarm2.SetValue(150.0), zulF_Kehlbalken12.SetValue(300.0),
      zulF_Kehlbalken22.SetValue(300.0);
  negativF_relevant = lastkombDubi = 0;
  sogMitcp1 = 1;
  FaktorEGSog.SetValue(1.0);
  WindEinzelWieSatteldach = kcrIrrevant = 0;
  brand.SetDefaults();
  MannlastKragarm = MannlastFeld = MannlastKehlbalken = 0;
}

// Copies the whole record and then puts the held-back fire fields back, so a field added to this
// struct is copied without further work. A new fire field that has to stay must be added to the
// list of restored ones.
void DACH_NormType::AssignInputs(const DACH_NormType& other)
{
  if (this == &other)
    return;
  // The copy has to be taken before the assignment, which overwrites brand as a whole.
  const DACH_BrandType kept = brand;
  *this = other;
  brand.typ = kept.typ;
  brand.typGips = kept.typGips;
  brand.tp0 = kept.tp0;
  brand.beta0 = kept.beta0;
  brand.nL = kept.nL;
  brand.tp1 = kept.tp1;
  brand.tp2 = kept.tp2;
  brand.rho = kept.rho;
}

// ---- DACH_SteuType

DACH_SteuType::DACH_SteuType()
{
  SetDefaults();
}

// Also serves as a reset at any time, which is why it calls the nested SetDefaults although those
// records were already filled by their own constructors.
void DACH_SteuType::SetDefaults()
{
  grafik.SetDefaults();
  dachtyp = 0;
  drovik = 0;
  // Lies inside the range 1 to 20 that DachRafterPairs enforces; nothing is clamped here.
  anzsparren3d = 3;
  previewauflager = 1;
  eipu = false;
  bemauff = 1;
  bemaufs10 = bemaufs11 = bemaufs20 = bemaufs21 = bemaufk10 = bemaufk11 = bemaufk20 = bemaufk21 = 0;
  norm.SetDefaults();
}

// ---- System

DACH_LagerType::DACH_LagerType() : bauteil(1), art(1), ausb(0), vertikal(1), horizontal(0) {}

// The initialiser list supplies art because SetDefaults leaves it alone; DACH_SystType then
// replaces the 1 with the member's real number.
DACH_BauteilType::DACH_BauteilType() : exist(false), art(1), aufhaengung(0)
{
  SetDefaults();
}

// The support list lager is left as it is, as well as art; only the flags and the dimensions are
// reset.
void DACH_BauteilType::SetDefaults()
{
  exist = false;
  for (CDouble* p : {&l, &lku, &lko, &h, &alpha})
    p->SetValue(0.0);
  aufhaengung = 0;
}

DACH_GratType::DACH_GratType() : exist(false), art(5) {}

DACH_KehlType::DACH_KehlType() : exist(false), art(6), FirstpfetteTragend(false) {}

DACH_SystType::DACH_SystType()
{
  // Numbers the members 1 to 4 by their place, so bauteil[0] is member 1 and bauteil[3] is member
  // 4. MemberSupports relies on the same shift by one.
  for (int i = 0; i < 4; ++i)
    bauteil[i].art = i + 1;
}

// Tries the member the support names, then the one the document held it under. With bauteil 9 and
// bauteilDokument 2 the first lookup gives null and the second gives the list of bauteil[1]; with
// bauteilDokument 0 the result is null, so callers must check it. The list belongs to this record.
std::vector<DACH_LagerType>* DACH_SystType::SupportHome(const DACH_LagerType& s)
{
  if (std::vector<DACH_LagerType>* list = MemberSupports(s.bauteil))
    return list;
  return MemberSupports(s.bauteilDokument);
}

// Maps 1 to 4 to the array at index number minus one, 5 to grat and 6 to kehl. The exist flag is
// not consulted, so a member that is switched off still returns its list.
std::vector<DACH_LagerType>* DACH_SystType::MemberSupports(int nMember)
{
  if (nMember >= 1 && nMember <= 4)
    return &bauteil[nMember - 1].lager;
  if (nMember == 5)
    return &grat.lager;
  if (nMember == 6)
    return &kehl.lager;
  return nullptr;
}

// ---- Loads

DACH_EinzugType::DACH_EinzugType() : bauteil(1), iBreite(0) {}

DACH_ZusatzLastType::DACH_ZusatzLastType() : bauteil(1), art(0), richtg(0), lastbreite(0), einwArt(0) {}

DACH_LastType::DACH_LastType()
{
  SetDefaults();
}

// Empties the two load lists as well as resetting the values, so pointers or references to their
// entries are invalid afterwards.
void DACH_LastType::SetDefaults()
{
  for (CDouble* p : {&g_l, &g_r, &g_K1, &g_K2, &q_K1, &q_K2, &ga_krag_lu, &ga_krag_lo, &ga_krag_ru})
    p->SetValue(0.0);
  for (int i = 0; i < 7; ++i)
    ga_l[i].SetValue(0.0), ga_r[i].SetValue(0.0);
  NormEC = NormNAD = 0;
  schneeKlima = 5;
  schneeCest.SetValue(2.3);
  schneeCe.SetValue(1.0), schneeCt.SetValue(1.0), windCo.SetValue(1.0);
  schneeZone = 0;
  schneeGelaendeH.SetValue(0.0), sk.SetValue(0.0);
  schneeZusatzBetrachtung = 0;
  for (CDouble* p : {&schneeGitterL, &schneeGitterR, &schneeAnsammHL, &schneeAnsammHR, &schneeAbminTraufe})
    p->SetValue(0.0);
  schneeAnsammSL = schneeAnsammSR = 0;
  iWindZone = windGelKat = 0;
  for (CDouble* p : {&windBauH, &windHausL, &windHausB, &windxaSparren, &q, &unterWindLU, &unterWindRU, &unterWindLO})
    p->SetValue(0.0);
  windLNicht = windRNicht = windGNicht = windRandNicht = windMitteNicht = 0;
  // Starting at 0 marks both values as following the site inputs, not as entered by the user.
  skEigen = qEigen = 0;
  for (CString* p : {&txtbundesland, &txtlandkreis, &txtgemeinde, &schneeZoneDesc, &windZoneDesc, &windGelKatDesc})
    p->Empty();
  einzug.clear();
  zusatz.clear();
}

// The zone and terrain numbers are copied but their three descriptions are not, so the texts can
// describe the earlier numbers until they are derived again on writing.
void DACH_LastType::AssignInputs(const DACH_LastType& other)
{
  if (this == &other)
    return;
  // Saved by value before the assignment below replaces them.
  const CString zone = schneeZoneDesc, wind = windZoneDesc, kat = windGelKatDesc;
  *this = other;
  schneeZoneDesc = zone;
  windZoneDesc = wind;
  windGelKatDesc = kat;
}

// ---- Cross-sections

DACH_SubZusatzQuerType::DACH_SubZusatzQuerType()
    : bauteil(1), art(0), holz("NH C 24"), profilSerie("U"), profilName("U 100"), stahlguete("S235"), R(0.0),
      gamma_m(1.1)
{
}

DACH_QuerType::DACH_QuerType()
{
  SetDefaults();
}

void DACH_QuerType::SetDefaults()
{
  for (CDouble* p : {&lb, &ld, &rb, &rd, &lbK, &ldK, &rbK, &rdK, &k1b, &k1d, &k2b, &k2d, &e, &t, &k1skz, &k2skz})
    p->SetValue(0.0);
  material.Empty();
  k1nt = k2nt = 0;
  // Plain doubles in cm, unlike the CDouble fields above, so ForEachDouble does not visit them.
  min_ld = min_rd = min_k1d = min_k2d = 8.0;
  zusatz.clear();
}

// ---- Single points

void DACH_EipuKehlbalkenType::SetDefaults()
{
  chk = 0;
  as_verb_idx = ak_verb_idx = 0;
  edit_l = edit_r = 0;
  as_verb.Empty();
  ak_verb.Empty();
  for (CDouble* p : {&la_l_b, &la_l_h, &la_r_b, &la_r_h})
    p->SetValue(0.0);
  min_ld = min_rd = min_kld = min_krd = 8.0;
  for (CVerbind& v : verb)
    v.Reset();
}

// The nested single-point structs have no constructors, so their plain numbers and flags are
// indeterminate until SetDefaults has run.
DACH_EipuType::DACH_EipuType()
{
  SetDefaults();
}

// Must name every plain field of the nested structs, since this is the only place here that gives
// them a start value.
void DACH_EipuType::SetDefaults()
{
  Nachweis = 1;
  SaveAs = 0;

  // An edit flag of 0 is ignored by MarkSideChanged, so after a reset no point can be marked as
  // changed until its flag has been set to 1.
  first.first_chk = first.first_verb_idx = first.first_edit = first.first_VerExist_l = first.first_VerExist_r = 0;
  first.first_verb.Empty();
  first.first_tvl.SetValue(0.0), first.first_tvr.SetValue(0.0);
  first.first_min_ld = first.first_min_rd = 8.0;
  first.verb.Reset();

  for (auto& k : kehlbalken)
    k.SetDefaults();

  fuss.fuss_chk = fuss.fuss_edit0 = fuss.fuss_edit1 = fuss.FusspktTyp = fuss.FusspktVerHori = 0;
  for (CDouble* p : {&fuss.fuss_l0, &fuss.fuss_l1, &fuss.fuss_tv0, &fuss.fuss_tv1, &fuss.fuss_ho0, &fuss.fuss_ho1,
                     &fuss.fuss_a10, &fuss.fuss_a11, &fuss.fuss_a20, &fuss.fuss_a21})
    p->SetValue(0.0);
  fuss.fuss_min_d0 = fuss.fuss_min_d1 = 8.0;
  fuss.fuss_versatz0 = fuss.fuss_versatz1 = true;
  fuss.FusspktVerExist = 1;
  fuss.FusspktVerArt = "Sparrenpfettenanker";
  fuss.FusspktVerReihe = "Strong-Tie SPF";
  for (CVerbind& v : fuss.verb)
    v.Reset();

  zwischen.zwischen_chk = zwischen.zwischen_edit_l = zwischen.zwischen_edit_r = zwischen.ZwischenpktVerHori = 0;
  zwischen.zwischen_tv_l.SetValue(2.0), zwischen.zwischen_tv_r.SetValue(2.0);
  zwischen.zwischen_min_d0 = zwischen.zwischen_min_d1 = 8.0;
  zwischen.ZwischenpktVerExist = 1;
  zwischen.ZwischenpktVerArt = "Sparrenpfettenanker";
  zwischen.ZwischenpktVerReihe = "Strong-Tie SPF";

  // Reaches the four parts of each of the ridge, foot and intermediate points, twelve in all; the
  // collar-beam points have none. The anchorages below are two for each of the same three points.
  ForEachBauteil([](CBauteil& b) { b.Reset(); });
  ForEachVerankerung([](CVerankerung& v) { v.Reset(); });
}

// ---- Output

DACH_AusgType::DACH_AusgType()
{
  SetDefaults();
}

void DACH_AusgType::SetDefaults()
{
  for (int* p : {&protSyst, &protMate, &protQuer, &protLast, &protLastGen, &protKomb, &protAuflEinw, &protAuflExtr,
                 &protSchnittgrEinw, &protSchnittgrExtr, &protBemess, &protSognachweis, &protBrandschutz,
                 &plotLast, &plotQuer, &plotSchnittgrEinw, &plotSchnittgrExtr, &plotAusn, &vorgabe})
    *p = 0;
  protAuflDesign = 1;  // the design support reactions are reported unless switched off (the calculation's default)
}

DACH_DetailSchnittgroessenType::DACH_DetailSchnittgroessenType()
{
  SetDefaults();
}

void DACH_DetailSchnittgroessenType::SetDefaults()
{
  fuerAuflager = false;
  // Both lists get exactly one entry because entry i of bauteil belongs to entry i of wert; they
  // must keep the same length.
  bauteil.assign(1, -1);
  wert.assign(1, CDouble(0.0));
}

// Walks a table of flags and raises those that stand at 1 and list the given code. Code 1 reaches
// the ridge, the left side of both collar beams, the left intermediate point and fuss_edit0; code
// 3 reaches both sides of collar beam 1 only. A code in no list, such as 6, changes nothing.
void DACH_EipuType::MarkSideChanged(int nMemberCode)
{
  // Each flag with the member codes its point depends on; code 0 stands for every member.
  struct Flag
  {
    int* pFlag;
    // The numbers behind such a list live only as long as the table entry it was built in, so
    // entries must not be copied out of this function.
    std::initializer_list<int> codes;
  };
  const Flag flags[] = {
      {&first.first_edit, {0, 1, 2}},         {&kehlbalken[0].edit_l, {0, 1, 3}},
      {&kehlbalken[0].edit_r, {0, 2, 3}},     {&kehlbalken[1].edit_l, {0, 1, 4}},
      {&kehlbalken[1].edit_r, {0, 2, 4}},     {&zwischen.zwischen_edit_l, {0, 1, 5}},
      {&zwischen.zwischen_edit_r, {0, 2, 5}}, {&fuss.fuss_edit0, {0, 1, 5}},
      {&fuss.fuss_edit1, {0, 2, 5}},
  };
  // Only a flag of 1 is raised, so a repeated call has no further effect and a point at 0 is never
  // marked.
  for (const Flag& f : flags)
    if (*f.pFlag == 1 && std::find(f.codes.begin(), f.codes.end(), nMemberCode) != f.codes.end())
      *f.pFlag = 2;
}
