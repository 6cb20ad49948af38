// Test support of the roof-detail checks: a detail element as the roof hands it to its own check
// ("DOZA") or as an own roof-detail position holds it below its "input" ("TIRSK", "H8"), with
// members, fastener groups and load cases, and the message list a check gives, written as
// "E29 (2,0,25,1)" (kind, catalogue entry, the four codes).
#pragma once

#include "CConnectionCheck.h"

#include "timber_test_support.h"

#include <trelm.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// An expected message: catalogue entry, kind (1 error, 0 note) and the four codes.
struct ExpectedMessage
{
  int nCode;
  int nKind;
  int nSection, nBlock, nRow, nColumn;
};

inline std::string DescribeMessage(int nCode, int nKind, int s, int b, int r, int c)
{
  return (nKind ? "E" : "N") + std::to_string(nCode) + " (" + std::to_string(s) + "," + std::to_string(b) + "," +
         std::to_string(r) + "," + std::to_string(c) + ")";
}

// The messages of a list by the first catalogue entry of their text.
inline std::vector<std::string> DescribeMessages(const CPlausiMessageList& list)
{
  CConnectionBase catalogue;
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const CPlausiMessages& m = list[i];
    int nCode = -1;
    for (int k = 1; k < catalogue.GetMessageCount() && nCode < 0; ++k)
      if (catalogue.GetMessageText(k) == m.m_strText)
        nCode = k;
    // a missing dimension names it after the catalogue's text: "…eingegeben: Breite (balken\\b)"
    CString missing = catalogue.GetMessageText(29);
    missing.TrimRight('!');
    if (nCode < 0 && m.m_strText.Find(missing + ": ") == 0)
      nCode = 29;
    out.push_back(nCode < 0 ? "?" + std::string((LPCTSTR)m.m_strText)
                            : DescribeMessage(nCode, m.m_nKind, m.m_nSection, m.m_nBlock, m.m_nRow, m.m_nColumn));
  }
  return out;
}

inline std::vector<std::string> DescribeMessages(const std::vector<ExpectedMessage>& expected)
{
  CConnectionBase catalogue;
  std::vector<std::string> out;
  for (const ExpectedMessage& e : expected)
  {
    // A text that the catalogue holds twice is named by its first entry.
    int nCode = e.nCode;
    for (int k = 1; k < e.nCode; ++k)
      if (catalogue.GetMessageText(k) == catalogue.GetMessageText(e.nCode))
      {
        nCode = k;
        break;
      }
    out.push_back(DescribeMessage(nCode, e.nKind, e.nSection, e.nBlock, e.nRow, e.nColumn));
  }
  return out;
}

// One roof detail in a document of its own.
class RoofDetail
{
public:
  enum Caller { Roof, Own };

  RoofDetail(Caller caller, int nCalc, int nNorm = 2, int nNAD = 1)
      : m_bOwn(caller == Own), m_nNorm(nNorm), m_nNAD(nNAD), m_doc(TRELM_CreateDoc("root"))
  {
    parent = TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input");
    static const char* const kOwnNames[] = {"First_0", "First_0", "Kehlb_0", "Auskl_0", "Fuss_0"};
    if (m_bOwn)
    {
      TRELM_SetString(parent, "progname", "TIRSK");
      TRELM_SetString(parent, "modulename", "H8");
      TRELM_SetInt(parent, "Norm", nNorm);
      TRELM_SetInt(parent, "NAD", nNAD);
      anschluss = TRELM_AddChildElement(parent, "anschluss");
      TRELM_SetString(anschluss, "Feuchte", "Nutzungsklasse 1");
      element = TRELM_AddChildElement(parent, kOwnNames[nCalc >= 1 && nCalc <= 4 ? nCalc : 0]);
      TRELM_SetString(element, "progname", "TIRSK");
      TRELM_SetString(element, "modulename", "H8");
    }
    else
    {
      element = TRELM_AddChildElement(parent, "detail_0");
      TRELM_SetString(element, "progname", "DOZA");
      TRELM_SetString(element, "modulename", "H3");
      TRELM_SetInt(element, "norm", nNorm);
      TRELM_SetInt(element, "NAD", nNAD);
      TRELM_SetInt(element, "nutzklasse", 0);
    }
    TRELM_SetInt(element, "calc", nCalc);
    CheckMode(true);
  }
  ~RoofDetail() { TRELM_CloseDoc(m_doc); }
  RoofDetail(const RoofDetail&) = delete;
  RoofDetail& operator=(const RoofDetail&) = delete;

  bool IsOwn() const { return m_bOwn; }
  void CheckMode(bool bCheck) { TRELM_SetInt(m_bOwn ? anschluss : element, "Nachweis", bCheck ? 1 : 0); }
  // Service class index 0 to 2.
  void ServiceClass(int n)
  {
    static const char* const kClasses[] = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
    if (m_bOwn)
      TRELM_SetString(anschluss, "Feuchte", kClasses[n]);
    else
      TRELM_SetInt(element, "nutzklasse", n);
  }
  void Int(const char* key, int n) { TRELM_SetInt(element, key, n); }
  void Double(const char* key, double d) { TRELM_SetDouble(element, key, d); }
  void String(const char* key, const char* s) { TRELM_SetString(element, key, s); }

  // A member child of the detail; a steel member is of the steel category without a profile.
  void Member(const char* name, double b, double h, const char* mat, double angle = 0.0, bool steel = false)
  {
    CBauteil m;
    m.FillCategoryLists(1, m_nNorm, m_nNAD);
    m.Kat = steel ? 1 : 0;
    m.Exist = 1;
    m.b.SetValue(b);
    m.h.SetValue(h);
    m.Mat = mat;
    m.WinkG.SetValue(angle);
    m.WriteToDocument(element, name);
  }
  // The rafter as the roof writes it (keys "b_Sp", "h_Sp", "Mat_Sp", "Alpha_Sp"), or as a member
  // child of an own detail.
  void Rafter(const char* ownName, double b, double h, const char* mat, double angle)
  {
    if (m_bOwn)
      return Member(ownName, b, h, mat, angle);
    Double("b_Sp", b);
    Double("h_Sp", h);
    String("Mat_Sp", mat);
    Double("Alpha_Sp", angle);
  }
  // A fastener group under its group code: the kind and type by name (nullptr: the first type);
  // the set-up sizes, materials, counts and spacings, then the size list is filled.
  void Group(int nCode, int nBase, const char* kind, const char* type, const std::function<void(CVerbind&)>& setup)
  {
    CVerbind v;
    v.SetDesignCode(m_nNorm, m_nNAD);
    v.SetConnectionSystem(nBase == 83 ? 10 : 20);
    v.FillKindList(nBase);
    v.Typ = Find(v.m_arrKinds, kind);
    v.RefreshTypeList(false);
    v.Art = type ? Find(v.m_arrTypes, type) : 0;
    setup(v);
    v.FillSizeList(true, false);
    v.WriteToDocument(element, nCode);
  }
  // Load case i of the detail with its forces.
  void Load(int i, std::initializer_list<std::pair<const char*, double>> forces)
  {
    const std::string name = "lasten_" + std::to_string(i);
    int h = TRELM_FindFirstChild(element, name.c_str());
    if (!h)
      h = TRELM_AddChildElement(element, name.c_str());
    for (const auto& [key, value] : forces)
      TRELM_SetDouble(h, key, value);
  }
  // The child of that name, added when there is none.
  int Child(const char* name)
  {
    const int h = TRELM_FindFirstChild(element, name);
    return h ? h : TRELM_AddChildElement(element, name);
  }

  // The check as its callers run it on the detail: input and data element the detail.
  std::vector<std::string> Run(BOOL bCallerData, BYTE* pResult = nullptr)
  {
    CConnectionCheck check;
    CPlausiMessageList list;
    const BYTE r = check.CheckConnection(element, element, &list, bCallerData);
    if (pResult)
      *pResult = r;
    return DescribeMessages(list);
  }

  int parent = 0, anschluss = 0, element = 0;

private:
  static int Find(const CStringArray& a, const char* text)
  {
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
      if (a[i] == text)
        return static_cast<int>(i);
    ADD_FAILURE() << "no entry " << text;
    return 0;
  }
  bool m_bOwn;
  int m_nNorm, m_nNAD;
  int m_doc;
};

// A case of a table: what it changes in the detail, the caller-data flag and the messages.
struct DetailCase
{
  const char* name;
  std::function<void(RoofDetail&)> change;
  std::vector<ExpectedMessage> expected;
  BOOL bCallerData = FALSE;
};

// Each case on a fresh detail of the caller's kind, "calc" and norm, set up by base and the
// case's change: the messages and the check's result (true exactly without messages).
inline void RunDetailCases(RoofDetail::Caller caller, int nCalc, int nNorm, int nNAD,
                           const std::function<void(RoofDetail&)>& base, const std::vector<DetailCase>& cases)
{
  for (const DetailCase& c : cases)
  {
    RoofDetail d(caller, nCalc, nNorm, nNAD);
    base(d);
    if (c.change)
      c.change(d);
    BYTE result = 2;
    EXPECT_EQ(d.Run(c.bCallerData, &result), DescribeMessages(c.expected)) << c.name;
    EXPECT_EQ(result, c.expected.empty() ? TRUE : FALSE) << c.name;
  }
}
