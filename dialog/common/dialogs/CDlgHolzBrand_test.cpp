/*
 * Checks the two formula functions against values worked out by hand, then runs the dialogs
 * themselves. In the dialog tests a record is loaded into an aid, the lambda given to
 * DialogAnswererScope plays the user while DoModal runs, and TakeOver writes the result back for
 * the final checks. What the window showed is copied into local variables inside the lambda, since
 * the controls can be read there but not after the dialog has closed. A formula may return a value
 * outside its useful range; the correction with a message belongs to the OK step, which has tests
 * of its own.
 */
#include "CDlgHolzBrand.h"

#include "dialog_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Setting the text moves no focus, so a test that wants the shown result renewed must bring about
// EN_KILLFOCUS itself.
void Type(CDialog& dlg, UINT nID, const char* pszText) { dlg.SetDlgItemText(static_cast<int>(nID), pszText); }
// BM_CLICK is sent, not posted, so the dialog's handler has finished when this returns and the
// next line sees its effect.
void Click(CDialog& dlg, UINT nID) { dlg.GetDlgItem(static_cast<int>(nID))->SendMessage(BM_CLICK); }
CString Shown(CDialog& dlg, UINT nID)
{
  CString text;
  dlg.GetDlgItemText(static_cast<int>(nID), text);
  return text;
}
bool Enabled(CDialog& dlg, UINT nID) { return dlg.GetDlgItem(static_cast<int>(nID))->IsWindowEnabled() != FALSE; }
}

// The rows stand on both sides of each limit. Thickness 20 mm and density 26 kg/m³ still give 1,
// as both limits are exclusive. At 45 mm the sloped branch would give 1 − 25 × 0.016 = 0.6, so it
// meets the constant branch without a jump.
TEST(FireResistanceAids, FactorK2AfterTheStandard)
{
  struct Case
  {
    int nKind;
    double dHp, dH, dRho;
    double dK2;  // by hand
  } cases[] = {
      {0, 15.0, 0.0, 0.0, 0.73},   // gypsum type F: 1 − 0.018 × 15 = 1 − 0.27
      {0, 12.5, 0.0, 0.0, 0.775},  // 1 − 0.018 × 12.5 = 1 − 0.225
      {1, 0.0, 30.0, 30.0, 0.84},  // batts: 1 − (30 − 20) × 0.4 / 25 = 1 − 0.16
      {1, 0.0, 44.0, 30.0, 0.616}, // 1 − 24 × 0.016 = 1 − 0.384
      {1, 0.0, 45.0, 30.0, 0.6},   // from 45 mm on: 0.6
      {1, 0.0, 50.0, 30.0, 0.6},
      {1, 0.0, 20.0, 30.0, 1.0},   // not thicker than 20 mm
      {1, 0.0, 30.0, 26.0, 1.0},   // not denser than 26 kg/m³
      {-1, 15.0, 30.0, 30.0, 1.0}, // no kind chosen
  };
  // The inputs are streamed into the message because all rows share this one line and a failure
  // would not show which row it was.
  for (const Case& c : cases)
    EXPECT_NEAR(ComputeInsulationFactorK2(c.nKind, c.dHp, c.dH, c.dRho), c.dK2, 1e-12) << c.nKind << " " << c.dHp << " " << c.dH;
}

// The row with −7 fixes that the function returns a negative time unchanged; replacing it by 0 is
// left to the dialog. The last row has usable inputs for all three kinds, so its 0 can come from
// nothing but the unknown kind 3.
TEST(FireResistanceAids, StartOfCharringAfterTheStandard)
{
  struct Case
  {
    int nKind;
    double dHp0, dBeta0;
    int nLayers;
    double dHp;
    int nBoardType;
    double dH, dRho;
    double dTch;  // min, by hand
  } cases[] = {
      {0, 19.0, 0.9, 1, 0, 0, 0, 0, 19.0 / 0.9},          // 21.11 min
      {0, 19.0, 0.0, 1, 0, 0, 0, 0, 0.0},                 // no charring rate: 0
      {1, 0, 0, 2, 12.5, 0, 0, 0, 38.5},                  // 2.8 × (12.5 + 0.5 × 12.5) − 14 = 2.8 × 18.75 − 14
      {1, 0, 0, 2, 12.5, 1, 0, 0, 49.0},                  // 2.8 × (12.5 + 0.8 × 12.5) − 14 = 2.8 × 22.5 − 14
      {1, 0, 0, 1, 15.0, 0, 0, 0, 28.0},                  // one layer: 2.8 × 15 − 14
      {2, 0, 0, 1, 0, 0, 40.0, 100.0, 14.0},              // 0.07 × (40 − 20) × √100 = 0.07 × 20 × 10
      {2, 0, 0, 1, 0, 0, 10.0, 100.0, -7.0},              // 0.07 × (−10) × 10
      {2, 0, 0, 1, 0, 0, 40.0, -4.0, 0.0},                // a negative density gives none
      {3, 19.0, 0.9, 1, 15.0, 0, 40.0, 100.0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ComputeCharringStart(c.nKind, c.dHp0, c.dBeta0, c.nLayers, c.dHp, c.nBoardType, c.dH, c.dRho), c.dTch,
                1e-9)
        << c.nKind;
}

TEST(FireResistanceAids, TheRecordStartsWithTheDefaults)
{
  DACH_BrandType record;
  EXPECT_EQ(record.nNorm, 3);
  EXPECT_EQ(record.modus, 1);
  EXPECT_DOUBLE_EQ(record.k2.GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(record.k3.GetValue(), 2.0);
  EXPECT_EQ(record.typ, 0);
  EXPECT_DOUBLE_EQ(record.tp0, 30.0);
  EXPECT_DOUBLE_EQ(record.beta0, 0.65);
  EXPECT_EQ(record.nL, 1);
  EXPECT_DOUBLE_EQ(record.rho, 26.0);
  record.tf = 27.5;
  // 2 differs from the default 0 checked above, so a reset of typ by SetDefaults would be noticed.
  record.typ = 2;
  record.SetDefaults();
  EXPECT_DOUBLE_EQ(record.tch.GetValue(), 27.5);  // a copy of tf
  EXPECT_EQ(record.typ, 2);                        // the cladding values stay
}

TEST(FireResistanceAids, TheK2AidComputesAsTheUserTypesAndTakesTheValueOver)
{
  DACH_BrandType record;
  record.typ = 1;  // gypsum boards: the kind starts as type F
  record.tp1 = 15.0;
  CString startText, afterText;
  // Both flags start as the opposite of what is expected, so the test also fails when the lambda
  // never runs.
  bool hpEnabled = false, hEnabled = true;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    startText = Shown(d, CDlgHolzBrandK2::IDC_RESULT);
    hpEnabled = Enabled(d, CDlgHolzBrandK2::IDC_HP);
    hEnabled = Enabled(d, CDlgHolzBrandK2::IDC_H);
    Click(d, CDlgHolzBrandK2::IDC_ROCKFIBRE);
    Type(d, CDlgHolzBrandK2::IDC_H, "30");
    // The decimal comma is deliberate: the input must be read as 30, which the check of rho at the
    // end confirms.
    Type(d, CDlgHolzBrandK2::IDC_RHO, "30,0");
    // The thickness field gets the focus first so that the next line really takes it away. With h
    // = 30 and ρ = 30 the result is then 1 − 10 × 0.016 = 0.84.
    d.GetDlgItem(CDlgHolzBrandK2::IDC_H)->SetFocus();
    d.GetDlgItem(CDlgHolzBrandK2::IDC_RHO)->SetFocus();  // leaving the field computes
    afterText = Shown(d, CDlgHolzBrandK2::IDC_RESULT);
    Click(d, IDOK);
    // The click on OK has already ended the dialog, so DoModal gives IDOK in spite of this value.
    return IDCANCEL;
  });
  CDlgHolzBrandK2 aid;
  aid.LoadFrom(record);
  ASSERT_EQ(aid.DoModal(), IDOK);
  aid.TakeOver(record);
  EXPECT_EQ(startText, "errechnetes k2 =   0.73");  // 1 − 0.018 × 15
  EXPECT_TRUE(hpEnabled);
  EXPECT_FALSE(hEnabled);
  EXPECT_EQ(afterText, "errechnetes k2 =   0.84");
  EXPECT_NEAR(record.k2.GetValue(), 0.84, 1e-12);
  EXPECT_TRUE(record.k2.IsPlain());
  // The rock-fibre button is kind 1 and the record stores the kind + 1.
  EXPECT_EQ(record.typ, 2);
  EXPECT_DOUBLE_EQ(record.tp2, 30.0);
  EXPECT_DOUBLE_EQ(record.rho, 30.0);
}

// An unusable k2 does not keep the dialog open: OK reports it once, puts 1 in its place and still
// closes with IDOK.
TEST(FireResistanceAids, AK2OutsideZeroToOneBecomesOneWithAMessage)
{
  DACH_BrandType record;
  record.typ = 1;
  record.tp1 = 60.0;  // 1 − 0.018 × 60 = −0.08
  MessageBoxRecorder boxes;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    Click(d, IDOK);
    return IDCANCEL;
  });
  CDlgHolzBrandK2 aid;
  aid.LoadFrom(record);
  ASSERT_EQ(aid.DoModal(), IDOK);
  aid.TakeOver(record);
  EXPECT_DOUBLE_EQ(record.k2.GetValue(), 1.0);
  // An assertion that stops the test here, because the next line reads the first text and needs it
  // to exist.
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "k2 sollte kleiner 1 sein");
}

TEST(FireResistanceAids, TheTchAidForEachKindOfCladding)
{
  struct Step
  {
    UINT nKindButton;
    // Control id and text of each input, typed in this order after the kind was chosen.
    std::vector<std::pair<UINT, const char*>> typed;
    UINT nBoardButton;  // 0: left as it is
    const char* pszShown;
    double dTch;        // min, by hand (see StartOfCharringAfterTheStandard)
  } steps[] = {
      {CDlgHolzBrandTch::IDC_TIMBER, {{CDlgHolzBrandTch::IDC_HP0, "19"}, {CDlgHolzBrandTch::IDC_BETA0, "0.9"}}, 0,
       "errechnetes T2 =  21.11 min", 19.0 / 0.9},
      {CDlgHolzBrandTch::IDC_GYPSUM, {{CDlgHolzBrandTch::IDC_LAYERS, "2"}, {CDlgHolzBrandTch::IDC_HP, "12.5"}},
       CDlgHolzBrandTch::IDC_TYPE_F, "errechnetes T2 =  49.00 min", 49.0},
      {CDlgHolzBrandTch::IDC_ROCKFIBRE, {{CDlgHolzBrandTch::IDC_H, "40"}, {CDlgHolzBrandTch::IDC_RHO, "100"}}, 0,
       "errechnetes T2 =  14.00 min", 14.0},
  };
  for (const Step& step : steps)
  {
    // A fresh record for each step, so no input of the previous cladding can reach the next
    // result.
    DACH_BrandType record;
    CString shown;
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      Click(d, step.nKindButton);
      for (const auto& [nID, pszText] : step.typed)
        Type(d, nID, pszText);
      if (step.nBoardButton)
        Click(d, step.nBoardButton);
      // The notification is sent directly, with the id and code packed into WPARAM as Windows does
      // it. This renews the result without moving the focus, so one field can serve for all three
      // kinds.
      d.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgHolzBrandTch::IDC_HP0, EN_KILLFOCUS),
                    static_cast<LPARAM>(d.GetDlgItem(CDlgHolzBrandTch::IDC_HP0)->m_hWnd));
      shown = Shown(d, CDlgHolzBrandTch::IDC_RESULT);
      Click(d, IDOK);
      return IDCANCEL;
    });
    CDlgHolzBrandTch aid;
    aid.LoadFrom(record);
    ASSERT_EQ(aid.DoModal(), IDOK);
    aid.TakeOver(record);
    EXPECT_EQ(shown, step.pszShown);
    EXPECT_NEAR(record.tch.GetValue(), step.dTch, 1e-9);
  }
}

// Here typ 2 is the rock-fibre kind itself, without the offset of 1 that the k2 aid uses. The time
// of −7 min becomes 0 on OK. The number of layers is taken over as well, although this kind does
// not use it in its formula.
TEST(FireResistanceAids, ANegativeTchBecomesZeroWithAMessageAndCancelChangesNothing)
{
  DACH_BrandType record;
  record.typ = 2;
  record.tp2 = 10.0;  // 0.07 × (10 − 20) × √100 < 0
  record.rho = 100.0;
  record.nL = 1;
  MessageBoxRecorder boxes;
  {
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      Type(d, CDlgHolzBrandTch::IDC_LAYERS, "2.7");
      Click(d, IDOK);
      return IDCANCEL;
    });
    CDlgHolzBrandTch aid;
    aid.LoadFrom(record);
    ASSERT_EQ(aid.DoModal(), IDOK);
    aid.TakeOver(record);
  }
  EXPECT_DOUBLE_EQ(record.tch.GetValue(), 0.0);
  EXPECT_EQ(record.nL, 2);  // the fraction dropped
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "tch muss größer 0 sein");
  {
    // The block above has ended, so its answerer is gone before this one is set up.
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      Type(d, CDlgHolzBrandTch::IDC_H, "40");
      return IDCANCEL;
    });
    CDlgHolzBrandTch aid;
    aid.LoadFrom(record);
    // TakeOver is not called after a cancel, so the typed 40 stays in the aid and the record keeps
    // its 10.
    EXPECT_EQ(aid.DoModal(), IDCANCEL);
  }
  EXPECT_DOUBLE_EQ(record.tp2, 10.0);
}

TEST(FireResistanceAids, TheTfAndK3AidsTakeOverTheirValues)
{
  DACH_BrandType record;
  record.tch = 38.5;
  // A value other than the default 2.0, so the final check shows that the k3 aid wrote it.
  record.k3 = 1.5;
  CString shown;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    shown = Shown(d, CDlgHolzBrandTf::IDC_RESULT);
    Click(d, IDOK);
    return IDCANCEL;
  });
  CDlgHolzBrandTf tf;
  tf.LoadFrom(record);
  ASSERT_EQ(tf.DoModal(), IDOK);
  tf.TakeOver(record);
  EXPECT_EQ(shown, "Berechnetes tch =  38.50 min");
  EXPECT_DOUBLE_EQ(record.tf.GetValue(), 38.5);
  // The same lambda answers this dialog too and overwrites the captured text, so the text of the
  // tf aid has to be checked before this point.
  CDlgHolzBrandK3 k3;
  ASSERT_EQ(k3.DoModal(), IDOK);
  k3.TakeOver(record);
  EXPECT_DOUBLE_EQ(record.k3.GetValue(), 2.0);
}
