// The post-on-sill check (H9) by a table of cases on an own position: a post 14/14 on a steel
// post base or on a sill 14/12, with one load case, against the exact message lists.
#include "CConnectionCheck.h"

#include "hanger_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Compares the complete message lists of the post foot check with expected ones. PostOnSill builds
// an input on which nothing is reported; a case then alters a few values through Post, Load or the
// public element handles, and Messages runs a new CConnectionCheck on the result. The table looks
// at the codes and the return value, the tests after it at the message text and at input without a
// connection. Each table row builds its own fixture, so no change carries over to the next row.
class PostOnSill
{
public:
  // nArt 0 a post base that takes compression and uplift, else a sill.
  explicit PostOnSill(int nArt)
      : m_doc(TRELM_CreateDoc("root")), input(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input"))
  {
    // With this program name the input counts as an own position: the moisture class is read from
    // the text "Feuchte", and the load cases are checked as well.
    TRELM_SetString(input, "progname", "TIRSK");
    TRELM_SetString(input, "modulename", "H9");
    TRELM_SetInt(input, "Norm", 2);
    TRELM_SetInt(input, "NAD", 1);
    anschluss = TRELM_AddChildElement(input, "anschluss");
    TRELM_SetString(anschluss, "Feuchte", "Nutzungsklasse 1");
    TRELM_SetInt(anschluss, "Art", nArt);
    TRELM_SetInt(anschluss, "Typ", 1);
    TRELM_SetInt(anschluss, "Eine", 1);
    Post("C24", 14);
    hanger_test::Member(input, "Schwelle", 14, 12);
    formteil = TRELM_AddChildElement(input, "Formteil");
    TRELM_SetString(formteil, "Typ", "SF 100");
    // With all six flags set, neither direction of "Az" is refused and every force counts as load
    // except "Mz", which a post base leaves out. Cases clear single flags.
    for (const char* flag : {"F1vorh", "F2vorh", "H1vorh", "H2vorh", "M1vorh", "M2vorh"})
      TRELM_SetInt(formteil, flag, 1);
    // Without a load other than 0, every case would also get entry 3. Positive "Az" presses on the
    // foot, negative lifts.
    Load(0, "Az", 10.0);
  }
  ~PostOnSill() { TRELM_CloseDoc(m_doc); }
  // A copy would close the same document a second time in its destructor.
  PostOnSill(const PostOnSill&) = delete;
  PostOnSill& operator=(const PostOnSill&) = delete;

  void Post(const char* mat, double b)
  {
    // Starting from a new element keeps no value of the earlier post.
    TRELM_DeleteElement(TRELM_FindFirstChild(input, "Stuetze1"));
    hanger_test::Member(input, "Stuetze1", b, 14);
    TRELM_SetString(TRELM_FindFirstChild(input, "Stuetze1"), "Mat", mat);
  }
  // Load case i with one value; "Anzahl" follows.
  void Load(int i, const char* key, double v)
  {
    const std::string name = "lasten_" + std::to_string(i);
    // An existing load case is reused, so values add up over several calls: "Az" 0 and then "Ax" 4
    // leave one case with both, and the constructor's 10 is overwritten.
    int h = TRELM_FindFirstChild(input, name.c_str());
    if (!h)
      h = TRELM_AddChildElement(input, name.c_str());
    TRELM_SetDouble(h, key, v);
    // The count only grows: index 2 makes it 3, and a later call for index 0 leaves it at 3.
    TRELM_SetInt(input, "Anzahl", std::max(TRELM_GetInt(input, "Anzahl"), i + 1));
  }
  CPlausiMessageList Messages(BYTE* pResult = nullptr)
  {
    CConnectionCheck check;
    CPlausiMessageList list;
    // The same element is passed as input and as data, because Load writes the load cases beside
    // the connection.
    const BYTE r = check.CheckConnection(input, input, &list, FALSE);
    if (pResult)
      *pResult = r;
    return list;
  }
  std::vector<std::string> Run(BYTE* pResult = nullptr) { return DescribeMessages(Messages(pResult)); }

  int m_doc;
  int input, anschluss = 0, formteil = 0;
};

struct SillCase
{
  const char* name;
  int nArt;
  // May be null; the fixture is then checked as built.
  std::function<void(PostOnSill&)> change;
  // The fields are entry code, kind (1 error, 0 note), section, block, row and column. An empty
  // list also means that the check must return TRUE.
  std::vector<ExpectedMessage> expected;
};

class PostOnSillCheck : public TimberMaterials
{
};

// The materials "NH-289.9" … "NH-500.1" of the tests' user database have no strength values, so
// that they also give entry 28 for the post (2, 0, 14).
TEST_F(PostOnSillCheck, TableOfCases)
{
  // The density rows pin the limits: the check asks for < 290 and > 500, so 290 and 500 themselves
  // add no entry 226, while 289.9 and 500.1 do.
  const std::vector<SillCase> cases = {
      {"post base complete", 0, nullptr, {}},
      {"sill complete", 1, nullptr, {}},
      {"post base, density 290", 0, [](PostOnSill& p) { p.Post("NH-290", 14); }, {{28, 1, 2, 0, 14, 1}}},
      {"post base, density 500", 0, [](PostOnSill& p) { p.Post("NH-500", 14); }, {{28, 1, 2, 0, 14, 1}}},
      {"post base, density 289.9", 0, [](PostOnSill& p) { p.Post("NH-289.9", 14); },
       {{226, 1, 2, 0, 14, 1}, {28, 1, 2, 0, 14, 1}}},
      {"post base, density 500.1", 0, [](PostOnSill& p) { p.Post("NH-500.1", 14); },
       {{226, 1, 2, 0, 14, 1}, {28, 1, 2, 0, 14, 1}}},
      {"post base not chosen", 0, [](PostOnSill& p) { TRELM_SetString(p.formteil, "Typ", " "); },
       {{225, 1, 2, 3, 29, 1}}},
      {"post base, post width 0", 0, [](PostOnSill& p) { p.Post("C24", 0); }, {{29, 1, 2, 0, 4, 1}}},
      {"post base without horizontal capacity, only Ax", 0, [](PostOnSill& p) {
         // "Az" has to go to 0 first, or the constructor's 10 would count as load. "Ax" 4 is then
         // ignored because its flag is 0, which leaves no load at all.
         TRELM_SetInt(p.formteil, "H1vorh", 0);
         p.Load(0, "Az", 0.0);
         p.Load(0, "Ax", 4.0);
       },
       {{3, 1, 3, 2, 0, 0}}},
      {"post base without vertical capacity, only Az", 0, [](PostOnSill& p) {
         // With both flags at 0 the check sets "Az" to 0 instead of refusing it, so the 10
         // vanishes and entry 3 follows, not 227 or 228.
         TRELM_SetInt(p.formteil, "F1vorh", 0);
         TRELM_SetInt(p.formteil, "F2vorh", 0);
       },
       {{3, 1, 3, 2, 0, 0}}},
      {"sill, kind 6 and post width 0", 1, [](PostOnSill& p) {
         // Only the width may be missing for kind 6; the height stays 14, since the check asks for
         // it with every kind.
         TRELM_SetInt(p.anschluss, "Typ", 6);
         p.Post("C24", 0);
       },
       {}},
      {"sill, post width 0", 1, [](PostOnSill& p) { p.Post("C24", 0); }, {{29, 1, 2, 0, 4, 1}}},
      // A missing sill keeps the reset member: no size, the default material's strengths.
      {"sill missing", 1, [](PostOnSill& p) { TRELM_DeleteElement(TRELM_FindFirstChild(p.input, "Schwelle")); },
       {{29, 1, 2, 1, 6, 1}, {29, 1, 2, 1, 4, 1}}},
      {"two posts without distance", 1, [](PostOnSill& p) { TRELM_SetInt(p.anschluss, "Eine", 0); },
       {{83, 1, 2, 0, 0, 1}}},
      {"two posts 40 apart", 1, [](PostOnSill& p) {
         TRELM_SetInt(p.anschluss, "Eine", 0);
         TRELM_SetDouble(p.anschluss, "Abstand", 40.0);
       },
       {}},
      {"French annex, share 1.5", 1, [](PostOnSill& p) {
         // The share is tested only on a sill with "Norm" 2, set by the constructor, and "NAD" 3.
         // 1.5 lies above the upper limit of 1.0.
         TRELM_SetInt(p.input, "NAD", 3);
         TRELM_SetDouble(p.anschluss, "AnteilG", 1.5);
       },
       {{207, 1, 3, 0, 0, 0}}},
      {"sill of KERTO", 1, [](PostOnSill& p) { TRELM_SetString(TRELM_FindFirstChild(p.input, "Schwelle"), "Mat", "KERTO-Q"); },
       {{28, 1, 2, 1, 14, 1}, {173, 0, 2, 1, 14, 1}}},
      {"no load", 1, [](PostOnSill& p) { p.Load(0, "Az", 0.0); }, {{3, 1, 3, 2, 0, 0}}},
      {"sill, Mz alone counts", 1, [](PostOnSill& p) {
         // The same load on a post base would give entry 3.
         p.Load(0, "Az", 0.0);
         p.Load(0, "Mz", 1.0);
       },
       {}},
  };
  for (const SillCase& c : cases)
  {
    PostOnSill p(c.nArt);
    if (c.change)
      c.change(p);
    // 2 is neither TRUE nor FALSE, so a result that was never written fails the comparison below.
    BYTE result = 2;
    EXPECT_EQ(p.Run(&result), DescribeMessages(c.expected)) << c.name;
    EXPECT_EQ(result, c.expected.empty() ? TRUE : FALSE) << c.name;
  }
}

// A post base that takes compression only and the load child of index 2 lifting: the text names
// the third load case as the user counts it; the row code is the child's index.
TEST_F(PostOnSillCheck, LiftingLoadCaseIsNamedFromOne)
{
  PostOnSill p(0);
  // Cases 0 and 1 press with 10 and pass; only case 2 with -5 meets the refusal of uplift.
  TRELM_SetInt(p.formteil, "F2vorh", 0);
  p.Load(1, "Az", 10.0);
  p.Load(2, "Az", -5.0);
  const CPlausiMessageList list = p.Messages();
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_STREQ(list[0].m_strText, "Lastfall 3 - Abhebende Kräfte sind für diesen Typ nicht zugelassen.");
  EXPECT_EQ(list[0].m_nKind, 1);
  EXPECT_EQ(list[0].m_nSection, 3);
  EXPECT_EQ(list[0].m_nBlock, 2);
  EXPECT_EQ(list[0].m_nRow, 2);
  EXPECT_EQ(list[0].m_nColumn, 1);

  // The reverse: uplift only, against the constructor's pressing 10. A refused force keeps its
  // value and still counts as load, so entry 3 stays away and the list holds one message.
  PostOnSill q(0);
  TRELM_SetInt(q.formteil, "F1vorh", 0);
  const CPlausiMessageList pressing = q.Messages();
  ASSERT_EQ(pressing.GetSize(), 1);
  EXPECT_STREQ(pressing[0].m_strText, "Lastfall 1 - Druckkräfte sind für diesen Typ nicht zugelassen.");
}

// An empty list alone does not mean success: without "anschluss" the check returns before it adds
// anything, and only the result shows it.
TEST_F(PostOnSillCheck, MissingConnectionInputGivesFalseWithoutMessage)
{
  PostOnSill p(1);
  TRELM_DeleteElement(p.anschluss);
  BYTE result = 2;
  EXPECT_TRUE(p.Run(&result).empty());
  EXPECT_EQ(result, FALSE);
}

}  // namespace
