// The material database layer: where the two databases come from and what happens when a file is
// missing or damaged.
#include <kindra.h>

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The folder of the test data is a string fixed at build time.
std::string Fixture(const char* name)
{
  return std::string(OSTREL_TESTDATA) + "/" + name;
}

// Gives each test a fresh temporary folder and points the user database into it, so that the real
// file of whoever runs the tests is not touched.
class KindraTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
    char tmpl[] = "/tmp/kindra_test_XXXXXX";
    m_folder = mkdtemp(tmpl);
    // The folder "sub" is only named, not made; the tests start with neither the file nor its
    // folder.
    setenv("KINDRA_USER_DB", (m_folder + "/sub/userMaterial.xml").c_str(), 1);
    // A value inherited from the calling shell would otherwise replace the shipped database.
    unsetenv("KINDRA_STANDARD_DB");
  }
  void TearDown() override
  {
    // The environment belongs to the whole process and would carry over into the next test.
    unsetenv("KINDRA_USER_DB");
    unsetenv("KINDRA_STANDARD_DB");
    std::filesystem::remove_all(m_folder);
  }
  std::string m_folder;
};

// Gives the child of that name only when its element is of the wanted level, else 0. Only the
// first child with the name is looked at.
int Find(int parent, const char* level, const char* name)
{
  return TRELM_FindFirstChildWithAttr(parent, "Name", name) &&
                 std::string(TRELM_GetElementName(TRELM_FindFirstChildWithAttr(parent, "Name", name))) == level
             ? TRELM_FindFirstChildWithAttr(parent, "Name", name)
             : 0;
}

TEST_F(KindraTest, ShippedStandardDatabase)
{
  const int root = KINDRA_OpenStandard();
  ASSERT_NE(root, 0) << KINDRA_GetStandardPath();
  const int norm = Find(Find(Find(root, "Kategorie", "Holz"), "Unterkategorie", "Natur- u. Brettschichtholz"),
                        "Norm", "EC5 NA (DE)");
  ASSERT_NE(norm, 0);
  const int c24 = Find(norm, "Objekt", "C24");
  ASSERT_NE(c24, 0);
  EXPECT_EQ(TRELM_GetInt(c24, "default"), 1);
  // The property is compared as text, so "14.50" in the file would fail.
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChildWithAttr(c24, "Kurzname", "ft0k"), "Wert01"), "14.5");
  EXPECT_NE(Find(Find(Find(root, "Kategorie", "Stahl"), "Unterkategorie", "Betonstahl"), "Norm", "EC2"), 0);
  EXPECT_EQ(KINDRA_Close(root), 1);
  // The first close took the root out of the set of open ones, so the second finds nothing to
  // close.
  EXPECT_EQ(KINDRA_Close(root), 0);
}

TEST_F(KindraTest, StandardDatabaseFromTheEnvironment)
{
  setenv("KINDRA_STANDARD_DB", Fixture("small.xml").c_str(), 1);
  EXPECT_EQ(std::string(KINDRA_GetStandardPath()), Fixture("small.xml"));
  const int root = KINDRA_OpenStandard();
  ASSERT_NE(root, 0);
  EXPECT_NE(Find(root, "Kategorie", "Holz"), 0);
  KINDRA_Close(root);

  setenv("KINDRA_STANDARD_DB", Fixture("damaged.xml").c_str(), 1);
  // Emptied first, so that the lines found afterwards come from this failed open.
  ClearMessageLog();
  EXPECT_EQ(KINDRA_OpenStandard(), 0);
  EXPECT_FALSE(GetMessageLogLines().empty());
}

TEST_F(KindraTest, MissingUserDatabaseStartsEmptyAndIsCreatedBySaving)
{
  const std::string file = m_folder + "/sub/userMaterial.xml";
  const int root = KINDRA_OpenUser(0);
  ASSERT_NE(root, 0);
  EXPECT_EQ(TRELM_GetFirstChild(root), 0);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(m_folder + "/sub"));   // opening makes nothing on disk
  TRELM_SetString(TRELM_AddChildElement(root, "Kategorie"), "Name", "Holz");
  std::filesystem::create_directories(m_folder + "/sub");
  // The save takes no file name: the document got its path when the database was opened.
  EXPECT_EQ(TRELM_SaveDoc(TRELM_GetDocument(root)), 1);
  KINDRA_Close(root);

  // Opened in the other mode on purpose: both modes must reach the file just saved.
  const int again = KINDRA_OpenUser(1);
  ASSERT_NE(again, 0);
  EXPECT_NE(Find(again, "Kategorie", "Holz"), 0);
  KINDRA_Close(again);
}

// The open must fail and log a reason, and the file must keep its content, since it may hold a
// user's own materials.
TEST_F(KindraTest, DamagedUserDatabaseIsLeftAlone)
{
  const std::string file = m_folder + "/sub/userMaterial.xml";
  std::filesystem::create_directories(m_folder + "/sub");
  std::filesystem::copy_file(Fixture("damaged.xml"), file);
  ClearMessageLog();
  EXPECT_EQ(KINDRA_OpenUser(0), 0);
  EXPECT_FALSE(GetMessageLogLines().empty());
  std::ifstream in(file);
  std::ifstream orig(Fixture("damaged.xml"));
  // Stream buffer iterators read the files whole, white space included, so the comparison covers
  // the full text.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(std::istreambuf_iterator<char>(orig), {}));
}

} // namespace
