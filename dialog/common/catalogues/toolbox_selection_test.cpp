// Selection keys of materials and profiles in position documents, and the repair of material
// names for a standard, over the library's catalogues.
#include "toolbox_selection.h"

#include "CMateHandler.h"
#include "ostrel_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kHolz = "Holz";
const char* const kNuB = "Natur- u. Brettschichtholz";

int Count(TRELM_HANDLE parent, const char* name)
{
  int n = 0;
  for (TRELM_HANDLE h = TRELM_FindFirstChild(parent, name); h; h = TRELM_FindNextChild(h, name))
    ++n;
  return n;
}

// The library's material catalogue over the shipped standard database and a private user one.
class SelectionTest : public testing::Test
{
protected:
  SelectionTest() : m_user("KINDRA_USER_DB", (m_tmp / "userMaterial.xml").c_str())
  {
    GetMateHandler().OpenUserDb(0);
    GetMateHandler().OpenUserDb(1);
    m_doc = TRELM_CreateDoc((m_tmp / "Pos 12.vkx").c_str());
    m_root = TRELM_GetRootElement(m_doc);
  }
  ~SelectionTest() override
  {
    TRELM_CloseDoc(m_doc);
    GetMateHandler().OpenUserDb(0);
  }
  TempFolder m_tmp;
  ScopedEnv m_user;
  TRELM_HANDLE m_doc = 0;
  TRELM_HANDLE m_root = 0;
};

TEST_F(SelectionTest, AMaterialChoiceWrittenTwiceKeepsOneObject)
{
  WriteMaterialSelection(m_root, "material", kHolz, kNuB, "GL24h", 32, "");
  WriteMaterialSelection(m_root, "material", kHolz, kNuB, "C24", 32, "");
  ASSERT_EQ(Count(m_root, "material"), 1);
  const TRELM_HANDLE key = TRELM_FindFirstChild(m_root, "material");
  EXPECT_STREQ(TRELM_GetString(key, "kategorie"), kHolz);
  EXPECT_STREQ(TRELM_GetString(key, "gruppe"), kNuB);
  EXPECT_STREQ(TRELM_GetString(key, "spez"), "C24");
  EXPECT_STREQ(TRELM_GetString(key, "din"), "EC5 NA (DE)");
  ASSERT_EQ(Count(key, "objekt"), 1);
  const TRELM_HANDLE obj = TRELM_FindFirstChild(key, "objekt");
  EXPECT_STREQ(TRELM_GetString(obj, "Name"), "C24");
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChildWithAttr(obj, "Kurzname", "ft0k"), "Wert01"), "14.5");

  // A material the database does not know is written without "objekt".
  WriteMaterialSelection(m_root, "material", kHolz, kNuB, "C99", -1, "EC5");
  EXPECT_STREQ(TRELM_GetString(key, "din"), "EC5");
  EXPECT_EQ(Count(key, "objekt"), 0);

  // Empty parts come from the database: the first object listed for the standard.
  WriteMaterialSelection(m_root, "leer", kHolz, kNuB, "", -1, "EC5");
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(m_root, "leer"), "spez"), "C14");
  WriteMaterialSelection(m_root, "alles", "", "", "", -1, "EC5");
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(m_root, "alles"), "kategorie"), kHolz);
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(m_root, "alles"), "spez"), "C14");
}

TEST_F(SelectionTest, ReadingAMaterialChoice)
{
  CString cat("unchanged"), sub, obj, norm;
  ReadMaterialSelection(m_root, "material", &cat, &sub, &obj, &norm, FALSE);
  EXPECT_EQ(std::string(cat), "unchanged");   // no key element: the outputs keep their texts
  WriteMaterialSelection(m_root, "material", kHolz, kNuB, "GL28c", -1, "EC5");
  ReadMaterialSelection(m_root, "material", &cat, &sub, &obj, &norm, FALSE);
  EXPECT_EQ(std::string(cat), kHolz);
  EXPECT_EQ(std::string(sub), kNuB);
  EXPECT_EQ(std::string(obj), "GL28c");
  EXPECT_EQ(std::string(norm), "EC5");
  ReadMaterialSelection(m_root, "material", nullptr, nullptr, &obj, nullptr, FALSE);
  EXPECT_EQ(std::string(obj), "GL28c");
}

// A stored material that the user database holds with other values: with Yes the user
// database takes a copy named after the position, and the choice refers to the copy.
TEST_F(SelectionTest, ReadingWithCopyRefersToTheCopy)
{
  CMateHandler& mate = GetMateHandler();
  const TRELM_HANDLE norm = mate.EnsureNorm(kHolz, kNuB, "EC5", TRUE);
  const TRELM_HANDLE own = TRELM_AddChildElement(norm, "Objekt");
  TRELM_SetString(own, "Name", "Eigenholz");
  const TRELM_HANDLE p = TRELM_AddChildElement(own, "Eigenschaft");
  TRELM_SetString(p, "Kurzname", "fmk");
  TRELM_SetString(p, "Wert01", "25");
  mate.OpenStandardDb(0);   // clears the cache
  mate.OpenStandardDb(1);
  WriteMaterialSelection(m_root, "material", kHolz, kNuB, "Eigenholz", -1, "EC5");
  const TRELM_HANDLE key = TRELM_FindFirstChild(m_root, "material");
  TRELM_SetString(TRELM_FindFirstChild(TRELM_FindFirstChild(key, "objekt"), "Eigenschaft"), "Wert01", "26");
  CString obj;
  {
    MessageBoxRecorder boxes({IDYES});
    ReadMaterialSelection(m_root, "material", nullptr, nullptr, &obj, nullptr, TRUE);
    EXPECT_FALSE(boxes.Calls().empty());
  }
  EXPECT_EQ(std::string(obj), "Eigenholz(Pos 12)");
  EXPECT_STREQ(TRELM_GetString(key, "spez"), "Eigenholz(Pos 12)");
  EXPECT_EQ(std::string(mate.GetMaterial(kHolz, kNuB, "EC5", "Eigenholz(Pos 12)").GetProperty("fmk")), "26");
}

TEST_F(SelectionTest, ProfileChoices)
{
  WriteSectionProfileSelection(m_root, "profil", "HEA", "HEA 200");
  WriteSectionProfileSelection(m_root, "profil", "IPE", "IPE 240");
  EXPECT_EQ(Count(m_root, "profil"), 2);   // a new child on every call
  EXPECT_STREQ(TRELM_GetString(m_root, "profil_reihe"), "IPE");
  EXPECT_STREQ(TRELM_GetString(m_root, "profil_name"), "IPE 240");
  EXPECT_EQ(TRELM_GetInt(m_root, "profil_typ"), 0);
  const TRELM_HANDLE second = TRELM_FindNextChild(TRELM_FindFirstChild(m_root, "profil"), "profil");
  EXPECT_STREQ(TRELM_GetString(second, "profName"), "IPE 240");
  EXPECT_NEAR(TRELM_GetDouble(second, "A"), 39.12, 0.02);   // IPE 240: A = 39.1 cm²

  WriteSectionProfileSelection(m_root, "z", "IPE", "IPE 999");
  EXPECT_EQ(TRELM_GetInt(m_root, "z_typ"), -1);
  EXPECT_EQ(TRELM_GetFirstAttrHandle(TRELM_FindFirstChild(m_root, "z")), 0);   // an empty child

  CString series, profile("!");
  ReadSectionProfileSelection(m_root, "profil", series, profile);
  EXPECT_EQ(std::string(series), "IPE");
  EXPECT_EQ(std::string(profile), "IPE 240!");   // put in front of the caller's text
}

TEST_F(SelectionTest, MaterialNamesForAStandard)
{
  CString obj("C24");
  EXPECT_FALSE(EnsureMaterialForStandard(32, kHolz, kNuB, obj));
  EXPECT_EQ(std::string(obj), "C24");
  obj = "C24";
  EXPECT_TRUE(EnsureMaterialForStandard(30, "Beton", "Normalbeton", obj));   // EC2 NA (DE)
  EXPECT_EQ(std::string(obj), "C12/15");
  obj = "C24";
  EXPECT_FALSE(EnsureMaterialForStandard(4, kHolz, kNuB, obj));   // DIN 1052 Neu: nothing listed
  EXPECT_EQ(std::string(obj), "C24");
  obj = "Fichte";
  EXPECT_TRUE(EnsureMaterialForNorm("EC5 NA (DE)", kHolz, kNuB, obj));
  EXPECT_EQ(std::string(obj), "C24");   // the default material
  EXPECT_FALSE(EnsureMaterialForNorm("EC5 NA (DE)", kHolz, kNuB, obj));
}

} // namespace
