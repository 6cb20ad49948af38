// The roof details of the roof module through CalcRoofDetailsForRoof with the design library: the
// calls in their order, the load rule, the result tree and its summary, the anchorage, worked
// by hand after EN 1995-1-1 with the German annex.
//
// Common values: C24 (f_m,k 24, f_t,0,k 14.5, f_c,0,k 21, f_c,90,k 2.5, f_v,k 4.0, ρ_k 350),
// service class 1, class "kurz" (kled 3): k_mod 0.9, γ_M 1.3, so f_t,0,d = 10.038,
// f_c,0,d = 14.538, f_c,90,d = 1.7308, f_m,d = 16.615, f_v,d = 2.7692 N/mm²; k_cr = 2.0/4.0 = 0.5.
#include "CConnectionCalc.h"
#include "CVerankerung.h"

#include "connection_calc_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// A calculation whose library stands in as refusing when asked to.
class RoofCalc : public CConnectionCalc
{
public:
  BOOL StartCalculation(int nSession, CString& strMessage) override
  {
    session = nSession;
    if (refuse)
    {
      strMessage = "abgelehnt";
      return FALSE;
    }
    return CConnectionCalc::StartCalculation(nSession, strMessage);
  }
  // With a weakening width: an anchorage whose fasteners take that width out of the rafter,
  // rewriting the results through the anchorage's own routine, with the utilisation given.
  double DesignAnchorage(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResults, int nKind, double dDepth,
                         LPCTSTR pszClass, int nLoadCases) override
  {
    if (!(weakening > 0.0))
      return CConnectionCalc::DesignAnchorage(hInput, hData, hResults, nKind, dDepth, pszClass, nLoadCases);
    CVerankerung a;
    a.Init(true, false, m_nNorm, m_nNAD, nKind, dDepth, pszClass, nLoadCases);
    a.AttachDocument(m_hInput, hInput, hData, hResults);
    a.m_Rafter.b.SetValue(m_Members[0].b.GetValue());
    a.WriteLoadCaseResults(weakening);
    return anchorage;
  }
  bool refuse = false;
  int session = 0;
  double weakening = 0.0, anchorage = 0.0;
};

class RoofDetailCalculation : public TimberMaterials
{
protected:
  // A detail of the roof ("DOZA") with its data element (member depths and loads) and its
  // result element beside it.
  void New(int nCalc, int nNorm = 2, int nNAD = 1)
  {
    m_norm = nNorm;
    m_nad = nNAD;
    d = std::make_unique<RoofDetail>(RoofDetail::Roof, nCalc, nNorm, nNAD);
    d->Int("Version", 1);
    data = TRELM_AddChildElement(d->parent, "detail_input_0");
    result = TRELM_AddChildElement(d->parent, "detail_result_0");
    calc = std::make_unique<RoofCalc>();
  }
  void Data(const char* key, double v) { TRELM_SetDouble(data, key, v); }
  // The group of the given code: nails 3.8 x 100 joining plates 6/16 to a member 8 wide of the
  // given depth, 4 along at 5 cm and 3 rows at 2.5 cm, 8 and 3 cm from the ends and edges.
  void NailGroup(int nCode, int nKind, double dDepth)
  {
    d->Group(nCode, nKind, "Nägel", nullptr, [&](CVerbind& v) {
      v.SetMemberSize(true, 6.0, 16.0);
      v.SetMemberSize(false, 8.0, dDepth);
      v.SetMemberMaterials("C24", "C24");
      v.FillSizeList(true, false);
      v.Durchm = FindStringNoCaseIn(v.m_arrSizes, "3.8x100");
      v.AnzF = 4;
      v.AnzS = 3;
      v.aup.SetValue(5.0);
      v.aus.SetValue(2.5);
      v.arp.SetValue(8.0);
      v.ars.SetValue(3.0);
      v.UpdateFastenerCount();
    });
  }
  // Load case i of the data element with its forces and class; "Anzahl" follows.
  void Load(int i, std::initializer_list<std::pair<const char*, double>> forces, int kled = 3)
  {
    const std::string name = "lasten_" + std::to_string(i);
    int h = TRELM_FindFirstChild(data, name.c_str());
    if (!h)
      h = TRELM_AddChildElement(data, name.c_str());
    for (const auto& [key, value] : forces)
      TRELM_SetDouble(h, key, value);
    TRELM_SetInt(h, "kled", kled);
    TRELM_SetInt(data, "Anzahl", std::max(TRELM_GetInt(data, "Anzahl"), i + 1));
  }
  BYTE Run()
  {
    RoofCalc& c = *calc;
    c.m_hInput = d->element;
    c.m_hData = data;
    c.m_hResult = result;
    c.m_strProgName = "DOZA";
    c.m_strModuleName = "H3";
    c.SetNorm(m_norm, m_nad);
    c.m_bOwnProgram = false;
    return c.CalcRoofDetailsForRoof();
  }
  int All() const { return TRELM_FindFirstChild(result, "all"); }
  int LF(int i) const { return TRELM_FindFirstChild(All(), ("LF_" + std::to_string(i)).c_str()); }
  int Node(int i, const char* name) const { return TRELM_FindFirstChild(LF(i), name); }
  double Summary() const { return TRELM_GetDouble(TRELM_FindFirstChild(result, "result"), "Value"); }
  std::vector<std::string> Errors() const
  {
    std::vector<std::string> out;
    for (int h = TRELM_FindFirstChild(result, "error"); h; h = TRELM_FindNextChild(h, "error"))
      out.push_back(TRELM_GetString(h, "Message"));
    return out;
  }

  // The rafter (left) as the roof writes it: width, material, angle; its depth in the data.
  void Rafter(double b, double h, double angle, const char* mat = "C24")
  {
    d->Double("b_Sp", b);
    d->String("Mat_Sp", mat);
    d->Double("Alpha_Sp", angle);
    Data("h_Sp", h);
  }
  // The ridge: rafters 8/20 at 30° (both C24), plates 6/16 C24 with 4 × 3 nails 3.8 × 100 per
  // plate, aup 5, aus 2.5, arp 8 cm, checked.
  void RidgeWithPlates(bool bCheck = true, int nTask = 0)
  {
    New(1);
    d->CheckMode(bCheck);
    d->Int("BemAuf", nTask);
    Rafter(8.0, 20.0, 30.0);
    d->String("Mat_SpR", "C24");
    d->Double("Alpha_SpR", 30.0);
    Data("h_SpR", 20.0);
    d->Member("Firstlasche", 6.0, 16.0, "C24");
    NailGroup(81, 81, 20.0);
  }
  // The ridge over a purlin: rafters 8/20 at 30°, purlin 12/16 C24 (or a steel HEA 200), both
  // notched 3.0 cm, checked.
  void RidgeOverPurlin(bool bSteel = false)
  {
    New(1);
    Rafter(8.0, 20.0, 30.0);
    d->String("Mat_SpR", "C24");
    d->Double("Alpha_SpR", 30.0);
    Data("h_SpR", 20.0);
    if (bSteel)
      SteelMember("Firstpfette");
    else
      d->Member("Firstpfette", 12.0, 16.0, "C24");
    d->Double("tvl", 3.0);
    d->Double("tvr", 3.0);
  }
  // A steel member HEA 200 (S235) of the profile catalogue.
  void SteelMember(const char* name)
  {
    CBauteil m;
    m.FillCategoryLists(1, m_norm, m_nad);
    m.Kat = 1;
    m.Exist = 1;
    m.Mat = "S235";
    m.Pfami = "HEA";
    m.PName = "HEA 200";
    m.WriteToDocument(d->element, name);
  }
  // The notch: rafter 8/20 at 30°, middle purlin 12/16 C24, t 3.0, checked.
  void Notch(bool bCheck = true)
  {
    New(3);
    d->CheckMode(bCheck);
    Rafter(8.0, 20.0, 30.0);
    d->Member("Mittelpfette", 12.0, 16.0, "C24");
    d->Double("t", 3.0);
  }
  // The foot purlin: rafter 10/20 at 30° (a bolt M 12 needs 2·4d = 9.6 cm of width), purlin
  // 14/14 C24, birdsmouth 2.0, a1 10, a2 30, l 50, bolt M 12 of grade 4.6 (the bolt list's first
  // size), checked.
  void FootPurlin(bool bCheck = true)
  {
    New(4);
    d->CheckMode(bCheck);
    Rafter(10.0, 20.0, 30.0);
    d->Member("Fusspfette", 14.0, 14.0, "C24");
    d->Int("ver", 1);
    d->Double("tv", 2.0);
    d->Double("ho", 0.0);
    d->Double("l", 50.0);
    d->Double("a1", 10.0);
    d->Double("a2", 30.0);
    d->Int("VMTyp", 0);
    d->Int("VMArt", 0);
    d->Int("Durchm", 0);
    d->Int("Fest", 1);
  }
  // The collar beam: rafter 8/20 at 45°, collar beam 8/16, plates 2 × 6/16 (all C24), each
  // connection 4 × 3 nails 3.8 × 100 per plate at aup 5, aus 2.5, arp 8, checked.
  void CollarBeam(int nParts = 0)
  {
    New(2);
    Rafter(8.0, 20.0, 45.0);
    d->Double("b_Kb", 8.0);
    d->String("Mat_Kb", "C24");
    Data("h_Kb1", 16.0);
    d->Int("Index", 2);
    d->Int("Teile", nParts);
    d->Double("b_La", 6.0);
    d->Double("h_La", 16.0);
    for (int code : {82, 83})
      NailGroup(code, 82, code == 82 ? 20.0 : 16.0);
  }

  static int FindStringNoCaseIn(const CStringArray& a, const char* text)
  {
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
      if (a[i].CompareNoCase(text) == 0)
        return static_cast<int>(i);
    ADD_FAILURE() << "no size " << text;
    return 0;
  }

  std::unique_ptr<RoofDetail> d;
  std::unique_ptr<RoofCalc> calc;
  int data = 0, result = 0;
  int m_norm = 2, m_nad = 1;
};

}  // namespace

// The library's argument text of a member value: "member index value".
std::string SSD(const LibraryTrace& trace, int session, int member, int index)
{
  const std::string prefix = std::to_string(member) + " " + std::to_string(index) + " ";
  for (const std::string& a : trace.Calls("HASKEL_SetBeamSSD", session))
    if (a.compare(0, prefix.size(), prefix) == 0)
      return a.substr(prefix.size());
  return "none";
}

// Nails 3.8 × 100 (f_u 600) in single shear per plate, plate 60 mm, point 40 mm into the rafter:
//   M_y,k = 0.3·600·3.8^2.6 = 5790.6 Nmm, f_h,k = 0.082·350·3.8^−0.3 = 19.229 N/mm² (both);
//   (8.6) a 4384.2, b 2922.8, c 1564.7, d 1634.2, e 1169.7, f 1.15·√(2·5790.6·19.229·3.8) =
//   1057.9 N → R_k 1.0579 kN (no rope effect for smooth nails), R_d = 0.9·1.0579/1.3 = 0.7324 kN.
// Per plate 12 nails at x ±2.5, ±7.5 and y 0, ±2.5: I_p = 3·125 + 4·12.5 = 425 cm²; the lever of
//   V from the ridge to the centroid e = (arp + 1.5·aup)·cos 30° = 15.5·0.86603 = 13.423 cm.
// Case 1, N −2.3383, Q −1.35: H = N cos 30° + Q sin 30° = −2.700, V = N sin 30° − Q cos 30° = 0,
//   F 2.700 along the rafter (vw1 30°); k_ef over a_1 = 5 cm = 13.16 d: 0.9684, n_ef = 4^0.9684 =
//   3.828, at 30° 3.886: relF = 2.700/(2·3.886·3·0.7324) = 0.158.
// Case 2, N −3.0, Q −0.5: H −2.848, V −1.067, F 3.041; per plate along −1.5, across 0.25 and
//   M = 1.067·13.423/2 = 7.16 kNcm: corner (−0.125 − 7.16·2.5/425, 0.0208 + 7.16·7.5/425) →
//   F_max 0.2227 kN, relF 0.304 (the moment governs).
// Case 3, N +3.0 (uplift), Q 0: H 2.598, V 1.5, along the grain; per plate 0.125 along and
//   M = 1.5·13.423/2 = 10.068: corner (0.125 + 0.05922, 0.17766) → F_max 0.2559, relF 0.3494,
//   the governing case. The plates in tension and bending at the first row, two plates 6/16:
//   A = 192 cm², W = 512 cm³: σ_t = 2.598/192·10 = 0.1353, σ_m = 1.5·8·0.86603/512·10 = 0.2030;
//   f_t,0,d of the plates one-sidedly loaded (German annex, k_t,e 2/3) 14.5·2/3·0.9/1.3 = 6.692:
//   rel_Sigma0 = 0.1353/6.692 + 0.2030/16.615 = 0.03244 (0.02570 without the factor).
// The rafter 8/20 (A 160, W 533.3) in case 1: σ = 2.3383/160·10 + 1.35·8/533.3·10 = 0.3486,
//   rel (6.19) (0.1461/14.538)² + 0.2025/16.615 = 0.01229; τ = 1.5·1.35/(0.5·160)·10 = 0.2531,
//   rel 0.0914 — the governing middle values.
TEST_F(RoofDetailCalculation, RidgeWithPlates)
{
  RidgeWithPlates();
  Load(0, {{"N", -2.3383}, {"Q", -1.35}});
  Load(1, {{"N", -3.0}, {"Q", -0.5}});
  Load(2, {{"N", 3.0}, {"Q", 0.0}});
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  const double tol = 2e-3;
  EXPECT_EQ(TRELM_GetInt(All(), "v10"), 3);
  for (int i = 0; i <= 3; ++i)
  {
    EXPECT_EQ(TRELM_GetInt(LF(i), "v10"), 3) << i;
    EXPECT_EQ(TRELM_GetInt(LF(i), "v16"), 1) << i;
  }
  EXPECT_EQ(LF(4), 0);
  const int g1 = Node(1, "VG_0"), g2 = Node(2, "VG_0"), g3 = Node(3, "VG_0"), g0 = Node(0, "VG_0");
  EXPECT_NEAR(TRELM_GetDouble(LF(1), "v23"), -2.700, tol);
  EXPECT_NEAR(TRELM_GetDouble(LF(1), "v24"), 0.0, tol);
  EXPECT_NEAR(TRELM_GetDouble(LF(1), "vw1"), 30.0 * kDeg, 1e-3);
  EXPECT_NEAR(TRELM_GetDouble(g1, "Rd"), 0.7324, 1e-3);
  EXPECT_NEAR(TRELM_GetDouble(g1, "relF"), 0.158, tol);
  EXPECT_NEAR(TRELM_GetDouble(LF(2), "v25"), 3.041, tol);
  EXPECT_NEAR(TRELM_GetDouble(g2, "maxFd"), 0.2227, tol);
  EXPECT_NEAR(TRELM_GetDouble(g2, "relF"), 0.304, tol);
  EXPECT_NEAR(TRELM_GetDouble(g3, "maxFd"), 0.2559, tol);
  EXPECT_NEAR(TRELM_GetDouble(g3, "relF"), 0.3494, tol);
  EXPECT_NEAR(TRELM_GetDouble(g3, "A_Seite"), 192.0, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(g3, "W_Seite"), 512.0, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(g3, "rel_Sigma0"), 0.03244, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(g1, "Sigma1"), 0.3486, 1e-3);
  EXPECT_NEAR(TRELM_GetDouble(g1, "rel_Sigma1"), 0.01229, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(g1, "rel_Schub1"), 0.0914, 1e-3);
  // the governing values: the fasteners of case 3, the rafter's stresses of case 1
  EXPECT_NEAR(TRELM_GetDouble(g0, "relF"), 0.3494, tol);
  EXPECT_NEAR(TRELM_GetDouble(g0, "rel_Schub1"), 0.0914, 1e-3);
  EXPECT_EQ(TRELM_GetInt(g0, "AnzF"), 4);
  EXPECT_EQ(TRELM_GetInt(g0, "AnzS"), 3);
  EXPECT_NEAR(TRELM_GetDouble(g0, "aup"), 5.0, 1e-12);
  // checked: the group's own size
  EXPECT_EQ(TRELM_GetInt(g0, "Durchm"), calc->m_Groups[0].Durchm);
  EXPECT_NEAR(Summary(), 0.3494, tol);
  // no side nodes, no purlin keys
  EXPECT_EQ(Node(0, "links"), 0);
  EXPECT_FALSE(TRELM_DoesAttributeExist(All(), "LFS_l"));
}

// The strength of plates loaded on one side: f_t,0,k 14.5 passed as 14.5·2/3 = 9.66667 under
// the German annex, as 14.5 without it; at the collar beam 14.5·0.4 = 5.8 when a group is of
// dowels or of predrilled nails.
TEST_F(RoofDetailCalculation, OneSidedPlateStrength)
{
  struct Case
  {
    const char* name;
    int nad;
    int calc;
    int bohr;   // the collar's rafter-side nails predrilled
    const char* expected;
  };
  for (const Case& c : {Case{"ridge, annex DE", 1, 1, 0, "9.66667"}, Case{"ridge, no annex", 0, 1, 0, "14.5"},
                        Case{"collar", 1, 2, 0, "9.66667"}, Case{"collar, predrilled", 1, 2, 1, "5.8"},
                        Case{"collar, no annex", 0, 2, 1, "14.5"}})
  {
    if (c.calc == 1)
      RidgeWithPlates();
    else
      CollarBeam();
    if (c.nad != 1)
    {
      d->Int("NAD", c.nad);
      m_nad = c.nad;
    }
    if (c.bohr)
      TRELM_SetInt(TRELM_FindFirstChild(d->element, "GruppeSp1"), "bohr", 1);
    Load(0, {{"N", -1.0}, {"Q", -0.5}, {"Nk", -1.0}});
    LibraryTrace trace;
    ASSERT_TRUE(Run()) << c.name << testing::PrintToString(Errors());
    EXPECT_EQ(SSD(trace, calc->session, c.calc == 1 ? 2 : 7, 1), c.expected) << c.name;
  }
}

// The library's calls of each detail in their order: the crack factor's switch before the class,
// the system values for ridge and collar beam (20) and the foot purlin (10), none for the notch;
// the type setter before the first member; the ridge purlin's notch setter after the members;
// the share of permanent load for the notch only; the session closed last.
TEST_F(RoofDetailCalculation, LibraryCallsInOrder)
{
  struct Case
  {
    const char* name;
    std::function<void()> setUp;
    const char* system;   // the arguments of HASKEL_DefineSystemValues, nullptr: not called
    const char* type;     // the type setter
    const char* after;    // a setter that comes after the members, or nullptr
    bool share;
  };
  const std::vector<Case> cases = {
      {"ridge with plates", [this] { RidgeWithPlates(); }, "20 1 0 0", "HASKEL_RIDGE_SetType", nullptr, false},
      {"ridge over the purlin", [this] { RidgeOverPurlin(); }, "20 1 0 0", "HASKEL_RIDGE_SetType",
       "HASKEL_RIDGE_SetTypeNotch", false},
      {"collar beam", [this] { CollarBeam(); }, "20 1 0 0", "HASKEL_COLLAR_SetType", nullptr, false},
      {"notch", [this] { Notch(); }, nullptr, "HASKEL_RECESS_SetType", nullptr, true},
      {"foot purlin", [this] { FootPurlin(); }, "10 1 0 0", "HASKEL_BASE_SetType", "HASKEL_BASE_SetGeometryCleat",
       false},
  };
  for (const Case& c : cases)
  {
    c.setUp();
    d->Int("keinKCR", 1);
    d->Int("nutzklasse", 1);
    d->Double("AnteilGA", 0.4);
    Load(0, {{"N", -5.0}, {"Q", 4.0}, {"M", 1.0}, {"Av", 8.0}, {"Ah", 2.0}, {"Nk", -2.0}, {"Avl", 8.0}, {"Ahl", 2.0},
             {"Nr", -5.0}, {"Qr", 4.0}, {"Avr", 8.0}, {"Ahr", 2.0}});
    LibraryTrace trace;
    ASSERT_TRUE(Run()) << c.name << testing::PrintToString(Errors());
    const std::vector<std::string> names = trace.Names(calc->session);
    const auto at = [&](const std::string& n) {
      return static_cast<int>(std::find(names.begin(), names.end(), n) - names.begin());
    };
    const int end = static_cast<int>(names.size());
    ASSERT_GE(end, 6) << c.name;
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"HASKEL_StartSession", "HASKEL_SetCode", "HASKEL_SetKCR", "HASKEL_SetDampness"}))
        << c.name;
    EXPECT_EQ(trace.Calls("HASKEL_SetKCR", calc->session), std::vector<std::string>{"1"}) << c.name;
    EXPECT_EQ(trace.Calls("HASKEL_SetDampness", calc->session), std::vector<std::string>{"1"}) << c.name;
    if (c.system)
    {
      EXPECT_EQ(names[4], "HASKEL_DefineSystemValues") << c.name;
      EXPECT_EQ(trace.Calls("HASKEL_DefineSystemValues", calc->session), std::vector<std::string>{c.system}) << c.name;
    }
    else
      EXPECT_EQ(at("HASKEL_DefineSystemValues"), end) << c.name;
    EXPECT_EQ(names[c.system ? 5 : 4], c.type) << c.name;
    const int firstMember = at("HASKEL_SetBeam");
    EXPECT_LT(at(c.type), firstMember) << c.name;
    if (c.after)
    {
      EXPECT_GT(at(c.after), firstMember) << c.name;
      EXPECT_LT(at(c.after), end) << c.name;
    }
    EXPECT_LT(at("HASKEL_DeleteAllLoads"), at("HASKEL_StartCalculation")) << c.name;
    EXPECT_EQ(at("HASKEL_SetPartofGforNAF") < end, c.share) << c.name;
    if (c.share)
    {
      EXPECT_EQ(trace.Calls("HASKEL_SetPartofGforNAF", calc->session), std::vector<std::string>{"0.4"});
      EXPECT_LT(at("HASKEL_SetPartofGforNAF"), at("HASKEL_StartCalculation"));
    }
    EXPECT_EQ(names.back(), "HASKEL_CloseSession") << c.name;
  }
}

// The loads: a case with a tested value not 0 raises the count m to its number; a case with all
// tested values 0 is passed unless it is the last (a detail without any load does not pass the
// plausibility check); the untested values do not count (the notch tests N, Q, M, Av, Ah, the
// foot purlin N, Q, M and, where every case holds it, the support's reaction Av, Ah, which its
// seat bears). A value that is not a number is refused before the library sees a load: an
// "error" child naming its path, no results.
TEST_F(RoofDetailCalculation, LoadRule)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    int calc;
    std::vector<std::vector<std::pair<const char*, double>>> loads;
    int passed;   // load cases handed to the library
    int m;        // "v70" (notch) / "v69" (foot): the load-case results
  };
  const std::vector<Case> cases = {
      {"notch: zero in the middle", 3, {{{"Av", 8.0}}, {{"N", 0.0}}, {{"Ah", 2.0}}}, 3, 3},
      {"notch: zero last", 3, {{{"Av", 8.0}}, {{"Av", 0.0}}}, 1, 1},
      {"foot: Av is not tested", 4, {{{"N", -12.0}}, {{"Av", 5.0}}}, 1, 1},
      {"foot: the reaction is tested", 4, {{{"N", -12.0}, {"Av", 6.0}, {"Ah", -10.0}}, {{"Av", 5.0}, {"Ah", 0.0}}}, 2, 2},
      {"notch: NaN refused", 3, {{{"Av", 8.0}}, {{"Ah", nan}}}, 0, -1},
  };
  for (const Case& c : cases)
  {
    if (c.calc == 3)
      Notch();
    else
      FootPurlin();
    int i = 0;
    for (const auto& l : c.loads)
    {
      Load(i, {});
      for (const auto& [key, value] : l)
        TRELM_SetDouble(TRELM_FindFirstChild(data, ("lasten_" + std::to_string(i)).c_str()), key, value);
      ++i;
    }
    LibraryTrace trace;
    const BYTE ok = Run();
    const bool reaction = c.calc == 4 && c.loads.back().size() == 2;
    const char* setter =
        c.calc == 3 ? "HASKEL_RECESS_SetLoadcase" : reaction ? "HASKEL_BASE_SetLoadcase" : "HASKEL_SetLoadcase2";
    EXPECT_EQ(static_cast<int>(trace.Calls(setter, calc->session).size()), c.passed) << c.name;
    if (c.m < 0)
    {
      EXPECT_FALSE(ok) << c.name;
      EXPECT_EQ(Errors(), std::vector<std::string>{"input\\detail_input_0\\lasten_1\\Ah: keine Zahl"}) << c.name;
      EXPECT_EQ(All(), 0) << c.name;
      EXPECT_EQ(TRELM_FindFirstChild(result, "result"), 0) << c.name;
      continue;
    }
    ASSERT_TRUE(ok) << c.name << testing::PrintToString(Errors());
    EXPECT_EQ(TRELM_GetInt(LF(0), c.calc == 3 ? "v70" : "v69"), c.m) << c.name;
    EXPECT_GT(LF(c.m), 0) << c.name;
    EXPECT_EQ(LF(c.m + 1), 0) << c.name;
  }
}

// The notch, checked at t = 3.0 cm, N −5, Q 4, M 1.5, Av 8, Ah 2 (rafter 8/20 at 30°):
//   seat l_s = 3/sin 30° = 6.0, plumb face l_p = 3/cos 30° = 3.464 cm;
//   A_ef rafter 8·6.0 = 48.0, 8·3.464 = 27.71; purlin (6.1.5(1), 3 cm more on each side along the
//   purlin's grain, the rafter's width) (8 + 2·3)·6.0 = 84.0, (8 + 2·3)·3.464 = 48.497 cm²;
//   (6.16) f_c,60,d = 14.538/(8.4·0.75 + 0.25) = 2.2196, f_c,30,d = 14.538/(8.4·0.25 + 0.75) = 5.1012;
//   purlin k_c,90·f_c,90,d = 1.0·1.7308 N/mm² (6.1.5(2): a purlin between posts under the
//   rafter is neither on a continuous support nor a member on discrete supports);
//   v30 = 8/48·10/2.2196 = 0.7509, v32 = 8/84·10/1.7308 = 0.5503, v34 = 2/27.71·10/5.1012 =
//   0.1415, v36 = 2/48.497·10/1.7308 = 0.2383;
//   net section h_n 17: A_n 136, W_n 385.33; v44 = 5/136·10 + 1.5·100/385.33·10 = 0.368 + 3.893 =
//   4.260, v46 (6.19) (0.368/14.538)² + 3.893/16.615 = 0.2349;
//   v45 = 1.5·4/(0.5·136)·10 = 0.8824; (6.62) k_v = 5/(√200·(√(0.85·0.15) + 0.8·30/200·
//   √(1/0.85 − 0.85²))) = 0.8073, v47 = 0.8824/(0.8073·2.7692) = 0.3947.
// Without an anchorage the summary is the seat's 0.7509; the report's F_v,d = v31·v30·AefRv/10 =
// 8.0 kN. The depth the bearing needs is the first of 1.5, 2.0, … whose bearing passes: v30 =
// 8/(8·2t)·10/2.2196 = 2.2527/t ≤ 1 from t = 2.5 ("erf_tv"). The roof's notch is cut at the depth
// the roof holds: in design mode as well it is checked at t = 3.0, the same values; only a roof
// holding no depth leaves it to the design, 2.5.
TEST_F(RoofDetailCalculation, NotchAtTheMiddlePurlin)
{
  for (bool bCheck : {true, false})
  {
    Notch(bCheck);
    Load(0, {{"N", -5.0}, {"Q", 4.0}, {"M", 1.5}, {"Av", 8.0}, {"Ah", 2.0}});
    ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
    const int lf = LF(0);
    const double tol = 2e-4;
    EXPECT_NEAR(TRELM_GetDouble(lf, "erf_tv"), 2.5, 1e-9);
    EXPECT_EQ(TRELM_GetInt(lf, "v15"), 1);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v38"), 3.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v39"), 17.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(lf, "AefRv"), 48.0, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(lf, "AefRh"), 27.713, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(lf, "AefPv"), 84.0, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(lf, "AefPh"), 48.497, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v30"), 0.7509, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v31"), 2.2196, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v32"), 0.5503, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v33"), 1.7308, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v34"), 0.1415, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v36"), 0.2383, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v40"), 136.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v42"), 385.333, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v44"), 4.260, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v46"), 0.2349, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v43"), 0.8073, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v45"), 0.8824, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v47"), 0.3947, tol);
    EXPECT_NEAR(TRELM_GetDouble(lf, "v31") * TRELM_GetDouble(lf, "v30") * TRELM_GetDouble(lf, "AefRv") / 10.0, 8.0,
                1e-9);
    EXPECT_EQ(TRELM_GetInt(All(), "LFS"), 1);
    EXPECT_EQ(TRELM_GetInt(All(), "LFT"), 1);
    EXPECT_EQ(TRELM_GetInt(lf, "v70"), 1);
    // a timber purlin: no flange keys
    EXPECT_FALSE(TRELM_DoesAttributeExist(All(), "fll"));
    EXPECT_FALSE(TRELM_DoesAttributeExist(lf, "flrS"));
    EXPECT_NEAR(Summary(), 0.7509, tol);
  }
  // no depth in the roof: designed
  Notch(false);
  d->Double("t", 0.0);
  Load(0, {{"N", -5.0}, {"Q", 4.0}, {"M", 1.5}, {"Av", 8.0}, {"Ah", 2.0}});
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  EXPECT_NEAR(TRELM_GetDouble(LF(0), "v38"), 2.5, 1e-9);
  EXPECT_FALSE(TRELM_DoesAttributeExist(LF(0), "erf_tv"));
}

// The ridge's rafters notched 3.0 cm over the purlin as the roof holds them: in design mode as
// in checking they are checked at 3.0 cm (the seat v30 = 8/(8·6)·10/2.2196 = 0.7509, as above),
// and each side names the depth its bearing needs, 2.5 cm (2.2527/t ≤ 1, as at the notch).
TEST_F(RoofDetailCalculation, RidgeNotchesCheckedAtTheRoofsDepths)
{
  for (bool bCheck : {true, false})
  {
    RidgeOverPurlin();
    d->CheckMode(bCheck);
    Load(0, {{"N", -5.0}, {"Q", 4.0}, {"Avl", 8.0}, {"Ahl", 2.0}, {"Nr", -5.0}, {"Qr", 4.0}, {"Avr", 8.0}, {"Ahr", 2.0}});
    ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
    for (const char* side : {"links", "rechts"})
    {
      const int h = Node(0, side);
      EXPECT_NEAR(TRELM_GetDouble(h, "v38"), 3.0, 1e-9) << side;
      EXPECT_NEAR(TRELM_GetDouble(h, "erf_tv"), 2.5, 1e-9) << side;
      EXPECT_NEAR(TRELM_GetDouble(h, "v30"), 0.7509, 2e-4) << side;
    }
  }
}

// The ridge over a timber purlin 12/16: each rafter notched 3.0 cm with the notch's forces
// (N −5, Q 4, Av 8, Ah 2, no moment: v44 = 0.368, v46 = (0.368/14.538)² = 0.00064) gives the
// notch's bearing values, v30 0.7509 the largest; "links" is the left rafter (side 1), "rechts"
// the right. The purlin's torsion per class (here 3, "kurz") from the horizontal force at the
// seat: Ah·(h_P/2 − t_v/(2 cos α))/100 = 2·(8 − 1.7321)/100 = 0.12536 kNm each side. No
// anchorage child and no single point: both anchorages give 0.
TEST_F(RoofDetailCalculation, RidgeOverATimberPurlin)
{
  RidgeOverPurlin();
  Load(0, {{"N", -5.0}, {"Q", 4.0}, {"Avl", 8.0}, {"Ahl", 2.0}, {"Nr", -5.0}, {"Qr", 4.0}, {"Avr", 8.0}, {"Ahr", 2.0}});
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  const double tol = 2e-4;
  EXPECT_EQ(TRELM_GetInt(All(), "v10"), 1);
  for (const char* key : {"LFS_l", "LFT_l", "LFS_r", "LFT_r"})
    EXPECT_EQ(TRELM_GetInt(All(), key), 1) << key;
  EXPECT_NEAR(TRELM_GetDouble(All(), "MT3_0"), 0.12536, 1e-5);
  EXPECT_NEAR(TRELM_GetDouble(All(), "MT3_1"), 0.12536, 1e-5);
  EXPECT_EQ(TRELM_GetDouble(All(), "MT0_0"), 0.0);
  for (int i : {0, 1})
    for (const char* side : {"links", "rechts"})
    {
      const int h = Node(i, side);
      ASSERT_GT(h, 0) << i << side;
      EXPECT_NEAR(TRELM_GetDouble(h, "v30"), 0.7509, tol) << side;
      EXPECT_NEAR(TRELM_GetDouble(h, "v32"), 0.5503, tol) << side;
      EXPECT_NEAR(TRELM_GetDouble(h, "v44"), 0.3676, tol) << side;
      EXPECT_NEAR(TRELM_GetDouble(h, "v46"), 0.00064, 1e-5) << side;
      EXPECT_NEAR(TRELM_GetDouble(h, "v47"), 0.3947, tol) << side;
      EXPECT_FALSE(TRELM_DoesAttributeExist(h, "flrS")) << side;
    }
  EXPECT_EQ(Node(0, "VG_0"), 0);
  EXPECT_FALSE(TRELM_DoesAttributeExist(All(), "fll"));
  EXPECT_EQ(TRELM_FindFirstChild(All(), "Anker_links"), 0);
  EXPECT_NEAR(Summary(), 0.7509, tol);
}

// A steel ridge purlin: the profile's geometry goes to the library (web thickness and the flange
// values of the record, in mm), the rafters bear on its flange. The flange under the rafter (b_ef
// the rafter's 8 cm, t_f of the profile, a cantilever of l_f = (b − t_w)/2 − r_1 from the web):
// flA = 8·t_f, flW = 8·t_f²/6, flM = F_v·l_f/2, flS = flM/flW, flrS = flS/(f_y/γ_M0) with S235
// and γ_M0 1.0 (EN 1993-1-1 6.2.5); the purlin takes no timber bearing ("v32" … "v37" 0 but the
// rafter's horizontal pair "v34"/"v35").
TEST_F(RoofDetailCalculation, RidgeOverASteelPurlin)
{
  RidgeOverPurlin(true);
  Load(0, {{"N", -5.0}, {"Q", 4.0}, {"Avl", 4.0}, {"Ahl", 1.0}, {"Nr", -5.0}, {"Qr", 4.0}, {"Avr", 4.0}, {"Ahr", 1.0}});
  LibraryTrace trace;
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  const CBauteil& purlin = calc->m_Members[3];
  const double tw = purlin.t.GetValue(), tf = purlin.to, r1 = purlin.PlateRadius1, b = purlin.b.GetValue();
  ASSERT_GT(tw, 0.0);
  ASSERT_GT(tf, 0.0);
  char expected[160];
  std::snprintf(expected, sizeof expected, "2 %g %g %g %g %g", tw * 10.0, tf * 10.0, purlin.tu * 10.0, r1 * 10.0,
                purlin.PlateRadius2 * 10.0);
  EXPECT_EQ(trace.Calls("HASKEL_SetBeamProfileGeometry", calc->session), std::vector<std::string>{expected});
  const double lf = (b - tw) / 2.0 - r1;
  EXPECT_NEAR(TRELM_GetDouble(All(), "fll"), lf, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(All(), "flw"), 8.0, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(All(), "flA"), 8.0 * tf, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(All(), "flW"), 8.0 * tf * tf / 6.0, 1e-9);
  const double flM = 4.0 * lf / 2.0, flS = flM / (8.0 * tf * tf / 6.0) * 10.0;
  for (const char* side : {"links", "rechts"})
  {
    const int h = Node(0, side);
    EXPECT_NEAR(TRELM_GetDouble(h, "flV"), 4.0, 1e-9) << side;
    EXPECT_NEAR(TRELM_GetDouble(h, "flH"), 1.0, 1e-9) << side;
    EXPECT_NEAR(TRELM_GetDouble(h, "flM"), flM, 1e-9) << side;
    EXPECT_NEAR(TRELM_GetDouble(h, "flS"), flS, 1e-6) << side;
    EXPECT_NEAR(TRELM_GetDouble(h, "flrS"), flS / 235.0, 1e-6) << side;
    for (const char* key : {"v32", "v33", "v36", "v37"})
      EXPECT_EQ(TRELM_GetDouble(h, key), 0.0) << side << key;
    EXPECT_GT(TRELM_GetDouble(h, "v34"), 0.0) << side;
  }
  // the flange counts for the summary
  EXPECT_NEAR(Summary(), std::max(flS / 235.0, TRELM_GetDouble(Node(0, "links"), "v30")), 1e-6);
}

// The collar beam, Nk −6.0, Qk 0.8 and the rafter's N −4.0, Q 2.5, M 0.8 (rafter at 45°):
//   the compressed collar beam puts F = √(6² + 0.8²) = 6.053 on the joint outwards and down
//   (Qk downwards), 7.59° below the horizontal: vw4 = 45° − 7.59° = 37.41° to the rafter's grain,
//   vw5 = vw6 = 7.59° to plates and collar beam; nails as at the ridge (R_d 0.7324 at any angle,
//   d ≤ 8 mm); relF = F/(2·n_ef·3·R_d): group 1 (rafter, n_ef 3.828 + 0.172·37.41/90 = 3.900)
//   6.053/(2·3.900·3·0.7324) = 0.3532, group 2 (collar beam, n_ef 3.843 at 7.59°) 0.3584.
//   Plates 2 × 6/16 (A 192): σ_0 = 6/192·10 = 0.3125, rel (0.3125/14.538)² = 0.00046;
//   τ_0 = 1.5·0.8/(0.5·192)·10 = 0.125, rel 0.0451.
//   Rafter 8/20 (A 160, W 533.3): σ_1 = 4/160·10 + 0.8·100/533.3·10 = 0.25 + 1.50 = 1.75,
//   rel (0.25/14.538)² + 1.5/16.615 = 0.0906; τ_1 = 1.5·2.5/80·10 = 0.469, rel 0.1693.
//   Collar beam 8/16 (A 128): σ_1 = 6/128·10 = 0.469, rel 0.0010; τ_1 = 1.5·0.8/64·10 = 0.1875,
//   rel 0.0677. Summary 0.3584.
TEST_F(RoofDetailCalculation, CollarBeamWithPlates)
{
  CollarBeam();
  Load(0, {{"N", -4.0}, {"Q", 2.5}, {"M", 0.8}, {"Nk", -6.0}, {"Qk", 0.8}});
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  const double tol = 2e-3;
  const int lf = LF(1);
  EXPECT_EQ(TRELM_GetInt(lf, "v71"), 1);
  EXPECT_EQ(TRELM_GetInt(lf, "v18"), 1);
  EXPECT_EQ(TRELM_GetInt(lf, "v20"), 1);
  EXPECT_NEAR(TRELM_GetDouble(lf, "vw4"), 37.405 * kDeg, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(lf, "vw5"), 7.59 * kDeg, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(lf, "vw6"), 7.59 * kDeg, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v26"), 6.0531, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v28"), 6.0531, 1e-4);
  // "VG_1" is added before "VG_3"
  std::vector<std::string> order;
  for (int h = TRELM_GetFirstChild(lf); h; h = TRELM_GetNextChild(h))
    order.push_back(TRELM_GetElementName(h));
  EXPECT_EQ(order, (std::vector<std::string>{"VG_1", "VG_3"}));
  const int rafter = Node(1, "VG_3"), collar = Node(1, "VG_1");
  EXPECT_NEAR(TRELM_GetDouble(rafter, "relF"), 0.3532, tol);
  EXPECT_NEAR(TRELM_GetDouble(collar, "relF"), 0.3584, tol);
  EXPECT_NEAR(TRELM_GetDouble(rafter, "Sigma0"), 0.3125, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(rafter, "rel_Schub0"), 0.0451, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(rafter, "Sigma1"), 1.75, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(rafter, "rel_Sigma1"), 0.0906, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(rafter, "rel_Schub1"), 0.1693, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(collar, "Sigma1"), 0.46875, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(collar, "rel_Sigma1"), 0.0010, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(collar, "rel_Schub1"), 0.0677, 1e-4);
  // each block indexes its own group's size list
  EXPECT_EQ(TRELM_GetInt(rafter, "Durchm"), calc->m_Groups[0].Durchm);
  EXPECT_EQ(TRELM_GetInt(collar, "Durchm"), calc->m_Groups[1].Durchm);
  EXPECT_NEAR(Summary(), 0.3584, tol);
}

// A two-part collar beam clamping the rafter ("Teile" 1): only library group 1 is passed, the
// collar beam's block "VG_1" is written all the same (zeros). "Index" 4 and above takes the
// second collar beam's depth "h_Kb2".
TEST_F(RoofDetailCalculation, CollarBeamJoinedDirectly)
{
  CollarBeam(1);
  // (the unused collar-side group would want predrilling for want of members)
  TRELM_SetInt(TRELM_FindFirstChild(d->element, "GruppeKb1"), "bohr", 1);
  d->Int("Index", 4);
  Data("h_Kb1", 30.0);
  Data("h_Kb2", 16.0);
  Load(0, {{"N", -4.0}, {"Q", 2.5}, {"M", 0.8}, {"Nk", -6.0}, {"Qk", 0.8}});
  LibraryTrace trace;
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  bool collarDepth = false;
  for (const std::string& a : trace.Calls("HASKEL_SetBeam", calc->session))
    collarDepth = collarDepth || a.compare(0, 7, "6 8 16 ") == 0;
  EXPECT_TRUE(collarDepth) << testing::PrintToString(trace.Calls("HASKEL_SetBeam", calc->session));
  for (const std::string& a : trace.Calls("HASKEL_SetGroupWithIndex", calc->session))
    EXPECT_EQ(a.compare(0, 2, "1 "), 0) << a;
  EXPECT_GT(TRELM_GetDouble(Node(0, "VG_3"), "relF"), 0.0);
  ASSERT_GT(Node(0, "VG_1"), 0);
  EXPECT_EQ(TRELM_GetDouble(Node(0, "VG_1"), "relF"), 0.0);
  EXPECT_EQ(TRELM_GetDouble(LF(1), "v28"), 0.0);
}

// The foot purlin with a birdsmouth 2.0 (checked, bolt M 12, 4.6), N −12, Q 3 (rafter 10/20),
// loads without the support's reaction:
//   e_N = (14 − 2)/2 = 6, e_V = a2 = 30 ("v48" = a1 = 10), bolt tension V = 12·6/30 = 2.4 kN;
//   (6.1.4) the notch face needs 10·12/(10·14.538) = 0.8254 cm, v68 = 0.8254/2.0 = 0.4127;
//   EN 1993-1-8 Table 3.4: F_t,Rd = 0.9·400·84.3/1.25 = 24.278 kN, v50 = 2.4/24.278 = 0.0989;
//   washer 3d × 3d (10.4.3): v49 = 36² − π·13²/4 = 1163.3 mm² = 11.633 cm²,
//   v51 = (2.4/11.633·10)/(3.0·1.7308) = 0.3973 (8.5.2(2));
//   rafter above the birdsmouth 10/18: v57 = 180, v64 = (12/180·10/14.538)² = 0.0021,
//   v61 = 1.5·3/(0.5·180)·10 = 0.5, k_v = 1.0 (6.62 gives 1.028), v65 = 0.5/2.7692 = 0.1806;
//   the cleat's keys 0.
//   The seat on the purlin: F_v = Q cos 30 − N sin 30 = 2.598 + 6 = 8.598 kN, F_h = N cos 30 +
//   Q sin 30 = −10.392 + 1.5 = −8.892 kN; seat face l_s = 2/sin 30 = 4 cm, A 40 cm², σ = 2.1495,
//   (6.16) f_c,60,d = 14.538/(8.4·0.75 + 0.25) = 2.2196: relRv = 0.9684; plumb face l_p =
//   2/cos 30 = 2.3094 cm, A 23.094, σ 3.8503, f_c,30,d = 14.538/(8.4·0.25 + 0.75) = 5.1012:
//   relRh = 0.7548; the purlin (6.1.5) A_ef = (10 + 2·3)·4 = 64 cm², σ 1.3434, 1.25·1.7308 =
//   2.1635: relPv = 0.6210; its side face under the plumb face A_ef = (10 + 2·3)·2.3094 =
//   36.950 cm², σ 2.4065 against k_c,90 = 1.0 times 1.7308: relPh = 1.3904, which needs t_v =
//   2·1.3904 = 2.7809 cm = v52. The depth 2 against 20/4 = 5: relTv = 0.4. Summary 1.3904.
TEST_F(RoofDetailCalculation, FootPurlinWithABirdsmouth)
{
  FootPurlin();
  Load(0, {{"N", -12.0}, {"Q", 3.0}});
  LibraryTrace trace;
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase2", calc->session).size(), 1u);
  const int lf = LF(1);
  const double tol = 2e-4;
  EXPECT_STREQ(TRELM_GetString(lf, "v14"), "M 12");
  EXPECT_EQ(TRELM_GetInt(lf, "v22"), 1);
  EXPECT_EQ(TRELM_GetInt(lf, "v69"), 1);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v48"), 10.0, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v52"), 2.7809, tol);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v68"), 0.4127, tol);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v50"), 0.0989, tol);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v49"), 11.633, 1e-3);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v51"), 0.3973, tol);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v57"), 180.0, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v64"), 0.0021, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v61"), 0.5, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(lf, "v65"), 0.1806, tol);
  for (const char* key : {"v53", "v55", "v56", "v62", "v63", "v66", "v67"})
    EXPECT_EQ(TRELM_GetDouble(lf, key), 0.0) << key;
  const struct
  {
    const char* key;
    double value;
  } seat[] = {{"Fv_Fu", 8.598},  {"Fh_Fu", -8.892}, {"FPv_Fu", 8.598}, {"FPh_Fu", -8.892}, {"AefRv", 40.0},
              {"AefRh", 23.094}, {"AefPv", 64.0},   {"AefPh", 36.950}, {"SigRv", 2.1495}, {"SigRh", 3.8503},
              {"SigPv", 1.3434}, {"SigPh", 2.4065}, {"fRv", 2.2196},   {"fRh", 5.1012},   {"fPv", 2.1635},
              {"fPh", 1.7308},   {"relRv", 0.9684}, {"relRh", 0.7548}, {"relPv", 0.6210}, {"relPh", 1.3904},
              {"zulTv", 5.0},    {"relTv", 0.4}};
  for (const auto& k : seat)
    EXPECT_NEAR(TRELM_GetDouble(lf, k.key), k.value, 1e-3) << k.key;
  for (const char* key : {"LFSpS", "LFSpT", "LFKnZ", "LFKnA", "LFKnU", "LFSiRv", "LFSiRh", "LFSiPv", "LFSiPh"})
    EXPECT_EQ(TRELM_GetInt(All(), key), 1) << key;
  EXPECT_NEAR(Summary(), 1.3904, tol);
}

// The roof stores the support's reaction beside the rafter's end forces; the seat bears the
// reaction. The same foot as above, the rafter inside the support still at N −12, Q 3 (F_v
// 8.598 kN), an eaves overhang loading the support with A_v 10.0, A_h −8.892 kN (short, k_mod
// 0.9), and an uplift case A_v −1.5, A_h −4.0 kN (short/very short, k_mod 1.0):
//   case 1: seat 10.0·10/40 = 2.5 N/mm², relRv = 2.5/2.2196 = 1.1263 (from N and Q 0.9684);
//   purlin 10.0·10/64 = 1.5625, relPv = 1.5625/2.1635 = 0.7222; the plumb faces as above,
//   relRh 0.7548, relPh 1.3904.
//   case 2: the uplift lifts the rafter off its seat: relRv = relPv = 0; plumb face 4.0·10/23.094
//   = 1.7321 N/mm² against f_c,30,d = 16.154/(8.4·0.25 + 0.75) = 5.6681, relRh = 0.3056; side face
//   4.0·10/36.950 = 1.0825 against 2.5/1.3 = 1.9231, relPh = 0.5629.
TEST_F(RoofDetailCalculation, FootPurlinSeatTakesTheSupportReaction)
{
  FootPurlin();
  Load(0, {{"N", -12.0}, {"Q", 3.0}, {"Av", 10.0}, {"Ah", -8.892}});
  Load(1, {{"N", -2.0}, {"Q", -3.0}, {"Av", -1.5}, {"Ah", -4.0}}, 5);
  LibraryTrace trace;
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  const std::vector<std::string> passed = trace.Calls("HASKEL_BASE_SetLoadcase", calc->session);
  ASSERT_EQ(passed.size(), 2u);
  EXPECT_EQ(passed[0], "-12 3 0 10 -8.892 3");
  EXPECT_TRUE(trace.Calls("HASKEL_SetLoadcase2", calc->session).empty());
  const struct
  {
    int lf;
    const char* key;
    double value;
  } expected[] = {{1, "Fv_Fu", 10.0},  {1, "SigRv", 2.5},    {1, "relRv", 1.1263}, {1, "relPv", 0.7222},
                  {1, "relRh", 0.7548}, {1, "relPh", 1.3904}, {2, "Fv_Fu", -1.5},  {2, "SigRv", 0.0},
                  {2, "relRv", 0.0},    {2, "relPv", 0.0},    {2, "SigRh", 1.7321}, {2, "relRh", 0.3056},
                  {2, "relPh", 0.5629}, {0, "relRv", 1.1263}, {0, "Fv_Fu", 10.0},  {0, "FPh_Fu", -8.892}};
  for (const auto& e : expected)
    EXPECT_NEAR(TRELM_GetDouble(LF(e.lf), e.key), e.value, 1e-3) << e.lf << " " << e.key;
  EXPECT_NEAR(Summary(), 1.3904, 2e-4);
}

// The foot's bolt is of the class the document names, 4.6 (index 1, the first class of
// EN 1993-1-8 Table 3.1) where it names none: HASKEL_SetGroup's last argument is the class.
TEST_F(RoofDetailCalculation, FootPurlinBoltClass)
{
  for (const auto& [stated, grade] : {std::pair<int, const char*>{-1, "1"}, {0, "0"}, {3, "3"}})
  {
    SCOPED_TRACE(stated);
    FootPurlin();
    if (stated < 0)
      TRELM_DeleteAttr(d->element, "Fest");
    else
      d->Int("Fest", stated);
    Load(0, {{"N", -12.0}, {"Q", 3.0}});
    LibraryTrace trace;
    ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
    const std::vector<std::string> groups = trace.Calls("HASKEL_SetGroup", calc->session);
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups[0].substr(groups[0].rfind(' ') + 1), grade) << groups[0];
  }
}

// The roof's single points ("eipu" 1) give the fastener by list indices only, a negative one
// read as 0: the ridge plates' first kind, nails (library type 27), one fastener to begin with.
// A class index beyond the code's list is refused; a negative one is the first class.
TEST_F(RoofDetailCalculation, SinglePointIndicesAndTheServiceClass)
{
  RidgeWithPlates(false, 1);
  d->Int("eipu", 1);
  d->Int("VMTyp", -1);
  d->Int("VMArt", -1);
  d->Int("VMDurchm", 3);
  Load(0, {{"N", -3.0}, {"Q", -0.5}});
  LibraryTrace trace;
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  const std::vector<std::string> groups = trace.Calls("HASKEL_SetGroup", calc->session);
  ASSERT_FALSE(groups.empty());
  EXPECT_EQ(groups[0].compare(0, 3, "27 "), 0) << groups[0];
  EXPECT_EQ(calc->m_Groups[0].Typ, 0);
  EXPECT_EQ(calc->m_Groups[0].Art, 0);

  struct Case
  {
    int index;
    bool ok;
  };
  for (const Case& c : {Case{-1, true}, Case{2, true}, Case{3, false}, Case{5, false}})
  {
    Notch();
    d->Int("nutzklasse", c.index);
    Load(0, {{"Av", 8.0}});
    LibraryTrace t;
    EXPECT_EQ(Run(), c.ok ? TRUE : FALSE) << c.index;
    if (c.ok)
    {
      EXPECT_EQ(t.Calls("HASKEL_SetDampness", calc->session), std::vector<std::string>{std::to_string(std::max(0, c.index))});
      continue;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{"Nutzungsklasse " + std::to_string(c.index + 1) +
                                                  " gibt es für diese Norm nicht"});
    // no session of the detail
    for (const std::string& a : t.Calls("HASKEL_StartSession"))
      EXPECT_NE(a, "83") << c.index;
    EXPECT_EQ(calc->session, 0) << c.index;
  }
}

// The anchorage of a notch (kind 0): without its child "Verankerung" and not a single point
// nothing is attached (0, no result element), nor for the ridge's left rafter (kind 1) without
// "Verankerung_links". With a formed anchor of the sample catalogue (series "SPA Standard",
// type "SPA 210", checked) the anchor is attached and calculated over the detail's loads: its
// result element holds the type and its utilisation, which the summary takes with the notch's and
// the splitting at the anchor's holes.
// Kind 3 needs no child: attached and calculated (its "Anker" element and the uplift flag "v11"
// of the load cases).
TEST_F(RoofDetailCalculation, Anchorage)
{
  Notch();
  TRELM_SetDouble(TRELM_GetRootElement(TRELM_GetDocument(d->element)), "version", 2026.01);
  Load(0, {{"N", -5.0}, {"Q", 4.0}, {"M", 1.5}, {"Av", -2.0}, {"Ah", 0.5}});
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  EXPECT_EQ(TRELM_FindFirstChild(All(), "Anker"), 0);
  EXPECT_EQ(calc->DesignAnchorage(d->element, data, All(), 1, 3.0, "Nutzungsklasse 1", 1), 0.0);
  EXPECT_EQ(TRELM_FindFirstChild(All(), "Anker_links"), 0);

  const int h = d->Child("Verankerung");
  TRELM_SetString(h, "Art", "Sparrenpfettenanker");
  TRELM_SetString(h, "Reihe", "SPA Standard");
  TRELM_SetString(h, "Typ", "SPA 210");
  TRELM_SetInt(h, "nach", 1);
  TRELM_SetInt(h, "max", 8);
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  const int anker = TRELM_FindFirstChild(All(), "Anker");
  ASSERT_GT(anker, 0);
  EXPECT_STREQ(TRELM_GetString(anker, "Typ"), "SPA 210");
  EXPECT_STREQ(TRELM_GetString(anker, "Herst"), "Ostrel Beispielteile");
  EXPECT_EQ(TRELM_GetInt(LF(0), "v11"), 1);
  double u = 0.0;
  for (const char* key : {"rRdv", "rRd0", "rRd6"})
    u = std::max(u, TRELM_GetDouble(anker, key));
  // and the splitting of purlin and rafter at the anchor's holes
  const int qz = TRELM_FindFirstChild(LF(0), "QZ");
  ASSERT_GT(qz, 0);
  EXPECT_GT(TRELM_GetDouble(qz, "rel_R90d_H"), 0.0);
  for (const char* key : {"rel_R90d_H", "rel_R90d_N"})
    u = std::max(u, TRELM_GetDouble(qz, key));
  EXPECT_NEAR(Summary(), std::max(u, TRELM_GetDouble(LF(0), "v47")), 1e-12);

  Notch();
  Load(0, {{"Av", -2.0}});
  ASSERT_TRUE(Run());
  EXPECT_EQ(TRELM_FindFirstChild(All(), "Anker"), 0);
  calc->DesignAnchorage(d->element, data, All(), 3, 3.0, "Nutzungsklasse 1", 1);
  EXPECT_GT(TRELM_FindFirstChild(All(), "Anker"), 0);
  EXPECT_EQ(TRELM_GetInt(LF(0), "v11"), 1);
}

// The summary takes the values as the library gave them; an anchorage whose fasteners take
// x = 1.6 cm out of a rafter b = 10 then rewrites every load-case node 0 … m: areas and moduli
// by (b − x)/b = 0.84, stresses and utilisations by b/(b − x) = 1.190476.
// Notch of a rafter 10/20 (t 3.0): Q 8, Av 2: A_n = 10·17 = 170, v45 = 1.5·8/(0.5·170)·10 =
// 1.4118, v47 = 1.4118/(0.8073·2.7692) = 0.6315 the largest (v30 = 2/60·10/2.2196 = 0.1502);
// after the anchorage v40 = 142.8, v47 = 0.7518.
TEST_F(RoofDetailCalculation, SummaryBeforeTheAnchorageRewritesTheNotch)
{
  Notch();
  d->Double("b_Sp", 10.0);
  Load(0, {{"Q", 8.0}, {"Av", 2.0}});
  calc->weakening = 1.6;
  calc->anchorage = 0.2;
  ASSERT_TRUE(Run()) << testing::PrintToString(Errors());
  for (int i : {0, 1})
  {
    EXPECT_NEAR(TRELM_GetDouble(LF(i), "v40"), 170.0 * 0.84, 1e-9) << i;
    EXPECT_NEAR(TRELM_GetDouble(LF(i), "v42"), 10.0 * 17.0 * 17.0 / 6.0 * 0.84, 1e-9) << i;
    EXPECT_NEAR(TRELM_GetDouble(LF(i), "v45"), 1.41176 * 1.190476, 1e-4) << i;
    EXPECT_NEAR(TRELM_GetDouble(LF(i), "v47"), 0.6315 * 1.190476, 2e-4) << i;
    EXPECT_NEAR(TRELM_GetDouble(LF(i), "v30"), 0.1502, 1e-4) << i;
  }
  EXPECT_NEAR(Summary(), 0.6315, 2e-4);
}

// A design the library refuses leaves its message as an "error" child and no results (the
// results would read as a detail without utilisation); the session is closed.
TEST_F(RoofDetailCalculation, RefusedDesign)
{
  FootPurlin();
  Load(0, {{"N", -12.0}, {"Q", 3.0}});
  calc->refuse = true;
  LibraryTrace trace;
  EXPECT_FALSE(Run());
  EXPECT_EQ(Errors(), std::vector<std::string>{"abgelehnt"});
  EXPECT_EQ(All(), 0);
  EXPECT_EQ(TRELM_FindFirstChild(result, "result"), 0);
  EXPECT_EQ(trace.Names(calc->session).back(), "HASKEL_CloseSession");
}
