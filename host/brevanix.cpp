// brevanix: command-line stand-in for the host program. It will load the dialog library and
// drive it through call documents; until the silent calculation exists it only names itself.
#include <cstdio>

int main()
{
  std::printf("brevanix: the silent calculation is not built yet\n");
  return 0;
}
