// The profile catalogue: series from the catalogues, look-ups, section values and outlines,
// records and value tables, the user catalogue, section objects and the catalogue registry.
#include "CStdProfile.h"

#include "CRegistry.h"
#include "ostrel_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>
#include <zanvo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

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

bool Has(const CStringArray& a, const char* name)
{
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] == name)
      return true;
  return false;
}

// A private registry whose user profile folder is a temporary one, and a copy of the test
// catalogue there as a further catalogue.
class ProfileTest : public testing::Test
{
protected:
  ProfileTest() : m_registry("OSTREL_REGISTRY", (m_tmp / "registry.xml").c_str())
  {
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    reg.Create("software\\Ostrel\\Quillet");
    reg.SetStringValue("userProfil", (m_tmp.Path() + "\\userProfil.qzw").c_str());
    reg.Close();
    std::filesystem::copy_file(Fixture("profiles_test.qzw"), m_tmp / "cat.qzw");
  }
  std::string Catalogue() const { return m_tmp / "cat.qzw"; }
  TempFolder m_tmp;
  ScopedEnv m_registry;
};

TEST_F(ProfileTest, SeriesFromTheCatalogues)
{
  CStdProfile cat;
  EXPECT_EQ(std::string(cat.GetUserCataloguePath()), m_tmp / "userProfil.qzw");
  EXPECT_EQ(std::string(cat.GetStandardCataloguePath()), std::string(OSTREL_BUILD_ROOT) + "/profil.qzw");
  ASSERT_GE(cat.AddCatalogue(Catalogue().c_str(), TRUE), 0);
  EXPECT_EQ(cat.AddCatalogue(Catalogue().c_str(), TRUE), cat.AddCatalogue(Catalogue().c_str(), TRUE));
  CStringArray series;
  cat.GetSeriesNames(series);
  for (const char* s : {"IPE", "HEA", "HEB", "HEM", "UPE", "UPN", "L", "RHS", "CHS", "A\\B", "Only\\Sub", "Twice"})
    EXPECT_TRUE(Has(series, s)) << s;
  EXPECT_FALSE(Has(series, "Only"));   // sub-folders only: no series of its own
  // Root profiles form the series named after the catalogue path without ".qzw".
  EXPECT_TRUE(Has(series, (m_tmp.Path() + "/cat").c_str()));
  const int ab = cat.GetSeriesIndex("a\\b");
  ASSERT_GE(ab, 0);
  EXPECT_EQ(cat.GetProfileCount(ab), 10);
  CString s, p;
  cat.GetNamesByIndex(ab, 9, s, p);
  EXPECT_EQ(std::string(s), "A\\B");
  EXPECT_EQ(std::string(p), "P10");
  cat.GetNamesByIndex(ab, 10, s, p);
  EXPECT_EQ(std::string(p), "");

  int si = 0, pi = 0;
  cat.LocateProfile("ipe", "ipe 200", si, pi);
  EXPECT_EQ(si, cat.GetSeriesIndex("IPE"));
  EXPECT_GE(pi, 0);
  cat.LocateProfile("Twice", "X", si, pi);   // the later of two equal names
  EXPECT_EQ(pi, 1);
  cat.LocateProfile("Twice", "Y", si, pi);
  EXPECT_EQ(pi, -1);
  cat.LocateProfile("Nothing", "X", si, pi);
  EXPECT_EQ(si, -1);
  EXPECT_TRUE(cat.ProfileExists("HEB", "HEB 200"));
  EXPECT_FALSE(cat.ProfileExists("HEB", "HEB 201"));
  EXPECT_EQ(cat.RemoveCatalogueByPath(Catalogue().c_str()), 1);
  EXPECT_EQ(cat.RemoveCatalogue(-1), -1);
}

// IPE 200 of the standard catalogue: the values moved to the centroid, Ito from the fillet rule
// (6.98 cm⁴), Iy = Azz = 1943 cm⁴; five walls, the web's root radius 1.2 cm first.
TEST_F(ProfileTest, ValuesOfAStandardProfile)
{
  CStdProfile cat;
  int si, pi;
  cat.LocateProfile("IPE", "IPE 200", si, pi);
  GqsRecord g;
  SqsRecord q;
  CArray<CStdProfile::CProfileData::SBlechRadien, const CStdProfile::CProfileData::SBlechRadien&> radii;
  ASSERT_TRUE(cat.GetProfileValues(si, pi, &g, &q, &radii));
  EXPECT_NEAR(g.A, 28.48, 0.01);
  EXPECT_NEAR(g.Azz, 1943, 1);
  EXPECT_NEAR(g.Ito, 6.98, 0.005);
  EXPECT_EQ(g.y0, 0.0);
  EXPECT_EQ(g.z0, 0.0);
  EXPECT_EQ(q.Ptyp, 0);
  EXPECT_DOUBLE_EQ(q.hs + q.to + q.tu, 20.0);
  ASSERT_EQ(radii.GetSize(), 5);
  EXPECT_DOUBLE_EQ(radii[0].r0, 1.2);
  CString path;
  EXPECT_EQ(cat.GetProfileDbPath(si, pi, &path), 0);
  EXPECT_EQ(std::string(path), std::string(OSTREL_BUILD_ROOT) + "/profil.qzw");
  TqsRecord t;
  EXPECT_EQ(cat.GetThinWalledSection(si, pi, t), 1);
  CArray<TqeRecord, const TqeRecord&> elements;
  EXPECT_EQ(cat.GetThinWalledElements(si, pi, &elements), 5);
  EXPECT_EQ(cat.GetProfileDbPath(si, 999, &path), -1);
}

// A channel's own origin is the back of its web: the catalogue moves outline and values to the
// centroid, 2.56 cm from the back of the web of UPE 200.
TEST_F(ProfileTest, OutlinesAreMovedToTheCentroid)
{
  CStdProfile cat;
  int si, pi;
  cat.LocateProfile("UPE", "UPE 200", si, pi);
  CArray<double, double> x, y;
  CArray<int, int> kinds;
  ASSERT_TRUE(cat.GetOutline(si, pi, x, y, kinds));
  double xmin = 1e9;
  for (INT_PTR i = 0; i < x.GetSize(); ++i)
    if (kinds[i] == 0 || kinds[i] == 1)
      xmin = std::min(xmin, x[i]);
  EXPECT_NEAR(xmin, -2.56, 0.01);
  GqsRecord g;
  SqsRecord q;
  cat.GetProfileValues(si, pi, &g, &q, nullptr);
  EXPECT_NEAR(g.ym, -2.56 - 2.85, 0.02);   // the shear centre lies behind the web
  EXPECT_NEAR(q.y1, -2.56, 0.01);           // corners of the shape moved with it

  CArray<double, double> sx, sy;
  CArray<int, int> sk;
  const int n = cat.GetOutlineSegments(si, pi, sx, sy, sk);
  EXPECT_EQ(sk[0], 1);
  EXPECT_EQ(n, sx.GetSize());
  for (INT_PTR i = 1; i < sk.GetSize(); ++i)
    EXPECT_EQ(sk[i], 2);
  CArray<double, double> px, py;
  const int m = cat.GetOutlinePolygon(si, pi, px, py, 4);
  // The start, six sharp corners, the two tangent points of each root fillet, the closing
  // point (11 in all), and four points on each of the two fillets.
  EXPECT_EQ(n, 11);
  EXPECT_EQ(m, 11 + 2 * 4);
}

// The rule of the callers for arcs: step = ||a1| - |a2|| / ((n + 1)·kind/2); kind -2 runs the
// other way round the centre.
TEST(OutlinePolygonRule, ArcKinds)
{
  CArray<double, double> x, y, ox, oy;
  CArray<int, int> k;
  for (auto [px, py, pk] : {std::tuple{1.0, 0.0, 0}, {0.0, 0.0, 2}, {0.0, 1.0, 1}})
  {
    x.Add(px);
    y.Add(py);
    k.Add(pk);
  }
  OutlinePolygon(x, y, k, ox, oy, 1);
  ASSERT_EQ(ox.GetSize(), 3);
  EXPECT_NEAR(ox[1], std::cos(M_PI / 4), 1e-12);   // halfway from 0° to 90°
  EXPECT_NEAR(oy[1], std::sin(M_PI / 4), 1e-12);
  k[1] = -2;
  OutlinePolygon(x, y, k, ox, oy, 1);
  EXPECT_NEAR(ox[1], std::cos(-M_PI / 4), 1e-12);   // the negative step turns clockwise
  EXPECT_NEAR(oy[1], std::sin(-M_PI / 4), 1e-12);
  k[1] = 7;   // other kinds are skipped
  OutlinePolygon(x, y, k, ox, oy, 1);
  EXPECT_EQ(ox.GetSize(), 2);

  OutlineWalker w(x, y, k);
  k[1] = -2;
  double x1, y1, x2, y2, cx, cy;
  ASSERT_EQ(w.NextSegment(x1, y1, x2, y2, cx, cy), 2);
  EXPECT_EQ(x1, 0.0);   // start and end exchanged
  EXPECT_EQ(y1, 1.0);
  EXPECT_EQ(w.NextSegment(x1, y1, x2, y2, cx, cy), 0);
}

TEST_F(ProfileTest, TypesOfSeries)
{
  CStdProfile cat;
  cat.AddCatalogue(Catalogue().c_str(), TRUE);
  CStringArray names;
  cat.GetSeriesNamesOfType(names, 0, TRUE);
  EXPECT_TRUE(Has(names, "IPE"));
  EXPECT_TRUE(Has(names, "HEB"));
  EXPECT_FALSE(Has(names, "UPE"));
  EXPECT_TRUE(Has(names, "Mixed"));
  cat.GetSeriesNamesOfType(names, 0, FALSE);
  EXPECT_FALSE(Has(names, "Mixed"));
  EXPECT_TRUE(Has(names, "IPE"));
  cat.GetProfileNames("Mixed", names, 2);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"UPE 200"}));
  cat.GetProfileNames("Mixed", names, -1);
  EXPECT_EQ(names.GetSize(), 2);
}

// Sections of the fillet rule and of the library: an I-section of wall lines with unequal
// flange thicknesses keeps the library's torsion constant Σ l·t³/3 = 18.75·0.6³/3 + 10·1³/3
// + 10·1.5³/3 = 1.35 + 3.333 + 11.25 = 15.933 cm⁴.
TEST_F(ProfileTest, TheFilletRuleOnlyForDoublySymmetricRolledSections)
{
  CStdProfile cat;
  cat.AddCatalogue(Catalogue().c_str(), TRUE);
  int si, pi;
  cat.LocateProfile("Walls", "Unequal flanges", si, pi);
  GqsRecord g;
  ASSERT_TRUE(cat.GetProfileValues(si, pi, &g, nullptr, nullptr));
  EXPECT_NEAR(g.Ito, 1.35 + 10.0 / 3 + 11.25, 1e-9);
  CArray<CStdProfile::CProfileData::SBlechRadien, const CStdProfile::CProfileData::SBlechRadien&> radii;
  cat.GetProfileValues(si, pi, nullptr, nullptr, &radii);
  EXPECT_EQ(radii.GetSize(), 5);
  EXPECT_EQ(cat.GetProfileDbPath(si, pi, nullptr), -1);   // no rolled shape: type -1
}

TEST_F(ProfileTest, RecordsAndSortedSeries)
{
  CStdProfile cat;
  cat.AddCatalogue(Catalogue().c_str(), TRUE);
  const TRELM_HANDLE doc = TRELM_CreateDoc("records");
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  int si, pi;
  cat.LocateProfile("Rolled", "HEB 200", si, pi);
  const TRELM_HANDLE rec = TRELM_AddChildElement(root, "profil");
  ASSERT_TRUE(cat.WriteProfileElement(si, pi, rec));
  std::vector<std::string> attrs;
  for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(rec); a; a = TRELM_GetNextAttrHandle(a))
    attrs.push_back(TRELM_GetAttrNameByHandle(a));
  EXPECT_EQ(attrs, (std::vector<std::string>{"profName", "DBPath", "folder", "A", "Ito", "Itg", "y0", "z0", "Ayy", "Ayz",
                                             "Azz", "Ayw", "Azw", "Aww", "phi", "ym", "zm", "Byy", "Bzz", "Bww", "Ptyp",
                                             "hs", "ts", "bo", "to", "bu", "tu"}));
  EXPECT_STREQ(TRELM_GetString(rec, "profName"), "HEB 200");
  // The record names the catalogue that holds the profile, so that a reader finds it again.
  EXPECT_EQ(std::string(TRELM_GetString(rec, "DBPath")), Catalogue());
  EXPECT_STREQ(TRELM_GetString(rec, "folder"), "\\Rolled");
  EXPECT_NEAR(TRELM_GetDouble(rec, "A"), 78.08, 0.01);
  EXPECT_EQ(TRELM_GetDouble(rec, "Ptyp"), 0.0);
  int blech = 0;
  for (TRELM_HANDLE b = TRELM_FindFirstChild(rec, "blech"); b; b = TRELM_FindNextChild(b, "blech"))
    ++blech;
  EXPECT_EQ(blech, 5);

  const TRELM_HANDLE sorted = TRELM_AddChildElement(root, "sorted");
  EXPECT_EQ(cat.WriteSeriesSorted(cat.GetSeriesIndex("A\\B"), sorted, "profData"), 10);
  double last = 0.0;
  int n = 0;
  for (TRELM_HANDLE c = TRELM_FindFirstChild(sorted, "profData"); c; c = TRELM_FindNextChild(c, "profData"), ++n)
  {
    EXPECT_GT(TRELM_GetDouble(c, "A"), last);
    last = TRELM_GetDouble(c, "A");
  }
  EXPECT_EQ(n, 10);
  TRELM_CloseDoc(doc);
}

// The value table through the profile-data library, with the labels of the section moduli.
TEST_F(ProfileTest, ValueTable)
{
  CStdProfile cat;
  int si, pi;
  cat.LocateProfile("IPE", "IPE 200", si, pi);
  CStringArray labels, symbols, units;
  CArray<double, double> values;
  ASSERT_EQ(cat.WriteProfileValueTable(si, pi, labels, symbols, values, units), 17);
  EXPECT_EQ(std::string(labels[3]), "Widerstandsmoment y");
  EXPECT_EQ(std::string(labels[4]), "Widerstandsmoment z");
  EXPECT_EQ(std::string(labels[1]), "Trägheitsmoment y");
  EXPECT_EQ(std::string(symbols[7]), "h");
  EXPECT_EQ(std::string(units[3]), "cm\\super 3\\nosupersub ");
  EXPECT_NEAR(values[0], 28.48, 0.01);
  EXPECT_NEAR(values[3], 194.3, 0.1);
  EXPECT_DOUBLE_EQ(values[7], 200.0);
  EXPECT_DOUBLE_EQ(values[10], 5.6);
  EXPECT_NEAR(values[12], 51.84, 0.05);   // Mpl,y = 220.6 cm³ · 235 N/mm²
  EXPECT_EQ(cat.WriteProfileValueTable(si, 9999, labels, symbols, values, units), 0);
  EXPECT_EQ(labels.GetSize(), 17);        // unchanged by invalid indexes
}

TEST_F(ProfileTest, SectionObjectsByNameAndIndex)
{
  CStdProfile cat;
  cat.AddCatalogue(Catalogue().c_str(), TRUE);
  const int s1 = cat.CreateSectionByName("HEB", "HEB 200", -1);
  ASSERT_GE(s1, 0);
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(s1, &g);
  EXPECT_NEAR(g.A, 78.08, 0.01);
  EXPECT_TRUE(cat.DeleteSection(s1));
  EXPECT_FALSE(cat.DeleteSection(s1));
  const int s2 = cat.CreateSectionByName("", "Deep", -1);   // found in the further catalogue
  ASSERT_GE(s2, 0);
  ZANVO_PRO_GetResultGqs(s2, &g);
  EXPECT_NEAR(g.A, 25.0, 1e-9);
  cat.DeleteSection(s2);
  EXPECT_EQ(cat.CreateSectionByName("HEB", "HEB 999", -1), -1);
  int si, pi;
  cat.LocateProfile("Twice", "x", si, pi);
  const int s3 = cat.CreateSectionByIndex(si, pi, -1, 0);
  ASSERT_GE(s3, 0);
  ZANVO_PRO_GetResultGqs(s3, &g);
  EXPECT_NEAR(g.A, 20.0, 1e-9);   // "x": 200 x 10 mm (the first "X" of that folder is 100 x 10)
  cat.DeleteSection(s3);
  EXPECT_EQ(cat.CreateSectionByIndex(si, 99, -1, 0), -1);
}

// Touching the user catalogue makes the next call read every catalogue again.
TEST_F(ProfileTest, AChangedUserCatalogueIsReadAgain)
{
  CStdProfile cat;
  CStringArray series;
  cat.GetSeriesNames(series);
  EXPECT_FALSE(Has(series, "Eigene Profile"));
  EXPECT_FALSE(cat.IsUserCatalogueChanged());
  const int db = ZANVO_DB_Open((m_tmp / "userProfil.qzw").c_str(), 1);
  const int s = ZANVO_PRO_Create();
  const ZANVOdefWLine l{0, 0, 10, 0, 1};
  ZANVO_PRO_AddWLine(s, &l);
  ZANVO_DB_AddProject(db, "\\Eigene Profile\\Blech", s);
  ZANVO_DB_AddProject(db, "\\Am Wurzelordner", s);
  ZANVO_DB_Save(db, nullptr);
  ZANVO_DB_Close(db);
  ZANVO_PRO_Delete(s);
  EXPECT_TRUE(cat.IsUserCatalogueChanged());
  cat.GetSeriesNames(series);
  EXPECT_TRUE(Has(series, "Eigene Profile"));
  EXPECT_TRUE(Has(series, (m_tmp.Path() + "/userProfil").c_str()));
  EXPECT_FALSE(cat.IsUserCatalogueChanged());
}

TEST_F(ProfileTest, EditingTheUserCatalogueCopiesTheProfileFirst)
{
  CStdProfile cat;
  int si, pi;
  cat.LocateProfile("HEB", "HEB 200", si, pi);
  {
    MessageBoxRecorder boxes({IDCANCEL});
    EXPECT_EQ(cat.EditUserProfile(si, pi, TRUE, FALSE, ""), -1);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("Soll eine Kopie des Profils 'HEB 200' aus\nder Reihe 'HEB' angelegt werden?"),
              std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(m_tmp / "userProfil.qzw"));
  {
    // Yes: the copy lands in the (new) user catalogue; the editor is not installed here, so
    // its start fails with the system's message.
    MessageBoxRecorder boxes({IDYES});
    EXPECT_EQ(cat.EditUserProfile(si, pi, TRUE, FALSE, ""), 0);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].caption, "Error");
  }
  EXPECT_TRUE(cat.ProfileExists("Eigene Profile", "HEB 200"));
}

TEST(ProfileDbRegistry, SharedHandlesCloseAtTheLastRelease)
{
  ProfileDbRegistry reg;
  const std::string file = Fixture("profiles_test.qzw");
  const int a = reg.Open(file.c_str(), 0);
  ASSERT_GE(a, 0);
  EXPECT_EQ(reg.Open(file.c_str(), 0), a);
  EXPECT_EQ(reg.Release(a), 1);
  char name[ZANVO_MAX_PATH];
  EXPECT_EQ(ZANVO_DB_GetFirstFolderMember(a, "", name), 0);   // still open
  EXPECT_EQ(reg.Release(a), 0);
  EXPECT_EQ(ZANVO_DB_GetFirstFolderMember(a, "", name), -1);  // closed
  EXPECT_EQ(reg.Open("/nonexistent.qzw", 0), -1);
}

TEST(SplitTextRule, PartsAndTrimmedRests)
{
  CStringArray parts;
  SplitText(" a ; b ;c", ';', parts);
  EXPECT_EQ(Names(parts), (std::vector<std::string>{" a ", "b ", "c"}));
  SplitText("", ';', parts);
  EXPECT_EQ(parts.GetSize(), 0);
  SplitText("x", ';', parts);
  EXPECT_EQ(Names(parts), (std::vector<std::string>{"x"}));
}

TEST_F(ProfileTest, SectionObjectWrapper)
{
  CIdxPro a;
  ASSERT_TRUE(a.LoadFromCatalogue(Catalogue().c_str(), "Mixed", "UPE 200"));
  GqsRecord g;
  ASSERT_TRUE(a.GetGrossValues(g));
  EXPECT_NEAR(g.y0, 0.0, 0.01);   // centred
  EXPECT_NEAR(g.A, 29.01, 0.01);
  // A copy is a section of its own with the same values.
  CIdxPro b(a);
  EXPECT_NE(b.GetSection(), a.GetSection());
  GqsRecord gb;
  b.GetGrossValues(gb);
  EXPECT_NEAR(gb.A, g.A, 1e-9);
  EXPECT_NEAR(gb.Azz, g.Azz, 1e-6);
  SqsRecord q;
  EXPECT_TRUE(b.GetShapeValues(q));
  EXPECT_EQ(q.Ptyp, 2);
  EXPECT_EQ(std::string(a.GetSummaryText()).substr(0, 9), "A=29.01 I");
  EXPECT_NE(std::string(a.GetSummaryText()).find("Iy=1909."), std::string::npos);
  CArray<double, double> x, y;
  EXPECT_GT(a.GetContour(x, y, 3), 8);
  EXPECT_EQ(a.GetThinWalledElementCount(), 3);

  const std::string out = m_tmp / "saved.qzw";
  EXPECT_TRUE(a.SaveToCatalogue(out.c_str(), "\\Kopien", "UPE 200"));
  CIdxPro c;
  ASSERT_TRUE(c.LoadFromCatalogue(out.c_str(), "Kopien", "UPE 200"));
  GqsRecord gc;
  c.GetGrossValues(gc);
  EXPECT_NEAR(gc.A, g.A, 1e-9);
  const TRELM_HANDLE doc = TRELM_CreateDoc("rec");
  const TRELM_HANDLE rec = TRELM_GetRootElement(doc);
  EXPECT_TRUE(c.WriteProfileRecord(rec, out.c_str(), "\\Kopien", "UPE 200"));
  EXPECT_EQ(TRELM_GetDouble(rec, "Ptyp"), 2.0);
  TRELM_CloseDoc(doc);

  CIdxPro shared;
  shared = a;
  EXPECT_EQ(shared.GetSection(), a.GetSection());
  a.DeleteSection();
  b.DeleteSection();
  c.DeleteSection();
  MessageBoxRecorder boxes;
  EXPECT_EQ(c.GetContour(x, y, 3), 0);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text, "GetContour::GetDrawingPoints failed");
}

} // namespace
