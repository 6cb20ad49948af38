// Pieces the rafter-roof and the hip-rafter sketches share: the reinforcement annotations of the
// roof's additional cross-sections, the support letters written back into the roof, the scope
// that lends a sketch call its control, and the dimensions along x and along y.
#pragma once

#include "DACH_Records.h"
#include "RoofSketchRecords.h"

#include <afx.h>

#include <vector>

class CPlavox2D;
class SketchPainter;

// One annotation per reinforcement ("querZus") in input order; entries of kind 0 are not kept.
// A steel profile takes its depth and half-width from the catalogue's outline (0 when the
// catalogue does not know it), timber the rectangle b × d.
std::vector<ReinforcementAnnotation> CollectReinforcementAnnotations(const std::vector<DACH_SubZusatzQuerType>& zusatz);

// Writes the letters of the sorted copy back into the roof's support list and into the member
// lists the document is written from, and numbers each annotation 256 + the support's index in
// the roof's list. annotationOf[i] is the annotation appended for sorted[i], or -1. Identical
// supports take the first one's letter; their sketch objects lead to the last of them.
void WriteSupportLetters(DACH_SystType& syst, const std::vector<DACH_LagerType>& sorted,
                         const std::vector<int>& annotationOf, std::vector<SupportAnnotation>& supports);

// Puts the model's registered 2D control back when the sketch call ends, on every path; a given
// control stands in for it until then.
class SketchControlScope
{
public:
  SketchControlScope(CPlavox2D*& registered, CPlavox2D* given) : m_registered(registered), m_saved(registered)
  {
    if (given)
      m_registered = given;
  }
  ~SketchControlScope() { m_registered = m_saved; }
  SketchControlScope(const SketchControlScope&) = delete;
  SketchControlScope& operator=(const SketchControlScope&) = delete;

private:
  CPlavox2D*& m_registered;
  CPlavox2D* m_saved;
};

// A dimension along x (its line below the points) or along y (its line left of them).
void DrawDimensionX(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code);
void DrawDimensionY(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code);
