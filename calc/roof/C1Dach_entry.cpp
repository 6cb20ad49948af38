// The two calculation entry points of the library: DACH_Calc runs one roof position from the
// document to the report and the result nodes, DACH_Plausi only answers whether the generated
// system is sound. Defined here, above the roof model and its report, declared with the other
// exports.
#include "KorvelExports.h"

#include "C1Bemessung.h"
#include "C1Dach.h"
#include "C1DachAusgabe.h"
#include "C1DachInput.h"
#include "C1DachPLot.h"
#include "C1DrovikXX.h"
#include "C1Exception.h"
#include "C1Komb.h"
#include "C1Ostrel.h"
#include "C1RTFX.h"
#include "debug_streams.h"
#include "plot_frontend.h"
#include "result_nodes.h"
#include "rtf_helpers.h"

#include <trelm.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
namespace fs = std::filesystem;

void DebugOut(const char* text)
{
  if (IsDebugUser())
    std::fputs(text, stderr);
}

// The readers of the roof input in their order; the three counts are kept for the chapter check.
struct Counts
{
  int nBauteile = 0, nMaterial = 0, nQuer = 0;
};

Counts ReadRoofInput(C1DachInput& in)
{
  Counts c;
  in.ReadInput();
  in.ReadSteu();
  in.ReadAusg();
  in.ReadQuerSteu();
  c.nBauteile = in.ReadSyst();
  in.ReadLast();
  c.nMaterial = in.ReadMaterial();
  c.nQuer = in.ReadQuerMasse();
  in.ReadLastUeberlagerung();
  in.ReadQuerZus();
  in.ReadEipu();
  in.ReadLasteinzugsBreite();
  in.ReadZusatzLast();
  return c;
}

// The root's nodes a run writes: results, exports, the actions' export and the connections.
const char* const kWrittenNodes[] = {"result", "exports", "export_einw", "details"};

// Deletes every child of the root with the given name, one after the other.
void DeleteRootChildren(int hDoc, const char* name)
{
  if (!hDoc)
    return;
  const TRELM_HANDLE root = TRELM_GetRootElement(hDoc);
  if (!root)
    return;
  for (TRELM_HANDLE h = TRELM_FindFirstChild(root, name); h; h = TRELM_FindFirstChild(root, name))
    if (!TRELM_DeleteElement(h))
      break;
}

// A sketch file is removed only when the dialog library made it for this position: the report's
// base name followed by "2D.emf" or "3D.bmp", in the current folder or beside the document.
// Any other name the document holds is left alone.
void RemoveSketchFile(const C1Ostrel& ostrel, const CString& named, const char* suffix)
{
  if (named.IsEmpty())
    return;
  const std::string base = fs::path(static_cast<const char*>(ostrel.m_sFiledpf)).filename().string();
  std::error_code ec;
  const fs::path p(static_cast<const char*>(named));
  bool bOwn = !base.empty() && p.filename().string() == base + suffix;
  if (bOwn) {
    const fs::path dir = fs::weakly_canonical(fs::absolute(p, ec).parent_path(), ec);
    const fs::path cwd = fs::weakly_canonical(fs::current_path(ec), ec);
    fs::path docDir;
    if (ostrel.m_hDoc) {
      const char* doc = TRELM_GetCompleteFileName(ostrel.m_hDoc);
      if (doc && *doc)
        docDir = fs::weakly_canonical(fs::path(doc).parent_path(), ec);
    }
    bOwn = dir == cwd || (!docDir.empty() && dir == docDir);
  }
  if (bOwn) {
    fs::remove(p, ec);
  } else if (g_pDebug) {
    std::fprintf(g_pDebug, "Skizzendatei nicht entfernt (nicht von dieser Position): %s\n",
                 static_cast<const char*>(named));
  }
}

// A heading line of the report (line kind 2), translated.
void Ueberschrift(C1Ostrel& ostrel, const CString& text)
{
  GetRtfGenerator().pParagraph(2, ostrel.SARNIK_TranslateX(text));
}

CString Tr(C1Ostrel& ostrel, const char* text)
{
  return ostrel.SARNIK_TranslateX(text);
}

// Everything one run creates, released in the order of the run's end: analysis and design
// object first, then the plot slots, report writer, roof model, input holder and run context.
struct CalcRun
{
  std::unique_ptr<C1Ostrel> ostrel;
  std::unique_ptr<C1DachInput> input;
  C1DrovikXX* drovik = nullptr;
  C1Bemessung* bemessung = nullptr;
  std::unique_ptr<C1Dach> dach;
  std::unique_ptr<C1RTFX> rtf;
  std::unique_ptr<C1DachAusgabe> ausgabe;
  std::unique_ptr<C1DachPLot> plot;
  bool bExports = false;  // this run rebuilt the document's "exports"

  void FreeAnalysis()
  {
    delete drovik;
    drovik = nullptr;
    delete bemessung;  // virtual destructor
    bemessung = nullptr;
  }
  // The sketches placed for the run. The run's pictures live in its private folder; nothing
  // else of the current folder is the run's to remove.
  void RemoveFiles()
  {
    if (ostrel && input) {
      RemoveSketchFile(*ostrel, input->m_Ausg.skizze2d_datei, "2D.emf");
      RemoveSketchFile(*ostrel, input->m_Ausg.skizze3d_datei, "3D.bmp");
    }
  }
  // every path of the run ends here, a failure and an exception among them
  ~CalcRun()
  {
    try {
      plot.reset();
      ausgabe.reset();
      FreeAnalysis();
      RemoveFiles();
      PlotFreeAll();
      rtf.reset();
      dach.reset();
      input.reset();
      ostrel.reset();
    } catch (...) {
    }
  }
};

void PlotZxVier(C1DachPLot& plot, int iEinw, int bSchalter)
{
  static const char* const kEinheit[4] = {"N  [kN] ", "Qz [kN] ", "My [kNm]", "wz [mm] "};
  for (int a = 1; a <= 4; ++a)
    plot.PlotZx(iEinw, a, 0, kEinheit[a - 1], "1", 160, 60, bSchalter, 0, 0, 1);
}

void RunCalc(CalcRun& run, int hDoc)
{
  // 1 to 5: run context, report library, debug streams
  run.ostrel = std::make_unique<C1Ostrel>("", "", hDoc, 1, 1, 1);
  C1Ostrel& o = *run.ostrel;
  CheckRtfVersion(&o, 2.0, true);
  DebugOut("nach ctor: Ostrel\n");
  o.Dump("");
  o.SetProgressText("Programmstart");
  o.SetProgress(0);
  g_pDebug = o.OpenDebugFile("");
  g_pDebug2 = o.OpenDebugFile2("");
  o.Dump("");

  // 6 to 8: the roof input and its three chapters
  o.SetProgressText("Eingabedatei anlesen");
  o.SetProgress(0);
  run.input = std::make_unique<C1DachInput>(&o);
  C1DachInput& in = *run.input;
  const Counts c = ReadRoofInput(in);
  in.Dump(g_pDebug);
  if (c.nBauteile < 1)
    o.RaiseError("Kapitel SYST fehlt");
  if (c.nQuer < 1)
    o.RaiseError("Kapitel QUER fehlt");
  if (c.nMaterial < 1)
    o.RaiseError("Kapitel MATE fehlt");

  // 9 to 11: analysis, design object, roof model and the calculation
  o.SetProgressText("Berechnung starten");
  o.SetProgress(0);
  run.drovik = new C1DrovikXX();
  run.bemessung = new C1Bemessung();
  run.dach = std::make_unique<C1Dach>(&o, run.drovik, run.bemessung);
  run.drovik->m_pInput = &in;
  C1Dach& dach = *run.dach;
  C1DrovikXX& drovik = *run.drovik;
  o.SetProgress(0);
  dach.Calc(&in);

  // 12: record file, state lines, fire checks, fasteners
  dach.WriteDrovikFile();
  dach.CalcZustandsLinien();
  dach.CheckBrandschutz();
  dach.CalcVerbindungsmittel();
  o.SetProgress(0);
  o.SetProgressText("Ausgabe erzeugen");

  // 13: the counters of the three cached queries
  if (g_pDebug) {
    std::fprintf(g_pDebug, "Anzahl Aufrufe      von C1Drovik ::CalcStab  = %d\n", drovik.m_nCalcStabAufrufe);
    std::fprintf(g_pDebug, "Anzahl Berechnungen von C1Drovik ::CalcStab  = %d\n",
                 drovik.m_nCalcStabBerechnungen);
    std::fprintf(g_pDebug, "Anzahl Aufrufe      von C1DrovikX::CalcXZ    = %d\n", drovik.m_nAufrufeCalcXZ);
    std::fprintf(g_pDebug, "Anzahl Berechnungen von C1DrovikX::CalcXZ    = %d\n",
                 drovik.m_nBerechnungenCalcXZ);
    std::fprintf(g_pDebug, "Anzahl Aufrufe      von C1DrovikX::CalcXKomb = %d\n", drovik.m_nAufrufeCalcXKomb);
    std::fprintf(g_pDebug, "Anzahl Berechnungen von C1DrovikX::CalcXKomb = %d\n",
                 drovik.m_nBerechnungenCalcXKomb);
  }

  // 14, 15: report writer, report object, plot object
  run.rtf = std::make_unique<C1RTFX>(&o);
  C1RTFX& rtf = *run.rtf;
  run.ausgabe = std::make_unique<C1DachAusgabe>(1, o, rtf, dach, in);
  C1DachAusgabe& aus = *run.ausgabe;
  // the design table's buckling lengths are those the design checked
  aus.SetKnicklaenge([&dach](int k, double x, int iAchse) { return dach.Knicklaenge(k, x, iAchse, 0); });
  aus.OpenRtf();
  rtf.WriteAnmerkung("var", 1, 1);
  rtf.WriteAnmerkung("steu", 1, 1);
  run.plot = std::make_unique<C1DachPLot>(&o, &rtf, &dach, &in);
  C1DachPLot& plot = *run.plot;
  const C1DachInput::AusgDef& a = in.m_Ausg;

  // 16: the system sketches
  if (a.skizze2d) {
    Ueberschrift(o, "System");
    plot.PlotSystem();
    rtf.WriteLeer(1);
  }
  if (a.skizze3d) {
    Ueberschrift(o, "System 3D");
    plot.PlotSystem3D();
    rtf.WriteLeer(1);
  }

  // 17: system, material, cross-sections, loads
  rtf.WriteAnmerkung("syst", 1, 1);
  aus.WriteAbmessungen();
  aus.WriteMaterial();
  rtf.WriteAnmerkung("quer", 1, 1);
  aus.WriteQuerschnitte();
  rtf.WriteAnmerkung("last", 1, 1);
  aus.WriteBelastung();
  aus.WriteLasteinflussbreiten();
  aus.WriteLastProtokoll();
  aus.WriteKombinationsregeln();

  // 18: load pictures of the actions in use
  const int nEinw = std::max(0, std::min(drovik.m_Komb.mEinwAnz, C1KOMB_EINW - 1));
  for (int i = 1; i <= nEinw; ++i) {
    SEinwirkung e;
    if (drovik.m_Komb.GetEinwirkung(i, e) <= 0 || !e.use)
      continue;
    if (plot.PlotLast(i, 160, 60)) {
      CString s;
      s.Format("%s: %s", static_cast<const char*>(Tr(o, "Lastbild")),
               static_cast<const char*>(RtfLiteral(e.desc)));
      GetRtfGenerator().pParagraph(2, s);
      plot.ClosePlot("", 160, 60);
      rtf.WriteLeer(1);
    }
  }

  // 19: internal forces per action, extremes, support reactions
  if (g_pDebug)
    std::fputs("vor LastProt\n", g_pDebug);
  aus.WriteSchnittgroessenEinw();
  aus.WriteSchnittgroessenExtrem();
  aus.WriteAuflagerreaktionen();

  // 20: every "result" child of the root goes before the new result nodes are written
  DeleteRootChildren(o.m_hDoc, "result");

  // 21, 22: state-line plots per action and of the extremes
  for (int i = 1; i <= nEinw; ++i) {
    SEinwirkung e;
    if (drovik.m_Komb.GetEinwirkung(i, e) <= 0 || !e.use)
      continue;
    if (a.plotSchnittgrEinw) {
      CString s;
      s.Format("%s %d : %s", static_cast<const char*>(Tr(o, "Einwirkung")), i,
               static_cast<const char*>(RtfLiteral(e.desc)));
      GetRtfGenerator().pParagraph(2, s);
    }
    PlotZxVier(plot, i, a.plotSchnittgrEinw);
  }
  if (a.plotSchnittgrExtr)
    Ueberschrift(o, "Extremal");
  PlotZxVier(plot, 0, a.plotSchnittgrExtr);

  // 23: deformations, design, fire protection, fasteners
  if (in.m_Ausg.protBemess)
    aus.WriteVerformungen();
  aus.WriteBemessung();
  aus.WriteBrandschutz();
  aus.WriteVerbindungsmittel();

  // 24: utilisation pictures
  if (a.plotAusn)
    Ueberschrift(o, "extremale Ausnutzung (Biegung incl. Knicknachweis & Schub)");
  plot.PlotZx(0, 5, 0, "", "1", 160, 60, a.plotAusn, 0, 0, 1);
  for (int k = 1; k <= in.m_nQuerZus; ++k) {
    if (a.plotAusn) {
      CString s;
      s.Format("%s %d", static_cast<const char*>(Tr(o, "Ausnutzung Zusatzquerschnitt")), k);
      GetRtfGenerator().pParagraph(2, s);
    }
    plot.PlotZx(0, 6, k, "", "1", 160, 60, a.plotAusn, 0, 0, 1);
  }

  // 25: result nodes, exports, connection details; the uplift run is made whenever the wind
  // allows it (its own skips), since the connection entries need its forces: the output switch
  // only decides whether its table is printed
  dach.WriteResultLasten();
  dach.WriteResultZustandsLinien();
  aus.WriteSummary();
  run.bExports = true;
  C1Dach::WriteExports(&o, &in, &dach);
  dach.WriteTirskDetails();
  dach.CalcSognachweis();
  aus.WriteSognachweis();
  dach.CalcTirskPositions();
  aus.WriteDetailSummary();
  dach.WriteResultTirsks();
  aus.WriteLastStellen();

  // no number that is none goes out as a result, an export or a connection's result
  for (const char* name : kWrittenNodes)
    for (TRELM_HANDLE h = TRELM_FindFirstChild(TRELM_GetRootElement(o.m_hDoc), name); h;
         h = TRELM_FindNextChild(h, name)) {
      const CString where = NonFiniteNumberPath(h);
      if (!where.IsEmpty())
        o.RaiseError("Ergebnis ist keine Zahl (" + where + ")");
    }

  // 26: close the report; a report that was opened but not written ends the run without result
  rtf.WriteAnmerkung("resu", 1, 1);
  o.SetProgress(100);
  const bool bOffen = rtf.GetOpenLevel() > 0;
  if (!rtf.Close(0) && bOffen) {
    CString s;
    s.Format("Die Ausgabedatei %s wurde nicht geschrieben.",
             static_cast<const char*>(o.m_sFiledpf + ".rtf"));
    o.RaiseError(s);
  }

  // 27: developer mode: the text listing moves from ".txt" to ".txx"
  if (IsDebugUser()) {
    const std::string base = static_cast<const char*>(o.m_sFiledpf);
    std::error_code ec;
    fs::remove(base + ".txx", ec);
    fs::rename(base + ".txt", base + ".txx", ec);
  }

  // 28 to 30: analysis and design object, working files, plot slots
  run.FreeAnalysis();
  run.RemoveFiles();
  WaitMillis(50);
}

// A failed run leaves no result the framework could take for a calculated position, nor the
// exports it wrote, nor any node it wrote that holds a number that is none; its report is not
// written.
void CloseOnFailure(CalcRun& run, int hDoc)
{
  try {
    if (run.rtf)
      run.rtf->Discard();
    DeleteRootChildren(hDoc, "result");
    if (run.bExports)
      DeleteRootChildren(hDoc, "exports");
    const TRELM_HANDLE root = hDoc ? TRELM_GetRootElement(hDoc) : 0;
    for (const char* name : kWrittenNodes)
      for (TRELM_HANDLE h = root ? TRELM_FindFirstChild(root, name) : 0; h;) {
        const TRELM_HANDLE next = TRELM_FindNextChild(h, name);
        if (!NonFiniteNumberPath(h).IsEmpty())
          TRELM_DeleteElement(h);
        h = next;
      }
  } catch (...) {
  }
}
}  // namespace

void DACH_Calc(int hDoc, int /*iUnused*/)
{
  try {
    CalcRun run;
    try {
      RunCalc(run, hDoc);
    } catch (const C1Exception& e) {
      CloseOnFailure(run, hDoc);
      ShowC1Exception(e);
    } catch (...) {
      CloseOnFailure(run, hDoc);
      ShowCalcAborted();
    }
  } catch (...) {
    // nothing leaves the export
  }
  g_pDebug = nullptr;
  g_pDebug2 = nullptr;
}

namespace
{
// The stability pre-check; with pRefusal, also what the calculation's reading of the input
// refuses (its text as the calculation shows it).
int RunPlausi(int hDoc, CString* pRefusal)
{
  int result = 1;
  try {
    std::unique_ptr<C1Ostrel> ostrel = std::make_unique<C1Ostrel>("", "", hDoc, 0, 0, 0);
    g_pDebug = ostrel->OpenDebugFile("xPlausi.x");
    g_pDebug2 = ostrel->OpenDebugFile2("xPlausi,y");
    if (g_pDebug)
      std::fputs("DachPlausi\n", g_pDebug);
    std::unique_ptr<C1DachInput> input = std::make_unique<C1DachInput>(ostrel.get());
    try {
      const Counts c = ReadRoofInput(*input);
      // the chapters the calculation asks for, in its order and with its texts
      const char* missing = c.nBauteile < 1 ? "Kapitel SYST fehlt"
                            : c.nQuer < 1   ? "Kapitel QUER fehlt"
                            : c.nMaterial < 1 ? "Kapitel MATE fehlt"
                                              : nullptr;
      if (missing) {
        if (pRefusal)
          *pRefusal = missing;
      } else {
        std::unique_ptr<C1DrovikXX> drovik = std::make_unique<C1DrovikXX>();
        std::unique_ptr<C1Bemessung> bemessung = std::make_unique<C1Bemessung>();
        std::unique_ptr<C1Dach> dach = std::make_unique<C1Dach>(ostrel.get(), drovik.get(), bemessung.get());
        drovik->m_pInput = input.get();
        try {
          result = dach->CalcPlausi(input.get(), pRefusal);
        } catch (...) {
          try {
            drovik->FreeDB();
          } catch (...) {
          }
          result = 1;
        }
        if (g_pDebug)
          std::fprintf(g_pDebug, "DachPlausi: SystemOK=%d\n", result);
        dach.reset();
        drovik.reset();
        bemessung.reset();
      }
    } catch (const C1Exception& e) {
      // the reading itself refused the input
      if (pRefusal && e.m_iCode == 1)
        *pRefusal = e.m_sText;
      result = 1;
    }
    input.reset();
    ostrel.reset();
  } catch (...) {
    result = 1;
  }
  g_pDebug = nullptr;
  g_pDebug2 = nullptr;
  return result;
}
}  // namespace

void DACH_Plausi(int hDoc, int* pResult)
{
  const int result = RunPlausi(hDoc, nullptr);
  if (pResult)
    *pResult = result;
}

void DACH_PlausiText(int hDoc, int* pResult, char* pszText, int nSize)
{
  CString refusal;
  int result = RunPlausi(hDoc, &refusal);
  if (!refusal.IsEmpty())
    result = 2;
  if (pResult)
    *pResult = result;
  if (pszText && nSize > 0) {
    // cut at the border of a UTF-8 character
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(refusal.GetLength()), static_cast<std::size_t>(nSize - 1));
    const char* text = refusal.GetString();
    while (n > 0 && n < static_cast<std::size_t>(refusal.GetLength()) && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
      --n;
    std::memcpy(pszText, text, n);
    pszText[n] = 0;
  }
}
