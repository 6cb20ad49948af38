// The profile-data routine as the profile catalogue calls it: loaded by name, a request
// document in, the "result" element out.
#include <nolberg.h>

#include <trelm.h>
#include <windows.h>
#include <zanvo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

NolbergProc Routine()
{
  const HMODULE h = LoadLibraryA("Nolberg.dll");
  return h ? reinterpret_cast<NolbergProc>(GetProcAddress(h, "Nolberg")) : nullptr;
}

// A request holding the record of IPE 200 as the catalogue writes it (cm).
int Request(const char* dbPath, int ptyp)
{
  const int doc = TRELM_CreateDoc("nolberg.vkx");
  const int rec = TRELM_AddChildElement(
      TRELM_AddChildElement(TRELM_AddChildElement(TRELM_GetRootElement(doc), "input"), "profile"), "nolberg");
  TRELM_SetString(rec, "profName", "IPE 200");
  TRELM_SetString(rec, "DBPath", dbPath);
  TRELM_SetString(rec, "folder", "\\IPE");
  TRELM_SetDouble(rec, "A", 28.48);
  TRELM_SetDouble(rec, "Ito", 6.98);
  TRELM_SetDouble(rec, "Ayy", 142.4);
  TRELM_SetDouble(rec, "Azz", 1943.0);
  TRELM_SetDouble(rec, "Ptyp", ptyp);
  TRELM_SetDouble(rec, "hs", 18.3);
  TRELM_SetDouble(rec, "ts", 0.56);
  TRELM_SetDouble(rec, "bo", 10.0);
  TRELM_SetDouble(rec, "to", 0.85);
  TRELM_SetDouble(rec, "bu", 10.0);
  TRELM_SetDouble(rec, "tu", 0.85);
  TRELM_SetDouble(TRELM_AddChildElement(rec, "blech"), "r0", 1.2);
  return doc;
}

double R(int doc, const char* name)
{
  return TRELM_GetDoubleByPath(doc, "result", name, -1.0);
}

// IPE 200 in S235 by hand: Mpl,y = 220.6 cm³ · 235 N/mm² = 51.84 kNm; Mpl,z = 44.61 · 0.235 =
// 10.48 kNm; Npl = 28.48 cm² · 23.5 kN/cm² = 669.3 kN; Av,z = A - 2·b·tf + (tw + 2r)·tf =
// 28.48 - 17.0 + 2.516 = 14.00 cm², Vpl,z = 14.00 · 23.5/√3 = 189.9 kN.
TEST(Nolberg, TableValuesOfACatalogueProfile)
{
  const NolbergProc nolberg = Routine();
  ASSERT_NE(nolberg, nullptr);
  const std::string catalogue = std::string(OSTREL_BUILD_ROOT) + "/profil.qzw";
  for (const char* db : {catalogue.c_str(), ""})
  {
    const int doc = Request(db, ZANVO_SHAPE_I);
    EXPECT_EQ(nolberg(doc, 0), 1);
    EXPECT_STREQ(TRELM_GetStringByPath(doc, "result", "source", ""), *db ? "catalogue" : "dimensions");
    EXPECT_NEAR(R(doc, "A"), 28.48, 0.01);
    EXPECT_NEAR(R(doc, "Iy"), 1943, 1);
    EXPECT_NEAR(R(doc, "Wy"), 194.3, 0.1);
    EXPECT_NEAR(R(doc, "Wz"), 28.47, 0.05);
    EXPECT_NEAR(R(doc, "It"), 6.98, 0.01);
    EXPECT_DOUBLE_EQ(R(doc, "h"), 200.0);
    EXPECT_DOUBLE_EQ(R(doc, "bo"), 100.0);
    EXPECT_DOUBLE_EQ(R(doc, "s"), 5.6);
    EXPECT_DOUBLE_EQ(R(doc, "to"), 8.5);
    EXPECT_NEAR(R(doc, "Mply"), 51.84, 0.05);
    EXPECT_NEAR(R(doc, "Mplz"), 10.48, 0.02);
    EXPECT_NEAR(R(doc, "Npl"), 669.3, 0.5);
    EXPECT_NEAR(R(doc, "Qplz"), 189.9, 0.2);
    EXPECT_DOUBLE_EQ(R(doc, "fy"), 235.0);
    TRELM_CloseDoc(doc);
  }
}

TEST(Nolberg, YieldStrengthRecordOnlyAndMissingInput)
{
  const NolbergProc nolberg = Routine();
  ASSERT_NE(nolberg, nullptr);
  int doc = Request("", ZANVO_SHAPE_I);
  TRELM_SetDouble(TRELM_GetHandleByPath(doc, "input\\profile\\nolberg"), "fy", 355.0);
  nolberg(doc, 0);
  nolberg(doc, 0);   // a second call replaces the result
  EXPECT_NE(TRELM_GetHandleByPath(doc, "result"), 0);
  EXPECT_EQ(TRELM_FindNextChild(TRELM_GetHandleByPath(doc, "result"), "result"), 0);
  EXPECT_NEAR(R(doc, "Npl"), 28.48 * 35.5, 0.5);
  TRELM_CloseDoc(doc);

  // A hollow section without its catalogue: only the record's values, no plastic ones.
  doc = Request("/nonexistent/profil.qzw", ZANVO_SHAPE_RHS);
  nolberg(doc, 0);
  EXPECT_STREQ(TRELM_GetStringByPath(doc, "result", "source", ""), "record");
  EXPECT_DOUBLE_EQ(R(doc, "A"), 28.48);
  EXPECT_DOUBLE_EQ(R(doc, "Mply"), 0.0);
  EXPECT_DOUBLE_EQ(R(doc, "Npl"), 0.0);
  TRELM_CloseDoc(doc);

  doc = TRELM_CreateDoc("empty");
  EXPECT_EQ(nolberg(doc, 0), 0);
  EXPECT_EQ(TRELM_GetHandleByPath(doc, "result"), 0);
  TRELM_CloseDoc(doc);
}

} // namespace
