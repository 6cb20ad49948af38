// The beam support's checks of a notched support and of a tenon: the reinforcement rows and the
// notch block they decide, the inclined cut and the geometry warning, the tenon checks per norm
// with their worked factors, lengths and position variants, and the decisive cases.
#include "CConnectionReport.h"

#include "CVerstaerkung.h"
#include "beamsupport_report_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class NotchReport : public BeamSupportReportTest
{
protected:
  NotchReport()
  {
    SetKind(2);
    TRELM_SetDouble(m_anschluss, "AufT", 10.0);
    TRELM_SetInt(m_doc->hData, "Anzahl", 1);
    Notch(4.0, 20.0, 0.0, 0, 0);
    m_case = Case(1);
  }
  void Notch(double c, double he, double le, int brac, int out)
  {
    CVerstaerkung v;
    v.c.SetValue(c);
    v.he.SetValue(he);
    v.le.SetValue(le);
    v.brac = brac;
    v.out = out;
    v.Mat = 0;
    TRELM_DeleteAllElements(m_doc->hInput, "Ausklinkung");
    v.WriteToDocument(m_doc->hInput, "Ausklinkung");
  }
  void Set(const char* key, double d) { TRELM_SetDouble(m_case, key, d); }
  TRELM_HANDLE m_case = 0;
};

TEST_F(NotchReport, BoardsOverTheirGlueLineGiveTheNotchBlock)
{
  Notch(4.0, 20.0, 0.0, 1, 1);
  Set("Ft90d", 8.0);
  Set("rtefd", 1.2);
  Set("rst0d", 0.4);
  Set("rTd", 0.8);
  Set("Az", 12.5);
  // the unreinforced notch's resistance k_v f_v,d = 0.27271 · 2.7692 = 0.75520 N/mm² (6.5.2)
  Set("kv", 0.27271);
  Set("zTd", 0.7552);
  Write();
  const int i = m_rec.Find("11|3|3.00 5.00 5.00");
  ASSERT_GE(i, 0);
  const Lines rows(m_rec.Lines().begin() + i + 2, m_rec.Lines().begin() + i + 2 + 33);
  EXPECT_EQ(rows, (Lines{"18|\\ql Verstärkung:", "18|\\ql Maßgebende Zugkraft:", "18|\\ql F{\\sub t,90,d} = 8.00 kN",
                         "18|", "18|\\ql Klebefugenspannung:", "18|\\ql t{\\sub ef,d} = 0.00 N/mm²", "18|",
                         "18|\\ql Ausnutzung Klebefuge:", "18|\\ql \\cf6 rel. t{\\sub ef,d} = 1.200 \\cf6 > 1.00", "18|",
                         "18|\\ql Zug in der Verstärkung:", "18|\\ql {\\f2 s}{\\sub t,0,d} = 0.000 N/mm²", "18|",
                         "18|\\ql Ausnutzung Verstärkung:", "18|\\ql rel. {\\f2 s}{\\sub t,0,d} = 0.400 {\\f2 £} 1.00", "18|",
                         "18|\\ql Faserrichtung:", "18|\\ql vertikal", "18|\\ql unverstärkt:",
                         "18|\\ql Schubspannung:", "18|\\ql {\\f2 t}{\\sub d} = 0.000 N/mm²", "18|",
                         "18|\\ql zul. Schubspannung:", "18|\\ql k{\\sub v} f{\\sub v,d} = 0.755 N/mm²", "18|",
                         "18|\\ql Faktor {k\\sub v}:", "18|\\ql k{\\sub v} = 0.273", "18|",
                         "18|\\ql Ausnutzung Schub:", "18|\\ql rel. {\\f2 t}{\\sub d} = 0.800 {\\f2 £} 1.00", "18|", "18|", "18|"}));
  EXPECT_EQ(From("18|\\ql Querpressung:", 3), (Lines{"18|\\ql Querpressung:", "18|\\ql Maßgebende Auflagerkraft:",
                                                      "18|\\ql A{\\sub z} = 12.50 kN"}));
  EXPECT_TRUE(m_rec.Has("7|0|Lastfall 1:"));

  // every reinforcement utilisation within 1.0: no notch block
  Set("rtefd", 1.0);
  Write();
  EXPECT_FALSE(m_rec.Has("18|\\ql unverstärkt:"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Schubspannung:"));
}

TEST_F(NotchReport, FastenersInsideAndTheUnreinforcedNotch)
{
  Notch(4.0, 20.0, 0.0, 1, 0);
  Set("rRad", 1.1);
  Set("rTd", 1.3);
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 rel. R{\\sub a,d} = 1.100 \\cf6 > 1.00"));
  // the notch would not carry alone either: no block
  EXPECT_FALSE(m_rec.Has("18|\\ql unverstärkt:"));

  Notch(4.0, 20.0, 0.0, 0, 0);
  Write();
  EXPECT_EQ(From("11|3|3.00 5.00 5.00", 3), (Lines{"11|3|3.00 5.00 5.00", "12|0", "18|\\ql Ausklinkung:"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 rel. {\\f2 t}{\\sub d} = 1.300 \\cf6 > 1.00"));
  EXPECT_FALSE(HasText("Angesch. Faser"));
  EXPECT_FALSE(HasText("Warnung"));
}

// A reinforced notch prints its residual section in shear (k_v = 1) under its own label with its
// values, the utilisation coloured above 1.0, whether boards or fasteners reinforce it; a result
// without those values prints no such block.
TEST_F(NotchReport, TheReinforcedNotchsResidualSectionInShear)
{
  for (int out : {1, 0})
    for (double rel : {1.0031, 0.4012})
    {
      // A 20 kN and 8 kN over b h_ef = 12 · 18 cm: tau_d 1.3889 and 0.5556 N/mm²
      SCOPED_TRACE(out);
      SCOPED_TRACE(rel);
      Notch(4.0, 20.0, 0.0, 1, out);
      Set("Td_v", rel > 1.0 ? 1.3889 : 0.5556);
      Set("zTd_v", 1.3846);
      Set("rTd_v", rel);
      Set("rTd", 2.2553);
      Write();
      const bool bFails = rel > 1.0;
      EXPECT_EQ(From("18|\\ql Restquerschnitt:", 9),
                (Lines{"18|\\ql Restquerschnitt:", "18|\\ql Schubspannung:",
                       bFails ? "18|\\ql {\\f2 t}{\\sub d} = 1.389 N/mm²" : "18|\\ql {\\f2 t}{\\sub d} = 0.556 N/mm²", "18|",
                       "18|\\ql zul. Schubspannung:", "18|\\ql k{\\sub cr} f{\\sub v,d} = 1.385 N/mm²", "18|",
                       "18|\\ql Ausnutzung Schub:",
                       // the utilisation shown rounded up: 1.0031 as 1.004, 0.4012 as 0.402
                       bFails ? "18|\\ql \\cf6 rel. {\\f2 t}{\\sub d} = 1.004 \\cf6 > 1.00"
                              : "18|\\ql rel. {\\f2 t}{\\sub d} = 0.402 {\\f2 £} 1.00"}));
      EXPECT_FALSE(m_rec.Has("18|\\ql unverstärkt:"));
    }
  TRELM_DeleteAttr(m_case, "rTd_v");
  Write();
  EXPECT_FALSE(m_rec.Has("18|\\ql Restquerschnitt:"));
}

TEST_F(NotchReport, InclinedCutRows)
{
  Notch(4.0, 20.0, 8.0, 0, 0);
  Set("Md", 1.5);
  Set("rel_RmAlphad", 0.45);
  Write();
  EXPECT_EQ(From("18|\\ql Angesch. Faser:", 3),
            (Lines{"18|\\ql Angesch. Faser:", "18|\\ql Maßg. Biegemoment:", "18|\\ql M{\\sub d} = 1.50 kNm"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. {\\f2 s}{\\sub m,{\\f2 a},d} = 0.450 {\\f2 £} 1.00"));
  EXPECT_TRUE(m_rec.Has("18|\\ql l{\\sub e} = 8.0 cm"));
}

// The cross pressure and the cut fibres above their limit print coloured as failed, as the
// notch's shear does; a reinforced notch's failing cross pressure does not make its block show.
TEST_F(NotchReport, CrossPressureAndCutFibresAboveOneAreMarked)
{
  Notch(4.0, 20.0, 8.0, 0, 0);
  Set("rsc90d", 1.25);
  Set("rel_RmAlphad", 1.05);
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 rel. {\\f2 s}{\\sub c,90,d} = 1.250 \\cf6 > 1.00"));
  EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 rel. {\\f2 s}{\\sub m,{\\f2 a},d} = 1.050 \\cf6 > 1.00"));

  Notch(4.0, 20.0, 0.0, 1, 0);
  Set("rRad", 0.5);
  Set("rsc90d", 1.25);
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 rel. {\\f2 s}{\\sub c,90,d} = 1.250 \\cf6 > 1.00"));
  EXPECT_FALSE(m_rec.Has("18|\\ql unverstärkt:"));
}

TEST_F(NotchReport, GeometryWarningAfterThePasses)
{
  const struct
  {
    double c, he;
    bool bWarning;
  } cases[] = {{12.0, 10.0, true}, {2.0, 0.0, true}, {0.0, 0.0, false}, {10.0, 10.0, false}};
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.c);
    SCOPED_TRACE(k.he);
    Notch(k.c, k.he, 0.0, 0, 0);
    TRELM_SetInt(m_doc->hData, "Anzahl", 2);
    Write();
    const int i = m_rec.Find("7|0|Warnung:");
    EXPECT_EQ(i >= 0, k.bWarning);
    if (i >= 0)
    {
      // after the last pass's table
      EXPECT_EQ(m_rec.Lines()[i - 2], "14");
      EXPECT_GT(i, m_rec.Find("7|0|Lastfall 2:"));
    }
  }
}

TEST_F(NotchReport, DecisiveCaseAndNoPasses)
{
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 4);
  TRELM_SetDouble(Case(0), "Az", 20.0);
  TRELM_SetInt(m_doc->hData, "Anzahl", 3);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|(für den jeweils maßgebenden Lastfall)"));
  EXPECT_FALSE(HasText("Lastfall 1"));
  // one pass: one table of the checks
  const int i = m_rec.Find("11|3|3.00 5.00 5.00");
  ASSERT_GE(i, 0);
  EXPECT_EQ(m_rec.Find("11|3|3.00 5.00 5.00", i + 1), -1);
  EXPECT_TRUE(m_rec.Has("18|\\ql A{\\sub z} = 20.00 kN"));

  TRELM_SetInt(m_doc->hInput, "Ausgabe", 0);
  TRELM_SetInt(m_doc->hData, "Anzahl", 0);
  Write();
  EXPECT_FALSE(m_rec.Has("11|3|3.00 5.00 5.00"));
}

class TenonReport : public BeamSupportReportTest
{
protected:
  TenonReport()
  {
    SetKind(3);
    TRELM_SetInt(m_doc->hResult, "maxLF", 1);
    TRELM_SetDouble(m_doc->hInput, "Zapfen_h", 4.0);
    TRELM_SetDouble(m_doc->hInput, "Zapfen_t", 2.0);
    m_case = Case(1);
    const TRELM_HANDLE h = ConnectionDocument::Child(m_doc->hData, "lasten_0");
    TRELM_SetDouble(h, "Az", 12.0);
  }
  void Norm(int nNorm, int nNAD)
  {
    TRELM_SetInt(m_doc->hInput, "Norm", nNorm);
    TRELM_SetInt(m_doc->hInput, "NAD", nNAD);
    static const char* const kClasses[] = {"trocken", "Nutzungsklasse 1", "Nutzungsklasse 1", "Feuchteklasse 1"};
    TRELM_SetString(m_anschluss, "Feuchte", kClasses[nNorm]);
  }
  void Set(const char* key, double d) { TRELM_SetDouble(m_case, key, d); }
  TRELM_HANDLE m_case = 0;
};

TEST_F(TenonReport, EffectiveTenonLength)
{
  // l_z,ef = min(10 t + 30, 20 t): t = 2 gives min(50, 40) = 40, t = 4 gives min(70, 80) = 70
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|   l{\\sub z,ef} = 40.0 mm"));
  EXPECT_TRUE(m_rec.Has("7|-4|Berechnung nach DIN EN 1995 NAD (D)"));
  EXPECT_TRUE(HasText("Querzug im Hauptträger nach DIN EN 1995-1-1"));
  TRELM_SetDouble(m_doc->hInput, "Zapfen_t", 4.0);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|   l{\\sub z,ef} = 70.0 mm"));
}

TEST_F(TenonReport, FactorsByMaterialUnderOtherAnnexesAndSia)
{
  const struct
  {
    int nNorm, nNAD;
    const char* mat;
    const char* line;
  } cases[] = {{2, 2, "GL24h", "7|0|   k{\\sub n} = 6.500"},
               {2, 2, "C24", "7|0|   k{\\sub n} = 5.000"},
               {3, 0, "GL24h", "7|0|   h{\\sub ef} = 45.000 mm"},
               {3, 0, "C24", "7|0|   h{\\sub ef} = 25.000 mm"}};
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.line);
    Norm(k.nNorm, k.nNAD);
    Member(m_doc->hInput, "balken_0", 12, 24, k.mat);
    Write();
    EXPECT_TRUE(m_rec.Has(k.line));
    EXPECT_FALSE(HasText("Querzug im Hauptträger"));
  }
  // SIA within its resistance: uncoloured; F = Az of load case 1
  Set("rel_Zapfen", 0.8);
  Set("m_f_zulQ", 15.0);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|   R{\\sub d} = 15.00 kN   >= F{\\sub d} = 12.00 kN"));
  // and the utilisation F_d / R_d = 12 / 15 = 0.800 with its verdict
  EXPECT_TRUE(m_rec.Has("7|0|   rel. F{\\sub d} = 0.800 {\\f2 £} 1.00"));
  Set("rel_Zapfen", 1.2);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|\\cf6    R{\\sub d} = 15.00 kN   < F{\\sub d} = 12.00 kN"));
  EXPECT_TRUE(m_rec.Has("7|0|   \\cf6 rel. F{\\sub d} = 1.200 \\cf6 > 1.00"));
}

TEST_F(TenonReport, OldNormPositionVariants)
{
  // member 0 24 high, tenon 4 high: u = (24 - 4) - h_o
  Norm(0, 0);
  Member(m_doc->hInput, "balken_0", 12, 24);
  const struct
  {
    double ao;
    const char* line;
  } cases[] = {{10.0, "7|0|Zapfen mittig, Berechnung nach 'Holzbau-Praxis', Bund Deutscher Zimmermeister"},
               {12.0, "7|0|Zapfen außermittig, Berechnung nach 'Holzbau-Praxis', Bund Deutscher Zimmermeister"},
               {8.0, "7|0|Zapfen mittig, Berechnung nach DIN 1052 T1 8.2.2.1"}};
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.ao);
    TRELM_SetDouble(m_doc->hInput, "Zapfen_ao", k.ao);
    Write();
    EXPECT_TRUE(m_rec.Has(k.line));
  }
  // F = 12.0 over the allowed 10.0
  Set("m_f_zulQ", 10.0);
  Set("m_f_ZulFL", 20.0);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|   \\cf6 vorh.Q = 12.00 kN  >  zul.Q = 10.00 kN"));
  EXPECT_TRUE(m_rec.Has("7|0|   vorh.F{\\sub L} = 12.00 kN  {\\f2 £}  zul.F{\\sub L} = 20.00 kN"));
}

TEST_F(TenonReport, DecisiveCasesPerCheck)
{
  Norm(0, 0);
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 4);
  TRELM_SetInt(m_doc->hResult, "maxLF", 4);
  const TRELM_HANDLE lf0 = Case(0);
  TRELM_SetInt(lf0, "LFL", 2);
  TRELM_SetInt(lf0, "LFZ", 3);
  TRELM_SetInt(lf0, "LFHS", 4);
  TRELM_SetInt(lf0, "LFHT", 2);
  TRELM_SetInt(Case(1), "HZ", 13);
  TRELM_SetDouble(Case(2), "m_f_ZulFL", 7.0);
  TRELM_SetDouble(Case(3), "m_f_zulQ", 9.0);
  TRELM_SetDouble(Case(4), "rel_Sigma", 0.55);
  TRELM_SetDouble(Case(2), "rel_Schub", 0.25);
  for (int i = 1; i <= 3; ++i)
    TRELM_SetDouble(ConnectionDocument::Child(m_doc->hData, ("lasten_" + std::to_string(i)).c_str()), "Az", 5.0 + i);
  Write();
  int nHeadings = 0;
  for (const std::string& l : m_rec.Lines())
    nHeadings += l == "7|-2|Nachweis:" ? 1 : 0;
  EXPECT_EQ(nHeadings, 1);
  EXPECT_FALSE(HasText("|Lastfall"));
  EXPECT_TRUE(m_rec.Has("7|0|Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T1 5.1.6 erhöht."));
  // the hole on case 2 (F = 6.0 of lasten_1), the tenon on case 3 (F = 7.0 of lasten_2)
  EXPECT_TRUE(m_rec.Has("7|0|Maßgebender Lastfall 2"));
  EXPECT_TRUE(m_rec.Has("7|0|   vorh.F{\\sub L} = 6.00 kN  {\\f2 £}  zul.F{\\sub L} = 7.00 kN"));
  EXPECT_TRUE(m_rec.Has("7|0|Maßgebender Lastfall: 3"));
  EXPECT_TRUE(m_rec.Has("7|0|   vorh.Q = 7.00 kN  {\\f2 £}  zul.Q = 9.00 kN"));
  // the main beam's stresses, each on its own case named in its row, with their verdicts
  EXPECT_TRUE(m_rec.Has("18|\\ql Spannung aus N und M (LF 4):"));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. {\\f2 s}{\\sub N+M,d} = 0.550 {\\f2 £} 1.00"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Schubspannung (LF 2):"));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. {\\f2 t}{\\sub d} = 0.250 {\\f2 £} 1.00"));
}

}  // namespace
