// Records of the member-chain analysis C1DrovikX: nodes, members, member chains, point loads,
// dead-load segments, internal-force states and design locations with their result blocks.
#pragma once

#include <afx.h>

#include <cstdio>

struct SKnot
{
  int use = 0;
  double x = 0.0, y = 0.0, z = 0.0;  // m
  int iGele = 0;                     // support-type record, 0 free
};

struct SStab
{
  int use = 0;
  int ika = 0, ike = 0;
  int iCodeA = 0, iCodeE = 0;  // joint codes handed to the kernel's member record
  double xa = 0.0, ya = 0.0, za = 0.0, xe = 0.0, ye = 0.0, ze = 0.0;
  double dx = 0.0, dy = 0.0, dz = 0.0;  // absolute differences end minus start
  double L = 0.0;
};

constexpr int DROVIKX_MAXKNOT = 1000;
constexpr int DROVIKX_MAXSTAB = 1001;
constexpr int DROVIKX_MAXSTABZUG = 10;
constexpr int DROVIKX_MAXQUER = 100;

struct SStabzug
{
  int use = 0;
  int nStab = 0;
  int iBauteil = 0;
  int iRichtung = 1;  // +1 from lower to higher member numbers
  int bStab[DROVIKX_MAXSTAB] = {};
  double xa[DROVIKX_MAXSTAB] = {};  // chain position where member i begins, m
  double xe[DROVIKX_MAXSTAB] = {};
  double TL = 0.0;  // chain length, m
  CString Name;
};

struct SEinzelLast
{
  int iStabzug = 0;  // chain, or minus the member number
  int iEinw = 0;
  CString Code;
  double x = 0.0;
  double P1 = 0.0, P2 = 0.0, P3 = 0.0;
};

struct SLastEG
{
  int iStabzug = 0;
  int iEinw = 1;
  double xa = 0.0, xe = 0.0;  // m on the chain
  double qa = 0.0, qe = 0.0;  // kN/m
  CString Code;
};

struct SZustand
{
  double My = 0.0, Qz = 0.0, Mz = 0.0, Qy = 0.0, N = 0.0, Mx = 0.0;  // kN, kNm
  int KombNr = 0;
  CString KombStr;  // "1" unfavourable, "0" favourable factor per load case
  bool bBrand = false;
  void Reset() { *this = SZustand(); }
  void Dump(std::FILE* f, CString label) const;  // one line of the debug listing
};

struct SVerformung
{
  double dx = 0.0, dy = 0.0, dz = 0.0;  // m
  double Ausn = 0.0;
};

struct SBewehrung
{
  int iStatusB = 0, iStatusS = 0;
  CString sTextB, sTextS;
  int iZustand = 0, iFrei = 0;
  double AsGes = 0.0, Asy = 0.0, Asz = 0.0, Aso = 0.0, Asu = 0.0, Asl = 0.0, Asr = 0.0;
  double aswz = 0.0, aswy = 0.0, AsT = 0.0;
  double d[12] = {};
  int iBuegel = 0;
  double dFrei = 0.0;
  SZustand ZustandB, ZustandQz, ZustandQy;
  void Reset() { *this = SBewehrung(); }
};

struct SAusnutzung
{
  int iArt = 0, infolgeA = 0, iGZG = 0;
  CString Text;
  double Gx = 0.0, Tau = 0.0, Gv = 0.0, Ausn = 0.0, AusnGv = 0.0, AusnGx = 0.0, AusnTau = 0.0,
         AusnStabi = 0.0, AusnF = 0.0;
  double kcy = 0.0, kcz = 0.0, kcrity = 0.0, kcritz = 0.0, lambday = 0.0, lambdaz = 0.0,
         lambdaRelMy = 0.0, lambdaRelMz = 0.0;
  double kMod = 1.0, gammaM = 1.0;
  double fd = 0.0, fvd = 0.0;
  CString Name;
  int QuerNr = 0;
  SZustand Zustand;
  double BSH[16] = {};  // glued-laminated values (VerH second, AngRand fourth, ...)
  void Reset() { *this = SAusnutzung(); }
  // one line of the debug listing, a second one with the glued-laminated values when any is set
  void Dump(std::FILE* f, CString label) const;
};

struct SOrtErgebnis
{
  void Reset();  // back to the defaults below
  // the block of this location in the debug listing of the analysis
  void Dump(std::FILE* f) const;

  int Stabzug = 0;
  double xgl = 0.0;
  int i1 = 0, i2 = 0;
  SZustand ZustandT, ZustandA, ZustandGZG, ZustandE, ZustandEMax, ZustandEMin;
  SVerformung VerformungMax, VerformungMin, Verformung[5];
  SBewehrung Bewe;
  SAusnutzung Span1, Span2, Span3;
  SBewehrung Bewe2;
  int Feldy = 0, Feldz = 0;
  double sky = 0.0, skz = 0.0, lKipp = 0.0;  // buckling lengths, m
  double zulfy[5] = {}, zulfz[5] = {};       // permissible deflections per situation
  double Iy = 0.0, Iz = 0.0;
  int CalcNetto = 0, CalcSpannP = 1, CalcSpann = 0, CalcKnick = 1, CalcKipp = 1,
      CalcVerform = 1, CalcBT = 1, CalcBetonB = 1, CalcBetonQz = 1, CalcBetonQy = 1;
};

struct SOrt
{
  double x = 0.0;  // m on the chain
  int iStab = 0;
  unsigned char bAuflMitte = 0, bAuflRand = 0, bMaxFeldM = 0, bEinzelLastL = 0,
                bEinzelLastR = 0, bQuerSprungL = 0, bQuerSprungR = 0, bVorgabe = 0, bSonder = 0;
  CString Name;
  SOrtErgebnis Ergebnis;
};

// One governing internal-force state of a design location (state array of C1DrovikX).
struct ZustandX
{
  double Mx = 0.0, My = 0.0, Mz = 0.0, Qz = 0.0, Qy = 0.0, N = 0.0;  // kN, kNm
  double wy = 0.0, wz = 0.0;                                          // deflections
  double Gx = 0.0, Tau = 0.0;  // normal- and shear-stress estimates of a stress entry
  double dReserve = 0.0;
  int KombArt = 0;    // combination kind, or the kind of the deflection situation
  int KLED = 0;       // load-duration class (column 1 or 2 under DIN 1052:1988)
  int KombNr = 0;     // 0: unfilled or a duplicate
  CString KombStr;    // pattern of partial factors
  unsigned char bFlag = 0;
  int IndexDubi = 0;  // deflection situation, -1 combination rows, 0 enumerated states
};
