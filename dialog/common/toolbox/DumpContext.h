// DumpContext: where the debug dumps of the value types, framework arrays and scalars go:
// collected for one message box, appended to a log file with time stamps, or dropped. Dumps
// reach the screen or a file only in developer mode; otherwise lines are at most collected.
#pragma once

#include "ValueTypes.h"

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

class DumpContext
{
public:
  // construction: silent, as after ResetFlags
  DumpContext();

  // options
  void ResetFlags();     // 1, 0, 0, 1: nothing collected or logged
  void SetFlagsQuiet();  // 0, 1, 0, 1: collected for a message box, with titles
  // Lines go to the named log file with time stamps, without titles; collecting is kept as set.
  void SetLogFile(const CString& name);

  // output
  // An enabled line is collected when collecting and written to the log file when logging.
  void Output(const CString& line, bool bEnabled);
  // Shows every line collected so far in one message box when collecting; the lines stay.
  void ShowCollected();

  BYTE m_bOption0;     // no effect
  BYTE m_bCollect;     // collect the lines for a message box
  BYTE m_bLog;         // write each line to the log file
  BYTE m_bTitles;      // write the title and closing lines
  CStringArray m_lines;
  CString m_strLogFile;
};

// Each dump writes its title (when titles are on), a column header where the table has one,
// one line per element, the closing line, and then shows what was collected.
void DumpIntArray(const CArray<int, int>& values, DumpContext& dc);
void DumpFloatArray(const CArray<float, float>& values, DumpContext& dc);
void DumpDoubleArray(const CArray<double, double>& values, DumpContext& dc);
void DumpStringArray(const CStringArray& values, DumpContext& dc);
void DumpInt(int value, DumpContext& dc);
void DumpUINT(UINT value, DumpContext& dc);
void DumpDWORD(DWORD value, DumpContext& dc);
void DumpDouble(double value, DumpContext& dc);
void DumpString(const CString& value, DumpContext& dc);
void DumpXYPair(const XYPair& value, DumpContext& dc);
void DumpXYZChain(const XYZChain& value, DumpContext& dc);
void DumpINTVector(const INTVector& values, DumpContext& dc);
void DumpDWVector(const DWVector& values, DumpContext& dc);
void DumpINT64Vector(const INT64Vector& values, DumpContext& dc);
void DumpDBLVector(const DBLVector& values, DumpContext& dc);
void DumpINTINTVector(const INTINTVector& values, DumpContext& dc);
void DumpXYPairVector(const XYPairVector& values, DumpContext& dc);
void DumpXYZChainVector(const XYZChainVector& values, DumpContext& dc);
void DumpfXZZVector(const fXZZVector& values, DumpContext& dc);
void DumpSTRVector(const STRVector& values, DumpContext& dc);
void DumpXYZVectorVector(const XYZVectorVector& values, DumpContext& dc);
void DumpXYVector(const XYVector& values, DumpContext& dc);
void DumpXYZVector(const XYZVector& values, DumpContext& dc);
void DumpXY(const XY& value, DumpContext& dc);
void DumpXYZ(const XYZ& value, DumpContext& dc);
