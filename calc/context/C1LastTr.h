// C1LastTr: the plot slot of one member in a report picture: its loads (normal forces,
// trapezoidal and point loads, moments, temperature loads, settlements), nodes, hinges, bedding,
// sections and drawing state, filled by the plot front end; its figures are drawn by calc/output.
#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <cstdio>
#include <memory>

class C1Plot;
class C1Quer;

// Common head of every load record: member field (1-based), load case and a third value that
// the Add operations leave 0 and the Get operations pass back.
struct C1LastKopf
{
  int Feld = 0;
  int Lf = 0;
  int Info = 0;
};

class C1NormalKraft : public C1LastKopf
{
public:
  double a = 0.0, b = 0.0;    // start and length, m
  double N1 = 0.0, N2 = 0.0;  // start and end value, kN
  CString Text;
};

class C1TrapezLast : public C1LastKopf
{
public:
  double a = 0.0, b = 0.0;    // start and length, m
  double q1 = 0.0, q2 = 0.0;  // start and end value, kN/m
  CString Text;
  int Marke = 1;
};

class C1EinzelLast : public C1LastKopf
{
public:
  double c = 0.0;  // position, m
  double P = 0.0;  // kN
  CString Text;
  int Marke = 1;
};

class C1MomentLast : public C1LastKopf
{
public:
  double d = 0.0;  // position, m
  double M = 0.0;  // kNm
  CString Text;
};

class C1TempLast : public C1LastKopf
{
public:
  double a = 0.0, b = 0.0;  // start and length, m
  double Ke = 0.0;          // temperature value
  CString Text;
};

class C1StsLast : public C1LastKopf
{
public:
  double Wert = 0.0;  // settlement
  CString Text;
};

// One node of a plot slot: its support, springs and column stubs.
struct Knotensatz
{
  CString Name;
  int iTrans = 0;   // translational kind: 0 free, 1 rigid support, 2 spring ("CZ")
  int iRot = 0;     // rotational kind: 1 clamped, 2 spring ("CM"), 3 fixity in %, 4 frame node
  int iDritt = 0;   // third kind: selects the form of the support symbol
  double x = 0.0;   // position along the member, m
  double dWert2 = 0.0;
  double dStielOben = 0.0;   // column stub above a frame node, m
  double dStielUnten = 0.0;  // column stub below, m
  double dWert5 = 0.0, dWert6 = 0.0;
  int bObenFest = 0;   // the upper stub ends in the fixed symbol
  int bUntenFest = 0;  // the lower stub ends in the fixed symbol
  double cz = 0.0;  // translational spring stiffness
  double cm = 0.0;  // rotational spring stiffness, or the fixity in percent (kind 3)
};

// An elastic-bedding stretch: start and length in m, modulus.
struct SBettung
{
  double a = 0.0, b = 0.0, k = 0.0;
};

// One entry of a slot's load-case table.
struct SLastfallEintrag
{
  int nLasten = 0;    // loads of that case in the six lists
  char cKlasse = 0;   // class letter: G/g permanent, Q/q/S/s imposed or snow, A/a accidental
  CString Name;
};

// A stretch record (a small section along the member): kind 1 or 2, position, width in cm and
// two further values.
struct SStelle
{
  int iArt = 0;
  double w[4] = {0.0, 0.0, 0.0, 0.0};
};

class C1LastTr
{
public:
  static constexpr int kMaxKnoten = 99;
  static constexpr int kMaxQuer = 50;

  // appending; each returns 1
  int AddNormalKraft(int Lf, int Feld, double a, double b, double N1, double N2, const char* text);
  int AddTrapezLast(int Lf, int Feld, double a, double b, double q1, double q2, const char* text,
                    int marke);
  int AddEinzelLast(int Lf, int Feld, double c, double P, const char* text, int marke);
  int AddMomentLast(int Lf, int Feld, double d, double M, const char* text);
  int AddTempLast(int Lf, int Feld, double a, double b, double Ke, const char* text);
  int AddStsLast(int Lf, int Feld, double wert, const char* text);

  // reading entry i (1-based): 0 out of range (outputs cleared, marker 1); otherwise 1, but 0
  // for a record whose values are all below 1e-6 in magnitude (nothing to draw)
  int GetNormalKraft(int i, int& Lf, int& Feld, double& a, double& b, double& N1, double& N2,
                     CString& text, int& info) const;
  int GetTrapezLast(int i, int& Lf, int& Feld, double& a, double& b, double& q1, double& q2,
                    CString& text, int& marke, int& info) const;
  int GetEinzelLast(int i, int& Lf, int& Feld, double& c, double& P, CString& text, int& marke,
                    int& info) const;
  int GetMomentLast(int i, int& Lf, int& Feld, double& d, double& M, CString& text,
                    int& info) const;
  // a temperature load counts whatever its values
  int GetTempLast(int i, int& Lf, int& Feld, double& a, double& b, double& Ke, CString& text,
                  int& info) const;
  int GetStsLast(int i, int& Lf, int& Feld, double& wert, CString& text, int& info) const;

  int GetNormalKraftCount() const { return static_cast<int>(m_NormalKraft.GetSize()); }
  int GetTrapezLastCount() const { return static_cast<int>(m_TrapezLast.GetSize()); }
  int GetEinzelLastCount() const { return static_cast<int>(m_EinzelLast.GetSize()); }
  int GetMomentLastCount() const { return static_cast<int>(m_MomentLast.GetSize()); }
  int GetTempLastCount() const { return static_cast<int>(m_TempLast.GetSize()); }
  int GetStsLastCount() const { return static_cast<int>(m_StsLast.GetSize()); }

  // removal: a member field (the higher fields move down by one), a load case, or all
  void RemoveNr(int Feld);
  void RemoveLf(int Lf);
  void RemoveNormalKraftLf(int Lf);
  void RemoveTrapezLastLf(int Lf);
  void RemoveEinzelLastLf(int Lf);
  void RemoveMomentLastLf(int Lf);
  void RemoveTempLastLf(int Lf);
  void RemoveStsLastLf(int Lf);
  void RemoveAll();
  void RemoveAllNormalKraft() { m_NormalKraft.RemoveAll(), Recount(); }
  void RemoveAllTrapezLast() { m_TrapezLast.RemoveAll(), Recount(); }
  void RemoveAllEinzelLast() { m_EinzelLast.RemoveAll(), Recount(); }
  void RemoveAllMomentLast() { m_MomentLast.RemoveAll(), Recount(); }
  void RemoveAllTempLast() { m_TempLast.RemoveAll(), Recount(); }
  void RemoveAllStsLast() { m_StsLast.RemoveAll(), Recount(); }

  // appends copies of the trapezoidal and point loads of load case Lf to the two arrays
  void CopyLf(int Lf, CArray<C1TrapezLast, C1TrapezLast&>& trapez,
              CArray<C1EinzelLast, C1EinzelLast&>& einzel) const;

  // writes the records as text (settlements are not written); nothing without a stream
  void Dump(FILE* stream, const char* caption) const;

  // ---- plot slot (figures in calc/output) ----
  // nodes, hinges, bedding: 0 when refused (number outside 1 to 99, position outside the
  // member, table full), else 1
  int SetKnoten(int i, const Knotensatz& k);
  int AddBettung(double a, double b, double k);
  int AddGelenk(double x);
  // highest load case 0 to 99 with loads, else 0
  int GetMaxLastfall() const;
  int GetLastfallAnzahl(int Lf) const;
  // node fields for i in 1 to 99; 0 or an empty text outside
  CString GetKnotenName(int i) const;
  int GetKnotenTrans(int i) const;
  int GetKnotenRot(int i) const;
  int GetKnotenDritt(int i) const;
  double GetKnotenX(int i) const;
  double GetKnotenCz(int i) const;
  double GetKnotenCm(int i) const;

  // the member line with supports, springs, hinges and node dimensions (T text height, lw line
  // width, internal units); flag 1 first places the member at its standard position. Returns 1.
  int PlotSystemLinie(int flag, double sx, double sy, int T, int lw, int& x1, int& y1, int& x2, int& y2);
  int PlotAuflager(int i, int x, int y, int w, int h, int T, int lw);
  int PlotGelenkBitmap(int x, int y, int w, int h);
  // the loads of the member; 0 (nothing drawn) for art 0, else 1
  int PlotLasten(int T, int x1, int y1, int x2, int y2, int art, int typ, int gemeinsamerMassstab,
                 int nachLastfall);
  int PlotKettenNummer(int n, int x1, int y1, int x2, int y2, int h, int offset);

  // sections and stretch records
  int SetQuer(int i, const C1Quer& q);
  int GetQuer(int i, C1Quer& q) const;
  int SetStelle(int i, int iArt, double w1, double w2, double w3, double w4);
  int PlotQuerschnitte(int T, int lw, int x1, int y1, int x2, int y2, int kind, int flag);

  C1Plot* m_pPlot = nullptr;  // borrowed
  int m_iOrientierung = 1;    // 0 none, 1 horizontal, 2 vertical
  int m_iModus = 1;           // -1 nothing, 0 line only, 1 with supports, 2+ detailed
  double m_dRand = 0.1;       // margin fraction of the extent marks
  double m_dL = 0.0;          // member length, m
  Knotensatz m_Knoten[100];   // 1 to 99
  int m_nKnoten = 0;
  double m_Gelenk[100] = {};  // hinge positions 1 to 99, m
  int m_nGelenke = 0;
  SBettung m_Bettung[100];    // stretches 1 to 99
  int m_nBettung = 0;
  double m_dMaxStielOben = 0.0, m_dMaxStielUnten = 0.0;  // m
  int m_iStielOben = 0, m_iStielUnten = 0;               // drawn stub lengths, internal units
  int m_iUntenX = 0, m_iUntenY = 0;                      // bottom point of the system figure
  SLastfallEintrag m_Lastfall[100];
  std::shared_ptr<C1Quer> m_Quer[kMaxQuer + 1];  // 1 to 50
  int m_nQuer = 0;
  SStelle m_Stelle[100];  // 1 to 99
  int m_nStelle = 0;

  CArray<C1NormalKraft, C1NormalKraft&> m_NormalKraft;
  CArray<C1TrapezLast, C1TrapezLast&> m_TrapezLast;
  CArray<C1EinzelLast, C1EinzelLast&> m_EinzelLast;
  CArray<C1MomentLast, C1MomentLast&> m_MomentLast;
  CArray<C1TempLast, C1TempLast&> m_TempLast;
  CArray<C1StsLast, C1StsLast&> m_StsLast;

private:
  void Count(int Lf);
  void Recount();
};
