// Quastel: the suite's timber-connection module as the calculation library loads it by name. Its
// four exports forward to the exports of the same names of the dialog library, which holds the
// connection calculation; a missing library or export answers 0.
#include "QuastelForwarder.h"

namespace {

QuastelForwarder& Target()
{
  static QuastelForwarder forwarder("Morvane.dll");
  return forwarder;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int CreateWimbra()
{
  const auto f = Target().Bind<int (*)()>("CreateWimbra");
  return f ? f() : 0;
}

__attribute__((visibility("default"))) int DestroyWimbra()
{
  const auto f = Target().Bind<int (*)()>("DestroyWimbra");
  return f ? f() : 0;
}

__attribute__((visibility("default"))) unsigned char CalculatePosition1(int hInput, int hData, int hResult)
{
  const auto f = Target().Bind<unsigned char (*)(int, int, int)>("CalculatePosition1");
  return f ? f(hInput, hData, hResult) : 0;
}

__attribute__((visibility("default"))) unsigned char CalculatePosition2(int hInput, int hData, int hResult,
                                                                       unsigned char bAppend, int nReport)
{
  const auto f = Target().Bind<unsigned char (*)(int, int, int, unsigned char, int)>("CalculatePosition2");
  return f ? f(hInput, hData, hResult, bAppend, nReport) : 0;
}

}  // extern "C"
