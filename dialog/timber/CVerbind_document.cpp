// CVerbind: the document form of a fastener group, with the reading of the older form that stored
// the fastener as an index into a flat list of fastener names.
#include "CVerbind.h"

#include <algorithm>

namespace {

void WriteValue(TRELM_HANDLE h, LPCTSTR key, CDouble& v)
{
  WriteCDoubleToStore(h, key, v);
}

}  // namespace

// Uses the group's existing element if there is one and adds it otherwise. Without a parent or an
// element nothing is written.
void CVerbind::WriteToDocument(TRELM_HANDLE hParent, int nGroupCode)
{
  if (!hParent)
    return;
  CString strName;
  int nBase = 0;
  GetGroupName(nGroupCode, strName, nBase);
  TRELM_HANDLE h = TRELM_FindFirstChild(hParent, strName);
  if (!h)
    h = TRELM_AddChildElement(hParent, strName);
  if (!h)
    return;
  // Counts, active flags, positions and extremes are brought in line before anything is written:
  // a group fresh from its reset holds none of them yet, and computing them halfway through the
  // write would make the first and the second write of the same group differ.
  UpdateFastenerCount();
  // This changes the object as well as the document: a group without enough positions loses its
  // reference point and angle and is placed at the origin.
  if (KXG.GetSize() < Anz)
  {
    // Positions written must belong to the counts: computed at the origin, unrotated, before the
    // placement and the extremes are written.
    xref = yref = 0.0;
    Alpha = 0.0;
    m_bXPos = m_bYPos = true;
    ComputeLocalPositions();
    ComputePositions();
  }

  // Tells ReadFromDocument that Typ and Art are separate indices; any other value makes it treat
  // Typ as an index into the older flat list.
  TRELM_SetInt(h, "Version", 1);
  TRELM_SetDouble(h, "Alpha", Alpha);
  TRELM_SetDouble(h, "Versatz", Versatz);
  TRELM_SetInt(h, "Anz", Anz);
  // a count the layout refused is written as the document had it: the user's value is not lost
  TRELM_SetInt(h, "AnzF", m_nRefusedAnzF > 0 ? m_nRefusedAnzF : AnzF);
  TRELM_SetInt(h, "AnzS", m_nRefusedAnzS > 0 ? m_nRefusedAnzS : AnzS);
  TRELM_SetInt(h, "Durchm", Durchm);
  TRELM_SetInt(h, "Typ", Typ);
  TRELM_SetInt(h, "Art", Art);
  TRELM_SetInt(h, "bohr", bohr);
  WriteValue(h, "min_abr", min_abr);
  WriteValue(h, "min_arp", min_arp);
  WriteValue(h, "min_ars", min_ars);
  WriteValue(h, "min_aup", min_aup);
  WriteValue(h, "min_aus", min_aus);
  WriteValue(h, "abr", abr);
  WriteValue(h, "arp", arp);
  WriteValue(h, "ars", ars);
  WriteValue(h, "aup", aup);
  WriteValue(h, "aus", aus);
  TRELM_SetInt(h, "Fest", Fest);
  WriteValue(h, "lad", lad);
  const std::pair<const char*, double> extremes[] = {{"maxxg", maxxg}, {"maxxr", maxxr}, {"maxyg", maxyg},
                                                     {"maxyr", maxyr}, {"minxg", minxg}, {"minxr", minxr},
                                                     {"minyg", minyg}, {"minyr", minyr}};
  for (const auto& [key, v] : extremes)
    TRELM_SetDouble(h, key, v);
  TRELM_SetDouble(h, "Radius", Radius.GetValue());
  TRELM_SetDouble(h, "usb", usb.GetValue());
  TRELM_SetDouble(h, "usd", usd.GetValue());
  TRELM_SetDouble(h, "xref", xref);
  TRELM_SetDouble(h, "yref", yref);
  TRELM_SetDouble(h, "Breite1", Breite1);
  TRELM_SetDouble(h, "Breite2", Breite2);
  TRELM_SetDouble(h, "Hoehe1", Hoehe1);
  TRELM_SetDouble(h, "Hoehe2", Hoehe2);
  TRELM_SetInt(h, "xpos", m_bXPos ? 1 : 0);
  TRELM_SetInt(h, "ypos", m_bYPos ? 1 : 0);
  TRELM_SetInt(h, "us", us);
  TRELM_SetInt(h, "Sys", m_nSys);
  TRELM_SetInt(h, "dSB", dSB);
  TRELM_SetInt(h, "Layout", Layout);
  TRELM_SetInt(h, "vonOben", vonOben);
  TRELM_SetString(h, "AktiveVM", GetActiveFlagsText());

  for (int i = 0; i < Anz; ++i)
  {
    CString key;
    // The check above looked at the length of KXG only, so a shorter array gives 0 here instead of
    // being read past its end.
    const auto at = [i](const CArray<double, double>& a) { return i < a.GetSize() ? a[i] : 0.0; };
    key.Format("KXG%i", i);
    TRELM_SetDouble(h, key, at(KXG));
    key.Format("KXR%i", i);
    TRELM_SetDouble(h, key, at(KXR));
    key.Format("KYG%i", i);
    TRELM_SetDouble(h, key, at(KYG));
    key.Format("KYR%i", i);
    TRELM_SetDouble(h, key, at(KYR));
  }
}

// Creates the "input" element when it is missing, so a document with just a root element can be
// written to.
void CVerbind::WriteToDocumentRoot(TRELM_HANDLE hDoc, int nGroupCode)
{
  const TRELM_HANDLE hRoot = TRELM_GetRootElement(hDoc);
  if (!hRoot)
    return;
  TRELM_HANDLE hInput = TRELM_FindFirstChild(hRoot, "input");
  if (!hInput)
    hInput = TRELM_AddChildElement(hRoot, "input");
  if (hInput)
    WriteToDocument(hInput, nGroupCode);
}

// The design code, norm and steel member setting must be in place before the call, because the
// lists built here depend on them. Returns false when the group has no element. A null parent, or
// a further "input" element, gives true with nothing read except the nail norm, so true does not
// prove that data was loaded.
bool CVerbind::ReadFromDocument(TRELM_HANDLE hParent, int nGroupCode, bool bLimitBolts, bool bFormulas)
{
  // Set ahead of every return, since FillSizeList looks up nails under this norm.
  m_strNailNorm = (m_nCode == 1 || m_nCode == 2) ? CString("DIN EN10230") : m_strNorm;
  if (!hParent || TRELM_FindNextChild(hParent, "input"))
    return true;
  CString strName;
  int nBase = 0;
  GetGroupName(nGroupCode, strName, nBase);
  const TRELM_HANDLE h = TRELM_FindFirstChild(hParent, strName);
  if (!h)
    return false;
  const bool bRestricted = IsRestrictedGroup(nGroupCode);
  // Keeps negative stored indices out; values that are too large are dealt with once the lists
  // exist.
  const auto nonNegative = [h](LPCTSTR key) { return std::max(0, TRELM_GetInt(h, key)); };

  Alpha = TRELM_GetDouble(h, "Alpha");
  Versatz = TRELM_GetDouble(h, "Versatz");
  Anz = TRELM_GetInt(h, "Anz");
  AnzF = TRELM_GetInt(h, "AnzF");
  AnzS = TRELM_GetInt(h, "AnzS");
  // Documents without "Layout" carry the same information under "Kreis".
  Layout = TRELM_DoesAttributeExist(h, "Layout") ? TRELM_GetInt(h, "Layout") : TRELM_GetInt(h, "Kreis");
  if (Layout == 1)
    AnzS = 1;
  LimitCounts();
  UpdateFastenerCount();
  Durchm = nonNegative("Durchm");
  // Has to come before Typ is read: it supplies the list Typ refers to, and it may reset the old
  // Typ.
  FillKindList(nBase);

  if (TRELM_GetInt(h, "Version") == 1)
  {
    Typ = nonNegative("Typ");
    if (Typ < m_arrKinds.GetSize())
      RefreshTypeList(bRestricted);
    // Read after the refresh, which could otherwise reset the stored value to 0 against a type
    // list that is not final yet.
    Art = nonNegative("Art");
    bohr = nonNegative("bohr");
  }
  else
  {
    // Rebuilds the flat list the old index counted in: the connector entry is replaced by its
    // single types, and the glued-in entry by two names. With kinds "Bolzen", "Passbolzen",
    // "Stabdübel", "Dübel bes. Bauart", "Nägel" and two connector types, the types take 3 and 4,
    // so a stored 5 means nails.
    CStringArray old;
    for (INT_PTR i = 0; i < m_arrKinds.GetSize(); ++i)
      old.Add(m_arrKinds[i]);
    for (INT_PTR i = 0; i < old.GetSize(); ++i)
      if (old[i] == "Dübel bes. Bauart")
      {
        Typ = static_cast<int>(i);
        RefreshTypeList(bRestricted);
        old.RemoveAt(i);
        for (INT_PTR k = 0; k < m_arrTypes.GetSize(); ++k)
          old.InsertAt(i + k, m_arrTypes[k]);
        break;
      }
    for (INT_PTR i = 0; i < old.GetSize(); ++i)
      if (old[i] == "Eingeklebte Verbindungsmittel")
      {
        old[i] = "Eingeklebte Gewindebolzen";
        old.InsertAt(i + 1, CString("Eingeklebter Betonrippenstahl"));
        break;
      }
    for (INT_PTR i = 0; i < old.GetSize(); ++i)
    {
      if (old[i] == "Nägel")
        old[i] = "nicht vorgeb. Nägel";
      else if (old[i] == "Schrauben")
        old[i] = "Holzschrauben";
    }
    int n = nonNegative("Typ");
    if (n >= old.GetSize())
      n = 0;
    // Goes by name from here, because the position in the flat list differs from the index in
    // m_arrKinds.
    if (old.GetSize() > 0)
      SelectKindByName(old[n]);
    bohr = 0;
  }

  // With bFormulas the value loads itself from the store; otherwise just the plain number is
  // taken.
  const auto read = [&](CDouble& v, LPCTSTR key) {
    if (bFormulas)
      v.ReadFromStore(h, key);
    else
      v.SetValue(TRELM_GetDouble(h, key));
  };
  read(min_arp, "min_arp");
  read(min_ars, "min_ars");
  read(min_aup, "min_aup");
  read(min_aus, "min_aus");
  read(abr, "abr");
  read(arp, "arp");
  read(ars, "ars");
  read(aup, "aup");
  read(aus, "aus");
  // Falls back to abr, which is why abr must be read first.
  if (TRELM_DoesAttributeExist(h, "min_abr"))
    read(min_abr, "min_abr");
  else
    min_abr.Assign(abr);
  Fest = TRELM_GetInt(h, "Fest");
  read(lad, "lad");
  // Widths and heights missing from the document keep their present values. They must be set
  // before FillSizeList, which filters by the widths.
  for (auto [key, target] : {std::pair<const char*, double*>{"Breite1", &Breite1}, {"Breite2", &Breite2},
                             {"Hoehe1", &Hoehe1}, {"Hoehe2", &Hoehe2}})
    if (TRELM_DoesAttributeExist(h, key))
      *target = TRELM_GetDouble(h, key);
  maxxg = TRELM_GetDouble(h, "maxxg");
  maxxr = TRELM_GetDouble(h, "maxxr");
  maxyg = TRELM_GetDouble(h, "maxyg");
  maxyr = TRELM_GetDouble(h, "maxyr");
  minxg = TRELM_GetDouble(h, "minxg");
  minxr = TRELM_GetDouble(h, "minxr");
  minyg = TRELM_GetDouble(h, "minyg");
  minyr = TRELM_GetDouble(h, "minyr");
  read(Radius, "Radius");
  read(usb, "usb");
  read(usd, "usd");
  xref = TRELM_GetDouble(h, "xref");
  yref = TRELM_GetDouble(h, "yref");
  m_bXPos = TRELM_GetInt(h, "xpos") != 0;
  m_bYPos = TRELM_GetInt(h, "ypos") != 0;
  us = TRELM_GetInt(h, "us");
  // Group 70 has a fixed system; its stored value is ignored.
  m_nSys = nGroupCode == 70 ? 10 : TRELM_GetInt(h, "Sys");
  dSB = nonNegative("dSB");
  vonOben = nonNegative("vonOben");

  KXG.SetSize(Anz);
  KXR.SetSize(Anz);
  KYG.SetSize(Anz);
  KYR.SetSize(Anz);
  for (int i = 0; i < Anz; ++i)
  {
    CString key;
    key.Format("KXG%i", i);
    KXG[i] = TRELM_GetDouble(h, key);
    key.Format("KXR%i", i);
    KXR[i] = TRELM_GetDouble(h, key);
    key.Format("KYG%i", i);
    KYG[i] = TRELM_GetDouble(h, key);
    key.Format("KYR%i", i);
    KYR[i] = TRELM_GetDouble(h, key);
  }

  const CString flags = TRELM_GetString(h, "AktiveVM");
  AktiveVM.RemoveAll();
  // One character per fastener, with '1' for active. Without a flag text all fasteners count as
  // active.
  if (!flags.IsEmpty())
    for (int i = 0; i < flags.GetLength(); ++i)
      AktiveVM.Add(flags[i] == '1');
  else
    for (int i = 0; i < Anz; ++i)
      AktiveVM.Add(true);
  // A stored flag text shorter than the positions would leave positions without a flag.
  UpdateFastenerCount();

  if (Typ >= 0 && Typ < m_arrKinds.GetSize())
  {
    // Built again because m_nSys, which decides the connector types offered, was read after the
    // first refresh.
    RefreshTypeList(bRestricted);
    if (Art >= m_arrTypes.GetSize())
      Art = 0;
  }
  // Remembered because FillSizeList sets Durchm to 0 when it lies beyond the list. A stored 6 with
  // four restricted sizes becomes 0; if the full list has nine, the 6 is put back below. If the
  // full list is too short as well, the corrected index stays.
  const int nStored = Durchm;
  FillSizeList(bLimitBolts, bRestricted);
  // A restricted list (sizes that fit the stored widths) is the first part of the full one; when
  // the widths are not yet known it is shorter than the stored size: the stored size stays.
  if (bRestricted && nStored >= static_cast<int>(m_arrSizes.GetSize()))
  {
    FillSizeList(bLimitBolts, false);
    if (nStored < static_cast<int>(m_arrSizes.GetSize()))
      Durchm = nStored;
  }
  return true;
}

// Unlike ReadFromDocument, this returns false when the input element is missing or there is more
// than one.
bool CVerbind::ReadFromDocumentRoot(TRELM_HANDLE hDoc, int nGroupCode, bool bLimitBolts, bool bFormulas)
{
  const TRELM_HANDLE hRoot = TRELM_GetRootElement(hDoc);
  if (!hRoot)
    return false;
  const TRELM_HANDLE hInput = TRELM_FindFirstChild(hRoot, "input");
  if (!hInput || TRELM_FindNextChild(hInput, "input"))
    return false;
  return ReadFromDocument(hInput, nGroupCode, bLimitBolts, bFormulas);
}
