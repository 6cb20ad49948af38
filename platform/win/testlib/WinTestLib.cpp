// A small library the library-loading tests load by name, by path and by ordinal.
extern "C" int WinTestDep_Value();

extern "C" int WinTestLib_Add(int a, int b)
{
  return a + b;
}

// Ordinal 3.
extern "C" int WINTESTLIB_3(int a)
{
  return 3 * a;
}

extern "C" int WinTestLib_DepValue()
{
  return WinTestDep_Value();
}
