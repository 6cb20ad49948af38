/*
 * Turns values into text lines and hands them one by one to DumpContext::Output, which collects,
 * logs or drops them according to the context's flags. The public dump functions all end up in the
 * Dump template, some through DumpIndexed or DumpArray, and differ in the callback that writes
 * their element lines. Dump frames that callback with title, column header and closing line and
 * then calls ShowCollected. The context is the shared state: set its flags before a dump starts,
 * and expect its collected lines to carry over from one dump to the next.
 */
#include "DumpContext.h"

#include "StartupLog.h"
#include "toolbox_numeric.h"

#include <windows.h>

namespace {

const char* const kClosing = "----------------------------------------------\n";

// IntToString works on int, hence the cast. No blank follows the bracket, so callers add their own
// separator.
CString Index(size_t i) { return "[" + IntToString(static_cast<int>(i), 10) + "]"; }
// Two decimals serve the plain number lists and the single XY and XYZ dumps; four serve points,
// fXZZ rows and DumpDouble. 0.126 becomes 0.13 here.
CString F2(double v) { return FormatNumber(v, 2); }
CString F4(double v) { return FormatNumber(v, 4); }
CString Point(const XY& p) { return "(" + F4(p.x) + "," + F4(p.y) + ")"; }
CString Point(const XYZ& p) { return "(" + F4(p.x) + "," + F4(p.y) + "," + F4(p.z) + ")"; }

// Writes neither index nor frame, so DumpXYZChain can use it alone and DumpXYZChainVector can
// repeat it under an index line.
void ChainLines(const XYZChain& c, DumpContext& dc)
{
  dc.Output(" pkt (x,y,z):   " + Point(c.pkt) + "\n", true);
  dc.Output(" post(x,y,z):   " + Point(c.post) + "\n", true);
}

// Title, header, the element lines from body, the closing line; shown afterwards unless nested.
template <class Body>
void Dump(DumpContext& dc, const char* title, const char* header, Body body, bool bShow = true,
          const char* closing = kClosing)
{
  // Title and closing line follow the flag; header and body lines ignore it, so after SetLogFile
  // the log holds just the header and the elements.
  dc.Output(title, dc.m_bTitles != 0);
  if (header)
    dc.Output(header, true);
  // The callback runs inside this call, so the lambdas may capture their caller's locals by
  // reference.
  body();
  dc.Output(closing, dc.m_bTitles != 0);
  // Comes after the closing line so that the box includes it. A nested dump passes false,
  // otherwise a box would open for each inner vector.
  if (bShow)
    dc.ShowCollected();
}

// For containers with size(). Nothing is put between index and text, so line must return its own
// leading blank: "[0]" and " 7" give "[0] 7".
template <class V, class Line>
void DumpIndexed(const V& values, DumpContext& dc, const char* title, const char* header, Line line)
{
  Dump(dc, title, header, [&] {
    for (size_t i = 0; i < values.size(); ++i)
      dc.Output(Index(i) + line(values[i]) + "\n", true);
  });
}

// For the MFC arrays, which count with GetSize() as a signed INT_PTR. The blank after the index is
// added here, so line returns the bare text, unlike in DumpIndexed.
template <class A, class Line>
void DumpArray(const A& values, DumpContext& dc, const char* title, Line line)
{
  Dump(dc, title, nullptr, [&] {
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
      dc.Output(Index(static_cast<size_t>(i)) + " " + line(values[i]) + "\n", true);
  });
}

// An empty vector still writes title, header and closing line.
void DumpXYZVectorInto(const XYZVector& values, DumpContext& dc, bool bShow)
{
  Dump(dc, "\n--- Dump of a XYZVector ----------------------\n", "         p1(x,y,z)                      \n",
       [&] {
         for (size_t i = 0; i < values.size(); ++i)
           dc.Output(Index(i) + " " + Point(values[i]) + "\n", true);
       },
       bShow);
}

}  // namespace

// ---- DumpContext -------------------------------------------------------------------------------

DumpContext::DumpContext() { ResetFlags(); }

// Changes the flags alone: m_lines and m_strLogFile keep their contents, so lines collected
// earlier show up again in the next box once collecting is back on.
void DumpContext::ResetFlags()
{
  m_bOption0 = 1;
  m_bCollect = 0;
  m_bLog = 0;
  m_bTitles = 1;
}

// Switches logging off, so call it before SetLogFile when lines should reach both the box and the
// file; in that order titles end up off for both.
void DumpContext::SetFlagsQuiet()
{
  m_bOption0 = 0;
  m_bCollect = 1;
  m_bLog = 0;
  m_bTitles = 1;
}

// An empty name still sets m_bLog, but Output then writes to no file.
void DumpContext::SetLogFile(const CString& name)
{
  m_bOption0 = 0;
  m_bLog = 1;
  m_bTitles = 0;
  m_strLogFile = name;
}

void DumpContext::Output(const CString& line, bool bEnabled)
{
  if (!bEnabled)
    return;
  if (m_bCollect)
    m_lines.Add(line);
  // The flag is tested first, so a context that does not log never asks for developer mode here.
  if (m_bLog && OstrelDeveloperMode() && !m_strLogFile.IsEmpty())
  {
    // The log writer ends every line itself.
    CString text(line);
    // Trims a copy, because the collected text needs its newline. Blanks before the newline stay,
    // since the trim set holds the newline alone.
    text.TrimRight("\n");
    // The temporary StartupLog serves this one line, so a new m_strLogFile takes effect with the
    // next line.
    StartupLog(m_strLogFile).Write(text);
  }
}

void DumpContext::ShowCollected()
{
  if (!m_bCollect || !OstrelDeveloperMode())
    return;
  CString text;
  // No separator is added: the dump functions end their lines with a newline themselves.
  for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
    text += m_lines[i];
  AfxMessageBox(text);
}

// ---- dumps -------------------------------------------------------------------------------------

void DumpIntArray(const CArray<int, int>& values, DumpContext& dc)
{
  DumpArray(values, dc, "\n--- Dump of a CArray<int,int> ----------------\n", [](int v) { return IntToString(v, 10); });
}

void DumpFloatArray(const CArray<float, float>& values, DumpContext& dc)
{
  DumpArray(values, dc, "\n--- Dump of a CArray<float,float> ------------\n", [](float v) { return F2(v); });
}

void DumpDoubleArray(const CArray<double, double>& values, DumpContext& dc)
{
  DumpArray(values, dc, "\n--- Dump of a CArray<double,double> ----------\n", [](double v) { return F2(v); });
}

void DumpStringArray(const CStringArray& values, DumpContext& dc)
{
  DumpArray(values, dc, "\n--- Dump of CStringArray ---------------------\n", [](const CString& v) { return v; });
}

void DumpInt(int value, DumpContext& dc)
{
  Dump(dc, "\n--- Dump of an integer -----------------------\n", nullptr,
       [&] { dc.Output(IntToString(value, 10) + "\n", true); });
}

void DumpUINT(UINT value, DumpContext& dc)
{
  // Goes through the 64-bit formatter because a UINT can exceed the int range: 4000000000 prints
  // as it is instead of turning negative.
  Dump(dc, "\n--- Dump of a UINT ---------------------------\n", nullptr,
       [&] { dc.Output(Int64ToString(value, 10) + "\n", true); });
}

void DumpDWORD(DWORD value, DumpContext& dc)
{
  // Widened as in DumpUINT; decimal here, whereas DumpDWVector prints hexadecimal.
  Dump(dc, "\n--- Dump of a DWORD --------------------------\n", nullptr,
       [&] { dc.Output(Int64ToString(value, 10) + "\n", true); });
}

void DumpDouble(double value, DumpContext& dc)
{
  Dump(dc, "\n--- Dump of a double -------------------------\n", nullptr, [&] { dc.Output(F4(value) + "\n", true); });
}

void DumpString(const CString& value, DumpContext& dc)
{
  Dump(dc, "\n--- Dump of a string -------------------------\n", nullptr, [&] { dc.Output(value + "\n", true); });
}

void DumpXYPair(const XYPair& value, DumpContext& dc)
{
  // The element line opens with the same four blanks as the header, which puts the first point
  // under p1.
  Dump(dc, "\n--- Dump of a XYPair -------------------------\n", "    p1(x,y)               p2(x,y)\n",
       [&] { dc.Output("    " + Point(value.p1) + "   " + Point(value.p2) + "\n", true); });
}

void DumpXYZChain(const XYZChain& value, DumpContext& dc)
{
  Dump(dc, "\n--- Dump of a XYZChain -----------------------\n", nullptr, [&] { ChainLines(value, dc); });
}

void DumpINTVector(const INTVector& values, DumpContext& dc)
{
  DumpIndexed(values, dc, "\n--- Dump of INTVector ------------------------\n", nullptr,
              [](int v) { return " " + IntToString(v, 10); });
}

void DumpDWVector(const DWVector& values, DumpContext& dc)
{
  // The cast keeps the 32 bits and base 16 shows them as a pattern: 0xFFFFFFFF becomes -1 as an
  // int and prints as 0xffffffff.
  DumpIndexed(values, dc, "\n--- Dump of DWVector -------------------------\n", nullptr,
              [](std::uint32_t v) { return " 0x" + IntToString(static_cast<int>(v), 16); });
}

void DumpINT64Vector(const INT64Vector& values, DumpContext& dc)
{
  DumpIndexed(values, dc, "\n--- Dump of INT64Vector ----------------------\n", nullptr,
              [](std::int64_t v) { return " 0x" + Int64ToString(v, 16); });
}

void DumpDBLVector(const DBLVector& values, DumpContext& dc)
{
  DumpIndexed(values, dc, "\n--- Dump of DBLVector ------------------------\n", nullptr,
              [](double v) { return " " + F2(v); });
}

void DumpINTINTVector(const INTINTVector& values, DumpContext& dc)
{
  DumpIndexed(values, dc, "\n--- Dump of an INTINTVector ------------------\n",
              "         p1(x,y)                      \n", [](const std::pair<int, int>& v) {
                return " (" + IntToString(v.first, 10) + "," + IntToString(v.second, 10) + ")";
              });
}

void DumpXYPairVector(const XYPairVector& values, DumpContext& dc)
{
  DumpIndexed(values, dc, "\n--- Dump of a XYPairVector -------------------\n",
              "         p1(x,y)               p2(x,y)\n",
              [](const XYPair& v) { return " " + Point(v.p1) + "   " + Point(v.p2); });
}

void DumpXYZChainVector(const XYZChainVector& values, DumpContext& dc)
{
  // Uses Dump directly because an element takes several lines: the index on its own, then the two
  // from ChainLines.
  Dump(dc, "\n--- Dump of a XYZChainVector -----------------\n", nullptr, [&] {
    for (size_t i = 0; i < values.size(); ++i)
    {
      dc.Output(Index(i) + "\n", true);
      ChainLines(values[i], dc);
    }
  });
}

void DumpfXZZVector(const fXZZVector& values, DumpContext& dc)
{
  DumpIndexed(values, dc, "\n--- Dump of an fXZZVector --------------------\n",
              "         p1(x,zmin,zmax)                      \n",
              [](const fXZZ& v) { return " (" + F4(v.x) + "," + F4(v.zmin) + "," + F4(v.zmax) + ")"; });
}

void DumpSTRVector(const STRVector& values, DumpContext& dc)
{
  DumpIndexed(values, dc, "\n--- Dump of STRVector ------------------------\n", nullptr,
              [](const CString& v) { return " " + v; });
}

void DumpXYZVectorVector(const XYZVectorVector& values, DumpContext& dc)
{
  // The inner vectors are dumped in turn, shown once with the whole.
  Dump(dc, "\n=== Dump of a XYZVectorVector ================\n", nullptr,
       [&] {
         for (size_t i = 0; i < values.size(); ++i)
         {
           dc.Output(Index(i) + "\n", true);
           // Writes into the same context, so the inner lines land in order between the outer
           // title and the outer closing line.
           DumpXYZVectorInto(values[i], dc, false);
         }
       },
       true, "==============================================\n");
}

void DumpXYVector(const XYVector& values, DumpContext& dc)
{
  DumpIndexed(values, dc, "\n--- Dump of a XYVector -----------------------\n",
              "         p1(x,y)                      \n", [](const XY& v) { return " " + Point(v); });
}

void DumpXYZVector(const XYZVector& values, DumpContext& dc) { DumpXYZVectorInto(values, dc, true); }

void DumpXY(const XY& value, DumpContext& dc)
{
  // Two decimals per component, unlike the four in Point: 1.234 prints as 1.23.
  Dump(dc, "\n--- Dump of a XY -----------------------------\n", nullptr, [&] {
    dc.Output(" XY.x = " + F2(value.x) + "\n", true);
    dc.Output(" XY.y = " + F2(value.y) + "\n", true);
  });
}

void DumpXYZ(const XYZ& value, DumpContext& dc)
{
  Dump(dc, "\n--- Dump of a XYZ ----------------------------\n", nullptr, [&] {
    dc.Output(" XYZ.x = " + F2(value.x) + "\n", true);
    dc.Output(" XYZ.y = " + F2(value.y) + "\n", true);
    dc.Output(" XYZ.z = " + F2(value.z) + "\n", true);
  });
}
