// The deflection table of the roof report after a real design run: the deflections and their
// utilisations that the design stores at the design locations reach the table, each situation
// with its own permissible deflection.
#include "C1DachAusgabe.h"

#include "C1RTFX_test_support.h"
#include "RoofReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace rtfx_test;

namespace
{
using Strings = std::vector<std::string>;

class RoofDeflectionTableTest : public RoofReportFixture
{
protected:
  RoofDeflectionTableTest() : RoofReportFixture("roofdeflection") {}

  // A horizontal single rafter, supports "A" (held both ways) at 0 and "B" at 4.0 m, 8/20 C24,
  // rafter spacing 1.0 m, dead load 1.0 kN/m², check mode, EN 1995-1-1 with the German annex;
  // the given situations switched on with span divisors n (l / n), cantilever l / 150.
  void DesignRafter(const std::vector<std::pair<int, double>>& situations, bool bMannlast = false)
  {
    New(0);
    if (bMannlast) {
      m_b->SetInt(m_b->Norm(), "MannlastFeld", 1);
      m_b->Kombinationsbeiwerte();
    }
    const int r = m_b->Bauteil(1, 4.0, 0.0, 0.0, 0.0, 0.0, "Sparren");
    m_b->Lager(r, 1, 0.0, 1, 1, "A");
    m_b->Lager(r, 3, 4.0, 1, 0, "B");
    m_b->Querschnitte(8.0, 20.0, 1.0);
    m_b->SetDouble(m_b->Last(), "g_l", 1.0);
    for (const auto& [k, n] : situations) {
      const std::string s = std::to_string(k);
      m_b->SetInt(m_b->Norm(), ("berechneDubi" + s).c_str(), 1);
      m_b->SetDouble(m_b->Norm(), ("zulF_Feld" + s).c_str(), n);
      m_b->SetDouble(m_b->Norm(), ("zulF_Kragarm" + s).c_str(), 150.0);
    }
    ASSERT_EQ(Calc(1).result, 1);
    OpenReport();
  }

  // the texts of the cells, trimmed
  static Strings Texts()
  {
    Strings out;
    for (const std::string& c : Rec().calls) {
      if (c.rfind("18|", 0) != 0)
        continue;
      std::string t = c.substr(3);
      if (t.rfind("\\ql ", 0) == 0)
        t = t.substr(4);
      const size_t a = t.find_first_not_of(' ');
      const size_t e = t.find_last_not_of(' ');
      t = a == std::string::npos ? std::string() : t.substr(a, e - a + 1);
      out.push_back(t == "\\ql" ? std::string() : t);
    }
    return out;
  }
  // the cells of the row whose second cell is the situation's text: the wz and the utilisation
  static std::pair<double, double> Situation(const std::string& text)
  {
    const Strings t = Texts();
    const auto it = std::find(t.begin(), t.end(), text);
    if (it == t.end() || t.end() - it < 6) {
      ADD_FAILURE() << "no row " << text;
      return {0.0, 0.0};
    }
    return {std::atof(it[4].c_str()), std::atof(it[5].c_str())};
  }
};
}  // namespace

// Hand calculation, simply supported beam under a uniform load:
//   q = 1.0 kN/m² · 1.0 m = 1.0 kN/m, l = 4.0 m, E0,mean = 11000 N/mm² = 1.1e7 kN/m²,
//   I = 8 · 20³ / 12 = 5333.3 cm⁴ = 5.3333e-5 m⁴, EI = 586.67 kNm²;
//   w_inst = 5 q l⁴ / (384 EI) = 5 · 1.0 · 256 / (384 · 586.67) = 0.0056818 m = 5.68 mm.
// Characteristic initial deflection (situation 2), no creep: w = 5.68 mm against
//   l / 300 = 13.333 mm, utilisation 0.426.
// Quasi-permanent final deflection (situation 0): the permanent load creeps with
//   k_def = 0.6 (solid timber, service class 1): w_fin = 1.6 · 5.68 = 9.09 mm against
//   l / 200 = 20.0 mm, utilisation 0.4545.
// Situation 1 is off, so situation 2 is the second record: its limit must not be taken from
// the slot of situation 1 or 2 by number.
// With a man load of 1.0 kN at mid-span, the roof's imposed load (category H,
// ψ0 = ψ1 = ψ2 = 0): it acts in the characteristic combination, w = P l³ / (48 EI)
// = 64 / (48 · 586.67) = 2.27 mm on top of the 5.68 mm, 7.95 mm against 13.333 mm, but not in
// the quasi-permanent one, whose final deflection stays 9.09 mm (with the ψ2 = 0.6 of a sales
// area it would be 1.6 · (5.68 + 0.6 · 2.27) = 11.27 mm).
TEST_F(RoofDeflectionTableTest, DesignedDeflectionsReachTheTable)
{
  struct Case
  {
    bool bMannlast;
    double wInst;  // mm
  };
  for (const Case& c : {Case{false, 5.6818}, Case{true, 7.955}}) {
    SCOPED_TRACE(c.bMannlast);
    DesignRafter({{0, 200.0}, {2, 300.0}}, c.bMannlast);
    ASSERT_EQ(m_aus->WriteVerformungen(), 1);
    const auto [wFin, aFin] = Situation("quasi-ständig (Endverformung)");
    const auto [wInst, aInst] = Situation("char. (Anfangsverformung)");
    EXPECT_NEAR(wInst, c.wInst, 0.05);
    EXPECT_NEAR(aInst, c.wInst / 13.333, 0.005);
    EXPECT_NEAR(wFin, 9.09, 0.05);
    EXPECT_NEAR(aFin, 9.0909 / 20.0, 0.005);
    const Strings t = Texts();
    EXPECT_TRUE(std::find(t.begin(), t.end(), "char. (Endverformung)") == t.end());
  }
}

// A single situation in use is the first record, with its own limit: the initial deflection
// against l / 250 = 16.0 mm; the characteristic final deflection, in which the permanent load
// creeps (1 + k_def = 1.6, as above), 9.09 mm against l / 300 = 13.333 mm.
TEST_F(RoofDeflectionTableTest, TheOnlySituationInUseIsTheFirstRecord)
{
  struct Case
  {
    int situation;
    double divisor;
    const char* text;
    double w;  // mm
  };
  const Case cases[] = {{2, 250.0, "char. (Anfangsverformung)", 5.6818},
                        {1, 300.0, "char. (Endverformung)", 9.0909}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DesignRafter({{c.situation, c.divisor}});
    ASSERT_EQ(m_aus->WriteVerformungen(), 1);
    const auto [w, a] = Situation(c.text);
    EXPECT_NEAR(w, c.w, 0.03);
    EXPECT_NEAR(a, c.w / (4000.0 / c.divisor), 0.005);
  }
}

