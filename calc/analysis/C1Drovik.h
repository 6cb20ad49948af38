// C1Drovik: the calculation library's front of the plane frame-analysis kernel: writes the model
// records, checks their cross-references, runs the analysis and hands out cached results.
#pragma once

#include <afx.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <unordered_map>
#include <vector>

struct drovik_knot;

struct CalcStabKey
{
  int32_t iStab = 0, iPos = 0, iLf = 0, iSechs = 0, iFuenf = 0;
  bool operator==(const CalcStabKey& o) const
  {
    return iStab == o.iStab && iPos == o.iPos && iLf == o.iLf && iSechs == o.iSechs &&
           iFuenf == o.iFuenf;
  }
};

struct CalcStabKeyHash
{
  size_t operator()(const CalcStabKey& k) const
  {
    return static_cast<uint32_t>(k.iPos) + static_cast<uint32_t>(k.iFuenf) +
           10u * static_cast<uint32_t>(k.iLf) + 100u * static_cast<uint32_t>(k.iStab) +
           2u * static_cast<uint32_t>(k.iSechs);
  }
};

struct CalcStabData
{
  double d[12] = {};
};

// The results of every load case at one point of a member, as one walk along the member gives
// them (displacements and forces): the point exactly, the choice of displacements and the kind of
// analysis.
struct StabPunktKey
{
  int32_t iStab = 0, iVerschiebung = 0, iArt = 0;
  uint64_t xBits = 0;
  bool operator==(const StabPunktKey& o) const
  {
    return iStab == o.iStab && iVerschiebung == o.iVerschiebung && iArt == o.iArt && xBits == o.xBits;
  }
};

struct StabPunktKeyHash
{
  size_t operator()(const StabPunktKey& k) const
  {
    return std::hash<uint64_t>()(k.xBits) ^ (static_cast<size_t>(k.iStab) * 31u + static_cast<size_t>(k.iVerschiebung) * 7u +
                                             static_cast<size_t>(k.iArt));
  }
};

struct StabPunktErg
{
  bool bOk = false;
  std::vector<int> lf;      // the load case of each state
  std::vector<double> w;    // the values of each state: twelve at a point, six of a node's block

  // Copies the n values of load case iLf's state; false where the walk failed or has no such state.
  bool Gib(int iLf, int n, double* out) const;
};

class C1Drovik
{
public:
  C1Drovik();
  C1Drovik(const C1Drovik&) = delete;
  C1Drovik& operator=(const C1Drovik&) = delete;
  virtual ~C1Drovik();

  // may adjust the three force components of a node result in place
  virtual void TransformKnot(double* f1, double* f2, double* f3);

  // database
  int Init(const char* name, int iSystemTyp);
  int FreeDB();
  int ClearLast();
  int DumpDB();

  // record access: mode 1 stores the buffer as record i, mode 2 reads record i
  int RecDrovik(void* buf, int mode);
  int RecKosy(void* buf, int i, int mode);
  int RecGele(void* buf, int i, int mode);
  int RecMate(void* buf, int i, int mode);
  int RecQuer(void* buf, int i, int mode);
  int RecKnot(void* buf, int i, int mode);
  int RecKopp(void* buf, int i, int mode);
  int RecStab(void* buf, int i, int mode);
  int RecLast(void* buf, int i, int mode);
  int RecKoll(void* buf, int i, int mode);
  int RecStlb(void* buf, int i, int mode);

  // record builders
  int PutGele(int nr, double c1, double c3, double c5);
  int PutGele6(int nr, double c1, double c2, double c3, double c4, double c5, double c6);
  int PutKnot(int nr, double x, double y, double z, int iGele, int iKosy);
  int PutStab(int nr, int ika, int ike, int iGelA, int iGelE, int iQuer, double dWinkel);
  // segment lengths in m, one per cross-section number
  int PutStabQuer(int nr, int ika, int ike, int iGelA, int iGelE, int n, const int* iQuer,
                  const double* dLaenge, double dWinkel);
  int PutLastfall(int nr, int c1, int c2, int c3, int c4, const char* name);

  // loads: kernel load type, load case, element; member loads take a start a and a length l
  int PutLastKnoten(int iTyp, int iLf, int iKnot, double p1, double p2, double p3);
  int PutLastStabPunkt(int iTyp, int iLf, int iStab, double a, double p1, double p2, double p3);
  int PutLastStabStrecke(int iTyp, int iLf, int iStab, double a, double l, double qa, double qb,
                         double p3 = 0.0);

  // check and analysis
  int Plausi(std::FILE* file);
  int Calc(bool bDump);

  // results
  double CalcKnot(int iKnot, int iLf, int iKomp, int iUnused, int iLokal);
  // the twelve components of CalcKnot at once, from one query per block
  void CalcKnotAlle(int iKnot, int iLf, int iLokal, double v[12]);
  double CalcStab(int iStab, int iLf, double x, int iKomp, int iFuenf, int iSechs);

  std::unordered_map<CalcStabKey, CalcStabData, CalcStabKeyHash> m_StabErg;
  double m_dGrenzwert;
  int m_nCalcStabAufrufe;
  int m_nCalcStabBerechnungen;
  int m_iSystemTyp;
  int m_iTheorie;     // 1 linear analysis, otherwise nonlinear
  int m_bDynamisch;   // nonzero: dynamic analysis
  double m_dLetztesStabErg[12];
  std::FILE* m_pDumpFile;
  CString m_strName;

private:
  // The twelve values of a load case at xe from the walks of every load case at that point,
  // made on first use and kept while the kernel's records stay as they are; false when they
  // cannot give them (the single walk decides then).
  bool StabPunktAlle(int iStab, int iLf, double xe, int iVerschiebung, int iArt, CalcStabData& data);

  // One block of a node's results (0 displacements, 2 forces) for a load case into the result
  // buffer, from the block of every load case of the node, read on first use and kept while the
  // kernel's records stay as they are; false when that cannot give it.
  bool KnotAlle(int iKnot, int iLf, int iBlock, int iArt);
  // Drops the kept results when the kernel's records have changed since they were read.
  void PruefeStand();

  std::unordered_map<StabPunktKey, StabPunktErg, StabPunktKeyHash> m_StabPunkte;
  std::unordered_map<StabPunktKey, StabPunktErg, StabPunktKeyHash> m_KnotBloecke; // xBits 0
  uint64_t m_nStabPunkteStand = 0; // the records' generation the kept results were read from

  // one block of a node's results (0 displacements, 2 forces) into the result buffer
  void KnotErgebnis(int iKnot, int iLf, int iBlock, drovik_knot& k);
  // forces in the node's own axes where asked for, then the host's transformation
  void KnotKraefte(const drovik_knot& k, int iLokal, double f[3]);
};

// Default records from which the builders start.
struct drovik_gele;
struct drovik_knot;
struct drovik_last;
struct drovik_mate;
struct drovik_quer;
struct drovik_stlb;
struct drovik_stab;
void InitGeleRec(drovik_gele& r);
void InitKnotRec(drovik_knot& r);
void InitLastRec(drovik_last& r);
void InitMateRec(drovik_mate& r);
void InitQuerRec(drovik_quer& r);
void InitStlbRec(drovik_stlb& r);
void InitStabRec(drovik_stab& r);
