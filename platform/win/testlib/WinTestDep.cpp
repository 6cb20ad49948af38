// A dependency of the library-loading test library: its symbols must not be found through it.
extern "C" int WinTestDep_Value()
{
  return 42;
}
