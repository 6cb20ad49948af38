// C1LastTr: the loads of one member for the load pictures of the report (normal forces,
// trapezoidal and point loads, moments, temperature loads, settlements), filled by the plot
// front end and read back when the picture is drawn.
#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <cstdio>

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
  double a = 0.0, b = 0.0;    // start and end position, m
  double N1 = 0.0, N2 = 0.0;  // start and end value, kN
  CString Text;
};

class C1TrapezLast : public C1LastKopf
{
public:
  double a = 0.0, b = 0.0;    // start and end position, m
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
  double a = 0.0, b = 0.0;  // start and end position, m
  double Ke = 0.0;          // temperature value
  CString Text;
};

class C1StsLast : public C1LastKopf
{
public:
  double Wert = 0.0;  // settlement
  CString Text;
};

class C1LastTr
{
public:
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
  void RemoveAllNormalKraft() { m_NormalKraft.RemoveAll(); }
  void RemoveAllTrapezLast() { m_TrapezLast.RemoveAll(); }
  void RemoveAllEinzelLast() { m_EinzelLast.RemoveAll(); }
  void RemoveAllMomentLast() { m_MomentLast.RemoveAll(); }
  void RemoveAllTempLast() { m_TempLast.RemoveAll(); }
  void RemoveAllStsLast() { m_StsLast.RemoveAll(); }

  // appends copies of the trapezoidal and point loads of load case Lf to the two arrays
  void CopyLf(int Lf, CArray<C1TrapezLast, C1TrapezLast&>& trapez,
              CArray<C1EinzelLast, C1EinzelLast&>& einzel) const;

  // writes the records as text (settlements are not written); nothing without a stream
  void Dump(FILE* stream, const char* caption) const;

  CArray<C1NormalKraft, C1NormalKraft&> m_NormalKraft;
  CArray<C1TrapezLast, C1TrapezLast&> m_TrapezLast;
  CArray<C1EinzelLast, C1EinzelLast&> m_EinzelLast;
  CArray<C1MomentLast, C1MomentLast&> m_MomentLast;
  CArray<C1TempLast, C1TempLast&> m_TempLast;
  CArray<C1StsLast, C1StsLast&> m_StsLast;
};
