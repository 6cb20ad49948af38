// The beam-support check (H7) by tables of cases on an own position, EC5 with the German annex:
// the notched end of a beam 12/24 of C24 (c 15, h_ef 18, support depth 10, unreinforced, one
// load case A 8 kN of class 3), cross pressure of a beam 12/24 on a beam 12/24, a formed part,
// and a tenon of a secondary beam 10/20 in a main beam 12/24.
#include "CConnectionCheck.h"

#include "hanger_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class Support
{
public:
  explicit Support(int nArt)
      : m_doc(TRELM_CreateDoc("root")),
        input(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input")),
        data(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "data"))
  {
    TRELM_SetString(input, "progname", "TIRSK");
    TRELM_SetString(input, "modulename", "H7");
    Code(2, 1);
    anschluss = TRELM_AddChildElement(input, "anschluss");
    TRELM_SetString(anschluss, "Feuchte", "Nutzungsklasse 1");
    TRELM_SetInt(anschluss, "Art", nArt);
    TRELM_SetDouble(anschluss, "AufT", 10.0);
    Members(12, 24, 12, 24);
    if (nArt == 2)
    {
      notch = TRELM_AddChildElement(input, "Ausklinkung");
      TRELM_SetDouble(notch, "c", 15.0);
      TRELM_SetDouble(notch, "he", 18.0);
      TRELM_SetInt(notch, "version", 1);
    }
    if (nArt == 3)
    {
      Members(10, 20, 12, 24);
      Tenon(10, 6, 8, 4, 2);
    }
    Load(0, 8.0, 3);
  }
  ~Support() { TRELM_CloseDoc(m_doc); }
  Support(const Support&) = delete;
  Support& operator=(const Support&) = delete;

  void Code(int nNorm, int nNAD)
  {
    TRELM_SetInt(input, "Norm", nNorm);
    TRELM_SetInt(input, "NAD", nNAD);
  }
  // Member 0 (supported beam) and member 1 (the supporting or notched beam).
  void Members(double b0, double h0, double b1, double h1, int nNorm = 2)
  {
    TRELM_DeleteAllElements(input, "balken_0");
    TRELM_DeleteAllElements(input, "balken_1");
    hanger_test::Member(input, "balken_0", b0, h0, nNorm);
    hanger_test::Member(input, "balken_1", b1, h1, nNorm);
  }
  void Tenon(double ao, double h, double b, double t, double dh)
  {
    TRELM_SetDouble(input, "Zapfen_ao", ao);
    TRELM_SetDouble(input, "Zapfen_h", h);
    TRELM_SetDouble(input, "Zapfen_b", b);
    TRELM_SetDouble(input, "Zapfen_t", t);
    TRELM_SetDouble(input, "Zapfen_dh", dh);
  }
  void Load(int i, double A, int nClass)
  {
    const std::string name = "lasten_" + std::to_string(i);
    int h = TRELM_FindFirstChild(data, name.c_str());
    if (!h)
      h = TRELM_AddChildElement(data, name.c_str());
    TRELM_SetDouble(h, "Az", A);
    TRELM_SetInt(h, "HZ", nClass);
    TRELM_SetInt(data, "Anzahl", std::max(i + 1, TRELM_GetInt(data, "Anzahl")));
  }
  std::vector<std::string> Run(BYTE* pResult = nullptr)
  {
    CConnectionCheck check;
    CPlausiMessageList list;
    const BYTE r = check.CheckConnection(input, data, &list, TRUE);
    if (pResult)
      *pResult = r;
    return DescribeMessages(list);
  }

  int m_doc;
  int input, data, anschluss = 0, notch = 0;
};

struct SupportCase
{
  const char* name;
  int nArt;
  std::function<void(Support&)> edit;
  std::vector<ExpectedMessage> expected;
};

void RunCases(const std::vector<SupportCase>& cases)
{
  for (const SupportCase& c : cases)
  {
    Support s(c.nArt);
    c.edit(s);
    BYTE result = 0;
    EXPECT_EQ(s.Run(&result), DescribeMessages(c.expected)) << c.name;
    EXPECT_EQ(result, c.expected.empty() ? TRUE : FALSE) << c.name;
  }
}

TEST(BeamSupportCheck, NotchedEnd)
{
  RunCases({
      {"complete", 2, [](Support&) {}, {}},
      // c = he: neither "no notched support any more" nor the French annex's c > he.
      {"c equal to he, French annex", 2,
       [](Support& s) {
         s.Code(2, 3);
         TRELM_SetDouble(s.notch, "c", 18.0);
       },
       {}},
      {"c above he, French annex", 2,
       [](Support& s) {
         s.Code(2, 3);
         TRELM_SetDouble(s.notch, "c", 18.5);
       },
       {{204, 0, 2, 8, 33, 1}, {230, 1, 2, 8, 33, 1}}},
      // DIN 1052: h_ef/h = 10.8/24 = 0.45, three cases of class 2 on the notch's side: 223 each.
      {"he/h 0.45 unreinforced, DIN 1052", 2,
       [](Support& s) {
         s.Code(1, 0);
         TRELM_SetDouble(s.notch, "he", 10.8);
         TRELM_SetDouble(s.notch, "c", 9.0);
         for (int i = 0; i < 3; ++i)
           s.Load(i, 8.0, 2);
       },
       {{223, 1, 2, 8, 34, 1}, {223, 1, 2, 8, 34, 1}, {223, 1, 2, 8, 34, 1}}},
      {"he/h 0.45 reinforced by boards, DIN 1052", 2,
       [](Support& s) {
         s.Code(1, 0);
         TRELM_SetDouble(s.notch, "he", 10.8);
         TRELM_SetDouble(s.notch, "c", 9.0);
         TRELM_SetInt(s.notch, "brac", 1);
         TRELM_SetInt(s.notch, "out", 1);
         TRELM_SetDouble(s.notch, "tb", 2.0);
         TRELM_SetDouble(s.notch, "lb", 20.0);
         for (int i = 0; i < 3; ++i)
           s.Load(i, 8.0, 2);
       },
       {}},
      // The force on the other side of the notch: nothing to test.
      {"he/h 0.45, negative force", 2,
       [](Support& s) {
         s.Code(1, 0);
         TRELM_SetDouble(s.notch, "he", 10.8);
         TRELM_SetDouble(s.notch, "c", 9.0);
         s.Load(0, -8.0, 2);
       },
       {}},
      // atan(6/10) = 31.0° above 24°; atan(6/20) = 16.7° passes.
      {"cut too steep", 2, [](Support& s) { TRELM_SetDouble(s.notch, "le", 10.0); }, {{117, 1, 2, 8, 35, 1}}},
      {"cut flat enough", 2, [](Support& s) { TRELM_SetDouble(s.notch, "le", 20.0); }, {}},
      {"unreinforced in service class 3", 2,
       [](Support& s) { TRELM_SetString(s.anschluss, "Feuchte", "Nutzungsklasse 3"); },
       {{222, 1, 2, 9, 18, 1}}},
      {"boards without sizes", 2,
       [](Support& s) {
         TRELM_SetInt(s.notch, "brac", 1);
         TRELM_SetInt(s.notch, "out", 1);
       },
       {{29, 1, 2, 9, 20, 1}, {29, 1, 2, 9, 21, 1}}},
      {"c below half the support depth", 2, [](Support& s) { TRELM_SetDouble(s.notch, "c", 4.0); },
       {{216, 1, 2, 8, 33, 1}}},
      {"he the full height", 2, [](Support& s) { TRELM_SetDouble(s.notch, "he", 24.0); },
       {{217, 1, 2, 8, 34, 1}, {219, 1, 2, 8, 34, 1}}},
      {"no support depth", 2, [](Support& s) { TRELM_SetDouble(s.anschluss, "AufT", 0.0); },
       {{29, 1, 2, 8, 3, 1}}},
      {"no load", 2, [](Support& s) { s.Load(0, 0.0, 3); }, {{3, 1, 3, 10, 0, 0}}},
  });
}

TEST(BeamSupportCheck, CrossPressureAndFormedPart)
{
  RunCases({
      {"beam on beam", 1, [](Support& s) { TRELM_SetInt(s.anschluss, "Eine", 1); }, {}},
      // On a sill the support depth is needed, not the beam's width.
      {"sill without support depth, beam without width", 1,
       [](Support& s) {
         TRELM_SetInt(s.anschluss, "TypC", 4);
         TRELM_SetDouble(s.anschluss, "Abst", 50.0);
         TRELM_SetDouble(s.anschluss, "AufT", 0.0);
         s.Members(0, 24, 12, 24);
       },
       {{29, 1, 2, 4, 3, 1}}},
      {"beam without width", 1,
       [](Support& s) {
         TRELM_SetInt(s.anschluss, "Eine", 1);
         TRELM_SetDouble(s.anschluss, "AufT", 0.0);
         s.Members(0, 24, 12, 24);
       },
       {{29, 1, 2, 5, 4, 1}}},
      {"neighbours without distance", 1, [](Support&) {}, {{83, 1, 2, 5, 0, 1}}},
      {"sill higher than 40 cm, French annex", 1,
       [](Support& s) {
         s.Code(2, 3);
         TRELM_SetInt(s.anschluss, "TypC", 4);
         TRELM_SetDouble(s.anschluss, "Abst", 50.0);
         s.Members(12, 24, 12, 45);
       },
       {{206, 1, 2, 4, 6, 1}}},
      {"cross pressure without load", 1,
       [](Support& s) {
         TRELM_SetInt(s.anschluss, "Eine", 1);
         s.Load(0, 0.0, 3);
       },
       {{3, 1, 3, 6, 0, 0}}},
      {"formed part", 0, [](Support&) {}, {}},
      {"formed part, main beam without height", 0, [](Support& s) { s.Members(12, 24, 12, 0); },
       {{29, 1, 2, 0, 6, 1}}},
      {"formed part, share outside 0 … 1, French annex", 0,
       [](Support& s) {
         s.Code(2, 3);
         TRELM_SetDouble(s.anschluss, "AnteilG", 1.5);
       },
       {{207, 1, 3, 0, 0, 0}}},
      {"formed part without load", 0, [](Support& s) { s.Load(0, 0.0, 3); }, {{3, 1, 3, 3, 0, 0}}},
      {"kind 5", 5, [](Support& s) { s.Load(0, 0.0, 3); }, {}},
  });
}

// The tenon of a secondary beam 10/20 in a main beam 12/24: ao 10, height 6, width 8, depth 4,
// 2 below the main beam's top: au = 20 - 10 - 6 = 4, the bearing x = 24 - 20 - 2 + 4 = 6.
TEST(BeamSupportCheck, Tenon)
{
  RunCases({
      {"complete", 3, [](Support&) {}, {}},
      // au = 20 - 4 - 6 = 10 above ao 4, and 10/20 above a third.
      {"lower overhang above the upper", 3, [](Support& s) { s.Tenon(4, 6, 8, 4, 2); },
       {{66, 1, 2, 13, 27, 1}, {187, 1, 2, 13, 27, 1}}},
      {"tenon wider than the beam", 3, [](Support& s) { s.Tenon(10, 6, 12, 4, 2); }, {{46, 1, 2, 13, 4, 1}}},
      {"tenon too long", 3, [](Support& s) { s.Tenon(10, 6, 8, 7, 2); }, {{64, 1, 2, 13, 13, 1}}},
      // DIN 1052:1988 with ao = au = 0 (the tenon the full height 20): 49, then the rules of
      // equal overhangs: the main beam's lower overhang 24 - 20 = 4 below 24/3 (53), the mortise
      // 20 above 24/3 (54), the tenon above 20/3 (60).
      {"ao = au = 0, DIN 1052:1988", 3,
       [](Support& s) {
         s.Code(0, 0);
         s.Members(10, 20, 12, 24, 0);
         for (const char* name : {"balken_0", "balken_1"})
           TRELM_SetString(TRELM_FindFirstChild(s.input, name), "Mat", "NH S10");
         s.Tenon(0, 20, 10, 5, 0);
       },
       {{49, 1, 2, 13, 27, 1}, {53, 1, 2, 13, 27, 1}, {54, 1, 2, 13, 6, 1}, {60, 1, 2, 13, 6, 1}}},
      {"tenon without load", 3, [](Support& s) { s.Load(0, 0.0, 3); }, {{3, 1, 3, 14, 0, 0}}},
  });
}

// Without the notch element the check stops with no message.
TEST(BeamSupportCheck, MissingNotch)
{
  Support s(2);
  TRELM_DeleteAllElements(s.input, "Ausklinkung");
  BYTE result = 1;
  EXPECT_TRUE(s.Run(&result).empty());
  EXPECT_EQ(result, FALSE);
}

}  // namespace
