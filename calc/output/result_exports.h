// result_exports: the values a calculated position offers to other positions, placed as
// "folder" and "value" elements of the document store along a backslash path, and the exported
// support reactions of a roof.
#pragma once

#include <afx.h>
#include <trelm.h>

#include <functional>
#include <vector>

// Places one value below the element along the folder path (folder names separated by
// backslashes; the text after the last one is not stored). Folders and values are found by their
// "desc", whatever their element name, and added when missing; a value found again is overwritten.
void WriteExports(TRELM_HANDLE element, const char* path, const char* desc, const char* varName,
                  double value, const char* unit);
void WriteExports(TRELM_HANDLE element, const char* path, const char* desc, const char* varName,
                  float value, const char* unit);

// One action of the combination object as the support exports see it.
struct SExportAction
{
  int nr = 0;           // action number 1 to n
  bool inUse = false;   // an action not in use gets no folder and no reaction query
  CString desc;         // its description
};

// A support reaction of the frame model for one code (an action number; -4 the permanent part,
// -1 the maximum and -2 the minimum over all actions), its largest (true) or smallest value, and
// the node result component (7 Ax, 8 Ay, 9 Az, 11 My, 12 Mz). kN and kNm.
using SupportReaction = std::function<double(int code, bool bMax, int component)>;

// The divisor of exported reactions: the member spacing e (m), 1.0 when |e| < 0.01.
double ExportDivisor(double e);

// Writes the exported reactions of one support below the "exports" element: per action in use and
// for the envelope ("Extremal"), in the folders "Auflager <name>" / direction / action. component is
// the roof component the support belongs to (2, the right-hand rafter, exports Ax with the opposite
// sign); bPerMember chooses the units "kN/m", "kNm/m" (values divided by e) or, for hip and valley
// rafters, "kN", "kNm".
void WriteSupportExports(TRELM_HANDLE exports, const char* support, int component, double e,
                         bool bPerMember, const std::vector<SExportAction>& actions,
                         const SupportReaction& reaction);
