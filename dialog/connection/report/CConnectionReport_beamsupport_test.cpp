// The beam support's report over small documents: the whole log of a short cross-pressure
// report, the formed part's table with its interaction row, cross tension and torsion, the cross
// pressure checks with their strengths and decisive cases, the load table and the frame.
#include "CConnectionReport.h"

#include "beamsupport_report_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Adds nothing to its base and gives the tests below a suite name of their own. GoogleTest builds
// a fresh fixture for each test, so no test sees another's document. Within one test, values stay
// in the document from one Write to the next unless they are overwritten, while the log holds the
// latest Write alone; several tests below rely on both.
class BeamSupportReport : public BeamSupportReportTest
{
};

// The main beam's cross-tension check of a load case, with its force to reinforce for in the
// load-duration class of vKey; the secondary beam's does not apply.
void MainBeamCrossTension(TRELM_HANDLE hCase, double Ft, double R, double rel, const char* vKey, double V)
{
  // The check's values sit in a child element of the load case, so a test can give each case its
  // own force and capacity. The two "kein_" flags are negative: 0 lets the main beam's check
  // apply, 1 turns the secondary beam's off.
  const TRELM_HANDLE q = ConnectionDocument::Child(hCase, "Querzug");
  TRELM_SetInt(q, "kein_H", 0);
  TRELM_SetInt(q, "kein_N", 1);
  TRELM_SetDouble(q, "Ft90d_H", Ft);
  TRELM_SetDouble(q, "R90d_H", R);
  TRELM_SetDouble(q, "rel_R90d_H", rel);
  // The end of the key chooses the class printed beside the force: "Ft90d_H_V2" comes out as
  // "mittel" and "Ft90d_H_V3" as "kurz", matching numbers 2 and 3 of the KLED legend.
  TRELM_SetDouble(q, vKey, V);
}

TEST_F(BeamSupportReport, ShortCrossPressureReportLineByLine)
{
  // kind 1, "Randbalken Endauflager", single beam, one load case
  SetKind(1);
  // This variant checks both the sill and the beam in cross pressure. Type 4, used further down,
  // checks the beam alone.
  TRELM_SetInt(m_anschluss, "TypC", 1);
  TRELM_SetInt(m_anschluss, "Eine", 1);
  TRELM_SetDouble(m_anschluss, "AufT", 12.0);
  // The span does two jobs: it prints as "l = 6.0 cm" in the input section, and a value above 0
  // makes the bending and shear table of the sill appear.
  TRELM_SetDouble(m_anschluss, "SAbst", 6.0);
  // Number of load cases the checks run over, counted from 1; element 0 holds values for the
  // calculation as a whole, such as the numbers of the decisive cases.
  TRELM_SetInt(m_doc->hResult, "maxLF", 1);
  const TRELM_HANDLE lf = Case(1);
  // The sill's cross pressure reads v13 (area), v18 (factor), v07 (stress) and v11 (utilisation);
  // the beam's reads v14, v19, v08 and v12 in the same roles. All eight values differ, so a mix-up
  // between the two members shows in the log.
  TRELM_SetDouble(lf, "v13", 168.0);
  TRELM_SetDouble(lf, "v18", 1.25);
  TRELM_SetDouble(lf, "v07", 0.6);
  TRELM_SetDouble(lf, "v11", 0.3);
  TRELM_SetDouble(lf, "v14", 144.0);
  TRELM_SetDouble(lf, "v19", 1.0);
  TRELM_SetDouble(lf, "v08", 0.7);
  TRELM_SetDouble(lf, "v12", 0.35);
  // with the span "SAbst" the sill's bending and shear, their stresses and utilisations
  TRELM_SetDouble(lf, "v05", 3.2);
  // Utilisation belonging to the stress v05; the strength is not stored but printed as the
  // quotient of the two. v06 and v10 form the same pair for shear.
  TRELM_SetDouble(lf, "v09", 0.2);
  TRELM_SetDouble(lf, "v06", 0.5);
  TRELM_SetDouble(lf, "v10", 0.25);
  // The argument 0 asks for the short form and shows up as the last field of the log's "1|" line;
  // a plain Write() leaves a 1 there.
  Write(0);
  // The path is part of the first two expected lines, in quotes in one and bare in the other, so
  // it has to be built from the test's own directory.
  const std::string rtf = (m_dir / "pos1.rtf").string();
  // f_c,90,d = sigma / (rel * k_c,90): sill 0.6 / (0.3 * 1.25) = 1.60, beam 0.7 / (0.35 * 1.0) = 2.00;
  // the sill's f_m,d = 3.2 / 0.2 = 16.00 and f_v,d = 0.5 / 0.25 = 2.00
  const Lines expected = {
      "41|quastel.dll \"" + rtf + "\"", "1|" + rtf + "|0|0|0",
      // input section, short: kind and variant, the sill, the support data
      "7|0|", "11|2|4.75 10.25", "12|0", "18|\\ql Balkenauflager:", "18|\\ql über Querpressung",
      "18|\\ql Art des Anschlusses:", "18|\\ql Randbalken Endauflager", "14", "11|2|4.75 10.25", "12|0",
      "11|3|4.75 4.50 5.75", "12|0", "18|\\ql Schwelle:", "18|\\ql b/h = 14.0/14.0 cm", "18| ", "18| ", "18|\\ql C24",
      "18|\\ql Nutzungsklasse 1", "11|3|4.75 4.75 6.50", "12|0", "18|", "18|\\ql Abst. Schw. - Last a. Balken:",
      "18|\\ql l = 6.0 cm", "14", "7|0|", "7|0|",
      // checks of load case 1
      "7|-2|Nachweis nach DIN EN 1995-1-1 NA (DE):", "7|-3|Lastfall 1", "7|0|",
      "7|-4|Nachweis der Querpressung der Schwelle:", "11|3|0.50 5.00 5.50", "12|0", "18|",
      "18|\\ql Wirksame Querdruckfläche:", "18|\\ql A{\\sub ef} = 168.0 cm²", "18|", "18|\\ql Querdruckbeiwert:",
      "18|\\ql k{\\sub c,90} = 1.25", "18|", "18|\\ql Vorh. Querdruckspannung:",
      "18|\\ql {\\f2 s}{\\sub c,90,d} = 0.60 N/mm²", "18|", "18|\\ql Zul. Querdruckspannung:",
      "18|\\ql f{\\sub c,90,d} = 1.60 N/mm²", "18|", "18|\\ql Auslastung Querdruck:",
      "18|\\ql rel. {\\f2 s}{\\sub c,90,d} = 0.300 {\\f2 £} 1.00", "14", "7|0|",
      "7|-4|Nachweis der Querpressung des Balkens:", "11|3|0.50 5.00 5.50", "12|0", "18|",
      "18|\\ql Wirksame Querdruckfläche:", "18|\\ql A{\\sub ef} = 144.0 cm²", "18|", "18|\\ql Querdruckbeiwert:",
      "18|\\ql k{\\sub c,90} = 1.00", "18|", "18|\\ql Vorh. Querdruckspannung:",
      "18|\\ql {\\f2 s}{\\sub c,90,d} = 0.70 N/mm²", "18|", "18|\\ql Zul. Querdruckspannung:",
      "18|\\ql f{\\sub c,90,d} = 2.00 N/mm²", "18|", "18|\\ql Auslastung Querdruck:",
      "18|\\ql rel. {\\f2 s}{\\sub c,90,d} = 0.350 {\\f2 £} 1.00", "14", "7|0|",
      "7|-4|Nachweis der Schwelle:", "11|4|4.25 3.50 3.75 4.50", "12|0",
      "18|\\ql Biegespannung:", "18|\\ql {\\f2 s}{\\sub m,d} = 3.20 N/mm²", "18|\\ql f{\\sub m,d} = 16.00 N/mm²",
      "18|\\ql rel. {\\f2 s}{\\sub m,d} = 0.200 {\\f2 £} 1.00",
      "18|\\ql Schubspannung:", "18|\\ql {\\f2 t}{\\sub d} = 0.50 N/mm²", "18|\\ql f{\\sub v,d} = 2.00 N/mm²",
      "18|\\ql rel. {\\f2 t}{\\sub d} = 0.250 {\\f2 £} 1.00", "14",
      "7|0|",
      // the closing picture of kind 1
      "7|0|", "9|TirskGeomGraf.emf|7.00|0.00|exists", "7|0|", "2|0"};
  // Compares the complete log, so an added, dropped or reordered line anywhere in the short report
  // fails here. The other tests look at sections only, which makes this the one to update when the
  // overall layout changes.
  EXPECT_EQ(m_rec.Lines(), expected);
  // ASSERT rather than EXPECT, because the next lines index element 0 and must not run on an empty
  // list.
  ASSERT_EQ(m_pictures->Pictures().size(), 1u);
  EXPECT_EQ(m_pictures->Pictures()[0].nDetail, -2);
  EXPECT_EQ(m_pictures->Pictures()[0].nFlag3, 1);
}

// A formed part beyond its resistance says so and still prints the members' cross tension, which
// the verdict counts in each load case: the main beam's of load case 1 (3.0 kN on 4.0 kN, 0.750)
// and of load case 2 (8.0 on 4.0, 2.000), each under its load case, with the forces to reinforce
// for. (This test read only the governing load case 2's row.)
TEST_F(BeamSupportReport, FormedPartOverloadedKeepsItsCrossTension)
{
  SetKind(0);
  // The arguments come back as the cells of one table row: force 2.00, characteristic resistance
  // 4.00, design resistance 3.00, utilisation 2.0 / 3.0 = 0.667 and duration class 2.
  Direction(0, 2.0, 4.0, 3.0, 0.667, "Fx", 2);
  // A force of 0.0005 kN would print as 0.00 and counts as no force: the expected table goes from
  // F_x straight to F_z.
  Direction(1, 0.0005, 1.0, 1.0, 0.0, "Fy", 2);
  // 3.0 / 2.857 = 1.05 is above 1.0. That colours the utilisation cell and brings the sentence
  // that the support is not possible.
  Direction(2, 3.0, 4.0, 2.857, 1.05, "Fz", 3);
  TRELM_SetInt(m_doc->hResult, "maxLF", 2);
  const struct
  {
    int n;
    // V3 is independent of Ft here. 0.0 in case 1 gives no reinforcement line, and 1.25 in case 2
    // gives exactly one, so the printed force must come from the class value and not from the 8.0
    // kN of the check.
    double Ft, R, rel, V3;
  } cases[] = {{1, 3.0, 4.0, 0.75, 0.0}, {2, 8.0, 4.0, 2.0, 1.25}};
  for (const auto& c : cases)
    MainBeamCrossTension(Case(c.n), c.Ft, c.R, c.rel, "Ft90d_H_V3", c.V3);
  // the calculation's load case 0 of a part that fails: no cross-tension check
  const TRELM_HANDLE q0 = ConnectionDocument::Child(Case(0), "Querzug");
  // Both checks are switched off in element 0 only. The rows expected below therefore have to come
  // from load cases 1 and 2; a report that asked element 0 first would print no table at all.
  TRELM_SetInt(q0, "kein_H", 1);
  TRELM_SetInt(q0, "kein_N", 1);
  Write();
  // The window of 23 lines runs from the table's start through the KLED legend, so an unwanted F_y
  // or interaction row would shift the lines and fail the comparison.
  EXPECT_EQ(From("11|6|1.25 3.06 3.06 3.06 3.06 1.26", 23),
            (Lines{"11|6|1.25 3.06 3.06 3.06 3.06 1.26", "12|1", "18|\\qc Rtg.", "18|\\qc F\\sub d",
                   "18|\\qc R\\sub k", "18|\\qc R\\sub d", "18|\\qc rel. R\\sub d", "18|\\qc KLED", "12|0",
                   "18|\\qc F{\\sub x}", "18|\\qc 2.00 kN", "18|\\qc 4.00 kN", "18|\\qc 3.00 kN", "18|\\qc 0.667",
                   "18|\\qc 2", "18|\\qc F{\\sub z}", "18|\\qc 3.00 kN", "18|\\qc 4.00 kN", "18|\\qc 2.86 kN",
                   "18|\\qc \\cf6 1.050", "18|\\qc 3", "14",
                   "7|0|KLED: 0 = ständig, 1 = lang, 2 = mittel, 3 = kurz, 4 = sehr kurz, 5 = kurz / sehr kurz"}));
  EXPECT_TRUE(m_rec.Has("7|0|\\b Das Auflager mit Hersteller A BV 100 ist nicht möglich."));
  // Each load case takes two table lines of ten cells: force against capacity, then the case
  // number and the utilisation. The beam's name stands in the first case only; the second starts
  // with an empty cell. Case 2 fails, so its values, its relation sign and its limit side carry
  // the colour, while case 1 stays plain.
  EXPECT_EQ(From("7|0|Nachweis des Querzuges infolge der Verankerung:", 49),
            (Lines{"7|0|Nachweis des Querzuges infolge der Verankerung:",
                   "11|10|4.75 1.75 0.50 1.50 1.25 0.50 1.75 0.50 1.50 1.25", "12|0", "18|\\ql Hauptträger:",
                   "18|\\ql F{\\sub t,90d}", "18|=", "17|@2|3.00", "18|\\ql kN", "18|\\f2 £",
                   "18|\\ql R{\\sub t,90d}", "18|=", "17|@2|4.00", "18|\\ql kN", "18|\\ql (Lastfall 1)",
                   "18|\\ql rel. F{\\sub t,90d}", "18|=", "18|\\ql 0.750", "18|", "18|\\f2 £", "18|\\ql 1.00", "18|",
                   "18|", "18|", "12|0", "18|",
                   "18|\\ql F{\\sub t,90d}", "18|=", "17|\\cf6 @2|8.00", "18|\\ql kN", "18|\\cf6 >",
                   "18|\\ql \\cf6 R{\\sub t,90d}", "18|\\cf6 =", "17|\\cf6 @2|4.00", "18|\\ql \\cf6 kN",
                   "18|\\ql (Lastfall 2)", "18|\\ql rel. F{\\sub t,90d}", "18|=", "18|\\ql \\cf6 2.000", "18|",
                   "18|\\cf6 >", "18|\\ql \\cf6 1.00", "18|", "18|", "18|", "14",
                   "7|0|Für den Hauptträger ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu "
                   "bemessen ist:",
                   "7|0|F{\\sub t, d} = 1.25 kN, KLED = kurz", "7|0|",
                   "7|0|Für den Nebenträger ist kein Querzugnachweis erforderlich."}));
  ASSERT_EQ(m_pictures->Pictures().size(), 1u);
  // The formed part asks for its picture with detail -1, where the cross-pressure kind uses -2.
  EXPECT_EQ(m_pictures->Pictures()[0].nDetail, -1);
}

// The formed part as a hanger on a main beam 14/14: load case 1's splitting capacity could not be
// computed (R 0: "--", not verified), load case 2's 22 kN against 2.858 kN is 22 / 2.858 = 7.698;
// both rows stand, each under its load case, with the note on the one not verified and the force
// to reinforce for of the failed one (22 kN, kurz); the one not verified asks for none.
TEST_F(BeamSupportReport, EveryLoadCasesCrossTensionHasItsRow)
{
  SetKind(0);
  // The part itself stays within its resistance (0.667), so everything marked in this report stems
  // from the cross tension.
  Direction(0, 2.0, 4.0, 3.0, 0.667, "Fz", 2);
  TRELM_SetInt(m_doc->hResult, "maxLF", 2);
  const struct
  {
    int n;
    // Capacity 0 together with a utilisation of 1e9 stands for a capacity that could not be
    // computed. The huge number must not reach the page; "--" is printed in its place.
    double Ft, R, rel, V3;
  } cases[] = {{1, 15.0, 0.0, 1e9, 15.0}, {2, 22.0, 2.858, 22.0 / 2.858, 22.0}};
  for (const auto& c : cases)
    MainBeamCrossTension(Case(c.n), c.Ft, c.R, c.rel, c.n == 1 ? "Ft90d_H_V2" : "Ft90d_H_V3", c.V3);
  Write();
  // Case 1 does carry a force of 15.0 kN in class "mittel". It must still print no demand, since
  // reinforcement is asked for only where a capacity was computed and exceeded.
  EXPECT_FALSE(m_rec.Has("7|0|F{\\sub t, d} = 15.00 kN, KLED = mittel"));
  const Lines block = From("7|0|Nachweis des Querzuges infolge der Verankerung:", 53);
  // Gives the position of a line in the block, searching from a start index, and block.size() when
  // there is no match. A comparison "less than" some position therefore also fails when the line
  // is absent.
  const auto at = [&](const std::string& line, std::size_t from = 0) {
    return static_cast<std::size_t>(std::find(block.begin() + static_cast<long>(from), block.end(), line) - block.begin());
  };
  // The case number opens the second table line of its case: the force stands before it and the
  // utilisation after it. The checks below use these two positions as borders to tell which case a
  // cell belongs to.
  const std::size_t first = at("18|\\ql (Lastfall 1)"), second = at("18|\\ql (Lastfall 2)");
  // Both positions serve as start offsets below, so they have to be real matches before the search
  // goes on.
  ASSERT_LT(first, block.size());
  ASSERT_LT(second, block.size());
  EXPECT_LT(first, second);
  EXPECT_LT(at("17|\\cf6 @2|15.00"), first);
  // Starting at the case number skips the capacity cell of the same case, so the dash found is the
  // one printed for the utilisation.
  EXPECT_LT(at("18|\\ql \\cf6 --", first), second);
  EXPECT_LT(at("17|\\cf6 @2|22.00", first), second);
  EXPECT_LT(at("18|\\ql \\cf6 7.698", second), block.size());
  // The note and the force to reinforce for follow the table, hence the search from the second
  // case's number onwards.
  EXPECT_LT(at("7|0|\\cf6 Die Querzugtragfähigkeit ist nicht berechenbar: nicht nachgewiesen.", second), block.size());
  EXPECT_LT(at("7|0|F{\\sub t, d} = 22.00 kN, KLED = kurz", second), block.size());
}

TEST_F(BeamSupportReport, InteractionRowOnlyForSeveralRowsAndAValue)
{
  // The interaction row needs two things at once: more than one direction row and a value other
  // than the marker -1 for "none". -1.00005 has to be taken for the marker as well, so the
  // comparison needs a tolerance.
  const struct
  {
    int nRows;
    double rRdv;
    bool bRow;
  } cases[] = {{1, 0.8, false}, {2, -1.00005, false}, {2, -1.0, false}, {2, 0.8, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nRows);
    SCOPED_TRACE(c.rRdv);
    SetKind(0);
    Direction(0, 2.0, 4.0, 3.0, 0.5, "Fz", 1);
    // A force of 0.0 gives this direction no row, which is how the case with one row is made.
    Direction(1, c.nRows > 1 ? 1.0 : 0.0, 4.0, 3.0, 0.3, "Fy", 1);
    TRELM_SetDouble(m_part, "rRdv", c.rRdv);
    TRELM_SetInt(m_part, "KLED_Rdv", 2);
    Write();
    EXPECT_EQ(m_rec.Has("18|\\qc Überl."), c.bRow);
    if (c.bRow)
    {
      // The row fills only its label, the utilisation and the duration class; the three cells for
      // force and resistances stay empty.
      EXPECT_EQ(From("18|\\qc Überl.", 7),
                (Lines{"18|\\qc Überl.", "18|", "18|", "18|", "18|\\qc 0.800", "18|\\qc 2", "14"}));
    }
  }
}

TEST_F(BeamSupportReport, CrossTensionAndTorsion)
{
  SetKind(0);
  Direction(0, 2.0, 4.0, 3.0, 0.667, "Fz", 2);
  // No number of load cases is set in this test, so the check is read from element 0, and its
  // table line has an empty cell where the "(Lastfall n)" entry would stand.
  const TRELM_HANDLE q = ConnectionDocument::Child(Case(0), "Querzug");
  TRELM_SetInt(q, "kein_H", 1);
  TRELM_SetInt(q, "kein_N", 1);
  Write();
  EXPECT_FALSE(m_rec.Has("7|0|Nachweis des Querzuges infolge der Verankerung:"));
  EXPECT_EQ(From("7|0|Für den Hauptträger ist kein Querzugnachweis erforderlich.", 2),
            (Lines{"7|0|Für den Hauptträger ist kein Querzugnachweis erforderlich.",
                   "7|0|Für den Nebenträger ist kein Querzugnachweis erforderlich."}));

  // the main beam over its resistance: the coloured relation and the forces to reinforce for
  TRELM_SetInt(q, "kein_H", 0);
  // The element q is reused: only the main beam's flag was turned back to 0, so the secondary
  // beam's sentence stays as before. 6.5 / 5.0 gives the 1.300 expected below.
  TRELM_SetDouble(q, "Ft90d_H", 6.5);
  TRELM_SetDouble(q, "R90d_H", 5.0);
  TRELM_SetDouble(q, "rel_R90d_H", 1.3);
  TRELM_SetDouble(q, "Ft90d_H_V2", 1.1);
  // Too small to print: of the two class forces only the 1.10 kN of class "mittel" gets a line.
  TRELM_SetDouble(q, "Ft90d_H_V4", 0.0005);
  TRELM_SetDouble(Case(0), "maxEMoment3", 0.25);
  // The same threshold holds for negative moments: -0.0005 kNm gets no line, so the torsion list
  // has the one entry of 0.250 kNm.
  TRELM_SetDouble(Case(0), "minEMoment3", -0.0005);
  Write();
  EXPECT_EQ(From("7|0|Nachweis des Querzuges infolge der Verankerung:", 30),
            (Lines{"7|0|Nachweis des Querzuges infolge der Verankerung:",
                   "11|10|4.75 1.75 0.50 1.50 1.25 0.50 1.75 0.50 1.50 1.25", "12|0", "18|\\ql Hauptträger:",
                   // 6.50 kN above 5.00 kN: the value and the limit side coloured
                   "18|\\ql F{\\sub t,90d}", "18|=", "17|\\cf6 @2|6.50", "18|\\ql kN", "18|\\cf6 >",
                   "18|\\ql \\cf6 R{\\sub t,90d}", "18|\\cf6 =", "17|\\cf6 @2|5.00", "18|\\ql \\cf6 kN",
                   // the utilisation 6.5 / 5.0 = 1.300 with its verdict
                   "18|", "18|\\ql rel. F{\\sub t,90d}", "18|=", "18|\\ql \\cf6 1.300", "18|", "18|\\cf6 >",
                   "18|\\ql \\cf6 1.00", "18|", "18|", "18|", "14",
                   "7|0|Für den Hauptträger ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu "
                   "bemessen ist:",
                   "7|0|F{\\sub t, d} = 1.10 kN, KLED = mittel", "7|0|",
                   "7|0|Für den Nebenträger ist kein Querzugnachweis erforderlich.", "7|0|",
                   "7|0|Der Hauptträger ist für die Aufnahme der folgenden Torsionsmomente nachzuweisen:"}));
  // The window ends on the empty line after the first moment, which proves that no second moment
  // follows.
  EXPECT_EQ(From("7|0|Der Hauptträger ist für die Aufnahme der folgenden Torsionsmomente nachzuweisen:", 3),
            (Lines{"7|0|Der Hauptträger ist für die Aufnahme der folgenden Torsionsmomente nachzuweisen:",
                   "7|0|M{\\sub t, d} = 0.250 kNm, KLED = kurz", "7|0|"}));

  // a capacity that could not be computed: not verified, and no reinforcement asked for
  TRELM_SetDouble(q, "R90d_H", 0.0);
  // The class force of 1.1 kN is still in the document from the step before. The demand for
  // reinforcement has to disappear because of the capacity alone.
  TRELM_SetDouble(q, "rel_R90d_H", 1e9);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|\\cf6 Die Querzugtragfähigkeit ist nicht berechenbar: nicht nachgewiesen."));
  EXPECT_FALSE(m_rec.Has("7|0|Für den Hauptträger ist eine Querzugverstärkung erforderlich, die für folgende "
                         "Kräfte zu bemessen ist:"));
}

TEST_F(BeamSupportReport, FormedPartLoadColumnsByResistance)
{
  SetKind(0);
  Direction(0, 2.0, 4.0, 3.0, 0.667, "Fz", 2);
  TRELM_SetInt(m_doc->hData, "Anzahl", 1);
  // The forces are given in the order z, x, y, as the columns show: 4.00, 1.50 and 0.50 kN. The x
  // and y loads are there from the first Write on, yet they get no column until the part has
  // resistances for those directions.
  Load(0, 4.0, 1.5, 0.5);
  Write();
  // no x or y resistance: A_z alone
  EXPECT_TRUE(m_rec.Has("11|3|1.00 2.00 4.00"));
  TRELM_SetDouble(m_part, "Rd2", 0.5);
  TRELM_SetDouble(m_part, "Rd7", 0.02);
  Write();
  EXPECT_EQ(From("11|5|1.00 2.00 2.00 2.00 4.00", 14),
            (Lines{"11|5|1.00 2.00 2.00 2.00 4.00", "12|1", "18|\\qc LF", "18|\\qc A\\sub z,d", "18|\\qc A\\sub x,d",
                   "18|\\qc A\\sub y,d", "18|\\qc Einwirkungsdauer", "12|0", "18|\\qc 1", "18|\\qc 4.00 kN",
                   "18|\\qc 1.50 kN", "18|\\qc 0.50 kN", "18|\\ql mittel", "14"}));
}

TEST_F(BeamSupportReport, CrossPressureStrengthAndItsQuotientRule)
{
  SetKind(1);
  TRELM_SetInt(m_anschluss, "TypC", 1);
  TRELM_SetInt(m_doc->hResult, "maxLF", 1);
  const TRELM_HANDLE lf = Case(1);
  // Only the sill's three values are set. The beam's stay empty, so one report shows both a
  // computed strength and the "--" for a quotient that cannot be formed.
  TRELM_SetDouble(lf, "v07", 2.4);
  TRELM_SetDouble(lf, "v11", 0.8);
  TRELM_SetDouble(lf, "v18", 1.5);
  Write();
  // 2.4 / (0.8 * 1.5) = 2.4 / 1.2 = 2.00
  EXPECT_TRUE(m_rec.Has("18|\\ql f{\\sub c,90,d} = 2.00 N/mm²"));
  // the beam's check has no values: divisor 0
  EXPECT_TRUE(m_rec.Has("18|\\ql f{\\sub c,90,d} = -- N/mm²"));
  // With a utilisation of 0 the strength can no longer be worked back from the stress, so the 2.00
  // of the first report must be gone.
  TRELM_SetDouble(lf, "v11", 0.0);
  Write();
  EXPECT_EQ(m_rec.Find("18|\\ql f{\\sub c,90,d} = 2.00 N/mm²"), -1);
}

// A cross-pressure utilisation above 1.0 prints coloured as failed, one within it plain.
TEST_F(BeamSupportReport, CrossPressureAboveOneIsMarked)
{
  SetKind(1);
  TRELM_SetInt(m_anschluss, "TypC", 1);
  TRELM_SetInt(m_doc->hResult, "maxLF", 1);
  const TRELM_HANDLE lf = Case(1);
  // v11 belongs to the sill and v12 to the beam, both in the same load case: the colour is decided
  // for each check, not for the case as a whole.
  TRELM_SetDouble(lf, "v11", 1.2);
  TRELM_SetDouble(lf, "v12", 0.9);
  Write();
  // each with its verdict against 1.00
  EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 rel. {\\f2 s}{\\sub c,90,d} = 1.200 \\cf6 > 1.00"));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. {\\f2 s}{\\sub c,90,d} = 0.900 {\\f2 £} 1.00"));
}

// With a span ("SAbst") the sill under the beams is designed in bending and shear too: those
// checks print under the sill's heading with their stresses, the strengths behind the
// utilisations and the verdicts, the shear of 1.2 marked; without a span there are none.
TEST_F(BeamSupportReport, TheSillsBendingAndShearWithASpan)
{
  // Both rounds use the same document; the stresses and utilisations are the same each time, so
  // the span alone decides whether the table appears.
  for (double span : {6.0, 0.0})
  {
    SCOPED_TRACE(span);
    SetKind(1);
    TRELM_SetInt(m_anschluss, "TypC", 1);
    TRELM_SetDouble(m_anschluss, "SAbst", span);
    TRELM_SetInt(m_doc->hResult, "maxLF", 1);
    const TRELM_HANDLE lf = Case(1);
    TRELM_SetDouble(lf, "v05", 6.0);
    TRELM_SetDouble(lf, "v09", 0.4);
    TRELM_SetDouble(lf, "v06", 3.0);
    TRELM_SetDouble(lf, "v10", 1.2);
    Write();
    const int h = m_rec.Find("7|-4|Nachweis der Schwelle:");
    // One comparison covers both rounds: the heading must be found for 6.0 and absent for 0.0,
    // where the rest of the loop has nothing to examine.
    EXPECT_EQ(h >= 0, span > 0.0);
    if (h < 0)
      continue;
    // f_m,d = 6.0 / 0.4 = 15.00, f_v,d = 3.0 / 1.2 = 2.50
    EXPECT_EQ(From("7|-4|Nachweis der Schwelle:", 12),
              (Lines{"7|-4|Nachweis der Schwelle:", "11|4|4.25 3.50 3.75 4.50", "12|0", "18|\\ql Biegespannung:",
                     "18|\\ql {\\f2 s}{\\sub m,d} = 6.00 N/mm²", "18|\\ql f{\\sub m,d} = 15.00 N/mm²",
                     "18|\\ql rel. {\\f2 s}{\\sub m,d} = 0.400 {\\f2 £} 1.00", "18|\\ql Schubspannung:",
                     "18|\\ql {\\f2 t}{\\sub d} = 3.00 N/mm²", "18|\\ql f{\\sub v,d} = 2.50 N/mm²",
                     "18|\\ql \\cf6 rel. {\\f2 t}{\\sub d} = 1.200 \\cf6 > 1.00", "14"}));
    // The same fields v05, v06, v09 and v10 serve the beam's checks under type 4, so they must not
    // print a second time under the beam's heading here.
    EXPECT_FALSE(m_rec.Has("7|-4|Nachweis des Balkens:"));
  }
}

TEST_F(BeamSupportReport, PostOnBeamChecksTheBeam)
{
  SetKind(1);
  // Type 4 moves the bending and shear checks from the sill to the beam and needs no "SAbst" for
  // them. It also adds the table of net section values.
  TRELM_SetInt(m_anschluss, "TypC", 4);
  TRELM_SetInt(m_doc->hResult, "maxLF", 1);
  const TRELM_HANDLE lf = Case(1);
  // The three section values fit a rectangle of 12 by 24 cm: 12 · 24 = 288 cm², 12 · 24³ / 12 =
  // 13824 cm⁴ and 12 · 24² / 6 = 1152 cm³.
  TRELM_SetDouble(lf, "v15", 288.0);
  TRELM_SetDouble(lf, "v16", 13824.0);
  TRELM_SetDouble(lf, "v17", 1152.0);
  TRELM_SetDouble(lf, "v05", 8.0);
  TRELM_SetDouble(lf, "v09", 0.4);
  TRELM_SetDouble(lf, "v06", 3.6);
  TRELM_SetDouble(lf, "v10", 1.2);
  Write();
  EXPECT_TRUE(m_rec.Has("7|-4|Nachweis der Querpressung des Balkens:"));
  EXPECT_FALSE(m_rec.Has("7|-4|Nachweis der Querpressung der Schwelle:"));
  EXPECT_EQ(From("7|-4|Nachweis des Balkens:", 20),
            (Lines{"7|-4|Nachweis des Balkens:", "11|5|5.00 1.00 0.50 1.50 1.25", "12|0", "18|\\ql Nettoquerschnitt:",
                   "18|\\ql A\\sub n", "18|\\qc =", "17|@1|288.00", "18|\\ql cm²", "18|\\ql Nettoträgheitsmoment:",
                   "18|\\ql I\\sub n", "18|\\qc =", "17|@1|13824.00", "18|\\ql cm\\super 4",
                   "18|\\ql Nettowiderstandsmoment:", "18|\\ql W\\sub n", "18|\\qc =", "17|@1|1152.00", "18|\\ql cm³",
                   "14", "7|0|"}));
  // the two check rows: 0.4 within 1.0 (f_m,d = 8.0 / 0.4 = 20.00), 1.2 above it (f_v,d = 3.6 / 1.2 = 3.00)
  EXPECT_EQ(From("11|4|4.25 3.50 3.75 4.50", 11),
            (Lines{"11|4|4.25 3.50 3.75 4.50", "12|0", "18|\\ql Biegespannung:", "18|\\ql {\\f2 s}{\\sub m,d} = 8.00 N/mm²",
                   "18|\\ql f{\\sub m,d} = 20.00 N/mm²", "18|\\ql rel. {\\f2 s}{\\sub m,d} = 0.400 {\\f2 £} 1.00",
                   "18|\\ql Schubspannung:", "18|\\ql {\\f2 t}{\\sub d} = 3.60 N/mm²", "18|\\ql f{\\sub v,d} = 3.00 N/mm²",
                   "18|\\ql \\cf6 rel. {\\f2 t}{\\sub d} = 1.200 \\cf6 > 1.00", "14"}));
}

TEST_F(BeamSupportReport, DecisiveCasesOfTheCrossPressureChecks)
{
  SetKind(1);
  TRELM_SetInt(m_anschluss, "TypC", 4);
  // Bit 4 of "Ausgabe" switches from one section per load case to the decisive cases only.
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 4);
  TRELM_SetInt(m_doc->hResult, "maxLF", 3);
  const TRELM_HANDLE lf0 = Case(0);
  // Numbers of the decisive cases, kept in element 0: v01 for the beam's cross pressure, v03 for
  // bending, v04 for shear. They are all different, and each value below is written only to the
  // case it should be read from, so a check that used the wrong case would not show its number.
  TRELM_SetInt(lf0, "v01", 2);
  TRELM_SetInt(lf0, "v03", 3);
  TRELM_SetInt(lf0, "v04", 1);
  TRELM_SetDouble(Case(2), "v13", 99.0);
  TRELM_SetDouble(Case(3), "v09", 0.7);
  TRELM_SetDouble(Case(1), "v10", 0.2);
  Write();
  // The heading "Lastfall 1" of the full form must not appear; the shear check on case 1 names its
  // case as "(LF 1)" instead.
  EXPECT_FALSE(HasText("Lastfall 1"));
  EXPECT_EQ(From("7|-4|Nachweis der Querpressung des Balkens:", 2),
            (Lines{"7|-4|Nachweis der Querpressung des Balkens:", "7|0|Maßgebender Lastfall: 2"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql A{\\sub ef} = 99.0 cm²"));
  // each stress check on its own load case, named in its row
  EXPECT_TRUE(m_rec.Has("18|\\ql Biegespannung (LF 3):"));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. {\\f2 s}{\\sub m,d} = 0.700 {\\f2 £} 1.00"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Schubspannung (LF 1):"));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. {\\f2 t}{\\sub d} = 0.200 {\\f2 £} 1.00"));
}

TEST_F(BeamSupportReport, NoLoadCasesGiveTheHeaderAndThePictureOnly)
{
  // The number of load cases is left unset, so the loop over the cases has nothing to print, yet
  // the heading before it and the picture after it must still come.
  SetKind(1);
  TRELM_SetInt(m_anschluss, "TypC", 1);
  Write();
  EXPECT_TRUE(m_rec.Has("7|-2|Nachweis nach DIN EN 1995-1-1 NA (DE):"));
  EXPECT_FALSE(HasText("Nachweis der Querpressung"));
  EXPECT_TRUE(m_rec.Has("9|TirskGeomGraf.emf|7.00|0.00|exists"));
}

TEST_F(BeamSupportReport, LoadRowsUpToTheLastLoadedRecord)
{
  SetKind(1);
  TRELM_SetInt(m_doc->hData, "Anzahl", 4);
  // The zero in second place stays as a row of 0.00 kN because a loaded record follows it; the
  // zero at the end is dropped. Records count from 0, the printed numbers from 1.
  const double A[] = {5.0, 0.0, 3.0, 0.0};
  for (int i = 0; i < 4; ++i)
    Load(i, A[i], 0.0, 0.0);
  Write();
  EXPECT_EQ(From("11|3|1.00 2.00 4.00", 16),
            (Lines{"11|3|1.00 2.00 4.00", "12|1", "18|\\qc LF", "18|\\qc A\\sub d", "18|\\qc Einwirkungsdauer",
                   "12|0", "18|\\qc 1", "18|\\qc 5.00 kN", "18|\\ql mittel", "18|\\qc 2", "18|\\qc 0.00 kN",
                   "18|\\ql ständig", "18|\\qc 3", "18|\\qc 3.00 kN", "18|\\ql mittel", "14"}));
  // a tenon counts its normal force too
  SetKind(3);
  // The fourth record still has A = 0, so this normal force is the only thing that can bring its
  // row into the table.
  TRELM_SetDouble(ConnectionDocument::Child(m_doc->hData, "lasten_3"), "Nb", 2.0);
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\qc 4"));
}

TEST_F(BeamSupportReport, OldNormLegendAndColumnsAndClassesOfOtherNorms)
{
  SetKind(1);
  TRELM_SetInt(m_doc->hInput, "Norm", 0);
  TRELM_SetString(m_anschluss, "Feuchte", "trocken");
  TRELM_SetInt(m_doc->hData, "Anzahl", 1);
  Load(0, 5.0, 0.0, 0.0);
  // One field with two readings: under the old norm 13 prints as "HZ", under EC 5 it is a
  // load-duration class. It is left unchanged for the second half of the test, which depends on
  // it.
  TRELM_SetInt(ConnectionDocument::Child(m_doc->hData, "lasten_0"), "HZ", 13);
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\qc HZM"));
  EXPECT_EQ(From("11|3|1.00 2.00 1.00", 10),
            (Lines{"11|3|1.00 2.00 1.00", "12|1", "18|\\qc LF", "18|\\qc A", "18|\\qc H/HZ", "12|0", "18|\\qc 1",
                   "18|\\qc 5.00 kN", "18|\\qc HZ", "14"}));
  // EC 5: a class above 9 counts as "lang"
  TRELM_SetInt(m_doc->hInput, "Norm", 2);
  // The moisture text is changed along with the norm, since each norm has its own wording for the
  // class.
  TRELM_SetString(m_anschluss, "Feuchte", "Nutzungsklasse 1");
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql lang"));
  EXPECT_FALSE(m_rec.Has("18|\\qc H/HZ"));
}

TEST_F(BeamSupportReport, ShortFormLeavesOutTheFullSections)
{
  SetKind(3);
  TRELM_SetInt(m_doc->hInput, "Norm", 3);
  // The same output bits apply to both reports below, so the argument of Write is all that
  // separates the short form from the full one.
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 | 2);
  TRELM_SetString(m_anschluss, "Feuchte", "Feuchteklasse 1");
  TRELM_SetInt(m_doc->hData, "Anzahl", 1);
  Load(0, 5.0, 0.0, 0.0);
  Write(0);
  EXPECT_FALSE(HasText("Eingabedaten"));
  EXPECT_FALSE(HasText("Nebenträger"));
  EXPECT_FALSE(HasText("Hauptträger"));
  EXPECT_FALSE(HasText("Materialien"));
  EXPECT_FALSE(HasText("Schnittgrößen"));
  // The note on the tenon hole belongs to the checks and not to the input sections, so the short
  // form has to keep it.
  EXPECT_TRUE(m_rec.Has("7|0|Der Nachweis des Zapfenloches wird nicht geführt. Die SIA 265:2003 enthält keine "
                        "Hinweise hierauf."));
  Write(1);
  EXPECT_TRUE(HasText("Eingabedaten"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Nebenträger:"));
  EXPECT_TRUE(HasText("Materialien"));
  EXPECT_TRUE(HasText("Schnittgrößen"));
}

TEST_F(BeamSupportReport, OtherCallers)
{
  UseMemberProgram("H3");
  SetKind(2);
  TRELM_SetString(m_doc->hInput, "Name", "Pos. 7 Auflager");
  // Called for its effect on the document, not for the handle: with the element "all" present
  // Write succeeds, and once it is deleted below Write returns false.
  ConnectionDocument::Child(m_doc->hResult, "all");
  EXPECT_TRUE(Write());
  EXPECT_EQ(From("7|-2|Pos. 7 Auflager", 2),
            (Lines{"7|-2|Pos. 7 Auflager", "7|0|(Es wird ausschließlich die x-z-Ebene betrachtet.)"}));
  // The remark on the x-z plane goes with the kind of support: the formed part, which also has y
  // forces, must not carry it.
  SetKind(0);
  Write();
  EXPECT_FALSE(HasText("x-z-Ebene"));

  // nothing calculated: the opened report is closed after the heading
  TRELM_DeleteAllElements(m_doc->hResult, "all");
  SetKind(2);
  EXPECT_FALSE(Write());
  const std::string rtf = (m_dir / "pos1.rtf").string();
  // Even the failed report has to end with "2|0"; without that line the file opened by "1|" would
  // stay open.
  EXPECT_EQ(m_rec.Lines(), (Lines{"41|quastel.dll \"" + rtf + "\"", "1|" + rtf + "|0|0|1", "7|-2|Pos. 7 Auflager",
                                  "7|0|(Es wird ausschließlich die x-z-Ebene betrachtet.)", "2|0"}));
}

TEST_F(BeamSupportReport, WithoutConnectionNothingIsWritten)
{
  // Without the connection element the report must stop before it opens a file: the log stays
  // empty, with not even the opening and closing lines of the case above.
  TRELM_DeleteAllElements(m_doc->hInput, "anschluss");
  CConnectionReport report;
  report.WriteReport(m_doc->hInput, m_doc->hData, m_doc->hResult, 0, 1);
  EXPECT_TRUE(m_rec.Lines().empty());
  // The beam support's own entry point is called directly as well, because it has to refuse by its
  // return value and not only through the caller above it.
  EXPECT_FALSE(report.WriteReportBeamSupport(0, 1));
}

}  // namespace
