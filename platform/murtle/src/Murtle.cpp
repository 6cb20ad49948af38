/*
 * Copies a section's 24 result doubles into the caller's array and reports a negative status as
 * -1.
 */
#include <murtle.h>

#include <zanvo.h>

#include <cstring>

extern "C" int MURTLE_2(int section, double* values)
{
  if (!values)
    return -1;
  ZANVOdefTqs t{};
  const int r = ZANVO_PRO_GetResultTqs(section, 0, &t);
  static_assert(sizeof(t) == 24 * sizeof(double), "24 doubles");
  std::memcpy(values, &t, sizeof(t));
  return r < 0 ? -1 : 0;
}
