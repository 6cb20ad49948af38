// The checks of a rafter notched onto a purlin in the roof-details report: pressure in the notch
// (or the flange of a steel purlin), the notched rafter's net section, the anchorage against
// uplift with screws, nails or formed steel parts, the cross tension it causes and the purlin's
// torsion.
#include "CConnectionReport.h"

#include "CVerankerung.h"
#include "connection_rtf.h"
#include "toolbox_numeric.h"

#include <trelm.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace {

// Names, per side of a notch, the nodes and keys that WriteNotchAndAnchorageChecks reads, so that
// one body of code serves the notch at a middle purlin and both rafters of a ridge. The row is
// picked by nSide: 0 middle purlin, 1 left rafter, 2 right rafter.
struct NotchSide
{
  // detail is a format that takes the detail's number and is used for an own position.
  // decisiveChild is nullptr where the governing values lie directly in LF_0; a ridge keeps them
  // one level deeper, in a child for its side.
  LPCTSTR detail, anchorInput, anchorResult, decisiveChild;
  // Slot of the purlin in m_Members. It has to agree with SetupRoofDetail, which puts the middle
  // purlin in slot 1 and the ridge purlin in slot 3.
  int nPurlin;
  // lfs and lft name the results that hold the number of the load case governing the stress from N
  // and M and the shear. verify names the input flag that decides on the anchorage check when
  // "eipu" is 1.
  LPCTSTR lfs, lft, verify;
  LPCTSTR heading;   // the side's words in the headings
};
// The order of the rows is the meaning of nSide. The heading, force key and sentence arrays
// further down are indexed by the same number, so a change of order or a new row has to be made in
// them as well.
constexpr NotchSide kSides[] = {
    {"Auskl_%ld", "Verankerung", "Anker", nullptr, 1, "LFS", "LFT", "rechneAnker", ""},
    {"First_%ld", "Verankerung_links", "Anker_links", "links", 3, "LFS_l", "LFT_l", "rechneAnker_li", " links"},
    {"First_%ld", "Verankerung_rechts", "Anker_rechts", "rechts", 3, "LFS_r", "LFT_r", "rechneAnker_re", " rechts"}};

}  // namespace

// Writes the checks of one side from top to bottom and returns true when the purlin's
// cross-tension utilisation is above 1.0. An exceeded rafter check leaves the result false, and so
// do an unknown side, an own position without anchorage nodes and an anchorage that is not checked
// for cross tension.
bool CConnectionReport::WriteNotchAndAnchorageChecks(long nDetail, int nNoKcr, int nSide)
{
  // nSide indexes kSides and several arrays below without a further test, so the range is settled
  // here.
  if (nSide < 0 || nSide > 2)
    return false;
  const NotchSide& side = kSides[nSide];
  // These start values serve a detail handed over by the roof, whose input, result and loads are
  // the report's own nodes. An own position replaces the three of them just below.
  TRELM_HANDLE hIn = m_hInput, hRes = ResultNode(), hLoads = m_hData;
  if (m_bOwnProgram)
  {
    // Detail 0 of a middle purlin is the child Auskl_0; both sides of a ridge share one child such
    // as First_0 and differ in the nodes beneath it.
    const CString name = Fmt(side.detail, nDetail);
    hIn = TRELM_FindFirstChild(m_hInput, name);
    hRes = m_hResult ? TRELM_FindFirstChild(m_hResult, name) : 0;
    // In an own position the load cases are children of the detail's input node, not of m_hData.
    hLoads = hIn;
  }
  const TRELM_HANDLE hAnchorIn = hIn ? TRELM_FindFirstChild(hIn, side.anchorInput) : 0;
  const TRELM_HANDLE hAnchor = hRes ? TRELM_FindFirstChild(hRes, side.anchorResult) : 0;
  // Leaves before the first paragraph, so an own detail without anchorage input or result leaves
  // no heading behind. A detail from the roof goes on without these nodes.
  if (m_bOwnProgram && (!hAnchorIn || !hAnchor))
    return false;
  // LF_0 holds the governing values. For a ridge the handle then moves on to the child links or
  // rechts, and the later reads through V refer to that side.
  TRELM_HANDLE hNode = hRes ? TRELM_FindFirstChild(hRes, "LF_0") : 0;
  if (side.decisiveChild)
    hNode = hNode ? TRELM_FindFirstChild(hNode, side.decisiveChild) : 0;
  const auto V = [&](LPCTSTR key) { return TRELM_GetDouble(hNode, key); };
  const CBauteil& purlin = m_Members[side.nPurlin];
  const bool bSteel = IsSteel(side.nPurlin);

  // the heading, the depth with the one its bearing needs (design mode: the required depth) and
  // the crack-factor note. The roof's notches are checked at the depths the roof holds. A ridge
  // notches each rafter to its own depth: each side's depth stands under that side's caption, so
  // that it reads as that side's and keeps with its checks; the note, the user's setting for the
  // whole detail, stands once under the heading.
  const bool bAtDepth = TRELM_DoesAttributeExist(hNode, "erf_tv");
  // Side 2 writes neither this heading nor the note on the crack factor. It relies on side 1
  // having been written directly before it.
  if (nSide != 2)
    Paragraph(-3, Tr(m_bCheckMode || bAtDepth ? "Nachweis" : "Bemessung") + ":");
  // Has three outcomes. With erf_tv it prints the depth held and the depth required; in design
  // mode without it, the required depth rounded up, so that 1.548 cm reads 1.6 cm; in check mode
  // without it, nothing, not even the blank line.
  const auto depth = [&]() {
    if (bAtDepth)
    {
      // A required depth that is zero, negative or not a number fails the comparison and prints as
      // "--".
      const double dRequired = V("erf_tv");
      const CString required = dRequired > 0.0 ? Fmt("%.1lf cm", dRequired) : CString("--");
      Paragraph(0, Fmt("%s: t{\\sub v} = %.1lf cm, %s t{\\sub v} = %s", Tr("Ausklinkungstiefe").GetString(),
                       V("v38"), Tr("erf.").GetString(), required.GetString()));
    }
    else if (!m_bCheckMode)
      Paragraph(0, Fmt("%s: %s t{\\sub v} = %.1lf cm", Tr("Erforderliche Ausklinkungstiefe").GetString(),
                       Tr("erf.").GetString(), RequiredValue(V("v38"), 1)));
    else
      return;
    // At the middle purlin a blank line parts the depth from what follows. At a ridge the depth
    // stands directly above the side's table.
    if (nSide == 0)
      Paragraph(0, "");
  };
  if (nSide == 0)
    depth();
  if (nNoKcr == 1 && nSide != 2)
  {
    Paragraph(0, NoKcrNote());
    Paragraph(0, "");
  }

  // pressure in the notch on rafter and purlin
  static LPCTSTR const kNotchHeadings[] = {"Nachweis der Ausklinkung", "Nachweis der Ausklinkung am linken Sparren",
                                           "Nachweis der Ausklinkung am rechten Sparren"};
  Paragraph(0, Fmt("\\ul %s:\\ul0", Tr(kNotchHeadings[nSide]).GetString()));
  if (nSide != 0)
    depth();
  // The columns are the row label, the vertical value, a narrow gap and the horizontal value. Rows
  // that continue a block pass nullptr as their label.
  BeginTable({4.75, 4.75, 1.75, 4.75});
  const auto line = [&](LPCTSTR pszLabel, const CString& left, const CString& right) {
    WriteRoofCheckLine(pszLabel, left, right);
  };
  // The format takes two insertions: the utilisation, rounded up at its last decimal, and the sign
  // before the limit. A stored 0.4513 prints as 0.452 with the sign for within the limit, 1.0004
  // as 1.001 with a coloured ">".
  const auto util = [&](LPCTSTR pszFormat, LPCTSTR key) { return UtilisationLine(pszFormat, V(key)); };
  // The forces below are worked back from stored values. Stress in N/mm² times area in cm² gives
  // units of 0.1 kN, hence the division by 10: a strength of 2.5 N/mm² used to 0.8 on 100 cm² is
  // 2.5 * 0.8 * 100 / 10 = 20.00 kN.
  line(nullptr, PlainLabel("vertikal"), PlainLabel("horizontal"));
  // the rafter's stress is its strength times its utilisation, the force that stress on the area
  line("Pressung Sparren", Fmt("\\ql F{\\sub v,d} = %.2lf kN", V("v31") * V("v30") * V("AefRv") / 10.0),
       Fmt("\\ql F{\\sub h,d} = %.2lf kN", V("v35") * V("v34") * V("AefRh") / 10.0));
  line(nullptr, Fmt("\\ql A{\\sub ef} = %.2lf cm²", V("AefRv")), Fmt("\\ql A{\\sub ef} = %.2lf cm²", V("AefRh")));
  // The stress is not read but recovered as strength times utilisation: 2.5 N/mm² at 0.8 gives
  // 2.000 N/mm². The unrounded utilisation is used, so the product can differ slightly from one
  // formed with the printed figure.
  line(nullptr, Fmt("\\ql {\\f2 s}{\\sub c,{\\f2 a},v,d} = %.3lf N/mm²", V("v31") * V("v30")),
       Fmt("\\ql {\\f2 s}{\\sub c,{\\f2 a},h,d} = %.3lf N/mm²", V("v35") * V("v34")));
  line(nullptr, Fmt("\\ql f{\\sub c,{\\f2 a},v,d} = %.3lf N/mm²", V("v31")),
       Fmt("\\ql f{\\sub c,{\\f2 a},h,d} = %.3lf N/mm²", V("v35")));
  line(nullptr, util("\\ql rel. {\\f2 s}{\\sub c,{\\f2 a},v,d} = %.3lf %s 1.00", "v30"),
       util("\\ql rel. {\\f2 s}{\\sub c,{\\f2 a},h,d} = %.3lf %s 1.00", "v34"));
  // Four empty cells make one blank row; the number has to follow the column count given to
  // BeginTable.
  WriteEmptyLines(4);
  // A timber purlin is checked for pressure across its grain. A steel purlin gets bending and
  // shear of its flange in the same table instead.
  if (!bSteel)
  {
    line("Pressung Pfette", Fmt("\\ql F{\\sub v,d} = %.2lf kN", V("v33") * V("v32") * V("AefPv") / 10.0),
         Fmt("\\ql F{\\sub h,d} = %.2lf kN", V("v37") * V("v36") * V("AefPh") / 10.0));
    line(nullptr, Fmt("\\ql A{\\sub ef} = %.2lf cm²", V("AefPv")), Fmt("\\ql A{\\sub ef} = %.2lf cm²", V("AefPh")));
    line(nullptr, Fmt("\\ql {\\f2 s}{\\sub c,90,v,d} = %.3lf N/mm²", V("v33") * V("v32")),
         Fmt("\\ql {\\f2 s}{\\sub c,90,h,d} = %.3lf N/mm²", V("v37") * V("v36")));
    line(nullptr, Fmt("\\ql f{\\sub c,90,v,d} = %.3lf N/mm²", V("v33")),
         Fmt("\\ql f{\\sub c,90,h,d} = %.3lf N/mm²", V("v37")));
    line(nullptr, util("\\ql rel. {\\f2 s}{\\sub c,90,v,d} = %.3lf %s 1.00", "v32"),
         util("\\ql rel. {\\f2 s}{\\sub c,90,h,d} = %.3lf %s 1.00", "v36"));
    // the purlin between its posts takes the rafter on its face: neither on a continuous
    // support nor a member on discrete supports
    line(nullptr, "\\ql k{\\sub c,90} = 1.00", "\\ql EN 1995-1-1, 6.1.5(2)");
  }
  else
  {
    // The flange's section values lie on the detail's result node and are read through R, while
    // its forces, moment and stresses belong to the governing case and come through V.
    const auto R = [&](LPCTSTR key) { return TRELM_GetDouble(hRes, key); };
    const double tf = purlin.to;
    line("Biegung Pfettenflansch", Fmt("\\ql F{\\sub v,d} = %.2lf kN", V("flV")),
         Fmt("\\ql F{\\sub h,d} = %.2lf kN", V("flH")));
    line(nullptr, Fmt("\\ql t{\\sub f} = %.2lf cm", tf), Fmt("\\ql b{\\sub ef} = %.2lf cm", R("flw")));
    line(nullptr, Fmt("\\ql A = %.2lf cm²", R("flA")), "");
    line(nullptr, Fmt("\\ql W = %.2lf cm³", R("flW")), "");
    // the lever arm of the flange is its moment over the vertical force
    line(nullptr, Fmt("\\ql l{\\sub f} = %.2lf cm", R("fll")), Quotient("\\ql e = %.2lf cm", V("flM"), V("flV")));
    // With the moment in kNcm and the force in kN, the quotient in the row above is already in cm:
    // 30 kNcm over 12 kN is 2.50 cm. A vertical force of 0 prints "--" there.
    line(nullptr, Fmt("\\ql M = %.2lf kNcm", V("flM")), "");
    line(nullptr, Fmt("\\ql {\\f2 s} = %.3lf N/mm²", V("flS")), "");
    line(nullptr, util("\\ql rel. {\\f2 s} = %.3lf %s 1.00", "flrS"), "");
    WriteEmptyLines(4);
    // The sheared area is the rafter's width times the flange thickness: a rafter 8 cm wide on a
    // flange of 1.2 cm gives 9.60 cm².
    line("Schub Pfettenflansch", Fmt("\\ql A = %.2lf cm²", m_Members[0].b.GetValue() * tf), "");
    line(nullptr, Fmt("\\ql {\\f2 t} = %.3lf N/mm²", V("flT")), "");
    line(nullptr, util("\\ql rel. {\\f2 t} = %.3lf %s 1.00", "flrT"), "");
  }
  EndTable();
  Paragraph(0, "");

  // the notched rafter's net section with the loads of its decisive cases
  const TRELM_HANDLE hS =
      hLoads ? TRELM_FindFirstChild(hLoads, Fmt("lasten_%ld", static_cast<long>(TRELM_GetInt(hRes, side.lfs)) - 1)) : 0;
  // Stress and shear may be governed by different load cases, so each has its own node. The stored
  // case numbers count from 1 and the nodes from 0: case 3 is lasten_2.
  const TRELM_HANDLE hT =
      hLoads ? TRELM_FindFirstChild(hLoads, Fmt("lasten_%ld", static_cast<long>(TRELM_GetInt(hRes, side.lft)) - 1)) : 0;
  // The rows follow nSide. The first column is the key in an own position's load case, the second
  // the key in the roof's; the right rafter has force keys of its own.
  static LPCTSTR const kN[][2] = {{"N_A", "N"}, {"N_Fi", "N"}, {"Nr_Fi", "Nr"}};
  static LPCTSTR const kQ[][2] = {{"Q_A", "Q"}, {"Q_Fi", "Q"}, {"Qr_Fi", "Qr"}};
  const int nKey = m_bOwnProgram ? 0 : 1;
  const double N = TRELM_GetDouble(hS, kN[nSide][nKey]);
  // A moment is read for the middle purlin alone. At a ridge it is set to 0, and the row prints
  // 0.00 kNm.
  const double M = nSide == 0 ? TRELM_GetDouble(hS, m_bOwnProgram ? "M_A" : "M") : 0.0;
  const double Q = TRELM_GetDouble(hT, kQ[nSide][nKey]);
  Paragraph(0, Fmt("\\ul %s:\\ul0", Tr(CString("Nachweis des eingeschnittenen Sparrens") + side.heading).GetString()));
  BeginTable({4.75, 4.75, 1.75, 4.75});
  line("Nettoquerschnittswerte", Fmt("\\ql h{\\sub n} = %.1lf cm", V("v39")), Fmt("\\ql A{\\sub n} = %.2lf cm²", V("v40")));
  line(nullptr, "", Fmt("\\ql W{\\sub n} = %.2lf cm³", V("v42")));
  WriteEmptyLines(4);
  // |N|/A_n + |M|/W_n: the axial stress alone where M is 0
  line("Spannung aus N und M", Fmt("\\ql N{\\sub d} = %.2lf kN", N), Fmt("\\ql {\\f2 s}{\\sub N+M,d} = %.3lf N/mm²", V("v44")));
  line(nullptr, Fmt("\\ql M{\\sub d} = %.2lf kNm", M), util("\\ql rel. {\\f2 s}{\\sub N+M,d} = %.3lf %s 1.00", "v46"));
  WriteEmptyLines(4);
  line("Schubspannung", Fmt("\\ql Q{\\sub d} = %.2lf kN", Q), Fmt("\\ql {\\f2 t}{\\sub d} = %.3lf N/mm²", V("v45")));
  // The shear strength is recovered by dividing the stress by its utilisation: 0.8 N/mm² at 0.5
  // gives 1.600 N/mm². Without shear the utilisation is 0 and Quotient prints "--".
  line(nullptr, "", Quotient("\\ql f{\\sub v,d} = %.3lf N/mm²", V("v45"), V("v47")));
  line(nullptr, "", util("\\ql rel. {\\f2 t}{\\sub v,d} = %.3lf %s 1.00", "v47"));
  EndTable();

  // The anchor selection: verified and horizontal by the roof's flags or by the selection.
  const bool bEipu = TRELM_GetInt(m_hInput, "eipu") == 1;
  CAnkerDaten selection;
  // The selection is read even when the roof's flags decide below, because its maximum count is
  // needed later on.
  selection.ReadFromDocument(hIn, side.anchorInput);
  const bool bVerify = bEipu ? TRELM_GetInt(m_hInput, side.verify) != 0 : selection.nach;
  const bool bHorizontal = bEipu ? TRELM_GetInt(m_hInput, "horizontal") != 0 : selection.hor;
  // With "eipu" set, a detail from the roof is reported with a Sparrenpfettenanker whatever the
  // selection names. That kind steers the choice of branch, the sentences and the note on nail
  // placing.
  const bool bRoofAnchor = !m_bOwnProgram && bEipu;
  const CString art = bRoofAnchor ? CString("Sparrenpfettenanker") : selection.Art;
  // A and AS read the anchorage result, not the input, so the tables show the anchor that was
  // designed.
  const auto A = [&](LPCTSTR key) { return TRELM_GetDouble(hAnchor, key); };
  const auto AS = [&](LPCTSTR key) { return CString(TRELM_GetString(hAnchor, key)); };
  // a roof's single point: the series the design ran with, as its result holds it
  const CString series =
      bRoofAnchor ? (AS("Reihe").IsEmpty() ? CString("Strong-Tie SPF") : AS("Reihe")) : selection.Reihe;

  bool bResult = false;
  // Set only by nails or formed parts that take their loaded directions and stay within 1.0.
  // Screws, a constructive anchorage, a failed design and an anchorage that is not verified skip
  // the cross-tension section.
  bool bCrossTension = false;
  if (!bVerify)
  {
    // the anchoring the rafter needs
    Paragraph(0, "");
    // v11 asks for anchoring against vertical uplift, v12 against horizontal tension. With neither
    // flag set, no sentence is written.
    const bool v11 = TRELM_GetInt(hNode, "v11") != 0, v12 = TRELM_GetInt(hNode, "v12") != 0;
    if (v11 && v12)
      Paragraph(0, Tr("Der Sparren ist zur Aufnahme der abhebenden Auflagerkräfte (horizontal und vertikal) zu "
                      "verankern."));
    else if (v11)
      Paragraph(0, Tr("Der Sparren ist zur Aufnahme der abhebenden vertikalen Auflagerkräfte zu verankern."));
    else if (v12)
      Paragraph(0, Tr("Der Sparren ist zur Aufnahme der horizontalen Zugkräfte zu verankern."));
  }
  else
  {
    // a constructive anchorage only
    Paragraph(0, "");
    // A constructive anchorage has no forces to check, so one sentence replaces the tables.
    if (TRELM_GetInt(hAnchor, "konst") != 0)
    {
      static LPCTSTR const kConstructive[] = {"Die Sparren sind konstruktiv gegen Abheben zu sichern.",
                                              "Die linken Sparren sind konstruktiv gegen Abheben zu sichern.",
                                              "Die rechten Sparren sind konstruktiv gegen Abheben zu sichern."};
      Paragraph(0, Tr(kConstructive[nSide]));
      // A ridge side is finished here. The middle purlin carries on, because its torsion is
      // reported at the end whatever the anchorage gave.
      if (nSide != 0)
        return false;
    }
    else
    {
      static LPCTSTR const kAnchorHeadings[] = {
          "Nachweis der Verankerung der abhebenden Auflagerkräfte mit",
          "Nachweis der Verankerung der abhebenden Auflagerkräfte links mit",
          "Nachweis der Verankerung der abhebenden Auflagerkräfte rechts mit"};
      // The count is stored as text; an empty text converts to 0.
      const int nCount = std::atoi(AS("Anz1"));
      // True when the count stands at the selection's maximum and the combined utilisation is
      // still above 1.0. It adds the sentence telling the reader that the user's own limit was
      // reached.
      const bool bAtMaximum = nCount == selection.max && A("rRdv") > 1.0;
      const CString reason = AS("Grund");
      if (!reason.IsEmpty())
      {
        // no anchor could be designed: said once, with its reason, in place of the part's table
        static LPCTSTR const kUnverified[] = {
            "Nachweis der Verankerung der abhebenden Auflagerkräfte",
            "Nachweis der Verankerung der abhebenden Auflagerkräfte links",
            "Nachweis der Verankerung der abhebenden Auflagerkräfte rechts"};
        Paragraph(0, Fmt("\\ul %s:\\ul0", Tr(kUnverified[nSide]).GetString()));
        Paragraph(0, Fmt("\\b \\cf6 %s: %s.\\cf0 \\b0", Tr("Die Verankerung ist nicht nachgewiesen").GetString(),
                         RtfEscape(reason).GetString()));
        Paragraph(0, "");
      }
      else if (art == "Schrauben")
      {
        // screws: the axial and lateral checks of the approvals
        Paragraph(0, Fmt("%s %s:", Tr(kAnchorHeadings[nSide]).GetString(), Tr("Schrauben").GetString()));
        Paragraph(0, Fmt("\\ql %s %s %s %s je Auflager", AS("Anz1").GetString(), Tr("Stk.").GetString(),
                         RtfEscape(AS("Herst")).GetString(), RtfEscape(AS("Typ")).GetString()));
        if (bAtMaximum)
          Paragraph(0, Tr("(Die durch den Anwender vorgegebene Höchstzahl wurde erreicht.)"));
        Paragraph(0, "");
        BeginTable({14.75});
        TextCell(Label("Gemäß den Zulassungen ergibt sich je Auflager"));
        EndTable();
        BeginTable({4.75, 5.0, 5.0});
        // A force of exactly 0 means that the direction is not loaded, and its row is left out.
        const bool bAxial = A("Fd0") != 0.0, bLateral = A("Fd1") != 0.0;
        if (bAxial)
        {
          TextCell(Fmt("\\ql F{\\sub ax,d} = %.2lf kN", A("Fd0")));
          TextCell(Fmt("\\ql R{\\sub ax,d} = %.2lf kN", A("Rd0")));
          TextCell(CheckedUtilisation("rel. R{\\sub ax,d} = %.3lf", A("rRd0")));
        }
        if (bLateral)
        {
          TextCell(Fmt("\\ql F{\\sub la,d} = %.2lf kN", A("Fd1")));
          TextCell(Fmt("\\ql R{\\sub la,d} = %.2lf kN", A("Rd1")));
          TextCell(CheckedUtilisation("rel. R{\\sub la,d} = %.3lf", A("rRd1")));
        }
        // A combination exists only where both directions are loaded. A stored rRdv of -1 marks
        // that none was formed, and the tolerance allows for the stored number not being exact.
        if (bAxial && bLateral && !IsWithinRelTolerance(A("rRdv"), -1.0, 0.0001))
        {
          TextCell(Label("Überlagerung"));
          TextCell("");
          // The inner Fmt inserts the translated word and turns %%.3lf into %.3lf, which
          // CheckedUtilisation then fills with the value.
          TextCell(CheckedUtilisation(Fmt("%s R{\\sub d,v} = %%.3lf", Tr("rel.").GetString()), A("rRdv")));
        }
        EndTable();
        Paragraph(0, "");
        if (A("rRd1") > 1.0 || A("rRd2") > 1.0 || A("rRdv") > 1.0)
        {
          Paragraph(0, Fmt("\\b %s", Fmt(Tr("Die Verankerung mit %s ist nicht möglich."), Tr("Schrauben").GetString())
                                         .GetString()));
          Paragraph(0, "");
        }
      }
      else
      {
        // nails and formed parts: the directions of the approval
        const bool bNails = art == "Nägel";
        Paragraph(0, Fmt("\\ul %s %s:\\ul0", Tr(kAnchorHeadings[nSide]).GetString(),
                         Tr(bNails ? "Nägeln" : "Stahlformteilen").GetString()));
        // The table has two columns, so cells are written as pairs of label and value. Each branch
        // must add an even number of cells, or the rows after it shift.
        BeginTable({4.75, 10.0});
        TextCell(Label("Art"));
        if (bNails)
        {
          TextCell(Fmt("\\ql %s", Tr(art).GetString()));
          TextCell(Label("Hersteller"));
          TextCell(Fmt("\\ql %s", RtfEscape(AS("Herst")).GetString()));
        }
        else
          TextCell(Fmt("\\ql %s %s", RtfEscape(AS("Herst")).GetString(), Tr(art).GetString()));
        TextCell(Label("Reihe"));
        TextCell(Fmt("\\ql %s", RtfEscape(series).GetString()));
        TextCell(Label("Typ"));
        if (bNails)
          TextCell(Fmt("\\ql %s x %s", AS("Anz1").GetString(), RtfEscape(AS("Typ")).GetString()));
        else
        {
          // Formed parts are stated as two pieces per support. Anz1 is their number of fasteners
          // per leg further down, whereas for nails it is the count printed before the type.
          TextCell(Fmt("\\ql %s, %s", RtfEscape(AS("Typ")).GetString(), Tr("zwei Stück je Auflager").GetString()));
          TextCell(Fmt("\\ql %s", Tr("Anordnung der Anker").GetString()));
          TextCell(PlainLabel(bHorizontal ? "horizontal" : "vertikal"));
          TextCell(Label("Verbindungsmittel"));
          // VM2 is filled only when a second kind of fastener is used; Anz2 does the same for the
          // counts below.
          if (AS("VM2").IsEmpty())
            TextCell(Fmt("\\ql %s %s", RtfEscape(AS("Herst")).GetString(), RtfEscape(AS("VM1")).GetString()));
          else
            TextCell(Fmt("\\ql %s %s + %s", RtfEscape(AS("Herst")).GetString(), RtfEscape(AS("VM1")).GetString(),
                         RtfEscape(AS("VM2")).GetString()));
          TextCell(Label("Anzahl pro Schenkel"));
          if (AS("Anz2").IsEmpty())
            TextCell(Fmt("\\ql %s %s", AS("Anz1").GetString(), Tr("Stk.").GetString()));
          else
            TextCell(Fmt("\\ql %s %s + %s %s", AS("Anz1").GetString(), Tr("Stk.").GetString(), AS("Anz2").GetString(),
                         Tr("Stk.").GetString()));
        }
        WriteEmptyLines(2);
        EndTable();
        BeginTable({14.75});
        TextCell(Label("Für die jeweils maßgebenden Kollektive ergibt sich gemäß Zulassung je Auflager"));
        EndTable();
        BeginTable({1.25, 3.06, 3.06, 3.06, 3.06, 1.26});
        RowStyle(1);
        for (LPCTSTR h : {"\\qc Rtg.", "\\qc F\\sub d", "\\qc R\\sub k", "\\qc R\\sub d", "\\qc rel. R\\sub d",
                          "\\qc KLED"})
          TextCell(Tr(h));
        RowStyle(0);
        // The loop gathers the verdict while it writes: dMax is the largest utilisation met,
        // bUnable records a loaded direction without resistance.
        double dMax = 0.0;
        bool bUnable = false;
        for (int i = 0; i < CAnkerDaten::kDirections; ++i)
        {
          const double fd = A(Fmt("Fd%i", i));
          if (fd == 0.0)
            continue;
          const CString dir = AS(Fmt("DirName%i", i));
          // The name's first character stays upright and the rest becomes its subscript: a
          // direction F1 prints as F with the subscript "1,d".
          TextCell(Fmt("\\qc %s", Fmt("%s{\\sub %s,d}", dir.Left(1).GetString(), dir.Mid(1).GetString()).GetString()));
          TextCell(Fmt("\\qc %.2lf kN", fd));
          TextCell(Fmt("\\qc %.2lf kN", A(Fmt("Rk%i", i))));
          TextCell(Fmt("\\qc %.2lf kN", A(Fmt("Rd%i", i))));
          if (A(Fmt("Rd%i", i)) != 0.0)
          {
            const double r = A(Fmt("rRd%i", i));
            UtilisationCell(r);
            TextCell(Fmt("\\qc %i", TRELM_GetInt(hAnchor, Fmt("KLED%i", i))));
            dMax = std::max(dMax, r);
          }
          else
          {
            // no resistance in this direction: the anchor cannot take the force
            TextCell("\\qc --");
            // Two dashes fill the columns of utilisation and duration class, so that the row keeps
            // its six cells.
            TextCell("\\qc --");
            bUnable = true;
          }
        }
        if (!IsWithinRelTolerance(A("rRdv"), -1.0, 0.001))
        {
          // the combined utilisation is checked as well: an anchor whose combination fails (or
          // that found no part at all) is not sufficient
          dMax = std::max(dMax, A("rRdv"));
          TextCell(Fmt("\\qc %s:", Tr("Überl.").GetString()));
          // The combination has no force or resistance of its own. Three empty cells move its
          // utilisation into the fifth column.
          WriteEmptyLines(3);
          UtilisationCell(A("rRdv"));
          TextCell(Fmt("\\qc %i", TRELM_GetInt(hAnchor, "KLED_Rdv")));
        }
        EndTable();
        Paragraph(0, Tr("KLED: 0 = ständig, 1 = lang, 2 = mittel, 3 = kurz, 4 = sehr kurz, 5 = kurz / sehr kurz"));
        Paragraph(0, "");
        if (bNails && bAtMaximum)
          Paragraph(0, Tr("(Die durch den Anwender vorgegebene Höchstzahl an Nägeln wurde erreicht.)"));
        Paragraph(0, "");
        const int nNotes = TRELM_GetInt(m_hResult, "NumberOfNotes");
        for (int i = 0; i < nNotes; ++i)
          Paragraph(0, RtfEscape(TRELM_GetString(m_hResult, Fmt("Note%i", i))));
        // Tested before dMax, because a direction without resistance adds nothing to dMax and the
        // anchor could otherwise pass as sufficient. The "n" after %s forms the German dative
        // plural, as in Nägeln.
        if (bUnable)
          Paragraph(0, Fmt(Tr("\\b Die Verankerung mit %sn ist nicht möglich, da die vorhandenen Kraftrichtungen "
                              "nicht aufgenommen werden können."),
                           art.GetString()));
        else if (dMax > 1.0)
        {
          if (!bSteel && !bNails)
            Paragraph(0, Fmt(Tr("\\b Die Verankerung mit %s %sn ist nicht möglich."),
                             Tr(selection.hor ? "horizontalen" : "vertikalen").GetString(), art.GetString()));
          else
            Paragraph(0, Fmt(Tr("\\b Die Verankerung mit %sn ist nicht möglich."), art.GetString()));
          Paragraph(0, "");
        }
        else
          bCrossTension = true;
      }
    }
  }

  // a sufficient anchorage: its placing and the cross tension it causes
  if (bCrossTension)
  {
    if (art == "Sparrenpfettenanker")
    {
      Paragraph(0, Tr("Die Nägel sind an den äußeren Enden anzuordnen, jedoch ein Nagel pro Schenkel mit einem "
                      "Mindestabstand von 28mm nahe der Fuge."));
      Paragraph(0, "");
    }
    // QZ holds the cross-tension results of the governing case. kein_H tells that the purlin needs
    // no check, kein_N that the rafter needs none; with both set the heading is dropped, too.
    const TRELM_HANDLE hQZ = TRELM_FindFirstChild(hNode, "QZ");
    const bool bNoH = TRELM_GetInt(hQZ, "kein_H") != 0, bNoN = TRELM_GetInt(hQZ, "kein_N") != 0;
    if (!(bNoH && bNoN))
      Paragraph(0, Fmt("\\ul %s:\\ul0", Tr("Nachweis des Querzuges infolge der Verankerung").GetString()));
    // the table of one cross-tension check; true when it is exceeded
    const auto crossTable = [&](LPCTSTR pszLabel, LPCTSTR pszF, LPCTSTR pszR, LPCTSTR pszRel) {
      const double rel = TRELM_GetDouble(hQZ, pszRel);
      // Ten columns: each of the three rows ends with empty cells that fill it up. The first two
      // write five cells and five blanks, the last one seven cells and three blanks.
      BeginTable({4.75, 1.75, 0.5, 1.5, 1.25, 0.5, 2.0, 0.5, 1.5, 1.25});
      TextCell(Label(pszLabel));
      TextCell("\\ql F{\\sub t,90d}");
      TextCell("=");
      NumberCell("@2", TRELM_GetDouble(hQZ, pszF));
      TextCell("\\ql kN");
      WriteEmptyLines(5);
      TextCell("");
      TextCell("\\ql R{\\sub t,90d}");
      TextCell("=");
      NumberCell("@2", TRELM_GetDouble(hQZ, pszR));
      TextCell("\\ql kN");
      WriteEmptyLines(5);
      TextCell("");
      TextCell(Fmt("\\ql %s F{\\sub t,90d}", Tr("rel.").GetString()));
      TextCell("=");
      if (NotComputed(rel))
        TextCell("\\qc \\cf6 --");
      else
        NumberCell(rel > 1.0 ? "\\cf6 @3" : "@3", ShownUtilisation(rel));
      TextCell("");
      TextCell(rel > 1.0 ? "\\cf6 >" : "\\f2 £");
      TextCell(rel > 1.0 ? "\\cf6 1.00" : "1.00");
      WriteEmptyLines(3);
      EndTable();
      // a capacity that could not be computed asks for no reinforcement: the check is not verified
      if (NotComputed(rel))
        Paragraph(0, "\\cf6 " + Tr("Die Querzugtragfähigkeit ist nicht berechenbar: nicht nachgewiesen."));
      // Compares the unrounded value. A value that NotComputed recognises may also lie above 1.0,
      // so the callers test NotComputed again before they ask for reinforcement.
      return rel > 1.0;
    };
    // A steel purlin has no tension across a grain, so only the rafter's check is left below.
    if (!bSteel)
    {
      if (!bNoH)
      {
        if (crossTable("Querzug Pfette", "Ft90d_H", "R90d_H", "rel_R90d_H"))
        {
          // Hands the exceeded purlin check to the caller. For a ridge side this is the sole
          // outcome besides the table; the forces for a reinforcement are listed here for the
          // middle purlin only.
          bResult = true;
          if (nSide == 0 && !NotComputed(TRELM_GetDouble(hQZ, "rel_R90d_H")))
          {
            Paragraph(0, Tr("Für die Pfette ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu "
                            "bemessen ist:"));
            // The placeholder runs over the load-duration classes, and a class whose force is not
            // above 0.001 kN gets no line. A force of 2.0 under Ft90d_H_V1 prints as 2.00 kN with
            // the class lang.
            WriteCrossTensionLines(hQZ, "Ft90d_H_V%i");
            Paragraph(0, "");
          }
        }
      }
      else
        Paragraph(0, Tr("Für die Pfette ist kein Querzugnachweis erforderlich."));
    }
    static LPCTSTR const kRafter[] = {"den Sparren", "den linken Sparren", "den rechten Sparren"};
    if (!bNoN)
    {
      // crossTable stands first in the condition because it also writes the table; with the
      // operands swapped, a value that was not computed would suppress it.
      if (crossTable("Querzug Sparren", "Ft90d_N", "R90d_N", "rel_R90d_N") &&
          !NotComputed(TRELM_GetDouble(hQZ, "rel_R90d_N")))
      {
        // The rafter's words are inserted before Tr is called, so the translation is looked up by
        // the finished sentence and needs an entry for each of the three wordings.
        Paragraph(0, Tr(Fmt("Für %s ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu bemessen "
                            "ist:",
                            kRafter[nSide])));
        WriteCrossTensionLines(hQZ, "Ft90d_N_V%i");
        Paragraph(0, "");
      }
    }
    else
      Paragraph(0, Tr(Fmt("Für %s ist kein Querzugnachweis erforderlich.", kRafter[nSide])));
  }

  // the middle purlin's torsion
  if (nSide == 0)
    WriteRoofTorsion(hRes, "Die Pfette ist für die Aufnahme der folgenden Torsionsmomente (Werte je Sparren) "
                           "nachzuweisen:");
  return bResult;
}
