// CCommonZonenDlg: the lookup of the snow-load zone or the wind zone of a building site by
// federal state, district and municipality, over the zone data file "schneelastzonen.dat" or
// "windzonen.dat" of the installation root.
#pragma once

#include "ChoiceList.h"

#include <afxwin.h>

#include <vector>

class CCommonZonenDlg : public CDialog
{
public:
  enum { IDD = 7123 };
  enum : UINT
  {
    IDC_LABEL_STATE = 11122,
    IDC_LABEL_DISTRICT = 11123,
    IDC_LABEL_MUNICIPALITY = 11124,
    IDC_LABEL_ZONE = 11125,
    IDC_STATE = 24128,
    IDC_DISTRICT = 24129,
    IDC_MUNICIPALITY = 24130,
    IDC_ZONE = 24131,
  };

  struct ZoneRecord
  {
    CString strState;
    CString strDistrict;
    CString strMunicipality;
    CString strZone;
  };

  // The federal states in the order the state list shows them, after its first entry "------- bitte
  // wählen -------"; the states of the data file must be written like these (case aside).
  static const char* const kStates[17];

  CCommonZonenDlg(LPCTSTR pszDataFile, CWnd* pParent = NULL);

  // ---- Set-up by the caller, and the result of "Übernehmen"
  void SetCaptions(LPCTSTR pszTitle, LPCTSTR pszState, LPCTSTR pszDistrict, LPCTSTR pszMunicipality, LPCTSTR pszZone);
  void SetSelection(LPCTSTR pszState, LPCTSTR pszDistrict, LPCTSTR pszMunicipality);
  // The texts taken over with "Übernehmen" (empty before): the German state name, the district,
  // the municipality and its zone.
  void GetSelection(CString& strState, CString& strDistrict, CString& strMunicipality, CString& strZone) const;

  // ---- The zone table
  // Reads the data file: words separated by white space; a word beginning with ';' starts a
  // comment that ends at the next word beginning with '"'; each record is five quoted fields
  // (state, district, a key that is not kept, municipality, zone). A file that is not UTF-8 is
  // read as Latin-1. False, after an error box, when the file cannot be opened.
  bool ReadZoneFile();
  // The districts of a state and the municipalities of a district, in file order without later
  // duplicates; states and districts compared without regard to case.
  ChoiceList ListDistricts(LPCTSTR pszState) const;
  ChoiceList ListMunicipalities(LPCTSTR pszState, LPCTSTR pszDistrict) const;
  // The zone of the first record that matches (without regard to case), empty when none does.
  CString FindZone(LPCTSTR pszState, LPCTSTR pszDistrict, LPCTSTR pszMunicipality) const;
  void AddZoneRecord(LPCTSTR pszState, LPCTSTR pszDistrict, LPCTSTR pszMunicipality, LPCTSTR pszZone);
  void ResetZoneRecords() { m_arRecords.clear(); }
  const std::vector<ZoneRecord>& GetZoneRecords() const { return m_arRecords; }
  const CString& GetDataFile() const { return m_strDataFile; }

  // Fills the state combo from the fixed list and selects the current state (the first entry when
  // it is not in the list).
  void RefillStateCombo();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnStateChanged();
  afx_msg void OnDistrictChanged();
  afx_msg void OnMunicipalityChanged();
  DECLARE_MESSAGE_MAP()

private:
  void StateStep();
  void DistrictStep();
  void MunicipalityStep();
  void EnableFor(bool bState, bool bDistrict);
  // The text of a combo's selection; empty for its first entry, which stands for nothing chosen.
  CString ChosenText(UINT nID) const;
  bool IsChosen(UINT nID) const;

  CString m_strDataFile;
  std::vector<ZoneRecord> m_arRecords;  // in file order
  CString m_strTitle;
  CString m_strLabels[4];
  // the preselection, then the texts last chosen while the dialog is open
  CString m_strState;
  CString m_strDistrict;
  CString m_strMunicipality;
  // the texts taken over with "Übernehmen"
  CString m_strResultState;
  CString m_strResultDistrict;
  CString m_strResultMunicipality;
  CString m_strResultZone;
};

// Removes every text that equals (exactly) a text before it; the first ones keep their order.
void RemoveDuplicateTexts(std::vector<CString>& texts);
