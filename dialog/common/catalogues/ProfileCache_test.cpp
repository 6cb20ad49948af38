// The profile cache beside a catalogue: read against computed values, its name rules, records
// longer or shorter than the reader's, and damaged files.
#include "CStdProfile.h"

#include "CRegistry.h"
#include "ostrel_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>
#include <zanvo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Entry
{
  std::string folder;        // "\Rolled"
  std::string name;          // the catalogue's profile name
  std::string profName;      // as the cache writes it
  std::string element;       // element name, empty: the valid-name rule of the reader
  // changes made to the computed records before they are written
  std::function<void(std::vector<unsigned char>& gqs, std::vector<unsigned char>& sqs,
                     std::vector<unsigned char>& radii)> tamper;
};

// Writes a cache document for the catalogue with the values the library computes, in the
// section's own coordinates, as a producer of the cache would.
void WriteCache(const std::string& catalogue, const std::vector<Entry>& entries)
{
  const std::string cache = catalogue.substr(0, catalogue.size() - 3) + "v2.qzb";
  const TRELM_HANDLE doc = TRELM_CreateDoc(cache.c_str());
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  const TRELM_HANDLE info = TRELM_AddChildElement(root, "info");
  TRELM_SetDouble(info, "dblversion", 2.5);
  TRELM_SetString(info, "modulename", "Zanvo");
  TRELM_SetInt(info, "moduletype", 3);
  TRELM_SetInt(info, "moduleversion", 1);
  TRELM_SetInt(info, "modulerevision", 7);
  unsigned char fingerprint[TRELM_FINGERPRINT_SIZE];
  EXPECT_EQ(TRELM_GetFingerPrintOfFile(catalogue.c_str(), fingerprint), 1);
  TRELM_SetBinData(info, "catalogueFingerprint", sizeof fingerprint, fingerprint, 0);
  const int db = ZANVO_DB_Open(catalogue.c_str(), 0);
  for (const Entry& e : entries)
  {
    const int s = ZANVO_PRO_Create();
    EXPECT_EQ(ZANVO_DB_GetProject(db, (e.folder + "\\" + e.name).c_str(), s), 0) << e.name;
    int n = 0;
    ZANVO_PRO_GetDrawingPoints(s, nullptr, &n);
    std::vector<ZANVOdefDrawPt> pts(static_cast<size_t>(n));
    ZANVO_PRO_GetDrawingPoints(s, pts.data(), &n);
    std::vector<unsigned char> gqs(136), sqs(152), radii;
    ZANVO_PRO_GetResultGqs(s, reinterpret_cast<ZANVOdefGqs*>(gqs.data()));
    ZANVO_PRO_GetResultSqs(s, reinterpret_cast<ZANVOdefSqs*>(sqs.data()));
    for (int k = 0; k < ZANVO_PRO_GetnTqe(s, 0); ++k)
    {
      ZANVOdefTqe t{};
      ZANVO_PRO_GetResultTqe(s, 0, k, &t);
      const unsigned char* p = reinterpret_cast<const unsigned char*>(&t);
      radii.insert(radii.end(), p, p + 32);
    }
    ZANVO_PRO_Delete(s);
    if (e.tamper)
      e.tamper(gqs, sqs, radii);
    std::string folder = e.folder;
    std::erase(folder, '\\');
    const std::string folderElement = TRELM_MakeValidElementName(folder.c_str());
    TRELM_HANDLE f = TRELM_FindFirstChild(root, folderElement.c_str());
    if (!f)
      f = TRELM_AddChildElement(root, folderElement.c_str());
    std::string last = e.name;
    std::erase(last, '/');
    last = last.substr(last.rfind('\\') == std::string::npos ? 0 : last.rfind('\\') + 1);
    const std::string element = e.element.empty() ? std::string(TRELM_MakeValidElementName(last.c_str())) : e.element;
    const TRELM_HANDLE h = TRELM_AddChildElement(f, element.c_str());
    TRELM_SetString(h, "profName", e.profName.c_str());
    TRELM_SetBinData(h, "drawingPoints", n * 24, pts.data(), 0);
    TRELM_SetBinData(h, "Gqs", static_cast<int>(gqs.size()), gqs.data(), 0);
    TRELM_SetBinData(h, "Sqs", static_cast<int>(sqs.size()), sqs.data(), 0);
    TRELM_SetBinData(h, "blechradien", static_cast<int>(radii.size()), radii.data(), 0);
  }
  ZANVO_DB_Close(db);
  ASSERT_EQ(TRELM_SaveDoc(doc), 1);
  TRELM_CloseDoc(doc);
}

struct Loaded
{
  GqsRecord gqs;
  SqsRecord sqs;
  CArray<double, double> x, y;
  CArray<int, int> kinds;
  CArray<CStdProfile::CProfileData::SBlechRadien, const CStdProfile::CProfileData::SBlechRadien&> radii;
};

Loaded Load(CStdProfile& cat, const char* series, const char* name)
{
  Loaded l;
  int si, pi;
  cat.LocateProfile(series, name, si, pi);
  EXPECT_TRUE(cat.GetProfileValues(si, pi, &l.gqs, &l.sqs, &l.radii)) << name;
  cat.GetOutline(si, pi, l.x, l.y, l.kinds);
  return l;
}

class ProfileCacheTest : public testing::Test
{
protected:
  ProfileCacheTest() : m_registry("OSTREL_REGISTRY", (m_tmp / "registry.xml").c_str())
  {
    std::filesystem::copy_file(std::string(OSTREL_TESTDATA) + "/profiles_test.qzw", m_tmp / "cat.qzw");
  }
  std::string Catalogue() const { return m_tmp / "cat.qzw"; }
  TempFolder m_tmp;
  ScopedEnv m_registry;
};

const char* const kRolled[] = {"HEB 200", "IPE 100", "UPE 200/x"};

// Every profile the cache holds comes out exactly as computed, also after the move to the
// reference point (the channel's own origin is the back of its web).
TEST_F(ProfileCacheTest, CachedValuesEqualComputedOnes)
{
  std::vector<Loaded> computed;
  {
    CStdProfile cat;
    cat.AddCatalogue(Catalogue().c_str(), TRUE);
    for (const char* name : kRolled)
      computed.push_back(Load(cat, "Rolled", name));
  }
  std::vector<Entry> entries;
  for (const char* name : kRolled)
    entries.push_back({"\\Rolled", name, name, "", nullptr});
  WriteCache(Catalogue(), entries);

  CStdProfile cat;
  cat.AddCatalogue(Catalogue().c_str(), TRUE);
  for (size_t i = 0; i < 3; ++i)
  {
    const Loaded c = Load(cat, "Rolled", kRolled[i]);
    EXPECT_EQ(std::memcmp(&c.gqs, &computed[i].gqs, sizeof c.gqs), 0) << kRolled[i];
    EXPECT_EQ(std::memcmp(&c.sqs, &computed[i].sqs, sizeof c.sqs), 0) << kRolled[i];
    ASSERT_EQ(c.x.GetSize(), computed[i].x.GetSize());
    for (INT_PTR k = 0; k < c.x.GetSize(); ++k)
    {
      EXPECT_EQ(c.x[k], computed[i].x[k]);
      EXPECT_EQ(c.y[k], computed[i].y[k]);
      EXPECT_EQ(c.kinds[k], computed[i].kinds[k]);
    }
    EXPECT_EQ(c.radii.GetSize(), computed[i].radii.GetSize());
  }
  // The first profile read from the newly opened cache took its description.
  int si, pi;
  cat.LocateProfile("Rolled", "HEB 200", si, pi);
  const CStdProfile::CProfileData* first = cat.GetProfile(si, pi);
  EXPECT_EQ(std::string(first->m_strCacheModuleName), "Zanvo");
  EXPECT_EQ(first->m_dCacheDblVersion, 2.5);
  EXPECT_EQ(first->m_nCacheModuleRevision, 7);
}

// The cache is taken where it holds a profile: its element is found by the valid-name rule, in
// the element of the folder path without backslashes, by a profile name compared without regard
// to case, and on a second walk without the underscores of the rule.
TEST_F(ProfileCacheTest, NameRulesOfTheCache)
{
  auto areaOf = [](double a) {
    return [a](std::vector<unsigned char>& gqs, std::vector<unsigned char>&, std::vector<unsigned char>&) {
      std::memcpy(gqs.data(), &a, sizeof a);
    };
  };
  WriteCache(Catalogue(), {{"\\Rolled", "HEB 200", "heb 200", "", areaOf(111.0)},
                           {"\\Rolled", "IPE 100", "IPE 100", "IPE100", areaOf(222.0)},
                           {"\\Rolled", "UPE 200/x", "UPE 200/x", "", areaOf(333.0)},
                           {"\\A\\B", "P1", "P1", "", areaOf(444.0)}});
  CStdProfile cat;
  cat.AddCatalogue(Catalogue().c_str(), TRUE);
  EXPECT_EQ(Load(cat, "Rolled", "HEB 200").gqs.A, 111.0);
  EXPECT_EQ(Load(cat, "Rolled", "IPE 100").gqs.A, 222.0);
  EXPECT_EQ(Load(cat, "Rolled", "UPE 200/x").gqs.A, 333.0);
  EXPECT_EQ(Load(cat, "A\\B", "P1").gqs.A, 444.0);
  EXPECT_NEAR(Load(cat, "A\\B", "P2").gqs.A, 18.0, 1e-9);   // not in the cache: computed
}

TEST_F(ProfileCacheTest, RecordLengths)
{
  auto radiiBytes = [](size_t n) {
    return [n](std::vector<unsigned char>&, std::vector<unsigned char>&, std::vector<unsigned char>& radii) {
      radii.resize(n);
    };
  };
  // Records longer than the reader's are cut to its length, never copied past it.
  auto longer = [](std::vector<unsigned char>& gqs, std::vector<unsigned char>& sqs, std::vector<unsigned char>&) {
    gqs.resize(400, 0xAB);
    sqs.resize(300, 0xCD);
  };
  WriteCache(Catalogue(), {{"\\Rolled", "HEB 200", "HEB 200", "", radiiBytes(40)},
                           {"\\Rolled", "IPE 100", "IPE 100", "", radiiBytes(31)},
                           {"\\Rolled", "UPE 200/x", "UPE 200/x", "", longer}});
  CStdProfile cat;
  cat.AddCatalogue(Catalogue().c_str(), TRUE);
  EXPECT_EQ(Load(cat, "Rolled", "HEB 200").radii.GetSize(), 1);
  EXPECT_EQ(Load(cat, "Rolled", "IPE 100").radii.GetSize(), 0);
  const Loaded u = Load(cat, "Rolled", "UPE 200/x");
  EXPECT_NEAR(u.gqs.A, 29.01, 0.01);
  EXPECT_EQ(u.sqs.Ptyp, 2);
}

// A damaged cache file or entry costs only time: the values are computed, with a line in the
// log, and the file is not tried again for every profile.
TEST_F(ProfileCacheTest, DamagedCachesAreIgnored)
{
  m_tmp.Write("cat.v2.qzb", "<?xml version=\"1.0\"?><root><info");
  {
    ClearMessageLog();
    CStdProfile cat;
    cat.AddCatalogue(Catalogue().c_str(), TRUE);
    for (const char* name : kRolled)
      EXPECT_GT(Load(cat, "Rolled", name).gqs.A, 10.0);
    int messages = 0;
    for (const std::string& line : GetMessageLogLines())
      messages += line.find("cat.v2.qzb cannot be read; the section values are computed") != std::string::npos;
    EXPECT_EQ(messages, 1);
  }
  auto shortGqs = [](std::vector<unsigned char>& gqs, std::vector<unsigned char>&, std::vector<unsigned char>&) {
    gqs.resize(100);
  };
  WriteCache(Catalogue(), {{"\\Rolled", "HEB 200", "HEB 200", "", shortGqs}});
  ClearMessageLog();
  CStdProfile cat;
  cat.AddCatalogue(Catalogue().c_str(), TRUE);
  EXPECT_NEAR(Load(cat, "Rolled", "HEB 200").gqs.A, 78.08, 0.01);
  bool logged = false;
  for (const std::string& line : GetMessageLogLines())
    logged = logged || line.find("damaged entry for 'HEB 200'") != std::string::npos;
  EXPECT_TRUE(logged);
}

// A catalogue edited after its cache was made: the planted area of the cache must not reach any
// profile; the cache is set aside with one line in the log. A cache without a fingerprint is
// treated alike.
TEST_F(ProfileCacheTest, ACacheOfAChangedCatalogueIsIgnored)
{
  auto planted = [](std::vector<unsigned char>& gqs, std::vector<unsigned char>&, std::vector<unsigned char>&) {
    const double a = 999.0;
    std::memcpy(gqs.data(), &a, sizeof a);
  };
  std::vector<Entry> entries;
  for (const char* name : kRolled)
    entries.push_back({"\\Rolled", name, name, "", planted});
  for (int variant : {0, 1})
  {
    WriteCache(Catalogue(), entries);
    if (variant == 0)
    {
      std::ofstream(Catalogue(), std::ios::app) << "# edited\n";
    }
    else
    {
      const TRELM_HANDLE doc = TRELM_OpenDoc((m_tmp / "cat.v2.qzb").c_str());
      TRELM_DeleteAttr(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "info"), "catalogueFingerprint");
      ASSERT_EQ(TRELM_SaveDoc(doc), 1);
      TRELM_CloseDoc(doc);
    }
    ClearMessageLog();
    CStdProfile cat;
    cat.AddCatalogue(Catalogue().c_str(), TRUE);
    for (const char* name : kRolled)
    {
      const double a = Load(cat, "Rolled", name).gqs.A;
      EXPECT_GT(a, 10.0) << name;
      EXPECT_LT(a, 100.0) << name;
    }
    int messages = 0;
    for (const std::string& line : GetMessageLogLines())
      messages += line.find("cat.v2.qzb was not made from its catalogue as it is now") != std::string::npos;
    EXPECT_EQ(messages, 1) << variant;
  }
}

TEST_F(ProfileCacheTest, AnEntryWithAValueThatIsNoNumberIsIgnored)
{
  auto poison = [](std::size_t offset) {
    return [offset](std::vector<unsigned char>& gqs, std::vector<unsigned char>& sqs, std::vector<unsigned char>&) {
      const double v = std::numeric_limits<double>::quiet_NaN();
      std::memcpy(offset < 136 ? gqs.data() + offset : sqs.data() + (offset - 136), &v, sizeof v);
    };
  };
  // The area (Gqs at 0), the second moment Byy (Gqs at 112) and a shape value (Sqs at 8).
  WriteCache(Catalogue(), {{"\\Rolled", "HEB 200", "HEB 200", "", poison(0)},
                           {"\\Rolled", "IPE 100", "IPE 100", "", poison(112)},
                           {"\\Rolled", "UPE 200/x", "UPE 200/x", "", poison(136 + 8)}});
  ClearMessageLog();
  CStdProfile cat;
  cat.AddCatalogue(Catalogue().c_str(), TRUE);
  EXPECT_NEAR(Load(cat, "Rolled", "HEB 200").gqs.A, 78.08, 0.01);
  const Loaded ipe = Load(cat, "Rolled", "IPE 100");
  EXPECT_TRUE(std::isfinite(ipe.gqs.Byy));
  EXPECT_NEAR(Load(cat, "Rolled", "UPE 200/x").gqs.A, 29.01, 0.01);
  int messages = 0;
  for (const std::string& line : GetMessageLogLines())
    messages += line.find("holds a value that is not a number for '") != std::string::npos;
  EXPECT_EQ(messages, 3);
}

} // namespace
