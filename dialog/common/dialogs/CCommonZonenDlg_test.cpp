/*
 * Checks the zone lookup on two levels. The table tests call the reading and lookup methods
 * directly on a dialog object that has no window. The dialog tests run DoModal while a callback
 * plays the user: it works the combo boxes by messages, notes what the controls show in variables
 * outside the callback and clicks the buttons. The expectations on those variables follow after
 * DoModal, when the window is gone. The small helpers at the top turn a combo's list, selection
 * and state into values that can be compared.
 */
#include "CCommonZonenDlg.h"

#include "dialog_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The counts, names and zones expected below are those of this file, so a record added to it or
// moved within it changes the expectations of several tests.
const char kTestFile[] = OSTREL_TESTDATA "/zonen_test.dat";

std::vector<CString> Texts(const ChoiceList& list) { return list.GetTextVector(); }

// The combo boxes are reached by their messages: GetDlgItem hands out a plain CWnd for them.
CString ItemText(const CWnd* combo, int index)
{
  // CB_GETLBTEXTLEN gives CB_ERR, which is -1, for an index outside the list; the length it gives
  // otherwise leaves out the terminating zero.
  const int length = static_cast<int>(combo->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
  if (length < 0)
    return CString();
  // One character more than the length, because CB_GETLBTEXT writes the terminating zero too: "1a"
  // would need three.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  combo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return CString(text.c_str());
}

// Lists the entries in display order, with the first entry that stands for nothing chosen, so a
// filled list is one longer than its records suggest.
std::vector<CString> ComboTexts(CDialog& d, UINT nID)
{
  std::vector<CString> out;
  const CWnd* combo = d.GetDlgItem(static_cast<int>(nID));
  const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
  for (int i = 0; i < count; ++i)
    out.push_back(ItemText(combo, i));
  return out;
}

// Without a selection CB_GETCURSEL gives -1 and the result is empty; a combo still on its first
// entry gives the text of that entry instead.
CString Selected(CDialog& d, UINT nID)
{
  const CWnd* combo = d.GetDlgItem(static_cast<int>(nID));
  const int selected = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
  return selected >= 0 ? ItemText(combo, selected) : CString();
}

bool Enabled(CDialog& d, UINT nID) { return d.GetDlgItem(static_cast<int>(nID))->IsWindowEnabled() != FALSE; }

// Picks an entry through ChooseComboItem, since setting the selection with CB_SETCURSEL alone
// sends the parent no CBN_SELCHANGE and the dialog would not react. The start index -1 searches
// the list from its top. A failed ASSERT leaves only this helper; the calling test goes on.
void Choose(CDialog& d, UINT nID, const char* pszText)
{
  const CWnd* combo = d.GetDlgItem(static_cast<int>(nID));
  const int index = static_cast<int>(combo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                         reinterpret_cast<LPARAM>(pszText)));
  ASSERT_GE(index, 0) << pszText;
  ASSERT_TRUE(ChooseComboItem(combo->m_hWnd, index));
}

CString Zone(CDialog& d)
{
  CString text;
  d.GetDlgItemText(CCommonZonenDlg::IDC_ZONE, text);
  return text;
}
}

TEST(ZoneTableTest, RecordsAreReadFromTheQuotedFields)
{
  CCommonZonenDlg dlg(kTestFile);
  ASSERT_TRUE(dlg.ReadZoneFile());
  const auto& records = dlg.GetZoneRecords();
  // ASSERT and not EXPECT, because the indexes up to 5 below would run past the end of a shorter
  // list.
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0].strState, "Bayern");
  EXPECT_EQ(records[0].strDistrict, "Landkreis Beispiel-Ost");
  EXPECT_EQ(records[0].strMunicipality, "Markt Sankt Georgen");  // three words, single blanks; the key is dropped
  EXPECT_EQ(records[0].strZone, "2");
  // The comment in the middle is skipped up to the next quoted word.
  EXPECT_EQ(records[2].strMunicipality, "Unterdorf");
  EXPECT_EQ(records[2].strZone, "3");
  EXPECT_EQ(records[5].strState, "Thüringen");
  // Reading again starts afresh.
  ASSERT_TRUE(dlg.ReadZoneFile());
  // Still 7 and not 14: the second reading replaces the records of the first.
  EXPECT_EQ(dlg.GetZoneRecords().size(), 7u);
}

TEST(ZoneTableTest, ListsAndLookUpsOfStateDistrictAndMunicipality)
{
  CCommonZonenDlg dlg(kTestFile);
  ASSERT_TRUE(dlg.ReadZoneFile());
  // A district of many records is listed once, at its first place; "bayern" is Bayern.
  EXPECT_EQ(Texts(dlg.ListDistricts("Bayern")),
            (std::vector<CString>{"Landkreis Beispiel-Ost", "Landkreis Beispiel-West", "Landkreis Klein"}));
  EXPECT_EQ(Texts(dlg.ListDistricts("BAYERN")).size(), 3u);
  EXPECT_EQ(Texts(dlg.ListMunicipalities("Bayern", "landkreis beispiel-ost")),
            (std::vector<CString>{"Markt Sankt Georgen", "Oberdorf", "Mitteldorf"}));
  EXPECT_EQ(dlg.FindZone("Bayern", "Landkreis Beispiel-Ost", "Mitteldorf"), "2a");
  EXPECT_EQ(dlg.FindZone("bayern", "LANDKREIS KLEIN", "kleinstadt"), "1");
  // The capital Ü must match the small one of the file, so the comparison has to fold umlauts as
  // well as plain letters.
  EXPECT_EQ(dlg.FindZone("THÜRINGEN", "Kreis Wald", "Am Rennsteig"), "3");
  // Oberdorf exists, but in Landkreis Beispiel-Ost; a record counts only if state, district and
  // municipality all match.
  EXPECT_EQ(dlg.FindZone("Bayern", "Landkreis Klein", "Oberdorf"), "");
  EXPECT_TRUE(Texts(dlg.ListDistricts("Hessen")).empty());
  // A record added by hand is found at once, without reading the file again.
  dlg.AddZoneRecord("Hessen", "Kreis Neu", "Neustadt", "1");
  EXPECT_EQ(dlg.FindZone("Hessen", "Kreis Neu", "Neustadt"), "1");
  dlg.ResetZoneRecords();
  EXPECT_TRUE(dlg.GetZoneRecords().empty());
}

TEST(ZoneTableTest, ALatin1FileIsReadAsSuch)
{
  CCommonZonenDlg dlg(OSTREL_TESTDATA "/zonen_latin1.dat");
  ASSERT_TRUE(dlg.ReadZoneFile());
  ASSERT_EQ(dlg.GetZoneRecords().size(), 1u);
  // The umlauts are searched as this source file writes them, so a match shows that those of the
  // data file were converted while reading.
  EXPECT_EQ(dlg.FindZone("Thüringen", "Kreis Süd", "Gössnitz"), "2a");
}

TEST(ZoneTableTest, TheShippedSampleFilesAreReadable)
{
  for (const char* name : {"schneelastzonen.dat", "windzonen.dat"})
  {
    CCommonZonenDlg dlg((std::string(OSTREL_TESTDATA) + "/../../../../data/" + name).c_str());
    ASSERT_TRUE(dlg.ReadZoneFile()) << name;
    EXPECT_GE(dlg.GetZoneRecords().size(), 5u) << name;
    for (const auto& r : dlg.GetZoneRecords())
    {
      bool known = false;
      // Starts at 1 because entry 0 is the text for nothing chosen; the 16 states follow. The
      // comparison is exact here, stricter than the lookups, which ignore case.
      for (int i = 1; i < 17; ++i)
        known = known || r.strState == CCommonZonenDlg::kStates[i];
      EXPECT_TRUE(known) << r.strState.GetString();
      EXPECT_FALSE(r.strZone.IsEmpty());
    }
  }
}

TEST(ZoneDialogTest, TheUserChoosesStateDistrictAndMunicipality)
{
  // Both start as true, so the EXPECT_FALSE checks at the end fail if the callback never ran.
  bool districtBefore = true, okBefore = true;
  std::vector<CString> districts, municipalities;
  CString zone, title, label;
  // Must exist before DoModal, which does not return until the dialog has ended; the callback gets
  // the open dialog.
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    d.GetWindowText(title);
    d.GetDlgItemText(CCommonZonenDlg::IDC_LABEL_ZONE, label);
    EXPECT_EQ(ComboTexts(d, CCommonZonenDlg::IDC_STATE).size(), 17u);
    EXPECT_EQ(Selected(d, CCommonZonenDlg::IDC_STATE), "------- bitte wählen -------");
    districtBefore = Enabled(d, CCommonZonenDlg::IDC_DISTRICT);
    okBefore = Enabled(d, IDOK);
    Choose(d, CCommonZonenDlg::IDC_STATE, "Bayern");
    EXPECT_TRUE(Enabled(d, CCommonZonenDlg::IDC_DISTRICT));
    EXPECT_FALSE(Enabled(d, CCommonZonenDlg::IDC_MUNICIPALITY));
    EXPECT_FALSE(Enabled(d, IDOK));
    districts = ComboTexts(d, CCommonZonenDlg::IDC_DISTRICT);
    // The first district of the list can be chosen like any other.
    Choose(d, CCommonZonenDlg::IDC_DISTRICT, "Landkreis Beispiel-Ost");
    EXPECT_TRUE(Enabled(d, CCommonZonenDlg::IDC_MUNICIPALITY));
    // District and state are enough for the OK button; the municipality is still open at this
    // point.
    EXPECT_TRUE(Enabled(d, IDOK));
    municipalities = ComboTexts(d, CCommonZonenDlg::IDC_MUNICIPALITY);
    Choose(d, CCommonZonenDlg::IDC_MUNICIPALITY, "Oberdorf");
    zone = Zone(d);
    d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    // The click has already ended the dialog with IDOK. As this value differs, the IDOK expected
    // from DoModal can only come from the button.
    return IDCANCEL;
  });
  CCommonZonenDlg dlg(kTestFile);
  dlg.SetCaptions("Schneelastzonen nach Verwaltungsgrenzen", "Bundesland", "Landkreis", "Gemeinde", "Schneezone");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(title, "Schneelastzonen nach Verwaltungsgrenzen");
  EXPECT_EQ(label, "Schneezone");
  EXPECT_FALSE(districtBefore);
  EXPECT_FALSE(okBefore);
  EXPECT_EQ(districts, (std::vector<CString>{"------- bitte wählen -------", "Landkreis Beispiel-Ost",
                                             "Landkreis Beispiel-West", "Landkreis Klein"}));
  EXPECT_EQ(municipalities,
            (std::vector<CString>{"------- bitte wählen -------", "Markt Sankt Georgen", "Oberdorf", "Mitteldorf"}));
  EXPECT_EQ(zone, "1a");
  CString state, district, municipality, chosenZone;
  dlg.GetSelection(state, district, municipality, chosenZone);
  EXPECT_EQ(state, "Bayern");
  EXPECT_EQ(district, "Landkreis Beispiel-Ost");
  EXPECT_EQ(municipality, "Oberdorf");
  EXPECT_EQ(chosenZone, "1a");
}

// The preselection is written "bayern" and still finds its state. Zone, municipality and OK button
// must be ready when the dialog opens, before the user touches anything.
TEST(ZoneDialogTest, APreselectionOpensWithTheZoneShown)
{
  CString zone, municipality;
  bool okEnabled = false;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    zone = Zone(d);
    municipality = Selected(d, CCommonZonenDlg::IDC_MUNICIPALITY);
    okEnabled = Enabled(d, IDOK);
    // Choosing another state forgets the district and municipality.
    Choose(d, CCommonZonenDlg::IDC_STATE, "Bremen");
    EXPECT_EQ(Selected(d, CCommonZonenDlg::IDC_DISTRICT), "------- bitte wählen -------");
    EXPECT_EQ(Zone(d), "");
    return IDCANCEL;
  });
  CCommonZonenDlg dlg(kTestFile);
  dlg.SetSelection("bayern", "Landkreis Beispiel-West", "Unterdorf");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(zone, "3");
  EXPECT_EQ(municipality, "Unterdorf");
  EXPECT_TRUE(okEnabled);
  CString state, district, chosen, chosenZone;
  dlg.GetSelection(state, district, chosen, chosenZone);
  EXPECT_TRUE(state.IsEmpty());  // nothing taken over on cancel
}

TEST(ZoneDialogTest, AMissingDataFileSaysSoAndCancels)
{
  // Takes the error box, so that the test can compare its text and count.
  MessageBoxRecorder boxes;
  bool answered = false;
  DialogAnswererScope scope([&](CDialog&) -> INT_PTR {
    answered = true;
    // Answers IDOK on purpose: the IDCANCEL expected below then shows that the dialog ended by
    // itself.
    return IDOK;
  });
  CCommonZonenDlg dlg("/nicht/da/windzonen.dat");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0],
            "Die Datendatei \"/nicht/da/windzonen.dat\" konnte nicht geöffnet werden. Möglicherweise existiert sie nicht.");
  EXPECT_FALSE(answered);  // the dialog ended before the user saw it
}

TEST(ZoneDialogTest, DuplicateTextsAreRemovedBehindTheirFirstPlace)
{
  // The second "b" and the second "a" go, while "B" stays because the comparison is exact, unlike
  // the lookups by state and district.
  std::vector<CString> texts{"b", "a", "b", "c", "a", "B"};
  RemoveDuplicateTexts(texts);
  EXPECT_EQ(texts, (std::vector<CString>{"b", "a", "c", "B"}));
}
