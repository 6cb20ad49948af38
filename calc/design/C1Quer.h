// C1Quer: the cross-section of one stretch of a member (shape, dimensions, section constants,
// design code, position along the member); one value type for timber, concrete and steel.
#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <cstdio>

class C1Bemessung;
class C1Plot;
struct tagRECT;

class C1Quer
{
public:
  // construction
  C1Quer();
  explicit C1Quer(int nWerte);
  C1Quer(const C1Quer& other);
  C1Quer& operator=(const C1Quer& other);
  ~C1Quer();
  void Reset();  // every field back to its default, all values 0

  // section values by index (index 0 is never used); an index beyond the array raises
  // CInvalidArgException
  double W(int i) const { return m_Werte[i]; }
  void SetW(int i, double v) { m_Werte[i] = v; }
  int GetWerteSize() const { return static_cast<int>(m_Werte.GetSize()); }

  // geometry queries (cm)
  double GetB() const;
  double GetH() const;
  double GetBmin() const;
  double GetEy() const;
  double GetEz() const;
  double GetWt() const;  // torsional section modulus, cm³
  void Rotate();

  // composite section of this section with up to two partners (second moments in cm⁴)
  double CalcVerbund(C1Quer* p1, C1Quer* p2, C1Bemessung* b0, C1Bemessung* b1, C1Bemessung* b2,
                     double* o0, double* o1, double* o2, bool use0, bool use1, bool use2);
  double CalcVerbundIz(C1Quer* p1, C1Quer* p2, C1Bemessung* b0, C1Bemessung* b1,
                       C1Bemessung* b2, double* o0, double* o1, double* o2, bool use0, bool use1,
                       bool use2);

  // text dumps for the debug file; nothing without a file; both return 1
  int Dump(FILE* f) const;
  int DumpStelle(FILE* f) const;

  // figures of the plots (drawn in calc/output): the section's fill (1 when a brush was pushed,
  // 0 when the previous one stays), the cross-section, and a strip of the elevation
  int SelectQuerBrush(C1Plot* pPlot) const;
  int PlotQuerschnitt(C1Plot* pPlot, double dScale, int x1, int y1, int x2, int y2, double dPos, int iT,
                      int iKind, int iOffset, tagRECT* pBox) const;
  int PlotLaengs(C1Plot* pPlot, int x1, int y1, int x2, int y2, double L, int iHeight, int iOffset) const;
  int BemassLaengs(C1Plot* pPlot, int x1, int y1, int x2, int y2, double L, int iT, int iOffset) const;
  int PlotLaengsTeil(C1Plot* pPlot, int x1, int y1, int x2, int y2, double L, int iHeight, int iOffset) const;

  // material groups of a design code
  static bool IsBeton(int bemetyp);
  static bool IsStahl(int bemetyp);
  static bool IsHolz(int bemetyp);

  int nWerte = 81;  // number of section values held
  CString Name;
  CString Gruppe;
  CString DBPath;
  double xa = 0.0, xe = 0.0;  // stretch along the member, m
  double e = 0.0;             // member spacing, m
  double al = 0.0;            // angle of the section, degrees
  double dIter1 = 0.0, dIter2 = 0.0;
  int iQuer = 1;              // shape code
  CArray<double, double> m_Werte;
  unsigned char cFlag1 = 0;
  int iStuetzenTyp = 1;
  unsigned char bDruckglied = 0;
  int iQuerBeton1 = 0, iQuerBeton2 = 0;
  double dQuerBeton1 = 0.0, dQuerBeton2 = 0.0;
  double hz = 0.0;            // vertical offset from the member axis, cm
  double hz2 = 0.0;
  double d1 = 0.0, d2 = 0.0, d1T = 0.0, d2T = 0.0;
  double tKerbe = 0.0;        // notch depth at the support, cm
  double A = 0.0, A2 = 0.0;   // net and gross area, cm²
  double Iy = 0.0, Iz = 0.0;  // cm⁴
  double Ix = 1.0;            // torsion constant, cm⁴
  double Wy = 0.0, Wz = 0.0, Wt = 0.0;  // cm³
  double gLaenge = 0.0;       // self-weight per metre, kN/m
  double zVerbund = 0.0, yVerbund = 0.0, IyVerbund = 0.0;
  int iProf = 2;
  int Nachweis = 1;           // 1 check mode, 2 or more design mode
  int ProfAchse = 1;          // 2: turned by 90 degrees
  int ProfNr = 0;
  int Bemetyp = 0;
  int iMate = 1;              // material number 1 to 3
  int iBemDim = 0;            // designed dimension: 1 width, 2 depth
  double bMin = 8.0, hMin = 8.0;  // start values (and minimum depth) in design mode, cm
  int hProfData = 0;
  int iFrei1 = 0, iFrei2 = 0;
  int nTeile = 1;             // parts of a built-up timber section
  int iSeite = 0;             // side marker of a reinforcement
  double dFrei = 0.0;
  double aTeile = 0.0;        // distance between the parts, cm
  int iFrei3 = 2;
  unsigned char bUebergang = 0;  // transition: interpolated between its neighbours
  unsigned char bFirst = 0, bVerH = 0, bGekruemmt = 0, bSattel = 0;
  double delta = 0.0, beta = 0.0;  // degrees
  double hap = 0.0;                // apex depth, cm
  double c = 0.0, r = 0.0;         // m
  double tLamelle = 0.0;           // lamination thickness, cm
};

// x rounded up to a whole number (0.001 tolerance), once more to an even one when asked.
double CeilToInt(double x, int even);
