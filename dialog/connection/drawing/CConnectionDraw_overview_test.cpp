// The overview of the roof details: which values enter each kind's maximum, which kinds get a
// bar, for own positions and for the roof's connection details.
#include "connection_drawing_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {

using RoofOverview = SketchTest;
using Bars = std::vector<std::pair<std::string, double>>;

// The chart's bars read back from its texts: "1", "0", then value and label per bar, the title.
Bars ChartBars(const RecordedCalls& calls)
{
  std::vector<std::string> texts;
  for (const RecordedCall& c : calls)
    if (c.id == kP2DrawText)
      texts.push_back(c.texts.at(0));
  Bars bars;
  EXPECT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.back(), "Max. Auslastungen aller...");
  for (std::size_t i = 2; i + 2 < texts.size(); i += 2)
    bars.emplace_back(texts[i + 1], std::atof(texts[i].c_str()));
  return bars;
}

Bars DrawOverview(TRELM_HANDLE hInput, TRELM_HANDLE hResult, long nLoadCase = 0)
{
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, false);
  draw.DrawConnection(hInput, hInput, hResult, nLoadCase, 1, 0, 1, 0, 0);
  const RecordedCalls& calls = controls.Calls2D();
  // After the frame's opening: the white marker, then the chart.
  EXPECT_GE(calls.size(), 7u);
  if (calls.size() < 7)
    return {};
  EXPECT_TRUE(ExpectCall(calls[5], kP2SetStyle, {16777215, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(calls[6], kP2DrawRectangle, {5, -30, 7, 55}));
  return ChartBars(calls);
}

const std::string kFoot = "Fu\xc3\x9fp.";

TEST_F(RoofOverview, OwnKindsWithACountGetTheirBarInKindOrder)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzFirst", 2).Int("input", "AnzKehlb", 0).Int("input", "AnzAuskl", 0).Int("input", "AnzFuss", 1);
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{"Firstp.", 0.0}, {kFoot, 0.0}}));

  // Two ridges by group "VG_0" and a foot: the largest value of each kind.
  own.Double("result/First_0/LF_0/VG_0", "relF", 0.4).Double("result/First_1/LF_0/VG_0", "rel_Schub0", 0.7);
  own.Double("result/Fuss_0/LF_0", "v64", 0.25).Double("result/Fuss_0/LF_0", "v50", 0.9);
  // "LF_0" whatever the load case; without the check flag "v50" does not count.
  EXPECT_EQ(DrawOverview(own.Input(), own.Result(), 2), (Bars{{"Firstp.", 0.7}, {kFoot, 0.25}}));
}

TEST_F(RoofOverview, DamagedCountEndsAtTheFirstMissingDetail)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzFirst", 2147483647);
  own.Double("result/First_0/LF_0/VG_0", "relF", 0.4).Double("result/First_1/LF_0/VG_0", "relF", 0.6);
  own.Element("input/First_1");
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{"Firstp.", 0.6}}));
  // A negative count reads no detail and still gets its bar.
  own.Int("input", "AnzFirst", -3);
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{"Firstp.", 0.0}}));
}

TEST_F(RoofOverview, FootPurlinCleatQuotientWithTheCheckFlag)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzFuss", 1).Int("input/anschluss", "Nachweis", 1).Double("input/Knagge", "tv", 0.04);
  // v52 / tv = 0.02 / 0.04 = 0.5, above v50 = 0.3; v68 counts only without a cleat.
  own.Double("result/Fuss_0/LF_0", "v52", 0.02).Double("result/Fuss_0/LF_0", "v50", 0.3);
  own.Double("result/Fuss_0/LF_0", "v68", 0.8);
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{kFoot, 0.5}}));
  own.Double("input/Knagge", "tv", 0.0);
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{kFoot, 0.8}}));
}

TEST_F(RoofOverview, AnchoredRidgeTakesAnchorAndCrossTensionAtLoadCaseZero)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzFirst", 1);
  own.Double("result/First_0/LF_0/links", "v46", 0.3);
  own.Element("result/First_0/LF_0/rechts");
  own.Double("result/First_0/Anker_links", "rRd3", 1.2);
  own.Double("result/First_0/LF_0/links/QZ", "rel_R90d_H", 1.5);
  // The anchor is over 1: its 1.2 counts, the side's cross tension not.
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{"Firstp.", 1.2}}));
  // Another load case: neither anchor nor cross tension.
  EXPECT_EQ(DrawOverview(own.Input(), own.Result(), 1), (Bars{{"Firstp.", 0.3}}));
  // The anchor holds (0.8): the cross tension 0.9 enters.
  own.Double("result/First_0/Anker_links", "rRd3", 0.8).Double("result/First_0/LF_0/links/QZ", "rel_R90d_H", 0.9);
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{"Firstp.", 0.9}}));
  // An anchor not designed adds nothing of its own.
  own.Int("input/First_0/Verankerung_links", "nach", 0).Int("input/First_0/Verankerung_rechts", "nach", 0);
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{"Firstp.", 0.3}}));
}

TEST_F(RoofOverview, CollarBeamSecondGroupByThePartCount)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzKehlb", 1);
  own.Double("result/Kehlb_0/LF_0/VG_3", "relF", 0.3).Double("result/Kehlb_0/LF_0/VG_1", "relF", 9.0);
  // One part: both groups count.
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{"Kehlb.", 9.0}}));
  // Two parts by the detail's "Teile": the second group is no group of this connection.
  own.Int("input/Kehlb_0", "Teile", 1);
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{"Kehlb.", 0.3}}));
  // The connection element's "Teile1", where given, decides.
  own.Int("input/anschluss", "Teile1", 0);
  EXPECT_EQ(DrawOverview(own.Input(), own.Result()), (Bars{{"Kehlb.", 9.0}}));
}

// A roof document with its connection details as the roof writes them.
class RoofDocument
{
public:
  RoofDocument() : m_doc("DOZA", "")
  {
    m_tirsks = m_doc.Element("result/tirsks");
  }
  TRELM_HANDLE Detail(int i, int calc)
  {
    const std::string in = "input/detail_" + std::to_string(i);
    m_doc.Text(in, "progname", "DOZA").Int(in, "calc", calc);
    Entry(("input\\detail_" + std::to_string(i)).c_str(), ("details\\detail_result_" + std::to_string(i)).c_str());
    return m_doc.Element(in);
  }
  void Entry(const char* pszInput, const char* pszResult)
  {
    const TRELM_HANDLE t = TRELM_AddChildElement(m_tirsks, "tirsk");
    TRELM_SetString(t, "hInput", pszInput);
    TRELM_SetString(t, "hResult", pszResult);
  }
  const SketchDocument& Doc() const { return m_doc; }

private:
  SketchDocument m_doc;
  TRELM_HANDLE m_tirsks;
};

TEST_F(RoofOverview, RoofDetailsFromTheConnectionEntries)
{
  RoofDocument roof;
  const TRELM_HANDLE first = roof.Detail(0, 1);
  roof.Entry("input\\missing", "details\\detail_result_9");
  roof.Entry("", "");
  roof.Detail(1, 2);
  roof.Detail(2, 4);
  roof.Detail(3, 7);
  const SketchDocument& d = roof.Doc();
  d.Double("details/detail_result_0/all/LF_0/VG_0", "relF", 0.5);
  d.Double("details/detail_result_1/all/LF_0/VG_3", "relF", 0.0);
  d.Double("details/detail_result_2/all/LF_0", "v64", 0.6);
  d.Double("details/detail_result_3/all/LF_0", "v64", 0.95);
  // The collar beam's zeros give no bar; "calc" 7 is no kind.
  EXPECT_EQ(DrawOverview(first, d.Element("details/detail_result_0")), (Bars{{"Firstp.", 0.5}, {kFoot, 0.6}}));
  d.Double("details/detail_result_1/all/LF_0/VG_3", "rel_Sigma1", 0.45);
  EXPECT_EQ(DrawOverview(first, d.Element("details/detail_result_0")),
            (Bars{{"Firstp.", 0.5}, {"Kehlb.", 0.45}, {kFoot, 0.6}}));
  // The roof's notch: its anchor's combined utilisation and the cross tension, no threshold.
  roof.Detail(4, 3);
  d.Double("details/detail_result_4/all/Anker", "rRdv", 1.3);
  d.Double("details/detail_result_4/all/LF_0/QZ", "rel_R90d_N", 1.4);
  d.Double("details/detail_result_4/all/LF_0", "flrS", 2.0);
  const Bars bars = DrawOverview(first, d.Element("details/detail_result_0"));
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_EQ(bars[2], (std::pair<std::string, double>{"Auskl.", 1.4}));
}

TEST_F(RoofOverview, RoofFootPurlinTakesItsOwnCleat)
{
  // Checked roof (the drawn entry's "Nachweis"): the foot's cleat is the foot entry's own,
  // v52 / tv = 0.02 / 0.04 = 0.5; the drawn ridge entry has no cleat.
  RoofDocument roof;
  const TRELM_HANDLE first = roof.Detail(0, 1);
  const TRELM_HANDLE foot = roof.Detail(1, 4);
  TRELM_SetInt(first, "Nachweis", 1);
  TRELM_SetDouble(TRELM_AddChildElement(foot, "Knagge"), "tv", 0.04);
  const SketchDocument& d = roof.Doc();
  d.Double("details/detail_result_1/all/LF_0", "v52", 0.02).Double("details/detail_result_1/all/LF_0", "v68", 0.8);
  EXPECT_EQ(DrawOverview(first, d.Element("details/detail_result_0")), (Bars{{kFoot, 0.5}}));
}

TEST_F(RoofOverview, RoofWithoutConnectionEntriesHasNoBars)
{
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 1);
  EXPECT_TRUE(DrawOverview(roof.Input(), roof.Result()).empty());
}

}  // namespace
