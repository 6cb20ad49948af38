// The member object: reset, lists, document form with and without formulas, strengths from the
// material catalogue with the EC5 size factor, steel sections, colours and report cells.
#include "CBauteil.h"

#include "COstrelParser.h"
#include "ConnectionColours.h"
#include "timber_test_support.h"

#include <ploven.h>
#include <trelm.h>

#include <gtest/gtest.h>

#include "framework_throw_test.h"

#include "ostrel_test_support.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Exercises CBauteil from construction through lists, strengths, steel sections and document form
// to colours and report cells. The list tests and strength tests follow one order: the category
// lists come first, then Kat, then the subcategories, and the strengths are loaded once the
// material name and section are set. The fixture gives a test its own document, whose root is the
// parent the members are written below and read back from. Names turns a framework string array
// into a vector, so that a whole list compares in one assertion.
std::vector<std::string> Names(const CStringArray& a)
{
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    out.push_back(std::string(a[i]));
  return out;
}

// Members initialise in the order of their declaration: m_registry takes its path from m_tmp and
// m_root comes from m_doc, so neither pair may be swapped. The test framework builds a new fixture
// for each test, so the element "Stuetze1" of one test never meets that of another.
class Member : public TimberMaterials
{
protected:
  Member()
      : m_registry("OSTREL_REGISTRY", (m_tmp / "registry.xml").c_str()),
        m_doc(TRELM_CreateDoc("root")),
        m_root(TRELM_GetRootElement(m_doc))
  {
  }
  ~Member() override { TRELM_CloseDoc(m_doc); }
  TempFolder m_tmp;
  ScopedEnv m_registry;
  TRELM_HANDLE m_doc;
  TRELM_HANDLE m_root;
};

// A member that has seen no Fill call must already be writable. The constructor therefore leaves
// one entry in each of the three lists, which makes index 0 valid.
TEST_F(Member, ResetAndWriteWithoutLists)
{
  CBauteil m;
  EXPECT_EQ(m.Schubf, 1.0);
  EXPECT_EQ(Names(m.Categories), std::vector<std::string>{"Holz"});
  EXPECT_EQ(Names(m.CodeNames), std::vector<std::string>{"DIN 1052 Neu"});
  EXPECT_EQ(Names(m.Subcategories), std::vector<std::string>{"Natur- u. Brettschichtholz"});
  m.WriteToDocument(m_root, "balken");
  const TRELM_HANDLE h = TRELM_FindFirstChild(m_root, "balken");
  ASSERT_NE(h, 0);
  EXPECT_EQ(TRELM_GetInt(h, "Kat"), 0);
  EXPECT_EQ(TRELM_GetDouble(h, "Schubf"), 1.0);
  // A timber member writes no "Profil" child; the steel test below expects one.
  EXPECT_EQ(TRELM_FindFirstChild(h, "Profil"), 0);

  // An index outside the list is refused before anything is written.
  m.Kat = 3;
  EXPECT_THROWS_FRAMEWORK(m.WriteToDocument(m_root, "stuetze"), CInvalidArgException);
  EXPECT_EQ(TRELM_FindFirstChild(m_root, "stuetze"), 0);
}

TEST_F(Member, CategoryLists)
{
  // Entry i of codes belongs to entry i of cats, which is why "DIN 1052 Neu" stands twice in the
  // last row, for timber and for sheathing. The annex changes the timber text only: with annex 1
  // the sheathing still gets plain "EC5". Under codes 0 and 3 the sheathing sets 4 and 5 give no
  // "Beplankungen".
  struct Case
  {
    int set, code, annex;
    std::vector<std::string> cats, codes;
  } cases[] = {
      {0, 2, 1, {"Holz"}, {"EC5 NA (DE)"}},
      {3, 2, 0, {"Holz", "Beton", "Stahl"}, {"EC5", "EC2", "EC 3"}},
      {3, 1, 0, {"Holz", "Beton", "Stahl"}, {"DIN 1052 Neu", "DIN 1045-1", "DIN 18800"}},
      {4, 0, 0, {"Holz"}, {"DIN 1052"}},
      {4, 3, 0, {"Holz"}, {"SIA 265:2003"}},
      {4, 2, 1, {"Holz", "Beplankungen"}, {"EC5 NA (DE)", "EC5"}},
      {5, 3, 0, {"Holz", "Stahl"}, {"SIA 265:2003", "SIA 263:2003"}},
      {5, 1, 0, {"Holz", "Stahl", "Beplankungen"}, {"DIN 1052 Neu", "DIN 18800", "DIN 1052 Neu"}},
  };
  for (const Case& t : cases)
  {
    CBauteil m;
    // 5 lies past the end of the longest list here, three entries, so the fill has to bring the
    // index back to 0.
    m.Kat = 5;
    EXPECT_EQ(m.FillCategoryLists(t.set, t.code, t.annex), static_cast<int>(t.cats.size()));
    EXPECT_EQ(Names(m.Categories), t.cats) << t.set << "/" << t.code;
    EXPECT_EQ(Names(m.CodeNames), t.codes);
    EXPECT_EQ(m.Kat, 0);
  }
  CBauteil m;
  m.FillCategoryLists(1, 2, 0);
  // Chosen after the fill, because the index only has a meaning within the list just built: in set
  // 1 entry 1 is steel.
  m.Kat = 1;
  // A left-over index beyond the new list; the fill must return it to 0, as with Kat.
  m.UKat = 9;
  EXPECT_EQ(m.FillSubcategoryList(), 1);   // "Betonstahl" is left out
  EXPECT_EQ(Names(m.Subcategories), std::vector<std::string>{"Baustahl"});
  EXPECT_EQ(m.UKat, 0);
  m.FillCategoryLists(5, 2, 0);
  m.Kat = 2;
  // A category without subcategories is a valid case and reports 0 entries.
  EXPECT_EQ(m.FillSubcategoryList(), 0);
}

// Writes one member and reads it back with formulas, without them, from a missing element and from
// an element with the older angle key.
TEST_F(Member, DocumentRoundTrip)
{
  COstrelParser parser;
  CBauteil m;
  // The parser is declared before the member, so it is destroyed after it and the pointer handed
  // over here stays valid for the member's whole life.
  m.SetExpressionContext(&parser);
  m.Exist = 1;
  m.Index = 3;
  m.Mat = "C24";
  m.Art = "NH";
  m.b = "4+2";
  m.h.SetValue(20.0);
  m.t.SetValue(0.5);
  m.EModul.SetValue(11000.0);
  m.WinkG.SetValue(30.0);
  // 30 degrees in radians, 30 * pi / 180. The test sets WinkG and WinkR separately, so it does not
  // rely on one following the other.
  m.WinkR = 0.5235987755982988;
  m.ZulBieg = 24.0;
  m.LZS = 5.5;
  m.BE = 17.0;
  m.rho = 350.0;
  m.WriteToDocument(m_root, "balken");

  CBauteil withFormulas;
  // This member gets no parser of its own, yet b must come back with both the text "4+2" and the
  // value 6.
  withFormulas.ReadFromDocument(m_root, "balken", TRUE);
  EXPECT_FALSE(withFormulas.b.IsPlain());
  EXPECT_EQ(withFormulas.b.m_strFormula, "4+2");
  EXPECT_EQ(withFormulas.b.GetValue(), 6.0);
  EXPECT_EQ(withFormulas.h.GetValue(), 20.0);
  EXPECT_EQ(withFormulas.Exist, 1);
  EXPECT_EQ(withFormulas.Index, 3);
  EXPECT_EQ(withFormulas.Mat, "C24");
  EXPECT_EQ(withFormulas.WinkG.GetValue(), 30.0);
  // Compared without a tolerance: the document form must give back the same double.
  EXPECT_EQ(withFormulas.WinkR, m.WinkR);
  EXPECT_EQ(withFormulas.ZulBieg, 24.0);
  EXPECT_EQ(withFormulas.LZS, 5.5);
  EXPECT_EQ(withFormulas.BE, 17.0);
  EXPECT_EQ(withFormulas.rho, 350.0);

  CBauteil plain;
  // Without formulas only the result survives: b is the plain number 6 and its text is gone.
  plain.ReadFromDocument(m_root, "balken", FALSE);
  EXPECT_TRUE(plain.b.IsPlain());
  EXPECT_EQ(plain.b.GetValue(), 6.0);

  // An absent element leaves the member as it is.
  CBauteil untouched;
  untouched.Mat = "GL24h";
  untouched.ReadFromDocument(m_root, "Stuetze1", TRUE);
  EXPECT_EQ(untouched.Mat, "GL24h");

  // The older angle key "Alpha" in degrees.
  const TRELM_HANDLE old = TRELM_AddChildElement(m_root, "alt");
  TRELM_SetDouble(old, "Alpha", 30.0);
  // The old key has to fill both angle fields, degrees in WinkG and radians in WinkR. The
  // tolerance allows for the seven digits of the expected value.
  CBauteil a;
  a.ReadFromDocument(m_root, "alt", FALSE);
  EXPECT_EQ(a.WinkG.GetValue(), 30.0);
  EXPECT_NEAR(a.WinkR, 0.5235988, 1e-7);
}

TEST_F(Member, StrengthsUnderEc5WithSizeFactor)
{
  // Lists, material and section have to be in place before the strengths are loaded, since the
  // size factor depends on b and h.
  CBauteil m;
  m.FillCategoryLists(0, 2, 0);
  m.FillSubcategoryList();
  m.Mat = "C24";
  m.b.SetValue(6.0);
  m.h.SetValue(10.0);
  m.LoadStrengthValues("EC5");
  // EN 1995-1-1, 3.2(3): kh = min((150/100)^0.2, 1.3) = 1.08447; the tension factor takes the
  // larger side, 100 mm, as well.
  const double kh = 1.0844717711976986;
  EXPECT_EQ(m.Art, "NH");
  // 24.0 * 1.08447 gives about 26.03, and the tension strength 14.5 becomes about 15.72.
  EXPECT_NEAR(m.ZulBieg, 24.0 * kh, 1e-9);
  EXPECT_NEAR(m.ZulZugP, 14.5 * kh, 1e-9);
  // The size factor touches bending and tension along the grain only; compression and shear keep
  // their catalogue values, so these compare exactly.
  EXPECT_EQ(m.ZulDruckP, 21.0);
  EXPECT_EQ(m.ZulDruckS, 2.5);
  EXPECT_EQ(m.ZulScher, m.ZulSchub);
  EXPECT_EQ(m.EModul.GetValue(), 11000.0);
  EXPECT_EQ(m.rho, 350.0);

  // No depth: no factor. Glued laminated timber, h = 20 cm: (600/200)^0.1 = 1.116, capped at 1.1.
  m.h.SetValue(0.0);
  m.b.SetValue(0.0);
  m.LoadStrengthValues("EC5");
  // The second load starts again from the catalogue value. Were the factor applied to the value
  // already held, repeated loads would drift away from 24.
  EXPECT_EQ(m.ZulBieg, 24.0);
  m.Mat = "GL24h";
  m.b.SetValue(10.0);
  m.h.SetValue(20.0);
  m.LoadStrengthValues("EC5");
  EXPECT_EQ(m.Art, "BS");
  EXPECT_NEAR(m.ZulBieg, 24.0 * 1.1, 1e-12);
  EXPECT_NEAR(m.ZulZugP, 19.2 * 1.1, 1e-12);

  // The same section under DIN 1052 (2008) has no size factor.
  CBauteil d;
  d.FillCategoryLists(0, 1, 0);
  d.FillSubcategoryList();
  d.Mat = "C24";
  // At this depth EC5 would raise the value to about 26.03, so an exact 24 shows that the factor
  // is tied to the norm.
  d.h.SetValue(10.0);
  d.LoadStrengthValues("DIN 1052 Neu");
  EXPECT_EQ(d.ZulBieg, 24.0);
  EXPECT_EQ(d.ZulSchub, 2.0);

  // DIN 1052:1988 permissible stresses.
  CBauteil o;
  o.FillCategoryLists(0, 0, 0);
  o.FillSubcategoryList();
  o.Mat = "NH S10";
  o.LoadStrengthValues("DIN 1052");
  EXPECT_EQ(o.ZulBieg, 10.0);
  EXPECT_EQ(o.ZulDruckP, 8.5);
  EXPECT_EQ(o.LZM, 8.5);
  EXPECT_EQ(o.LE, 4.0);
  // This material yields density 0, where C24 under EC5 gives 350, so a caller must not count on a
  // positive rho.
  EXPECT_EQ(o.rho, 0.0);
}

TEST_F(Member, SteelStrengthsAndSections)
{
  CBauteil m;
  m.FillCategoryLists(1, 2, 0);
  m.Kat = 1;
  m.FillSubcategoryList();
  m.Mat = "S235";
  // The timber norm is passed for a steel member too, as CConnectionBase::ReadMember does with its
  // material norm, and the steel strengths must still result.
  m.LoadStrengthValues("EC5");
  EXPECT_EQ(m.Art, "Stahl");
  EXPECT_EQ(m.ZulBieg, 235.0);
  // Shear yield is the yield strength over the square root of 3, here about 135.7.
  EXPECT_NEAR(m.ZulSchub, 235.0 / std::sqrt(3.0), 1e-12);

  // Flat bar "Fl 120x10": 12 cm by 1 cm, no outline.
  m.Pfami = "Breitflachstahl";
  m.PName = "Fl 120x10";
  m.LoadSteelSection();
  // The name carries millimetres and the fields hold centimetres: 120 becomes 12 and 10 becomes 1.
  EXPECT_EQ(m.b.GetValue(), 12.0);
  EXPECT_EQ(m.h.GetValue(), 1.0);
  EXPECT_EQ(m.OutlineX.GetSize(), 0);

  // IPE 200 (EN 10365: h 200, b 100, tw 5.6, tf 8.5 mm).
  m.Pfami = "IPE";
  // Lower case on purpose: the look-up must ignore case, and the document below receives the
  // catalogue's spelling "IPE 200".
  m.PName = "ipe 200";
  m.LoadSteelSection();
  EXPECT_GE(m.ProfF, 0);
  EXPECT_GE(m.ProfN, 0);
  ASSERT_GT(m.OutlineX.GetSize(), 0);
  // OutlinePoints holds x and y in turn, so it has two entries for each outline point.
  EXPECT_EQ(m.OutlinePoints.GetSize(), 2 * m.OutlineX.GetSize());
  EXPECT_NEAR(m.b.GetValue(), 10.0, 1e-9);
  EXPECT_NEAR(m.h.GetValue(), 20.0, 1e-9);
  EXPECT_NEAR(m.t.GetValue(), 0.56, 1e-9);
  EXPECT_NEAR(m.to, 0.85, 1e-9);

  m.WriteToDocument(m_root, "Stuetze1");
  const TRELM_HANDLE p = TRELM_FindFirstChild(TRELM_FindFirstChild(m_root, "Stuetze1"), "Profil");
  ASSERT_NE(p, 0);
  EXPECT_STREQ(TRELM_GetString(p, "profName"), "IPE 200");

  CBauteil r;
  r.FillCategoryLists(1, 2, 0);
  r.Kat = 1;
  r.ReadFromDocument(m_root, "Stuetze1", FALSE);
  EXPECT_NEAR(r.h.GetValue(), 20.0, 1e-9);
  EXPECT_GT(r.PlateRadius1, 0.0);

  // Copies keep lists and outline.
  CBauteil c(r);
  EXPECT_EQ(Names(c.Categories), Names(r.Categories));
  EXPECT_EQ(c.OutlineX.GetSize(), r.OutlineX.GetSize());
  EXPECT_EQ(c.OutlinePoints.GetSize(), r.OutlinePoints.GetSize());
  CBauteil bad;
  // One x without a y: the outline arrays differ in length, and assignment must refuse such a
  // member.
  bad.OutlineX.Add(1.0);
  EXPECT_THROWS_FRAMEWORK(c = bad, CInvalidArgException);
}

TEST_F(Member, Colours)
{
  // The expected values are the default colours, so these are restored before anything is
  // compared.
  ResetConnectionColours();
  CBauteil m;
  EXPECT_EQ(m.GetMaterialColour(), RGB(180, 133, 69));
  m.FillCategoryLists(3, 2, 0);
  // In set 3 concrete is entry 1 and steel entry 2, unlike set 1, where steel is entry 1. The
  // colour must follow the category at the index, not the bare number.
  m.Kat = 1;
  EXPECT_EQ(m.GetMaterialColour(), RGB(128, 128, 128));
  m.Kat = 2;
  EXPECT_EQ(m.GetMaterialColour(), RGB(58, 110, 135));
  m.Categories.RemoveAll();
  // Kat is still 2 but the list is empty. The colour falls back to timber here, whereas writing a
  // member with an index outside its list throws.
  EXPECT_EQ(m.GetMaterialColour(), RGB(180, 133, 69));
}

TEST_F(Member, ReportCells)
{
  const std::string report = m_tmp / "member.rtf";
  // The literal ends in two zero characters, the written one and the one the compiler adds.
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 0, 1, "nologo\0"), 1);
  const double widths[] = {3, 3, 3, 3, 3, 3};
  PLOVEN_11(6, widths);
  CBauteil m;
  m.Mat = "C24";
  m.b.SetValue(6.0);
  m.h.SetValue(12.0);
  m.WinkG.SetValue(30.0);
  m.LZS = 5.5;
  // The doubled flag puts "2 * " before the 6.0/12.0 section, and the angle flag adds the cell
  // labelled "Neigung".
  m.WriteRtfSection("Sparren:", "NKL 1", TRUE, TRUE, "Neigung");
  m.WriteRtfBearingStrength(FALSE, TRUE, "Seitenholz");
  PLOVEN_14();
  // The report is finished before the file is opened for reading; otherwise the searches below
  // could miss text.
  PLOVEN_2(0);
  std::ifstream in(report);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string rtf = ss.str();
  // Searches for fragments, since the cell texts stand among RTF control words.
  EXPECT_NE(rtf.find("b/h = 2 * 6.0/12.0 cm"), std::string::npos);
  EXPECT_NE(rtf.find("C24"), std::string::npos);
  EXPECT_NE(rtf.find("Neigung"), std::string::npos);
  EXPECT_NE(rtf.find("Zul. Lochleibung:"), std::string::npos);
  EXPECT_NE(rtf.find("5.5"), std::string::npos);
}

}  // namespace
