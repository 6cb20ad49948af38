/*
 * Drives the dialogs through real modal runs and compares the record and the grid texts with
 * expected values. DialogAnswererScope calls its lambda for each dialog that opens, nested input
 * aids included, and the lambda acts as the user with typed text and clicks. A click on OK that
 * ends the dialog decides the result of DoModal; the IDCANCEL the lambda returns afterwards does
 * not replace it. Grid contents are copied inside the lambda, since the windows are gone once
 * DoModal returns.
 */
#include "CDlgBrandHolz.h"
#include "CDlgHolzBrand.h"
#include "DACH_BrandType.h"

#include "dialog_test_support.h"
#include "grid_test_support.h"

#include <gtest/gtest.h>

namespace
{
using Grid = CBrandHolzGrid;

// The cast yields null for an input aid, so a lambda that also meets aids has to sort them out
// before it calls this.
CDlgBrandHolz& Brand(CDialog& d) { return *dynamic_cast<CDlgBrandHolz*>(&d); }
bool Enabled(CDialog& d, UINT nID) { return d.GetDlgItem(static_cast<int>(nID))->IsWindowEnabled() != FALSE; }
// SendMessage returns after the click has been handled. For an aid button that means after the
// nested dialog has closed, so the next line can already look at its result.
void Click(CDialog& d, UINT nID) { d.GetDlgItem(static_cast<int>(nID))->SendMessage(BM_CLICK); }

// Types a value into a value cell of the grid, as a user does.
void TypeInto(CBrandHolzGrid& grid, int nRow, const char* pszText)
{
  // Column 1 holds the values, column 0 the labels. The return key at the end commits the text to
  // the cell.
  grid.SetFocusCell(nRow, 1);
  AfxSimulateText(pszText);
  AfxSimulateKey(VK_RETURN);
}

// A protected member that passes validation: tch 20 is below tf 25, and k2 and k3 keep their
// defaults of 1 and 2. A test then spoils just the values it is about.
DACH_BrandType ProtectedRecord()
{
  DACH_BrandType record;
  record.geschuetzt = 1;
  record.beta = 0.65;
  record.tch = 20.0;
  record.tf = 25.0;
  return record;
}
}

TEST(CDlgBrandHolzTest, TheGridShowsTheRecordAndStoresItOnOk)
{
  DACH_BrandType record;
  record.brandKlasse = 1;
  record.brandSeiten = 2;
  record.beta = 0.8;
  std::vector<CString> shown;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    Grid& grid = Brand(d).Grid();
    EXPECT_EQ(grid.GetRowCount(), 9);
    for (int r = 0; r < 9; ++r)
      shown.push_back(grid.GetItemText(r, 1));
    EXPECT_EQ(grid.GetItemText(Grid::rowProtected, 0), "Geschütztes Bauteil nach DIN EN 1995-1-2 3.4.3");
    // Unprotected: tch, tf, k2 and k3 are grey and read-only, the aids disabled.
    for (int r = Grid::rowTch; r <= Grid::rowK3; ++r)
      EXPECT_TRUE(grid.IsCellReadOnly(r, 1)) << r;
    for (UINT nID : {CDlgBrandHolz::IDC_AID_TCH, CDlgBrandHolz::IDC_AID_TF, CDlgBrandHolz::IDC_AID_K2,
                     CDlgBrandHolz::IDC_AID_K3})
      EXPECT_FALSE(Enabled(d, nID));
    // Typed with a decimal comma, while the grid displays a decimal point.
    TypeInto(grid, Grid::rowBeta, "0,7");
    Click(d, IDOK);
    return IDCANCEL;
  });
  CDlgBrandHolz dlg;
  dlg.SetData(&record);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shown[Grid::rowClass], "R 60");
  EXPECT_EQ(shown[Grid::rowExposure], "2-seitig (Dicke wird an 2 Seiten verringert)");
  EXPECT_EQ(shown[Grid::rowBeta], " 0.80 mm/min");
  EXPECT_EQ(shown[Grid::rowMethod], "Methode mit reduzierten Eigenschaften");
  EXPECT_EQ(shown[Grid::rowK2], " 1.00");
  EXPECT_EQ(shown[Grid::rowK3], " 2.00");
  EXPECT_DOUBLE_EQ(record.beta.GetValue(), 0.7);
}

TEST(CDlgBrandHolzTest, TheProtectionCheckBoxEnablesTheProtectedValuesAndTheAids)
{
  DACH_BrandType record;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    Grid& grid = Brand(d).Grid();
    EXPECT_TRUE(gridtest::ClickCell(grid, Grid::rowProtected, 1));
    // The check box writes to the record at once, without waiting for OK.
    EXPECT_EQ(record.geschuetzt, 1);
    for (int r = Grid::rowTch; r <= Grid::rowK3; ++r)
      EXPECT_FALSE(grid.IsCellReadOnly(r, 1)) << r;
    EXPECT_TRUE(Enabled(d, CDlgBrandHolz::IDC_AID_K2));
    EXPECT_TRUE(gridtest::ClickCell(grid, Grid::rowProtected, 1));
    EXPECT_EQ(record.geschuetzt, 0);
    EXPECT_TRUE(grid.IsCellReadOnly(Grid::rowTf, 1));
    EXPECT_FALSE(Enabled(d, CDlgBrandHolz::IDC_AID_K2));
    return IDCANCEL;
  });
  CDlgBrandHolz dlg;
  dlg.SetData(&record);
  dlg.DoModal();
}

TEST(CDlgBrandHolzTest, WarningsKeepTheDialogOpenOnlyForAProtectedMember)
{
  DACH_BrandType record = ProtectedRecord();
  // Two rules are broken, 30 > 20 and 1.2 > 1, while k3 keeps its default of 2. One box with two
  // lines is expected.
  record.tch = 30.0;
  record.tf = 20.0;
  record.k2 = 1.2;
  MessageBoxRecorder boxes;
  bool stayedOpen = false;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    Click(d, IDOK);
    stayedOpen = !IsDialogEnded(d.m_hWnd);
    // Unprotected, the same values pass.
    gridtest::ClickCell(Brand(d).Grid(), Grid::rowProtected, 1);
    Click(d, IDOK);
    return IDCANCEL;
  });
  CDlgBrandHolz dlg;
  dlg.SetData(&record);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(stayedOpen);
  // Still one box after the second OK, so the unprotected run raised no warning.
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Warnung :\n\ntch sollte nicht größer als tf sein\nk2 sollte nicht größer als 1 sein");
  record = ProtectedRecord();
  record.k3 = 0.5;
  CDlgBrandHolz second;
  second.SetData(&record);
  // Called without opening the dialog: the check reads the record, not the controls.
  EXPECT_EQ(second.ValidateInput(), 1);
  EXPECT_EQ(boxes.Texts().back(), "Warnung :\n\nk3 sollte nicht kleiner als 1 sein");
}

TEST(CDlgBrandHolzTest, AnInputAidStartsFromWhatWasTypedAndShowsItsResult)
{
  DACH_BrandType record = ProtectedRecord();
  CString tfShown, tchInAid;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    // The same lambda is entered again for the nested aid while the outer call is still waiting in
    // Click, so the aids are recognised first.
    if (dynamic_cast<CDlgHolzBrandTf*>(&d))
    {
      d.GetDlgItemText(CDlgHolzBrandTf::IDC_RESULT, tchInAid);
      Click(d, IDOK);
      return IDCANCEL;
    }
    if (dynamic_cast<CDlgHolzBrandK3*>(&d))
      return IDCANCEL;  // cancelled: nothing changes
    Grid& grid = Brand(d).Grid();
    TypeInto(grid, Grid::rowTch, "31,5");
    Click(d, CDlgBrandHolz::IDC_AID_TF);
    tfShown = grid.GetItemText(Grid::rowTf, 1);
    TypeInto(grid, Grid::rowK3, "1,5");
    Click(d, CDlgBrandHolz::IDC_AID_K3);
    Click(d, IDOK);
    return IDCANCEL;
  });
  CDlgBrandHolz dlg;
  dlg.SetData(&record);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The two blanks come from the format: one stands in the text, the other pads 31.50 to six
  // characters.
  EXPECT_EQ(tchInAid, "Berechnetes tch =  31.50 min");
  EXPECT_EQ(tfShown, "31.50 min");
  EXPECT_DOUBLE_EQ(record.tch.GetValue(), 31.5);
  EXPECT_DOUBLE_EQ(record.tf.GetValue(), 31.5);
  // Taking the aid over would have written 2.0, so 1.5 shows that cancelling leaves the typed
  // value alone.
  EXPECT_DOUBLE_EQ(record.k3.GetValue(), 1.5);  // the k3 aid was cancelled, the typed value stays
}

TEST(CDlgBrandHolzTest, TheK2AidWritesItsFactorIntoTheGrid)
{
  DACH_BrandType record = ProtectedRecord();
  // Type 1 is gypsum in the record and becomes the first choice, type F, in the k2 aid, which
  // takes its thickness from tp1.
  record.typ = 1;
  record.tp1 = 15.0;
  CString k2Shown;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    if (dynamic_cast<CDlgHolzBrandK2*>(&d))
    {
      Click(d, IDOK);
      return IDCANCEL;
    }
    Click(d, CDlgBrandHolz::IDC_AID_K2);
    k2Shown = Brand(d).Grid().GetItemText(Grid::rowK2, 1);
    return IDCANCEL;
  });
  CDlgBrandHolz dlg;
  dlg.SetData(&record);
  dlg.DoModal();
  EXPECT_EQ(k2Shown, " 0.73");  // 1 − 0.018 × 15
}

TEST(CDlgBrandHolzTest, TheExposureTextFollowsTheChoice)
{
  DACH_BrandType record;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    Grid& grid = Brand(d).Grid();
    EXPECT_TRUE(gridtest::ClickCell(grid, Grid::rowExposure, 1));
    CWnd* list = grid.GetInPlaceEditor();
    // A fatal ASSERT cannot be used in a lambda that returns a value, hence the EXPECT followed by
    // a plain null test.
    EXPECT_NE(list, nullptr);
    if (list)
    {
      EXPECT_TRUE(ChooseComboItem(list->m_hWnd, 5));
    }
    Click(d, IDOK);
    return IDCANCEL;
  });
  CDlgBrandHolz dlg;
  dlg.SetData(&record);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The position in the list is stored as the exposure number, together with its text.
  EXPECT_EQ(record.brandSeiten, 5);
  EXPECT_EQ(record.brandseitenDesc, "3-seitig (Dicke wird an 2 Seiten und Breite wird 1 mal verringert)");
}

TEST(CDlgBrandHolzTest, FourSidedOnlyFixesTheExposure)
{
  DACH_BrandType record;
  bool readOnly = false;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    readOnly = Brand(d).Grid().IsCellReadOnly(Grid::rowExposure, 1);
    Click(d, IDOK);
    return IDCANCEL;
  });
  CDlgBrandHolz dlg;
  dlg.SetData(&record);
  dlg.SetFourSidedOnly(true);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(readOnly);
  // The record did not ask for four sides; the restriction alone brings it to 7.
  EXPECT_EQ(record.brandSeiten, 7);
  EXPECT_EQ(record.brandseitenDesc, "4-seitig");
}

TEST(CDlgBrandHolzTest, F1OpensTheHelpDocument)
{
  DACH_BrandType record;
  ShellRequestRecorder shell;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    // With the focus on a button, the key message is addressed to that child and not to the
    // dialog, which is the case PreTranslateMessage has to catch.
    d.GetDlgItem(IDOK)->SetFocus();
    AfxSimulateKey(VK_F1);
    return IDCANCEL;
  });
  CDlgBrandHolz dlg;
  dlg.SetData(&record);
  dlg.DoModal();
  ASSERT_EQ(shell.Requests().size(), 1u);
  // Searched as a part of the path, so a folder in front of the relative name does not matter.
  EXPECT_NE(shell.Requests()[0].file.find("help\\Velk-DAVA V1-3 Brandschutz.pdf"), std::string::npos);
}
