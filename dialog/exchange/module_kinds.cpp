/*
 * Builds one lower-case key from the two name fields of a document root and sorts it by its
 * beginning. GetModuleKind makes the key; the family, class and group tests then pass it to
 * KindBeginsWith, which compares case-sensitively, so beginnings must be written in lower case.
 * IsPlainPositionName stands apart and checks a position name instead.
 */
#include "module_kinds.h"

#include <trelm.h>

#include <cstring>

CString GetModuleKind(int hRoot)
{
  if (!hRoot)
    return CString();
  CString prog = TRELM_GetString(hRoot, "progname");
  CString module = TRELM_GetString(hRoot, "modulename");
  // Both fields are trimmed before joining, or blanks after the program name would stay inside the
  // key: "DOZA " and "H1" must give "dozah1".
  prog.TrimRight();
  module.TrimRight();
  CString kind = prog + module;
  kind.MakeLower();
  return kind;
}

bool KindBeginsWith(const CString& kind, LPCTSTR pszBeginning)
{
  const size_t n = std::strlen(pszBeginning);
  return std::strncmp(kind, pszBeginning, n) == 0;
}

bool KindBeginsWithAny(const CString& kind, std::initializer_list<LPCTSTR> beginnings)
{
  for (LPCTSTR b : beginnings)
    if (KindBeginsWith(kind, b))
      return true;
  return false;
}

bool KindEqualsAny(const CString& kind, std::initializer_list<LPCTSTR> kinds)
{
  for (LPCTSTR k : kinds)
    if (kind == k)
      return true;
  return false;
}

bool KindContains(const CString& kind, LPCTSTR pszText) { return kind.Find(pszText) >= 0; }

bool IsRoofKind(const CString& kind) { return KindBeginsWithAny(kind, {kKindRoof, kKindRoofOlder}); }

KindFamily GetKindFamily(const CString& kind)
{
  // No beginning tested here is a prefix of another, so the order is free; "platte" and "kranbahn"
  // kinds end as None.
  if (IsRoofKind(kind))
    return KindFamily::Roof;
  if (KindBeginsWith(kind, kKindBeam))
    return KindFamily::Beam;
  if (KindBeginsWith(kind, kKindPost))
    return KindFamily::Post;
  if (KindBeginsWith(kind, kKindWall))
    return KindFamily::Wall;
  return KindFamily::None;
}

bool IsTimberBeamVariant(const CString& kind, bool bUpTo8)
{
  if (bUpTo8)
    return KindBeginsWithAny(kind, {"stabh4", "stabh5", "stabh6", "stabh7", "stabh8"});
  return KindBeginsWithAny(kind, {"stabh4", "stabh5", "stabh6", "stabh7"});
}

int GetSourceClassOfKind(const CString& kind)
{
  if (IsRoofKind(kind) || KindBeginsWithAny(kind, {"stabh", "stabb", "wandb", "pemlorh", "stabs1", "stabs2", "stabs3",
                                                   "stabs4", "pemlorb1", "pemlorb2", "pemlorb3", "pemlorb4",
                                                   "pemlorb5", "pemlors1", "pemlors2", "stablw", "pemlorlw"}))
    return 1;
  if (KindBeginsWith(kind, kKindPlate))
    return 2;
  if (KindBeginsWith(kind, kKindCraneRunway))
    return 3;
  return 0;
}

bool IsGroupedKind(const CString& kind)
{
  // Narrower than the source classes: "stabs1" is class 1 but not grouped, and a bare "kranbahn"
  // is class 3 but not grouped.
  return KindBeginsWithAny(kind, {kKindPlate, "stabs2", "stabs3", "stabs4", "pemlorb3", "pemlors2",
                                  kKindCraneRunwayDin, kKindCraneRunwayEc});
}

bool IsPlainPositionName(const CString& name)
{
  return name.Find('/') < 0 && name.Find('\\') < 0 && name.Find("..") < 0;
}
