// Records of the EN 1995 checks of notched supports and web openings: the notch
// (SAuflagerAusklinkung), the opening (SDurchbruch) and their reinforcement (SVerstaerkung).
#pragma once

#include <afx.h>

// A beam notched on its loaded side at a support. Dimensions in cm, forces in kN.
struct SAuflagerAusklinkung
{
  double V = 0.0;       // out: the shear force of the check
  int KLED = 0;         // out: its load-duration class
  int n = 0;            // reinforcing screws or rods; 0 unreinforced
  double c = 0.0;       // centre of the support to the corner of the notch
  double ib = 0.0;      // horizontal length of the notch's taper; 0 for a square notch
  double h = 0.0;       // depth of the member
  double he = 0.0;      // remaining depth at the notch
  double b = 0.0;       // width
  double tauD = 0.0;    // out: 1.5 V / (b he), kN/cm²
  double Ft90d = 0.0;   // out: tension force the reinforcement carries, kN
  double Rd = 0.0;      // out: resistance of the reinforcement, kN
  double eta = 0.0;     // out: utilisation
};

// A web opening. la, lv and lz in m, the other dimensions in cm; forces in kN and kNm.
struct SDurchbruch
{
  double V = 0.0;       // out
  double M = 0.0;       // out
  int KLED = 0;         // out
  int iKreis = 0;       // 1 circular (diameter a), otherwise rectangular
  int n = 0;            // reinforcing screws or rods; 0 unreinforced
  double la = 0.0;      // edge of the opening to the support, m
  double lv = 0.0;      // edge of the opening to the member's end, m
  double lz = 0.0;      // clear distance to the next opening, m; 0 none
  double a = 0.0;       // length of the opening
  double hd = 0.0;      // depth of the opening
  double hro = 0.0;     // top edge of the member to the opening
  double h = 0.0, b = 0.0;
  double tauD = 0.0, etaTau = 0.0;             // out: 1.5 V / Anet (kN/cm²) and its utilisation
  double Ft90d = 0.0, FtVd = 0.0, FtMd = 0.0;  // out: tension perpendicular to grain and its
                                               // parts from shear and bending, kN
  double Rd = 0.0, etaT90 = 0.0;               // out: reinforcement resistance (kN), tension
                                               // utilisation
  double sigmaO = 0.0, sigmaU = 0.0;           // out: edge stresses above and below, kN/cm²
  double Mo = 0.0, Mu = 0.0;                   // out: local moments of the chords, kNm
  double etaM = 0.0;                           // out: bending utilisation
};

// Reinforcement of a notch or opening: self-tapping screws (kinds 0, 1) or glued-in rods
// (kinds 2, 3). Diameter and anchorage lengths in mm, strengths in N/mm².
struct SVerstaerkung
{
  int iArt = 0;
  double d = 0.0;
  double Fzug = 0.0;  // tensile capacity of one fastener, kN
  // withdrawal parameter of the screws: below 250 mm; from 250 to below 500 mm and from 500 mm
  // each a value and a slope per mm of anchorage
  double fax1 = 0.0;
  double fax2 = 0.0, fax2Steigung = 0.0;
  double fax3 = 0.0, fax3Steigung = 0.0;
  // bond strength of the rods: [length band below 250, below 500, from 500][timber group]
  double fk1[3][5] = {};

  // withdrawal parameter of a screw anchored over l (mm); 0 for rods
  double GetFax(double l) const;
  // bond strength of a rod anchored over l (mm) in the named timber; 0 for screws. Groups:
  // C24 / GL 24 c (and any other name), C30 / GL 24 h / GL 28 c, GL 28 h / GL 32 c,
  // GL 32 h / GL 36 c, GL 36 h
  double GetFk1(double l, const CString& holz) const;
};
