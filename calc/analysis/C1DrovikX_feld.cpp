// Span data of a member chain: refused until the support walk of the spans is part of the
// analysis, so that no design runs with a made-up span.
#include "C1DrovikX.h"

#include "C1Exception.h"

double C1DrovikX::CalcFeldL(int, double, int)
{
  ThrowText("C1DrovikX::CalcFeldL, Feldlänge nicht verfügbar");
}

int C1DrovikX::CalcFeldTyp(int, double, int)
{
  ThrowText("C1DrovikX::CalcFeldTyp, Feldtyp nicht verfügbar");
}
