// Readers of C1DachInput: deflection limits and check switches, timber materials,
// cross-sections and reinforcements.
#include "C1DachInput.h"

#include "C1BemessungDIN1052.h"
#include "C1BemessungDIN1052_1.h"
#include "C1BemessungEC5.h"
#include "C1BemessungStahl.h"
#include "C1DachInput_reader.h"
#include "C1Exception.h"
#include "C1Ostrel.h"

#include <algorithm>
#include <cmath>

using namespace dach_reader;

// Reads the check switches and deflection limits from "steu"/"norm". The two k values come from
// "quer" and are set even if "norm" is missing, in which case the method returns 0 and leaves the
// other settings alone.
int C1DachInput::ReadQuerSteu()
{
  const int quer = Find("quer");
  k1skz = TRELM_GetDouble(quer, "k1skz");
  k2skz = TRELM_GetDouble(quer, "k2skz");
  const int norm = Child(Find("steu"), "norm");
  if (!norm)
    return 0;
  for (int i = 0; i < 3; ++i) {
    CString n;
    n.Format("berechneDubi%d", i);
    berechneDubi[i] = Bool(norm, n);
    n.Format("zulF_Feld%d", i);
    zulF_Feld[i] = TRELM_GetDouble(norm, n);
    n.Format("zulF_Kragarm%d", i);
    zulF_Kragarm[i] = TRELM_GetDouble(norm, n);
    n.Format("zulF_Kehlbalken1%d", i);
    zulF_Kehlbalken1[i] = TRELM_GetDouble(norm, n);
    n.Format("zulF_Kehlbalken2%d", i);
    zulF_Kehlbalken2[i] = TRELM_GetDouble(norm, n);
  }
  // Starting values for creep in the first three slots. They must be set before the version
  // branch, which overwrites the one slot an older document uses.
  kriechen[0] = kriechen[1] = true;
  kriechen[2] = false;
  // Older documents hold a single set of limits and name the slot it belongs to. With lastkombDubi
  // 1 the limits go to slot 1 and only that check is switched on. This follows the loop so that
  // its numbered reads do not overwrite the result.
  if (m_dVersion < 2015.01) {
    berechneDubi[0] = berechneDubi[1] = berechneDubi[2] = false;
    lastkombDubi = TRELM_GetInt(norm, "lastkombDubi");
    // Bemetyp 6 takes slot 0 whatever lastkombDubi says, so an out-of-range value is refused only
    // for the other types.
    const int slot = m_iBemetyp == 6 ? 0 : lastkombDubi;
    // the slot indexes the five deflection slots; another value is a damaged document
    if (slot < 0 || slot > 4) {
      CString msg;
      msg.Format("Unzulässiger Wert lastkombDubi=%d in Kapitel STEU", lastkombDubi);
      throw C1Exception(msg, "C1DachInput::ReadQuerSteu");
    }
    zulF_Feld[slot] = TRELM_GetDouble(norm, "zulF_Feld");
    zulF_Kragarm[slot] = TRELM_GetDouble(norm, "zulF_Kragarm");
    zulF_Kehlbalken1[slot] = TRELM_GetDouble(norm, "zulF_Kehlbalken1");
    zulF_Kehlbalken2[slot] = TRELM_GetDouble(norm, "zulF_Kehlbalken2");
    berechneDubi[slot] = true;
    kriechen[slot] = Bool(norm, "kriechen");
  }
  negativF_relevant = TRELM_GetInt(norm, "negativF_relevant");
  // The document counts the class from 0 and the calculation from 1, so a stored 0 becomes class
  // 1.
  nutzKlasse = TRELM_GetInt(norm, "nutzKlasse") + 1;
  sogMitcp1 = Bool(norm, "sogMitcp1");
  WindEinzelWieSatteldach = Bool(norm, "WindEinzelWieSatteldach");
  FaktorEGSog = TRELM_GetDoubleWithDefault(norm, "FaktorEGSog", 1.0, 1);
  kcrIrrevant = Bool(norm, "kcrIrrevant");
  // These switches are set to fixed values and not read from the document.
  iSchalter[0] = iSchalter[1] = iSchalter[2] = 1;
  iSchalter[3] = 0;
  bSchalter = true;
  MannlastKragarm = Bool(norm, "MannlastKragarm");
  MannlastFeld = Bool(norm, "MannlastFeld");
  MannlastKehlbalken = Bool(norm, "MannlastKehlbalken");

  // Without a "brand" element m_Brand[0] keeps what it held before.
  const int brand = Child(norm, "brand");
  if (brand) {
    QuerBrandDef& f = m_Brand[0];
    const int klasse = TRELM_GetInt(brand, "brandKlasse");
    f.modus = static_cast<int>(std::trunc(TRELM_GetDouble(brand, "modus")));
    f.beta = TRELM_GetDouble(brand, "beta");
    f.brandSeiten = TRELM_GetInt(brand, "brandSeiten");
    f.brandseitenDesc = C1Ostrel::TranslateCtx("common", Str(brand, "brandseitenDesc"), false);
    // The stored class is an index: 1 gives 60.0 and 4 gives 180.0. A class outside 0 to 4 leaves
    // f.t unchanged.
    static const double dauer[5] = {30.0, 60.0, 90.0, 120.0, 180.0};
    if (klasse >= 0 && klasse <= 4)
      f.t = dauer[klasse];
    f.geschuetzt = Bool(brand, "geschuetzt");
    f.tch = TRELM_GetDouble(brand, "tch");
    f.tf = TRELM_GetDouble(brand, "tf");
    f.k2 = TRELM_GetDouble(brand, "k2");
    f.k3 = TRELM_GetDouble(brand, "k3");
  }
  return 1;
}

// Only the material belonging to m_iBemetyp is filled. It has to run before ReadQuerMasse, which
// takes the modulus of elasticity from it for the tie, and before ReadQuerZus, which starts from
// m_Mate1988 for Bemetyp 6. Another type returns 0.
int C1DachInput::ReadMaterial()
{
  const int quer = Find("quer");
  switch (m_iBemetyp) {
    case 3:
      return ReadMateHolzEC5(quer, m_MateEC5);
    case 9:
      return ReadMateHolz(quer, m_Mate2004);
    case 6:
      return ReadMateHolz1052(quer, m_Mate1988);
    default:
      return 0;
  }
}

namespace
{
// "material"/"objekt" below the element, 0 when either is missing
int Objekt(int h)
{
  return Child(Child(h, "material"), "objekt");
}

// walks the "Eigenschaft" children: key (any case) and the element holding its "Wert01"
template <class F>
void ForEachEigenschaft(int objekt, F f)
{
  for (int e = Child(objekt, "Eigenschaft"); e > 0; e = TRELM_FindNextChild(e, "Eigenschaft"))
    f(Str(e, "Kurzname"), e);
}

// Pairs a property name with the variable that receives it. The pointer is not owned and must stay
// valid during ReadKeys.
struct Key
{
  const char* key;
  double* ziel;
};

// A target whose key does not occur keeps its value, so callers must set defaults before or
// correct them afterwards. If a key occurs twice, the last one wins. art may be null when the kind
// of timber is not wanted.
void ReadKeys(int objekt, const Key* keys, int n, CString* art)
{
  ForEachEigenschaft(objekt, [&](const CString& k, int e) {
    for (int i = 0; i < n; ++i)
      if (k.CompareNoCase(keys[i].key) == 0)
        *keys[i].ziel = TRELM_GetDouble(e, "Wert01");
    if (art && k.CompareNoCase("Art") == 0)
      *art = Str(e, "Wert01");
  });
}

void ReadHolzKeys(int objekt, MateHolz& m)
{
  const Key keys[] = {{"E0", &m.E0},        {"G", &m.G},         {"gamma", &m.gamma},
                      {"fmk", &m.fmk},      {"ft0k", &m.ft0k},   {"ft90k", &m.ft90k},
                      {"fc0k", &m.fc0k},    {"fc90k", &m.fc90k}, {"fvk", &m.fvk},
                      {"gamma_mg", &m.gamma_mg}, {"gamma_ma", &m.gamma_ma}};
  m.Name = Str(objekt, "Name");
  ReadKeys(objekt, keys, static_cast<int>(std::size(keys)), &m.Art);
}

// The 5 % values of the stiffness: the material's own where it has them (EN 338, EN 14080),
// else the share f of the mean value.
void FuenfProzentWerte(int objekt, MateHolz& m, double f)
{
  // Starting at 0 marks a key that was not found. With E0 = 11000 and f = 2/3 the fallback is
  // about 7333. ReadHolzKeys must have run before, because the fallback uses m.E0 and m.G.
  double e05 = 0.0, g05 = 0.0;
  const Key keys[] = {{"E005", &e05}, {"G005", &g05}};
  ReadKeys(objekt, keys, static_cast<int>(std::size(keys)), nullptr);
  m.E0_05 = e05 > 0.0 ? e05 : m.E0 * f;
  m.G_05 = g05 > 0.0 ? g05 : m.G * f;
}

// Replaces missing or zero values with usable ones: gamma 5.0, gamma_mg 1.3 and gamma_ma 1.0.
// Larger values stay as read. It runs after the keys, which would otherwise overwrite the
// defaults.
void HolzMinima(MateHolz& m)
{
  if (m.gamma <= 1e-4)
    m.gamma = 5.0;
  if (m.gamma_mg <= 1e-4)
    m.gamma_mg = 1.3;
  if (m.gamma_ma <= 1e-4)
    m.gamma_ma = 1.0;
}
}  // namespace

// Keys absent from the element leave m as it was. ReadQuerZus depends on this when it passes in a
// copy of the main material. Without a material object the method returns 0 and changes nothing.
int C1DachInput::ReadMateHolz1052(int h, MateHolz1052& m)
{
  const int objekt = Objekt(h);
  if (!objekt)
    return 0;
  m.Name = Str(objekt, "Name");
  const Key keys[] = {{"Ep", &m.Ep},           {"Es", &m.Es},             {"G", &m.G},
                      {"gamma", &m.gamma},     {"sigma_b", &m.sigma_b},   {"sigma_zp", &m.sigma_zp},
                      {"sigma_zs", &m.sigma_zs}, {"sigma_dp", &m.sigma_dp}, {"sigma_ds", &m.sigma_ds},
                      {"tau_q", &m.tau_q}};
  ReadKeys(objekt, keys, static_cast<int>(std::size(keys)), nullptr);
  if (m.gamma <= 0.001)
    m.gamma = 5.0;
  // The HZ stresses are derived as 1.25 times the basic ones, so a sigma_b of 10 gives 12.5. They
  // are not read, and must be formed after ReadKeys to match the stresses just read.
  m.sigma_bHZ = 1.25 * m.sigma_b;
  m.sigma_zpHZ = 1.25 * m.sigma_zp;
  m.sigma_zsHZ = 1.25 * m.sigma_zs;
  m.sigma_dpHZ = 1.25 * m.sigma_dp;
  m.sigma_dsHZ = 1.25 * m.sigma_ds;
  m.tau_qHZ = 1.25 * m.tau_q;
  return 1;
}

int C1DachInput::ReadMateHolz(int h, MateHolz& m)
{
  const int objekt = Objekt(h);
  if (!objekt)
    return 0;
  ReadHolzKeys(objekt, m);
  // The first letter of Art picks the share for missing 5 % values: "N" takes 2/3, anything else,
  // an empty text included, 5/6.
  FuenfProzentWerte(objekt, m, m.Art.Left(1) == "N" ? 2.0 / 3.0 : 5.0 / 6.0);
  HolzMinima(m);
  return 1;
}

// Laendercode 1 uses the shares of ReadMateHolz. For other codes "B" takes 0.8 and the rest 2/3,
// so a mean value of 11000 gives 8800 or about 7333.
int C1DachInput::ReadMateHolzEC5(int h, MateHolz& m)
{
  if (m_iLaendercode == 1)
    return ReadMateHolz(h, m);
  const int objekt = Objekt(h);
  if (!objekt)
    return 0;
  ReadHolzKeys(objekt, m);
  FuenfProzentWerte(objekt, m, m.Art.Left(1) == "B" ? 0.8 : 2.0 / 3.0);
  HolzMinima(m);
  return 1;
}

// The document has one gamma_m for steel, which is also copied to gamma_m2 and gamma_m3. Values
// not found keep what m brought along.
int C1DachInput::ReadMateStahl(int h, MateStahl& m)
{
  const int objekt = Objekt(h);
  if (!objekt)
    return 0;
  m.Name = Str(objekt, "Name");
  const Key keys[] = {{"E", &m.E},       {"G", &m.G},         {"fyk", &m.fyk},
                      {"gamma_m", &m.gamma_m}, {"gamma", &m.gamma}, {"alpha_t", &m.alpha_t}};
  ReadKeys(objekt, keys, static_cast<int>(std::size(keys)), nullptr);
  m.gamma_m2 = m.gamma_m3 = m.gamma_m;
  return 1;
}

// Builds the sections m_Quer[1] to m_Quer[m_nQuer] from the stored dimensions and returns their
// number. Members, roof type and material must be read before, since they decide how many sections
// there are and how stiff the tie is.
int C1DachInput::ReadQuerMasse()
{
  const int quer = Find("quer");
  if (!quer)
    return 0;
  // sections 9 and 10 belong to the hangers of the collar beams in slots 3 and 4, the same
  // slots that create the hangers
  if (m_nBauteile <= 2) {
    m_nQuer = 6;
  } else {
    // Up to two members need sections 1 to 6, a third adds 7 and a fourth adds 8. The number is
    // also the upper end of the loop below, so raising it to 10 for a hanger in slot 4 fills
    // section 9 as well.
    m_nQuer = m_nBauteile >= 4 ? 8 : 7;
    if (m_Bauteile.GetSize() > 4 && m_Bauteile[3].aufhaengung)
      m_nQuer = 9;
    if (m_nBauteile >= 4 && m_Bauteile.GetSize() > 4 && m_Bauteile[4].aufhaengung)
      m_nQuer = 10;
  }
  // A member in slot 7 sets the count to 11 even on a roof with two members. Sections 7 to 10 are
  // then filled too, though nothing else asks for them.
  if (m_Bauteile.GetSize() > 7 && m_Bauteile[7].art > 0)
    m_nQuer = 11;

  auto d = [quer](const char* n) { return TRELM_GetDouble(quer, n); };
  const double lb = d("lb"), ld = d("ld"), rb = d("rb"), rd = d("rd");
  const double k1b = d("k1b"), k1d = d("k1d"), k2b = d("k2b"), k2d = d("k2d");
  m_dT = d("t");
  m_dE = d("e");
  const double k1nt = d("k1nt"), k2nt = d("k2nt");
  double min_ld = d("min_ld"), min_rd = d("min_rd"), min_k1d = d("min_k1d"), min_k2d = d("min_k2d");
  double lbK = d("lbK"), ldK = d("ldK"), rbK = d("rbK"), rdK = d("rdK");
  // Cantilever dimensions below 0.01 count as not given and are taken from the rafter on the same
  // side, width and depth separately.
  if (lbK < 0.01)
    lbK = lb;
  if (ldK < 0.01)
    ldK = ld;
  if (rbK < 0.01)
    rbK = rb;
  if (rdK < 0.01)
    rdK = rd;
  const double t = m_dT;
  // Lower bound for the minimum depths: 8 without a notch, otherwise four times the notch but at
  // least 10. A notch of 2 gives 10, one of 3 gives 12. The stored minima are only raised, never
  // lowered.
  const double M = t > 0.1 ? std::max(4.0 * t, 10.0) : 8.0;
  min_ld = std::max(min_ld, M);
  min_rd = std::max(min_rd, M);
  min_k1d = std::max(min_k1d, M);
  min_k2d = std::max(min_k2d, M);
  if (m_iDachtyp == 6 || m_iDachtyp == 7)
    m_dE = 1.0;

  // In mode 2 the depth is not taken from the input, so the notch has a fixed limit. In mode 1 it
  // may reach 0.9 of the depth: 18 for a depth of 20. The right side counts only from two members
  // on.
  const bool zuGross = m_iBerArt == 2 ? t > 5.01
                                      : (m_iBerArt == 1 && (t > 0.9 * ld || (m_nBauteile >= 2 && t > 0.9 * rd)));
  if (zuGross)
    throw C1Exception("Die vorgegebene Aufklauung ist zu groß", "C1DachInput::ReadQuerMasse");

  double aZug = 0.0;
  if (m_nQuer >= 11) {
    double E = 0.0;
    if (m_iBemetyp == 6)
      E = m_Mate1988.Ep;
    else if (m_iBemetyp == 9)
      E = m_Mate2004.E0;
    else if (m_iBemetyp == 3)
      E = m_MateEC5.E0;
    if (E <= 0.0)
      throw C1Exception("Elastizitätsmodul des Holzes fehlt für das Zugband",
                        "C1DachInput::ReadQuerMasse");
    // The tie is turned into a square timber section of equal axial stiffness: side² · E = area ·
    // modulus of the tie. With area 2, modulus 21000 and E = 1000 the side is √42, about 6.48. A
    // zero E would divide by zero, hence the check before.
    aZug = std::sqrt(zugBand_Flaeche * zugBand_EModul / E);
  }
  struct Zeile
  {
    double b, d, min;
    bool kerbe;
  };
  // The row number is the section number, and row 0 only fills the place. Rows 2 and 4 repeat the
  // rafters with the notch. Rows 9 and 10 have fixed dimensions because none are read for them.
  const Zeile zeilen[12] = {{0, 0, 0, false},
                            {lb, ld, min_ld, false},
                            {lb, ld, min_ld, true},
                            {rb, rd, min_rd, false},
                            {rb, rd, min_rd, true},
                            {lbK, ldK, min_ld, false},
                            {rbK, rdK, min_rd, false},
                            {k1b, k1d, min_k1d, false},
                            {k2b, k2d, min_k2d, false},
                            {10.0, 10.0, 0.0, false},
                            {10.0, 10.0, 0.0, false},
                            {aZug, aZug, 0.0, false}};
  for (int n = 1; n <= m_nQuer; ++n) {
    Zeile z = zeilen[n];
    // A depth that is not given is assumed as 1.5 times the width, so a width of 8 gives 12.
    if (z.d <= 0.01)
      z.d = 1.5 * z.b;
    const double kerbe = z.kerbe ? t : 0.0;
    // Mode 2 sets the depth of sections 1 to 8 to 0 to leave it open. The next step gives the
    // cantilevers 5 and 6 their row back, so they keep the given depth without the 1.5 fallback.
    // The order of the two steps matters.
    if (m_iBerArt == 2 && n <= 8)
      z.d = 0.0;
    if (m_iBerArt == 2 && (n == 5 || n == 6))
      z = zeilen[n];
    C1Quer& q = m_Quer[n];
    q.xa = q.xe = 0.0;
    q.iQuer = 1;
    q.iProf = 0;
    q.Name.Empty();
    q.ProfAchse = 0;
    q.Bemetyp = m_iBemetyp;
    q.e = m_dE;
    q.al = 0.0;
    q.tKerbe = kerbe;
    q.Nachweis = m_iBerArt;
    q.SetW(1, z.b);
    q.SetW(2, z.d);
    q.hMin = z.min;
    // The number of parts is cut to a whole number, 2.9 to 2. A value of 1 or less leaves nTeile
    // as it is.
    if (n == 7 && static_cast<int>(k1nt) > 1)
      q.nTeile = static_cast<int>(k1nt);
    if (n == 8 && static_cast<int>(k2nt) > 1)
      q.nTeile = static_cast<int>(k2nt);
  }
  return m_nQuer;
}

// Reads the reinforcements into consecutive slots of m_QuerZus, each with its own section, and
// links them to the design object for the current Bemetyp. In mode 2 and without "quer" it returns
// 0 and leaves the slots unchanged.
int C1DachInput::ReadQuerZus()
{
  if (m_iBerArt == 2)
    return 0;
  const int quer = Find("quer");
  if (!quer)
    return 0;
  int slot = 0;
  for (int e = Child(quer, "querZus"); e > 0; e = TRELM_FindNextChild(e, "querZus")) {
    const int art = TRELM_GetInt(e, "art");
    // An element without a positive art takes no slot, so the used slots have no gaps and slot
    // stays equal to the number of entries.
    if (art <= 0)
      continue;
    // Checked before the slot is touched: ten entries are accepted and an eleventh usable one ends
    // the read with an error.
    ThrowIf(slot >= 10, "Es sind zuviele Zusatzquerschnitte definert worden",
            "C1DachInput::ReadQuerZus");
    QuerZusDef& z = m_QuerZus[slot];
    // The slot owns its section. The one from an earlier read must be deleted before the
    // assignment overwrites the pointer, or it would leak.
    delete z.pQuer;
    z = QuerZusDef();
    z.art = art;
    z.bauteil = (m_iDachtyp == 6 || m_iDachtyp == 7) ? 1 : TRELM_GetInt(e, "bauteil");
    z.text = Str(e, "text");
    z.pQuer = new C1Quer();
    C1Quer& q = *z.pQuer;
    q.xa = TRELM_GetDouble(e, "xa");
    // The document gives start and length, the section holds start and end: xa 1.0 and xl 2.5 give
    // xe 3.5.
    q.xe = q.xa + TRELM_GetDouble(e, "xl");
    q.hz = TRELM_GetDouble(e, "z");
    z.artDesc = Tr(Str(e, "artDesc"));
    z.fazit = Str(e, "fazit");
    const int vm = Child(e, "verbMittel");
    z.R = TRELM_GetDouble(vm, "R");
    z.gamma_m = TRELM_GetDouble(vm, "gamma_m");
    z.verbMittel = Str(vm, "typ") + " " + Str(vm, "name");
    // The side alternates with the slot: 2 for the first entry, 1 for the second, then 2 again.
    // Skipped elements do not disturb the alternation.
    q.iSeite = slot % 2 == 0 ? 2 : 1;

    if (art == 1) {
      // Points to one of the class's own steel design objects, chosen by Bemetyp. Unlike pQuer it
      // is not created for the slot, and it stays null for another type.
      C1BemessungStahl* pStahl = nullptr;
      if (m_iBemetyp == 3) {
        pStahl = m_pBemEC3;
        q.Bemetyp = 2;
      } else if (m_iBemetyp == 9) {
        pStahl = m_pBemDIN18800;
        q.Bemetyp = 8;
      } else if (m_iBemetyp == 6) {
        pStahl = m_pBemDIN4114;
        q.Bemetyp = 5;
      }
      MateStahl ms;
      ReadMateStahl(e, ms);
      if (m_iBemetyp == 6)
        ms.gamma_m = 1.5;
      if (pStahl)
        pStahl->SetMate(ms);
      z.pBem = pStahl;
      const int profil = Child(e, "profil");
      const int blech = Child(profil, "blech");
      // Chosen attribute by attribute: a value present on "blech" takes precedence, and one
      // missing there comes from "profil". The two may therefore complement each other.
      auto src = [&](const char* n) { return TRELM_DoesAttributeExist(blech, n) ? blech : profil; };
      auto pd = [&](const char* n) { return TRELM_GetDouble(src(n), n); };
      const int ptyp = TRELM_GetInt(src("Ptyp"), "Ptyp");
      q.Name = Str(src("profName"), "profName");
      q.SetW(10, pd("bo"));
      q.SetW(11, pd("bu"));
      q.SetW(13, pd("to"));
      q.SetW(14, pd("tu"));
      // Total height from the clear web height and both flanges, for example 18 + 1 + 1 = 20.
      // W(13) and W(14) must already be set.
      q.SetW(12, pd("hs") + q.W(13) + q.W(14));
      q.SetW(15, pd("ts"));
      q.SetW(27, pd("r0"));
      q.A = pd("A");
      // Azz belongs to Iy and Ayy to Iz. The letters do not match, so the pairing must not be
      // changed to fit the names.
      q.Iy = pd("Azz");
      q.Iz = pd("Ayy");
      q.ProfAchse = 1;
      q.Nachweis = 1;
      q.iQuer = 3;
      // Translates the document's profile type into the section's own code. A type without a case
      // leaves iProf as the constructor set it.
      switch (ptyp) {
        case 0: q.iProf = 1; break;
        case 2: q.iProf = 11; break;
        case 3: q.iProf = 8; break;
        case 4: q.iProf = 31; break;
        case 5: q.iProf = 21; break;
        case 6: q.iProf = 41; break;
        case 8: q.iProf = 51; break;
        default: break;
      }
      q.Gruppe = Str(src("folder"), "folder");
      q.DBPath = Str(src("DBPath"), "DBPath");
      // Profile data directly below the reinforcement comes first, and the data below "profil" is
      // the substitute. Only the element handle is kept, so the data is not read here.
      int first = Child(e, "profData");
      if (!first)
        first = Child(profil, "profData");
      q.hProfData = first;
    } else if (art == 2) {
      if (m_iBemetyp == 3) {
        MateHolz mh;
        ReadMateHolzEC5(e, mh);
        m_pBemEC5->SetMate(mh);
        z.pBem = m_pBemEC5;
        q.Bemetyp = 3;
      } else if (m_iBemetyp == 9) {
        MateHolz mh;
        ReadMateHolz(e, mh);
        m_pBemDIN1052_1->SetMate(mh);
        z.pBem = m_pBemDIN1052_1;
        q.Bemetyp = 9;
      } else if (m_iBemetyp == 6) {
        // Starts from the main material, so properties missing from the reinforcement, or its
        // whole material, are taken from there. The other two timber types start from a new
        // MateHolz.
        MateHolz1052 mh = m_Mate1988;
        ReadMateHolz1052(e, mh);
        m_pBemDIN1052->SetMate(mh);
        z.pBem = m_pBemDIN1052;
        q.Bemetyp = 6;
      }
      q.SetW(1, TRELM_GetDouble(e, "b"));
      q.SetW(2, TRELM_GetDouble(e, "d"));
      q.ProfAchse = 1;
      q.Nachweis = 1;
      q.iQuer = 1;
    }
    // Reached by each entry with a positive art, including one that is neither steel (1) nor
    // timber (2). Such an entry keeps its place and position but gets no design object here.
    ++slot;
  }
  m_nQuerZus = slot;
  return m_nQuerZus;
}
