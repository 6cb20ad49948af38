// The page frame, the single-point edit marking, and the standard-settings, output and springs
// pop-ups with their working copies.
#include "CDachAusgDlg.h"
#include "CDachNormDlg.h"
#include "CDachSteuDlg.h"
#include "CDachSystFederDlg.h"
#include "roof_pages_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace roofdlg;

// ---- Edit marking

TEST(DachEipuMarking, OneFlagChangesExactlyForTheMembersOfItsPoint)
{
  // The flags in the order first_edit, edit1l, edit1r, edit2l, edit2r, zwischen_edit_l,
  // zwischen_edit_r, fuss_edit0, fuss_edit1; 1 = marked by the code.
  struct Case
  {
    int code;
    std::vector<int> marked;
  };
  // Code 0 marks all nine flags, 1 the first flag and the left or "0" ones, 2 the first flag and
  // the right or "1" ones. Codes 3 and 4 each mark one collar-beam pair, and 5 marks the zwischen
  // and fuss flags.
  const Case cases[] = {
      {0, {1, 1, 1, 1, 1, 1, 1, 1, 1}}, {1, {1, 1, 0, 1, 0, 1, 0, 1, 0}}, {2, {1, 0, 1, 0, 1, 0, 1, 0, 1}},
      {3, {0, 1, 1, 0, 0, 0, 0, 0, 0}}, {4, {0, 0, 0, 1, 1, 0, 0, 0, 0}}, {5, {0, 0, 0, 0, 0, 1, 1, 1, 1}},
  };
  // Returns pointers in the order of the table, so that flag i belongs to marked[i]. They point
  // into the object passed in and are valid only while it lives.
  auto flags = [](DACH_EipuType& e) {
    return std::vector<int*>{&e.first.first_edit,       &e.kehlbalken[0].edit_l,     &e.kehlbalken[0].edit_r,
                             &e.kehlbalken[1].edit_l,   &e.kehlbalken[1].edit_r,     &e.zwischen.zwischen_edit_l,
                             &e.zwischen.zwischen_edit_r, &e.fuss.fuss_edit0,        &e.fuss.fuss_edit1};
  };
  for (const Case& c : cases) {
    // Only a flag of 1 may move to 2. Starting from 0 and 2 as well shows that other states are
    // left alone even where the code marks the flag.
    for (int start : {0, 1, 2}) {
      DACH_EipuType e;
      for (int* f : flags(e))
        *f = start;
      e.MarkSideChanged(c.code);
      const std::vector<int*> after = flags(e);
      // The condition before the question mark is "started at 1 and marked". With code 3 and start
      // 1 the flags edit1l and edit1r become 2 and the other seven stay 1.
      for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(*after[i], start == 1 && c.marked[i] ? 2 : start) << "code " << c.code << " flag " << i;
    }
  }
}

// ---- Frame

TEST(DachPageFrame, FocusCellOutsideTheGridDoesNothing)
{
  CDachData data;
  MakeRafterRoof(data);
  PageOnHost<CDachSystDlg> page(data);
  CDachSystGrid01& grid = page->m_Grid01;
  // A valid focus is set first, so that the calls below have a known cell to leave unchanged.
  grid.FocusCell(1, 2);
  ASSERT_EQ(grid.GetFocusRow(), 1);
  // The row and column counts are the first indices past the end, and -1 is the first one before
  // the start, so these three calls test the limits exactly.
  grid.FocusCell(grid.GetRowCount(), 2);
  grid.FocusCell(1, grid.GetColumnCount());
  grid.FocusCell(-1, 0);
  EXPECT_EQ(grid.GetFocusRow(), 1);
  EXPECT_EQ(grid.GetFocusColumn(), 2);
}

TEST(DachPageFrame, EnterAndEscapeLeaveATabPageOpenAndItsDataAsItWas)
{
  CDachData data;
  MakeRafterRoof(data);
  PageOnHost<CDachSystDlg> syst(data);
  PageOnHost<CDachSteuDlg> steu(data);
  // In an MFC dialog Enter and Escape arrive as OK and Cancel, whose default handlers end the
  // dialog. A tab page has to stay open, so each key is tried on both pages.
  for (CWnd* page : {static_cast<CWnd*>(&*syst), static_cast<CWnd*>(&*steu)})
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
      page->SetFocus();
      AfxSimulateKey(key);
      EXPECT_TRUE(page->m_hWnd && (page->GetStyle() & WS_VISIBLE)) << key;
    }
  EXPECT_DOUBLE_EQ(data.m_Syst.bauteil[0].l.GetValue(), 5.0);
  EXPECT_EQ(data.m_Steu.dachtyp, 2);
  EXPECT_EQ(data.m_nNorm, 32);
}

namespace {

// Runs a pop-up on the data with one edit, closed with OK or with Escape; its result. The
// answerer's own result (99) would show that the dialog did not close itself.
template <class Dlg>
INT_PTR RunEdited(CDachData& data, bool ok, const std::function<void(Dlg&)>& edit,
                  const std::function<void(Dlg&)>& prepare = {})
{
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    // The cast to a reference throws if another dialog than the expected one opens, so an edit
    // cannot go to the wrong pop-up.
    edit(dynamic_cast<Dlg&>(d));
    if (ok) {
      EXPECT_TRUE(ClickControl(d, IDOK));
    } else {
      // The edit may have left the focus in the grid. Moving it to Cancel first keeps the key from
      // going to the cell.
      d.GetDlgItem(IDCANCEL)->SetFocus();
      AfxSimulateKey(VK_ESCAPE);
    }
    return 99;
  });
  Dlg dlg;
  dlg.SetData(&data);
  // The preparation runs after SetData and before DoModal, as the support index must be known when
  // the dialog opens. An empty function tests as false and is skipped.
  if (prepare)
    prepare(dlg);
  return dlg.DoModal();
}

}  // namespace

// Each pop-up with an edit of its working copy: Escape leaves the caller's data, OK takes it.
TEST(DachPageFrame, PopUpsEditAWorkingCopyThatOkGivesBack)
{
  CDachData data;
  MakeRafterRoof(data);
  // Row 6 is the first of the limit rows and edits zulF_Feld0.
  const auto deflection = [](CDachNormDlg& d) { EditCell(d.Grid(), 6, 1, "150"); };
  const double before = data.m_Steu.norm.zulF_Feld0.GetValue();
  // Escape comes first and OK second on the same data: the first run proves that the edit alone
  // changes nothing, the second that the same edit is taken over.
  EXPECT_EQ(RunEdited<CDachNormDlg>(data, false, deflection), IDCANCEL);
  EXPECT_DOUBLE_EQ(data.m_Steu.norm.zulF_Feld0.GetValue(), before);
  EXPECT_EQ(RunEdited<CDachNormDlg>(data, true, deflection), IDOK);
  EXPECT_DOUBLE_EQ(data.m_Steu.norm.zulF_Feld0.GetValue(), 150.0);

  const auto spring = [](CDachSystFederDlg& d) { EditCell(d.Grid(), 1, 1, "500"); };
  // Index 1 selects the second support, so the check on SupportList[0] below shows that the edit
  // went to the chosen support only.
  const auto second = [](CDachSystFederDlg& d) { d.SetSupportIndex(1); };
  EXPECT_EQ(RunEdited<CDachSystFederDlg>(data, false, spring, second), IDCANCEL);
  EXPECT_DOUBLE_EQ(data.m_Syst.SupportList[1].feder_cv.GetValue(), -1.0);
  EXPECT_EQ(RunEdited<CDachSystFederDlg>(data, true, spring, second), IDOK);
  EXPECT_DOUBLE_EQ(data.m_Syst.SupportList[1].feder_cv.GetValue(), 500.0);
  EXPECT_DOUBLE_EQ(data.m_Syst.SupportList[0].feder_cv.GetValue(), -1.0);

  // Text row 2 is protMate. Since the cell is toggled, the expected value is 1 minus the old one
  // and does not depend on the default.
  const auto toggle = [](CDachAusgDlg& d) { ClickCell(d.TextGrid(), 2, 1); };
  const int material = data.m_Ausg.protMate;
  EXPECT_EQ(RunEdited<CDachAusgDlg>(data, false, toggle), IDCANCEL);
  EXPECT_EQ(data.m_Ausg.protMate, material);
  EXPECT_EQ(RunEdited<CDachAusgDlg>(data, true, toggle), IDOK);
  EXPECT_EQ(data.m_Ausg.protMate, 1 - material);
  // Toggling a single cell also switches the preset to 0, the user's own settings.
  EXPECT_EQ(data.m_Ausg.vorgabe, 0);
}

TEST(DachPageFrame, ASpringIndexOutsideTheListLeavesTheDialogEmptyAndTheDataAsItWas)
{
  CDachData data;
  MakeRafterRoof(data);
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    auto& dlg = dynamic_cast<CDachSystFederDlg&>(d);
    // No spring belongs to the index, so the cell is empty; the edit that follows has no field to
    // go to.
    EXPECT_EQ(dlg.Grid().GetItemText(1, 1), "");
    EditCell(dlg.Grid(), 1, 1, "500");
    EXPECT_TRUE(ClickControl(d, IDOK));
    return IDCANCEL;
  });
  CDachSystFederDlg dlg;
  dlg.SetData(&data);
  // The list has two supports, so 2 is the first index past its end.
  dlg.SetSupportIndex(2);
  // The dialog still closes normally with OK. Neither support may have taken the 500, and the list
  // may not have grown.
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(data.m_Syst.SupportList.size(), 2u);
  EXPECT_DOUBLE_EQ(data.m_Syst.SupportList[0].feder_cv.GetValue(), -1.0);
  EXPECT_DOUBLE_EQ(data.m_Syst.SupportList[1].feder_cv.GetValue(), -1.0);
}

TEST(DachPageFrame, PopUpsOpenedAndClosedManyTimesLeaveNothingBehind)
{
  CDachData data;
  MakeRafterRoof(data);
  // If the OK button cannot be clicked, the answer is IDCANCEL and the ASSERT on DoModal stops the
  // loop at that round.
  DialogAnswererScope scope([](CDialog& d) -> INT_PTR { return ClickControl(d, IDOK) ? IDOK : IDCANCEL; });
  // The dialogs are locals of the loop body, so each round constructs, runs and destroys all
  // three: 600 dialogs in total.
  for (int i = 0; i < 200; ++i) {
    CDachNormDlg norm;
    norm.SetData(&data);
    ASSERT_EQ(norm.DoModal(), IDOK);
    CDachAusgDlg ausg;
    ausg.SetData(&data);
    ASSERT_EQ(ausg.DoModal(), IDOK);
    CDachSystFederDlg springs;
    springs.SetData(&data);
    springs.SetSupportIndex(0);
    ASSERT_EQ(springs.DoModal(), IDOK);
  }
  // OK copies the support list back 200 times; it must be replaced and not appended to.
  EXPECT_EQ(data.m_Syst.SupportList.size(), 2u);
}

// ---- Standard settings

namespace {

// Holds copies of what the grid shows, because the grid is gone once the dialog is closed.
// Position in the first two vectors is the row number, header included.
struct NormView
{
  std::vector<bool> visible;
  std::vector<std::string> captions;
  std::vector<std::string> classes;
  bool windEnabled = false;
};

NormView ShowNorm(CDachData& data)
{
  NormView v;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    CDachNormGrid01& grid = dynamic_cast<CDachNormDlg&>(d).Grid();
    // Starting at the hidden header row keeps index and row number equal, which is why 26 entries
    // are expected and captions[12] is row 12.
    for (int r = 0; r < grid.GetRowCount(); ++r) {
      v.visible.push_back(grid.IsRowVisible(r));
      v.captions.push_back(grid.GetItemText(r, 0).GetString());
    }
    CStringArray items;
    grid.GetComboItems(1, 1, items);
    for (int i = 0; i < items.GetSize(); ++i)
      v.classes.push_back(items[i].GetString());
    v.windEnabled = grid.IsCellEnabled(21, 1);
    // Cancel leaves the caller's data as it was, so a test can call this again with another
    // standard or roof type.
    return IDCANCEL;
  });
  CDachNormDlg dlg;
  dlg.SetData(&data);
  dlg.DoModal();
  return v;
}

}  // namespace

TEST(DachNormDlg, RowsFollowTheStandard)
{
  CDachData data;
  MakeRafterRoof(data);
  data.m_nNorm = 5;
  NormView v = ShowNorm(data);
  ASSERT_EQ(v.visible.size(), 26u);
  EXPECT_EQ(v.captions[2], "Kriechen berücksichtigen");
  for (int r = 1; r <= 25; ++r) {
    // The rows are written out here instead of asking the dialog's own function, so that a change
    // there is noticed.
    const bool hidden = r == 4 || r == 5 || r == 7 || r == 8 || r == 10 || r == 11 || r == 13 || r == 14 || r == 16 ||
                        r == 17 || r == 22;
    EXPECT_EQ(v.visible[static_cast<std::size_t>(r)], !hidden) << r;
  }
  EXPECT_EQ(v.classes, (std::vector<std::string>{"Gleichgewichtsfeuchte < 18%",
                                                 "Bauteil ist allseitig der Witterung ausgesetzt",
                                                 "Bauteil steht dauernd im Wasser"}));

  data.m_nNorm = 32;
  v = ShowNorm(data);
  // Under code 32 the creep row is the only one of these that is hidden, the reverse of code 5.
  for (int r = 1; r <= 25; ++r)
    EXPECT_EQ(v.visible[static_cast<std::size_t>(r)], r != 2) << r;
  EXPECT_EQ(v.classes, (std::vector<std::string>{"Nutzklasse 1 - Holzfeuchte 5-15%", "Nutzklasse 2 - Holzfeuchte 10-20%",
                                                 "Nutzklasse 3 - Holzfeuchte 12-24%"}));
}

TEST(DachNormDlg, MembersAndTheGableWindRowFollowTheRoofType)
{
  CDachData data;
  MakeRafterRoof(data);
  // Types 0 and 3 share the collar-beam wording but differ in the wind row, so the two rules are
  // checked apart from each other.
  for (int type : {0, 1, 2, 3}) {
    data.m_Steu.dachtyp = type;
    const NormView v = ShowNorm(data);
    EXPECT_EQ(v.windEnabled, type == 0) << type;
    const std::string member = type == 1 || type == 2 ? "der Holzbalkendecke" : "des Kehlbalkens";
    // Rows 12 and 17 are the first and last of the six labels that contain the member name, and
    // they differ in both the beam number and the situation.
    EXPECT_EQ(v.captions[12], "zul. Verformungen " + member + " 1 für Situation quasi-ständig (Endverformung)");
    EXPECT_EQ(v.captions[17], "zul. Verformungen " + member + " 2 für Situation selten (Anfangsverformung)");
  }
}

TEST(DachNormDlg, TheChosenServiceClassIsStoredOnOk)
{
  CDachData data;
  MakeRafterRoof(data);
  // Starting from class 0 makes the choice of index 2 a real change. Index and stored id are
  // equal, as the ids run from 0 to 2.
  data.m_Steu.norm.nutzKlasse = 0;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    CDachNormGrid01& grid = dynamic_cast<CDachNormDlg&>(d).Grid();
    EXPECT_EQ(grid.GetComboText(1, 1), "Nutzklasse 1 - Holzfeuchte 5-15%");
    EXPECT_TRUE(ChooseCellCombo(grid, 1, 1, 2));
    EXPECT_TRUE(ClickControl(d, IDOK));
    return IDCANCEL;
  });
  CDachNormDlg dlg;
  dlg.SetData(&data);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(data.m_Steu.norm.nutzKlasse, 2);
}

// ---- Output

namespace {

std::vector<int*> AllOutputFlags(CDachData& d)
{
  // The fourteen text flags come first, then the five plot flags. The pointers refer to the
  // caller's data, so a test can also pick out one flag by its address.
  DACH_AusgType& a = d.m_Ausg;
  return {&a.protSyst,          &a.protMate,          &a.protQuer,          &a.protLast,        &a.protLastGen,
          &a.protKomb,          &a.protAuflEinw,      &a.protAuflExtr,      &a.protAuflDesign,  &a.protSchnittgrEinw,
          &a.protSchnittgrExtr, &a.protBemess,        &a.protSognachweis,   &a.protBrandschutz, &a.plotLast,
          &a.plotQuer,          &a.plotSchnittgrEinw, &a.plotSchnittgrExtr, &a.plotAusn};
}

CString PresetText(CDialog& d)
{
  CString text;
  d.GetDlgItemText(CDachAusgDlg::IDC_PRESET, text);
  return text;
}

}  // namespace

TEST(DachAusgDlg, TheUsersOwnSettingsShowForTheUserPreset)
{
  CDachData data;
  MakeRafterRoof(data);
  data.m_Ausg.vorgabe = 0;
  data.m_Ausg.protSyst = 1;  // stored beside the user's own settings, not shown
  // The two sources get opposite values for protSyst, so the unchecked cell in row 1 proves that
  // the user's settings are the ones shown.
  data.m_User.protSyst = 0;
  data.m_User.protLast = 1;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    auto& dlg = dynamic_cast<CDachAusgDlg&>(d);
    EXPECT_EQ(PresetText(d), "benutzerdef.");
    EXPECT_EQ(dlg.TextGrid().GetCheck(1, 1), 0);
    EXPECT_EQ(dlg.TextGrid().GetCheck(4, 1), 1);
    return IDCANCEL;
  });
  CDachAusgDlg dlg;
  dlg.SetData(&data);
  dlg.DoModal();
}

TEST(DachAusgDlg, MaximalTurnsEverythingOnAndAToggleMakesTheUsersOwnSettings)
{
  CDachData data;
  MakeRafterRoof(data);
  data.m_Ausg.vorgabe = 2;
  // The 3D sketch is switched off beforehand, so that its 1 at the end must come from the preset.
  data.m_Steu.grafik.skizze3d = 0;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    auto& dlg = dynamic_cast<CDachAusgDlg&>(d);
    EXPECT_EQ(PresetText(d), "optimal");
    // Index 3 is the maximal preset. It covers the fourteen text rows and the seven graphics rows,
    // including the two sketches kept in m_Steu.grafik.
    EXPECT_TRUE(ChooseCombo(d, CDachAusgDlg::IDC_PRESET, 3));
    for (int r = 1; r <= 14; ++r)
      EXPECT_EQ(dlg.TextGrid().GetCheck(r, 1), 1) << r;
    for (int r = 1; r <= 7; ++r)
      EXPECT_EQ(dlg.GraphicsGrid().GetCheck(r, 1), 1) << r;
    // Row 1 goes from 1 to 0. One deviation is enough to leave the preset, while the other flags
    // keep the values the preset gave them.
    EXPECT_TRUE(ClickCell(dlg.TextGrid(), 1, 1));
    EXPECT_EQ(PresetText(d), "benutzerdef.");
    EXPECT_TRUE(ClickControl(d, IDOK));
    return IDCANCEL;
  });
  CDachAusgDlg dlg;
  dlg.SetData(&data);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(data.m_Ausg.vorgabe, 0);
  // The toggled state is stored in the user's settings as well: protSyst is 0 there, and
  // protBrandschutz is 1, taken over from the maximal preset.
  EXPECT_EQ(data.m_User.protSyst, 0);
  for (int* f : AllOutputFlags(data)) {
    // Comparing addresses leaves out the one flag that was toggled off; each remaining flag must
    // still be 1.
    if (f != &data.m_Ausg.protSyst) {
      EXPECT_EQ(*f, 1);
    }
  }
  EXPECT_EQ(data.m_User.protBrandschutz, 1);
  EXPECT_EQ(data.m_Steu.grafik.skizze2d, 1);
  EXPECT_EQ(data.m_Steu.grafik.skizze3d, 1);
}

TEST(DachAusgDlg, MinimalLeavesTheUsersOwnSettings)
{
  CDachData data;
  MakeRafterRoof(data);
  data.m_Ausg.vorgabe = 0;
  // The user's flag is set to 1 because the minimal preset gives 0 for it, so overwriting the
  // user's settings would show.
  data.m_User.protLast = 1;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    EXPECT_TRUE(ChooseCombo(d, CDachAusgDlg::IDC_PRESET, 1));
    EXPECT_TRUE(ClickControl(d, IDOK));
    return IDCANCEL;
  });
  CDachAusgDlg dlg;
  dlg.SetData(&data);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(data.m_Ausg.vorgabe, 1);
  // The preset is written to the output settings only; the user's own value below stays 1 and is
  // there again when preset 0 is chosen.
  EXPECT_EQ(data.m_Ausg.protLast, 0);
  EXPECT_EQ(data.m_User.protLast, 1);
}

TEST(DachAusgDlg, RowsFollowTheStandard)
{
  CDachData data;
  MakeRafterRoof(data);
  // Code 5 is the one that hides text rows 6 and 13; the other codes show them. Graphics row 4 is
  // hidden and row 3 shown under each of the four codes.
  for (int code : {3, 4, 5, 32}) {
    data.m_nNorm = code;
    // Each pass has its own scope, which ends before the next pass sets up another, so a dialog is
    // answered by the callback that checks its own code.
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      auto& dlg = dynamic_cast<CDachAusgDlg&>(d);
      EXPECT_EQ(dlg.TextGrid().IsRowVisible(13), code != 5) << code;
      EXPECT_EQ(dlg.TextGrid().IsRowVisible(6), code != 5) << code;
      EXPECT_FALSE(dlg.GraphicsGrid().IsRowVisible(4));
      EXPECT_TRUE(dlg.GraphicsGrid().IsRowVisible(3));
      return IDCANCEL;
    });
    CDachAusgDlg dlg;
    dlg.SetData(&data);
    dlg.DoModal();
  }
}
