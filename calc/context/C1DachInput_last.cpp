// Readers of C1DachInput: load values, combination factors, load widths, additional loads,
// single-point settings and detail locations.
#include "C1DachInput.h"

#include "C1DachInput_reader.h"
#include "C1Exception.h"
#include "C1LastTool.h"

#include <cmath>

using namespace dach_reader;

namespace
{
// The mark of a load value the user gave himself ("skEigen", "qEigen"): 1 own, 0 computed from
// the site inputs; -1 in a document of a version before the mark.
int OwnMark(int last, const char* key)
{
  // The existence test comes first so that an absent mark stays distinct from a stored 0. A
  // non-zero number counts as 1, even a stored -1, so a result of -1 means the attribute is
  // absent.
  if (!TRELM_DoesAttributeExist(last, key))
    return -1;
  return TRELM_GetInt(last, key) != 0 ? 1 : 0;
}

// A value without a mark is the user's own where it lies above the tools' value by more than its
// printed rounding: a value that high was chosen. One at or below it (0 among them) follows the
// site inputs, so that a lowered value never stands for the standard's.
bool IsOwn(int nMark, double dStored, double dNorm)
{
  // With no mark and a computed value of 0.85, a stored 0.854 counts as rounding and follows the
  // site, while 0.86 is the user's own. If the computation failed, dNorm is 0 and an unmarked
  // value above 0.005 counts as own. A mark of 0 skips the comparison.
  return nMark == 1 || (nMark == -1 && dStored > dNorm + 0.005);
}

// Does not return. ReadSiteLoads relies on this, because it uses the checked codes as array
// indices right afterwards.
void RefuseCode(const char* pszWhat, int nCode, int nLast)
{
  CString text;
  text.Format("%s: Code %d ist keiner der Tabelle (0 bis %d)", pszWhat, nCode, nLast);
  throw C1Exception(text, "C1DachInput::ReadLast");
}
}  // namespace

// Fills m_Texte from the "last" element, corrects values by document version, then lets
// ReadSiteLoads settle snow load and wind pressure. It returns 1, or 0 with m_Texte untouched when
// the element is missing or a second "last" follows it. Refused codes and impossible loads leave
// it as a C1Exception.
int C1DachInput::ReadLast()
{
  const int last = Find("last");
  if (!last || TRELM_FindNextChild(last, "last") > 0)
    return 0;
  m_bLast = 1;
  InputTexteDef& t = m_Texte;
  auto d = [last](const char* n) { return TRELM_GetDouble(last, n); };
  auto i = [last](const char* n) { return TRELM_GetInt(last, n); };
  t.g_l = d("g_l");
  t.g_r = d("g_r");
  t.g_K1 = d("g_K1");
  t.g_K2 = d("g_K2");
  t.ga_krag_lu = d("ga_krag_lu");
  t.ga_krag_ru = d("ga_krag_ru");
  t.ga_krag_lo = d("ga_krag_lo");
  t.ga_krag_ro = d("ga_krag_ro");
  // The index is part of the attribute name, so k = 3 reads "ga_3_l" into ga_l[3]. Element 0 is
  // not filled here.
  for (int k = 1; k <= 9; ++k) {
    CString n;
    n.Format("ga_%d_l", k);
    t.ga_l[k] = d(n);
  }
  for (int k = 1; k <= 9; ++k) {
    CString n;
    n.Format("ga_%d_r", k);
    t.ga_r[k] = d(n);
  }
  t.q_K1 = d("q_K1");
  t.q_K2 = d("q_K2");
  t.NormEC = i("NormEC");
  t.NormNAD = i("NormNAD");
  t.schneeKlima = i("schneeKlima");
  t.schneeCest = d("schneeCest");
  t.schneeCe = d("schneeCe");
  t.schneeCt = d("schneeCt");
  t.windCo = d("windCo");
  t.schneeZone = i("schneeZone");
  t.schneeGelaendeH = d("schneeGelaendeH");
  t.schneeGitterL = d("schneeGitterL");
  t.schneeGitterR = d("schneeGitterR");
  t.sk = d("sk");
  t.schneeAnsammHL = d("schneeAnsammHL");
  t.schneeAnsammHR = d("schneeAnsammHR");
  t.schneeAnsammSL = i("schneeAnsammSL");
  t.schneeAnsammSR = i("schneeAnsammSR");
  t.schneeZoneDesc = Str(last, "schneeZoneDesc");
  t.schneeZusatzBetrachtung = Bool(last, "schneeZusatzBetrachtung");
  t.schneeAbminTraufe = d("schneeAbminTraufe");
  t.iWindZone = i("iWindZone");
  t.windGelKat = i("windGelKat");
  t.windBauH = d("windBauH");
  t.windHausL = d("windHausL");
  t.windHausB = d("windHausB");
  t.windxaSparren = d("windxaSparren");
  t.q = d("q");
  t.unterWindLU = d("unterWindLU");
  t.unterWindRU = d("unterWindRU");
  t.unterWindLO = d("unterWindLO");
  t.unterWindRO = d("unterWindRO");
  t.windZoneDesc = Str(last, "windZoneDesc");
  t.windGelKatDesc = Str(last, "windGelKatDesc");
  t.windLNicht = Bool(last, "windLNicht");
  t.windRNicht = Bool(last, "windRNicht");
  t.windGNicht = Bool(last, "windGNicht");
  t.windRandNicht = Bool(last, "windRandNicht");
  t.windMitteNicht = Bool(last, "windMitteNicht");

  t.schneeZoneDesc = Tr(t.schneeZoneDesc);
  t.windZoneDesc = Tr(t.windZoneDesc);
  t.windGelKatDesc = Tr(t.windGelKatDesc);

  // Older documents get a factor of 1.0 whatever the attribute held, so this has to follow the
  // reads above.
  if (m_dVersion < 13.389)
    t.schneeAbminTraufe = 1.0;
  // Documents before this version are put on NormEC 0 with fixed coefficients. In newer ones a
  // NormEC outside 0 to 100 falls back to 0, so -1 becomes 0, but a 5 passes here and is refused
  // by ReadSiteLoads.
  if (m_dVersion < 13.879) {
    t.schneeCest = 2.3;
    t.schneeCe = t.schneeCt = t.windCo = 1.0;
    t.NormEC = 0;
  } else if (t.NormEC < 0 || t.NormEC > 100) {
    t.NormEC = 0;
  }
  // A coefficient outside 0.01 to 100 becomes the neutral 1.0, so a stored 0 cannot cancel a load.
  // This must run before ReadSiteLoads, which passes windCo on to the wind computation.
  for (double* v : {&t.schneeCest, &t.schneeCt, &t.schneeCe, &t.windCo})
    if (*v < 0.01 || *v > 100.0)
      *v = 1.0;
  ReadSiteLoads(last);
  return m_bLast;
}

// Works in a fixed order: check the codes, name zone and terrain, compute skNorm and qNorm, reject
// impossible stored loads, then decide for sk and q whether the stored or the computed value
// holds. The later steps index tables and compare numbers without testing them again.
void C1DachInput::ReadSiteLoads(int last)
{
  InputTexteDef& t = m_Texte;
  // the codes of the snow and wind page's lists; a code outside them is no zone at all
  if (t.NormEC != 0 && t.NormEC != 1)
    RefuseCode("Lastnorm", t.NormEC, 1);
  // NormNAD counts only with NormEC 1. With NormEC 0 another value in it is ignored and does not
  // stop the read.
  if (t.NormEC == 1 && t.NormNAD != 0 && t.NormNAD != 1)
    RefuseCode("Nationales Dokument", t.NormNAD, 1);
  // Chooses between the two sets of lists: NormEC 0 takes the German one whatever NormNAD holds,
  // NormEC 1 only together with NormNAD 1.
  const bool bDeutsch = t.NormEC == 0 || t.NormNAD == 1;
  if (t.schneeZone < 0 || t.schneeZone > 4)
    RefuseCode("Schneelastzone", t.schneeZone, 4);
  if (t.iWindZone < 0 || t.iWindZone > 3)
    RefuseCode("Windzone", t.iWindZone, 3);
  // The German terrain list has six entries and the other five, so code 5 is valid with NormEC 0
  // but refused with NormEC 1 and NormNAD 0. The limits must change together with the lengths of
  // the name tables below.
  const int nKatLast = bDeutsch ? 5 : 4;
  if (t.windGelKat < 0 || t.windGelKat > nKatLast)
    RefuseCode("Geländekategorie", t.windGelKat, nKatLast);

  // the zone and terrain the loads belong to, named as the page's lists name them
  static const char* const kSchneeDE[5] = {"Zone 1", "Zone 1a", "Zone 2", "Zone 2a", "Zone 3"};
  static const char* const kSchneeEC[5] = {"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5"};
  static const char* const kWind[4] = {"Zone 1", "Zone 2", "Zone 3", "Zone 4"};
  static const char* const kKatDE[6] = {"Geländekategorie I",  "Mischprofil Küste",
                                        "Geländekategorie II", "Mischprofil Binnenland",
                                        "Geländekategorie III", "Geländekategorie IV"};
  static const char* const kKatEC[5] = {"Geländekategorie 0", "Geländekategorie I", "Geländekategorie II",
                                        "Geländekategorie III", "Geländekategorie IV"};
  // The texts are derived from the codes and replace those read from the document, so name and
  // code cannot disagree. Snow code 2 reads "Zone 2" in the German list but "Zone 3" in the other.
  t.schneeZoneDesc = Tr((bDeutsch ? kSchneeDE : kSchneeEC)[t.schneeZone]);
  t.windZoneDesc = Tr(kWind[t.iWindZone]);
  t.windGelKatDesc = Tr(bDeutsch ? kKatDE[t.windGelKat] : kKatEC[t.windGelKat]);

  // s_k and q from the site inputs, as the snow and wind page computes them
  try {
    // A failed computation is recorded as 0 and does not end the read, because the user's own
    // value may make the result unnecessary. The error is raised further down only where the value
    // is needed.
    t.skNorm = C1LastTool::CalcSchneelastSKOrt(t.schneeZone, t.schneeGelaendeH, t.NormEC, t.NormNAD,
                                               t.schneeKlima);
  } catch (const C1Exception&) {
    t.skNorm = 0.0;
  }
  try {
    t.qNorm = C1LastTool::CalcWindlastQGebaeude(t.iWindZone, t.windGelKat, t.windBauH, t.windCo, t.NormEC,
                                                t.NormNAD);
  } catch (const C1Exception&) {
    t.qNorm = 0.0;
  }
  // Not-a-number, infinite and negative results are folded into 0, so the later tests need only
  // ask whether the value is above 0.
  if (!std::isfinite(t.skNorm) || t.skNorm < 0.0)
    t.skNorm = 0.0;
  if (!std::isfinite(t.qNorm) || t.qNorm < 0.0)
    t.qNorm = 0.0;

  // a stored value that cannot be is refused as the roof's check names it, never replaced
  const auto impossible = [](double v, const char* pszName) {
    // A finite value that gets past this test is negative, which is why finiteness alone picks the
    // message: -1 gives "< 0", an infinite or undefined value gives "ist keine Zahl".
    if (std::isfinite(v) && v >= 0.0)
      return;
    CString text;
    text.Format(std::isfinite(v) ? "%s < 0" : "%s ist keine Zahl", pszName);
    throw C1Exception(text, "C1DachInput::ReadLast");
  };
  // Must come before IsOwn. An unmarked not-a-number would fail the comparison there, count as
  // computed and be silently replaced.
  impossible(t.sk, "Schneelast s_k");
  impossible(t.q, "Böengeschwindigkeitsdruck q");

  // the values calculated with: the tools' ones, or the user's own; a value the tools cannot give
  // must be the user's
  t.skEigen = IsOwn(OwnMark(last, "skEigen"), t.sk, t.skNorm);
  t.qEigen = IsOwn(OwnMark(last, "qEigen"), t.q, t.qNorm);
  // An unmarked 0.50 against a computed 0.85 is raised to 0.85, while the same 0.50 with mark 1
  // stays. Without a computed value there is nothing to put in its place, so the read ends with an
  // error.
  if (!t.skEigen) {
    if (t.skNorm <= 0.0) {
      CString text;
      text.Format("Schneelast: aus %s, Geländehöhe %.2f m nicht zu ermitteln", static_cast<LPCTSTR>(t.schneeZoneDesc),
                  t.schneeGelaendeH);
      throw C1Exception(text, "C1DachInput::ReadLast");
    }
    t.sk = t.skNorm;
  }
  // without any wind direction or zone (as the uplift run has it) q is not used
  const bool bWind = !(t.windLNicht && t.windRNicht && t.windGNicht) && !(t.windRandNicht && t.windMitteNicht);
  // A missing wind pressure is an error only if wind acts: at least one of the three directions
  // and at least one of the two zones must be switched on.
  if (!t.qEigen && bWind) {
    if (t.qNorm <= 0.0) {
      CString text;
      // The code counts from 0 and the zone names from 1, so code 0 is reported as Windzone 1.
      text.Format("Böengeschwindigkeitsdruck: aus Windzone %d, Gebäudehöhe %.2f m nicht zu ermitteln",
                  t.iWindZone + 1, t.windBauH);
      throw C1Exception(text, "C1DachInput::ReadLast");
    }
    t.q = t.qNorm;
  }
  // With wind switched off the computed pressure is still taken over where there is one. Otherwise
  // the stored q stays, without an error.
  if (!t.qEigen && !bWind && t.qNorm > 0.0)
    t.q = t.qNorm;
}

// Fills m_KombBeiwerte with the psi values per category and the partial factors. It returns 0 and
// changes nothing if "sicherheitsbeiwerte" is missing.
int C1DachInput::ReadLastUeberlagerung()
{
  const int lu = Find("lastUeberlagerung");
  const int sb = Child(lu, "sicherheitsbeiwerte");
  if (!sb)
    return 0;
  const int version = TRELM_GetInt(lu, "version");
  KombBeiwerteDef& k = m_KombBeiwerte;
  int n = 0;
  for (int e = Child(sb, "kombinationsbeiwerte"); e > 0;
       e = TRELM_FindNextChild(e, "kombinationsbeiwerte")) {
    ++n;
    // The category follows from the element's position. From version 1 on the first element is
    // category 1. Before that the first one gives 0 and is skipped, and the second becomes
    // category 1.
    const int cat = version >= 1 ? n : n - 1;
    // Positions outside 1 to 49 are passed over without an error, which keeps the index within the
    // range used here. The count n still advances, so later categories do not shift.
    if (cat < 1 || cat > 49)
      continue;
    k.Namen[cat] = Str(e, "name");
    // The second index is one higher than the number in the attribute name: psi0 is in column 1
    // and psi2 in column 3.
    k.Werte[cat][1] = TRELM_GetDouble(e, "psi0");
    k.Werte[cat][2] = TRELM_GetDouble(e, "psi1");
    k.Werte[cat][3] = TRELM_GetDouble(e, "psi2");
  }
  k.gamma_g_unguenstig = TRELM_GetDouble(sb, "gamma_g_unguenstig");
  k.gamma_g_guenstig = TRELM_GetDouble(sb, "gamma_g_guenstig");
  k.gamma_q_unguenstig = TRELM_GetDouble(sb, "gamma_q_unguenstig");
  k.gamma_q_guenstig = TRELM_GetDouble(sb, "gamma_q_guenstig");
  k.gamma_a = TRELM_GetDouble(sb, "gamma_a");
  return 1;
}

// Appends one entry per "lasteinzugsBreite" element. The list is not emptied first, and the count
// returned is its whole size, so a second call on the same object would add the entries again.
int C1DachInput::ReadLasteinzugsBreite()
{
  const int last = Find("last");
  if (!last)
    return 0;
  for (int e = Child(last, "lasteinzugsBreite"); e > 0;
       e = TRELM_FindNextChild(e, "lasteinzugsBreite")) {
    LastBreiteDef b;
    b.bauteil = TRELM_GetInt(e, "bauteil");
    b.xa = TRELM_GetDouble(e, "xa");
    b.xl = TRELM_GetDouble(e, "xl");
    // absent: the full rafter spacing, never a region without load
    b.iBreite = static_cast<double>(TRELM_GetIntWithDefault(e, "iBreite", 2, 0));
    b.iBreiteDesc = Tr(Str(e, "iBreiteDesc"));
    m_LastBreiten.Add(b);
  }
  m_nLastBreiten = static_cast<int>(m_LastBreiten.GetSize());
  return m_nLastBreiten;
}

// Appends the additional loads in document order and returns the size of the whole list, which is
// not emptied here.
int C1DachInput::ReadZusatzLast()
{
  const int last = Find("last");
  if (!last)
    return 0;
  for (int e = Child(last, "zusatzLast"); e > 0; e = TRELM_FindNextChild(e, "zusatzLast")) {
    ZusLastDef z;
    z.art = TRELM_GetInt(e, "art");
    z.richtg = TRELM_GetInt(e, "richtg");
    z.bauteil = TRELM_GetInt(e, "bauteil");
    z.lastbreite = TRELM_GetInt(e, "lastbreite");
    z.einwArt = TRELM_GetInt(e, "einwArt");
    z.xa = TRELM_GetDouble(e, "xa");
    z.xl = TRELM_GetDouble(e, "xl");
    z.qa = TRELM_GetDouble(e, "qa");
    z.qe = TRELM_GetDouble(e, "qe");
    z.artDesc = Tr(Str(e, "artDesc"));
    z.richtgDesc = Tr(Str(e, "richtgDesc"));
    z.lastbreiteDesc = Tr(Str(e, "lastbreiteDesc"));
    z.einwArtDesc = Tr(Str(e, "einwArtDesc"));
    // For roof types 6 and 7 the stored member number is overridden with 1. ReadQuerZus applies
    // the same rule to reinforcements, so loads and sections refer to the same member.
    if (m_iDachtyp == 6 || m_iDachtyp == 7)
      z.bauteil = 1;
    m_ZusLasten.Add(z);
  }
  m_nZusLasten = static_cast<int>(m_ZusLasten.GetSize());
  return m_nZusLasten;
}

// Reads the single-point settings into m_Eipu and the detail locations into m_Detail. Without an
// "eipu" element neither is touched. m_Bauteile must be filled beforehand, since the member
// numbers of the locations are adjusted by it at the end.
int C1DachInput::ReadEipu()
{
  const int eipu = Find("eipu");
  if (!eipu)
    return 0;
  EipuEingabeDef& p = m_Eipu;
  p.first_chk = Bool(eipu, "first_chk");
  p.k1_chk = Bool(eipu, "k1_chk");
  p.k2_chk = Bool(eipu, "k2_chk");
  p.fuss_chk = Bool(eipu, "fuss_chk");
  p.zwischen_chk = Bool(eipu, "zwischen_chk");
  struct Verbindung
  {
    const char* prefix;
    int iArt;  // position in the list of kinds
    int iBez;  // position in the lists of designations and counts
  };
  // The two target lists are ordered differently, hence two positions per connection: "k1_ak" has
  // its kind at 2 but its designation and count at 3, and "k2_as" has them at 3 and 2.
  const Verbindung verb[5] = {{"first", 0, 0}, {"k1_as", 1, 1}, {"k1_ak", 2, 3},
                              {"k2_as", 3, 2}, {"k2_ak", 4, 4}};
  for (const Verbindung& v : verb) {
    CString n2, n3, na;
    n2.Format("%s_geschenk2", v.prefix);
    n3.Format("%s_geschenk3", v.prefix);
    na.Format("%s_anz", v.prefix);
    const CString typ = Str(eipu, n2), size = Str(eipu, n3);
    int anz = TRELM_GetInt(eipu, na);
    // Nails keep their type code in the designation and get a written-out kind. For other types
    // the kind is the code with a trailing blank and the designation is the size with its unit, so
    // size 12 gives "12 mm".
    if (typ == "Ng") {
      p.VmArt[v.iArt] = "Nägel";
      p.VmBez[v.iBez] = typ + " " + size;
    } else {
      p.VmArt[v.iArt] = typ + " ";
      p.VmBez[v.iBez] = size + " mm";
    }
    // Zero and negative counts become 1, so a connection has at least one fastener.
    if (anz < 2)
      anz = 1;
    p.VmAnz[v.iBez] = anz;
  }
  p.FusspktTyp = TRELM_GetInt(eipu, "FusspktTyp");
  p.FusspktVerExist = TRELM_GetInt(eipu, "FusspktVerExist");
  p.FusspktVerHori = TRELM_GetInt(eipu, "FusspktVerHori");
  p.FusspktVerMitRandB = TRELM_GetInt(eipu, "FusspktVerMitRandB");
  p.FusspktVerArt = Str(eipu, "FusspktVerArt");
  p.FusspktVerReihe = Str(eipu, "FusspktVerReihe");
  p.ZwischenpktVerExist = TRELM_GetInt(eipu, "ZwischenpktVerExist");
  p.ZwischenpktVerHori = TRELM_GetInt(eipu, "ZwischenpktVerHori");
  p.ZwischenpktVerMitRandB = TRELM_GetInt(eipu, "ZwischenpktVerMitRandB");
  p.ZwischenpktVerArt = Str(eipu, "ZwischenpktVerArt");
  p.ZwischenpktVerReihe = Str(eipu, "ZwischenpktVerReihe");

  const int det = Find("Detailschnittgroessen");
  m_Detail.fuerAuflager = TRELM_GetInt(det, "fuerAuflager") != 0;
  for (int s = Child(det, "Stelle"); s > 0; s = TRELM_FindNextChild(s, "Stelle")) {
    m_Detail.Wert.Add(TRELM_GetDouble(s, "Wert"));
    // Member numbers are stored from 0 and used from 1, so a stored 2.0 becomes 3. Wert and
    // Bauteil grow together and share the same index.
    m_Detail.Bauteil.Add(static_cast<int>(std::trunc(TRELM_GetDouble(s, "Bauteil") + 1.0)));
  }
  // Number 3 is kept only if slot 3 holds a member of art 3. Otherwise locations given for 3 are
  // moved to 4. The size test guards the access to slot 3.
  const bool ersterKehlbalken = m_Bauteile.GetSize() > 3 && m_Bauteile[3].art == 3;
  for (INT_PTR k = 0; k < m_Detail.Bauteil.GetSize(); ++k)
    if (m_Detail.Bauteil[k] == 3 && !ersterKehlbalken)
      m_Detail.Bauteil[k] = 4;
  return 1;
}
