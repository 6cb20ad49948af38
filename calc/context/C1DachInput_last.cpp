// Readers of C1DachInput: load values, combination factors, load widths, additional loads,
// single-point settings and detail locations.
#include "C1DachInput.h"

#include "C1DachInput_reader.h"

#include <cmath>

using namespace dach_reader;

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

  if (m_dVersion < 13.389)
    t.schneeAbminTraufe = 1.0;
  if (m_dVersion < 13.879) {
    t.schneeCest = 2.3;
    t.schneeCe = t.schneeCt = t.windCo = 1.0;
    t.NormEC = 0;
  } else if (t.NormEC < 0 || t.NormEC > 100) {
    t.NormEC = 0;
  }
  for (double* v : {&t.schneeCest, &t.schneeCt, &t.schneeCe, &t.windCo})
    if (*v < 0.01 || *v > 100.0)
      *v = 1.0;
  return m_bLast;
}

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
    const int cat = version >= 1 ? n : n - 1;
    if (cat < 1 || cat > 49)
      continue;
    k.Namen[cat] = Str(e, "name");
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
    if (m_iDachtyp == 6 || m_iDachtyp == 7)
      z.bauteil = 1;
    m_ZusLasten.Add(z);
  }
  m_nZusLasten = static_cast<int>(m_ZusLasten.GetSize());
  return m_nZusLasten;
}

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
  const Verbindung verb[5] = {{"first", 0, 0}, {"k1_as", 1, 1}, {"k1_ak", 2, 3},
                              {"k2_as", 3, 2}, {"k2_ak", 4, 4}};
  for (const Verbindung& v : verb) {
    CString n2, n3, na;
    n2.Format("%s_geschenk2", v.prefix);
    n3.Format("%s_geschenk3", v.prefix);
    na.Format("%s_anz", v.prefix);
    const CString typ = Str(eipu, n2), size = Str(eipu, n3);
    int anz = TRELM_GetInt(eipu, na);
    if (typ == "Ng") {
      p.VmArt[v.iArt] = "Nägel";
      p.VmBez[v.iBez] = typ + " " + size;
    } else {
      p.VmArt[v.iArt] = typ + " ";
      p.VmBez[v.iBez] = size + " mm";
    }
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
    m_Detail.Bauteil.Add(static_cast<int>(std::trunc(TRELM_GetDouble(s, "Bauteil") + 1.0)));
  }
  const bool ersterKehlbalken = m_Bauteile.GetSize() > 3 && m_Bauteile[3].art == 3;
  for (INT_PTR k = 0; k < m_Detail.Bauteil.GetSize(); ++k)
    if (m_Detail.Bauteil[k] == 3 && !ersterKehlbalken)
      m_Detail.Bauteil[k] = 4;
  return 1;
}
