// The value texts of the internal-force diagrams (ZustandsLinie::DrawDiagram) and their
// placement: fewer decimals the larger the value, trimmed, never "-0.00"; each text beside its
// own peak, clear of the others, at a height chosen for the size the picture prints at.
#pragma once

#include <afx.h>
#include <afxwin.h>

#include <vector>

class C1Plot;
class ZustandsLinie;

// With bRoundUp (a utilisation) the value is rounded up to the decimals shown, as the report's
// tables and summary show utilisations.
CString DiagramLabelText(double v, bool bRoundUp = false);

// A peak of a diagram to be labelled: the member (x1, y1)-(x2, y2) in internal units, the peak at
// pos along it and scaled across it (the diagram's side), and its text.
struct DiagramLabelRequest
{
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double pos = 0.0, scaled = 0.0;
  int side = 1;           // the text beyond the peak towards +across (1) or -across (-1)
  double magnitude = 0.0; // |value|: the larger peaks choose their places first
  CString text;
};

// A label as placed: the text's reference corner (TextAt), its angle (radians), its outline and,
// when it stands away from its peak, the leader from the peak to the text.
struct DiagramLabelPlacement
{
  CPoint at;
  double angle = 0.0;
  CPoint corners[4];
  bool leader = false;
  CPoint from, to;
};

// The indices of the points of the line that carry a label for the kind (1 maxima, 2 minima,
// 4 jumps): a maximum stands above every value of the positions beside it (an end position above
// its one neighbour), the points at one position (a jump) and equal values taken together; of
// peaks at most two positions apart only the larger is labelled (of two equal ones the one nearer
// the member's middle). The line reads the same from either end, so a mirrored line is labelled
// at the mirrored points.
std::vector<int> DiagramPeaks(ZustandsLinie& line, int kind);

// While a sink is set, DrawDiagram hands its labels to it instead of writing them (the picture's
// labels are then placed together, at the height its printed size asks for). nullptr: written.
void SetDiagramLabelSink(std::vector<DiagramLabelRequest>* pSink);

// Places the labels at text height h (internal units): each centred along its member on its peak,
// a third of h beyond it on the diagram's side; one that would run into a label placed before
// (the larger values first) moves along the member or further out, with a leader to its peak.
std::vector<DiagramLabelPlacement> PlaceDiagramLabels(C1Plot& plot, const std::vector<DiagramLabelRequest>& labels,
                                                      int h);
void DrawDiagramLabels(C1Plot& plot, const std::vector<DiagramLabelRequest>& labels, int h);

// The font height (internal units; a cell height) at which the labels print at the size dPoints
// when the picture (its box so far and the labels placed) is printed dWidthMm × dHeightMm; the
// box's smaller scale counts.
int DiagramLabelHeight(C1Plot& plot, const std::vector<DiagramLabelRequest>& labels, double dWidthMm,
                       double dHeightMm, double dPoints);
