// The connection layer of the design library: sessions of the connection kinds, the design values
// worked by hand from EN 1995-1-1 with the German annex, and the call trace.
#include <haskel.h>
#include <haskel_trace.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A session of a connection kind with members in service class 1 under EN 1995-1-1 and the
// German annex.
class HaskelConnectionLayer : public testing::Test
{
protected:
  HaskelConnectionLayer() : s(HASKEL_StartSession(2)) { HASKEL_SetCode(s, 2, 1); }
  ~HaskelConnectionLayer() override { HASKEL_CloseSession(s); }

  // C24 (EN 338): fmk 24, ft0k 14.5, ft90k 0.4, fc0k 21, fc90k 2.5, fvk 4.0, E0,mean 11000,
  // rho_k 350; GL24h (EN 14080): fc0k 24, fvk 3.5; gamma_M 1.3 (Table 2.3, solid timber and glulam
  // 1.3 and 1.25, the German annex 1.3 for both).
  void Timber(int member, const char* kind, double fc0k, double fvk, double gammaM = 1.3)
  {
    HASKEL_SetBeam(s, member, 8.0, 20.0, kind, 0.0);
    const double v[12] = {24, 14.5, 0.4, fc0k, 2.5, fvk, 11000, 350, fvk, 0, 1, gammaM};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(s, member, i, v[i]);
  }
  double Kmod(int loadClass, int member, int second = -1)
  {
    double k = -1;
    const char* msg = nullptr;
    EXPECT_EQ(HASKEL_GetKmod(s, loadClass, member, second, &k, &msg), 1) << msg;
    return k;
  }
  int s;
};

TEST_F(HaskelConnectionLayer, ModificationFactorsAndDesignStrengths)
{
  Timber(0, "NH", 21, 4.0);
  Timber(1, "BS", 24, 3.5);
  struct Case
  {
    int serviceClass, loadClass;
    double kmod;
  };
  // Table 3.1, solid timber: 0.60/0.70/0.80/0.90/1.10 in service classes 1 and 2,
  // 0.50/0.55/0.65/0.70/0.90 in class 3; class 5 (wind, German annex NCI to 3.1.3) the mean of
  // short and very short: (0.90 + 1.10) / 2 = 1.00, (0.70 + 0.90) / 2 = 0.80.
  const Case cases[] = {{0, 0, 0.60}, {0, 1, 0.70}, {0, 2, 0.80}, {0, 3, 0.90}, {0, 4, 1.10}, {0, 5, 1.00},
                        {1, 3, 0.90}, {2, 0, 0.50}, {2, 3, 0.70}, {2, 4, 0.90}, {2, 5, 0.80}};
  for (const Case& c : cases)
  {
    HASKEL_SetDampness(s, c.serviceClass);
    EXPECT_NEAR(Kmod(c.loadClass, 0), c.kmod, 1e-12) << c.serviceClass << " " << c.loadClass;
  }
  // A joint of C24 and GL24h, medium term, service class 1: sqrt(0.8 * 0.8) = 0.8 (2.3.2.1(2)).
  HASKEL_SetDampness(s, 0);
  EXPECT_NEAR(Kmod(2, 0, 1), 0.8, 1e-12);

  // f_c,0,d of C24, short term, service class 1: 0.9 * 21 / 1.3 = 14.538 N/mm² (2.14).
  double fd = 0;
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_GetDesignStrength(s, 3, 0, 3, &fd, &msg), 1);
  EXPECT_NEAR(fd, 14.538, 0.0005);
  EXPECT_STREQ(msg, "");
  // f_m,d of GL24h, permanent, service class 3: 0.5 * 24 / 1.3 = 9.231 N/mm².
  HASKEL_SetDampness(s, 2);
  ASSERT_EQ(HASKEL_GetDesignStrength(s, 0, 1, 0, &fd, &msg), 1);
  EXPECT_NEAR(fd, 9.231, 0.0005);

  // An S235 flat bar: f_y / gamma_M0 = 235 / 1.0 (EN 1993-1-1 6.1).
  HASKEL_SetBeam(s, 11, 1.0, 10.0, "Stahl", 0.0);
  HASKEL_SetBeamSSD(s, 11, 9, 235.0);
  ASSERT_EQ(HASKEL_GetDesignStrength(s, 3, 11, 9, &fd, &msg), 1);
  EXPECT_EQ(fd, 235.0);
}

TEST_F(HaskelConnectionLayer, DesignValuesRefuseWhatTheyCannotAnswer)
{
  Timber(0, "NH", 21, 4.0);
  HASKEL_SetBeam(s, 3, 8.0, 20.0, "NH", 0.0);   // no strength values
  HASKEL_SetBeam(s, 4, 1.0, 10.0, "Stahl", 0.0);
  struct Case
  {
    int loadClass, member, value;
    const char* message;
  };
  const Case cases[] = {{3, 3, 3, "Festigkeitswerte von Bauteil 3 fehlen"},
                        {3, 4, 0, "Festigkeitswerte von Bauteil 4 fehlen"},
                        {6, 0, 3, "Klasse der Lasteinwirkungsdauer 6 unbekannt"},
                        {3, 12, 3, "Bauteil 12 fehlt"}};
  for (const Case& c : cases)
  {
    double fd = -1;
    const char* msg = nullptr;
    EXPECT_EQ(HASKEL_GetDesignStrength(s, c.loadClass, c.member, c.value, &fd, &msg), 0);
    EXPECT_EQ(fd, 0.0);
    EXPECT_STREQ(msg, c.message);
  }
  double k = -1;
  const char* msg = nullptr;
  HASKEL_SetDampness(s, 3);
  EXPECT_EQ(HASKEL_GetKmod(s, 3, 0, -1, &k, &msg), 0);
  EXPECT_STREQ(msg, "Nutzungsklasse 4 unbekannt");
  HASKEL_SetDampness(s, 0);
  EXPECT_EQ(HASKEL_GetKmod(s, 3, 4, -1, &k, &msg), 0);
  EXPECT_EQ(k, 0.0);
  // Design codes 0 and 3 are not designed by this layer.
  HASKEL_SetCode(s, 0, 0);
  EXPECT_EQ(HASKEL_GetKmod(s, 3, 0, -1, &k, &msg), 0);
  EXPECT_STREQ(msg, "Funktion für DIN 1052:1988 nicht zugelassen");
  HASKEL_SetCode(s, 3, 0);
  EXPECT_EQ(HASKEL_GetKcr(s, 0, &k, &msg), 0);
  EXPECT_STREQ(msg, "Funktion für SIA 265 nicht zugelassen");
  // Unknown session.
  EXPECT_EQ(HASKEL_GetKmod(-5, 3, 0, -1, &k, &msg), 0);
}

TEST_F(HaskelConnectionLayer, CrackFactor)
{
  struct Case
  {
    int code, annex, noKcr;
    const char* kind;
    double fvk, kcr;
  };
  // 6.1.7(2): 0.67 for solid and glued laminated timber, 1.0 for LVL. German annex and
  // DIN 1052:2008: 2.0 / f_v,k (solid) and 2.5 / f_v,k (glulam), at most 1: C24 2.0 / 4.0 = 0.5,
  // GL24h 2.5 / 3.5 = 0.714, C24 with DIN 1052:2008's f_v,k of 2.0: 1.0.
  const Case cases[] = {{2, 1, 0, "NH", 4.0, 0.5},  {2, 1, 0, "BS", 3.5, 2.5 / 3.5}, {1, 0, 0, "NH", 2.0, 1.0},
                        {2, 0, 0, "NH", 4.0, 0.67}, {2, 0, 0, "BS", 3.5, 0.67},      {2, 1, 1, "NH", 4.0, 1.0},
                        {2, 1, 0, "FSH", 4.1, 1.0}};
  for (const Case& c : cases)
  {
    HASKEL_SetCode(s, c.code, c.annex);
    HASKEL_SetKCR(s, c.noKcr);
    Timber(5, c.kind, 21, c.fvk);
    double k = -1;
    const char* msg = nullptr;
    ASSERT_EQ(HASKEL_GetKcr(s, 5, &k, &msg), 1) << msg;
    EXPECT_NEAR(k, c.kcr, 1e-12) << c.code << " " << c.annex << " " << c.kind;
  }
}

TEST_F(HaskelConnectionLayer, MembersGroupsCandidatesAndLoadsAreKeptApart)
{
  // Members 0 … 11 each hold their own values: f_c,0,d = 0.9 (i + 10) / 1.3.
  for (int i = 0; i < 12; ++i)
    Timber(i, "NH", 10.0 + i, 4.0);
  for (int i = 0; i < 12; ++i)
  {
    double fd = 0;
    ASSERT_EQ(HASKEL_GetDesignStrength(s, 3, i, 3, &fd, nullptr), 1);
    EXPECT_NEAR(fd, 0.9 * (10.0 + i) / 1.3, 1e-12) << i;
  }
  EXPECT_EQ(HASKEL_SetBeam(s, 12, 8, 20, "NH", 0), 0);
  EXPECT_EQ(HASKEL_SetBeamSSD(s, -1, 3, 1.0), 0);
  EXPECT_EQ(HASKEL_SetBeamProfileGeometry(s, 11, 5.6, 8.5, 8.5, 12, 12), 1);
  EXPECT_EQ(HASKEL_SetBeamProfileGeometry(s, 12, 5.6, 8.5, 8.5, 12, 12), 0);

  // Group 2 apart from group 0; the plain setters address group 0.
  HASKEL_SetGroup(s, HASKEL_NAIL, 4.2, 3, 2, 0, 12);
  HASKEL_SetGroupWithIndex(s, 2, HASKEL_BOLT, 16, 2, 1, 0, 1);
  EXPECT_EQ(HASKEL_SetGroupWithIndex(s, 3, HASKEL_BOLT, 16, 2, 1, 0, 1), 0);
  HASKEL_SetFastenerLayout(s, 0, "1101");   // positions 5 and 6 not named: active
  int type = 0, along = 0, across = 0, active = 0, candidates = -1;
  double d = 0;
  ASSERT_EQ(HASKEL_GetGroupValues(s, 0, &type, &d, &along, &across, &active, &candidates, nullptr), 1);
  EXPECT_EQ(type, HASKEL_NAIL);
  EXPECT_EQ(d, 4.2);
  EXPECT_EQ(along * across, 6);
  EXPECT_EQ(active, 5);
  ASSERT_EQ(HASKEL_GetGroupValues(s, 2, &type, &d, &along, &across, &active, &candidates, nullptr), 1);
  EXPECT_EQ(type, HASKEL_BOLT);
  EXPECT_EQ(d, 16.0);
  EXPECT_EQ(active, 2);
  EXPECT_EQ(candidates, 0);

  // Candidates numbered in call order, per group.
  HASKEL_ResetDiameterToDesignWithIndex(s, 2);
  for (int expected = 0; expected < 3; ++expected)
  {
    int index = -1;
    ASSERT_EQ(HASKEL_AddDiameterToDesignWithIndex(s, 2, &index, 12.0 + 4 * expected, 0.0, "M"), 1);
    EXPECT_EQ(index, expected);
  }
  EXPECT_EQ(HASKEL_SetDiameterToDesignValuesWithIndex(s, 2, 2, 4, 1.0), 1);
  EXPECT_EQ(HASKEL_SetDiameterToDesignValuesWithIndex(s, 2, 3, 0, 1.0), 0);
  EXPECT_EQ(HASKEL_SetDiameterToDesignValuesSIAWithIndex(s, 2, 0, 4, 1.0), 0);   // SIA values 0 … 3
  int index = -1;
  HASKEL_AddDiameterToDesign(s, &index, 3.8, 0.0, "3.8x100");
  EXPECT_EQ(index, 0);
  HASKEL_AddDiameterToDesignWithIndex(s, 0, &index, 3.8, 0.0, "3.8x100");   // the same candidate
  EXPECT_EQ(index, 0);
  HASKEL_GetGroupValues(s, 2, nullptr, nullptr, nullptr, nullptr, nullptr, &candidates, nullptr);
  EXPECT_EQ(candidates, 3);
  HASKEL_ResetDiameterToDesignWithIndex(s, 2);
  HASKEL_GetGroupValues(s, 2, nullptr, nullptr, nullptr, nullptr, nullptr, &candidates, nullptr);
  EXPECT_EQ(candidates, 0);
  HASKEL_GetGroupValues(s, 0, nullptr, nullptr, nullptr, nullptr, nullptr, &candidates, nullptr);
  EXPECT_EQ(candidates, 1);

  // Load cases 1, 2, 3 in call order, whichever setter passed them.
  HASKEL_SetLoadcase2(s, 10, -2, 0.5, 3);
  HASKEL_SetLoadcase(s, 20, 0, 0, 7, 8, 5);
  HASKEL_SetLoadcase2(s, 30, 0, 0, 0);
  int count = 0;
  HASKEL_GetLoadcaseCount(s, &count);
  EXPECT_EQ(count, 3);
  for (int lc = 1; lc <= 3; ++lc)
  {
    double N = 0, Q = 0, M = 0;
    int cls = -1;
    ASSERT_EQ(HASKEL_GetLoadcase(s, lc, &N, &Q, &M, &cls, nullptr), 1);
    EXPECT_EQ(N, 10.0 * lc);
    EXPECT_EQ(cls, lc == 1 ? 3 : (lc == 2 ? 5 : 0));
  }
  const char* msg = nullptr;
  EXPECT_EQ(HASKEL_GetLoadcase(s, 4, nullptr, nullptr, nullptr, nullptr, &msg), 0);
  EXPECT_STREQ(msg, "Lastfall 4 fehlt");
  HASKEL_DeleteAllLoads(s);
  HASKEL_GetLoadcaseCount(s, &count);
  EXPECT_EQ(count, 0);
}

TEST_F(HaskelConnectionLayer, KindsAndTheFastenerGroupConventions)
{
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 81, 82, 83, 84, 110})
  {
    const int h = HASKEL_StartSession(kind);
    EXPECT_GT(h, 0) << kind;
    HASKEL_CloseSession(h);
  }
  for (int kind : {-1, 8, 11, 85, 111})
    EXPECT_EQ(HASKEL_StartSession(kind), 0) << kind;

  // Kind 0: every member index but 0 is the first member, group 0 only, value 11 the mean
  // density (no design strengths of members).
  const int h = HASKEL_StartSession(0);
  HASKEL_SetCode(h, 2, 0);
  HASKEL_SetBeam(h, 7, 8.0, 20.0, "NH", 0.0);
  HASKEL_SetBeamSSD(h, 5, 3, 21.0);
  EXPECT_EQ(HASKEL_SetGroupWithIndex(h, 1, HASKEL_BOLT, 12, 1, 1, 0, 1), 0);
  double k = 0;
  EXPECT_EQ(HASKEL_GetKmod(h, 3, 1, -1, &k, nullptr), 1);   // the first member is timber
  EXPECT_EQ(k, 0.9);
  EXPECT_EQ(HASKEL_GetDesignStrength(h, 3, 1, 3, &k, nullptr), 0);
  HASKEL_CloseSession(h);
}

TEST_F(HaskelConnectionLayer, CalculationRefusesWhatIsNotDesigned)
{
  struct Case
  {
    int kind, code;
    const char* message;
  };
  const Case cases[] = {{0, 2, "Verbindungsart 0 wird nicht bemessen"},
                        {0, 1, "Verbindungsart 0 wird nicht bemessen"},
                        {2, 0, "Funktion für DIN 1052:1988 nicht zugelassen"},
                        {2, 3, "Funktion für SIA 265 nicht zugelassen"}};
  for (const Case& c : cases)
  {
    const int h = HASKEL_StartSession(c.kind);
    HASKEL_SetCode(h, c.code, 1);
    const char* msg = nullptr;
    EXPECT_EQ(HASKEL_StartCalculation(h, &msg), 0);
    EXPECT_STREQ(msg, c.message);
    HASKEL_CloseSession(h);
  }
  const char* msg = nullptr;
  EXPECT_EQ(HASKEL_StartCalculation(-1, &msg), 0);
  EXPECT_STRNE(msg, "");
  EXPECT_EQ(HASKEL_StartCalculation(s, nullptr), 0);
}

TEST_F(HaskelConnectionLayer, CallTrace)
{
  HASKEL_ClearTrace();
  HASKEL_SetDampness(s, 1);
  EXPECT_EQ(HASKEL_GetTrace(nullptr, 0), 0);   // off by default

  HASKEL_SetTrace(1);
  HASKEL_SetBeam(s, 0, 8, 20, "NH", 0.5235987755982988);
  HASKEL_SetLoadcase2(s, 1.5, -2, 0, 3);
  int index = 0;
  HASKEL_AddDiameterToDesign(s, &index, 3.8, 0, "3.8x100");
  HASKEL_SetTrace(0);
  HASKEL_SetKCR(s, 1);
  const std::string h = std::to_string(s);
  const std::vector<std::string> expected = {"HASKEL_SetBeam " + h + " 0 8 20 \"NH\" 0.523599",
                                             "HASKEL_SetLoadcase2 " + h + " 1.5 -2 0 3",
                                             "HASKEL_AddDiameterToDesign " + h + " 3.8 0 \"3.8x100\""};
  EXPECT_EQ(HaskelTraceLines(), expected);

  // A short buffer takes what fits and a zero; the answer is the whole length.
  char buf[8];
  const int n = HASKEL_GetTrace(buf, sizeof buf);
  EXPECT_GT(n, 8);
  EXPECT_STREQ(buf, "HASKEL_");
  HASKEL_ClearTrace();
  EXPECT_EQ(HASKEL_GetTrace(buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
}

}  // namespace
