// The material catalogue: lists by priority, materials with their properties and formulas, the
// shipped standard values, copying stored materials into the user database and the editor.
#include "CMateHandler.h"

#include "ostrel_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

std::string Fixture(const char* name)
{
  return std::string(OSTREL_TESTDATA) + "/" + name;
}

std::vector<std::string> Names(const CStringArray& a)
{
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    out.push_back(std::string(a[i]));
  return out;
}

// A handler over the test databases; the user database is a private copy.
class MateTest : public testing::Test
{
protected:
  MateTest()
      : m_standard("KINDRA_STANDARD_DB", Fixture("mate_standard.xml").c_str()),
        m_user("KINDRA_USER_DB", (m_tmp / "user/userMaterial.xml").c_str())
  {
    std::filesystem::create_directories(m_tmp / "user");
    std::filesystem::copy_file(Fixture("mate_user.xml"), m_tmp / "user/userMaterial.xml");
  }
  TempFolder m_tmp;
  ScopedEnv m_standard;
  ScopedEnv m_user;
};

const char* const kHolz = "Holz";
const char* const kNuB = "Natur- u. Brettschichtholz";

TEST_F(MateTest, ListsFollowThePrioritySlots)
{
  CMateHandler h;
  CStringArray a;
  // Holz 0, Stahl 2, Beton 0 (slot taken: appended), then the user's Holz and Sonstige 4.
  EXPECT_EQ(h.ListCategories(a), 6);
  EXPECT_EQ(Names(a), (std::vector<std::string>{"Holz", "", "Stahl", "", "Sonstige", "Beton"}));
  EXPECT_EQ(h.ListSubcategories(kHolz, a), 1);
  EXPECT_EQ(Names(a), (std::vector<std::string>{kNuB}));
  EXPECT_EQ(h.ListNorms(kHolz, kNuB, a), 2);
  EXPECT_EQ(Names(a), (std::vector<std::string>{"EC5", "DIN 1045-1"}));
  // C24 and C35 share slot 1 (the later stays); C30 has no priority and takes the running
  // slot; the user's material follows.
  EXPECT_EQ(h.ListObjects(kHolz, kNuB, "EC5", a), 4);
  EXPECT_EQ(Names(a), (std::vector<std::string>{"C16", "C35", "C30", "Eigenes KVH"}));
  EXPECT_EQ(h.ListObjects(kHolz, kNuB, "DIN 1045-I", a), 1);   // read as DIN 1045-1
  EXPECT_EQ(h.ListObjects("Nichts", kNuB, "EC5", a), 0);
  EXPECT_EQ(std::string(h.GetDefaultObject(kHolz, kNuB, "EC5")), "C24");
  EXPECT_EQ(h.IndexOfDefaultObject(kHolz, kNuB, "EC5"), 0);
  EXPECT_EQ(std::string(h.GetDefaultObject(kHolz, kNuB, "DIN 1045-1")), "Probe");   // the first
  EXPECT_EQ(std::string(h.GetDefaultObject("Beton", "Normalbeton", "EC2")), "");
}

TEST_F(MateTest, MaterialLevelsFormulasAndCache)
{
  CMateHandler h;
  CString c24("C24");
  CMateObj m = h.GetMaterial(kHolz, kNuB, "EC5", c24);
  ASSERT_TRUE(m.IsFound());
  EXPECT_EQ(m.m_bFromUserDb, 0);
  EXPECT_EQ(m.m_nPriority, 1);
  EXPECT_EQ(std::string(m.GetProperty("fmk")), "24");
  EXPECT_EQ(std::string(m.GetProperty("gamma_ma")), "1");   // the standard's entry replaces the object's
  // gamma = rhomean/100 = 4.2; gd = gamma·1.35 = 5.67 needs the second pass.
  EXPECT_EQ(std::string(m.GetProperty("gamma")), "4.2");
  EXPECT_EQ(std::string(m.GetProperty("gd")), "5.67");
  EXPECT_EQ(std::string(m.GetProperty("none")), "");
  CStringArray names, values;
  EXPECT_EQ(m.GetPropertyLists(names, values), 6);   // five of the object, one of the standard

  // External variables take part; lists of different lengths change nothing.
  CStringArray ext;
  ext.Add("k");
  CArray<double, double> extValues;
  m.RecalcWithExternalVars(ext, extValues);
  MessageBoxRecorder boxes;
  m.RecalcWithExternalVars(ext, extValues);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text, "CMateObj::RecalcWithExternalVars Anzahl Namen ungleich Anzahl Werte!!");

  // The user database is searched when the standard one lacks the material.
  CMateObj own = h.GetMaterial(kHolz, kNuB, "EC5", "Eigenes KVH");
  EXPECT_EQ(own.m_bFromUserDb, 1);
  EXPECT_EQ(own.m_nPriority, -1);
  EXPECT_EQ(std::string(own.GetProperty("fmk")), "28");
  EXPECT_FALSE(h.GetMaterial(kHolz, kNuB, "EC5", "C99").IsFound());
  EXPECT_EQ(h.GetMaterial(kHolz, kNuB, "EC5", "C99").m_hObject, 0);

  // The same four texts come from the cache: a change in the database is not seen until a
  // database is opened or closed.
  const CMateObj first = h.GetMaterial(kHolz, kNuB, "EC5", "C16");
  TRELM_SetString(first.m_arrPropertyElements[0], "Wert01", "17");
  EXPECT_EQ(std::string(h.GetMaterial(kHolz, kNuB, "EC5", "C16").GetProperty("fmk")), "16");
  h.OpenUserDb(0);
  h.OpenUserDb(1);
  EXPECT_EQ(std::string(h.GetMaterial(kHolz, kNuB, "EC5", "C16").GetProperty("fmk")), "17");
}

TEST_F(MateTest, StandardAndSteelNames)
{
  CMateHandler h;
  EXPECT_TRUE(h.GetMaterial(kHolz, kNuB, "DIN 1045-I", "Probe").IsFound());
  CString steel("BSt 500 MB");
  const CMateObj b = h.GetMaterial("Stahl", "Betonstahl", "EC2 NA (DE)", steel);
  EXPECT_EQ(std::string(steel), "B500B");
  EXPECT_EQ(std::string(b.GetProperty("fyk")), "500");
  CString other("BSt 500 MB");
  TranslateReinforcingSteelName("Stahl", "Baustahl", "EC2", other);
  EXPECT_EQ(std::string(other), "BSt 500 MB");
  CString norm("DIN 1045-I");
  PatchNormName(norm);
  EXPECT_EQ(std::string(norm), "DIN 1045-1");
  EXPECT_EQ(std::string(h.GetPropertyValue(kHolz, kNuB, "EC5", "C16", "fmk")), "16");
  EXPECT_FALSE(h.HasZeroValue("Stahl", "Betonstahl", "EC2 NA (DE)", "B500B"));
  EXPECT_FALSE(h.HasZeroValue(kHolz, kNuB, "DIN 1045-1", "Probe"));
}

// The shipped database: EN 338:2016 C24 (fm,k 24, ft,0,k 14.5, E0,mean 11000 N/mm², ρk 350
// kg/m³) and EN 14080:2013 GL24h (24, 19.2, 11500, 385).
TEST(MateShipped, TimberStrengthClassesAsTheStandardsGiveThem)
{
  ScopedEnv standard("KINDRA_STANDARD_DB", nullptr);
  TempFolder tmp;
  ScopedEnv user("KINDRA_USER_DB", (tmp / "none.xml").c_str());
  CMateHandler h;
  struct Row
  {
    const char* name;
    const char *fmk, *ft0k, *E0, *rho, *art;
  };
  for (const char* norm : {"EC5", "EC5 NA (DE)"})
    for (const Row& r : {Row{"C24", "24", "14.5", "11000", "350", "NH"}, Row{"GL24h", "24", "19.2", "11500", "385", "BS"},
                         Row{"D30", "30", "18", "11000", "530", "LH"}, Row{"GL28c", "28", "19.5", "12500", "390", "BS"}})
    {
      const CMateObj m = h.GetMaterial(kHolz, kNuB, norm, r.name);
      ASSERT_TRUE(m.IsFound()) << r.name;
      EXPECT_EQ(std::string(m.GetProperty("fmk")), r.fmk) << r.name;
      EXPECT_EQ(std::string(m.GetProperty("ft0k")), r.ft0k) << r.name;
      EXPECT_EQ(std::string(m.GetProperty("E0")), r.E0) << r.name;
      EXPECT_EQ(std::string(m.GetProperty("rho")), r.rho) << r.name;
      EXPECT_EQ(std::string(m.GetProperty("Art")), r.art) << r.name;
    }
  CStringArray a;
  EXPECT_EQ(h.ListObjects(kHolz, kNuB, "EC5", a), 12 + 12 + 7 + 7);
  EXPECT_EQ(std::string(a[0]), "C14");
  EXPECT_EQ(std::string(h.GetDefaultObject(kHolz, kNuB, "EC5 NA (DE)")), "C24");
  // Steel and concrete: EN 1993-1-1 Table 3.1, EN 1992-1-1 Table 3.1 (fcm = fck + 8 by formula).
  EXPECT_EQ(std::string(h.GetMaterial("Stahl", "Baustahl", "EC 3", "S355").GetProperty("fyk")), "355");
  EXPECT_EQ(std::string(h.GetMaterial("Stahl", "Baustahl", "EC3 NA (DE)", "S235").GetProperty("gamma_m")), "1.1");
  const CMateObj c30 = h.GetMaterial("Beton", "Normalbeton", "EC2", "C30/37");
  EXPECT_EQ(std::string(c30.GetProperty("fcm")), "38");
  EXPECT_EQ(std::string(c30.GetProperty("Ecm")), "33000");
  CString rebar("BSt 500 SA");
  EXPECT_EQ(std::string(h.GetMaterial("Stahl", "Betonstahl", "EC2", rebar).GetProperty("ftk")), "525");
}

// A position document that stores a material as the selection keys do.
TRELM_HANDLE StoredMaterial(const std::string& path, CMateHandler& h, const char* name, const char* fmk)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc(path.c_str());
  const TRELM_HANDLE stored = TRELM_AddChildElement(TRELM_GetRootElement(doc), "objekt");
  h.GetMaterial(kHolz, kNuB, "EC5", "C16").WritePropertyElements(stored);
  TRELM_SetString(stored, "Name", name);
  TRELM_SetString(TRELM_FindFirstChild(stored, "Eigenschaft"), "Wert01", fmk);
  return stored;
}

// Priorities outside 0 to 9999 count as none: the list stays short and the entry is listed
// (a category appended after the slots, an object at the running slot).
TEST_F(MateTest, APriorityOutsideItsRangeCountsAsNone)
{
  for (const char* prio : {"2147483647", "30000000", "10000"})
  {
    CMateHandler h;
    const TRELM_HANDLE user = h.GetUserRoot();
    const TRELM_HANDLE category = TRELM_AddChildElement(user, "Kategorie");
    TRELM_SetString(category, "Name", "Gross");
    TRELM_SetString(category, "Prioritaet", prio);
    const TRELM_HANDLE norm = h.EnsureNorm(kHolz, kNuB, "EC5", TRUE);
    const TRELM_HANDLE object = TRELM_AddChildElement(norm, "Objekt");
    TRELM_SetString(object, "Name", "Gepflanzt");
    TRELM_SetString(object, "Prioritaet", prio);
    MessageBoxRecorder boxes;
    CStringArray a;
    EXPECT_EQ(h.ListCategories(a), 7) << prio;
    EXPECT_EQ(Names(a), (std::vector<std::string>{"Holz", "", "Stahl", "", "Sonstige", "Beton", "Gross"})) << prio;
    EXPECT_EQ(h.ListObjects(kHolz, kNuB, "EC5", a), 5) << prio;
    EXPECT_EQ(Names(a), (std::vector<std::string>{"C16", "C35", "C30", "Eigenes KVH", "Gepflanzt"})) << prio;
    EXPECT_EQ(h.GetMaterial(kHolz, kNuB, "EC5", "Gepflanzt").m_nPriority, -1) << prio;
    EXPECT_FALSE(boxes.Calls().empty());   // reported like a negative priority
  }
  // The highest priority still in range keeps its slot.
  CMateHandler h;
  const TRELM_HANDLE category = TRELM_AddChildElement(h.GetUserRoot(), "Kategorie");
  TRELM_SetString(category, "Name", "Letzte");
  TRELM_SetString(category, "Prioritaet", "9999");
  CStringArray a;
  EXPECT_EQ(h.ListCategories(a), 10001);
  EXPECT_EQ(std::string(a[9999]), "Letzte");
  EXPECT_EQ(std::string(a[10000]), "Beton");
}

TEST_F(MateTest, AMaterialCopiedFromADocumentKeepsNoPriority)
{
  CMateHandler h;
  const TRELM_HANDLE stored = StoredMaterial(m_tmp / "Fremd.vkx", h, "Fremd", "21");
  TRELM_SetString(stored, "Prioritaet", "2147483647");
  MessageBoxRecorder boxes({IDYES});
  ASSERT_EQ(h.CopyToUserDb(kHolz, kNuB, "EC5", stored, 0), 1);
  const std::string saved = m_tmp.Read("user/userMaterial.xml");
  ASSERT_NE(saved.find("Name=\"Fremd\""), std::string::npos);
  EXPECT_EQ(saved.find("2147483647"), std::string::npos);
  CMateHandler again;
  EXPECT_EQ(again.GetMaterial(kHolz, kNuB, "EC5", "Fremd").m_nPriority, -1);
  TRELM_CloseDoc(TRELM_GetDocument(stored));
}

TEST_F(MateTest, ADeclinedMaterialIsNotLeftInTheUserDatabase)
{
  CMateHandler h;
  const std::string userFile = m_tmp / "user/userMaterial.xml";
  const TRELM_HANDLE stored = StoredMaterial(m_tmp / "Dach 1.vkx", h, "Fremd", "21");
  {
    MessageBoxRecorder boxes({IDNO});
    EXPECT_EQ(h.CopyToUserDb(kHolz, kNuB, "EC5", stored, 0), 0);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("wurde nicht gefunden! Soll dieser"), std::string::npos);
    EXPECT_NE(boxes.Calls()[0].text.find("Holz / Natur- u. Brettschichtholz / EC5 / Fremd"), std::string::npos);
  }
  EXPECT_FALSE(h.GetMaterial(kHolz, kNuB, "EC5", "Fremd").IsFound());
  // Nobody answering means No: a question box defaults to its safe button.
  EXPECT_EQ(h.CopyToUserDb(kHolz, kNuB, "EC5", stored, 0), 0);
  EXPECT_FALSE(h.GetMaterial(kHolz, kNuB, "EC5", "Fremd").IsFound());

  // A later Yes for another material saves the user database: the declined one is not in it.
  const TRELM_HANDLE other = StoredMaterial(m_tmp / "Dach 2.vkx", h, "Neu", "22");
  {
    MessageBoxRecorder boxes({IDYES});
    EXPECT_EQ(h.CopyToUserDb(kHolz, kNuB, "EC5", other, 0), 1);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].text, "'Holz / Natur- u. Brettschichtholz / EC5 /Neu' übertragen.");
  }
  const std::string saved = m_tmp.Read("user/userMaterial.xml");
  EXPECT_NE(saved.find("Name=\"Neu\""), std::string::npos);
  EXPECT_EQ(saved.find("Fremd"), std::string::npos);
  EXPECT_EQ(std::string(h.GetMaterial(kHolz, kNuB, "EC5", "Neu").GetProperty("fmk")), "22");
  TRELM_CloseDoc(TRELM_GetDocument(stored));
  TRELM_CloseDoc(TRELM_GetDocument(other));
  (void)userFile;
}

// A user database that does not exist yet is written, with its folder, by the first Yes.
TEST(MateUserDatabase, TheFirstSaveMakesTheFileAndItsFolder)
{
  TempFolder tmp;
  ScopedEnv standard("KINDRA_STANDARD_DB", (std::string(OSTREL_TESTDATA) + "/mate_standard.xml").c_str());
  ScopedEnv user("KINDRA_USER_DB", (tmp / "new/folder/userMaterial.xml").c_str());
  CMateHandler h;
  EXPECT_FALSE(std::filesystem::exists(tmp / "new"));
  const TRELM_HANDLE stored = StoredMaterial(tmp / "Dach.vkx", h, "Neu", "22");
  MessageBoxRecorder boxes({IDYES});
  EXPECT_EQ(h.CopyToUserDb(kHolz, kNuB, "EC5", stored, 0), 1);
  EXPECT_NE(tmp.Read("new/folder/userMaterial.xml").find("Name=\"Neu\""), std::string::npos);
  TRELM_CloseDoc(TRELM_GetDocument(stored));
}

TEST_F(MateTest, AUserMaterialWithOtherValuesIsCopiedUnderANewName)
{
  CMateHandler h;
  // The stored "Eigenes KVH" says fmk 30 where the user database says 28.
  const TRELM_HANDLE doc = TRELM_CreateDoc((m_tmp / "Halle 7.vkx").c_str());
  const TRELM_HANDLE stored = TRELM_AddChildElement(TRELM_GetRootElement(doc), "objekt");
  h.GetMaterial(kHolz, kNuB, "EC5", "Eigenes KVH").WritePropertyElements(stored);
  TRELM_SetString(stored, "Name", "Eigenes KVH");
  {
    MessageBoxRecorder boxes;
    EXPECT_EQ(h.CopyToUserDb(kHolz, kNuB, "EC5", stored, 0), 0);   // the same values: nothing asked
    EXPECT_TRUE(boxes.Calls().empty());
  }
  TRELM_SetString(TRELM_FindFirstChild(stored, "Eigenschaft"), "Wert01", "30");
  {
    MessageBoxRecorder boxes({IDYES});
    EXPECT_EQ(h.CopyToUserDb(kHolz, kNuB, "EC5", stored, 0), 1);
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_NE(boxes.Calls()[0].text.find("wurde mitunterschiedlichen Werten gefunden."), std::string::npos);
  }
  EXPECT_EQ(std::string(TRELM_GetString(stored, "Name")), "Eigenes KVH(Halle 7)");
  EXPECT_EQ(std::string(h.GetMaterial(kHolz, kNuB, "EC5", "Eigenes KVH(Halle 7)").GetProperty("fmk")), "30");
  EXPECT_EQ(std::string(h.GetMaterial(kHolz, kNuB, "EC5", "Eigenes KVH").GetProperty("fmk")), "28");

  // A material of the standard database with other values asks nothing.
  const TRELM_HANDLE std16 = StoredMaterial(m_tmp / "x.vkx", h, "C16", "99");
  MessageBoxRecorder boxes;
  EXPECT_EQ(h.CopyToUserDb(kHolz, kNuB, "EC5", std16, 0), 0);
  EXPECT_TRUE(boxes.Calls().empty());
  TRELM_CloseDoc(doc);
  TRELM_CloseDoc(TRELM_GetDocument(std16));
}

TEST_F(MateTest, DatabasesOpenAndClose)
{
  CMateHandler h;
  EXPECT_NE(h.GetStandardRoot(), 0);
  EXPECT_NE(h.GetUserRoot(), 0);
  h.OpenStandardDb(0);
  EXPECT_EQ(h.GetStandardRoot(), 0);
  EXPECT_FALSE(h.GetMaterial(kHolz, kNuB, "EC5", "C24").IsFound());
  h.OpenStandardDb(1);
  EXPECT_TRUE(h.GetMaterial(kHolz, kNuB, "EC5", "C24").IsFound());
  h.SetUserMode(1);
  h.OpenUserDb(1);
  EXPECT_NE(h.GetUserRoot(), 0);
  h.OpenUserDb(0);
  EXPECT_EQ(h.GetUserRoot(), 0);
  EXPECT_EQ(h.EnsureNorm(kHolz, kNuB, "EC5", TRUE), 0);
  const TRELM_HANDLE n = h.EnsureNorm("Neu", "Unter", "DIN 1045-I", FALSE);
  EXPECT_NE(n, 0);
  EXPECT_EQ(h.FindNorm("Neu", "Unter", "DIN 1045-1", FALSE), n);
  EXPECT_EQ(h.EnsureNorm("Neu", "Unter", "DIN 1045-1", FALSE), n);
}

TEST_F(MateTest, DumpListsTheCatalogue)
{
  CMateHandler h;
  const std::string file = m_tmp / "dump.txt";
  ASSERT_TRUE(h.DumpStandardDb(file.c_str()));
  const std::string text = m_tmp.Read("dump.txt");
  EXPECT_NE(text.find("\nKategorie: Holz\n"), std::string::npos);
  EXPECT_NE(text.find("\n\t\tNorm: EC5\n\t\t\tgamma_ma       \t[         -]\t= 1              \tTeilsicherheitsbeiwert\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n\t\t\tObjekt: C16\n\t\t\t\tfmk"), std::string::npos);
  EXPECT_FALSE(h.DumpStandardDb((m_tmp / "no/such/folder/dump.txt").c_str()));
}

// The material editor gets the names as arguments of their own; a quote in a name stays in it.
TEST_F(MateTest, MaterialEditorIsStartedWithAnArgumentVector)
{
  CMateHandler h;
  const std::string bin = m_tmp / "bin";
  std::filesystem::create_directories(bin);
  const std::string record = m_tmp / "args.txt";
  m_tmp.Write("bin/mateEdit", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record + "'\n");
  ::chmod((bin + "/mateEdit").c_str(), 0755);
  const char* path = std::getenv("PATH");
  ScopedEnv env("PATH", (bin + ":" + (path ? path : "")).c_str());
  EXPECT_EQ(h.OpenMaterialEditor("Stahl", "Betonstahl", "EC2", "BSt 500 SA\" ukat=\"x", 1), 0);
  EXPECT_EQ(m_tmp.Read("args.txt"), "kat=Stahl\nukat=Betonstahl\nnorm=EC2\nobjekt=BSt 500 SA\" ukat=\"x\nostrelMode\n");
  EXPECT_NE(h.GetStandardRoot(), 0);   // reopened as they were
  EXPECT_NE(h.GetUserRoot(), 0);
}

TEST_F(MateTest, AMissingMaterialEditorFailsWithTheSystemsMessage)
{
  CMateHandler h;
  ScopedEnv env("PATH", m_tmp.Path().c_str());
  MessageBoxRecorder boxes;
  EXPECT_EQ(h.OpenMaterialEditor(kHolz, kNuB, "EC5", "C24", 0), 0);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].caption, "Error");
  EXPECT_NE(h.GetStandardRoot(), 0);
}

} // namespace
