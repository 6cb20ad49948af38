// The reinforcement and notch record: its document form, the square cut, where its fastener
// group is kept, and formulas.
#include "CVerstaerkung.h"

#include "COstrelParser.h"
#include "CVerbind.h"

#include "timber_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class ReinforcementRecord : public TimberMaterials
{
protected:
  // The constructor opens the document and the destructor closes it, so each test starts with an
  // empty "input", the parent handed to the records.
  ReinforcementRecord() : m_doc(TRELM_CreateDoc("root"))
  {
    m_input = TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input");
  }
  ~ReinforcementRecord() override { TRELM_CloseDoc(m_doc); }

  // A group of screws, nAlong x nAcross, under the group code of the record.
  static void WriteGroup(TRELM_HANDLE hParent, int nAlong, int nAcross)
  {
    CVerbind v;
    v.SetDesignCode(2, 1);
    v.FillKindList(70);
    // Typ is an index into the kind list, so the list has to be filled for the group code before
    // the kind can be looked up by name.
    for (int i = 0; i < v.m_arrKinds.GetSize(); ++i)
      if (v.m_arrKinds[i] == "Schrauben")
        v.Typ = i;
    v.RefreshTypeList(false);
    v.AnzF = nAlong;
    v.AnzS = nAcross;
    v.UpdateFastenerCount();
    v.WriteToDocument(hParent, 70);
  }
  TRELM_HANDLE Record(const char* name, double alpha, double le)
  {
    // Adds an element without looking for an existing one, so a second call with the same name
    // makes a sibling. "version" is not written, which makes ReadFromDocument take the fastener
    // group from below the parent.
    const TRELM_HANDLE h = TRELM_AddChildElement(m_input, name);
    TRELM_SetDouble(h, "alpha", alpha);
    TRELM_SetDouble(h, "le", le);
    return h;
  }

  int m_doc;
  TRELM_HANDLE m_input;
};

TEST_F(ReinforcementRecord, ACutWithoutAngleAndLengthIsSquare)
{
  struct CutCase
  {
    const char* name;
    double alpha, le;
    double alphaRead;
  };
  // Only the case with both values 0 turns into 90. With le 2.5 the angle 0 is kept as entered,
  // and 45 is kept although le is 0.
  const std::vector<CutCase> cases = {
      {"alpha 0, le 2.5", 0.0, 2.5, 0.0},
      {"alpha 0, le 0", 0.0, 0.0, 90.0},
      {"alpha 45, le 0", 45.0, 0.0, 45.0},
      {"alpha 60, le 3", 60.0, 3.0, 60.0},
  };
  for (const CutCase& cc : cases)
  {
    const TRELM_HANDLE h = Record("Ausklinkung", cc.alpha, cc.le);
    TRELM_SetDouble(h, "he", 14.0);
    CVerstaerkung r;
    r.ReadFromDocument(m_input, 2014.0, "Ausklinkung", TRUE);
    EXPECT_EQ(r.alpha.GetValue(), cc.alphaRead) << cc.name;
    EXPECT_EQ(r.le.GetValue(), cc.le) << cc.name;
    EXPECT_EQ(r.he.GetValue(), 14.0) << cc.name;
    // The reader takes the first child of the name, so an element left here would be read again by
    // the next case.
    TRELM_DeleteElement(h);
  }

  // Without the element the record stays as built, apart from the square cut.
  Record("Ausklinkung", 30.0, 2.0);
  // The only element has the other name. Were it read by mistake, alpha would be 30 and le 2;
  // instead both are still 0 after the skipped read, and the square-cut rule sets alpha to 90.
  CVerstaerkung r;
  r.ReadFromDocument(m_input, 2014.0, "Verstaerkung", TRUE);
  for (const CDouble* v : {&r.c, &r.le, &r.he, &r.tb, &r.lb})
    EXPECT_EQ(v->GetValue(), 0.0);
  EXPECT_EQ(r.alpha.GetValue(), 90.0);
  EXPECT_EQ(r.brac + r.out + r.Mat, 0);
  // The constructor resets its group, so a freshly reset one gives the values to expect when no
  // group was read.
  CVerbind fresh;
  fresh.Reset();
  EXPECT_EQ(r.m_pGroup->AnzF, fresh.AnzF);
  EXPECT_EQ(r.m_pGroup->AnzS, fresh.AnzS);
  EXPECT_EQ(r.m_pGroup->Typ, fresh.Typ);
}

TEST_F(ReinforcementRecord, TheGroupIsTheRecordsFromVersionOne)
{
  // The parent holds a group of 2 x 1, the record's element one of 4 x 3.
  WriteGroup(m_input, 2, 1);
  const TRELM_HANDLE h = Record("Verstaerkung", 0.0, 0.0);
  WriteGroup(h, 4, 3);
  // Lets the first read show that the record's own values come from its element even while the
  // group comes from the parent.
  TRELM_SetInt(h, "brac", 1);

  // Without "version" the group beside the record counts: 2 x 1, not the 4 x 3 inside it.
  CVerstaerkung older;
  older.ReadFromDocument(m_input, 2014.0, "Verstaerkung", TRUE);
  EXPECT_EQ(older.m_pGroup->AnzF, 2);
  EXPECT_EQ(older.m_pGroup->AnzS, 1);
  EXPECT_EQ(older.brac, 1);

  TRELM_SetInt(h, "version", 1);
  // A new object, so that 4 x 3 can only come from this read, now that version 1 points to the
  // group inside the element.
  CVerstaerkung current;
  current.ReadFromDocument(m_input, 2014.0, "Verstaerkung", TRUE);
  EXPECT_EQ(current.m_pGroup->AnzF, 4);
  EXPECT_EQ(current.m_pGroup->AnzS, 3);
}

TEST_F(ReinforcementRecord, FormulasAreKeptWithTheFlag)
{
  // "c" stored as the formula a * 2 beside a stale value 1.
  const TRELM_HANDLE h = Record("Verstaerkung", 90.0, 0.0);
  TRELM_SetDouble(h, "c", 1.0);
  // The formula sits in a child element "c" under "exp", while the plain number is the value "c"
  // of the record itself.
  TRELM_SetString(TRELM_AddChildElement(h, "c"), "exp", "a*2");
  COstrelParser table;
  table.SetVariable("a", "", "", 2.5);

  CVerstaerkung withFormulas;
  withFormulas.ReadFromDocument(m_input, 2014.0, "Verstaerkung", TRUE);
  EXPECT_FALSE(withFormulas.c.IsPlain());
  EXPECT_EQ(withFormulas.c.GetText(), "a*2");
  // The text can be read without a parser, but the value needs the table: a * 2 with a = 2.5 gives
  // 5, not the stale 1.
  withFormulas.c.m_pParser = &table;
  EXPECT_DOUBLE_EQ(withFormulas.c.GetValue(), 5.0);

  CVerstaerkung plain;
  plain.ReadFromDocument(m_input, 2014.0, "Verstaerkung", FALSE);
  EXPECT_TRUE(plain.c.IsPlain());
  // With the same table attached, the value 1 shows that the formula was not read at all, rather
  // than that it could not be evaluated.
  plain.c.m_pParser = &table;
  EXPECT_EQ(plain.c.GetValue(), 1.0);
}

TEST_F(ReinforcementRecord, WrittenAndReadBack)
{
  CVerstaerkung w;
  w.c.SetValue(3.5);
  w.le.SetValue(2.0);
  w.tb.SetValue(2.4);
  w.lb.SetValue(30.0);
  // With alpha 60 and le 2 the square-cut rule does not act on reading, so the angle must come
  // back as written.
  w.alpha.SetValue(60.0);
  // A formula among plain numbers. No parser is attached in this test, so it is compared by its
  // text below.
  w.he = "h-4";
  w.brac = 1;
  w.out = 1;
  w.Mat = 3;
  w.m_pGroup->SetDesignCode(2, 1);
  w.m_pGroup->FillKindList(70);
  w.m_pGroup->Typ = 1;
  w.m_pGroup->AnzF = 5;
  w.m_pGroup->AnzS = 2;
  w.m_pGroup->UpdateFastenerCount();
  w.WriteToDocument(m_input, "Ausklinkung");
  w.WriteToDocument(m_input, "Ausklinkung");   // the element is found again, not added twice

  const TRELM_HANDLE h = TRELM_FindFirstChild(m_input, "Ausklinkung");
  ASSERT_NE(h, 0);
  // No second sibling of the name: the repeated write reused the element.
  EXPECT_EQ(TRELM_FindNextChild(h, "Ausklinkung"), 0);
  EXPECT_EQ(TRELM_GetInt(h, "version"), 1);
  // The group has to lie inside the record, because version 1 sends the reader there; below the
  // parent there must be none.
  EXPECT_NE(TRELM_FindFirstChild(h, "Gruppe"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(m_input, "Gruppe"), 0);

  CVerstaerkung r;
  r.ReadFromDocument(m_input, 2014.0, "Ausklinkung", TRUE);
  EXPECT_EQ(r.c.GetValue(), 3.5);
  EXPECT_EQ(r.le.GetValue(), 2.0);
  EXPECT_EQ(r.he.GetText(), "h-4");
  EXPECT_EQ(r.tb.GetValue(), 2.4);
  EXPECT_EQ(r.lb.GetValue(), 30.0);
  EXPECT_EQ(r.alpha.GetValue(), 60.0);
  EXPECT_EQ(r.brac, 1);
  EXPECT_EQ(r.out, 1);
  EXPECT_EQ(r.Mat, 3);
  EXPECT_EQ(r.m_pGroup->Typ, 1);
  EXPECT_EQ(r.m_pGroup->AnzF, 5);
  EXPECT_EQ(r.m_pGroup->AnzS, 2);
}

}  // namespace
