/*
 * Reads, converts, edits and writes the load-combination data of a position, and asks one Dorsel
 * session per object for group and category names. Read fills the load cases, actions, results and
 * factors from the element "lastUeberlagerung"; Write deletes that element and builds it anew from
 * the members. An action carries both a position in the shown group list and the generator's group
 * index, and GetLoadGroupNames rebuilds the map between the two on each call. Changing the
 * standard renumbers categories and tells the session. RebuildActionsFromLoadCases brings the
 * actions into line with the load cases, so the load cases must be in place before it runs.
 */
#include "CLKData.h"

#include <dorsel.h>
#include <sarnik.h>
#include <trelm.h>
#include <windows.h>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "LKDlg", pszText); }

// No owner window and no caption, so Windows shows its default title. MessageBoxA takes the
// LPCTSTR only in a multibyte build.
void Show(LPCTSTR pszText) { MessageBoxA(0, pszText, nullptr, MB_OK); }

// Category renumbering between the German list (DIN 1055-100 and the Eurocode with annex) and
// the Eurocode's own list.
constexpr int kToEC[12] = {1, 3, 4, 5, 6, 7, 8, 11, 10, 12, 15, 16};
// Several Eurocode categories fall together here, so only the way German list to Eurocode and back
// is lossless: 7 becomes 11 and returns as 7, but Eurocode 2 becomes 1 and returns as 3.
constexpr int kFromEC[17] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 8, 8, 7, 9, 11, 11, 10, 11};

// Codes 0, 4 and 5 share one category numbering, so a change among them needs no renumbering.
bool IsGermanList(int code) { return code == 0 || code == 4 || code == 5; }

// Names in the stored form, paired by index with the members in GammaMembers. Both lists must keep
// the same order and length, or a factor is stored under another one's name.
const char* const kGammaNames[25] = {
    "gamma_g_guenstig", "gamma_g_unguenstig", "gamma_q_guenstig", "gamma_q_unguenstig", "gamma_g_sup",
    "gamma_g_inf",      "gamma_a",            "gamma_g_stb1",     "gamma_g_stb2",       "gamma_g_stb3",
    "gamma_g_dst1",     "gamma_g_dst2",       "gamma_g_dst3",     "gamma_q_dst1",       "gamma_q_dst2",
    "gamma_q_dst3",     "gamma_g_1",          "gamma_g_2",        "gamma_g_3",          "gamma_q_1",
    "gamma_q_2",        "gamma_q_3",          "gamma_e0g_1",      "gamma_e0g_2",        "gamma_e0g_3"};

// Gives a pointer into f, so that one loop can read the factors and another can write them. The
// index is not checked and must lie in 0 to 24.
double* GammaMembers(CLKData::LK_SicherheitsbeiwerteType& f, int i)
{
  double* members[25] = {&f.gamma_g_guenstig, &f.gamma_g_unguenstig, &f.gamma_q_guenstig, &f.gamma_q_unguenstig,
                         &f.gamma_g_sup,      &f.gamma_g_inf,        &f.gamma_a,          &f.gamma_g_stb1,
                         &f.gamma_g_stb2,     &f.gamma_g_stb3,       &f.gamma_g_dst1,     &f.gamma_g_dst2,
                         &f.gamma_g_dst3,     &f.gamma_q_dst1,       &f.gamma_q_dst2,     &f.gamma_q_dst3,
                         &f.gamma_g_1,        &f.gamma_g_2,          &f.gamma_g_3,        &f.gamma_q_1,
                         &f.gamma_q_2,        &f.gamma_q_3,          &f.gamma_e0g_1,      &f.gamma_e0g_2,
                         &f.gamma_e0g_3};
  return members[i];
}

CString Str(int element, const char* name) { return CString(TRELM_GetString(element, name)); }

CLKData::LK_EinwType ReadActionElement(int e)
{
  CLKData::LK_EinwType a;
  a.einw = TRELM_GetInt(e, "einw");
  a.title = Str(e, "title");
  a.lastfaelle = Str(e, "lastfaelle");
  a.indexGruppe = TRELM_GetInt(e, "indexGruppe");
  a.indexGruppeHHHH = TRELM_GetInt(e, "indexGruppeHHHH");
  a.indexKategorie = TRELM_GetInt(e, "indexKategorie");
  a.indexKLED = TRELM_GetInt(e, "indexKLED");
  a.einwNichtAufteilen = TRELM_GetInt(e, "einwNichtAufteilen") != 0;
  a.lastfallMax = TRELM_GetInt(e, "lastfallMax");
  a.lastfallMin = TRELM_GetInt(e, "lastfallMin");
  a.alternativgruppe = TRELM_GetInt(e, "alternativgruppe");
  a.desc = Str(e, "desc");
  a.readonly = TRELM_GetInt(e, "readonly") != 0;
  a.maxmin = TRELM_GetInt(e, "maxmin");
  a.indexLuda = TRELM_GetInt(e, "indexLuda");
  // An action that has a list position but no group index takes the position as its group:
  // indexGruppe 3 with indexGruppeHHHH 0 gives 3 for both. In Read this comes before the
  // conversion of old numbers, which starts from indexGruppeHHHH.
  if (a.indexGruppeHHHH == 0 && a.indexGruppe > 0)
    a.indexGruppeHHHH = a.indexGruppe;
  return a;
}

// Group 0 holds permanent actions, for which alternative group, splitting, duration class and
// category carry no choice. The group index must be final before the call.
void ClearPermanentFields(CLKData::LK_EinwType& a)
{
  if (a.indexGruppeHHHH == 0) {
    a.alternativgruppe = 0;
    a.einwNichtAufteilen = false;
    a.indexKLED = 0;
    a.indexKategorie = 0;
  }
}

}  // namespace

// The copy constructor runs through this operator too, so a field added to the struct must be
// added here or it is lost in both.
CLKData::LK_ResultType& CLKData::LK_ResultType::operator=(const LK_ResultType& o)
{
  if (this != &o) {
    art = o.art;
    regel = o.regel;
    regelUser = o.regelUser;
    desc = o.desc;
    factors.Copy(o.factors);
  }
  return *this;
}

// Only groups 1 and 2 are renumbered; a category outside 0 to 11 stays as it is, which also keeps
// the table access in range.
void CLKData::LK_EinwType::RemapCategoryToEC()
{
  if ((indexGruppe == 1 || indexGruppe == 2) && indexKategorie >= 0 && indexKategorie <= 11)
    indexKategorie = kToEC[indexKategorie];
}

void CLKData::LK_EinwType::RemapCategoryFromEC()
{
  if ((indexGruppe == 1 || indexGruppe == 2) && indexKategorie >= 0 && indexKategorie <= 16)
    indexKategorie = kFromEC[indexKategorie];
}

// These strings go to DORSEL_SetNorm, and the position is the stored code, so neither spelling nor
// order can change freely. For a code without a name, such as 7, the callers leave the session's
// standard alone.
const char* CLKData::NormName(int nCode)
{
  static const char* const names[6] = {"DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF"};
  return (nCode >= 0 && nCode <= 5) ? names[nCode] : nullptr;
}

CLKData::CLKData()
{
  // The session lives exactly as long as the object. Copying is deleted in the class, so no two
  // objects close the same one.
  m_hSession = DORSEL_StartSession();
}

CLKData::~CLKData()
{
  DORSEL_CloseSession(m_hSession);
}

void CLKData::CopyFrom(const CLKData& other)
{
  if (this == &other)
    return;
  m_arrVarNames.Copy(other.m_arrVarNames);
  m_arrVarValues.Copy(other.m_arrVarValues);
  m_nLKNorm = other.m_nLKNorm;
  m_nModus = other.m_nModus;
  m_nVersion = other.m_nVersion;
  m_bModified = other.m_bModified;
  m_bDeleteActionsWithoutLoadCases = other.m_bDeleteActionsWithoutLoadCases;
  m_bSpare1 = other.m_bSpare1;
  m_bSpare2 = other.m_bSpare2;
  m_bSpare3 = other.m_bSpare3;
  m_bMitAlternativLasten = other.m_bMitAlternativLasten;
  m_bMitAlternativGruppen = other.m_bMitAlternativGruppen;
  m_nSpare = other.m_nSpare;
  m_bListGroupType5 = other.m_bListGroupType5;
  m_bListGroupType6 = other.m_bListGroupType6;
  m_bGenerationOff = other.m_bGenerationOff;
  m_bSpare4 = other.m_bSpare4;
  m_bResultsToProtocol = other.m_bResultsToProtocol;
  m_bFactorProtocol = other.m_bFactorProtocol;
  m_bRulesProtocol = other.m_bRulesProtocol;
  m_bSpare5 = other.m_bSpare5;
  m_bNachweisMitGammaInf = other.m_bNachweisMitGammaInf;
  for (int i = 0; i < 16; ++i)
    m_bNachweis[i] = other.m_bNachweis[i];
  m_bNoGammaPsi = other.m_bNoGammaPsi;
  m_bFactorsPerCombination = other.m_bFactorsPerCombination;
  m_strFactorProtocolFile = other.m_strFactorProtocolFile;
  m_strRulesProtocolFile = other.m_strRulesProtocolFile;
  m_dSchneeHoehe = other.m_dSchneeHoehe;
  m_dPsi2Kran = other.m_dPsi2Kran;
  m_dGInfFactor = other.m_dGInfFactor;
  m_arrLoadCaseTexts.Copy(other.m_arrLoadCaseTexts);
  m_arrGroupMap.Copy(other.m_arrGroupMap);
  // The load cases bring their hElement along, which still refers to the element the other object
  // read.
  m_arrLastfaelle.Copy(other.m_arrLastfaelle);
  m_arrEinw.Copy(other.m_arrEinw);
  m_arrResults.Copy(other.m_arrResults);
  m_Factors = other.m_Factors;
  // The session keeps its own standard, so copying the member alone would leave the generator on
  // the previous one.
  if (const char* name = NormName(m_nLKNorm))
    DORSEL_SetNorm(m_hSession, name);
}

// ---- Document form

void CLKData::Read(int hParent)
{
  if (!hParent)
    return;
  // Set before the lookup: a position without the element ends with standard 1 and keeps its other
  // members, while an element without "lknorm" gets 0.
  m_nLKNorm = 1;
  int e = TRELM_FindFirstChild(hParent, "lastUeberlagerung");
  if (!e)
    return;
  m_nModus = TRELM_GetInt(e, "modus");
  m_nLKNorm = TRELM_GetIntWithDefault(e, "lknorm", 0, 0);
  m_nVersion = TRELM_GetIntWithDefault(e, "version", 0, 0);
  m_bNachweisMitGammaInf = TRELM_GetIntWithDefault(e, "nachweisMitGammaInf", 1, 0) != 0;
  // The current member serves as the default, so a document without the entry leaves the setting
  // unchanged.
  m_bMitAlternativLasten = TRELM_GetIntWithDefault(e, "mitAlternativLasten", m_bMitAlternativLasten ? 1 : 0, 0) != 0;
  m_bMitAlternativGruppen =
      TRELM_GetIntWithDefault(e, "mitAlternativGruppen", m_bMitAlternativGruppen ? 1 : 0, 0) != 0;
  m_dSchneeHoehe = TRELM_GetDouble(e, "schneeHoehe");
  // The stored value is read back; documents written before it was stored get the default.
  m_dPsi2Kran = TRELM_GetDoubleWithDefault(e, "psi2_kran", 0.77, 0);
  m_dGInfFactor = TRELM_GetDoubleWithDefault(e, "GInfFactor", 1.0, 0);
  ReadFactors(hParent);

  m_arrLastfaelle.RemoveAll();
  int lfs = TRELM_FindFirstChild(e, "lastfaelle");
  for (int c = TRELM_FindFirstChild(lfs, "lastfall"); c; c = TRELM_FindNextChild(c, "lastfall")) {
    LK_LastfallType lf;
    lf.lf = TRELM_GetInt(c, "lf");
    lf.einw = TRELM_GetInt(c, "einw");
    // The handle belongs to the tree as read; Write deletes that tree and builds a new one without
    // renewing the handle.
    lf.hElement = c;
    m_arrLastfaelle.Add(lf);
  }

  m_arrEinw.RemoveAll();
  int ews = TRELM_FindFirstChild(e, "einwirkungen");
  for (int c = TRELM_FindFirstChild(ews, "einwirkung"); c; c = TRELM_FindNextChild(c, "einwirkung")) {
    LK_EinwType a = ReadActionElement(c);
    if (m_nVersion < 1) {
      // The older group numbering.
      int g = a.indexGruppeHHHH;
      // Old groups 1 to 5 become 1, 6 to 12 become 2, 13 becomes 3 and 14 becomes 4; higher ones
      // keep their number. So an old 7 is now an alternative action and an old 13 an accidental
      // one.
      int n = g < 1 ? 0 : g <= 5 ? 1 : g <= 12 ? 2 : g == 13 ? 3 : g == 14 ? 4 : g;
      a.indexGruppeHHHH = n;
      // With alternative loads shown, the list position equals the group index. Without them group
      // 2 is missing from the list and the later groups move up one place, so 3 is found at
      // position 2 and 4 at position 3.
      if (m_bMitAlternativLasten) {
        a.indexGruppe = n;
      } else {
        switch (n) {
        case 0: a.indexGruppe = 0; break;
        case 1: a.indexGruppe = 1; break;
        case 3: a.indexGruppe = 2; break;
        case 4: a.indexGruppe = 3; break;
        // A group 2 action has no place in a list without alternative loads, so the user is told
        // and indexGruppe keeps the value that was read.
        case 2:
          Show("Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen Einwirkung aufgetreten");
          break;
        default: break;
        }
      }
      if (m_nLKNorm == 1) {
        a.indexKategorie = 0;
      } else {
        // Old categories counted from 1, and the new list has three more entries in between: 1
        // becomes 0, 3 becomes 2, 4 becomes 6 and 9 becomes 11. Category 0 and anything above 9
        // stay.
        static const int renumber[10] = {0, 0, 1, 2, 6, 7, 8, 9, 10, 11};
        if (a.indexKategorie >= 1 && a.indexKategorie <= 9)
          a.indexKategorie = renumber[a.indexKategorie];
        if (a.indexGruppeHHHH == 4)
          a.indexKategorie = 0;
      }
    }
    // Runs after the conversion, because it decides by the new group index.
    ClearPermanentFields(a);
    m_arrEinw.Add(a);
  }
  // The standard actions are built from the load cases, so these have to be read first. The list
  // can still end up empty, for instance when a load case names an action above 3.
  if (m_arrEinw.IsEmpty())
    CreateSimplifiedActions();

  m_arrResults.RemoveAll();
  int rs = TRELM_FindFirstChild(e, "results");
  for (int c = TRELM_FindFirstChild(rs, "result"); c; c = TRELM_FindNextChild(c, "result")) {
    // Only the four texts are stored; the factors array of a result is empty after reading.
    LK_ResultType r;
    r.art = Str(c, "art");
    r.regel = Str(c, "regel");
    r.regelUser = Str(c, "regelUser");
    r.desc = Str(c, "desc");
    m_arrResults.Add(r);
  }
}

// Without a "sicherheitsbeiwerte" element the present factors stay untouched. The combination
// factors are repeated sibling elements directly below it, the gammas are single values on it.
void CLKData::ReadFactors(int hParent)
{
  int e = TRELM_FindFirstChild(hParent, "lastUeberlagerung");
  int f = TRELM_FindFirstChild(e, "sicherheitsbeiwerte");
  if (!f)
    return;
  m_Factors.kombinationsbeiwerte.RemoveAll();
  for (int c = TRELM_FindFirstChild(f, "kombinationsbeiwerte"); c; c = TRELM_FindNextChild(c, "kombinationsbeiwerte")) {
    LK_SicherheitsbeiwerteType::LK_KombinatationsbeiwerteType k;
    k.name = Str(c, "name");
    k.psi0 = TRELM_GetDouble(c, "psi0");
    k.psi1 = TRELM_GetDouble(c, "psi1");
    k.psi2 = TRELM_GetDouble(c, "psi2");
    m_Factors.kombinationsbeiwerte.Add(k);
  }
  for (int i = 0; i < 25; ++i)
    *GammaMembers(m_Factors, i) = TRELM_GetDouble(f, kGammaNames[i]);
}

// Reloads the actions alone. Unlike Read it neither converts the old group numbering nor creates
// standard actions, so the list is empty when the document holds none.
void CLKData::ReadActions(int hParent)
{
  m_arrEinw.RemoveAll();
  int e = TRELM_FindFirstChild(hParent, "lastUeberlagerung");
  int ews = TRELM_FindFirstChild(e, "einwirkungen");
  for (int c = TRELM_FindFirstChild(ews, "einwirkung"); c; c = TRELM_FindNextChild(c, "einwirkung")) {
    LK_EinwType a = ReadActionElement(c);
    ClearPermanentFields(a);
    m_arrEinw.Add(a);
  }
}

void CLKData::Write(int hParent)
{
  // Nothing is written unless m_bModified is set, and the flag is not reset here.
  if (!hParent || !m_bModified)
    return;
  TRELM_DeleteAllElements(hParent, "lastUeberlagerung");
  int e = TRELM_AddChildElement(hParent, "lastUeberlagerung");
  TRELM_SetInt(e, "modus", m_nModus);
  TRELM_SetInt(e, "lknorm", m_nLKNorm);
  // The members already hold the new numbering, since Read converts older documents. Writing 2
  // keeps the next Read from converting them a second time.
  TRELM_SetInt(e, "version", 2);
  TRELM_SetInt(e, "nachweisMitGammaInf", m_bNachweisMitGammaInf ? 1 : 0);
  TRELM_SetInt(e, "mitAlternativLasten", m_bMitAlternativLasten ? 1 : 0);
  TRELM_SetInt(e, "mitAlternativGruppen", m_bMitAlternativGruppen ? 1 : 0);
  TRELM_SetDouble(e, "schneeHoehe", m_dSchneeHoehe);
  TRELM_SetDouble(e, "psi2_kran", m_dPsi2Kran);
  TRELM_SetDouble(e, "GInfFactor", m_dGInfFactor);

  // The generator gets a height of at least 1.0, while the document keeps the entered one: 0.4 is
  // stored as 0.4 and passed on as 1.0.
  if (m_nLKNorm == 2)
    DORSEL_SetVariable(m_hSession, "h", m_dSchneeHoehe > 1.0 ? m_dSchneeHoehe : 1.0);
  else if (m_nLKNorm >= 3 && m_nLKNorm <= 5)
    DORSEL_SetVariable(m_hSession, "psi2_kran", m_dPsi2Kran);

  CStringArray labels;
  GetActionLabels(labels);
  for (int i = 0; i < m_arrEinw.GetSize(); ++i)
    m_arrEinw[i].title = i < labels.GetSize() ? labels[i] : CString();

  // The fetch comes first because WriteFactors stores m_Factors as it stands at that moment.
  FetchFactorsFromGenerator();
  WriteFactors(hParent);

  CStringArray groups;
  GetLoadGroupNames(groups);
  // The description uses the generator's untranslated names and, outside mode 1, names category 0
  // as well; the title from GetActionLabels is translated and leaves category 0 out.
  for (int i = 0; i < m_arrEinw.GetSize(); ++i) {
    LK_EinwType& a = m_arrEinw[i];
    CString text;
    if (a.indexGruppe >= 0 && a.indexGruppe < groups.GetSize()) {
      text = groups[a.indexGruppe];
      CStringArray cats;
      GetLoadCategoryNames(groups[a.indexGruppe], cats);
      if (a.indexKategorie >= 0 && a.indexKategorie < cats.GetSize() && m_nModus != 1)
        text += CString(", ") + cats[a.indexKategorie];
    }
    // An action whose position is not in the shown list is described by its group index: number 3
    // in group 1 gives "3: veränderlich". A group above 4 leaves only the number.
    if (text.IsEmpty()) {
      int g = a.indexGruppeHHHH;
      text = (g == 0 || g == 4) ? "ständig" : (g == 1 || g == 2) ? "veränderlich" : g == 3 ? "außergewöhnlich" : "";
    }
    if (text.IsEmpty())
      a.desc.Format("%d", a.einw);
    else
      a.desc.Format("%d: %s", a.einw, (LPCTSTR)text);
  }

  // Looks ahead for one valid pair, so that no empty "lastfaelle" element is created.
  bool anyLoadCase = false;
  for (int i = 0; i < m_arrLastfaelle.GetSize(); ++i)
    anyLoadCase = anyLoadCase || (m_arrLastfaelle[i].lf > 0 && m_arrLastfaelle[i].einw > 0);
  if (anyLoadCase) {
    int lfs = TRELM_AddChildElement(e, "lastfaelle");
    for (int i = 0; i < m_arrLastfaelle.GetSize(); ++i) {
      const LK_LastfallType& lf = m_arrLastfaelle[i];
      if (lf.lf > 0 && lf.einw > 0) {
        int c = TRELM_AddChildElement(lfs, "lastfall");
        TRELM_SetInt(c, "lf", lf.lf);
        TRELM_SetInt(c, "einw", lf.einw);
      }
    }
  }
  if (!m_arrEinw.IsEmpty()) {
    int ews = TRELM_AddChildElement(e, "einwirkungen");
    for (int i = 0; i < m_arrEinw.GetSize(); ++i) {
      LK_EinwType& a = m_arrEinw[i];
      // Corrected in the list itself, and before the number test, so it also reaches actions that
      // are not written.
      if (a.alternativgruppe < 0)
        a.alternativgruppe = 0;
      if (a.einw <= 0)
        continue;
      int c = TRELM_AddChildElement(ews, "einwirkung");
      TRELM_SetInt(c, "einw", a.einw);
      TRELM_SetString(c, "title", a.title);
      TRELM_SetString(c, "lastfaelle", a.lastfaelle);
      TRELM_SetInt(c, "indexGruppe", a.indexGruppe);
      TRELM_SetInt(c, "indexGruppeHHHH", a.indexGruppeHHHH);
      TRELM_SetInt(c, "indexKategorie", a.indexKategorie);
      TRELM_SetInt(c, "indexKLED", a.indexKLED);
      TRELM_SetInt(c, "einwNichtAufteilen", a.einwNichtAufteilen ? 1 : 0);
      TRELM_SetInt(c, "lastfallMax", a.lastfallMax);
      TRELM_SetInt(c, "lastfallMin", a.lastfallMin);
      TRELM_SetInt(c, "alternativgruppe", a.alternativgruppe);
      TRELM_SetString(c, "desc", a.desc);
      TRELM_SetInt(c, "readonly", a.readonly ? 1 : 0);
      TRELM_SetInt(c, "maxmin", a.maxmin);
      TRELM_SetInt(c, "indexLuda", a.indexLuda);
    }
  }
  if (!m_arrResults.IsEmpty()) {
    int rs = TRELM_AddChildElement(e, "results");
    for (int i = 0; i < m_arrResults.GetSize(); ++i) {
      const LK_ResultType& r = m_arrResults[i];
      int c = TRELM_AddChildElement(rs, "result");
      TRELM_SetString(c, "art", r.art);
      TRELM_SetString(c, "regel", r.regel);
      TRELM_SetString(c, "regelUser", r.regelUser);
      if (!r.desc.IsEmpty())
        TRELM_SetString(c, "desc", r.desc);
    }
  }
}

// Combination factors are appended without removing earlier ones. Write calls this on an element
// it has just created, so nothing is doubled there; another caller must provide the same.
void CLKData::WriteFactors(int hParent)
{
  int e = TRELM_FindFirstChild(hParent, "lastUeberlagerung");
  if (!e)
    return;
  int f = TRELM_FindFirstChild(e, "sicherheitsbeiwerte");
  if (!f)
    f = TRELM_AddChildElement(e, "sicherheitsbeiwerte");
  for (int i = 0; i < m_Factors.kombinationsbeiwerte.GetSize(); ++i) {
    const auto& k = m_Factors.kombinationsbeiwerte[i];
    int c = TRELM_AddChildElement(f, "kombinationsbeiwerte");
    TRELM_SetString(c, "name", k.name);
    TRELM_SetDouble(c, "psi0", k.psi0);
    TRELM_SetDouble(c, "psi1", k.psi1);
    TRELM_SetDouble(c, "psi2", k.psi2);
  }
  for (int i = 0; i < 25; ++i)
    TRELM_SetDouble(f, kGammaNames[i], *GammaMembers(m_Factors, i));
}

// ---- Settings

void CLKData::SetModus(int nModus)
{
  if (nModus < 1 || nModus > 3)
    Show(Tr("CLKData::SetModus unzulässiger Modus vorgegeben"));
  m_nModus = nModus;
}

void CLKData::SetNorm(int nCode)
{
  // The old code decides the direction of the renumbering and must be kept before it is
  // overwritten. Going from 0 to 3 maps to the Eurocode list and 3 to 5 maps back; other changes
  // leave the categories as they are.
  int old = m_nLKNorm;
  m_nLKNorm = nCode;
  for (int i = 0; i < m_arrEinw.GetSize(); ++i) {
    if (IsGermanList(old) && nCode == 3)
      m_arrEinw[i].RemapCategoryToEC();
    else if (old == 3 && IsGermanList(nCode))
      m_arrEinw[i].RemapCategoryFromEC();
  }
  m_bModified = true;
  if (const char* name = NormName(nCode))
    DORSEL_SetNorm(m_hSession, name);
}

void CLKData::ChangeNormWithDefaults(int nCode)
{
  if (nCode == m_nLKNorm)
    return;
  // Comes before the loop, because GetDefaultKLED reads the new standard and needs the renumbered
  // category.
  SetNorm(nCode);
  for (int i = 0; i < m_arrEinw.GetSize(); ++i) {
    LK_EinwType& a = m_arrEinw[i];
    if (nCode == 7)
      a.indexKategorie = 0;
    if (nCode == 3 || nCode == 4)
      a.indexKLED = GetDefaultKLED(a.indexGruppeHHHH, a.indexKategorie);
  }
  // The stored combinations were formed under the previous standard and no longer apply.
  m_arrResults.RemoveAll();
}

// ---- Lists

void CLKData::GetLoadGroupNames(CStringArray& arrNames)
{
  // Names and m_arrGroupMap grow in step, so each shown position leads to its generator index. If
  // only generator group 2 is hidden, position 2 maps to 3. Mode and flags decide what is shown,
  // so a position holds only for the settings of the latest call.
  arrNames.RemoveAll();
  m_arrGroupMap.RemoveAll();
  int n = DORSEL_GetNumOfLastGruppen(m_hSession);
  for (int i = 0; i < n; ++i) {
    CString name = DORSEL_GetLastGruppe(m_hSession, i);
    int type = DORSEL_GetLastGruppeType(m_hSession, i);
    if (type == 2 && !m_bMitAlternativLasten)
      continue;
    if ((type == 5 && !m_bListGroupType5) || (type == 6 && !m_bListGroupType6))
      continue;
    if (m_nModus == 1 && (type == 2 || type == 3 || type == 4))
      continue;
    if (name.IsEmpty())
      continue;
    arrNames.Add(name);
    m_arrGroupMap.Add(i);
  }
}

// Leaves the group selected in the session, where later calls of DORSEL_GetNumOfLastKat count its
// categories. It takes the generator's own name, not the translated one.
void CLKData::GetLoadCategoryNames(LPCTSTR pszGroup, CStringArray& arrNames)
{
  arrNames.RemoveAll();
  DORSEL_SetLastGruppe(m_hSession, pszGroup);
  int n = DORSEL_GetNumOfLastKat(m_hSession);
  for (int k = 0; k < n; ++k)
    arrNames.Add(CString(DORSEL_GetLastKat(m_hSession, k)));
}

// The order is that of indexKLED, from 0 for "ständig" to 4 for "sehr kurz".
void CLKData::GetLoadDurationNames(CStringArray& arrNames) const
{
  arrNames.RemoveAll();
  for (const char* n : {"ständig", "lang", "mittel", "kurz", "sehr kurz"})
    arrNames.Add(CString(n));
}

// Gives one label per action, even for number 0, so that index i matches m_arrEinw[i] as Write
// expects. Translation happens last, since the category lookup needs the untranslated group name.
void CLKData::GetActionLabels(CStringArray& arrLabels)
{
  arrLabels.RemoveAll();
  CStringArray groups;
  GetLoadGroupNames(groups);
  for (int i = 0; i < m_arrEinw.GetSize(); ++i) {
    const LK_EinwType& a = m_arrEinw[i];
    CString group, category;
    if (a.indexGruppe >= 0 && a.indexGruppe < groups.GetSize()) {
      group = groups[a.indexGruppe];
      CStringArray cats;
      GetLoadCategoryNames(group, cats);
      if (a.indexKategorie >= 0 && a.indexKategorie < cats.GetSize())
        category = cats[a.indexKategorie];
    }
    if (a.indexKategorie == 0 || m_nModus == 1)
      category.Empty();
    CString label;
    if (category.IsEmpty())
      label.Format("%d: %s", a.einw, (LPCTSTR)Tr(group));
    else
      label.Format("%d: %s, %s", a.einw, (LPCTSTR)Tr(group), (LPCTSTR)Tr(category));
    arrLabels.Add(label);
  }
}

// Searches the map of the latest GetLoadGroupNames call; -1 means that the group is hidden or the
// map has not been filled yet.
int CLKData::GetGroupListIndex(int nGeneratorIndex) const
{
  if (nGeneratorIndex < 0)
    return -1;
  for (int i = 0; i < m_arrGroupMap.GetSize(); ++i)
    if (m_arrGroupMap[i] == nGeneratorIndex)
      return i;
  return -1;
}

int CLKData::GetGeneratorGroupIndex(int nPosition) const
{
  return (nPosition >= 0 && nPosition < m_arrGroupMap.GetSize()) ? m_arrGroupMap[nPosition] : -1;
}

// ---- Queries

CLKData::LK_EinwType CLKData::GetAction(int nNumber) const
{
  // Hands out a copy of the first match. An unknown number yields a default action, recognisable
  // by its einw of 0.
  for (int i = 0; i < m_arrEinw.GetSize(); ++i)
    if (m_arrEinw[i].einw == nNumber)
      return m_arrEinw[i];
  return LK_EinwType();
}

CString CLKData::GetLoadCaseText(int nNumber) const
{
  return (nNumber > 0 && nNumber < m_arrLoadCaseTexts.GetSize()) ? m_arrLoadCaseTexts[nNumber] : CString();
}

int CLKData::GetDefaultKLED(int nGroup, int nCategory)
{
  // The category count is that of the group last selected in the session, so the matching group
  // should be selected before the call. Permanent groups 0 and 4 always have class 0.
  if (m_nLKNorm == 1 || nCategory > DORSEL_GetNumOfLastKat(m_hSession) || nGroup == 0 || nGroup == 4)
    return 0;
  if (nGroup == 3)
    return 4;
  // Both tables are indexed by the category in the numbering of their own list. German category 6
  // is Eurocode category 8, and both give 3, "kurz". Categories outside the tables get 2.
  static const int german[12] = {2, 2, 1, 3, 2, 3, 3, 3, 2, 2, 2, 2};
  static const int ec[12] = {2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 3};
  const int* table = m_nLKNorm == 3 ? ec : german;
  return (nCategory >= 0 && nCategory < 12) ? table[nCategory] : 2;
}

bool CLKData::GetDefaultNichtAufteilen(int nCategory)
{
  if (m_nLKNorm == 1 || nCategory > DORSEL_GetNumOfLastKat(m_hSession))
    return false;
  // Eurocode 8 and German 6 are the same category in the two numberings, so a change to kToEC
  // affects this pair as well.
  if (m_nLKNorm == 3)
    return nCategory == 8;
  if (m_nLKNorm == 0 || m_nLKNorm == 2 || m_nLKNorm == 4)
    return nCategory == 6;
  return false;
}

bool CLKData::HasAlternativeActions() const
{
  for (int i = 0; i < m_arrEinw.GetSize(); ++i)
    if (m_arrEinw[i].einw > 0 && m_arrEinw[i].indexGruppeHHHH == 2)
      return true;
  return false;
}

bool CLKData::HasAccidentalActions() const
{
  for (int i = 0; i < m_arrEinw.GetSize(); ++i)
    if (m_arrEinw[i].einw > 0 && m_arrEinw[i].indexGruppeHHHH == 3)
      return true;
  return false;
}

// Tests the position in the shown list, not the generator's group index as the two queries before
// it do. Which group stands at position 4 therefore depends on the hidden groups.
bool CLKData::HasFifthListGroupActions() const
{
  for (int i = 0; i < m_arrEinw.GetSize(); ++i)
    if (m_arrEinw[i].einw > 0 && m_arrEinw[i].indexGruppeHHHH >= 0 && m_arrEinw[i].indexGruppe == 4)
      return true;
  return false;
}

// True means that no number occurs twice. The first duplicate is reported in a message box and
// ends the search; numbers of 0 or less may repeat.
bool CLKData::CheckDuplicateActions() const
{
  for (int i = 0; i < m_arrEinw.GetSize(); ++i)
    for (int j = i + 1; j < m_arrEinw.GetSize(); ++j)
      if (m_arrEinw[i].einw > 0 && m_arrEinw[i].einw == m_arrEinw[j].einw) {
        CString msg;
        msg.Format(Tr("Einwirkung %d ist mehrfach definiert worden"), m_arrEinw[i].einw);
        Show(msg);
        return false;
      }
  return true;
}

// ---- Maintenance

void CLKData::RebuildActionsFromLoadCases()
{
  m_arrLoadCaseTexts.RemoveAll();
  for (int i = 0; i < m_arrLastfaelle.GetSize(); ++i) {
    const LK_LastfallType& lf = m_arrLastfaelle[i];
    if (lf.einw < 0)
      continue;
    // The array is indexed by action number, so number 5 needs six entries. A load case with
    // action 0 lands in entry 0, which the next loop skips.
    if (m_arrLoadCaseTexts.GetSize() < lf.einw + 1)
      m_arrLoadCaseTexts.SetSize(lf.einw + 1);
    CString text = m_arrLoadCaseTexts[lf.einw];
    // Load cases 1 and 4 of the same action give "1 , 4 ", as each number brings its own trailing
    // blank.
    if (!text.IsEmpty())
      text += ", ";
    CString number;
    number.Format("%d ", lf.lf);
    m_arrLoadCaseTexts[lf.einw] = text + number;
  }
  // Gaps are filled too: if only action 3 has load cases, 1 and 2 are added with empty texts, and
  // the deletion at the end removes them again when it is switched on.
  for (int i = 1; i < m_arrLoadCaseTexts.GetSize(); ++i) {
    bool carried = false;
    for (int k = 0; k < m_arrEinw.GetSize(); ++k)
      carried = carried || m_arrEinw[k].einw == i;
    if (!carried) {
      LK_EinwType a;
      a.einw = i;
      a.lastfaelle = m_arrLoadCaseTexts[i];
      m_arrEinw.Add(a);
    }
  }
  // Goes over all actions, because those that existed before still hold their earlier text.
  for (int k = 0; k < m_arrEinw.GetSize(); ++k) {
    int n = m_arrEinw[k].einw;
    m_arrEinw[k].lastfaelle = (n >= 0 && n < m_arrLoadCaseTexts.GetSize()) ? m_arrLoadCaseTexts[n] : CString();
  }
  if (m_bDeleteActionsWithoutLoadCases) {
    // Runs backwards, since RemoveAt moves the later entries down and a forward loop would skip
    // one.
    for (int k = static_cast<int>(m_arrEinw.GetSize()) - 1; k >= 0; --k) {
      bool used = false;
      for (int i = 0; i < m_arrLastfaelle.GetSize(); ++i)
        used = used || m_arrLastfaelle[i].einw == m_arrEinw[k].einw;
      if (!used)
        m_arrEinw.RemoveAt(k);
    }
  }
}

bool CLKData::CreateSimplifiedActions()
{
  // Existing actions are replaced only in mode 1; in the other modes they win and the call returns
  // false.
  if (m_nModus != 1 && !m_arrEinw.IsEmpty())
    return false;
  // The fixed scheme knows only actions 1 to 3. The test stands before RemoveAll, so a refusal
  // leaves the actions as they were.
  for (int i = 0; i < m_arrLastfaelle.GetSize(); ++i)
    if (m_arrLastfaelle[i].einw > 3) {
      Show(Tr("vereinfachte Kombinationsregeln können nicht generiert werden, da EinwirkungsNr. > 3 vorhanden"));
      return false;
    }
  m_arrEinw.RemoveAll();
  struct Row
  {
    int einw, gruppe, hhhh, kat, kled;
    bool nicht;
  };
  // One permanent and two variable actions. Classes 2 and 3 are what the German table in
  // GetDefaultKLED gives for categories 0 and 6, and category 6 is also the one not to be split.
  // Standard 7 works without categories, hence 0.
  const Row rows[3] = {{1, 0, 0, 0, 0, false}, {2, 1, 1, 0, 2, false}, {3, 1, 1, m_nLKNorm == 7 ? 0 : 6, 3, true}};
  for (const Row& r : rows) {
    LK_EinwType a;
    a.einw = r.einw;
    a.indexGruppe = r.gruppe;
    a.indexGruppeHHHH = r.hhhh;
    a.indexKategorie = r.kat;
    a.indexKLED = r.kled;
    a.einwNichtAufteilen = r.nicht;
    m_arrEinw.Add(a);
  }
  // Fills in the load-case texts and, if deletion is on, drops rows without load cases: with load
  // cases for actions 1 and 2 only, row 3 disappears again.
  RebuildActionsFromLoadCases();
  return true;
}
