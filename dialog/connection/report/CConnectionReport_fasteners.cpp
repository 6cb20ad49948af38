// CConnectionReport: the fastener description of a group (kind, size, grade, arrangement and
// washer rows in the caller's table of six columns) and the layout picture of a group.
#include "CConnectionReport.h"

#include "CPlavox2D.h"
#include "ConnectionColours.h"
#include "connection_rtf.h"

#include <PlavoxControl.h>

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

const char* const kDowelGrades[] = {"S235", "S275", "S355"};
const char* const kBoltGrades[] = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};
const char* const kRebarGrades[] = {"BSt420", "BSt500"};

// The grade text at an index of its list; outside it an empty text and a developer-log line,
// so that a damaged document still gets its report.
template <size_t N>
CString GradeAt(const char* const (&list)[N], int nIndex)
{
  if (nIndex >= 0 && nIndex < static_cast<int>(N))
    return list[nIndex];
  CString line;
  line.Format("Verbindungsbericht: Festigkeitsindex %d außerhalb der Liste", nIndex);
  OutputDebugStringA(line);
  return CString();
}

// The grade of a bolt, a special dowel's safety bolt or a threaded rod.
CString BoltGrade(const CVerbind& g) { return GradeAt(kBoltGrades, g.Fest); }

}  // namespace

CString CConnectionReport::Label(LPCTSTR pszText) { return Fmt("\\ql %s:", Tr(pszText).GetString()); }

CString CConnectionReport::PlainLabel(LPCTSTR pszText) { return Fmt("\\ql %s", Tr(pszText).GetString()); }

void CConnectionReport::FastenerRow(LPCTSTR pszLabel, LPCTSTR pszSymbol, LPCTSTR pszNumber, double dValue,
                                    LPCTSTR pszUnit)
{
  TextCell("");
  TextCell(pszLabel);
  TextCell(pszSymbol);
  TextCell("=");
  NumberCell(pszNumber, dValue);
  TextCell(pszUnit);
}

void CConnectionReport::WriteFastenerSection(int nGroup, double dDistance, bool bHeading, bool bEdgeDistance,
                                             bool bYZ)
{
  if (nGroup < 0 || nGroup >= 5)
  {
    OutputDebugStringA(Fmt("Verbindungsbericht: keine Verbindungsmittelgruppe %d", nGroup));
    return;
  }
  CVerbind& g = m_Groups[nGroup];
  const CString kind = RtfEscape(g.Kind()), type = RtfEscape(g.Type());

  // 1. the kind of fastener
  TextCell(bHeading ? Label("Verbindungsmittel") : CString());
  if (g.IsSpecialDowel())
    TextCell(Fmt("\\ql %s %s", Tr("Dübel bes. Bauart").GetString(), type.GetString()));
  else if (g.IsGlued())
    TextCell(Fmt("\\ql %s %s", Tr(g.IsThreadedRod() ? "Eingeklebter" : "Eingeklebte").GetString(),
                 Tr(type).GetString()));
  else if (g.IsNail())   // the kind is "Nägel": the words name it once
    TextCell(Fmt("\\ql %s", Tr(g.bohr ? "Vorgeb. Nägel" : "Nicht vorgeb. Nägel").GetString()));
  else if (g.IsScrew())
    TextCell(Fmt("\\ql %s %s", Tr(type).GetString(), Tr(g.bohr ? "(vorgeb.)" : "(nicht vorgeb.)").GetString()));
  else
    TextCell(Fmt("\\ql %s", Tr(kind).GetString()));
  WriteEmptyLines(4);

  // 2. the size
  if (!g.IsNail())
  {
    const CString size = RtfEscape(g.SizeText(g.Durchm));
    const bool bAsListed = g.IsBolt() || g.IsFittedBolt() || g.Type().Find("Gewindebolzen") >= 0 ||
                           (g.IsScrew() && g.Type() == "Allgemeine Schrauben");
    TextCell("");
    TextCell(Label(g.IsSizedBySideLength() ? "Seitenlänge" : "Durchmesser"));
    TextCell("\\ql d");
    TextCell("=");
    // a listed size carries its unit ("M 20"); the others end in " mm"
    TextCell(Fmt("\\qr %s", (bAsListed ? size : size.Left(std::max(0, size.GetLength() - 3))).GetString()));
    TextCell(bAsListed ? "" : "\\ql mm");
  }

  // 3. the grade
  if (g.IsDowel())
  {
    const CString grade = GradeAt(kDowelGrades, g.Fest);
    TextCell("");
    // a grade is an input, printed plain: red is kept for a check that fails or cannot be made
    TextCell(Fmt("\\ql %s: %s", Tr("Stahlsorte").GetString(), grade.GetString()));
    WriteEmptyLines(4);
  }
  else if (g.IsBolt() || g.IsFittedBolt())
  {
    TextCell("");
    TextCell(Fmt("\\ql %s %s", Tr("Festigkeitsklasse").GetString(), BoltGrade(g).GetString()));
    WriteEmptyLines(4);
    if (!g.OmitsWasher())
    {
      CString washer, second;
      float wt, hh, af, ac, extra;
      g.GetBoltDrawSizes(washer, second, wt, hh, af, ac, extra);
      TextCell("");
      TextCell(Label("min. Scheibendurchmesser"));
      TextCell("\\ql d{\\sub s}");
      TextCell("=");
      TextCell(Fmt("\\qr %s", washer.GetString()));
      TextCell("\\ql mm");
    }
  }
  else if (g.IsSpecialDowel())
  {
    const struct
    {
      const char* label;
      CString value;
    } rows[] = {{"Festigkeit Sicherungsbolzen", BoltGrade(g)},
                {"Durchm. Sicherungsbolzen", RtfEscape(g.SecuringBoltText())}};
    for (const auto& row : rows)
    {
      TextCell("");
      TextCell(PlainLabel(row.label));
      WriteEmptyLines(2);
      TextCell(Fmt("\\qr %s", row.value.GetString()));
      TextCell("");
    }
  }
  else if (g.IsGlued())
  {
    const CString grade = g.IsThreadedRod() ? BoltGrade(g) : GradeAt(kRebarGrades, g.Fest);
    TextCell("");
    TextCell(Fmt("\\ql %s %s", Tr("Festigkeitsklasse").GetString(), grade.GetString()));
    WriteEmptyLines(4);
    TextCell("");
    TextCell(PlainLabel("Einklebelänge"));
    TextCell("\\ql l\\sub a,d");
    TextCell("\\qc =");
    TextCell(Fmt("%.2lf", g.lad.GetValue()));
    TextCell("\\ql cm");
  }

  // 4. the arrangement
  if (m_strModuleName == "H3")
  {
    FastenerRow(Label("Radius des Dübelkreises"), "\\ql r", "@1", g.Radius.GetValue(), "\\ql cm");
    // concentric circles: the count across, its spacing across apart, the count along on each
    if (g.AnzS > 1)
    {
      FastenerRow(Label("Anzahl der Dübelkreise"), "\\ql n\\sub K", "@0", g.AnzS, "");
      FastenerRow(Label("Abstand der Dübelkreise"), "\\ql a\\sub K", "@1", g.aus.GetValue(), "\\ql cm");
      FastenerRow(Label("Anzahl der Dübel je Kreis"), "\\ql n", "@0", g.AnzF, "");
    }
    else
      FastenerRow(Label("Anzahl der Dübel"), "\\ql n", "@0", g.Anz, "");
  }
  else
  {
    if (dDistance > 0.0)
      FastenerRow(Label("Abstand der Gruppen"), "\\ql a", "@1", dDistance, "\\ql cm");
    const bool bFull = g.CountActiveFasteners() == g.AnzF * g.AnzS;
    if (bFull)
    {
      FastenerRow(Label(bYZ ? "Anzahl in y-Richtung" : "Anzahl par. Faser"), "\\ql n\\sub p", "@0", g.AnzF, "");
      FastenerRow(Label(bYZ ? "Anzahl in z-Richtung" : "Anzahl senkr. Faser"), "\\ql n\\sub s", "@0", g.AnzS, "");
    }
    TextCell("");
    TextCell(Label("Abstände"));
    WriteEmptyLines(4);
    FastenerRow(Label(bYZ ? "- untereinander in y-Richtung" : "- untereinander par. Faser"), "\\ql a\\sub 1", "@1",
                g.aup.GetValue(), "\\ql cm");
    FastenerRow(Label(bYZ ? " -untereinander in z-Richtung" : "- untereinander senkr. Faser"), "\\ql a\\sub 2",
                "@1", g.aus.GetValue(), "\\ql cm");
    if (bEdgeDistance)
      FastenerRow(Label("- zum Rand par. Faser"), "\\ql a\\sub 1,t", "@1", g.arp.GetValue(), "\\ql cm");
    if (g.HasSteelPlateEdge())
      FastenerRow(Label("- Stahlblechrand par. Faser"), "\\ql a\\sub br", "@1", g.abr.GetValue(), "\\ql cm");
    if (g.Layout == 2)
    {
      TextCell("");
      TextCell(PlainLabel("Reihen um a{\\sub 1}/2 versetzt"));
      WriteEmptyLines(4);
    }
    if (!bFull)
    {
      // the label in the first cell: the picture (4.5 cm) needs the second, the table's widest
      TextCell(PlainLabel("Gruppenlayout:"));
      WriteLayoutGraphic(nGroup);
      WriteEmptyLines(4);
    }
  }

  // 5. a washer of given size
  if (g.us == 1)
  {
    TextCell(PlainLabel("Unterlegscheibe"));
    TextCell(PlainLabel("Dicke"));
    TextCell("\\ql d");
    TextCell("=");
    NumberCell("@1", g.usd.GetValue());
    TextCell("\\ql cm");
    FastenerRow(PlainLabel("Kantenlängen"), "\\ql l", "@1", g.usb.GetValue(), "\\ql cm");
  }
}

void CConnectionReport::WriteLayoutGraphic(int nGroup)
{
  CPlavox2D* p = m_pPlavox2D;
  if (!p || nGroup < 0 || nGroup >= 5)
  {
    // the cell stays, so the row keeps its columns
    TextCell("");
    OutputDebugStringA(Fmt("Verbindungsbericht: kein Gruppenlayout für Gruppe %d", nGroup));
    return;
  }
  // The group in its own frame: positions from the spacings, the picture's lower left corner at
  // (0, 0) with a margin of one spacing around the positions.
  CVerbind g(m_Groups[nGroup]);
  g.ComputeLocalPositions();
  g.KXG.Copy(g.KXR);
  g.KYG.Copy(g.KYR);
  const double a1 = g.aup.GetValue() > 0.0 ? g.aup.GetValue() : 1.0;
  const double a2 = g.aus.GetValue() > 0.0 ? g.aus.GetValue() : a1;
  const double margin = std::max(a1, a2);
  const double x0 = margin - g.minxr, y0 = margin - g.minyr;
  const double width = g.maxxr - g.minxr + 2.0 * margin, height = g.maxyr - g.minyr + 2.0 * margin;

  p->Clear();
  p->Graph2DDispatch21(0, 0);
  p->SetStyle(12632256, 0, 0, FALSE);
  const int nColumns = std::max(1, g.AnzF), nRows = std::max(1, g.AnzS);
  const double cx = 0.5 * (g.minxr + g.maxxr) + x0, cy = 0.5 * (g.minyr + g.maxyr) + y0;
  for (int j = 0; j < nRows; ++j)
  {
    const double y = cy + (j - 0.5 * (nRows - 1)) * a2;
    p->DrawLine(0.5 * margin, y, width - 0.5 * margin, y);
  }
  for (int i = 0; i < nColumns; ++i)
  {
    const double x = cx + (i - 0.5 * (nColumns - 1)) * a1;
    p->DrawLine(x, 0.5 * margin, x, height - 0.5 * margin);
  }
  // The plan shows each position that holds a fastener and leaves the empty ones out, which is
  // what this picture is for.
  p->Graph2DDispatch21(0, 0);
  p->Graph2DDispatch39(x0, y0, 1, 0, 0, 1);
  const COLORREF colour = GetConnectionColours()[3];
  g.SetColour2D(static_cast<int>(colour));
  g.DrawPlan(p, colour);
  p->Graph2DDispatch39(0, 0, 1, 0, 0, 1);
  // the group's centre
  const double s = 0.25 * margin;
  p->Graph2DDispatch21(0, 0);
  p->SetStyle(4210880, 1, 0, FALSE);
  p->DrawLine(cx - s, cy, cx + s, cy);
  p->DrawLine(cx, cy - s, cx, cy + s);
  p->Graph2DDispatch15();
  p->Graph2DDispatch34(0, 0, width, height);

  // saved at the proportions it is inserted with (4.5 x 5.0 cm), so that circles stay round
  const SIZE client = p->Model().ClientSize();
  p->Model().SetClientSize(450, 500);
  const CString file = m_files.Path("TirskLayoutGraf.emf");
  const bool bSaved = !file.IsEmpty() && p->SaveEmf(file);
  p->Model().SetClientSize(client.cx, client.cy);
  if (!bSaved)
  {
    TextCell("");
    OutputDebugStringA("Verbindungsbericht: Gruppenlayout nicht gespeichert");
    return;
  }
  CString generatorPath = file;
  generatorPath.Replace("\\", "\\\\");
  PictureCell(generatorPath, 4.5, 5.0);
}
