/*
 * Keeps the linked tables of actions and load cases behind the load combinations. SetEinwirkung
 * enters an action under the caller's number and lists it as permanent, variable or accidental.
 * GetLastfall then hands out load cases and chooses by the lengths of those lists, so the actions
 * have to be entered first. An action lists its load cases and a load case names its action; the
 * lookups follow these links. Numbers start at 1, and 0 stands for none.
 */
#include "C1Komb.h"

#include "C1Exception.h"
#include "C1Ostrel.h"

#include <algorithm>
#include <cctype>
#include <cstring>

void SEinwirkung::Reset()
{
  cArt = ' ';
  AltGrp = 0;
  Art = 0;
  AnzLf = 0;
  std::fill(std::begin(Lf), std::end(Lf), 0);
  use = 0;
  KLED = 1;
  desc.Empty();
  bAussergewAlsSchnee = false;
  Brandlast = false;
  Tempeaturlast = false;
  NichtBemessen = false;
}

void SEinwirkung::Print(FILE* file, int nr) const
{
  if (!file)
    return;
  std::fprintf(file, "\nEinwirkung %d\n", nr);
  std::fprintf(file,
               "cArt=%c, EinwArt=%d, Anz=%d, use=%d, KLED=%d, Brand=%d, Temparatur=%d \n", cArt,
               Art, AnzLf, use, KLED, Brandlast ? 1 : 0, Tempeaturlast ? 1 : 0);
  std::fprintf(file, "Lf[0-8] :%d, %d, %d, %d, %d, %d, %d, %d, %d", Lf[0], Lf[1], Lf[2], Lf[3],
               Lf[4], Lf[5], Lf[6], Lf[7], Lf[8]);
}

// The table needs its full size before Reset runs, which also gives the counters their first
// values.
C1Komb::C1Komb() : m_Einw(C1KOMB_EINW)
{
  Reset();
}

C1Komb::C1Komb(const KombBeiwerteDef& beiwerte) : C1Komb()
{
  m_Beiwerte = beiwerte;
}

// Leaves m_Beiwerte alone, so the factors outlast a reset. ArtKomb falls back to 0 and has to be
// set again before accidental actions are entered.
int C1Komb::Reset()
{
  ArtKomb = 0;
  mKombAnz = 0;
  mEinwAnz = mGEinwAnz = mQEinwAnz = mAEinwAnz = mLfAnz = 0;
  VorhandeneAusschlussEinwirkungen = 0;
  MaxAusschlussGruppe = 0;
  mAusgetauschtA = 0;
  mKLEDModus = "kurz";
  // The index is the rule number: rules 1, 2 and 5 start set, rules 3, 4 and 6 cleared.
  const unsigned char flags[7] = {0, 1, 1, 0, 0, 1, 0};
  std::memcpy(mRegelFlags, flags, sizeof(flags));
  ClearKombinationen();
  for (auto& e : m_Einw)
    e.Reset();
  for (auto& lf : m_Lf)
    lf = SLastfall();
  std::fill(std::begin(mGEinw), std::end(mGEinw), 0);
  std::fill(std::begin(mQEinw), std::end(mQEinw), 0);
  std::fill(std::begin(mAEinw), std::end(mAEinw), 0);
  std::memset(Ausschlussgruppen, 0, sizeof(Ausschlussgruppen));
  m_GruppenAusschluss.clear();
  std::memset(KLEDAusschluss, 0, sizeof(KLEDAusschluss));
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Actions

bool C1Komb::SetEinwirkung(int iEinw, char cArt, int Art, int KLED, const char* desc, int AltGrp,
                           bool bBrandlast, bool bNichtBemessen, bool bTempeaturlast)
{
  if (iEinw < 1 || iEinw >= C1KOMB_EINW)
    return false;
  // The swap goes by ArtKomb as it stands at this call; setting it to 1 later does not convert
  // actions already entered.
  bool bAlsSchnee = false;
  if (ArtKomb == 1 && (cArt == 'A' || cArt == 'a')) {
    // permissible stresses know no accidental situation: the action acts like snow
    cArt = 'S';
    bAlsSchnee = true;
  }
  cArt = static_cast<char>(std::toupper(static_cast<unsigned char>(cArt)));
  if (cArt != 'G' && cArt != 'Q' && cArt != 'S' && cArt != 'A')
    return false;
  // Needed because the stored kind is now 'S': HasAussergewEinw could no longer find the action by
  // its letter.
  if (bAlsSchnee)
    mAusgetauschtA = 1;

  SEinwirkung& e = m_Einw[iEinw];
  // Only a slot not in use is listed, so entering an action again does not list its number twice.
  // mEinwAnz is the highest number, not a count: action 7 alone gives 7.
  if (!e.use) {
    mEinwAnz = std::max(mEinwAnz, iEinw);
    if (cArt == 'G')
      mGEinw[++mGEinwAnz] = iEinw;
    else if (cArt == 'A')
      mAEinw[++mAEinwAnz] = iEinw;
    else
      mQEinw[++mQEinwAnz] = iEinw;
  }
  // Kind G is stored with category 0 whatever was passed; for the other kinds a negative category
  // becomes 1.
  e.Art = (cArt == 'G') ? 0 : (Art < 0 ? 1 : Art);
  e.AltGrp = AltGrp;
  e.use = 1;
  e.KLED = KLED < 1 ? 1 : KLED;
  e.cArt = cArt;
  e.desc = desc ? desc : "";
  e.Brandlast = bBrandlast;
  e.NichtBemessen = bNichtBemessen;
  e.Tempeaturlast = bTempeaturlast;
  if (bAlsSchnee)
    e.bAussergewAlsSchnee = true;
  return true;
}

// Keeps the stored NichtBemessen mark of the action, but clears its description and its
// temperature mark.
int C1Komb::SetEinwirkungKurz(int iEinw, char cArt, int Art, int KLED, int AltGrp,
                              bool bBrandlast)
{
  const bool bNichtBemessen =
      (iEinw >= 1 && iEinw < C1KOMB_EINW) ? m_Einw[iEinw].NichtBemessen : false;
  return SetEinwirkung(iEinw, cArt, Art, KLED, "", AltGrp, bBrandlast, bNichtBemessen, false) ? 1
                                                                                                : 0;
}

// Changes the flag alone: the lists by kind, mEinwAnz and the load cases stay as they are.
int C1Komb::SetEinwUse(int iEinw, int flag)
{
  if (iEinw < 1 || iEinw >= C1KOMB_EINW)
    return 0;
  m_Einw[iEinw].use = flag;
  return 1;
}

int C1Komb::GetEinwirkung(int iEinw, SEinwirkung& out) const
{
  if (iEinw < 1 || iEinw >= C1KOMB_EINW)
    return 0;
  out = m_Einw[iEinw];
  return 1;
}

SEinwirkung* C1Komb::GetEinwirkungPtr(int iEinw)
{
  return (iEinw < 1 || iEinw >= C1KOMB_EINW) ? nullptr : &m_Einw[iEinw];
}

const SEinwirkung* C1Komb::GetEinwirkungPtr(int iEinw) const
{
  return (iEinw < 1 || iEinw >= C1KOMB_EINW) ? nullptr : &m_Einw[iEinw];
}

// The lowest number wins if several actions carry the mark; FindLastfall answers the result 0 with
// 0.
int C1Komb::GetBrandEinw() const
{
  for (int i = 1; i < C1KOMB_EINW; ++i)
    if (m_Einw[i].Brandlast)
      return i;
  return 0;
}

int C1Komb::GetTempEinw() const
{
  for (int i = 1; i < C1KOMB_EINW; ++i)
    if (m_Einw[i].Tempeaturlast)
      return i;
  return 0;
}

bool C1Komb::HasKLED(int k) const
{
  // Stops at mEinwAnz because Reset gives unused slots class 1, and those above it would answer
  // for k = 1.
  for (int i = 1; i <= mEinwAnz && i < C1KOMB_EINW; ++i)
    if (m_Einw[i].KLED == k)
      return true;
  return false;
}

bool C1Komb::HasAusschlussgruppen() const
{
  return VorhandeneAusschlussEinwirkungen > 1;
}

// A pair counts in either order, so (2, 1) after (1, 2) adds nothing; a group paired with itself
// is ignored.
void C1Komb::SetGruppenAusschluss(int iGrp1, int iGrp2)
{
  if (iGrp1 < 1 || iGrp2 < 1 || iGrp1 >= C1KOMB_EINW || iGrp2 >= C1KOMB_EINW || iGrp1 == iGrp2 ||
      IsGruppenAusschluss(iGrp1, iGrp2))
    return;
  m_GruppenAusschluss.emplace_back(iGrp1, iGrp2);
}

bool C1Komb::IsGruppenAusschluss(int iGrp1, int iGrp2) const
{
  for (const auto& [a, b] : m_GruppenAusschluss)
    if ((a == iGrp1 && b == iGrp2) || (a == iGrp2 && b == iGrp1))
      return true;
  return false;
}

bool C1Komb::IsAusschlussgruppeBelegt(int g) const
{
  for (int i = 1; i < C1KOMB_EINW; ++i)
    if (m_Einw[i].AltGrp == g)
      return true;
  return false;
}

bool C1Komb::HasAussergewEinw() const
{
  if (mAusgetauschtA)
    return true;
  for (int i = 1; i < C1KOMB_EINW; ++i)
    if (m_Einw[i].cArt == 'A' || m_Einw[i].cArt == 'a')
      return true;
  return false;
}

int C1Komb::DumpEinwirkungen(FILE* file) const
{
  if (!file)
    return 0;
  std::fprintf(file, "\n------------   \n");
  std::fprintf(file, "Einwirkungen   \n");
  std::fprintf(file, "------------   \n");
  for (int i = 1; i < C1KOMB_EINW; ++i) {
    const SEinwirkung& e = m_Einw[i];
    if (!e.use)
      continue;
    std::fprintf(file,
                 "%3d   cArt =%c   Art =%3d   AnzLf =%3d  use =%3d  AltGrp=%d  Brandlast=%3d  "
                 "NichtBemessen=%3d  Tempeaturlast=%3d  desc=%s ",
                 i, e.cArt, e.Art, e.AnzLf, e.use, e.AltGrp, e.Brandlast ? 1 : 0,
                 e.NichtBemessen ? 1 : 0, e.Tempeaturlast ? 1 : 0,
                 static_cast<const char*>(e.desc));
    for (int j = 1; j <= e.AnzLf && j < C1KOMB_LF; ++j)
      std::fprintf(file, " Lf=%3d", e.Lf[j]);
    std::fprintf(file, " \n");
  }
  std::fprintf(file, "mEinwAnz  %d\n", mEinwAnz);
  std::fprintf(file, "mGEinwAnz %d\n", mGEinwAnz);
  std::fprintf(file, "mQEinwAnz %d\n", mQEinwAnz);
  std::fprintf(file, "mAEinwAnz %d\n", mAEinwAnz);
  std::fprintf(file, "mLfAnz    %d\n", mLfAnz);
  std::fprintf(file, "VorhandeneAusschlussEinwirkungen %d\n", VorhandeneAusschlussEinwirkungen);
  std::fprintf(file, "MaxAusschlussGruppe %d\n", MaxAusschlussGruppe);
  std::fprintf(file, "\n------------------   \n");
  std::fprintf(file, "Kombinationsregeln   \n");
  std::fprintf(file, "------------------   \n");
  for (int k = 1; k <= mKombAnz && k < C1KOMB_KOMB; ++k) {
    const SKombination& c = m_Komb[k];
    std::fprintf(file, "%3d    Art =%3d    Anz =%3d   KLED =%3d  \n", k, c.Art, c.Anz, c.KLED);
    for (int j = 1; j <= c.Anz && j < C1KOMB_LF; ++j)
      std::fprintf(file,
                   "    Einw=%3d |  Lf =%3d |  ga_o =%7.2f |  ga_u = %7.2f |  ksi = %7.2f \n",
                   GetLfEinw(c.Lf[j]), c.Lf[j], c.ga_o[j], c.ga_u[j], c.ksi[j]);
  }
  std::fprintf(file, "\n");
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Load cases

int C1Komb::GetLastfall(int iEinw, int b)
{
  if (iEinw < 1 || iEinw >= C1KOMB_EINW)
    throw C1Exception("C1Komb::GetLastfall, unzul. Parameter iEinw", "C1Komb::GetLastfall");
  SEinwirkung& e = m_Einw[iEinw];

  // Example with permanent action 1, 'Q' action 2 and 'S' action 3: the calls (1, 0), (2, 1), (2,
  // 2), (3, 1), (3, 2) give 1, 2, 3, 4 and 4. 'Q' gets a load case per sub-index, while 'S' and
  // 'A' have one per action.
  int lf = 0;
  if (e.cArt == 'G') {
    // A lone permanent action takes load case 1 without a search; several keep one each, and b
    // plays no part in the choice.
    if (mGEinwAnz <= 1) {
      lf = 1;
    } else {
      for (int i = 1; i < C1KOMB_LF && !lf; ++i)
        if (m_Lf[i].use && m_Lf[i].iEinw == iEinw)
          lf = i;
      if (!lf)
        lf = GetFreienLastfall(false);
    }
  } else if (mQEinwAnz + mAEinwAnz == 0) {
    // With no variable or accidental action listed, b alone sets the number: b = 0 gives 1. A
    // result outside 1 to 79 becomes 0 and raises below.
    lf = b + 1;
    if (lf < 1 || lf >= C1KOMB_LF)
      lf = 0;
  } else {
    for (int i = 1; i < C1KOMB_LF && !lf; ++i)
      if (m_Lf[i].use && m_Lf[i].iEinw == iEinw && (e.cArt != 'Q' || m_Lf[i].iSub == b))
        lf = i;
    if (!lf)
      lf = GetFreienLastfall(true);  // load case 1 stays for the permanent actions
  }
  // A load case that cannot be handed out would drop the loads of this action in silence.
  if (!lf)
    throw C1Exception("C1Komb::GetLastfall, kein freier Lastfall (höchstens 79 Lastfälle)",
                      "C1Komb::GetLastfall");

  // Written again on a repeated call, so a changed class of the action reaches its load case, and
  // iSub holds the b asked for last.
  SLastfall& t = m_Lf[lf];
  t.use = 1;
  t.iEinw = iEinw;
  t.iSub = b;
  t.KLED = e.KLED;
  t.cArt = e.cArt;

  bool bKnown = false;
  for (int j = 1; j <= e.AnzLf && j < C1KOMB_LF; ++j)
    if (e.Lf[j] == lf)
      bKnown = true;
  if (!bKnown && e.AnzLf < C1KOMB_LF - 1)
    e.Lf[++e.AnzLf] = lf;
  mLfAnz = std::max(mLfAnz, lf);
  return lf;
}

int C1Komb::GetLfEinw(int lf) const
{
  return (lf < 0 || lf >= C1KOMB_LF) ? 0 : m_Lf[lf].iEinw;
}

int C1Komb::GetLfSub(int lf) const
{
  return (lf < 0 || lf >= C1KOMB_LF) ? 0 : m_Lf[lf].iSub;
}

int C1Komb::GetLfKLED(int lf) const
{
  return (lf < 0 || lf >= C1KOMB_LF) ? 0 : m_Lf[lf].KLED;
}

int C1Komb::IsLfBelegt(int lf) const
{
  return (lf < 0 || lf >= C1KOMB_LF) ? 0 : m_Lf[lf].use;
}

// A free entry gives the character 0, a number outside the table a blank.
char C1Komb::GetLfArt(int lf) const
{
  return (lf < 0 || lf >= C1KOMB_LF) ? ' ' : m_Lf[lf].cArt;
}

// Hands out nothing, unlike GetLastfall. b = 0 asks for the action's first load case; other values
// must match the stored sub-index.
int C1Komb::FindLastfall(int iEinw, int b) const
{
  if (iEinw < 1 || iEinw >= C1KOMB_EINW)
    return 0;
  const SEinwirkung& e = m_Einw[iEinw];
  if (b == 0)
    return e.AnzLf > 0 ? e.Lf[1] : 0;
  for (int j = 1; j <= e.AnzLf && j < C1KOMB_LF; ++j) {
    const int lf = e.Lf[j];
    if (lf > 0 && lf < C1KOMB_LF && m_Lf[lf].iSub == b)
      return lf;
  }
  return 0;
}

int C1Komb::GetBrandLastfall() const
{
  return FindLastfall(GetBrandEinw(), 0);
}

int C1Komb::GetTempLastfall() const
{
  return FindLastfall(GetTempEinw(), 0);
}

int C1Komb::GetFreienLastfall(bool bAbZwei) const
{
  for (int i = bAbZwei ? 2 : 1; i < C1KOMB_LF; ++i)
    if (!m_Lf[i].use)
      return i;
  return 0;
}

// Searches the category's name in m_Beiwerte, not the action's own description. Find is
// case-sensitive and gives 0 for a match at the start, as in "Winddruck", hence the test for >= 0.
bool C1Komb::IsLfWind(int lf) const
{
  if (lf < 0 || lf >= C1KOMB_LF)
    return false;
  const int iEinw = m_Lf[lf].iEinw;
  if (iEinw < 1 || iEinw >= C1KOMB_EINW)
    return false;
  return m_Beiwerte.GetName(m_Einw[iEinw].Art).Find("Wind") >= 0;
}

// ---------------------------------------------------------------------------------------------
// Texts

CString TranslateAfterColon(const C1Ostrel* context, const char* text)
{
  CString s(text);
  // In "Art: Wind" the colon is at 3, so "Wind" from position 5 is translated and "Art: " kept.
  // The context only switches translation on.
  const int colon = s.Find(": ");
  if (colon < 0 || !context)
    return s;
  return s.Left(colon) + ": " + C1Ostrel::TranslateCtx("common", s.Mid(colon + 2), false);
}

CString AlternativgruppeText(const C1Ostrel* context, int g)
{
  CString s;
  if (g <= 0)
    return s;
  // Without a context the German word is used: g = 2 gives "Alternativgruppe 2".
  const CString word =
      context ? C1Ostrel::TranslateCtx("common", "Alternativgruppe", false) : CString("Alternativgruppe");
  s.Format("%s %d", static_cast<const char*>(word), g);
  return s;
}
