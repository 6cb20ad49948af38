// Analysis steps of the kernel that are not built yet: the plausibility check, the linear,
// nonlinear and dynamic analyses, the member results along a member and the eigenvalue module.
// Until they are, a command that needs one ends with the kernel's error path instead of
// reporting an analysis that did not run. Each definition here is replaced by the real step.
#include "drovik_analysis.h"

void drovik_plausi(int)
{
  drovik_fatal('x', "Plausibilitätskontrolle ist nicht verfügbar");
}

void drovik_calc_linear()
{
  drovik_fatal('x', "Lineare Berechnung ist nicht verfügbar");
}

void drovik_calc_nonlinear()
{
  drovik_fatal('x', "Nichtlineare Berechnung ist nicht verfügbar");
}

void drovik_calc_dynamic()
{
  drovik_fatal('x', "Dynamische Berechnung ist nicht verfügbar");
}

int drovik_member_results(int, int, int, int, int, double, const drovik_stab*,
                          drovik_stab_callback)
{
  return 0; // nothing delivered
}

void drovik_eigen_add(int, int, const double*) {}
