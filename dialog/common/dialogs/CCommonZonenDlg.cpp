/*
 * Lets the user find the zone of a municipality by narrowing down state, district and municipality
 * in three dependent combo boxes. OnInitDialog reads the data file into records, and each step
 * then reads the combos above it, fills the next list or the zone field from these records and
 * sets which controls are enabled. The steps must run from state to municipality, because each
 * relies on the selection left by the one before. Entry 0 of a combo stands for nothing chosen.
 * States are shown translated but looked up in German, and the results are stored only by OnOK.
 */
#include "CCommonZonenDlg.h"

#include "FontCache.h"

#include <sarnik.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Windows sends these notifications for a choice by the user, not for a selection set with
// CB_SETCURSEL, so a handler has to call the steps that depend on it itself.
BEGIN_MESSAGE_MAP(CCommonZonenDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_STATE, OnStateChanged)
  ON_CBN_SELCHANGE(IDC_DISTRICT, OnDistrictChanged)
  ON_CBN_SELCHANGE(IDC_MUNICIPALITY, OnMunicipalityChanged)
END_MESSAGE_MAP()

const char* const CCommonZonenDlg::kStates[17] = {
    "------- bitte wählen -------", "Baden-Württemberg", "Bayern", "Brandenburg", "Bremen", "Berlin",
    "Hamburg", "Hessen", "Mecklenburg-Vorpommern", "Niedersachsen", "Nordrhein-Westfalen", "Rheinland-Pfalz",
    "Saarland", "Sachsen", "Sachsen-Anhalt", "Schleswig-Holstein", "Thüringen",
};

namespace
{
const char kApp[] = "Ostrel Eingabe";
const char kLib[] = "zaduro_v_ovovuv";
const char kCls[] = "CommonZonenDlg";

CString Tr(LPCTSTR pszText) { return SARNIK_Translate(kApp, kLib, kCls, pszText); }

void RegisterTemplate()
{
  // The static initializer runs once per process, so further dialogs do not register the template
  // again.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CCommonZonenDlg::IDD;
    t.caption = "Zonen nach Verwaltungsgrenzen";
    t.cx = 260;
    t.cy = 110;
    t.items = {
        {"STATIC", "Bundesland", CCommonZonenDlg::IDC_LABEL_STATE, SS_LEFT, 7, 9, 60, 8},
        {"COMBOBOX", "", CCommonZonenDlg::IDC_STATE, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 70, 7, 183, 150},
        {"STATIC", "Landkreis", CCommonZonenDlg::IDC_LABEL_DISTRICT, SS_LEFT, 7, 27, 60, 8},
        {"COMBOBOX", "", CCommonZonenDlg::IDC_DISTRICT, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 70, 25, 183, 150},
        {"STATIC", "Gemeinde", CCommonZonenDlg::IDC_LABEL_MUNICIPALITY, SS_LEFT, 7, 45, 60, 8},
        {"COMBOBOX", "", CCommonZonenDlg::IDC_MUNICIPALITY, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 70, 43, 183,
         150},
        {"STATIC", "Zone", CCommonZonenDlg::IDC_LABEL_ZONE, SS_LEFT, 7, 63, 60, 8},
        {"EDIT", "", CCommonZonenDlg::IDC_ZONE, WS_BORDER | ES_READONLY, 70, 61, 60, 12},
        {"BUTTON", "Übernehmen", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 135, 89, 55, 14},
        {"BUTTON", "Abbruch", IDCANCEL, WS_TABSTOP, 198, 89, 55, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// Decides whether the data file is taken as it is or converted. Plain ASCII passes. A Latin-1 "ä"
// (0xE4) announces two continuation bytes, so an ordinary letter after it makes the check fail.
bool IsValidUtf8(const std::string& s)
{
  for (std::size_t i = 0; i < s.size();)
  {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (c < 0x80)
      extra = 0;
    else if (c >= 0xC2 && c <= 0xDF)
      extra = 1;
    else if ((c & 0xF0) == 0xE0)
      extra = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      extra = 3;
    else
      return false;
    // The sequence is cut off by the end of the text: with 5 bytes, a two-byte lead at index 4
    // gives 4 + 1 >= 5.
    if (i + extra >= s.size() && extra > 0)
      return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
        return false;
    i += extra + 1;
  }
  return true;
}

// Latin-1 bytes as UTF-8 (the data files of older installations are written in it).
std::string Latin1ToUtf8(const std::string& s)
{
  std::string out;
  out.reserve(s.size() + s.size() / 8);
  for (unsigned char c : s)
  {
    if (c < 0x80)
      out += static_cast<char>(c);
    else
    {
      // Splits the byte into its upper two and lower six bits: "ä" = 0xE4 becomes 0xC0 | 3 = 0xC3
      // and 0x80 | 0x24 = 0xA4.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool SameNoCase(const CString& a, LPCTSTR b) { return a.CompareNoCase(b ? b : "") == 0; }

void FillCombo(CWnd* pCombo, const ChoiceList& list, const CString& strCurrent)
{
  list.FillComboBox(pCombo, list.IndexOfText(strCurrent, 0));
}

// A combo list that begins with the entry for nothing chosen.
ChoiceList WithPlaceholder(const ChoiceList& list)
{
  // The placeholder takes position 0, on which IsChosen and ChosenText rely when they accept only
  // indexes above 0.
  ChoiceList out;
  out.AddTextItem(Tr(CCommonZonenDlg::kStates[0]));
  for (const CString& text : list.GetTextVector())
    out.AddTextItem(text);
  return out;
}

// For a combo without a valid choice above it: its one entry is at position 0 and so counts as
// nothing chosen.
ChoiceList SingleEmptyEntry()
{
  ChoiceList list;
  list.AddTextItem("");
  return list;
}
}

// Keeps the first occurrence of each text and the order of the file: A, B, A becomes A, B. The
// comparison is case-sensitive, unlike the lookups in the records.
void RemoveDuplicateTexts(std::vector<CString>& texts)
{
  std::vector<CString> unique;
  unique.reserve(texts.size());
  for (const CString& text : texts)
  {
    bool bSeen = false;
    for (const CString& u : unique)
      if (u == text)
      {
        bSeen = true;
        break;
      }
    if (!bSeen)
      unique.push_back(text);
  }
  texts.swap(unique);
}

CCommonZonenDlg::CCommonZonenDlg(LPCTSTR pszDataFile, CWnd* pParent)
    : CDialog(IDD, pParent), m_strDataFile(pszDataFile ? pszDataFile : "")
{
  RegisterTemplate();
}

// Must be called before the dialog is shown, as OnInitDialog applies the texts. An empty label
// keeps the wording of the template, whereas the title is set even when empty.
void CCommonZonenDlg::SetCaptions(LPCTSTR pszTitle, LPCTSTR pszState, LPCTSTR pszDistrict, LPCTSTR pszMunicipality,
                                  LPCTSTR pszZone)
{
  m_strTitle = pszTitle ? pszTitle : "";
  m_strLabels[0] = pszState ? pszState : "";
  m_strLabels[1] = pszDistrict ? pszDistrict : "";
  m_strLabels[2] = pszMunicipality ? pszMunicipality : "";
  m_strLabels[3] = pszZone ? pszZone : "";
}

// Preselects entries for the next OnInitDialog. A district takes effect only together with a
// state, and a municipality only together with both.
void CCommonZonenDlg::SetSelection(LPCTSTR pszState, LPCTSTR pszDistrict, LPCTSTR pszMunicipality)
{
  m_strState = pszState ? pszState : "";
  m_strDistrict = pszDistrict ? pszDistrict : "";
  m_strMunicipality = pszMunicipality ? pszMunicipality : "";
}

// Returns what the last OnOK stored; after a cancel the values are those from before. The state is
// in the German of the data file, whatever the combo showed.
void CCommonZonenDlg::GetSelection(CString& strState, CString& strDistrict, CString& strMunicipality,
                                   CString& strZone) const
{
  strState = m_strResultState;
  strDistrict = m_strResultDistrict;
  strMunicipality = m_strResultMunicipality;
  strZone = m_strResultZone;
}

// ---- Zone table ------------------------------------------------------------------------------------

bool CCommonZonenDlg::ReadZoneFile()
{
  // Without this, showing the same dialog object again would append every record a second time.
  ResetZoneRecords();
  std::string path = m_strDataFile.GetString();
  for (char& c : path)
    if (c == '\\')
      c = '/';
  std::ifstream in(path, std::ios::binary);
  if (!in)
  {
    const CString strText = Tr("Die Datendatei \"") + m_strDataFile +
                            Tr("\" konnte nicht geöffnet werden. Möglicherweise existiert sie nicht.");
    AfxMessageBox(strText, MB_OK | MB_ICONERROR);
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The encoding is decided for the whole file: one invalid sequence converts all of its bytes.
  if (!IsValidUtf8(bytes))
    bytes = Latin1ToUtf8(bytes);

  CString fields[5];
  // The parser works on words separated by white space, line ends included. A word that begins
  // with a quote opens the next of five fields, and other words continue the current one. Starting
  // at -1, the first quoted word lands in field 0.
  int nField = -1;  // no quoted word met yet
  bool bComment = false;
  std::size_t i = 0;
  while (i < bytes.size())
  {
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i])))
      ++i;
    const std::size_t start = i;
    while (i < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[i])))
      ++i;
    if (i == start)
      break;
    const std::string word = bytes.substr(start, i - start);
    if (bComment)
    {
      // Line ends are not seen here, so a comment lasts until the next word that begins with a
      // quote; that word is then handled as the start of a field.
      if (word[0] != '"')
        continue;
      bComment = false;
    }
    if (word[0] == ';')
    {
      bComment = true;
      continue;
    }
    if (word[0] == '"')
    {
      // After field 4 the count returns to 0, where the fields are emptied for a new record.
      nField = (nField + 1) % 5;
      if (nField == 0)
        for (CString& f : fields)
          f.Empty();
      // The quotes stay in for now. The words "Bad and Tölz" are joined with one space to "Bad
      // Tölz", however much white space lay between them.
      fields[nField] = word.c_str();
    }
    else if (nField >= 0)
      fields[nField] += CString(" ") + word.c_str();
    else
      continue;  // words before the first field belong to no record
    // A record is complete only when the fifth field has its closing quote, so one that breaks off
    // at the end of the file is not added.
    if (nField == 4 && word.back() == '"')
    {
      for (CString& f : fields)
        f.Remove('"');
      // The third field (index 2) is counted but not stored.
      AddZoneRecord(fields[0], fields[1], fields[3], fields[4]);
    }
  }
  // Also true for a file without records; the lists then contain only the placeholder.
  return true;
}

void CCommonZonenDlg::AddZoneRecord(LPCTSTR pszState, LPCTSTR pszDistrict, LPCTSTR pszMunicipality, LPCTSTR pszZone)
{
  m_arRecords.push_back(ZoneRecord{pszState ? pszState : "", pszDistrict ? pszDistrict : "",
                                   pszMunicipality ? pszMunicipality : "", pszZone ? pszZone : ""});
}

// Expects the German state name of the data file. The districts come in file order, and an unknown
// state gives an empty list.
ChoiceList CCommonZonenDlg::ListDistricts(LPCTSTR pszState) const
{
  std::vector<CString> texts;
  for (const ZoneRecord& r : m_arRecords)
    if (SameNoCase(r.strState, pszState))
      texts.push_back(r.strDistrict);
  RemoveDuplicateTexts(texts);
  ChoiceList list;
  list.AppendTexts(texts);
  return list;
}

ChoiceList CCommonZonenDlg::ListMunicipalities(LPCTSTR pszState, LPCTSTR pszDistrict) const
{
  std::vector<CString> texts;
  // The state is compared as well, so districts of the same name in two states do not mix their
  // municipalities.
  for (const ZoneRecord& r : m_arRecords)
    if (SameNoCase(r.strState, pszState) && SameNoCase(r.strDistrict, pszDistrict))
      texts.push_back(r.strMunicipality);
  RemoveDuplicateTexts(texts);
  ChoiceList list;
  list.AppendTexts(texts);
  return list;
}

// The first matching record wins, and without a match the zone is empty. Upper and lower case do
// not matter.
CString CCommonZonenDlg::FindZone(LPCTSTR pszState, LPCTSTR pszDistrict, LPCTSTR pszMunicipality) const
{
  for (const ZoneRecord& r : m_arRecords)
    if (SameNoCase(r.strState, pszState) && SameNoCase(r.strDistrict, pszDistrict) &&
        SameNoCase(r.strMunicipality, pszMunicipality))
      return r.strZone;
  return CString();
}

// ---- Dialog ------------------------------------------------------------------------------------------

void CCommonZonenDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

void CCommonZonenDlg::RefillStateCombo()
{
  ChoiceList states;
  for (const char* pszState : kStates)
    states.AddTextItem(Tr(pszState));
  // The state names of the data file are German; the list shows them translated.
  int nIndex = 0;
  // Starts at 1 to pass over the placeholder and accepts the German or the translated name:
  // "Bayern" gives 2 in either language. An unknown or empty state leaves 0.
  for (int i = 1; i < 17; ++i)
    if (SameNoCase(m_strState, kStates[i]) || SameNoCase(m_strState, states.TextAtIndex(i, "")))
    {
      nIndex = i;
      break;
    }
  states.FillComboBox(GetDlgItem(IDC_STATE), nIndex);
}

BOOL CCommonZonenDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate(kApp, kLib, kCls, m_hWnd);
  if (!ReadZoneFile())
  {
    // Ending the dialog during its initialization closes it before it appears; ReadZoneFile has
    // already shown the message.
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // Has to come before StateStep, which reads the state from the selection of this combo.
  RefillStateCombo();
  SetWindowText(m_strTitle);
  // In the order in which SetCaptions stores the labels: state, district, municipality, zone.
  const UINT labels[4] = {IDC_LABEL_STATE, IDC_LABEL_DISTRICT, IDC_LABEL_MUNICIPALITY, IDC_LABEL_ZONE};
  for (int i = 0; i < 4; ++i)
    if (!m_strLabels[i].IsEmpty())
      SetDlgItemText(static_cast<int>(labels[i]), m_strLabels[i]);
  GetDlgItem(IDC_STATE)->EnableWindow(TRUE);
  GetDlgItem(IDC_DISTRICT)->EnableWindow(FALSE);
  GetDlgItem(IDC_MUNICIPALITY)->EnableWindow(FALSE);
  GetDlgItem(IDC_ZONE)->EnableWindow(FALSE);
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  // Replays the preselection from top to bottom. Each step fills the combo that the next one
  // reads, so the order cannot be changed.
  if (!m_strState.IsEmpty())
  {
    StateStep();
    if (!m_strDistrict.IsEmpty())
    {
      DistrictStep();
      if (!m_strMunicipality.IsEmpty())
        MunicipalityStep();
    }
  }
  FontCache::SetBoldFont(GetDlgItem(IDC_ZONE));
  return TRUE;
}

// Returns an empty text for the placeholder at position 0 and for CB_ERR (-1), so callers never
// receive the placeholder's wording as a name.
CString CCommonZonenDlg::ChosenText(UINT nID) const
{
  // GetDlgItem hands out a plain CWnd for the combo box: it is asked by its messages.
  const CWnd* pCombo = GetDlgItem(static_cast<int>(nID));
  const int nSel = pCombo ? static_cast<int>(pCombo->SendMessage(CB_GETCURSEL)) : -1;
  CString strText;
  const int nLength = nSel > 0 ? static_cast<int>(pCombo->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nSel))) : -1;
  if (nLength >= 0)
  {
    // CB_GETLBTEXTLEN does not count the terminating zero, hence the extra byte.
    std::vector<char> buffer(static_cast<size_t>(nLength) + 1, '\0');
    pCombo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nSel), reinterpret_cast<LPARAM>(buffer.data()));
    strText = buffer.data();
  }
  return strText;
}

bool CCommonZonenDlg::IsChosen(UINT nID) const
{
  const CWnd* pCombo = GetDlgItem(static_cast<int>(nID));
  return pCombo && pCombo->SendMessage(CB_GETCURSEL) > 0;
}

// The state the combo shows, in the German of the data file.
static CString GermanState(int nIndex)
{
  // The combo lists the states in the order of kStates, so its position is also the index here: 2
  // gives "Bayern", while 0 and -1 give an empty text.
  return nIndex > 0 && nIndex < 17 ? CString(CCommonZonenDlg::kStates[nIndex]) : CString();
}

// Fills the districts of the selected state and preselects m_strDistrict. The later controls are
// disabled until DistrictStep releases them.
void CCommonZonenDlg::StateStep()
{
  const int nStateIndex = static_cast<int>(GetDlgItem(IDC_STATE)->SendMessage(CB_GETCURSEL));
  const bool bState = nStateIndex > 0;
  CWnd* pDistrict = GetDlgItem(IDC_DISTRICT);
  if (bState)
    FillCombo(pDistrict, WithPlaceholder(ListDistricts(GermanState(nStateIndex))), m_strDistrict);
  else
    SingleEmptyEntry().FillComboBox(pDistrict, 0);
  pDistrict->EnableWindow(bState);
  GetDlgItem(IDC_MUNICIPALITY)->EnableWindow(FALSE);
  GetDlgItem(IDC_ZONE)->EnableWindow(FALSE);
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  // Without a district, the municipalities and the zone of an earlier choice would remain visible.
  // With a preselected district, DistrictStep refills the list.
  if (!bState || !IsChosen(IDC_DISTRICT))
  {
    SingleEmptyEntry().FillComboBox(GetDlgItem(IDC_MUNICIPALITY), 0);
    SetDlgItemText(IDC_ZONE, "");
  }
}

// The district list, the zone and OK follow the state, the municipality list follows the district.
// Both callers pass bDistrict as true only when bState is true too.
void CCommonZonenDlg::EnableFor(bool bState, bool bDistrict)
{
  GetDlgItem(IDC_DISTRICT)->EnableWindow(bState);
  GetDlgItem(IDC_ZONE)->EnableWindow(bState);
  GetDlgItem(IDOK)->EnableWindow(bState);
  GetDlgItem(IDC_MUNICIPALITY)->EnableWindow(bDistrict);
}

// Fills the municipalities of the selected district and preselects m_strMunicipality, so a handler
// that wants no preselection must empty that member first.
void CCommonZonenDlg::DistrictStep()
{
  const int nStateIndex = static_cast<int>(GetDlgItem(IDC_STATE)->SendMessage(CB_GETCURSEL));
  const bool bState = nStateIndex > 0;
  const bool bDistrict = bState && IsChosen(IDC_DISTRICT);
  CWnd* pMunicipality = GetDlgItem(IDC_MUNICIPALITY);
  if (bDistrict)
    FillCombo(pMunicipality, WithPlaceholder(ListMunicipalities(GermanState(nStateIndex), ChosenText(IDC_DISTRICT))),
              m_strMunicipality);
  else
    SingleEmptyEntry().FillComboBox(pMunicipality, 0);
  EnableFor(bState, bDistrict);
}

// Shows the zone of the three current selections, or clears the field while the municipality is
// still on its placeholder.
void CCommonZonenDlg::MunicipalityStep()
{
  const int nStateIndex = static_cast<int>(GetDlgItem(IDC_STATE)->SendMessage(CB_GETCURSEL));
  const bool bState = nStateIndex > 0;
  const bool bDistrict = bState && IsChosen(IDC_DISTRICT);
  SetDlgItemText(IDC_ZONE, IsChosen(IDC_MUNICIPALITY)
                               ? FindZone(GermanState(nStateIndex), ChosenText(IDC_DISTRICT), ChosenText(IDC_MUNICIPALITY))
                               : CString());
  EnableFor(bState, bDistrict);
}

void CCommonZonenDlg::OnStateChanged()
{
  // A district or municipality chosen before belongs to the state chosen before.
  m_strDistrict.Empty();
  m_strMunicipality.Empty();
  StateStep();
}

void CCommonZonenDlg::OnDistrictChanged()
{
  m_strDistrict = ChosenText(IDC_DISTRICT);
  m_strMunicipality.Empty();
  DistrictStep();
  // The new list stands on its placeholder now, so this call removes the zone of the municipality
  // chosen before.
  MunicipalityStep();
}

void CCommonZonenDlg::OnMunicipalityChanged()
{
  m_strMunicipality = ChosenText(IDC_MUNICIPALITY);
  MunicipalityStep();
}

void CCommonZonenDlg::OnOK()
{
  const int nStateIndex = static_cast<int>(GetDlgItem(IDC_STATE)->SendMessage(CB_GETCURSEL));
  m_strResultState = GermanState(nStateIndex);
  m_strResultDistrict = ChosenText(IDC_DISTRICT);
  m_strResultMunicipality = ChosenText(IDC_MUNICIPALITY);
  // Looked up in the records again instead of being read from the edit field. The result stays
  // empty when no municipality is chosen and no record matches.
  m_strResultZone = FindZone(m_strResultState, m_strResultDistrict, m_strResultMunicipality);
  EndDialog(IDOK);
}
