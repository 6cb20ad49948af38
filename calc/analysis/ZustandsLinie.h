// ZustandsLinie: a piecewise-linear line Z(x) of points along a member or member chain (internal
// forces, deflections, utilisations) with its extremes and where they occur.
#pragma once

#include <cstdio>
#include <vector>

class C1Plot;
struct tagPOINT;

class ZustandsLinie
{
public:
  ZustandsLinie();

  // filling
  int SetPunkt(int i, double x, double Z);
  void AddPunkt(double x, double Z, bool bMerge = false, double tol = 0.001);
  int Reset();

  // reading
  double GetX(int i) const;
  double GetZ(int i) const;
  int GetPunkt(int i, double& x, double& Z) const;
  int FindX(double x, double tol) const;
  double GetZAt(double x);  // sorts the line first
  bool HasPoints() const;
  bool IsValidIndex(int i) const;
  bool IsEqual(ZustandsLinie& other) const;
  int GetAnz() const { return m_nAnz; }

  // ordering and cleaning
  int Sort();
  int SortByZ();
  int Compact();

  // evaluation
  double Integral(bool bAbsolut);
  double ProductIntegral(ZustandsLinie& other);
  int FindNextExtremum(int start, int kind, int direction, int mode);
  int FindNextJump(int start, int direction);
  int Dump(std::FILE* file, const char* name) const;

  // drawing, in the plots' internal units (defined with the plots): the diagram across the member
  // (x1, y1)-(x2, y2); the polygon goes to points, sized to the count + 3, and its last index to
  // iLast; the colour (COLORREF) and width tables are not used. 0 when the line has no points.
  // bRoundUp: a utilisation line, whose labels are rounded up as the report's tables show them.
  int DrawDiagram(C1Plot* pPlot, int iLayout, int iLabelMode, double dTextUnit, int x1, int y1, int x2, int y2,
                  const unsigned int* pColours, const int* pWidths, double dLength, int bFill, int bSigned,
                  double dMaxSeed, double dMinSeed, std::vector<tagPOINT>& points, int& iLast, bool bPolygon,
                  bool bRoundUp = false);
  // This line and another of the same member together, the area between them filled by the two
  // switches; 0 when this line has no points.
  int DrawDiagramPair(C1Plot* pPlot, int iLayout, double dTextUnit, int x1, int y1, int x2, int y2,
                      const unsigned int* pColours, const int* pWidths, double dLength, ZustandsLinie& other,
                      int bFill1, int bFill2, int iLabelMode1, int iLabelMode2, int bSigned, bool bRoundUp = false);

  bool m_bUsed;
  int m_nAnz;       // number of points
  int m_nCapacity;  // size of both arrays once the first point is set (empty before)
  double Zmax, Zmin;
  double xZmax, xZmin;
  double xMax, xMin;  // widest x ever set
  int iZmax, iZmin;
  std::vector<double> X, Z;

private:
  void UpdateExtremes(int i);
  void Recount();
  void RemoveMarked(const std::vector<bool>& marked);
  double Zs(int i) const { return i >= 0 && i < m_nAnz ? Z[i] : 0.0; }
  double Xs(int i) const { return i >= 0 && i < m_nAnz ? X[i] : 0.0; }
};

// Orderings of records whose first two doubles are (x, Z).
int CompareByX(const void* a, const void* b);
int CompareByZ(const void* a, const void* b);
int CompareSecond(const void* a, const void* b);
void SortTriples(int n, double* records);
double SqrtOfInt(int n);
