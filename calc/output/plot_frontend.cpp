/*
 * Keeps the one current picture of the process and draws into it by slot number. PlotInit opens a
 * metafile or a plain drawing surface and sets an engine on it. Further calls collect nodes, loads
 * and line points by slot, which PlotStab and PlotErgebnis draw. PlotClose adds the value labels
 * held back until then, ends the metafile and can hand it to the report generator; PlotFreeAll
 * also drops the slots, the colour table and the picture folder. All calls share one static state,
 * so a new PlotInit discards a picture still open.
 */
#include "plot_frontend.h"

#include "C1Exception.h"
#include "C1LastTr.h"
#include "C1Plot.h"
#include "ZustandsLinie.h"
#include "ZustandsLinie_draw.h"
#include "debug_streams.h"
#include "plot_colours.h"
#include "rtf_helpers.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

namespace
{
const SPlotGenerator kPloven = {PLOVEN_6, PLOVEN_9, PLOVEN_19};
// Only the pointer is kept, so a generator set in place of the built-in one must live as long as
// it is in use.
const SPlotGenerator* g_pGenerator = &kPloven;

// The one current picture of the process.
struct SFrontEnd
{
  // Draws through the address of dc, so it is destroyed before dc gives up its handle.
  std::unique_ptr<C1Plot> engine;
  HDC metafile = 0;      // the open metafile device context of the picture file
  HDC nullDC = 0;        // the drawing surface of a picture without file
  CDC dc;                // wraps the one in use
  CString file;          // the picture's file; empty without one
  CString folder;        // the run's private picture folder
  int w = 0, h = 0;      // device size, mm
  int insertAsFile = 0;
  double textFactor = 0.0, lineFactor = 0.0;
  int fontHeight = 0;    // of the last PlotSelectFont, internal units
  std::vector<std::unique_ptr<C1LastTr>> carriers;  // 0 .. n, 0 unused
  // One element per slot, index 0 unused as in carriers.
  std::vector<ZustandsLinie> line1, line2;
  // The diagrams' value labels of the picture, written when it closes at the height that prints
  // them at kDiagramLabelPoints.
  std::vector<DiagramLabelRequest> labels;
};

constexpr double kDiagramLabelPoints = 8.0;

SFrontEnd& State()
{
  static SFrontEnd s;
  return s;
}

int Count()
{
  // Before the first PlotInit and after PlotFreeAll the vector is empty and the result is -1, so
  // ValidSlot refuses every number.
  return static_cast<int>(State().carriers.size()) - 1;
}

bool ValidSlot(int slot)
{
  return slot >= 1 && slot <= Count();
}

// The carrier of a valid slot, made on its first use (a roof's picture asks for a few of its
// slots only, and a carrier's fixed tables make it some 20 kB to clear and free).
C1LastTr& Carrier(int slot)
{
  SFrontEnd& s = State();
  std::unique_ptr<C1LastTr>& carrier = s.carriers[static_cast<std::size_t>(slot)];
  if (!carrier)
  {
    carrier = std::make_unique<C1LastTr>();
    // A carrier first asked for after PlotClose gets a null engine here.
    carrier->m_pPlot = s.engine.get();
    carrier->m_iModus = 0;
  }
  return *carrier;
}

void Debug(const char* place, const char* text)
{
  if (g_pDebug)
    std::fprintf(g_pDebug, "%s: %s\n", place, text);
}

// Runs a slot operation; errors of the carrier or the engine are written to the debug stream and
// otherwise ignored.
template <class F>
void Guarded(const char* place, F&& f)
{
  // The rest of the operation is skipped after a throw, but what it had changed before stays
  // changed.
  try
  {
    f();
  }
  catch (const C1Exception& e)
  {
    Debug(place, e.m_sText);
  }
  catch (CException* e)
  {
    char text[256] = {};
    e->GetErrorMessage(text, sizeof text);
    Debug(place, text);
    // MFC exceptions are thrown by pointer, and whoever catches one frees it with Delete.
    e->Delete();
  }
  catch (const std::exception& e)
  {
    Debug(place, e.what());
  }
}

// Takes the handle out of the wrapper without closing it. The handle belongs to metafile or
// nullDC, and a CDC that still held it would delete it a second time.
void DetachDC()
{
  SFrontEnd& s = State();
  if (s.dc.m_hDC)
    s.dc.Detach();
}

// The private picture folder of the run, made on first use (mode 0700).
bool EnsureFolder()
{
  SFrontEnd& s = State();
  // The folder is looked up on disk as well, so one removed in the meantime is replaced by a new
  // one.
  if (!s.folder.IsEmpty() && std::filesystem::is_directory(static_cast<const char*>(s.folder)))
    return true;
  CString templ = GetTempName("ostrel-plot-XXXXXX");
  // mkdtemp writes the final name over the X's, so it needs a writable copy that includes the
  // closing zero.
  std::vector<char> buffer(templ.GetString(), templ.GetString() + templ.GetLength() + 1);
  if (!::mkdtemp(buffer.data()))
    return false;
  s.folder = buffer.data();
  return true;
}

void FreeSlots()
{
  SFrontEnd& s = State();
  s.labels.clear();
  s.carriers.clear();
  s.line1.clear();
  s.line2.clear();
}
}

const SPlotGenerator& GetPlotGenerator()
{
  return *g_pGenerator;
}

void SetPlotGenerator(const SPlotGenerator* generator)
{
  // Null brings back the built-in generator.
  g_pGenerator = generator ? generator : &kPloven;
}

int PlotInit(int n, double textFactor, double lineFactor, const char* /*unused*/, double W, double H, int w, int h,
             int insertAsFile, int createFile, int /*zero*/, const char* name)
{
  SFrontEnd& s = State();
  Guarded("PlotInit", [&] {
    // A picture that goes to the report as a file is drawn into a file created exclusively in
    // the run's own folder; one handed over as a metafile stays in memory.
    CString file;
    if (createFile && insertAsFile && EnsureFolder())
    {
      file = s.folder + "/" + (name && *name ? CString(name) : CString("plt1")) + ".emf";
      ::unlink(file);
      // The descriptor only claims the name and is closed at once; the metafile then opens the
      // file by name. If the claim fails, the name is emptied and the picture goes to the plain
      // surface below.
      const int fd = ::open(file, O_WRONLY | O_CREAT | O_EXCL, 0600);
      if (fd >= 0)
        ::close(fd);
      else
        file.Empty();
    }
    // Order matters: the engine uses dc, and dc wraps one of the two handles, so they go in that
    // sequence before the handles are closed.
    s.engine.reset();
    DetachDC();
    // An unfinished picture is discarded.
    if (s.metafile)
    {
      if (HENHMETAFILE mf = CloseEnhMetaFile(s.metafile))
        DeleteEnhMetaFile(mf);
      s.metafile = 0;
    }
    if (s.nullDC)
    {
      DeleteDC(s.nullDC);
      s.nullDC = 0;
    }
    s.file = file;
    if (!file.IsEmpty())
      s.metafile = CreateEnhMetaFileA(0, file, nullptr, nullptr);
    else if (createFile && !insertAsFile)
      s.metafile = CreateEnhMetaFileA(0, nullptr, nullptr, nullptr);
    // Reached when no metafile was wanted, when its file could not be made, or when creating it
    // failed. Drawing then still has a surface, at least 1 by 1 in size, and the later calls need
    // no special case.
    if (!s.metafile)
    {
      s.file.Empty();
      s.nullDC = CreateNullDC(std::max(w, 1), std::max(h, 1));
    }
    s.dc.Attach(s.metafile ? s.metafile : s.nullDC);
    s.engine = std::make_unique<C1Plot>(&s.dc, W, H, w, h, 1.0, textFactor, lineFactor,
                                        s.metafile ? createFile : 0);
    // Carriers hold a plain pointer to their engine, so those of the previous picture must go
    // before the slots are used again.
    FreeSlots();
    // slots 0 to n, each carrier made on its first use
    s.carriers.resize(static_cast<std::size_t>(std::max(n, 0)) + 1);
    for (int i = 0; i <= std::max(n, 0); ++i)
    {
      s.line1.emplace_back();
      s.line2.emplace_back();
    }
    s.w = w, s.h = h;
    s.insertAsFile = insertAsFile;
    s.textFactor = textFactor, s.lineFactor = lineFactor;
  });
  return 1;
}

// Ends the picture and, if insert is set, passes it to the generator; with insert 0 it is dropped.
// The carriers and lines stay readable through PlotGetSlot and PlotGetLine until the next PlotInit
// or PlotFreeAll.
HENHMETAFILE PlotClose(int insert)
{
  SFrontEnd& s = State();
  if (s.engine && !s.labels.empty())
    Guarded("PlotClose", [&] {
      // The labels need the engine, so they come before its reset. One height is worked out from
      // all of them together, which is why they could not be drawn with their diagrams.
      C1Plot& p = *s.engine;
      DrawDiagramLabels(p, s.labels, DiagramLabelHeight(p, s.labels, s.w, s.h, kDiagramLabelPoints));
    });
  s.labels.clear();
  s.engine.reset();
  // The carriers outlive the engine, so their pointers to it are cleared.
  for (auto& c : s.carriers)
    if (c)
      c->m_pPlot = nullptr;
  DetachDC();
  HENHMETAFILE handle = 0;
  if (s.metafile)
  {
    handle = CloseEnhMetaFile(s.metafile);
    s.metafile = 0;
    if (handle && insert)
    {
      // The metafile has to be closed by now, since only then is its file complete. Sizes are
      // passed as a tenth of the millimetres: 150 becomes 15, in centimetres.
      if (s.insertAsFile)
        GetPlotGenerator().pPictureFile(s.file, 1, s.w * 0.1, s.h * 0.1);
      else
        GetPlotGenerator().pMetafile(handle, s.w * 0.1, s.h * 0.1);
    }
    // The generator has copied the picture.
    if (handle)
      DeleteEnhMetaFile(handle);
  }
  if (s.nullDC)
  {
    DeleteDC(s.nullDC);
    s.nullDC = 0;
  }
  return handle;
}

int PlotFreeAll()
{
  SFrontEnd& s = State();
  // A picture still open is closed without going to the report.
  if (s.engine || s.metafile || s.nullDC)
    PlotClose(0);
  FreeSlots();
  PlotForgetFarben();
  if (!s.folder.IsEmpty())
  {
    std::error_code ec;
    // With the error code a folder that cannot be removed raises no exception, and the failure is
    // ignored.
    std::filesystem::remove_all(static_cast<const char*>(s.folder), ec);
    s.folder.Empty();
  }
  s.file.Empty();
  return 1;
}

int PlotSelectFont(double height, double angleDeg, int bold, int underline)
{
  if (C1Plot* p = State().engine.get())
    Guarded("PlotSelectFont", [&] {
      p->SelectFontUnits(height, angleDeg, bold, underline);
      // PlotText needs this height for its corner marks, so the font is selected before the text
      // is written.
      State().fontHeight = static_cast<int>(height * p->GetTextUnit());
    });
  return 1;
}

int PlotPopFont()
{
  if (C1Plot* p = State().engine.get())
    p->PopFont();
  return 1;
}

int PlotPopPen()
{
  if (C1Plot* p = State().engine.get())
    p->PopPen();
  return 1;
}

int PlotPopBrush()
{
  if (C1Plot* p = State().engine.get())
    p->PopBrush();
  return 1;
}

int PlotText(double x, double y, const char* text)
{
  C1Plot* p = State().engine.get();
  if (!p)
    return 0;
  int result = 0;
  Guarded("PlotText", [&] {
    result = p->TextAtWorld(x, y, text ? text : "") ? 1 : 0;
    if (result)
    {
      // Invisible marks at the text's corners keep it inside the picture's frame.
      const CPoint at = p->WorldToInternal(x, y);
      const int h = State().fontHeight;
      p->SelectStockPen2(8);
      p->Dot(at.x, at.y);
      p->Dot(at.x + p->TextWidth(text, h), at.y + h);
      p->PopPen();
    }
  });
  return result;
}

int PlotDiagrammWert(int slot, int entry, const char* name, double position, int iTrans, int iRot, int iDritt,
                     double cz, double cm)
{
  if (!ValidSlot(slot))
    return 0;
  C1LastTr& c = Carrier(slot);
  Guarded("PlotDiagrammWert", [&] {
    Knotensatz k;
    k.Name = name ? name : "";
    k.x = position;
    k.iTrans = iTrans;
    k.iRot = iRot;
    k.iDritt = iDritt;
    k.cz = cz;
    k.cm = cm;
    // Length and node count only grow, and only when the node was accepted: positions 0, 4.5 and 3
    // leave a length of at least 4.5.
    if (c.SetKnoten(entry, k))
    {
      c.m_dL = std::max(c.m_dL, position);
      c.m_nKnoten = std::max(c.m_nKnoten, entry);
    }
  });
  return 1;
}

int PlotAddLasten(int slot, int kind, int loadCase, double x, double length, double v1, double v2, int category,
                  int action, const char* text1, const char* text2, int direction)
{
  if (!ValidSlot(slot))
    return 0;
  // A load with both values this small is left out, and its slot gets no carrier on its account.
  if (std::fabs(v1) <= 1e-4 && std::fabs(v2) <= 1e-4)
    return 0;
  C1LastTr& c = Carrier(slot);
  Guarded("PlotAddLasten", [&] {
    // An action outside 1 to 99 files the load under 2, but leaves the class letter and name of
    // entry 2 alone. For a valid action each call overwrites both, so the last one counts.
    const int Lf = action >= 1 && action <= 99 ? action : 2;
    const char letter = category == 1 ? 'q' : 'g';
    const char* t1 = text1 ? text1 : "";
    switch (kind)
    {
    case 0: c.AddNormalKraft(Lf, loadCase, x, length, v1, v2, t1); break;
    case 1: c.AddTrapezLast(Lf, loadCase, x, length, v1, v2, t1, direction); break;
    case 2: c.AddEinzelLast(Lf, loadCase, x, v1, t1, direction); break;
    case 3: c.AddMomentLast(Lf, loadCase, x, v1, t1); break;
    case 4: c.AddTempLast(Lf, loadCase, x, length, v1, t1); break;
    case 5: c.AddStsLast(Lf, loadCase, v1, t1); break;
    default: break;
    }
    if (action >= 1 && action <= 99)
    {
      c.m_Lastfall[action].cKlasse = letter;
      c.m_Lastfall[action].Name = text2 ? text2 : "";
    }
  });
  return 1;
}

int PlotAddLinienPunkt(int slot, int line, double position, double value)
{
  if (!ValidSlot(slot))
    return 0;
  SFrontEnd& s = State();
  Guarded("PlotAddLinienPunkt", [&] {
    if (line == 1 || line == 2)
    {
      ZustandsLinie& l = (line == 1 ? s.line1 : s.line2)[static_cast<std::size_t>(slot)];
      // The index GetAnz() is one past the last point, so a call adds a point instead of replacing
      // one.
      l.SetPunkt(l.GetAnz(), position, value);
    }
  });
  return 1;
}

int PlotStab(int slot, double x1, double y1, double x2, double y2, int mode, int withLoads, int f, int g, int h)
{
  if (!ValidSlot(slot))
    return 0;
  SFrontEnd& s = State();
  C1LastTr& c = Carrier(slot);
  if (!s.engine)
    return 1;
  Guarded("PlotStab", [&] {
    c.m_iModus = mode;
    // Replaces the length gathered by PlotDiagrammWert with the distance between the drawn ends.
    c.m_dL = std::hypot(x2 - x1, y2 - y1);
    // Coordinates become whole numbers at 10000 to the unit, cut towards zero: 1.23456 gives
    // 12345.
    int a = static_cast<int>(x1 * 10000), b = static_cast<int>(y1 * 10000);
    int d = static_cast<int>(x2 * 10000), e = static_cast<int>(y2 * 10000);
    const int T = s.engine->GetTextUnit(), lw = s.engine->GetLineUnit();
    c.PlotSystemLinie(0, 1.0, 1.0, T, lw, a, b, d, e);
    c.PlotLasten(T, a, b, d, e, withLoads, f, g, h);
  });
  return 1;
}

int PlotErgebnis(int slot, double x1, double y1, double x2, double y2, int used1, int used2, int g, int h, int l,
                 int m, int o, bool bUtilisation)
{
  if (!ValidSlot(slot))
    return 0;
  SFrontEnd& s = State();
  if (!s.engine)
    return 1;
  C1Plot& p = *s.engine;
  C1LastTr& c = Carrier(slot);
  ZustandsLinie& A = s.line1[static_cast<std::size_t>(slot)];
  ZustandsLinie& B = s.line2[static_cast<std::size_t>(slot)];
  Guarded("PlotErgebnis", [&] {
    int a = static_cast<int>(x1 * 10000), b = static_cast<int>(y1 * 10000);
    int d = static_cast<int>(x2 * 10000), e = static_cast<int>(y2 * 10000);
    const int T = p.GetTextUnit(), lw = p.GetLineUnit();
    // Both the member line and the diagrams below are drawn in this mode. The length is not set
    // here: the diagrams take m_dL as PlotStab or PlotDiagrammWert left it.
    c.m_iModus = 1;
    c.PlotSystemLinie(0, 1.0, 1.0, T, lw, a, b, d, e);
    // the colour and width tables of the diagrams, read once a run
    int widths[16];
    COLORREF colours[16];
    PlotReadFarben(widths, colours);
    unsigned int table[16];
    for (int i = 0; i < 16; ++i)
      table[i] = colours[i];
    p.SelectPen(1, 0, 0, 1);
    p.SelectFillBrush(1);
    // From here the diagrams' value labels are gathered for PlotClose.
    SetDiagramLabelSink(&s.labels);
    // The destructor takes the sink away even when drawing throws, so no later drawing adds labels
    // to this picture by accident.
    struct Unset
    {
      ~Unset() { SetDiagramLabelSink(nullptr); }
    } unset;
    // Two lines are drawn as a pair only if they differ; equal ones, or a single one, go through
    // DrawDiagram one by one. The first line takes g and l, the second h and m.
    if (used1 && used2 && !A.IsEqual(B))
      A.DrawDiagramPair(&p, c.m_iModus, T, a, b, d, e, table, widths, c.m_dL, B, g, h, l, m, o, bUtilisation);
    else
    {
      std::vector<POINT> points(2000);
      int last = 0;
      if (used1)
        A.DrawDiagram(&p, c.m_iModus, l, T, a, b, d, e, table, widths, c.m_dL, g, o, 0.0, 0.0, points, last, true,
                      bUtilisation);
      if (used2)
        B.DrawDiagram(&p, c.m_iModus, m, T, a, b, d, e, table, widths, c.m_dL, h, o, 0.0, 0.0, points, last, true,
                      bUtilisation);
    }
    p.PopBrush();
    p.PopPen();
    // The member over the diagram, where the diagram lies (not at the standard position).
    c.m_iModus = 0;
    c.PlotSystemLinie(0, 1.0, 1.0, T, lw, a, b, d, e);
  });
  return 1;
}

C1Plot* PlotGetEngine()
{
  return State().engine.get();
}

int PlotGetSlotCount()
{
  return Count();
}

C1LastTr* PlotGetSlot(int slot)
{
  // Asking for a valid slot makes its carrier if there is none yet.
  return ValidSlot(slot) ? &Carrier(slot) : nullptr;
}

ZustandsLinie* PlotGetLine(int slot, int line)
{
  if (!ValidSlot(slot) || (line != 1 && line != 2))
    return nullptr;
  // The pointer leads into the vector, so it holds only until the next PlotInit or PlotFreeAll.
  return &(line == 1 ? State().line1 : State().line2)[static_cast<std::size_t>(slot)];
}

CString PlotGetFileName()
{
  // Stays set after PlotClose, until the next PlotInit or PlotFreeAll.
  return State().file;
}

CString PlotGetFolder()
{
  return State().folder;
}
