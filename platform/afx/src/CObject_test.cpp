/*
 * Tests the run-time class system on a three-level hierarchy declared through the macros, and the
 * message and throw behaviour of the file exceptions. CTestWnd is dynamic but not creatable,
 * CDachDlg can also be created, and CPlainDerived declares nothing, so the cases differ in what
 * their records offer.
 */
#include "afxcoll.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// A small hierarchy the way the system declares its window classes.
class CTestWnd : public CObject {
  DECLARE_DYNAMIC(CTestWnd)
};
IMPLEMENT_DYNAMIC(CTestWnd, CObject)

class CDachDlg : public CTestWnd {
  DECLARE_DYNCREATE(CDachDlg)
 public:
  int m_nValue = 42;
};
IMPLEMENT_DYNCREATE(CDachDlg, CTestWnd)

class CPlainDerived : public CDachDlg {};  // no run-time class of its own: reports its base's

namespace {

TEST(CObject, RunTimeClassNames) {
  CDachDlg dlg;
  CTestWnd wnd;
  const CObject* p = &dlg;
  EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, "CDachDlg");
  EXPECT_STREQ(wnd.GetRuntimeClass()->m_lpszClassName, "CTestWnd");
  EXPECT_STREQ(CPlainDerived().GetRuntimeClass()->m_lpszClassName, "CDachDlg");
  EXPECT_EQ(RUNTIME_CLASS(CDachDlg)->m_pBaseClass, RUNTIME_CLASS(CTestWnd));
  EXPECT_EQ(RUNTIME_CLASS(CDachDlg)->m_nObjectSize, static_cast<int>(sizeof(CDachDlg)));
  CStringArray a;
  EXPECT_STREQ(a.GetRuntimeClass()->m_lpszClassName, "CStringArray");
}

TEST(CObject, IsKindOfWalksTheBaseChain) {
  CDachDlg dlg;
  CTestWnd wnd;
  EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CDachDlg)));
  EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CTestWnd)));
  EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(wnd.IsKindOf(RUNTIME_CLASS(CDachDlg)));
  // An unrelated class and a null class both answer FALSE.
  EXPECT_FALSE(dlg.IsKindOf(RUNTIME_CLASS(CStringArray)));
  EXPECT_FALSE(dlg.IsKindOf(nullptr));
  CFileException fe;
  EXPECT_TRUE(fe.IsKindOf(RUNTIME_CLASS(CException)));
}

TEST(CObject, DynamicCreationByClassAndByName) {
  std::unique_ptr<CObject> o(RUNTIME_CLASS(CDachDlg)->CreateObject());
  // A fatal assertion, because the next lines dereference the pointer.
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(o->IsKindOf(RUNTIME_CLASS(CDachDlg)));
  // The value 42 shows that the constructor of CDachDlg really ran.
  EXPECT_EQ(static_cast<CDachDlg*>(o.get())->m_nValue, 42);
  EXPECT_EQ(RUNTIME_CLASS(CTestWnd)->CreateObject(), nullptr);  // not creatable
  EXPECT_EQ(CRuntimeClass::FromName("CDachDlg"), RUNTIME_CLASS(CDachDlg));
  EXPECT_EQ(CRuntimeClass::FromName("CStringArray"), RUNTIME_CLASS(CStringArray));
  // The lookup by name is case-sensitive.
  EXPECT_EQ(CRuntimeClass::FromName("cdachdlg"), nullptr);
}

TEST(CObject, ExceptionsCarryTheirMessage) {
  char buf[64];
  CFileException e(CFileException::fileNotFound, 2, "C:/Daten/Dach.vkx");
  ASSERT_TRUE(e.GetErrorMessage(buf, sizeof buf));
  EXPECT_STREQ(buf, "C:/Daten/Dach.vkx wurde nicht gefunden.");
  // A short buffer keeps whole characters: "Der Zugriff auf ä" would cut the umlaut's two bytes.
  CFileException d(CFileException::accessDenied, 5, "ä");
  // 18 bytes leave 17 for text. The prefix takes 16 and the umlaut needs 2, so it would end at
  // byte 18; it is dropped whole and 16 bytes remain.
  char small[18];
  ASSERT_TRUE(d.GetErrorMessage(small, sizeof small));
  EXPECT_STREQ(small, "Der Zugriff auf ");
  CException plain;
  // Without a message the call fails, yet it still empties buf, which held the text of the first
  // exception.
  EXPECT_FALSE(plain.GetErrorMessage(buf, sizeof buf));
  EXPECT_STREQ(buf, "");
  try {
    AfxThrowFileException(CFileException::diskFull, 112, "x");
  } catch (CException* ex) {
    EXPECT_TRUE(ex->IsKindOf(RUNTIME_CLASS(CFileException)));
    EXPECT_EQ(static_cast<CFileException*>(ex)->m_cause, CFileException::diskFull);
    // The exception is thrown as a pointer, so the handler has to dispose of it.
    ex->Delete();
  }
}

}  // namespace
