/*
 * Tests the dialog class from template lookup to result, using one template with edit fields, a
 * check box, radio buttons and a combo box. CTestDlg registers that template and ties its members
 * to the controls through DoDataExchange. The modal tests install a lambda through AnswererScope;
 * it runs inside DoModal and plays the user by sending messages to the controls. The modeless test
 * sends simulated keys instead.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

namespace {
enum : UINT {
  IDD_TEST = 31000,
  IDC_NAME = 1001,
  IDC_COUNT = 1002,
  IDC_LENGTH = 1003,
  IDC_CHECK = 1004,
  IDC_RADIO1 = 1005,
  IDC_RADIO2 = 1006,
  IDC_KIND = 1007,
};

// WS_GROUP on the first radio button opens the group and WS_GROUP on the combo box closes it, so
// exactly the two buttons between belong together.
void RegisterTestTemplate() {
  DialogTemplate t;
  t.id = IDD_TEST;
  t.caption = "Sparren";
  t.cx = 220;
  t.cy = 140;
  t.items = {
      {"EDIT", "", IDC_NAME, WS_TABSTOP | WS_BORDER, 10, 10, 100, 12},
      {"EDIT", "", IDC_COUNT, WS_TABSTOP | WS_BORDER, 10, 26, 100, 12},
      {"EDIT", "", IDC_LENGTH, WS_TABSTOP | WS_BORDER, 10, 42, 100, 12},
      {"BUTTON", "Mit Aufschiebling", IDC_CHECK, WS_TABSTOP | BS_AUTOCHECKBOX, 10, 58, 100, 10},
      {"BUTTON", "links", IDC_RADIO1, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 10, 72, 50, 10},
      {"BUTTON", "rechts", IDC_RADIO2, BS_AUTORADIOBUTTON, 70, 72, 50, 10},
      {"COMBOBOX", "", IDC_KIND, WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, 10, 86, 100, 60},
      {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 60, 120, 50, 14},
      {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 120, 120, 50, 14},
  };
  RegisterDialogTemplate(t);
}

class CTestDlg : public CDialog {
 public:
  // The base constructor only stores the id, so registering the template in the body is early
  // enough for DoModal or Create to find it.
  CTestDlg() : CDialog(IDD_TEST) { RegisterTestTemplate(); }

  CString m_name = "Sparren 1";
  int m_count = 3;
  double m_length = 4.25;  // m
  int m_check = 1;
  // Counts from zero within the group: 1 is IDC_RADIO2.
  int m_radio = 1;
  int m_kind = 0;
  CComboBox m_combo;
  int initCalls = 0;

 protected:
  BOOL OnInitDialog() override {
    ++initCalls;
    // The control exists before the exchange fills it.
    DDX_Control_Combo();
    // The base call runs the exchange that selects entry m_kind, so the combo box must have its
    // strings by now.
    return CDialog::OnInitDialog();
  }
  void DDX_Control_Combo() {
    // Not yet attached to m_combo: the control is reached by its messages.
    CWnd* combo = GetDlgItem(IDC_KIND);
    combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Nadelholz"));
    combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Brettschichtholz"));
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_KIND, m_combo);
    DDX_Text(pDX, IDC_NAME, m_name);
    // Each range or length check directly follows the exchange of the field it checks, so a
    // failure concerns the control just read.
    DDV_MaxChars(pDX, m_name, 20);
    DDX_Text(pDX, IDC_COUNT, m_count);
    DDV_MinMaxInt(pDX, m_count, 1, 99);
    DDX_Text(pDX, IDC_LENGTH, m_length);
    DDX_Check(pDX, IDC_CHECK, m_check);
    DDX_Radio(pDX, IDC_RADIO1, m_radio);
    DDX_CBIndex(pDX, IDC_KIND, m_kind);
  }
};

// Installs an answerer for the enclosing block and puts the previous one back at its end, so that
// no test leaves its lambda, with references to dead locals, to the next.
struct AnswererScope {
  explicit AnswererScope(AfxDialogAnswerer a) { old = AfxSetDialogAnswerer(std::move(a)); }
  ~AnswererScope() { AfxSetDialogAnswerer(std::move(old)); }
  AfxDialogAnswerer old;
};

CString TextOf(CWnd& dlg, int id) {
  CString s;
  dlg.GetDlgItemText(id, s);
  return s;
}
}  // namespace

TEST(CDialogTest, DoModalShowsTheMembersAndTakesTheUsersInputOnOk) {
  CTestDlg dlg;
  CString shownName, shownLength;
  int shownRadio = -1;
  AnswererScope scope([&](CDialog& d) -> INT_PTR {
    // These values are read before any edit, so they show what the members put into the controls.
    shownName = TextOf(d, IDC_NAME);
    shownLength = TextOf(d, IDC_LENGTH);
    shownRadio = d.IsDlgButtonChecked(IDC_RADIO2) ? 1 : 0;
    // The user edits the length with a decimal comma, picks the other wood and presses OK.
    d.GetDlgItem(IDC_LENGTH)->SetFocus();
    // Selecting the whole text makes the typed characters replace "4.25" instead of adding to it.
    d.GetDlgItem(IDC_LENGTH)->SendMessage(EM_SETSEL, 0, -1);
    AfxSimulateText("5,5");
    ChooseComboItem(d.GetDlgItem(IDC_KIND)->m_hWnd, 1);
    d.GetDlgItem(IDC_RADIO1)->SendMessage(BM_CLICK);
    d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    return IDCANCEL;  // not used: the dialog was ended by OK
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.initCalls, 1);
  EXPECT_EQ(shownName, "Sparren 1");
  EXPECT_EQ(shownLength, "4.25");
  EXPECT_EQ(shownRadio, 1);
  EXPECT_DOUBLE_EQ(dlg.m_length, 5.5);
  EXPECT_EQ(dlg.m_kind, 1);
  EXPECT_EQ(dlg.m_radio, 0);
  EXPECT_EQ(dlg.m_hWnd, 0u);
}

TEST(CDialogTest, WithoutAnAnswererTheDialogEndsAsCancelAndKeepsTheMembers) {
  CTestDlg dlg;
  dlg.m_length = 7.0;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(dlg.m_length, 7.0);
}

// The first OK fails because "drei" is no number, the second because 120 lies above 99, and the
// third is accepted with 12. That gives two messages, and the member takes the last value.
TEST(CDialogTest, AWrongNumberKeepsTheDialogOpenWithAMessage) {
  CTestDlg dlg;
  MessageBoxRecorder boxes;
  bool firstOk = true;
  AnswererScope scope([&](CDialog& d) -> INT_PTR {
    d.SetDlgItemText(IDC_COUNT, "drei");
    d.SendMessage(WM_COMMAND, IDOK);
    firstOk = IsDialogEnded(d.m_hWnd);
    d.SetDlgItemText(IDC_COUNT, "120");
    d.SendMessage(WM_COMMAND, IDOK);
    // Stays true if either rejected OK ended the dialog.
    firstOk = firstOk || IsDialogEnded(d.m_hWnd);
    d.SetDlgItemText(IDC_COUNT, "12");
    d.SendMessage(WM_COMMAND, IDOK);
    return 0;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(firstOk);
  // ASSERT rather than EXPECT, since the lines below index into the list.
  ASSERT_EQ(boxes.Texts().size(), 2u);
  EXPECT_EQ(boxes.Texts()[0], "Bitte geben Sie eine ganze Zahl ein.");
  EXPECT_EQ(boxes.Texts()[1], "Bitte geben Sie eine ganze Zahl zwischen 1 und 99 ein.");
  EXPECT_EQ(dlg.m_count, 12);
}

TEST(CDialogTest, TabMovesThroughTheControlsOfAModelessDialog) {
  CTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TEST));
  dlg.ShowWindow(SW_SHOW);
  dlg.GetDlgItem(IDC_NAME)->SetFocus();
  AfxSimulateKey(VK_TAB);
  EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), static_cast<int>(IDC_COUNT));
  AfxSimulateKey(VK_TAB, TRUE);
  EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), static_cast<int>(IDC_NAME));
  // Escape is the Cancel button.
  AfxSimulateKey(VK_ESCAPE);
  INT_PTR result = 0;
  // The handle is still valid here because ending a modeless dialog hides the window without
  // destroying it.
  EXPECT_TRUE(IsDialogEnded(dlg.m_hWnd, &result));
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST(CDialogTest, AMissingTemplateFailsCleanly) {
  CDialog dlg(31999);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_FALSE(dlg.Create(31999));
}
