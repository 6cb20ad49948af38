// CCrossTensionResult: the check of the members against splitting (tension perpendicular to the
// grain) at a formed steel part or an anchor, with its document form.
#pragma once

#include <afx.h>

#include <trelm.h>

class CCrossTensionResult
{
public:
  CCrossTensionResult() { Reset(); }
  void Reset();

  // document form: the element pszName below the parent
  void ReadFromDocument(TRELM_HANDLE hParent, LPCTSTR pszName);
  void WriteToDocument(TRELM_HANDLE hParent, LPCTSTR pszName) const;

  // forces kN, utilisations dimensionless
  double R90d_H, R90d_N;
  double Ft90d_H, Ft90d_N;
  double rel_R90d_H, rel_R90d_N;
  double Ft90d_H_V[6];   // by load-duration class
  double Ft90d_N_V[6];
  double kein_H, kein_N; // 1: no check of that member
};
