/*
 * Tests the definition block on its own, from evaluation through storage to the report and the
 * search for source positions. The fixture supplies an in-memory document with an "input" element,
 * and its helpers append entries at the end of a block, where order matters because a formula sees
 * only what stands above it. Tests that write files work in a temporary folder. Those that take
 * values from other positions also make it the current folder, since sources are looked up there
 * by plain name, and they set the previous folder again at the end.
 */
#include "CVarDef.h"

#include "CPelagonSubData.h"
#include "ostrel_test_support.h"

#include <afxwin.h>
#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using V = CVarDef;

class CVarDefTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    doc = TRELM_CreateDoc("position");
    input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  }
  void TearDown() override { TRELM_CloseDoc(doc); }

  // The block takes ownership; the returned pointer is for looking at the entry later and holds
  // only as long as the entry stays in the block.
  V::CVarDefVariable* AddVariable(CVarDef& vd, const char* name, CDouble val, const char* unit = "m", int exported = 0)
  {
    auto v = std::make_unique<V::CVarDefVariable>();
    v->varName = name;
    v->desc = CString("Wert ") + name;
    v->val = val;
    v->unit = unit;
    v->bExported = exported;
    auto* p = v.get();
    vd.SetEntry(vd.GetEntryCount(), std::move(v));
    return p;
  }
  void AddHeader(CVarDef& vd, const char* title)
  {
    auto h = std::make_unique<V::CVarDefHeader>();
    h->title = title;
    vd.SetEntry(vd.GetEntryCount(), std::move(h));
  }
  // Sets no value, as the sum is worked out by the evaluation.
  V::CVarDefTableSum* AddSum(CVarDef& vd, const char* name)
  {
    auto s = std::make_unique<V::CVarDefTableSum>();
    s->varName = name;
    s->desc = "Summe";
    auto* p = s.get();
    vd.SetEntry(vd.GetEntryCount(), std::move(s));
    return p;
  }

  int doc = 0, input = 0;
};

// Follows one chain through every step: a = 2, b = a*3 = 6, S = 2 + 6 = 8, c = S = 8 and d = c+1 =
// 9. The second heading stands between S and c, so it also shows that S stays visible beyond its
// own section.
TEST_F(CVarDefTest, ChainOfDefinitionsIsEvaluatedInOrder)
{
  CVarDef vd;
  AddHeader(vd, "Lasten");
  auto* a = AddVariable(vd, "a", 2.0);
  auto* b = AddVariable(vd, "b", CDouble("a*3"));
  auto* s = AddSum(vd, "S");
  AddHeader(vd, "Weiter");
  auto* c = AddVariable(vd, "c", CDouble("S"));
  auto* early = AddVariable(vd, "d", CDouble("c+1"));
  vd.EvaluateEntries();
  EXPECT_DOUBLE_EQ(a->val.GetValue(), 2.0);
  EXPECT_DOUBLE_EQ(b->val.GetValue(), 6.0);
  EXPECT_DOUBLE_EQ(s->val, 8.0);  // a + b since the heading
  EXPECT_DOUBLE_EQ(c->val.GetValue(), 8.0);
  EXPECT_DOUBLE_EQ(early->val.GetValue(), 9.0);

  // A formula never sees a variable defined below it.
  a->val = CDouble("b+1");
  // Cleared so that a number left from the first run cannot pass for a new result. A 7 below would
  // mean that a had used b's earlier 6.
  a->val.m_dValue = 0.0;
  vd.EvaluateEntries();
  // b is not defined above a: the formula does not see its 6, and the evaluator warns.
  EXPECT_NE(a->val.GetValue(), 7.0);
  ASSERT_GT(a->val.m_pParser->m_Warnings.GetSize(), 0);
  EXPECT_NE(a->val.m_pParser->m_Warnings[0].m_strText.Find("b"), -1) << a->val.m_pParser->m_Warnings[0].m_strText;

  CStringArray names, descs, units;
  CArray<double, double> values;
  vd.CollectValues(names, descs, units, values, false);
  // The two headings carry no value, which leaves a, b, S, c and d. Index 2 is S and index 3 is c,
  // whose formula is just S, so their values match.
  ASSERT_EQ(names.GetSize(), 5);
  EXPECT_EQ(names[3], "c");
  EXPECT_DOUBLE_EQ(values[3], values[2]);
}

TEST_F(CVarDefTest, ElementRoundTripWithEmptyPlacesAndEveryKind)
{
  CVarDef vd;
  // Only places 0 and 3 of the five are filled; the gaps between and the one at the end must come
  // back as null, not close up.
  vd.SetEntryCount(5);
  vd.SetEntryType(0, V::TypeVariable);
  vd.SetEntryType(3, V::TypePicture);
  auto* v = static_cast<V::CVarDefVariable*>(vd.GetEntry(0));
  v->varName = "q";
  v->val = CDouble("2*3");
  v->unit = "kN/m";
  v->bExported = 1;
  // 5 is bold (1) and underlined (4) together, so a combination has to survive and not just a
  // single bit.
  v->format = 5;
  v->textHeight = 12;
  v->digits = 3;
  auto* p = static_cast<V::CVarDefPicture*>(vd.GetEntry(3));
  p->fileName = "bild.emf";
  p->fileBuffer = {1, 2, 3, 4};
  p->dWidth = 8.5;
  vd.bPageBreak = 1;
  vd.WriteData(input);
  // Written a second time on purpose: the new element must take the place of the old one, as a
  // second "vardef" would keep the block from being read.
  vd.WriteData(input);
  int count = 0;
  for (int c = TRELM_FindFirstChild(input, "vardef"); c; c = TRELM_FindNextChild(c, "vardef"))
    ++count;
  EXPECT_EQ(count, 1);

  CVarDef back;
  back.ReadData(input);
  ASSERT_EQ(back.GetEntryCount(), 5);
  EXPECT_EQ(back.GetEntry(1), nullptr);
  EXPECT_EQ(back.GetEntry(4), nullptr);
  auto* bv = dynamic_cast<V::CVarDefVariable*>(back.GetEntry(0));
  ASSERT_NE(bv, nullptr);
  EXPECT_EQ(bv->varName, "q");
  // The formula's text has to come back, not merely its result 6, or the entry could no longer
  // follow its variables.
  EXPECT_EQ(bv->val.GetText(), "2*3");
  EXPECT_EQ(bv->format, 5);
  EXPECT_EQ(bv->textHeight, 12);
  EXPECT_EQ(bv->digits, 3);
  auto* bp = dynamic_cast<V::CVarDefPicture*>(back.GetEntry(3));
  ASSERT_NE(bp, nullptr);
  EXPECT_EQ(bp->fileBuffer, (std::vector<unsigned char>{1, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(bp->dWidth, 8.5);
  EXPECT_EQ(back.bPageBreak, 1);

  int exports = TRELM_AddChildElement(TRELM_GetRootElement(doc), "exports");
  // The block read back holds the formula, so it is evaluated before the export, which carries the
  // number 6 under "val".
  back.EvaluateEntries();
  back.WriteExports(exports);
  int value = TRELM_FindFirstChild(exports, "value");
  ASSERT_NE(value, 0);
  EXPECT_STREQ(TRELM_GetString(value, "varName"), "q");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(value, "val"), 6.0);

  // An empty block writes no element; reading a document without one keeps the entries.
  CVarDef empty;
  empty.WriteData(input);
  EXPECT_EQ(TRELM_FindFirstChild(input, "vardef"), 0);
  back.ReadData(input);
  EXPECT_EQ(back.GetEntryCount(), 5);
}

// Covers an element in the older layout first, then two elements that must leave a block empty.
TEST_F(CVarDefTest, OlderFormAndRefusedElements)
{
  int v = TRELM_AddChildElement(input, "vardef");
  TRELM_SetInt(v, "numOfVars", 2);
  int h = TRELM_AddChildElement(v, "var");
  TRELM_SetInt(h, "idx", 0);
  TRELM_SetInt(h, "bHeader", 1);
  TRELM_SetString(h, "name", "Geometrie");
  // In this layout "name" holds the description and "shortName" the variable's name; for a heading
  // "name" is the title.
  int x = TRELM_AddChildElement(v, "var");
  TRELM_SetInt(x, "idx", 1);
  TRELM_SetString(x, "name", "Spannweite");
  TRELM_SetString(x, "shortName", "l");
  TRELM_SetDouble(x, "val", 4.5);
  TRELM_SetString(x, "unit", "m");
  CVarDef vd;
  vd.ReadData(input);
  ASSERT_EQ(vd.GetEntryCount(), 2);
  ASSERT_NE(dynamic_cast<V::CVarDefHeader*>(vd.GetEntry(0)), nullptr);
  EXPECT_EQ(static_cast<V::CVarDefHeader*>(vd.GetEntry(0))->title, "Geometrie");
  auto* var = dynamic_cast<V::CVarDefVariable*>(vd.GetEntry(1));
  ASSERT_NE(var, nullptr);
  EXPECT_EQ(var->varName, "l");
  EXPECT_EQ(var->desc, "Spannweite");
  EXPECT_DOUBLE_EQ(var->val.GetValue(), 4.5);

  // A second element: nothing is read. A damaged count is refused with a message.
  TRELM_AddChildElement(input, "vardef");
  CVarDef two;
  two.ReadData(input);
  EXPECT_EQ(two.GetEntryCount(), 0);
  // Clears both elements, so the next refusal can only come from the damaged count and not from
  // there being two.
  TRELM_DeleteAllElements(input, "vardef");
  int bad = TRELM_AddChildElement(input, "vardef");
  TRELM_SetDouble(bad, "version", 1.1);
  // Still fits into an int, whose limit is 2147483647, so the number arrives as written and has to
  // be refused for its size.
  TRELM_SetInt(bad, "numOfEntries", 2000000000);
  // Has to exist before the read, so that it catches the message box and can count it.
  MessageBoxRecorder boxes;
  two.ReadData(input);
  EXPECT_EQ(two.GetEntryCount(), 0);
  EXPECT_EQ(boxes.Calls().size(), 1u);
}

// Binary mode hands over the bytes as written, without changes to line ends.
std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One entry of each kind with a second column, except the sum: a = 3, x = a*2 = 6, x/4 = 1.5 and a
// taken-over 12.5. No digits are set, so the two decimals in the expected texts are the entries'
// default.
TEST_F(CVarDefTest, ReportFormOfTheValueEntries)
{
  TempFolder dir;
  CVarDef vd;
  AddHeader(vd, "Lasten");
  AddVariable(vd, "a", 3.0);
  AddVariable(vd, "x", CDouble("a*2"));
  auto f = std::make_unique<V::CVarDefFormula>();
  f->desc = "Rechnung";
  f->val = CDouble("x/4");
  f->unit = "m";
  vd.SetEntry(vd.GetEntryCount(), std::move(f));
  auto imp = std::make_unique<V::CVarDefImpVal>();
  imp->impVal.varPath = "Pos1\\Lager\\A";
  imp->impVal.varName = "A";
  imp->impVal.value = 12.5;
  imp->impVal.unit = "kN";
  vd.SetEntry(vd.GetEntryCount(), std::move(imp));
  vd.bPageBreak = 1;
  std::string path = dir / "vardef.rtf";
  ASSERT_TRUE(vd.WriteRtf(path.c_str(), 0));
  std::string rtf = ReadFile(path);
  EXPECT_NE(rtf.find("x = a*2 = 6.00 m"), std::string::npos);
  EXPECT_NE(rtf.find("a = 3.00 m"), std::string::npos);
  EXPECT_NE(rtf.find("x/4 = 1.50 m"), std::string::npos);
  EXPECT_NE(rtf.find("A = 12.50 kN"), std::string::npos);
  EXPECT_NE(rtf.find("Pos1 - Lager - A"), std::string::npos);
  EXPECT_NE(rtf.find("Lasten"), std::string::npos);
  EXPECT_NE(rtf.find("\\page"), std::string::npos);

  vd.m_bTableOutput = 0;
  // The first report is deleted, so that the check after the refused call shows that it made no
  // file of its own.
  std::filesystem::remove(path);
  EXPECT_FALSE(vd.WriteRtf(path.c_str(), 0));
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_TRUE(vd.WriteRtf(path.c_str(), 1));
  rtf = ReadFile(path);
  // The search stops before the unit, because the editor form puts a colour word between number
  // and unit. The same text with " m" would not be found.
  EXPECT_NE(rtf.find("x = a*2 = 6.00"), std::string::npos);
  // bPageBreak is still 1 here; the editor form leaves the page break out regardless.
  EXPECT_EQ(rtf.find("\\page"), std::string::npos);
}

TEST_F(CVarDefTest, FormatWords)
{
  CString s = "Titel";
  // The order of the words is part of the check: bold was added first and so stands next to the
  // text, with centring and then the size to its left.
  V::FormatRtfText(s, 1 | 8, 12);
  EXPECT_EQ(s, "\\fs24 \\qc \\b Titel");
}

TEST_F(CVarDefTest, PictureGoesThroughAPrivateTemporaryFile)
{
  TempFolder dir;
  // Points the temporary folder at the test's own, so that whatever the picture file leaves behind
  // would show up in the listing below.
  ScopedEnv tmp("TMPDIR", dir.Path().c_str());
  CVarDef vd;
  auto p = std::make_unique<V::CVarDefPicture>();
  // A stored name that points elsewhere decides nothing.
  p->fileName = "../../etc/evil.emf/../x.toolong";
  p->fileBuffer = {0x42, 0x4D, 0, 0};
  p->dWidth = 5;
  vd.SetEntry(0, std::move(p));
  std::string out = dir / "out.rtf";
  ASSERT_TRUE(vd.WriteRtf(out.c_str(), 0));
  // Only the report is left in the temporary folder; the picture file and its folder are gone.
  std::vector<std::string> left;
  for (auto& e : std::filesystem::directory_iterator(dir.Path()))
    left.push_back(e.path().filename().string());
  // The report lies in the same folder, so it must be the one name left.
  EXPECT_EQ(left, std::vector<std::string>{"out.rtf"});
}

TEST_F(CVarDefTest, ConvertToDocumentEditorFillsTheEditorPage)
{
  TempFolder dir;
  std::string path = dir / "pos.vkx";
  // Saving gives the document the file name from which the intermediate file's path is made, so
  // that file too lands in the test's folder.
  TRELM_SaveDocAs(doc, path.c_str());
  CVarDef vd;
  AddVariable(vd, "a", 3.0);
  CPelagonSubData editor;
  vd.ConvertToDocumentEditor(editor, doc);
  ASSERT_EQ(editor.m_Pages.GetCount(), 1);
  EXPECT_NE(std::string(editor.m_Pages.GetAt(0)).find("a = 3.00"), std::string::npos);
  EXPECT_EQ(editor.isEmpty, 0);
  EXPECT_EQ(editor.m_bChanged, 1);
  // "pos.vkx" leads to "pos.tmp.rtf", which has to be gone once its text is in the editor page.
  EXPECT_FALSE(std::filesystem::exists(dir / "pos.tmp.rtf"));
}

TEST_F(CVarDefTest, TakenOverValuesRefreshFromTheSourceAndWarnOnce)
{
  // source positions are files of the project folder, the current folder
  TempFolder dir;
  const std::filesystem::path previous = std::filesystem::current_path();
  // varPath holds a position's plain name and no folder, so the source is found only when its
  // folder is the current one.
  std::filesystem::current_path(dir.Path());
  std::string source = "Quelle";
  int src = TRELM_CreateDoc((dir / "Quelle.vkx").c_str());
  // The tree mirrors the path "Quelle\Lager\A": the file's name, then the folder and the value,
  // each matched by its "desc".
  int exports = TRELM_AddChildElement(TRELM_GetRootElement(src), "exports");
  int group = TRELM_AddChildElement(exports, "folder");
  TRELM_SetString(group, "desc", "Lager");
  int value = TRELM_AddChildElement(group, "value");
  TRELM_SetString(value, "desc", "A");
  TRELM_SetDouble(value, "val", 17.25);
  TRELM_SetString(value, "unit", "kN");
  TRELM_SaveDoc(src);
  TRELM_CloseDoc(src);

  CVarDef vd;
  auto ok = std::make_unique<V::CVarDefImpVal>();
  ok->impVal.varPath = (source + "\\Lager\\A").c_str();
  ok->impVal.varName = "A";
  vd.SetEntry(0, std::move(ok));
  auto gone = std::make_unique<V::CVarDefImpVal>();
  gone->impVal.varPath = "Fehlt\\B";
  gone->impVal.varName = "B";
  // A value from an earlier refresh, which has to outlast the failed one below.
  gone->impVal.value = 3.0;
  vd.SetEntry(1, std::move(gone));
  auto* user = AddVariable(vd, "y", CDouble("A*2"));

  int shown = 0;
  // Counts each dialog and cancels it at once, so the test does not wait for a user; the earlier
  // answerer is set again afterwards.
  AfxDialogAnswerer old = AfxSetDialogAnswerer([&](CDialog&) { ++shown; return IDCANCEL; });
  vd.CalculateVariables();
  // The source of B is missing in both runs, but only the first may show a dialog.
  vd.CalculateVariables();
  AfxSetDialogAnswerer(old);
  EXPECT_EQ(shown, 1);
  auto* a = static_cast<V::CVarDefImpVal*>(vd.GetEntry(0));
  EXPECT_DOUBLE_EQ(a->impVal.value, 17.25);
  EXPECT_EQ(a->impVal.unit, "kN");
  auto* b = static_cast<V::CVarDefImpVal*>(vd.GetEntry(1));
  EXPECT_DOUBLE_EQ(b->impVal.value, 3.0);
  EXPECT_NE(b->impVal.message.Find("nicht gefunden"), -1);
  // 17.25 * 2 = 34.5: the value is fetched from the source before the formulas are evaluated, as A
  // started without it.
  EXPECT_DOUBLE_EQ(user->val.GetValue(), 34.5);
  std::filesystem::current_path(previous);
}

}  // namespace

namespace {

// A source position: "input" with a value, and "info" with the fingerprint of that input when
// it was last calculated (none, the current one, or that of an older input).
enum class Print
{
  NoInfo,
  Current,
  Stale
};

// The fingerprint is taken while b is 0.12. For Stale the input is changed only after it was
// stored, so the two no longer match; in the other order the source would look current. A failed
// ASSERT leaves just this helper, not the test that called it.
void WriteSource(const std::string& path, Print print)
{
  int doc = TRELM_CreateDoc(path.c_str());
  int root = TRELM_GetRootElement(doc);
  int input = TRELM_AddChildElement(root, "input");
  TRELM_SetDouble(input, "b", 0.12);
  if (print != Print::NoInfo) {
    unsigned char fp[TRELM_FINGERPRINT_SIZE];
    TRELM_GetFingerPrint(input, fp);
    int info = TRELM_AddChildElement(root, "info");
    TRELM_SetBinData(info, "input_fingerprint", TRELM_FINGERPRINT_SIZE, fp, 1);
    if (print == Print::Stale)
      TRELM_SetDouble(input, "b", 0.14);  // changed after the calculation
  }
  ASSERT_EQ(TRELM_SaveDoc(doc), 1);
  TRELM_CloseDoc(doc);
}

TEST(CVarDefSources, DocumentCacheOpensEachPathOnceAndClosesAllAtTheEnd)
{
  TempFolder dir;
  const std::string a = dir / "A.vkx";
  WriteSource(a, Print::Current);
  int hA = 0;
  {
    // The inner block ends the cache's life before the test does, so the handle can be checked
    // once more afterwards.
    CVarDef::CXMLDocOptimizer cache;
    hA = cache.GetDocument(a.c_str());
    ASSERT_NE(hA, 0);
    EXPECT_EQ(cache.GetDocument(a.c_str()), hA);
    // A path that did not open stays 0 in the cache, even once its file exists.
    const std::string later = dir / "B.vkx";
    // Asked for before the file exists, which puts the 0 into the cache that the second request
    // must return.
    EXPECT_EQ(cache.GetDocument(later.c_str()), 0);
    WriteSource(later, Print::Current);
    EXPECT_EQ(cache.GetDocument(later.c_str()), 0);
    // The handle still works while the cache lives, so the 0 after the block comes from the
    // cache's destructor.
    EXPECT_NE(TRELM_GetRootElement(hA), 0);
  }
  EXPECT_EQ(TRELM_GetRootElement(hA), 0);  // closed with the cache
}

TEST(CVarDefSources, FinderListsTheSourcesOfTakenOverValuesAndWhetherTheyChanged)
{
  TempFolder dir;
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  WriteSource("Pfette.vkx", Print::Current);
  WriteSource("Stuetze.vkx", Print::Stale);
  WriteSource("Notiz.vkx", Print::NoInfo);
  {
    // The upper-case ending is deliberate, as the finder compares it without regard to case.
    int doc = TRELM_CreateDoc("Dach.VKX");
    int vardef = TRELM_AddChildElement(TRELM_AddChildElement(TRELM_GetRootElement(doc), "input"), "vardef");
    // Each entry takes another way through the finder: type 0 and the empty path are passed over,
    // "Notiz" has no "info" and "Fehlt" no file. The last two are listed but give no flag.
    const std::pair<int, const char*> entries[] = {
        {6, "Pfette\\Auflager A\\"}, {0, "Pfette\\"}, {6, "Stuetze\\Kopf\\"}, {6, ""}, {6, "Notiz\\"}, {6, "Fehlt\\"}};
    for (const auto& [type, varPath] : entries) {
      int entry = TRELM_AddChildElement(vardef, "entry");
      TRELM_SetInt(entry, "type", type);
      TRELM_SetString(entry, "varPath", varPath);
    }
    ASSERT_EQ(TRELM_SaveDoc(doc), 1);
    TRELM_CloseDoc(doc);
  }
  CVarDef::CImpValPosListFinder finder;
  CStringArray paths;
  CArray<int, int> changed;
  finder.FindSourcePositions("Dach.VKX", paths, changed);
  const char* expected[] = {"Pfette.vkx", "Stuetze.vkx", "Notiz.vkx", "Fehlt.vkx"};
  // Six entries less the two passed over leave four sources, in the order of the entries.
  ASSERT_EQ(paths.GetSize(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(paths[i], expected[i]) << i;
  // Only the sources with "input" and "info" give a flag: unchanged, changed.
  ASSERT_EQ(changed.GetSize(), 2);
  // The flags belong to Pfette and Stuetze. They share the index of their paths only because the
  // sources without a flag come last.
  EXPECT_EQ(changed[0], 0);
  EXPECT_EQ(changed[1], 1);

  CStringArray none;
  CArray<int, int> noFlags;
  // Another ending is turned away before a document is opened, and both arrays stay as they were.
  finder.FindSourcePositions("Dach.txt", none, noFlags);
  EXPECT_EQ(none.GetSize(), 0);
  EXPECT_EQ(noFlags.GetSize(), 0);
  std::filesystem::current_path(previous);
}

}  // namespace
