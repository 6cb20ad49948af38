// The material and profile import and the document import of the editor.
#include "CPelagonMatDlg.h"

#include "CMateHandler.h"
#include "CPelagonDlgImportDoc.h"
#include "CPelagonDlgInputVal.h"
#include "TreePaths.h"
#include "editor_dialog_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace editor_dialog_test;

// The material catalogue over a database of the test: "Holz\Vollholz\EC5" with C24 of 40
// properties p1 … p40 and C30 of 3, and "Holz\Vollholz\DIN 1052" with C24 of 2.
class EditorMaterials : public EditorDialogTest
{
protected:
  // Writes the database of the test into its own directory, points both environment variables
  // there and only then reopens the handler, which would otherwise keep working on the databases
  // opened before. The 40 properties of C24 are more than the 32 bits of the flags can hold, which
  // the test of the checks depends on.
  EditorMaterials()
  {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><Kategorie Name=\"Holz\" Prioritaet=\"0\">"
                      "<Unterkategorie Name=\"Vollholz\" Prioritaet=\"0\"><Norm Name=\"EC5\" Prioritaet=\"0\">"
                      "<Objekt Name=\"C24\" Prioritaet=\"0\">";
    for (int i = 1; i <= 40; ++i)
      xml += "<Eigenschaft Kurzname=\"p" + std::to_string(i) + "\" Wert01=\"" + std::to_string(i) +
             "\" Formel=\"\" Einheit=\"N/mm\\super 2\\nosupersub \" Name=\"Wert " + std::to_string(i) + "\"/>";
    xml += "</Objekt><Objekt Name=\"C30\" Prioritaet=\"1\">";
    for (int i = 1; i <= 3; ++i)
      xml += "<Eigenschaft Kurzname=\"q" + std::to_string(i) + "\" Wert01=\"3" + std::to_string(i) +
             "\" Formel=\"\" Einheit=\"-\" Name=\"Q " + std::to_string(i) + "\"/>";
    xml += "</Objekt></Norm><Norm Name=\"DIN 1052\" Prioritaet=\"1\"><Objekt Name=\"C24\" Prioritaet=\"0\">"
           "<Eigenschaft Kurzname=\"r1\" Wert01=\"1\" Formel=\"\" Einheit=\"-\" Name=\"R 1\"/>"
           "<Eigenschaft Kurzname=\"r2\" Wert01=\"2\" Formel=\"\" Einheit=\"-\" Name=\"R 2\"/>"
           "</Objekt></Norm></Unterkategorie></Kategorie></root>\n";
    m_dir.Write("standard.xml", xml);
    m_standard.emplace("KINDRA_STANDARD_DB", (m_dir / "standard.xml").c_str());
    m_user.emplace("KINDRA_USER_DB", (m_dir / "user.xml").c_str());
    Reopen();
  }
  ~EditorMaterials() override
  {
    // Members are destroyed only after the destructor's body, so both variables are reset by hand
    // first; otherwise Reopen would run while they still name the files of this test.
    m_standard.reset();
    m_user.reset();
    Reopen();
  }
  static void Reopen()
  {
    CMateHandler& h = GetMateHandler();
    h.OpenStandardDb(0);
    h.OpenUserDb(0);
    h.OpenStandardDb(1);
    h.OpenUserDb(1);
  }
  // Selects the entry of a shown path in the open dialog, as a click in the tree does.
  static void Select(CPelagonMatDlg& d, const char* path)
  {
    HTREEITEM h = nullptr;
    // A fatal assertion returns from this helper only: after a path that is not found, the calling
    // test goes on with the entry shown before.
    ASSERT_TRUE(SelectTreeItemByPath(h, path, &d.m_Tree, false)) << path;
  }
  // Sets only the check cells of the grid. Rows count from 1 because row 0 is the header, and the
  // items take the checks over when Exchange(1) reads them back.
  static void CheckRows(CPelagonMatDlg& d, std::initializer_list<int> rows)
  {
    for (int r : rows)
      d.m_Grid.ExchangeCheck(r, 0, 1);
  }
  // Returns the zero-based indices of the active items. It reads the items and not the check
  // cells, so it shows what was stored and loaded again.
  static std::vector<int> Active(const CPelagonMatDlg& d)
  {
    std::vector<int> v;
    for (int i = 0; i < d.GetItems().GetSize(); ++i)
      if (d.GetItems()[i].active)
        v.push_back(i);
    return v;
  }

  std::optional<ScopedEnv> m_standard, m_user;
};

}  // namespace

TEST_F(EditorMaterials, ChecksAreKeptForTheFirst32PropertiesPerNorm)
{
  CPelagonSubData data;
  std::vector<int> c30, c24Again, din;
  CString title;
  std::vector<std::string> row1;
  Answer<CPelagonMatDlg> answer([&](CPelagonMatDlg& d) -> INT_PTR {
    Select(d, "Holz\\Vollholz\\EC5\\C24");
    EXPECT_EQ(d.GetItems().GetSize(), 40);
    title = d.m_strTitle;
    row1 = {d.m_Grid.GetPlainCellText(1, 1).str(), d.m_Grid.GetPlainCellText(1, 2).str(),
            d.m_Grid.GetPlainCellText(1, 3).str(), d.m_Grid.GetPlainCellText(1, 4).str()};
    // rows 1, 2, 32 and 40 are properties 0, 1, 31 and 39
    CheckRows(d, {1, 2, 32, 40});
    // the other object of the norm shares the flags of the first three bits
    Select(d, "Holz\\Vollholz\\EC5\\C30");
    c30 = Active(d);
    // another norm has flags of its own
    Select(d, "Holz\\Vollholz\\DIN 1052\\C24");
    din = Active(d);
    Select(d, "Holz\\Vollholz\\EC5\\C24");
    c24Again = Active(d);
    Click(d, IDOK);
    return IDOK;
  });
  CPelagonMatDlg dlg(&data);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(title, "Vollholz - EC5 - C24");
  EXPECT_EQ(row1, std::vector<std::string>({"Wert 1", "p1", "1", "N/mm2"}));
  // bits 0, 1 and 31; property 39 is beyond the flags and starts inactive again
  EXPECT_EQ(data.m_mapPathCheck["Holz\\Vollholz\\EC5"], static_cast<int>(0x80000003u));
  // C30 has only the items 0 to 2, so of the stored bits 0, 1 and 31 just the first two can show.
  EXPECT_EQ(c30, std::vector<int>({0, 1}));
  EXPECT_TRUE(din.empty());
  // Bit 31 has no item in C30, so this also expects that the visit to C30 in between leaves the
  // higher bits of the shared flags alone.
  EXPECT_EQ(c24Again, std::vector<int>({0, 1, 31}));
  // The path ends at the norm and the object is kept apart in lastObj, which is why C24 and C30
  // share one set of flags.
  EXPECT_EQ(data.lastPath, "Holz\\Vollholz\\EC5");
  EXPECT_EQ(data.lastObj, "C24");

  // opened again, the last entry is shown with its checks
  std::vector<int> shown;
  Answer<CPelagonMatDlg> again([&](CPelagonMatDlg& d) -> INT_PTR {
    // Nothing is selected here: the items are those the dialog shows by itself from lastPath and
    // lastObj.
    shown = Active(d);
    return IDCANCEL;
  });
  CPelagonMatDlg second(&data);
  second.DoModal();
  EXPECT_EQ(shown, std::vector<int>({0, 1, 31}));
}

TEST_F(EditorMaterials, AProfileValueInMillimetresShowsOneDecimal)
{
  // The arrays run in parallel: index i of each describes the same value.
  CStringArray labels, symbols, units;
  CArray<double, double> values;
  const struct
  {
    const char* label;
    const char* unit;
    double value;
  } rows[] = {{"Höhe", "mm", 200.0}, {"Querschnittsfläche", "cm\\super 2\\nosupersub ", 28.48}, {"Stegdicke", "mm", 5.6}};
  for (const auto& r : rows)
  {
    labels.Add(r.label);
    symbols.Add("x");
    units.Add(r.unit);
    values.Add(r.value);
  }
  CPelagonMatGrid::CImportItemArray items;
  // The flags 0x2 have only bit 1 set, so item 1 becomes active and items 0 and 2 do not.
  CPelagonMatDlg::MakeProfileItems(labels, symbols, values, units, 0x2, items);
  ASSERT_EQ(items.GetSize(), 3);
  EXPECT_EQ(items[0].value, "200.0");
  // The unit starts with "cm" and is not exactly "mm", so the value keeps two decimals.
  EXPECT_EQ(items[1].value, "28.48");
  EXPECT_EQ(items[2].value, "5.6");
  EXPECT_EQ(items[0].active, 0);
  EXPECT_EQ(items[1].active, 1);
}

// The fixture's database holds no profiles; this entry comes from the profile catalogue, so the
// test depends on its data.
TEST_F(EditorMaterials, AShippedProfileIsListedWithItsValues)
{
  CPelagonSubData data;
  CString title;
  int count = 0;
  std::string height;
  Answer<CPelagonMatDlg> answer([&](CPelagonMatDlg& d) -> INT_PTR {
    Select(d, "Profile\\IPE\\IPE 200");
    title = d.m_strTitle;
    count = static_cast<int>(d.GetItems().GetSize());
    // The height is found by its variable name, so the order of the values does not matter;
    // without an "h" the string stays empty and the comparison below fails.
    for (int i = 0; i < d.GetItems().GetSize(); ++i)
      if (d.GetItems()[i].variable == "h")
        height = d.GetItems()[i].value.str();
    return IDCANCEL;
  });
  CPelagonMatDlg dlg(&data);
  dlg.DoModal();
  EXPECT_EQ(title, "Querschnittswerte für IPE - IPE 200");
  EXPECT_GT(count, 5);
  EXPECT_EQ(height, "200.0");  // an IPE 200 is 200 mm high
  // The dialog was left with IDCANCEL, so the path of the chosen entry is expected to be kept
  // without an OK.
  EXPECT_EQ(data.lastPath, "Profile\\IPE");
}

// ---- Document import

namespace {

// A position document with an editor page of the given text.
void WritePosition(const std::string& path, const char* progname, const char* version, const std::string& page,
                   bool inInput)
{
  const int doc = TRELM_CreateDoc(path.c_str());
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", progname);
  TRELM_SetString(root, "version", version);
  int element = TRELM_AddChildElement(root, "input");
  // With inInput the page is stored directly at the input element, otherwise at a child "Pelagon"
  // below it.
  if (!inInput)
    element = TRELM_AddChildElement(element, "Pelagon");
  // An empty page leaves the element without rtfData. The size includes the terminating zero that
  // c_str() provides.
  if (!page.empty())
    TRELM_SetBinData(element, "rtfData", static_cast<int>(page.size() + 1), page.c_str(), 0);
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
}

// The closing \par adds no line break to the text that the tests expect in the preview and on the
// clipboard.
const char* const kImported = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Importierter Text\\par}";

}  // namespace

TEST_F(EditorDialog, TheImportFindsTheEditorElementOfNewAndOlderDocuments)
{
  struct Case
  {
    const char* what;
    const char* progname;
    const char* version;
    bool inInput;
    bool found;
  };
  // The last case does contain a page, but below "Pelagon", while a document of version 2.0 is
  // expected to have it in the input element; hence nothing is found.
  const Case cases[] = {
    {"a roof position", "DACH", "3.1", false, true},
    {"an older editor document", "Pelagon", "2.0", true, true},
    {"an editor document from 2.099 on", "Pelagon", "2.099", false, true},
    {"an older editor document without the page in input", "Pelagon", "2.0", false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::string path = m_dir / "quelle.vkx";
    WritePosition(path, c.progname, c.version, kImported, c.inInput);
    // A known text replaces what the round before left on the clipboard, so a copy that did not
    // happen cannot pass as one.
    SetClipboardText("vorher");
    CPelagonDlgImportDoc dlg(&m_host);
    std::string preview;
    Answer<CPelagonDlgImportDoc> answer([&](CPelagonDlgImportDoc& d) -> INT_PTR {
      EXPECT_EQ(d.GetDlgItem(IDOK)->GetWindowTextLength(), 11);  // "Importieren"
      d.SelectFile(path.c_str());
      CString text;
      d.m_Preview.GetWindowText(text);
      preview = text.str();
      return d.ChooseFile(path.c_str()) ? IDOK : IDCANCEL;
    });
    // IDOK is expected even where no page is found: the file is still accepted, and HasCopiedText
    // tells whether there was text.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strPath, CString(path.c_str()));
    EXPECT_EQ(dlg.HasCopiedText(), c.found ? TRUE : FALSE);
    if (c.found)
    {
      EXPECT_EQ(preview, "Importierter Text");
      EXPECT_EQ(GetClipboardText(), "Importierter Text");
    }
    else
    {
      // nothing is put on the clipboard: the user's content stays
      EXPECT_EQ(GetClipboardText(), "vorher");
    }
  }
}

TEST_F(EditorDialog, ATemplatePageIsImportedWithItsInputValuesAndAPartWithout)
{
  const std::string path = m_dir / "vorlage.vkx";
  {
    const int doc = TRELM_CreateDoc(path.c_str());
    const int root = TRELM_GetRootElement(doc);
    TRELM_SetString(root, "progname", "DACH");
    const int element = TRELM_AddChildElement(TRELM_AddChildElement(root, "input"), "Pelagon");
    // The page carries the result 12.50, which differs from the stored input value 4.0, so the
    // clipboard text shows whether the page was calculated again.
    const std::string page = FormulaPage({"x = 12.50"});
    TRELM_SetBinData(element, "rtfData", static_cast<int>(page.size() + 1), page.c_str(), 0);
    CVariableDef v;
    v.desc = "Spannweite";
    v.varName = "x";
    v.val = 4.0;
    v.unit = "m";
    CPelagonSubData data;
    data.m_arrInputValues.Add(v);
    SetPageText(data.m_Pages, page);
    data.Write(element, TRELM_AddChildElement(root, "exports"));
    TRELM_SaveDoc(doc);
    TRELM_CloseDoc(doc);
  }
  int asked = 0;
  // Answers two kinds of dialog, as the input values are asked while the import dialog is still
  // open. The cast to a reference throws std::bad_cast if any other dialog appears.
  Answer<CDialog> answer([&](CDialog& d) -> INT_PTR {
    if (dynamic_cast<CPelagonDlgInputVal*>(&d))
    {
      ++asked;
      return IDOK;
    }
    auto& f = dynamic_cast<CPelagonDlgImportDoc&>(d);
    return f.ChooseFile(path.c_str()) ? IDOK : IDCANCEL;
  });
  CPelagonDlgImportDoc dlg(&m_host);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(dlg.HasCopiedText());
  // With x = 4.0 from the input values, the old 12.50 is replaced by 4.00, in the same two
  // decimals.
  EXPECT_EQ(GetClipboardText(), "x = 4.00");

  // a part selected in the preview: only that part, no input values asked
  Answer<CDialog> part([&](CDialog& d) -> INT_PTR {
    if (dynamic_cast<CPelagonDlgInputVal*>(&d))
    {
      ++asked;
      return IDOK;
    }
    auto& f = dynamic_cast<CPelagonDlgImportDoc&>(d);
    f.SelectFile(path.c_str());
    // Selects the first character only, the "x" of the formula.
    f.m_Preview.SetSel(0, 1);
    Click(f, IDOK);
    return IDCANCEL;  // not reached when OK took the file
  });
  CPelagonDlgImportDoc second(&m_host);
  ASSERT_EQ(second.DoModal(), IDOK);
  // Both answers count in the same variable, so a value of still 1 means that the second import
  // asked nothing.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(GetClipboardText(), "x");
}
