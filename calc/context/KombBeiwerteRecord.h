// KombBeiwerteDef: the combination and partial safety factors of a roof: named categories
// with ψ0, ψ1, ψ2 and thirteen partial safety factors, read from the position document.
#pragma once

#include <afx.h>

struct KombBeiwerteDef
{
  KombBeiwerteDef();

  // replaces the factors by the default set of a standard kind (1 permissible stresses,
  // 2 partial factors); returns 1
  int SetNorm(int kind);
  // value j (0 reserved, 1 psi0, 2 psi1, 3 psi2) of a category 1 to 49; 0 otherwise
  double GetPsi(int category, int j) const;
  CString GetName(int category) const;
  // sets name and psi0, psi1, psi2 of a category 1 to 49; other categories are ignored
  void SetKategorie(int category, const char* name, double psi0, double psi1, double psi2);

  int iArt = 3;
  double Werte[50][4] = {};  // per category: reserved, psi0, psi1, psi2
  CString Namen[50];
  double gamma_g_unguenstig = 1.35;
  double gamma_g_guenstig = 1.0;
  double gamma_q_unguenstig = 1.5;
  double gamma_q_guenstig = 0.0;
  double gamma_res1 = 1.0;
  double gamma_res2 = 1.0;
  double gamma_a = 1.0;
  double gamma_g_sup_equ = 1.1;
  double gamma_g_inf_equ = 0.9;
  double gamma_g_o_qs = 0.0;
  double gamma_g_u_qs = 0.0;
  double gamma_q_o_qs = 0.0;
  double gamma_q_u_qs = 0.0;
};
