// The fastener description of a group (grade texts and colours, the count rows of a full grid,
// the layout picture of a grid with an empty position) and the layout picture's drawing.
#include "ostrel_test_support.h"
#include "CConnectionReport.h"

#include "report_test_support.h"

#include "timber_test_support.h"

#include <PlavoxControl.h>
#include <wimbra.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FastenerSection : public TimberMaterials
{
protected:
  FastenerSection() : m_doc(ProcessTempPath("fastener_pos.vkx"), "TIRSK", "H1")
  {
    m_report.m_hInput = m_doc.hInput;
    m_report.m_hData = m_doc.hData;
    m_report.m_hResult = m_doc.hResult;
    m_report.m_bOwnProgram = true;
    m_report.SetNorm(2, 1);
    m_report.m_pPlavox2D = &m_graph;
  }
  ~FastenerSection() override { m_report.m_pPlavox2D = nullptr; }

  // Group 0 with one kind, type and size, an a x b grid and the spacings 8 and 6 cm.
  CVerbind& Group(const char* kind, const char* type, const char* size, int nGrade, int nAlong = 2, int nAcross = 3)
  {
    CVerbind& g = m_report.m_Groups[0];
    g.m_arrKinds.RemoveAll();
    g.m_arrKinds.Add(kind);
    g.m_arrTypes.RemoveAll();
    g.m_arrTypes.Add(type);
    g.m_arrSizes.RemoveAll();
    g.m_arrSizes.Add(size);
    g.Typ = g.Art = g.Durchm = 0;
    g.Fest = nGrade;
    g.AnzF = nAlong;
    g.AnzS = nAcross;
    g.Layout = 0;
    g.aup.SetValue(8.0);
    g.aus.SetValue(6.0);
    g.SetConnectionSystem(20);
    g.RebuildActiveFlags();
    g.UpdateFastenerCount();
    return g;
  }
  void Write(bool bEdge = true)
  {
    m_rec.Clear();
    CConnectionReport::BeginTable({4.75, 5.0, 1.5, 0.5, 1.5, 1.25});
    m_report.WriteFastenerSection(0, -1.0, true, bEdge, false);
    CConnectionReport::EndTable();
    EXPECT_FALSE(m_rec.BrokenRow());
  }
  // The lines right after the first one equal to the text.
  std::vector<std::string> After(const std::string& line, int n) const
  {
    const int i = m_rec.Find(line);
    if (i < 0)
      return {};
    const auto& l = m_rec.Lines();
    return std::vector<std::string>(l.begin() + i, l.begin() + std::min<size_t>(l.size(), i + n));
  }

  ConnectionDocument m_doc;
  CConnectionReport m_report;
  CPlavox2D m_graph;
  RtfRecorder m_rec;
};

TEST_F(FastenerSection, GradeTextsArePlain)
{
  // a grade is what the user chose, no check: every grade plain, none in the red of a failed or
  // uncomputable check
  const struct
  {
    const char* kind;
    const char* type;
    const char* size;
    int grade;
    const char* cell;
  } cases[] = {
      {"Stabdübel", "Stabdübel", "12 mm", 2, "18|\\ql Stahlsorte: S355"},
      {"Stabdübel", "Stabdübel", "12 mm", 0, "18|\\ql Stahlsorte: S235"},
      {"Bolzen", "Bolzen", "M 16", 5, "18|\\ql Festigkeitsklasse 8.8"},
      {"Bolzen", "Bolzen", "M 16", 1, "18|\\ql Festigkeitsklasse 4.6"},
      {"Eingeklebte Verbindungsmittel", "Betonrippenstahl", "16 mm", 1, "18|\\ql Festigkeitsklasse BSt500"},
      {"Eingeklebte Verbindungsmittel", "Gewindebolzen", "M 16", 5, "18|\\ql Festigkeitsklasse 8.8"},
      // an index from the document outside its list: an empty grade, the report goes on
      {"Stabdübel", "Stabdübel", "12 mm", 7, "18|\\ql Stahlsorte: "},
      {"Bolzen", "Bolzen", "M 16", -1, "18|\\ql Festigkeitsklasse "},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.grade));
    Group(c.kind, c.type, c.size, c.grade);
    Write();
    EXPECT_TRUE(m_rec.Has(c.cell));
  }
}

TEST_F(FastenerSection, SizeRowKeepsAListedSizeAndCutsTheUnitOfOthers)
{
  Group("Stabdübel", "Stabdübel", "12 mm", 0);
  Write();
  EXPECT_EQ(After("18|\\ql Durchmesser:", 4),
            (std::vector<std::string>{"18|\\ql Durchmesser:", "18|\\ql d", "18|=", "18|\\qr 12"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql mm"));
  Group("Bolzen", "Bolzen", "M 20", 1);
  Write();
  EXPECT_EQ(After("18|\\ql Durchmesser:", 5), (std::vector<std::string>{"18|\\ql Durchmesser:", "18|\\ql d", "18|=",
                                                                          "18|\\qr M 20", "18|"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql Bolzen"));
}

TEST_F(FastenerSection, NailsAreNamedOnce)
{
  for (const int bohr : {0, 1})
  {
    SCOPED_TRACE(bohr);
    CVerbind& g = Group("Nägel", "Nägel", "3.1 x 80", 0);
    g.bohr = bohr;
    Write();
    EXPECT_TRUE(m_rec.Has(bohr ? "18|\\ql Vorgeb. Nägel" : "18|\\ql Nicht vorgeb. Nägel"));
    EXPECT_EQ(m_rec.Find("18|\\ql Nicht vorgeb. Nägel Nägel"), -1);
    EXPECT_EQ(m_rec.Find("18|\\ql Vorgeb. Nägel Nägel"), -1);
  }
}

TEST_F(FastenerSection, FullGridWritesTheCountRows)
{
  Group("Stabdübel", "Stabdübel", "12 mm", 0, 2, 3);
  Write();
  EXPECT_EQ(After("18|\\ql n\\sub p", 3), (std::vector<std::string>{"18|\\ql n\\sub p", "18|=", "17|@0|2.00"}));
  EXPECT_EQ(After("18|\\ql n\\sub s", 3), (std::vector<std::string>{"18|\\ql n\\sub s", "18|=", "17|@0|3.00"}));
  EXPECT_EQ(After("18|\\ql a\\sub 1", 3), (std::vector<std::string>{"18|\\ql a\\sub 1", "18|=", "17|@1|8.00"}));
  EXPECT_EQ(After("18|\\ql a\\sub 2", 3), (std::vector<std::string>{"18|\\ql a\\sub 2", "18|=", "17|@1|6.00"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql - zum Rand par. Faser:"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Gruppenlayout:"));
  EXPECT_TRUE(m_rec.Lines(19).empty());
  Write(false);
  EXPECT_FALSE(m_rec.Has("18|\\ql - zum Rand par. Faser:"));
}

TEST_F(FastenerSection, GridWithAnEmptyPositionShowsTheLayoutPicture)
{
  CVerbind& g = Group("Stabdübel", "Stabdübel", "12 mm", 0, 2, 3);
  g.AktiveVM[4] = false;
  Write();
  EXPECT_FALSE(m_rec.Has("18|\\ql n\\sub p"));
  EXPECT_FALSE(m_rec.Has("18|\\ql n\\sub s"));
  EXPECT_EQ(After("18|\\ql Gruppenlayout:", 2),
            (std::vector<std::string>{"18|\\ql Gruppenlayout:", "19|TirskLayoutGraf.emf|4.50|5.00|exists"}));
  // the label in the first cell, the picture in the second, the only one wide enough for it
  EXPECT_EQ(m_rec.Lines()[m_rec.Find("18|\\ql Gruppenlayout:") - 1], "18|\\ql cm");
  // the picture lives in the report's own folder, not in the shared temporary one
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "TirskLayoutGraf.emf"));
}

TEST_F(FastenerSection, WasherOfGivenSizeAndStaggeredRows)
{
  CVerbind& g = Group("Bolzen", "Bolzen", "M 16", 1, 3, 2);
  g.us = 1;
  g.usd.SetValue(0.6);
  g.usb.SetValue(5.0);
  g.Layout = 2;
  g.RebuildActiveFlags();
  g.UpdateFastenerCount();
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql Reihen um a{\\sub 1}/2 versetzt"));
  EXPECT_EQ(After("18|\\ql Unterlegscheibe", 6),
            (std::vector<std::string>{"18|\\ql Unterlegscheibe", "18|\\ql Dicke", "18|\\ql d", "18|=", "17|@1|0.60",
                                      "18|\\ql cm"}));
  EXPECT_EQ(After("18|\\ql Kantenlängen", 4),
            (std::vector<std::string>{"18|\\ql Kantenlängen", "18|\\ql l", "18|=", "17|@1|5.00"}));
}

TEST_F(FastenerSection, LayoutPictureDrawing)
{
  CVerbind& g = Group("Stabdübel", "Stabdübel", "12 mm", 0, 2, 3);
  g.AktiveVM[1] = false;
  m_graph.Model().ClearTrace();
  CConnectionReport::BeginTable({4.5});
  m_report.WriteLayoutGraphic(0);
  CConnectionReport::EndTable();
  const std::vector<std::string>& t = m_graph.Model().Trace();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), "Clear(1)");
  std::vector<std::string> styles;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].rfind("SetStyle(35)", 0) == 0 && t[i - 1].rfind("SetObjectId(21)", 0) == 0)
    {
      EXPECT_EQ(t[i - 1], "SetObjectId(21) 0 0");
      styles.push_back(t[i]);
    }
  // the grid in light grey, kind 0, and the centre cross in red, kind 1
  ASSERT_EQ(styles.size(), 2u);
  EXPECT_EQ(styles[0], "SetStyle(35) 12632256 0 0 0");
  EXPECT_EQ(styles[1], "SetStyle(35) 4210880 1 0 0");
  // grid: 2 columns 8 cm apart and 3 rows 6 cm apart, a margin of 8 cm: the window 0..24 x 0..28
  const auto refresh = std::find(t.begin(), t.end(), "Refresh(15)");
  ASSERT_NE(refresh, t.end());
  const auto view = std::find_if(refresh, t.end(), [](const std::string& s) { return s.rfind("SetViewWindow(34)", 0) == 0; });
  ASSERT_NE(view, t.end());
  EXPECT_EQ(view->rfind("SetViewWindow(34) 0 0 24 28", 0), 0u) << *view;
  EXPECT_EQ(m_rec.Lines(19), std::vector<std::string>{"19|TirskLayoutGraf.emf|4.50|5.00|exists"});
}

TEST_F(FastenerSection, WithoutAGraphTheCellStaysEmpty)
{
  Group("Stabdübel", "Stabdübel", "12 mm", 0, 2, 3).AktiveVM[0] = false;
  m_report.m_pPlavox2D = nullptr;
  Write();
  EXPECT_TRUE(m_rec.Lines(19).empty());
  EXPECT_EQ(After("18|\\ql Gruppenlayout:", 2), (std::vector<std::string>{"18|\\ql Gruppenlayout:", "18|"}));
}

}  // namespace
