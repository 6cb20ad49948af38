// The hanger check (H1) by a table of cases on a complete own position: beam 10/24, post 10/20
// and cross timber of C24, straps 100 × 10 mm of S235, pressure plate 100 × 20 × 250 mm, weld
// aw 4, al 100 mm, bolt M 20, 2 × 2 fitted bolts 12 mm, one load case.
#include "CConnectionCheck.h"

#include "hanger_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class Hanger
{
public:
  Hanger()
      : m_doc(TRELM_CreateDoc("root")),
        input(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input")),
        data(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "data"))
  {
    TRELM_SetString(input, "progname", "TIRSK");
    TRELM_SetString(input, "modulename", "H1");
    TRELM_SetInt(input, "Norm", 2);
    TRELM_SetInt(input, "NAD", 1);
    anschluss = TRELM_AddChildElement(input, "anschluss");
    hanger_test::WriteHanger(input, anschluss, "M 20", 10, 250);
    naht = TRELM_FindFirstChild(input, "naht");
    strap = TRELM_FindFirstChild(input, "blech_0");
    plate = TRELM_FindFirstChild(input, "blech_1");
    Load(0, 24.0);
  }
  ~Hanger() { TRELM_CloseDoc(m_doc); }
  Hanger(const Hanger&) = delete;
  Hanger& operator=(const Hanger&) = delete;

  // Load case i with the support force A ("Ab"); "Anzahl" follows.
  void Load(int i, double A)
  {
    const std::string name = "lasten_" + std::to_string(i);
    const int h = TRELM_AddChildElement(data, name.c_str());
    TRELM_SetDouble(h, "Ab", A);
    TRELM_SetInt(data, "Anzahl", i + 1);
  }
  std::vector<std::string> Run(BYTE* pResult = nullptr)
  {
    CConnectionCheck check;
    CPlausiMessageList list;
    const BYTE r = check.CheckConnection(input, data, &list, FALSE);
    if (pResult)
      *pResult = r;
    return DescribeMessages(list);
  }

  int m_doc;
  int input, data, anschluss = 0, naht = 0, strap = 0, plate = 0;
};

struct HangerCase
{
  const char* name;
  std::function<void(Hanger&)> change;
  std::vector<ExpectedMessage> expected;
};

// The pressure plate needs post 10 + 2 · 1.0 + 3.4 · 2.0 = 18.8 cm: 188 mm is too short, 189 mm
// is enough. The weld on a strap of 9 mm: at least 3.0 and sqrt(9) - 0.5 = 2.5, at most
// 0.7 · 9 = 6.3 mm.
TEST(HangerCheck, TableOfCases)
{
  const std::vector<HangerCase> cases = {
      {"complete", nullptr, {}},
      {"plate exactly as long as needed", [](Hanger& h) { TRELM_SetDouble(h.plate, "l", 188.0); },
       {{19, 1, 2, 5, 13, 1}}},
      {"plate a millimetre longer", [](Hanger& h) { TRELM_SetDouble(h.plate, "l", 189.0); }, {}},
      {"weld 3.0 on 9 mm", [](Hanger& h) {
         TRELM_SetDouble(h.strap, "h", 9.0);
         TRELM_SetDouble(h.naht, "aw", 3.0);
       },
       {}},
      {"weld 6.4 on 9 mm", [](Hanger& h) {
         TRELM_SetDouble(h.strap, "h", 9.0);
         TRELM_SetDouble(h.naht, "aw", 6.4);
       },
       {{55, 1, 2, 6, 17, 1}}},
      {"weld 2.9", [](Hanger& h) { TRELM_SetDouble(h.naht, "aw", 2.9); }, {{55, 1, 2, 6, 17, 1}}},
      {"no weld length", [](Hanger& h) { TRELM_SetDouble(h.naht, "al", 0.0); }, {{29, 1, 2, 6, 16, 1}}},
      {"strap wider than the post", [](Hanger& h) { TRELM_SetDouble(h.strap, "b", 210.0); },
       {{5, 1, 2, 4, 6, 1}}},
      {"beam wider than the post", [](Hanger& h) { hanger_test::Member(h.input, "balken_0", 12, 24); }, {{43, 1, 2, 0, 4, 1}}},
      {"French annex, share of permanent load 1.5", [](Hanger& h) {
         TRELM_SetInt(h.input, "NAD", 3);
         TRELM_SetDouble(h.anschluss, "AnteilG", 1.5);
       },
       {{207, 1, 3, 0, 0, 0}}},
      {"French annex, share 0.6", [](Hanger& h) {
         TRELM_SetInt(h.input, "NAD", 3);
         TRELM_SetDouble(h.anschluss, "AnteilG", 0.6);
       },
       {}},
      {"no load count", [](Hanger& h) { TRELM_SetInt(h.data, "Anzahl", 0); }, {{3, 1, 3, 7, 0, 0}}},
      {"two unloaded cases", [](Hanger& h) {
         TRELM_SetDouble(TRELM_FindFirstChild(h.data, "lasten_0"), "Ab", 0.0);
         h.Load(1, 0.0);
       },
       {{3, 1, 3, 7, 0, 0}}},
  };
  for (const HangerCase& c : cases)
  {
    Hanger h;
    if (c.change)
      c.change(h);
    BYTE result = 2;
    EXPECT_EQ(h.Run(&result), DescribeMessages(c.expected)) << c.name;
    EXPECT_EQ(result, c.expected.empty() ? TRUE : FALSE) << c.name;
  }
}

// Without its weld, pressure plate or straps the check stops with false and no message.
// A missing part stops the check with the one message that names it.
TEST(HangerCheck, MissingPartsStopTheCheckAndAreNamed)
{
  for (const char* part : {"naht", "anschluss", "blech_0", "blech_1"})
  {
    Hanger h;
    TRELM_DeleteElement(TRELM_FindFirstChild(h.input, part));
    BYTE result = 2;
    EXPECT_EQ(h.Run(&result),
              std::vector<std::string>{"?Die Eingabe ist unvollständig, es fehlt: input\\" + std::string(part)})
        << part;
    EXPECT_EQ(result, FALSE) << part;
  }
}

}  // namespace
