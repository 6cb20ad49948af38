// The control-values tab: standard, annex, system calculation, roof type, single points and its
// buttons.
#include "CDachSteuDlg.h"

#include "CDlgBrandHolz.h"
#include "CFingerPrint.h"
#include "roof_pages_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

using namespace roofdlg;
using D = CDachSteuDlg;

namespace {

// The main dialog as the page sees it: it notes what the document held when the tabs were refilled.
class RecordingInputDialog : public CDachInputDialog
{
public:
  int SelectTabPage(int) override { return 1; }
  int SetFocusCell(DachInputGrid, int, int) override { return 1; }
  int OpenSnowWindDialog(int, int, int) override { return 0; }
  int OpenAdditionalLoadsDialog(int, int, int) override { return 0; }
  // Reads the type out of the document while the refill is running, which proves the order of
  // write and refill; -1 stays if there was no document.
  BOOL UpdateAllTabs(BOOL bSave) override
  {
    ++refills;
    if (!bSave && pData && pData->m_hDoc)
      documentTypeAtRefill = TRELM_GetIntByPath(pData->m_hDoc, "input\\steu", "dachtyp", -1);
    return TRUE;
  }
  CDachData* pData = nullptr;
  int refills = 0;
  int documentTypeAtRefill = -1;
};

class SteuPage : public ::testing::Test
{
protected:
  // The rafter roof starts with standard code 32 and gets module H3, which offers no choice of
  // roof type.
  void SetUp() override
  {
    MakeRafterRoof(data);
    data.m_strModuleName = "H3";
    page = std::make_unique<PageOnHost<D>>(data);
    (*page)->ExchangeData(FALSE);
  }
  D& Page() { return **page; }

  // data is declared before page, so the page is destroyed first and does not outlive the roof
  // data it works on.
  CDachData data;
  std::unique_ptr<PageOnHost<D>> page;
};

}  // namespace

TEST_F(SteuPage, TheStandardCodeShowsAsItsRadioAndSavesBack)
{
  EXPECT_TRUE(Checked(Page(), D::IDC_NORM_EC5NA));
  Page().ExchangeData(TRUE);
  EXPECT_EQ(data.m_nNorm, 32);
  // A code the radios cannot show leaves them, and saving unchanged keeps the code.
  data.m_nNorm = 14;
  Page().ExchangeData(FALSE);
  EXPECT_TRUE(Checked(Page(), D::IDC_NORM_EC5NA));
  Page().ExchangeData(TRUE);
  EXPECT_EQ(data.m_nNorm, 14);
  // DIN 1052 is index 1 while index 3 was shown, so this counts as a pick and replaces 14 by 4.
  ASSERT_TRUE(ClickControl(Page(), D::IDC_NORM_DIN));
  EXPECT_EQ(data.m_nNorm, 4);
}

// One document serves all four clicks. Each round first presets NormNAD, the material and the
// fingerprint, so that those results cannot come from the round before.
TEST_F(SteuPage, TheStandardStepFollowsTheChosenStandard)
{
  TempFolder dir;
  const int doc = TRELM_CreateDoc((dir / "d.vkx").c_str());
  // The stored fingerprint lives under this element, so it has to exist before the first round
  // writes one.
  TRELM_AddChildElement(TRELM_GetRootElement(doc), "info");
  data.m_hDoc = doc;
  struct Case
  {
    UINT radio;
    int code, normEC, normNAD;
    bool din, ec;
  };
  // The 7 in the first two rows is the value preset in the loop: codes 4 and 5 do not touch
  // NormNAD.
  const Case cases[] = {{D::IDC_NORM_DIN1988, 5, 0, 7, true, false},
                        {D::IDC_NORM_DIN, 4, 0, 7, true, false},
                        {D::IDC_NORM_EC5, 3, 1, 0, false, true},
                        {D::IDC_NORM_EC5NA, 32, 1, 1, false, true}};
  for (const Case& c : cases) {
    data.m_Last.NormNAD = 7;  // a value no step sets: the old standards leave it
    data.m_Quer.material = "kein Holz";
    StoreFingerPrint(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "info"), "input_fingerprint",
                     [] { CFingerPrint p; p.m_data[0] = 1; return p; }());
    ASSERT_TRUE(ClickControl(Page(), c.radio)) << c.code;
    EXPECT_EQ(data.m_nNorm, c.code);
    EXPECT_EQ(data.m_Last.NormEC, c.normEC) << c.code;
    EXPECT_EQ(data.m_Last.NormNAD, c.normNAD) << c.code;
    EXPECT_EQ(Visible(Page(), D::IDC_LOGO_DIN), c.din) << c.code;
    EXPECT_EQ(Visible(Page(), D::IDC_LOGO_EC), c.ec) << c.code;
    EXPECT_FALSE(Visible(Page(), D::IDC_LOGO_OTHER));
    EXPECT_EQ(Enabled(Page(), D::IDC_BRANDSCHUTZ), c.code != 5) << c.code;
    CFingerPrint stored;
    // Preset to 9, so that the comparison with an empty fingerprint passes only if the read really
    // replaced the value.
    stored.m_data[0] = 9;
    ReadFingerPrint(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "info"), "input_fingerprint", stored);
    EXPECT_EQ(stored, CFingerPrint()) << c.code;
    // the catalogue's first timber of the group replaces a material it lacks
    EXPECT_NE(data.m_Quer.material, "kein Holz") << c.code;
    EXPECT_FALSE(data.m_Quer.material.IsEmpty()) << c.code;
  }
  // The handle is taken out of the roof data before the document closes, so nothing that runs
  // later can use a closed one.
  data.m_hDoc = 0;
  TRELM_CloseDoc(doc);
}

// Both modules run on the same page in turn, so H3 also has to hide the radios that H1 has just
// shown.
TEST_F(SteuPage, TheModuleDecidesWhichRoofTypesAreOffered)
{
  for (const char* module : {"H1", "H3"}) {
    data.m_strModuleName = module;
    Page().RefreshRoofTypeOptions();
    for (UINT id = D::IDC_TYPE_FIRST; id <= D::IDC_TYPE_LAST; ++id)
      EXPECT_EQ(Visible(Page(), id), std::string(module) == "H1" && (id == 24114 || id == 24115)) << module << id;
    EXPECT_FALSE(Visible(Page(), D::IDC_BOX_DACHTYP));
    EXPECT_EQ(Visible(Page(), D::IDC_BOX_KEHLBALKEN), std::string(module) == "H1");
  }
}

TEST_F(SteuPage, ClassicSinglePointsDisableTheirModeAndTheModeMarksThePoints)
{
  ASSERT_TRUE(ClickControl(Page(), D::IDC_EIPU_CLASSIC));
  EXPECT_TRUE(data.m_Steu.eipu);
  EXPECT_FALSE(Enabled(Page(), D::IDC_MODE_BEMESSUNG));
  EXPECT_FALSE(Enabled(Page(), D::IDC_MODE_NACHWEIS));
  ASSERT_TRUE(ClickControl(Page(), D::IDC_EIPU_EXTENDED));
  EXPECT_TRUE(Enabled(Page(), D::IDC_MODE_NACHWEIS));
  // a roof loaded with the classic flag
  data.m_Steu.eipu = true;
  Page().ExchangeData(FALSE);
  // Here the checked radio and the locked mode must come from the load alone, without a click.
  EXPECT_TRUE(Checked(Page(), D::IDC_EIPU_CLASSIC));
  EXPECT_FALSE(Enabled(Page(), D::IDC_MODE_BEMESSUNG));
  data.m_Steu.eipu = false;
  Page().ExchangeData(FALSE);

  // Two flags at 1 and one at 0: only those at 1 may rise to 2 when the mode changes.
  data.m_Eipu.first.first_edit = 1;
  data.m_Eipu.fuss.fuss_edit0 = 1;
  data.m_Eipu.fuss.fuss_edit1 = 0;
  ASSERT_TRUE(ClickControl(Page(), D::IDC_MODE_NACHWEIS));
  EXPECT_EQ(data.m_Eipu.Nachweis, 1);
  EXPECT_EQ(data.m_Eipu.first.first_edit, 2);
  EXPECT_EQ(data.m_Eipu.fuss.fuss_edit0, 2);
  EXPECT_EQ(data.m_Eipu.fuss.fuss_edit1, 0);
}

TEST_F(SteuPage, ARoofTypeChangeIsInTheDocumentBeforeTheTabsAreRefilled)
{
  RecordingInputDialog main;
  main.pData = &data;
  data.SetInputDialog(&main);
  data.m_strModuleName = "H1";
  // Type 3 is radio 24114, so the later click on 24115 is a real change, to type 4.
  data.m_Steu.dachtyp = 3;
  Page().RefreshRoofTypeOptions();
  TempFolder dir;
  const int doc = TRELM_CreateDoc((dir / "d.vkx").c_str());
  TRELM_AddChildElement(TRELM_GetRootElement(doc), "info");
  TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  data.m_hDoc = doc;
  {
    MessageBoxRecorder boxes;
    ASSERT_TRUE(ClickControl(Page(), 24115));
    EXPECT_TRUE(boxes.Texts().empty());
  }
  EXPECT_EQ(data.m_Steu.dachtyp, 4);
  EXPECT_EQ(main.documentTypeAtRefill, 4);
  // without a document nothing is written and nothing is reported
  data.m_hDoc = 0;
  TRELM_CloseDoc(doc);
  MessageBoxRecorder boxes;
  ASSERT_TRUE(ClickControl(Page(), 24114));
  EXPECT_EQ(data.m_Steu.dachtyp, 3);
  EXPECT_TRUE(boxes.Texts().empty());
  // main is local and dies before the fixture's page and data, so the roof data must let go of it
  // here.
  data.SetInputDialog(nullptr);
}

// Type 3 comes last to show that the empty note also clears the text of type 2.
TEST_F(SteuPage, TheNoteExplainsPurlinAndRafterRoofs)
{
  const std::pair<int, const char*> cases[] = {
      {1, "Die Sparren sind nicht kraftschlüssig miteinander verbunden. Eingegebene Holzbalkendecken verfügen über "
          "keine aussteifende Wirkung."},
      {2, "Eingegebene Holzbalkendecken verfügen über keine aussteifende Wirkung."},
      {3, ""}};
  for (const auto& [type, text] : cases) {
    data.m_Steu.dachtyp = type;
    Page().RefreshRoofTypeOptions();
    CString note;
    Page().GetDlgItemText(D::IDC_NOTE, note);
    EXPECT_EQ(note, text) << type;
  }
}

TEST_F(SteuPage, ARefusedAnnexGoesBackToTheFirst)
{
  CWnd* annex = Page().GetDlgItem(D::IDC_ANNEX);
  // The page itself offers one annex; a second entry is needed to have something that can be
  // refused.
  annex->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Frankreich"));
  data.m_Eipu.zwischen.zwischen_edit_r = 1;
  MessageBoxRecorder boxes;
  ASSERT_TRUE(ChooseCombo(Page(), D::IDC_ANNEX, 1));
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Das gewählt nationale Anwendungsdokument ist in Vorbereiung"}));
  EXPECT_EQ(annex->SendMessage(CB_GETCURSEL), 0);
  EXPECT_EQ(data.m_nLaendercode, 0);
  EXPECT_EQ(data.m_Eipu.zwischen.zwischen_edit_r, 2);
}

TEST_F(SteuPage, FireProtectionTakesTheWholeRecordOnOkOnly)
{
  // The answerer sets a cell of the fire dialog to index 2 in both runs; ok decides whether OK is
  // clicked or the dialog is left with IDCANCEL.
  auto run = [&](bool ok) {
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      auto& fire = dynamic_cast<CDlgBrandHolz&>(d);
      EXPECT_TRUE(ChooseCellCombo(fire.Grid(), CBrandHolzGrid::rowClass, 1, 2));
      if (ok) {
        EXPECT_TRUE(ClickControl(d, IDOK));
      }
      return IDCANCEL;
    });
    ClickControl(Page(), D::IDC_BRANDSCHUTZ);
  };
  // Cancel runs first and must leave 0, so the 2 after the second run can only come from OK.
  data.m_Steu.norm.brand.brandKlasse = 0;
  run(false);
  EXPECT_EQ(data.m_Steu.norm.brand.brandKlasse, 0);
  run(true);
  EXPECT_EQ(data.m_Steu.norm.brand.brandKlasse, 2);
  // 32 is the roof's standard, copied into the record by the handler.
  EXPECT_EQ(data.m_Steu.norm.brand.nNorm, 32);
}
