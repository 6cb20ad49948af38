// The module's own position documents of connections that other programs calculate: the
// templates (the common application data folder's first), the file beside the caller's document,
// and what each type takes over from the caller.
#include "CConnectionDefaults.h"

#include "CConnectionCalc.h"
#include "ConnectionExports.h"
#include "ostrel_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>
#include <winapi_layer.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Defaults over an installation root of the test's choice.
class TestDefaults : public CConnectionDefaults
{
public:
  explicit TestDefaults(std::string root) : m_root(std::move(root)) {}
  CString InstallRoot() const override { return m_root.c_str(); }
  std::string m_root;
};

// A caller's document with its input, data and result elements, saved under a name in a folder.
class Caller
{
public:
  Caller(const TempFolder& folder, const char* file)
      : path(file ? folder / file : std::string()), doc(TRELM_CreateDoc(file ? path.c_str() : "root")),
        input(TRELM_AddChildElement(TRELM_GetRootElement(doc), "input")),
        data(TRELM_AddChildElement(TRELM_GetRootElement(doc), "data")),
        result(TRELM_AddChildElement(TRELM_GetRootElement(doc), "result"))
  {
    TRELM_SetInt(input, "Pos", 1);
    TRELM_SetInt(input, "Version", 1);
  }
  ~Caller() { TRELM_CloseDoc(doc); }
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;

  // The post program's own post (bx × by, C24) on a sill 14/12 (C24), 40 kN of class 3 in case 0,
  // under the code 2 with the German annex.
  void Post(const char* module, double by)
  {
    TRELM_SetString(input, "progname", "PEMLOR");
    TRELM_SetString(input, "modulename", module);
    TRELM_SetInt(input, "norm", 2);
    TRELM_SetInt(input, "NAD", 1);
    TRELM_SetInt(input, "art", 1);
    TRELM_SetDouble(input, "bx_col", 14);
    TRELM_SetDouble(input, "by_col", by);
    TRELM_SetString(input, "Mat_col", "C24");
    TRELM_SetDouble(input, "b_cill", 14);
    TRELM_SetDouble(input, "h_cill", 12);
    TRELM_SetString(input, "Mat_cill", "C24");
    const int l = Load(0);
    TRELM_SetDouble(l, "Az", 40);
    TRELM_SetInt(l, "kled", 3);
  }
  void Member(const char* name, double b, double h)
  {
    CBauteil m;
    m.FillCategoryLists(0, 2, 1);
    m.Exist = 1;
    m.b.SetValue(b);
    m.h.SetValue(h);
    m.Mat = "C24";
    m.WriteToDocument(input, name);
  }
  // Fastener group 0 of the code: dowels 12 mm, 2 along and nAcross rows at aus.
  void Group(int nCode, int nBase, int nAcross, double aus)
  {
    CVerbind v;
    v.SetDesignCode(2, 1);
    v.FillKindList(nBase);
    v.Typ = 0;
    v.RefreshTypeList(false);
    v.Art = 0;
    v.AnzF = 2;
    v.AnzS = nAcross;
    v.aus.SetValue(aus);
    v.UpdateFastenerCount();
    v.WriteToDocument(input, nCode);
  }
  int Load(int i)
  {
    const int h = TRELM_AddChildElement(data, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetInt(data, "Anzahl", i + 1);
    return h;
  }

  std::string path;
  int doc, input, data, result;
};

class ConnectionDefaults : public TimberMaterials
{
protected:
  ConnectionDefaults() : m_common("XDG_DATA_DIRS", shared.Path().c_str()) {}
  // The defaults over the build's installation (its "Vorlagen" from data/Vorlagen).
  BOOL Fill(Caller& c, const std::string& root = OSTREL_BUILD_ROOT)
  {
    TestDefaults d(root);
    return d.FillDefaults(c.input, c.data, c.result);
  }
  // The written document's input element (0 when there is none); the document stays open
  // until the fixture ends.
  int Written(const std::string& path)
  {
    if (!std::filesystem::exists(path))
      return 0;
    m_open = TRELM_OpenDoc(path.c_str());
    return TRELM_FindFirstChild(TRELM_GetRootElement(m_open), "input");
  }
  ~ConnectionDefaults() override
  {
    if (m_open)
      TRELM_CloseDoc(m_open);
  }

  TempFolder folder, shared;
  ScopedEnv m_common;
  int m_open = 0;
};

// Member program, lap joint ("calc" 22, "Index" 2): pos_Detail_3.vkx from the H2 template; the
// rows centred across the member's depth: ars = (20 - 6 · (3 - 1)) / 2 = 4.
TEST_F(ConnectionDefaults, MemberProgramLapJoint)
{
  Caller c(folder, "pos.vkx");
  TRELM_SetString(c.input, "progname", "STAB");
  TRELM_SetString(c.input, "modulename", "H2");
  TRELM_SetInt(c.input, "calc", 22);
  TRELM_SetInt(c.input, "Index", 2);
  TRELM_SetInt(c.input, "Norm", 2);
  TRELM_SetInt(c.input, "NAD", 1);
  TRELM_SetInt(TRELM_AddChildElement(c.input, "anschluss"), "Nachweis", 1);
  c.Member("balken", 10, 30);
  c.Group(20, 20, 3, 6.0);
  TRELM_SetDouble(c.data, "b", 10);
  TRELM_SetDouble(c.data, "h", 20);
  const int l = c.Load(0);
  TRELM_SetDouble(l, "N", 12.5);
  TRELM_SetInt(l, "kled", 3);
  ASSERT_EQ(Fill(c), TRUE);
  const int in = Written(folder / "pos_Detail_3.vkx");
  ASSERT_NE(in, 0);
  EXPECT_STREQ(TRELM_GetString(TRELM_GetRootElement(m_open), "progname"), "TIRSK");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_GetRootElement(m_open), "version"), 2026.01);
  EXPECT_STREQ(TRELM_GetString(in, "progname"), "TIRSK");
  EXPECT_STREQ(TRELM_GetString(in, "modulename"), "H2");
  EXPECT_EQ(TRELM_GetInt(in, "Verfahren"), 1);
  EXPECT_EQ(TRELM_GetInt(in, "Anzahl"), 1);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "balken"), "h"), 20.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "lasten_0"), "Nb"), 12.5);
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(in, "lasten_0"), "HZ"), 3);
  CVerbind g;
  g.ReadFromDocument(in, 20, true, true);
  EXPECT_DOUBLE_EQ(g.ars.GetValue(), 4.0);
  EXPECT_NE(TRELM_FindFirstChild(in, "Verstaerkung"), 0);
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(in, "anschluss"), "Nachweis"), 1);
}

// Hanger ("calc" 10, "Index" 0): pos_Detail_1.vkx; the caller's beam sized by its data, the
// second beam and the plates as given, the loads' A as "Ab" and the cross beam's loads 0.
TEST_F(ConnectionDefaults, MemberProgramHanger)
{
  Caller c(folder, "pos.vkx");
  TRELM_SetString(c.input, "progname", "STAB");
  TRELM_SetString(c.input, "modulename", "H1");
  TRELM_SetInt(c.input, "calc", 10);
  TRELM_SetInt(c.input, "Norm", 2);
  TRELM_SetInt(c.input, "NAD", 1);
  const int a = TRELM_AddChildElement(c.input, "anschluss");
  TRELM_SetString(a, "Bolzen", "M 16");
  TRELM_SetDouble(a, "AnteilG", 0.4);
  c.Member("balken_0", 10, 30);
  c.Member("balken_1", 16, 24);
  TRELM_SetDouble(TRELM_AddChildElement(c.input, "blech_0"), "b", 8);
  TRELM_SetDouble(c.data, "b", 12);
  TRELM_SetDouble(c.data, "h", 22);
  const int l = c.Load(0);
  TRELM_SetDouble(l, "A", 7.5);
  TRELM_SetInt(l, "kled", 2);
  ASSERT_EQ(Fill(c), TRUE);
  const int in = Written(folder / "pos_Detail_1.vkx");
  ASSERT_NE(in, 0);
  EXPECT_STREQ(TRELM_GetString(in, "modulename"), "H1");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "balken_0"), "b"), 12.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "balken_0"), "h"), 22.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "balken_1"), "h"), 24.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "blech_0"), "b"), 8.0);
  const int l0 = TRELM_FindFirstChild(in, "lasten_0");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(l0, "Ab"), 7.5);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(l0, "Aq"), 0.0);
  EXPECT_EQ(TRELM_GetInt(l0, "HZ"), 2);
  const int t = TRELM_FindFirstChild(in, "anschluss");
  EXPECT_STREQ(TRELM_GetString(t, "Bolzen"), "M 16");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(t, "AnteilG"), 0.4);
  EXPECT_EQ(TRELM_GetInt(t, "Querholz"), 0);
}

// Slotted-in plates ("calc" 51): the joint's kind as text, the caller's switches copied.
TEST_F(ConnectionDefaults, MemberProgramSlottedPlate)
{
  Caller c(folder, "pos.vkx");
  TRELM_SetString(c.input, "progname", "STAB");
  TRELM_SetString(c.input, "modulename", "H5");
  TRELM_SetInt(c.input, "calc", 51);
  TRELM_SetInt(c.input, "Norm", 2);
  TRELM_SetInt(c.input, "NAD", 1);
  const int a = TRELM_AddChildElement(c.input, "anschluss");
  TRELM_SetInt(a, "Art", 1);
  TRELM_SetInt(a, "Anz_Bleche", 2);
  TRELM_SetDouble(a, "Abstand", 3.5);
  c.Member("balken", 12, 24);
  c.Group(50, 50, 2, 8.0);
  TRELM_SetDouble(c.data, "b", 12);
  TRELM_SetDouble(c.data, "h", 24);
  const int l = c.Load(0);
  TRELM_SetDouble(l, "M", 2.5);
  TRELM_SetInt(l, "kled", 1);
  ASSERT_EQ(Fill(c), TRUE);
  const int in = Written(folder / "pos_Detail_1.vkx");
  ASSERT_NE(in, 0);
  EXPECT_STREQ(TRELM_GetString(in, "modulename"), "H5");
  const int t = TRELM_FindFirstChild(in, "anschluss");
  EXPECT_STREQ(TRELM_GetString(t, "Art"), "Biegesteifer Anschluss");
  EXPECT_EQ(TRELM_GetInt(t, "Anz_Bleche"), 2);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(t, "Abstand"), 3.5);
  EXPECT_STREQ(TRELM_GetString(t, "Feuchte"), "Nutzungsklasse 1");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "lasten_0"), "My"), 2.5);
  EXPECT_NE(TRELM_FindFirstChild(in, "blech"), 0);
}

// Splice plates with member depths 24 (the caller's data) and 20 (the plates): ars from 20.
TEST_F(ConnectionDefaults, SplicePlatesCentreInTheLowerDepth)
{
  Caller c(folder, "pos.vkx");
  TRELM_SetString(c.input, "progname", "STAB");
  TRELM_SetInt(c.input, "calc", 41);
  TRELM_SetInt(c.input, "Norm", 2);
  c.Member("balken", 10, 30);
  c.Member("lasche", 5, 20);
  c.Group(40, 40, 3, 6.0);
  TRELM_SetDouble(c.data, "b", 10);
  TRELM_SetDouble(c.data, "h", 24);
  ASSERT_EQ(Fill(c), TRUE);
  const int in = Written(folder / "pos_Detail_1.vkx");
  ASSERT_NE(in, 0);
  CVerbind g;
  g.ReadFromDocument(in, 40, true, true);
  EXPECT_DOUBLE_EQ(g.ars.GetValue(), 4.0);
}

// Glued-in rods: every data child "lasten_…" gives one "last", other children none.
TEST_F(ConnectionDefaults, GluedRodsTakeEveryLoadChild)
{
  Caller c(folder, "pos.vkx");
  TRELM_SetString(c.input, "progname", "STAB");
  TRELM_SetInt(c.input, "calc", 100);
  c.Member("balken", 10, 30);
  TRELM_SetDouble(c.Load(0), "N", 3.0);
  TRELM_SetDouble(c.Load(1), "Qz", 2.0);
  TRELM_AddChildElement(c.data, "Ergebnis");
  ASSERT_EQ(Fill(c), TRUE);
  const int in = Written(folder / "pos_Detail_1.vkx");
  const int loads = TRELM_FindFirstChild(in, "Lasten");
  int n = 0;
  for (int h = TRELM_FindFirstChild(loads, "last"); h; h = TRELM_FindNextChild(h, "last"))
    ++n;
  EXPECT_EQ(n, 2);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(loads, "last"), "N"), 3.0);
}

// Post program: st_TIRSK_H9.vkx with the post and sill, the loads as they are, and "Typ" 1
// unless the post stands at the sill's end.
TEST_F(ConnectionDefaults, PostProgramSill)
{
  for (int nRand : {0, 1})
  {
    SCOPED_TRACE(nRand);
    Caller c(folder, "st.vkx");
    c.Post("H2", 16);
    TRELM_SetInt(c.input, "Rand", nRand);
    ASSERT_EQ(Fill(c), TRUE);
    const int in = Written(folder / "st_TIRSK_H9.vkx");
    ASSERT_NE(in, 0);
    EXPECT_STREQ(TRELM_GetString(in, "modulename"), "H9");
    EXPECT_FALSE(TRELM_DoesAttributeExist(in, "Verfahren"));
    const int a = TRELM_FindFirstChild(in, "anschluss");
    EXPECT_EQ(TRELM_GetInt(a, "Typ"), nRand == 1 ? 0 : 1);
    EXPECT_EQ(TRELM_GetInt(a, "Art"), 1);
    EXPECT_EQ(TRELM_GetInt(a, "Eine"), 1);
    EXPECT_STREQ(TRELM_GetString(a, "Feuchte"), "Nutzungsklasse 1");
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "Stuetze1"), "h"), 16.0);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "Schwelle"), "h"), 12.0);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(TRELM_FindFirstChild(in, "lasten_0"), "Az"), 40.0);
    EXPECT_NE(TRELM_FindFirstChild(in, "Formteil"), 0);
    TRELM_CloseDoc(m_open);
    m_open = 0;
  }
}

// The post program's call with "Pos" 0 writes nothing and calculates all the same; the document
// written from "Pos" 1 calculates as an own position to the same cross pressure.
TEST_F(ConnectionDefaults, PostProgramCalculationWithAndWithoutDocument)
{
  for (int nPos : {0, 1})
  {
    SCOPED_TRACE(nPos);
    Caller c(folder, "st.vkx");
    TRELM_SetInt(c.input, "Pos", nPos);
    c.Post("H1", 14);
    TRELM_SetInt(c.input, "calc", 1);
    ASSERT_EQ(CalculatePosition1(c.input, c.data, c.result), TRUE);
    // 40 kN away from the sill's end: 1.4286 / (1.25 · 1.7308) = 0.6603
    const double v11 = TRELM_GetDouble(TRELM_FindFirstChild(TRELM_FindFirstChild(c.result, "all"), "LF_0"), "v11");
    EXPECT_NEAR(v11, 0.6603, 5e-5);
    const std::string written = folder / "st_TIRSK_H9.vkx";
    EXPECT_EQ(std::filesystem::exists(written), nPos == 1);
    if (nPos == 0)
      continue;
    const int own = TRELM_OpenDoc(written.c_str());
    const int in = TRELM_FindFirstChild(TRELM_GetRootElement(own), "input");
    const int res = TRELM_AddChildElement(TRELM_GetRootElement(own), "result");
    EXPECT_EQ(CalculatePosition1(in, in, res), TRUE);
    EXPECT_NEAR(TRELM_GetDouble(TRELM_FindFirstChild(res, "LF_0"), "v11"), 0.6603, 5e-5);
    TRELM_CloseDoc(own);
  }
}

TEST_F(ConnectionDefaults, NothingWrittenWithoutPlaceOrTemplate)
{
  {
    // no file name: nothing lands in the current folder
    ScopedCurrentFolder here;
    Caller c(folder, nullptr);
    TRELM_SetString(c.input, "progname", "STAB");
    TRELM_SetInt(c.input, "calc", 22);
    EXPECT_EQ(Fill(c), FALSE);
    EXPECT_TRUE(std::filesystem::is_empty(here.Path()));
  }
  {
    // no template anywhere
    TempFolder empty;
    Caller c(folder, "pos.vkx");
    TRELM_SetString(c.input, "progname", "STAB");
    TRELM_SetInt(c.input, "calc", 22);
    EXPECT_EQ(Fill(c, empty.Path()), FALSE);
    EXPECT_FALSE(std::filesystem::exists(folder / "pos_Detail_1.vkx"));
  }
  {
    // "Pos" 0, another program, or a code of no type
    Caller c(folder, "pos.vkx");
    TRELM_SetString(c.input, "progname", "STAB");
    TRELM_SetInt(c.input, "calc", 22);
    TRELM_SetInt(c.input, "Pos", 0);
    EXPECT_EQ(Fill(c), FALSE);
    TRELM_SetInt(c.input, "Pos", 1);
    TRELM_SetInt(c.input, "calc", 23);
    EXPECT_EQ(Fill(c), FALSE);
    EXPECT_FALSE(std::filesystem::exists(folder / "pos_Detail_1.vkx"));
  }
}

// The common application data folder's template is taken before the installation's.
TEST_F(ConnectionDefaults, CommonTemplateIsPreferred)
{
  std::filesystem::create_directories(shared / "Ostrel/vorlagen");
  const std::string common = shared / "Ostrel/vorlagen/Velk-Tirsk_H2 Vorbelegung.vkx";
  const int t = TRELM_CreateDoc(common.c_str());
  TRELM_SetString(TRELM_AddChildElement(TRELM_GetRootElement(t), "info"), "comment", "gemeinsam");
  TRELM_SaveDocAs(t, common.c_str());
  TRELM_CloseDoc(t);
  Caller c(folder, "pos.vkx");
  TRELM_SetString(c.input, "progname", "STAB");
  TRELM_SetInt(c.input, "calc", 21);
  c.Member("balken", 10, 30);
  ASSERT_EQ(Fill(c), TRUE);
  ASSERT_NE(Written(folder / "pos_Detail_1.vkx"), 0);
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(TRELM_GetRootElement(m_open), "info"), "comment"), "gemeinsam");
}

// ---- the roof's details in one H8 document

class RoofDetailDocument : public ConnectionDefaults
{
protected:
  // A roof detail of the roof "dach.vkx": rafters 10/22 at 30° of C24, one load case.
  std::unique_ptr<Caller> Detail(int nCalc)
  {
    auto c = std::make_unique<Caller>(folder, "dach.vkx");
    TRELM_SetString(c->input, "progname", "DOZA");
    TRELM_SetString(c->input, "modulename", "H4");
    TRELM_SetInt(c->input, "norm", 2);
    TRELM_SetInt(c->input, "NAD", 1);
    TRELM_SetInt(c->input, "Nachweis", 1);
    TRELM_SetInt(c->input, "calc", nCalc);
    TRELM_SetDouble(c->input, "b_Sp", 10);
    TRELM_SetString(c->input, "Mat_Sp", "C24");
    TRELM_SetDouble(c->input, "Alpha_Sp", 30);
    TRELM_SetString(c->input, "Mat_SpR", "C24");
    TRELM_SetDouble(c->input, "Alpha_SpR", 30);
    TRELM_SetDouble(c->data, "h_Sp", 22);
    TRELM_SetDouble(c->data, "h_SpR", 22);
    const int l = c->Load(0);
    for (const char* k : {"N", "Q", "Nr", "Qr", "Avl", "Avr", "Ahl", "Ahr", "M", "Av", "Ah"})
      TRELM_SetDouble(l, k, 1.5);
    TRELM_SetInt(l, "kled", 3);
    return c;
  }
  int Document() { return Written(folder / "dach_TIRSK_H8.vkx"); }
  void Close()
  {
    if (m_open)
      TRELM_CloseDoc(m_open);
    m_open = 0;
  }
};

TEST_F(RoofDetailDocument, RidgeCreatedOnceAndReused)
{
  for (int round : {1, 2})
  {
    SCOPED_TRACE(round);
    auto c = Detail(1);
    ASSERT_EQ(Fill(*c), TRUE);
    const int in = Document();
    ASSERT_NE(in, 0);
    EXPECT_EQ(TRELM_GetInt(in, "AnzFirst"), 1);
    const int first = TRELM_FindFirstChild(in, "First_0");
    EXPECT_STREQ(TRELM_GetString(first, "Name"), "Firstpunkt");
    EXPECT_EQ(TRELM_GetInt(first, "calc"), 1);
    EXPECT_EQ(TRELM_FindFirstChild(in, "First_1"), 0);
    EXPECT_STREQ(TRELM_GetString(in, "modulename"), "H8");
    EXPECT_EQ(TRELM_GetInt(in, "Verfahren"), 1);
    EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(in, "anschluss"), "Nachweis"), 1);
    // without ridge plates: no fastener group, the loads with the right rafter's and the support
    // forces
    EXPECT_EQ(TRELM_FindFirstChild(first, "GruppeFi"), 0);
    const int l = TRELM_FindFirstChild(first, "lasten_0");
    for (const char* k : {"N_Fi", "Q_Fi", "Nr_Fi", "Qr_Fi", "Avl_Fi", "Avr_Fi", "Ahl_Fi", "Ahr_Fi"})
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(l, k), 1.5) << k;
    EXPECT_EQ(TRELM_GetInt(l, "KLED_Fi"), 3);
    EXPECT_EQ(TRELM_GetInt(first, "AnzahlFi"), 1);
    Close();
  }
}

TEST_F(RoofDetailDocument, CollarBeamNamedByIndexAndRoof)
{
  struct NameCase
  {
    const char* module;
    int index;
    const char* name;
  };
  for (const NameCase& n : {NameCase{"H4", 3, "Kehlbalken 1 rechts"}, NameCase{"H3", 3, "Decke 1 rechts"},
                            NameCase{"H4", 4, "Kehlbalken 2 links"}})
  {
    SCOPED_TRACE(n.name);
    std::filesystem::remove(folder / "dach_TIRSK_H8.vkx");
    auto c = Detail(2);
    TRELM_SetString(c->input, "modulename", n.module);
    TRELM_SetInt(c->input, "Index", n.index);
    ASSERT_EQ(Fill(*c), TRUE);
    const int in = Document();
    EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(in, "Kehlb_0"), "Name"), n.name);
    EXPECT_EQ(TRELM_GetInt(in, "AnzKehlb"), 1);
    Close();
  }
}

// A link of the detail position's name is neither opened nor written through: a dangling one
// creates nothing where it leads, one to another position leaves that position as it was.
TEST_F(RoofDetailDocument, ALinkOfTheDetailPositionsNameIsLeftAlone)
{
  namespace fs = std::filesystem;
  const fs::path dir = folder.Path();
  const fs::path link = dir / "dach_TIRSK_H8.vkx";
  const fs::path other = dir / "andere.vkx";
  {
    const int d = TRELM_CreateDoc(other.c_str());
    TRELM_SetString(TRELM_GetRootElement(d), "progname", "STAB");
    TRELM_SaveDoc(d);
    TRELM_CloseDoc(d);
  }
  unsigned char before[TRELM_FINGERPRINT_SIZE], after[TRELM_FINGERPRINT_SIZE];
  ASSERT_EQ(TRELM_GetFingerPrintOfFile(other.c_str(), before), 1);
  for (const fs::path& target : {dir / "fehlt" / "neu.vkx", other})
  {
    SCOPED_TRACE(target.string());
    fs::remove(link);
    fs::create_symlink(target, link);
    MessageBoxRecorder boxes;
    auto c = Detail(1);
    EXPECT_EQ(Fill(*c), FALSE);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("dach_TIRSK_H8.vkx ist eine Verknüpfung; sie wird nicht geschrieben."),
              std::string::npos) << boxes.Texts()[0];
    EXPECT_TRUE(fs::is_symlink(link));
  }
  EXPECT_FALSE(fs::exists(dir / "fehlt"));
  ASSERT_EQ(TRELM_GetFingerPrintOfFile(other.c_str(), after), 1);
  EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
}

// Two notch calls with the same external name (and another "Name") give one element.
TEST_F(RoofDetailDocument, NotchFoundByItsExternalName)
{
  for (const char* name : {"Pfette links", "Zwischenauflager"})
  {
    auto c = Detail(3);
    TRELM_SetString(c->input, "Name", name);
    TRELM_SetString(c->input, "extName", "Mittelpfette links");
    ASSERT_EQ(Fill(*c), TRUE);
  }
  const int in = Document();
  EXPECT_EQ(TRELM_GetInt(in, "AnzAuskl"), 1);
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(in, "Auskl_0"), "Name"), "Mittelpfette links");
  EXPECT_EQ(TRELM_FindFirstChild(in, "Auskl_1"), 0);
}

// A kind of no detail: the head, counters, indices and "anschluss" only, and saved.
TEST_F(RoofDetailDocument, OtherKindWritesOnlyTheHead)
{
  auto c = Detail(7);
  ASSERT_EQ(Fill(*c), TRUE);
  const int in = Document();
  ASSERT_NE(in, 0);
  for (const char* k : {"AnzFirst", "AnzKehlb", "AnzAuskl", "AnzFuss", "IFi", "IKb", "IAk", "IFu"})
  {
    EXPECT_TRUE(TRELM_DoesAttributeExist(in, k)) << k;
    EXPECT_EQ(TRELM_GetInt(in, k), 0) << k;
  }
  EXPECT_NE(TRELM_FindFirstChild(in, "anschluss"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(in, "First_0"), 0);
}

}  // namespace
