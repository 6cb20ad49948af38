/*
 * Checks how C1LastTr stores, hands out, removes and prints loads. Each test starts from an empty
 * object and fills it through the Add methods, whose first two arguments are load case and field.
 * Results are then read back through the one-based getters, the zero-based public arrays, the
 * counts or the text dump. A getter's return value tells whether there is something to draw, which
 * is not the same as whether the record exists.
 */
#include "C1LastTr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
std::string DumpText(const C1LastTr& t, const char* caption)
{
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  t.Dump(f, caption);
  // An open_memstream stream brings buf and len up to date on a flush or close, so the close has
  // to come before the copy.
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}
}  // namespace

TEST(C1LastTr, GetIsOneBasedAndClearsOutputsOutOfRange)
{
  C1LastTr t;
  t.AddMomentLast(3, 2, 1.5, 12.0, "M1");
  t.AddMomentLast(4, 1, 0.5, -3.0, "M2");
  // The start value 9 differs from the cleared value 0, so an output the getter leaves alone would
  // show up.
  int Lf = 9, Feld = 9, info = 9;
  double d = 9.0, M = 9.0;
  CString text("x");
  EXPECT_EQ(t.GetMomentLast(0, Lf, Feld, d, M, text, info), 0);
  EXPECT_EQ(Lf, 0);
  EXPECT_EQ(Feld, 0);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(M, 0.0);
  EXPECT_TRUE(text.IsEmpty());
  // With two records stored, 0 and 3 are the indices just outside the valid range 1 to 2.
  EXPECT_EQ(t.GetMomentLast(3, Lf, Feld, d, M, text, info), 0);
  EXPECT_EQ(t.GetMomentLast(1, Lf, Feld, d, M, text, info), 1);
  EXPECT_EQ(Lf, 3);
  EXPECT_EQ(Feld, 2);
  EXPECT_EQ(d, 1.5);
  EXPECT_EQ(M, 12.0);
  EXPECT_EQ(text, "M1");
  EXPECT_EQ(info, 0);

  int marke = 7;
  double a, b, q1, q2;
  // Index 1 is valid for moments here but out of range for trapezoid loads, since none was added.
  EXPECT_EQ(t.GetTrapezLast(1, Lf, Feld, a, b, q1, q2, text, marke, info), 0);
  EXPECT_EQ(marke, 1);  // a cleared marker reads 1
}

TEST(C1LastTr, ZeroLoadsDrawNothing)
{
  C1LastTr t;
  t.AddTrapezLast(1, 1, 0.0, 2.0, 0.0, 0.0, "leer", 3);
  t.AddTrapezLast(1, 1, 0.0, 2.0, 0.0, 5.0, "q", 3);
  t.AddTempLast(1, 1, 0.0, 2.0, 0.0, "T");
  // 5e-7 is not exactly 0, yet the getter returns 0 for it below: loads this small count as none.
  t.AddEinzelLast(1, 1, 1.0, 5e-7, "P", 2);
  t.AddStsLast(1, 1, 0.0, "s");
  t.AddNormalKraft(1, 1, 0.0, 1.0, 0.0, -2.0, "N");
  int Lf, Feld, info, marke;
  double a, b, q1, q2, v;
  CString text;
  EXPECT_EQ(t.GetTrapezLast(1, Lf, Feld, a, b, q1, q2, text, marke, info), 0);
  EXPECT_EQ(marke, 3);  // the record is still handed out
  EXPECT_EQ(t.GetTrapezLast(2, Lf, Feld, a, b, q1, q2, text, marke, info), 1);
  EXPECT_EQ(q2, 5.0);
  EXPECT_EQ(t.GetTempLast(1, Lf, Feld, a, b, v, text, info), 1);  // even when every value is 0
  EXPECT_EQ(t.GetEinzelLast(1, Lf, Feld, a, v, text, marke, info), 0);
  EXPECT_EQ(t.GetStsLast(1, Lf, Feld, v, text, info), 0);
  EXPECT_EQ(t.GetNormalKraft(1, Lf, Feld, a, b, q1, q2, text, info), 1);
}

TEST(C1LastTr, RemoveFieldRenumbersHigherFields)
{
  C1LastTr t;
  for (int feld = 1; feld <= 3; ++feld) {
    t.AddTrapezLast(1, feld, 0.0, 1.0, 1.0, 1.0, "", 1);
    // The value carries its original field number, so 0.03 still identifies the record of field 3
    // after renumbering.
    t.AddStsLast(1, feld, 0.01 * feld, "");
  }
  t.RemoveNr(2);
  ASSERT_EQ(t.GetTrapezLastCount(), 2);
  ASSERT_EQ(t.GetStsLastCount(), 2);
  EXPECT_EQ(t.m_TrapezLast[0].Feld, 1);
  EXPECT_EQ(t.m_TrapezLast[1].Feld, 2);  // the former field 3
  EXPECT_EQ(t.m_StsLast[1].Feld, 2);
  EXPECT_DOUBLE_EQ(t.m_StsLast[1].Wert, 0.03);
}

TEST(C1LastTr, RemoveAndCopyByLoadCaseKeepOrder)
{
  C1LastTr t;
  // Load cases 1 and 2 alternate, so removing case 2 takes a record out of the middle and the
  // order of "a" and "c" is really tested.
  t.AddTrapezLast(1, 1, 0.0, 1.0, 1.0, 1.0, "a", 1);
  t.AddTrapezLast(2, 1, 0.0, 1.0, 2.0, 2.0, "b", 1);
  t.AddTrapezLast(1, 2, 0.0, 1.0, 3.0, 3.0, "c", 1);
  t.AddEinzelLast(2, 1, 0.5, 4.0, "d", 1);
  t.AddEinzelLast(1, 1, 0.5, 5.0, "e", 1);
  t.AddMomentLast(2, 1, 0.5, 6.0, "f");
  t.AddNormalKraft(2, 1, 0.0, 1.0, 1.0, 1.0, "g");
  t.AddTempLast(2, 1, 0.0, 1.0, 1.0, "h");
  t.AddStsLast(2, 1, 1.0, "i");

  CArray<C1TrapezLast, C1TrapezLast&> trapez;
  CArray<C1EinzelLast, C1EinzelLast&> einzel;
  t.CopyLf(1, trapez, einzel);
  ASSERT_EQ(trapez.GetSize(), 2);
  EXPECT_EQ(trapez[0].Text, "a");
  EXPECT_EQ(trapez[1].Text, "c");
  ASSERT_EQ(einzel.GetSize(), 1);
  EXPECT_EQ(einzel[0].Text, "e");

  // Load case 1 is still complete after this, which also shows that CopyLf copied its records and
  // did not move them.
  t.RemoveLf(2);
  EXPECT_EQ(t.GetTrapezLastCount(), 2);
  EXPECT_EQ(t.m_TrapezLast[0].Text, "a");
  EXPECT_EQ(t.m_TrapezLast[1].Text, "c");
  EXPECT_EQ(t.GetEinzelLastCount(), 1);
  EXPECT_EQ(t.GetMomentLastCount(), 0);
  EXPECT_EQ(t.GetNormalKraftCount(), 0);
  EXPECT_EQ(t.GetTempLastCount(), 0);
  EXPECT_EQ(t.GetStsLastCount(), 0);

  t.RemoveAll();
  EXPECT_EQ(t.GetTrapezLastCount() + t.GetEinzelLastCount(), 0);
}

TEST(C1LastTr, Dump)
{
  C1LastTr only;
  only.AddStsLast(1, 1, 0.02, "s");
  EXPECT_EQ(DumpText(only, "Stab 1"), "C1LastTr-Dump Stab 1\n");  // settlements are not written

  C1LastTr t;
  // The loads are added in another order than they are printed: the dump groups them by kind, and
  // i counts from 0 within each kind.
  t.AddNormalKraft(1, 1, 0.0, 2.0, -10.0, -12.5, "");
  t.AddTrapezLast(2, 1, 0.0, 4.5, 1.25, 2.5, "", 1);
  t.AddTempLast(3, 2, 0.0, 1.0, 0.00125, "");
  t.AddEinzelLast(1, 2, 1.0, 7.0, "", 1);
  t.AddMomentLast(1, 2, 3.0, -4.0, "");
  EXPECT_EQ(DumpText(t, "x"),
            "C1LastTr-Dump x\n"
            "Trapez: i= 0, Lf= 2, Feld= 1, a= 0.00, b= 4.50, q1=    1.25, q2=    2.50\n"
            "Einzel: i= 0, Lf= 1, Feld= 2, c= 1.00, P=    7.00\n"
            "Moment: i= 0, Lf= 1, Feld= 2, d= 3.00, M=   -4.00\n"
            "Normal: i= 0, Lf= 1, Feld= 1, a= 0.00, b= 2.00, N1=  -10.00, N2=  -12.50\n"
            "Temperatur: i= 0, Lf= 3, Feld= 2, a= 0.00, b= 1.00, Ke= 0.00125 \n");
  t.Dump(nullptr, "nothing");  // no stream: nothing written, no crash
}
