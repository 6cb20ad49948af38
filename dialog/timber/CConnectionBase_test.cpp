// The connection base: defaults, message catalogue, design code and class lists, the common
// input block, the load-case factor parser and the small formulas.
#include "CConnectionBase.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include "framework_throw_test.h"

#include "ostrel_test_support.h"

#include <cmath>
#include <string>

namespace {

// Exercises the connection base from the outside, comparing texts, list sizes and results
// literally, so a changed catalogue entry or class list has to be changed here too. The plain
// tests work on a fresh object or on static functions. The CommonInput fixture builds a small
// document and sends it through ReadCommonInput and WriteCommonInput, which ties the key names,
// the version argument and the two forms of the moisture class to real elements. SetNorm runs
// through most of it, because it supplies the class list that the moisture index points into.
TEST(ConnectionBase, NewObject)
{
  CConnectionBase c;
  EXPECT_EQ(c.m_nNorm, 0);
  EXPECT_EQ(c.m_nNAD, 0);
  EXPECT_EQ(c.m_nVerfahren, 1);
  EXPECT_EQ(c.m_nPageNr, 1);
  EXPECT_EQ(c.m_dAnteilG, 0.0);
  EXPECT_EQ(c.GetMaterialNorm(), "DIN 1052");
  // A fresh object differs from one after SetNorm(0, 0): there the fastener norm reads "DIN 1052"
  // and five classes are listed, while here the class list is still empty.
  EXPECT_EQ(c.GetFastenerNorm(), "DIN EN10230");
  EXPECT_EQ(c.m_arrFeuchte.GetSize(), 0);
  EXPECT_EQ(c.m_arrPlateThickness.GetSize(), 13);
  EXPECT_EQ(c.m_arrPlateWidth.GetSize(), 27);
  EXPECT_EQ(c.m_arrPlateWidth[26], 1200.0);
  EXPECT_EQ(c.m_strWarn, "\\cf6");
  EXPECT_EQ(c.m_pPlavox2D, nullptr);
}

TEST(ConnectionBase, MessageCatalogue)
{
  CConnectionBase c;
  // Valid codes are therefore 0 to 232; the two throws at the end try the nearest codes outside,
  // 233 and -1.
  ASSERT_EQ(c.GetMessageCount(), 233);
  // An empty text is a valid answer for a code in range, unlike a code out of range, which throws.
  for (int code : {0, 106, 110})
    EXPECT_EQ(c.GetMessageText(code), "") << code;
  EXPECT_EQ(c.GetMessageText(1), "Die hintere Versatztiefe ist im Vergleich zur vorderen Versatztiefe zu klein!");
  EXPECT_EQ(c.GetMessageText(38), "Die Abmessungen des Stahlbleches entsprechen nicht den zu bevorzugenden Nennmaßen!");
  EXPECT_EQ(c.GetMessageText(123), "XX-123");
  EXPECT_EQ(c.GetMessageText(202), "XX-202");
  // Two codes may share one text, so a text does not identify its code.
  EXPECT_EQ(c.GetMessageText(17), c.GetMessageText(26));
  EXPECT_EQ(c.GetMessageText(135), "Ausklinkung");
  EXPECT_EQ(c.GetMessageText(213), "Ausklinkung");
  // This entry is a format pattern; its %i has to stay for the load case number.
  EXPECT_EQ(c.GetMessageText(111), "Lastfall %i: ");
  EXPECT_EQ(c.GetMessageText(131), "tirsk/Zapfengeometrie.rtf");
  // The catalogue keeps the spelling of its keys.
  EXPECT_EQ(c.GetMessageText(138), "Das gewählte Verbindungsmittel ist für Netzungsklasse 3 nicht zugelassen.");
  EXPECT_EQ(c.GetMessageText(92), "Aufgrund der gewählten Abmessungen und der verfügbaren Nagellängen\n ist eine "
                              "Ausführung mit Nägeln nicht möglich!");
  for (int code : {101, 102, 103, 140, 141})
    EXPECT_EQ(c.GetMessageText(code).Right(2), "\r\n") << code;
  EXPECT_EQ(c.GetMessageText(232),
            "Es können aufgrund der Mindestrandabstände keine Verbindungsmittel mit diesem Durchmesser untergebracht "
            "werden.");
  EXPECT_THROWS_FRAMEWORK(c.GetMessageText(233), CInvalidArgException);
  EXPECT_THROWS_FRAMEWORK(c.GetMessageText(-1), CInvalidArgException);
}

TEST(ConnectionBase, SetNormTexts)
{
  // One row for each norm and annex: "classes" is the expected length of m_arrFeuchte and "first"
  // its entry 0. Under norm 2, annex 1 is named in the material norm and annex 5 gives the plain
  // "EC5".
  struct Case
  {
    int norm, nad;
    const char* mat;
    const char* vm;
    int classes;
    const char* first;
  } cases[] = {
      {0, 0, "DIN 1052", "DIN 1052", 5, "trocken"},
      {1, 0, "DIN 1052 Neu", "DIN EN10230", 3, "Nutzungsklasse 1"},
      {2, 1, "EC5 NA (DE)", "DIN EN10230", 3, "Nutzungsklasse 1"},
      {2, 5, "EC5", "DIN EN10230", 3, "Nutzungsklasse 1"},
      {3, 0, "SIA 265:2003", "SIA 265:2003", 3, "Feuchteklasse 1"},
  };
  for (const Case& t : cases)
  {
    CConnectionBase c;
    c.SetNorm(t.norm, t.nad);
    EXPECT_EQ(c.GetMaterialNorm(), t.mat) << t.norm << "/" << t.nad;
    EXPECT_EQ(c.GetFastenerNorm(), t.vm);
    ASSERT_EQ(c.m_arrFeuchte.GetSize(), t.classes);
    EXPECT_EQ(c.m_arrFeuchte[0], t.first);
  }
  // An unknown norm keeps the texts and empties the class list.
  CConnectionBase c;
  // Sets a text other than the constructor's first, so that the check can tell "kept" from "reset
  // to the default".
  c.SetNorm(2, 1);
  c.SetNorm(9, 0);
  EXPECT_EQ(c.GetMaterialNorm(), "EC5 NA (DE)");
  EXPECT_EQ(c.m_arrFeuchte.GetSize(), 0);
  // With an empty list even index 0 points at nothing, so the size has to be checked before
  // indexing.
  EXPECT_EQ(c.m_nFeuchte, 0);
}

// The index is carried over by position, not by text: going from five classes to three cuts 4 to
// 2, while 1 stays 1 although it now points into another list.
TEST(ConnectionBase, SwitchingTheNormClampsTheMoistureClass)
{
  CConnectionBase c;
  c.SetNorm(0, 0);
  c.m_nFeuchte = 4;   // "noch nicht halbtrockenes Gerüst"
  c.SetNorm(2, 0);
  EXPECT_EQ(c.m_nFeuchte, 2);   // "Nutzungsklasse 3", the last of the new list
  c.m_nFeuchte = 1;
  c.SetNorm(3, 0);
  EXPECT_EQ(c.m_nFeuchte, 1);   // a valid index stays
}

// Owns a document with one "input" element below its root. m_input is a handle into m_doc and is
// of no use once the destructor has closed the document.
class CommonInput : public testing::Test
{
protected:
  CommonInput() : m_doc(TRELM_CreateDoc("root")), m_input(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input")) {}
  ~CommonInput() override { TRELM_CloseDoc(m_doc); }
  // Has to be declared before m_input: members are initialised in declaration order, and m_input
  // is created from m_doc.
  TRELM_HANDLE m_doc;
  TRELM_HANDLE m_input;
};

TEST_F(CommonInput, ReadsTheBlock)
{
  TRELM_SetInt(m_input, "pageNr", 7);
  TRELM_SetInt(m_input, "Norm", 2);
  TRELM_SetInt(m_input, "NAD", 1);
  TRELM_SetInt(m_input, "Verfahren", 2);
  const TRELM_HANDLE a = TRELM_AddChildElement(m_input, "anschluss");
  // Found as index 1 despite the capitals. The lookup needs the list of the norm read from the
  // same block.
  TRELM_SetString(a, "Feuchte", "NUTZUNGSKLASSE 2");
  TRELM_SetInt(a, "keinKCR", 1);
  TRELM_SetDouble(a, "AnteilG", 0.4);

  CConnectionBase c;
  // The second argument is the document version, which decides whether the stored page number
  // counts; FALSE takes the class as text, TRUE as an index.
  c.ReadCommonInput(m_input, 2.5, FALSE);
  EXPECT_EQ(c.m_nPageNr, 7);
  EXPECT_EQ(c.GetMaterialNorm(), "EC5 NA (DE)");
  EXPECT_EQ(c.m_nVerfahren, 2);
  EXPECT_EQ(c.m_nFeuchte, 1);
  EXPECT_EQ(c.m_nKeinKCR, 1);
  EXPECT_EQ(c.m_dAnteilG, 0.4);

  // Up to version 2.3 the first page is 1 whatever is stored; an unknown class text is class 0.
  TRELM_SetString(a, "Feuchte", "Klasse X");
  CConnectionBase old;
  old.ReadCommonInput(m_input, 2.3, FALSE);
  EXPECT_EQ(old.m_nPageNr, 1);
  EXPECT_EQ(old.m_nFeuchte, 0);

  // Index form, and an empty text is the norm's first class.
  TRELM_SetInt(a, "Feuchte", 2);
  CConnectionBase idx;
  idx.ReadCommonInput(m_input, 3.0, TRUE);
  EXPECT_EQ(idx.m_nFeuchte, 2);
}

TEST_F(CommonInput, WithoutAnschluss)
{
  TRELM_SetInt(m_input, "Norm", 3);
  CConnectionBase c;
  // Values other than the defaults show that a missing "anschluss" leaves these fields alone, so
  // an object used again carries them over. Index 2 also fits the three classes of norm 3 and is
  // not clamped.
  c.m_nFeuchte = 2;
  c.m_nKeinKCR = 1;
  c.ReadCommonInput(m_input, 3.0, FALSE);
  EXPECT_EQ(c.m_nFeuchte, 2);
  EXPECT_EQ(c.m_nKeinKCR, 1);
  EXPECT_EQ(c.m_dAnteilG, 0.0);

  c.m_nPageNr = 4;
  c.WriteCommonInput(m_input, FALSE);
  EXPECT_EQ(TRELM_GetInt(m_input, "pageNr"), 4);
  EXPECT_EQ(TRELM_GetInt(m_input, "Norm"), 3);
  // Handle 0 means no such child: the writer fills the input element but does not create
  // "anschluss".
  EXPECT_EQ(TRELM_FindFirstChild(m_input, "anschluss"), 0);
}

TEST_F(CommonInput, WriteAndReadBack)
{
  // Created up front, because the writer stores the class, share and KCR values only in an
  // existing "anschluss".
  TRELM_AddChildElement(m_input, "anschluss");
  CConnectionBase c;
  c.SetNorm(1, 0);
  c.m_nFeuchte = 2;
  c.m_dAnteilG = 0.65;
  c.m_nKeinKCR = 1;
  c.m_nPageNr = 3;
  c.WriteCommonInput(m_input, FALSE);
  const TRELM_HANDLE a = TRELM_FindFirstChild(m_input, "anschluss");
  EXPECT_STREQ(TRELM_GetString(a, "Feuchte"), "Nutzungsklasse 3");
  CConnectionBase r;
  // The version must be above 2.3 here, or the page number would come back as 1 instead of 3.
  r.ReadCommonInput(m_input, 3.0, FALSE);
  EXPECT_EQ(r.m_nNorm, 1);
  EXPECT_EQ(r.m_nFeuchte, 2);
  EXPECT_EQ(r.m_dAnteilG, 0.65);
  EXPECT_EQ(r.m_nKeinKCR, 1);
  EXPECT_EQ(r.m_nPageNr, 3);
}

TEST(ConnectionBase, LoadCaseFactors)
{
  // Both arrays are indexed by case number less one, so case 50 lands in slot 49 and a caller has
  // to provide 50 entries. Each case in a bracket gets the factor before it: cases 1 and 2 get
  // 1.35, case 3 gets 1.5, and the result is the number of cases taken.
  double f[50];
  int n[50];
  ASSERT_EQ(CConnectionBase::ParseLoadCaseFactors("1.35 * (1 + 2) + 1.5 * (3)", f, n), 3);
  EXPECT_FLOAT_EQ(f[0], 1.35f);
  EXPECT_FLOAT_EQ(f[1], 1.35f);
  EXPECT_FLOAT_EQ(f[2], 1.5f);
  EXPECT_EQ(n[0], 1);
  EXPECT_EQ(n[1], 2);
  EXPECT_EQ(n[2], 3);
  EXPECT_EQ(n[3], 0);
  EXPECT_EQ(f[3], 0.0);

  // A comma works as the decimal sign. The call before left 1 in n[0]; finding 0 there now shows
  // that old entries are cleared.
  ASSERT_EQ(CConnectionBase::ParseLoadCaseFactors("1,5 * (2)", f, n), 1);
  EXPECT_FLOAT_EQ(f[1], 1.5f);
  EXPECT_EQ(n[1], 2);
  EXPECT_EQ(n[0], 0);

  // Case numbers outside 1 to 50 are ignored; a group without a factor ends the walk.
  ASSERT_EQ(CConnectionBase::ParseLoadCaseFactors("1.0 * (0 + 51 + 50 + 999999) (4)", f, n), 1);
  EXPECT_EQ(n[49], 50);
  EXPECT_EQ(CConnectionBase::ParseLoadCaseFactors("", f, n), 0);
  EXPECT_EQ(CConnectionBase::ParseLoadCaseFactors(nullptr, f, n), 0);

  // Beyond the limits the parser stops: 80 groups, long numbers, a text longer than 199.
  std::string many;
  for (int i = 1; i <= 80; ++i)
    many += "1.1 * (" + std::to_string(i) + ") + ";
  // Only the range is checked, since how many groups fit depends on where the text is cut; the
  // result must never exceed the 50 slots.
  const int nMany = CConnectionBase::ParseLoadCaseFactors(many.c_str(), f, n);
  EXPECT_GT(nMany, 0);
  EXPECT_LE(nMany, 50);
  std::string group = "2 * (";
  for (int i = 0; i < 70; ++i)
    group += "1 + ";
  group += "1234567890123456789)";
  EXPECT_GE(CConnectionBase::ParseLoadCaseFactors(group.c_str(), f, n), 0);
}

TEST(ConnectionBase, Formulas)
{
  EXPECT_EQ(CConnectionBase::OddCount(4, 2), 3);
  EXPECT_EQ(CConnectionBase::OddCount(5, 2), 3);
  EXPECT_EQ(CConnectionBase::OddCount(1, 3), 1);

  CConnectionBase c;
  // The match is made within the tolerance, and -1 stands for "not found", so the result needs a
  // test before it is used as an index.
  EXPECT_EQ(CConnectionBase::FindValueIndex(c.m_arrPlateThickness, 12.0, 0.001), 4);
  EXPECT_EQ(CConnectionBase::FindValueIndex(c.m_arrPlateThickness, 13.0, 0.001), -1);
  CStringArray texts;
  texts.Add("Nagel");
  texts.Add("Stabdübel");
  EXPECT_EQ(CConnectionBase::FindStringContaining(texts, "dübel"), 1);
  EXPECT_EQ(CConnectionBase::FindStringContaining(texts, "Bolzen"), -1);

  // 2 kNm over 20 cm is 10 kN, plus 0.6 of 10 kN.
  EXPECT_DOUBLE_EQ(CConnectionBase::ForceFromMomentAndShear(-10, 2, 20), 16.0);
  // 1.5 V / A: 1.5 * 10 kN / 200 cm² = 0.075 kN/cm² = 0.75 MN/m².
  EXPECT_DOUBLE_EQ(CConnectionBase::MaxShearStress(10, 10, 20), 0.75);
  // N * 1000 / A + M * 10 / W, the callers' scaling: 0.1 * 1000 / 200 + 2 * 10 / 666.67 = 0.53.
  EXPECT_NEAR(CConnectionBase::AxialPlusBendingStress(0.1, 200, 2, CConnectionBase::SectionModulus(10, 20)), 0.53,
              1e-12);
  // b * h³ / 12 = 10 * 8000 / 12; the section modulus used above is 10 * 400 / 6 = 666.67.
  EXPECT_NEAR(CConnectionBase::MomentOfInertia(10, 20), 6666.6666667, 1e-6);
  EXPECT_DOUBLE_EQ(CConnectionBase::PointDistance3D(0, 0, 0, 1, 2, 2), 3.0);

  // Starting at -1 makes sure that the results were really written: the x axis meets the vertical
  // through x = 1 at (1, 0).
  double x = -1, y = -1;
  ASSERT_TRUE(CConnectionBase::IntersectLinesByAngle(0, 0, 0.0, 1, -1, M_PI / 2, x, y));
  EXPECT_NEAR(x, 1.0, 1e-12);
  EXPECT_NEAR(y, 0.0, 1e-12);
  // Equal angles mean parallel lines: the result is false and x is set to 0 rather than keeping
  // the 1 from before.
  EXPECT_FALSE(CConnectionBase::IntersectLinesByAngle(0, 0, 0.3, 1, 1, 0.3, x, y));
  EXPECT_EQ(x, 0.0);

  // Coincident points have no direction and give -1. A vertical line gives 0 and a horizontal one
  // a quarter turn; a line rising at 45° gives -45°, a falling one +45°.
  EXPECT_EQ(CConnectionBase::NormalAngle(1, 1, 1, 1), -1.0);
  EXPECT_EQ(CConnectionBase::NormalAngle(1, 1, 1, 5), 0.0);
  EXPECT_NEAR(CConnectionBase::NormalAngle(0, 0, 3, 0), M_PI / 2, 1e-15);
  EXPECT_NEAR(CConnectionBase::NormalAngle(0, 0, 1, 1), M_PI / 4 - M_PI / 2, 1e-15);
  EXPECT_NEAR(CConnectionBase::NormalAngle(0, 0, 1, -1), -M_PI / 4 + M_PI / 2, 1e-15);

  char buf[4] = "xyz";
  int pos = 1;
  // Writes the character at pos and a terminator behind it, which replaces the "z", then moves pos
  // on; the buffer needs room for both.
  EXPECT_EQ(CConnectionBase::AppendChar(buf, 'Q', pos), 0);
  EXPECT_STREQ(buf, "xQ");
  EXPECT_EQ(pos, 2);
  CConnectionBase::IntTriple t;
  CConnectionBase::SetIntTriple(t, 4, 5, 6);
  EXPECT_EQ(t.n3, 6);
}

}  // namespace
